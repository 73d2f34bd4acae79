// Par::Resync: skipping to a token from which parsing can go on, after a
// routine has thrown Error_Resync. Skipping posts nothing (under debug flag r
// "resynchronizing!" and "resuming here!" mark its two ends) and leaves the
// scope stack alone. When a skip would start at the very token where the
// previous one ended, that token is passed first, so recovery always makes
// progress.
#pragma once

#include "driver/types.h"

namespace Par::Resync {

// The token location at which the last skip ended; No_Location when Par
// starts.
extern Source_Location Last_Resync_Location;

// The two ends of every skip.
void Begin_Skipping();
void End_Skipping();

// To the end of a choice: end of file, ";", "=>" or "|" (not passed).
void Skip_To_Choice_End();
// To the start of a compilation unit or the end of file (not passed).
void Skip_To_Unit_Start();
// To the end of an expression, counting parentheses (not passed).
void Skip_Expression();
// Past the next ";", or to a keyword that begins a statement, declaration or
// unit (not passed; PRIVATE right after WITH does not stop).
void Skip_Past_Semicolon();
// The same, also stopping at THEN or LOOP.
void Skip_Past_Semicolon_Or_To_Then_Loop();
// To ";", WHEN, IS or the end of file (not passed).
void Skip_To_Semicolon_When_Is();
// To the end of a parameter specification: ";", IS, a keyword that begins a
// statement, declaration or unit, or a ")" closing the formal part (not
// passed).
void Skip_Parameter_Specification();

} // namespace Par::Resync
