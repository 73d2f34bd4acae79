// Debug_Trace: the nesting trace of the tree walkers (analysis, resolution,
// expansion). It keeps a stack of the nodes being worked on, which also
// gives the internal-error report the node to show (Current_Error_Node);
// under debug flag a it writes one line when the work on a node starts and
// one when it ends, both prefixed by one bar per nesting level.
#pragma once

#include "driver/types.h"

#include <cstdint>
#include <string_view>

namespace Debug_Trace {

constexpr int32_t Node_Stack_Max = 200;

// Enter_Node calls not yet matched by Exit_Node; 0 at start.
extern int32_t Nesting_Depth;

// Entry D (1 .. 200) holds the node entered at depth D; deeper nestings are
// counted but not stored.
extern Node_Id Node_Stack[Node_Stack_Max + 1];

// The work on N starts. Text is the walker's label ("analyzing  ").
void Enter_Node(std::string_view Text, Node_Id N);

// The work on N ends; Comment says how (" (done, resolution failed)") or is
// empty. Current_Error_Node goes back to the node of the level returned to.
void Exit_Node(std::string_view Text, Node_Id N, std::string_view Comment);

// One '|' per nesting level.
void Write_Bars();

} // namespace Debug_Trace
