// Default_Directories: the directories searched last, and the target's name.
#pragma once

#include <string>

namespace Default_Directories {

// The predefined-library folder fixed when the program was configured,
// ending with the directory separator: the last directory of the source
// search list, and of the library search list.
std::string Include_Dir_Default_Name();
std::string Object_Dir_Default_Name();

// The target's name followed by the directory separator.
std::string Target_Name();

} // namespace Default_Directories
