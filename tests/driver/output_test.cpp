/*
 * Tests Output's integer writing, column count and buffering across standard output and error,
 * along with the debug flag setter and the character helpers and assertion of Types.
 */
#include "driver/debug.h"
#include "driver/output.h"
#include "driver/types.h"
#include "support/capture.h"

#include <climits>
#include <gtest/gtest.h>

using Test_Support::Capture;
using Test_Support::Capture_Stdout;

TEST(Output, WriteIntForms) {
  struct Case {
    int32_t Value;
    const char *Text;
  } Cases[] = {{0, "0"}, {-5, "-5"}, {7, "7"}, {10, "10"}, {2147483647, "2147483647"},
               {INT32_MIN, "-2147483648"}, {-1000, "-1000"}};
  // INT32_MIN must print in full even though its negation does not fit in int32_t.
  for (const Case &C : Cases)
    EXPECT_EQ(Capture_Stdout([&] { Output::Write_Int(C.Value); }), C.Text) << C.Value;
}

// Column is 1 after a newline and counts characters sent to either destination: "abc" makes it 4,
// "de" on standard error and 'f' on standard output make 7, and an empty string leaves it.
TEST(Output, ColumnCountsAcrossDestinations) {
  int32_t After_Abc = 0, After_Switch = 0, After_Newline = 0, After_Empty = 0;
  auto Got = Capture([&] {
    Output::Write_Newline();
    Output::Write_String("abc");
    After_Abc = Output::Column();
    Output::Set_Standard_Error();
    Output::Write_String("de");
    Output::Set_Standard_Output();
    Output::Write_Char('f');
    After_Switch = Output::Column();
    Output::Write_String("");
    After_Empty = Output::Column();
    Output::Write_Newline();
    After_Newline = Output::Column();
  });
  EXPECT_EQ(After_Abc, 4);
  EXPECT_EQ(After_Switch, 7);
  EXPECT_EQ(After_Empty, 7);
  EXPECT_EQ(After_Newline, 1);
  EXPECT_EQ(Got.Out, "\nabcf\n");
  EXPECT_EQ(Got.Err, "de");
}

// 200000 characters come out whole and in order between the characters written before and after
// them.
TEST(Output, LongStringsPassThroughTheBuffer) {
  std::string Long(200000, 'x');
  auto Out = Capture_Stdout([&] {
    Output::Write_Char('<');
    Output::Write_String(Long);
    Output::Write_Char('>');
  });
  EXPECT_EQ(Out, "<" + Long + ">");
}

// Letters and digits can be set, but '0' is refused with Assert_Failure.
TEST(Debug, SetDebugFlag) {
  Debug::Set_Debug_Flag('q', true);
  EXPECT_TRUE(Debug::Debug_Flags['q']);
  Debug::Set_Debug_Flag('q', false);
  EXPECT_FALSE(Debug::Debug_Flags['q']);
  Debug::Set_Debug_Flag('9', true);
  EXPECT_TRUE(Debug::Debug_Flags['9']);
  Debug::Set_Debug_Flag('9', false);
  EXPECT_THROW(Debug::Set_Debug_Flag('0', true), Assert_Failure);
}

TEST(Types, CharacterCodes) {
  EXPECT_EQ(Get_Char_Code('A'), 65);
  EXPECT_EQ(Get_Char_Code('\xff'), 255);
  EXPECT_EQ(Get_Character(233), '\xe9');
  EXPECT_TRUE(In_Character_Range(255));
  EXPECT_FALSE(In_Character_Range(256));
}

TEST(Types, AssertionNamesFileAndLine) {
  try {
    pragma_Assert(1 + 1 == 3);
    FAIL();
  } catch (const Assert_Failure &E) {
    EXPECT_EQ(E.Message.rfind("output_test.cpp:", 0), 0u) << E.Message;
    EXPECT_EQ(Last_Assert_Message, E.Message);
  }
}
