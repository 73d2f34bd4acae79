// Sem_Type: the interpretations of overloaded names and operators, each a
// pair (entity, type), recorded by analysis and chosen from by resolution.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>

namespace Sem_Type {

// One interpretation: the entity denoted and the type of the expression
// under it. No_Interp (Empty, Empty) ends every list.
struct Interp {
  Entity_Id Nam;
  Entity_Id Typ;
};
constexpr Interp No_Interp = {Empty, Empty};

// Every interpretation list, one after the other; empty when Last is -1.
using All_Interp_Table = Growable_Table<Interp, int32_t, 0, 1000, 100>;
extern All_Interp_Table All_Interp;

// The node of each list and the index of its first entry in All_Interp.
struct Interp_Map_Entry {
  Node_Id Node;
  int32_t Index;
};
using Interp_Map_Table = Growable_Table<Interp_Map_Entry, int32_t, 0, 1000, 100>;
extern Interp_Map_Table Interp_Map;

// Once, at start-up: both tables start empty.
void Elaborate();

// After every main file: both tables are emptied, so that no interpretation
// list reaches the next file.
void Init_Interpretations();

} // namespace Sem_Type
