// Par::Labels: the implicit declarations of statement labels, block names and
// loop names, at the end of the declarative part of the innermost enclosing
// body or block.
#pragma once

#include "driver/types.h"

namespace Par::Labels {

// Makes the implicit label declaration of every node of Par::Label_List and
// reports names that clash across nested blocks (Check_Distinct_Labels,
// nested in it).
void Process_Labels();

// The nearest enclosing entry body, task body, package body, subprogram body
// or block statement of N; Empty when none.
Node_Id Enclosing_Body_Or_Block(Node_Id N);
// The same without block statements.
Node_Id Enclosing_Body(Node_Id N);

} // namespace Par::Labels
