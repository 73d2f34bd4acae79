// Standard_Entities: the entities of package Standard that units below the
// semantic core read. Package Standard is built afresh for every main file by
// the semantic core (Cstand::Create_Standard), which alone sets these
// variables; until it first runs they all hold Empty.
#pragma once

#include "driver/types.h"

#include <cstdint>

namespace Standard_Entities {

// The predefined entities: the packages Standard and ASCII, the predefined
// types, False and True, Natural and Positive, the predefined exceptions, the
// predefined operators and the constants of ASCII.
enum Standard_Entity_Type : uint8_t {
#define STANDARD_ENTITY(Literal) Literal,
#include "tree/standard_entities.def"
};
constexpr int Standard_Entity_Count = S_DEL + 1;
static_assert(Standard_Entity_Count == 127);

// The image of each literal, as written ("S_OP_ADD").
extern const char *const Standard_Entity_Images[Standard_Entity_Count];

// The entity of each literal; entry S_STANDARD is the package Standard.
extern Entity_Id Standard_Entity[Standard_Entity_Count];

// The E_VOID entity "_void_type", the type of what has no type.
extern Entity_Id Standard_Void_Type;

// The N_PACKAGE_DECLARATION node of package Standard.
extern Node_Id Standard_Package_Node;

// The intrinsic shift and rotate operators, kept outside Standard_Entity.
extern Entity_Id Standard_Op_Rotate_Left;
extern Entity_Id Standard_Op_Rotate_Right;
extern Entity_Id Standard_Op_Shift_Left;
extern Entity_Id Standard_Op_Shift_Right;
extern Entity_Id Standard_Op_Shift_Right_Arithmetic;

} // namespace Standard_Entities
