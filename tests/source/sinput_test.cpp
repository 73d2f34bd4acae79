#include "driver/debug.h"
#include "names/namet.h"
#include "driver/osint.h"
#include "source/sinput.h"
#include "support/capture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

using namespace Sinput;
using Test_Support::Capture_Stdout;

namespace {

struct Flag_Guard {
  explicit Flag_Guard(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Flag_Guard() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

// Makes Dir (a literal, ending in '/', or empty for the current directory)
// the one directory in which sources are looked for: the primary directory
// of the source list, with no main file being processed.
void Use_Source_Directory(std::string_view Dir) {
  Osint::Current_Main_Name = No_Name;
  Osint::Search_Primary_Directory = true;
  Osint::Src_Search_Directories.Init();
  Osint::Src_Search_Directories.Set_Last(0);
  Osint::Src_Search_Directories[0] = Dir;
}

Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

std::string Captured_Location(Source_Location P) {
  return Capture_Stdout([&] { Write_Location(P); });
}

// Each test works in a fresh directory with empty tables.
class Source_Files : public ::testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/vedo_sinput_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    Old_Dir = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
    Use_Source_Directory("");
    Namet::Initialize();
    Sinput::Initialize();
  }
  void TearDown() override {
    std::filesystem::current_path(Old_Dir);
    std::filesystem::remove_all(Dir);
    Use_Source_Directory("");
  }

  static void Write_File(const std::string &Path, const std::string &Text) {
    std::filesystem::path P(Path);
    if (P.has_parent_path()) std::filesystem::create_directories(P.parent_path());
    std::ofstream(Path, std::ios::binary) << Text;
  }

  // Loads Text as the file Simple_Name.
  static Source_File_Index Load(const std::string &Simple_Name, const std::string &Text) {
    Write_File(Simple_Name, Text);
    return Load_Source_File(Name(Simple_Name));
  }

  // Passes every line terminator of file X as the scanner does, and returns
  // the Physical result of each.
  static std::vector<bool> Scan_Lines(Source_File_Index X) {
    Current_Source_File = X;
    Current_Source_Text = Source_Text(X);
    std::vector<bool> Physical;
    Source_Location P = Source_First(X);
    while (P < Source_Last(X)) {
      char C = Current_Source_Text[P];
      if (C >= 10 && C <= 13) {
        bool Is_Physical;
        P = Skip_Line_End(P, Is_Physical);
        Physical.push_back(Is_Physical);
      } else {
        P++;
      }
    }
    return Physical;
  }

  std::string Dir;
  std::filesystem::path Old_Dir;
};

} // namespace

TEST_F(Source_Files, FilesFollowEachOtherInTheLocationSpace) {
  Source_File_Index A = Load("a.adb", "abc\n");
  Source_File_Index B = Load("b.adb", "");
  Source_File_Index C = Load("c.adb", "xy");
  EXPECT_EQ(A, 1);
  EXPECT_EQ(B, 2);
  EXPECT_EQ(C, 3);
  EXPECT_EQ(Source_First(A), 0);
  EXPECT_EQ(Source_Last(A), 4);
  EXPECT_EQ(Source_First(B), 5);
  EXPECT_EQ(Source_Last(B), 5); // an empty file is its end-of-file character
  EXPECT_EQ(Source_First(C), 6);
  EXPECT_EQ(Source_Last(C), 8);
  EXPECT_EQ(Source_Text(A)[0], 'a');
  EXPECT_EQ(Source_Text(A)[4], '\x1a');
  EXPECT_EQ(Source_Text(B)[5], '\x1a');
  EXPECT_EQ(Source_Text(C)[7], 'y');
  EXPECT_EQ(Last_Source_Line(B), 1);

  struct Case {
    Source_Location P;
    Source_File_Index X;
  };
  for (Case K : std::vector<Case>{{0, A}, {4, A}, {5, B}, {6, C}, {8, C}, {2, A}, {7, C}})
    EXPECT_EQ(Get_Source_File_Index(K.P), K.X) << K.P;

  EXPECT_EQ(File_Name(A), Name("a.adb"));
  EXPECT_EQ(Full_File_Name(A), Name("a.adb"));
  EXPECT_EQ(Reference_Name(A), Name("a.adb"));
  EXPECT_EQ(Instantiation(A), No_Location);
  EXPECT_EQ(Keyword_Casing(A), Casing::UNKNOWN);
  EXPECT_EQ(Identifier_Casing(A), Casing::UNKNOWN);
}

TEST_F(Source_Files, LoadingAgainReturnsTheSameEntryWithoutReading) {
  Flag_Guard Trace('l');
  Source_File_Index First = 0, Again = 0;
  std::string Out = Capture_Stdout([&] { First = Load("p.adb", "old text"); });
  EXPECT_NE(Out, "");
  Write_File("p.adb", "new text, longer");
  Out = Capture_Stdout([&] { Again = Load_Source_File(Name("p.adb")); });
  EXPECT_EQ(Out, ""); // no second load trace: the file was not read again
  EXPECT_EQ(Again, First);
  EXPECT_EQ(Source_File.Last(), 1);
  EXPECT_EQ(Source_Text(First)[0], 'o');

  EXPECT_EQ(Load_Source_File(Name("missing.adb")), No_Source_File);
  EXPECT_EQ(Source_File.Last(), 1);
  Source_File_Index Next = Load("q.adb", "q");
  EXPECT_EQ(Next, 2);
  EXPECT_EQ(Source_First(Next), Source_Last(First) + 1);
}

// Files are known by their full name: the same simple name in two
// directories gives two files, each read once.
TEST_F(Source_Files, SameSimpleNameInTwoDirectoriesIsTwoFiles) {
  Write_File("one/p.adb", "first");
  Write_File("two/p.adb", "second");
  Use_Source_Directory("one/");
  Source_File_Index A = Load_Source_File(Name("p.adb"));
  Use_Source_Directory("two/");
  Source_File_Index B = Load_Source_File(Name("p.adb"));
  ASSERT_NE(A, No_Source_File);
  ASSERT_NE(B, No_Source_File);
  EXPECT_NE(A, B);
  EXPECT_EQ(Source_Text(A)[Source_First(A)], 'f');
  EXPECT_EQ(Source_Text(B)[Source_First(B)], 's');
  Namet::Get_Name_String(Full_File_Name(B));
  EXPECT_EQ(Namet::Name_Buffer_Text(), "two/p.adb");
  Use_Source_Directory("one/");
  EXPECT_EQ(Load_Source_File(Name("p.adb")), A);
  EXPECT_EQ(Source_File.Last(), 2);
}

TEST_F(Source_Files, LoadTrace) {
  Flag_Guard Trace('l');
  std::string Out = Capture_Stdout([&] { Load("short.adb", "abc"); });
  EXPECT_EQ(Out, "*** Build source file table entry, Index = 1, file name = short.adb\n"
                 "  Lo = 0\n"
                 "  Hi = 3\n"
                 "  First 10 chars -->abc<--\n"
                 "  Last 10 chars  -->abc<--\n"
                 "  OK, EOF at end");
  Out = Capture_Stdout([&] { Load("long.adb", "0123456789ABCDEF"); });
  EXPECT_EQ(Out, "*** Build source file table entry, Index = 2, file name = long.adb\n"
                 "  Lo = 4\n"
                 "  Hi = 20\n"
                 "  First 10 chars -->0123456789<--\n"
                 "  Last 10 chars  -->6789ABCDEF<--\n"
                 "  OK, EOF at end");
}

TEST_F(Source_Files, LineTerminators) {
  // a CR LF b LF CR c CR CR d VT e FF f LF, then the end of the file.
  Source_File_Index X = Load("t.adb", "a\r\nb\n\rc\r\rd\x0b"
                                      "e\x0c"
                                      "f\n");
  std::vector<bool> Physical = Scan_Lines(X);
  EXPECT_EQ(Physical, (std::vector<bool>{true, true, true, true, false, false, true}));
  EXPECT_EQ(Last_Source_Line(X), 5);
  struct Case {
    Source_Location P;
    Logical_Line_Number Line;
    Column_Number Column;
  };
  const std::vector<Case> Cases = {
      {0, 1, 1},  // a
      {3, 2, 1},  // b, after CR LF
      {6, 3, 1},  // c, after LF CR
      {8, 4, 1},  // the empty line between the two CRs
      {9, 5, 1},  // d
      {11, 5, 3}, // e: VT ends no line
      {13, 5, 5}, // f: nor does FF
      {15, 5, 1}, // the end-of-file character, after the last LF
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(Get_Line_Number(C.P), C.Line) << C.P;
    EXPECT_EQ(Get_Column_Number(C.P), C.Column) << C.P;
  }
  EXPECT_EQ(Start_Of_Line(13), 9);
  EXPECT_EQ(Start_Of_Logical_Line(3, X), 6);

  // A second pass over the same text records nothing new.
  Scan_Lines(X);
  EXPECT_EQ(Last_Source_Line(X), 5);
  EXPECT_EQ(Get_Line_Number(9), 5);
}

TEST_F(Source_Files, LineAndColumnOutsideFilesAndBeforeScanning) {
  Source_File_Index X = Load("p.adb", "ab\ncd\n");
  for (Source_Location P : {No_Location, Standard_Location, Standard_Ascii_Location, 0}) {
    EXPECT_EQ(Get_Line_Number(P), 1) << P;
    EXPECT_EQ(Get_Column_Number(P), 1) << P;
  }
  // Lines not yet passed by the scanner belong to the last line recorded.
  EXPECT_EQ(Get_Line_Number(4), 1);
  Scan_Lines(X);
  EXPECT_EQ(Get_Line_Number(4), 2);
  EXPECT_THROW(Get_Source_File_Index(-5), Assert_Failure);
  EXPECT_THROW(Get_Source_File_Index(Source_Last(X) + 1), Assert_Failure);
  EXPECT_THROW(Get_Line_Number(Source_Last(X) + 1), Assert_Failure);

  Current_Source_File = X;
  Current_Source_Text = Source_Text(X);
  bool Physical;
  EXPECT_THROW(Skip_Line_End(0, Physical), Assert_Failure);
}

TEST_F(Source_Files, TabsMoveToTheNextTabStop) {
  struct Case {
    std::string Line;
    Column_Number Column; // of the X
  };
  const std::vector<Case> Cases = {
      {"\tX", 9}, {"1234567\tX", 9}, {"12345678\tX", 17}, {"\t\tX", 17}, {"1\t2\tX", 17}, {"X", 1},
  };
  for (const Case &C : Cases) {
    Sinput::Initialize();
    Source_File_Index X = Load("tab.adb", "--\n" + C.Line + "\n");
    Scan_Lines(X);
    Source_Location P = Source_First(X) + 3 + static_cast<int32_t>(C.Line.find('X'));
    EXPECT_EQ(Get_Column_Number(P), C.Column) << C.Line;
    EXPECT_EQ(Get_Line_Number(P), 2) << C.Line;
  }
}

TEST_F(Source_Files, ColumnsAskedInAnyOrderBeforeAndAfterScanning) {
  // Locations: a0 b1 LF2 TAB3 c4 d5 LF6 e7 f8 LF9.
  struct Case {
    Source_Location P;
    Column_Number Column;
  };
  const std::vector<Case> Cases = {{5, 10}, {1, 2}, {5, 10}, {4, 9},
                                   {8, 2},  {3, 1}, {8, 2},  {7, 1}};
  for (bool Scanned : {false, true}) {
    Sinput::Initialize();
    Source_File_Index X = Load("order.adb", "ab\n\tcd\nef\n");
    if (Scanned) Scan_Lines(X);
    for (const Case &C : Cases)
      EXPECT_EQ(Get_Column_Number(C.P), C.Column) << C.P << (Scanned ? " scanned" : "");
  }
  // Another text at the same locations after a new start.
  Sinput::Initialize();
  Load("other.adb", "abcdefghij\n");
  EXPECT_EQ(Get_Column_Number(9), 10);
}

TEST_F(Source_Files, ColumnsOfVeryLongLinesStopAtTheLargestColumn) {
  Source_File_Index X =
      Load("long.adb", std::string(40000, 'a') + "X\n" + std::string(5000, '\t') + "Y\n");
  Scan_Lines(X);
  EXPECT_EQ(Get_Column_Number(32766), 32767);
  EXPECT_EQ(Get_Column_Number(40000), 32767);
  Source_Location Y = 40002 + 5000;
  EXPECT_EQ(Get_Line_Number(Y), 2);
  EXPECT_EQ(Get_Column_Number(Y), 32767);
  EXPECT_EQ(Saturate_Column(40001), 32767);
  EXPECT_EQ(Saturate_Column(12), 12);
}

// A pragma Source_Reference on line 1 with the line number 10: the next line
// is line 10, the pragma's own line is line 0.
TEST_F(Source_Files, SourceReferenceLineMapping) {
  Source_File_Index X = Load("ref.adb", "pragma\nfirst\nsecond\n");
  Scan_Lines(X);
  Set_Line_Number_Offset(X, 10 - 2);
  Set_Reference_Name(X, Name("orig.ada"));

  EXPECT_EQ(Get_Line_Number(7), 10);
  EXPECT_EQ(Get_Line_Number(13), 11);
  EXPECT_EQ(Get_Line_Number(2), 0);
  EXPECT_EQ(Get_Physical_Line_Number(2), 1);
  EXPECT_EQ(Get_Physical_Line_Number(13), 3);

  struct Case {
    Logical_Line_Number Logical;
    Physical_Line_Number Physical;
  };
  const std::vector<Case> To_Physical = {{0, 1},  {10, 2},      {11, 3},     {1000, 3},
                                         {-5, 1}, {INT_MAX, 3}, {INT_MIN, 1}};
  for (const Case &C : To_Physical)
    EXPECT_EQ(To_Physical_Line(C.Logical, X), C.Physical) << C.Logical;
  EXPECT_EQ(To_Logical_Line(1, X), 0);
  EXPECT_EQ(To_Logical_Line(2, X), 10);
  EXPECT_EQ(Start_Of_Logical_Line(11, X), 13);
  EXPECT_EQ(Start_Of_Logical_Line(1000, X), 13);

  EXPECT_EQ(Captured_Location(8), "\"orig.ada\", line 10:2");

  // A huge line number argument does not wrap around.
  Set_Line_Number_Offset(X, INT_MAX - 2);
  EXPECT_EQ(Get_Line_Number(13), INT_MAX);

  // Without an offset, line 1 is line 1.
  Set_Line_Number_Offset(X, 0);
  EXPECT_EQ(Get_Line_Number(2), 1);
  EXPECT_EQ(To_Logical_Line(1, X), 1);
}

TEST_F(Source_Files, WriteLocation) {
  Source_File_Index X = Load("p.adb", "procedure P;\n  X;\n");
  Scan_Lines(X);
  struct Case {
    Source_Location P;
    std::string Text;
  };
  const std::vector<Case> Cases = {
      {No_Location, "<no location>"},
      {Standard_Location, "<standard location>"},
      {Standard_Ascii_Location, "<standard location>"},
      {0, "\"p.adb\", line 1:1"},
      {15, "\"p.adb\", line 2:3"},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Captured_Location(C.P), C.Text) << C.P;
}

TEST_F(Source_Files, WriteTimeStamp) {
  Source_File_Index X = Load("p.adb", "");
  struct Case {
    std::string Stamp, Text;
  };
  const std::vector<Case> Cases = {
      {"960607123456", "1996-06-07 12:34:56"}, {"010509080000", "2001-05-09 08:00:00"},
      {"700101000000", "1970-01-01 00:00:00"}, {"891231235959", "1989-12-31 23:59:59"},
      {"991231235959", "1999-12-31 23:59:59"}, {"691231235959", "2069-12-31 23:59:59"},
  };
  for (const Case &C : Cases) {
    std::copy(C.Stamp.begin(), C.Stamp.end(), Source_File[X].Time_Stamp.Chars);
    EXPECT_EQ(Capture_Stdout([&] { Write_Time_Stamp(X); }), C.Text);
  }
}

TEST_F(Source_Files, TimeStampOfTheFileRead) {
  Write_File("p.adb", "x");
  // 1996-06-07 14:03:08 universal time.
  struct timeval Times[2] = {{834156188, 0}, {834156188, 0}};
  ASSERT_EQ(utimes("p.adb", Times), 0);
  Source_File_Index X = Load_Source_File(Name("p.adb"));
  EXPECT_EQ(std::string(Time_Stamp(X).Chars, 12), "960607140308");
}

// The line table starts with room for 4000 lines and grows by 250 %.
TEST_F(Source_Files, LinesTableGrowth) {
  std::string Text;
  for (int I = 0; I < 10001; I++)
    Text += "x\n";
  Source_File_Index X = Load("big.adb", Text);
  // A copy made before the lines are recorded reads the grown table.
  int32_t Shift = Create_Instantiation_Source(X, 7);
  Flag_Guard Trace('d');
  std::string Out = Capture_Stdout([&] { Scan_Lines(X); });
  EXPECT_EQ(Out, "--> Allocating new lines table, size = 10000\n"
                 "--> Allocating new lines table, size = 25000\n");
  EXPECT_EQ(Last_Source_Line(X), 10001);
  EXPECT_EQ(Get_Line_Number(2 * 10000), 10001);
  EXPECT_EQ(Get_Line_Number(2 * 4000 + 1), 4001);
  EXPECT_EQ(Get_Line_Number(2 * 10000 + Shift), 10001);
  EXPECT_EQ(Get_Line_Number(2 * 4000 + 1 + Shift), 4001);
  EXPECT_EQ(Get_Column_Number(2 * 4000 + 1 + Shift), 2);
}

TEST_F(Source_Files, SourceFileTableGrowth) {
  Source_File_Index X = Load("p.adb", "p");
  Flag_Guard Trace('d');
  std::string Out = Capture_Stdout([&] {
    for (int I = 0; I < 50; I++)
      Create_Instantiation_Source(X, 0);
  });
  EXPECT_EQ(Out, "--> Allocating new Source_File table, size = 100\n");
  EXPECT_EQ(Source_File.Last(), 51);
  EXPECT_EQ(Source_First(51), 50 * 2);
}

TEST_F(Source_Files, InstantiationCopiesViewTheirTemplate) {
  Source_File_Index X = Load("g.adb", "generic\n  package G;\n");
  Scan_Lines(X);
  Source_Location Inst = 3;
  int32_t Shift = Create_Instantiation_Source(X, Inst);
  Source_File_Index C = Source_File.Last();
  EXPECT_EQ(Shift, Source_Last(X) + 1 - Source_First(X));
  EXPECT_EQ(Source_First(C), Source_Last(X) + 1);
  EXPECT_EQ(Source_Last(C), Source_Last(X) + Shift);
  EXPECT_EQ(Instantiation(C), Inst);
  EXPECT_EQ(Reference_Name(C), Reference_Name(X));
  EXPECT_EQ(Last_Source_Line(C), Last_Source_Line(X));

  // A copy of the copy views the same text again.
  int32_t Shift2 = Create_Instantiation_Source(C, Inst);
  Source_File_Index C2 = Source_File.Last();
  EXPECT_EQ(Source_First(C2), Source_Last(C) + 1);

  for (Source_Location P = Source_First(X); P <= Source_Last(X); P++) {
    for (auto [Copy, Offset] : {std::pair{C, Shift}, std::pair{C2, Shift + Shift2}}) {
      Source_Location Q = P + Offset;
      EXPECT_EQ(Get_Source_File_Index(Q), Copy);
      EXPECT_EQ(Source_Text(Copy)[Q], Source_Text(X)[P]) << P;
      EXPECT_EQ(Get_Line_Number(Q), Get_Line_Number(P)) << P;
      EXPECT_EQ(Get_Column_Number(Q), Get_Column_Number(P)) << P;
      EXPECT_EQ(Start_Of_Line(Q), Start_Of_Line(P) + Offset) << P;
    }
  }
  EXPECT_EQ(Start_Of_Logical_Line(2, C), Start_Of_Logical_Line(2, X) + Shift);
  EXPECT_EQ(Captured_Location(10 + Shift), "\"g.adb\", line 2:3");

  // Loading the name again finds the file read from disk, not a copy, and a
  // new file goes after the copies.
  EXPECT_EQ(Load_Source_File(Name("g.adb")), X);
  Source_File_Index Y = Load("h.adb", "h");
  EXPECT_EQ(Source_First(Y), Source_Last(C2) + 1);
}
