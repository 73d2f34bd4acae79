// Stand-ins for the operations of units that are not built yet, which the
// driver and the front-end sequence call. Each is declared in the namespace
// of its real unit, with the real unit's interface, so that the callers stay
// unchanged when the real unit replaces it. What the real unit does is said
// at each; what the stand-in does is said in pending_units.cpp.
#pragma once

#include "driver/check_kinds.h"
#include "driver/types.h"

// Semantic analysis.
namespace Sem {
extern Checks::Suppress_Flags Scope_Suppress;
void Analyze_Unit(Node_Id N);
} // namespace Sem

// Pending generic bodies and bodies inlined across units.
namespace Inlining {
void Instantiate_Bodies();
void Analyze_Inlined_Bodies();
} // namespace Inlining
