#include "driver/debug_trace.h"

#include "driver/debug.h"
#include "driver/output.h"
#include "source/sinput.h"
#include "tree/atree.h"

namespace Debug_Trace {

int32_t Nesting_Depth = 0;
Node_Id Node_Stack[Node_Stack_Max + 1];

void Write_Bars() {
  for (int32_t J = 0; J < Nesting_Depth; J++)
    Output::Write_Char('|');
}

// The entry line is written before the depth rises and the exit line after
// it falls, so both lines of one node carry the same bars.
void Enter_Node(std::string_view Text, Node_Id N) {
  if (Debug::Debug_Flags['a']) {
    Write_Bars();
    Output::Write_String(Text);
    Output::Write_String("Node_Id = ");
    Output::Write_Int(N);
    Output::Write_String("  ");
    Sinput::Write_Location(Atree::Sloc(N));
    Output::Write_String("  ");
    Output::Write_String(Sinfo::Node_Kind_Image(Atree::Kind(N)));
    Output::Write_Newline();
  }
  Nesting_Depth++;
  Atree::Current_Error_Node = N;
  if (Nesting_Depth >= 1 && Nesting_Depth <= Node_Stack_Max) Node_Stack[Nesting_Depth] = N;
}

void Exit_Node(std::string_view Text, Node_Id N, std::string_view Comment) {
  Nesting_Depth--;
  if (Nesting_Depth >= 1 && Nesting_Depth <= Node_Stack_Max)
    Atree::Current_Error_Node = Node_Stack[Nesting_Depth];
  if (Debug::Debug_Flags['a']) {
    Write_Bars();
    Output::Write_String(Text);
    Output::Write_String("Node_Id = ");
    Output::Write_Int(N);
    Output::Write_String(Comment);
    Output::Write_Newline();
  }
}

} // namespace Debug_Trace
