/*
 * Holds the table of units for the current main file, the stack of units being loaded and the
 * run's linker option strings. Initialize empties the units and the load stack for each main file,
 * then fills entry 0 completely before the main source is loaded and its version computed. Lookups
 * scan the entries in index order and fall back to Main_Unit. Sort_Units hands Heap_Sort a 1-based
 * work copy through index callbacks, and List_Units uses it to print its report in unit-name
 * order.
 */
#include "driver/lib.h"

#include "driver/osint.h"
#include "driver/output.h"
#include "driver/uname.h"
#include "driver/heap_sort.h"
#include "names/namet.h"
#include "source/sinput.h"
#include "tree/current_sem_unit.h"
#include "tree/sinfo.h"

#include <vector>

namespace Lib {

Units_Table Units("Units");
Load_Stack_Table Load_Stack("Lib.Load_Stack");
Linker_Option_Lines_Table Linker_Option_Lines("Linker_Option_Lines");
Source_Location Load_Msg_Location = 0;

void Elaborate_Body() {
  Units.Init();
  Load_Stack.Init();
  Linker_Option_Lines.Init();
  Load_Msg_Location = 0;
}

void Initialize() {
  Units.Init();
  Load_Stack.Init();
  // Increment_Last after Init opens slot 0, so the main unit sits at the bottom of the stack.
  Load_Stack.Increment_Last();
  Load_Stack[Load_Stack.Last()] = Main_Unit;

  // Every field gets its value before the main file is looked for, so that
  // nothing of an earlier main file's entry survives in entry 0.
  Name_Id File = Osint::Next_Main_Source();
  // After Init the table has no entry, so this makes Last 0 and entry 0 exists before it is
  // assigned.
  Units.Increment_Last();
  Units[Main_Unit] = Unit_Record{
      .Unit_File_Name = File,
      .Unit_Name = No_Name,
      .Expected_Unit = No_Name,
      .Source_Index = No_Source_File,
      .Cunit = Empty,
      .Cunit_Entity = Empty,
      .Fatal_Error = false,
      .Code_Generated = false,
      .Loading = true,
      .Main_Priority = -1,
      .Serial_Number = 0,
      .Main_Serial_Number = 0,
      .Version = 0,
      .Error_Location = No_Location,
      .Main_Serial_Unit = Main_Unit,
  };
  // With no further main file, entry 0 keeps No_Source_File and Version 0.
  if (File == No_Name) return;

  // A main file that cannot be found or read has ended the run in Osint.
  Source_File_Index Source = Sinput::Load_Source_File(File);
  pragma_Assert(Source != No_Source_File);
  Units[Main_Unit].Source_Index = Source;
  Units[Main_Unit].Version = Compute_Unit_Version(Main_Unit);
}

Unit_Number Get_Source_Unit(Source_Location Location) {
  Source_File_Index Source = Sinput::Get_Source_File_Index(Location);
  for (Unit_Number U = 0; U <= Units.Last(); U++)
    if (Units[U].Source_Index == Source) return U;
  // Main_Unit is also the answer when no entry has this source, such as a location inside an
  // instantiation copy.
  return Main_Unit;
}

Unit_Number Get_Cunit_Unit_Number(Node_Id N) {
  for (Unit_Number U = 0; U <= Units.Last(); U++)
    if (Units[U].Cunit == N) return U;
  return Main_Unit;
}

bool Is_Loaded(Name_Id Name) {
  for (Unit_Number U = 0; U <= Units.Last(); U++)
    if (Units[U].Unit_Name == Name) return true;
  return false;
}

// The pre-increment makes the first call return 1; the counter lives in the entry of
// Current_Sem_Unit.
int32_t Next_Serial_Number() { return ++Units[Sem::Current_Sem_Unit].Serial_Number; }

int32_t Next_Main_Serial_Number() {
  // The counter advanced is the one in the entry that Main_Serial_Unit names, not necessarily the
  // current unit's own.
  return ++Units[Units[Sem::Current_Sem_Unit].Main_Serial_Unit].Main_Serial_Number;
}

uint32_t Compute_Unit_Version(Unit_Number U) {
  Time_Stamp_Type Stamp = Sinput::Time_Stamp(Units[U].Source_Index);
  uint32_t V = 0;
  for (char C : Stamp.Chars)
    V = V * 8 + static_cast<uint32_t>(static_cast<unsigned char>(C) - 48);
  return V;
}

void Version_Update(Node_Id U, Node_Id W) {
  Unit_Number Unit = Get_Cunit_Unit_Number(U);
  uint32_t A = Units[Unit].Version;
  uint32_t B = Units[Get_Cunit_Unit_Number(W)].Version;
  // Example: A = B = 0x80000000 wrap to 0, and the carry makes the result 1.
  uint32_t Carry = (A >= 0x8000'0000u && B >= 0x8000'0000u) ? 1 : 0;
  Units[Unit].Version = A + B + Carry;
}

void Split_Main_Instance(Node_Id N) {
  Units.Increment_Last();
  Unit_Number X = Units.Last();
  // The copy carries the file name, source and version of entry 0; the new entry then takes the
  // spec's Cunit.
  Units[X] = Units[Main_Unit];
  Units[X].Cunit = Sinfo::Library_Unit(N);
  Units[X].Code_Generated = true;

  // The body name comes from the spec's unit name. Entry 0's version is then recomputed from the
  // source stamp, which drops any amounts added earlier by Version_Update.
  Name_Id Body_Name = Uname::Get_Body_Name(Uname::Get_Unit_Name(Sinfo::Unit(Units[X].Cunit)));
  Units[Main_Unit].Cunit = N;
  Units[Main_Unit].Unit_Name = Body_Name;
  Units[Main_Unit].Version = Compute_Unit_Version(Main_Unit);
}

void Store_Linker_Option(String_Id S) {
  Linker_Option_Lines.Increment_Last();
  Linker_Option_Lines[Linker_Option_Lines.Last()] = S;
}

namespace {

// The work copy of Sort_Units: elements 1 .. N, element 0 the sort's
// temporary.
std::vector<Unit_Number> Sort_Work;

void Move_Unit(int32_t From, int32_t To) {
  Sort_Work[static_cast<size_t>(To)] = Sort_Work[static_cast<size_t>(From)];
}

bool Unit_Name_Lt(int32_t Op1, int32_t Op2) {
  return Uname::Lt(Units[Sort_Work[static_cast<size_t>(Op1)]].Unit_Name,
                   Units[Sort_Work[static_cast<size_t>(Op2)]].Unit_Name);
}

void Write_Blanks(int32_t N) {
  for (int32_t J = 0; J < N; J++)
    Output::Write_Char(' ');
}

// Blanks up to column Column (nothing when the output is already there).
void Pad_To_Column(int32_t Column) {
  while (Output::Column() < Column)
    Output::Write_Char(' ');
}

} // namespace

void Sort_Units(std::span<Unit_Number> Tbl) {
  // One extra element, because Heap_Sort works on indices 1 .. N and uses element 0 as its
  // temporary through Move_Unit.
  Sort_Work.assign(Tbl.size() + 1, No_Unit);
  for (size_t J = 0; J < Tbl.size(); J++)
    Sort_Work[J + 1] = Tbl[J];
  Heap_Sort::Sort(static_cast<int32_t>(Tbl.size()), Move_Unit, Unit_Name_Lt);
  for (size_t J = 0; J < Tbl.size(); J++)
    Tbl[J] = Sort_Work[J + 1];
}

void List_Units() {
  std::vector<Unit_Number> Sorted;
  for (Unit_Number U = 0; U <= Last_Unit(); U++)
    Sorted.push_back(U);
  Sort_Units(Sorted);

  // Three columns: the unit name in 33 characters, the file name in 30, the
  // time stamp. A value too long for its column goes on alone, and the row
  // continues on the next line at the column where it would have.
  constexpr int32_t Name_Width = 33;
  constexpr int32_t File_Width = 30;
  Output::Write_Newline();
  Output::Write_String("Unit name");
  Write_Blanks(Name_Width - 9);
  Output::Write_String("File name");
  Write_Blanks(File_Width - 9);
  Output::Write_String("Time stamp");
  Output::Write_Newline();
  Output::Write_String("---------");
  Write_Blanks(Name_Width - 9);
  Output::Write_String("---------");
  Write_Blanks(File_Width - 9);
  Output::Write_String("----------");
  Output::Write_Newline();
  Output::Write_Newline();

  for (Unit_Number U : Sorted) {
    Uname::Write_Unit_Name(Units[U].Unit_Name);
    // A name past column 33 (say 40 characters) ends the line, and 33 blanks put the file name
    // under its column. Otherwise padding continues until the column reaches 34.
    if (Output::Column() > Name_Width) {
      Output::Write_Newline();
      Write_Blanks(Name_Width);
    } else {
      Pad_To_Column(Name_Width + 1);
    }

    Source_File_Index Source = Units[U].Source_Index;
    Namet::Write_Name(Sinput::Full_File_Name(Source));
    // The same rule as for the name applies, for the file column ending at 63.
    if (Output::Column() > Name_Width + File_Width) {
      Output::Write_Newline();
      Write_Blanks(Name_Width + File_Width);
    } else {
      Pad_To_Column(Name_Width + File_Width + 1);
    }

    Time_Stamp_Type Stamp = Sinput::Time_Stamp(Source);
    for (char C : Stamp.Chars)
      Output::Write_Char(C);
    Output::Write_Newline();
  }
  Output::Write_Newline();
}

// Only the Units table goes to the tree file; the load stack and linker options do not.
void Tree_Write() { Units.Tree_Write(); }

void Tree_Read() { Units.Tree_Read(); }

} // namespace Lib
