// Par::Ch6: subprogram declarations, specifications and bodies, formal parts,
// parameter modes and return statements.
#pragma once

#include "driver/types.h"
#include "parser/par.h"

namespace Par::Ch6 {

// --- Subprogram declarations, specifications and bodies -----------------------------

// Called at PROCEDURE or FUNCTION; Permissions are the forms the context
// allows.
Node_Id Parse_Subprogram(Unit_Permissions Permissions);
// A specification alone (generic declarations, formal subprograms).
Node_Id Parse_Subprogram_Specification();
// The name after END.
Node_Id Parse_Designator();
Node_Id Parse_Function_Name();
Node_Id Parse_Defining_Program_Unit_Name();
Node_Id Parse_Defining_Operator_Symbol();
// Used before RETURN of a function specification.
void Skip_Semicolon_Before_Return();

// --- Formal parts, parameter modes and return statements --------------------------

// At "(": passes it and returns Parse_Formal_Part; otherwise No_List.
List_Id Parse_Parameter_Profile();
// Called with "(" passed; passes the closing ")".
List_Id Parse_Formal_Part();
// Sets In_Present and Out_Present of Specification.
void Parse_Mode(Node_Id Specification);
// Called at RETURN.
Node_Id Parse_Return_Statement();

} // namespace Par::Ch6
