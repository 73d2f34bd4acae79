// Par::Ch2: identifiers and pragmas, the two lexical-level constructs that
// every other chapter uses.
#pragma once

#include "driver/types.h"

namespace Par::Ch2 {

// The N_IDENTIFIER node of the current token, which is passed. A reserved
// word written in the file's identifier casing is taken for an identifier
// (with the scanner's message); anything else gets "identifier expected" and
// throws Error_Resync.
Node_Id Parse_Identifier();

// pragma ::= PRAGMA identifier [(pragma_argument_association
//                                {, pragma_argument_association})] ;
// Called at PRAGMA. A pragma whose name is a pragma name goes through
// Par::Pragmas::Process_Pragma once its ";" has been passed. Error_Node when
// the pragma could not be parsed (the text up to the next ";" is skipped).
Node_Id Parse_Pragma();

// pragma_argument_association ::= [pragma_argument_identifier =>] expression
Node_Id Parse_Pragma_Argument_Association();

// While the current token is PRAGMA, parses a pragma and appends it to L.
void Append_Pragmas(List_Id L);

// No_List when the current token is not PRAGMA, else a new list of the
// pragmas here.
List_Id Parse_Pragmas_Opt();

// While the current token is PRAGMA: "pragma not allowed here", and the
// pragma is parsed and dropped.
void Reject_Pragmas();

} // namespace Par::Ch2
