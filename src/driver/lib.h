// Lib: the table Units of every compilation unit that takes part in the
// processing of the current main file. Entry 0 is always the main unit; the
// other entries are made by the unit loader when a unit is asked for by name.
// The table links the three views of a unit: its name, its source file and
// its compilation-unit node.
//
// Lookups are linear searches in index order (a main file brings in tens of
// units) and the first match wins; their "not found" results are part of the
// contract: Main_Unit for Get_Source_Unit and Get_Cunit_Unit_Number, False
// for Is_Loaded. Field access makes no range check: callers pass numbers of
// existing entries.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>
#include <span>

namespace Lib {

struct Unit_Record {
  // The file the unit was read from: the simple name of the main file for
  // Main_Unit, else the file name computed for the requested unit name.
  Name_Id Unit_File_Name;
  // The unit name ("%s" for a spec, "%b" for a body or subunit); No_Name
  // for Main_Unit until the parser sets it.
  Name_Id Unit_Name;
  // The unit name asked for when the file was loaded (No_Name for
  // Main_Unit); the parser compares it with the unit found in the file.
  Name_Id Expected_Unit;
  Source_File_Index Source_Index;
  // The N_COMPILATION_UNIT node and the entity of its library item; Empty
  // until the parser builds them.
  Node_Id Cunit;
  Entity_Id Cunit_Entity;
  // The unit was not parsed or loaded completely; never cleared.
  bool Fatal_Error;
  // The unit belongs to the code of this compilation (only the spec split
  // off a main instance).
  bool Code_Generated;
  // The unit's file is being parsed.
  bool Loading;
  // The priority of pragma Priority in a main subprogram; -1 when none.
  int32_t Main_Priority;
  // Counters behind Next_Serial_Number and Next_Main_Serial_Number.
  int32_t Serial_Number;
  int32_t Main_Serial_Number;
  // Computed from the source's time stamp, updated with the versions of the
  // units the unit depends on.
  uint32_t Version;
  // Where the construct that caused the load is (No_Location for
  // Main_Unit); messages about a wrong unit in the file go there.
  Source_Location Error_Location;
  // The unit whose Main_Serial_Number counts for this one: itself, or for a
  // spec loaded on behalf of a subprogram body, that body's unit.
  Unit_Number Main_Serial_Unit;
};

// Index from 0 (Main_Unit); emptied for every main file by Initialize.
using Units_Table = Growable_Table<Unit_Record, Unit_Number, 0, 50, 100>;
extern Units_Table Units;

// The units whose loading is in progress, the main unit at the bottom.
using Load_Stack_Table = Growable_Table<Unit_Number, int32_t, 0, 10, 100>;
extern Load_Stack_Table Load_Stack;

// The strings of every pragma Linker_Options of the run (never emptied).
using Linker_Option_Lines_Table = Growable_Table<String_Id, int32_t, 1, 10, 100>;
extern Linker_Option_Lines_Table Linker_Option_Lines;

// Where the unit loader posts its messages; 0 at start-up.
extern Source_Location Load_Msg_Location;

// Creates the three tables empty; once, at start-up.
void Elaborate_Body();

// For a new main file: empties Units and Load_Stack, pushes Main_Unit, and
// makes entry 0 the next main file of the command line (Osint) with its
// source loaded. A main file that cannot be found has ended the run in
// Osint.
void Initialize();

// --- Fields --------------------------------------------------------------------

inline Name_Id Unit_File_Name(Unit_Number U) { return Units[U].Unit_File_Name; }
inline Name_Id Unit_Name(Unit_Number U) { return Units[U].Unit_Name; }
inline Name_Id Expected_Unit(Unit_Number U) { return Units[U].Expected_Unit; }
inline Source_File_Index Source_Index(Unit_Number U) { return Units[U].Source_Index; }
inline Node_Id Cunit(Unit_Number U) { return Units[U].Cunit; }
inline Entity_Id Cunit_Entity(Unit_Number U) { return Units[U].Cunit_Entity; }
inline bool Fatal_Error(Unit_Number U) { return Units[U].Fatal_Error; }
inline bool Loading(Unit_Number U) { return Units[U].Loading; }
inline int32_t Main_Priority(Unit_Number U) { return Units[U].Main_Priority; }
inline Source_Location Error_Location(Unit_Number U) { return Units[U].Error_Location; }

inline void Set_Unit_Name(Unit_Number U, Name_Id N) { Units[U].Unit_Name = N; }
inline void Set_Cunit(Unit_Number U, Node_Id N) { Units[U].Cunit = N; }
inline void Set_Cunit_Entity(Unit_Number U, Entity_Id E) { Units[U].Cunit_Entity = E; }
inline void Set_Loading(Unit_Number U, bool Value) { Units[U].Loading = Value; }
inline void Set_Main_Priority(Unit_Number U, int32_t P) { Units[U].Main_Priority = P; }
inline void Set_Fatal_Error(Unit_Number U) { Units[U].Fatal_Error = true; }

// --- Lookups -------------------------------------------------------------------

// The last unit number in use (-1 for an empty table).
inline Unit_Number Last_Unit() { return Units.Last(); }

// The first unit whose source is the file holding Location; Main_Unit when
// none is (a location in an instantiation copy, or in a file that belongs
// to no unit). A location outside every file is an internal error.
Unit_Number Get_Source_Unit(Source_Location Location);

// The first unit whose Cunit is N; Main_Unit when none is.
Unit_Number Get_Cunit_Unit_Number(Node_Id N);

// Some entry has the unit name Name.
bool Is_Loaded(Name_Id Name);

// --- Loading units -----------------------------------------------------------

// The one way in which a unit other than the main unit enters the table. Finds
// the unit named Load_Name ("%s" or "%b") when it is already there; otherwise
// maps the name to a file, loads the file, makes the entry and parses the
// file at once (which loads in turn what the unit needs). Returns the unit's
// number, or No_Unit when the unit is not available and nothing was raised.
//
// Required: a missing file is an error rather than an outcome the caller
// handles. Err_Node: the construct the unit is loaded for (a with clause, a
// compilation unit, a name), or Empty for a silent load; messages are posted
// and the main file abandoned (Types::Unrecoverable_Error) only when it is
// present, and a chain of loads that started in the main unit posts all its
// messages at the construct of the main unit that started it. Corr_Body: the
// unit of the subprogram body whose spec is loaded, else No_Unit.
//
// A request for a spec (or a body acting as spec) whose loading is in
// progress is circular; a body requested again while it loads (a subunit
// needing its parent body) is not.
Unit_Number Load_Unit(Name_Id Load_Name, bool Required, Node_Id Err_Node, Unit_Number Corr_Body);

// Posts "$ depends on $!" for each pair of neighbours on Load_Stack, from the
// main unit up, at Load_Msg_Location; nothing when fewer than three units are
// on the stack.
void Write_Dependency_Chain();

// --- Serial numbers ------------------------------------------------------------

// Advance the counter of the unit being analysed (Sem.Current_Sem_Unit), or
// of the unit that its Main_Serial_Unit names, and return the new value (1
// on the first call).
int32_t Next_Serial_Number();
int32_t Next_Main_Serial_Number();

// --- Versions --------------------------------------------------------------------

// From the 12 characters C of the time stamp of U's source, in order:
// V := V * 8 + (code of C - 48), in 32 bits that wrap around.
uint32_t Compute_Unit_Version(Unit_Number U);

// Adds the version of the unit of compilation unit W into that of the unit
// of compilation unit U, plus 1 when both have their top bit set (32 bits,
// wrapping around).
void Version_Update(Node_Id U, Node_Id W);

// --- Life of the table -------------------------------------------------------

// For a generic instantiation compiled as the main unit, with N the
// compilation unit of the instance body: a new entry copies entry 0 and
// takes the instance spec (Code_Generated), and entry 0 becomes the body.
void Split_Main_Instance(Node_Id N);

// Appends S to Linker_Option_Lines.
void Store_Linker_Option(String_Id S);

// Sorts Tbl in place by Unit_Name in the order of Uname.Lt.
void Sort_Units(std::span<Unit_Number> Tbl);

// Writes the table of units of -u on the current output: a header, then
// one row per unit in unit-name order with its readable name, full file
// name and time stamp.
void List_Units();

// The Units table in the tree file: Last, then the entries as stored.
void Tree_Write();
void Tree_Read();

} // namespace Lib
