// Uintp: universal integers, the integers of any size that the front end
// computes with at compile time (literals, static values, sizes, bounds and
// the parts of universal reals).
//
// A value is one 32-bit identifier. Values of magnitude up to 32 767 are
// stored directly in the identifier (Uint_Direct_Bias + value); every other
// value is an entry of the table Uints naming a run of digits in Udigits,
// base 32 768, most significant first, the first digit carrying the sign.
// Entries are never shared or changed: equal values may have different
// identifiers, so values are compared with Eq, never by identifier.
//
// Temporaries are given back in bulk: take a Mark, compute, then Release to
// it, or keep one or two results with Release_And_Save(_Pair). The values
// made by Initialize and the cached powers of 2 and 10 lie below release
// floors and are never given back. An identifier made after a mark must not
// be used once its maker has released to that mark.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>
#include <span>

namespace Uintp {

// The digit base.
constexpr int32_t Base = 32'768;

// Direct values: -32 767 .. 32 767, at Uint_Direct_Bias + value.
constexpr Uint Uint_Direct_Bias = Uint_Low_Bound + Base;          // 500 032 768
constexpr Uint Uint_Direct_First = Uint_Direct_Bias - (Base - 1); // 500 000 001
constexpr Uint Uint_Direct_Last = Uint_Direct_Bias + (Base - 1);  // 500 065 535
// The first identifier of a table value.
constexpr Uint Uint_Table_Start = Uint_Direct_Last + 1; // 500 065 536

constexpr Uint Uint_Minus_1 = Uint_Direct_Bias - 1;
constexpr Uint Uint_0 = Uint_Direct_Bias;
constexpr Uint Uint_1 = Uint_Direct_Bias + 1;
constexpr Uint Uint_2 = Uint_Direct_Bias + 2;
constexpr Uint Uint_3 = Uint_Direct_Bias + 3;
constexpr Uint Uint_4 = Uint_Direct_Bias + 4;
constexpr Uint Uint_5 = Uint_Direct_Bias + 5;
constexpr Uint Uint_6 = Uint_Direct_Bias + 6;
constexpr Uint Uint_7 = Uint_Direct_Bias + 7;
constexpr Uint Uint_8 = Uint_Direct_Bias + 8;
constexpr Uint Uint_9 = Uint_Direct_Bias + 9;
constexpr Uint Uint_10 = Uint_Direct_Bias + 10;
constexpr Uint Uint_12 = Uint_Direct_Bias + 12;
constexpr Uint Uint_15 = Uint_Direct_Bias + 15;
constexpr Uint Uint_16 = Uint_Direct_Bias + 16;
constexpr Uint Uint_24 = Uint_Direct_Bias + 24;
constexpr Uint Uint_32 = Uint_Direct_Bias + 32;
constexpr Uint Uint_63 = Uint_Direct_Bias + 63;
constexpr Uint Uint_64 = Uint_Direct_Bias + 64;
constexpr Uint Uint_128 = Uint_Direct_Bias + 128;

// Whether U is stored in its identifier (no table access needed).
constexpr bool Is_Direct(Uint U) { return U <= Uint_Direct_Last; }

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

struct Uint_Entry {
  int32_t Digit_Count; // at least 2
  int32_t Loc;         // index in Udigits of the most significant digit
};

using Uints_Table = Growable_Table<Uint_Entry, Uint, Uint_Table_Start, 20'000, 100>;
using Udigits_Table = Growable_Table<int32_t, int32_t, 0, 50'000, 100>;
extern Uints_Table Uints;
extern Udigits_Table Udigits;

// ---------------------------------------------------------------------------
// Unit state
// ---------------------------------------------------------------------------

// The Uints of -2 147 483 648 and 2 147 483 647. Uint_Int_First is Uint_0
// until Initialize, which To_Int and Is_In_Int_Range take as "never
// initialised".
extern Uint Uint_Int_First;
extern Uint Uint_Int_Last;

// 2 ** N and 10 ** N for N = 0 .. 64, filled by Power in increasing N; the
// Set counts are the highest N filled.
constexpr int32_t Max_Cached_Power = 64;
extern Uint Uint_Power_2[Max_Cached_Power + 1];
extern Uint Uint_Power_10[Max_Cached_Power + 1];
extern int32_t Uint_Power_2_Set;
extern int32_t Uint_Power_10_Set;

// The release floors: last indexes of Uints and Udigits below which Release
// never cuts.
extern Uint Uints_Min;
extern int32_t Udigits_Min;

// Counts the releases that gave back anything (Release, and the release of
// Release_And_Save and Release_And_Save_Pair), and every Initialize. A user
// that keeps identifiers of values made by someone else's computation (a
// cache) compares it with the count it saw, to know that those values may
// have been given back.
extern uint64_t Release_Generation;

// The text made by Image: positions 1 .. Image_Length (element 0 unused).
// At most 27 characters of the text are kept, then "E" and the count of the
// characters left out; the buffer holds that count for any value.
constexpr int32_t Image_Buffer_Max = 27 + 1 + 19;
extern char Image_Buffer[Image_Buffer_Max + 1];
extern int32_t Image_Length;

enum Output_Format : uint8_t { HEX, DECIMAL, AUTO };
inline constexpr const char *Output_Format_Image[] = {"HEX", "DECIMAL", "AUTO"};

// The last indexes of Uints and Udigits when the mark was taken.
struct Save_Mark {
  Uint Save_Uint;
  int32_t Save_Udigit;
};

struct Uint_Pair {
  Uint First;
  Uint Second;
};

// ---------------------------------------------------------------------------
// Set-up and temporaries
// ---------------------------------------------------------------------------

// Once per run, before any value is made: empties both tables, makes
// Uint_Int_First and Uint_Int_Last, resets the power caches to 2 ** 0 and
// 10 ** 0, and sets the release floors above those values.
void Initialize();

// The tree file's section of the universal integers: Uints, Udigits, then
// as integers Uint_Int_First, Uint_Int_Last, Uint_Power_2_Set,
// Uint_Power_10_Set, Uints_Min, Udigits_Min, and the cached powers of 2 and
// of 10 up to their Set counts. Tree_Read takes back what Tree_Write wrote
// and counts as a release, since every value may have changed.
void Tree_Write();
void Tree_Read();

Save_Mark Mark();

// Gives back every entry and digit made since M, but never below the floors.
void Release(Save_Mark M);

// Releases to M and keeps U (which may have been made after M); returns an
// identifier of the same value, a new one when U is a table value.
Uint Release_And_Save(Save_Mark M, Uint U);

// The same for two values; the results are in the order of the arguments.
Uint_Pair Release_And_Save_Pair(Save_Mark M, Uint U1, Uint U2);

// ---------------------------------------------------------------------------
// Conversions and digit access
// ---------------------------------------------------------------------------

Uint From_Int(int32_t V);

// U must lie in -2 147 483 648 .. 2 147 483 647 (else the internal
// assertion failure).
int32_t To_Int(Uint U);
bool Is_In_Int_Range(Uint U);

// The value that Digits (magnitudes, most significant first) spell in base
// 32 768, negated when Negative. Leading zeros are dropped; a value of one
// significant digit is direct; there is no negative zero.
Uint Vector_To_Uint(std::span<const int32_t> Digits, bool Negative);

// The number of digits of U: 1 for a direct value.
int32_t N_Digits(Uint U);

// The least significant digit of U (for a direct value, the value itself).
int32_t Least_Sig_Digit(Uint U);

// Copies the N_Digits (U) digits of U into Vec, the first with its sign (a
// direct value gives its value).
void Init_Operand(Uint U, std::span<int32_t> Vec);

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

bool Eq(Uint Left, Uint Right);
bool Ne(Uint Left, Uint Right);
bool Lt(Uint Left, Uint Right);
bool Le(Uint Left, Uint Right);
bool Gt(Uint Left, Uint Right);
bool Ge(Uint Left, Uint Right);
// Max returns Right when Left < Right, else Left; Min returns Right when
// Right < Left, else Left: both return Left for equal values.
Uint Max(Uint Left, Uint Right);
Uint Min(Uint Left, Uint Right);

bool Eq_Int_Uint(int32_t Left, Uint Right);
bool Eq_Uint_Int(Uint Left, int32_t Right);
bool Ne_Int_Uint(int32_t Left, Uint Right);
bool Ne_Uint_Int(Uint Left, int32_t Right);
bool Lt_Int_Uint(int32_t Left, Uint Right);
bool Lt_Uint_Int(Uint Left, int32_t Right);
bool Le_Int_Uint(int32_t Left, Uint Right);
bool Le_Uint_Int(Uint Left, int32_t Right);
bool Gt_Int_Uint(int32_t Left, Uint Right);
bool Gt_Uint_Int(Uint Left, int32_t Right);
bool Ge_Int_Uint(int32_t Left, Uint Right);
bool Ge_Uint_Int(Uint Left, int32_t Right);
Uint Max_Int_Uint(int32_t Left, Uint Right);
Uint Max_Uint_Int(Uint Left, int32_t Right);
Uint Min_Int_Uint(int32_t Left, Uint Right);
Uint Min_Uint_Int(Uint Left, int32_t Right);

// ---------------------------------------------------------------------------
// Size estimates
// ---------------------------------------------------------------------------

// Bounds on the number of decimal digits of U: Hi is no smaller, Lo no
// larger. 5 and 1 for a direct value; 5 x Digit_Count and
// 4 x Digit_Count - 3 for a table value.
int64_t Decimal_Digits_Hi(Uint U);
int64_t Decimal_Digits_Lo(Uint U);

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

// Puts the text of U into Image_Buffer and its length into Image_Length.
// HEX writes 16#...# with the hex digits grouped by four from the most
// significant; DECIMAL the decimal digits; AUTO chooses hex for magnitudes of
// at least 65 536 that are a power of two or one less, else decimal. A text
// longer than 27 characters keeps its first 27 followed by "E" and the
// number of characters left out.
void Image(Uint U, Output_Format Format = AUTO);

// Writes the whole text of U on the current output.
void Write(Uint U, Output_Format Format = AUTO);

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

Uint Negate(Uint U);
Uint Abs_Value(Uint U);
Uint Add(Uint Left, Uint Right);
Uint Subtract(Uint Left, Uint Right);
Uint Multiply(Uint Left, Uint Right);
// Truncates toward zero; a zero divisor raises the internal assertion
// failure.
Uint Divide(Uint Left, Uint Right);
// Left - (Left / Right) x Right: the sign of Left.
Uint Remainder(Uint Left, Uint Right);
// The value congruent to Left modulo Right with the sign of Right.
Uint Modulo(Uint Left, Uint Right);
// Left ** Right for Right >= 0; 0 ** 0 is 1. 2 ** N and 10 ** N for
// N <= 64 come from the caches (the same identifier every time).
Uint Power(Uint Left, Uint Right);
// The greatest common divisor of U >= V >= 0.
Uint Gcd(Uint U, Uint V);

Uint Add_Int_Uint(int32_t Left, Uint Right);
Uint Add_Uint_Int(Uint Left, int32_t Right);
Uint Subtract_Int_Uint(int32_t Left, Uint Right);
Uint Subtract_Uint_Int(Uint Left, int32_t Right);
Uint Multiply_Int_Uint(int32_t Left, Uint Right);
Uint Multiply_Uint_Int(Uint Left, int32_t Right);
Uint Divide_Int_Uint(int32_t Left, Uint Right);
Uint Divide_Uint_Int(Uint Left, int32_t Right);
Uint Remainder_Int_Uint(int32_t Left, Uint Right);
Uint Remainder_Uint_Int(Uint Left, int32_t Right);
Uint Modulo_Int_Uint(int32_t Left, Uint Right);
Uint Modulo_Uint_Int(Uint Left, int32_t Right);
Uint Power_Int_Uint(int32_t Left, Uint Right);
Uint Power_Uint_Int(Uint Left, int32_t Right);
Uint Power_Int_Int(int32_t Left, int32_t Right);

// ---------------------------------------------------------------------------
// Internal operations of the arithmetic, exposed for their own checks
// ---------------------------------------------------------------------------

// A 32-bit integer congruent to |U| modulo 32 768 - Sign (Sign is 1 or -1);
// never negative for Sign = 1.
int32_t Sum_Digits(Uint U, int32_t Sign);

// A 32-bit integer congruent to |U| modulo 2 ** 30 - Sign; never negative
// for Sign = 1.
int32_t Sum_Double_Digits(Uint U, int32_t Sign);

// The leading parts of L >= R for the Lehmer steps of Gcd: L's two leading
// digits, and R's digits at the same places.
struct Int_Pair {
  int32_t First;
  int32_t Second;
};
Int_Pair Most_Significant_Digits(Uint Left, Uint Right);

// The greatest common divisor of two machine integers A >= B >= 0.
int32_t Int_Gcd(int32_t A, int32_t B);

} // namespace Uintp
