// Driver: the main subprogram of vedox and the program's start-up.
#pragma once

namespace Driver {

// The one-time initialisation of every unit that has start-up state, in
// dependency order. It only sets up tables and constants: nothing is read
// or written. Runs once, after Host.Initialize and before Main.
void Start_Up_Units();

// Scans the command line, performs the run-wide initialisations, writes the
// banner or the usage text, processes each main file in turn and ends the
// process with status 0 (no errors), 1 (errors, or a file abandoned) or 2
// (a host problem, or the usage text).
[[noreturn]] void Main();

} // namespace Driver
