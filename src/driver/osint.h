// Osint: the program's view of its command line and of the host's files.
// This part: the main file names and the two search lists built from the
// command line, the environment and the default directories; the ways the
// process ends.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <string>
#include <string_view>
#include <vector>

namespace Osint {

enum Exit_Code : uint8_t {
  E_SUCCESS,    // status 0
  E_WARNINGS,   // status 0
  E_NO_CODE,    // status 1
  E_NO_COMPILE, // status 1
  E_ERRORS,     // status 1
  E_FATAL,      // status 2
  E_ABORT       // abnormal end through the host's abort routine
};

// The number of command-line arguments after the program name.
extern int32_t Number_Of_Arguments;

// The main file names in command-line order, 1 .. Main_File_Count (element 0
// unused); Main_File_Index is the one being processed, 0 before the first.
extern std::vector<std::string> Main_File_Names;
extern int32_t Main_File_Count;
extern int32_t Main_File_Index;

// The simple name (directory part removed) of the main file being processed.
extern Name_Id Current_Main_Name;

extern char Host_Switch_Character;
extern bool Host_File_Names_Case_Sensitive;

// Whether a source other than the main file is looked for first in the
// primary directory (entry 0 of the source list); -I- clears it.
extern bool Search_Primary_Directory;

// The source and library search lists. Entry 0 is the primary directory
// (empty: the current directory); entries 1 .. Last are the directories in
// the order they were added, each ending with the directory separator. The
// texts live for the whole run.
using Search_Directory_Table = Growable_Table<std::string_view, int32_t, 0, 12, 100>;
extern Search_Directory_Table Src_Search_Directories;
extern Search_Directory_Table Lib_Search_Directories;

// Takes the host's constants and the argument count, and empties both
// lists. Run once at start-up.
void Start_Up();

// Sets the option defaults that come from the host, scans the command line
// (search-path arguments here, every other switch through
// Switch.Scan_Switch, every other non-empty argument is a main file name),
// then adds the directories of ADA_OBJECTS_PATH and ADA_INCLUDE_PATH and
// last the default directory of each list. Ends the process through Fail on
// a bad argument.
void Initialize();

// True while main files remain to be processed.
bool More_Source_Files();

// Takes the next main file name, makes its directory the primary directory
// and returns its simple name (also kept in Current_Main_Name). A name
// ending in the directory separator ends the process through Fail.
Name_Id Next_Main_Source();

// Add D, with the separator appended, at the end of one list; an empty D
// ends the process through Fail.
void Add_Source_Directory(std::string_view D);
void Add_Library_Directory(std::string_view D);

// D ending with the directory separator (appended unless it is there).
std::string Directory_With_Separator(std::string_view D);

// Ends the process with the status of Code.
[[noreturn]] void Exit_Program(Exit_Code Code);

// Writes the program name, ": ", S1, S2, S3 and a line end on the current
// destination of Output, then ends the process with status 2.
[[noreturn]] void Fail(std::string_view S1, std::string_view S2 = {}, std::string_view S3 = {});

// Writes the program's name exactly as it was invoked.
void Write_Program_Name();

} // namespace Osint
