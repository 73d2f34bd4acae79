// Building universal integers from reference values and reading them back,
// through the representation alone (digit vectors), for the tests.
#pragma once

#include "names/uintp.h"
#include "reference_int.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Test_Support {

inline Uint Make(const Reference::Ref &R) {
  return Uintp::Vector_To_Uint(Reference::Base_Digits(R), R.Neg);
}
inline Uint Make(const std::string &Decimal) { return Make(Reference::Dec(Decimal)); }

// The stored digits of U, the first with its sign.
inline std::vector<int32_t> Digits_Of(Uint U) {
  std::vector<int32_t> D(static_cast<size_t>(Uintp::N_Digits(U)));
  Uintp::Init_Operand(U, D);
  return D;
}

inline Reference::Ref Value(Uint U) {
  std::vector<int32_t> D = Digits_Of(U);
  bool Negative = D[0] < 0;
  D[0] = std::abs(D[0]);
  return Reference::From_Base_Digits(D, Negative);
}

inline std::string Dec_Of(Uint U) { return Reference::Text(Value(U)); }

inline std::string Image_Text(Uint U, Uintp::Output_Format F) {
  Uintp::Image(U, F);
  return std::string(Uintp::Image_Buffer + 1, static_cast<size_t>(Uintp::Image_Length));
}

// Fresh universal integers for every test.
class Uint_Test : public ::testing::Test {
protected:
  void SetUp() override { Uintp::Initialize(); }
};

} // namespace Test_Support
