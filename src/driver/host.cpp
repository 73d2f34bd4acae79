/*
 * Wraps POSIX services for the compiler: the saved command line, I/O loops that retry after EINTR,
 * creation of files confined below a directory, running on a thread with a chosen stack, process
 * exit, file queries, civil-date conversion and anonymous memory mappings. OS_Library takes
 * string_view names, rejects names that contain NUL and delegates to the C-level OS_Helpers.
 */
#include "driver/host.h"

#include "driver/output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Host {

namespace {

// These are set by Initialize; until it runs, Argument_Count is 0 and Argument returns empty.
int Saved_Argc = 0;
char **Saved_Argv = nullptr;
char **Saved_Envp = nullptr;

} // namespace

void Initialize(int Argc, char **Argv, char **Envp) {
  Saved_Argc = Argc;
  Saved_Argv = Argv;
  Saved_Envp = Envp;
  // With these ignored, writing to a closed pipe or past the file-size limit returns an error,
  // which Write_All reports as false, instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

// argv[0], the program name, is not counted, but Argument(0) still returns it.
int32_t Argument_Count() { return Saved_Argc > 0 ? Saved_Argc - 1 : 0; }

std::string_view Argument(int32_t I) {
  if (I < 0 || I >= Saved_Argc || Saved_Argv[I] == nullptr) return {};
  return Saved_Argv[I];
}

// Loops until all bytes are written; a zero-byte write counts as failure, so the loop cannot spin
// forever.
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

// Appends until end of file; on a read error it returns false and keeps the bytes already appended
// in Into.
bool Read_All(int Fd, std::string &Into) {
  char Block[64 * 1024];
  for (;;) {
    ssize_t Got = ::read(Fd, Block, sizeof Block);
    if (Got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (Got == 0) return true;
    Into.append(Block, static_cast<size_t>(Got));
  }
}

// One read, repeated only on EINTR: the result is the byte count, 0 at end of file, or negative on
// error.
int64_t Read_Some(int Fd, char *Into, size_t Max) {
  for (;;) {
    ssize_t Got = ::read(Fd, Into, Max);
    if (Got < 0 && errno == EINTR) continue;
    return Got;
  }
}

int Create_File_Below(std::string_view Dir, std::string_view Relative_Name) {
  if (Relative_Name.empty() || Relative_Name.front() == '/' ||
      Relative_Name.find('\0') != std::string_view::npos ||
      Dir.find('\0') != std::string_view::npos)
    return -1;
  // An empty Dir means the current directory.
  std::string Start_Dir = Dir.empty() ? std::string(".") : std::string(Dir);
  int Dir_Fd = ::open(Start_Dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Dir_Fd < 0) return -1;

  // Walk down the subdirectories one at a time, refusing links and "..", so
  // that nothing outside Dir can be reached.
  size_t First = 0;
  // For example, "obj/./x.ali" opens obj as a directory, skips ".", then creates x.ali. Empty
  // segments from "a//b" are skipped. A trailing slash leaves an empty last segment, which returns
  // -1.
  for (;;) {
    size_t Slash = Relative_Name.find('/', First);
    std::string Segment(Relative_Name.substr(
        First, Slash == std::string_view::npos ? std::string_view::npos : Slash - First));
    if (Segment == "..") {
      ::close(Dir_Fd);
      return -1;
    }
    if (Slash == std::string_view::npos) {
      // O_NONBLOCK: a FIFO planted at the name fails at once instead of
      // waiting for a reader; only a regular file is accepted.
      int Fd =
          Segment.empty()
              ? -1
              : ::openat(Dir_Fd, Segment.c_str(),
                         O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
      ::close(Dir_Fd);
      struct stat Status;
      // The new file is only kept if it is a regular file; otherwise it is closed and -1 is
      // returned.
      if (Fd >= 0 && (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode))) {
        ::close(Fd);
        return -1;
      }
      return Fd;
    }
    First = Slash + 1;
    if (Segment.empty() || Segment == ".") continue;
    // O_NOFOLLOW makes a segment that is a symbolic link fail.
    int Next = ::openat(Dir_Fd, Segment.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(Dir_Fd);
    if (Next < 0) return -1;
    Dir_Fd = Next;
  }
}

namespace {

// Fits Body to the start-routine signature of pthread_create.
void *Run_Body(void *Body) {
  reinterpret_cast<void (*)()>(Body)();
  return nullptr;
}

} // namespace

// The call returns only after Body finishes, because the thread is joined. If any pthread step
// fails, Body runs on the calling thread with its current stack.
void Run_With_Stack(void (*Body)(), size_t Stack_Size) {
  pthread_attr_t Attributes;
  pthread_t Thread;
  bool Started = false;
  if (pthread_attr_init(&Attributes) == 0) {
    Started = pthread_attr_setstacksize(&Attributes, Stack_Size) == 0 &&
              pthread_create(&Thread, &Attributes, Run_Body, reinterpret_cast<void *>(Body)) == 0;
    pthread_attr_destroy(&Attributes);
  }
  if (Started)
    pthread_join(Thread, nullptr);
  else
    Body();
}

// _Exit runs no atexit handlers or static destructors, so Output is flushed by hand first;
// Exit_Immediately does not flush at all.
void Exit_Process(int Status) {
  Output::Flush();
  std::_Exit(Status);
}

void Exit_Immediately(int Status) { std::_Exit(Status); }

void Abort_Process() {
  Output::Flush();
  std::abort();
}

} // namespace Host

namespace OS_Helpers {

// Text_Flag is ignored: POSIX reads text and binary files the same way.
int Open_Read(const char *Name, int /*Text_Flag*/) { return ::open(Name, O_RDONLY | O_CLOEXEC); }

int Create_File(const char *Name, int /*Text_Flag*/) {
  return ::open(Name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// Returns the bytes read; a count shorter than Length means end of file or an error.
int64_t Read_Up_To(int Fd, char *Buffer, int64_t Length) {
  int64_t Got = 0;
  while (Got < Length) {
    // At most 1 GiB a request: some systems refuse larger counts.
    size_t Chunk =
        static_cast<size_t>(Length - Got < (int64_t(1) << 30) ? Length - Got : int64_t(1) << 30);
    ssize_t Count = ::read(Fd, Buffer + Got, Chunk);
    if (Count < 0 && errno == EINTR) continue;
    if (Count <= 0) break;
    Got += Count;
  }
  return Got;
}

int Close(int Fd) { return ::close(Fd) == 0 ? 0 : -1; }

int64_t File_Length(int Fd) {
  struct stat Status;
  // Gives 0 when fstat fails or Fd is not a regular file.
  if (::fstat(Fd, &Status) != 0 || !S_ISREG(Status.st_mode)) return 0;
  return static_cast<int64_t>(Status.st_size);
}

int Is_Regular_File(const char *Name) {
  struct stat Status;
  return ::stat(Name, &Status) == 0 && S_ISREG(Status.st_mode) ? 1 : 0;
}

int Is_Directory(const char *Name) {
  struct stat Status;
  return ::stat(Name, &Status) == 0 && S_ISDIR(Status.st_mode) ? 1 : 0;
}

namespace {

// Two names refer to the same file exactly when device and inode are equal.
void Identity_Of(const struct stat &Status, File_Identity &Id) {
  Id.Device = static_cast<uint64_t>(Status.st_dev);
  Id.Inode = static_cast<uint64_t>(Status.st_ino);
}

} // namespace

int File_Identity_Fd(int Fd, File_Identity &Id) {
  struct stat Status;
  if (::fstat(Fd, &Status) != 0) return 0;
  Identity_Of(Status, Id);
  return 1;
}

int File_Identity_Name(const char *Name, File_Identity &Id) {
  struct stat Status;
  if (::stat(Name, &Status) != 0) return 0;
  Identity_Of(Status, Id);
  return 1;
}

// For example, 1 January 1970 gives Y 1969, era 4, year of era 369, day of year 306 and day of era
// 135080, so Days is 0.
OS_Time Seconds_Since_1970(int64_t Year, int Month, int Day, int Hour, int Minute, int Second) {
  // Days from the civil date: the year is counted from March, so that the
  // leap day ends it, in eras of 400 years (146 097 days).
  int64_t Y = Year - (Month <= 2 ? 1 : 0);
  // Subtracting 399 makes the division round down for negative years.
  int64_t Era = (Y >= 0 ? Y : Y - 399) / 400;
  int64_t Year_Of_Era = Y - Era * 400;
  // Months are counted from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0 for
  // March, 31 for April.
  int64_t Day_Of_Year = (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5 + Day - 1;
  int64_t Day_Of_Era = Year_Of_Era * 365 + Year_Of_Era / 4 - Year_Of_Era / 100 + Day_Of_Year;
  int64_t Days = Era * 146097 + Day_Of_Era - 719468;
  return Days * 86400 + Hour * 3600 + Minute * 60 + Second;
}

// The modification time is broken down as local time and then encoded as if it were UTC, so the
// result counts local wall-clock seconds. Gives 0 on any failure, including an Fd of -1.
OS_Time File_Time_Fd(int Fd) {
  struct stat Status;
  if (::fstat(Fd, &Status) != 0) return 0;
  struct tm Local;
  time_t Mtime = Status.st_mtime;
  if (::localtime_r(&Mtime, &Local) == nullptr) return 0;
  return Seconds_Since_1970(int64_t(Local.tm_year) + 1900, Local.tm_mon + 1, Local.tm_mday,
                            Local.tm_hour, Local.tm_min, Local.tm_sec);
}

OS_Time File_Time_Name(const char *Name) {
  int Fd = Open_Read(Name, 0);
  // If the open fails, Fd is -1, fstat fails on it, and the result is 0.
  OS_Time Result = File_Time_Fd(Fd);
  if (Fd >= 0) Close(Fd);
  return Result;
}

// If the variable is unset, Value is null and Length is 0; Length is capped at INT32_MAX.
void Get_Env_Value_Ptr(const char *Name, int32_t &Length, const char *&Value) {
  Value = std::getenv(Name);
  size_t Size = Value == nullptr ? 0 : std::char_traits<char>::length(Value);
  Length = Size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(Size);
}

void To_GM_Time(OS_Time Time, int32_t &Year, int32_t &Month, int32_t &Day, int32_t &Hour,
                int32_t &Minute, int32_t &Second) {
  // Floor division, so that times before 1970 split right too.
  int64_t Days = Time / 86400;
  int64_t Rest = Time % 86400;
  // For example, Time -1 gives Days -1 and Rest 86399, which is 23:59:59 on 31 December 1969.
  if (Rest < 0) {
    Rest += 86400;
    Days -= 1;
  }
  Hour = static_cast<int32_t>(Rest / 3600);
  Minute = static_cast<int32_t>(Rest % 3600 / 60);
  Second = static_cast<int32_t>(Rest % 60);

  // The civil date of a day count, the inverse of Seconds_Since_1970.
  int64_t Z = Days + 719468;
  // Subtracting 146096 makes the division round down for negative day counts.
  int64_t Era = (Z >= 0 ? Z : Z - 146096) / 146097;
  int64_t Day_Of_Era = Z - Era * 146097;
  int64_t Year_Of_Era =
      (Day_Of_Era - Day_Of_Era / 1460 + Day_Of_Era / 36524 - Day_Of_Era / 146096) / 365;
  int64_t Day_Of_Year = Day_Of_Era - (365 * Year_Of_Era + Year_Of_Era / 4 - Year_Of_Era / 100);
  int64_t Shifted_Month = (5 * Day_Of_Year + 2) / 153;
  int64_t Full_Day = Day_Of_Year - (153 * Shifted_Month + 2) / 5 + 1;
  int64_t Full_Month = Shifted_Month < 10 ? Shifted_Month + 3 : Shifted_Month - 9;
  int64_t Full_Year = Year_Of_Era + Era * 400 + (Full_Month <= 2 ? 1 : 0);
  // Year counts from 1900 and Month from 0, as in struct tm; GM_Split adds the offsets back.
  Year = static_cast<int32_t>(Full_Year - 1900);
  Month = static_cast<int32_t>(Full_Month - 1);
  Day = static_cast<int32_t>(Full_Day);
}

// These are fixed answers for this host, whatever the system.
char Get_Switch_Character() { return '-'; }
int Get_File_Names_Case_Sensitive() { return 1; }
char Get_Default_Identifier_Character_Set() { return '1'; }
int32_t Get_Maximum_File_Name_Length() { return -1; }

} // namespace OS_Helpers

namespace OS_Library {

namespace {

// A NUL-terminated copy of Name; false when Name itself holds a NUL, which
// the C layer would cut the name at.
bool C_Name(std::string_view Name, std::string &Copy) {
  if (Name.find('\0') != std::string_view::npos) return false;
  Copy.assign(Name);
  return true;
}

} // namespace

int Open_Read(std::string_view Name, File_Mode Mode) {
  std::string Copy;
  return C_Name(Name, Copy) ? OS_Helpers::Open_Read(Copy.c_str(), Mode == TEXT) : -1;
}

int Create_File(std::string_view Name, File_Mode Mode) {
  std::string Copy;
  return C_Name(Name, Copy) ? OS_Helpers::Create_File(Copy.c_str(), Mode == TEXT) : -1;
}

bool File_Identity_Name(std::string_view Name, OS_Helpers::File_Identity &Id) {
  std::string Copy;
  return C_Name(Name, Copy) && OS_Helpers::File_Identity_Name(Copy.c_str(), Id) != 0;
}

bool Is_Regular_File(std::string_view Name) {
  std::string Copy;
  return C_Name(Name, Copy) && OS_Helpers::Is_Regular_File(Copy.c_str()) != 0;
}

bool Is_Directory(std::string_view Name) {
  std::string Copy;
  return C_Name(Name, Copy) && OS_Helpers::Is_Directory(Copy.c_str()) != 0;
}

OS_Time File_Time_Stamp_Name(std::string_view Name) {
  std::string Copy;
  return C_Name(Name, Copy) ? OS_Helpers::File_Time_Name(Copy.c_str()) : 0;
}

// An unset variable and a name containing NUL both give an empty string, the same as a variable
// set to empty.
std::string Getenv(std::string_view Name) {
  std::string Copy;
  if (!C_Name(Name, Copy)) return {};
  int32_t Length;
  const char *Value;
  OS_Helpers::Get_Env_Value_Ptr(Copy.c_str(), Length, Value);
  return Value == nullptr ? std::string() : std::string(Value, static_cast<size_t>(Length));
}

void GM_Split(OS_Time Time, int32_t &Year, int32_t &Month, int32_t &Day, int32_t &Hour,
              int32_t &Minute, int32_t &Second) {
  OS_Helpers::To_GM_Time(Time, Year, Month, Day, Hour, Minute, Second);
  // Gives back the calendar year and a month counted from 1.
  Year += 1900;
  Month += 1;
}

bool Delete_File(std::string_view Name) {
  std::string Copy;
  return C_Name(Name, Copy) && ::unlink(Copy.c_str()) == 0;
}

} // namespace OS_Library

namespace Host {

// An anonymous private mapping starts out zero-filled; nullptr is returned on failure.
void *Map_Zeroed(size_t Bytes) {
  void *Block = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Block == MAP_FAILED) return nullptr;
  // Large pages, where the system has them, save most page faults of a
  // table that fills its block from the start.
  madvise(Block, Bytes, MADV_HUGEPAGE);
  return Block;
}

void *Remap_Zeroed(void *Block, size_t Old_Bytes, size_t New_Bytes) {
  // The block may move, so the caller must use the result and not the old address. On failure
  // nullptr is returned and the old mapping stays in place.
  void *Moved = mremap(Block, Old_Bytes, New_Bytes, MREMAP_MAYMOVE);
  if (Moved == MAP_FAILED) return nullptr;
  madvise(Moved, New_Bytes, MADV_HUGEPAGE);
  return Moved;
}

void Unmap(void *Block, size_t Bytes) { munmap(Block, Bytes); }

} // namespace Host
