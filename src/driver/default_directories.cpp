#include "driver/default_directories.h"

#include "driver/host.h"

#ifndef VEDO_PREDEFINED_DIR
#error "VEDO_PREDEFINED_DIR must name the predefined-library folder"
#endif
static_assert(sizeof(VEDO_PREDEFINED_DIR) > 1, "VEDO_PREDEFINED_DIR must not be empty");

namespace Default_Directories {

namespace {

// The configured folder, ending with the separator whether or not it was
// configured with one.
std::string Predefined_Directory() {
  std::string Dir = VEDO_PREDEFINED_DIR;
  if (Dir.back() != OS_Library::Dir_Separator) Dir += OS_Library::Dir_Separator;
  return Dir;
}

} // namespace

std::string Include_Dir_Default_Name() { return Predefined_Directory(); }

std::string Object_Dir_Default_Name() { return Predefined_Directory(); }

std::string Target_Name() { return std::string("i386-OS2-EMX") + OS_Library::Dir_Separator; }

} // namespace Default_Directories
