// End-to-end case runner.
//
// A case file is a sequence of sections, each starting with a header line
// "--- <kind> [argument] [-n]"; lines before the first header are comments.
// A section's content is every line up to the next header, each with its
// line feed; "-n" drops the line feed after the last line. Kinds:
//   file NAME         a file written into the case's fresh directory
//   stdin             the text given on standard input (default: empty)
//   run               a shell script run there (sh -c) with the programs'
//                     build directories first on PATH and TZ=UTC
//   stdout, stderr    the exact expected bytes (an absent section: empty)
//   status N          the expected exit status (default 0)
//   expect-file NAME  the exact expected content of a written file
//   no-file NAME      a file that must not exist afterwards
//
// Usage: e2e_runner CASE_FILE PATH_PREFIX
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Section {
  std::string Kind, Arg, Content;
};

std::vector<Section> Parse(const std::string &Text) {
  std::vector<Section> Sections;
  std::istringstream In(Text);
  std::string Line;
  bool Drop_Last_Newline = false;
  auto Finish = [&] {
    if (!Sections.empty() && Drop_Last_Newline && !Sections.back().Content.empty() &&
        Sections.back().Content.back() == '\n')
      Sections.back().Content.pop_back();
  };
  while (std::getline(In, Line)) {
    if (Line.rfind("--- ", 0) == 0) {
      Finish();
      std::istringstream Header(Line.substr(4));
      Section S;
      std::string Word;
      Drop_Last_Newline = false;
      Header >> S.Kind;
      while (Header >> Word) {
        if (Word == "-n") Drop_Last_Newline = true;
        else S.Arg = Word;
      }
      Sections.push_back(S);
    } else if (!Sections.empty()) {
      Sections.back().Content += Line + "\n";
    }
  }
  Finish();
  return Sections;
}

std::string Read_File(const fs::path &P) {
  std::ifstream F(P, std::ios::binary);
  std::ostringstream S;
  S << F.rdbuf();
  return S.str();
}

void Write_File(const fs::path &P, const std::string &Content) {
  fs::create_directories(P.parent_path());
  std::ofstream F(P, std::ios::binary);
  F << Content;
}

// Shows bytes with their control characters visible.
std::string Visible(const std::string &S) {
  std::string R;
  for (unsigned char C : S) {
    if (C == '\n') R += "\\n\n";
    else if (C == '\t') R += "\\t";
    else if (C < 32 || C >= 127) {
      char Buf[8];
      std::snprintf(Buf, sizeof Buf, "\\x%02x", C);
      R += Buf;
    } else R += static_cast<char>(C);
  }
  return R;
}

bool Compare(const std::string &What, const std::string &Expected, const std::string &Actual) {
  if (Expected == Actual) return true;
  std::cout << "MISMATCH in " << What << "\n--- expected:\n"
            << Visible(Expected) << "\n--- actual:\n"
            << Visible(Actual) << "\n";
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::cerr << "usage: e2e_runner CASE_FILE PATH_PREFIX\n";
    return 2;
  }
  std::vector<Section> Sections = Parse(Read_File(argv[1]));

  char Template[] = "/tmp/vedo_e2e_XXXXXX";
  if (!mkdtemp(Template)) {
    std::perror("mkdtemp");
    return 2;
  }
  fs::path Dir = Template;

  std::string Script, Stdin_Text, Expected_Out, Expected_Err;
  int Expected_Status = 0;
  for (const Section &S : Sections) {
    if (S.Kind == "file") Write_File(Dir / S.Arg, S.Content);
    else if (S.Kind == "run") Script += S.Content;
    else if (S.Kind == "stdin") Stdin_Text = S.Content;
    else if (S.Kind == "stdout") Expected_Out = S.Content;
    else if (S.Kind == "stderr") Expected_Err = S.Content;
    else if (S.Kind == "status") Expected_Status = std::atoi(S.Arg.c_str());
    else if (S.Kind != "expect-file" && S.Kind != "no-file") {
      std::cerr << "unknown section kind: " << S.Kind << "\n";
      return 2;
    }
  }
  fs::path Work = Dir / ".e2e";
  fs::create_directories(Work);
  Write_File(Work / "stdin", Stdin_Text);

  pid_t Child = fork();
  if (Child == 0) {
    setpgid(0, 0);
    if (chdir(Dir.c_str()) != 0) _exit(127);
    std::string Path = std::string(argv[2]) + ":" + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin");
    setenv("PATH", Path.c_str(), 1);
    setenv("TZ", "UTC", 1);
    unsetenv("ADA_INCLUDE_PATH");
    unsetenv("ADA_OBJECTS_PATH");
    if (!freopen((Work / "stdin").c_str(), "rb", stdin) ||
        !freopen((Work / "stdout").c_str(), "wb", stdout) ||
        !freopen((Work / "stderr").c_str(), "wb", stderr))
      _exit(127);
    signal(SIGPIPE, SIG_DFL);
    execl("/bin/sh", "sh", "-c", Script.c_str(), static_cast<char *>(nullptr));
    _exit(127);
  }
  // A hung program fails the case instead of the whole test run.
  int Status = 0;
  int Waited_Seconds = 0;
  const int Limit_Seconds = 120;
  while (waitpid(Child, &Status, WNOHANG) == 0) {
    if (Waited_Seconds++ >= Limit_Seconds * 10) {
      kill(-Child, SIGKILL);
      waitpid(Child, &Status, 0);
      std::cout << "TIMEOUT after " << Limit_Seconds << " s\n";
      return 1;
    }
    usleep(100000);
  }

  bool Ok = true;
  if (WIFSIGNALED(Status)) {
    std::cout << "killed by signal " << WTERMSIG(Status) << "\n";
    Ok = false;
  }
  int Actual_Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  Ok &= Compare("stdout", Expected_Out, Read_File(Work / "stdout"));
  Ok &= Compare("stderr", Expected_Err, Read_File(Work / "stderr"));
  if (Actual_Status != Expected_Status) {
    std::cout << "MISMATCH in exit status: expected " << Expected_Status << ", actual "
              << Actual_Status << "\n";
    Ok = false;
  }
  for (const Section &S : Sections) {
    if (S.Kind == "expect-file") {
      if (!fs::exists(Dir / S.Arg)) {
        std::cout << "MISSING file " << S.Arg << "\n";
        Ok = false;
      } else {
        Ok &= Compare("file " + S.Arg, S.Content, Read_File(Dir / S.Arg));
      }
    } else if (S.Kind == "no-file" && fs::exists(Dir / S.Arg)) {
      std::cout << "UNEXPECTED file " << S.Arg << "\n";
      Ok = false;
    }
  }
  std::error_code Ignored;
  fs::permissions(Dir, fs::perms::owner_all, fs::perm_options::add, Ignored);
  fs::remove_all(Dir, Ignored);
  return Ok ? 0 : 1;
}
