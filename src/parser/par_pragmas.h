// Par::Pragmas: the pragmas that act while the source is read (language
// mode, listing, warning ranges, source references, file names of units) and
// the argument checks of the pragmas whose form semantic analysis relies on.
// The checks are nested in Process_Pragma.
#pragma once

#include "driver/types.h"

namespace Par::Pragmas {

// Called by Par::Ch2::Parse_Pragma with the pragma whose ";" (at Semicolon)
// has been passed. The pragma, or Error_Node when an argument check failed
// (the pragma is then dropped).
Node_Id Process_Pragma(Node_Id Pragma, Source_Location Semicolon);

} // namespace Par::Pragmas
