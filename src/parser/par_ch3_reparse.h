// Parsing a piece of text a second time, as the declarations of an
// identifier list do: A, B : T := E gives one declaration per identifier,
// each parsed anew from the text after the colon.
#pragma once

#include "source/tokens.h"
#include "tree/atree.h"
#include "tree/node_constructors.h"

namespace Par::Ch3 {

// Restores State to parse the text from its current token once more. The
// scanner made that token's node when it first scanned the token, and the
// first parse has put the node into its tree, so the token gets a node of
// its own: every parse builds its own subtree.
inline void Restore_Scan_State_To_Parse_Again(const Tokens::Scanner_State &State) {
  using namespace Tokens;
  Restore_Scan_State(State);
  switch (Current_Token) {
  case TOK_IDENTIFIER:
    Current_Token_Node = Node_Constructors::Make_Identifier(Token_Location, Current_Token_Name);
    break;
  case TOK_INTEGER_LITERAL:
  case TOK_REAL_LITERAL:
  case TOK_STRING_LITERAL:
  case TOK_CHAR_LITERAL:
  case TOK_OPERATOR_SYMBOL:
    Current_Token_Node = Atree::New_Copy(Current_Token_Node);
    break;
  default:
    break;
  }
}

} // namespace Par::Ch3
