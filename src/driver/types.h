// Types: the identifier types shared by every unit, the character-code
// helpers, and the exceptions that end a construct, a file or the run.
//
// Every identifier type is a 32-bit signed integer and the ranges of the
// different kinds do not overlap, so one node field can hold any of them and
// its value tells which kind it is.
#pragma once

#include <cstdint>
#include <string>

namespace Types {

using Int = int32_t;
using Nat = int32_t;  // 0 .. Int'Last by convention
using Pos = int32_t;  // 1 .. Int'Last by convention

// Locations in the one location space of every loaded source text.
using Source_Location = int32_t;
constexpr Source_Location No_Location = -1;
constexpr Source_Location Standard_Location = -2;
constexpr Source_Location Standard_Ascii_Location = -3;

using Source_File_Index = int32_t;
constexpr Source_File_Index No_Source_File = 0;

// Nodes of the syntax tree and entities, 0 .. 99 999 999.
using Node_Id = int32_t;
using Entity_Id = int32_t;
constexpr Node_Id Empty = 0;
constexpr Node_Id Error_Node = 1;
constexpr Node_Id Node_High_Bound = 99'999'999;

// Node lists, -100 000 000 .. -1.
using List_Id = int32_t;
constexpr List_Id No_List = 0;
constexpr List_Id Error_List = -100'000'000;
constexpr List_Id List_Low_Bound = -100'000'000;

// Element lists and their elements.
using Elist_Id = int32_t;
constexpr Elist_Id No_Elist = 100'000'000;
constexpr Elist_Id Elist_Low_Bound = 100'000'000;
using Elmt_Id = int32_t;
constexpr Elmt_Id No_Elmt = 200'000'000;
constexpr Elmt_Id Elmt_Low_Bound = 200'000'000;

// Entries of the names table.
using Name_Id = int32_t;
constexpr Name_Id Names_Low_Bound = 300'000'000;
constexpr Name_Id No_Name = 300'000'000;
constexpr Name_Id Error_Name = 300'000'001;

// String literals of the string table.
using String_Id = int32_t;
constexpr String_Id Strings_Low_Bound = 400'000'000;
constexpr String_Id No_String = 400'000'000;

// Universal integers: small values stored directly, others as digit vectors.
using Uint = int32_t;
constexpr Uint Uint_Low_Bound = 500'000'000;
constexpr Uint No_Uint = 500'000'000;

// Universal reals.
using Ureal = int32_t;
constexpr Ureal Ureal_Low_Bound = 600'000'000;
constexpr Ureal No_Ureal = 600'000'000;

// Character codes 0 .. 65 535; stored in a node field as 700 000 000 + code.
using Character_Code = int32_t;
constexpr int32_t Char_Code_Bias = 700'000'000;

using Unit_Number = int32_t;
constexpr Unit_Number Main_Unit = 0;
constexpr Unit_Number No_Unit = -1;

using Column_Number = int16_t;
using Logical_Line_Number = int32_t;
using Physical_Line_Number = int32_t;

// File modification time, YYMMDDHHMMSS.
struct Time_Stamp_Type {
  char Chars[12];
};

inline Character_Code Get_Char_Code(char C) {
  return static_cast<unsigned char>(C);
}
inline char Get_Character(Character_Code C) {
  return static_cast<char>(static_cast<unsigned char>(C & 0xFF));
}
inline bool In_Character_Range(Character_Code C) { return C >= 0 && C <= 255; }

// Ends the processing of the current main file.
struct Unrecoverable_Error {};

// The language's predefined run-time failures, raised where the checks of an
// Ada program would raise them by themselves. Storage_Error is std::bad_alloc.
struct Constraint_Error {};
struct Program_Error {};

// The internal assertion failure: a failed consistency check of the front end.
// Message names the checking source file and line, as the internal-error
// report shows it.
struct Assert_Failure {
  std::string Message;
};

// The message of the last internal assertion failure raised, empty when none
// was; kept for the internal-error report.
extern std::string Last_Assert_Message;

[[noreturn]] void Raise_Assert_Failure(const char *File, int Line);

}  // namespace Types

// The identifier types and their constants are the vocabulary of every unit.
using namespace Types;

// Raises the internal assertion failure, naming this source file and line.
#define Internal_Error() ::Types::Raise_Assert_Failure(__FILE__, __LINE__)

// Checks a precondition of the front end; a failure is an internal assertion
// failure that names the checking file and line.
#define pragma_Assert(Cond)                                                    \
  do {                                                                         \
    if (!(Cond)) [[unlikely]]                                                  \
      ::Types::Raise_Assert_Failure(__FILE__, __LINE__);                       \
  } while (0)
