// Cstand: package Standard, built directly as entities and nodes (never read
// from source) once for every main file, after the node and list tables are
// initialised and before the scanner starts on the main file.
//
// Create_Standard makes the 127 entities of Standard_Entities::Standard_Entity
// (the packages Standard and ASCII, the predefined types, False and True,
// Natural and Positive, the predefined exceptions, the predefined operators
// and the constants of ASCII), the declaration trees of Standard and ASCII,
// the internal entities that analysis uses but source cannot name (Any_Type,
// Any_Id, the class types, the universal types, the sized integer types,
// Standard_Void_Type, the access types, the exception record type,
// Abort_Signal, the shift and rotate operators), makes every predefined
// entity but the operators the current entity of its name, and writes the
// size codes of Standard_Type_Sizes_String. The sizes come from the target
// parameters (Target_Type_Sizes); whether Numeric_Error renames
// Constraint_Error follows Options::Ada_83_Mode at the time of the call.
// Nothing depends on user input and no message is posted.
#pragma once

#include <cstdint>

namespace Cstand {

void Create_Standard();

// The code of a size in bits: '1' for 8, '2' for 16, '3' for 32, '4' for 64,
// '5' for 128, '6' for any other size.
char Size_Code(int32_t Size);

} // namespace Cstand
