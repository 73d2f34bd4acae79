// Syntax-checking throughput of the whole program: runs `vedox -s` over one
// large generated file of varied Ada, and over every file of a corpus folder
// when one is given, and reports megabytes and lines per second and the peak
// memory of the checking process.
//
// Usage: bench_vedox_syntax VEDOX [MEGABYTES (default 32)] [CORPUS_DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One child run: wall time from fork to reap, the peak resident size that wait4 reports in
// ru_maxrss, and the exit code, or -1 when the child did not exit normally.
struct Measure {
  double Seconds = 0;
  long Peak_Kb = 0;
  int Status = 0;
};

Measure Run(const std::vector<std::string> &Argv) {
  // The child reopens its standard streams, which would write out a copy of
  // anything still buffered here.
  std::fflush(stdout);
  auto Start = std::chrono::steady_clock::now();
  pid_t Child = fork();
  // In the child, vedox's messages go to the null device so they do not mix with the report;
  // _exit(127) runs only if execv fails, and it skips the exit handlers of the copied parent
  // state.
  if (Child == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char *> Args;
    // execv takes char *const[]; the strings in Argv stay alive until exec has replaced the
    // process.
    for (const std::string &A : Argv) Args.push_back(const_cast<char *>(A.c_str()));
    Args.push_back(nullptr);
    execv(Args[0], Args.data());
    _exit(127);
  }
  int Status = 0;
  struct rusage Usage {};
  // wait4 both reaps the child and fills Usage, so the time includes process start-up and exit.
  wait4(Child, &Status, 0, &Usage);
  Measure M;
  M.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  M.Peak_Kb = Usage.ru_maxrss;
  M.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return M;
}

// One subprogram of varied constructs; K makes its names unique.
void Write_Subprogram(std::ofstream &F, long K) {
  F << "   type Rec_" << K << " (D : Natural := 0) is record\n"
    << "      A, B : Integer := 16#FF# + 2#1010#;\n"
    << "      S : String (1 .. 10) := \"0123456789\";\n"
    << "      case D is\n         when 0 => X : Float := 1.5E+3;\n"
    << "         when others => null;\n      end case;\n   end record;\n"
    << "   type Arr_" << K << " is array (Positive range <>) of Rec_" << K << ";\n"
    << "   function F_" << K << " (X : in Integer; Y : out Boolean) return Integer is\n"
    << "      Total : Integer := 0;\n      V : Arr_" << K << " (1 .. 3);\n"
    << "   begin\n"
    << "      for I in reverse 1 .. X loop\n"
    << "         if I mod 3 = 0 and then I /= X then\n"
    << "            Total := Total + I * 2 ** 3 - abs (I - 7);\n"
    << "         elsif I in 10 .. 20 or else Total > 1_000 then\n"
    << "            exit when Total < 0;\n"
    << "         else\n            Total := Integer'Max (Total, I) / 2;\n         end if;\n"
    << "      end loop;\n"
    << "      case Total is\n         when 0 | 1 => Y := True;\n"
    << "         when others => Y := False;\n      end case;\n"
    << "      V (1) := (D => 0, A => 1, B => 2, S => (others => ' '), X => 0.5);\n"
    << "      declare\n         Tmp : constant Character := 'x';\n      begin\n"
    << "         Total := Total + Character'Pos (Tmp);\n"
    << "      exception\n         when Constraint_Error => raise;\n      end;\n"
    << "      return Total; -- the result\n"
    << "   end F_" << K << ";\n\n";
}

// Whole subprograms are written until the stream position reaches the target, so the file
// overshoots by at most one subprogram plus "end Big;"; 32 gives a target of 33 554 432 bytes, and
// the real size is returned.
long Generate(const fs::path &P, long Megabytes) {
  std::ofstream F(P, std::ios::binary);
  F << "package body Big is\n";
  long K = 0;
  while (F.tellp() < Megabytes * 1024 * 1024) Write_Subprogram(F, K++);
  F << "end Big;\n";
  return static_cast<long>(F.tellp());
}

long Count_Lines(const fs::path &P) {
  std::ifstream F(P, std::ios::binary);
  long N = 0;
  // Lines are counted by getline reads, so a last line with no newline still counts and an empty
  // file gives 0.
  for (std::string L; std::getline(F, L);) N++;
  return N;
}

void Report(const char *What, double Bytes, double Lines, const Measure &M) {
  // Sizes and rates use decimal megabytes (Bytes / 1e6), while the peak is Peak_Kb / 1024; for
  // example 33 554 432 bytes in 2 s prints 33.6 MB and 16.8 MB/s.
  std::printf("%-28s %8.1f MB %10.0f lines %7.3f s %8.1f MB/s %10.0f lines/s  peak %ld MB\n",
              What, Bytes / 1e6, Lines, M.Seconds, Bytes / 1e6 / M.Seconds, Lines / M.Seconds,
              M.Peak_Kb / 1024);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: bench_vedox_syntax VEDOX [MEGABYTES] [CORPUS_DIR]\n";
    return 2;
  }
  std::string Vedox = fs::absolute(argv[1]);
  long Megabytes = argc > 2 ? std::atol(argv[2]) : 32;
  // The process id keeps parallel runs from sharing a work directory.
  fs::path Dir = fs::temp_directory_path() / ("vedo_bench_" + std::to_string(getpid()));
  fs::create_directories(Dir);

  fs::path Big = Dir / "big.adb";
  long Bytes = Generate(Big, Megabytes);
  long Lines = Count_Lines(Big);
  Measure M = Run({Vedox, "-s", Big.string()});
  // A failing run is only warned about; its time and memory are still reported.
  if (M.Status != 0) std::printf("warning: vedox ended with status %d on the generated file\n", M.Status);
  Report("generated file", Bytes, Lines, M);

  if (argc > 3) {
    double Total_Bytes = 0, Total_Lines = 0;
    Measure Sum;
    // Every file with one of the listed extensions is checked in its own run; the times are added,
    // but the peak is the largest single run, not a sum.
    for (const auto &E : fs::recursive_directory_iterator(argv[3])) {
      if (!E.is_regular_file()) continue;
      std::string Ext = E.path().extension().string();
      if (Ext != ".ada" && Ext != ".a" && Ext != ".am" && Ext != ".adb" && Ext != ".ads") continue;
      Measure One = Run({Vedox, "-s", E.path().string()});
      Sum.Seconds += One.Seconds;
      Sum.Peak_Kb = std::max(Sum.Peak_Kb, One.Peak_Kb);
      Total_Bytes += static_cast<double>(fs::file_size(E.path()));
      Total_Lines += static_cast<double>(Count_Lines(E.path()));
    }
    Report("corpus, one run per file", Total_Bytes, Total_Lines, Sum);
  }
  // Only the generated directory is removed; the corpus files are only read.
  fs::remove_all(Dir);
  return 0;
}
