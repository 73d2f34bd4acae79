#include "names/uintp.h"

#include "driver/output.h"
#include "driver/tree_io.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace Uintp {

Uints_Table Uints("Uints");
Udigits_Table Udigits("Udigits");

Uint Uint_Int_First = Uint_0;
Uint Uint_Int_Last = Uint_0;
Uint Uint_Power_2[Max_Cached_Power + 1];
Uint Uint_Power_10[Max_Cached_Power + 1];
int32_t Uint_Power_2_Set = 0;
int32_t Uint_Power_10_Set = 0;
Uint Uints_Min = Uint_Table_Start - 1;
int32_t Udigits_Min = -1;
uint64_t Release_Generation = 0;
char Image_Buffer[Image_Buffer_Max + 1];
int32_t Image_Length = 0;

namespace {

constexpr int32_t Max_Digit = Base - 1;

constexpr int32_t Direct_Value(Uint U) { return U - Uint_Direct_Bias; }

// Checked access (in the checked build an identifier above Last, one that was
// given back, is an internal error).
int32_t *Digit_Ptr(int32_t Index) { return &Udigits[Index]; }
Uint_Entry &Entry(Uint U) { return Uints[U]; }

// Raw access, also above Last: the saves read a value that their release has
// just cut off before copying it back.
int32_t *Raw_Digit_Ptr(int32_t Index) { return Udigits.First_Element() + Index; }
Uint_Entry &Raw_Entry(Uint U) { return Uints.First_Element()[U - Uint_Table_Start]; }

// A working digit vector, indexed from 1 as the algorithms count. Vectors of
// a few digits, by far the most frequent, stay on the stack.
class Digit_Vector {
public:
  explicit Digit_Vector(int32_t Count) : N(Count) {
    if (Count > Inline_Size) {
      Heap.reset(new int32_t[static_cast<size_t>(Count)]());
      P = Heap.get();
    } else {
      std::fill(Inline, Inline + Inline_Size, 0);
      P = Inline;
    }
  }
  Digit_Vector(const Digit_Vector &) = delete;
  Digit_Vector &operator=(const Digit_Vector &) = delete;

  int32_t &operator()(int32_t I) { return P[I - 1]; }
  int32_t *Data() { return P; }
  int32_t Length() const { return N; }
  std::span<const int32_t> All() const { return {P, static_cast<size_t>(N)}; }

private:
  static constexpr int32_t Inline_Size = 12;
  int32_t Inline[Inline_Size];
  std::unique_ptr<int32_t[]> Heap;
  int32_t *P;
  int32_t N;
};

// Read-only view of the digits of a value in place (a direct value is its one
// signed digit). Valid until the next value is made.
class Digit_View {
public:
  explicit Digit_View(Uint U) {
    if (Is_Direct(U)) {
      Count = 1;
      Single = Direct_Value(U);
      P = &Single;
    } else {
      const Uint_Entry &E = Entry(U);
      Count = E.Digit_Count;
      P = Digit_Ptr(E.Loc);
    }
  }
  Digit_View(const Digit_View &) = delete;
  Digit_View &operator=(const Digit_View &) = delete;

  int32_t operator()(int32_t I) const { return P[I - 1]; }
  int32_t Count;

private:
  const int32_t *P;
  int32_t Single = 0;
};

int32_t First_Digit(Uint U) { return Is_Direct(U) ? Direct_Value(U) : *Digit_Ptr(Entry(U).Loc); }
bool Is_Negative(Uint U) { return First_Digit(U) < 0; }

// Copies the digit magnitudes of U into Dest [0 .. N_Digits (U)).
void Load_Magnitude(Uint U, int32_t *Dest) {
  if (Is_Direct(U)) {
    Dest[0] = std::abs(Direct_Value(U));
    return;
  }
  const Uint_Entry &E = Entry(U);
  std::memcpy(Dest, Digit_Ptr(E.Loc), static_cast<size_t>(E.Digit_Count) * sizeof(int32_t));
  Dest[0] = std::abs(Dest[0]);
}

// Appends Count digits to Udigits and returns the index of the first. The
// table grows exactly as it would by one Increment_Last per digit (one growth,
// and one trace line, each time Last passes Max), in a few steps.
int32_t Append_Digits(int32_t Count) {
  if (int64_t(Udigits.Last()) + Count > INT32_MAX) throw std::bad_alloc();
  int32_t First = Udigits.Last() + 1;
  int32_t Remaining = Count;
  while (Remaining > 0) {
    if (Udigits.Last() == Udigits.Max()) {
      Udigits.Increment_Last();
      Remaining--;
    } else {
      int32_t Step = std::min(Remaining, Udigits.Max() - Udigits.Last());
      Udigits.Set_Last(Udigits.Last() + Step);
      Remaining -= Step;
    }
  }
  return First;
}

// Appends an entry for Count digits and room for its digits; returns it.
Uint New_Entry(int32_t Count) {
  Uints.Increment_Last();
  Uint U = Uints.Last();
  Uints[U] = Uint_Entry{Count, Udigits.Last() + 1};
  Append_Digits(Count);
  return U;
}

// A copy of the table value U on top of both tables, its first digit negated
// when Negate. The source may lie above Last (a save after a release): the
// copy then lands at or below it and the digits move forward.
Uint Copy_Entry(Uint U, bool Negate) {
  Uint_Entry Source = Raw_Entry(U);
  Uint Copy = New_Entry(Source.Digit_Count);
  int32_t To = Uints[Copy].Loc;
  std::memmove(Digit_Ptr(To), Raw_Digit_Ptr(Source.Loc),
               static_cast<size_t>(Source.Digit_Count) * sizeof(int32_t));
  if (Negate) *Digit_Ptr(To) = -*Digit_Ptr(To);
  return Copy;
}

Uint Copy_To_Top(Uint U) { return Is_Direct(U) ? U : Copy_Entry(U, false); }

// ---------------------------------------------------------------------------
// Fast multiplication of long operands
// ---------------------------------------------------------------------------

// Below this many digits in the shorter operand the product is formed digit by
// digit; above, by splitting both operands in halves (three half-size
// products instead of four). Both give the same digits.
constexpr size_t Karatsuba_Threshold = 48;

// Little-endian base-32 768 digits.
using Limbs = std::vector<uint32_t>;

void Trim(Limbs &X) {
  while (!X.empty() && X.back() == 0)
    X.pop_back();
}

// R [0 .. NA + NB) := A × B, column by column with 64-bit sums.
void Multiply_Columns(const uint32_t *A, size_t NA, const uint32_t *B, size_t NB, uint32_t *R) {
  uint64_t Carry = 0;
  for (size_t K = 0; K + 1 < NA + NB; K++) {
    uint64_t Sum = Carry;
    size_t I_First = K >= NB ? K - NB + 1 : 0;
    size_t I_Last = std::min(K, NA - 1);
    for (size_t I = I_First; I <= I_Last; I++)
      Sum += uint64_t(A[I]) * B[K - I];
    R[K] = static_cast<uint32_t>(Sum & Max_Digit);
    Carry = Sum >> 15;
  }
  R[NA + NB - 1] = static_cast<uint32_t>(Carry);
}

Limbs Add_Limbs(const uint32_t *A, size_t NA, const uint32_t *B, size_t NB) {
  if (NA < NB) {
    std::swap(A, B);
    std::swap(NA, NB);
  }
  Limbs S(NA + 1);
  uint32_t Carry = 0;
  for (size_t I = 0; I < NA; I++) {
    uint32_t T = A[I] + (I < NB ? B[I] : 0) + Carry;
    S[I] = T & Max_Digit;
    Carry = T >> 15;
  }
  S[NA] = Carry;
  return S;
}

// X -= Y, for X >= Y.
void Subtract_Limbs(Limbs &X, const Limbs &Y) {
  int32_t Borrow = 0;
  size_t I = 0;
  for (; I < Y.size(); I++) {
    if (I >= X.size()) {
      pragma_Assert(Y[I] == 0);
      continue;
    }
    int32_t T = int32_t(X[I]) - int32_t(Y[I]) - Borrow;
    Borrow = T < 0;
    X[I] = static_cast<uint32_t>(T + (Borrow ? Base : 0));
  }
  for (; Borrow != 0 && I < X.size(); I++) {
    int32_t T = int32_t(X[I]) - Borrow;
    Borrow = T < 0;
    X[I] = static_cast<uint32_t>(T + (Borrow ? Base : 0));
  }
  pragma_Assert(Borrow == 0);
}

// R [Offset ..] += Y, carrying within R's NR digits.
void Add_At(uint32_t *R, size_t NR, const Limbs &Y, size_t Offset) {
  uint32_t Carry = 0;
  size_t I = 0;
  for (; I < Y.size(); I++) {
    pragma_Assert(Offset + I < NR);
    uint32_t T = R[Offset + I] + Y[I] + Carry;
    R[Offset + I] = T & Max_Digit;
    Carry = T >> 15;
  }
  for (; Carry != 0; I++) {
    pragma_Assert(Offset + I < NR);
    uint32_t T = R[Offset + I] + Carry;
    R[Offset + I] = T & Max_Digit;
    Carry = T >> 15;
  }
}

// A × B, NA + NB digits.
Limbs Multiply_Limbs(const uint32_t *A, size_t NA, const uint32_t *B, size_t NB) {
  if (NA < NB) {
    std::swap(A, B);
    std::swap(NA, NB);
  }
  Limbs R(NA + NB, 0);
  if (NB < Karatsuba_Threshold) {
    Multiply_Columns(A, NA, B, NB, R.data());
    return R;
  }
  if (NA >= 2 * NB) {
    // Very unequal lengths: slices of A as long as B.
    for (size_t Offset = 0; Offset < NA; Offset += NB) {
      Limbs T = Multiply_Limbs(A + Offset, std::min(NB, NA - Offset), B, NB);
      Trim(T);
      Add_At(R.data(), R.size(), T, Offset);
    }
    return R;
  }
  // A = A1 × Base ** M + A0 and B likewise, with NB > M, so B1 is not empty:
  // A × B = Z2 × Base ** 2M + Z1 × Base ** M + Z0, where
  // Z1 = (A0 + A1) (B0 + B1) - Z0 - Z2.
  size_t M = NA / 2;
  Limbs Z0 = Multiply_Limbs(A, M, B, M);
  Limbs Z2 = Multiply_Limbs(A + M, NA - M, B + M, NB - M);
  Limbs SA = Add_Limbs(A, M, A + M, NA - M);
  Limbs SB = Add_Limbs(B, M, B + M, NB - M);
  Limbs Z1 = Multiply_Limbs(SA.data(), SA.size(), SB.data(), SB.size());
  Subtract_Limbs(Z1, Z0);
  Subtract_Limbs(Z1, Z2);
  Trim(Z0);
  Trim(Z1);
  Trim(Z2);
  Add_At(R.data(), R.size(), Z0, 0);
  Add_At(R.data(), R.size(), Z1, M);
  Add_At(R.data(), R.size(), Z2, 2 * M);
  return R;
}

// ---------------------------------------------------------------------------
// Residues by small divisors
// ---------------------------------------------------------------------------

// Machine mod: the remainder made non-negative.
int32_t Mod(int32_t A, int32_t K) {
  int32_t R = A % K;
  return R < 0 ? R + K : R;
}

// |L| rem K for a table value L and K in 1 .. 12, from digit sums: 32 768 is
// congruent to 1 modulo 32 767 (7 × 31 × 151) and to -1 modulo 32 769
// (9 × 11 × 331); 2 ** 30 to 1 modulo 2 ** 30 - 1 (a multiple of 3) and to
// -1 modulo 2 ** 30 + 1 (a multiple of 5); powers of two go by the last digit.
int32_t Small_Residue(Uint L, int32_t K) {
  int32_t D = Least_Sig_Digit(L);
  switch (K) {
  case 1:
    return 0;
  case 2:
    return D % 2;
  case 3:
    return Sum_Double_Digits(L, 1) % 3;
  case 4:
    return D % 4;
  case 5:
    return Mod(Sum_Double_Digits(L, -1), 5);
  case 6:
    return (3 * (D % 2) + 4 * (Sum_Double_Digits(L, 1) % 3)) % 6;
  case 7:
    return Sum_Digits(L, 1) % 7;
  case 8:
    return D % 8;
  case 9:
    return Mod(Sum_Digits(L, -1), 9);
  case 10:
    return (5 * (D % 2) + 6 * Mod(Sum_Double_Digits(L, -1), 5)) % 10;
  case 11:
    return Mod(Sum_Digits(L, -1), 11);
  case 12:
    return (4 * (Sum_Double_Digits(L, 1) % 3) + 9 * (D % 4)) % 12;
  default:
    Internal_Error();
  }
}

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

// Where the characters of a text go: the output, or Image_Buffer, which keeps
// the first 27 characters (leaving room for "E" and a count in the original
// 32-character layout) and counts the others.
struct Image_Sink {
  bool To_Buffer;
  int64_t Dropped = 0;
  int32_t Hex_Count = 0;

  void Put(char C) {
    if (!To_Buffer) {
      Output::Write_Char(C);
    } else if (Image_Length + 6 > 32) {
      Dropped++;
    } else {
      Image_Buffer[++Image_Length] = C;
    }
  }
  void Put(std::string_view S) {
    if (!To_Buffer) {
      Output::Write_String(S);
    } else {
      for (char C : S)
        Put(C);
    }
  }
};

constexpr char Hex_Chars[] = "0123456789ABCDEF";

// Values of up to this many digits are written by the digit recursion on
// universal integers, whose temporaries grow with the square of the length
// (one quotient per output digit); longer ones are converted in working
// vectors. Both give the same text.
constexpr int32_t Recursive_Image_Digits = 64;

// Whether A (not negative) is best written in hex: at least 2 ** 16 and a
// power of two or one less, found by dividing by 2 ** 16 and then by 2.
bool Better_In_Hex(Uint A) {
  const Uint T = From_Int(65'536);
  if (Lt(A, T)) return false;
  if (Least_Sig_Digit(A) % 2 != 0) A = Add(A, Uint_1);
  do {
    if (Ne(Remainder(A, T), Uint_0)) return false;
    A = Divide(A, T);
  } while (!Lt(A, T));
  while (Gt(A, Uint_2)) {
    if (Least_Sig_Digit(A) % 2 != 0) return false;
    A = Divide(A, Uint_2);
  }
  return true;
}

// The digits of A (not negative) in base B (10 or 16), most significant
// first; hex digits are grouped by four from the most significant.
void Digits_Out(Uint A, Uint B, Image_Sink &S) {
  if (Ge(A, B)) Digits_Out(Divide(A, B), B, S);
  if (B == Uint_16) {
    if (S.Hex_Count == 4) {
      S.Put('_');
      S.Hex_Count = 0;
    }
  }
  S.Put(Hex_Chars[Direct_Value(Remainder(A, B))]);
  S.Hex_Count++;
}

void Image_Recursive(Uint Input, Output_Format Format, Image_Sink &S) {
  Save_Mark M = Mark();
  Uint A = Input;
  if (Lt(Input, Uint_0)) {
    S.Put('-');
    A = Negate(Input);
  }
  if (Format == HEX || (Format == AUTO && Better_In_Hex(A))) {
    S.Put("16#");
    Digits_Out(A, Uint_16, S);
    S.Put('#');
  } else {
    Digits_Out(A, Uint_10, S);
  }
  Release(M);
}

// The same test on the digit magnitudes of a value of at least two digits
// (so at least 2 ** 16): a power of two has a power of two first and zeros
// after it; one less, a first digit 2 ** k - 1 and 32 767 after it.
bool Better_In_Hex(const Digit_Vector &Mag) {
  std::span<const int32_t> D = Mag.All();
  auto Rest_Is = [&](int32_t V) {
    return std::all_of(D.begin() + 1, D.end(), [V](int32_t X) { return X == V; });
  };
  int32_t F = D[0];
  if ((F & (F - 1)) == 0 && Rest_Is(0)) return true;
  return (F & (F + 1)) == 0 && Rest_Is(Max_Digit);
}

// Hex digits of the magnitude (15 bits per digit), grouped as Digits_Out does.
void Append_Hex(const Digit_Vector &Mag, std::string &Text) {
  std::span<const int32_t> D = Mag.All();
  int64_t N = static_cast<int64_t>(D.size());
  auto Bit = [&](int64_t B) -> uint32_t { // bit B, counted from the least significant
    int64_t Digit = N - 1 - B / 15;
    return Digit < 0 ? 0 : (static_cast<uint32_t>(D[Digit]) >> (B % 15)) & 1;
  };
  int64_t Bits = 15 * (N - 1);
  for (int32_t F = D[0]; F != 0; F >>= 1)
    Bits++;
  int32_t Count = 0;
  for (int64_t H = (Bits + 3) / 4 - 1; H >= 0; H--) {
    uint32_t Nibble = Bit(4 * H) | Bit(4 * H + 1) << 1 | Bit(4 * H + 2) << 2 | Bit(4 * H + 3) << 3;
    if (Count == 4) {
      Text += '_';
      Count = 0;
    }
    Text += Hex_Chars[Nibble];
    Count++;
  }
}

// Decimal digits of the magnitude: repeated division by 10 ** 9 of the value
// held in 30-bit words, nine digits per pass.
void Append_Decimal(const Digit_Vector &Mag, std::string &Text) {
  std::span<const int32_t> D = Mag.All();
  std::vector<uint32_t> Words;
  size_t I = 0;
  if (D.size() % 2 != 0) Words.push_back(static_cast<uint32_t>(D[I++]));
  for (; I < D.size(); I += 2)
    Words.push_back(static_cast<uint32_t>(D[I]) << 15 | static_cast<uint32_t>(D[I + 1]));

  constexpr uint32_t Chunk = 1'000'000'000;
  std::vector<uint32_t> Chunks; // least significant first
  size_t Start = 0;
  while (Start < Words.size()) {
    uint64_t Rem = 0;
    for (size_t J = Start; J < Words.size(); J++) {
      uint64_t Cur = Rem << 30 | Words[J];
      Words[J] = static_cast<uint32_t>(Cur / Chunk);
      Rem = Cur % Chunk;
    }
    Chunks.push_back(static_cast<uint32_t>(Rem));
    while (Start < Words.size() && Words[Start] == 0)
      Start++;
  }
  Text += std::to_string(Chunks.back());
  for (size_t J = Chunks.size() - 1; J-- > 0;) {
    std::string Part = std::to_string(Chunks[J]);
    Text.append(9 - Part.size(), '0');
    Text += Part;
  }
}

void Image_Long(Uint Input, Output_Format Format, Image_Sink &S) {
  Digit_Vector Mag(N_Digits(Input));
  Load_Magnitude(Input, Mag.Data());
  std::string Text;
  if (Is_Negative(Input)) Text += '-';
  if (Format == HEX || (Format == AUTO && Better_In_Hex(Mag))) {
    Text += "16#";
    Append_Hex(Mag, Text);
    Text += '#';
  } else {
    Append_Decimal(Mag, Text);
  }
  S.Put(Text);
}

void Image_Out(Uint Input, Output_Format Format, bool To_Buffer) {
  Image_Sink S{To_Buffer};
  Image_Length = 0;
  if (N_Digits(Input) <= Recursive_Image_Digits) {
    Image_Recursive(Input, Format, S);
  } else {
    Image_Long(Input, Format, S);
  }
  if (S.Dropped != 0) {
    std::string Count = std::to_string(S.Dropped);
    Image_Buffer[++Image_Length] = 'E';
    for (char C : Count)
      Image_Buffer[++Image_Length] = C;
  }
}

} // namespace

// ---------------------------------------------------------------------------
// Set-up and temporaries
// ---------------------------------------------------------------------------

void Initialize() {
  Uints.Init();
  Udigits.Init();
  Release_Generation++;
  Uint_Int_First = From_Int(INT32_MIN);
  Uint_Int_Last = From_Int(INT32_MAX);
  Uint_Power_2[0] = Uint_1;
  Uint_Power_10[0] = Uint_1;
  Uint_Power_2_Set = 0;
  Uint_Power_10_Set = 0;
  Uints_Min = Uints.Last();
  Udigits_Min = Udigits.Last();
}

Save_Mark Mark() { return Save_Mark{Uints.Last(), Udigits.Last()}; }

void Release(Save_Mark M) {
  Uint New_Uints_Last = std::max(M.Save_Uint, Uints_Min);
  int32_t New_Udigits_Last = std::max(M.Save_Udigit, Udigits_Min);
  if (New_Uints_Last < Uints.Last() || New_Udigits_Last < Udigits.Last()) Release_Generation++;
  Uints.Set_Last(New_Uints_Last);
  Udigits.Set_Last(New_Udigits_Last);
}

Uint Release_And_Save(Save_Mark M, Uint U) {
  Release(M);
  return Copy_To_Top(U);
}

Uint_Pair Release_And_Save_Pair(Save_Mark M, Uint U1, Uint U2) {
  Release(M);
  // The lower one first: its copy lands below the higher one's digits. One
  // value passed twice is copied once (a second copy would read digits that
  // the first one may have overwritten).
  if (U1 == U2) {
    Uint C = Copy_To_Top(U1);
    return {C, C};
  }
  if (U1 < U2) {
    Uint C1 = Copy_To_Top(U1);
    Uint C2 = Copy_To_Top(U2);
    return {C1, C2};
  }
  Uint C2 = Copy_To_Top(U2);
  Uint C1 = Copy_To_Top(U1);
  return {C1, C2};
}

// ---------------------------------------------------------------------------
// Conversions and digit access
// ---------------------------------------------------------------------------

Uint From_Int(int32_t V) {
  if (V >= -Max_Digit && V <= Max_Digit) return Uint_Direct_Bias + V;
  // Four digits from the signed value: exact for the most negative one too.
  int32_t D[4];
  int32_t W = V;
  for (int J = 3; J >= 0; J--) {
    D[J] = std::abs(W % Base);
    W /= Base;
  }
  return Vector_To_Uint(D, V < 0);
}

int32_t To_Int(Uint U) {
  if (Is_Direct(U)) return Direct_Value(U);
  pragma_Assert(Uint_Int_First != Uint_0);
  pragma_Assert(!Lt(U, Uint_Int_First) && Le(U, Uint_Int_Last));
  // Accumulated on the negative side, where -2 147 483 648 fits.
  Digit_View D(U);
  int32_t R = 0;
  for (int32_t J = 1; J <= D.Count; J++)
    R = R * Base - std::abs(D(J));
  return D(1) >= 0 ? -R : R;
}

bool Is_In_Int_Range(Uint U) {
  pragma_Assert(Uint_Int_First != Uint_0);
  return !Lt(U, Uint_Int_First) && Le(U, Uint_Int_Last);
}

Uint Vector_To_Uint(std::span<const int32_t> Digits, bool Negative) {
  size_t First = 0;
  while (First < Digits.size() && Digits[First] == 0)
    First++;
  if (First == Digits.size()) return Uint_0;
  if (First == Digits.size() - 1) {
    return Negative ? Uint_Direct_Bias - Digits[First] : Uint_Direct_Bias + Digits[First];
  }
  int32_t Count = static_cast<int32_t>(Digits.size() - First);
  Uint U = New_Entry(Count);
  int32_t *To = Digit_Ptr(Uints[U].Loc);
  std::memcpy(To, Digits.data() + First, static_cast<size_t>(Count) * sizeof(int32_t));
  if (Negative) To[0] = -To[0];
  return U;
}

int32_t N_Digits(Uint U) { return Is_Direct(U) ? 1 : Entry(U).Digit_Count; }

int32_t Least_Sig_Digit(Uint U) {
  if (Is_Direct(U)) return Direct_Value(U);
  const Uint_Entry &E = Entry(U);
  return *Digit_Ptr(E.Loc + E.Digit_Count - 1);
}

void Init_Operand(Uint U, std::span<int32_t> Vec) {
  Digit_View D(U);
  pragma_Assert(Vec.size() == static_cast<size_t>(D.Count));
  for (int32_t J = 1; J <= D.Count; J++)
    Vec[J - 1] = D(J);
}

// ---------------------------------------------------------------------------
// Comparisons
// ---------------------------------------------------------------------------

bool Ne(Uint Left, Uint Right) {
  if (Left == Right) return false;
  int32_t Count = N_Digits(Left);
  if (Count != N_Digits(Right)) return true;
  if (Is_Direct(Left)) return true;
  return std::memcmp(Digit_Ptr(Entry(Left).Loc), Digit_Ptr(Entry(Right).Loc),
                     static_cast<size_t>(Count) * sizeof(int32_t)) != 0;
}

bool Eq(Uint Left, Uint Right) { return !Ne(Left, Right); }

bool Lt(Uint Left, Uint Right) {
  if (Left == Right) return false;
  if (Is_Direct(Left) && Is_Direct(Right)) return Left < Right;
  Digit_View L(Left), R(Right);
  if (L(1) < 0) {
    if (R(1) >= 0) return true;
    // Both negative: the larger magnitude is the smaller value.
    if (L.Count != R.Count) return L.Count > R.Count;
    if (L(1) != R(1)) return L(1) < R(1);
    for (int32_t J = 2; J <= L.Count; J++) {
      if (L(J) != R(J)) return L(J) > R(J);
    }
    return false;
  }
  if (R(1) < 0) return false;
  if (L.Count != R.Count) return L.Count < R.Count;
  for (int32_t J = 1; J <= L.Count; J++) {
    if (L(J) != R(J)) return L(J) < R(J);
  }
  return false;
}

bool Le(Uint Left, Uint Right) { return !Lt(Right, Left); }
bool Gt(Uint Left, Uint Right) { return Lt(Right, Left); }
bool Ge(Uint Left, Uint Right) { return !Lt(Left, Right); }
Uint Max(Uint Left, Uint Right) { return Lt(Left, Right) ? Right : Left; }
Uint Min(Uint Left, Uint Right) { return Lt(Right, Left) ? Right : Left; }

bool Eq_Int_Uint(int32_t Left, Uint Right) { return Eq(From_Int(Left), Right); }
bool Eq_Uint_Int(Uint Left, int32_t Right) { return Eq(Left, From_Int(Right)); }
bool Ne_Int_Uint(int32_t Left, Uint Right) { return Ne(From_Int(Left), Right); }
bool Ne_Uint_Int(Uint Left, int32_t Right) { return Ne(Left, From_Int(Right)); }
bool Lt_Int_Uint(int32_t Left, Uint Right) { return Lt(From_Int(Left), Right); }
bool Lt_Uint_Int(Uint Left, int32_t Right) { return Lt(Left, From_Int(Right)); }
bool Le_Int_Uint(int32_t Left, Uint Right) { return Le(From_Int(Left), Right); }
bool Le_Uint_Int(Uint Left, int32_t Right) { return Le(Left, From_Int(Right)); }
bool Gt_Int_Uint(int32_t Left, Uint Right) { return Gt(From_Int(Left), Right); }
bool Gt_Uint_Int(Uint Left, int32_t Right) { return Gt(Left, From_Int(Right)); }
bool Ge_Int_Uint(int32_t Left, Uint Right) { return Ge(From_Int(Left), Right); }
bool Ge_Uint_Int(Uint Left, int32_t Right) { return Ge(Left, From_Int(Right)); }
Uint Max_Int_Uint(int32_t Left, Uint Right) { return Max(From_Int(Left), Right); }
Uint Max_Uint_Int(Uint Left, int32_t Right) { return Max(Left, From_Int(Right)); }
Uint Min_Int_Uint(int32_t Left, Uint Right) { return Min(From_Int(Left), Right); }
Uint Min_Uint_Int(Uint Left, int32_t Right) { return Min(Left, From_Int(Right)); }

// ---------------------------------------------------------------------------
// Size estimates
// ---------------------------------------------------------------------------

int64_t Decimal_Digits_Hi(Uint U) { return Is_Direct(U) ? 5 : 5 * int64_t(Entry(U).Digit_Count); }

int64_t Decimal_Digits_Lo(Uint U) {
  return Is_Direct(U) ? 1 : 4 * int64_t(Entry(U).Digit_Count) - 3;
}

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

void Image(Uint U, Output_Format Format) { Image_Out(U, Format, true); }

void Write(Uint U, Output_Format Format) { Image_Out(U, Format, false); }

// ---------------------------------------------------------------------------
// Arithmetic
// ---------------------------------------------------------------------------

Uint Negate(Uint U) {
  if (Is_Direct(U)) return 2 * Uint_Direct_Bias - U;
  return Copy_Entry(U, true);
}

Uint Abs_Value(Uint U) { return Lt(U, Uint_0) ? Negate(U) : U; }

Uint Add(Uint Left, Uint Right) {
  if (Is_Direct(Left) && Is_Direct(Right)) {
    return From_Int(Direct_Value(Left) + Direct_Value(Right));
  }
  int32_t LL = N_Digits(Left), RL = N_Digits(Right);
  int32_t N = std::max(LL, RL) + 1;
  Digit_Vector X_Digits(N), Y_Digits(N);
  Load_Magnitude(Left, &X_Digits(N - LL + 1));
  Load_Magnitude(Right, &Y_Digits(N - RL + 1));
  Digit_Vector *X = &X_Digits, *Y = &Y_Digits;
  bool L_Negative = Is_Negative(Left), R_Negative = Is_Negative(Right);

  if (L_Negative == R_Negative) {
    int32_t Carry = 0;
    for (int32_t J = N; J >= 1; J--) {
      int32_t T = (*X)(J) + (*Y)(J) + Carry;
      Carry = T > Max_Digit;
      (*X)(J) = Carry ? T - Base : T;
    }
    return Vector_To_Uint(X->All(), L_Negative);
  }

  bool Y_Larger;
  if (LL != RL) {
    Y_Larger = RL > LL;
  } else {
    int32_t J = 1;
    while (J <= N && (*X)(J) == (*Y)(J))
      J++;
    if (J > N) return Uint_0;
    Y_Larger = (*Y)(J) > (*X)(J);
  }
  bool Result_Negative = L_Negative;
  if (Y_Larger) {
    std::swap(X, Y);
    Result_Negative = R_Negative;
  }
  int32_t Borrow = 0;
  for (int32_t J = N; J >= 1; J--) {
    int32_t T = (*X)(J) - (*Y)(J) + Borrow;
    Borrow = T < 0 ? -1 : 0;
    (*X)(J) = T < 0 ? T + Base : T;
  }
  return Vector_To_Uint(X->All(), Result_Negative);
}

Uint Subtract(Uint Left, Uint Right) {
  if (Is_Direct(Right)) return Add(Left, 2 * Uint_Direct_Bias - Right);
  Uint Negated = Negate(Right);
  return Add(Left, Negated);
}

Uint Multiply(Uint Left, Uint Right) {
  if (Is_Direct(Left) && Is_Direct(Right)) {
    return From_Int(Direct_Value(Left) * Direct_Value(Right));
  }
  int32_t LL = N_Digits(Left), RL = N_Digits(Right);
  if (int64_t(LL) + RL > INT32_MAX) throw std::bad_alloc();
  bool Negative = Is_Negative(Left) != Is_Negative(Right);
  Digit_Vector L(LL), R(RL), P(LL + RL);
  Load_Magnitude(Left, L.Data());
  Load_Magnitude(Right, R.Data());

  if (std::min(LL, RL) >= int32_t(Karatsuba_Threshold)) {
    Limbs A(L.Data(), L.Data() + LL), B(R.Data(), R.Data() + RL);
    std::reverse(A.begin(), A.end());
    std::reverse(B.begin(), B.end());
    Limbs Product = Multiply_Limbs(A.data(), A.size(), B.data(), B.size());
    for (int32_t J = 1; J <= LL + RL; J++)
      P(J) = static_cast<int32_t>(Product[LL + RL - J]);
    return Vector_To_Uint(P.All(), Negative);
  }

  for (int32_t J = RL; J >= 1; J--) {
    int32_t Carry = 0;
    for (int32_t K = LL; K >= 1; K--) {
      int32_t T = L(K) * R(J) + P(J + K) + Carry;
      P(J + K) = T % Base;
      Carry = T / Base;
    }
    P(J) = Carry;
  }
  return Vector_To_Uint(P.All(), Negative);
}

Uint Divide(Uint Left, Uint Right) {
  pragma_Assert(Right != Uint_0);
  int32_t LL = N_Digits(Left), RL = N_Digits(Right);
  if (LL == 1 && RL == 1) return From_Int(Direct_Value(Left) / Direct_Value(Right));
  if (LL < RL) return Uint_0;
  bool Negative = Is_Negative(Left) != Is_Negative(Right);

  if (RL == 1) {
    // Short division by one digit.
    int32_t D = std::abs(Direct_Value(Right));
    Digit_Vector L(LL), Q(LL);
    Load_Magnitude(Left, L.Data());
    int32_t Rem = 0;
    for (int32_t J = 1; J <= LL; J++) {
      int32_t T = Rem * Base + L(J);
      Q(J) = T / D;
      Rem = T % D;
    }
    return Vector_To_Uint(Q.All(), Negative);
  }

  // Long division, with both operands scaled so that the divisor's first
  // digit is at least half the base: each quotient digit is then guessed from
  // the leading digits and corrected at most by the test below and one
  // add-back.
  int32_t Q_Length = LL - RL + 1;
  Digit_Vector U(LL + 1), V(RL), Q(Q_Length);
  Load_Magnitude(Left, &U(2));
  Load_Magnitude(Right, V.Data());
  int32_t D = Base / (V(1) + 1);
  if (D > 1) {
    for (Digit_Vector *W : {&U, &V}) {
      int32_t Carry = 0;
      for (int32_t J = W->Length(); J >= 1; J--) {
        int32_t T = D * (*W)(J) + Carry;
        (*W)(J) = T % Base;
        Carry = T / Base;
      }
    }
  }
  int32_t V1 = V(1), V2 = V(2);
  for (int32_t J = 1; J <= Q_Length; J++) {
    int32_t T = U(J) * Base + U(J + 1);
    int32_t Qhat = U(J) == V1 ? Max_Digit : T / V1;
    // In 64 bits: with the forced guess the partial remainder may reach two
    // digits, and the right side twice 2 ** 30.
    while (int64_t(V2) * Qhat > (int64_t(T) - int64_t(Qhat) * V1) * Base + U(J + 2))
      Qhat--;

    int32_t Borrow = 0;
    for (int32_t K = RL; K >= 1; K--) {
      int32_t T2 = U(J + K) - Qhat * V(K) + Borrow;
      int32_t Digit = T2 % Base;
      Borrow = T2 / Base;
      if (Digit < 0) {
        Digit += Base;
        Borrow--;
      }
      U(J + K) = Digit;
    }
    U(J) += Borrow;

    if (U(J) < 0) {
      Qhat--;
      int32_t Carry = 0;
      for (int32_t K = RL; K >= 1; K--) {
        int32_t T2 = U(J + K) + V(K) + Carry;
        Carry = T2 > Max_Digit;
        U(J + K) = Carry ? T2 - Base : T2;
      }
      U(J) += Carry;
    }
    Q(J) = Qhat;
  }
  return Vector_To_Uint(Q.All(), Negative);
}

Uint Remainder(Uint Left, Uint Right) {
  pragma_Assert(Right != Uint_0);
  if (Is_Direct(Right)) {
    if (Is_Direct(Left)) return From_Int(Direct_Value(Left) % Direct_Value(Right));
    int32_t R = Direct_Value(Right);
    if (R >= -12 && R <= 12) {
      int32_t Sign = Is_Negative(Left) ? -1 : 1;
      return From_Int(Sign * Small_Residue(Left, std::abs(R)));
    }
  }
  Uint Quotient = Divide(Left, Right);
  Uint Product = Multiply(Quotient, Right);
  return Subtract(Left, Product);
}

Uint Modulo(Uint Left, Uint Right) {
  Uint Rem = Remainder(Left, Right);
  if (Lt(Left, Uint_0) == Lt(Right, Uint_0) || Eq(Rem, Uint_0)) return Rem;
  return Add(Right, Rem);
}

namespace {

// Fills a power cache up to N; each new entry raises the release floors, so
// that cached powers are never given back.
Uint Cached_Power(Uint (&Cache)[Max_Cached_Power + 1], int32_t &Set, int32_t Factor, int32_t N) {
  for (int32_t J = Set + 1; J <= N; J++) {
    Cache[J] = Multiply_Uint_Int(Cache[J - 1], Factor);
    Uints_Min = Uints.Last();
    Udigits_Min = Udigits.Last();
  }
  Set = std::max(Set, N);
  return Cache[N];
}

} // namespace

Uint Power(Uint Left, Uint Right) {
  pragma_Assert(!Lt(Right, Uint_0));
  if (Eq(Right, Uint_0)) return Uint_1;
  if (Eq(Left, Uint_0)) return Uint_0;
  if (Eq(Right, Uint_1)) return Left;
  if (Le(Right, Uint_64)) {
    if (Eq(Left, Uint_2)) {
      return Cached_Power(Uint_Power_2, Uint_Power_2_Set, 2, Direct_Value(Right));
    }
    if (Eq(Left, Uint_10)) {
      return Cached_Power(Uint_Power_10, Uint_Power_10_Set, 10, Direct_Value(Right));
    }
  }
  // Square and multiply from the low end of the exponent.
  Save_Mark M = Mark();
  Uint Result = Uint_1;
  Uint Squares = Left;
  Uint N = Right;
  for (;;) {
    if (Least_Sig_Digit(N) % 2 != 0) Result = Multiply(Result, Squares);
    N = Divide(N, Uint_2);
    if (Eq(N, Uint_0)) break;
    Squares = Multiply(Squares, Squares);
  }
  return Release_And_Save(M, Result);
}

Uint Gcd(Uint U_In, Uint V_In) {
  pragma_Assert(!Lt(U_In, V_In) && !Lt(V_In, Uint_0));
  Uint U = U_In, V = V_In;
  for (;;) {
    if (Is_Direct(V)) {
      if (V == Uint_0) return U;
      Uint Rem = Remainder(U, V);
      return From_Int(Int_Gcd(Direct_Value(V), Direct_Value(Rem)));
    }
    // Lehmer: run Euclid on the leading parts while both quotient bounds
    // agree, then apply the accumulated cofactors to the full values.
    // The cofactors stay below 2 ** 31; the bounds are formed in 64 bits.
    Int_Pair Leading = Most_Significant_Digits(U, V);
    int64_t Uh = Leading.First, Vh = Leading.Second;
    int64_t A = 1, B = 0, C = 0, D = 1;
    while (Vh + C != 0 && Vh + D != 0) {
      int64_t Q1 = (Uh + A) / (Vh + C);
      int64_t Q2 = (Uh + B) / (Vh + D);
      if (Q1 != Q2) break;
      int64_t Q = Q1;
      int64_t T = A - Q * C;
      A = C;
      C = T;
      T = B - Q * D;
      B = D;
      D = T;
      T = Uh - Q * Vh;
      Uh = Vh;
      Vh = T;
    }
    if (B == 0) {
      Uint Rem = Remainder(U, V);
      U = V;
      V = Rem;
    } else {
      for (int64_t X : {A, B, C, D})
        pragma_Assert(X >= INT32_MIN && X <= INT32_MAX);
      Uint AU = Multiply(From_Int(int32_t(A)), U);
      Uint BV = Multiply(From_Int(int32_t(B)), V);
      Uint New_U = Add(AU, BV);
      Uint CU = Multiply(From_Int(int32_t(C)), U);
      Uint DV = Multiply(From_Int(int32_t(D)), V);
      Uint New_V = Add(CU, DV);
      U = New_U;
      V = New_V;
    }
  }
}

Uint Add_Int_Uint(int32_t Left, Uint Right) { return Add(From_Int(Left), Right); }
Uint Add_Uint_Int(Uint Left, int32_t Right) { return Add(Left, From_Int(Right)); }

Uint Subtract_Int_Uint(int32_t Left, Uint Right) {
  Uint L = From_Int(Left);
  Uint Negated = Negate(Right);
  return Add(L, Negated);
}

// Exact for every Right, the most negative included (its negation is made as
// a universal integer, never in machine arithmetic).
Uint Subtract_Uint_Int(Uint Left, int32_t Right) { return Subtract(Left, From_Int(Right)); }

Uint Multiply_Int_Uint(int32_t Left, Uint Right) { return Multiply(From_Int(Left), Right); }
Uint Multiply_Uint_Int(Uint Left, int32_t Right) { return Multiply(Left, From_Int(Right)); }
Uint Divide_Int_Uint(int32_t Left, Uint Right) { return Divide(From_Int(Left), Right); }
Uint Divide_Uint_Int(Uint Left, int32_t Right) { return Divide(Left, From_Int(Right)); }
Uint Remainder_Int_Uint(int32_t Left, Uint Right) { return Remainder(From_Int(Left), Right); }
Uint Remainder_Uint_Int(Uint Left, int32_t Right) { return Remainder(Left, From_Int(Right)); }
Uint Modulo_Int_Uint(int32_t Left, Uint Right) { return Modulo(From_Int(Left), Right); }
Uint Modulo_Uint_Int(Uint Left, int32_t Right) { return Modulo(Left, From_Int(Right)); }
Uint Power_Int_Uint(int32_t Left, Uint Right) { return Power(From_Int(Left), Right); }
Uint Power_Uint_Int(Uint Left, int32_t Right) { return Power(Left, From_Int(Right)); }

Uint Power_Int_Int(int32_t Left, int32_t Right) {
  Uint L = From_Int(Left);
  Uint R = From_Int(Right);
  return Power(L, R);
}

// ---------------------------------------------------------------------------
// Internal operations
// ---------------------------------------------------------------------------

int32_t Sum_Digits(Uint U, int32_t Sign) {
  pragma_Assert(Sign == 1 || Sign == -1);
  if (Is_Direct(U)) return Direct_Value(U);
  Digit_View V(U);
  int32_t T = 0, Carry = 0, Alt = 1;
  for (int32_t J = V.Count; J >= 1; J--) {
    int32_t Digit = J == 1 ? std::abs(V(1)) : V(J);
    T += Alt * (Digit + Carry);
    if (T > Max_Digit) {
      T -= Base;
      Carry = Alt;
    } else if (T <= -Base) {
      T += Base;
      Carry = -Alt;
    } else {
      Carry = 0;
    }
    Alt *= Sign;
  }
  T += Alt * Carry;
  if (T > Max_Digit) {
    T = T - Base + Sign;
  } else if (T <= -Base) {
    T = T + Base - Sign;
  }
  return T;
}

int32_t Sum_Double_Digits(Uint U, int32_t Sign) {
  pragma_Assert(Sign == 1 || Sign == -1);
  if (Is_Direct(U)) return Direct_Value(U);
  Digit_View V(U);
  auto Digit = [&](int32_t J) { return J == 1 ? std::abs(V(1)) : V(J); };
  int32_t Lo = 0, Hi = 0, Carry = 0, Alt = 1;
  int32_t J = V.Count;
  auto Fold = [&](int32_t &X) {
    if (X > Max_Digit) {
      X -= Base;
      Carry = Alt;
    } else if (X <= -Base) {
      X += Base;
      Carry = -Alt;
    } else {
      Carry = 0;
    }
  };
  while (J > 1) {
    Lo += Alt * (Digit(J) + Carry);
    Fold(Lo);
    Hi += Alt * (Digit(J - 1) + Carry);
    Fold(Hi);
    J -= 2;
    Alt *= Sign;
  }
  if (J == 1) Carry += Digit(1);
  Lo += Alt * Carry;
  if (Lo > Max_Digit) {
    Lo -= Base;
    Hi += 1;
  } else if (Lo <= -Base) {
    Lo += Base;
    Hi -= 1;
  }
  if (Hi > Max_Digit) {
    Hi -= Base;
    Lo += Sign;
  } else if (Hi <= -Base) {
    Hi += Base;
    Lo -= Sign;
  }
  return Hi * Base + Lo;
}

Int_Pair Most_Significant_Digits(Uint Left, Uint Right) {
  pragma_Assert(!Lt(Left, Right));
  if (Is_Direct(Left)) return {Direct_Value(Left), Direct_Value(Right)};
  Digit_View L(Left);
  int32_t Lh = std::abs(L(1)) * Base + L(2);
  int32_t R_Count, R1, R2;
  if (Is_Direct(Right)) {
    // A direct value counts as two digits.
    R_Count = 2;
    R1 = std::abs(Direct_Value(Right) / Base);
    R2 = Direct_Value(Right) % Base;
  } else {
    Digit_View R(Right);
    R_Count = R.Count;
    R1 = std::abs(R(1));
    R2 = R(2);
  }
  int32_t Rh = 0;
  if (R_Count == L.Count) {
    Rh = R1 * Base + R2;
  } else if (R_Count == L.Count - 1) {
    Rh = R1;
  }
  return {Lh, Rh};
}

int32_t Int_Gcd(int32_t A, int32_t B) {
  pragma_Assert(A >= B && B >= 0);
  while (B != 0) {
    int32_t T = A % B;
    A = B;
    B = T;
  }
  return A;
}

// ---------------------------------------------------------------------------
// Tree file
// ---------------------------------------------------------------------------

void Tree_Write() {
  Uints.Tree_Write();
  Udigits.Tree_Write();
  for (int32_t V : {Uint_Int_First, Uint_Int_Last, Uint_Power_2_Set, Uint_Power_10_Set, Uints_Min,
                    Udigits_Min})
    Tree_IO::Tree_Write_Int(V);
  for (int32_t J = 0; J <= Uint_Power_2_Set; J++)
    Tree_IO::Tree_Write_Int(Uint_Power_2[J]);
  for (int32_t J = 0; J <= Uint_Power_10_Set; J++)
    Tree_IO::Tree_Write_Int(Uint_Power_10[J]);
}

void Tree_Read() {
  Uints.Tree_Read();
  Udigits.Tree_Read();
  Release_Generation++;
  for (int32_t *V : {&Uint_Int_First, &Uint_Int_Last, &Uint_Power_2_Set, &Uint_Power_10_Set,
                     &Uints_Min, &Udigits_Min})
    *V = Tree_IO::Tree_Read_Int();
  // The power counts index the caches.
  if (Uint_Power_2_Set < 0 || Uint_Power_2_Set > Max_Cached_Power || Uint_Power_10_Set < 0 ||
      Uint_Power_10_Set > Max_Cached_Power) {
    Uint_Power_2_Set = 0;
    Uint_Power_10_Set = 0;
    throw Tree_IO::Tree_Format_Error{};
  }
  for (int32_t J = 0; J <= Uint_Power_2_Set; J++)
    Uint_Power_2[J] = Tree_IO::Tree_Read_Int();
  for (int32_t J = 0; J <= Uint_Power_10_Set; J++)
    Uint_Power_10[J] = Tree_IO::Tree_Read_Int();
}

} // namespace Uintp
