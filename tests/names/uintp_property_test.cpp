// Random universal integers against independent references: 128-bit machine
// integers for values up to 60 bits, decimal school arithmetic beyond.

#include "names/uintp.h"

#include "support/capture.h"
#include "uint_support.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace Uintp;
using Reference::Ref;
using Test_Support::Dec_Of;
using Test_Support::Digits_Of;
using Test_Support::Image_Text;
using Test_Support::Make;
using Test_Support::Uint_Test;
using Test_Support::Value;

namespace {

using Int128 = __int128;

// Digits that stress carries and borrows come often: 0, 1, 32 767 and the
// middle of the range, besides uniform ones.
struct Generator {
  // A fixed seed makes each test's sequence of values repeatable.
  std::mt19937_64 Rng;
  explicit Generator(uint64_t Seed) : Rng(Seed) {}

  // Returns a base-32 768 digit: 0, 1, 32 767 and 16 384 each one time in eight, and a uniform
  // digit in 0..32 767 the rest of the time.
  int32_t Digit() {
    switch (Rng() % 8) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 2:
      return 32'767;
    case 3:
      return 16'384;
    default:
      return static_cast<int32_t>(Rng() % 32'768);
    }
  }
  // Magnitude digits, most significant first, between 1 and Max_Digits long.
  std::vector<int32_t> Digits(int Min_Digits, int Max_Digits) {
    // The length is uniform in [Min_Digits, Max_Digits].
    int N =
        Min_Digits + static_cast<int>(Rng() % static_cast<uint64_t>(Max_Digits - Min_Digits + 1));
    std::vector<int32_t> D(static_cast<size_t>(N));
    for (int32_t &X : D)
      X = Digit();
    // Three times in four a zero leading digit is replaced by one in 1..32 767, so most values
    // have exactly N digits, while the rest keep leading zeros that Vector_To_Uint has to drop.
    if (Rng() % 4 != 0 && D[0] == 0) D[0] = 1 + static_cast<int32_t>(Rng() % 32'767);
    return D;
  }
  bool Coin() { return Rng() % 2 == 0; }
};

// Horner evaluation in base 32 768; only the first stored digit carries the sign, so its absolute
// value is added and the sign is applied at the end.
Int128 To_128(Uint U) {
  std::vector<int32_t> D = Digits_Of(U);
  bool Negative = D[0] < 0;
  Int128 V = 0;
  for (size_t J = 0; J < D.size(); J++)
    V = V * 32'768 + (J == 0 ? std::abs(D[0]) : D[J]);
  return Negative ? -V : V;
}

// Peels digits from the least significant end, inserting each at the front so the vector is most
// significant first; the do-while yields a single zero digit for V = 0.
Uint From_128(Int128 V) {
  bool Negative = V < 0;
  Int128 M = Negative ? -V : V;
  std::vector<int32_t> D;
  do {
    D.insert(D.begin(), static_cast<int32_t>(M % 32'768));
    M /= 32'768;
  } while (M != 0);
  return Vector_To_Uint(D, Negative);
}

// Decimal text of a 128-bit value, used only for SCOPED_TRACE messages, since the standard streams
// do not print __int128.
std::string Text_128(Int128 V) {
  if (V == 0) return "0";
  bool Negative = V < 0;
  std::string S;
  for (Int128 M = Negative ? -V : V; M != 0; M /= 10)
    S.insert(S.begin(), static_cast<char>('0' + static_cast<int>(M % 10)));
  return Negative ? "-" + S : S;
}

// The hex digits grouped by four from the most significant.
std::string Grouped(const std::string &Hex) {
  std::string S;
  for (size_t J = 0; J < Hex.size(); J++) {
    // Underscores are counted from the left, so "12345" becomes "1234_5" and 0x10000 gives
    // "1000_0".
    if (J != 0 && J % 4 == 0) S += '_';
    S += Hex[J];
  }
  return S;
}

// The whole text that Write gives in each format.
std::string Expected_Text(const Ref &V, Output_Format F) {
  std::string Hex = Reference::Hex_Digits(V);
  bool Power_Of_Two_Or_One_Less = false;
  // Hex form in AUTO is considered only from 65 536 up, so 65 535 stays decimal.
  if (Reference::Compare_Magnitude(V, Reference::Of(65'536)) >= 0) {
    // Hex digits: a power of two is 1, 2, 4 or 8 then zeros; one less is
    // 1, 3, 7 or F then F's.
    std::string Rest = Hex.substr(1);
    Power_Of_Two_Or_One_Less = (std::string("1248").find(Hex[0]) != std::string::npos &&
                                Rest.find_first_not_of('0') == std::string::npos) ||
                               (std::string("137F").find(Hex[0]) != std::string::npos &&
                                Rest.find_first_not_of('F') == std::string::npos);
  }
  std::string Sign = V.Neg ? "-" : "";
  // HEX always uses the 16#...# form and AUTO uses it only for the power-of-two shapes found
  // above; the sign goes before "16#".
  if (F == HEX || (F == AUTO && Power_Of_Two_Or_One_Less)) return Sign + "16#" + Grouped(Hex) + "#";
  return Reference::Text(V);
}

// What Image keeps of a text: 27 characters, then "E" and the count of the
// others.
std::string Imaged(const std::string &Text) {
  // For example, a 30-character text keeps its first 27 characters and ends in "E3".
  if (Text.size() <= 27) return Text;
  return Text.substr(0, 27) + "E" + std::to_string(Text.size() - 27);
}

} // namespace

TEST_F(Uint_Test, SmallValuesAgreeWithMachineIntegers) {
  Generator G(20240601);
  for (int Round = 0; Round < 4'000; Round++) {
    // Mark and Release around each round return the table room, so 4 000 rounds do not keep
    // growing the tables.
    Save_Mark M = Mark();
    Uint A = Vector_To_Uint(G.Digits(1, 4), G.Coin());
    Uint B = Vector_To_Uint(G.Digits(1, 4), G.Coin());
    Int128 X = To_128(A), Y = To_128(B);
    SCOPED_TRACE(Text_128(X) + " and " + Text_128(Y));
    ASSERT_EQ(To_128(Add(A, B)), X + Y);
    ASSERT_EQ(To_128(Subtract(A, B)), X - Y);
    ASSERT_EQ(To_128(Multiply(A, B)), X * Y);
    ASSERT_EQ(Lt(A, B), X < Y);
    ASSERT_EQ(Eq(A, B), X == Y);
    ASSERT_EQ(To_128(Negate(A)), -X);
    ASSERT_EQ(To_128(Abs_Value(A)), X < 0 ? -X : X);
    if (Y != 0) {
      ASSERT_EQ(To_128(Divide(A, B)), X / Y);
      ASSERT_EQ(To_128(Remainder(A, B)), X % Y);
      Int128 Mod = X % Y;
      // Turns the truncated remainder into a modulus with the divisor's sign: for -7 and 2, X % Y
      // is -1, the signs differ, and -1 + 2 gives 1.
      if (Mod != 0 && (Mod < 0) != (Y < 0)) Mod += Y;
      ASSERT_EQ(To_128(Modulo(A, B)), Mod);
    }
    // To_Int is compared only inside the 32-bit range, because outside it To_Int fails.
    if (X >= INT32_MIN && X <= INT32_MAX) {
      ASSERT_EQ(To_Int(A), static_cast<int32_t>(X));
    }
    ASSERT_EQ(Is_In_Int_Range(A), X >= INT32_MIN && X <= INT32_MAX);
    // Rebuilding A's value through From_128 must give back the same number.
    ASSERT_EQ(To_128(From_128(X)), X);
    Release(M);
  }
}

TEST_F(Uint_Test, LargeValuesAgreeWithSchoolArithmetic) {
  Generator G(77);
  for (int Round = 0; Round < 400; Round++) {
    Save_Mark M = Mark();
    // Up to 22 digits (330 bits) and 14 digits, far beyond 128 bits, so decimal reference
    // arithmetic is used instead.
    Ref X = Reference::From_Base_Digits(G.Digits(1, 22), G.Coin());
    Ref Y = Reference::From_Base_Digits(G.Digits(1, 14), G.Coin());
    Uint A = Make(X), B = Make(Y);
    SCOPED_TRACE(Reference::Text(X) + " and " + Reference::Text(Y));
    ASSERT_EQ(Dec_Of(Add(A, B)), Reference::Text(X + Y));
    ASSERT_EQ(Dec_Of(Subtract(A, B)), Reference::Text(X - Y));
    ASSERT_EQ(Dec_Of(Multiply(A, B)), Reference::Text(X * Y));
    ASSERT_EQ(Lt(A, B), Reference::Compare(X, Y) < 0);
    // Both orders are checked, so equal values and sign differences are covered from each side.
    ASSERT_EQ(Lt(B, A), Reference::Compare(Y, X) < 0);
    if (!Y.Is_Zero()) {
      ASSERT_EQ(Dec_Of(Divide(A, B)), Reference::Text(Reference::Quot(X, Y)));
      ASSERT_EQ(Dec_Of(Remainder(A, B)), Reference::Text(Reference::Rem(X, Y)));
      ASSERT_EQ(Dec_Of(Modulo(A, B)), Reference::Text(Reference::Mod(X, Y)));
    }
    Release(M);
  }
}

TEST_F(Uint_Test, PowersAgreeWithRepeatedMultiplication) {
  Generator G(5);
  for (int Round = 0; Round < 60; Round++) {
    Save_Mark M = Mark();
    Ref X = Reference::From_Base_Digits(G.Digits(1, 3), G.Coin());
    // Exponents 0 to 39 on bases of up to 45 bits give results of up to about 1 755 bits.
    unsigned N = static_cast<unsigned>(G.Rng() % 40);
    SCOPED_TRACE(Reference::Text(X) + " ** " + std::to_string(N));
    ASSERT_EQ(Dec_Of(Power(Make(X), From_Int(static_cast<int32_t>(N)))),
              Reference::Text(Reference::Pow(X, N)));
    Release(M);
  }
}

TEST_F(Uint_Test, GcdAgreesWithEuclid) {
  Generator G(11);
  for (int Round = 0; Round < 150; Round++) {
    Save_Mark M = Mark();
    // A shared factor makes the expected GCD larger than 1 in most rounds.
    Ref Common = Reference::From_Base_Digits(G.Digits(1, 4), false);
    Ref X = Common * Reference::From_Base_Digits(G.Digits(1, 8), false);
    Ref Y = Common * Reference::From_Base_Digits(G.Digits(1, 8), false);
    // The larger value goes first because Gcd rejects a left operand smaller than the right.
    if (Reference::Compare(X, Y) < 0) std::swap(X, Y);
    SCOPED_TRACE(Reference::Text(X) + " and " + Reference::Text(Y));
    ASSERT_EQ(Dec_Of(Gcd(Make(X), Make(Y))), Reference::Text(Reference::Gcd(X, Y)));
    Release(M);
  }
}

TEST_F(Uint_Test, LongProductsAgreeWithSchoolArithmetic) {
  // Lengths around and well above the point where the product is formed by
  // halves, equal and very unequal.
  Generator G(3);
  const int Lengths[][2] = {{47, 47},  {48, 48},   {49, 60},  {97, 96},
                            {150, 50}, {300, 131}, {260, 260}};
  for (const auto &L : Lengths) {
    Save_Mark M = Mark();
    Ref X = Reference::From_Base_Digits(G.Digits(L[0], L[0]), G.Coin());
    Ref Y = Reference::From_Base_Digits(G.Digits(L[1], L[1]), G.Coin());
    SCOPED_TRACE(testing::Message() << L[0] << " x " << L[1] << " digits");
    Uint A = Make(X), B = Make(Y);
    Uint P = Multiply(A, B);
    ASSERT_EQ(Dec_Of(P), Reference::Text(X * Y));
    if (!Y.Is_Zero()) {
      // Dividing the product back by B must give A exactly, with a zero remainder.
      ASSERT_TRUE(Eq(Divide(P, B), A));
      ASSERT_TRUE(Eq(Remainder(P, B), Uint_0));
    }
    Release(M);
  }
  // All digits 32 767: every partial sum carries.
  Ref Ones = Reference::From_Base_Digits(std::vector<int32_t>(200, 32'767), false);
  // Squaring 200 digits of 32 767 makes a carry out of every column.
  ASSERT_EQ(Dec_Of(Multiply(Make(Ones), Make(Ones))), Reference::Text(Ones * Ones));
}

TEST_F(Uint_Test, TextsAgreeWithTheReferenceOnBothSidesOfTheLongForm) {
  // Values up to 64 digits and beyond (written by different means), random
  // and powers of two and one less.
  Generator G(99);
  std::vector<Ref> Values;
  for (int Round = 0; Round < 40; Round++)
    Values.push_back(Reference::From_Base_Digits(G.Digits(1, 90), G.Coin()));
  // 2 ** 16 is where AUTO begins to use hex, and 960 bits is 64 digits of 15 bits, so 2 ** 960 - 1
  // has exactly 64 digits and 2 ** 960 has 65.
  for (int Bits : {16, 17, 959, 960, 961, 1'500}) {
    Ref P = Reference::Pow(Reference::Of(2), static_cast<unsigned>(Bits));
    Values.push_back(P);
    Values.push_back(P - Reference::Of(1));
    Values.push_back(Reference::Negated(P));
    // P + 1 is neither a power of two nor one less, so AUTO writes it in decimal.
    Values.push_back(P + Reference::Of(1));
  }
  for (const Ref &V : Values) {
    Uint U = Make(V);
    for (Output_Format F : {HEX, DECIMAL, AUTO}) {
      SCOPED_TRACE(testing::Message() << Reference::Text(V) << " format " << int(F));
      std::string Text = Expected_Text(V, F);
      // Write prints the whole text, while Image keeps the shortened form that Imaged predicts.
      ASSERT_EQ(Test_Support::Capture_Stdout([&] { Write(U, F); }), Text);
      ASSERT_EQ(Image_Text(U, F), Imaged(Text));
    }
  }
}
