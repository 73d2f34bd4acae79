// The one layer through which the front end and its companion programs reach
// the operating system (POSIX). No other unit calls the system itself.
//
// Host: start-up (command line, environment), console writes, whole-stream
// reads, the large-stack thread and the ways to end the process.
// OS_Helpers: plain functions over the C library that take NUL-terminated
// names and return integers. OS_Library: the same for the rest of the system,
// with names that carry their own length, Booleans and new strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Host {

// Keeps the command line and the environment for the rest of the run, and
// makes a write to a closed pipe, or past the file-size limit, a failed write
// instead of a signal. Called first thing by every program.
void Initialize(int Argc, char **Argv, char **Envp);

// The number of command-line arguments after the program name.
int32_t Argument_Count();

// Argument I (0 .. Argument_Count); argument 0 is the program name exactly as
// it was invoked.
std::string_view Argument(int32_t I);

// Writes Length bytes to descriptor Fd, retrying after interruptions and
// partial writes; returns false when the system does not take them all.
bool Write_All(int Fd, const char *Data, size_t Length);

// Appends everything that can be read from Fd up to its end to Into (a pipe
// is read until its writer closes it); returns false on a read error, Into
// then holding what was read before it.
bool Read_All(int Fd, std::string &Into);

// Reads at most Max bytes from Fd into Into, retrying after interruptions;
// returns the count read, 0 at the end of the stream, -1 on a read error.
int64_t Read_Some(int Fd, char *Into, size_t Max);

// Creates (or empties) the file Relative_Name below the directory Dir (the
// current directory when Dir is empty) for writing, permissions 0600 for a
// new file, and returns its descriptor, or -1. No symbolic link is followed,
// neither at the file itself nor at any subdirectory of Relative_Name, so the
// file is always created inside Dir. Relative_Name must not be absolute.
int Create_File_Below(std::string_view Dir, std::string_view Relative_Name);

// Runs Body on a thread whose stack has Stack_Size bytes reserved, and waits
// for it; when no such thread can be made, runs Body on the calling thread.
void Run_With_Stack(void (*Body)(), size_t Stack_Size);

// Large zeroed blocks for the tables, mapped from the system: pages are
// touched only when used, and a block grows by remapping, without a copy.
// Map_Zeroed and Remap_Zeroed give nullptr when no memory is left; the part
// added by Remap_Zeroed reads as zero.
void *Map_Zeroed(size_t Bytes);
void *Remap_Zeroed(void *Block, size_t Old_Bytes, size_t New_Bytes);
void Unmap(void *Block, size_t Bytes);

// Ends the process with Status at once, after flushing the console output.
[[noreturn]] void Exit_Process(int Status);

// Ends the process with Status without flushing anything (the console output
// itself failed).
[[noreturn]] void Exit_Immediately(int Status);

// Ends the process abnormally through the host's abort routine, after
// flushing the console output.
[[noreturn]] void Abort_Process();

} // namespace Host

namespace OS_Helpers {

// A time: seconds since 1970-01-01 00:00:00, 64 bits (so dates after 2038
// are right).
using OS_Time = int64_t;

// Opens an existing file for reading; -1 on failure. Text_Flag asks for line
// end translation, which this host does not have: files are read unchanged.
int Open_Read(const char *Name, int Text_Flag);

// Opens Name for writing, creating it with permissions 0600 when absent and
// emptying it (keeping its permissions) when present; -1 on failure.
int Create_File(const char *Name, int Text_Flag);

// Reads from Fd into Buffer until Length bytes have arrived, the file ends or
// a read fails, and returns the number of bytes read.
int64_t Read_Up_To(int Fd, char *Buffer, int64_t Length);

// Closes a descriptor; 0 on success, -1 when the system reports a failure
// (for a file being written: data may not have reached it).
int Close(int Fd);

// The size in bytes of the open file; 0 when its status cannot be read or it
// is not a regular file (a device or a pipe).
int64_t File_Length(int Fd);

// 1 when the status of Name can be read and it is a regular file (a directory)
// after following symbolic links, else 0.
int Is_Regular_File(const char *Name);
int Is_Directory(const char *Name);

// What tells two names of one file apart from names of different files: the
// device and the file number on it.
struct File_Identity {
  uint64_t Device;
  uint64_t Inode;
  auto operator<=>(const File_Identity &) const = default;
};

// The identity of the open file, or of the file Name after following
// symbolic links; 1 when its status could be read, else 0.
int File_Identity_Fd(int Fd, File_Identity &Id);
int File_Identity_Name(const char *Name, File_Identity &Id);

// The local date and time of the last write of the open file, counted as if
// they were universal time (Seconds_Since_1970 of its local fields); 0 when
// its status cannot be read.
OS_Time File_Time_Fd(int Fd);

// File_Time_Fd of the file Name, opened for the purpose.
OS_Time File_Time_Name(const char *Name);

// Seconds from 1970-01-01 00:00:00 to the given date and time by the
// Gregorian calendar, without any time-zone shift. Month 1 .. 12.
OS_Time Seconds_Since_1970(int64_t Year, int Month, int Day, int Hour, int Minute, int Second);

// The value of the environment variable Name and its length; a null Value
// and a Length of 0 when it is unset.
void Get_Env_Value_Ptr(const char *Name, int32_t &Length, const char *&Value);

// The calendar fields of a time without any time-zone shift: Year counted
// from 1900, Month 0 .. 11, Day 1 .. 31, Hour 0 .. 23, Minute and Second
// 0 .. 59.
void To_GM_Time(OS_Time Time, int32_t &Year, int32_t &Month, int32_t &Day, int32_t &Hour,
                int32_t &Minute, int32_t &Second);

// The host's constants.
char Get_Switch_Character();                 // '-'
int Get_File_Names_Case_Sensitive();         // 1: names differ by case
char Get_Default_Identifier_Character_Set(); // '1': Latin-1
int32_t Get_Maximum_File_Name_Length();      // -1: no limit

} // namespace OS_Helpers

namespace OS_Library {

using OS_Helpers::OS_Time;

// BINARY passes bytes unchanged; TEXT would let the host translate line ends.
enum File_Mode : uint8_t { BINARY, TEXT };

// Ends each directory name of a search list.
constexpr char Dir_Separator = '/';

// Separates the directories of ADA_INCLUDE_PATH and ADA_OBJECTS_PATH.
constexpr char Path_List_Separator = ':';

// Each operation passes a NUL-terminated copy of Name to the C layer; a name
// holding a NUL character names no file.
int Open_Read(std::string_view Name, File_Mode Mode);   // -1 on failure
int Create_File(std::string_view Name, File_Mode Mode); // -1 on failure
bool File_Identity_Name(std::string_view Name, OS_Helpers::File_Identity &Id);
bool Is_Regular_File(std::string_view Name);
bool Is_Directory(std::string_view Name);
OS_Time File_Time_Stamp_Name(std::string_view Name);

// A copy of the value of the environment variable Name; empty when it is
// unset or empty.
std::string Getenv(std::string_view Name);

// The calendar fields of a time with Year in full (1996) and Month 1 .. 12.
void GM_Split(OS_Time Time, int32_t &Year, int32_t &Month, int32_t &Day, int32_t &Hour,
              int32_t &Minute, int32_t &Second);

// True when the file was removed.
bool Delete_File(std::string_view Name);

} // namespace OS_Library
