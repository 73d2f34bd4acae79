/*
 * Exercises the string table, where a string is built one character at a time between Start_String
 * (or Start_String_Copy) and End_String, then read back by length and 1-based position, compared,
 * copied into the name buffer and written out. The fixture reinitializes the name and string
 * tables before every test, so identifiers such as 400 000 001 for the first string are fixed.
 * Make and Text_Of form the round trip the tests rely on: Make feeds a UTF-16 view into the open
 * string and Text_Of reads it back through Get_String_Char.
 */
#include "driver/debug.h"
#include "names/namet.h"
#include "names/stringt.h"
#include "support/capture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Stringt;
using Test_Support::Capture_Stdout;

namespace {

// Stores each character in order, so the view's length becomes the string's length; an empty view
// gives a string of length zero.
String_Id Make(std::u16string_view Text) {
  Start_String();
  for (char16_t C : Text)
    Store_String_Char(C);
  return End_String();
}

std::u16string Text_Of(String_Id S) {
  std::u16string T;
  // Positions run from 1 to String_Length inclusive, the same range Get_String_Char accepts, since
  // it rejects both 0 and length + 1.
  for (int32_t J = 1; J <= String_Length(S); J++)
    T += static_cast<char16_t>(Get_String_Char(S, J));
  return T;
}

class Strings_Table : public ::testing::Test {
protected:
  // Both tables are reset for every test, so identifiers restart from the first one each time.
  void SetUp() override {
    Namet::Initialize();
    Stringt::Initialize();
  }
};

} // namespace

TEST_F(Strings_Table, EmptyStrings) {
  String_Id A = Make(u""), B = Make(u"");
  // Even empty strings get their own consecutive identifiers, starting at 400 000 001 after
  // Initialize.
  EXPECT_EQ(A, 400'000'001);
  EXPECT_EQ(B, 400'000'002);
  EXPECT_EQ(String_Length(A), 0);
  EXPECT_TRUE(String_Equal(A, B));
  EXPECT_FALSE(String_Equal(A, Make(u"x")));
}

TEST_F(Strings_Table, Equality) {
  String_Id Abc = Make(u"abc");
  EXPECT_TRUE(String_Equal(Abc, Make(u"abc")));
  EXPECT_FALSE(String_Equal(Abc, Make(u"abd")));
  EXPECT_FALSE(String_Equal(Abc, Make(u"ab")));
  // The two codes 0x4E2D and 0x002D share the low byte 0x2D, so equality must compare the full
  // 16-bit codes.
  EXPECT_FALSE(String_Equal(Make(u"\u4e2d"), Make(u"\u002d")));
}

TEST_F(Strings_Table, CopyOfTheLastStringSharesItsCharacters) {
  String_Id Old = Make(u"ab");
  int32_t Last = String_Chars.Last();
  // Old is the last string stored, so the copy reuses its characters in place and appends nothing
  // until 'c' is stored.
  Start_String_Copy(Old);
  EXPECT_EQ(String_Chars.Last(), Last);
  Store_String_Char('c');
  String_Id New = End_String();
  EXPECT_EQ(String_Length(Old), 2);
  EXPECT_EQ(Text_Of(Old), u"ab");
  EXPECT_EQ(Text_Of(New), u"abc");
  // Only one character slot was added in all, yet Old still reads "ab" because its length stays 2.
  EXPECT_EQ(String_Chars.Last(), Last + 1);
}

TEST_F(Strings_Table, CopyOfAnOlderStringCopiesIt) {
  String_Id Old = Make(u"xyz");
  // Storing "q" after Old means Old is no longer last, so Start_String_Copy must append its three
  // characters again.
  Make(u"q");
  int32_t Last = String_Chars.Last();
  Start_String_Copy(Old);
  EXPECT_EQ(String_Chars.Last(), Last + 3);
  Store_String_Char('!');
  EXPECT_EQ(Text_Of(End_String()), u"xyz!");
  EXPECT_EQ(Text_Of(Old), u"xyz");
}

TEST_F(Strings_Table, UnstoreUndoesStore) {
  Start_String();
  Store_String_Chars("ab");
  int32_t Last = String_Chars.Last();
  Store_String_Char('c');
  Unstore_String_Char();
  EXPECT_EQ(String_Chars.Last(), Last);
  EXPECT_EQ(String_Length(End_String()), 2);
  // A second End_String, with nothing stored in between, still reads back "ab".
  EXPECT_EQ(Text_Of(End_String()), u"ab");
}

TEST_F(Strings_Table, UnstoreNeverChangesAnOlderString) {
  // The copy shares "abc" with the original; removing from the copy and
  // storing again must leave the original's characters alone.
  String_Id Old = Make(u"abc");
  Start_String_Copy(Old);
  Store_String_Char('d');
  Unstore_String_Char();
  // The second removal cuts into the region shared with Old, so the 'X' stored next must not
  // overwrite Old's 'c'.
  Unstore_String_Char();
  Store_String_Char('X');
  EXPECT_EQ(Text_Of(End_String()), u"abX");
  EXPECT_EQ(Text_Of(Old), u"abc");

  Start_String();
  // A freshly started string has nothing to remove, so unstoring raises Assert_Failure and leaves
  // Old untouched.
  EXPECT_THROW(Unstore_String_Char(), Assert_Failure);
  EXPECT_EQ(Text_Of(Old), u"abc");
}

TEST_F(Strings_Table, BadIdsAndPositionsAreInternalErrors) {
  String_Id S = Make(u"ab");
  EXPECT_THROW(Get_String_Char(S, 0), Assert_Failure);
  EXPECT_THROW(Get_String_Char(S, 3), Assert_Failure);
  EXPECT_THROW(Get_String_Char(No_String, 1), Assert_Failure);
  // S + 1 is an identifier one past the last string allocated.
  EXPECT_THROW(Get_String_Char(S + 1, 1), Assert_Failure);
  EXPECT_THROW(String_Equal(S, S + 1), Assert_Failure);
  EXPECT_THROW(String_To_Name_Buffer(No_String), Assert_Failure);
  EXPECT_THROW(Start_String_Copy(S + 1), Assert_Failure);
}

TEST_F(Strings_Table, ToNameBufferKeepsLowBytes) {
  String_Id S = Make(u"a\u0141\u00e9");
  String_To_Name_Buffer(S);
  // Each 16-bit code keeps only its low byte, so 0x0141 becomes 0x41 ('A') and 0x00E9 stays 0xE9.
  EXPECT_EQ(Namet::Name_Buffer_Text(), "aA\xe9");

  Namet::Set_Name_Buffer("kept");
  Start_String();
  // Name_Buffer_Max + 1 characters, one more than the buffer can hold.
  for (int I = 0; I <= Namet::Name_Buffer_Max; I++)
    Store_String_Char('s');
  EXPECT_THROW(String_To_Name_Buffer(End_String()), Namet::Name_Buffer_Overflow);
  // When the copy overflows, the buffer keeps its earlier contents.
  EXPECT_EQ(Namet::Name_Buffer_Text(), "kept");
}

TEST_F(Strings_Table, WriteCharCode) {
  struct Case {
    Character_Code Code;
    const char *Text;
  } Cases[] = {{126, "~"},
               {32, " "},
               {'"', "\""},
               {127, "[\"7f\"]"},
               {10, "[\"0a\"]"},
               {0, "[\"00\"]"},
               {31, "[\"1f\"]"},
               {255, "[\"ff\"]"},
               {256, "[\"0100\"]"},
               {0x4E2D, "[\"4e2d\"]"},
               {0xFFFF, "[\"ffff\"]"}};
  // Codes 32 to 126 are written as themselves, a quote included; the others, 127 and up, are
  // written as a bracketed, quoted hex code with two digits below 256 and four from 256 on.
  for (const Case &C : Cases)
    EXPECT_EQ(Capture_Stdout([&] { Write_Char_Code(C.Code); }), C.Text) << C.Code;
}

TEST_F(Strings_Table, WriteStringTableEntry) {
  struct Case {
    std::u16string_view Text;
    const char *Written;
  } Cases[] = {{u"", "\"\""},
               {u"a\"b", "\"a\"\"b\""},
               {u"\"", "\"\"\"\""},
               {u"x\ny", "\"x[\"0a\"]y\""},
               {u"\u4e2d", "\"[\"4e2d\"]\""}};
  // An entry is written inside quotes with each embedded quote doubled; non-printable characters
  // keep the bracketed form of Write_Char_Code inside the quotes.
  for (const Case &C : Cases) {
    String_Id S = Make(C.Text);
    EXPECT_EQ(Capture_Stdout([&] { Write_String_Table_Entry(S); }), C.Written);
  }
}

TEST_F(Strings_Table, TablesGrowByTwoAndAHalf) {
  // The 'd' debug flag makes table growth print a trace line; it is set only around the captured
  // calls.
  Debug::Set_Debug_Flag('d', true);
  std::string Trace = Capture_Stdout([] {
    Start_String();
    // 64 000 characters fit without a trace; the next one grows String_Chars to 160 000, which is
    // two and a half times 64 000.
    for (int I = 0; I < 64000; I++)
      Store_String_Char('c');
  });
  std::string Grown = Capture_Stdout([] { Store_String_Char('c'); });
  std::string Strings_Trace = Capture_Stdout([] {
    for (int I = 1; I < 500; I++)
      Start_String();
  });
  // This next string grows the Strings table to 1 250, which is two and a half times 500.
  std::string Strings_Grown = Capture_Stdout([] { Start_String(); });
  Debug::Set_Debug_Flag('d', false);
  EXPECT_EQ(Trace, "");
  EXPECT_EQ(Grown, "--> Allocating new String_Chars table, size = 160000\n");
  EXPECT_EQ(Strings_Trace, "");
  EXPECT_EQ(Strings_Grown, "--> Allocating new Strings table, size = 1250\n");
}
