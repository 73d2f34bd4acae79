// Sem_Prag: the semantic analysis of pragmas. Analyze_Pragma dispatches on
// the pragma's identifier to the handler of that pragma; a name that is no
// pragma name gets a warning and the pragma becomes a null statement.
//
// Handlers not built yet post "pragma% not implemented yet" on the pragma, so
// that a run meeting such a pragma ends with errors instead of passing the
// pragma over in silence.
#pragma once

#include "driver/types.h"

namespace Sem_Prag {

// Analyses the N_PRAGMA node N; returns normally after any error in it.
void Analyze_Pragma(Node_Id N);

} // namespace Sem_Prag
