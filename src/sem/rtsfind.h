// Rtsfind: the entities of the run-time library by identifier, with the
// units that hold them loaded on demand, at most once per main file.
#pragma once

#include "driver/types.h"

#include <cstdint>

namespace Rtsfind {

// The units of the run-time library that may be loaded by identifier, and
// the entities that may be looked up in them.
constexpr int32_t Runtime_Unit_Count = 146;
constexpr int32_t Runtime_Entity_Count = 394;

struct Runtime_Unit_Record {
  // The defining entity of the unit's library item; Empty while the unit
  // has not been loaded through Rtsfind in the current main file. This field
  // alone says whether the unit counts as loaded here.
  Entity_Id Unit_Entity;
  // Set when loading starts; stale while Unit_Entity is Empty.
  Name_Id Unit_Name;
  // The unit's entry in the unit table.
  Unit_Number Units_Entry;
};

// Indexed by unit identifier.
extern Runtime_Unit_Record Runtime_Unit_Table[Runtime_Unit_Count];
// The entities found so far, indexed by entity identifier; Empty when not
// yet found in the current main file.
extern Entity_Id Runtime_Entity_Table[Runtime_Entity_Count];

// First step of every main file: no unit counts as loaded and no entity as
// found. The other fields of the unit entries keep their stale values.
void Initialize();

} // namespace Rtsfind
