#include "driver/types.h"

#include <cstring>

namespace Types {

std::string Last_Assert_Message;

void Raise_Assert_Failure(const char *File, int Line) {
  // Name the unit by its file name alone: the build directory is no part of
  // what identifies the failed check.
  const char *Base = std::strrchr(File, '/');
  Base = Base ? Base + 1 : File;
  Last_Assert_Message = std::string(Base) + ':' + std::to_string(Line);
  throw Assert_Failure{Last_Assert_Message};
}

}  // namespace Types
