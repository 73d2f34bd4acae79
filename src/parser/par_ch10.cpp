#include "parser/par_ch10.h"

#include "driver/features.h"
#include "driver/fname.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/uname.h"
#include "names/namet.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch12.h"
#include "parser/par_ch2.h"
#include "parser/par_ch4.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_ch7.h"
#include "parser/par_ch8.h"
#include "parser/par_ch9.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scanned_unit.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "source/style_checks.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch10 {

namespace {

bool Syntax_Only() { return Options::Operating_Mode_Setting == Options::CHECK_SYNTAX; }

// The unit listing of -u is written by the parser only in syntax-only mode.
bool Listing_Units() { return Options::Unit_Listing && Syntax_Only(); }

void Record_Keyword_Casing() {
  Sinput::Set_Keyword_Casing(Sinput::Current_Source_File, Scn::Determine_Token_Casing());
}

// The node that names the library item or subunit Unit.
Node_Id Defining_Name_Of(Node_Id Unit) {
  Node_Id N = Unit;
  if (Atree::Kind(N) == N_SUBUNIT) N = Sinfo::Proper_Body(N);
  switch (Atree::Kind(N)) {
  case N_GENERIC_PACKAGE_DECLARATION:
  case N_GENERIC_SUBPROGRAM_DECLARATION:
  case N_PACKAGE_DECLARATION:
  case N_SUBPROGRAM_DECLARATION:
  case N_SUBPROGRAM_BODY:
  case N_SUBPROGRAM_RENAMING_DECLARATION:
  case N_ABSTRACT_SUBPROGRAM_DECLARATION:
    return Sinfo::Defining_Unit_Name(Sinfo::Specification(N));
  case N_TASK_BODY:
  case N_PROTECTED_BODY:
  case N_TASK_TYPE_DECLARATION:
  case N_PROTECTED_TYPE_DECLARATION:
  case N_SINGLE_TASK_DECLARATION:
  case N_SINGLE_PROTECTED_DECLARATION:
    return Sinfo::Defining_Identifier(N);
  default:
    return Sinfo::Defining_Unit_Name(N);
  }
}

bool Is_Body_Stub(Node_Id N) {
  switch (Atree::Kind(N)) {
  case N_PACKAGE_BODY_STUB:
  case N_PROTECTED_BODY_STUB:
  case N_SUBPROGRAM_BODY_STUB:
  case N_TASK_BODY_STUB:
    return true;
  default:
    return false;
  }
}

// The state of the compilation unit being parsed.
struct Unit_State {
  Node_Id Cunit = Empty;
  Source_Location Private_Location = No_Location;
  // No unit was recognised, or it failed: it is not listed, and no further
  // unit of the file is parsed.
  bool Skip = false;
  Source_Location Start = No_Location;
};

// PRIVATE in front of a unit (the current token).
void Parse_Private(Unit_State &S) {
  S.Private_Location = Token_Location;
  Record_Keyword_Casing();
  Scanner_State At_Private = Save_Scan_State();
  Features::Note_Feature(Features::PRIVATE_CHILD, Token_Location);
  Scn::Scan();
  switch (Current_Token) {
  case TOK_SEPARATE:
    Errout::Post_Message_At_Previous_Token("cannot have private subunits!");
    break;
  case TOK_PACKAGE: {
    Scn::Scan();
    bool Is_Body = Current_Token == TOK_BODY;
    Restore_Scan_State(At_Private);
    if (Is_Body) {
      Errout::Post_Message_At_Current_Token("cannot have private package body!");
      Scn::Scan();
    } else {
      Scn::Scan();
      Sinfo::Set_Private_Present(S.Cunit, true);
    }
    break;
  }
  case TOK_PROCEDURE:
  case TOK_FUNCTION:
  case TOK_GENERIC:
    Sinfo::Set_Private_Present(S.Cunit, true);
    break;
  default:
    break;
  }
}

// The first keyword of the unit. False when the end of file was reached
// without one.
bool Find_Unit_Keyword(Unit_State &S) {
  for (;;) {
    switch (Current_Token) {
    case TOK_FUNCTION:
    case TOK_GENERIC:
    case TOK_PACKAGE:
    case TOK_PROCEDURE:
    case TOK_SEPARATE:
    case TOK_TASK:
    case TOK_PROTECTED:
      return true;
    case TOK_PRIVATE:
      Parse_Private(S);
      continue;
    case TOK_WITH:
      Errout::Post_Message_At_Current_Token("misplaced WITH");
      Nlists::Append_List(Parse_Context_Clause(), Sinfo::Context_Items(S.Cunit));
      continue;
    default:
      break;
    }
    if (Current_Token == TOK_IDENTIFIER) {
      for (Token_Kind K : {TOK_PACKAGE, TOK_FUNCTION, TOK_GENERIC, TOK_SEPARATE, TOK_PROCEDURE})
        if (Util::Is_Misspelled_Keyword(K)) return true;
      if (Util::Is_Misspelled_Keyword(TOK_WITH)) {
        Nlists::Append_List(Parse_Context_Clause(), Sinfo::Context_Items(S.Cunit));
        continue;
      }
    }
    Errout::Post_Message_At_Current_Token("compilation unit expected");
    S.Skip = true;
    Resync::Skip_To_Unit_Start();
    if (Current_Token == TOK_EOF) return false;
  }
}

// The library item or subunit at its first keyword.
Node_Id Parse_Library_Item(Unit_State &S) {
  switch (Current_Token) {
  case TOK_PACKAGE: {
    // A file named as a body holds a body, BODY or not (outside syntax-only
    // mode, where a file may hold any units).
    Scanner_State At_Package = Save_Scan_State();
    Scn::Scan();
    bool Body_Missing = Current_Token != TOK_BODY && !Syntax_Only() &&
                        Fname::Get_Expected_Unit_Type(
                            Sinput::File_Name(Sinput::Current_Source_File)) == Fname::EXPECT_BODY;
    if (Body_Missing)
      Errout::Post_Message_Before_Current_Token("keyword BODY expected here [see file name]");
    Restore_Scan_State(At_Package);
    return Ch7::Parse_Package(Body_Missing ? Allow_Body : Library_Level_Permissions);
  }

  case TOK_GENERIC:
    return Ch12::Parse_Generic();

  case TOK_SEPARATE:
    return Parse_Subunit();

  case TOK_PROCEDURE:
  case TOK_FUNCTION: {
    Node_Id Unit = Ch6::Parse_Subprogram(Library_Level_Permissions);
    if (Pending_Spec_Active && (Current_Token == TOK_BEGIN || Current_Token == TOK_IDENTIFIER ||
                                Current_Token == TOK_ENTRY || Current_Token == TOK_PROTECTED ||
                                Current_Token == TOK_TASK || Current_Token == TOK_TYPE ||
                                Current_Token == TOK_SUBTYPE || Current_Token == TOK_USE)) {
      // What follows belongs to a body: the ";" after the specification
      // was meant as IS.
      Util::Push_Scope_Entry();
      Scope[Scope.Last()] = Scope_Entry{
          E_NAME,     false, Pending_Spec_Column, Pending_Spec_Name, Pending_Spec_Location,
          No_Location};
      Pending_Spec_Active = false;
      if (Pending_Spec_Message != No_Message)
        Errout::Change_Message_Text(Pending_Spec_Message, "missing IS");
      else
        Errout::Post_Message("\";\" should be IS", Pending_Spec_Semicolon);
      Node_Id Spec = Sinfo::Specification(Unit);
      Atree::Change_Kind(Unit, N_SUBPROGRAM_BODY);
      Sinfo::Set_Specification(Unit, Spec);
      Ch5::Parse_Body_Declarations_And_Statements(Unit);
    } else if (S.Private_Location != No_Location && Atree::Kind(Unit) == N_SUBPROGRAM_BODY) {
      Errout::Post_Message("cannot have private subprogram body", S.Private_Location);
    }
    return Unit;
  }

  case TOK_TASK:
  case TOK_PROTECTED: {
    bool Is_Task = Current_Token == TOK_TASK;
    Scn::Scan();
    if (Is_Task)
      Errout::Post_Message_At_Previous_Token(
          Current_Token == TOK_TYPE ? "task type cannot be used as compilation unit"
                                    : "task declaration cannot be used as compilation unit");
    else
      Errout::Post_Message_At_Previous_Token(
          Current_Token == TOK_TYPE ? "protected type cannot be used as compilation unit"
                                    : "protected declaration cannot be used as compilation unit");
    if (!Syntax_Only()) return Error_Node;
    return Is_Task ? Ch9::Parse_Task() : Ch9::Parse_Protected();
  }

  default:
    Internal_Error();
  }
}

// Gives the compilation unit its location, entity and unit name from its
// library item. False when the item cannot name a unit.
bool Name_Unit(Unit_State &S, Node_Id Unit) {
  // A body stub is no library item (nor a proper body), and a name that
  // failed to parse names nothing: both have been reported, and the unit
  // gets no name.
  if (Unit == Error_Node || Is_Body_Stub(Unit)) return false;
  if (Atree::Kind(Unit) == N_SUBUNIT &&
      (Sinfo::Name(Unit) == Error_Node || Is_Body_Stub(Sinfo::Proper_Body(Unit))))
    return false;
  Node_Id Name = Defining_Name_Of(Unit);
  if (Name == Error_Node) return false;
  Atree::Set_Sloc(S.Cunit, Atree::Sloc(Name));
  Node_Id Entity = Name;
  if (Name != Error_Node && Atree::Kind(Name) == N_DEFINING_PROGRAM_UNIT_NAME)
    Entity = Sinfo::Defining_Identifier(Name);
  Lib::Set_Cunit_Entity(Scn::Scanned_Unit, Entity);
  Lib::Set_Unit_Name(Scn::Scanned_Unit, Uname::Get_Unit_Name(Unit));
  return true;
}

// The Ada 83 restrictions on the unit just parsed.
void Check_Ada_83_Unit(const Unit_State &S) {
  for (Node_Id Item = Nlists::First(Sinfo::Context_Items(S.Cunit)); Item != Empty;
       Item = Nlists::Next(Item)) {
    if (Atree::Kind(Item) == N_WITH_CLAUSE && Sinfo::Name(Item) != Error_Node &&
        Atree::Kind(Sinfo::Name(Item)) != N_IDENTIFIER)
      Errout::Post_Message("(Ada 83) child units not allowed", Atree::Sloc(Item));
  }
  if (Sinfo::Private_Present(S.Cunit))
    Errout::Post_Message("(Ada 83) private units not allowed", S.Private_Location);
}

// One compilation unit. Sets Next when the caller should parse the next
// unit of the file.
Node_Id Parse_One_Unit(bool &Next) {
  Next = false;
  Unit_State S;
  try {
    Units_Started++;
    if (Listing_Units()) S.Start = Unit_Start_Location();

    // Configuration pragmas, in front of the first unit only. A pragma that
    // is not one, or that failed, is parsed again in the context clause:
    // what its first parse recorded for the listing and the feature log is
    // taken back, so that it counts once.
    List_Id Config_Pragmas = No_List;
    if (Units_Started == 1) {
      while (Current_Token == TOK_PRAGMA) {
        Scanner_State At_Pragma = Save_Scan_State();
        int32_t List_Pragmas_Last = Errout::List_Pragmas.Last();
        int32_t Features_Last = Features::Feature_List.Last();
        Node_Id Pragma = Ch2::Parse_Pragma();
        if (Pragma == Error_Node || Sinfo::Chars(Pragma) > Snames::Last_Configuration_Pragma_Name) {
          Restore_Scan_State(At_Pragma);
          Errout::List_Pragmas.Set_Last(List_Pragmas_Last);
          Features::Feature_List.Set_Last(Features_Last);
          break;
        }
        if (Config_Pragmas == No_List) {
          Config_Pragmas = Nlists::New_List();
          if (Listing_Units()) {
            Output::Write_String("Config pragmas line 1, file offset 0, file name vedo.adc");
            Output::Write_Newline();
          }
        }
        Nlists::Append(Pragma, Config_Pragmas);
        if (Listing_Units()) S.Start = Unit_Start_Location();
      }
    }

    S.Cunit = Atree::New_Node(N_COMPILATION_UNIT, No_Location);
    Lib::Set_Cunit(Scn::Scanned_Unit, S.Cunit);
    Sinfo::Set_Context_Items(S.Cunit, Parse_Context_Clause());

    if (Config_Pragmas != No_List) {
      if (Current_Token == TOK_EOF && Nlists::Is_Empty_List(Sinfo::Context_Items(S.Cunit))) {
        if (Syntax_Only()) return Empty;
        Source_Location First_Pragma = Atree::Sloc(Nlists::First(Config_Pragmas));
        Errout::Post_Message("cannot compile configuration pragmas with kolde", First_Pragma);
        Errout::Post_Message("use vedosplit to process configuration pragmas!", First_Pragma);
        throw Types::Unrecoverable_Error{};
      }
      Nlists::Append_List(Sinfo::Context_Items(S.Cunit), Config_Pragmas);
      Sinfo::Set_Context_Items(S.Cunit, Config_Pragmas);
    }

    if (Current_Token == TOK_PRIVATE) Parse_Private(S);

    if (!Find_Unit_Keyword(S)) {
      Lib::Set_Fatal_Error(Scn::Scanned_Unit);
      return Error_Node;
    }

    Record_Keyword_Casing();
    if (Options::Style_Checks_Active) Style_Checks::Check_Indentation();
    Node_Id Unit = Parse_Library_Item(S);
    Sinfo::Set_Unit(S.Cunit, Unit);

    if (!Name_Unit(S, Unit)) {
      S.Skip = true;
      Lib::Set_Fatal_Error(Scn::Scanned_Unit);
    }

    Pending_Spec_Active = false;
    Sinfo::Set_Pragmas_After(S.Cunit, Ch2::Parse_Pragmas_Opt());
    // A pragma Warnings (Off) range never reaches into the next unit.
    Errout::Set_Warnings_On(Scan_Position);

    if (Options::Ada_83_Mode) Check_Ada_83_Unit(S);

    if (!S.Skip && Listing_Units()) Write_Unit_Line(S.Cunit, S.Start);

    if (Current_Token == TOK_EOF || S.Skip) return S.Cunit;
    if (Syntax_Only()) {
      Next = true;
      return S.Cunit;
    }
    if (!Lib::Fatal_Error(Scn::Scanned_Unit)) {
      switch (Current_Token) {
      case TOK_USE:
      case TOK_FUNCTION:
      case TOK_GENERIC:
      case TOK_PACKAGE:
      case TOK_PROCEDURE:
      case TOK_PRIVATE:
      case TOK_WITH:
      case TOK_SEPARATE:
        Errout::Post_Message_At_Current_Token(
            "end of file expected, file can have only one compilation unit");
        break;
      default:
        Errout::Post_Message_At_Current_Token("end of file expected");
        break;
      }
    }
    return Error_Node;
  } catch (const Error_Resync &) {
    Lib::Set_Fatal_Error(Scn::Scanned_Unit);
    return Error_Node;
  }
}

} // namespace

// compilation ::= {compilation_unit}
// compilation_unit ::=
//     context_clause library_item
//   | context_clause subunit
//
// Outside syntax-only mode a file holds one unit; in syntax-only mode every
// unit of the file is parsed in turn, each making a new N_COMPILATION_UNIT
// for the same unit-table entry, and the result is that of the last.
Node_Id Parse_Compilation_Unit() {
  for (;;) {
    bool Next = false;
    Node_Id Result = Parse_One_Unit(Next);
    if (!Next) return Result;
  }
}

// context_clause ::= {context_item}
// context_item ::= with_clause | use_clause
// with_clause ::= WITH library_unit_name {, library_unit_name} ;
List_Id Parse_Context_Clause() {
  List_Id Items = Nlists::New_List();
  if (Current_Token == TOK_WITH) Record_Keyword_Casing();
  for (;;) {
    if (Options::Style_Checks_Active) Style_Checks::Check_Indentation();
    Ch2::Append_Pragmas(Items);
    if (Current_Token == TOK_WITH) {
      Scn::Scan();
      bool First = true;
      for (;;) {
        Node_Id With = Atree::New_Node(N_WITH_CLAUSE, Token_Location);
        Nlists::Append(With, Items);
        Sinfo::Set_Name(With, Ch4::Parse_Qualified_Identifier());
        Sinfo::Set_First_Name(With, First);
        First = false;
        if (Current_Token != TOK_COMMA) {
          Sinfo::Set_Last_Name(With, true);
          break;
        }
        Scn::Scan();
      }
      Token_Checks::Expect_Semicolon();
    } else if (Current_Token == TOK_USE) {
      Nlists::Append(Ch8::Parse_Use_Clause(), Items);
    } else {
      return Items;
    }
  }
}

// subunit ::= SEPARATE (parent_unit_name) proper_body
Node_Id Parse_Subunit() {
  Node_Id Subunit = Atree::New_Node(N_SUBUNIT, Token_Location);
  Scn::Scan();
  Token_Checks::Expect_Left_Paren();
  Sinfo::Set_Name(Subunit, Ch4::Parse_Qualified_Identifier());
  Token_Checks::Expect_Right_Paren();
  if (Current_Token == TOK_SEMICOLON) {
    Errout::Post_Message_At_Current_Token("unexpected semicolon ignored");
    Scn::Scan();
  }

  Node_Id Proper_Body;
  switch (Current_Token) {
  case TOK_PROCEDURE:
  case TOK_FUNCTION:
    Proper_Body = Ch6::Parse_Subprogram(Proper_Body_Permissions);
    break;
  case TOK_PACKAGE:
    Proper_Body = Ch7::Parse_Package(Proper_Body_Permissions);
    break;
  case TOK_PROTECTED:
  case TOK_TASK: {
    bool Is_Task = Current_Token == TOK_TASK;
    Scn::Scan();
    if (Current_Token != TOK_BODY) {
      Errout::Post_Message_After_Previous_Token("BODY expected");
      return Error_Node;
    }
    Proper_Body = Is_Task ? Ch9::Parse_Task() : Ch9::Parse_Protected();
    break;
  }
  default:
    Errout::Post_Message_At_Current_Token("proper body expected");
    return Error_Node;
  }
  Sinfo::Set_Proper_Body(Subunit, Proper_Body);
  return Subunit;
}

// Comments on the line that ends the previous unit belong to that unit;
// everything from the next line on belongs to the new one.
Source_Location Unit_Start_Location() {
  Source_File_Index File = Sinput::Current_Source_File;
  if (Previous_Token == NO_TOKEN) return Sinput::Source_First(File);
  const Sinput::Source_Buffer &Text = Sinput::Current_Source_Text;
  Source_Location P = Previous_Token_Location;
  while (P < Token_Location) {
    char C = Text[P];
    if (C >= 10 && C <= 13) {
      bool Physical = false;
      P = Sinput::Skip_Line_End(P, Physical);
      if (Physical) return P;
    } else {
      P++;
    }
  }
  return Token_Location;
}

// "Unit " name " line " N ", file offset " offset ", file name " file. The
// offset is counted from the start of the file being listed, so that the
// file can be cut at it.
void Write_Unit_Line(Node_Id Cunit, Source_Location Start_Location) {
  if (!Options::Unit_Listing) return;
  Unit_Number U = Lib::Get_Cunit_Unit_Number(Cunit);
  Source_File_Index File = Sinput::Get_Source_File_Index(Start_Location);
  Output::Write_String("Unit ");
  Uname::Write_Unit_Name(Lib::Unit_Name(U));
  Output::Write_String(" line ");
  Output::Write_Int(Sinput::Get_Line_Number(Start_Location));
  Output::Write_String(", file offset ");
  Output::Write_Int(Start_Location - Sinput::Source_First(File));
  Output::Write_String(", file name ");
  Namet::Write_Name(Fname::Get_File_Name(Lib::Unit_Name(U)));
  Output::Write_Newline();
}

} // namespace Par::Ch10
