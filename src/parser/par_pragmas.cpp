#include "parser/par_pragmas.h"

#include "driver/features.h"
#include "driver/fname.h"
#include "driver/options.h"
#include "driver/uname.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "parser/par.h"
#include "parser/par_ch5.h"
#include "source/errout.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <vector>

namespace Par::Pragmas {

namespace {

// The pragma in hand: the checks below read it.
Node_Id Pragma_Node = Empty;
// Process_Pragma sets these before Process runs. Args holds the association nodes, not their
// expressions.
Name_Id Pragma_Name = No_Name;
Source_Location Pragma_Location = No_Location;
std::vector<Node_Id> Args; // Args[0] .. Args[Count - 1]

int32_t Arg_Count() { return static_cast<int32_t>(Args.size()); }

// The Jth argument association (from 1), Empty when absent.
Node_Id Arg(int32_t J) { return J <= Arg_Count() ? Args[static_cast<size_t>(J - 1)] : Empty; }

Node_Id Expr(Node_Id Association) { return Sinfo::Expression(Association); }

// Posts a message about the pragma and drops it.
[[noreturn]] void Fail(std::string_view Template, Source_Location Flag) {
  Errout::Message_Name_1 = Pragma_Name;
  Errout::Post_Message(Template, Flag);
  throw Error_Resync{};
}

// The same, for a message that leaves the pragma in the tree.
void Report_And_Keep(std::string_view Template, Source_Location Flag) {
  Errout::Message_Name_1 = Pragma_Name;
  Errout::Post_Message(Template, Flag);
}

void Check_Argument_Count(int32_t N) {
  if (Arg_Count() != N) Fail("wrong number of arguments for pragma%", Pragma_Location);
}

void Check_Some_Argument() {
  if (Arg_Count() == 0) Fail("pragma% requires at least one argument", Pragma_Location);
}

void Check_Positional_Argument(Node_Id A) {
  // An association's Chars is its argument name, and No_Name marks it as positional; Empty passes.
  if (A != Empty && Sinfo::Chars(A) != No_Name)
    Fail("pragma% does not permit named arguments", Atree::Sloc(A));
}

void Check_All_Positional() {
  for (Node_Id A : Args)
    Check_Positional_Argument(A);
}

void Check_Argument_Identifier(Node_Id A, Name_Id Name) {
  // A positional argument or the expected name passes and only a different name fails, so absent
  // trailing arguments can be checked without a count test.
  if (A != Empty && Sinfo::Chars(A) != No_Name && Sinfo::Chars(A) != Name) {
    Errout::Message_Name_2 = Name;
    Fail("pragma% argument expects identifier%", Atree::Sloc(A));
  }
}

void Check_Identifier_Argument(Node_Id A) {
  if (Atree::Kind(Expr(A)) != N_IDENTIFIER)
    Fail("argument for pragma% must be identifier", Atree::Sloc(Expr(A)));
}

void Check_Convention_Argument(Node_Id A) {
  Check_Identifier_Argument(A);
  Check_Argument_Identifier(A, Snames::Name_Convention);
  if (!Snames::Is_Convention_Name(Sinfo::Chars(Expr(A))))
    Fail("argument of pragma% is not valid convention name", Atree::Sloc(Expr(A)));
}

bool Is_Identifier_Or_Selected_Identifier(Node_Id E) {
  Node_Kind K = Atree::Kind(E);
  return K == N_IDENTIFIER ||
         (K == N_SELECTED_COMPONENT && Atree::Kind(Sinfo::Selector_Name(E)) == N_IDENTIFIER);
}

void Check_Library_Unit_Argument(Node_Id A) {
  if (!Is_Identifier_Or_Selected_Identifier(Expr(A)))
    Fail("argument for pragma% must be library unit name", Atree::Sloc(Expr(A)));
}

void Check_Local_Name_Argument(Node_Id A) {
  Node_Id E = Expr(A);
  bool Local_Name = false;
  // Local names are a direct name, a character literal, an operator symbol, a selected component
  // ending in an identifier, or an attribute of an identifier with no argument expressions.
  // Failure is flagged at the association.
  switch (Atree::Kind(E)) {
  case N_IDENTIFIER:
  case N_CHARACTER_LITERAL:
  case N_OPERATOR_SYMBOL:
    Local_Name = true;
    break;
  case N_SELECTED_COMPONENT:
    Local_Name = Atree::Kind(Sinfo::Selector_Name(E)) == N_IDENTIFIER;
    break;
  case N_ATTRIBUTE_REFERENCE:
    Local_Name = Sinfo::Expressions(E) == No_List && Atree::Kind(Sinfo::Prefix(E)) == N_IDENTIFIER;
    break;
  default:
    break;
  }
  if (!Local_Name) Fail("argument for pragma% must be local name", Atree::Sloc(A));
}

void Check_On_Or_Off_Argument(Node_Id A) {
  Node_Id E = Expr(A);
  if (Atree::Kind(E) != N_IDENTIFIER ||
      (Sinfo::Chars(E) != Snames::Name_On && Sinfo::Chars(E) != Snames::Name_Off)) {
    Errout::Message_Name_2 = Snames::Name_On;
    Errout::Message_Name_3 = Snames::Name_Off;
    Fail("argument for pragma% must be% or%", Atree::Sloc(E));
  }
}

void Check_String_Argument(Node_Id A) {
  if (Atree::Kind(Expr(A)) != N_STRING_LITERAL)
    Fail("argument for pragma% must be string literal", Atree::Sloc(Expr(A)));
}

// The optional external name (A) and link name (B) of Import, Export and
// Interface_Name.
void Check_External_And_Link_Names(Node_Id A, Node_Id B) {
  // With both given they must be positional or named External_Name and Link_Name. With only A, the
  // name Link_Name is allowed; otherwise A must be External_Name.
  if (A == Empty) return;
  if (B != Empty) {
    Check_Argument_Identifier(A, Snames::Name_External_Name);
    Check_Argument_Identifier(B, Snames::Name_Link_Name);
  } else if (Sinfo::Chars(A) != Snames::Name_Link_Name) {
    Check_Argument_Identifier(A, Snames::Name_External_Name);
  }
}

void Note_Nonstandard_Pragma() {
  Features::Note_Feature(Features::NEW_PRAGMAS, Pragma_Location);
  if (Options::Ada_83_Mode) Report_And_Keep("(Ada 83) pragma% is non-standard", Pragma_Location);
}

void Check_Library_Unit_Pragma() {
  Note_Nonstandard_Pragma();
  // No argument is allowed; otherwise exactly one positional library unit name.
  if (Arg_Count() == 0) return;
  Check_All_Positional();
  Check_Argument_Count(1);
  Check_Library_Unit_Argument(Arg(1));
}

bool Is_On(Node_Id A) { return Sinfo::Chars(Expr(A)) == Snames::Name_On; }

void Add_List_Pragma(Errout::List_Pragma_Kind Kind, Source_Location Location) {
  // Growing the table by one and filling its last slot appends the entry.
  Errout::List_Pragmas.Increment_Last();
  Errout::List_Pragmas[Errout::List_Pragmas.Last()] = Errout::List_Pragma_Entry{Kind, Location};
}

void Source_File_Name() {
  Check_Argument_Count(2);
  Node_Id Unit_Arg = Arg(1);
  Node_Id File_Arg = Arg(2);
  Check_Argument_Identifier(Unit_Arg, Snames::Name_Unit_Name);
  if (!Is_Identifier_Or_Selected_Identifier(Expr(Unit_Arg))) {
    Report_And_Keep("pragma% argument must be unit name", Atree::Sloc(Expr(Unit_Arg)));
    return;
  }
  Check_String_Argument(File_Arg);
  // The file association's name picks the kind: Spec_File_Name maps the unit to its spec name,
  // Body_File_Name keeps it.
  Name_Id Kind = Sinfo::Chars(File_Arg);
  if (Kind != Snames::Name_Spec_File_Name && Kind != Snames::Name_Body_File_Name) {
    Report_And_Keep("pragma% argument requires identifier", Atree::Sloc(File_Arg));
    return;
  }
  Name_Id Unit = Uname::Get_Unit_Name(Expr(Unit_Arg));
  if (Kind == Snames::Name_Spec_File_Name) Unit = Uname::Get_Spec_Name(Unit);
  // The literal's value goes into the name buffer and is entered as a name for the file.
  Stringt::String_To_Name_Buffer(Sinfo::Strval(Expr(File_Arg)));
  Fname::Set_File_Name(Unit, Namet::Find_Name());
}

// The line after the pragma's (line 1) gets the number given, so the number
// must lie in 2 .. 2 147 483 647 for every line number to fit.
void Source_Reference() {
  Check_All_Positional();
  // One argument, or two where the second is a string giving the reference name.
  if (Arg_Count() != 1) {
    Check_Argument_Count(2);
    Check_String_Argument(Arg(2));
  }
  Node_Id Line = Expr(Arg(1));
  if (Atree::Kind(Line) != N_INTEGER_LITERAL)
    Fail("argument for pragma% must be integer literal", Atree::Sloc(Line));
  Uint Value = Sinfo::Intval(Line);
  if (Uintp::Lt(Value, Uintp::From_Int(2)) || !Uintp::Is_In_Int_Range(Value))
    Fail("line number for pragma% must be in range 2 .. 2147483647", Atree::Sloc(Line));

  Source_File_Index File = Sinput::Current_Source_File;
  if (Arg_Count() == 2) {
    String_Id S = Sinfo::Strval(Expr(Arg(2)));
    // The name buffer is rebuilt from the string; codes above 255 are stored encoded.
    Namet::Set_Name_Length(0);
    for (int32_t J = 1; J <= Stringt::String_Length(S); J++) {
      Character_Code C = Stringt::Get_String_Char(S, J);
      if (C <= 255)
        Namet::Add_Char_To_Name_Buffer(static_cast<char>(C));
      else
        Namet::Store_Encoded_Character(C);
    }
    Sinput::Set_Reference_Name(File, Namet::Find_Name());
  }
  Sinput::Set_Line_Number_Offset(File, Uintp::To_Int(Value) - 2);
}

void Process(Source_Location Semicolon) {
  using namespace Snames;
  switch (Get_Pragma_Id(Pragma_Name)) {
  case PRAGMA_ADA_83:
    // Both flags are set, so only one mode holds afterwards.
    Options::Ada_83_Mode = true;
    Options::Ada_95_Mode = false;
    break;

  case PRAGMA_ADA_95:
    Options::Ada_83_Mode = false;
    Options::Ada_95_Mode = true;
    break;

  case PRAGMA_DEBUG: {
    Check_All_Positional();
    Check_Argument_Count(1);
    Node_Id Call = Atree::New_Copy(Expr(Arg(1)));
    switch (Atree::Kind(Call)) {
    case N_INDEXED_COMPONENT:
    case N_FUNCTION_CALL:
    case N_IDENTIFIER:
    case N_SELECTED_COMPONENT:
      break;
    default:
      Fail("argument of pragma% is not procedure call", Atree::Sloc(Call));
    }
    Sinfo::Set_Debug_Statement(Pragma_Node, Ch5::Make_Procedure_Call_Statement(Call));
    break;
  }

  case PRAGMA_ELABORATE_ALL:
    Note_Nonstandard_Pragma();
    [[fallthrough]];
  case PRAGMA_ELABORATE:
    Check_All_Positional();
    Check_Some_Argument();
    for (Node_Id A : Args)
      Check_Library_Unit_Argument(A);
    break;

  case PRAGMA_ELABORATE_BODY:
  case PRAGMA_PREELABORATE:
  case PRAGMA_PURE:
  case PRAGMA_REMOTE_CALL_INTERFACE:
  case PRAGMA_REMOTE_TYPES:
  case PRAGMA_SHARED_PASSIVE:
    Check_Library_Unit_Pragma();
    break;

  case PRAGMA_EXPORT:
  case PRAGMA_IMPORT:
    Note_Nonstandard_Pragma();
    // Three or four arguments bring the external and link names (Arg(4) is Empty for three); any
    // other count must be exactly two.
    if (Arg_Count() == 3 || Arg_Count() == 4)
      Check_External_And_Link_Names(Arg(3), Arg(4));
    else
      Check_Argument_Count(2);
    Check_Convention_Argument(Arg(1));
    Check_Local_Name_Argument(Arg(2));
    // The second argument must be positional or named Entity.
    Check_Argument_Identifier(Arg(2), Name_Entity);
    break;

  case PRAGMA_ERROR_MONITORING:
    Note_Nonstandard_Pragma();
    Check_All_Positional();
    // Without an argument there is no first one to check.
    Check_Some_Argument();
    Check_On_Or_Off_Argument(Arg(1));
    // A second argument must be a string, and more than two arguments fail.
    if (Arg_Count() > 1) {
      Check_Argument_Count(2);
      Check_String_Argument(Arg(2));
    }
    break;

  case PRAGMA_INLINE:
    Check_All_Positional();
    Check_Some_Argument();
    for (Node_Id A : Args) {
      Node_Kind K = Atree::Kind(Expr(A));
      if (K != N_IDENTIFIER && K != N_SELECTED_COMPONENT && K != N_OPERATOR_SYMBOL)
        Report_And_Keep("argument of pragma% is not subprogram name", Atree::Sloc(Expr(A)));
    }
    break;

  case PRAGMA_INTERFACE:
    Check_All_Positional();
    Check_Argument_Count(2);
    Check_Convention_Argument(Arg(1));
    Check_Local_Name_Argument(Arg(2));
    break;

  case PRAGMA_INTERFACE_NAME:
    // Interface_Name takes two or three arguments, with the local name first and the names after
    // it, one place earlier than in Import and Export.
    if (Arg_Count() != 3) Check_Argument_Count(2);
    Check_External_And_Link_Names(Arg(2), Arg(3));
    Check_Local_Name_Argument(Arg(1));
    break;

  case PRAGMA_LIST:
    Check_All_Positional();
    Check_Argument_Count(1);
    Check_On_Or_Off_Argument(Arg(1));
    Add_List_Pragma(Errout::LIST_ON, Pragma_Location);
    if (!Is_On(Arg(1))) Add_List_Pragma(Errout::LIST_OFF, Semicolon);
    break;

  case PRAGMA_PAGE:
    Check_All_Positional();
    Check_Argument_Count(0);
    Add_List_Pragma(Errout::PAGE, Semicolon);
    break;

  case PRAGMA_SOURCE_FILE_NAME:
    Source_File_Name();
    break;

  case PRAGMA_SOURCE_REFERENCE:
    Source_Reference();
    break;

  case PRAGMA_SUPPRESS:
  case PRAGMA_UNSUPPRESS:
    // Only the first argument must be positional; a second may be named On.
    Check_Some_Argument();
    Check_Positional_Argument(Arg(1));
    Check_Argument_Identifier(Arg(2), Name_On);
    Check_Identifier_Argument(Arg(1));
    if (!Is_Check_Name(Sinfo::Chars(Expr(Arg(1)))))
      Report_And_Keep("argument of pragma% is not valid check name", Atree::Sloc(Expr(Arg(1))));
    break;

  case PRAGMA_WARNINGS:
    // Only the one-argument form is checked and acted on; any other count passes unchanged.
    if (Arg_Count() == 1) {
      Check_On_Or_Off_Argument(Arg(1));
      if (Is_On(Arg(1)))
        Errout::Set_Warnings_On(Pragma_Location);
      else
        Errout::Set_Warnings_Off(Pragma_Location);
    }
    break;

  default:
    break;
  }
}

} // namespace

Node_Id Process_Pragma(Node_Id Pragma, Source_Location Semicolon) {
  Pragma_Node = Pragma;
  Pragma_Name = Sinfo::Chars(Pragma);
  Pragma_Location = Atree::Sloc(Pragma);
  Errout::Message_Name_1 = Pragma_Name;

  Args.clear();
  List_Id Associations = Sinfo::Pragma_Argument_Associations(Pragma);
  if (Associations != No_List) {
    for (Node_Id A = Nlists::First(Associations); A != Empty; A = Nlists::Next(A)) {
      // An argument that failed to parse has been reported.
      if (Expr(A) == Error_Node) return Error_Node;
      Args.push_back(A);
    }
  }

  try {
    Process(Semicolon);
  } catch (const Error_Resync &) {
    return Error_Node;
  }
  return Pragma;
}

} // namespace Par::Pragmas
