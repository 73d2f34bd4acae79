// Compiler_Abort: the report of a failure inside the front end (a failed
// internal check, Constraint_Error, Program_Error). A box of 76 columns on
// standard error names the failure, the version and target, and the source
// position of the node being worked on; then the current file is abandoned.
// After errors in the user's source the box is left out (the failure is
// most likely their consequence), unless debug flag k is set.
#pragma once

#include <cstdint>
#include <string_view>

namespace Compiler_Abort {

// Where the first line of the report asks for bug reports to be sent.
constexpr std::string_view Bug_Report_Address = "vedo-bugs@example.org";

// Failure_Name: "Assert_Failure", "Constraint_Error" or "Program_Error".
// Always ends by raising Types::Unrecoverable_Error.
[[noreturn]] void Abort_Compiler(std::string_view Failure_Name);

// Writes Fill while the output column is below Column, then Final once.
void Repeat_Char_To_Column(char Fill, int32_t Column, char Final);

// Closes a line of the box: blanks up to column 76, '|' there (directly
// after a text that already reaches it), a line end.
void End_Box_Line();

} // namespace Compiler_Abort
