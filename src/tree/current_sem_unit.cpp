/*
 * Defines the current semantic unit, which starts out as the main unit.
 */
#include "tree/current_sem_unit.h"

namespace Sem {
Unit_Number Current_Sem_Unit = Main_Unit;
}
