// Snames: the preset names of the language and of the front end, entered into
// the names table right after the one-character names so that each has a fixed
// Name_Id constant, and the small enumerations computed from the ids of
// attribute, pragma, convention, check and policy names.
//
// The names and their order come from snames.def. Classes of names are tested
// by ranges of ids, so the predicates below are two comparisons each.
#pragma once

#include "driver/types.h"

#include <cstdint>
#include <string_view>

namespace Snames {

namespace Detail {
// Position of each preset name in snames.def.
enum Preset_Position : int32_t {
#define SNAME(Constant, Text) Constant##_Position,
#include "names/snames.def"
  Preset_Count
};
} // namespace Detail

constexpr Name_Id First_Preset_Name = 300'000'258;

// One constant per preset name: Name_Initialize, Name_uTag ("_tag"),
// Name_Op_Add ("Oadd"), Name_Error ("<error>"), ...
#define SNAME(Constant, Text)                                                                      \
  constexpr Name_Id Constant = First_Preset_Name + Detail::Constant##_Position;
#include "names/snames.def"

constexpr Name_Id Last_Preset_Name = First_Preset_Name + Detail::Preset_Count - 1;

// The convention C is the one-character name c, no preset name.
constexpr Name_Id Name_C = 300'000'002 + 'c';

// Classes of names, each a range of ids.
constexpr Name_Id First_Operator_Name = Name_Op_Abs;
constexpr Name_Id Last_Operator_Name = Name_Op_Expon;
constexpr Name_Id First_Pragma_Name = Name_Locking_Policy;
constexpr Name_Id Last_Configuration_Pragma_Name = Name_Warnings;
constexpr Name_Id Last_Pragma_Name = Name_Volatile_Components;
constexpr Name_Id First_Convention_Name = Name_Ada;
constexpr Name_Id Last_Convention_Name = Name_Stdcall;
constexpr Name_Id First_Attribute_Name = Name_Abort_Signal;
constexpr Name_Id Last_Attribute_Name = Name_Class;
constexpr Name_Id First_Procedure_Attribute = Name_Output;
constexpr Name_Id Last_Procedure_Attribute = Name_Write;
constexpr Name_Id First_Entity_Attribute_Name = Name_Elab_Body;
constexpr Name_Id Last_Entity_Attribute_Name = Name_Class;
constexpr Name_Id First_Type_Attribute_Name = Name_Base;
constexpr Name_Id Last_Type_Attribute_Name = Name_Class;
constexpr Name_Id First_Locking_Policy_Name = Name_Ceiling_Locking;
constexpr Name_Id Last_Locking_Policy_Name = Name_Ceiling_Locking;
constexpr Name_Id First_Queuing_Policy_Name = Name_Fifo_Queuing;
constexpr Name_Id Last_Queuing_Policy_Name = Name_Priority_Queuing;
constexpr Name_Id First_Task_Dispatching_Policy_Name = Name_Fifo_Within_Priorities;
constexpr Name_Id Last_Task_Dispatching_Policy_Name = Name_Fifo_Within_Priorities;
constexpr Name_Id First_Check_Name = Name_Access_Check;
constexpr Name_Id Last_Check_Name = Name_All_Checks;
constexpr Name_Id First_83_Reserved_Word = Name_Abort;
constexpr Name_Id Last_83_Reserved_Word = Name_Xor;
constexpr Name_Id First_95_Reserved_Word = Name_Abstract;
constexpr Name_Id Last_95_Reserved_Word = Name_Tagged;

// --- Name-derived enumerations ------------------------------------------------

enum Attribute_Id : uint8_t {
#define SNAME(Constant, Text)
#define SNAME_ATTRIBUTE(Constant, Text, Literal) Literal,
#include "names/snames.def"
};

// The pragma names in order, then the two attribute names that also name
// pragmas.
enum Pragma_Id : uint8_t {
#define SNAME(Constant, Text)
#define SNAME_PRAGMA(Constant, Text, Literal) Literal,
#include "names/snames.def"
  PRAGMA_STORAGE_SIZE,
  PRAGMA_STORAGE_UNIT
};

// Entry and protected conventions have no convention name.
enum Convention_Id : uint8_t {
  CONVENTION_ADA,
  CONVENTION_INTRINSIC,
  CONVENTION_ENTRY,
  CONVENTION_PROTECTED,
  CONVENTION_ASSEMBLER,
  CONVENTION_C,
  CONVENTION_COBOL,
  CONVENTION_CPP,
  CONVENTION_FORTRAN,
  CONVENTION_STDCALL
};

enum Check_Id : uint8_t {
#define SNAME(Constant, Text)
#define SNAME_CHECK(Constant, Text, Literal) Literal,
#include "names/snames.def"
};

enum Locking_Policy_Id : uint8_t {
#define SNAME(Constant, Text)
#define SNAME_LOCKING_POLICY(Constant, Text, Literal) Literal,
#include "names/snames.def"
};

enum Queuing_Policy_Id : uint8_t {
#define SNAME(Constant, Text)
#define SNAME_QUEUING_POLICY(Constant, Text, Literal) Literal,
#include "names/snames.def"
};

enum Task_Dispatching_Policy_Id : uint8_t {
#define SNAME(Constant, Text)
#define SNAME_TASK_DISPATCHING_POLICY(Constant, Text, Literal) Literal,
#include "names/snames.def"
};

// Images of the literals, indexed by value ("ATTRIBUTE_ABORT_SIGNAL", ...).
extern const std::string_view Attribute_Id_Image[];
extern const std::string_view Pragma_Id_Image[];
extern const std::string_view Convention_Id_Image[];
extern const std::string_view Check_Id_Image[];
extern const std::string_view Locking_Policy_Id_Image[];
extern const std::string_view Queuing_Policy_Id_Image[];
extern const std::string_view Task_Dispatching_Policy_Id_Image[];

// --- Entering the names -----------------------------------------------------------

// Enters the preset names, in order, into the names table. Runs once per run,
// right after Namet::Initialize.
void Initialize();

// The text of each preset name, by position (id - First_Preset_Name).
extern const std::string_view Preset_Name_Text[];

// --- Classes of names ---------------------------------------------------------

inline bool Is_Attribute_Name(Name_Id N) {
  return N >= First_Attribute_Name && N <= Last_Attribute_Name;
}
inline bool Is_Procedure_Attribute_Name(Name_Id N) {
  return N >= First_Procedure_Attribute && N <= Last_Procedure_Attribute;
}
inline bool Is_Entity_Attribute_Name(Name_Id N) {
  return N >= First_Entity_Attribute_Name && N <= Last_Entity_Attribute_Name;
}
inline bool Is_Type_Attribute_Name(Name_Id N) {
  return N >= First_Type_Attribute_Name && N <= Last_Type_Attribute_Name;
}
inline bool Is_Check_Name(Name_Id N) { return N >= First_Check_Name && N <= Last_Check_Name; }
inline bool Is_Convention_Name(Name_Id N) {
  return (N >= First_Convention_Name && N <= Last_Convention_Name) || N == Name_C;
}
inline bool Is_Locking_Policy_Name(Name_Id N) {
  return N >= First_Locking_Policy_Name && N <= Last_Locking_Policy_Name;
}
inline bool Is_Operator_Symbol_Name(Name_Id N) {
  return N >= First_Operator_Name && N <= Last_Operator_Name;
}
// The pragma names, and storage_size and storage_unit, which name attributes
// and pragmas both. A pragma name up to Last_Configuration_Pragma_Name names
// a configuration pragma.
inline bool Is_Pragma_Name(Name_Id N) {
  return (N >= First_Pragma_Name && N <= Last_Pragma_Name) || N == Name_Storage_Size ||
         N == Name_Storage_Unit;
}
inline bool Is_Queuing_Policy_Name(Name_Id N) {
  return N >= First_Queuing_Policy_Name && N <= Last_Queuing_Policy_Name;
}
inline bool Is_Task_Dispatching_Policy_Name(Name_Id N) {
  return N >= First_Task_Dispatching_Policy_Name && N <= Last_Task_Dispatching_Policy_Name;
}

// --- Conversions ----------------------------------------------------------------
// Each takes a name of its class (the caller has tested it with the matching
// predicate) and gives its position in the class, reduced to one byte; only
// Get_Convention_Id checks its argument.

inline Attribute_Id Get_Attribute_Id(Name_Id N) {
  return static_cast<Attribute_Id>((static_cast<uint32_t>(N) - First_Attribute_Name) & 0xFF);
}
inline Pragma_Id Get_Pragma_Id(Name_Id N) {
  if (N == Name_Storage_Size) return PRAGMA_STORAGE_SIZE;
  if (N == Name_Storage_Unit) return PRAGMA_STORAGE_UNIT;
  return static_cast<Pragma_Id>((static_cast<uint32_t>(N) - First_Pragma_Name) & 0xFF);
}
inline Check_Id Get_Check_Id(Name_Id N) {
  return static_cast<Check_Id>((static_cast<uint32_t>(N) - First_Check_Name) & 0xFF);
}
inline Locking_Policy_Id Get_Locking_Policy_Id(Name_Id N) {
  return static_cast<Locking_Policy_Id>((static_cast<uint32_t>(N) - First_Locking_Policy_Name) &
                                        0xFF);
}
inline Queuing_Policy_Id Get_Queuing_Policy_Id(Name_Id N) {
  return static_cast<Queuing_Policy_Id>((static_cast<uint32_t>(N) - First_Queuing_Policy_Name) &
                                        0xFF);
}
inline Task_Dispatching_Policy_Id Get_Task_Dispatching_Policy_Id(Name_Id N) {
  return static_cast<Task_Dispatching_Policy_Id>(
      (static_cast<uint32_t>(N) - First_Task_Dispatching_Policy_Name) & 0xFF);
}

// The convention of a convention name; any other name is an internal
// assertion failure.
Convention_Id Get_Convention_Id(Name_Id N);

} // namespace Snames
