// The internal-error report: the 76-column box on standard error, when it
// is left out, and the file abandoned in every case.
#include "driver/compiler_abort.h"
#include "driver/debug.h"
#include "driver/options.h"
#include "driver/osint.h"
#include "driver/output.h"
#include "driver/types.h"
#include "names/namet.h"
#include "source/errout.h"
#include "source/sinput.h"
#include "support/capture.h"
#include "tree/atree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using Test_Support::Capture;
using Test_Support::Captured;

namespace {

// A line of the box: the text, blanks, and '|' in column 76 (right after a
// text that reaches it).
std::string Boxed(const std::string &Text) {
  // Pads the text with blanks to 75 characters and then adds '|', so a shorter text gives a
  // 76-character line; a text of 75 characters or more gets no blanks, so its bar follows it
  // directly and the line runs past 76.
  return Text + std::string(Text.size() < 75 ? 75 - Text.size() : 0, ' ') + "|";
}

// The top border has 1 + 27 + 17 + 30 + 1 = 76 characters, the same width as every padded line and
// the bottom border.
const std::string Top =
    "+" + std::string(27, '=') + "VEDO BUG DETECTED" + std::string(30, '=') + "+";
// 1 + 74 + 1 = 76 characters, matching the top border.
const std::string Bottom = "+" + std::string(74, '=') + "+";

// Builds the ten lines expected on standard error: the top border, the position line, six fixed
// instruction lines, the line ending in the failure name, and the bottom border. Later tests check
// index 1 and index 8 of this layout.
std::vector<std::string> Box(const std::string &Position_Line, const std::string &Version_Line) {
  return {Top,
          Boxed(Position_Line),
          Boxed("| Please submit bug report by email to vedo-bugs@example.org"),
          Boxed("| Use a subject line meaningful to you and us to track the bug"),
          Boxed("| Include full sources in ASCII in a format compatible with vedosplit"),
          Boxed("| First line of sources must be marked by an Ada -- comment line"),
          Boxed("| Last line of sources must be last line of email message (no signature!)"),
          Boxed("| See vedoinfo.txt file for more info on procedure for submitting bugs"),
          Boxed(Version_Line),
          Bottom};
}

// getline drops each '\n', and a last line without one still becomes an element, so empty output
// gives an empty vector.
std::vector<std::string> Split_Lines(const std::string &Text) {
  std::vector<std::string> Lines;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);)
    Lines.push_back(Line);
  return Lines;
}

// Each test starts with no current error node and no stored assertion message, so the report has
// no position and no "at" part unless the test sets them.
class Internal_Error_Report : public ::testing::Test {
protected:
  void SetUp() override {
    Options::Initialize();
    Namet::Initialize();
    Sinput::Initialize();
    Atree::Elaborate_Body();
    Atree::Initialize();
    Errout::Elaborate_Body();
    Errout::Initialize();
    Atree::Current_Error_Node = Empty;
    Types::Last_Assert_Message.clear();
  }
  // Turns debug flag k off and clears the assertion message so that no test sees another test's
  // settings, and drops the source files a test has loaded.
  void TearDown() override {
    Debug::Set_Debug_Flag('k', false);
    Types::Last_Assert_Message.clear();
    Sinput::Initialize();
  }

  // Runs the report from column 1; it must end by abandoning the file.
  static Captured Report(std::string_view Failure) {
    return Capture([&] {
      // The expected lines assume the report starts at output column 1.
      Output::Current_Column = 1;
      // The abort must throw Unrecoverable_Error in every case, including when the box is left
      // out.
      EXPECT_THROW(Compiler_Abort::Abort_Compiler(Failure), Types::Unrecoverable_Error);
    });
  }
};

} // namespace

// With no node and no assertion message, the position line says no position is known and the
// version line ends with the bare failure name. Nothing goes to standard output, and every line is
// exactly 76 characters.
TEST_F(Internal_Error_Report, WithoutAPositionAndWithoutAnAssertionMessage) {
  Captured C = Report("Constraint_Error");
  EXPECT_EQ(C.Out, "");
  EXPECT_EQ(Split_Lines(C.Err), Box("| No source file position information available",
                                    "| 3.05 (960607) (i386-OS2-EMX) Constraint_Error"));
  for (const std::string &Line : Split_Lines(C.Err))
    EXPECT_EQ(Line.size(), 76u) << Line;
}

TEST_F(Internal_Error_Report, NamesTheNodesPositionAndTheFailedCheck) {
  // mkdtemp fills in the XXXXXX in place and returns null on failure.
  char Dir[] = "/tmp/vedo_abort_XXXXXX";
  ASSERT_NE(mkdtemp(Dir), nullptr);
  std::filesystem::path Old = std::filesystem::current_path();
  // The test moves into the new directory and searches the primary directory plus one empty search
  // entry, so that p.adb, written next, is found there.
  std::filesystem::current_path(Dir);
  Osint::Current_Main_Name = No_Name;
  Osint::Search_Primary_Directory = true;
  Osint::Src_Search_Directories.Init();
  Osint::Src_Search_Directories.Set_Last(0);
  Osint::Src_Search_Directories[0] = "";
  std::ofstream("p.adb") << "procedure P is\n";
  Source_File_Index X = Sinput::Load_Source_File([] {
    Namet::Set_Name_Buffer("p.adb");
    return Namet::Find_Name();
  }());
  Atree::Current_Error_Node = Atree::New_Node(N_IDENTIFIER, Sinput::Source_First(X) + 4);
  try {
    pragma_Assert(false);
  } catch (const Types::Assert_Failure &) {
  }
  std::string Check = Types::Last_Assert_Message;
  Captured C = Report("Assert_Failure");
  // The working directory is restored and the directory removed before any ASSERT can end the test
  // early.
  std::filesystem::current_path(Old);
  std::filesystem::remove_all(Dir);

  std::vector<std::string> Lines = Split_Lines(C.Err);
  ASSERT_EQ(Lines.size(), 10u);
  EXPECT_EQ(Lines[1], Boxed("| Error detected at \"p.adb\", line 1:5"));
  EXPECT_EQ(Lines[8], Boxed("| 3.05 (960607) (i386-OS2-EMX) Assert_Failure at " + Check));
}

// Once an error has been counted, the box is left out entirely, though the abort still throws.
// Debug flag k brings the whole ten-line box back.
TEST_F(Internal_Error_Report, LeftOutAfterErrorsUnlessDebugFlagK) {
  Errout::Errors_Detected = 1;
  EXPECT_EQ(Report("Program_Error").Err, "");
  Debug::Set_Debug_Flag('k', true);
  EXPECT_EQ(Split_Lines(Report("Program_Error").Err).size(), 10u);
}

TEST_F(Internal_Error_Report, ALineThatReachesColumn76GetsItsBarRightAfterIt) {
  // The version prefix up to and including "at " is 49 characters. With 60 more the text reaches
  // 109, so Boxed would add no blanks and the bar comes straight after the last x.
  Types::Last_Assert_Message = std::string(60, 'x');
  std::vector<std::string> Lines = Split_Lines(Report("Assert_Failure").Err);
  ASSERT_EQ(Lines.size(), 10u);
  EXPECT_EQ(Lines[8],
            "| 3.05 (960607) (i386-OS2-EMX) Assert_Failure at " + std::string(60, 'x') + "|");
}
