// Sem_Ch8: name lookup and the reporting of undefined names.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>

namespace Sem_Ch8 {

// An undefined or invisible name reported in full: its later references
// only add "(more references follow)" to that first message.
struct Uref_Entry {
  // The name node of the first reference reported.
  Node_Id Node;
  // The stored message of that report (Errout.Current_Message); 0 once its
  // text has been changed, or when the message was suppressed.
  int32_t Err;
  // The name exists but none of its homonyms is visible.
  bool Not_Visible;
};

// The table "Urefs", from 1; emptied for every main file.
using Urefs_Table = Growable_Table<Uref_Entry, int32_t, 1, 10, 100>;
extern Urefs_Table Urefs;

// Once, at start-up.
void Elaborate();

// For every main file, before package Standard is built: the table of
// reported undefined names is emptied.
void Init_Undefined_References();

} // namespace Sem_Ch8
