/*
 * Redirects descriptors 1 and 2 to unlinked temporary files while a callback runs, then restores
 * them and reads back what each file received.
 */
#include "support/capture.h"

#include "driver/output.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace Test_Support {

namespace {

int Make_Temp() {
  char Name[] = "/tmp/vedo_capture_XXXXXX";
  int Fd = mkstemp(Name);
  if (Fd < 0) throw std::runtime_error("cannot create a capture file");
  // Once unlinked, the file is reachable only through Fd and disappears when the last descriptor
  // to it is closed.
  unlink(Name);
  return Fd;
}

std::string Read_All(int Fd) {
  std::string Result;
  // The writes left the file offset at the end, so it is rewound before reading.
  lseek(Fd, 0, SEEK_SET);
  char Buf[4096];
  ssize_t N;
  while ((N = read(Fd, Buf, sizeof Buf)) > 0) Result.append(Buf, static_cast<size_t>(N));
  return Result;
}

}  // namespace

Captured Capture(const std::function<void()> &Body) {
  // Flushing first sends earlier buffered output to the real destination instead of into the
  // capture.
  Output::Flush();
  std::fflush(stdout);
  std::fflush(stderr);
  int Saved_Out = dup(1), Saved_Err = dup(2);
  int Out = Make_Temp(), Err = Make_Temp();
  dup2(Out, 1);
  dup2(Err, 2);
  auto Restore = [&] {
    Output::Flush();
    Output::Set_Standard_Output();
    dup2(Saved_Out, 1);
    dup2(Saved_Err, 2);
    close(Saved_Out);
    close(Saved_Err);
  };
  try {
    Body();
  } catch (...) {
    Restore();
    close(Out);
    close(Err);
    throw;
  }
  Restore();
  Captured Result{Read_All(Out), Read_All(Err)};
  close(Out);
  close(Err);
  return Result;
}

std::string Capture_Stdout(const std::function<void()> &Body) { return Capture(Body).Out; }

}  // namespace Test_Support
