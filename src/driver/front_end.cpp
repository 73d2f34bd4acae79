/*
 * Runs one main file through reset, scanner setup, parsing and, when allowed, semantic analysis,
 * then writes the tree and source dumps. The verbose header names the file and, unless debug flag
 * 7 is set, its time stamp.
 */
#include "driver/front_end.h"

#include "display/sprint.h"
#include "display/treepr.h"
#include "driver/debug.h"
#include "driver/fname.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/pending_units.h"
#include "names/namet.h"
#include "parser/par.h"
#include "sem/cstand.h"
#include "sem/rtsfind.h"
#include "sem/sem_ch8.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"

namespace Front_End {

void Process_Main_Source() {
  // Per-file initialisation, in this order: the node store must exist before
  // the unit table loads the main file, and package Standard before the
  // scanner starts.
  Rtsfind::Initialize();
  Atree::Initialize();
  Nlists::Initialize();
  Elists::Initialize();
  Lib::Initialize();
  Sem_Ch8::Init_Undefined_References();
  Fname::Initialize();
  Cstand::Create_Standard();
  Scn::Initialize_Scanner(Main_Unit, Lib::Source_Index(Main_Unit));

  if (Options::Verbose_Mode || Options::Full_Listing) {
    Output::Write_Newline();
    Output::Write_String("Checking: ");
    Namet::Write_Name(Sinput::Full_File_Name(Sinput::Current_Source_File));
    if (!Debug::Debug_Flags['7']) {
      Output::Write_String(" (source file time stamp: ");
      Sinput::Write_Time_Stamp(Sinput::Current_Source_File);
      Output::Write_Char(')');
    }
    Output::Write_Newline();
  }

  Par::Par(false);
  // Parsing of the main unit is over, so its loading flag is cleared before analysis.
  Lib::Set_Loading(Main_Unit, false);

  // Analysis is skipped for a syntax-only run or when the main unit has a fatal error; the dumps
  // below still run.
  if (Options::Operating_Mode_Setting != Options::CHECK_SYNTAX && !Lib::Fatal_Error(Main_Unit)) {
    // Each main unit's analysis starts from the default suppression settings.
    Sem::Scope_Suppress = Options::Suppress_Defaults;
    Sem::Analyze_Unit(Lib::Cunit(Main_Unit));
    // Pending generic bodies are instantiated only after the whole main unit has been analysed.
    Inlining::Instantiate_Bodies();
    if (Options::Inline_Across_Units) Inlining::Analyze_Inlined_Bodies();
    if (Options::Unit_Listing) Lib::List_Units();
  }

  Treepr::Tree_Dump();
  Sprint::Source_Dump();
}

} // namespace Front_End
