/*
 * Keeps the run-time unit and entity tables and clears both to Empty for each main file.
 */
#include "sem/rtsfind.h"

namespace Rtsfind {

Runtime_Unit_Record Runtime_Unit_Table[Runtime_Unit_Count] = {};
Entity_Id Runtime_Entity_Table[Runtime_Entity_Count] = {};

void Initialize() {
  for (Runtime_Unit_Record &U : Runtime_Unit_Table)
    U.Unit_Entity = Empty;
  for (Entity_Id &E : Runtime_Entity_Table)
    E = Empty;
}

} // namespace Rtsfind
