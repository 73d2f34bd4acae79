/*
 * Sets up every unit once at start-up, then compiles each main source file in turn through
 * Front_End and turns each abnormal end of a file into a report and an exit status. Main adjusts
 * the operating mode before anything reads it, initialises the run-wide tables once, and resets
 * name and overload state between files. Failed checks go to Compiler_Abort. Running out of memory
 * and unrecoverable errors abandon the file with dumps and status E_ERRORS.
 */
#include "driver/driver.h"

#include "display/sprint.h"
#include "display/treepr.h"
#include "driver/compiler_abort.h"
#include "driver/debug.h"
#include "driver/features.h"
#include "driver/front_end.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/osint.h"
#include "driver/output.h"
#include "driver/pending_units.h"
#include "driver/target_type_sizes.h"
#include "driver/types.h"
#include "driver/usage.h"
#include "driver/version_constants.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "sem/sem_ch8.h"
#include "sem/sem_type.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "xref/xref.h"

#include <new>

namespace Driver {

void Start_Up_Units() {
  Options::Initialize();
  Target_Type_Sizes::Start_Up();
  Osint::Start_Up();
  Atree::Elaborate_Body();
  Nlists::Elaborate_Body();
  Elists::Elaborate_Body();
  Sinput::Initialize();
  Errout::Elaborate_Body();
  Lib::Elaborate_Body();
  Features::Elaborate_Body();
  Sem_Ch8::Elaborate();
  Sem_Type::Elaborate();
}

namespace {

// The end of a main file through Unrecoverable_Error: the messages so far,
// the abandon line, the dumps, status 1.
[[noreturn]] void Abandon_Main_File() {
  // Pending messages go out first, so that they come before the abandon line.
  Errout::Finalize();
  Output::Set_Standard_Error();
  Output::Write_String("compilation of ");
  Namet::Write_Name(Lib::Unit_File_Name(Main_Unit));
  Output::Write_String(" abandoned");
  Output::Write_Newline();
  // The dumps are written to standard output, so the stream is switched back after the abandon
  // line.
  Output::Set_Standard_Output();
  Treepr::Tree_Dump();
  Sprint::Source_Dump();
  Osint::Exit_Program(Osint::E_ERRORS);
}

} // namespace

void Main() {
  Osint::Initialize();

  // A request for code generation runs as a semantic check.
  if (Options::Operating_Mode_Setting == Options::GENERATE_CODE)
    Options::Operating_Mode_Setting = Options::CHECK_SEMANTICS;

  // Run-wide initialisation. The cross-reference flags read the operating
  // mode, so they follow its fix-up.
  Xref::Set_Xref_Flags();
  Character_Sets::Initialize();
  Uintp::Initialize();
  Urealp::Initialize();
  Namet::Initialize();
  Snames::Initialize();
  Stringt::Initialize();
  Features::Start_Recording();
  Errout::Initialize();

  // Debug flag 7 suppresses the banner even in verbose or full-listing mode.
  if ((Options::Verbose_Mode || Options::Full_Listing) && !Debug::Debug_Flags['7']) {
    Output::Write_Newline();
    Output::Write_String("VEDOX ");
    Output::Write_String(Version_Constants::Version_String);
    Output::Write_Newline();
  }

  // With no source file at all, only the usage text is written, and the exit status is E_FATAL.
  if (!Osint::More_Source_Files()) {
    Usage::Write_Usage();
    Osint::Exit_Program(Osint::E_FATAL);
  }

  // A main file with errors ends the loop: later files are not processed, and the cross-reference
  // finalisation below is skipped.
  while (Osint::More_Source_Files()) {
    // The nesting is needed because an exception thrown inside one catch clause is not caught by
    // its sibling clauses. The outer try catches Unrecoverable_Error from the front end and the
    // one the memory handler rethrows.
    try {
      try {
        Front_End::Process_Main_Source();
        if (Errout::Errors_Detected > 0) break;
        // Between files the main unit's references are collected, and name info and overload
        // interpretations are reset; Process_Main_Source re-initialises the other tables.
        Xref::Collect_Unit(Lib::Cunit(Main_Unit));
        Namet::Reset_Name_Info();
        Sem_Type::Init_Interpretations();
      } catch (const Types::Assert_Failure &) {
        Compiler_Abort::Abort_Compiler("Assert_Failure");
      } catch (const Types::Constraint_Error &) {
        // Only an assertion failure names the failed check in the box.
        Types::Last_Assert_Message.clear();
        Compiler_Abort::Abort_Compiler("Constraint_Error");
      } catch (const Types::Program_Error &) {
        Types::Last_Assert_Message.clear();
        Compiler_Abort::Abort_Compiler("Program_Error");
      } catch (const std::bad_alloc &) {
        // The output stays on standard error; the outer handler switches it
        // back.
        Output::Set_Standard_Error();
        Output::Write_String("insufficient memory for compiler");
        Output::Write_Newline();
        throw Types::Unrecoverable_Error{};
      }
    } catch (const Types::Unrecoverable_Error &) {
      // Abandon_Main_File does not return, so no later file is processed.
      Abandon_Main_File();
    }
  }

  if (Errout::Errors_Detected == 0) Xref::Finalize_Xref();
  Errout::Finalize();
  Features::Report_Features();
  Namet::Write_Hash_Statistics();

  // The exit status is E_ERRORS if any file had an error, otherwise E_SUCCESS.
  Osint::Exit_Program(Errout::Errors_Detected > 0 ? Osint::E_ERRORS : Osint::E_SUCCESS);
}

} // namespace Driver
