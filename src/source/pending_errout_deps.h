// Stand-ins for what the diagnostics read of units that are not built yet.
// Each is declared in the namespace of its real unit with the real unit's
// interface, so that the diagnostics stay unchanged when the real unit
// replaces it. What the real unit does is said at each; what the stand-in
// does is said in pending_errout_deps.cpp.
#pragma once

#include "driver/types.h"

#include <cstdint>

// Universal integers: the image of a value in the image buffer.
namespace Uintp {
enum Output_Format : uint8_t { HEX, DECIMAL, AUTO };
constexpr int32_t Image_Buffer_Max = 27 + 1 + 19;
// The text made by Image: positions 1 .. Image_Length (element 0 unused).
extern char Image_Buffer[Image_Buffer_Max + 1];
extern int32_t Image_Length;
// Puts the text of U into Image_Buffer; AUTO gives decimal, or hexadecimal
// for large values near a power of two.
void Image(Uint U, Output_Format Format = AUTO);
} // namespace Uintp

// Node fields read by the message writer; each checks that the node's kind
// has the field.
namespace Sinfo {
Name_Id Chars(Node_Id N);
Node_Id Entity(Node_Id N);
Node_Id Etype(Node_Id N);
Node_Id Name(Node_Id N);
Node_Id Identifier(Node_Id N);
Node_Id Defining_Identifier(Node_Id N);
Node_Id Prefix(Node_Id N);
Node_Id Selector_Name(Node_Id N);
Node_Id First_Subtype_Link(Node_Id N);
} // namespace Sinfo

// Entity kind classes and the type attributes that describe a type.
namespace Einfo {
bool Is_Type(Entity_Id E);
bool Is_Access_Type(Entity_Id E);
bool Is_Array_Type(Entity_Id E);
bool Is_Class_Wide_Type(Entity_Id E);
bool Is_Private_Type(Entity_Id E);
Entity_Id Base_Type(Entity_Id E);
Entity_Id Root_Type(Entity_Id E);
Entity_Id Directly_Designated_Type(Entity_Id E);
Node_Id Freeze_Node(Entity_Id E);
Node_Id Related_Array_Object(Entity_Id E);
} // namespace Einfo

// True for identifiers, expanded names, operator symbols and attribute
// references that yield a type.
namespace Sem_Util {
bool Is_Entity_Name(Node_Id N);
}

// The entities of package Standard that messages compare with. Set by
// Cstand.Create_Standard for every main file; Empty until then.
namespace Stand {
extern Entity_Id Any_Type;
extern Entity_Id Any_Access, Any_Boolean, Any_Character, Any_Composite, Any_Discrete, Any_Fixed,
    Any_Integer, Any_Modular, Any_Numeric, Any_Real, Any_Scalar, Any_String;
extern Entity_Id Standard_Void_Type;
extern Entity_Id Standard_Exception_Type;
extern Entity_Id Universal_Integer, Universal_Real, Universal_Fixed;
} // namespace Stand

// Unit table: the unit of a location, the unit name, the fatal-error mark.
namespace Lib {
// The first unit whose source file holds Loc; Main_Unit when none does.
Unit_Number Get_Source_Unit(Source_Location Loc);
Name_Id Unit_Name(Unit_Number U);
void Set_Fatal_Error(Unit_Number U);
} // namespace Lib

// File names of units: a file of the predefined library.
namespace Fname {
bool Is_Predefined_File_Name(Name_Id F);
}

// Unit names: the readable form ("Ada.Text_Io (spec)") in Name_Buffer.
namespace Uname {
void Get_Unit_Name_String(Name_Id N);
}

// Only for the tests of this tree until the unit table exists: the number of
// calls of the stand-in Lib.Set_Fatal_Error.
namespace Pending_Errout_Deps {
extern int32_t Fatal_Error_Marks;
}
