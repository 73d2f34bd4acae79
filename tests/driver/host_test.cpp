/*
 * Tests the host layer: date arithmetic to and from seconds since 1970, file time stamps under
 * several time zones, file creation and its permissions, file kind tests and lengths, whole and
 * partial reads from descriptors, environment lookup, file creation confined below a directory,
 * and running a function on a thread with a chosen stack. Every file test gets a fresh temporary
 * directory from Host_Files. Tests that change process-wide state (TZ, umask, the current
 * directory) restore it before they end, so later tests see the usual environment.
 */
#include "driver/host.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh directory per test, removed afterwards.
class Host_Files : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place and creates the directory, so Template afterwards holds
    // the real path.
    char Template[] = "/tmp/vedo_host_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
  }
  // remove_all deletes symbolic links themselves, not their targets, so links made by the tests
  // leave nothing behind.
  void TearDown() override { fs::remove_all(Dir); }

  std::string Path(const std::string &Name) const { return (Dir / Name).string(); }

  void Write(const std::string &Name, const std::string &Text) const {
    std::ofstream(Path(Name), std::ios::binary) << Text;
  }

  std::string Read(const std::string &Name) const {
    std::ifstream In(Path(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

  fs::path Dir;
};

struct Date {
  int64_t Year;
  int Month, Day, Hour, Minute, Second;
  // Negative before 1970: the last second of 1969 is -1. The 2100 pair differs by 4107585600 -
  // 4107499200 = 86400, a single day, so no February 29 lies between them.
  int64_t Seconds; // the same date counted from 1970-01-01 00:00:00
};

// Dates around the leap-year rules, the 32-bit limit and 1970.
const Date Dates[] = {
    {1970, 1, 1, 0, 0, 0, 0},
    {1969, 12, 31, 23, 59, 59, -1},
    {1980, 1, 1, 0, 0, 0, 315532800},
    {1996, 6, 7, 14, 3, 8, 834156188},
    {2000, 2, 29, 23, 59, 59, 951868799},
    {2000, 3, 1, 0, 0, 0, 951868800},
    {2001, 5, 9, 8, 0, 0, 989395200},
    {2038, 1, 19, 3, 14, 8, 2147483648},
    {2100, 2, 28, 12, 0, 0, 4107499200},
    {2100, 3, 1, 12, 0, 0, 4107585600}, // 2100 is no leap year: one day later
    {2400, 2, 29, 0, 0, 0, 13574563200},
    {9999, 12, 31, 23, 59, 59, 253402300799},
};

} // namespace

// Each date is checked both ways: fields to seconds, and seconds split back into the same fields.
TEST(Host_Time, DayCountAndSplitBack) {
  for (const Date &D : Dates) {
    EXPECT_EQ(OS_Helpers::Seconds_Since_1970(D.Year, D.Month, D.Day, D.Hour, D.Minute, D.Second),
              D.Seconds)
        << D.Year << "-" << D.Month << "-" << D.Day;
    int32_t Year, Month, Day, Hour, Minute, Second;
    OS_Library::GM_Split(D.Seconds, Year, Month, Day, Hour, Minute, Second);
    EXPECT_EQ(Year, D.Year) << D.Seconds;
    EXPECT_EQ(Month, D.Month) << D.Seconds;
    EXPECT_EQ(Day, D.Day) << D.Seconds;
    EXPECT_EQ(Hour, D.Hour) << D.Seconds;
    EXPECT_EQ(Minute, D.Minute) << D.Seconds;
    EXPECT_EQ(Second, D.Second) << D.Seconds;
  }
  // To_GM_Time reports the fields in the C struct tm manner. 951868800 is 2000-03-01 in the table,
  // so year 2000 comes back as 100 and March as 2.
  int32_t Year, Month, Day, Hour, Minute, Second;
  OS_Helpers::To_GM_Time(951868800, Year, Month, Day, Hour, Minute, Second);
  EXPECT_EQ(Year, 100); // counted from 1900
  EXPECT_EQ(Month, 2);  // 0 .. 11
  EXPECT_EQ(Day, 1);
}

// The time of the last write is the local date and time, counted as if it
// were universal time.
TEST_F(Host_Files, LastWriteIsLocalTimeCountedAsUniversal) {
  Write("f", "x");
  // 2147483648 is one past the largest signed 32-bit value, so this time stamp cannot be held in
  // 32 bits.
  const int64_t Written = 2147483648 + 7; // after 2038
  // Access and modification times both set, whole seconds only.
  struct timespec Times[2] = {{Written, 0}, {Written, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, Path("f").c_str(), Times, 0), 0);

  const char *Old_Tz = std::getenv("TZ");
  // Copied at once because a later setenv may invalidate the pointer getenv returned.
  std::string Saved = Old_Tz ? Old_Tz : "";
  // POSIX zone strings: "EST5" lies 5 hours west of universal time, so local time is Written -
  // 18000; "XYZ-3" lies 3 hours east, giving Written + 10800.
  struct Zone {
    const char *Tz;
    int64_t Expected;
  } Zones[] = {{"UTC", Written}, {"EST5", Written - 5 * 3600}, {"XYZ-3", Written + 3 * 3600}};
  for (const Zone &Z : Zones) {
    setenv("TZ", Z.Tz, 1);
    // Without tzset the C library may keep using the zone it read earlier.
    tzset();
    // The stamp taken by name and the one taken from an open descriptor must agree.
    EXPECT_EQ(OS_Library::File_Time_Stamp_Name(Path("f")), Z.Expected) << Z.Tz;
    int Fd = OS_Helpers::Open_Read(Path("f").c_str(), 0);
    EXPECT_EQ(OS_Helpers::File_Time_Fd(Fd), Z.Expected) << Z.Tz;
    OS_Helpers::Close(Fd);
  }
  if (Old_Tz)
    setenv("TZ", Saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(Host_Files, CreateFileModes) {
  // A mask of 022 removes only group and other write bits, so the expected 0600 cannot come from
  // the mask alone.
  mode_t Old_Mask = umask(022);
  int Fd = OS_Helpers::Create_File(Path("new").c_str(), 0);
  ASSERT_GE(Fd, 0);
  EXPECT_EQ(write(Fd, "abc", 3), 3);
  OS_Helpers::Close(Fd);
  struct stat Status;
  ASSERT_EQ(stat(Path("new").c_str(), &Status), 0);
  // 07777 drops the file type bits and keeps the permission bits.
  EXPECT_EQ(Status.st_mode & 07777, 0600u);

  // An existing file is emptied and keeps its own permissions.
  Write("old", "some text");
  // 0640 differs from what a new file gets, so keeping it shows the existing file was emptied, not
  // replaced.
  chmod(Path("old").c_str(), 0640);
  Fd = OS_Helpers::Create_File(Path("old").c_str(), 1);
  ASSERT_GE(Fd, 0);
  OS_Helpers::Close(Fd);
  ASSERT_EQ(stat(Path("old").c_str(), &Status), 0);
  EXPECT_EQ(Status.st_mode & 07777, 0640u);
  EXPECT_EQ(Status.st_size, 0);

  // The parent directory does not exist, so creation fails with -1.
  EXPECT_EQ(OS_Helpers::Create_File(Path("missing/new").c_str(), 0), -1);
  EXPECT_EQ(OS_Helpers::Open_Read(Path("absent").c_str(), 0), -1);
  umask(Old_Mask);
}

TEST_F(Host_Files, FileTests) {
  Write("file", "12345");
  fs::create_directory(Dir / "dir");
  fs::create_symlink(Dir / "file", Dir / "link_to_file");
  // A link to a name that does not exist.
  fs::create_symlink(Dir / "nothing", Dir / "dangling");
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string Name;
    bool Regular, Directory;
  } Cases[] = {{"file", true, false},
               {"dir", false, true},
               {"absent", false, false},
               {"link_to_file", true, false},
               {"dangling", false, false},
               {"fifo", false, false},
               {std::string("file\0x", 6), false, false}};
  // The link to a file counts as a regular file, so links are followed; the dangling link and the
  // fifo are neither kind.
  for (const Case &C : Cases) {
    std::string Name = Path(C.Name);
    EXPECT_EQ(OS_Library::Is_Regular_File(Name), C.Regular) << C.Name;
    EXPECT_EQ(OS_Library::Is_Directory(Name), C.Directory) << C.Name;
    // The name with an embedded NUL must not be taken as "file"; the char pointer forms cannot
    // carry it, so only the string forms see it.
    if (C.Name.find('\0') == std::string::npos) {
      EXPECT_EQ(OS_Helpers::Is_Regular_File(Name.c_str()), C.Regular ? 1 : 0) << C.Name;
      EXPECT_EQ(OS_Helpers::Is_Directory(Name.c_str()), C.Directory ? 1 : 0) << C.Name;
    }
  }

  int Fd = OS_Helpers::Open_Read(Path("file").c_str(), 0);
  EXPECT_EQ(OS_Helpers::File_Length(Fd), 5);
  OS_Helpers::Close(Fd);
  Fd = open(Dir.c_str(), O_RDONLY);
  EXPECT_EQ(OS_Helpers::File_Length(Fd), 0);
  close(Fd);
  int Pipe[2];
  ASSERT_EQ(pipe(Pipe), 0);
  EXPECT_EQ(write(Pipe[1], "abc", 3), 3);
  // Three unread bytes in the pipe still give length 0.
  EXPECT_EQ(OS_Helpers::File_Length(Pipe[0]), 0);
  // Closing the writing end lets Read_All meet end of file instead of waiting.
  close(Pipe[1]);
  // Read_All appends, so the leading "<" must survive.
  std::string Got = "<";
  EXPECT_TRUE(Host::Read_All(Pipe[0], Got));
  EXPECT_EQ(Got, "<abc");
  close(Pipe[0]);
  // An invalid descriptor gives 0.
  EXPECT_EQ(OS_Helpers::File_Length(-1), 0);

  EXPECT_TRUE(OS_Library::Delete_File(Path("file")));
  // The second delete fails because the file is already gone.
  EXPECT_FALSE(OS_Library::Delete_File(Path("file")));
}

TEST_F(Host_Files, ReadAllTakesTheWholeFile) {
  std::string Big(300000, 'q');
  // The NUL in the middle fails any read that stops at a NUL byte.
  Big[123456] = '\0';
  Write("big", Big);
  int Fd = OS_Helpers::Open_Read(Path("big").c_str(), 0);
  std::string Got;
  EXPECT_TRUE(Host::Read_All(Fd, Got));
  EXPECT_EQ(Got, Big);
  OS_Helpers::Close(Fd);
}

// A read asks again until the length wanted has arrived; when the data ends
// first, what arrived is the result.
TEST(Host_Read, ReadUpToCollectsPiecesAndStopsAtTheEnd) {
  struct Case {
    int64_t Wanted;
    const char *Result;
  } Cases[] = {{4, "abcd"}, {6, "abcdef"}, {10, "abcdef"}, {0, ""}};
  for (const Case &C : Cases) {
    // Records: each read delivers one piece at most.
    int Pipe[2];
    // SOCK_SEQPACKET keeps record boundaries, so each read returns at most one 3-byte record;
    // wanting 4 takes two reads.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Pipe), 0);
    ASSERT_EQ(write(Pipe[1], "abc", 3), 3);
    ASSERT_EQ(write(Pipe[1], "def", 3), 3);
    // With the writer closed, a read after both records returns 0, so wanting 10 ends with the 6
    // bytes that arrived.
    close(Pipe[1]);
    char Buffer[16] = {};
    int64_t Got = OS_Helpers::Read_Up_To(Pipe[0], Buffer, C.Wanted);
    EXPECT_EQ(std::string(Buffer, static_cast<size_t>(Got)), C.Result) << C.Wanted;
    close(Pipe[0]);
  }
}

TEST(Host_Environment, Getenv) {
  unsetenv("VEDO_TEST_VARIABLE");
  EXPECT_EQ(OS_Library::Getenv("VEDO_TEST_VARIABLE"), "");
  // Non-null starting values show the call overwrites both outputs.
  int32_t Length = 7;
  const char *Value = "x";
  OS_Helpers::Get_Env_Value_Ptr("VEDO_TEST_VARIABLE", Length, Value);
  EXPECT_EQ(Value, nullptr);
  EXPECT_EQ(Length, 0);

  setenv("VEDO_TEST_VARIABLE", "", 1);
  // A variable set to empty gives the same empty result from Getenv as an unset one.
  EXPECT_EQ(OS_Library::Getenv("VEDO_TEST_VARIABLE"), "");
  setenv("VEDO_TEST_VARIABLE", "::a::b:", 1);
  EXPECT_EQ(OS_Library::Getenv("VEDO_TEST_VARIABLE"), "::a::b:");
  OS_Helpers::Get_Env_Value_Ptr("VEDO_TEST_VARIABLE", Length, Value);
  // All seven bytes of "::a::b:" are counted; the colons are not split apart.
  EXPECT_EQ(Length, 7);
  unsetenv("VEDO_TEST_VARIABLE");
}

// Files created below a directory never land outside it.
TEST_F(Host_Files, CreateFileBelow) {
  fs::create_directory(Dir / "out");
  fs::create_directory(Dir / "out" / "sub");
  fs::create_directory(Dir / "elsewhere");
  Write("elsewhere/victim", "keep");
  // Traps inside "out": links leading to a file outside it, to a directory outside it and to a
  // name outside it, a fifo, a directory with a unit file's name, and an existing regular file.
  fs::create_symlink(Dir / "elsewhere" / "victim", Dir / "out" / "link.ads");
  fs::create_symlink(Dir / "elsewhere", Dir / "out" / "linkdir");
  fs::create_symlink(Dir / "elsewhere" / "new", Dir / "out" / "dangling.ads");
  ASSERT_EQ(mkfifo(Path("out/fifo.ads").c_str(), 0600), 0);
  fs::create_directory(Dir / "out" / "adir.ads");
  Write("out/existing.ads", "old contents");

  // "sub/../f.ads" stays inside "out" yet is refused, as are absolute names, an empty name and a
  // name ending in a slash.
  struct Case {
    const char *Name;
    bool Created;
  } Cases[] = {
      {"a.ads", true},         {"sub/b.ads", true},
      {"./sub//c.ads", true},  {"existing.ads", true},
      {"nosub/d.ads", false},  {"../e.ads", false},
      {"sub/../f.ads", false}, {"/tmp/g.ads", false},
      {"link.ads", false},     {"linkdir/h.ads", false},
      {"dangling.ads", false}, {"fifo.ads", false},
      {"adir.ads", false},     {"", false},
      {"sub/", false},
  };
  mode_t Old_Mask = umask(022);
  for (const Case &C : Cases) {
    int Fd = Host::Create_File_Below(Path("out"), C.Name);
    EXPECT_EQ(Fd >= 0, C.Created) << C.Name;
    if (Fd >= 0) {
      EXPECT_TRUE(Host::Write_All(Fd, "new", 3));
      close(Fd);
      EXPECT_EQ(Read("out/" + std::string(C.Name)), "new") << C.Name;
      struct stat Status;
      ASSERT_EQ(stat(Path("out/" + std::string(C.Name)).c_str(), &Status), 0);
      // An existing file keeps its own permissions, so only new files are checked for 0600.
      if (std::string(C.Name) != "existing.ads") {
        EXPECT_EQ(Status.st_mode & 07777, 0600u) << C.Name;
      }
    }
  }
  umask(Old_Mask);
  // Nothing outside "out" was written or created.
  EXPECT_EQ(Read("elsewhere/victim"), "keep");
  EXPECT_FALSE(fs::exists(Dir / "elsewhere" / "new"));
  EXPECT_FALSE(fs::exists(Dir / "elsewhere" / "h.ads"));
  EXPECT_FALSE(fs::exists(Dir / "e.ads"));

  // Without a directory, the current one.
  fs::path Saved = fs::current_path();
  fs::current_path(Dir);
  // An empty directory name means the current directory.
  int Fd = Host::Create_File_Below("", "here.ads");
  EXPECT_GE(Fd, 0);
  close(Fd);
  // Restored before the check, so later tests run from the usual place.
  fs::current_path(Saved);
  EXPECT_TRUE(fs::exists(Dir / "here.ads"));
}

namespace {
// A global, because Measure_Stack takes no arguments; it stays 0 if the attributes cannot be read,
// which fails the test.
size_t Stack_Seen = 0;
void Measure_Stack() {
  pthread_attr_t Attributes;
  // pthread_getattr_np reports the attributes of the running thread, including its stack size.
  if (pthread_getattr_np(pthread_self(), &Attributes) != 0) return;
  pthread_attr_getstacksize(&Attributes, &Stack_Seen);
  pthread_attr_destroy(&Attributes);
}
} // namespace

// The body runs, and on a stack of the size asked for, not the default one.
TEST(Host_Thread, RunsBodyOnLargeStack) {
  // 512 shifted left by 20 is 536870912 bytes, 512 MiB.
  const size_t Size = size_t(512) << 20;
  Stack_Seen = 0;
  Host::Run_With_Stack(Measure_Stack, Size);
  // At least, since the reported size may be rounded up.
  EXPECT_GE(Stack_Seen, Size);
}
