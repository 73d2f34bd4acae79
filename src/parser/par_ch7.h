// Par::Ch7: everything that begins with PACKAGE: package declarations,
// bodies, body stubs, renamings and instantiations.
#pragma once

#include "driver/types.h"
#include "parser/par.h"

namespace Par::Ch7 {

// Called at PACKAGE; Permissions are the forms the context allows.
Node_Id Parse_Package(Unit_Permissions Permissions);

} // namespace Par::Ch7
