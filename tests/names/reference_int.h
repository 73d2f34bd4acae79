// A reference integer for the tests of the universal numbers: decimal digits
// with school arithmetic, slow and plainly right, sharing nothing with the
// code under test. Conversions to and from base-32 768 digit vectors let the
// tests build universal integers and read them back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Reference {

struct Ref {
  bool Neg = false;
  std::vector<int> D; // decimal digits, least significant first; none for 0

  bool Is_Zero() const { return D.empty(); }
};

inline void Trim(Ref &A) {
  while (!A.D.empty() && A.D.back() == 0)
    A.D.pop_back();
  if (A.D.empty()) A.Neg = false;
}

inline Ref Dec(const std::string &S) {
  Ref R;
  size_t I = 0;
  if (!S.empty() && S[0] == '-') {
    R.Neg = true;
    I = 1;
  }
  for (size_t J = S.size(); J-- > I;)
    R.D.push_back(S[J] - '0');
  Trim(R);
  return R;
}

inline Ref Of(long long V) {
  Ref R;
  R.Neg = V < 0;
  unsigned long long M =
      V < 0 ? 0ull - static_cast<unsigned long long>(V) : static_cast<unsigned long long>(V);
  for (; M != 0; M /= 10)
    R.D.push_back(static_cast<int>(M % 10));
  Trim(R);
  return R;
}

inline std::string Text(const Ref &A) {
  if (A.Is_Zero()) return "0";
  std::string S = A.Neg ? "-" : "";
  for (size_t J = A.D.size(); J-- > 0;)
    S += static_cast<char>('0' + A.D[J]);
  return S;
}

inline int Compare_Magnitude(const Ref &A, const Ref &B) {
  if (A.D.size() != B.D.size()) return A.D.size() < B.D.size() ? -1 : 1;
  for (size_t J = A.D.size(); J-- > 0;) {
    if (A.D[J] != B.D[J]) return A.D[J] < B.D[J] ? -1 : 1;
  }
  return 0;
}

inline int Compare(const Ref &A, const Ref &B) {
  if (A.Neg != B.Neg) return A.Neg ? -1 : 1;
  int C = Compare_Magnitude(A, B);
  return A.Neg ? -C : C;
}

inline Ref Add_Magnitude(const Ref &A, const Ref &B) {
  Ref R;
  int Carry = 0;
  for (size_t J = 0; J < std::max(A.D.size(), B.D.size()) || Carry; J++) {
    int T = Carry + (J < A.D.size() ? A.D[J] : 0) + (J < B.D.size() ? B.D[J] : 0);
    R.D.push_back(T % 10);
    Carry = T / 10;
  }
  return R;
}

// |A| - |B| for |A| >= |B|.
inline Ref Subtract_Magnitude(const Ref &A, const Ref &B) {
  Ref R;
  int Borrow = 0;
  for (size_t J = 0; J < A.D.size(); J++) {
    int T = A.D[J] - Borrow - (J < B.D.size() ? B.D[J] : 0);
    Borrow = T < 0;
    R.D.push_back(T < 0 ? T + 10 : T);
  }
  Trim(R);
  return R;
}

inline Ref Negated(Ref A) {
  if (!A.Is_Zero()) A.Neg = !A.Neg;
  return A;
}

inline Ref operator+(const Ref &A, const Ref &B) {
  Ref R;
  if (A.Neg == B.Neg) {
    R = Add_Magnitude(A, B);
    R.Neg = A.Neg;
  } else if (Compare_Magnitude(A, B) >= 0) {
    R = Subtract_Magnitude(A, B);
    R.Neg = A.Neg;
  } else {
    R = Subtract_Magnitude(B, A);
    R.Neg = B.Neg;
  }
  Trim(R);
  return R;
}

inline Ref operator-(const Ref &A, const Ref &B) { return A + Negated(B); }

inline Ref operator*(const Ref &A, const Ref &B) {
  Ref R;
  R.D.assign(A.D.size() + B.D.size(), 0);
  for (size_t I = 0; I < A.D.size(); I++) {
    int Carry = 0;
    for (size_t J = 0; J < B.D.size() || Carry; J++) {
      int T = R.D[I + J] + Carry + (J < B.D.size() ? A.D[I] * B.D[J] : 0);
      R.D[I + J] = T % 10;
      Carry = T / 10;
    }
  }
  R.Neg = A.Neg != B.Neg;
  Trim(R);
  return R;
}

// Long division of magnitudes, one decimal digit of the quotient at a time.
inline void Divide_Magnitude(const Ref &A, const Ref &B, Ref &Q, Ref &R) {
  if (B.Is_Zero()) throw std::domain_error("division by zero");
  Q = Ref{};
  R = Ref{};
  Q.D.assign(A.D.size(), 0);
  Ref Bm = B;
  Bm.Neg = false;
  for (size_t J = A.D.size(); J-- > 0;) {
    R.D.insert(R.D.begin(), A.D[J]);
    Trim(R);
    int Digit = 0;
    while (Compare_Magnitude(R, Bm) >= 0) {
      R = Subtract_Magnitude(R, Bm);
      Digit++;
    }
    Q.D[J] = Digit;
  }
  Trim(Q);
  Trim(R);
}

// Truncating toward zero, as the language's "/" and "rem".
inline Ref Quot(const Ref &A, const Ref &B) {
  Ref Q, R;
  Divide_Magnitude(A, B, Q, R);
  Q.Neg = !Q.Is_Zero() && A.Neg != B.Neg;
  return Q;
}

inline Ref Rem(const Ref &A, const Ref &B) {
  Ref Q, R;
  Divide_Magnitude(A, B, Q, R);
  R.Neg = !R.Is_Zero() && A.Neg;
  return R;
}

// The sign of the divisor, as the language's "mod".
inline Ref Mod(const Ref &A, const Ref &B) {
  Ref R = Rem(A, B);
  if (!R.Is_Zero() && R.Neg != B.Neg) R = R + B;
  return R;
}

inline Ref Pow(const Ref &A, unsigned N) {
  Ref R = Of(1);
  for (unsigned J = 0; J < N; J++)
    R = R * A;
  return R;
}

inline Ref Gcd(Ref A, Ref B) {
  A.Neg = B.Neg = false;
  while (!B.Is_Zero()) {
    Ref T = Rem(A, B);
    A = B;
    B = T;
  }
  return A;
}

// Magnitude digits in base 32 768, most significant first (one zero digit
// for zero).
inline std::vector<int32_t> Base_Digits(const Ref &A) {
  std::vector<int32_t> Out;
  Ref Q = A;
  Q.Neg = false;
  while (!Q.Is_Zero()) {
    // Short division by 32 768.
    long Rem = 0;
    for (size_t J = Q.D.size(); J-- > 0;) {
      long T = Rem * 10 + Q.D[J];
      Q.D[J] = static_cast<int>(T / 32768);
      Rem = T % 32768;
    }
    Trim(Q);
    Out.push_back(static_cast<int32_t>(Rem));
  }
  if (Out.empty()) Out.push_back(0);
  std::reverse(Out.begin(), Out.end());
  return Out;
}

// The value of magnitude digits in base 32 768, most significant first.
inline Ref From_Base_Digits(const std::vector<int32_t> &Digits, bool Negative) {
  Ref R;
  for (int32_t Digit : Digits) {
    // R := R * 32 768 + Digit.
    long Carry = Digit;
    for (size_t J = 0; J < R.D.size(); J++) {
      long T = R.D[J] * 32768L + Carry;
      R.D[J] = static_cast<int>(T % 10);
      Carry = T / 10;
    }
    for (; Carry != 0; Carry /= 10)
      R.D.push_back(static_cast<int>(Carry % 10));
  }
  R.Neg = Negative;
  Trim(R);
  return R;
}

// Upper-case hex digits of the magnitude, most significant first.
inline std::string Hex_Digits(const Ref &A) {
  std::string Out;
  Ref Q = A;
  Q.Neg = false;
  while (!Q.Is_Zero()) {
    int Rem = 0;
    for (size_t J = Q.D.size(); J-- > 0;) {
      int T = Rem * 10 + Q.D[J];
      Q.D[J] = T / 16;
      Rem = T % 16;
    }
    Trim(Q);
    Out.insert(Out.begin(), "0123456789ABCDEF"[Rem]);
  }
  return Out.empty() ? "0" : Out;
}

} // namespace Reference
