// Front_End: one main source file from a clean start to its per-file
// outputs.
#pragma once

namespace Front_End {

// Re-initialises the per-file tables, loads the next main file as unit 0,
// parses it (the parser loads the units it needs), analyses it unless the
// run is syntax-only or the main unit has a fatal error, instantiates the
// pending generic bodies and writes the optional per-file outputs. Catches
// nothing: every abnormal end is an exception for Driver.Main.
void Process_Main_Source();

} // namespace Front_End
