// Namet: the names table. Every identifier, operator symbol, character
// literal, file name, unit name and compiler-made name of a run is held once
// and known by its Name_Id, so that equal texts compare as equal integers.
//
// Text enters and leaves the table through one global buffer, Name_Buffer
// (positions 1 .. Name_Buffer_Max) with its count Name_Length: a caller fills
// the buffer and asks for the id (Find_Name, or Enter_Name for a guaranteed
// new entry), or gives an id and gets the characters back in the buffer
// (Get_Name_String, Get_Decoded_Name_String). A result left in the buffer is
// valid only until the next operation that fills it.
//
// Names are stored encoded: identifiers in lower case; "O" followed by the
// operator's word names an operator symbol (Oadd); "Q" followed by one encoded
// character names a character literal (Qa, QU41); "U" followed by two and "W"
// by four lower-case hexadecimal digits stand for a character that is not a
// lower-case letter or digit; other upper-case letters, and leading, trailing
// or doubled underscores, mark names that the front end makes itself.
//
// The buffer is read directly (Name_Buffer[J], Name_Length) but written only
// through the operations below, which check the bound: an append that would
// pass position Name_Buffer_Max throws Name_Buffer_Overflow and leaves the
// buffer as it was, so text from outside (a source identifier, a string
// literal, a command-line name) can never write past the buffer's end. The
// caller turns the exception into its own message.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>
#include <string_view>

namespace Namet {

// The last position of Name_Buffer.
constexpr int32_t Name_Buffer_Max = 1024;

// Thrown by every operation that appends to Name_Buffer when the text would
// not fit in positions 1 .. Name_Buffer_Max; Name_Buffer and Name_Length are
// then unchanged. Callers that take text from outside catch it and report the
// name as too long.
struct Name_Buffer_Overflow {};

namespace Detail {
// Written only by Namet; everyone else reads them through the views below.
// Element 0 is unused (positions count from 1); the element after the last
// position has room for the NUL of Name_Buffer_C_String.
extern char Name_Buffer_Storage[Name_Buffer_Max + 2];
extern int32_t Name_Length_Storage;
} // namespace Detail

// Read-only views of the shared buffer: Name_Buffer[1 .. Name_Length].
inline constexpr const char (&Name_Buffer)[Name_Buffer_Max + 2] = Detail::Name_Buffer_Storage;
inline constexpr const int32_t &Name_Length = Detail::Name_Length_Storage;

// One entry of the names table.
struct Name_Entry {
  // Index in Name_Chars just before the name's first character: character J
  // (from 1) is Name_Chars[Chars_Base + J].
  int32_t Chars_Base;
  int16_t Char_Count;
  // Attached by other units (the scanner keeps a reserved word's token kind
  // here); 0 when the entry is made.
  uint8_t Name_Byte;
  // Next entry of the same hash chain; No_Name at the end of a chain and for
  // entries that are in no chain.
  Name_Id Chain_Next;
  // Attached by other units (semantic analysis keeps the visible entity
  // here); 0 when the entry is made.
  int32_t Name_Info;
};

// The characters of every name, one after another, each name followed by a
// NUL that is not part of it.
extern Growable_Table<char, int32_t, 0, 64000, 100> Name_Chars;

// The entries, by Name_Id: 300 000 002 + c is the one-character name of the
// character of code c; the preset names follow from 300 000 258. Last is the
// newest name. Other units reach entries only through the operations below.
extern Growable_Table<Name_Entry, Name_Id, 300'000'002, 4000, 100> Name_Entries;

// The first id of a name entry: the one-character name of code 0.
constexpr Name_Id First_Name_Id = 300'000'002;

// --- Writing the buffer -----------------------------------------------------

// Sets Name_Length to N (0 .. Name_Buffer_Max); the characters up to N are
// whatever the buffer holds, so callers use it to shorten or empty the text.
void Set_Name_Length(int32_t N);

// Sets character J (1 .. Name_Length) of the buffer to C.
void Set_Name_Buffer_Char(int32_t J, char C);

// True when N more characters fit after Name_Length.
inline bool Name_Buffer_Has_Room(int32_t N) { return N <= Name_Buffer_Max - Name_Length; }

// Appends C, or the characters of S, after position Name_Length.
void Add_Char_To_Name_Buffer(char C);
void Add_Str_To_Name_Buffer(std::string_view S);

// Makes S the whole text of the buffer.
void Set_Name_Buffer(std::string_view S);

// Appends the decimal digits of N (N >= 0), most significant first, without
// leading zeros ("0" for zero).
void Append_Decimal(int32_t N);

// Appends the character of code C in the stored form: itself for a lower-case
// letter or a digit, otherwise "U" and two lower-case hexadecimal digits for a
// code up to 255, "W" and four for a larger code.
void Store_Encoded_Character(Character_Code C);

// Sets the buffer to the name of the character literal of code C: "Q" and the
// encoded character. The caller then calls Find_Name.
void Set_Character_Literal_Name(Character_Code C);

// --- Reading the buffer -----------------------------------------------------

// The text in the buffer, positions 1 .. Name_Length.
inline std::string_view Name_Buffer_Text() {
  return std::string_view(&Name_Buffer[1], static_cast<size_t>(Name_Length));
}

// Puts a NUL after the text and returns the text's first character, for a
// system call that takes a file name.
const char *Name_Buffer_C_String();

// --- The table ----------------------------------------------------------------

// Empties both tables, enters the 256 one-character names and empties the
// hash chains. Called once per run before the preset names are entered.
void Initialize();

// The id of the text in the buffer, entering it when it is new. A
// one-character text is the fixed name of its character and costs no lookup.
Name_Id Find_Name();

// Always makes a new entry for the text in the buffer (in no hash chain, so
// Find_Name never returns it) and returns its id.
Name_Id Enter_Name();

// Copies the characters of Id into the buffer from position 1 and sets
// Name_Length. Id must be an entry (not No_Name or Error_Name).
void Get_Name_String(Name_Id Id);

// As Get_Name_String, then turns the stored form into the source form: an
// operator name becomes its symbol (or word) in quotation marks, a character
// literal name the literal between apostrophes, and the encodings of other
// characters the characters themselves (a wide character in the source's
// wide-character encoding). Text that is not in one of these forms is left as
// it is, so any name (a file name with capitals, say) decodes without fault.
void Get_Decoded_Name_String(Name_Id Id);

// The stored length of Id.
int16_t Length_Of_Name(Name_Id Id);

uint8_t Get_Name_Byte(Name_Id Id);
void Set_Name_Byte(Name_Id Id, uint8_t Value);
int32_t Get_Name_Info(Name_Id Id);
void Set_Name_Info(Name_Id Id, int32_t Value);

// Clears Name_Byte and Name_Info of every entry (between main files).
void Reset_Name_Info();

// True for 'A' .. 'Z' except 'O', 'Q', 'U' and 'W'.
bool Is_Internal_Name_Letter(char C);

// True when the name holds an internal-name letter, or an underscore at its
// start, at its end or followed by another. Leaves the name in the buffer.
bool Is_Internal_Name(Name_Id Id);

// Write the stored (encoded) or decoded characters of Id to the current
// output, leaving them in the buffer; nothing for No_Name and Error_Name.
void Write_Name(Name_Id Id);
void Write_Name_Decoded(Name_Id Id);

// Under debug flag h: the lengths and contents of the hash chains and the
// average number of probes for a lookup.
void Write_Hash_Statistics();

// The tree file's section of the names table: Name_Chars, Name_Entries,
// then the heads of the hash chains as one block. Tree_Read takes back what
// Tree_Write wrote.
void Tree_Write();
void Tree_Read();

// The number of entries.
int32_t Name_Count();

// The storage of each table, for a caller that reads the tables directly.
const char *Name_Chars_Address();
const Name_Entry *Name_Entries_Address();

// The hash value (0 .. 4095) of the text in the buffer; exposed so that the
// hash function's values can be checked.
int32_t Hash();

} // namespace Namet
