/*
 * Exercises Lib's unit table through the Unit_Table_Test fixture, whose Write_File, Start,
 * Add_Unit and Name helpers prepare files, a command line, extra units and names. Each test calls
 * Lib::Initialize after Start, so the main unit is entry 0 and each Add_Unit takes the next
 * number. The tests check the fields Initialize sets, the per-unit serial counters, version
 * combining, lookups from locations and nodes, sorting by unit name, the printed unit listing and
 * the split of a main instance into spec and body.
 */
#include "driver/lib.h"
#include "names/stringt.h"
#include "support/capture.h"
#include "tree/atree.h"
#include "tree/current_sem_unit.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"
#include "unit_table_fixture.h"

#include <string>
#include <vector>

namespace {

using Lib::Units;
using Test_Support::Capture_Stdout;

// Adds nothing to Unit_Table_Test; it only gives these tests their own suite name.
class Lib_Test : public Unit_Table_Test {};

// The text of a unit name, for readable failures.
std::string Text(Name_Id N) {
  // Get_Name_String fills the shared name buffer, so the text must be copied out before anything
  // else refills it.
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

} // namespace

// Checks each field Initialize gives the main unit, then dirties the table and initializes again
// for the second file on the command line, to show that only the linker option lines carry over.
TEST_F(Lib_Test, InitializeMakesOnlyTheMainUnit) {
  Write_File("main.adb", "procedure Main is begin null; end;\n", 1996, 6, 7, 12, 34, 56);
  Write_File("next.adb", "procedure Next is begin null; end;\n", 1996, 6, 8);
  Start({"main.adb", "next.adb"});
  // Stored before the first Initialize so the end of the test can show Initialize never clears
  // linker options.
  Lib::Store_Linker_Option(400'000'001);

  Lib::Initialize();
  ASSERT_EQ(Lib::Last_Unit(), 0);
  EXPECT_EQ(Text(Lib::Unit_File_Name(Main_Unit)), "main.adb");
  EXPECT_EQ(Lib::Unit_Name(Main_Unit), No_Name);
  EXPECT_EQ(Lib::Expected_Unit(Main_Unit), No_Name);
  EXPECT_EQ(Lib::Cunit(Main_Unit), Empty);
  EXPECT_EQ(Lib::Cunit_Entity(Main_Unit), Empty);
  EXPECT_FALSE(Lib::Fatal_Error(Main_Unit));
  EXPECT_FALSE(Units[Main_Unit].Code_Generated);
  EXPECT_TRUE(Lib::Loading(Main_Unit));
  EXPECT_EQ(Lib::Main_Priority(Main_Unit), -1);
  EXPECT_EQ(Units[Main_Unit].Serial_Number, 0);
  EXPECT_EQ(Units[Main_Unit].Main_Serial_Number, 0);
  // The main unit is its own serial unit, so main serial numbers drawn in it count on its own
  // counter.
  EXPECT_EQ(Units[Main_Unit].Main_Serial_Unit, Main_Unit);
  EXPECT_EQ(Lib::Error_Location(Main_Unit), No_Location);
  // Initialize has loaded the source: its index is valid, its name is the unit's file name and its
  // first character is the 'p' of "procedure".
  Source_File_Index Main_Source = Lib::Source_Index(Main_Unit);
  ASSERT_NE(Main_Source, No_Source_File);
  EXPECT_EQ(Sinput::File_Name(Main_Source), Lib::Unit_File_Name(Main_Unit));
  EXPECT_EQ(Sinput::Source_Text(Main_Source)[Sinput::Source_First(Main_Source)], 'p');
  // The version of the time stamp 960607123456.
  EXPECT_EQ(Units[Main_Unit].Version, 2'250'024'750u);
  // Exactly one entry, the main unit, is on the load stack after Initialize.
  ASSERT_EQ(Lib::Load_Stack.Last(), 0);
  EXPECT_EQ(Lib::Load_Stack[0], Main_Unit);

  // The next main file starts from a clean table; nothing of the first
  // file's entries survives, but the linker options accumulate.
  Lib::Set_Fatal_Error(Main_Unit);
  Lib::Set_Loading(Main_Unit, false);
  Lib::Set_Main_Priority(Main_Unit, 7);
  Lib::Set_Unit_Name(Main_Unit, Name("main%b"));
  Lib::Set_Cunit(Main_Unit, 5);
  // A second unit and a second load stack entry, both of which the next Initialize must drop, as
  // Last_Unit and Load_Stack.Last of 0 show.
  Add_Unit("x%s", "next.adb");
  Lib::Load_Stack.Increment_Last();
  Lib::Store_Linker_Option(400'000'002);

  // This time the main unit is next.adb, the second file given to Start.
  Lib::Initialize();
  ASSERT_EQ(Lib::Last_Unit(), 0);
  EXPECT_EQ(Text(Lib::Unit_File_Name(Main_Unit)), "next.adb");
  EXPECT_EQ(Lib::Unit_Name(Main_Unit), No_Name);
  EXPECT_EQ(Lib::Cunit(Main_Unit), Empty);
  EXPECT_FALSE(Lib::Fatal_Error(Main_Unit));
  EXPECT_TRUE(Lib::Loading(Main_Unit));
  EXPECT_EQ(Lib::Main_Priority(Main_Unit), -1);
  EXPECT_EQ(Lib::Load_Stack.Last(), 0);
  // Linker option lines are numbered from 1, so two stores make Last equal 2.
  ASSERT_EQ(Lib::Linker_Option_Lines.Last(), 2);
  EXPECT_EQ(Lib::Linker_Option_Lines[1], 400'000'001);
  EXPECT_EQ(Lib::Linker_Option_Lines[2], 400'000'002);
}

// Next_Serial_Number counts per Current_Sem_Unit and Next_Main_Serial_Number per that unit's
// Main_Serial_Unit. The spec shares the main unit's main counter (steps 5 to 7 give 1, 2, 3),
// Other keeps its own, and the plain counters run apart: the main unit's plain count is 3 at step
// 9 whatever its main counter says.
TEST_F(Lib_Test, SerialNumbersCountPerUnit) {
  Write_File("body.adb", "x");
  Write_File("body.ads", "y");
  Write_File("other.ads", "z");
  Start({"body.adb"});
  Lib::Initialize();
  Unit_Number Spec = Add_Unit("body%s", "body.ads");
  Units[Spec].Main_Serial_Unit = Main_Unit; // the spec of a subprogram body
  Unit_Number Other = Add_Unit("other%s", "other.ads");

  // The steps interleave units and both counters so that a shared or leaking counter would give a
  // wrong Expected.
  struct Step {
    Unit_Number Current;
    bool Main_Counter;
    int32_t Expected;
  } Steps[] = {
      {Main_Unit, false, 1}, {Main_Unit, false, 2}, {Spec, false, 1}, {Other, false, 1},
      {Spec, true, 1},       {Main_Unit, true, 2},  {Spec, true, 3},  {Other, true, 1},
      {Main_Unit, false, 3}, {Other, true, 2},      {Spec, false, 2},
  };
  int Index = 0;
  for (const Step &S : Steps) {
    Sem::Current_Sem_Unit = S.Current;
    int32_t Got = S.Main_Counter ? Lib::Next_Main_Serial_Number() : Lib::Next_Serial_Number();
    EXPECT_EQ(Got, S.Expected) << "step " << Index;
    Index++;
  }
  // Current_Sem_Unit is global state, so it is set back for later tests.
  Sem::Current_Sem_Unit = Main_Unit;
}

// The expected sums match an add whose carry out of the top bit is added back in: 0x80000001 +
// 0x80000002 is 0x1_00000003, and the carry makes 3 + 1 = 4, while 0xFFFFFFFF + 0xFFFFFFFF gives
// 0xFFFFFFFE + 1.
TEST_F(Lib_Test, VersionUpdateAddsWithWrapAround) {
  Write_File("a.adb", "a");
  Write_File("b.ads", "b");
  Start({"a.adb"});
  Lib::Initialize();
  Unit_Number B = Add_Unit("b%s", "b.ads");
  // Version_Update takes compilation unit nodes, so each unit gets a distinct Cunit for the call
  // to map back to a unit number.
  Lib::Set_Cunit(Main_Unit, 100);
  Lib::Set_Cunit(B, 200);

  struct Case {
    uint32_t Unit, Dependency, Result;
  } Cases[] = {
      {0x8000'0001u, 0x8000'0002u, 4},
      {0x8000'0000u, 0x7FFF'FFFFu, 0xFFFF'FFFFu},
      {0xFFFF'FFFFu, 0xFFFF'FFFFu, 0xFFFF'FFFFu},
      {0x7FFF'FFFFu, 0x0000'0001u, 0x8000'0000u},
      {1, 2, 3},
  };
  for (const Case &C : Cases) {
    Units[Main_Unit].Version = C.Unit;
    Units[B].Version = C.Dependency;
    Lib::Version_Update(100, 200);
    EXPECT_EQ(Units[Main_Unit].Version, C.Result) << std::hex << C.Unit << " " << C.Dependency;
    // The dependency's own version is left as it was.
    EXPECT_EQ(Units[B].Version, C.Dependency);
  }
}

// Get_Source_Unit maps a location to the unit whose source holds it and Get_Cunit_Unit_Number a
// node to the unit whose Cunit it is; both give Main_Unit when nothing matches, and P_Again,
// sharing P's source and node, loses to P.
TEST_F(Lib_Test, LookupsTakeTheFirstMatchOrTheMainUnit) {
  Write_File("main.adb", "main body\n");
  Write_File("p.ads", "package p\n");
  Write_File("q.ads", "package q\n");
  Write_File("vedo.adc", "pragma x;\n");
  Start({"main.adb"});
  Lib::Initialize();
  Unit_Number P = Add_Unit("p%s", "p.ads");
  Unit_Number P_Again = Add_Unit("p.inst%s", "p.ads"); // shares P's source
  Unit_Number Q = Add_Unit("q%s", "q.ads");
  // A source file that no unit owns, so its locations fall back to Main_Unit.
  Source_File_Index Config = Sinput::Load_Source_File(Name("vedo.adc"));
  Source_File_Index Q_Source = Lib::Source_Index(Q);
  // Shift moves a location of q.ads into its instantiation copy; a location in the copy maps to
  // Main_Unit, not to Q.
  int32_t Shift = Sinput::Create_Instantiation_Source(Q_Source, 3);
  Source_Location In_Copy = Sinput::Source_First(Q_Source) + Shift + 2;
  Lib::Set_Cunit(Main_Unit, 10);
  Lib::Set_Cunit(P, 20);
  Lib::Set_Cunit(P_Again, 20);
  Lib::Set_Cunit(Q, 30);

  struct Source_Case {
    Source_Location Location;
    Unit_Number Unit;
  } Source_Cases[] = {
      {Sinput::Source_First(Lib::Source_Index(Main_Unit)), Main_Unit},
      {Sinput::Source_Last(Lib::Source_Index(P)), P},
      {Sinput::Source_First(Q_Source) + 4, Q},
      {Sinput::Source_First(Config) + 1, Main_Unit},
      {In_Copy, Main_Unit},
  };
  for (const Source_Case &C : Source_Cases)
    EXPECT_EQ(Lib::Get_Source_Unit(C.Location), C.Unit) << C.Location;
  // One past the end of the last source lies in no file at all, which is an assertion failure
  // rather than a fallback to Main_Unit.
  EXPECT_THROW(Lib::Get_Source_Unit(Sinput::Source_Last(Sinput::Source_File.Last()) + 1),
               Types::Assert_Failure);

  struct Cunit_Case {
    Node_Id Node;
    Unit_Number Unit;
  } Cunit_Cases[] = {{10, Main_Unit}, {20, P}, {30, Q}, {40, Main_Unit}, {Empty, Main_Unit}};
  for (const Cunit_Case &C : Cunit_Cases)
    EXPECT_EQ(Lib::Get_Cunit_Unit_Number(C.Node), C.Unit) << C.Node;

  // Is_Loaded goes by unit name: a second name of p.ads is found, but a name that differs only in
  // its %s or %b suffix is not.
  EXPECT_TRUE(Lib::Is_Loaded(Name("p.inst%s")));
  EXPECT_TRUE(Lib::Is_Loaded(Name("q%s")));
  EXPECT_FALSE(Lib::Is_Loaded(Name("q%b")));
  EXPECT_FALSE(Lib::Is_Loaded(Name("main%b"))); // the parser has not named it
}

// The expected order puts a spec before its body and a parent and its children before a longer
// name that merely begins with the parent's text, so p.q.r%b precedes pa%s, though plain text
// order would put p%b before p%s.
TEST_F(Lib_Test, SortUnitsOrdersByUnitName) {
  std::vector<std::string> Names = {"p.q%s", "pa%s", "p%b", "p.q.r%b", "b%s", "p%s", "p.q%b"};
  // A unit name without its two-character suffix is its file name, with .ads for %s and .adb
  // otherwise.
  for (const std::string &N : Names)
    Write_File(N.substr(0, N.size() - 2) + (N.back() == 's' ? ".ads" : ".adb"), "x");
  Write_File("main.adb", "x");
  Start({"main.adb"});
  Lib::Initialize();
  std::vector<Unit_Number> Tbl;
  for (const std::string &N : Names)
    Tbl.push_back(Add_Unit(N, N.substr(0, N.size() - 2) + (N.back() == 's' ? ".ads" : ".adb")));

  // Sort_Units reorders the unit numbers in Tbl in place; the names are read back through them.
  Lib::Sort_Units(Tbl);
  std::vector<std::string> Sorted;
  for (Unit_Number U : Tbl)
    Sorted.push_back(Text(Lib::Unit_Name(U)));
  EXPECT_EQ(Sorted,
            (std::vector<std::string>{"b%s", "p%s", "p%b", "p.q%s", "p.q%b", "p.q.r%b", "pa%s"}));
}

// List_Units prints a heading and then one line per unit sorted by name: capitalized name with
// (spec) or (body) in a 33-column field, file name in 30, then the stamp. A field that leaves no
// room for a blank after it pushes the next field to a new line under its column.
TEST_F(Lib_Test, ListUnitsWritesTheTableOfUnits) {
  const std::string Name_25 = "abcdefghijklmnopqrstuvwxy";  // reads as 32 characters
  const std::string Name_26 = "abcdefghijklmnopqrstuvwxyz"; // reads as 33
  const std::string File_29 = std::string(25, 'f') + ".ads";
  const std::string File_30 = std::string(26, 'g') + ".ads";
  Write_File("p.adb", "x", 1996, 6, 7, 14, 3, 8);
  Write_File("p.ads", "x", 2001, 5, 9, 8, 0, 0);
  Write_File("q.ads", "x", 1999, 12, 31, 23, 59, 59);
  Write_File(File_29, "x", 1996, 6, 7, 14, 3, 8);
  Write_File(File_30, "x", 1996, 6, 7, 14, 3, 8);
  Start({"p.adb"});
  Lib::Initialize();
  // Initialize leaves the main unit unnamed, so it is named here to be sorted and listed.
  Lib::Set_Unit_Name(Main_Unit, Name("p%b"));
  Add_Unit("q%s", "q.ads");
  Add_Unit(Name_26 + "%b", File_30);
  Add_Unit("p%s", "p.ads");
  Add_Unit(Name_25 + "%s", File_29);

  // Continuation lines start under the file name column, 33 characters in.
  std::string Blanks_33(33, ' ');
  std::string Expected =
      "\n"
      "Unit name                        File name                     Time stamp\n"
      "---------                        ---------                     ----------\n"
      "\n"
      "Abcdefghijklmnopqrstuvwxy (spec) fffffffffffffffffffffffff.ads 960607140308\n"
      "Abcdefghijklmnopqrstuvwxyz (body)\n" +
      Blanks_33 + "gggggggggggggggggggggggggg.ads\n" + Blanks_33 + std::string(30, ' ') +
      "960607140308\n"
      "P (spec)                         p.ads                         010509080000\n"
      "P (body)                         p.adb                         960607140308\n"
      "Q (spec)                         q.ads                         991231235959\n"
      "\n";
  EXPECT_EQ(Capture_Stdout([] { Lib::List_Units(); }), Expected);
}

// Split_Main_Instance gives the spec a new unit 1 carrying the main unit's file, source, serial
// number and version and marked as generated, while the main unit takes the body node, the %b name
// and a version other than the spec's 1.
TEST_F(Lib_Test, SplitMainInstanceMakesTheBodyTheMainUnit) {
  Write_File("inst.ads", "package Inst is new G;\n");
  Start({"inst.ads"});
  // The tree, node list and element list packages are made ready before any node is built.
  Atree::Elaborate_Body();
  Nlists::Elaborate_Body();
  Elists::Elaborate_Body();
  Atree::Initialize();
  Nlists::Initialize();
  Elists::Initialize();
  Lib::Initialize();
  using namespace Node_Constructors;
  Node_Id Spec_Unit = Make_Compilation_Unit(
      0, No_List, false,
      Make_Package_Declaration(
          0, Make_Package_Specification(0, Make_Defining_Identifier(0, Name("inst")), No_List,
                                        No_List)),
      No_List);
  Node_Id Body_Unit = Make_Compilation_Unit(0, No_List, false, Empty, No_List);
  // The body unit's Library_Unit is set to the spec unit.
  Sinfo::Set_Library_Unit(Body_Unit, Spec_Unit);
  Lib::Set_Cunit(Main_Unit, Spec_Unit);
  Lib::Set_Unit_Name(Main_Unit, Name("inst%s"));
  // Values that differ from the defaults, so their copy into unit 1 can be seen.
  Units[Main_Unit].Serial_Number = 5;
  Units[Main_Unit].Version = 1;

  Lib::Split_Main_Instance(Body_Unit);
  ASSERT_EQ(Lib::Last_Unit(), 1);
  EXPECT_EQ(Lib::Cunit(1), Spec_Unit);
  EXPECT_TRUE(Units[1].Code_Generated);
  EXPECT_EQ(Text(Lib::Unit_Name(1)), "inst%s");
  EXPECT_EQ(Lib::Unit_File_Name(1), Lib::Unit_File_Name(Main_Unit));
  EXPECT_EQ(Lib::Source_Index(1), Lib::Source_Index(Main_Unit));
  EXPECT_EQ(Units[1].Serial_Number, 5);
  EXPECT_EQ(Units[1].Version, 1u);

  EXPECT_EQ(Lib::Cunit(Main_Unit), Body_Unit);
  EXPECT_FALSE(Units[Main_Unit].Code_Generated);
  EXPECT_EQ(Text(Lib::Unit_Name(Main_Unit)), "inst%b");
  EXPECT_EQ(Units[Main_Unit].Version, 2'250'024'750u);

  // Both units have the same source: the lower number is found.
  EXPECT_EQ(Lib::Get_Source_Unit(Sinput::Source_First(Lib::Source_Index(1))), Main_Unit);
  // Spec_Unit is now unit 1's Cunit, so it maps to 1 and not to the main unit.
  EXPECT_EQ(Lib::Get_Cunit_Unit_Number(Spec_Unit), 1);
}
