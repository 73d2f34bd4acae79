// Par::Ch11: handled sequences of statements, exception handlers and raise
// statements.
#pragma once

#include "driver/types.h"

namespace Par::Ch11 {

// Called at the first token of the statements.
Node_Id Parse_Handled_Sequence_Of_Statements();
// Called with EXCEPTION passed.
List_Id Parse_Exception_Handlers();
// Called at WHEN.
Node_Id Parse_Exception_Handler();
Node_Id Parse_Exception_Choice();
// Called at RAISE.
Node_Id Parse_Raise_Statement();

} // namespace Par::Ch11
