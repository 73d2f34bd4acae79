/*
 * Expands snames.def, whose rows each give a constant and its text, into the preset name texts and
 * the image tables of the name-derived enumerations. Initialize enters the texts into the names
 * table in row order, and Get_Convention_Id maps convention names to Convention_Id. The
 * static_asserts tie id constants, enumerator values and table sizes to one another, so a row
 * added, lost or moved breaks the build instead of silently shifting ids.
 */
#include "names/snames.h"

#include "names/namet.h"

namespace Snames {

// The ids are fixed by the order of snames.def; these pin the rows that
// other units rely on, so a row added or lost fails the build.
static_assert(Name_uAbort_Signal == 300'000'258);
static_assert(Name_Initialize == 300'000'281);
static_assert(Name_Op_Abs == 300'000'338 && Name_Op_Expon == 300'000'356);
static_assert(Name_Locking_Policy == 300'000'357 && Name_Warnings == 300'000'366);
static_assert(Name_Volatile_Components == 300'000'423);
static_assert(Name_Ada == 300'000'424 && Name_Stdcall == 300'000'431);
static_assert(Name_Abort_Signal == 300'000'448 && Name_Class == 300'000'561);
static_assert(Name_Storage_Size == 300'000'533 && Name_Storage_Unit == 300'000'534);
static_assert(Name_Output == 300'000'554 && Name_Elab_Body == 300'000'557);
static_assert(Name_Base == 300'000'560);
static_assert(Name_Ceiling_Locking == 300'000'562 && Name_Fifo_Within_Priorities == 300'000'565);
static_assert(Name_Access_Check == 300'000'566 && Name_All_Checks == 300'000'577);
static_assert(Name_Abort == 300'000'578 && Name_Xor == 300'000'636);
static_assert(Name_Divide == 300'000'637 && Name_Unchecked_Deallocation == 300'000'645);
static_assert(Name_Abstract == 300'000'646 && Name_Tagged == 300'000'651);
// That makes 394 ids in all (300 000 651 - 300 000 258 + 1), the count that the size check on
// Preset_Name_Text below repeats.
static_assert(Last_Preset_Name == 300'000'651);
static_assert(ATTRIBUTE_CLASS == 113 && PRAGMA_VOLATILE_COMPONENTS == 66 &&
              PRAGMA_STORAGE_UNIT == 68 && ALL_CHECKS == 11);

// One text per SNAME row in file order, so position J holds the text of id First_Preset_Name + J.
const std::string_view Preset_Name_Text[] = {
#define SNAME(Constant, Text) Text,
#include "names/snames.def"
};

// Only attribute rows contribute, since plain SNAME expands to nothing here; #Literal turns each
// enumerator's name into its image, taken from the same rows as Attribute_Id, so index and value
// agree.
const std::string_view Attribute_Id_Image[] = {
#define SNAME(Constant, Text)
#define SNAME_ATTRIBUTE(Constant, Text, Literal) #Literal,
#include "names/snames.def"
};

const std::string_view Pragma_Id_Image[] = {
#define SNAME(Constant, Text)
#define SNAME_PRAGMA(Constant, Text, Literal) #Literal,
#include "names/snames.def"
    "PRAGMA_STORAGE_SIZE", "PRAGMA_STORAGE_UNIT"};

// Written by hand in the order of Convention_Id, so changing one without the other gives wrong
// images.
const std::string_view Convention_Id_Image[] = {
    "CONVENTION_ADA",       "CONVENTION_INTRINSIC", "CONVENTION_ENTRY", "CONVENTION_PROTECTED",
    "CONVENTION_ASSEMBLER", "CONVENTION_C",         "CONVENTION_COBOL", "CONVENTION_CPP",
    "CONVENTION_FORTRAN",   "CONVENTION_STDCALL"};

const std::string_view Check_Id_Image[] = {
#define SNAME(Constant, Text)
#define SNAME_CHECK(Constant, Text, Literal) #Literal,
#include "names/snames.def"
};

const std::string_view Locking_Policy_Id_Image[] = {
#define SNAME(Constant, Text)
#define SNAME_LOCKING_POLICY(Constant, Text, Literal) #Literal,
#include "names/snames.def"
};

const std::string_view Queuing_Policy_Id_Image[] = {
#define SNAME(Constant, Text)
#define SNAME_QUEUING_POLICY(Constant, Text, Literal) #Literal,
#include "names/snames.def"
};

const std::string_view Task_Dispatching_Policy_Id_Image[] = {
#define SNAME(Constant, Text)
#define SNAME_TASK_DISPATCHING_POLICY(Constant, Text, Literal) #Literal,
#include "names/snames.def"
};

static_assert(std::size(Preset_Name_Text) == 394);
static_assert(std::size(Attribute_Id_Image) == 114 && std::size(Pragma_Id_Image) == 69);
static_assert(std::size(Check_Id_Image) == 12 && std::size(Convention_Id_Image) == 10);

void Initialize() {
  // Every preset name has two characters or more and none repeats, so each is
  // entered as a new name and the ids come out consecutive; the last one
  // checks that the table and the constants agree.
  Name_Id Last = No_Name;
  for (std::string_view Text : Preset_Name_Text) {
    Namet::Set_Name_Buffer(Text);
    Last = Namet::Find_Name();
  }
  pragma_Assert(Last == Last_Preset_Name);
}

// Asm and Assembler both give CONVENTION_ASSEMBLER, and Name_C is accepted though it lies outside
// the preset range; CONVENTION_ENTRY and CONVENTION_PROTECTED have no name and are never returned.
Convention_Id Get_Convention_Id(Name_Id N) {
  switch (N) {
  case Name_Ada:
    return CONVENTION_ADA;
  case Name_Asm:
    return CONVENTION_ASSEMBLER;
  case Name_Assembler:
    return CONVENTION_ASSEMBLER;
  case Name_C:
    return CONVENTION_C;
  case Name_Cobol:
    return CONVENTION_COBOL;
  case Name_Cpp:
    return CONVENTION_CPP;
  case Name_Fortran:
    return CONVENTION_FORTRAN;
  case Name_Intrinsic:
    return CONVENTION_INTRINSIC;
  case Name_Stdcall:
    return CONVENTION_STDCALL;
  default:
    Internal_Error();
  }
}

} // namespace Snames
