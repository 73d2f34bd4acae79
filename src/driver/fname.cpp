#include "driver/fname.h"

#include "driver/debug.h"
#include "driver/krunch.h"
#include "driver/options.h"
#include "names/namet.h"
#include "source/wide_chars.h"

#include <array>
#include <deque>
#include <string>

namespace Fname {

SFN_Table_Type SFN_Table("SFN_Table");

namespace {

// The mappings in force: 101 chains keyed by the unit name's id modulo 101,
// the newest first. Elements live for the whole run.
struct SFN_Element {
  Name_Id U;
  Name_Id F;
  SFN_Element *Next;
};

constexpr int32_t SFN_Hash_Size = 101;
std::array<SFN_Element *, SFN_Hash_Size> SFN_Hash{};
std::deque<SFN_Element> SFN_Elements;

int32_t SFN_Bucket(Name_Id U) { return static_cast<int32_t>(U % SFN_Hash_Size); }

SFN_Element *SFN_Lookup(Name_Id U) {
  for (SFN_Element *E = SFN_Hash[static_cast<size_t>(SFN_Bucket(U))]; E != nullptr; E = E->Next)
    if (E->U == U) return E;
  return nullptr;
}

constexpr char ESC = 27;

// The names of the Ada 83 library units and of the roots of the predefined
// hierarchies, in their 8-character shortened form, blank-padded.
constexpr std::array<std::string_view, 12> Predefined_Names = {
    "ada     ", "calendar", "directio", "vedo    ", "interfac", "ioexcept",
    "machcode", "sequenio", "system  ", "text_io ", "unchconv", "unchdeal"};

} // namespace

void Initialize() { SFN_Table.Init(); }

namespace {

// Makes F the file name of U in the hash, replacing an earlier one.
void Enter_In_Hash(Name_Id U, Name_Id F) {
  if (SFN_Element *E = SFN_Lookup(U)) {
    E->F = F;
    return;
  }
  SFN_Element *&Head = SFN_Hash[static_cast<size_t>(SFN_Bucket(U))];
  SFN_Elements.push_back(SFN_Element{U, F, Head});
  Head = &SFN_Elements.back();
}

} // namespace

void Set_File_Name(Name_Id U, Name_Id F) {
  SFN_Table.Increment_Last();
  SFN_Table[SFN_Table.Last()] = SFN_Entry{U, F};
  Enter_In_Hash(U, F);
}

void Tree_Write() { SFN_Table.Tree_Write(); }

void Tree_Read() {
  SFN_Table.Tree_Read();
  for (int32_t J = 0; J <= SFN_Table.Last(); J++)
    Enter_In_Hash(SFN_Table[J].U, SFN_Table[J].F);
}

Name_Id Get_File_Name(Name_Id U) {
  if (const SFN_Element *E = SFN_Lookup(U)) return E->F;

  Namet::Get_Decoded_Name_String(U);
  std::string Name(Namet::Name_Buffer_Text());
  if (!Name.empty() && Name.back() == '"') {
    // The simple name is an operator symbol: its stored form, made a legal
    // file name (Oadd%s gives _add_%s).
    Namet::Get_Name_String(U);
    Name.assign(Namet::Name_Buffer_Text());
    pragma_Assert(Name.size() > 2);
    Name.insert(Name.size() - 2, "_");
    Name[0] = '_';
  }

  // '.' between the components becomes '-'; an encoded wide character is
  // stepped over whole, since its bytes may look like anything.
  for (int32_t J = 0; J < static_cast<int32_t>(Name.size());) {
    char C = Name[static_cast<size_t>(J)];
    if (C == ESC || (Options::Upper_Half_Encoding && static_cast<unsigned char>(C) >= 128)) {
      Wide_Chars::Skip_Wide(Name, J);
    } else {
      if (C == '.') Name[static_cast<size_t>(J)] = '-';
      J++;
    }
  }

  char Letter = Name.empty() ? ' ' : Name.back();
  pragma_Assert(Letter == 'b' || Letter == 's');
  pragma_Assert(Name.size() > 2 && Name[Name.size() - 2] == '%');
  int32_t Length = static_cast<int32_t>(Name.size()) - 2;

  Length = Krunch::Krunch(Name, Length, Options::File_Name_Limit, Debug::Debug_Flags['4']);
  Name.resize(static_cast<size_t>(Length));
  Name += ".ad";
  Name += Letter;
  Namet::Set_Name_Buffer(Name);
  return Namet::Find_Name();
}

bool Is_Predefined_File_Name(Name_Id F) {
  Namet::Get_Name_String(F);
  int32_t L = Namet::Name_Length;
  if (L > 4 && Namet::Name_Buffer[L - 3] == '.') {
    L -= 4;
    Namet::Set_Name_Length(L);
  }
  if (L > 8) return false;

  const char *Text = &Namet::Name_Buffer[1];
  if (L > 2 && Text[1] == '-' &&
      (Text[0] == 'a' || Text[0] == 'i' || Text[0] == 's' || Text[0] == 'v'))
    return true;
  if (L >= 1 && Text[0] >= '0' && Text[0] <= '9') return true;

  char Padded[8];
  for (int32_t J = 0; J < 8; J++)
    Padded[J] = J < L ? Text[J] : ' ';
  for (std::string_view P : Predefined_Names)
    if (P == std::string_view(Padded, 8)) return true;
  return false;
}

Expected_Unit_Type Get_Expected_Unit_Type(Name_Id F) {
  Namet::Get_Name_String(F);
  char Last = Namet::Name_Length > 0 ? Namet::Name_Buffer[Namet::Name_Length] : ' ';
  return Last == 'b' ? EXPECT_BODY : Last == 's' ? EXPECT_SPEC : UNKNOWN;
}

} // namespace Fname
