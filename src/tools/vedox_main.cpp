// vedox: the Ada checker and cross-reference tool.
//
// Start-up keeps the command line for the host layer, runs the one-time
// initialisation of every unit, then runs the driver on a thread with a
// large stack: the parser and the analysis recurse on the nesting of the
// source, and legal but deep nesting must not overflow the stack.
#include "driver/driver.h"
#include "driver/host.h"
#include "driver/osint.h"
#include "driver/output.h"

#include <new>

namespace {

constexpr size_t Driver_Stack_Size = size_t(512) << 20;

// The driver ends the process itself; an exception that none of its
// handlers takes ends it here with a message and status 2 rather than a
// signal.
void Run_Driver() {
  try {
    Driver::Main();
  } catch (const std::bad_alloc &) {
    Output::Set_Standard_Error();
    Output::Write_String("insufficient memory for compiler");
  } catch (...) {
    Output::Set_Standard_Error();
    Osint::Write_Program_Name();
    Output::Write_String(": internal error: unhandled exception");
  }
  Output::Write_Newline();
  Osint::Exit_Program(Osint::E_FATAL);
}

} // namespace

int main(int argc, char **argv, char **envp) {
  Host::Initialize(argc, argv, envp);
  Driver::Start_Up_Units();
  Host::Run_With_Stack(Run_Driver, Driver_Stack_Size);
  Osint::Exit_Program(Osint::E_FATAL);
}
