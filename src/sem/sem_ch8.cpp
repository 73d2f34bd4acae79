/*
 * Holds the Urefs table and empties it at start-up and for each main file.
 */
#include "sem/sem_ch8.h"

namespace Sem_Ch8 {

Urefs_Table Urefs("Urefs");

void Elaborate() { Urefs.Init(); }

void Init_Undefined_References() { Urefs.Init(); }

} // namespace Sem_Ch8
