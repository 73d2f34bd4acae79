#include "source/style_checks.h"

#include "names/namet.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "source/tokens.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

namespace Style_Checks {

using namespace Tokens;

namespace {

// The character at P of the file being scanned.
inline char Char_At(Source_Location P) { return Sinput::Current_Source_Text[P]; }

inline bool Is_Blank_Like(char C) { return static_cast<uint8_t>(C) <= 32; }

inline bool Is_Line_Terminator(char C) { return C >= 10 && C <= 13; }

// The first location of the file being scanned: no character lies before it.
inline Source_Location File_Start() { return Sinput::Source_First(Sinput::Current_Source_File); }

// The spacing rule of ":", ":=", "..", "=>" and "|".
void Require_Space_Around() {
  Require_Space_Before();
  Require_Space_After();
}

void Require_Mixed_Case() {
  if (Scn::Determine_Token_Casing() != Casing::MIXED_CASE)
    Errout::Post_Message_At_Current_Token("(style) bad capitalization, mixed case required");
}

} // namespace

// --- Shared rules ----------------------------------------------------------------

void Report_Space_Required(Source_Location L) { Errout::Post_Message("(style) space required", L); }

void Report_Space_Not_Allowed(Source_Location L) {
  Errout::Post_Message("(style) space not allowed", L);
}

void Require_Space_Before() {
  if (Token_Location > File_Start() && !Is_Blank_Like(Char_At(Token_Location - 1)))
    Report_Space_Required(Token_Location - 1);
}

void Require_Space_After() {
  if (!Is_Blank_Like(Char_At(Scan_Position))) Report_Space_Required(Scan_Position);
}

// --- Rules called by the scanner ----------------------------------------------------

void Report_Horizontal_Tab() {
  Errout::Post_Message_At_Scan_Pointer("(style) horizontal tab not allowed");
}

void Check_Trailing_Blanks() {
  if (Line_First_Non_Blank >= Scan_Position || Char_At(Scan_Position - 1) != ' ') return;
  // The first non-blank character of the line stops the walk.
  Source_Location P = Scan_Position - 1;
  while (Char_At(P - 1) == ' ')
    P--;
  Errout::Post_Message("(style) trailing spaces not permitted", P);
}

void Check_Comment_Layout() {
  const Source_Location P = Scan_Position;
  if (P > File_Start() && !Is_Blank_Like(Char_At(P - 1))) {
    Report_Space_Required(P);
    return;
  }
  if (P != Line_First_Non_Blank) {
    if (!Is_Blank_Like(Char_At(P + 2))) Report_Space_Required(P + 2);
    return;
  }
  if (Line_Start_Column % 3 != 0) {
    Errout::Post_Message_At_Scan_Pointer("(style) bad column");
    return;
  }
  const char After = Char_At(P + 2);
  if (After == ' ') {
    if (Is_Blank_Like(Char_At(P + 3))) return;
    // One blank and then text: accepted only as a framed comment, whose line
    // also ends in "--".
    Source_Location End = P + 3;
    while (!Is_Line_Terminator(Char_At(End)) && Char_At(End) != 26)
      End++;
    if (!(Char_At(End - 1) == '-' && Char_At(End - 2) == '-')) Report_Space_Required(P + 3);
    return;
  }
  if (static_cast<uint8_t>(After) <= 31) return;
  // A line of dashes.
  for (Source_Location Q = P + 2;; Q++) {
    const char C = Char_At(Q);
    if (static_cast<uint8_t>(C) <= 31) return;
    if (C != '-') {
      Report_Space_Required(P + 2);
      return;
    }
  }
}

void Check_Left_Paren_Spacing() {
  if (Token_Location > File_Start() &&
      Character_Sets::Is_Identifier_Char(Char_At(Token_Location - 1)))
    Report_Space_Required(Token_Location - 1);
  if (Char_At(Scan_Position) == ' ') Report_Space_Not_Allowed(Scan_Position);
}

void Check_Right_Paren_Spacing() {
  if (Token_Location > Line_First_Non_Blank && Char_At(Token_Location - 1) == ' ')
    Report_Space_Not_Allowed(Token_Location - 1);
}

void Check_Comma_Spacing() {
  if (Token_Location > Line_First_Non_Blank && Char_At(Token_Location - 1) == ' ')
    Report_Space_Not_Allowed(Token_Location - 1);
  Require_Space_After();
}

void Check_Semicolon_Spacing() {
  if (Token_Location > File_Start() && Char_At(Token_Location - 1) == ' ') {
    Report_Space_Not_Allowed(Token_Location - 1);
    return;
  }
  Require_Space_After();
}

void Check_Colon_Spacing() { Require_Space_Around(); }
void Check_Assignment_Spacing() { Require_Space_Around(); }
void Check_Range_Dots_Spacing() { Require_Space_Around(); }
void Check_Arrow_Spacing() { Require_Space_Around(); }
void Check_Bar_Spacing() { Require_Space_Around(); }

void Check_Box_Spacing() {
  if (Previous_Token != TOK_LEFT_PAREN) Require_Space_Before();
}

void Report_Keyword_Casing() {
  Errout::Post_Message_At_Current_Token("(style) reserved words must be all lower case");
}

// --- Rules called by the parser and by semantic analysis -----------------------------

void Check_Indentation() {
  if (Token_Location == Line_First_Non_Blank && Line_Start_Column % 3 != 0)
    Errout::Post_Message_At_Current_Token("(style) bad indentation");
}

void Check_Binary_Operator() { Require_Space_Around(); }

void Check_Exponent_Operator_Spacing() {}

void Check_Unary_Sign_Spacing() {
  if (Char_At(Scan_Position) == ' ') Report_Space_Not_Allowed(Scan_Position);
}

void Check_After_Abs_Or_Not() { Require_Space_After(); }

void Check_Attribute_Name() { Require_Mixed_Case(); }

void Check_Pragma_Name_Casing() { Require_Mixed_Case(); }

void Check_Then_Placement(Source_Location If_Location) {
  if (Sinput::Get_Line_Number(Token_Location) == Sinput::Get_Line_Number(If_Location) + 1)
    Errout::Post_Message_At_Current_Token("(style) misplaced THEN");
}

void Report_Missing_End_Name(Node_Id Name) {
  Errout::Message_Node_1 = Name;
  Errout::Post_Message_At_Previous_Token("(style) `END &` required");
}

void Check_Identifier(Node_Id Reference, Node_Id Definition) {
  if (!Atree::From_Source(Reference) || !Atree::From_Source(Definition)) return;
  const Source_Location R = Atree::Sloc(Reference);
  const Source_Location D = Atree::Sloc(Definition);
  const Sinput::Source_Buffer R_Text = Sinput::Source_Text(Sinput::Get_Source_File_Index(R));
  const Sinput::Source_Buffer D_Text = Sinput::Source_Text(Sinput::Get_Source_File_Index(D));
  const int32_t Length = Namet::Length_Of_Name(Sinfo::Chars(Reference));
  for (int32_t J = 0; J < Length; J++) {
    const char RC = R_Text[R + J];
    const char DC = D_Text[D + J];
    if (RC == DC) {
      // The end of either file ends the comparison.
      if (RC == 26) return;
      continue;
    }
    // A stored name may be longer than its source text (a character outside
    // the lower-case letters and digits is stored encoded), so the walk can
    // pass the end of the identifier: only a difference between two
    // identifier characters is one of letter case.
    if (Character_Sets::Is_Identifier_Char(RC) && Character_Sets::Is_Identifier_Char(DC)) {
      Errout::Message_Node_1 = Definition;
      Errout::Post_Message("(style) bad identifier casing, should be&", R + J);
    }
    return;
  }
}

void Report_Body_Without_Spec(Node_Id Body) {
  Errout::Post_Message_On_Node("(style): subprogram body has no previous spec", Body);
}

} // namespace Style_Checks
