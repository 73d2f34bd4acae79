#include "parser/par_unit_loading.h"

#include "driver/fname.h"
#include "driver/lib.h"
#include "driver/osint.h"
#include "driver/uname.h"
#include "names/namet.h"
#include "parser/par.h"
#include "sem/sem_prag.h"
#include "source/casing.h"
#include "source/errout.h"
#include "source/scanned_unit.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <string>

namespace Par::Unit_Loading {

namespace {

// Reads "vedo.adc", when there is one, and analyses its pragmas. The name is
// entered anew each time, so the file is read afresh (as a new source file)
// for every unit that gets here.
void Apply_Configuration_Pragmas() {
  Namet::Set_Name_Buffer("vedo.adc");
  Source_File_Index Config = Sinput::Load_Source_File(Namet::Enter_Name());
  if (Config == No_Source_File) return;
  Scn::Initialize_Scanner(No_Unit, Config);
  List_Id Pragmas = Par(true);
  if (Pragmas == Error_List) return;
  for (Node_Id P = Nlists::First(Pragmas); P != Empty;) {
    // Analysing a pragma may rewrite it; take the next one first.
    Node_Id Next = Nlists::Next(P);
    Sem_Prag::Analyze_Pragma(P);
    P = Next;
  }
}

// The file of unit U holds another unit than the one it was loaded for: the
// messages, at the construct that asked for it, and the main file is
// abandoned.
[[noreturn]] void Report_Wrong_Unit(Unit_Number U) {
  const Source_Location Where = Lib::Error_Location(U);
  Namet::Get_Name_String(Lib::Unit_File_Name(U));
  const std::string File(Namet::Name_Buffer_Text());
  const bool Predefined_Prefix =
      File.size() >= 2 && File[1] == '-' &&
      (File[0] == 'a' || File[0] == 's' || File[0] == 'i' || File[0] == 'v');
  if (Predefined_Prefix) {
    Errout::Message_Name_1 = Lib::Expected_Unit(U);
    Errout::Post_Message("% is not a predefined library unit!", Where);
    Errout::Message_Name_1 = Lib::Unit_Name(U);
    Errout::Post_Message("possible misspelling of %!", Where);
  } else {
    Errout::Message_Name_1 = Lib::Unit_File_Name(U);
    Errout::Post_Message("file { does not contain expected unit!", Where);
    Errout::Message_Name_1 = Lib::Expected_Unit(U);
    Errout::Post_Message("expected unit %!", Where);
    Errout::Message_Name_1 = Lib::Unit_Name(U);
    Errout::Post_Message("found unit %!", Where);
  }
  throw Types::Unrecoverable_Error{};
}

// The units of which unit U (compilation unit C) is the body, the child or
// the subunit.
void Load_Spec_Parent_Or_Parent_Body(Unit_Number U, Node_Id C) {
  const Node_Id Item = Sinfo::Unit(C);
  switch (Atree::Kind(Item)) {
  case N_PACKAGE_BODY:
  case N_SUBPROGRAM_BODY: {
    const Name_Id Spec_Name = Uname::Get_Spec_Name(Lib::Unit_Name(U));
    Unit_Number Spec = Lib::Load_Unit(Spec_Name, false, C, U);
    if (Spec != No_Unit) {
      Sinfo::Set_Library_Unit(C, Lib::Cunit(Spec));
    } else if (Atree::Kind(Item) == N_SUBPROGRAM_BODY) {
      // A subprogram body without a spec is its own spec.
      Sinfo::Set_Acts_As_Spec(C, true);
      Sinfo::Set_Library_Unit(C, C);
    } else {
      // A package body needs its spec: this load reports the missing one.
      Lib::Load_Unit(Spec_Name, true, C, U);
    }
    break;
  }

  case N_PACKAGE_DECLARATION:
  case N_SUBPROGRAM_DECLARATION:
  case N_GENERIC_PACKAGE_DECLARATION:
  case N_GENERIC_SUBPROGRAM_DECLARATION:
  case N_FUNCTION_INSTANTIATION:
  case N_PACKAGE_INSTANTIATION:
  case N_PROCEDURE_INSTANTIATION:
  case N_EXCEPTION_RENAMING_DECLARATION:
  case N_OBJECT_RENAMING_DECLARATION:
  case N_PACKAGE_RENAMING_DECLARATION:
  case N_SUBPROGRAM_RENAMING_DECLARATION:
  case N_GENERIC_FUNCTION_RENAMING_DECLARATION:
  case N_GENERIC_PACKAGE_RENAMING_DECLARATION:
  case N_GENERIC_PROCEDURE_RENAMING_DECLARATION: {
    const Name_Id Parent_Name = Uname::Get_Parent_Spec_Name(Lib::Unit_Name(U));
    if (Parent_Name == No_Name) break;
    Unit_Number Parent = Lib::Load_Unit(Parent_Name, true, C, No_Unit);
    // Exception and object renamings are never library units and have no
    // parent link.
    if (Parent != No_Unit && Atree::Kind(Item) != N_EXCEPTION_RENAMING_DECLARATION &&
        Atree::Kind(Item) != N_OBJECT_RENAMING_DECLARATION)
      Sinfo::Set_Parent_Spec(Item, Lib::Cunit(Parent));
    break;
  }

  case N_SUBUNIT: {
    Unit_Number Parent =
        Lib::Load_Unit(Uname::Get_Parent_Body_Name(Lib::Unit_Name(U)), true, C, No_Unit);
    if (Parent != No_Unit) Sinfo::Set_Library_Unit(C, Lib::Cunit(Parent));
    break;
  }

  default:
    break;
  }
}

// Each unit named in a with clause of C: its spec, or the body of a library
// subprogram that has no spec; when neither is there, the spec again as
// required, so that the missing unit is reported.
void Load_Withed_Units(Node_Id C) {
  for (Node_Id Item = Nlists::First(Sinfo::Context_Items(C)); Item != Empty;
       Item = Nlists::Next(Item)) {
    if (Atree::Kind(Item) != N_WITH_CLAUSE) continue;
    const Name_Id Spec_Name = Uname::Get_Unit_Name(Item);
    Unit_Number Withed = Lib::Load_Unit(Spec_Name, false, Item, No_Unit);
    if (Withed != No_Unit) {
      Sinfo::Set_Library_Unit(Item, Lib::Cunit(Withed));
      continue;
    }
    Unit_Number Body = Lib::Load_Unit(Uname::Get_Body_Name(Spec_Name), false, Item, No_Unit);
    if (Body != No_Unit) {
      Node_Id Body_Cunit = Lib::Cunit(Body);
      if (Body_Cunit != Empty && Atree::Kind(Sinfo::Unit(Body_Cunit)) == N_SUBPROGRAM_BODY) {
        Sinfo::Set_Library_Unit(Item, Body_Cunit);
        Sinfo::Set_Acts_As_Spec(Body_Cunit, true);
        Sinfo::Set_Library_Unit(Body_Cunit, Body_Cunit);
        continue;
      }
    }
    Lib::Load_Unit(Spec_Name, true, Item, No_Unit);
  }
}

} // namespace

void Load_Related_Units() {
  // The configuration file is scanned as unit No_Unit: take the unit first.
  const Unit_Number U = Scn::Scanned_Unit;
  if (Lib::Fatal_Error(U)) return;

  Apply_Configuration_Pragmas();

  const Node_Id C = Lib::Cunit(U);
  const Name_Id Name = Lib::Unit_Name(U);

  // Without a unit (a file of configuration pragmas only, parsed for its
  // syntax) there is nothing to check or to load.
  if (C == Empty || Name == No_Name) return;

  if (U == Main_Unit) {
    const Name_Id Expected = Fname::Get_File_Name(Name);
    const Name_Id Actual = Lib::Unit_File_Name(Main_Unit);
    if (Expected != Actual &&
        (Osint::Host_File_Names_Case_Sensitive || !Same_File_Name(Expected, Actual))) {
      Errout::Message_Name_1 = Expected;
      Errout::Post_Message("?file name does not match unit name, should be{", Atree::Sloc(C));
    }
  } else if (Lib::Expected_Unit(U) != Name) {
    Report_Wrong_Unit(U);
  }

  Load_Spec_Parent_Or_Parent_Body(U, C);
  Load_Withed_Units(C);
}

bool Same_File_Name(Name_Id Expected, Name_Id Actual) {
  Namet::Get_Name_String(Expected);
  const std::string Expected_Text(Namet::Name_Buffer_Text());
  Namet::Get_Name_String(Actual);
  Casing::Set_Casing(Casing::ALL_LOWER_CASE, Casing::ALL_LOWER_CASE);
  return Namet::Name_Buffer_Text() == Expected_Text;
}

} // namespace Par::Unit_Loading
