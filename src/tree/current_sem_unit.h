// The unit whose compilation unit semantic analysis is working on. Owned and
// set only by the semantic driver (Sem.Analyze_Unit), which saves and
// restores it around each unit; read below it by the builders of internal
// names (Tbuild) and the serial numbers of the unit table (Lib).
#pragma once

#include "driver/types.h"

namespace Sem {
extern Unit_Number Current_Sem_Unit;
}
