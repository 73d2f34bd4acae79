// Par::Util: the small decisions that the construct parsers share.
#pragma once

#include "driver/types.h"
#include "source/tokens.h"

namespace Par::Util {

// When the current token is an identifier that is keyword T misspelt (one
// wrong, extra or missing character, or two neighbours swapped; the first
// character right; both words longer than two characters), posts
// "Incorrect spelling of keyword" with the keyword and makes T the current
// token. When the identifier is T run together with at least two more
// characters, posts "missing space" after the keyword and moves the scanner
// back to just after it. True exactly when the token became T.
bool Is_Misspelled_Keyword(Tokens::Token_Kind T);

// Is_Misspelled_Keyword with the result ignored.
void Check_Misspelled_Keyword(Tokens::Token_Kind T);

// The current token is an identifier spelled like the Ada 95 keyword T,
// which is not reserved under -83: when the next token is F, posts
// "(Ada 83) keyword* cannot be used!" and makes T the current token. The
// scanner state is left as it was either way.
void Accept_Ada_95_Keyword(Tokens::Token_Kind T, Tokens::Token_Kind F);

// The current token is a reserved word written in the identifier casing of
// the file (or the file's identifier casing is not known yet): where an
// identifier is expected it is taken for one.
bool Is_Reserved_Identifier();

// Whether a list of items separated by "," goes on at the current token. A
// comma is checked and passed; ")" and the tokens that end a list say no; a
// ";" followed by what can only continue the list is reported as meant for
// "," and passed; any other token gets "missing ","" and the list goes on.
bool Comma_Present();

// When the current token is T: "unexpected keyword% ignored", and T is
// passed.
void Ignore_Keyword(Tokens::Token_Kind T);

// The keyword of the current token, in lower case, into Name_Buffer and as a
// name into Errout.Message_Name_1.
void Set_Token_Name_Insertion();

// At a token that can begin a constraint: "constraint not allowed here", and
// the constraint is parsed and dropped.
void Reject_Constraint();

// At ")": "unexpected right parenthesis", the rest of the expression is
// skipped and Error_Node returned; otherwise E.
Node_Id Check_No_Right_Paren(Node_Id E);

// After parsing E: when Last_Expression_Form is EF_NON_SIMPLE, "this
// expression must be parenthesized" on E.
void Check_Simple_Expression(Node_Id E);

// After parsing E: when Last_Expression_Form is EF_NON_SIMPLE, records the
// feature NON_SIMPLE_EXPRESSIONS at E and, under the Ada 83 flag, posts
// "(Ada 83) this expression must be parenthesized!" on E.
void Check_Simple_Expression_In_Ada_83(Node_Id E);

// N when it can be a subtype mark (an identifier, a selected component, a
// 'Base or 'Class attribute reference, or Error_Node); otherwise "subtype
// mark expected" on N and Error_Node.
Node_Id Check_Subtype_Mark(Node_Id N);

// True at SEPARATE, and at an identifier followed by ";" that is SEPARATE
// misspelt (which becomes SEPARATE).
bool Separate_Present();

// The current token is the first non-blank token of its line.
bool Token_Is_At_Start_Of_Line();

// Do nothing: a construct parsed only for recovery is dropped by passing it
// here.
inline void Discard_List(List_Id) {}
inline void Discard_Node(Node_Id) {}

// Adds an entry at the top of the scope stack for the caller to fill (its
// fields start cleared). Under debug flag p posts "increment scope stack ptr,
// new value = ^!".
void Push_Scope_Entry();

// Removes the top entry, keeping a copy in Par::Last_Popped_Entry; popping
// the dummy entry is an internal error. Under debug flag p posts "decrement
// scope stack ptr, new value = ^!".
void Pop_Scope_Entry();

} // namespace Par::Util
