// The unit whose compilation unit semantic analysis is working on. Owned and
// set only by Sem.Analyze_Unit, which saves and restores it around each
// unit; read by the serial numbers of the unit table and by the builders of
// internal names.
#pragma once

#include "driver/types.h"

namespace Sem {
extern Unit_Number Current_Sem_Unit;
}
