// Stand-ins for the finding and reading of source files, which Osint does
// not have yet. Each is declared in the namespace of its real unit with the
// real unit's interface, so that the callers stay unchanged when
// driver/osint.h takes them over. What the stand-ins do is said in
// pending_driver.cpp.
#pragma once

#include "driver/types.h"

#include <cstdint>
#include <string>

namespace Osint {

enum Search_List_Kind : uint8_t { SOURCE, LIBRARY };

// The full name of the first regular file named N along the search order of
// Kind, or No_Name.
Name_Id Find_File(Name_Id N, Search_List_Kind Kind);

// Finds the source N and reads it whole into a new buffer of Hi - Lo + 1
// bytes that holds the file's bytes unchanged at locations Lo .. Hi - 1 and
// the character 26 at Hi. Src is the buffer's first byte (the character of
// location Lo); null when the file was not found or could not be opened (Hi
// then carries no meaning). The buffer is allocated with new[] and belongs to
// the caller. Sets what Full_Source_Name and Current_Source_File_Stamp return.
void Read_Source_File(Name_Id N, Source_Location Lo, Source_Location &Hi, const char *&Src);

// The full name of the file that Read_Source_File looked for last (No_Name
// when it was not found), and its time stamp (12 blanks when not found).
Name_Id Full_Source_Name();
Time_Stamp_Type Current_Source_File_Stamp();

} // namespace Osint

// Only for the tests of this tree until the real search lists exist: the
// directory (with its trailing '/', or empty for the current directory) in
// which the stand-in Find_File looks.
namespace Pending_Driver {
extern std::string Source_Directory;
} // namespace Pending_Driver
