// Stand-in for the part of the unit table (Lib) that the tree-building
// helpers read, until the unit table itself is built: the table Units with
// each unit's compilation-unit node and serial counter. The names and
// signatures are the unit table's own, so callers stay unchanged when it
// replaces this file. What the real unit table does is said at each.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>

namespace Lib {

// The real entry has more fields (file and unit names, source, flags,
// versions ...); only these two are read below the driver.
struct Unit_Record {
  Node_Id Cunit;          // the N_COMPILATION_UNIT node; Empty until parsed
  int32_t Serial_Number;  // counter behind Next_Serial_Number; 0 at creation
};

// Index from 0 (Main_Unit); the real table is emptied and given its main
// unit for every main file by Lib.Initialize.
using Units_Table = Growable_Table<Unit_Record, Unit_Number, 0, 50, 100>;
extern Units_Table Units;

// The compilation-unit node of unit U (no range check on U in the real
// table; here Empty for a unit beyond the table).
Node_Id Cunit(Unit_Number U);
void Set_Cunit(Unit_Number U, Node_Id N);

// Advances the serial counter of the unit being analysed
// (Sem::Current_Sem_Unit) and returns the new value: 1 on the first call
// for a unit.
int32_t Next_Serial_Number();

} // namespace Lib
