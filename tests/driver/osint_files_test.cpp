/*
 * Tests Osint's file handling in a scratch directory: where Find_File looks for sources and
 * library files, how Read_Source_File returns a file's bytes, how time stamps are formed, and how
 * cross-reference and source dump files are named, written, protected and reported on failure.
 * Start rebuilds the command line and reinitializes Host, Options, Osint and Namet in that order,
 * so each case begins with fresh search lists and names. Fatal paths run as death tests that send
 * standard output to out.txt, which is read back after the child exits with status 2.
 */
#include "driver/host.h"
#include "driver/options.h"
#include "driver/osint.h"
#include "driver/output.h"
#include "names/namet.h"
#include "support/capture.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

// The process environment, handed to Host::Initialize.
extern char **environ;

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh directory, which is its current directory, with
// the program's units started over on the command line "vedox" + Args.
class Osint_Files : public ::testing::Test {
protected:
  // mkdtemp replaces the X's with a unique name; moving into the directory makes every relative
  // path below land in it.
  void SetUp() override {
    Saved_Directory = fs::current_path();
    char Template[] = "/tmp/vedo_osint_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    fs::current_path(Dir);
    // Directories from these variables would add entries to the search lists the tests depend on.
    unsetenv("ADA_INCLUDE_PATH");
    unsetenv("ADA_OBJECTS_PATH");
  }
  void TearDown() override {
    // The scratch directory is left before it is removed.
    fs::current_path(Saved_Directory);
    fs::remove_all(Dir);
  }

  void Start(const std::vector<std::string> &Args) {
    // Static so the strings and the pointer array outlive the call; Argv is rebuilt after Storage
    // on every call because assign may move the strings' data.
    static std::vector<std::string> Storage;
    static std::vector<char *> Argv;
    Storage.assign({"vedox"});
    Storage.insert(Storage.end(), Args.begin(), Args.end());
    Argv.clear();
    for (std::string &S : Storage)
      Argv.push_back(S.data());
    // argv ends with a null pointer, as C requires.
    Argv.push_back(nullptr);
    Host::Initialize(static_cast<int>(Storage.size()), Argv.data(), environ);
    Options::Initialize();
    Osint::Start_Up();
    Osint::Initialize();
    Namet::Initialize();
  }

  // Creates missing parent directories and writes in binary, so bytes such as CR and NUL reach the
  // file unchanged.
  static void Write(const std::string &Name, const std::string &Text) {
    fs::path P(Name);
    if (P.has_parent_path()) fs::create_directories(P.parent_path());
    std::ofstream(Name, std::ios::binary) << Text;
  }

  // Returns the whole file as bytes, or an empty string when it cannot be opened.
  static std::string Read(const std::string &Name) {
    std::ifstream In(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
  }

  fs::path Saved_Directory, Dir;
};

// Loads Text into the name buffer and returns the id Find_Name gives for it.
Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

std::string Text(Name_Id Id) {
  // No_Name is shown as a marker, so a failed search reads plainly in the expectations.
  if (Id == No_Name) return "<No_Name>";
  Namet::Get_Name_String(Id);
  return std::string(Namet::Name_Buffer_Text());
}

// The 12 characters are not null-terminated, so the length is given.
std::string Stamp(const Time_Stamp_Type &T) { return std::string(T.Chars, 12); }

// Sends standard output into the file Name, for a death test's statement.
void Stdout_To(const char *Name) {
  // Output's buffer is flushed first so pending text does not end up in the file; dup2 then makes
  // descriptor 1 the file and the extra descriptor is closed.
  Output::Flush();
  int Fd = open(Name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(Fd, 1);
  close(Fd);
}

// Sets the time of last write of a file, in seconds since 1970.
void Set_Mtime(const std::string &Name, time_t Seconds) {
  // utimes sets access and modification times; both become Seconds.
  struct timeval Times[2] = {{Seconds, 0}, {Seconds, 0}};
  ASSERT_EQ(utimes(Name.c_str(), Times), 0);
}

// Time stamps show the recorded local time; with TZ=UTC that is the time
// itself.
struct Universal_Time {
  // tzset makes the C library reread TZ; the destructor clears it and rereads, so later tests see
  // the default zone.
  Universal_Time() {
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~Universal_Time() {
    unsetenv("TZ");
    tzset();
  }
};

} // namespace

// The primary directory m/ is searched first, then -I and then -aI directories for sources;
// library files come from -aO and not from the source-only directories, and a directory named
// c.ads is passed over.
TEST_F(Osint_Files, FindFileSearchOrder) {
  Write("m/main.adb", "");
  Write("m/a.ads", "");
  Write("m/only.ads", "");
  Write("s1/a.ads", "");
  Write("s1/b.ads", "");
  fs::create_directories("s1/c.ads"); // a directory does not hide c.ads in s2
  Write("s2/b.ads", "");
  Write("s2/c.ads", "");
  Write("s2/main.adb", "");
  Write("obj/x.ali", "");

  Start({"m/main.adb", "-Is1", "-aIs2", "-aOobj"});
  // Taking the main file sets the primary directory to m/, which the searches below rely on.
  Name_Id Main = Osint::Next_Main_Source();
  struct Case {
    const char *File;
    Osint::Search_List_Kind Kind;
    const char *Found;
  } Cases[] = {
      {"main.adb", Osint::SOURCE, "m/main.adb"}, {"a.ads", Osint::SOURCE, "m/a.ads"},
      {"b.ads", Osint::SOURCE, "s1/b.ads"},      {"c.ads", Osint::SOURCE, "s2/c.ads"},
      {"d.ads", Osint::SOURCE, "<No_Name>"},     {"x.ali", Osint::LIBRARY, "obj/x.ali"},
      {"x.ali", Osint::SOURCE, "<No_Name>"},     {"c.ads", Osint::LIBRARY, "<No_Name>"},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Text(Osint::Find_File(Name(C.File), C.Kind)), C.Found) << C.File;
  // The searches leave Current_Main_Name as Next_Main_Source set it.
  EXPECT_EQ(Osint::Current_Main_Name, Main);

  // -I- keeps the primary directory out of the search for other files, but
  // the main file is still looked for there, and only there.
  Start({"m/main.adb", "-Is1", "-I-"});
  Osint::Next_Main_Source();
  EXPECT_EQ(Text(Osint::Find_File(Name("a.ads"), Osint::SOURCE)), "s1/a.ads");
  EXPECT_EQ(Text(Osint::Find_File(Name("only.ads"), Osint::SOURCE)), "<No_Name>");
  EXPECT_EQ(Text(Osint::Find_File(Name("main.adb"), Osint::SOURCE)), "m/main.adb");

  // A main file that lies only in a search directory is not found.
  Start({"main.adb", "-Is2"});
  EXPECT_EQ(Osint::Find_File(Osint::Next_Main_Source(), Osint::SOURCE), No_Name);

  // Found in the current directory, a file keeps its simple name.
  Write("here.adb", "");
  Start({"here.adb"});
  Name_Id Here = Osint::Next_Main_Source();
  EXPECT_EQ(Osint::Find_File(Here, Osint::SOURCE), Here);
}

// Read_Source_File sets Hi to Lo plus the file's length and Src to a new array of the file's
// bytes, unchanged even where they are CR, NUL or 26, followed by one more byte of 26; the caller
// frees it with delete[].
TEST_F(Osint_Files, ReadSourceFile) {
  Write("empty.ads", "");
  Write("text.adb", std::string("ab\x1a"
                                "c\r\n\0d",
                                8));
  Write("lib/x.ads", "x");
  Start({"text.adb", "-Ilib"});
  Osint::Next_Main_Source();

  struct Case {
    const char *File;
    Source_Location Lo;
    std::string Text; // the bytes at Lo .. Hi - 1
    const char *Full;
  } Cases[] = {
      {"empty.ads", 0, "", "empty.ads"},
      {"text.adb", 1000,
       std::string("ab\x1a"
                   "c\r\n\0d",
                   8),
       "text.adb"},
      {"x.ads", 7, "x", "lib/x.ads"},
  };
  for (const Case &C : Cases) {
    // Hi and Src start with values the call must overwrite.
    Source_Location Hi = -5;
    const char *Src = nullptr;
    Osint::Read_Source_File(Name(C.File), C.Lo, Hi, Src);
    ASSERT_NE(Src, nullptr) << C.File;
    EXPECT_EQ(Hi, C.Lo + static_cast<Source_Location>(C.Text.size())) << C.File;
    EXPECT_EQ(std::string(Src, C.Text.size()), C.Text) << C.File;
    EXPECT_EQ(Src[Hi - C.Lo], 26) << C.File;
    EXPECT_EQ(Text(Osint::Full_Source_Name()), C.Full);
    // A file that was read has a non-blank stamp.
    EXPECT_NE(Stamp(Osint::Current_Source_File_Stamp()), "            ");
    delete[] Src;
  }

  // Any other file that is missing gives no text and no message.
  Source_Location Hi;
  // Src starts as a non-null pointer, so a null result must come from the call.
  const char *Src = "";
  std::string Out = Test_Support::Capture_Stdout(
      [&] { Osint::Read_Source_File(Name("missing.ads"), 0, Hi, Src); });
  EXPECT_EQ(Src, nullptr);
  EXPECT_EQ(Out, "");
  EXPECT_EQ(Osint::Full_Source_Name(), No_Name);
  EXPECT_EQ(Stamp(Osint::Current_Source_File_Stamp()), "            ");
}

// Time_Stamp_Of_Seconds, File_Stamp on a path and Source_File_Stamp on a simple name found through
// -Isrc give the same text; no name, a directory, or a file not found the way each call looks
// gives twelve blanks.
TEST_F(Osint_Files, TimeStamps) {
  // Fixes the zone for the whole test; the object restores it when the test ends.
  Universal_Time UTC;
  struct Case {
    time_t Seconds;
    const char *Stamp;
  } Cases[] = {
      {834156188, "960607140308"}, // 1996-06-07 14:03:08
      {989395200, "010509080000"}, // 2001-05-09 08:00:00
      {951868800, "000301000000"}, // 2000-03-01, after a leap day
      {0, "700101000000"},
  };
  Write("src/p.ads", "");
  Start({"-Isrc"});
  for (const Case &C : Cases) {
    EXPECT_EQ(Stamp(Osint::Time_Stamp_Of_Seconds(C.Seconds)), C.Stamp);
    Set_Mtime("src/p.ads", C.Seconds);
    EXPECT_EQ(Stamp(Osint::File_Stamp(Name("src/p.ads"))), C.Stamp);
    EXPECT_EQ(Stamp(Osint::Source_File_Stamp(Name("p.ads"))), C.Stamp);
  }
  EXPECT_EQ(Stamp(Osint::File_Stamp(No_Name)), "            ");
  EXPECT_EQ(Stamp(Osint::File_Stamp(Name("src"))), "            ");
  EXPECT_EQ(Stamp(Osint::File_Stamp(Name("p.ads"))), "            "); // not in "."
  EXPECT_EQ(Stamp(Osint::Source_File_Stamp(Name("q.ads"))), "            ");
}

// A main file that is missing, that lies only in a -I directory, or that cannot be opened makes
// Read_Source_File print "Cannot find:" with the simple file name and exit with status 2.
TEST_F(Osint_Files, MainFileThatCannotBeFoundOrOpened) {
  // Fast death tests fork without rerunning the test, so the child has the state Start has just
  // set up.
  GTEST_FLAG_SET(death_test_style, "fast");
  Write("lib/elsewhere.adb", "");
  Write("locked.adb", "");
  // Mode 0 takes all access away from locked.adb while the directory stays readable and
  // searchable.
  chmod("locked.adb", 0);
  chmod(".", 0755);

  struct Case {
    const char *Main;
    bool As_Other_User;
  } Cases[] = {{"nosuch.adb", false},
               {"lib/nosuch.adb", false},
               {"elsewhere.adb", false},
               {"locked.adb", true}};
  for (const Case &C : Cases) {
    Start({C.Main, "-Ilib"});
    Name_Id Main = Osint::Next_Main_Source();
    // In the child, status 99 marks a failed change of user and 98 a call that returned; either
    // fails the expected status 2.
    EXPECT_EXIT(
        {
          Stdout_To("out.txt");
          // Without the rights of the superuser, the file exists but cannot
          // be opened.
          if (C.As_Other_User && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
          Source_Location Hi;
          const char *Src;
          Osint::Read_Source_File(Main, 0, Hi, Src);
          _exit(98);
        },
        ::testing::ExitedWithCode(2), "")
        << C.Main;
    EXPECT_EQ(Read("out.txt"),
              std::string("vedox: Cannot find: ") + fs::path(C.Main).filename().string() + "\n");
  }
}

// The output takes the main file's simple name with its two characters before the last replaced by
// xr (p.ad gives pxrd), the one- and two-character names get .xr appended, and the global form is
// always X.ref. Write_Xref_Info ends a line only when its second argument is true.
TEST_F(Osint_Files, OutputFiles) {
  struct Case {
    const char *Main;
    bool Global;
    const char *Output;
  } Cases[] = {
      {"sub/pkg.adb", false, "pkg.xrb"},
      {"pkg.ads", false, "pkg.xrs"},
      {"p.ad", false, "pxrd"},
      {"ab", false, "ab.xr"},
      {"p", false, "p.xr"},
      {"pkg.adb", true, "X.ref"},
  };
  for (const Case &C : Cases) {
    // The file already holds old text, so the check below shows it is replaced, not appended to.
    Write(C.Output, "old contents");
    Start({C.Main});
    Osint::Next_Main_Source();
    Osint::Create_Xref_File(C.Global);
    EXPECT_EQ(Text(Osint::Output_File_Name), C.Output);
    Osint::Write_Xref_Info("V \"XREF\"", true);
    Osint::Write_Xref_Info("", true);
    Osint::Write_Xref_Info("last", false);
    Osint::Close_Xref_File();
    EXPECT_EQ(Read(C.Output), "V \"XREF\"\n\nlast") << C.Main;
  }

  // A new file is readable and writable by its owner only.
  Start({"new.adb"});
  Osint::Next_Main_Source();
  Osint::Create_Xref_File(false);
  Osint::Close_Xref_File();
  struct stat Status;
  ASSERT_EQ(stat("new.xrb", &Status), 0);
  // Only the permission bits are compared.
  EXPECT_EQ(Status.st_mode & 0777, 0600u);

  // A source dump receives the console output until it is switched back.
  std::string Out = Test_Support::Capture_Stdout([] {
    // Create_Source_Dump_File takes its file name from the name buffer.
    Namet::Set_Name_Buffer("pkg.org");
    Osint::Create_Source_Dump_File();
    Output::Write_String("package P is");
    Output::Write_Newline();
    // Console output goes to the dump until standard output is chosen again; the dump is then
    // closed with Close_Xref_File.
    Output::Set_Standard_Output();
    Osint::Close_Xref_File();
    Output::Write_String("after");
  });
  EXPECT_EQ(Read("pkg.org"), "package P is\n");
  EXPECT_EQ(Out, "after");
}

// An output name taken by a directory, and a write that fails for lack of space, each end the
// program with status 2 and a message; after the failed write the file is gone.
TEST_F(Osint_Files, OutputFileFailures) {
  GTEST_FLAG_SET(death_test_style, "fast");
  // An output name that cannot be created: nothing is written.
  fs::create_directories("pkg.xrb");
  Start({"src/pkg.adb"});
  Osint::Next_Main_Source();
  EXPECT_EXIT(
      {
        Stdout_To("out.txt");
        Osint::Create_Xref_File(false);
        _exit(98);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EQ(Read("out.txt"), "vedox: Cannot create: pkg.xrb\n");
  fs::remove("pkg.xrb");

  // A short write: the message on the console, the file removed.
  fs::create_symlink("/dev/full", "pkg.xrb");
  Start({"pkg.adb"});
  Osint::Next_Main_Source();
  EXPECT_EXIT(
      {
        Stdout_To("out.txt");
        Osint::Create_Xref_File(false);
        Osint::Write_Xref_Info("V", true);
        _exit(98);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_EQ(Read("out.txt"), "error: disk full writing pkg.xrb\n");
  // symlink_status looks at the link itself, which exists would follow.
  EXPECT_FALSE(fs::exists(fs::symlink_status("pkg.xrb")));
}

// An output file never replaces a source read in the run, whatever name
// leads to it.
TEST_F(Osint_Files, OutputFileIsNeverASource) {
  GTEST_FLAG_SET(death_test_style, "fast");
  Write("p.xrb", "procedure P is begin null; end P;\n");
  Write("X.ref", "package X is end X;\n");
  Write("sub/q.adb", "procedure Q is begin null; end Q;\n");
  // q.xrb is a link to the main source, so that source is reached only through the output name.
  fs::create_symlink("sub/q.adb", "q.xrb");
  struct Case {
    const char *Main;
    bool Global;
    const char *Output;
  } Cases[] = {{"p.xrb", false, "p.xrb"}, {"X.ref", true, "X.ref"}, {"sub/q.adb", false, "q.xrb"}};
  for (const Case &C : Cases) {
    Start({C.Main});
    Name_Id Main = Osint::Next_Main_Source();
    Source_Location Hi;
    const char *Src;
    // Reading the main source makes it a source of this run, which Create_Xref_File then refuses
    // to replace.
    Osint::Read_Source_File(Main, 0, Hi, Src);
    ASSERT_NE(Src, nullptr);
    delete[] Src;
    std::string Before = Read(C.Main);
    EXPECT_EXIT(
        {
          Stdout_To("out.txt");
          Osint::Create_Xref_File(C.Global);
          _exit(98);
        },
        ::testing::ExitedWithCode(2), "")
        << C.Main;
    EXPECT_EQ(Read("out.txt"), std::string("vedox: Cannot create: ") + C.Output + "\n");
    // The source's bytes are as they were before the attempt.
    EXPECT_EQ(Read(C.Main), Before);
  }
}
