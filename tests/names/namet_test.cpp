/*
 * Tests the name table: entering and looking up names, hashing, decoding stored names, the stored
 * form of characters, the bounded name buffer, per-name data, and table growth. Each test starts
 * from a freshly initialized table, so exact ids can be expected: the 256 one-character names come
 * first, and the first name a test enters gets 300'000'258. Most checks go through the shared name
 * buffer. A text is set there, then Find_Name, Enter_Name or Hash read it, and Get_Name_String or
 * Get_Decoded_Name_String write a name's text back. Debug flags switch on the trace output checked
 * by the growth and statistics tests.
 */
#include "driver/debug.h"
#include "names/namet.h"
#include "support/capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Namet;
using Test_Support::Capture_Stdout;

namespace {

// Switches a debug flag on for the scope of a test. On leaving, it sets the flag to off rather
// than to its earlier value.
struct Flag_Guard {
  explicit Flag_Guard(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Flag_Guard() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

// Find_Name returns the existing id for a text already in the table and enters the text otherwise.
// So this both looks a name up and adds it; the table grows by at most one entry.
Name_Id Name(std::string_view Text) {
  Set_Name_Buffer(Text);
  return Find_Name();
}

// The stored text is entered into the table as a side effect, and the result is read from the name
// buffer that the decoding overwrote.
std::string Decoded(std::string_view Stored) {
  Get_Decoded_Name_String(Name(Stored));
  return std::string(Name_Buffer_Text());
}

std::string Repeat(std::string_view Piece, int Times) {
  std::string S;
  for (int I = 0; I < Times; I++)
    S += Piece;
  return S;
}

// Initialize runs before every test, so the ids and counts each test expects do not depend on the
// tests run before it.
class Names : public ::testing::Test {
protected:
  void SetUp() override { Initialize(); }
};

} // namespace

// The one-character name for code C is at 300'000'002 + C, so code 255 is the last of the 256 and
// sits at 300'000'257.
TEST_F(Names, InitializeEntersTheOneCharacterNames) {
  EXPECT_EQ(Name_Entries.Last(), 300'000'257);
  EXPECT_EQ(Name_Chars.Last(), 511);
  EXPECT_EQ(Name_Count(), 256);
  Get_Name_String(300'000'002 + 'x');
  EXPECT_EQ(Name_Buffer_Text(), "x");
  Get_Name_String(300'000'002 + 255);
  EXPECT_EQ(Name_Buffer_Text(), "\xff");
}

// 'x' is 120, so its preset id is 300'000'002 + 120 = 300'000'122. Enter_Name always adds an
// entry, even for the same text, yet later lookups still return the preset id.
TEST_F(Names, OneCharacterLookupEntersNothing) {
  EXPECT_EQ(Name("x"), 300'000'122);
  EXPECT_EQ(Name_Entries.Last(), 300'000'257);
  Name_Id Fresh = Enter_Name();
  EXPECT_EQ(Fresh, 300'000'258);
  Get_Name_String(Fresh);
  EXPECT_EQ(Name_Buffer_Text(), "x");
  EXPECT_EQ(Name("x"), 300'000'122);
}

// Prefixes and extensions of a text get ids of their own. Three new names bring the count to 259.
TEST_F(Names, LookupMatchesWholeTextsOnly) {
  Name_Id Abc = Name("abc");
  EXPECT_EQ(Abc, 300'000'258);
  Name_Id Ab = Name("ab");
  Name_Id Abcd = Name("abcd");
  EXPECT_NE(Ab, Abc);
  EXPECT_NE(Abcd, Abc);
  EXPECT_EQ(Name("abc"), Abc);
  EXPECT_EQ(Name("ab"), Ab);
  EXPECT_EQ(Name_Count(), 256 + 3);
  EXPECT_EQ(Length_Of_Name(Abcd), 4);

  // A guaranteed new entry is in no chain: lookup keeps finding the first.
  Set_Name_Buffer("abc");
  Name_Id Copy = Enter_Name();
  EXPECT_NE(Copy, Abc);
  EXPECT_EQ(Name("abc"), Abc);
}

// The expected values pin down the hash function exactly; any change to it must update them.
TEST_F(Names, HashValues) {
  struct Case {
    const char *Text;
    int32_t Hash;
  } Cases[] = {{"ab", 2210}, {"abc", 1938}, {"initialize", 2761}, {"unchecked_deallocation", 1450}};
  for (const Case &C : Cases) {
    Set_Name_Buffer(C.Text);
    EXPECT_EQ(Hash(), C.Hash) << C.Text;
  }
}

// Only an even number of leading characters takes part in the hash. Changing the 13th character
// keeps the value, but changing the 14th alters it.
TEST_F(Names, LongNamesHashUpToTheirEvenLength) {
  // Thirteen characters: the last one is not hashed. Fourteen: it is.
  Set_Name_Buffer("abcdefghijklm");
  int32_t H13 = Hash();
  Set_Name_Buffer("abcdefghijklz");
  EXPECT_EQ(Hash(), H13);
  Set_Name_Buffer("abcdefghijklmn");
  int32_t H14 = Hash();
  Set_Name_Buffer("abcdefghijklmz");
  EXPECT_NE(Hash(), H14);
}

// The cases cover operator names with and without a "%s" suffix, character literals in each stored
// form, and U and W escapes inside ordinary names. An unknown suffix such as "%b" is kept
// undecoded.
TEST_F(Names, DecodingOperatorAndCharacterLiteralNames) {
  struct Case {
    const char *Stored;
    const char *Decoded;
  } Cases[] = {
      {"Oor", "\"or\""},
      {"One", "\"/=\""},
      {"QU27", "'''"},
      {"Oadd", "\"+\""},
      {"Oexpon", "\"**\""},
      {"Oand", "\"and\""},
      {"Oconcat", "\"&\""},
      {"Oge", "\">=\""},
      {"Osubtract", "\"-\""},
      {"Oadd%s", "\"+\""},
      {"Oand%b", "\"and%b\""},
      {"Qa", "'a'"},
      {"Q7", "'7'"},
      {"QU41", "'A'"},
      {"QUe9", "'\xe9'"},
      {"QW4e2d", "'[\"4E2D\"]'"},
      {"hello_world", "hello_world"},
      {"aUe9b", "a\xe9"
                "b"},
      {"x_W0430_y", "x_[\"0430\"]_y"},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Decoded(C.Stored), C.Decoded) << C.Stored;
}

// These are near misses: too few hex digits, upper-case hex, a non-hex digit, an unknown operator
// word, or a file name.
TEST_F(Names, DecodingLeavesOtherTextAlone) {
  // File names and other text in the table need not be in stored form; what
  // is not an operator name, a character literal or a complete escape stays.
  const char *Unchanged[] = {
      "Util.adb", "Queue.adb", "Oxford", "Oadd.adb", "Oadd%x", "Oaddx", "Oa", "O",
      "Q",        "QAB",       "Qab",    "QU4",      "QU4G",   "QW04",  "U",  "aU",
      "aU4",      "aUE9",      "W04",    "aW04e",    "W0g30",  "Ubx",
  };
  for (const char *Text : Unchanged)
    EXPECT_EQ(Decoded(Text), Text) << Text;
}

// Name_Buffer_Max / 8 wide characters decode to exactly a full buffer. One more would need 8
// characters beyond the buffer's end, so the whole text is left in its stored form instead of
// being cut short.
TEST_F(Names, DecodedTextThatWouldNotFitStaysStored) {
  // Each stored wide character takes five characters and eight decoded.
  std::string Fits = Repeat("W0430", Name_Buffer_Max / 8);
  EXPECT_EQ(Decoded(Fits), Repeat("[\"0430\"]", Name_Buffer_Max / 8));
  EXPECT_EQ(Name_Length, Name_Buffer_Max);

  std::string Too_Long = Fits + "W0430";
  EXPECT_EQ(Decoded(Too_Long), Too_Long);
}

// Lower-case letters and digits are stored as they are. Other codes below 256 become U and two
// lower-case hex digits; larger codes become W and four. Each case starts from "p" so that only
// the appended part is compared.
TEST_F(Names, StoredFormOfCharacters) {
  struct Case {
    Character_Code Code;
    const char *Stored;
  } Cases[] = {{'a', "a"},       {'z', "z"},        {'0', "0"},       {'9', "9"},
               {'A', "U41"},     {'_', "U5f"},      {0, "U00"},       {0xE9, "Ue9"},
               {0x100, "W0100"}, {0x4E2D, "W4e2d"}, {0xFFFF, "Wffff"}};
  for (const Case &C : Cases) {
    Set_Name_Buffer("p");
    Store_Encoded_Character(C.Code);
    EXPECT_EQ(Name_Buffer_Text(), std::string("p") + C.Stored) << C.Code;
  }
  struct Literal {
    Character_Code Code;
    const char *Name;
  } Literals[] = {{'a', "Qa"}, {'A', "QU41"}, {'\'', "QU27"}};
  // Set_Character_Literal_Name replaces the whole buffer, since the result has no "p" left from
  // the loop above.
  for (const Literal &L : Literals) {
    Set_Character_Literal_Name(L.Code);
    EXPECT_EQ(Name_Buffer_Text(), L.Name) << L.Code;
  }
}

// The last case is the largest int32_t, which appends ten digits.
TEST_F(Names, AppendDecimal) {
  struct Case {
    int32_t N;
    const char *Text;
  } Cases[] = {{0, "x0"}, {7, "x7"}, {10, "x10"}, {2147483647, "x2147483647"}};
  for (const Case &C : Cases) {
    Set_Name_Buffer("x");
    Append_Decimal(C.N);
    EXPECT_EQ(Name_Buffer_Text(), C.Text);
  }
}

// A name counts as internal when it has a leading or trailing underscore, a double underscore, or
// an upper-case letter other than O, Q, U and W. Those four start operator names, literals and
// escapes. '@' and '[' are the characters on either side of 'A'..'Z'.
TEST_F(Names, InternalNames) {
  struct Case {
    const char *Text;
    bool Internal;
  } Cases[] = {{"_abc", true},  {"abc_", true},   {"a__b", true}, {"a_b_c", false},
               {"abc", false},  {"T12s", true},   {"abcZ", true}, {"Oadd", false},
               {"QU41", false}, {"aW0430", false}};
  for (const Case &C : Cases)
    EXPECT_EQ(Is_Internal_Name(Name(C.Text)), C.Internal) << C.Text;
  EXPECT_TRUE(Is_Internal_Name_Letter('A'));
  EXPECT_TRUE(Is_Internal_Name_Letter('Z'));
  for (char C : {'O', 'Q', 'U', 'W', 'a', '_', '@', '['})
    EXPECT_FALSE(Is_Internal_Name_Letter(C));
}

// Each entry holds a byte and an integer that start at zero. Reset_Name_Info clears both for every
// entry, including the preset one-character names.
TEST_F(Names, AttachedInformation) {
  Name_Id A = Name("alpha"), B = Name("beta");
  Set_Name_Byte(A, 200);
  Set_Name_Info(A, -7);
  Set_Name_Info(B, 123456789);
  EXPECT_EQ(Get_Name_Byte(A), 200);
  EXPECT_EQ(Get_Name_Info(A), -7);
  EXPECT_EQ(Get_Name_Byte(B), 0);
  Set_Name_Byte(300'000'002 + 'q', 3);
  Reset_Name_Info();
  EXPECT_EQ(Get_Name_Byte(A), 0);
  EXPECT_EQ(Get_Name_Info(A), 0);
  EXPECT_EQ(Get_Name_Info(B), 0);
  EXPECT_EQ(Get_Name_Byte(300'000'002 + 'q'), 0);
}

// The two reserved ids and the first id past the last entry are all rejected by every accessor.
TEST_F(Names, IdsOutsideTheTableAreInternalErrors) {
  Name_Id Past_End = Name_Entries.Last() + 1;
  for (Name_Id Id : {No_Name, Error_Name, Past_End}) {
    EXPECT_THROW(Get_Name_String(Id), Assert_Failure) << Id;
    EXPECT_THROW(Get_Decoded_Name_String(Id), Assert_Failure) << Id;
    EXPECT_THROW(Is_Internal_Name(Id), Assert_Failure) << Id;
    EXPECT_THROW(Get_Name_Byte(Id), Assert_Failure) << Id;
    EXPECT_THROW(Set_Name_Byte(Id, 1), Assert_Failure) << Id;
    EXPECT_THROW(Get_Name_Info(Id), Assert_Failure) << Id;
    EXPECT_THROW(Set_Name_Info(Id, 1), Assert_Failure) << Id;
  }
}

// Writing No_Name or Error_Name prints nothing and leaves the buffer as it was. Writing a real
// name loads its stored or decoded text into the buffer first, and that text stays there
// afterwards.
TEST_F(Names, WriteName) {
  Name_Id Op = Name("Oadd");
  Set_Name_Buffer("kept");
  EXPECT_EQ(Capture_Stdout([] {
              Write_Name(No_Name);
              Write_Name(Error_Name);
              Write_Name_Decoded(No_Name);
              Write_Name_Decoded(Error_Name);
            }),
            "");
  EXPECT_EQ(Name_Buffer_Text(), "kept");
  EXPECT_EQ(Capture_Stdout([&] { Write_Name(Op); }), "Oadd");
  EXPECT_EQ(Name_Buffer_Text(), "Oadd");
  EXPECT_EQ(Capture_Stdout([&] { Write_Name_Decoded(Op); }), "\"+\"");
  EXPECT_EQ(Name_Buffer_Text(), "\"+\"");
}

// Every append checks the room it needs before changing anything, so an overflow leaves both
// Name_Length and the text unchanged.
TEST_F(Names, BufferAppendsStopAtItsEnd) {
  std::string Full(Name_Buffer_Max, 'a');
  Set_Name_Buffer(Full);
  EXPECT_FALSE(Name_Buffer_Has_Room(1));
  EXPECT_THROW(Add_Char_To_Name_Buffer('b'), Name_Buffer_Overflow);
  EXPECT_THROW(Add_Str_To_Name_Buffer("b"), Name_Buffer_Overflow);
  EXPECT_THROW(Append_Decimal(0), Name_Buffer_Overflow);
  EXPECT_EQ(Name_Length, Name_Buffer_Max);
  EXPECT_EQ(std::string(Name_Buffer_C_String()), Full);

  // A failed append leaves the whole buffer as it was, also when part of the
  // text would have fitted.
  Set_Name_Buffer(std::string(Name_Buffer_Max - 3, 'a'));
  // Three characters remain free. The W escape needs five, 12345 needs five and "abcd" needs four,
  // so each append is refused. 'A' is stored as "U41", exactly three, and fills the buffer.
  EXPECT_THROW(Store_Encoded_Character(0x4E2D), Name_Buffer_Overflow);
  EXPECT_THROW(Append_Decimal(12345), Name_Buffer_Overflow);
  EXPECT_THROW(Add_Str_To_Name_Buffer("abcd"), Name_Buffer_Overflow);
  EXPECT_EQ(Name_Length, Name_Buffer_Max - 3);
  Store_Encoded_Character('A');
  EXPECT_EQ(Name_Length, Name_Buffer_Max);
  EXPECT_EQ(Name_Buffer_Text().substr(Name_Buffer_Max - 3), "U41");

  Set_Name_Buffer("short");
  EXPECT_THROW(Set_Name_Buffer(std::string(Name_Buffer_Max + 1, 'b')), Name_Buffer_Overflow);
  EXPECT_EQ(Name_Buffer_Text(), "short");

  // Set_Name_Buffer_Char is 1-based and only accepts positions up to Name_Length. Position 6 of
  // "short" fails, and position 1 changes the first letter.
  EXPECT_THROW(Set_Name_Length(Name_Buffer_Max + 1), Assert_Failure);
  EXPECT_THROW(Set_Name_Buffer_Char(6, 'x'), Assert_Failure);
  Set_Name_Buffer_Char(1, 'S');
  EXPECT_EQ(Name_Buffer_Text(), "Short");
}

TEST_F(Names, LongestNameRoundTrips) {
  std::string Longest(Name_Buffer_Max, 'q');
  Longest[0] = 'z';
  Name_Id Id = Name(Longest);
  // Loading another text first shows that Get_Name_String really rewrites all Name_Buffer_Max
  // characters.
  Set_Name_Buffer("other");
  Get_Name_String(Id);
  EXPECT_EQ(Name_Buffer_Text(), Longest);
  EXPECT_EQ(Name(Longest), Id);
}

// With flag 'd' on, each reallocation prints one trace line. The loop enters names only while the
// next one still fits in 64 000 characters, so no trace appears until the next Enter_Name doubles
// the table to 128 000.
TEST_F(Names, TablesGrowByDoubling) {
  Flag_Guard D('d');
  // The characters: 511 in use, room for 64 000; each name below takes 1024.
  std::string Trace = Capture_Stdout([] {
    Set_Name_Buffer(std::string(Name_Buffer_Max - 1, 'c'));
    while (Name_Chars.Last() + Name_Buffer_Max <= 64000 - 1)
      Enter_Name();
  });
  EXPECT_EQ(Trace, "");
  Trace = Capture_Stdout([] { Enter_Name(); });
  EXPECT_EQ(Trace, "--> Allocating new Name_Chars table, size = 128000\n");

  // The entries: room for 4000.
  Set_Name_Buffer("e");
  // Entries start at 300'000'002, so 300'000'002 + 3999 is the 4000th. Entering the 4001st doubles
  // the entry table to 8000.
  Trace = Capture_Stdout([] {
    while (Name_Entries.Last() < 300'000'002 + 4000 - 1)
      Enter_Name();
  });
  EXPECT_EQ(Trace, "");
  Trace = Capture_Stdout([] { Enter_Name(); });
  EXPECT_EQ(Trace, "--> Allocating new Name_Entries table, size = 8000\n");
}

// Without flag 'h', the statistics print nothing.
TEST_F(Names, HashStatistics) {
  EXPECT_EQ(Capture_Stdout([] { Write_Hash_Statistics(); }), "");

  // abc and qbc share a hash value (the first character weighs 256).
  Name("abc");
  Name("qbc");
  Name("ab");
  Flag_Guard H('h');
  EXPECT_EQ(Capture_Stdout([] { Write_Hash_Statistics(); }),
            "Hash_Table (1938) has 2 entries\n"
            "      abc\n"
            "      qbc\n"
            "Hash_Table (2210) has 1 entries\n"
            "      ab\n"
            "\n"
            "Number of hash chains of length  0 = 4094\n"
            "Number of hash chains of length  1 = 1\n"
            "Number of hash chains of length  2 = 1\n"
            "\n"
            "Average number of probes for lookup = 1.25\n"
            "\n");
}

TEST_F(Names, HashStatisticsOfShortAndLongChains) {
  Flag_Guard H('h');
  Name("ab");
  Name("cd");
  std::string Short = Capture_Stdout([] { Write_Hash_Statistics(); });
  EXPECT_NE(Short.find("Number of hash chains of length  1 = 2\n"), std::string::npos);
  EXPECT_TRUE(Short.ends_with("\nAverage number of probes for lookup = 1.00\n\n")) << Short;

  // 60 three-character names on the chain of abc: each first character may
  // vary by multiples of 16, the other two by trading 1 of the third for 16
  // of the second.
  int Entered = 0;
  // First characters run 1, 17, 33 and so on, and each takes five (second, third) pairs. The
  // seventh value is 97, 'a', so "abc" itself is among the 60 names entered. Some names contain
  // control bytes, which Find_Name accepts.
  for (int B1 = 'a' - 96; B1 < 256 && Entered < 60; B1 += 16)
    for (int B3 = 'c', B2 = 'b'; B3 > 'c' - 6 && B2 < 256 && Entered < 60; B3--, B2 += 16) {
      Set_Name_Buffer(std::string{char(B1), char(B2), char(B3)});
      ASSERT_EQ(Hash(), 1938);
      Find_Name();
      Entered++;
    }
  ASSERT_EQ(Entered, 60);
  std::string Long = Capture_Stdout([] { Write_Hash_Statistics(); });
  EXPECT_NE(Long.find("Hash_Table (1938) has 60 entries\n"), std::string::npos);
  EXPECT_NE(Long.find("Number of hash chains of length 50 or greater = 1\n"), std::string::npos);
  // Chains of 1, 1 and 60 names, the long one counted as 50: (1 + 1 + 25.5)
  // / 3 probes, truncated to hundredths.
  EXPECT_TRUE(Long.ends_with("\nAverage number of probes for lookup = 9.16\n\n")) << Long;
}
