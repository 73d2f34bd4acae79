// Switch: turns one switch argument of the command line into option
// settings, letter by letter.
#pragma once

#include <string_view>

namespace Switch {

// Switch_Chars is one argument: the switch character and at least one more
// character. Several letters may follow one switch character; a later letter
// overrides an earlier one. A bad switch ends the process through
// Osint.Fail with "invalid switch: ", "numeric value too big for switch: "
// or "missing numeric value for switch: " and the character concerned.
void Scan_Switch(std::string_view Switch_Chars);

} // namespace Switch
