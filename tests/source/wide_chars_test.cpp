/*
 * Exercises decoding, encoding and skipping of wide-character sequences under each -j method, with
 * the active method set globally for each case through a guard. Decode runs Scan_Wide on a text
 * that ends in the end-of-file character and reports the code, the end position and the error
 * flag. Encode runs Set_Wide into a zeroed buffer and returns the bytes written. The round-trip
 * and skip tests pair the two, so any change to an encoding must keep Scan_Wide and Skip_Wide in
 * step with Set_Wide.
 */
#include "driver/options.h"
#include "source/sinput.h"
#include "source/wide_chars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Options;

namespace {

// Upper_Half_Encoding is switched on only for the upper-half, Shift JIS and EUC methods. The
// destructor puts back WIDE_NONE even when an expectation fails, so the next case and the next
// test start from the default.
struct Method_Guard {
  explicit Method_Guard(Wide_Character_Method M) {
    Wide_Character_Method_Setting = M;
    Upper_Half_Encoding = M == WIDE_UPPER || M == WIDE_SHIFT_JIS || M == WIDE_EUC;
  }
  ~Method_Guard() {
    Wide_Character_Method_Setting = WIDE_NONE;
    Upper_Half_Encoding = false;
  }
};

const char *Method_Name(Wide_Character_Method M) {
  // Indexed by the enum value, so the letters must follow the order of Wide_Character_Method's
  // values.
  static const char *Names[] = {"n", "h", "u", "s", "e", "b"};
  return Names[M];
}

// Decodes the sequence at the start of Text, which is followed by the
// end-of-file character as every source text is.
struct Decoded {
  Character_Code Code;
  Source_Location Position;
  bool Error;
};
Decoded Decode(const std::string &Text) {
  // The appended end-of-file character gives the decoder a stopping point for cut texts such as
  // "[\"4".
  std::string Source = Text + '\x1a';
  Sinput::Source_Buffer Buffer{Source.data(), 0};
  // Code starts at -1 and Position at 0, the first character of the buffer. Scan_Wide overwrites
  // both.
  Decoded D{-1, 0, false};
  Wide_Chars::Scan_Wide(Buffer, D.Position, D.Code, D.Error);
  return D;
}

std::string Encode(Character_Code Code) {
  // Set_Wide advances Position before each byte it stores, so writing starts at index 1. The
  // result is taken from Buffer + 1 with the final Position as its length.
  char Buffer[16] = {};
  int32_t Position = 0;
  Wide_Chars::Set_Wide(Code, Buffer, Position);
  return std::string(Buffer + 1, static_cast<size_t>(Position));
}

} // namespace

TEST(Wide_Chars, DecodingByEveryMethod) {
  struct Case {
    Wide_Character_Method Method;
    std::string Text;
    Character_Code Code;      // -1: a decoding error
    Source_Location Position; // after the sequence, or at the failing character
  };
  // Positions count the characters consumed. "[\"41\"]" is six characters, so Position is 6. Under
  // WIDE_HEX and Shift JIS, bracket text is not decoded: '[' comes back alone with Position 1.
  const std::vector<Case> Cases = {
      {WIDE_NONE, "[\"41\"]", 0x41, 6},
      {WIDE_NONE, "[\"0430\"]", 0x0430, 8},
      {WIDE_BRACKETS, "[\"e9\"]", 0xE9, 6},
      {WIDE_BRACKETS, "[\"aBcD\"]", 0xABCD, 8},
      {WIDE_NONE, "[\"4\"]", -1, 3},   // at the second quotation mark
      {WIDE_NONE, "[\"041\"]", -1, 5}, // a third digit calls for a fourth
      {WIDE_NONE, "[41\"]", -1, 1},    // no quotation mark after '['
      {WIDE_NONE, "[\"41\"x", -1, 5},  // no closing bracket
      {WIDE_NONE, "[\"4", -1, 3},      // cut short by the end of the text
      {WIDE_NONE, "A", 'A', 1},
      {WIDE_NONE, "\xE9", 0xE9, 1},
      {WIDE_NONE,
       "\x1b"
       "0430",
       27, 1},
      {WIDE_HEX,
       "\x1b"
       "0430",
       0x0430, 5},
      {WIDE_HEX,
       "\x1b"
       "043G",
       -1, 4},
      {WIDE_HEX, "[\"41\"]", '[', 1},
      {WIDE_UPPER, "\xA4\xA2", 0xA4A2, 2},
      {WIDE_UPPER, "\xA4\n", 0xA40A, 2},
      {WIDE_UPPER, "a", 'a', 1},
      {WIDE_EUC, "\xA4\xA2", 0x2422, 2},
      {WIDE_EUC, "\x8E\xB1", 0xB1, 2},
      {WIDE_EUC, "\xA4\x41", -1, 1},
      {WIDE_EUC, "\x85\xA2", -1, 1},
      {WIDE_SHIFT_JIS, "\x82\xA0", 0x2422, 2},
      {WIDE_SHIFT_JIS, "\xE0\x40", 0x5F21, 2},
      {WIDE_SHIFT_JIS, "\xA0\x40", 0x5F21, 2}, // lead bytes 0xA0.. act as 0xE0..
      {WIDE_SHIFT_JIS, "\x81\x1F", -1, 1},
      {WIDE_SHIFT_JIS, "[\"41\"]", '[', 1},
  };
  for (const Case &C : Cases) {
    Method_Guard Guard(C.Method);
    Decoded D = Decode(C.Text);
    SCOPED_TRACE(std::string("-j") + Method_Name(C.Method) + " on \"" + C.Text + "\"");
    // In an error case only the flag and the position are compared, never the code.
    EXPECT_EQ(D.Error, C.Code < 0);
    if (C.Code >= 0) {
      EXPECT_EQ(D.Code, C.Code);
    }
    EXPECT_EQ(D.Position, C.Position);
  }
}

TEST(Wide_Chars, EncodingByEveryMethod) {
  struct Case {
    Wide_Character_Method Method;
    Character_Code Code;
    std::string Text;
  };
  // A code with no form of its own under the method falls back to bracket notation, written with
  // upper-case hex digits, although decoding also accepts lower case.
  const std::vector<Case> Cases = {
      {WIDE_NONE, 0x41, "A"},
      {WIDE_NONE, 0xE9, "\xE9"},
      {WIDE_NONE, 0x0430, "[\"0430\"]"},
      {WIDE_NONE, 0xFFFF, "[\"FFFF\"]"},
      {WIDE_HEX, 0xE9, "\xE9"},
      {WIDE_HEX, 0x0430,
       "\x1b"
       "0430"},
      {WIDE_BRACKETS, 0x7F, "\x7F"},
      {WIDE_BRACKETS, 0xE9, "[\"E9\"]"},
      {WIDE_BRACKETS, 0x0430, "[\"0430\"]"},
      {WIDE_UPPER, 0x41, "A"},
      {WIDE_UPPER, 0xA4A2, "\xA4\xA2"},
      {WIDE_UPPER, 0x8041, "\x80\x41"},
      // No form of its own under -ju: written in bracket notation.
      {WIDE_UPPER, 0xE9, "[\"E9\"]"},
      {WIDE_UPPER, 0x0430, "[\"0430\"]"},
      {WIDE_UPPER, 0x7FFF, "[\"7FFF\"]"},
      {WIDE_SHIFT_JIS, 0x41, "A"},
      {WIDE_SHIFT_JIS, 0x2422, "\x82\xA0"},
      {WIDE_SHIFT_JIS, 0x5F21, "\xE0\x40"},
      {WIDE_SHIFT_JIS, 0xE9, "[\"E9\"]"},
      {WIDE_SHIFT_JIS, 0x0430, "[\"0430\"]"},
      {WIDE_EUC, 0x2422, "\xA4\xA2"},
      {WIDE_EUC, 0xB1, "\x8E\xB1"},
      {WIDE_EUC, 0x85, "[\"85\"]"},
      {WIDE_EUC, 0x0430, "[\"0430\"]"},
  };
  for (const Case &C : Cases) {
    Method_Guard Guard(C.Method);
    SCOPED_TRACE(std::string("-j") + Method_Name(C.Method) + " code " + std::to_string(C.Code));
    EXPECT_EQ(Encode(C.Code), C.Text);
  }
}

// Every JIS X 0208 code encodes to a pair that decodes back to it, under
// both Japanese encodings.
TEST(Wide_Chars, JapaneseEncodingsRoundTripEveryRow) {
  // Rows and cells run from 0x21 to 0x7E, 94 × 94 = 8836 codes per method. ASSERT ends the test at
  // the first failing code, which the streamed method and code identify.
  for (Wide_Character_Method M : {WIDE_SHIFT_JIS, WIDE_EUC}) {
    Method_Guard Guard(M);
    for (int Row = 0x21; Row <= 0x7E; Row++)
      for (int Cell = 0x21; Cell <= 0x7E; Cell++) {
        Character_Code Code = Row * 256 + Cell;
        std::string Text = Encode(Code);
        ASSERT_EQ(Text.size(), 2u) << Method_Name(M) << ' ' << Code;
        ASSERT_GE(static_cast<unsigned char>(Text[0]), 128) << Method_Name(M) << ' ' << Code;
        Decoded D = Decode(Text);
        ASSERT_FALSE(D.Error) << Method_Name(M) << ' ' << Code;
        ASSERT_EQ(D.Code, Code) << Method_Name(M);
      }
  }
}

TEST(Wide_Chars, SkipStepsOverWhatSetWideWrites) {
  const std::vector<Character_Code> Codes = {0x41, 0xE9, 0xB1, 0x0430, 0x2422, 0x5F21, 0xA4A2};
  for (Wide_Character_Method M :
       {WIDE_NONE, WIDE_HEX, WIDE_UPPER, WIDE_SHIFT_JIS, WIDE_EUC, WIDE_BRACKETS}) {
    Method_Guard Guard(M);
    for (Character_Code Code : Codes) {
      // Position 1 is the first byte of the encoded sequence. After the skip it must point at 'y',
      // index size - 1, so Skip_Wide consumes exactly the bytes Set_Wide wrote.
      std::string Text = "x" + Encode(Code) + "y";
      int32_t Position = 1;
      Wide_Chars::Skip_Wide(Text, Position);
      EXPECT_EQ(Position, static_cast<int32_t>(Text.size()) - 1)
          << "-j" << Method_Name(M) << " code " << Code;
    }
  }
}

TEST(Wide_Chars, SkipTakesBracketNotationUnderEveryMethod) {
  for (Wide_Character_Method M :
       {WIDE_NONE, WIDE_HEX, WIDE_UPPER, WIDE_SHIFT_JIS, WIDE_EUC, WIDE_BRACKETS}) {
    Method_Guard Guard(M);
    // Position must reach Text.size(), one past the closing bracket, for both the two-digit and
    // the four-digit form.
    for (std::string Text : {"[\"e9\"]", "[\"0abc\"]"}) {
      int32_t Position = 0;
      Wide_Chars::Skip_Wide(Text, Position);
      EXPECT_EQ(Position, static_cast<int32_t>(Text.size())) << Method_Name(M) << ' ' << Text;
    }
  }
}

TEST(Wide_Chars, SkipRejectsMalformedOrCutText) {
  struct Case {
    Wide_Character_Method Method;
    std::string Text;
  };
  // Each text is cut short or carries a non-hex digit or a bad second byte. Skip_Wide must throw
  // Constraint_Error instead of stopping early.
  const std::vector<Case> Cases = {
      {WIDE_NONE, "[\"04"},
      {WIDE_NONE, "[\"0x\"]"},
      {WIDE_HEX, "\x1b"
                 "04"},
      {WIDE_HEX, "\x1b"
                 "04zz"},
      {WIDE_UPPER, "\xA4"},
      {WIDE_EUC, "\xA4\x41"},
  };
  for (const Case &C : Cases) {
    Method_Guard Guard(C.Method);
    int32_t Position = 0;
    EXPECT_THROW(Wide_Chars::Skip_Wide(C.Text, Position), Constraint_Error)
        << Method_Name(C.Method) << ' ' << C.Text;
  }
}

TEST(Wide_Chars, SetWideNeedsRoomInTheBuffer) {
  char Buffer[8] = {};
  int32_t Position = 0; // room for positions 1 .. 7: one bracket form is 8
  EXPECT_THROW(Wide_Chars::Set_Wide(0x0430, Buffer, Position), Constraint_Error);
  // A refused write leaves Position unchanged, so the same buffer is then filled from its start.
  EXPECT_EQ(Position, 0);
  Wide_Chars::Set_Wide('a', Buffer, Position);
  EXPECT_EQ(Position, 1);
  EXPECT_EQ(Buffer[1], 'a');
}
