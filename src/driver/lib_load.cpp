// Lib.Load_Unit: loading a unit by name, and the chain of loads in progress.
#include "driver/lib.h"

#include "driver/debug.h"
#include "driver/fname.h"
#include "driver/output.h"
#include "driver/uname.h"
#include "parser/par.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

namespace Lib {

namespace {

bool Tracing() { return Debug::Debug_Flags['l']; }

// "*** " Text Unum, under debug flag l.
void Trace(std::string_view Text, Unit_Number Unum) {
  if (!Tracing()) return;
  Output::Write_String(Text);
  Output::Write_Int(Unum);
  Output::Write_Newline();
}

// The kind of the library item or subunit of unit U; N_EMPTY while the unit
// has no compilation unit (its parse failed before making one).
Node_Kind Unit_Kind(Unit_Number U) {
  Node_Id C = Cunit(U);
  return C == Empty ? N_EMPTY : Atree::Kind(Sinfo::Unit(C));
}

// The spec Spec, loaded for the subprogram body Body, cannot be the body's
// spec: the body is a subprogram body and the spec no subprogram declaration.
bool Spec_Conflicts_With_Body(Unit_Number Spec, Unit_Number Body) {
  if (Unit_Kind(Body) != N_SUBPROGRAM_BODY) return false;
  Node_Kind K = Unit_Kind(Spec);
  return K != N_SUBPROGRAM_DECLARATION && K != N_GENERIC_SUBPROGRAM_DECLARATION;
}

void Pop_Load_Stack() { Load_Stack.Decrement_Last(); }

} // namespace

void Write_Dependency_Chain() {
  if (Load_Stack.Last() < 2) return;
  for (int32_t J = 0; J < Load_Stack.Last(); J++) {
    Errout::Message_Unit_1 = Unit_Name(Load_Stack[J]);
    Errout::Message_Unit_2 = Unit_Name(Load_Stack[J + 1]);
    Errout::Post_Message("$ depends on $!", Load_Msg_Location);
  }
}

Unit_Number Load_Unit(Name_Id Load_Name, bool Required, Node_Id Err_Node, Unit_Number Corr_Body) {
  const Name_Id File = Fname::Get_File_Name(Load_Name);

  if (Tracing()) {
    Output::Write_String("*** Load request for unit: ");
    Uname::Write_Unit_Name(Load_Name);
    Output::Write_String(Required ? " (Required = True)" : " (Required = False)");
    Output::Write_Newline();
  }

  // The messages of a chain of loads that started in the main unit all go to
  // the construct of the main unit that started it.
  Unit_Number Calling_Unit = No_Unit;
  if (Err_Node != Empty) {
    Source_Location Location = Atree::Sloc(Err_Node);
    Calling_Unit = Get_Source_Unit(Location);
    if (Calling_Unit == Main_Unit) Load_Msg_Location = Location;
  }

  Unit_Number Unum = Last_Unit() + 1;
  bool Found = false;
  for (Unit_Number U = 0; U <= Last_Unit(); U++) {
    if (Unit_Name(U) == Load_Name) {
      Unum = U;
      Found = true;
      break;
    }
  }

  // The file was loaded for another unit: it cannot hold this one as well.
  if (!Found) {
    for (Unit_Number U = 0; U <= Last_Unit(); U++) {
      if (Unit_File_Name(U) != File) continue;
      Trace("*** File does not contain unit, Unit_Number = ", Unum);
      if (Err_Node == Empty) return No_Unit;
      if (Fname::Is_Predefined_File_Name(File)) {
        Errout::Message_Name_1 = Load_Name;
        Errout::Post_Message("% is not a language defined unit", Load_Msg_Location);
      } else {
        Errout::Message_Name_1 = File;
        Errout::Message_Name_2 = Load_Name;
        Errout::Post_Message("File{ does not contain unit%", Load_Msg_Location);
      }
      Write_Dependency_Chain();
      throw Types::Unrecoverable_Error{};
    }
  }

  Load_Stack.Increment_Last();
  Load_Stack[Load_Stack.Last()] = Unum;

  if (Found) {
    Node_Id C = Cunit(Unum);
    if (Loading(Unum) &&
        (Uname::Is_Spec_Name(Unit_Name(Unum)) || (C != Empty && Sinfo::Acts_As_Spec(C)))) {
      if (Tracing()) {
        Output::Write_String("*** Circular dependency encountered");
        Output::Write_Newline();
      }
      if (Err_Node != Empty) {
        Errout::Post_Message("Circular unit dependency", Load_Msg_Location);
        Write_Dependency_Chain();
        throw Types::Unrecoverable_Error{};
      }
      Pop_Load_Stack();
      return No_Unit;
    }
    // Nothing is read or parsed again.
    Trace("*** Unit already in file table, Unit_Number = ", Unum);
    Pop_Load_Stack();
    return Unum;
  }

  // The new entry is filled whole at once, so that nothing of an entry
  // given back earlier is read while the unit's messages are written.
  const Source_File_Index Src = Sinput::Load_Source_File(File);
  Units.Increment_Last();
  Units[Unum] = Unit_Record{
      .Unit_File_Name = File,
      .Unit_Name = Load_Name,
      .Expected_Unit = Load_Name,
      .Source_Index = Src,
      .Cunit = Empty,
      .Cunit_Entity = Empty,
      .Fatal_Error = false,
      .Code_Generated = false,
      .Loading = false,
      .Main_Priority = -1,
      .Serial_Number = 0,
      .Main_Serial_Number = 0,
      .Version = 0,
      .Error_Location = Err_Node == Empty ? No_Location : Atree::Sloc(Err_Node),
      .Main_Serial_Unit = Corr_Body == No_Unit ? Unum : Corr_Body,
  };

  if (Src == No_Source_File) {
    Trace("*** File was not found, Unit_Number = ", Unum);
    if (Required && Err_Node != Empty) {
      if (Fname::Is_Predefined_File_Name(File)) {
        Errout::Message_Name_1 = Load_Name;
        Errout::Post_Message("% is not a predefined library unit", Load_Msg_Location);
      } else {
        Errout::Message_Name_1 = File;
        Errout::Post_Message("file{ not found", Load_Msg_Location);
      }
      Write_Dependency_Chain();
      throw Types::Unrecoverable_Error{};
    }
    Pop_Load_Stack();
    Units.Decrement_Last();
    return No_Unit;
  }

  Trace("*** Building new unit table entry, Unit_Number = ", Unum);
  Units[Unum].Version = Compute_Unit_Version(Unum);

  // The unit is parsed at once, loading in turn what it needs.
  Set_Loading(Unum, true);
  Scn::Initialize_Scanner(Unum, Src);
  (void)Par::Par(false);
  Set_Loading(Unum, false);
  Trace("*** Load completed successfully, Unit_Number = ", Unum);

  if (Corr_Body != No_Unit && Spec_Conflicts_With_Body(Unum, Corr_Body)) {
    Errout::Message_Name_1 = Unit_File_Name(Corr_Body);
    Errout::Post_Message("cannot compile subprogram in file {!", Load_Msg_Location);
    Errout::Message_Name_1 = Unit_File_Name(Unum);
    Errout::Post_Message("incorrect spec in file { must be removed first!", Load_Msg_Location);
    Pop_Load_Stack();
    return No_Unit;
  }

  if (Fatal_Error(Unum) && Err_Node != Empty) Set_Fatal_Error(Calling_Unit);
  Pop_Load_Stack();
  return Unum;
}

} // namespace Lib
