#include "names/urealp.h"

#include "driver/output.h"
#include "driver/tree_io.h"

#include <cmath>
#include <vector>

namespace Urealp {

Ureals_Table Ureals("Ureals");
Ureal Normalized_Real = No_Ureal;
Ureal_Entry Normalized_Entry;

const double Logs[17] = {
    0.0,
    0.0,
    0.301029995663981, // 2
    0.477121254719662, // 3
    0.602059991327962, // 4
    0.698970004336019, // 5
    0.778151250383644, // 6
    0.845098040014257, // 7
    0.903089986991944, // 8
    0.954242509439325, // 9
    1.0,               // 10
    1.04139268515823,  // 11
    1.07918124604762,  // 12
    1.11394335230684,  // 13
    1.14612803567824,  // 14
    1.17609125905568,  // 15
    1.20411998265592,  // 16
};

namespace {

Ureal UR_0, UR_M_0, UR_Half, UR_Tenth, UR_1, UR_2, UR_10;

// The release count of Uintp when the cache was filled: a later release may
// have given back the cached numerator and denominator.
uint64_t Normalized_Generation = 0;

struct Fraction {
  Uint Num;
  Uint Den;
};

Ureal Store(Uint Num, Uint Den, int32_t Rbase, bool Negative) {
  if (Uintp::Lt(Num, Uintp::Uint_0)) {
    Num = Uintp::Negate(Num);
    Negative = true;
  }
  Ureals.Increment_Last();
  Ureal X = Ureals.Last();
  Ureals[X] = Ureal_Entry{Num, Den, Rbase, Negative};
  return X;
}

bool Is_Odd(Uint U) { return Uintp::Least_Sig_Digit(U) % 2 != 0; }

// Rbase ** E for a Uint exponent E >= 0.
Uint Base_Power(int32_t Rbase, Uint E) { return Uintp::Power(Uintp::From_Int(Rbase), E); }

// The value Num / Den (Rbase 0) or Num / Rbase ** Den as a reduced fraction;
// only the two results are kept of the integers made on the way.
Fraction Normalize(Uint Num, Uint Den, int32_t Rbase) {
  Uintp::Save_Mark M = Uintp::Mark();
  Uint J, K;
  if (Rbase == 0) {
    J = Num;
    K = Den;
  } else if (Uintp::Lt(Den, Uintp::Uint_0)) {
    Uint E = Uintp::Negate(Den);
    Uint Scale = Base_Power(Rbase, E);
    J = Uintp::Multiply(Num, Scale);
    K = Uintp::Uint_1;
  } else {
    J = Num;
    K = Base_Power(Rbase, Den);
  }
  Uint G = Uintp::Gcd(Uintp::Max(J, K), Uintp::Min(J, K));
  J = Uintp::Divide(J, G);
  K = Uintp::Divide(K, G);
  Uintp::Uint_Pair Kept = Uintp::Release_And_Save_Pair(M, J, K);
  return {Kept.First, Kept.Second};
}

// The normalised form of X, from the cache when it holds X and its values
// are still there.
const Ureal_Entry &Normalized(Ureal X) {
  if (X != Normalized_Real || Normalized_Generation != Uintp::Release_Generation) {
    Ureal_Entry E = Ureals[X];
    Fraction F = Normalize(E.Num, E.Den, E.Rbase);
    Normalized_Real = X;
    Normalized_Entry = Ureal_Entry{F.Num, F.Den, 0, E.Negative};
    Normalized_Generation = Uintp::Release_Generation;
  }
  return Normalized_Entry;
}

// The normalised form of the rational P / Q, stored.
Ureal Store_Normalized(Uint P, Uint Q, bool Negative) {
  Fraction F = Normalize(P, Q, 0);
  return Store(F.Num, F.Den, 0, Negative);
}

// Whether D divides N, with the quotient.
bool Divides(Uint D, Uint N, Uint &Quotient) {
  Quotient = Uintp::Divide(N, D);
  Uint Back = Uintp::Multiply(Quotient, D);
  return Uintp::Eq(Back, N);
}

// ---------------------------------------------------------------------------
// Decimal exponent estimates
// ---------------------------------------------------------------------------

// The value of a Uint of at most four digits (below 2 ** 60).
int64_t To_Int64(Uint U) {
  int32_t N = Uintp::N_Digits(U);
  pragma_Assert(N <= 4);
  int32_t D[4];
  Uintp::Init_Operand(U, std::span<int32_t>(D, static_cast<size_t>(N)));
  int64_t V = 0;
  for (int32_t J = 0; J < N; J++)
    V = V * Uintp::Base + (J == 0 ? std::abs(D[0]) : D[J]);
  return D[0] < 0 ? -V : V;
}

long double To_Long_Double(Uint U) {
  std::vector<int32_t> D(static_cast<size_t>(Uintp::N_Digits(U)));
  Uintp::Init_Operand(U, D);
  long double V = 0;
  for (size_t J = 0; J < D.size(); J++)
    V = V * Uintp::Base + (J == 0 ? std::abs(D[0]) : D[J]);
  return D[0] < 0 ? -V : V;
}

// Exponents of at most this many digits (below 2 ** 60) have 64-bit
// estimates.
constexpr int32_t Estimated_Exponent_Digits = 4;

// Two integers that bracket the decimal exponent of |X| (both 0 for zero).
// For a based value they rest on D, its exponent in decimal orders. An
// exponent of 32 bits gives D to within half an order, which the estimates'
// slack of one order covers; a longer one (a real literal may have any
// exponent, and powers of based values multiply them) adds the error of the
// fifteen-digit logarithm, and both estimates widen by it. Known is False
// when the exponent is beyond 60 bits: Mid and Error then give the estimate
// in floating point.
struct Exponent_Bounds {
  bool Known;
  int64_t Lo, Hi;
  long double Mid, Error;
};

// The equivalent decimal exponent of a based X: Logs (Rbase) x Den, rounded
// to the nearest integer, halves away from zero; Margin gets the extra error
// beyond half an order for exponents beyond 32 bits.
int64_t Equivalent_Decimal_Exponent(const Ureal_Entry &X, int64_t &Margin) {
  pragma_Assert(X.Rbase != 0);
  int64_t Den = To_Int64(X.Den);
  if (Den >= INT32_MIN && Den <= INT32_MAX) {
    Margin = 0;
    double P = Logs[X.Rbase] * static_cast<double>(Den);
    return static_cast<int64_t>(P >= 0 ? P + 0.5 : P - 0.5);
  }
  // The logarithms are within 5.2e-15 of the true ones (fifteen significant
  // digits, then rounded to binary), below 2 ** -47 per unit of the exponent.
  Margin = (Den < 0 ? -Den : Den) / (int64_t(1) << 47) + 1;
  long double P = static_cast<long double>(Logs[X.Rbase]) * static_cast<long double>(Den);
  return static_cast<int64_t>(P >= 0 ? P + 0.5L : P - 0.5L);
}

Exponent_Bounds Bounds(const Ureal_Entry &X) {
  if (Uintp::Eq(X.Num, Uintp::Uint_0)) return {true, 0, 0, 0, 0};
  int64_t Num_Hi = Uintp::Decimal_Digits_Hi(X.Num), Num_Lo = Uintp::Decimal_Digits_Lo(X.Num);
  if (X.Rbase == 0) {
    return {true, Num_Lo - Uintp::Decimal_Digits_Hi(X.Den) - 1,
            Num_Hi - Uintp::Decimal_Digits_Lo(X.Den), 0, 0};
  }
  if (Uintp::N_Digits(X.Den) <= Estimated_Exponent_Digits) {
    int64_t Margin;
    int64_t D = Equivalent_Decimal_Exponent(X, Margin);
    return {true, Num_Lo - D - 1 - Margin, Num_Hi - D + 1 + Margin, 0, 0};
  }
  long double Den = To_Long_Double(X.Den);
  long double Mid = static_cast<long double>(Num_Hi + Num_Lo) / 2 - Den * Logs[X.Rbase];
  long double Error = std::fabs(Den) * 1e-14L + static_cast<long double>(Num_Hi - Num_Lo) / 2 + 2;
  return {false, 0, 0, Mid, Error};
}

enum Order { LESS, EQUAL, GREATER, UNKNOWN };

// The order of |L| and |R|, both of one base, for exponents beyond 60 bits:
// from the difference of the exponents, exactly when it has 60 bits or more
// (numerators of fewer than 2 ** 31 digits cannot make up for it), else from
// the difference and the numerators' digit counts; UNKNOWN when they do not
// decide, and then the exponents are near enough for an exact comparison.
Order Same_Base_Order(const Ureal_Entry &L, const Ureal_Entry &R) {
  Uintp::Save_Mark M = Uintp::Mark();
  Uint Diff = Uintp::Subtract(L.Den, R.Den);
  Order Result;
  if (Uintp::N_Digits(Diff) > Estimated_Exponent_Digits) {
    Result = Uintp::Lt(Diff, Uintp::Uint_0) ? GREATER : LESS;
  } else {
    // log10 |L| - log10 |R| = log10 Num_L - log10 Num_R - Diff x log10 Rbase.
    long double T = static_cast<long double>(To_Int64(Diff)) * Logs[L.Rbase];
    long double Error = std::fabs(T) * 1e-14L + 1;
    long double Lo = static_cast<long double>(Uintp::Decimal_Digits_Lo(L.Num) - 1 -
                                              Uintp::Decimal_Digits_Hi(R.Num)) -
                     T - Error;
    long double Hi = static_cast<long double>(Uintp::Decimal_Digits_Hi(L.Num) -
                                              Uintp::Decimal_Digits_Lo(R.Num) + 1) -
                     T + Error;
    Result = Hi < 0 ? LESS : Lo > 0 ? GREATER : UNKNOWN;
  }
  Uintp::Release(M);
  return Result;
}

// The order of |L| and |R| as far as the estimates tell (UNKNOWN: compare
// exactly).
Order Estimated_Order(const Ureal_Entry &L, const Ureal_Entry &R) {
  Exponent_Bounds BL = Bounds(L), BR = Bounds(R);
  if (BL.Known && BR.Known) {
    if (BL.Hi < BR.Lo) return LESS;
    if (BL.Lo > BR.Hi) return GREATER;
    return UNKNOWN;
  }
  bool Both_Nonzero = !Uintp::Eq(L.Num, Uintp::Uint_0) && !Uintp::Eq(R.Num, Uintp::Uint_0);
  if (Both_Nonzero && L.Rbase != 0 && L.Rbase == R.Rbase) return Same_Base_Order(L, R);
  for (Exponent_Bounds *B : {&BL, &BR}) {
    if (B->Known) {
      B->Mid = static_cast<long double>(B->Lo + B->Hi) / 2;
      B->Error = static_cast<long double>(B->Hi - B->Lo) / 2;
    }
  }
  if (BL.Mid + BL.Error < BR.Mid - BR.Error) return LESS;
  if (BL.Mid - BL.Error > BR.Mid + BR.Error) return GREATER;
  // Different bases and an exponent beyond 60 bits, with overlapping
  // estimates: an exact comparison would need powers of that size, so the
  // difference of the estimated exponents decides.
  return BL.Mid < BR.Mid ? LESS : BL.Mid > BR.Mid ? GREATER : EQUAL;
}

// For an exact comparison of two based values of one base: both exponents
// less the smaller one, which scales both values alike.
void Scale_To_Common_Exponent(Ureal_Entry &L, Ureal_Entry &R) {
  if (L.Rbase == 0 || L.Rbase != R.Rbase) return;
  Uint Smaller = Uintp::Min(L.Den, R.Den);
  L.Den = Uintp::Subtract(L.Den, Smaller);
  R.Den = Uintp::Subtract(R.Den, Smaller);
}

} // namespace

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

void Initialize() {
  Ureals.Init();
  Normalized_Real = No_Ureal;
  UR_0 = Store(Uintp::Uint_0, Uintp::Uint_1, 0, false);
  UR_M_0 = Store(Uintp::Uint_0, Uintp::Uint_1, 0, true);
  UR_Half = Store(Uintp::Uint_1, Uintp::Uint_1, 2, false);
  UR_Tenth = Store(Uintp::Uint_1, Uintp::Uint_1, 10, false);
  UR_1 = Store(Uintp::Uint_1, Uintp::Uint_1, 0, false);
  UR_2 = Store(Uintp::Uint_1, Uintp::Uint_Minus_1, 2, false);
  UR_10 = Store(Uintp::Uint_1, Uintp::Uint_Minus_1, 10, false);
}

Ureal Mark() { return Ureals.Last(); }

void Release(Ureal M) {
  Ureals.Set_Last(M);
  if (Normalized_Real > M) Normalized_Real = No_Ureal;
}

// ---------------------------------------------------------------------------
// Construction and access
// ---------------------------------------------------------------------------

Ureal From_Components(Uint Num, Uint Den, int32_t Rbase, bool Negative) {
  return Store(Num, Den, Rbase, Negative);
}

Ureal From_Uint(Uint U) {
  bool Negative = Uintp::Lt(U, Uintp::Uint_0);
  Uint Magnitude = Uintp::Abs_Value(U);
  return Store(Magnitude, Uintp::Uint_1, 0, Negative);
}

Uint Numerator(Ureal X) { return Ureals[X].Num; }
Uint Denominator(Ureal X) { return Ureals[X].Den; }
int32_t Base(Ureal X) { return Ureals[X].Rbase; }
bool Is_Negative(Ureal X) { return Ureals[X].Negative; }
bool Is_Zero(Ureal X) { return Uintp::Eq(Ureals[X].Num, Uintp::Uint_0); }
bool Is_Positive(Ureal X) { return !Ureals[X].Negative && !Is_Zero(X); }

Uint Normalized_Numerator(Ureal X) { return Normalized(X).Num; }
Uint Normalized_Denominator(Ureal X) { return Normalized(X).Den; }

Ureal Ureal_0() { return UR_0; }
Ureal Ureal_M_0() { return UR_M_0; }
Ureal Ureal_Half() { return UR_Half; }
Ureal Ureal_Tenth() { return UR_Tenth; }
Ureal Ureal_1() { return UR_1; }
Ureal Ureal_2() { return UR_2; }
Ureal Ureal_10() { return UR_10; }

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

Ureal Abs_Value(Ureal X) {
  Ureal_Entry E = Ureals[X];
  return Store(E.Num, E.Den, E.Rbase, false);
}

Ureal Negate(Ureal X) {
  Ureal_Entry E = Ureals[X];
  return Store(E.Num, E.Den, E.Rbase, !E.Negative);
}

Ureal Add(Ureal Left, Ureal Right) {
  Ureal_Entry L = Ureals[Left], R = Ureals[Right];

  if (L.Rbase != 0 && L.Rbase == R.Rbase) {
    // Exactly in the common base, at the larger exponent.
    Uint Num_L = L.Negative ? Uintp::Negate(L.Num) : L.Num;
    Uint Num_R = R.Negative ? Uintp::Negate(R.Num) : R.Num;
    bool L_Smaller = Uintp::Lt(L.Den, R.Den);
    const Ureal_Entry &A = L_Smaller ? L : R;
    const Ureal_Entry &B = L_Smaller ? R : L;
    Uint A_Num = L_Smaller ? Num_L : Num_R;
    Uint B_Num = L_Smaller ? Num_R : Num_L;
    Uint Shift = Uintp::Subtract(B.Den, A.Den);
    Uint Scale = Base_Power(L.Rbase, Shift);
    Uint Scaled = Uintp::Multiply(A_Num, Scale);
    Uint Num = Uintp::Add(Scaled, B_Num);
    if (Uintp::Eq(Num, Uintp::Uint_0)) return Store(Uintp::Uint_0, Uintp::Uint_1, 0, L.Negative);
    bool Negative = Uintp::Lt(Num, Uintp::Uint_0);
    return Store(Uintp::Abs_Value(Num), B.Den, L.Rbase, Negative);
  }

  Ureal_Entry NL = Normalized(Left);
  Ureal_Entry NR = Normalized(Right);
  Uint Num_L = L.Negative ? Uintp::Negate(NL.Num) : NL.Num;
  Uint Num_R = R.Negative ? Uintp::Negate(NR.Num) : NR.Num;
  Uint P1 = Uintp::Multiply(Num_L, NR.Den);
  Uint P2 = Uintp::Multiply(Num_R, NL.Den);
  Uint Num = Uintp::Add(P1, P2);
  if (Uintp::Eq(Num, Uintp::Uint_0)) return Store(Uintp::Uint_0, Uintp::Uint_1, 0, L.Negative);
  bool Negative = Uintp::Lt(Num, Uintp::Uint_0);
  Uint Magnitude = Uintp::Abs_Value(Num);
  Uint Den = Uintp::Multiply(NL.Den, NR.Den);
  return Store_Normalized(Magnitude, Den, Negative);
}

Ureal Subtract(Ureal Left, Ureal Right) {
  Ureal Negated = Negate(Right);
  return Add(Left, Negated);
}

Ureal Multiply(Ureal Left, Ureal Right) {
  Ureal_Entry L = Ureals[Left], R = Ureals[Right];
  Uint N = Uintp::Multiply(L.Num, R.Num);
  bool Negative = L.Negative != R.Negative;
  Uint Quotient;

  if (L.Rbase == 0 && R.Rbase == 0) {
    Uint Den = Uintp::Multiply(L.Den, R.Den);
    return Store_Normalized(N, Den, Negative);
  }
  if (L.Rbase == 0 || R.Rbase == 0) {
    // One rational, one based.
    const Ureal_Entry &Rat = L.Rbase == 0 ? L : R;
    const Ureal_Entry &Based = L.Rbase == 0 ? R : L;
    if (Divides(Rat.Den, N, Quotient)) return Store(Quotient, Based.Den, Based.Rbase, Negative);
    if (Uintp::Lt(Based.Den, Uintp::Uint_0)) {
      Uint E = Uintp::Negate(Based.Den);
      Uint Scale = Base_Power(Based.Rbase, E);
      Uint P = Uintp::Multiply(N, Scale);
      return Store_Normalized(P, Rat.Den, Negative);
    }
    Uint Scale = Base_Power(Based.Rbase, Based.Den);
    Uint Q = Uintp::Multiply(Rat.Den, Scale);
    return Store_Normalized(N, Q, Negative);
  }
  if (L.Rbase == R.Rbase) {
    Uint Den = Uintp::Add(L.Den, R.Den);
    return Store(N, Den, L.Rbase, Negative);
  }
  // Two bases: the powers go to the numerator or the denominator by the
  // signs of the exponents.
  Uint P = N, Q = Uintp::Uint_1;
  for (const Ureal_Entry *E : {&L, &R}) {
    if (Uintp::Lt(E->Den, Uintp::Uint_0)) {
      Uint Exponent = Uintp::Negate(E->Den);
      Uint Scale = Base_Power(E->Rbase, Exponent);
      P = Uintp::Multiply(P, Scale);
    } else {
      Uint Scale = Base_Power(E->Rbase, E->Den);
      Q = Uintp::Multiply(Q, Scale);
    }
  }
  return Store_Normalized(P, Q, Negative);
}

Ureal Divide(Ureal Left, Ureal Right) {
  Ureal_Entry L = Ureals[Left], R = Ureals[Right];
  pragma_Assert(!Uintp::Eq(R.Num, Uintp::Uint_0));
  bool Negative = L.Negative != R.Negative;
  Uint Quotient;

  if (L.Rbase == 0 && R.Rbase == 0) {
    Uint P = Uintp::Multiply(L.Num, R.Den);
    Uint Q = Uintp::Multiply(L.Den, R.Num);
    return Store_Normalized(P, Q, Negative);
  }
  if (L.Rbase == 0) {
    // Rational by based: L.Num x Rbase_R ** Den_R / (L.Den x R.Num).
    Uint Q = Uintp::Multiply(R.Num, L.Den);
    if (Divides(Q, L.Num, Quotient)) {
      Uint Den = Uintp::Negate(R.Den);
      return Store(Quotient, Den, R.Rbase, Negative);
    }
    if (Uintp::Lt(R.Den, Uintp::Uint_0)) {
      Uint E = Uintp::Negate(R.Den);
      Uint Scale = Base_Power(R.Rbase, E);
      Uint Scaled = Uintp::Multiply(Scale, R.Num);
      Uint Den = Uintp::Multiply(Scaled, L.Den);
      return Store_Normalized(L.Num, Den, Negative);
    }
    Uint Scale = Base_Power(R.Rbase, R.Den);
    Uint P = Uintp::Multiply(L.Num, Scale);
    Uint Den = Uintp::Multiply(R.Num, L.Den);
    return Store_Normalized(P, Den, Negative);
  }

  if (Divides(R.Num, L.Num, Quotient)) {
    if (R.Rbase == L.Rbase) {
      Uint Den = Uintp::Subtract(L.Den, R.Den);
      return Store(Quotient, Den, L.Rbase, Negative);
    }
    if (R.Rbase == 0) {
      Uint Num = Uintp::Multiply(Quotient, R.Den);
      return Store(Num, L.Den, L.Rbase, Negative);
    }
    if (Uintp::Lt(R.Den, Uintp::Uint_0)) {
      Uint E_R = Uintp::Negate(R.Den);
      if (Uintp::Lt(L.Den, Uintp::Uint_0)) {
        Uint E_L = Uintp::Negate(L.Den);
        Uint Scale_L = Base_Power(L.Rbase, E_L);
        Uint Num = Uintp::Multiply(Quotient, Scale_L);
        Uint Den = Base_Power(R.Rbase, E_R);
        return Store(Num, Den, 0, Negative);
      }
      Uint Scale_L = Base_Power(L.Rbase, L.Den);
      Uint Scale_R = Base_Power(R.Rbase, E_R);
      Uint Den = Uintp::Multiply(Scale_L, Scale_R);
      return Store(Quotient, Den, 0, Negative);
    }
    Uint Scale_R = Base_Power(R.Rbase, R.Den);
    Uint Num = Uintp::Multiply(Quotient, Scale_R);
    return Store(Num, L.Den, L.Rbase, Negative);
  }

  // Based by anything, not dividing: the powers go to the numerator or the
  // denominator by the signs of the exponents.
  Uint P = L.Num, Q = R.Num;
  if (Uintp::Lt(L.Den, Uintp::Uint_0)) {
    Uint E = Uintp::Negate(L.Den);
    Uint Scale = Base_Power(L.Rbase, E);
    P = Uintp::Multiply(P, Scale);
  } else {
    Uint Scale = Base_Power(L.Rbase, L.Den);
    Q = Uintp::Multiply(Q, Scale);
  }
  if (R.Rbase == 0) {
    P = Uintp::Multiply(P, R.Den);
  } else if (Uintp::Lt(R.Den, Uintp::Uint_0)) {
    Uint E = Uintp::Negate(R.Den);
    Uint Scale = Base_Power(R.Rbase, E);
    Q = Uintp::Multiply(Q, Scale);
  } else {
    Uint Scale = Base_Power(R.Rbase, R.Den);
    P = Uintp::Multiply(P, Scale);
  }
  return Store_Normalized(P, Q, Negative);
}

Ureal Power(Ureal X, Uint N) {
  Ureal_Entry E_X = Ureals[X];
  Uint E = Uintp::Abs_Value(N);
  bool Negative = E_X.Negative && Is_Odd(E);
  if (Uintp::Lt(N, Uintp::Uint_0)) {
    pragma_Assert(!Uintp::Eq(E_X.Num, Uintp::Uint_0));
    Ureal_Entry F = Normalized(X);
    Uint Num = Uintp::Power(F.Den, E);
    Uint Den = Uintp::Power(F.Num, E);
    return Store(Num, Den, 0, Negative);
  }
  Uint Num = Uintp::Power(E_X.Num, E);
  if (E_X.Rbase == 0) {
    Uint Den = Uintp::Power(E_X.Den, E);
    return Store(Num, Den, 0, Negative);
  }
  Uint Den = Uintp::Multiply(E_X.Den, E);
  return Store(Num, Den, E_X.Rbase, Negative);
}

Ureal Add_Uint_Ureal(Uint Left, Ureal Right) { return Add(From_Uint(Left), Right); }
Ureal Add_Ureal_Uint(Ureal Left, Uint Right) { return Add(Left, From_Uint(Right)); }

Ureal Subtract_Uint_Ureal(Uint Left, Ureal Right) {
  Ureal L = From_Uint(Left);
  Ureal Negated = Negate(Right);
  return Add(L, Negated);
}

Ureal Subtract_Ureal_Uint(Ureal Left, Uint Right) {
  Uint Negated = Uintp::Negate(Right);
  return Add(Left, From_Uint(Negated));
}

Ureal Multiply_Uint_Ureal(Uint Left, Ureal Right) { return Multiply(From_Uint(Left), Right); }
Ureal Multiply_Ureal_Uint(Ureal Left, Uint Right) { return Multiply(Left, From_Uint(Right)); }
Ureal Divide_Uint_Ureal(Uint Left, Ureal Right) { return Divide(From_Uint(Left), Right); }
Ureal Divide_Ureal_Uint(Ureal Left, Uint Right) { return Divide(Left, From_Uint(Right)); }

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

bool Lt(Ureal Left, Ureal Right) {
  if (Left == Right) return false;
  if (Is_Zero(Left)) return Is_Positive(Right);
  if (Is_Zero(Right)) return Is_Negative(Left);
  bool L_Negative = Is_Negative(Left);
  if (L_Negative != Is_Negative(Right)) return L_Negative;

  Ureal_Entry L = Ureals[Left], R = Ureals[Right];
  switch (Estimated_Order(L, R)) {
  case LESS:
    return !L_Negative;
  case GREATER:
    return L_Negative;
  case EQUAL:
    return false;
  case UNKNOWN:
    break;
  }

  // Exactly, on copies scaled alike and normalised; everything made here is
  // given back.
  Uintp::Save_Mark UM = Uintp::Mark();
  Ureal RM = Mark();
  Ureal Copy_L = Store(L.Num, L.Den, L.Rbase, L.Negative);
  Ureal Copy_R = Store(R.Num, R.Den, R.Rbase, R.Negative);
  Scale_To_Common_Exponent(L, R);
  Ureals[Copy_L].Den = L.Den;
  Ureals[Copy_R].Den = R.Den;
  Fraction FL = Normalize(L.Num, L.Den, L.Rbase);
  Fraction FR = Normalize(R.Num, R.Den, R.Rbase);
  Uint Cross_L = Uintp::Multiply(FL.Num, FR.Den);
  Uint Cross_R = Uintp::Multiply(FR.Num, FL.Den);
  bool Result = L_Negative ? Uintp::Gt(Cross_L, Cross_R) : Uintp::Lt(Cross_L, Cross_R);
  Uintp::Release(UM);
  Release(RM);
  return Result;
}

bool Ne(Ureal Left, Ureal Right) {
  if (Left == Right) return false;
  if (Left == No_Ureal || Right == No_Ureal) return true;
  Ureal_Entry L = Ureals[Left], R = Ureals[Right];
  Order O = Estimated_Order(L, R);
  if (O == LESS || O == GREATER) return true;
  if (Is_Zero(Left)) return !Is_Zero(Right);
  if (Is_Zero(Right)) return true;
  if (O == EQUAL) return L.Negative != R.Negative;

  // Exactly: the normalised forms, after scaling values of one base alike
  // (which keeps equal values equal and spares the powers of the full
  // exponents).
  Uintp::Save_Mark UM = Uintp::Mark();
  Ureal RM = Mark();
  Scale_To_Common_Exponent(L, R);
  Fraction FL = Normalize(L.Num, L.Den, L.Rbase);
  Fraction FR = Normalize(R.Num, R.Den, R.Rbase);
  bool Result =
      L.Negative != R.Negative || !Uintp::Eq(FL.Num, FR.Num) || !Uintp::Eq(FL.Den, FR.Den);
  Uintp::Release(UM);
  Release(RM);
  return Result;
}

bool Eq(Ureal Left, Ureal Right) { return !Ne(Left, Right); }
bool Le(Ureal Left, Ureal Right) { return !Lt(Right, Left); }
bool Gt(Ureal Left, Ureal Right) { return Lt(Right, Left); }
bool Ge(Ureal Left, Ureal Right) { return !Lt(Left, Right); }
bool Same(Ureal Left, Ureal Right) { return Left == Right; }
Ureal Max(Ureal Left, Ureal Right) { return Ge(Left, Right) ? Left : Right; }
Ureal Min(Ureal Left, Ureal Right) { return Le(Left, Right) ? Left : Right; }

// ---------------------------------------------------------------------------
// Conversions to integers and output
// ---------------------------------------------------------------------------

Uint Round_To_Uint(Ureal X) {
  Ureal_Entry F = Normalized(X);
  Uint Half = Uintp::Divide(F.Den, Uintp::Uint_2);
  Uint Sum = Uintp::Add(F.Num, Half);
  Uint Result = Uintp::Divide(Sum, F.Den);
  return F.Negative ? Uintp::Negate(Result) : Result;
}

Uint Truncate_To_Uint(Ureal X) {
  Ureal_Entry F = Normalized(X);
  Uint Result = Uintp::Divide(F.Num, F.Den);
  return F.Negative ? Uintp::Negate(Result) : Result;
}

void Write(Ureal X) {
  Ureal_Entry E = Ureals[X];
  if (E.Negative) Output::Write_String("(-");

  if (E.Rbase == 10) {
    // Num / 10 ** Den with one digit after the point and an exponent.
    Uintp::Write(Uintp::Divide(E.Num, Uintp::Uint_10), Uintp::AUTO);
    Output::Write_Char('.');
    Uintp::Write(Uintp::Remainder(E.Num, Uintp::Uint_10), Uintp::AUTO);
    Output::Write_Char('E');
    Uintp::Write(Uintp::Subtract(Uintp::Uint_1, E.Den), Uintp::AUTO);
  } else if (E.Rbase != 0) {
    if (Uintp::Eq(E.Num, Uintp::Uint_1)) {
      Output::Write_Int(E.Rbase);
      Output::Write_String("#1.0#E");
      Uintp::Write(Uintp::Negate(E.Den), Uintp::AUTO);
    } else {
      Output::Write_Char('(');
      Uintp::Write(E.Num, Uintp::DECIMAL);
      Output::Write_String(".0*");
      Output::Write_Int(E.Rbase);
      Output::Write_String("**");
      if (Uintp::Le(E.Den, Uintp::Uint_0)) {
        Uintp::Write(Uintp::Negate(E.Den), Uintp::DECIMAL);
      } else {
        Output::Write_String("(-");
        Uintp::Write(E.Den, Uintp::DECIMAL);
        Output::Write_Char(')');
      }
      Output::Write_Char(')');
    }
  } else if (Uintp::Eq(E.Den, Uintp::Uint_1)) {
    Uintp::Write(E.Num, Uintp::DECIMAL);
    Output::Write_String(".0");
  } else {
    Output::Write_Char('(');
    Uintp::Write(E.Num, Uintp::DECIMAL);
    Output::Write_String(".0/");
    Uintp::Write(E.Den, Uintp::DECIMAL);
    Output::Write_String(".0)");
  }

  if (E.Negative) Output::Write_Char(')');
}

// ---------------------------------------------------------------------------
// Tree file
// ---------------------------------------------------------------------------

void Tree_Write() {
  Ureals.Tree_Write();
  for (Ureal V : {UR_0, UR_Tenth, UR_Half, UR_1, UR_2, UR_10})
    Tree_IO::Tree_Write_Int(V);
}

void Tree_Read() {
  Ureals.Tree_Read();
  for (Ureal *V : {&UR_0, &UR_Tenth, &UR_Half, &UR_1, &UR_2, &UR_10})
    *V = Tree_IO::Tree_Read_Int();
  Normalized_Real = No_Ureal;
}

} // namespace Urealp
