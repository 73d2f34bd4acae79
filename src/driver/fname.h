// Fname: the file names of units. Maps a unit name (see Uname) to the name
// of the file that holds the unit, keeps the explicit mappings of pragma
// Source_File_Name, and tells from a file name whether it belongs to the
// predefined library and whether it should hold a spec or a body.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <string_view>

namespace Fname {

enum Expected_Unit_Type : uint8_t { EXPECT_BODY, EXPECT_SPEC, UNKNOWN };

constexpr std::string_view Expected_Unit_Type_Image[] = {"EXPECT_BODY", "EXPECT_SPEC", "UNKNOWN"};

// One pragma Source_File_Name: the unit name ("%s" for a spec file, "%b" for
// a body file) and the file name given.
struct SFN_Entry {
  Name_Id U;
  Name_Id F;
};

// Every pragma Source_File_Name of the current main file, in order; emptied
// for each main file.
using SFN_Table_Type = Growable_Table<SFN_Entry, int32_t, 0, 50, 200>;
extern SFN_Table_Type SFN_Table;

// Empties SFN_Table; the mappings already recorded stay in force for the
// rest of the run. Called for every main file.
void Initialize();

// Records the file name F of unit U; a later mapping of the same unit
// replaces an earlier one.
void Set_File_Name(Name_Id U, Name_Id F);

// The tree file's section of the file names: SFN_Table. Tree_Read takes it
// back and records each of its mappings again, in order.
void Tree_Write();
void Tree_Read();

// The file name of unit U: the one recorded for it, exactly as given;
// otherwise the unit name with '-' for each '.', shortened to the -k limit
// (the predefined hierarchies always to 8 characters, unless debug flag 4 is
// set), followed by ".ads" for a spec or ".adb" for a body. U must end in
// "%s" or "%b".
Name_Id Get_File_Name(Name_Id U);

// True when F names a file of the predefined library: without its extension
// at most 8 characters, and either a child of Ada, Interfaces, System or Vedo
// in shortened form ("a-", "i-", "s-", "v-" and more), a name starting with a
// digit, or one of the Ada 83 library units (ada, calendar, directio, vedo,
// interfac, ioexcept, machcode, sequenio, system, text_io, unchconv,
// unchdeal). Leaves the name without its extension in Name_Buffer, where
// callers read it.
bool Is_Predefined_File_Name(Name_Id F);

// By the last character of F: 'b' a body, 's' a spec, else UNKNOWN.
Expected_Unit_Type Get_Expected_Unit_Type(Name_Id F);

} // namespace Fname
