// Style_Checks: the layout and casing rules of -g. Each rule looks at the
// text around the current token (the scanner state of Tokens and the text of
// the file being scanned) and posts an error whose text begins with
// "(style)"; none changes the text or the token stream, none keeps state.
//
// Callers test Options::Style_Checks_Active first: the rules do not. The
// scanner calls the token rules right after it has scanned their token
// (Token_Location on its first character, Scan_Position just after it); the
// parser calls the others where the grammar tells it, as said at each.
//
// Terms: a character is blank-like when its code is 32 or less (blank, tab,
// line terminators, other control characters). "Space required at L" posts
// "(style) space required" at L, "space not allowed at L" posts
// "(style) space not allowed" at L.
#pragma once

#include "driver/types.h"

#include <cstdint>

namespace Style_Checks {

// --- Shared rules ----------------------------------------------------------------

// Space required before the current token when the character before it is
// not blank-like (nothing for a token at the start of the file).
void Require_Space_Before();
// Space required at Scan_Position when the character there is not
// blank-like.
void Require_Space_After();

void Report_Space_Required(Source_Location L);
void Report_Space_Not_Allowed(Source_Location L);

// --- Rules called by the scanner ----------------------------------------------------

// A tab at Scan_Position, outside string and character literals.
void Report_Horizontal_Tab();
// At a line terminator (Scan_Position): blanks before it, on a line that
// holds more than blanks, are reported at the first of them.
void Check_Trailing_Blanks();
// Called with Scan_Position on the first '-' of "--", before the comment is
// stepped over: an end-of-line comment needs a blank before and after "--";
// a comment that begins its line needs a column that is a multiple of 3 and
// either two blanks after "--", nothing after it, dashes only, or one blank
// with the line also ending in "--".
void Check_Comment_Layout();
void Check_Left_Paren_Spacing();
void Check_Right_Paren_Spacing();
void Check_Comma_Spacing();
void Check_Semicolon_Spacing();
void Check_Colon_Spacing();
void Check_Assignment_Spacing();
void Check_Range_Dots_Spacing();
void Check_Arrow_Spacing();
void Check_Bar_Spacing();
void Check_Box_Spacing();
// A reserved word written with a capital first letter.
void Report_Keyword_Casing();

// The longest line accepted without a message under -g.
constexpr int32_t Line_Length_Limit() { return 79; }

// --- Rules called by the parser and by semantic analysis -----------------------------

// The first token of a declaration, statement or compilation-unit item: when
// it begins its line, its column must be a multiple of 3.
void Check_Indentation();
// A binary operator, while it is the current token.
void Check_Binary_Operator();
// "**": no rule.
void Check_Exponent_Operator_Spacing();
// A unary "+" or "-", before the next token is scanned: no blank after it.
void Check_Unary_Sign_Spacing();
// ABS and NOT, before the next token is scanned: a space after them.
void Check_After_Abs_Or_Not();
// The identifier (current token) after an apostrophe that names an
// attribute, and the identifier after PRAGMA: it must be in mixed case.
void Check_Attribute_Name();
void Check_Pragma_Name_Casing();
// THEN beginning its line (current token): misplaced when it stands on the
// line right after the IF at If_Location.
void Check_Then_Placement(Source_Location If_Location);
// An END without a name that closes the construct named Name; posted at the
// previous token.
void Report_Missing_End_Name(Node_Id Name);
// Reference (an END name, or an identifier bound to its declaration) must
// be spelled with the letter case of Definition, when both come from the
// source; the first letter that differs is reported.
void Check_Identifier(Node_Id Reference, Node_Id Definition);
// A subprogram body without a previous declaration, on the body node.
void Report_Body_Without_Spec(Node_Id Body);

} // namespace Style_Checks
