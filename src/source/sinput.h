// Sinput: the source file table and source locations.
#pragma once

#include "driver/types.h"

namespace Sinput {

// Writes Loc on the current output without a line end: "<no location>" for
// No_Location, "<standard location>" for Standard_Location and below, and
// otherwise the file's reference name in quotes, ", line ", the line number,
// ':' and the column.
void Write_Location(Source_Location Loc);

} // namespace Sinput
