#include "tree/standard_entities.h"

#include <gtest/gtest.h>

using namespace Standard_Entities;

namespace {

// Other units rely on the numbers: 0 .. 47 are made immediately visible,
// 26 .. 43 are the operators with two operands, 44 .. 47 those with one,
// 48 .. 126 the constants of ASCII.
TEST(Standard_Entities, LiteralsInOrder) {
  struct Case {
    Standard_Entity_Type Literal;
    int Number;
    const char *Image;
  } Cases[] = {
      {S_STANDARD, 0, "S_STANDARD"},
      {S_BOOLEAN, 2, "S_BOOLEAN"},
      {S_DURATION, 7, "S_DURATION"},
      {S_LONG_LONG_FLOAT, 16, "S_LONG_LONG_FLOAT"},
      {S_FALSE, 17, "S_FALSE"},
      {S_POSITIVE, 20, "S_POSITIVE"},
      {S_CONSTRAINT_ERROR, 21, "S_CONSTRAINT_ERROR"},
      {S_TASKING_ERROR, 25, "S_TASKING_ERROR"},
      {S_OP_ADD, 26, "S_OP_ADD"},
      {S_OP_CONCATW, 29, "S_OP_CONCATW"},
      {S_OP_XOR, 43, "S_OP_XOR"},
      {S_OP_ABS, 44, "S_OP_ABS"},
      {S_OP_PLUS, 47, "S_OP_PLUS"},
      {S_NUL, 48, "S_NUL"},
      {S_US, 79, "S_US"},
      {S_EXCLAM, 80, "S_EXCLAM"},
      {S_GRAVE, 95, "S_GRAVE"},
      {S_LC_A, 96, "S_LC_A"},
      {S_LC_Z, 121, "S_LC_Z"},
      {S_L_BRACE, 122, "S_L_BRACE"},
      {S_DEL, 126, "S_DEL"},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(C.Literal, C.Number) << C.Image;
    EXPECT_STREQ(Standard_Entity_Images[C.Literal], C.Image);
  }
}

// Until package Standard is built, every entity reads as Empty.
TEST(Standard_Entities, EmptyBeforePackageStandardIsBuilt) {
  for (Entity_Id E : Standard_Entity)
    EXPECT_EQ(E, Empty);
  for (Entity_Id E :
       {Standard_Void_Type, Standard_Op_Rotate_Left, Standard_Op_Rotate_Right,
        Standard_Op_Shift_Left, Standard_Op_Shift_Right, Standard_Op_Shift_Right_Arithmetic})
    EXPECT_EQ(E, Empty);
}

} // namespace
