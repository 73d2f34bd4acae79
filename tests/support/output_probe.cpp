// A tiny program over Output for the end-to-end tests of console output:
// writes its arguments, each on a line of its own, then exits with status 0.
#include "driver/host.h"
#include "driver/output.h"

#include <csignal>

int main(int argc, char **argv) {
  std::signal(SIGPIPE, SIG_IGN);
  for (int I = 1; I < argc; I++) {
    Output::Write_String(argv[I]);
    Output::Write_Newline();
  }
  Host::Exit_Process(0);
}
