/*
 * Keeps each string as an entry of Strings, a start index and a count into the shared table
 * String_Chars of 16-bit codes. Only the newest entry is open: Start_String or Start_String_Copy
 * adds it, Store_String_Char and Unstore_String_Char change its end, and End_String returns its
 * id. Owned_After marks which characters the open string may give back, since a copy can share an
 * older string's characters.
 */
#include "names/stringt.h"

#include "driver/output.h"
#include "names/namet.h"

namespace Stringt {

Growable_Table<uint16_t, int32_t, 0, 64000, 150> String_Chars("String_Chars");
Growable_Table<String_Entry, String_Id, 400'000'001, 500, 150> Strings("Strings");

namespace {

// The characters up to this index of String_Chars belong to strings made
// before the one under construction; a copy that shares them must not remove
// them (Unstore_String_Char copies the rest out first).
int32_t Owned_After = -1;

constexpr char Hex_Digits[] = "0123456789abcdef";

// No_String and ids not yet made fail the assertion.
inline void Check_String(String_Id S) { pragma_Assert(S > No_String && S <= Strings.Last()); }

// The first character of S; its Char_Count characters follow it.
inline const uint16_t *Chars_Of(String_Id S) {
  return String_Chars.First_Element() + Strings[S].Chars_Start;
}

// B is 0 .. 255: the high four bits first, then the low four, so 10 gives 0a.
void Write_Hex_Byte(int32_t B) {
  Output::Write_Char(Hex_Digits[B / 16]);
  Output::Write_Char(Hex_Digits[B % 16]);
}

} // namespace

void Initialize() {
  String_Chars.Init();
  Strings.Init();
  Owned_After = -1;
}

void Start_String() {
  Strings.Increment_Last();
  Strings[Strings.Last()] = String_Entry{String_Chars.Last() + 1, 0};
  // Every character stored from now on lies above Owned_After and belongs to this string alone.
  Owned_After = String_Chars.Last();
}

void Start_String_Copy(String_Id S) {
  Check_String(S);
  Strings.Increment_Last();
  String_Entry Source = Strings[S];
  String_Entry New{String_Chars.Last() + 1, Source.Char_Count};
  Owned_After = String_Chars.Last();
  // Sharing applies only when S ends at the top of String_Chars: a string at 10 with 3 characters
  // ends at 12, so with Last 12 the copy starts at 10 and its new characters go from 13. Otherwise
  // S's characters are duplicated into new room.
  if (Source.Chars_Start + Source.Char_Count == String_Chars.Last() + 1) {
    New.Chars_Start = Source.Chars_Start;
  } else {
    int32_t First = String_Chars.Allocate(Source.Char_Count);
    for (int32_t J = 0; J < Source.Char_Count; J++)
      String_Chars[First + J] = String_Chars[Source.Chars_Start + J];
  }
  Strings[Strings.Last()] = New;
}

void Store_String_Char(Character_Code C) {
  pragma_Assert(C >= 0 && C <= 65535);
  String_Chars.Increment_Last();
  String_Chars[String_Chars.Last()] = static_cast<uint16_t>(C);
  Strings[Strings.Last()].Char_Count++;
}

void Store_String_Chars(std::string_view S) {
  for (char C : S)
    Store_String_Char(Get_Char_Code(C));
}

void Unstore_String_Char() {
  String_Entry &E = Strings[Strings.Last()];
  pragma_Assert(E.Char_Count > 0);
  // The last character was stored after the string was opened, so removing it touches no other
  // string.
  if (String_Chars.Last() > Owned_After) {
    String_Chars.Decrement_Last();
    E.Char_Count--;
    return;
  }
  // Every character left is shared with the string copied: give the new
  // string its own copy of all but the last, leaving the older one intact.
  int32_t Keep = E.Char_Count - 1;
  int32_t Old_Start = E.Chars_Start;
  int32_t First = String_Chars.Allocate(Keep);
  for (int32_t J = 0; J < Keep; J++)
    String_Chars[First + J] = String_Chars[Old_Start + J];
  Strings[Strings.Last()] = String_Entry{First, Keep};
  // Example: a copy sharing 10 .. 12 with Owned_After 12 keeps 2 characters, copied to First and
  // First + 1; Owned_After becomes First - 1, so later removals take them directly.
  Owned_After = First - 1;
}

// Nothing is closed or checked; the id is simply the newest entry.
String_Id End_String() { return Strings.Last(); }

int32_t String_Length(String_Id S) { return Strings[S].Char_Count; }

Character_Code Get_String_Char(String_Id S, int32_t J) {
  Check_String(S);
  pragma_Assert(J >= 1 && J <= Strings[S].Char_Count);
  return String_Chars[Strings[S].Chars_Start + J - 1];
}

bool String_Equal(String_Id L, String_Id R) {
  Check_String(L);
  Check_String(R);
  int32_t Length = Strings[L].Char_Count;
  if (Length != Strings[R].Char_Count) return false;
  const uint16_t *A = Chars_Of(L), *B = Chars_Of(R);
  for (int32_t J = 0; J < Length; J++)
    if (A[J] != B[J]) return false;
  return true;
}

void String_To_Name_Buffer(String_Id S) {
  Check_String(S);
  int32_t Length = Strings[S].Char_Count;
  // Tested before Set_Name_Length(0) empties the buffer, so the throw leaves the caller's text in
  // place.
  if (Length > Namet::Name_Buffer_Max) throw Namet::Name_Buffer_Overflow{};
  const uint16_t *Chars = Chars_Of(S);
  Namet::Set_Name_Length(0);
  for (int32_t J = 0; J < Length; J++)
    Namet::Add_Char_To_Name_Buffer(Get_Character(Chars[J]));
}

void Write_Char_Code(Character_Code C) {
  if (C >= 32 && C <= 126) {
    Output::Write_Char(static_cast<char>(C));
    return;
  }
  pragma_Assert(C >= 0 && C <= 65535);
  Output::Write_String("[\"");
  // Two hex digits per byte, high byte first: 20 013 gives 4e (78), then 2d (45).
  if (C > 255) Write_Hex_Byte(C / 256);
  Write_Hex_Byte(C % 256);
  Output::Write_String("\"]");
}

void Write_String_Table_Entry(String_Id S) {
  Check_String(S);
  Output::Write_Char('"');
  int32_t Length = Strings[S].Char_Count;
  for (int32_t J = 0; J < Length; J++) {
    Character_Code C = Chars_Of(S)[J];
    // A quotation mark is graphic, so it is doubled here before Write_Char_Code would write it
    // singly.
    if (C == '"')
      Output::Write_String("\"\"");
    else
      Write_Char_Code(C);
  }
  Output::Write_Char('"');
}

const uint16_t *String_Chars_Address() { return String_Chars.First_Element(); }

const String_Entry *Strings_Address() { return Strings.First_Element(); }

void Tree_Write() {
  String_Chars.Tree_Write();
  Strings.Tree_Write();
}

void Tree_Read() {
  String_Chars.Tree_Read();
  Strings.Tree_Read();
}

} // namespace Stringt
