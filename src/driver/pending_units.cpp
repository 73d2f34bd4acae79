// Stand-ins for units that are not built yet. They keep no state beyond what
// the driver needs to end a run visibly: the main file is loaded, and the
// parser's routines that are not built yet end the file with an internal
// error that names them, so no run passes for a success.
#include "driver/pending_units.h"

#include "driver/output.h"
#include "source/sinput.h"
#include "tree/atree.h"

// Xref: nothing is collected or written.
namespace Xref {
void Set_Xref_Flags() {}
void Collect_Unit(Node_Id) {}
void Finalize_Xref() {}
} // namespace Xref

// Sem_Type: no tables yet.
namespace Sem_Type {
void Init_Interpretations() {}
} // namespace Sem_Type

// Rtsfind: no caches yet.
namespace Rtsfind {
void Initialize() {}
} // namespace Rtsfind

// Sem_Ch8: nothing yet.
namespace Sem_Ch8 {
void Init_Undefined_References() {}
} // namespace Sem_Ch8

// Sem, Inlining: nothing yet (never reached: the main unit has an error).
namespace Sem {
Checks::Suppress_Flags Scope_Suppress;
void Analyze_Unit(Node_Id) {}
} // namespace Sem
namespace Inlining {
void Instantiate_Bodies() {}
void Analyze_Inlined_Bodies() {}
} // namespace Inlining
