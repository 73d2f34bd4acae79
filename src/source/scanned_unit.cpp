#include "source/scanned_unit.h"

namespace Scn {

Unit_Number Scanned_Unit = No_Unit;

} // namespace Scn
