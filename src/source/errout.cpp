// Errout: posting, filtering, storing and counting messages; warning ranges.
// The expansion of templates is in errout_text.cpp, the writers in
// errout_write.cpp.
#include "source/errout.h"

#include "driver/debug.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/output.h"
#include "names/namet.h"
#include "source/pending_errout_deps.h"
#include "source/scanned_unit.h"
#include "source/sinput.h"
#include "source/tokens.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

#include <climits>
#include <vector>

namespace Errout {

Error_Table Errors("Error");
int32_t First_Message = 0;
int32_t Last_Stored_Message = 0;
int32_t Errors_Detected = 0;
int32_t Warnings_Detected = 0;
Compiler_State_Kind Compiler_State = PARSING;
bool Monitoring_Active = false;
int32_t Monitored_Errors = 0;
Name_Id Monitored_Message_Text = No_Name;

Name_Id Message_Name_1 = No_Name, Message_Name_2 = No_Name, Message_Name_3 = No_Name;
Node_Id Message_Node_1 = Empty, Message_Node_2 = Empty;
Name_Id Message_Unit_1 = No_Name, Message_Unit_2 = No_Name;
Uint Message_Uint_1 = No_Uint, Message_Uint_2 = No_Uint;
Source_Location Message_Location = No_Location;
Column_Number Message_Column = 0;

bool Is_Warning_Message = false;
bool Is_Unconditional_Message = false;
bool Mentions_Error_Node = false;
bool Mentions_Internal_Name = false;

Warnings_Table Warnings("Warnings");
List_Pragmas_Table List_Pragmas("List_Pragmas");

namespace {

using namespace Tokens;

// The marks of a template that decide filtering before it is expanded: a
// '?' anywhere, and a '!' as its last character. A character quoted by an
// apostrophe is text, not a mark.
struct Template_Marks {
  bool Warning = false;
  bool Ends_Unconditional = false;
};

Template_Marks Marks_Of(std::string_view Template) {
  Template_Marks M;
  for (size_t J = 0; J < Template.size(); J++) {
    M.Ends_Unconditional = false;
    char C = Template[J];
    if (C == '\'')
      J++;
    else if (C == '?')
      M.Warning = true;
    else if (C == '!')
      M.Ends_Unconditional = true;
  }
  return M;
}

// The scanner reads a private text (a string being converted to a real
// literal) instead of the file it was started on: no message may be posted
// then, since its location would mean nothing.
bool Scanning_Private_Text() {
  const Sinput::Source_Buffer &Text = Sinput::Current_Source_Text;
  if (Sinput::Current_Source_File == No_Source_File) return Text.First_Char != nullptr;
  return Text.First_Char != Sinput::Source_File[Sinput::Current_Source_File].Text_Start ||
         Text.First != Sinput::Source_First(Sinput::Current_Source_File);
}

// Immediate mode (-e, or debug flag 1): the line and the message at once.
bool Immediate_Output() { return Options::Immediate_Messages || Debug::Debug_Flags['1']; }

void Write_Immediately(int32_t E) {
  Output::Write_Newline();
  Output_Source_Line(Errors[E].Line, Errors[E].File, true);
  Output_Line_Messages(E);
}

void Drop_Message() { Last_Stored_Message = 0; }

// Expands, filters, stores, links and counts one message at Flag.
void Store_Message(std::string_view Template, Source_Location Flag) {
  Mentions_Error_Node = false;
  Mentions_Internal_Name = false;
  Set_Message_Text(Template, Flag);
  Template_Marks Marks = Marks_Of(Template);

  if (Mentions_Error_Node && !Options::Full_Errors && !Marks.Ends_Unconditional)
    return Drop_Message();
  if (Mentions_Internal_Name && !Options::Full_Errors && Errors_Detected != 0)
    return Drop_Message();
  if (Is_Warning_Message) {
    for (int32_t W = 1; W <= Warnings.Last(); W++)
      if (Warnings[W].Start <= Flag && Flag <= Warnings[W].Stop) return Drop_Message();
  }

  Namet::Set_Name_Buffer(std::string_view(&Message_Buffer[1], static_cast<size_t>(Message_Length)));
  Name_Id Text = Namet::Find_Name();
  Error_Message_Record R;
  R.Message_Text = Text;
  R.Next_Message = 0;
  R.File = Sinput::Get_Source_File_Index(Flag);
  R.Location = Flag;
  R.Line = Sinput::Get_Line_Number(Flag);
  R.Column = Sinput::Get_Column_Number(Flag);
  R.Is_Warning = Is_Warning_Message;
  R.Is_Unconditional = Is_Unconditional_Message;
  Errors.Increment_Last();
  int32_t New = Errors.Last();
  Errors[New] = R;
  Last_Stored_Message = New;

  if (Immediate_Output()) {
    Write_Immediately(New);
  } else {
    // Pass every message of a lower file, or of the same file at or before
    // Flag: equal keys keep posting order.
    int32_t Prev = 0;
    int32_t Next = First_Message;
    while (Next != 0) {
      const Error_Message_Record &M = Errors[Next];
      if (M.File > R.File || (M.File == R.File && M.Location > Flag)) break;
      Prev = Next;
      Next = M.Next_Message;
    }
    if (Prev != 0 && Errors[Prev].File == R.File && Errors[Prev].Line == R.Line) {
      const Error_Message_Record &P = Errors[Prev];
      // A dropped message keeps its entry but is never linked or counted.
      if (P.Column == R.Column && P.Message_Text == Text) return;
      // While parsing, the first error on a line is usually the only
      // meaningful one: keep only an error that follows a warning.
      if (!Options::Full_Errors && Compiler_State == PARSING && !R.Is_Unconditional &&
          (!P.Is_Warning || R.Is_Warning))
        return;
    }
    if (Prev == 0)
      First_Message = New;
    else
      Errors[Prev].Next_Message = New;
    Errors[New].Next_Message = Next;
  }

  if (R.Is_Warning && Options::Warning_Mode_Setting != Options::TREAT_AS_ERROR) {
    Warnings_Detected++;
  } else {
    if (Monitoring_Active) {
      Monitored_Errors++;
      Warnings_Detected++;
      Errors[New].Is_Warning = true;
      if (Monitored_Message_Text != No_Name)
        Monitored_Message_Text = Monitored_Message_Text == Text ? No_Name : Error_Name;
    } else {
      Errors_Detected++;
    }
    if (!Options::Try_Semantics && Scn::Scanned_Unit != No_Unit)
      Lib::Set_Fatal_Error(Lib::Get_Source_Unit(Flag));
  }

  if (Options::Error_Limit != 0 &&
      int64_t(Errors_Detected) + Warnings_Detected == Options::Error_Limit)
    throw Types::Unrecoverable_Error{};
}

// The location just after the previous token: after the closing quote of a
// string literal, three characters on from a character literal's start,
// else at the first blank, tab, comment, line end or the current token.
Source_Location After_Previous_Token() {
  const Sinput::Source_Buffer &Text = Sinput::Current_Source_Text;
  Source_Location P = Previous_Token_Location;
  auto Ends_Line = [](char C) { return (C >= 10 && C <= 13) || C == 26; };

  if (Previous_Token == TOK_STRING_LITERAL) {
    char Quote = Text[P];
    P++;
    while (!Ends_Line(Text[P])) {
      if (Text[P] == Quote) {
        if (Text[P + 1] != Quote) return P + 1;
        P += 2;
      } else {
        P++;
      }
    }
    return P;
  }
  if (Previous_Token == TOK_CHAR_LITERAL) return P + 3;

  while (P != Token_Location) {
    char C = Text[P];
    if (C == ' ' || C == '\t' || Ends_Line(C) || (C == '-' && Text[P + 1] == '-')) break;
    P++;
  }
  return P;
}

} // namespace

// --- Posting ------------------------------------------------------------------------------

void Post_Message(std::string_view Template, Source_Location Flag) {
  if (Scanning_Private_Text()) Internal_Error();

  Source_File_Index X = Sinput::Get_Source_File_Index(Flag);
  if (Sinput::Instantiation(X) == No_Location) return Store_Message(Template, Flag);

  // The chain of instantiations, innermost first; the message goes to the
  // outermost one, which lies in ordinary source, preceded by one message per
  // level naming each instantiation from the outermost inward.
  std::vector<Source_Location> Chain;
  for (Source_Location L = Sinput::Instantiation(X); L != No_Location;
       L = Sinput::Instantiation(Sinput::Get_Source_File_Index(L)))
    Chain.push_back(L);
  Source_Location Outermost = Chain.back();
  Source_Location Saved_Location = Message_Location;
  for (size_t J = Chain.size(); J-- > 0;) {
    Message_Location = Chain[J];
    Store_Message("instantiation requirements not met, detected#", Outermost);
  }
  Message_Location = Saved_Location;
  Store_Message(Template, Outermost);
}

void Post_Message_At_Scan_Pointer(std::string_view Template) {
  Post_Message(Template, Scan_Position);
}

void Post_Message_At_Current_Token(std::string_view Template) {
  if (Current_Token == TOK_EOF) return Post_Message_After_Previous_Token(Template);
  Post_Message(Template, Token_Location);
}

void Post_Message_Before_Current_Token(std::string_view Template) {
  if (Current_Token == TOK_EOF) return Post_Message_After_Previous_Token(Template);
  if (Token_Location == Sinput::Source_First(Sinput::Current_Source_File))
    return Post_Message_At_Current_Token(Template);
  char Before = Sinput::Current_Source_Text[Token_Location - 1];
  Post_Message(Template, Before == ' ' || Before == '\t' ? Token_Location - 1 : Token_Location);
}

void Post_Message_After_Previous_Token(std::string_view Template) {
  Post_Message(Template, After_Previous_Token());
}

void Post_Message_At_Previous_Token(std::string_view Template) {
  Post_Message(Template, Previous_Token_Location);
}

bool Node_Can_Take_Message(Node_Id N) {
  if (Atree::Error_Posted(N)) return false;
  Node_Kind K = Atree::Kind(N);
  if (Sinfo::Kinds_With_Type.Contains(K)) {
    Node_Id T = Sinfo::Etype(N);
    if (Atree::Present(T) && Atree::Error_Posted(T)) return false;
  }
  if (K >= N_EXPANDED_NAME && K <= N_ATTRIBUTE_REFERENCE) {
    Node_Id E = Sinfo::Entity(N);
    if (Atree::Present(E) && Atree::Error_Posted(E)) return false;
  }
  return true;
}

void Post_Message_On_Node_With_Entity(std::string_view Template, Node_Id N, Entity_Id E) {
  Template_Marks Marks = Marks_Of(Template);
  if (Options::Full_Errors || Marks.Ends_Unconditional || Node_Can_Take_Message(N)) {
    if (Debug::Debug_Flags['1']) {
      Output::Write_String("*** following error message posted on node id = #");
      Output::Write_Int(N);
      Output::Write_String(" ***");
      Output::Write_Newline();
    }
    Message_Node_1 = E;
    Post_Message(Template, Atree::Sloc(N));
  }
  if (!Marks.Warning) Atree::Set_Error_Posted(N, true);
}

void Post_Message_On_Node(std::string_view Template, Node_Id N) {
  Post_Message_On_Node_With_Entity(Template, N, N);
}

void Change_Message_Text(int32_t Index, std::string_view Template) {
  Set_Message_Text(Template, Errors[Index].Location);
  Namet::Set_Name_Buffer(std::string_view(&Message_Buffer[1], static_cast<size_t>(Message_Length)));
  Errors[Index].Message_Text = Namet::Find_Name();

  if (Options::Immediate_Messages && !Debug::Debug_Flags['1']) {
    int32_t Saved_Next = Errors[Index].Next_Message;
    Errors[Index].Next_Message = 0;
    Write_Immediately(Index);
    Errors[Index].Next_Message = Saved_Next;
  }
}

// --- Life cycle ------------------------------------------------------------------------------

void Elaborate_Body() {
  Errors.Init();
  Warnings.Init();
  List_Pragmas.Init();
}

void Initialize() {
  Errors.Init();
  First_Message = 0;
  Last_Stored_Message = 0;
  Errors_Detected = 0;
  Warnings_Detected = 0;
  Monitoring_Active = false;
  Last_Listed_File = 1;
  List_Pragmas.Init();
  Warnings.Init();
  if (Options::Warning_Mode_Setting == Options::SUPPRESS) {
    Warnings.Increment_Last();
    Warnings[Warnings.Last()] = {INT32_MIN, INT32_MAX};
  }
}

// --- Warning ranges ----------------------------------------------------------------------

void Set_Warnings_Off(Source_Location Loc) {
  if (Warnings.Last() >= 1) {
    const Warning_Range &R = Warnings[Warnings.Last()];
    if (R.Start <= Loc && Loc <= R.Stop) return;
  }
  Warnings.Increment_Last();
  Warnings[Warnings.Last()] = {Loc, Sinput::Source_Last(Sinput::Current_Source_File)};
}

void Set_Warnings_On(Source_Location Loc) {
  if (Warnings.Last() < 1 || Options::Warning_Mode_Setting == Options::SUPPRESS) return;
  Warning_Range &R = Warnings[Warnings.Last()];
  if (R.Start <= Loc && Loc <= R.Stop) R.Stop = Loc;
}

} // namespace Errout
