/*
 * Checks the case-folding and identifier-character tables that Character_Sets builds for each
 * identifier character set, and the Casing routines that re-case the Namet name buffer in place.
 * Every test picks its set, and sometimes a wide-character method, through a Set_Guard. The guard
 * fills the tables when it is built and restores set '1' with no wide method when it goes out of
 * scope, so no test sees another test's tables. The tables must be filled by Initialize before any
 * fold, letter or identifier lookup reads them.
 */
#include "names/namet.h"
#include "source/casing.h"
#include "source/character_sets.h"
#include "driver/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Casing;
using namespace Character_Sets;

namespace {

// Chooses the identifier character set and wide-character method for one
// test and fills the tables; the defaults come back afterwards.
struct Set_Guard {
  // Upper_Half_Encoding is derived from the method: only WIDE_UPPER, WIDE_SHIFT_JIS and WIDE_EUC
  // turn it on. Initialize runs after all three options are set because it builds the tables from
  // them.
  explicit Set_Guard(char Set, Options::Wide_Character_Method M = Options::WIDE_NONE) {
    Options::Identifier_Char_Set = Set;
    Options::Wide_Character_Method_Setting = M;
    Options::Upper_Half_Encoding =
        M == Options::WIDE_UPPER || M == Options::WIDE_SHIFT_JIS || M == Options::WIDE_EUC;
    Initialize();
  }
  // Puts back the state the tests without a guard assume: set '1', no wide method and no
  // upper-half encoding. Tables are rebuilt from those values.
  ~Set_Guard() {
    Options::Identifier_Char_Set = '1';
    Options::Wide_Character_Method_Setting = Options::WIDE_NONE;
    Options::Upper_Half_Encoding = false;
    Initialize();
  }
};

// The fold tables hold plain chars, so the cast through unsigned char keeps a byte such as 0xC9 at
// 201 rather than a negative value. This lets it compare with the int Fold fields; C must lie in
// 0..255.
unsigned Upper(int C) { return static_cast<unsigned char>(Upper_Fold_Table[C]); }
unsigned Lower(int C) { return static_cast<unsigned char>(Lower_Fold_Table[C]); }

// Set_Casing rewrites the name buffer in place, so the text is loaded first and the result is
// copied out before the next call overwrites the buffer.
std::string Recased(std::string_view Text, Casing_Kind C, Casing_Kind D) {
  Namet::Set_Name_Buffer(Text);
  Set_Casing(C, D);
  return std::string(Namet::Name_Buffer_Text());
}

} // namespace

// A Fold of ' ' means the code is not an identifier character in that set, as well as having no
// capital.
TEST(Character_Sets, UpperFoldOfEverySet) {
  struct Case {
    char Set;
    int Code;
    int Fold; // ' ': not an identifier character
  };
  const std::vector<Case> Cases = {
      // The lower half is the same everywhere.
      {'1', 'a', 'A'},
      {'8', 'z', 'Z'},
      {'n', 'Q', 'Q'},
      {'f', '_', '_'},
      {'p', '7', '7'},
      {'2', ' ', ' '},
      {'1', '[', ' '},
      {'1', '"', ' '},
      {'1', 27, ' '},
      {'f', 0x7F, ' '},
      // Latin-1: ordinal indicators and micro sign are no letters; sharp s and
      // y diaeresis have no capital.
      {'1', 0xE9, 0xC9},
      {'1', 0xC9, 0xC9},
      {'1', 0xFE, 0xDE},
      {'1', 0xDF, 0xDF},
      {'1', 0xFF, 0xFF},
      {'1', 0xAA, ' '},
      {'1', 0xBA, ' '},
      {'1', 0xB5, ' '},
      {'1', 0xD7, ' '},
      {'1', 0xF7, ' '},
      {'1', 0x85, ' '},
      {'w', 0xE9, 0xC9},
      // Latin-2.
      {'2', 0xB1, 0xA1},
      {'2', 0xB9, 0xA9},
      {'2', 0xBF, 0xAF},
      {'2', 0xFE, 0xDE},
      {'2', 0xDF, 0xDF},
      {'2', 0xB2, ' '},
      {'2', 0xBD, ' '},
      {'2', 0xFF, ' '},
      // Latin-3: dotless i folds to capital I with dot; sharp s to blank;
      // unassigned codes to blank.
      {'3', 0xB9, 0xA9},
      {'3', 0xB1, 0xA1},
      {'3', 0xFD, 0xDD},
      {'3', 0xDF, ' '},
      {'3', 0xC3, ' '},
      {'3', 0xE3, ' '},
      {'3', 0xA5, ' '},
      // Latin-4: kra, both eng and sharp s fold to blank.
      {'4', 0xBB, 0xAB},
      {'4', 0xF1, 0xD1},
      {'4', 0xA2, ' '},
      {'4', 0xBD, ' '},
      {'4', 0xBF, ' '},
      {'4', 0xDF, ' '},
      // Code page 437.
      {'p', 0x84, 0x8E},
      {'p', 0x81, 0x9A},
      {'p', 0xA4, 0xA5},
      {'p', 0x83, 0x83},
      {'p', 0x9F, ' '},
      {'p', 0xA6, 0xA6},
      {'p', 0xA7, 0xA7},
      {'p', 0xE6, 0xE6},
      {'p', 0xE5, 0xE5},
      {'p', 0xED, 0xED},
      {'p', 0xE4, 0xE4},
      {'p', 0xB0, ' '},
      {'p', 0x9B, ' '},
      // Code page 850.
      {'8', 0x83, 0xB6},
      {'8', 0x8D, 0xDE},
      {'8', 0xEC, 0xED},
      {'8', 0x9B, ' '},
      {'8', 0x9D, ' '},
      {'8', 0x9F, ' '},
      {'8', 0xE4, 0xE4},
      {'8', 0xA6, 0xA6},
      {'8', 0xD5, 0xD5},
      {'8', 0xB0, ' '},
      // Full upper half, none, and an unknown letter.
      {'f', 0x80, 0x80},
      {'f', 0xFF, 0xFF},
      {'n', 0xE9, ' '},
      {'x', 0xE9, ' '},
  };
  // A fresh guard for each case, so each lookup sees only the tables built for that case's set.
  for (const Case &C : Cases) {
    Set_Guard Guard(C.Set);
    EXPECT_EQ(Upper(C.Code), static_cast<unsigned>(C.Fold))
        << "set " << C.Set << " code " << std::hex << C.Code;
    // The identifier table must agree with the fold table: a code is an identifier character
    // exactly when its fold is not a blank. '[' is the one exception, because it folds to a blank
    // yet stays an identifier character, as the bracket cases below rely on. A blank folds to a
    // blank and is no identifier character.
    EXPECT_EQ(Identifier_Character_Table[C.Code], C.Fold != ' ' || C.Code == '[')
        << "set " << C.Set << " code " << std::hex << C.Code;
  }
}

// Capitals map to their small letters, while small letters, digits, blanks, '[' and codes without
// case map to themselves.
TEST(Character_Sets, LowerFoldPairsEveryCapitalWithItsSmallLetter) {
  struct Case {
    char Set;
    int Code;
    int Fold;
  };
  const std::vector<Case> Cases = {
      {'1', 'A', 'a'},   {'1', 'a', 'a'},   {'1', '5', '5'},   {'1', ' ', ' '},
      {'1', '[', '['},   {'1', 0xC9, 0xE9}, {'1', 0xE9, 0xE9}, {'1', 0xD7, 0xD7},
      {'1', 0xDF, 0xDF}, {'p', 0x8E, 0x84}, {'p', 0x90, 0x82}, {'8', 0xB6, 0x83},
      {'2', 0xA1, 0xB1}, {'3', 0xA9, 0xB9}, {'4', 0xBD, 0xBD}, {'f', 0xC9, 0xC9},
  };
  for (const Case &C : Cases) {
    Set_Guard Guard(C.Set);
    EXPECT_EQ(Lower(C.Code), static_cast<unsigned>(C.Fold))
        << "set " << C.Set << " code " << std::hex << C.Code;
  }
  // Folding up and back down gives every small letter back.
  for (char Set : {'1', '2', '3', '4', 'p', '8'}) {
    Set_Guard Guard(Set);
    // Only codes whose upper fold is a non-blank byte different from themselves are small letters
    // with a capital. Lowering that capital must give the same code back, so no two small letters
    // in a set can share one capital.
    for (int C = 0; C < 256; C++)
      if (Upper(C) != ' ' && Upper(C) != static_cast<unsigned>(C)) {
        EXPECT_EQ(Lower(Upper(C)), static_cast<unsigned>(C))
            << "set " << Set << " code " << std::hex << C;
      }
  }
}

// The escape code 27 counts as an identifier character only for set 'w' together with WIDE_HEX.
// '[' is one under every set and method tried.
TEST(Character_Sets, EscapeIsAnIdentifierCharacterOnlyForWideSetWithEscapes) {
  struct Case {
    char Set;
    Options::Wide_Character_Method Method;
    bool Escape;
  };
  const std::vector<Case> Cases = {{'w', Options::WIDE_HEX, true},
                                   {'w', Options::WIDE_NONE, false},
                                   {'1', Options::WIDE_HEX, false},
                                   {'f', Options::WIDE_HEX, false}};
  for (const Case &C : Cases) {
    Set_Guard Guard(C.Set, C.Method);
    EXPECT_EQ(Identifier_Character_Table[27], C.Escape) << C.Set << ' ' << int(C.Method);
    EXPECT_TRUE(Identifier_Character_Table[static_cast<uint8_t>('[')]);
  }
}

// '[' and '"' both report as lower-case letters although neither has a capital, while a digit and
// a blank do not.
TEST(Character_Sets, LetterTests) {
  Set_Guard Guard('1');
  EXPECT_TRUE(Is_Lower_Case_Letter('['));
  EXPECT_TRUE(Is_Lower_Case_Letter('"'));
  EXPECT_FALSE(Is_Lower_Case_Letter('5'));
  EXPECT_FALSE(Is_Lower_Case_Letter(' '));
  EXPECT_TRUE(Is_Lower_Case_Letter('\xE9'));
  EXPECT_FALSE(Is_Upper_Case_Letter('\xE9'));
  EXPECT_TRUE(Is_Upper_Case_Letter('\xC9'));
  EXPECT_FALSE(Is_Upper_Case_Letter('_'));
}

TEST(Casing, SetCasing) {
  struct Case {
    Casing_Kind C, D;
    std::string Text, Expected;
  };
  // Mixed case raises the first letter of each word and lowers the rest; a word starts after '_',
  // '.' or a blank, not after a digit, so "x1y" gives "X1y". With UNKNOWN as the first kind the
  // second kind is used instead, so "text_io" with MIXED_CASE gives "Text_Io". Empty text stays
  // empty.
  const std::vector<Case> Cases = {
      {MIXED_CASE, ALL_LOWER_CASE, "text_io", "Text_Io"},
      {MIXED_CASE, ALL_LOWER_CASE, "ada.text_io", "Ada.Text_Io"},
      {MIXED_CASE, ALL_LOWER_CASE, "x1y", "X1y"},
      {MIXED_CASE, ALL_LOWER_CASE, "TEXT_IO", "Text_Io"},
      {MIXED_CASE, ALL_LOWER_CASE, "a b", "A B"},
      {ALL_UPPER_CASE, ALL_LOWER_CASE, "text_io", "TEXT_IO"},
      {ALL_UPPER_CASE, ALL_LOWER_CASE, "ada.text_io", "ADA.TEXT_IO"},
      {ALL_LOWER_CASE, MIXED_CASE, "Ada.Text_IO", "ada.text_io"},
      {UNKNOWN, ALL_LOWER_CASE, "text_io", "text_io"},
      {UNKNOWN, MIXED_CASE, "text_io", "Text_Io"},
      {MIXED_CASE, ALL_LOWER_CASE, "", ""},
  };
  Set_Guard Guard('1');
  for (const Case &C : Cases)
    EXPECT_EQ(Recased(C.Text, C.C, C.D), C.Expected) << C.Text << ' ' << int(C.C);
  // Set_All_Upper_Case works on the buffer the same way and needs it filled first.
  Namet::Set_Name_Buffer("ada.text_io");
  Set_All_Upper_Case();
  EXPECT_EQ(Namet::Name_Buffer_Text(), "ADA.TEXT_IO");
}

TEST(Casing, EncodedWideCharactersStayUnchangedUnderEveryMethod) {
  // A bracketed sequence passes through unchanged under every method, WIDE_NONE included. It also
  // counts as part of the word: the 'y' after it stays small in mixed case, while under all upper
  // case the 'b' after one is raised.
  for (Options::Wide_Character_Method M :
       {Options::WIDE_NONE, Options::WIDE_HEX, Options::WIDE_UPPER, Options::WIDE_SHIFT_JIS,
        Options::WIDE_EUC, Options::WIDE_BRACKETS}) {
    Set_Guard Guard('1', M);
    EXPECT_EQ(Recased("a[\"0abc\"]b", ALL_UPPER_CASE, MIXED_CASE), "A[\"0abc\"]B") << int(M);
    EXPECT_EQ(Recased("x_[\"e9\"]y", MIXED_CASE, MIXED_CASE), "X_[\"e9\"]y") << int(M);
  }
  {
    // With set 'w' and WIDE_HEX, the escape byte and the four characters after it are one
    // character and are left as they are. Only the final 'b' after them is raised.
    Set_Guard Guard('w', Options::WIDE_HEX);
    EXPECT_EQ(Recased("a\x1b"
                      "0abcb",
                      ALL_UPPER_CASE, MIXED_CASE),
              "A\x1b"
              "0abcB");
  }
  {
    // Under an upper-half encoding the bytes 0xE4 0xE4 are one wide
    // character, not two small a diaeresis.
    Set_Guard Guard('1', Options::WIDE_UPPER);
    EXPECT_EQ(Recased("\xE4\xE4x", ALL_UPPER_CASE, MIXED_CASE), "\xE4\xE4X");
  }
}

TEST(Casing, UpperHalfLetters) {
  {
    // Under 'p', Lower(0x8E) is 0x84, so mixed case raises a leading 0x84 to 0x8E, and all-lower
    // case takes 0x8E back down to 0x84.
    Set_Guard Guard('p');
    EXPECT_EQ(Lower(0x8E), 0x84u);
    EXPECT_EQ(Recased("\x84pfel", MIXED_CASE, MIXED_CASE), "\x8Epfel");
    EXPECT_EQ(Recased("\x8E\x8E", ALL_LOWER_CASE, MIXED_CASE), "\x84\x84");
  }
  {
    Set_Guard Guard('1');
    EXPECT_EQ(Recased("\xE4pfel", MIXED_CASE, MIXED_CASE), "\xC4pfel");
  }
  {
    // Under 'n' no upper-half byte is an identifier character, so the leading byte is left alone
    // and breaks the word. The 'p' after it then starts a word and is raised to "Pfel".
    Set_Guard Guard('n');
    EXPECT_FALSE(Is_Identifier_Char('\xC4'));
    EXPECT_EQ(Recased("\xE4pfel", MIXED_CASE, MIXED_CASE), "\xE4Pfel");
  }
  {
    // Under 'f' upper-half characters are letters without case.
    Set_Guard Guard('f');
    EXPECT_FALSE(Is_Lower_Case_Letter('\xE9'));
    EXPECT_FALSE(Is_Upper_Case_Letter('\xC9'));
    // Caseless upper-half bytes are left alone under every casing, yet they still count as letters
    // of the word. That is why mixed case lowers the 'T' after one, unlike the 'n' case above.
    EXPECT_EQ(Recased("\xE9t\xC9", ALL_UPPER_CASE, MIXED_CASE), "\xE9T\xC9");
    EXPECT_EQ(Recased("\xE9T\xC9", MIXED_CASE, MIXED_CASE), "\xE9t\xC9");
  }
}

// Text that is no well-formed wide character is re-cased without fault, and
// a bracket that starts no sequence is kept rather than folded to a blank.
TEST(Casing, MalformedSequencesAreKept) {
  Set_Guard Guard('1');
  // With no closing quote or bracket the text is re-cased as plain letters, so "zz" is raised.
  EXPECT_EQ(Recased("[\"zz", ALL_UPPER_CASE, MIXED_CASE), "[\"ZZ");
  // A lone '[' does not stop the word: the 'b' after it is still raised.
  EXPECT_EQ(Recased("a[b", ALL_UPPER_CASE, MIXED_CASE), "A[B");
  // An opening bracket and quote at the very end are kept as they are.
  EXPECT_EQ(Recased("ab[\"", MIXED_CASE, MIXED_CASE), "Ab[\"");
}
