/*
 * Tests exact real arithmetic on stored values of numerator, denominator, base and sign:
 * constants, arithmetic, ordering, rounding, printed forms, reduction and release of table
 * entries. With base 0 a value is numerator / denominator; with a nonzero base the denominator is
 * an exponent, so the value is numerator / base ** denominator, and a negative denominator
 * multiplies. Of and Real convert between a Ureal and decimal-text components. Value_Of and
 * Compare rebuild each value as a reference fraction, so results are checked without going through
 * Urealp's own arithmetic. Each test starts from tables freshly initialized by the fixture, Uints
 * first.
 */
#include "names/urealp.h"

#include "support/capture.h"
#include "uint_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using Reference::Ref;
using Test_Support::Capture_Stdout;
using Test_Support::Dec_Of;
using Test_Support::Make;

namespace {

class Ureal_Test : public ::testing::Test {
protected:
  // Uintp is initialized before Urealp, because every real's numerator and denominator are Uints.
  void SetUp() override {
    Uintp::Initialize();
    Urealp::Initialize();
  }
};

// Components as texts, for tables of expected entries.
struct Components {
  std::string Num, Den;
  int32_t Rbase;
  bool Negative;
  // The defaulted equality lets EXPECT_EQ compare whole component sets; the stream operator below
  // prints them when an expectation fails.
  bool operator==(const Components &) const = default;
};

std::ostream &operator<<(std::ostream &S, const Components &C) {
  return S << "(" << C.Num << ", " << C.Den << ", " << C.Rbase
           << (C.Negative ? ", negative)" : ")");
}

// Reads the stored form, not a reduced one: 0.5 in base 10 gives ("5", "1", 10, false), not ("1",
// "2", 0, false).
Components Of(Ureal X) {
  return {Dec_Of(Urealp::Numerator(X)), Dec_Of(Urealp::Denominator(X)), Urealp::Base(X),
          Urealp::Is_Negative(X)};
}

// Rbase 0 makes a plain fraction; with any other Rbase, Den is the decimal text of the exponent,
// and may be negative.
Ureal Real(const std::string &Num, const std::string &Den, int32_t Rbase = 0,
           bool Negative = false) {
  return Urealp::From_Components(Make(Num), Make(Den), Rbase, Negative);
}

// The value as a fraction P / Q with Q > 0, from the components alone.
struct Fraction {
  Ref P, Q;
};

// Rebuilds the value as a signed fraction with a positive denominator; for example ("1", "3", 10)
// becomes 1 / 1000 and ("3", "-2", 2) becomes 12 / 1.
Fraction Value_Of(Ureal X) {
  Ref Num = Test_Support::Value(Urealp::Numerator(X));
  Ref Den = Test_Support::Value(Urealp::Denominator(X));
  int32_t B = Urealp::Base(X);
  // The sign lives only in Is_Negative, so it is moved onto the numerator here.
  if (Urealp::Is_Negative(X)) Num = Reference::Negated(Num);
  if (B == 0) return {Num, Den};
  Ref Base_Ref = Reference::Of(B);
  // With a nonzero base the denominator holds the exponent, so its decimal magnitude is read back
  // as the power to raise the base to.
  unsigned E =
      static_cast<unsigned>(std::stoi(Reference::Text(Den.Neg ? Reference::Negated(Den) : Den)));
  // A negative exponent multiplies the numerator by base ** |exponent| and leaves denominator 1.
  if (Den.Neg) return {Num * Reference::Pow(Base_Ref, E), Reference::Of(1)};
  return {Num, Reference::Pow(Base_Ref, E)};
}

// Cross-multiplication orders the fractions correctly only because both denominators are positive,
// which Value_Of guarantees.
int Compare(const Fraction &A, const Fraction &B) {
  return Reference::Compare(A.P * B.Q, B.P * A.Q);
}

// Clears the debug flag in the destructor, so it is switched off even when an expectation inside
// the scope fails.
struct Flag_Guard {
  explicit Flag_Guard(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Flag_Guard() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

// Returns everything Write printed to standard output, so the printed form can be compared as a
// string.
std::string Written(Ureal X) {
  return Capture_Stdout([&] { Urealp::Write(X); });
}

} // namespace

TEST_F(Ureal_Test, Constants) {
  struct Case {
    Ureal X;
    Components Expected;
  };
  const Case Cases[] = {
      {Urealp::Ureal_0(), {"0", "1", 0, false}},    {Urealp::Ureal_M_0(), {"0", "1", 0, true}},
      {Urealp::Ureal_Half(), {"1", "1", 2, false}}, {Urealp::Ureal_Tenth(), {"1", "1", 10, false}},
      {Urealp::Ureal_1(), {"1", "1", 0, false}},    {Urealp::Ureal_2(), {"1", "-1", 2, false}},
      {Urealp::Ureal_10(), {"1", "-1", 10, false}},
  };
  // The constants are expected to hold consecutive identifiers, starting at this value, in the
  // order the table lists them.
  Ureal Expected_Id = 600'000'001;
  for (const Case &C : Cases) {
    EXPECT_EQ(C.X, Expected_Id++);
    EXPECT_EQ(Of(C.X), C.Expected);
  }
  // Negative zero keeps its sign bit yet is zero, is not positive, and compares equal to positive
  // zero.
  EXPECT_TRUE(Urealp::Is_Negative(Urealp::Ureal_M_0()));
  EXPECT_TRUE(Urealp::Is_Zero(Urealp::Ureal_M_0()));
  EXPECT_FALSE(Urealp::Is_Positive(Urealp::Ureal_M_0()));
  EXPECT_TRUE(Urealp::Eq(Urealp::Ureal_0(), Urealp::Ureal_M_0()));
}

// A negative numerator is stored as its magnitude with Negative set; a negative numerator together
// with Negative still gives one negative sign, not a double negation.
TEST_F(Ureal_Test, NegativeNumeratorsAreStoredAsMagnitudes) {
  EXPECT_EQ(Of(Real("-3", "4", 0, false)), (Components{"3", "4", 0, true}));
  EXPECT_EQ(Of(Real("-3", "4", 0, true)), (Components{"3", "4", 0, true}));
  EXPECT_EQ(Of(Urealp::From_Uint(Make("-100000"))), (Components{"100000", "1", 0, true}));
}

TEST_F(Ureal_Test, ArithmeticResults) {
  auto Half = [] { return Real("5", "1", 10); };
  auto Minus_Half = [] { return Real("5", "1", 10, true); };
  auto Two_Neg = [] { return Real("2", "1", 0, true); };
  struct Case {
    const char *What;
    std::function<Ureal()> Compute;
    Components Expected;
  };
  // Worked example: 1.5 + 0.25 is 15 / 10 ** 1 + 25 / 10 ** 2, which is kept in base 10 as 175 /
  // 10 ** 2. When the bases differ, as in 0.1 x 1/3, the result falls back to base 0, here 1/30. A
  // zero sum takes the sign of the left operand, so (-0.5) + 0.5 gives negative zero.
  const Case Cases[] = {
      {"1.5 + 0.25",
       [] { return Urealp::Add(Real("15", "1", 10), Real("25", "2", 10)); },
       {"175", "2", 10, false}},
      {"1/3 + 1/6",
       [] { return Urealp::Add(Real("1", "3"), Real("1", "6")); },
       {"1", "2", 0, false}},
      {"0.5 + (-0.5)", [&] { return Urealp::Add(Half(), Minus_Half()); }, {"0", "1", 0, false}},
      {"(-0.5) + 0.5", [&] { return Urealp::Add(Minus_Half(), Half()); }, {"0", "1", 0, true}},
      {"1/2 + (-1/2)",
       [] { return Urealp::Add(Real("1", "2"), Real("1", "2", 0, true)); },
       {"0", "1", 0, false}},
      {"(-1/2) + 1/2",
       [] { return Urealp::Add(Real("1", "2", 0, true), Real("1", "2")); },
       {"0", "1", 0, true}},
      {"1.5 - 0.25",
       [] { return Urealp::Subtract(Real("15", "1", 10), Real("25", "2", 10)); },
       {"125", "2", 10, false}},
      {"0.5 x 0.5 (base 2)",
       [] { return Urealp::Multiply(Real("1", "1", 2), Real("1", "1", 2)); },
       {"1", "2", 2, false}},
      {"1/3 x 3",
       [] { return Urealp::Multiply(Real("1", "3"), Real("3", "1")); },
       {"1", "1", 0, false}},
      {"1/3 x 0.3",
       [] { return Urealp::Multiply(Real("1", "3"), Real("3", "1", 10)); },
       {"1", "1", 10, false}},
      {"0.1 x 1/3",
       [] { return Urealp::Multiply(Real("1", "1", 10), Real("1", "3")); },
       {"1", "30", 0, false}},
      {"0.5 (base 2) x 0.1",
       [] { return Urealp::Multiply(Real("1", "1", 2), Real("1", "1", 10)); },
       {"1", "20", 0, false}},
      {"1.5 / 0.5",
       [] { return Urealp::Divide(Real("15", "1", 10), Real("5", "1", 10)); },
       {"3", "0", 10, false}},
      {"1 / 0.1",
       [] { return Urealp::Divide(Real("1", "1"), Real("1", "1", 10)); },
       {"1", "-1", 10, false}},
      {"-1 / 0.5",
       [] { return Urealp::Divide(Real("1", "1", 0, true), Real("1", "1", 2)); },
       {"1", "-1", 2, true}},
      {"1 / 3.0",
       [] { return Urealp::Divide(Real("1", "1"), Real("3", "0", 10)); },
       {"1", "3", 0, false}},
      {"0.9 / 3",
       [] { return Urealp::Divide(Real("9", "1", 10), Real("3", "1")); },
       {"3", "1", 10, false}},
      {"2.0 (base 2) / 40 (base 10)",
       [] { return Urealp::Divide(Real("1", "-1", 2), Real("4", "-1", 10)); },
       {"1", "20", 0, false}},
      {"(-2.0) ** 2", [&] { return Urealp::Power(Two_Neg(), Make("2")); }, {"4", "1", 0, false}},
      {"(-2.0) ** 3", [&] { return Urealp::Power(Two_Neg(), Make("3")); }, {"8", "1", 0, true}},
      {"(-2.0) ** (-1)", [&] { return Urealp::Power(Two_Neg(), Make("-1")); }, {"1", "2", 0, true}},
      {"0.1 ** 3",
       [] { return Urealp::Power(Real("1", "1", 10), Make("3")); },
       {"1", "3", 10, false}},
      {"(-0.1) ** (-2)",
       [] { return Urealp::Power(Real("1", "1", 10, true), Make("-2")); },
       {"100", "1", 0, false}},
      {"|-0.5|", [&] { return Urealp::Abs_Value(Minus_Half()); }, {"5", "1", 10, false}},
      {"-zero", [] { return Urealp::Negate(Urealp::Ureal_0()); }, {"0", "1", 0, true}},
  };
  // SCOPED_TRACE labels any failure with the case's text, because one loop runs every case.
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    EXPECT_EQ(Of(C.Compute()), C.Expected);
  }
}

TEST_F(Ureal_Test, MixedUintForms) {
  Uint Three = Make("3");
  Ureal Quarter = Real("25", "2", 10);
  // 3 + 0.25 is 13/4, and 0.25 - 3 is -11/4. Equality is checked by value, so a result may come
  // back in any base.
  EXPECT_TRUE(Urealp::Eq(Urealp::Add_Uint_Ureal(Three, Quarter), Real("13", "4")));
  EXPECT_TRUE(Urealp::Eq(Urealp::Add_Ureal_Uint(Quarter, Three), Real("13", "4")));
  EXPECT_TRUE(Urealp::Eq(Urealp::Subtract_Uint_Ureal(Three, Quarter), Real("11", "4")));
  EXPECT_TRUE(Urealp::Eq(Urealp::Subtract_Ureal_Uint(Quarter, Three), Real("11", "4", 0, true)));
  EXPECT_TRUE(Urealp::Eq(Urealp::Multiply_Uint_Ureal(Three, Quarter), Real("3", "4")));
  EXPECT_TRUE(Urealp::Eq(Urealp::Multiply_Ureal_Uint(Quarter, Three), Real("3", "4")));
  EXPECT_TRUE(Urealp::Eq(Urealp::Divide_Uint_Ureal(Three, Quarter), Real("12", "1")));
  EXPECT_TRUE(Urealp::Eq(Urealp::Divide_Ureal_Uint(Quarter, Three), Real("1", "12")));
}

// Division by zero and zero raised to a negative power both fail an assertion, whatever base the
// zero is written in.
TEST_F(Ureal_Test, ZeroDivisorsFail) {
  EXPECT_THROW(Urealp::Divide(Urealp::Ureal_1(), Urealp::Ureal_0()), Assert_Failure);
  // "0" over 2 ** 5 is zero, so dividing by it must fail just as dividing by the constant zero
  // does.
  EXPECT_THROW(Urealp::Divide(Real("1", "1", 10), Real("0", "5", 2)), Assert_Failure);
  EXPECT_THROW(Urealp::Power(Urealp::Ureal_0(), Make("-1")), Assert_Failure);
  // Zero to a positive power is allowed and stays zero.
  EXPECT_TRUE(Urealp::Is_Zero(Urealp::Power(Urealp::Ureal_0(), Make("1"))));
}

TEST_F(Ureal_Test, OrderingByEstimatesAndExactly) {
  // The exact step works on copies of both entries: on a full table of
  // reals they make it grow, which shows in the growth trace; the estimates
  // make nothing.
  struct Case {
    const char *What;
    std::function<Ureal()> L, R;
    bool Less;
    bool Exact;
  };
  const Case Cases[] = {
      {"1E-40 < 1E-30", [] { return Real("1", "40", 10); }, [] { return Real("1", "30", 10); },
       true, false},
      {"1E-40 < 1E-39", [] { return Real("1", "40", 10); }, [] { return Real("1", "39", 10); },
       true, true},
      {"1E-39 < 1E-40", [] { return Real("1", "39", 10); }, [] { return Real("1", "40", 10); },
       false, true},
      {"-1E-40 < -1E-39", [] { return Real("1", "40", 10, true); },
       [] { return Real("1", "39", 10, true); }, false, true},
      {"1/3 < 0.3333333333333334", [] { return Real("1", "3"); },
       [] { return Real("3333333333333334", "16", 10); }, true, true},
      {"-1 < -0", [] { return Real("1", "1", 0, true); }, [] { return Urealp::Ureal_M_0(); }, true,
       false},
      {"-0 < 0", [] { return Urealp::Ureal_M_0(); }, [] { return Urealp::Ureal_0(); }, false,
       false},
      {"0 < -0", [] { return Urealp::Ureal_0(); }, [] { return Urealp::Ureal_M_0(); }, false,
       false},
      {"-0.5 < 0.1", [] { return Real("1", "1", 2, true); }, [] { return Real("1", "1", 10); },
       true, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Ureal L = C.L(), R = C.R();
    // Fills the Ureals table up to its current maximum, so the next entry forces it to grow, and
    // with flag 'd' that growth shows in the captured trace.
    while (Urealp::Ureals.Last() < Urealp::Ureals.Max())
      Urealp::From_Components(Uintp::Uint_1, Uintp::Uint_1);
    bool Less = false;
    std::string Trace;
    {
      // The guard limits the debug flag to the single comparison, so any table growth in the setup
      // above is not captured.
      Flag_Guard D('d');
      Trace = Capture_Stdout([&] { Less = Urealp::Lt(L, R); });
    }
    EXPECT_EQ(Less, C.Less);
    // The trace contains the growth message only when the comparison took the exact path; the
    // estimates alone decide cases such as 1E-40 < 1E-30, where the exponents differ by more than
    // one.
    EXPECT_EQ(Trace.find("Ureals table") != std::string::npos, C.Exact) << Trace;
    // Lt must be irreflexive for every value, signed zeros included.
    EXPECT_FALSE(Urealp::Lt(L, L));
  }
}

TEST_F(Ureal_Test, EqualityAcrossForms) {
  EXPECT_TRUE(Urealp::Eq(Real("1", "2"), Real("5", "1", 10)));
  EXPECT_TRUE(Urealp::Eq(Real("1", "1", 2), Real("50", "2", 10)));
  // Negative zero in base 0 equals zero in base 16 with a negative exponent: signed zeros and zero
  // numerators in any base compare equal.
  EXPECT_TRUE(Urealp::Eq(Real("0", "7", 0, true), Real("0", "-3", 16)));
  EXPECT_FALSE(Urealp::Eq(Real("1", "2"), Real("1", "2", 0, true)));
  // 0.3333333333333333 is not exactly 1/3, so the exact comparison has to tell them apart.
  EXPECT_FALSE(Urealp::Eq(Real("1", "3"), Real("3333333333333333", "16", 10)));
  // No_Ureal equals only itself and differs from every real, zero included.
  EXPECT_TRUE(Urealp::Eq(No_Ureal, No_Ureal));
  EXPECT_TRUE(Urealp::Ne(No_Ureal, Urealp::Ureal_0()));
  EXPECT_TRUE(Urealp::Ne(Urealp::Ureal_0(), No_Ureal));
  Ureal A = Real("1", "2"), B = Real("1", "2");
  // Same compares identifiers, not values: two separately built 1/2s are not Same, although they
  // are Eq.
  EXPECT_FALSE(Urealp::Same(A, B));
  // On a tie both Max and Min return the first argument.
  EXPECT_EQ(Urealp::Max(A, B), A);
  EXPECT_EQ(Urealp::Min(A, B), A);
}

TEST_F(Ureal_Test, RoundingAndTruncation) {
  struct Case {
    const char *What;
    std::function<Ureal()> X;
    const char *Rounded, *Truncated;
  };
  // Rounding takes halves away from zero (2.5 to 3, -2.5 to -3, 1/2 to 1), and truncation goes
  // toward zero. The last case needs more than 64 bits: 2 ** 71 + 1 over 2 gives 2 ** 70 when
  // truncated and 2 ** 70 + 1 when rounded.
  const Case Cases[] = {
      {"2.5", [] { return Real("25", "1", 10); }, "3", "2"},
      {"-2.5", [] { return Real("25", "1", 10, true); }, "-3", "-2"},
      {"7/3", [] { return Real("7", "3"); }, "2", "2"},
      {"-7/3", [] { return Real("7", "3", 0, true); }, "-2", "-2"},
      {"1/2", [] { return Real("1", "2"); }, "1", "0"},
      {"2 ** 70 + 1/2", [] { return Real("2361183241434822606849", "2"); },
       "1180591620717411303425", "1180591620717411303424"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Ureal X = C.X();
    EXPECT_EQ(Dec_Of(Urealp::Round_To_Uint(X)), C.Rounded);
    EXPECT_EQ(Dec_Of(Urealp::Truncate_To_Uint(X)), C.Truncated);
  }
}

TEST_F(Ureal_Test, WrittenForms) {
  struct Case {
    std::function<Ureal()> X;
    const char *Text;
  };
  // Base 10 values print in decimal with an exponent, base 2 values as 2#...#E, and other exact
  // fractions as parenthesized expressions. 655360 / 10 is 65536, which prints in base 16 with
  // digit groups.
  const Case Cases[] = {
      {[] { return Real("15", "1", 10); }, "1.5E0"},
      {[] { return Real("15", "0", 10); }, "1.5E1"},
      {[] { return Real("1", "-1", 10); }, "0.1E2"},
      {[] { return Real("1", "1", 2); }, "2#1.0#E-1"},
      {[] { return Real("1", "-1", 2); }, "2#1.0#E1"},
      {[] { return Real("3", "-5", 2); }, "(3.0*2**5)"},
      {[] { return Real("3", "5", 2); }, "(3.0*2**(-5))"},
      {[] { return Real("655360", "1", 10); }, "16#1000_0#.0E0"},
      {[] { return Real("7", "1"); }, "7.0"},
      {[] { return Real("7", "3"); }, "(7.0/3.0)"},
      {[] { return Real("7", "3", 0, true); }, "(-(7.0/3.0))"},
      {[] { return Urealp::Ureal_M_0(); }, "(-0.0)"},
      {[] { return Real("25", "3", 10, true); }, "(-2.5E-2)"},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Written(C.X()), C.Text);
}

TEST_F(Ureal_Test, NormalizedFormsAreReduced) {
  // 150 / 10 ** 4 is 0.015, which reduces to 3/200; the sign is not part of the normalized
  // numerator.
  Ureal X = Real("150", "4", 10, true); // -0.015 = -3/200
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(X)), "3");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Denominator(X)), "200");
  // 12 / 2 ** -2 is 12 * 4 = 48, so the normalized denominator is 1.
  Ureal Y = Real("12", "-2", 2); // 48
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(Y)), "48");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Denominator(Y)), "1");
  // A zero is normalized to 0 / 1, whatever its denominator was.
  Ureal Zero = Real("0", "12");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(Zero)), "0");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Denominator(Zero)), "1");
}

TEST_F(Ureal_Test, NormalizationCacheNeverAnswersFromReleasedValues) {
  // A real given back by Urealp.Release: its identifier is made again for
  // another value.
  Ureal M = Urealp::Mark();
  Ureal X = Real("6", "4");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(X)), "3");
  Urealp::Release(M);
  Ureal Y = Real("10", "4");
  // After Release the next real reuses X's identifier, so a normalization cached under that
  // identifier would wrongly answer 3 here.
  ASSERT_EQ(Y, X);
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(Y)), "5");

  // The integers of the cached form given back by Uintp.Release and their
  // room reused.
  Ureal Z = Real("2100000000000000000007", "14"); // (3 * 10 ** 20 + 1) / 2
  // The mark is taken after Z is made and before normalizing it, so Release frees only the Uints
  // made while normalizing Z.
  Uintp::Save_Mark UM = Uintp::Mark();
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(Z)), "300000000000000000001");
  Uintp::Release(UM);
  // These Uints take the freed room; the cached normalized form of Z must not read from it
  // afterwards.
  Make("-777777777777777777777777");
  Make("-888888888888888888888888");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Numerator(Z)), "300000000000000000001");
  EXPECT_EQ(Dec_Of(Urealp::Normalized_Denominator(Z)), "2");
}

TEST_F(Ureal_Test, ExponentsBeyond32Bits) {
  // Literal exponents such as 1.0E-3_000_000_000, and larger ones made by
  // powers: comparisons stay exact and never compute the full powers.
  struct Case {
    const char *What;
    std::function<Ureal()> L, R;
    bool Less, Equal;
  };
  // The exponents do not fit in 32 bits. 2 ** 12E9 is about 10 ** 3.6E9, so 2 ** -12E9 is below 10
  // ** -3E9, and 2 ** -8E9, about 10 ** -2.4E9, is above it. Numerator 10 with exponent + 1 equals
  // numerator 1, which the Equal column checks.
  const Case Cases[] = {
      {"1E-3000000001 < 1E-3000000000", [] { return Real("1", "3000000001", 10); },
       [] { return Real("1", "3000000000", 10); }, true, false},
      {"1E-3000000000 = 10E-3000000001", [] { return Real("1", "3000000000", 10); },
       [] { return Real("10", "3000000001", 10); }, false, true},
      {"2 ** -12E9 < 1E-3E9", [] { return Real("1", "12000000000", 2); },
       [] { return Real("1", "3000000000", 10); }, true, false},
      {"1E-3E9 < 2 ** -8E9", [] { return Real("1", "3000000000", 10); },
       [] { return Real("1", "8000000000", 2); }, true, false},
      {"1E-3E9 < 1/3", [] { return Real("1", "3000000000", 10); }, [] { return Real("1", "3"); },
       true, false},
      {"1E3E9 > 1/3", [] { return Real("1", "-3000000000", 10); }, [] { return Real("1", "3"); },
       false, false},
      {"10 ** -2 ** 70 < 10 ** -(2 ** 70 - 1)",
       [] { return Real("1", "1180591620717411303424", 10); },
       [] { return Real("1", "1180591620717411303423", 10); }, true, false},
      {"10 ** -2 ** 70 = 10 * 10 ** -(2 ** 70 + 1)",
       [] { return Real("1", "1180591620717411303424", 10); },
       [] { return Real("10", "1180591620717411303425", 10); }, false, true},
      {"10 ** -2 ** 70 < 10 ** -2 ** 69", [] { return Real("1", "1180591620717411303424", 10); },
       [] { return Real("1", "590295810358705651712", 10); }, true, false},
      {"10 ** -2 ** 69 < 2 ** -2 ** 70", [] { return Real("1", "590295810358705651712", 10); },
       [] { return Real("1", "1180591620717411303424", 2); }, true, false},
      {"2 ** 2 ** 70 > 1/3", [] { return Real("1", "-1180591620717411303424", 2); },
       [] { return Real("1", "3"); }, false, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Ureal L = C.L(), R = C.R();
    EXPECT_EQ(Urealp::Lt(L, R), C.Less);
    // The reverse comparison must hold exactly when the values are neither less nor equal, which
    // checks that ordering is consistent.
    EXPECT_EQ(Urealp::Lt(R, L), !C.Less && !C.Equal);
    EXPECT_EQ(Urealp::Eq(L, R), C.Equal);
  }
  // A power of a based value makes such an exponent without any literal.
  Ureal Tiny = Urealp::Power(Real("1", "3000000000", 10), Make("4"));
  // Raising a based value to a power multiplies its exponent: 3E9 * 4 gives 12E9, and base 10 is
  // kept.
  EXPECT_EQ(Dec_Of(Urealp::Denominator(Tiny)), "12000000000");
  EXPECT_TRUE(Urealp::Lt(Tiny, Real("1", "11999999999", 10)));
}

TEST_F(Ureal_Test, RandomValuesAgreeWithFractions) {
  // The fixed seed makes every run draw the same 500 pairs, so a failure can be reproduced.
  std::mt19937_64 Rng(42);
  auto Pick = [&](uint64_t N) { return Rng() % N; };
  auto Random_Real = [&] {
    // Base 0 appears twice, so plain fractions are drawn about twice as often as any single base.
    const int32_t Bases[] = {0, 0, 2, 3, 10, 16};
    int32_t B = Bases[Pick(6)];
    bool Negative = Pick(2) == 0;
    // About one numerator in eight is zero, and among the rest about one in eight is large, so
    // zero handling and multi-digit values both get exercised.
    std::string Num =
        Pick(8) == 0 ? "0"
                     : std::to_string(Pick(8) == 0 ? 1'000'000 + Pick(100'000'000) : 1 + Pick(60));
    if (B == 0) return Real(Num, std::to_string(1 + Pick(30)), 0, Negative);
    // Based values get exponents from -5 to 5, small enough for Value_Of to read back with stoi.
    return Real(Num, std::to_string(static_cast<int>(Pick(11)) - 5), B, Negative);
  };
  for (int Round = 0; Round < 500; Round++) {
    // Both tables are marked before anything is built and released at the end of the round, so the
    // 500 rounds do not pile up entries.
    Ureal M = Urealp::Mark();
    Uintp::Save_Mark UM = Uintp::Mark();
    Ureal A = Random_Real(), B = Random_Real();
    Fraction X = Value_Of(A), Y = Value_Of(B);
    SCOPED_TRACE(testing::Message() << Of(A) << " and " << Of(B));

    Fraction Sum = Value_Of(Urealp::Add(A, B));
    // The expected sum and difference are built directly from the reference fractions: P1 * Q2 +/-
    // P2 * Q1 over Q1 * Q2.
    ASSERT_EQ(Compare(Sum, {X.P * Y.Q + Y.P * X.Q, X.Q * Y.Q}), 0);
    Fraction Difference = Value_Of(Urealp::Subtract(A, B));
    ASSERT_EQ(Compare(Difference, {X.P * Y.Q - Y.P * X.Q, X.Q * Y.Q}), 0);
    Fraction Product = Value_Of(Urealp::Multiply(A, B));
    ASSERT_EQ(Compare(Product, {X.P * Y.P, X.Q * Y.Q}), 0);
    if (!Y.P.Is_Zero()) {
      Fraction Quotient = Value_Of(Urealp::Divide(A, B));
      // The divisor's sign is moved to the numerator so that the expected denominator stays
      // positive, as Compare needs.
      Ref Q = Y.P.Neg ? Reference::Negated(Y.P) : Y.P;
      Ref P = Y.P.Neg ? Reference::Negated(X.P * Y.Q) : X.P * Y.Q;
      ASSERT_EQ(Compare(Quotient, {P, X.Q * Q}), 0);
    }
    int Order = Compare(X, Y);
    ASSERT_EQ(Urealp::Lt(A, B), Order < 0);
    ASSERT_EQ(Urealp::Eq(A, B), Order == 0);

    Ref Magnitude = X.P.Neg ? Reference::Negated(X.P) : X.P;
    Ref Truncated = Reference::Quot(Magnitude, X.Q);
    // (|P| + Q / 2) / Q with integer division rounds halves up; for example 7/3 gives (7 + 1) / 3
    // = 2 and 1/2 gives (1 + 1) / 2 = 1.
    Ref Rounded = Reference::Quot(Magnitude + Reference::Quot(X.Q, Reference::Of(2)), X.Q);
    // The sign is applied after taking the magnitude, so rounding goes away from zero and
    // truncation toward zero, as Urealp does.
    if (Urealp::Is_Negative(A)) {
      Truncated = Reference::Negated(Truncated);
      Rounded = Reference::Negated(Rounded);
    }
    ASSERT_EQ(Dec_Of(Urealp::Truncate_To_Uint(A)), Reference::Text(Truncated));
    ASSERT_EQ(Dec_Of(Urealp::Round_To_Uint(A)), Reference::Text(Rounded));

    int N = static_cast<int>(Pick(7)) - 3;
    // Zero to a negative power is skipped, because it fails an assertion, as ZeroDivisorsFail
    // shows.
    if (N >= 0 || !X.P.Is_Zero()) {
      Fraction Powered = Value_Of(Urealp::Power(A, Make(std::to_string(N))));
      unsigned E = static_cast<unsigned>(N < 0 ? -N : N);
      Fraction Expected = {Reference::Pow(X.P, E), Reference::Pow(X.Q, E)};
      if (N < 0) {
        // A negative power inverts the fraction; when the new denominator is negative, both parts
        // are negated to keep it positive.
        Expected = {Expected.Q, Expected.P};
        if (Expected.Q.Neg)
          Expected = {Reference::Negated(Expected.P), Reference::Negated(Expected.Q)};
      }
      ASSERT_EQ(Compare(Powered, Expected), 0);
    }
    // Uints are released before reals, the reverse of the order in which the marks were taken.
    Uintp::Release(UM);
    Urealp::Release(M);
  }
}
