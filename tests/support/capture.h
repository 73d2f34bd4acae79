// Capturing what the code under test writes through Output.
#pragma once

#include <functional>
#include <string>

namespace Test_Support {

struct Captured {
  std::string Out;  // bytes written to standard output
  std::string Err;  // bytes written to standard error
};

// Runs Body with descriptors 1 and 2 sent to temporary files and returns what
// reached each of them. Output's buffer is flushed before and after, and the
// destination is standard output again afterwards.
Captured Capture(const std::function<void()> &Body);

// The same, for standard output alone.
std::string Capture_Stdout(const std::function<void()> &Body);

}  // namespace Test_Support
