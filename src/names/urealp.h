// Urealp: universal reals, the exact rationals of real literals and static
// real values.
//
// A value is one identifier, an entry of the table Ureals holding a
// numerator, a denominator, a base and a sign. With base 0 the value is the
// rational Num / Den (Den > 0, not necessarily reduced); with a base 2 .. 16
// it is Num / Base ** Den, Den being an exponent of either sign, so that a
// decimal literal with a large exponent stays small. The sign is kept apart
// (Num is never negative), so there is a minus zero, equal to zero but
// keeping its flag. Entries are never shared or changed: compare values with
// Eq, identifiers with Same. All arithmetic is exact.
#pragma once

#include "driver/types.h"
#include "names/uintp.h"
#include "tree/table.h"

#include <cstdint>

namespace Urealp {

struct Ureal_Entry {
  Uint Num;      // numerator, never negative
  Uint Den;      // denominator (Rbase = 0) or exponent of Rbase
  int32_t Rbase; // 0 for a rational value, else the base 2 .. 16
  bool Negative;
};

using Ureals_Table = Growable_Table<Ureal_Entry, Ureal, Ureal_Low_Bound + 1, 2'000, 100>;
extern Ureals_Table Ureals;

// The normalisation cache: the last real whose normalised form was asked
// for (No_Ureal when empty) and that form (Rbase 0).
extern Ureal Normalized_Real;
extern Ureal_Entry Normalized_Entry;

// Decimal logarithms of the bases 2 .. 16 (entries 0 and 1 unused).
extern const double Logs[17];

// Once per run, right after Uintp::Initialize: empties Ureals and makes the
// seven constants below (the entries 600 000 001 .. 600 000 007).
void Initialize();

// The tree file's section of the universal reals: Ureals, then as integers
// Ureal_0, Ureal_Tenth, Ureal_Half, Ureal_1, Ureal_2 and Ureal_10 (minus
// zero is not written). Tree_Read takes back what Tree_Write wrote and
// empties the normalisation cache.
void Tree_Write();
void Tree_Read();

// The last index of Ureals, and the release to it: gives back every real
// made since.
Ureal Mark();
void Release(Ureal M);

// ---------------------------------------------------------------------------
// Construction and access
// ---------------------------------------------------------------------------

// A new entry; a negative Num is stored as its magnitude with Negative set,
// whatever Negative says.
Ureal From_Components(Uint Num, Uint Den, int32_t Rbase = 0, bool Negative = false);

// |U| / 1, rational, negative when U < 0.
Ureal From_Uint(Uint U);

Uint Numerator(Ureal X);
Uint Denominator(Ureal X);
int32_t Base(Ureal X);
bool Is_Negative(Ureal X); // True for minus zero too
bool Is_Zero(Ureal X);
bool Is_Positive(Ureal X); // not negative and not zero

// The value as a reduced fraction with a positive denominator, the sign apart.
Uint Normalized_Numerator(Ureal X);
Uint Normalized_Denominator(Ureal X);

// The constants, in the order Initialize makes them.
Ureal Ureal_0();     // 0 / 1
Ureal Ureal_M_0();   // minus zero
Ureal Ureal_Half();  // 1 / 2 ** 1
Ureal Ureal_Tenth(); // 1 / 10 ** 1
Ureal Ureal_1();     // 1 / 1
Ureal Ureal_2();     // 1 / 2 ** -1
Ureal Ureal_10();    // 1 / 10 ** -1

// ---------------------------------------------------------------------------
// Arithmetic, each result a new entry
// ---------------------------------------------------------------------------

Ureal Abs_Value(Ureal X);
Ureal Negate(Ureal X); // the negation of zero is minus zero
// A zero sum takes the sign flag of Left: 0.5 + (-0.5) is zero and
// (-0.5) + 0.5 minus zero.
Ureal Add(Ureal Left, Ureal Right);
Ureal Subtract(Ureal Left, Ureal Right);
Ureal Multiply(Ureal Left, Ureal Right);
// A zero divisor raises the internal assertion failure.
Ureal Divide(Ureal Left, Ureal Right);
// X ** N; a zero X with a negative N raises the internal assertion failure.
Ureal Power(Ureal X, Uint N);

Ureal Add_Uint_Ureal(Uint Left, Ureal Right);
Ureal Add_Ureal_Uint(Ureal Left, Uint Right);
Ureal Subtract_Uint_Ureal(Uint Left, Ureal Right);
Ureal Subtract_Ureal_Uint(Ureal Left, Uint Right);
Ureal Multiply_Uint_Ureal(Uint Left, Ureal Right);
Ureal Multiply_Ureal_Uint(Ureal Left, Uint Right);
Ureal Divide_Uint_Ureal(Uint Left, Ureal Right);
Ureal Divide_Ureal_Uint(Ureal Left, Uint Right);

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

// Zero and minus zero are equal; No_Ureal equals only itself (Eq, Ne and
// Same are the only operations that accept it).
bool Eq(Ureal Left, Ureal Right);
bool Ne(Ureal Left, Ureal Right);
bool Lt(Ureal Left, Ureal Right);
bool Le(Ureal Left, Ureal Right);
bool Gt(Ureal Left, Ureal Right);
bool Ge(Ureal Left, Ureal Right);
bool Same(Ureal Left, Ureal Right); // the same identifier
Ureal Max(Ureal Left, Ureal Right); // Left when Left >= Right
Ureal Min(Ureal Left, Ureal Right); // Left when Left <= Right

// ---------------------------------------------------------------------------
// Conversions to integers and output
// ---------------------------------------------------------------------------

// The nearest integer, halves away from zero.
Uint Round_To_Uint(Ureal X);
// Toward zero.
Uint Truncate_To_Uint(Ureal X);

// Writes X on the current output in a source-like form: 1.5E0, 2#1.0#E-1,
// (3.0*2**5), (7.0/3.0), a negative value as (-...).
void Write(Ureal X);

} // namespace Urealp
