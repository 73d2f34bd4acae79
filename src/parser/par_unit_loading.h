// Par::Unit_Loading: after a unit has been parsed, the configuration pragma
// file, the check that the file holds the unit it was loaded for, and the
// loading of every unit the parsed unit depends on syntactically.
#pragma once

#include "driver/types.h"

namespace Par::Unit_Loading {

// Called by Par once after each parse in normal mode.
void Load_Related_Units();

// The characters of Expected equal those of Actual folded to lower case.
bool Same_File_Name(Name_Id Expected, Name_Id Actual);

} // namespace Par::Unit_Loading
