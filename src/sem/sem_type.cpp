/*
 * Holds both interpretation tables, emptied together at start-up and after each main file.
 */
#include "sem/sem_type.h"

namespace Sem_Type {

All_Interp_Table All_Interp("All_Interp");
Interp_Map_Table Interp_Map("Interp_Map");

void Elaborate() {
  All_Interp.Init();
  Interp_Map.Init();
}

void Init_Interpretations() {
  All_Interp.Init();
  Interp_Map.Init();
}

} // namespace Sem_Type
