// Host: the one layer through which the front end and its companion programs
// reach the operating system (POSIX). No other unit calls the system itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Host {

// Writes Length bytes to descriptor Fd, retrying after interruptions and
// partial writes; returns false when the system does not take them all.
bool Write_All(int Fd, const char *Data, size_t Length);

// Ends the process with Status at once, after flushing the console output.
[[noreturn]] void Exit_Process(int Status);

// Ends the process with Status without flushing anything (the console output
// itself failed).
[[noreturn]] void Exit_Immediately(int Status);

}  // namespace Host
