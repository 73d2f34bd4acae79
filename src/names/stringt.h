// Stringt: the string table. Every string literal of the loaded sources, and
// every string that analysis builds, is held as a String_Id; characters are
// 16-bit codes, so wide characters are held as they are.
//
// A string is built in place at the end of the table (Start_String, the
// characters, End_String) and never changes afterwards. A copy of the string
// stored last shares its characters instead of copying them; characters added
// to the copy go after the shared ones, so the original keeps its length and
// text.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>
#include <string_view>

namespace Stringt {

struct String_Entry {
  // Index in String_Chars of the first character.
  int32_t Chars_Start;
  int32_t Char_Count;
};

// The characters of every string, one after another.
extern Growable_Table<uint16_t, int32_t, 0, 64000, 150> String_Chars;

// The strings, by String_Id from 400 000 001; Last is the string under
// construction (the newest one).
extern Growable_Table<String_Entry, String_Id, 400'000'001, 500, 150> Strings;

// Empties both tables. Called once per run after the preset names.
void Initialize();

// The tree file's section of the string table: String_Chars, then Strings.
// Tree_Read takes back what Tree_Write wrote.
void Tree_Write();
void Tree_Read();

// Opens a new, empty string.
void Start_String();

// Opens a new string whose contents are those of S: shared when S's
// characters are the last ones stored, copied otherwise.
void Start_String_Copy(String_Id S);

// Appends C (0 .. 65 535) to the string under construction.
void Store_String_Char(Character_Code C);

// Appends each character of S, taken as its 8-bit code.
void Store_String_Chars(std::string_view S);

// Removes the last character of the string under construction.
void Unstore_String_Char();

// The id of the string under construction.
String_Id End_String();

// The length of S.
int32_t String_Length(String_Id S);

// Character J (1 .. length) of S.
Character_Code Get_String_Char(String_Id S, int32_t J);

// True when L and R have the same length and the same codes in order.
bool String_Equal(String_Id L, String_Id R);

// Sets the names table's buffer to the characters of S, each reduced to its
// low 8 bits. Throws Namet::Name_Buffer_Overflow, leaving the buffer as it
// was, when S is longer than the buffer.
void String_To_Name_Buffer(String_Id S);

// Writes C on the current output: itself for a graphic code 32 .. 126, else
// in brackets notation with lower-case hexadecimal digits: ["0a"], ["4e2d"].
void Write_Char_Code(Character_Code C);

// Writes S as a literal: between quotation marks, a quotation mark doubled,
// every other code as Write_Char_Code writes it.
void Write_String_Table_Entry(String_Id S);

// The storage of each table, for a caller that reads the tables directly.
const uint16_t *String_Chars_Address();
const String_Entry *Strings_Address();

} // namespace Stringt
