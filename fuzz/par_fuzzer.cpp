// A fuzz target for the scanner and the parser: every input is checked as
// `vedox -s` checks a main file, in a few switch settings (plain; -83 with the
// style checks of -g, -f and the feature log of -x9; the wide-character
// encodings -ju and -js, which read bytes above 127 as pairs). Each run
// starts from a fresh program state, as a fresh process would: the start-up
// and run-wide initialisations, the command line, then the per-file ones
// through Front_End::Process_Main_Source. Messages are counted and stored
// but never written (the driver's final report is not run).
//
// An internal assertion failure, a Constraint_Error, a Program_Error, a
// Par::Error_Resync that escapes the parser, or any other exception is a
// crash (abort, which libFuzzer and the replay report); Unrecoverable_Error
// (the main file given up, as at the error limit) is an ordinary end. The
// sanitizers report the rest.
//
// Files: each input is written to a private temporary directory, made for it
// and removed after it (libFuzzer may end a run without the exit handlers),
// and loaded from there as the main file. That directory is the only one
// searched (the search lists are cut down to it), so no input reaches any
// other file.
//
// Built with clang and -DVEDO_FUZZ=ON this is a libFuzzer target
// (par_fuzzer); under the default build the same code is linked with
// replay_main.cpp into par_fuzz_replay, which runs given files and folders
// through it. The bounded run of the test suite is fuzz/run_fuzzer.sh. To
// fuzz longer by hand, from the checkout, for an hour (what the fuzzer adds
// stays in build/fuzz-clang/corpus and is used again by the next run; a
// crash stops it and is written to build/fuzz-clang/artifacts):
//
//   fuzz/run_fuzzer.sh . build/fuzz-clang 3600
//
// or, with the target built that way, on four cores and going on after
// crashes and timeouts (one command line; the first folder gets the new
// inputs, the others are only read):
//
//   mkdir -p build/fuzz-work
//   ASAN_OPTIONS=detect_leaks=0 build/fuzz-clang/fuzz/par_fuzzer build/fuzz-work
//       fuzz/seeds ../shared/corpus/acats-dev/tests ../shared/corpus/acats-dev/support
//       -fork=4 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1
//       -max_total_time=3600 -timeout=10 -rss_limit_mb=2048 -detect_leaks=0
//       -artifact_prefix=build/fuzz-work/
//
// A crash file is replayed with `par_fuzzer FILE` (or `par_fuzz_replay FILE`
// in the default build), which names the switches of the failing check, and
// minimised with `par_fuzzer -minimize_crash=1 -max_total_time=120 FILE`;
// every one found becomes a seed in fuzz/seeds and a parser test.
#include "driver/driver.h"
#include "driver/features.h"
#include "driver/front_end.h"
#include "driver/host.h"
#include "driver/osint.h"
#include "driver/output.h"
#include "driver/types.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "parser/par.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "source/scn.h"
#include "xref/xref.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <pthread.h>
#include <string>
#include <vector>

namespace {

// The front end recurses on the nesting of the source: it runs on a thread
// with as large a stack as vedox gives it.
constexpr size_t Stack_Size = size_t(512) << 20;

// The switch settings every input is checked under.
const std::vector<std::vector<std::string>> Switch_Settings = {
    {"-s"},
    {"-s", "-83", "-g", "-f", "-x9"},
    {"-s", "-ju"},
    {"-s", "-js"},
};

// The line length limit as a fresh process has it: no initialisation sets
// it back after -g has lowered it.
const int32_t Default_Maximum_Line_Length = Scn::Maximum_Line_Length;

std::string Work_Directory;
std::string Input_File;

// The switches of the check being made, for the crash report.
std::string Current_Switches;

[[noreturn]] void Crash(const std::string &What) {
  Output::Flush();
  std::fprintf(stderr, "par_fuzzer: %s (switches %s)\n", What.c_str(), Current_Switches.c_str());
  std::abort();
}

// Writes the input to a new temporary directory.
void Write_Input(const uint8_t *Data, size_t Size) {
  const char *Tmp = std::getenv("TMPDIR");
  std::string Template = std::string(Tmp && *Tmp ? Tmp : "/tmp") + "/vedo_fuzz_XXXXXX";
  if (mkdtemp(Template.data()) == nullptr) Crash("cannot make a temporary directory");
  Work_Directory = Template;
  Input_File = Work_Directory + "/fuzz_input.adb";
  std::ofstream File(Input_File, std::ios::binary | std::ios::trunc);
  File.write(reinterpret_cast<const char *>(Data), static_cast<std::streamsize>(Size));
  if (!File.flush()) Crash("cannot write " + Input_File);
}

void Remove_Input() {
  std::error_code Ignored;
  std::filesystem::remove_all(Work_Directory, Ignored);
}

// The command line of the run being made: program name, switches, the input
// file; kept alive for Host, which only points at it.
std::vector<std::string> Arguments;
std::vector<char *> Argument_Pointers;
char *No_Environment[] = {nullptr};

void Set_Command_Line(const std::vector<std::string> &Switches) {
  Arguments = {"vedox"};
  Arguments.insert(Arguments.end(), Switches.begin(), Switches.end());
  Current_Switches.clear();
  for (const std::string &S : Switches)
    Current_Switches += (Current_Switches.empty() ? "" : " ") + S;
  Arguments.push_back(Input_File);
  Argument_Pointers.clear();
  for (std::string &A : Arguments)
    Argument_Pointers.push_back(A.data());
  Argument_Pointers.push_back(nullptr);
  Host::Initialize(static_cast<int>(Arguments.size()), Argument_Pointers.data(), No_Environment);
}

// One run of vedox on the input file, up to the end of its parse. What
// Driver::Main does before and around the main file, without the final
// report and exit.
void Check_Input() {
  Scn::Maximum_Line_Length = Default_Maximum_Line_Length;
  Driver::Start_Up_Units();
  Osint::Initialize();
  // Other units are looked for in the input's own directory alone.
  Osint::Src_Search_Directories.Set_Last(0);
  Osint::Lib_Search_Directories.Set_Last(0);

  Xref::Set_Xref_Flags();
  Character_Sets::Initialize();
  Uintp::Initialize();
  Urealp::Initialize();
  Namet::Initialize();
  Snames::Initialize();
  Stringt::Initialize();
  Features::Start_Recording();
  Errout::Initialize();

  try {
    Front_End::Process_Main_Source();
  } catch (const Types::Unrecoverable_Error &) {
    // The main file was given up after its messages.
  } catch (const Types::Assert_Failure &F) {
    Crash("internal error: " + F.Message);
  } catch (const Types::Constraint_Error &) {
    Crash("Constraint_Error");
  } catch (const Types::Program_Error &) {
    Crash("Program_Error");
  } catch (const Par::Error_Resync &) {
    Crash("Error_Resync out of the parser");
  } catch (const std::bad_alloc &) {
    Crash("out of memory");
  }
}

// The checks of one input in every switch setting.
void Check_In_Every_Setting() {
  for (const std::vector<std::string> &Switches : Switch_Settings) {
    Set_Command_Line(Switches);
    Check_Input();
  }
  Output::Flush();
}

// The thread that checks the inputs, made once: a thread with a large stack
// per input would cost more than most checks (the address sanitizer clears
// the shadow of the whole stack at every thread's end). It waits for
// Pending, checks the input file and clears Pending. The lock and the
// condition are never destroyed: the thread still waits on them at exit.
std::mutex &Lock = *new std::mutex;
std::condition_variable &Changed = *new std::condition_variable;
bool Pending = false;

void *Checker(void *) {
  std::unique_lock<std::mutex> Guard(Lock);
  for (;;) {
    Changed.wait(Guard, [] { return Pending; });
    Check_In_Every_Setting();
    Pending = false;
    Changed.notify_all();
  }
}

bool Start_Checker() {
  pthread_attr_t Attributes;
  pthread_t Thread;
  if (pthread_attr_init(&Attributes) != 0) return false;
  const bool Started = pthread_attr_setstacksize(&Attributes, Stack_Size) == 0 &&
                       pthread_create(&Thread, &Attributes, Checker, nullptr) == 0;
  pthread_attr_destroy(&Attributes);
  if (Started) pthread_detach(Thread);
  return Started;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  static const bool Started = Start_Checker();
  if (!Started) Crash("cannot start the checking thread");
  Write_Input(Data, Size);
  {
    std::unique_lock<std::mutex> Guard(Lock);
    Pending = true;
    Changed.notify_all();
    Changed.wait(Guard, [] { return !Pending; });
  }
  Remove_Input();
  return 0;
}
