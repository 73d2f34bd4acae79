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

// The E_VOID entity "_void_type", the type of what has no type, and of the
// packages Standard and ASCII.
extern Entity_Id Standard_Void_Type;

// Access to String and access to Character.
extern Entity_Id Standard_A_String;
extern Entity_Id Standard_A_Char;

// The type of every expression whose analysis failed, and the entity of an
// erroneous name (a variable of type Any_Type).
extern Entity_Id Any_Type;
extern Entity_Id Any_Id;

// The class types: any type of a class before resolution picks one.
extern Entity_Id Any_Access, Any_Array, Any_Boolean, Any_Character, Any_Composite, Any_Discrete,
    Any_Fixed, Any_Integer, Any_Modular, Any_Numeric, Any_Real, Any_Scalar, Any_String;

// Signed integer types of 8, 16, 32 and 64 bits.
extern Entity_Id Standard_Integer_8, Standard_Integer_16, Standard_Integer_32, Standard_Integer_64;

// The universal types.
extern Entity_Id Universal_Integer, Universal_Real, Universal_Fixed;

// The record type of exception occurrences, the type of every exception.
extern Entity_Id Standard_Exception_Type;

// The internal exception "_abort_signal".
extern Entity_Id Abort_Signal;

// The intrinsic shift and rotate operators, kept outside Standard_Entity.
extern Entity_Id Standard_Op_Rotate_Left;
extern Entity_Id Standard_Op_Rotate_Right;
extern Entity_Id Standard_Op_Shift_Left;
extern Entity_Id Standard_Op_Shift_Right;
extern Entity_Id Standard_Op_Shift_Right_Arithmetic;

// The N_PACKAGE_DECLARATION of Standard.
extern Node_Id Standard_Package_Node;

// The last node and list ids in use once Standard is complete: the nodes and
// lists up to these belong to Standard.
extern Node_Id Last_Standard_Node_Id;
extern List_Id Last_Standard_List_Id;

// The sizes of the predefined types as codes, one character each (positions
// 1 .. 10 of 16, blanks at load): Short_Short_Integer, Short_Integer,
// Integer, Long_Integer, Long_Long_Integer, Short_Float, Float, Long_Float,
// Long_Long_Float and the pointer size; '1' for 8 bits, '2' 16, '3' 32,
// '4' 64, '5' 128, '6' any other size. Element 0 is unused; a NUL follows
// position 16.
constexpr int Standard_Type_Sizes_Length = 16;
extern char Standard_Type_Sizes_String[Standard_Type_Sizes_Length + 2];

// The section of the tree file: Standard_Entity as one data block, then
// Standard_Package_Node, Last_Standard_Node_Id, Last_Standard_List_Id,
// Standard_Void_Type, Standard_Exception_Type, Standard_A_String, Any_Id,
// Any_Type, Any_Access, Any_Array, Any_Boolean, Any_Character, Any_Composite,
// Any_Discrete, Any_Fixed, Any_Integer, Any_Numeric, Any_Real, Any_Scalar,
// Any_String, the three universal types, the four sized integer types,
// Abort_Signal and the five shift and rotate operators, one integer each.
// Standard_A_Char and Any_Modular are not part of it. Tree_Read takes back
// what Tree_Write wrote.
void Tree_Write();
void Tree_Read();

} // namespace Standard_Entities
