// Stand-in for what package Standard and the semantic utilities need of the
// scanner, which is not built yet. It is declared in the namespace of its
// real unit with the real unit's interface, so that the callers stay
// unchanged when the real unit replaces it. What the real unit does is said
// here; what the stand-in does is said in pending_cstand_deps.cpp.
#pragma once

#include "driver/types.h"

// Scanner: scans the next token of Sinput::Current_Source_Text from
// Tokens::Scan_Position and leaves it in the scanner state of Tokens (the
// node of a literal in Current_Token_Node).
namespace Scn {
void Scan();
}
