// Osint: the program's view of its command line and of the host's files:
// the main file names and the two search lists built from the command line,
// the environment and the default directories; the ways the process ends;
// finding and reading source files and their time stamps; the output files
// of the cross-reference (the cross-reference file and the source dumps).
#pragma once

#include "driver/host.h"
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

// --- Finding and reading files ------------------------------------------------

// Selects Src_Search_Directories or Lib_Search_Directories.
enum Search_List_Kind : uint8_t { SOURCE, LIBRARY };

// The full name of the file that Read_Source_File looked for last (No_Name
// when it was not found) and its time stamp (blanks when not found).
extern Name_Id Current_Full_Source_Name;
extern Time_Stamp_Type Current_Full_Source_Stamp;

// The stamp of a file that does not exist: 12 blanks.
constexpr Time_Stamp_Type Blank_Time_Stamp = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};

// The full name of the first regular file named N along the search order, or
// No_Name. The current main file is looked for only in its own directory
// (entry 0 of the list). Any other file is looked for in entry 0 first
// (unless -I- was given), then in the listed directories in order. A file
// found in the current directory keeps N as its name; one found elsewhere
// gets a new entry holding directory and name.
Name_Id Find_File(Name_Id N, Search_List_Kind Kind);

// Finds the source N and reads it whole into a new buffer of Hi - Lo + 1
// bytes that holds the file's bytes unchanged at locations Lo .. Hi - 1 and
// the end-of-file character 26 at Hi. Src is the buffer's first byte (the
// character of location Lo); null when the file was not found or could not
// be opened (Hi then carries no meaning). The buffer is allocated with new[]
// and belongs to the caller. Sets Current_Full_Source_Name and
// Current_Full_Source_Stamp. A main file that cannot be found or opened ends
// the process through Fail ("Cannot find: " and its simple name). A read
// that delivers fewer bytes than the file's length ends the text after them.
void Read_Source_File(Name_Id N, Source_Location Lo, Source_Location &Hi, const char *&Src);

Name_Id Full_Source_Name();                  // Current_Full_Source_Name
Time_Stamp_Type Current_Source_File_Stamp(); // Current_Full_Source_Stamp

// The stamp of the regular file with exactly the name Name; blanks for
// No_Name or when there is no such file.
Time_Stamp_Type File_Stamp(Name_Id Name);

// File_Stamp (Find_File (N, SOURCE)).
Time_Stamp_Type Source_File_Stamp(Name_Id N);

// YYMMDDHHMMSS of a time counted in seconds since 1970, without any
// time-zone shift: the year modulo 100, month, day, hour, minute, second,
// each as two decimal digits.
Time_Stamp_Type Time_Stamp_Of_Seconds(OS_Library::OS_Time T);

// --- Output files -------------------------------------------------------------

// The one output file being written, and the name it was created under.
// Neither is reset when the file is closed.
extern int Output_File_Descriptor;
extern Name_Id Output_File_Name;

// Ends each line of an output file.
constexpr char End_Of_Line_Character = 10;

// Creates the cross-reference file in the current directory and makes it the
// current output file: "X.ref" when Global, otherwise the simple name of the
// current main file with its third-last and second-last characters replaced
// by "xr" (pkg.adb gives pkg.xrb, pkg.ads gives pkg.xrs; a name of fewer
// than three characters gets ".xr" appended).
//
// Creating an output file: a file of that name is created with permissions
// 0600, or emptied when it exists. When that fails, or when the name denotes
// a source file read in this run (which would destroy it), the process ends
// through Fail with "Cannot create: " and the name, and nothing is written.
void Create_Xref_File(bool Global);

// Creates the file named by Name_Buffer (1 .. Name_Length) as above, makes it
// the current output file and directs the console output into it. The caller
// ends the dump with a line end, Output::Set_Standard_Output and
// Close_Xref_File.
void Create_Source_Dump_File();

// Closes the current output file. A close that reports lost data is a short
// write (see Write_Output_Buffer).
void Close_Xref_File();

// Writes S to the current output file, then End_Of_Line_Character when Eol.
void Write_Xref_Info(std::string_view S, bool Eol);

// Writes the N bytes at A to the current output file. When the system takes
// fewer: "error: disk full writing " and the file's name on the current
// console destination, the file is deleted and the process ends with status
// 2.
void Write_Output_Buffer(const char *A, int32_t N);

// Called around the printing of each generated stub body, which goes to the
// console; they do nothing.
void Open_Stub_Body_Output();
void Close_Stub_Body_Output();

} // namespace Osint
