// Par::Ch8: use clauses.
#pragma once

#include "driver/types.h"

namespace Par::Ch8 {

// Called at USE.
Node_Id Parse_Use_Clause();
// Called after USE.
Node_Id Parse_Use_Package_Clause();
// Called after USE, at TYPE.
Node_Id Parse_Use_Type_Clause();

} // namespace Par::Ch8
