// Par::Ch9: task and protected units, entries, accept, delay, requeue, abort
// and select statements.
#pragma once

#include "driver/types.h"

namespace Par::Ch9 {

// --- Task and protected units -------------------------------------------------------------

// Called with TASK passed.
Node_Id Parse_Task();
// Called with PROTECTED passed.
Node_Id Parse_Protected();
Node_Id Parse_Task_Definition();
List_Id Parse_Task_Items();
Node_Id Parse_Protected_Definition();
// One item of a protected definition, or Empty.
Node_Id Parse_Protected_Operation_Declaration();
List_Id Parse_Protected_Operation_Items();

// --- Entries, accept, delay, requeue and abort ------------------------------------------

// Called at ENTRY.
Node_Id Parse_Entry_Declaration();
Node_Id Parse_Entry_Body();
Node_Id Parse_Entry_Body_Formal_Part();
Node_Id Parse_Entry_Barrier();
// Called at FOR.
Node_Id Parse_Entry_Index_Specification();
// Called at ACCEPT.
Node_Id Parse_Accept_Statement();
// Called at DELAY; chooses one of the two below.
Node_Id Parse_Delay_Statement();
// Called with DELAY passed; Delay_Location is its location.
Node_Id Parse_Delay_Until_Statement(Source_Location Delay_Location);
Node_Id Parse_Delay_Relative_Statement(Source_Location Delay_Location);
Node_Id Parse_Requeue_Statement();
Node_Id Parse_Abort_Statement();

// --- Select statements -----------------------------------------------------------------

// Called at SELECT; Error_Node when the statement had to be abandoned.
Node_Id Parse_Select_Statement();
Node_Id Parse_Accept_Alternative();
Node_Id Parse_Delay_Alternative();
Node_Id Parse_Terminate_Alternative();
// Called at ABORT.
Node_Id Parse_Abortable_Part();

} // namespace Par::Ch9
