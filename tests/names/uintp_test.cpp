/*
 * Unit tests of universal integers, where values of magnitude up to 32 767 are encoded directly in
 * the identifier and larger ones are stored as base-32 768 digit vectors whose first digit carries
 * the sign. The tests cover conversions, comparisons, mark and release of table room, arithmetic,
 * cached powers, GCD and text output, checked against literal expectations or the reference
 * arithmetic. Every test runs after Uintp::Initialize through Uint_Test, so identifiers such as
 * Uint_0 = 500 032 768 are fixed. Values are built with Make from reference numbers and read back
 * with Dec_Of or Digits_Of straight from the stored digits.
 */
#include "names/uintp.h"

#include "support/capture.h"
#include "uint_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace Uintp;
using Reference::Ref;
using Test_Support::Capture_Stdout;
using Test_Support::Dec_Of;
using Test_Support::Digits_Of;
using Test_Support::Image_Text;
using Test_Support::Make;
using Test_Support::Uint_Test;
using Test_Support::Value;

namespace {

using Digits = std::vector<int32_t>;

// Exact powers are built by the reference arithmetic, so these values bypass Uintp's own Power and
// its caches.
Uint Two_To(int N) { return Make(Reference::Pow(Reference::Of(2), static_cast<unsigned>(N))); }
Uint Ten_To(int N) { return Make(Reference::Pow(Reference::Of(10), static_cast<unsigned>(N))); }

// Sets a debug flag for one scope and clears it in the destructor, so later tests never run with
// the trace on.
struct Flag_Guard {
  explicit Flag_Guard(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Flag_Guard() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

} // namespace

// ---------------------------------------------------------------------------
// Representation and conversions
// ---------------------------------------------------------------------------

TEST_F(Uint_Test, DirectValuesAreTheirIdentifiers) {
  // Direct values are 500 032 768 + V: 32 767 gives 500 065 535 and -32 767 gives 500 000 001.
  EXPECT_EQ(From_Int(32'767), 500'065'535);
  EXPECT_EQ(From_Int(-32'767), 500'000'001);
  EXPECT_EQ(From_Int(0), Uint_0);
  EXPECT_EQ(Uint_0, 500'032'768);
  EXPECT_EQ(From_Int(1), 500'032'769);
}

TEST_F(Uint_Test, TableValuesHoldSignedDigits) {
  struct Case {
    int32_t V;
    Digits Stored;
  };
  // 40 000 = 1 × 32 768 + 7 232, and INT32_MIN's magnitude 2 ** 31 = 2 × 32 768 ** 2 gives {-2, 0,
  // 0}; only the first digit is signed.
  const Case Cases[] = {
      {32'768, {1, 0}},
      {-32'768, {-1, 0}},
      {40'000, {1, 7'232}},
      {-40'000, {-1, 7'232}},
      {2'147'483'647, {1, 32'767, 32'767}},
      {INT32_MIN, {-2, 0, 0}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.V);
    Uint U = From_Int(C.V);
    // From 32 768 up in magnitude, values leave the direct form and get table identifiers.
    EXPECT_GE(U, Uint_Table_Start);
    EXPECT_EQ(Digits_Of(U), C.Stored);
    EXPECT_EQ(To_Int(U), C.V);
    EXPECT_TRUE(Is_In_Int_Range(U));
  }
}

TEST_F(Uint_Test, ToIntOutsideTheIntegerRangeFails) {
  for (const char *Text : {"2147483648", "-2147483649", "100000000000000000000"}) {
    SCOPED_TRACE(Text);
    Uint U = Make(Text);
    EXPECT_THROW(To_Int(U), Assert_Failure);
    EXPECT_FALSE(Is_In_Int_Range(U));
  }
  // INT32_MAX + 1 is built by arithmetic rather than from text, so it is one past the range.
  Uint Beyond = Add_Uint_Int(From_Int(INT32_MAX), 1);
  EXPECT_THROW(To_Int(Beyond), Assert_Failure);
}

TEST_F(Uint_Test, ToIntOfATableValueBeforeInitializeFails) {
  Uint U = From_Int(100'000);
  // With the lower bound reset, To_Int of a direct value still works, but To_Int of a table value
  // and Is_In_Int_Range of any value fail.
  Uint_Int_First = Uint_0; // as before the first Initialize
  EXPECT_EQ(To_Int(From_Int(5)), 5);
  EXPECT_THROW(To_Int(U), Assert_Failure);
  EXPECT_THROW(Is_In_Int_Range(From_Int(5)), Assert_Failure);
}

TEST_F(Uint_Test, VectorToUintDropsLeadingZerosAndHasNoNegativeZero) {
  // Once its leading zeros are dropped, -5 fits the direct form, so the result is the very
  // identifier From_Int(-5) gives.
  EXPECT_EQ(Vector_To_Uint(Digits{0, 0, 5}, true), From_Int(-5));
  // All zeros with the negative flag give Uint_0, so no negative zero exists.
  EXPECT_EQ(Vector_To_Uint(Digits{0, 0}, true), Uint_0);
  Uint U = Vector_To_Uint(Digits{0, 3, 0, 1}, true);
  // The sign moves to the new first digit: {0, 3, 0, 1} with the negative flag is stored as {-3,
  // 0, 1}.
  EXPECT_EQ(Digits_Of(U), (Digits{-3, 0, 1}));
}

TEST_F(Uint_Test, DigitAccess) {
  EXPECT_EQ(N_Digits(From_Int(-7)), 1);
  // For a direct value the least significant digit keeps its sign, while for a table value it is a
  // magnitude digit: 7 232 for -40 000.
  EXPECT_EQ(Least_Sig_Digit(From_Int(-7)), -7);
  Uint U = From_Int(-40'000);
  EXPECT_EQ(N_Digits(U), 2);
  EXPECT_EQ(Least_Sig_Digit(U), 7'232);
}

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

TEST_F(Uint_Test, OrderingAcrossTheDirectAndTableForms) {
  // Increasing order; the list crosses the direct/table boundary on both
  // sides and includes values of different lengths.
  const std::vector<Uint> Values = {Make("-100000000000000000000"),
                                    From_Int(-40'000),
                                    From_Int(-32'768),
                                    From_Int(-32'767),
                                    From_Int(-1),
                                    From_Int(0),
                                    From_Int(32'767),
                                    From_Int(32'768),
                                    From_Int(40'000),
                                    Make("100000000000000000000")};
  for (size_t I = 0; I < Values.size(); I++) {
    for (size_t J = 0; J < Values.size(); J++) {
      SCOPED_TRACE(testing::Message() << I << " vs " << J);
      // Every pair is compared in both orders, including each value against itself.
      EXPECT_EQ(Lt(Values[I], Values[J]), I < J);
      EXPECT_EQ(Le(Values[I], Values[J]), I <= J);
      EXPECT_EQ(Gt(Values[I], Values[J]), I > J);
      EXPECT_EQ(Ge(Values[I], Values[J]), I >= J);
      EXPECT_EQ(Eq(Values[I], Values[J]), I == J);
      EXPECT_EQ(Ne(Values[I], Values[J]), I != J);
    }
  }
}

TEST_F(Uint_Test, EqualValuesWithDifferentIdentifiers) {
  Uint A = From_Int(100'000), B = From_Int(100'000);
  // Two From_Int calls give distinct table identifiers for one value.
  EXPECT_NE(A, B);
  EXPECT_TRUE(Eq(A, B));
  EXPECT_FALSE(Ne(A, B));
  EXPECT_FALSE(Lt(A, B));
  // With equal values, Max and Min both return their left operand.
  EXPECT_EQ(Max(A, B), A);
  EXPECT_EQ(Min(A, B), A);
  EXPECT_EQ(Max(B, A), B);
  // Same length, differing only in a later digit or in sign.
  EXPECT_TRUE(Ne(From_Int(100'000), From_Int(100'001)));
  EXPECT_TRUE(Ne(From_Int(100'000), From_Int(-100'000)));
}

TEST_F(Uint_Test, MixedIntegerForms) {
  Uint Big = From_Int(100'000);
  EXPECT_TRUE(Eq_Uint_Int(Big, 100'000));
  EXPECT_TRUE(Eq_Int_Uint(100'000, Big));
  EXPECT_TRUE(Lt_Int_Uint(99'999, Big));
  EXPECT_TRUE(Gt_Uint_Int(Big, -100'000));
  EXPECT_TRUE(Le_Uint_Int(Big, 100'000));
  EXPECT_TRUE(Ge_Int_Uint(100'000, Big));
  EXPECT_TRUE(Ne_Uint_Int(Big, 7));
  EXPECT_TRUE(Eq(Max_Uint_Int(Big, 7), Big));
  EXPECT_TRUE(Eq_Uint_Int(Min_Int_Uint(7, Big), 7));
}

TEST_F(Uint_Test, DecimalDigitEstimatesBracketTheCount) {
  struct Case {
    const char *V;
    int64_t Hi, Lo;
  };
  const Case Cases[] = {{"7", 5, 1},
                        {"-32767", 5, 1},
                        {"32768", 10, 5},
                        {"1073741823", 10, 5},
                        {"1073741824", 15, 9}};
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.V);
    Uint U = Make(C.V);
    // In these cases each extra stored digit adds 5 to Hi and 4 to Lo; 1 073 741 824 = 2 ** 30 is
    // the first value with three digits.
    EXPECT_EQ(Decimal_Digits_Hi(U), C.Hi);
    EXPECT_EQ(Decimal_Digits_Lo(U), C.Lo);
    int64_t Count = static_cast<int64_t>(Dec_Of(Abs_Value(U)).size());
    EXPECT_LE(Decimal_Digits_Lo(U), Count);
    EXPECT_GE(Decimal_Digits_Hi(U), Count);
  }
}

// ---------------------------------------------------------------------------
// Mark and release
// ---------------------------------------------------------------------------

TEST_F(Uint_Test, ReleaseNeverCutsBelowTheFloors) {
  // A mark one identifier below the table start, with digit index -1, would release everything if
  // Release did not stop at its floors.
  const Save_Mark Before_Everything{Uint_Table_Start - 1, -1};
  Save_Mark M = Mark();
  // Computing 2 ** 40 caches it; neither the cached power nor the integer bounds set by Initialize
  // may be given back.
  Uint P40 = Power_Int_Int(2, 40); // fills the cache, raises the floors
  Release(M);
  Release(Before_Everything);
  // This value takes the released room; had Release cut below the floors, it would overwrite P40
  // or the bounds checked below.
  Uint Other = Make("-999999999999999999999999"); // reuses released room
  EXPECT_EQ(Dec_Of(P40), "1099511627776");
  EXPECT_EQ(Dec_Of(Uint_Power_2[40]), "1099511627776");
  EXPECT_EQ(To_Int(Uint_Int_First), INT32_MIN);
  EXPECT_EQ(To_Int(Uint_Int_Last), INT32_MAX);
  EXPECT_EQ(Dec_Of(Other), "-999999999999999999999999");
}

TEST_F(Uint_Test, ReleaseAndSave) {
  Save_Mark M = Mark();
  Make("123456789012345678901234567890");
  // A direct value comes back unchanged while everything made after M is released.
  EXPECT_EQ(Release_And_Save(M, From_Int(-5)), From_Int(-5));
  EXPECT_EQ(Mark().Save_Uint, M.Save_Uint);
  EXPECT_EQ(Mark().Save_Udigit, M.Save_Udigit);

  Make("5555555555555555555555");
  Uint Kept = Make("-123456789012345678901234567890");
  // A table value is copied down to the first identifier after the mark.
  Uint Saved = Release_And_Save(M, Kept);
  EXPECT_EQ(Saved, M.Save_Uint + 1);
  EXPECT_EQ(Dec_Of(Saved), "-123456789012345678901234567890");
}

TEST_F(Uint_Test, ReleaseAndSavePairKeepsArgumentOrder) {
  Save_Mark M = Mark();
  Make("77777777777777777777777777777777777777");
  Uint Early = Make("-11111111111111111111");
  Uint Late = Make("222222222222222222222222222222");
  // The results follow argument order, even though Late was made after Early.
  auto [First, Second] = Release_And_Save_Pair(M, Late, Early);
  EXPECT_EQ(Dec_Of(First), "222222222222222222222222222222");
  EXPECT_EQ(Dec_Of(Second), "-11111111111111111111");

  // One value passed twice.
  Make("9999999999999999999999999999999999999999");
  Uint Same = Make("31415926535897932384626433");
  // A value passed twice comes back as two equal values.
  auto [A, B] = Release_And_Save_Pair(M, Same, Same);
  EXPECT_EQ(Dec_Of(A), "31415926535897932384626433");
  EXPECT_EQ(Dec_Of(B), "31415926535897932384626433");
}

TEST_F(Uint_Test, ReleaseCountsItsGenerations) {
  Save_Mark M = Mark();
  uint64_t G = Release_Generation;
  // The generation counts only releases that actually give room back.
  Release(M); // nothing given back
  EXPECT_EQ(Release_Generation, G);
  Make("100000000000");
  Release(M);
  EXPECT_GT(Release_Generation, G);
}

TEST_F(Uint_Test, DigitTableGrowsAsByOneDigitAtATime) {
  // 120 000 digits appended to a table of 50 000 pass its end twice: two
  // growths, each with its own trace line.
  Digits Many(120'000, 1);
  Flag_Guard D('d');
  // The Udigits table starts at 50 000 and doubles each time: 120 000 digits pass 50 000 and then
  // 100 000.
  std::string Trace = Capture_Stdout([&] { Vector_To_Uint(Many, false); });
  EXPECT_EQ(Trace, "--> Allocating new Udigits table, size = 100000\n"
                   "--> Allocating new Udigits table, size = 200000\n");
}

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

TEST_F(Uint_Test, AdditionAcrossTheDirectBoundary) {
  // 32 767 + 1 leaves the direct form and is stored as the two digits {1, 0}.
  EXPECT_EQ(Digits_Of(Add(From_Int(32'767), From_Int(1))), (Digits{1, 0}));
  EXPECT_EQ(Digits_Of(Add(From_Int(-32'767), From_Int(-1))), (Digits{-1, 0}));
  // A zero sum gives the Uint_0 identifier itself, not a table entry.
  EXPECT_EQ(Add(From_Int(40'000), From_Int(-40'000)), Uint_0);
  EXPECT_EQ(Subtract(From_Int(0), From_Int(-32'767)), From_Int(32'767));
  // 0 - INT32_MIN is 2 ** 31, one past the 32-bit range.
  EXPECT_EQ(Dec_Of(Subtract_Uint_Int(Uint_0, INT32_MIN)), "2147483648");
  EXPECT_EQ(Dec_Of(Subtract_Int_Uint(INT32_MIN, From_Int(1))), "-2147483649");
  EXPECT_EQ(Dec_Of(Subtract(From_Int(40'000), From_Int(100'000))), "-60000");
  // A table result of 1 is returned as the direct identifier Uint_1.
  EXPECT_EQ(Add(From_Int(100'000), From_Int(-99'999)), Uint_1);
}

TEST_F(Uint_Test, Multiplication) {
  // 32 767 ** 2 = 2 ** 30 - 2 ** 16 + 1 = 32 766 × 32 768 + 1.
  EXPECT_EQ(Digits_Of(Multiply(From_Int(32'767), From_Int(32'767))), (Digits{32'766, 1}));
  EXPECT_EQ(Dec_Of(Multiply_Int_Uint(-3, From_Int(100'000))), "-300000");
  // Multiplying by zero gives the Uint_0 identifier itself.
  EXPECT_EQ(Multiply(Make("123456789012345678901234567890"), Uint_0), Uint_0);
  EXPECT_EQ(Dec_Of(Multiply(Make("-99999999999999999999"), Make("-99999999999999999999"))),
            "9999999999999999999800000000000000000001");
}

TEST_F(Uint_Test, DivisionRemainderAndModulusSigns) {
  struct Case {
    const char *L, *R, *Quot, *Rem, *Mod;
  };
  // The quotient truncates toward zero, Rem takes the dividend's sign and Mod the divisor's; -7 by
  // 2 gives -3, -1 and 1.
  const Case Cases[] = {
      {"7", "2", "3", "1", "1"},
      {"-7", "2", "-3", "-1", "1"},
      {"7", "-2", "-3", "1", "-1"},
      {"-7", "-2", "3", "-1", "-1"},
      {"-6", "3", "-2", "0", "0"},
      {"6", "-3", "-2", "0", "0"},
      {"0", "-5", "0", "0", "0"},
      // Table dividends, one-digit and longer divisors.
      {"-1000000000001", "7", "-142857142857", "-2", "5"},
      {"1000000000001", "-7", "-142857142857", "2", "-5"},
      {"-1000000000001", "-100000", "10000000", "-1", "-1"},
      {"1000000000001", "-100000", "-10000000", "1", "-99999"},
      {"-1000000000001", "100000", "-10000000", "-1", "99999"},
      {"99999", "100000000000", "0", "99999", "99999"},
      {"-99999", "100000000000", "0", "-99999", "99999900001"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.L << " / " << C.R);
    Uint L = Make(C.L), R = Make(C.R);
    EXPECT_EQ(Dec_Of(Divide(L, R)), C.Quot);
    EXPECT_EQ(Dec_Of(Remainder(L, R)), C.Rem);
    EXPECT_EQ(Dec_Of(Modulo(L, R)), C.Mod);
  }
  EXPECT_EQ(Dec_Of(Divide(Two_To(40), Two_To(20))), "1048576");
}

TEST_F(Uint_Test, DivisionByZeroFails) {
  for (Uint L : {From_Int(7), Make("100000000000000")}) {
    // Both a direct and a table dividend are tried.
    EXPECT_THROW(Divide(L, Uint_0), Assert_Failure);
    EXPECT_THROW(Remainder(L, Uint_0), Assert_Failure);
    EXPECT_THROW(Modulo(L, Uint_0), Assert_Failure);
  }
}

TEST_F(Uint_Test, LongDivisionCorrectsItsDigitGuesses) {
  // Dividend and divisor digits (base 32 768) for which a quotient digit's
  // first guess is one too high, two too high, or still one too high after
  // the two-digit test (the add-back step).
  struct Case {
    Digits L, R;
  };
  const Case Cases[] = {
      {{16'383, 16'384, 16'385, 16'384, 32'767}, {32'767, 16'383, 32'726}},
      {{16'383, 16'384, 28'022, 16'384, 32'767}, {16'383, 32'767, 16'383, 16'383}},
      {{32'767, 0, 16'385, 16'384}, {16'385, 32'767, 16'383}},
      {{16'384, 0, 16'384, 16'384, 0}, {16'385, 32'767}},
      {{16'385, 0, 16'385, 21'656, 16'383, 16'384, 0}, {19'452, 32'767, 16'384, 1}},
      {{1, 0, 0, 1}, {16'384, 0, 2'998}},
      {{1, 16'383, 1, 0, 1, 16'383}, {16'384, 0, 16'383}},
      {{16'385, 0, 16'384, 1, 16'385}, {16'384, 0, 16'384, 0}},
  };
  for (const Case &C : Cases) {
    // Each case is also run with a negative dividend, while the divisor stays positive.
    for (bool Negative : {false, true}) {
      Ref L = Reference::From_Base_Digits(C.L, Negative);
      Ref R = Reference::From_Base_Digits(C.R, false);
      SCOPED_TRACE(Reference::Text(L) + " / " + Reference::Text(R));
      Uint UL = Make(L), UR = Make(R);
      EXPECT_EQ(Dec_Of(Divide(UL, UR)), Reference::Text(Reference::Quot(L, R)));
      EXPECT_EQ(Dec_Of(Remainder(UL, UR)), Reference::Text(Reference::Rem(L, R)));
    }
  }
}

TEST_F(Uint_Test, SmallDivisorRemaindersFromDigitSums) {
  // Multi-digit dividends of odd and even lengths, among them all digits
  // 32 767 (the largest digit everywhere) and powers of the base.
  std::vector<Digits> Dividends = {
      {32'767, 32'767},
      {32'767, 32'767, 32'767},
      {32'767, 32'767, 32'767, 32'767},
      Digits(9, 32'767),
      Digits(12, 32'767),
      {1, 0},
      {1, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0},
      {12'345, 6'789, 10'111, 21'314, 15'161, 7'181},
      {3, 27'000, 11, 32'000, 5},
      // The double-digit sums fold their last low and high halves.
      {1, 0, 32'767},
      {1, 32'767, 32'767},
      {1, 0, 0, 0, 32'767},
      {1, 0, 0, 32'767, 32'767},
  };
  for (const Digits &D : Dividends) {
    for (bool Negative : {false, true}) {
      Ref L = Reference::From_Base_Digits(D, Negative);
      Uint UL = Make(L);
      // Divisors from -12 to 12, zero skipped, cover single-digit divisors of both signs.
      for (int K = -12; K <= 12; K++) {
        if (K == 0) continue;
        SCOPED_TRACE(Reference::Text(L) + " rem " + std::to_string(K));
        EXPECT_EQ(Dec_Of(Remainder(UL, From_Int(K))),
                  Reference::Text(Reference::Rem(L, Reference::Of(K))));
      }
    }
  }
}

TEST_F(Uint_Test, DigitSumsRejectOtherSigns) {
  Uint U = Make("10000000000");
  // Sum_Digits with 2 and Sum_Double_Digits with 0 as the second argument are rejected.
  EXPECT_THROW(Sum_Digits(U, 2), Assert_Failure);
  EXPECT_THROW(Sum_Double_Digits(U, 0), Assert_Failure);
}

TEST_F(Uint_Test, Powers) {
  struct Case {
    int32_t L, R;
    std::string Result;
  };
  // 0 ** 0 is 1, and a negative base gives a sign that alternates with the parity of the exponent.
  const Case Cases[] = {
      {0, 0, "1"},
      {0, 5, "0"},
      {7, 0, "1"},
      {-2, 3, "-8"},
      {-2, 4, "16"},
      {2, 65, "36893488147419103232"},
      {3, 40, "12157665459056928801"},
      {10, 30, "1000000000000000000000000000000"},
      {-10, 65, "-1" + std::string(65, '0')},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(testing::Message() << C.L << " ** " << C.R);
    EXPECT_EQ(Dec_Of(Power_Int_Int(C.L, C.R)), C.Result);
  }
  Uint X = Make("123456789012345678901234567890");
  // Raising to the power 1 returns the argument's own identifier.
  EXPECT_EQ(Power(X, Uint_1), X);
  // A negative exponent is rejected.
  EXPECT_THROW(Power_Int_Int(2, -1), Assert_Failure);
}

TEST_F(Uint_Test, CachedPowersKeepTheirIdentifiers) {
  Uint A = Power_Int_Int(2, 64);
  Uint B = Power(Uint_2, From_Int(64));
  // Both entry points share the power-of-two cache, so 2 ** 64 comes back under one identifier.
  EXPECT_EQ(A, B);
  EXPECT_EQ(Dec_Of(A), "18446744073709551616");
  // The Set counters record the highest exponent cached so far: 64 for twos and 20 for tens.
  EXPECT_EQ(Uint_Power_2_Set, 64);
  EXPECT_EQ(Power_Int_Int(10, 20), Power_Int_Int(10, 20));
  EXPECT_EQ(Uint_Power_10_Set, 20);
}

TEST_F(Uint_Test, GreatestCommonDivisor) {
  // Gcd(0, 0) is 0 and Gcd(x, 0) is x.
  EXPECT_EQ(Gcd(Uint_0, Uint_0), Uint_0);
  EXPECT_EQ(Gcd(From_Int(12), Uint_0), From_Int(12));
  EXPECT_EQ(Dec_Of(Gcd(From_Int(100'000), From_Int(75'000))), "25000");
  // Gcd rejects a left operand smaller than the right one, and a negative right operand.
  EXPECT_THROW(Gcd(From_Int(3), From_Int(4)), Assert_Failure);
  EXPECT_THROW(Gcd(From_Int(3), From_Int(-1)), Assert_Failure);
  EXPECT_EQ(Int_Gcd(48, 18), 6);
  EXPECT_THROW(Int_Gcd(3, 4), Assert_Failure);

  // Ten-digit values with a known common factor.
  Ref Factor = Reference::Dec("98765432109876543210987");
  Ref U = Factor * Reference::Dec("1234567890123456789012345");
  Ref V = Factor * Reference::Dec("987654321098765432101");
  EXPECT_EQ(Dec_Of(Gcd(Make(U), Make(V))), Reference::Text(Reference::Gcd(U, V)));
}

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

TEST_F(Uint_Test, ImageTexts) {
  struct Case {
    Uint U;
    Output_Format F;
    const char *Text;
  };
  // AUTO switches to hex from 65 536 only for powers of two or one less, so 2 ** 32 + 1 and 3 × 2
  // ** 20 stay decimal. Ten_To(30) has 31 digits, so 27 are kept and E4 marks the 4 dropped; its
  // negation counts the minus sign among the 27. 2 ** 100 takes 36 characters in hex, so 9 are
  // dropped.
  const Case Cases[] = {
      {From_Int(0), HEX, "16#0#"},
      {From_Int(-7), HEX, "-16#7#"},
      {From_Int(0), AUTO, "0"},
      {From_Int(65'535), AUTO, "65535"},
      {From_Int(65'536), AUTO, "16#1000_0#"},
      {From_Int(131'071), AUTO, "16#1FFF_F#"},
      {Two_To(32), AUTO, "16#1000_0000_0#"},
      {Make("4294967295"), AUTO, "16#FFFF_FFFF#"},
      {Make("4294967297"), AUTO, "4294967297"},
      {From_Int(3 * (1 << 20)), AUTO, "3145728"},
      {From_Int(INT32_MIN), AUTO, "-16#8000_0000#"},
      {From_Int(INT32_MAX), AUTO, "16#7FFF_FFFF#"},
      {From_Int(65'536), DECIMAL, "65536"},
      {From_Int(-100'000), HEX, "-16#186A_0#"},
      {Ten_To(30), DECIMAL, "100000000000000000000000000E4"},
      {Negate(Ten_To(30)), DECIMAL, "-10000000000000000000000000E5"},
      {Two_To(100), AUTO, "16#1000_0000_0000_0000_0000E9"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(Dec_Of(C.U));
    EXPECT_EQ(Image_Text(C.U, C.F), C.Text);
  }
}

TEST_F(Uint_Test, WriteHasNoLengthLimit) {
  struct Case {
    Uint U;
    Output_Format F;
    std::string Text;
  };
  const Case Cases[] = {
      {Ten_To(30), DECIMAL, "1" + std::string(30, '0')},
      {Negate(Ten_To(30)), DECIMAL, "-1" + std::string(30, '0')},
      {Two_To(100), AUTO, "16#1000_0000_0000_0000_0000_0000_00#"},
  };
  for (const Case &C : Cases) {
    // Write prints the whole text, with no "E" marker.
    EXPECT_EQ(Capture_Stdout([&] { Write(C.U, C.F); }), C.Text);
  }
}

TEST_F(Uint_Test, ImageOfAHugeValueKeepsItsCountOfDroppedCharacters) {
  // 10 ** 20 000 has 20 001 digits: the first 27 are kept, 19 974 dropped,
  // and "E19974" needs more room than the 32-character layout leaves.
  Uint U = Power_Int_Int(10, 20'000);
  EXPECT_EQ(Image_Text(U, DECIMAL), "1" + std::string(26, '0') + "E19974");
  // 2 ** 100 000 in hex: "16#", 25 001 digits, 6 250 underscores and "#".
  Uint P = Power_Int_Int(2, 100'000);
  // 31 255 characters in all, less the 27 kept, leaves 31 228 dropped.
  EXPECT_EQ(Image_Text(P, AUTO), "16#1000_0000_0000_0000_0000E31228");
}

TEST_F(Uint_Test, OutputGivesBackItsTemporaries) {
  for (Uint U : {Make("-340282366920938463463374607431768211455"), Power_Int_Int(7, 2'000)}) {
    for (Output_Format F : {HEX, DECIMAL, AUTO}) {
      Save_Mark Before = Mark();
      Image(U, F);
      Capture_Stdout([&] { Write(U, F); });
      // Image and Write must release their temporaries, leaving both marks where they were before.
      EXPECT_EQ(Mark().Save_Uint, Before.Save_Uint);
      EXPECT_EQ(Mark().Save_Udigit, Before.Save_Udigit);
    }
  }
}
