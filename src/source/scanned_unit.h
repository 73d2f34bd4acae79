// The unit whose file the scanner is reading. It belongs to the scanner (Scn,
// whose Initialize_Scanner alone sets it); the message store and the
// parser read it.
#pragma once

#include "driver/types.h"

namespace Scn {

// No_Unit before the first file is scanned and while the configuration
// pragma file is scanned: errors found then mark no unit as fatal.
extern Unit_Number Scanned_Unit;

} // namespace Scn
