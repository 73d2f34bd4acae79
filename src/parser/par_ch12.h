// Par::Ch12: generic declarations and renamings, formal parts and generic
// actual parts.
#pragma once

#include "driver/types.h"

namespace Par::Ch12 {

// Called at GENERIC.
Node_Id Parse_Generic();
// Called after the generic unit's name; No_List when absent.
List_Id Parse_Generic_Actual_Part_Opt();
Node_Id Parse_Generic_Association();
// Appends one declaration per name to L.
void Parse_Formal_Object_Declarations(List_Id L);
// Called at TYPE.
Node_Id Parse_Formal_Type_Declaration();
Node_Id Parse_Formal_Type_Definition();
Node_Id Parse_Formal_Private_Type_Definition();
Node_Id Parse_Formal_Derived_Type_Definition();
// Called at FUNCTION or PROCEDURE after WITH.
Node_Id Parse_Formal_Function_Declaration();
Node_Id Parse_Formal_Procedure_Declaration();
// Called at PACKAGE after WITH.
Node_Id Parse_Formal_Package_Declaration();

} // namespace Par::Ch12
