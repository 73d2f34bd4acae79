// Stand-in for the unit table's compilation-unit nodes and serial counters:
// the entries are those that the caller makes (Units.Set_Last, Set_Cunit);
// nothing loads units yet.
#include "tree/pending_copy_deps.h"

#include "tree/current_sem_unit.h"

namespace Lib {

Units_Table Units("Units");

Node_Id Cunit(Unit_Number U) { return U >= 0 && U <= Units.Last() ? Units[U].Cunit : Empty; }

void Set_Cunit(Unit_Number U, Node_Id N) { Units[U].Cunit = N; }

int32_t Next_Serial_Number() {
  pragma_Assert(Sem::Current_Sem_Unit >= 0 && Sem::Current_Sem_Unit <= Units.Last());
  return ++Units[Sem::Current_Sem_Unit].Serial_Number;
}

} // namespace Lib
