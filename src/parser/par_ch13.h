// Par::Ch13: representation clauses and code statements.
#pragma once

#include "driver/types.h"

namespace Par::Ch13 {

// Called at FOR; Error_Node after a syntax error.
Node_Id Parse_Representation_Clause();
Node_Id Parse_Mod_Clause();
Node_Id Parse_Component_Clause();
// Called with the apostrophe after Subtype_Mark current.
Node_Id Parse_Code_Statement(Node_Id Subtype_Mark);

} // namespace Par::Ch13
