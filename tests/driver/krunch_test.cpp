#include "driver/krunch.h"

#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

std::string Shorten(std::string Name, int32_t Maxlen, bool No_Predef = false) {
  // A guard character behind the name shows that nothing past it is touched.
  std::string Buffer = Name + '#';
  int32_t Length = Krunch::Krunch(Buffer, static_cast<int32_t>(Name.size()), Maxlen, No_Predef);
  EXPECT_EQ(Buffer.back(), '#') << Name;
  EXPECT_LE(Length, static_cast<int32_t>(Name.size())) << Name;
  return Buffer.substr(0, static_cast<size_t>(Length));
}

// The shortening of a name longer than its limit, done literally one
// character at a time: separators from Startloc (counting from 1) on become
// blanks; then, while too long, the last character of the longest
// blank-separated segment (the leftmost of equally long ones) is deleted;
// last the blanks are removed.
std::string Literal(std::string Name, size_t Startloc, size_t Krlen) {
  if (Krlen >= Name.size()) return Name;
  size_t Seps = 0;
  for (size_t J = Startloc - 1; J < Name.size(); J++)
    if (Name[J] == '-' || Name[J] == '_') {
      Name[J] = ' ';
      Seps++;
    }
  while (Name.size() - Seps > Krlen) {
    size_t Best_End = 0, Best_Length = 0, Start = Startloc - 1;
    for (size_t J = Startloc - 1; J <= Name.size(); J++) {
      if (J == Name.size() || Name[J] == ' ') {
        if (J - Start > Best_Length) {
          Best_Length = J - Start;
          Best_End = J;
        }
        Start = J + 1;
      }
    }
    Name.erase(Best_End - 1, 1);
  }
  std::string Result;
  for (char C : Name)
    if (C != ' ') Result += C;
  return Result;
}

} // namespace

// The shortening cuts many characters at once; it must give exactly what
// cutting one at a time gives.
TEST(Krunch, SameAsCuttingOneCharacterAtATime) {
  std::mt19937 Random(1996);
  const char Alphabet[] = "abcde--__";
  for (int Round = 0; Round < 3000; Round++) {
    std::string Name;
    size_t Length = Random() % 40;
    for (size_t J = 0; J < Length; J++)
      Name += Alphabet[Random() % (sizeof Alphabet - 1)];
    int32_t Maxlen = static_cast<int32_t>(Random() % 20);
    ASSERT_EQ(Shorten(Name, Maxlen, true), Literal(Name, 1, static_cast<size_t>(Maxlen)))
        << Name << " " << Maxlen;
    // With a predefined prefix the limit is 8 and the prefix stays.
    std::string Predefined = "system-x" + Name;
    ASSERT_EQ(Shorten(Predefined, Maxlen), Literal("s-x" + Name, 3, 8)) << Predefined;
  }
}

TEST(Krunch, Cases) {
  struct Case {
    const char *Name;
    int32_t Maxlen;
    bool No_Predef;
    const char *Result;
  } Cases[] = {
      // Predefined hierarchies: their prefix, then 8 characters whatever the
      // limit.
      {"ada-strings-unbounded", INT_MAX, false, "a-strunb"},
      {"ada-text_io-wide_text_io-editing", INT_MAX, false, "a-wtedit"},
      {"ada-text_io-wide_text_io-editing", 3, false, "a-wtedit"},
      {"system-storage_elements", INT_MAX, false, "s-stoele"},
      {"interfaces-c-strings", INT_MAX, false, "i-cstrin"},
      {"vedo-io", INT_MAX, false, "v-io"},
      {"ada-", INT_MAX, false, "a-"},
      {"ada-text_io-wide_text_io", INT_MAX, false, "a-tiwtio"}, // 24: not the wt- form
      // The Ada 83 library units.
      {"unchecked_conversion", INT_MAX, false, "unchconv"},
      {"unchecked_deallocation", INT_MAX, false, "unchdeal"},
      {"sequential_io", INT_MAX, false, "sequenio"},
      {"machine_code", INT_MAX, false, "machcode"},
      {"io_exceptions", INT_MAX, false, "ioexcept"},
      {"interfaces", INT_MAX, false, "interfac"},
      {"direct_io", INT_MAX, false, "directio"},
      {"calendar", INT_MAX, false, "calendar"},
      {"text_io", INT_MAX, false, "text_io"},
      {"direct_io", 4, false, "directio"},
      // A user's name that looks predefined, when it fits.
      {"a-b", INT_MAX, false, "a~b"},
      {"s-x", INT_MAX, false, "s~x"},
      {"v-", 2, false, "v~"},
      {"a-bcdef", 3, false, "abc"},
      // Other names by the limit.
      {"my_package-child_unit", 8, false, "mypachun"},
      {"my_package-child_unit", 12, false, "mypacchiunit"},
      {"my_pack-child", 12, false, "mypackchild"},
      {"my_pack-child", 13, false, "my_pack-child"},
      {"abc", 2, false, "ab"},
      {"abc", 0, false, ""},
      {"", 0, false, ""},
      // The rules for predefined names switched off.
      {"ada-strings-unbounded", 8, true, "adstrunb"},
      {"a-b", INT_MAX, true, "a-b"},
      {"unchecked_conversion", INT_MAX, true, "unchecked_conversion"},
      // A name holding an encoded wide character is not shortened further.
      {"abc\x1b"
       "1234-defgh",
       4, false,
       "abc\x1b"
       "1234-defgh"},
      {"ada-xyz\x1b"
       "1234",
       INT_MAX, false,
       "a-xyz\x1b"
       "1234"},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Shorten(C.Name, C.Maxlen, C.No_Predef), C.Result)
        << C.Name << " " << C.Maxlen << " " << C.No_Predef;
}
