// Usage: the usage text, written when no main file is named.
#pragma once

namespace Usage {

// Writes the usage text on the current output; the caller ends the process.
void Write_Usage();

} // namespace Usage
