// Writing the stored messages: brief lines, verbose output, the full
// listing, immediate output and the summary.
#include "errout_fixture.h"

using namespace Errout_Test;
using Test_Support::Capture;
using Test_Support::Captured;

namespace {

// Runs Finalize with both standard streams captured, so each test can check what went to standard
// output and to standard error separately.
Captured Finalized() {
  return Capture([] { Errout::Finalize(); });
}

// Builds Count lines, each ending in a newline, so the loaded file has exactly Count lines for the
// summary's line count.
std::string Lines(int Count) {
  std::string Text;
  for (int J = 1; J <= Count; J++)
    Text += "line " + std::to_string(J) + " of the text\n";
  return Text;
}

} // namespace

// Without verbose mode, each message goes to standard error as file:line:column, sorted by
// location rather than posting order, with the column padded to two digits. The trailing '?' makes
// a warning: it is dropped from the text, and "warning: " is added.
TEST_F(Diagnostics, BriefLinesGoToStandardError) {
  Source_File_Index X = Load("name.adb", Lines(12));
  Errout::Compiler_State = Errout::ANALYZING;
  Errout::Post_Message("text?", At(X, 12, 5));
  Errout::Post_Message("other", At(X, 3, 12));
  Captured C = Finalized();
  EXPECT_EQ(C.Err, "name.adb:3:12: other\n"
                   "name.adb:12:05: warning: text\n");
  EXPECT_EQ(C.Out, "");
}

TEST_F(Diagnostics, VerboseOutputFlagsTheColumns) {
  Source_File_Index X = Load("v.adb", "procedure V is\n"
                                      "   A := B + C;\n"
                                      "\tD := 1;\n"
                                      "abcdefghij\n"
                                      "end V;\n");
  Errout::Compiler_State = Errout::ANALYZING;
  Options::Verbose_Mode = true;
  // The flag line under a source line marks each message's column. Two messages on one line are
  // numbered 1 and 2 in column order, so "first" at column 4 lands eleven places in: eight for the
  // "     2. " prefix plus three.
  Errout::Post_Message("first", At(X, 2, 4));
  Errout::Post_Message("second", At(X, 2, 9));
  // The flag line copies the tab from the source line, so the '|' lines up under column 2 whatever
  // the tab width.
  Errout::Post_Message("tabbed", At(X, 3, 2));
  // Ten messages on one line: the flags run 1 to 9, and the tenth is shown as '|'.
  for (int32_t J = 1; J <= 10; J++)
    Errout::Post_Message("m" + std::to_string(J), At(X, 4, J));
  Captured C = Finalized();
  std::string Ten_Messages;
  for (int J = 1; J <= 10; J++)
    Ten_Messages += "        >>> m" + std::to_string(J) + "\n";
  // The summary's line count stays on standard output, while the error count, 13 (2 + 1 + 10),
  // goes to standard error after it.
  EXPECT_EQ(C.Out, "\n"
                   "     2.    A := B + C;\n"
                   "           1    2\n"
                   "        >>> first\n"
                   "        >>> second\n"
                   "\n"
                   "     3. \tD := 1;\n"
                   "        \t|\n"
                   "        >>> tabbed\n"
                   "\n"
                   "     4. abcdefghij\n"
                   "        123456789|\n" +
                       Ten_Messages +
                       "\n"
                       " 5 lines: ");
  EXPECT_EQ(C.Err, "13 errors\n");
}

TEST_F(Diagnostics, SummarySplitsItsLineBetweenTheStreams) {
  struct Case {
    const char *Title;
    int Line_Count;
    int Errors, Warnings;
    bool Brief;
    const char *Out_Tail, *Err_Tail;
  };
  // With no message the whole summary, "No errors" included, stays on standard output. With
  // messages and no -b, only the counts move to standard error. A count of one takes the singular:
  // "1 line", "1 error", "1 warning".
  const Case Cases[] = {
      {"no message", 3, 0, 0, false, " 3 lines: No errors\n", ""},
      {"one line", 1, 0, 0, false, " 1 line: No errors\n", ""},
      {"errors and a warning", 250, 3, 1, false, "\n 250 lines: ", "3 errors, 1 warning\n"},
      {"one error, warnings", 250, 1, 2, false, "\n 250 lines: ", "1 error, 2 warnings\n"},
      {"-b keeps it on standard output", 250, 1, 0, true, "\n 250 lines: 1 error\n", ""},
  };
  // Each case writes its own file name because the temporary directory stays the same for all
  // cases; the -b case is the fifth, so its file is s4.adb.
  int N = 0;
  for (const Case &K : Cases) {
    // Restarts the sources and messages so that the counts of one case do not carry into the next.
    Sinput::Initialize();
    Errout::Initialize();
    Options::Verbose_Mode = true;
    Options::Brief_Messages = K.Brief;
    Source_File_Index X = Load("s" + std::to_string(N++) + ".adb", Lines(K.Line_Count));
    Errout::Compiler_State = Errout::ANALYZING;
    int32_t Line = 1;
    for (int J = 0; J < K.Errors; J++)
      Errout::Post_Message("error", At(X, Line++, 1));
    for (int J = 0; J < K.Warnings; J++)
      Errout::Post_Message("warning?", At(X, Line++, 1));
    Captured C = Finalized();
    EXPECT_TRUE(C.Out.ends_with(K.Out_Tail)) << K.Title << ": " << C.Out;
    // Under -b the error count stays on standard output, and standard error holds only the brief
    // line of the one error.
    if (K.Brief) {
      EXPECT_EQ(C.Err, "s4.adb:1:01: error\n") << K.Title;
    } else {
      EXPECT_EQ(C.Err, K.Err_Tail) << K.Title;
    }
  }
}

// With both options, brief lines go to standard error while the verbose listing and the whole
// summary go to standard output, as in the -b summary case.
TEST_F(Diagnostics, BriefAndVerboseTogether) {
  Source_File_Index X = Load("b.adb", "x := 1;\ny;\n");
  Options::Verbose_Mode = true;
  Options::Brief_Messages = true;
  Errout::Post_Message("bad", At(X, 2, 1));
  Captured C = Finalized();
  EXPECT_EQ(C.Err, "b.adb:2:01: bad\n");
  EXPECT_EQ(C.Out, "\n"
                   "     2. y;\n"
                   "        |\n"
                   "        >>> bad\n"
                   "\n"
                   " 2 lines: 1 error\n");
}

TEST_F(Diagnostics, TheErrorLimitIsReportedAfterTheSummary) {
  Source_File_Index X = Load("p.adb", "1\n2\n");
  Options::Error_Limit = 2;
  Errout::Post_Message("one", At(X, 1, 1));
  // The posting that reaches the limit is still stored before Unrecoverable_Error is thrown, so
  // both messages are written.
  EXPECT_THROW(Errout::Post_Message("two", At(X, 2, 1)), Types::Unrecoverable_Error);
  EXPECT_EQ(Finalized().Err, "p.adb:1:01: one\n"
                             "p.adb:2:01: two\n"
                             "fatal error: maximum errors reached\n");
  // Finalize can run again on the same messages; in verbose mode the fatal line follows the count
  // on standard error.
  Options::Verbose_Mode = true;
  EXPECT_EQ(Finalized().Err, "2 errors\n"
                             "fatal error: maximum errors reached\n");
}

// a.adb, loaded first, is listed first even though its message was posted second. Only the block
// of the other file starts with the "Error messages for source file" header.
TEST_F(Diagnostics, MessagesOfOtherFilesGetAHeader) {
  Source_File_Index A = Load("a.adb", "aaa\n");
  Source_File_Index B = Load("b.adb", "bbb\n");
  Errout::Compiler_State = Errout::ANALYZING;
  Options::Verbose_Mode = true;
  Errout::Post_Message("in b", At(B, 1, 1));
  Errout::Post_Message("in a", At(A, 1, 2));
  Captured C = Finalized();
  EXPECT_EQ(C.Out, "\n"
                   "     1. aaa\n"
                   "         |\n"
                   "        >>> in a\n"
                   "\n"
                   "==============Error messages for source file: b.adb\n"
                   "     1. bbb\n"
                   "        |\n"
                   "        >>> in b\n"
                   "\n"
                   " 1 line: ");
  EXPECT_EQ(C.Err, "2 errors\n");
}

TEST_F(Diagnostics, FullListingFollowsThePragmasListAndPage) {
  Source_File_Index X = Load("p.adb", "procedure P is\n"
                                      "   pragma List (Off);\n"
                                      "   X : Integer;\n"
                                      "   Y : Integer;\n"
                                      "   pragma List (On);\n"
                                      "   pragma Page;\n"
                                      "begin\n"
                                      "end P;\n");
  Source_File_Index Q = Load("q.adb", "qqq\n");
  // Loading q.adb made it current; p.adb is made current again, and the summary counts its 8
  // lines.
  Make_Current(X);
  auto Add = [](Errout::List_Pragma_Kind Kind, Source_Location Loc) {
    Errout::List_Pragmas.Increment_Last();
    Errout::List_Pragmas[Errout::List_Pragmas.Last()] = {Kind, Loc};
  };
  Add(Errout::LIST_ON, At(X, 2, 4));
  Add(Errout::LIST_OFF, At(X, 2, 21));
  Add(Errout::LIST_ON, At(X, 5, 4));
  Add(Errout::PAGE, At(X, 6, 15));
  Options::Full_Listing = true;
  Errout::Post_Message("bad", At(X, 4, 4));
  Errout::Post_Message("there", At(Q, 1, 1));
  Captured C = Finalized();
  EXPECT_EQ(C.Out, "\n"
                   "     1. procedure P is\n"
                   "     2.    pragma List (Off);\n"
                   "     4.    Y : Integer;\n"
                   "           |\n"
                   "        >>> bad\n"
                   "\n"
                   "     5. pragma List (On);\n"
                   "     6.    pragma Page;\f\n"
                   "     7. begin\n"
                   "     8. end P;\n"
                   "\n"
                   "==============Error messages for source file: q.adb\n"
                   "     1. qqq\n"
                   "        |\n"
                   "        >>> there\n"
                   "\n"
                   " 8 lines: ");
  EXPECT_EQ(C.Err, "2 errors\n");
}

// With Immediate_Messages the message is written to standard output during Post_Message and
// counted at once. Finalize then writes nothing to standard error: no brief line and no count.
TEST_F(Diagnostics, ImmediateOutputWritesEachMessageWhenPosted) {
  Source_File_Index X = Load("p.adb", "x\ny\n");
  Options::Immediate_Messages = true;
  Captured Posted = Capture([&] { Errout::Post_Message("bad", At(X, 2, 1)); });
  EXPECT_EQ(Posted.Out, "\n"
                        "     2. y\n"
                        "        |\n"
                        "        >>> bad\n");
  EXPECT_EQ(Errout::Errors_Detected, 1);
  EXPECT_EQ(Finalized().Err, "");
}

TEST_F(Diagnostics, WithoutFlagLinesEachMessageIsMarkedAtTheEnd) {
  Source_File_Index X = Load("p.adb", "x\ny\n");
  // Debug flag '2' leaves out the flag line under the source line, and pads the message with
  // blanks before the closing " <<<" marker.
  Debug_Flag Two('2');
  Options::Verbose_Mode = true;
  Errout::Post_Message("bad", At(X, 2, 1));
  EXPECT_EQ(Finalized().Out, "\n"
                             "     2. y\n"
                             "        >>> bad" +
                                 std::string(58, ' ') +
                                 " <<<\n"
                                 "\n"
                                 " 2 lines: ");
}
