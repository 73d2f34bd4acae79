// Stand-ins for units that are not built yet. They keep no state beyond what
// the driver needs to end a run visibly: a main unit that reaches semantic
// analysis gets an error saying that analysis is not there yet, so no run
// passes for a success.
#include "driver/pending_units.h"

#include "source/errout.h"

// Sem: the unit is reported as not analysed. Inlining: nothing yet (nothing
// is pending without analysis).
namespace Sem {
Checks::Suppress_Flags Scope_Suppress;
void Analyze_Unit(Node_Id N) {
  Errout::Compiler_State = Errout::ANALYZING;
  Errout::Post_Message_On_Node("semantic analysis not implemented yet", N);
}
} // namespace Sem
namespace Inlining {
void Instantiate_Bodies() {}
void Analyze_Inlined_Bodies() {}
} // namespace Inlining
