// Stand-ins for units that are not built yet. They keep no state beyond what
// the driver needs to end a run visibly: a main file is taken from the
// command line and then reported as not handled yet, and the file is
// abandoned (exit status 1), so no run passes for a success.
#include "driver/pending_units.h"

#include "driver/osint.h"
#include "driver/output.h"
#include "tree/atree.h"

// Features: nothing is recorded.
namespace Features {
void Start_Recording() {}
void Report_Features() {}
} // namespace Features

// Xref: nothing is collected or written.
namespace Xref {
void Set_Xref_Flags() {}
void Collect_Unit(Node_Id) {}
void Finalize_Xref() {}
} // namespace Xref

// Sem_Type: no tables yet.
namespace Sem_Type {
void Init_Interpretations() {}
} // namespace Sem_Type

// Treepr, Sprint: no dumps yet.
namespace Treepr {
void Tree_Dump() {}
void Print_Tree_Node(Node_Id, std::string_view) {}
} // namespace Treepr
namespace Sprint {
void Source_Dump() {}
} // namespace Sprint

// Rtsfind: no caches yet.
namespace Rtsfind {
void Initialize() {}
} // namespace Rtsfind

// Lib: takes the next main file name (which also reports a name without a
// file part), then says that loading is not handled yet and abandons the
// file.
namespace Lib {
namespace {
Name_Id Main_File_Name = No_Name;
} // namespace
void Initialize() {
  Main_File_Name = Osint::Next_Main_Source();
  Output::Set_Standard_Error();
  Output::Write_String("loading of main source files not implemented yet");
  Output::Write_Newline();
  Output::Set_Standard_Output();
  throw Types::Unrecoverable_Error{};
}
Node_Id Cunit(Unit_Number) { return Empty; }
Name_Id Unit_File_Name(Unit_Number) { return Main_File_Name; }
Source_File_Index Source_Index(Unit_Number) { return No_Source_File; }
void Set_Loading(Unit_Number, bool) {}
bool Fatal_Error(Unit_Number) { return true; }
void List_Units() {}
} // namespace Lib

// Sem_Ch8, Cstand: nothing yet.
namespace Sem_Ch8 {
void Init_Undefined_References() {}
} // namespace Sem_Ch8
namespace Cstand {
void Create_Standard() {}
} // namespace Cstand

// Scn, Par, Sem, Inlining: nothing yet (never reached: Lib.Initialize
// abandons every file).
namespace Scn {
void Initialize_Scanner(Unit_Number, Source_File_Index) {}
} // namespace Scn
namespace Par {
void Par(bool) {}
} // namespace Par
namespace Sem {
Checks::Suppress_Flags Scope_Suppress;
void Analyze_Unit(Node_Id) {}
} // namespace Sem
namespace Inlining {
void Instantiate_Bodies() {}
void Analyze_Inlined_Bodies() {}
} // namespace Inlining
