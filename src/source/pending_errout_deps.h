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

// The entities of package Standard that messages compare with, beside
// Standard_Void_Type. Set by Cstand.Create_Standard for every main file;
// Empty until then.
namespace Standard_Entities {
extern Entity_Id Any_Type;
extern Entity_Id Any_Access, Any_Boolean, Any_Character, Any_Composite, Any_Discrete, Any_Fixed,
    Any_Integer, Any_Modular, Any_Numeric, Any_Real, Any_Scalar, Any_String;
extern Entity_Id Standard_Exception_Type;
extern Entity_Id Universal_Integer, Universal_Real, Universal_Fixed;
} // namespace Standard_Entities
