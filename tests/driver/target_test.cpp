/*
 * Checks that target queries report fixed values. Float_Digits_For_Size maps 32, 64, 96 and 128
 * bits to 6, 15, 18 and 18 digits and raises Assert_Failure for other sizes. Start_Up fills
 * Target_Type_Sizes with 32-bit integers and pointers and a 96-bit long long float.
 */
#include "driver/get_targ.h"
#include "driver/target_type_sizes.h"
#include "driver/types.h"
#include "driver/version_constants.h"

#include <gtest/gtest.h>

TEST(Target, FloatDigitsForSize) {
  struct Case {
    int32_t Size, Digits;
  } Cases[] = {{32, 6}, {64, 15}, {96, 18}, {128, 18}};
  for (const Case &C : Cases)
    EXPECT_EQ(Get_Targ::Float_Digits_For_Size(C.Size), C.Digits);
  // Zero, 16, 80 and 256 are not among the mapped sizes, so each must raise rather than return a
  // digit count.
  for (int32_t Bad : {0, 16, 80, 256})
    EXPECT_THROW(Get_Targ::Float_Digits_For_Size(Bad), Types::Assert_Failure) << Bad;
}

// The sizes are the target's, whatever machine runs the program.
TEST(Target, TypeSizesOfTheTarget) {
  using namespace Target_Type_Sizes;
  Start_Up();
  EXPECT_EQ(Integer_Size, 32);
  EXPECT_EQ(Long_Integer_Size, 32);
  EXPECT_EQ(Long_Long_Integer_Size, 64);
  EXPECT_EQ(Max_Integer_Size, 64);
  EXPECT_EQ(Integer_Size_Minus_One, 31);
  EXPECT_EQ(Long_Float_Digits, 15);
  EXPECT_EQ(Long_Long_Float_Size, 96);
  EXPECT_EQ(Long_Long_Float_Digits, 18);
  EXPECT_EQ(Pointer_Size, 32);
  EXPECT_EQ(Maximum_Alignment, 4);
  EXPECT_EQ(Word_Size, 32);
  EXPECT_FALSE(Bit_Order_Flag);
  EXPECT_EQ(Version_Constants::Xref_Version.size(), 16u);
  EXPECT_EQ(Version_Constants::Library_Version.size(), 16u);
}
