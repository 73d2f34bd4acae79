#include "xref/xref.h"

#include "driver/options.h"

namespace Xref {

bool With_Warnings = false;
bool Unused_Warnings = false;
bool Xref_File_Wanted = false;
bool Body_Xref = false;
bool All_Entities = false;
bool Global_Xref = false;
bool Source_Dumps = false;
bool Body_Dumps = false;

void Set_Xref_Flags() {
  using namespace Options;
  With_Warnings = Xref_Switch_1 || Xref_Switch_2;
  Unused_Warnings = Xref_Switch_2;
  Xref_File_Wanted = Xref_Switch_3 || Xref_Switch_4 || Xref_Switch_5 || Xref_Switch_6;
  Xref_Tab::Kind_Words = Xref_Switch_6;
  All_Entities = Xref_Switch_5 || Xref_Switch_6;
  Global_Xref = Xref_Switch_6;
  Body_Xref = Xref_Switch_4;
  Source_Dumps = Xref_Switch_S;
  Body_Dumps = Xref_Switch_B;
  // The dumps (-xs, -xb) and the feature log (-x9) need no subunits. Since
  // the driver has made GENERATE_CODE into CHECK_SEMANTICS, this holds only
  // in syntax-only mode, where nothing is analysed.
  Load_Subunits_For_Xref =
      (With_Warnings || Xref_File_Wanted) && Operating_Mode_Setting != CHECK_SEMANTICS;
}

void Collect_Unit(Node_Id) {
  if (Options::Operating_Mode_Setting == Options::CHECK_SYNTAX) return;
  if (!(Body_Dumps || With_Warnings || Xref_File_Wanted || Source_Dumps)) return;
  Initialize_Tables();
}

void Finalize_Xref() {
  if (Options::Operating_Mode_Setting == Options::CHECK_SYNTAX) return;
  // In per-file mode each file was written right after its collection.
  if (Xref_File_Wanted && !Global_Xref) return;
  Write_Xref_Output(Xref_Tab::First_File);
}

} // namespace Xref
