// Syntax check of the conformity-suite corpus.
//
// Runs `vedox -s -dk` over every file of the corpus (tests and support
// units). Every file, legal or not, must end with status 0 or 1, without a
// signal, an internal-error report, a sanitizer report or a hang. Every file
// of a legal test must give no error (status 0, nothing on standard error
// but warnings). A legal file holding several compilation units is also cut
// with `vedox -s -u` and `vedosplit` in a fresh directory, and each piece
// must then pass `vedox -s` on its own.
//
// The corpus is not part of this project: it is looked for in $VEDO_CORPUS,
// then at CORPUS_DEFAULT. When it is absent the check exits with status 77,
// which CTest reports as skipped.
//
// Usage: corpus_check VEDOX VEDOSPLIT CORPUS_DEFAULT [JOBS]
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Skip_Status = 77;
constexpr int Time_Limit_Seconds = 120;

struct Run_Result {
  int Status = -1;  // exit status, or -1 after a signal or the time limit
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

// Runs Argv in Dir with standard input from Stdin_File (or /dev/null).
Run_Result Run(const std::vector<std::string> &Argv, const fs::path &Dir,
               const std::string &Stdin_File = "/dev/null") {
  fs::path Out = Dir / ".out", Err = Dir / ".err";
  pid_t Child = fork();
  if (Child == 0) {
    if (chdir(Dir.c_str()) != 0) _exit(127);
    alarm(Time_Limit_Seconds);
    int In = open(Stdin_File.c_str(), O_RDONLY);
    int O = open(Out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int E = open(Err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (In < 0 || O < 0 || E < 0) _exit(127);
    dup2(In, 0);
    dup2(O, 1);
    dup2(E, 2);
    std::vector<char *> Args;
    for (const std::string &A : Argv) Args.push_back(const_cast<char *>(A.c_str()));
    Args.push_back(nullptr);
    execv(Args[0], Args.data());
    _exit(127);
  }
  Run_Result R;
  int Status = 0;
  waitpid(Child, &Status, 0);
  // The alarm set before exec ends a run that outlives the time limit.
  if (WIFSIGNALED(Status) && WTERMSIG(Status) == SIGALRM) R.Timed_Out = true;
  if (!R.Timed_Out) {
    if (WIFEXITED(Status)) R.Status = WEXITSTATUS(Status);
    else if (WIFSIGNALED(Status)) R.Signal = WTERMSIG(Status);
  }
  R.Out = Read_File(Out);
  R.Err = Read_File(Err);
  return R;
}

std::string First_Lines(const std::string &S, int N = 6) {
  std::string R;
  std::istringstream In(S);
  std::string Line;
  while (N-- > 0 && std::getline(In, Line)) R += "      " + Line + "\n";
  return R;
}

// Problems that no input may cause.
std::string Robustness_Problem(const Run_Result &R) {
  if (R.Timed_Out) return "no end within the time limit";
  if (R.Signal) return "killed by signal " + std::to_string(R.Signal);
  for (const char *Mark : {"BUG DETECTED", "internal error", "AddressSanitizer", "runtime error:",
                           "LeakSanitizer", "UndefinedBehaviorSanitizer"})
    if (R.Out.find(Mark) != std::string::npos || R.Err.find(Mark) != std::string::npos)
      return std::string("report \"") + Mark + "\"";
  if (R.Status != 0 && R.Status != 1) return "exit status " + std::to_string(R.Status);
  return "";
}

bool Has_Error_Line(const std::string &Err) {
  std::istringstream In(Err);
  std::string Line;
  while (std::getline(In, Line))
    if (Line.find(": warning: ") == std::string::npos) return true;
  return false;
}

struct Job {
  std::string File;  // relative to the corpus
  bool Legal;
};

// Checks one file; returns the text of its failures (empty when it passes).
std::string Check_File(const Job &J, const fs::path &Corpus, const std::string &Vedox,
                       const std::string &Vedosplit, const fs::path &Work) {
  std::string Failures;
  fs::path Source = Corpus / J.File;
  fs::create_directories(Work);

  Run_Result R = Run({Vedox, "-s", "-dk", Source.string()}, Work);
  std::string Problem = Robustness_Problem(R);
  if (!Problem.empty()) Failures += "  vedox -s -dk: " + Problem + "\n" + First_Lines(R.Err + R.Out);
  else if (J.Legal && (R.Status != 0 || Has_Error_Line(R.Err)))
    Failures += "  vedox -s: legal file rejected\n" + First_Lines(R.Err + R.Out);
  if (!J.Legal || !Failures.empty()) return Failures;

  // Several units: split them and check each piece alone.
  Run_Result L = Run({Vedox, "-s", "-u", Source.string()}, Work);
  size_t Units = 0;
  for (size_t P = 0; (P = L.Out.find("Unit ", P)) != std::string::npos; P++) Units++;
  if (L.Status != 0 || Units < 2) return Failures;
  fs::path Split_Dir = Work / "split";
  fs::create_directories(Split_Dir);
  std::ofstream(Work / "listing", std::ios::binary) << L.Out;
  Run_Result S = Run({Vedosplit, Source.string(), Split_Dir.string()}, Work,
                     (Work / "listing").string());
  if (S.Status != 0 || S.Signal || S.Timed_Out) {
    Failures += "  vedosplit failed\n" + First_Lines(S.Err + S.Out);
    return Failures;
  }
  for (const auto &Piece : fs::directory_iterator(Split_Dir)) {
    Run_Result P = Run({Vedox, "-s", "-dk", Piece.path().string()}, Split_Dir);
    std::string Piece_Problem = Robustness_Problem(P);
    if (!Piece_Problem.empty() || P.Status != 0 || Has_Error_Line(P.Err))
      Failures += "  piece " + Piece.path().filename().string() + ": " +
                  (Piece_Problem.empty() ? "rejected" : Piece_Problem) + "\n" +
                  First_Lines(P.Err + P.Out);
  }
  return Failures;
}

std::vector<std::string> Split(const std::string &S, char Sep) {
  std::vector<std::string> R;
  std::string Item;
  std::istringstream In(S);
  while (std::getline(In, Item, Sep)) R.push_back(Item);
  if (!S.empty() && S.back() == Sep) R.push_back("");
  return R;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 4) {
    std::cerr << "usage: corpus_check VEDOX VEDOSPLIT CORPUS_DEFAULT [JOBS]\n";
    return 2;
  }
  std::string Vedox = fs::absolute(argv[1]), Vedosplit = fs::absolute(argv[2]);
  fs::path Corpus = getenv("VEDO_CORPUS") ? fs::path(getenv("VEDO_CORPUS")) : fs::path(argv[3]);
  int Jobs = argc > 4 ? std::max(1, std::atoi(argv[4])) : 2;
  if (!fs::exists(Corpus / "manifest.tsv")) {
    std::cout << "corpus not found at " << Corpus << ": skipped\n";
    return Skip_Status;
  }
  Corpus = fs::canonical(Corpus);

  // The files of every test, legal when every test naming them is legal;
  // the support units are legal.
  std::map<std::string, bool> Files;
  std::istringstream Manifest(Read_File(Corpus / "manifest.tsv"));
  std::string Line;
  std::getline(Manifest, Line);  // header
  while (std::getline(Manifest, Line)) {
    std::vector<std::string> Cols = Split(Line, '\t');
    if (Cols.size() < 12) continue;
    bool Legal = Cols[3] == "legal";
    for (const std::string &F : Split(Cols[1], ','))
      if (!F.empty()) {
        auto It = Files.find(F);
        Files[F] = It == Files.end() ? Legal : (It->second && Legal);
      }
    for (const std::string &F : Split(Cols[11], ','))
      if (!F.empty() && !Files.count(F)) Files[F] = true;
  }
  std::vector<Job> All;
  for (const auto &[File, Legal] : Files) All.push_back({File, Legal});

  char Template[] = "/tmp/vedo_corpus_XXXXXX";
  if (!mkdtemp(Template)) return 2;
  fs::path Work_Root = Template;

  // Up to Jobs checks at once, each in a child process of its own that
  // writes its failures to a file named after its index.
  size_t Next = 0, Running = 0;
  std::map<pid_t, size_t> Children;
  while (Next < All.size() || Running > 0) {
    while (Running < static_cast<size_t>(Jobs) && Next < All.size()) {
      size_t Index = Next++;
      pid_t Child = fork();
      if (Child == 0) {
        fs::path Work = Work_Root / std::to_string(Index);
        std::string Failures = Check_File(All[Index], Corpus, Vedox, Vedosplit, Work);
        std::ofstream(Work_Root / (std::to_string(Index) + ".result")) << Failures;
        std::error_code Ignored;
        fs::remove_all(Work, Ignored);
        _exit(0);
      }
      Children[Child] = Index;
      Running++;
    }
    int Status;
    pid_t Done = wait(&Status);
    if (Done > 0 && Children.erase(Done)) Running--;
  }

  int Failed = 0;
  for (size_t I = 0; I < All.size(); I++) {
    std::string Failures = Read_File(Work_Root / (std::to_string(I) + ".result"));
    if (!Failures.empty()) {
      Failed++;
      std::cout << All[I].File << (All[I].Legal ? " (legal)" : " (illegal)") << ":\n" << Failures;
    }
  }
  std::error_code Ignored;
  fs::remove_all(Work_Root, Ignored);
  std::cout << All.size() << " files checked, " << Failed << " with problems\n";
  return Failed == 0 ? 0 : 1;
}
