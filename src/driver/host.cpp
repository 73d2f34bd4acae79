#include "driver/host.h"

#include "driver/output.h"

#include <cerrno>
#include <cstdlib>
#include <unistd.h>

namespace Host {

bool Write_All(int Fd, const char *Data, size_t Length) {
  while (Length > 0) {
    ssize_t Written = ::write(Fd, Data, Length);
    if (Written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (Written == 0) return false;
    Data += Written;
    Length -= static_cast<size_t>(Written);
  }
  return true;
}

void Exit_Process(int Status) {
  Output::Flush();
  std::_Exit(Status);
}

void Exit_Immediately(int Status) { std::_Exit(Status); }

}  // namespace Host
