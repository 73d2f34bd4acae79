// Round trip of re-created source.
//
// For every Ada file that `vedox -s` accepts without error, the source text
// that `vedox -s -dg` re-creates from its tree must parse again, and
// re-creating it again and again must reach a fixed point. A re-created text
// is the dump without its heading (the lines up to and including the dashes
// that underline it), written to a fresh file of the original's name; g1 is
// re-created from the original file, g2 from g1, g3 from g2, g4 from g3.
//
// Files that `vedox -s` rejects, and files of configuration pragmas alone,
// which hold no unit to re-create, are left out and counted.
//
// Every re-created text must parse with no message but the few listed in
// Allowed_Messages below: forms that the printer writes on purpose although
// the parser reports them.
//
// Fixed point: a based real literal is held as its digits, its exponent and
// its base, and written back as "B#1.0#E-D" when its digits come to one and
// as "(N.0*B**E)" otherwise (E a number, or "(-D)"). Read again, "2#1.0#E-2"
// has the digits 10 and so comes out in the second form, "(2.0*2**(-3))";
// and that form is no literal: it parses as a parenthesized product, which
// prints with blanks around its operators and its decimal literal written
// back in its own form ("(2.0E0 * 2 ** (-3))"). A text that holds the form
// "(N.0*B**E)" therefore changes once more before it stops changing. So g3
// must equal g4 for every file, and g2 must equal g3 for every file whose g2
// holds no such form. Re-creation is a function of the text alone (the file
// name is kept), so once two successive texts are equal all later ones are
// too, and the runs after the first repetition are not made.
//
// Two sets of files:
//   fixtures ROOT  the project's Ada files: every .ads, .adb and .ada file
//                  below ROOT/examples, ROOT/predefined and ROOT/tests, and
//                  every such file that an end-to-end case writes;
//   corpus DIR     every file of every legal test of the conformity-suite
//                  corpus ($VEDO_CORPUS, else DIR); when it is absent the
//                  program exits with status 77, which CTest reports as
//                  skipped.
//
// Usage: round_trip VEDOX fixtures ROOT [JOBS]
//        round_trip VEDOX corpus DIR [JOBS]
#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Skip_Status = 77;
constexpr int Time_Limit_Seconds = 60;
constexpr size_t Max_Line_Length = 200; // the parser's limit of a source line

// --- Running a program ----------------------------------------------------------

struct Run_Result {
  int Status = -1; // exit status, or -1 after a signal or the time limit
  int Signal = 0;
  bool Timed_Out = false;
  std::string Out, Err;
};

std::string Read_File(const fs::path &P) {
  std::ifstream F(P, std::ios::binary);
  std::ostringstream S;
  S << F.rdbuf();
  return S.str();
}

void Write_File(const fs::path &P, const std::string &Content) {
  fs::create_directories(P.parent_path());
  std::ofstream(P, std::ios::binary) << Content;
}

// Runs Argv in Dir, standard input from /dev/null, with a time limit. The
// caller keeps SIGCHLD blocked, so that the end of the child wakes the wait
// at once; the child runs with no signal blocked.
Run_Result Run(const std::vector<std::string> &Argv, const fs::path &Dir) {
  std::string Out = (Dir / ".out").string(), Err = (Dir / ".err").string();
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  posix_spawn_file_actions_addchdir_np(&Actions, Dir.c_str());
  posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&Actions, 1, Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&Actions, 2, Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawnattr_t Attributes;
  posix_spawnattr_init(&Attributes);
  sigset_t No_Signals;
  sigemptyset(&No_Signals);
  posix_spawnattr_setsigmask(&Attributes, &No_Signals);
  posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGMASK);
  std::vector<char *> Args;
  for (const std::string &A : Argv)
    Args.push_back(const_cast<char *>(A.c_str()));
  Args.push_back(nullptr);
  pid_t Child;
  int Spawn_Error = posix_spawn(&Child, Args[0], &Actions, &Attributes, Args.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  posix_spawnattr_destroy(&Attributes);
  Run_Result R;
  if (Spawn_Error != 0) {
    R.Err = std::string("cannot run ") + Args[0] + ": " + std::strerror(Spawn_Error);
    return R;
  }

  sigset_t Child_Ended;
  sigemptyset(&Child_Ended);
  sigaddset(&Child_Ended, SIGCHLD);
  timespec Deadline;
  clock_gettime(CLOCK_MONOTONIC, &Deadline);
  Deadline.tv_sec += Time_Limit_Seconds;
  int Status = 0;
  while (waitpid(Child, &Status, WNOHANG) != Child) {
    timespec Now, Left;
    clock_gettime(CLOCK_MONOTONIC, &Now);
    Left.tv_sec = Deadline.tv_sec - Now.tv_sec;
    Left.tv_nsec = Deadline.tv_nsec - Now.tv_nsec;
    if (Left.tv_nsec < 0) {
      Left.tv_sec--;
      Left.tv_nsec += 1'000'000'000;
    }
    if (Left.tv_sec < 0) {
      kill(Child, SIGKILL);
      waitpid(Child, &Status, 0);
      R.Timed_Out = true;
      break;
    }
    sigtimedwait(&Child_Ended, nullptr, &Left);
  }
  if (!R.Timed_Out) {
    if (WIFEXITED(Status))
      R.Status = WEXITSTATUS(Status);
    else if (WIFSIGNALED(Status))
      R.Signal = WTERMSIG(Status);
  }
  R.Out = Read_File(Out);
  R.Err = Read_File(Err);
  return R;
}

// A run that no input may cause, described; empty for a normal end.
std::string Abnormal_End(const Run_Result &R) {
  if (R.Timed_Out) return "no end within " + std::to_string(Time_Limit_Seconds) + " s";
  if (R.Signal) return "killed by signal " + std::to_string(R.Signal);
  // Reports on standard error (standard output holds re-created source,
  // whose string literals may say anything).
  for (const char *Mark : {"BUG DETECTED", "AddressSanitizer", "runtime error:", "LeakSanitizer",
                           "UndefinedBehaviorSanitizer"})
    if (R.Err.find(Mark) != std::string::npos) return std::string("report \"") + Mark + "\"";
  if (R.Status != 0 && R.Status != 1) return "exit status " + std::to_string(R.Status);
  return "";
}

std::vector<std::string> Lines(const std::string &S) {
  std::vector<std::string> R;
  std::istringstream In(S);
  std::string Line;
  while (std::getline(In, Line))
    R.push_back(Line);
  return R;
}

std::string First_Lines(const std::string &S, size_t N = 6) {
  std::string R;
  std::vector<std::string> All = Lines(S);
  for (size_t I = 0; I < All.size() && I < N; I++)
    R += "      " + All[I] + "\n";
  if (All.size() > N) R += "      ...\n";
  return R;
}

// --- Messages -------------------------------------------------------------------

// A message line "FILE:LINE:COLUMN: TEXT" taken apart; Line is 0 for a line
// of any other form.
struct Message {
  size_t Line = 0, Column = 0;
  std::string Text;
};

Message Parse_Message(const std::string &Line_Text, const std::string &File) {
  Message M;
  M.Text = Line_Text;
  if (Line_Text.rfind(File + ":", 0) != 0) return M;
  size_t Line_At = File.size() + 1;
  size_t Column_At = Line_Text.find(':', Line_At);
  size_t Text_At = Column_At == std::string::npos ? Column_At : Line_Text.find(':', Column_At + 1);
  if (Text_At == std::string::npos || Line_Text.compare(Text_At, 2, ": ") != 0) return M;
  M.Line = std::strtoul(Line_Text.c_str() + Line_At, nullptr, 10);
  M.Column = std::strtoul(Line_Text.c_str() + Column_At + 1, nullptr, 10);
  M.Text = Line_Text.substr(Text_At + 2);
  return M;
}

bool Is_Warning(const std::string &Message_Line) {
  return Message_Line.find(": warning: ") != std::string::npos;
}

std::string Trim(const std::string &S) {
  size_t First = S.find_first_not_of(' ');
  if (First == std::string::npos) return "";
  return S.substr(First, S.find_last_not_of(' ') - First + 1);
}

// The text of a source line before a message's column, and after it.
std::string Before(const std::string &Line, size_t Column) {
  return Line.substr(0, std::min(Line.size(), Column - 1));
}
std::string After(const std::string &Line, size_t Column) {
  return Column - 1 < Line.size() ? Line.substr(Column - 1) : "";
}

// The length of the word that starts at Line[At]: an identifier, or a string
// literal with its quotation marks ("" inside it stands for one quotation
// mark); 0 for anything else.
size_t Word_Length(const std::string &Line, size_t At) {
  size_t I = At;
  if (I < Line.size() && Line[I] == '"') {
    for (I++; I < Line.size(); I++) {
      if (Line[I] != '"') continue;
      if (I + 1 < Line.size() && Line[I + 1] == '"')
        I++;
      else
        return I + 1 - At;
    }
    return 0;
  }
  while (I < Line.size() && (std::isalnum(static_cast<unsigned char>(Line[I])) || Line[I] == '_'))
    I++;
  return I > At && std::isalpha(static_cast<unsigned char>(Line[At])) ? I - At : 0;
}

// The messages that a re-created text may give, each with the test that the
// line it points at really holds the form that explains it.
struct Allowed_Message {
  const char *Text;
  bool (*Fits)(const std::string &Line, size_t Column);
};

const Allowed_Message Allowed_Messages[] = {
    // A variant part closes with "end case" and no semicolon.
    {"missing \";\"",
     [](const std::string &Line, size_t Column) {
       return Trim(Before(Line, Column)) == "end case" && Trim(After(Line, Column)).empty();
     }},
    // A mod clause stands on the line of "use record" with no semicolon.
    {"missing \";\"",
     [](const std::string &Line, size_t Column) {
       std::string Text = Trim(Before(Line, Column));
       return Text.rfind("for ", 0) == 0 && Text.find(" use record at mod ") != std::string::npos &&
              Trim(After(Line, Column)).empty();
     }},
    // An identifier or a string literal cannot be split without changing
    // the tree. When it does not fit after the text before it the printer
    // starts a line for it, indented beyond the construct; one longer than
    // the room that indentation leaves makes the line too long whatever
    // follows it (the longest identifiers and literals of a source fill its
    // lines, whose limit is the same).
    {"this line is too long",
     [](const std::string &Line, size_t) {
       size_t Indentation = Line.find_first_not_of(' ');
       return Line.size() > Max_Line_Length && Indentation != std::string::npos &&
              Indentation + Word_Length(Line, Indentation) > Max_Line_Length;
     }},
};

// The messages of one parse of a re-created text that are not allowed, each
// with the source line it points at.
std::string Unexpected_Messages(const Run_Result &R, const std::string &File,
                                const std::string &Text) {
  std::vector<std::string> Source = Lines(Text);
  std::string Problems;
  for (const std::string &Line_Text : Lines(R.Err)) {
    Message M = Parse_Message(Line_Text, File);
    bool Allowed = false;
    if (M.Line >= 1 && M.Line <= Source.size() && M.Column >= 1)
      for (const Allowed_Message &A : Allowed_Messages)
        Allowed = Allowed || (M.Text == A.Text && A.Fits(Source[M.Line - 1], M.Column));
    if (Allowed) continue;
    Problems += "      " + Line_Text + "\n";
    if (M.Line >= 1 && M.Line <= Source.size())
      Problems += "        | " + Source[M.Line - 1] + "\n";
  }
  if (R.Status != 0 && Problems.empty() && R.Err.empty())
    Problems = "      exit status " + std::to_string(R.Status) + " without a message\n";
  return Problems;
}

// --- Re-created texts -----------------------------------------------------------

// The re-created text of a dump: everything after the dashes that underline
// the heading "Source recreated from tree for ...". Sets Found when the dump
// has that heading.
std::string Recreated_Text(const std::string &Dump, bool &Found) {
  const std::string Heading = "Source recreated from tree for ";
  Found = false;
  size_t At = Dump.find(Heading);
  if (At == std::string::npos || (At > 0 && Dump[At - 1] != '\n')) return "";
  size_t Underline = Dump.find('\n', At);
  if (Underline == std::string::npos) return "";
  size_t End = Dump.find('\n', Underline + 1);
  if (End == std::string::npos) return "";
  std::string Dashes = Dump.substr(Underline + 1, End - Underline - 1);
  if (Dashes.empty() || Dashes.find_first_not_of('-') != std::string::npos) return "";
  Found = true;
  return Dump.substr(End + 1);
}

// True when Text holds a real value in the form "(N.0*B**E)", E being a
// number or a parenthesized negative number, that the printer writes for a
// value with a power of its base as denominator.
bool Holds_Based_Real_Form(const std::string &Text) {
  auto Digits = [&](size_t &I) {
    size_t Start = I;
    while (I < Text.size() && std::isdigit(static_cast<unsigned char>(Text[I])))
      I++;
    return I > Start;
  };
  for (size_t At = Text.find('('); At != std::string::npos; At = Text.find('(', At + 1)) {
    size_t I = At + 1;
    if (!Digits(I) || Text.compare(I, 3, ".0*") != 0) continue;
    I += 3;
    if (!Digits(I) || Text.compare(I, 2, "**") != 0) continue;
    I += 2;
    if (I < Text.size() && (Text[I] == '(' || std::isdigit(static_cast<unsigned char>(Text[I]))))
      return true;
  }
  return false;
}

// The first line where two texts differ, shown from both.
std::string First_Difference(const std::string &A, const std::string &B) {
  std::vector<std::string> LA = Lines(A), LB = Lines(B);
  for (size_t I = 0; I < std::max(LA.size(), LB.size()); I++) {
    std::string X = I < LA.size() ? LA[I] : "<end>", Y = I < LB.size() ? LB[I] : "<end>";
    if (X != Y)
      return "      line " + std::to_string(I + 1) + ":\n        < " + X + "\n        > " + Y +
             "\n";
  }
  return "";
}

// --- One file -------------------------------------------------------------------

// What became of one file.
enum Outcome { Rejected, No_Unit, Passed, Failed };

struct File_Result {
  Outcome What = Failed;
  int Fixed_At = 0;     // the K of the first gK equal to the text before it
  std::string Failures; // for Failed
};

File_Result Fail(std::string Text) { return {Failed, 0, std::move(Text)}; }

File_Result Check_File(const fs::path &Source, const std::string &Vedox, const fs::path &Work) {
  fs::create_directories(Work);
  Run_Result R = Run({Vedox, "-s", "-dg", Source.string()}, Work);
  std::string Problem = Abnormal_End(R);
  if (!Problem.empty()) return Fail("  original: " + Problem + "\n" + First_Lines(R.Err + R.Out));
  bool Errors = R.Status != 0;
  for (const std::string &Line : Lines(R.Err))
    Errors = Errors || !Is_Warning(Line);
  if (Errors) return {Rejected, 0, ""};
  if (R.Out.empty()) return {No_Unit, 0, ""}; // configuration pragmas alone

  bool Found;
  std::vector<std::string> G = {"", Recreated_Text(R.Out, Found)}; // G[K] is gK
  if (!Found) return Fail("  original: no re-created source\n" + First_Lines(R.Out));
  const std::string Name = Source.filename().string();
  for (int K = 2; K <= 4; K++) {
    fs::path Dir = Work / ("g" + std::to_string(K - 1));
    Write_File(Dir / Name, G[K - 1]);
    R = Run({Vedox, "-s", "-dg", Name}, Dir);
    std::string What = "  g" + std::to_string(K - 1) + " parsed again: ";
    Problem = Abnormal_End(R);
    if (!Problem.empty()) return Fail(What + Problem + "\n" + First_Lines(R.Err + R.Out));
    std::string Messages = Unexpected_Messages(R, Name, G[K - 1]);
    if (!Messages.empty()) return Fail(What + "messages\n" + Messages);
    G.push_back(Recreated_Text(R.Out, Found));
    if (!Found) return Fail(What + "no re-created source\n" + First_Lines(R.Out));
    if (G[K] == G[K - 1]) return {Passed, K, ""}; // and so every later text
    if (K == 3 && !Holds_Based_Real_Form(G[2]))
      return Fail("  g2 and g3 differ\n" + First_Difference(G[2], G[3]));
  }
  return Fail("  g3 and g4 differ\n" + First_Difference(G[3], G[4]));
}

// --- The sets of files ----------------------------------------------------------

struct Input {
  fs::path Path;
  std::string Shown; // the name that reports give it
};

bool Is_Ada_File(const fs::path &P) {
  std::string E = P.extension().string();
  return E == ".ads" || E == ".adb" || E == ".ada";
}

std::vector<std::string> Split(const std::string &S, char Sep) {
  std::vector<std::string> R;
  std::string Item;
  std::istringstream In(S);
  while (std::getline(In, Item, Sep))
    R.push_back(Item);
  return R;
}

// The Ada files that an end-to-end case writes ("--- file NAME" sections;
// "-n" drops the last line feed), written below Dir.
void Extract_Case_Files(const fs::path &Case, const std::string &Shown, const fs::path &Dir,
                        std::vector<Input> &Files) {
  std::istringstream In(Read_File(Case));
  std::string Line, Name, Content;
  bool In_File = false, Drop_Newline = false;
  auto Finish = [&] {
    if (!In_File) return;
    if (Drop_Newline && !Content.empty() && Content.back() == '\n') Content.pop_back();
    Write_File(Dir / Name, Content);
    Files.push_back({Dir / Name, Shown + ": file " + Name});
  };
  while (std::getline(In, Line)) {
    if (Line.rfind("--- ", 0) == 0) {
      Finish();
      std::vector<std::string> Words = Split(Line.substr(4), ' ');
      In_File = Words.size() >= 2 && Words[0] == "file" && Is_Ada_File(Words[1]);
      Drop_Newline = std::find(Words.begin(), Words.end(), "-n") != Words.end();
      Name = In_File ? Words[1] : "";
      Content.clear();
    } else if (In_File) {
      Content += Line + "\n";
    }
  }
  Finish();
}

std::vector<Input> Fixture_Files(const fs::path &Root, const fs::path &Scratch) {
  std::vector<Input> Files;
  int Cases = 0;
  for (const char *Folder : {"examples", "predefined", "tests"}) {
    if (!fs::exists(Root / Folder)) continue;
    for (const auto &E : fs::recursive_directory_iterator(Root / Folder)) {
      if (!E.is_regular_file()) continue;
      std::string Shown = fs::relative(E.path(), Root).string();
      if (Is_Ada_File(E.path()))
        Files.push_back({E.path(), Shown});
      else if (E.path().extension() == ".test")
        Extract_Case_Files(E.path(), Shown, Scratch / std::to_string(Cases++), Files);
    }
  }
  return Files;
}

// The files of the legal tests of the corpus: column 2 of the manifest's
// rows whose column 4 is "legal".
std::vector<Input> Corpus_Files(const fs::path &Corpus) {
  std::set<std::string> Names;
  std::vector<std::string> Rows = Lines(Read_File(Corpus / "manifest.tsv"));
  for (size_t I = 1; I < Rows.size(); I++) {
    std::vector<std::string> Cols = Split(Rows[I], '\t');
    if (Cols.size() < 4 || Cols[3] != "legal") continue;
    for (const std::string &F : Split(Cols[1], ','))
      if (!F.empty()) Names.insert(F);
  }
  std::vector<Input> Files;
  for (const std::string &N : Names)
    Files.push_back({Corpus / N, N});
  return Files;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 4 || (std::string(argv[2]) != "fixtures" && std::string(argv[2]) != "corpus")) {
    std::cerr << "usage: round_trip VEDOX fixtures|corpus DIR [JOBS]\n";
    return 2;
  }
  std::string Vedox = fs::absolute(argv[1]);
  bool Corpus_Mode = std::string(argv[2]) == "corpus";
  int Jobs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 2;
  // The round trip checks printing, and it starts thousands of runs: the
  // leak scan at the end of each run of a sanitized build would cost more
  // than the run itself. The corpus check keeps it.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 0);

  std::vector<Input> Files;
  fs::path Corpus = getenv("VEDO_CORPUS") ? fs::path(getenv("VEDO_CORPUS")) : fs::path(argv[3]);
  if (Corpus_Mode && !fs::exists(Corpus / "manifest.tsv")) {
    std::cout << "corpus not found at " << Corpus << ": skipped\n";
    return Skip_Status;
  }
  char Template[] = "/tmp/vedo_round_trip_XXXXXX";
  if (!mkdtemp(Template)) {
    std::perror("mkdtemp");
    return 2;
  }
  fs::path Work_Root = Template;
  if (Corpus_Mode)
    Files = Corpus_Files(fs::canonical(Corpus));
  else
    Files = Fixture_Files(fs::canonical(argv[3]), Work_Root / "cases");

  // SIGCHLD stays blocked, so that Run and the loop below wait for it.
  sigset_t Child_Ended;
  sigemptyset(&Child_Ended);
  sigaddset(&Child_Ended, SIGCHLD);
  sigprocmask(SIG_BLOCK, &Child_Ended, nullptr);

  // Up to Jobs files at once, each checked by a child process of its own that
  // leaves its result in a file named after the file's index: a line with
  // the outcome and the fixed point, then the failures.
  size_t Next = 0, Running = 0;
  std::set<pid_t> Children;
  while (Next < Files.size() || Running > 0) {
    while (Running < static_cast<size_t>(Jobs) && Next < Files.size()) {
      size_t Index = Next++;
      pid_t Child = fork();
      if (Child == 0) {
        fs::path Work = Work_Root / std::to_string(Index);
        File_Result R = Check_File(Files[Index].Path, Vedox, Work);
        std::ofstream(Work_Root / (std::to_string(Index) + ".result"))
            << R.What << ' ' << R.Fixed_At << '\n'
            << R.Failures;
        std::error_code Ignored;
        fs::remove_all(Work, Ignored);
        _exit(0);
      }
      if (Child < 0) {
        std::perror("fork");
        return 2;
      }
      Children.insert(Child);
      Running++;
    }
    int Status;
    pid_t Done = wait(&Status);
    if (Done > 0 && Children.erase(Done)) Running--;
  }

  int Count[4] = {}, Fixed_At[5] = {};
  for (size_t I = 0; I < Files.size(); I++) {
    std::istringstream Result(Read_File(Work_Root / (std::to_string(I) + ".result")));
    int What = Failed, K = 0;
    if (!(Result >> What >> K) || What < Rejected || What > Failed) What = Failed;
    Count[What]++;
    if (What == Passed && K >= 2 && K <= 4) Fixed_At[K]++;
    if (What == Failed) {
      std::string Failures((std::istreambuf_iterator<char>(Result.ignore(1))),
                           std::istreambuf_iterator<char>());
      std::cout << Files[I].Shown << ":\n" << (Failures.empty() ? "  no result\n" : Failures);
    }
  }
  std::error_code Ignored;
  fs::remove_all(Work_Root, Ignored);
  std::cout << Count[Passed] + Count[Failed] << " files round-tripped, " << Count[Failed]
            << " failed (fixed point: g1 = g2 " << Fixed_At[2] << ", g2 = g3 " << Fixed_At[3]
            << ", g3 = g4 " << Fixed_At[4] << "); left out: " << Count[Rejected]
            << " rejected by vedox -s, " << Count[No_Unit] << " without a unit\n";
  return Count[Failed] == 0 && Count[Passed] > 0 ? 0 : 1;
}
