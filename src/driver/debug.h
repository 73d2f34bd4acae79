// Debug: the 35 debug flags 'a'..'z' and '1'..'9' set by the -d switch. They
// only add trace and dump output or change a decision of the unit reading
// them; with every flag off the system behaves as a plain checker.
#pragma once

namespace Debug {

// Indexed by the flag's character; only 'a'..'z' and '1'..'9' are used.
extern bool Debug_Flags[128];

// Sets the flag of C ('a'..'z' or '1'..'9') to Value.
void Set_Debug_Flag(char C, bool Value);

}  // namespace Debug
