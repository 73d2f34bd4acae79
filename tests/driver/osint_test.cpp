/*
 * Tests how Osint builds its source and library search lists from command-line switches and the
 * two search-path variables, hands out main file names, grows its tables and maps exit codes to
 * process statuses. Start resets Host, Options, the lowercase debug flags and Osint's start-up
 * state, and each test then calls Osint::Initialize to read the arguments. The fixture clears both
 * variables before and after each test.
 */
#include "driver/debug.h"
#include "driver/default_directories.h"
#include "driver/host.h"
#include "driver/options.h"
#include "driver/osint.h"
#include "names/namet.h"
#include "support/capture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

extern char **environ;

namespace {

// Starts the program's units over with the command line "vedox" + Args.
void Start(const std::vector<std::string> &Args) {
  static std::vector<std::string> Storage;
  static std::vector<char *> Argv;
  Storage.assign({"vedox"});
  Storage.insert(Storage.end(), Args.begin(), Args.end());
  Argv.clear();
  for (std::string &S : Storage)
    Argv.push_back(S.data());
  Argv.push_back(nullptr);
  Host::Initialize(static_cast<int>(Storage.size()), Argv.data(), environ);
  Options::Initialize();
  // Clears debug flags a to z so that a -d switch from an earlier start does not carry over.
  for (char C = 'a'; C <= 'z'; C++)
    Debug::Set_Debug_Flag(C, false);
  Osint::Start_Up();
}

// Lists run from 0 to Last inclusive; entry 0 is the primary directory, empty until a main file is
// taken.
std::vector<std::string> Entries(Osint::Search_Directory_Table &List) {
  std::vector<std::string> Result;
  for (int32_t I = 0; I <= List.Last(); I++)
    Result.emplace_back(List[I]);
  return Result;
}

// The two search-path variables for the duration of one test.
class Osint_Lists : public ::testing::Test {
protected:
  void SetUp() override {
    unsetenv("ADA_INCLUDE_PATH");
    unsetenv("ADA_OBJECTS_PATH");
  }
  void TearDown() override { SetUp(); }
  // The configured default directory closes both lists.
  const std::string Default = Default_Directories::Include_Dir_Default_Name();
};

} // namespace

// Switch directories come first in command-line order with repeats kept, then the variables'
// directories with empty parts skipped, then the default; a separator is added where one is
// missing. -I- turns off the primary directory, -a turns on assertions, and the empty argument is
// not a main file.
TEST_F(Osint_Lists, OrderOfTheLists) {
  setenv("ADA_INCLUDE_PATH", "::a::b:", 1);
  setenv("ADA_OBJECTS_PATH", "lib1:lib2/", 1);
  Start({"-Isrc", "-aIinc/", "main.adb", "-aOobj", "-I-", "", "-a", "x", "-aIsrc"});
  Osint::Initialize();
  EXPECT_EQ(Entries(Osint::Src_Search_Directories),
            (std::vector<std::string>{"", "src/", "inc/", "src/", "a/", "b/", Default}));
  EXPECT_EQ(Entries(Osint::Lib_Search_Directories),
            (std::vector<std::string>{"", "src/", "obj/", "lib1/", "lib2/", Default}));
  EXPECT_FALSE(Osint::Search_Primary_Directory);
  EXPECT_TRUE(Options::Assertions_Enabled);
  EXPECT_EQ(Osint::Main_File_Count, 2);
  EXPECT_EQ(Osint::Main_File_Names[1], "main.adb");
  EXPECT_EQ(Osint::Main_File_Names[2], "x");
}

// An unset variable, an empty one and one of separators only each leave just the primary and
// default entries.
TEST_F(Osint_Lists, EnvironmentUnsetOrEmptyAddsNothing) {
  for (const char *Value : {static_cast<const char *>(nullptr), "", ":::"}) {
    if (Value) setenv("ADA_INCLUDE_PATH", Value, 1);
    if (Value) setenv("ADA_OBJECTS_PATH", Value, 1);
    Start({"p.adb"});
    Osint::Initialize();
    EXPECT_EQ(Entries(Osint::Src_Search_Directories), (std::vector<std::string>{"", Default}));
    EXPECT_EQ(Entries(Osint::Lib_Search_Directories), (std::vector<std::string>{"", Default}));
    EXPECT_TRUE(Osint::Search_Primary_Directory);
  }
}

// -I-x names a directory -x and is not -I-; a trailing backslash is not a separator; -aI adds only
// to sources and -aO only to libraries.
TEST_F(Osint_Lists, ArgumentForms) {
  struct Case {
    std::vector<std::string> Args;
    std::vector<std::string> Src, Lib;
  } Cases[] = {
      {{"-I-x"}, {"", "-x/", Default}, {"", "-x/", Default}},
      {{"-Id", "-Id"}, {"", "d/", "d/", Default}, {"", "d/", "d/", Default}},
      {{"-aId\\"}, {"", "d\\/", Default}, {"", Default}},
      {{"-aO/"}, {"", Default}, {"", "/", Default}},
  };
  for (const Case &C : Cases) {
    Start(C.Args);
    Osint::Initialize();
    EXPECT_EQ(Entries(Osint::Src_Search_Directories), C.Src) << C.Args[0];
    EXPECT_EQ(Entries(Osint::Lib_Search_Directories), C.Lib) << C.Args[0];
    EXPECT_TRUE(Osint::Search_Primary_Directory) << C.Args[0];
  }
}

// A list holds 12 entries before it first grows, to 24; the growth trace of
// debug flag d names the list.
TEST_F(Osint_Lists, GrowthTrace) {
  std::vector<std::string> Args = {"-dd"};
  // With the primary and default entries, 11 directories make 13 entries, one more than fit before
  // growing.
  for (int I = 1; I <= 11; I++)
    Args.push_back("-aIdir" + std::to_string(I));
  Start(Args);
  std::string Out = Test_Support::Capture_Stdout([] { Osint::Initialize(); });
  EXPECT_EQ(Out, "--> Allocating new Osint.Src_Search_Directories table, size = 24\n");
  EXPECT_EQ(Osint::Src_Search_Directories.Last(), 12);
  EXPECT_EQ(std::string(Osint::Src_Search_Directories[11]), "dir11/");

  for (std::string &A : Args)
    if (A.rfind("-aI", 0) == 0) A.replace(0, 3, "-I");
  Start(Args);
  Out = Test_Support::Capture_Stdout([] { Osint::Initialize(); });
  EXPECT_EQ(Out, "--> Allocating new Osint.Src_Search_Directories table, size = 24\n"
                 "--> Allocating new Osint.Lib_Search_Directories table, size = 24\n");

  // Without the flag: no trace.
  Args.erase(Args.begin());
  Start(Args);
  EXPECT_EQ(Test_Support::Capture_Stdout([] { Osint::Initialize(); }), "");
  // Flag d is cleared here as well as by the next Start, for tests that never call Start.
  Debug::Set_Debug_Flag('d', false);
}

// Each main file yields its directory, which becomes entry 0 of the source list, and its simple
// name, which is returned; -v is a switch, not a main file, and asking past the last file is an
// assertion failure.
TEST_F(Osint_Lists, NextMainSource) {
  Start({"sub/dir/a.adb", "-v", "b.adb", "/c.ads"});
  Osint::Initialize();
  Namet::Initialize();
  struct Step {
    const char *Primary, *Simple;
  } Steps[] = {{"sub/dir/", "a.adb"}, {"", "b.adb"}, {"/", "c.ads"}};
  for (const Step &S : Steps) {
    ASSERT_TRUE(Osint::More_Source_Files());
    Name_Id Id = Osint::Next_Main_Source();
    EXPECT_EQ(Id, Osint::Current_Main_Name);
    EXPECT_EQ(std::string(Osint::Src_Search_Directories[0]), S.Primary);
    Namet::Get_Name_String(Id);
    EXPECT_EQ(Namet::Name_Buffer_Text(), S.Simple);
  }
  EXPECT_FALSE(Osint::More_Source_Files());
  EXPECT_THROW(Osint::Next_Main_Source(), Types::Assert_Failure);
}

// A / is appended unless the text already ends in one; a backslash does not count.
TEST(Osint, DirectoryWithSeparator) {
  struct Case {
    const char *In, *Out;
  } Cases[] = {{"a", "a/"}, {"a/", "a/"}, {"a\\", "a\\/"}, {"/", "/"}, {"a/b", "a/b/"}};
  for (const Case &C : Cases)
    EXPECT_EQ(Osint::Directory_With_Separator(C.In), C.Out) << C.In;
}

TEST(Osint, DefaultDirectoryIsConfiguredFolder) {
  std::string Dir = Default_Directories::Include_Dir_Default_Name();
  EXPECT_EQ(Dir, Default_Directories::Object_Dir_Default_Name());
  EXPECT_EQ(Dir.back(), '/');
  EXPECT_NE(Dir, "/");
  EXPECT_EQ(Default_Directories::Target_Name(), "i386-OS2-EMX/");
}

// Success and warnings exit with 0, the three error codes with 1 and E_FATAL with 2.
TEST(Osint_Death, ExitStatuses) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    Osint::Exit_Code Code;
    int Status;
  } Cases[] = {{Osint::E_SUCCESS, 0},    {Osint::E_WARNINGS, 0}, {Osint::E_NO_CODE, 1},
               {Osint::E_NO_COMPILE, 1}, {Osint::E_ERRORS, 1},   {Osint::E_FATAL, 2}};
  for (const Case &C : Cases)
    EXPECT_EXIT(Osint::Exit_Program(C.Code), ::testing::ExitedWithCode(C.Status), "") << C.Code;
}
