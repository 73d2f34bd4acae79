/*
 * Holds the debug flags, indexed by character code, and sets them singly.
 */
#include "driver/debug.h"

#include "driver/types.h"

namespace Debug {

bool Debug_Flags[128];

void Set_Debug_Flag(char C, bool Value) {
  pragma_Assert((C >= 'a' && C <= 'z') || (C >= '1' && C <= '9'));
  Debug_Flags[static_cast<unsigned char>(C)] = Value;
}

}  // namespace Debug
