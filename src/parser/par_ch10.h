// Par::Ch10: compilation units, context clauses and subunits, and the unit
// listing of syntax-only mode.
#pragma once

#include "driver/types.h"

namespace Par::Ch10 {

// The N_COMPILATION_UNIT of the file; Error_Node after a resynchronisation
// or for a second unit outside syntax-only mode; Empty for a file of
// configuration pragmas only in syntax-only mode. In syntax-only mode every
// unit of the file is parsed, and the result is that of the last one.
Node_Id Parse_Compilation_Unit();
// The context items up to the first token that is neither WITH, USE nor
// PRAGMA.
List_Id Parse_Context_Clause();
// Called at SEPARATE.
Node_Id Parse_Subunit();
// Where the unit that begins at the current token starts in the file, for
// the unit listing.
Source_Location Unit_Start_Location();
// Writes the unit-listing line of compilation unit Cunit starting at
// Start_Location (under -u).
void Write_Unit_Line(Node_Id Cunit, Source_Location Start_Location);

} // namespace Par::Ch10
