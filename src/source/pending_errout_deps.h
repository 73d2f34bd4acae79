// Stand-ins for what the diagnostics read of units that are not built yet.
// Each is declared in the namespace of its real unit with the real unit's
// interface, so that the diagnostics stay unchanged when the real unit
// replaces it. What the real unit does is said at each; what the stand-in
// does is said in pending_errout_deps.cpp.
#pragma once

#include "driver/types.h"

#include <cstdint>

// True for identifiers, expanded names, operator symbols and attribute
// references that yield a type.
namespace Sem_Util {
bool Is_Entity_Name(Node_Id N);
}

