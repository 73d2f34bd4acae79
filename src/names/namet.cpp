#include "names/namet.h"

#include "driver/debug.h"
#include "driver/output.h"
#include "driver/tree_io.h"
#include "source/wide_chars.h"

#include <cstring>
#include <span>

namespace Namet {

namespace Detail {
char Name_Buffer_Storage[Name_Buffer_Max + 2];
int32_t Name_Length_Storage = 0;
} // namespace Detail

Growable_Table<char, int32_t, 0, 64000, 100> Name_Chars("Name_Chars");
Growable_Table<Name_Entry, Name_Id, 300'000'002, 4000, 100> Name_Entries("Name_Entries");

namespace {

using Detail::Name_Buffer_Storage;
using Detail::Name_Length_Storage;

constexpr int32_t Hash_Table_Size = 4096;

// Chain heads by hash value; No_Name marks an empty chain. Each chain lists
// its names in order of entry.
Name_Id Hash_Table[Hash_Table_Size];

constexpr char Hex_Digits[] = "0123456789abcdef";

// The operators, in the order in which decoding searches them: the word after
// the 'O' of the stored name and the symbol, empty for an operator that is a
// reserved word (its name decodes to the word in quotation marks).
struct Operator_Entry {
  std::string_view Word;
  std::string_view Symbol;
};
constexpr Operator_Entry Operators[] = {
    {"abs", ""}, {"add", "+"},    {"and", ""},       {"concat", "&"}, {"divide", "/"},
    {"eq", "="}, {"expon", "**"}, {"gt", ">"},       {"ge", ">="},    {"le", "<="},
    {"lt", "<"}, {"mod", ""},     {"multiply", "*"}, {"ne", "/="},    {"not", ""},
    {"or", ""},  {"rem", ""},     {"subtract", "-"}, {"xor", ""},
};

inline int32_t Code(int32_t J) { return static_cast<unsigned char>(Name_Buffer_Storage[J]); }

// Makes a new entry for the buffer's text and returns its id; the entry is in
// no chain yet.
Name_Id New_Entry() {
  Name_Entries.Increment_Last();
  Name_Id Id = Name_Entries.Last();
  int32_t Base = Name_Chars.Last();
  Name_Entries[Id] = Name_Entry{Base, static_cast<int16_t>(Name_Length_Storage), 0, No_Name, 0};
  int32_t First = Name_Chars.Allocate(Name_Length_Storage + 1);
  char *Chars = &Name_Chars[First];
  std::memcpy(Chars, &Name_Buffer_Storage[1], static_cast<size_t>(Name_Length_Storage));
  Chars[Name_Length_Storage] = '\0';
  return Id;
}

inline void Check_Id(Name_Id Id) {
  pragma_Assert(Id >= First_Name_Id && Id <= Name_Entries.Last());
}

bool Is_Lower_Hex(char C) { return (C >= '0' && C <= '9') || (C >= 'a' && C <= 'f'); }

int32_t Hex_Value(char C) { return C <= '9' ? C - '0' : C - 'a' + 10; }

// True when the N characters at position J of the buffer (all within
// Name_Length) are lower-case hexadecimal digits.
bool Hex_Digits_At(int32_t J, int32_t N) {
  if (J + N - 1 > Name_Length_Storage) return false;
  for (int32_t K = J; K < J + N; K++)
    if (!Is_Lower_Hex(Name_Buffer_Storage[K])) return false;
  return true;
}

// True when positions J .. Name_Length hold exactly one character in its
// stored form: a lower-case letter or digit, "U" and two or "W" and four
// lower-case hexadecimal digits.
bool Is_One_Encoded_Character(int32_t J) {
  int32_t Rest = Name_Length_Storage - J + 1;
  char C = Name_Buffer_Storage[J];
  if (Rest == 1) return (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9');
  if (Rest == 3) return C == 'U' && Hex_Digits_At(J + 1, 2);
  if (Rest == 5) return C == 'W' && Hex_Digits_At(J + 1, 4);
  return false;
}

// The operator whose name the buffer holds: "O" and one of the operator
// words, alone or followed by the mark "%s" or "%b" of a unit name.
const Operator_Entry *Operator_Name() {
  std::string_view Text = Name_Buffer_Text();
  if (Text.size() < 3 || Text[0] != 'O') return nullptr;
  std::string_view Word = Text.substr(1);
  if (Word.size() > 2 && Word[Word.size() - 2] == '%' && (Word.back() == 's' || Word.back() == 'b'))
    Word.remove_suffix(2);
  for (const Operator_Entry &E : Operators)
    if (E.Word == Word) return &E;
  return nullptr;
}

// Replaces each "U" followed by two and each "W" followed by four lower-case
// hexadecimal digits by the character of that code; other characters stay.
void Decode_Escapes() {
  bool Any = false;
  for (int32_t J = 1; J <= Name_Length_Storage && !Any; J++)
    Any = Name_Buffer_Storage[J] == 'U' || Name_Buffer_Storage[J] == 'W';
  if (!Any) return;

  // A stored wide character of five characters may take up to eight in its
  // source form, so the decoded text can be longer than the buffer holds.
  char Scratch[2 * Name_Buffer_Max + 16];
  std::span<char> Out(Scratch);
  int32_t P = 0; // last position written, counting from 1
  int32_t J = 1;
  while (J <= Name_Length_Storage) {
    char C = Name_Buffer_Storage[J];
    if (C == 'U' && Hex_Digits_At(J + 1, 2)) {
      Scratch[++P] = static_cast<char>(Hex_Value(Name_Buffer_Storage[J + 1]) * 16 +
                                       Hex_Value(Name_Buffer_Storage[J + 2]));
      J += 3;
    } else if (C == 'W' && Hex_Digits_At(J + 1, 4)) {
      Character_Code W = 0;
      for (int32_t K = J + 1; K <= J + 4; K++)
        W = W * 16 + Hex_Value(Name_Buffer_Storage[K]);
      int32_t Before = P;
      try {
        Wide_Chars::Set_Wide(W, Out, P);
      } catch (const Constraint_Error &) {
        // The code has no form in the current encoding: keep its stored form.
        P = Before;
        for (int32_t K = J; K <= J + 4; K++)
          Scratch[++P] = Name_Buffer_Storage[K];
      }
      J += 5;
    } else {
      Scratch[++P] = C;
      J++;
    }
  }
  // A source form that does not fit in the buffer is left in its stored form,
  // which always fits and names the same characters.
  if (P > Name_Buffer_Max) return;
  std::memcpy(&Name_Buffer_Storage[1], &Scratch[1], static_cast<size_t>(P));
  Name_Length_Storage = P;
}

} // namespace

// --- Writing the buffer -------------------------------------------------------

void Set_Name_Length(int32_t N) {
  pragma_Assert(N >= 0 && N <= Name_Buffer_Max);
  Name_Length_Storage = N;
}

void Set_Name_Buffer_Char(int32_t J, char C) {
  pragma_Assert(J >= 1 && J <= Name_Length_Storage);
  Name_Buffer_Storage[J] = C;
}

void Add_Char_To_Name_Buffer(char C) {
  if (Name_Length_Storage >= Name_Buffer_Max) throw Name_Buffer_Overflow{};
  Name_Buffer_Storage[++Name_Length_Storage] = C;
}

void Add_Str_To_Name_Buffer(std::string_view S) {
  if (S.size() > static_cast<size_t>(Name_Buffer_Max - Name_Length_Storage))
    throw Name_Buffer_Overflow{};
  std::memcpy(&Name_Buffer_Storage[Name_Length_Storage + 1], S.data(), S.size());
  Name_Length_Storage += static_cast<int32_t>(S.size());
}

void Set_Name_Buffer(std::string_view S) {
  if (S.size() > static_cast<size_t>(Name_Buffer_Max)) throw Name_Buffer_Overflow{};
  Name_Length_Storage = 0;
  Add_Str_To_Name_Buffer(S);
}

void Append_Decimal(int32_t N) {
  pragma_Assert(N >= 0);
  char Digits[10];
  int32_t Count = 0;
  do {
    Digits[Count++] = static_cast<char>('0' + N % 10);
    N /= 10;
  } while (N > 0);
  if (!Name_Buffer_Has_Room(Count)) throw Name_Buffer_Overflow{};
  while (Count > 0)
    Name_Buffer_Storage[++Name_Length_Storage] = Digits[--Count];
}

void Store_Encoded_Character(Character_Code C) {
  if (C <= 255 && ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9'))) {
    Add_Char_To_Name_Buffer(static_cast<char>(C));
    return;
  }
  pragma_Assert(C >= 0 && C <= 65535);
  char Text[5];
  std::string_view Form;
  if (C <= 255) {
    Text[0] = 'U';
    Text[1] = Hex_Digits[C / 16];
    Text[2] = Hex_Digits[C % 16];
    Form = std::string_view(Text, 3);
  } else {
    Text[0] = 'W';
    Text[1] = Hex_Digits[C / 4096];
    Text[2] = Hex_Digits[C / 256 % 16];
    Text[3] = Hex_Digits[C / 16 % 16];
    Text[4] = Hex_Digits[C % 16];
    Form = std::string_view(Text, 5);
  }
  Add_Str_To_Name_Buffer(Form);
}

void Set_Character_Literal_Name(Character_Code C) {
  Name_Length_Storage = 0;
  Add_Char_To_Name_Buffer('Q');
  Store_Encoded_Character(C);
}

const char *Name_Buffer_C_String() {
  Name_Buffer_Storage[Name_Length_Storage + 1] = '\0';
  return &Name_Buffer_Storage[1];
}

// --- The table ----------------------------------------------------------------

void Initialize() {
  Name_Chars.Init();
  Name_Entries.Init();
  for (int32_t C = 0; C <= 255; C++) {
    Name_Entries.Increment_Last();
    Name_Entries[Name_Entries.Last()] = Name_Entry{Name_Chars.Last(), 1, 0, No_Name, 0};
    int32_t P = Name_Chars.Allocate(2);
    Name_Chars[P] = static_cast<char>(C);
    Name_Chars[P + 1] = '\0';
  }
  for (Name_Id &Head : Hash_Table)
    Head = No_Name;
}

// A weighted sum of up to twelve characters of the buffer, each weight a power
// of two, reduced to 12 bits. Each length has its own fixed choice of
// characters and weights; a longer name takes the first six odd positions
// interleaved with the last six even positions up to its even-rounded length.
int32_t Hash() {
  auto B = [](int32_t J) { return Code(J); };
  int32_t H;
  switch (Name_Length_Storage) {
  case 0:
    H = 0;
    break;
  case 1:
    H = B(1);
    break;
  case 2:
    H = B(1) * 64 + B(2);
    break;
  case 3:
    H = B(1) * 256 + B(3) * 16 + B(2);
    break;
  case 4:
    H = B(1) * 512 + B(2) * 64 + B(3) * 8 + B(4);
    break;
  case 5:
    H = B(4) * 1024 + B(1) * 128 + B(3) * 32 + B(5) * 8 + B(2);
    break;
  case 6:
    H = B(5) * 1024 + B(1) * 256 + B(4) * 64 + B(2) * 16 + B(6) * 4 + B(3);
    break;
  case 7:
    H = B(4) * 512 + B(3) * 128 + B(1) * 32 + B(2) * 8 + B(5) * 4 + B(7) * 2 + B(6);
    break;
  case 8:
    H = B(2) * 512 + B(1) * 128 + B(3) * 32 + B(5) * 16 + B(7) * 8 + B(6) * 4 + B(4) * 2 + B(8);
    break;
  case 9:
    H = B(2) * 2048 + B(1) * 512 + B(3) * 128 + B(4) * 32 + B(8) * 16 + B(7) * 8 + B(5) * 4 +
        B(6) * 2 + B(9);
    break;
  case 10:
    H = B(1) * 512 + B(2) * 256 + B(8) * 128 + B(3) * 64 + B(4) * 32 + B(9) * 16 + B(6) * 8 +
        B(5) * 4 + B(7) * 2 + B(10);
    break;
  case 11:
    H = B(5) * 1024 + B(1) * 512 + B(6) * 256 + B(9) * 128 + B(7) * 64 + B(3) * 32 + B(8) * 16 +
        B(2) * 8 + B(10) * 4 + B(4) * 2 + B(11);
    break;
  case 12:
    H = B(3) * 2048 + B(2) * 1024 + B(5) * 512 + B(1) * 256 + B(6) * 128 + B(4) * 64 + B(8) * 32 +
        B(11) * 16 + B(7) * 8 + B(9) * 4 + B(10) * 2 + B(12);
    break;
  default: {
    int32_t E = Name_Length_Storage / 2 * 2;
    H = B(1) * 2048 + B(E - 10) * 1024 + B(3) * 512 + B(E - 8) * 256 + B(5) * 128 + B(E - 6) * 64 +
        B(7) * 32 + B(E - 4) * 16 + B(9) * 8 + B(E - 2) * 4 + B(11) * 2 + B(E);
    break;
  }
  }
  return H % Hash_Table_Size;
}

Name_Id Find_Name() {
  int32_t Length = Name_Length_Storage;
  if (Length == 1) return First_Name_Id + Code(1);

  int32_t H = Hash();
  Name_Id Id = Hash_Table[H];
  if (Id == No_Name) {
    Hash_Table[H] = Name_Entries.Last() + 1;
    return New_Entry();
  }
  const char *Text = &Name_Buffer_Storage[1];
  for (;;) {
    const Name_Entry &E = Name_Entries[Id];
    if (E.Char_Count == Length && std::memcmp(Name_Chars.First_Element() + E.Chars_Base + 1, Text,
                                              static_cast<size_t>(Length)) == 0)
      return Id;
    if (E.Chain_Next == No_Name) break;
    Id = E.Chain_Next;
  }
  Name_Entries[Id].Chain_Next = Name_Entries.Last() + 1;
  return New_Entry();
}

Name_Id Enter_Name() { return New_Entry(); }

void Get_Name_String(Name_Id Id) {
  Check_Id(Id);
  const Name_Entry &E = Name_Entries[Id];
  Name_Length_Storage = E.Char_Count;
  std::memcpy(&Name_Buffer_Storage[1], Name_Chars.First_Element() + E.Chars_Base + 1,
              static_cast<size_t>(E.Char_Count));
}

void Get_Decoded_Name_String(Name_Id Id) {
  Get_Name_String(Id);
  if (Name_Length_Storage == 0) return;

  if (const Operator_Entry *Op = Operator_Name()) {
    Name_Buffer_Storage[1] = '"';
    if (Op->Symbol.empty()) {
      // A reserved-word operator: the rest of the name, then a closing mark.
      Name_Buffer_Storage[++Name_Length_Storage] = '"';
    } else {
      std::memcpy(&Name_Buffer_Storage[2], Op->Symbol.data(), Op->Symbol.size());
      Name_Length_Storage = static_cast<int32_t>(Op->Symbol.size()) + 2;
      Name_Buffer_Storage[Name_Length_Storage] = '"';
    }
    return;
  }

  if (Name_Buffer_Storage[1] == 'Q' && Name_Length_Storage >= 2 && Is_One_Encoded_Character(2)) {
    Name_Buffer_Storage[1] = '\'';
    Name_Buffer_Storage[++Name_Length_Storage] = '\'';
  }
  Decode_Escapes();
}

int16_t Length_Of_Name(Name_Id Id) { return Name_Entries[Id].Char_Count; }

uint8_t Get_Name_Byte(Name_Id Id) {
  Check_Id(Id);
  return Name_Entries[Id].Name_Byte;
}

void Set_Name_Byte(Name_Id Id, uint8_t Value) {
  Check_Id(Id);
  Name_Entries[Id].Name_Byte = Value;
}

int32_t Get_Name_Info(Name_Id Id) {
  Check_Id(Id);
  return Name_Entries[Id].Name_Info;
}

void Set_Name_Info(Name_Id Id, int32_t Value) {
  Check_Id(Id);
  Name_Entries[Id].Name_Info = Value;
}

void Reset_Name_Info() {
  for (Name_Id Id = First_Name_Id; Id <= Name_Entries.Last(); Id++) {
    Name_Entries[Id].Name_Info = 0;
    Name_Entries[Id].Name_Byte = 0;
  }
}

bool Is_Internal_Name_Letter(char C) {
  return C >= 'A' && C <= 'Z' && C != 'O' && C != 'Q' && C != 'U' && C != 'W';
}

bool Is_Internal_Name(Name_Id Id) {
  Get_Name_String(Id);
  for (int32_t J = 1; J <= Name_Length_Storage; J++) {
    char C = Name_Buffer_Storage[J];
    if (Is_Internal_Name_Letter(C)) return true;
    if (C == '_' && (J == 1 || J == Name_Length_Storage || Name_Buffer_Storage[J + 1] == '_'))
      return true;
  }
  return false;
}

void Write_Name(Name_Id Id) {
  if (Id < First_Name_Id) return;
  Get_Name_String(Id);
  Output::Write_String(Name_Buffer_Text());
}

void Write_Name_Decoded(Name_Id Id) {
  if (Id < First_Name_Id) return;
  Get_Decoded_Name_String(Id);
  Output::Write_String(Name_Buffer_Text());
}

void Write_Hash_Statistics() {
  if (!Debug::Debug_Flags['h']) return;
  constexpr int32_t Max_Counted = 50;
  int32_t Count[Max_Counted + 1] = {};

  for (int32_t J = 0; J < Hash_Table_Size; J++) {
    if (Hash_Table[J] == No_Name) {
      Count[0]++;
      continue;
    }
    int32_t N = 0;
    for (Name_Id Id = Hash_Table[J]; Id != No_Name; Id = Name_Entries[Id].Chain_Next)
      N++;
    Output::Write_String("Hash_Table (");
    Output::Write_Int(J);
    Output::Write_String(") has ");
    Output::Write_Int(N);
    Output::Write_String(" entries");
    Output::Write_Newline();
    Count[N < Max_Counted ? N : Max_Counted]++;
    for (Name_Id Id = Hash_Table[J]; Id != No_Name; Id = Name_Entries[Id].Chain_Next) {
      Output::Write_String("      ");
      const Name_Entry &E = Name_Entries[Id];
      Output::Write_String(std::string_view(Name_Chars.First_Element() + E.Chars_Base + 1,
                                            static_cast<size_t>(E.Char_Count)));
      Output::Write_Newline();
    }
  }
  Output::Write_Newline();

  // Each chain of K names costs (K + 1) / 2 probes on average; the totals are
  // kept in hundredths. 64 bits: a probe total can pass 32 bits only with
  // millions of names, but then it must still not overflow.
  int64_t Chains = 0, Probes = 0;
  for (int32_t K = 0; K <= Max_Counted; K++) {
    if (Count[K] == 0) continue;
    Output::Write_String("Number of hash chains of length ");
    if (K < 10) Output::Write_Char(' ');
    Output::Write_Int(K);
    if (K == Max_Counted) Output::Write_String(" or greater");
    Output::Write_String(" = ");
    Output::Write_Int(Count[K]);
    Output::Write_Newline();
    if (K >= 1) {
      Chains += Count[K];
      Probes += int64_t(Count[K]) * (K + 1) * 100;
    }
  }

  Output::Write_Newline();
  Output::Write_String("Average number of probes for lookup = ");
  int64_t Q = Chains == 0 ? 0 : Probes / Chains;
  int64_t R = (Q % 200) / 2;
  Output::Write_Int(static_cast<int32_t>(Q / 200));
  Output::Write_Char('.');
  Output::Write_Char(static_cast<char>('0' + R / 10));
  Output::Write_Char(static_cast<char>('0' + R % 10));
  Output::Write_Newline();
  Output::Write_Newline();
}

int32_t Name_Count() { return Name_Entries.Last() - (First_Name_Id - 1); }

const char *Name_Chars_Address() { return Name_Chars.First_Element(); }

const Name_Entry *Name_Entries_Address() { return Name_Entries.First_Element(); }

void Tree_Write() {
  Name_Chars.Tree_Write();
  Name_Entries.Tree_Write();
  Tree_IO::Tree_Write_Data(Hash_Table, static_cast<int32_t>(sizeof Hash_Table));
}

void Tree_Read() {
  Name_Chars.Tree_Read();
  Name_Entries.Tree_Read();
  Tree_IO::Tree_Read_Data(Hash_Table, static_cast<int32_t>(sizeof Hash_Table));
}

} // namespace Namet
