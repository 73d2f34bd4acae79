// Numeric, string and character literals. Numeric values are exact: the
// digits of a numeral are gathered into a machine word while they fit and
// then into a vector of 32-bit limbs, and become one universal integer at
// the end, so a literal costs no universal-integer arithmetic per digit.
#include "driver/options.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "driver/features.h"
#include "source/scn.h"
#include "source/scn_internal.h"
#include "tree/node_constructors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Scn::Internal {

using namespace Tokens;

namespace {

// --- Numerals ---------------------------------------------------------------------------

// The value of a numeral while its digits are read: each digit D in base B
// makes it V * B + D (D may exceed B - 1: a based literal keeps a digit that
// is too large for its base after reporting it).
class Numeral {
public:
  void Reset() {
    Small = 0;
    Is_Big = false;
  }

  void Add_Digit(uint32_t Base, uint32_t D) {
    if (!Is_Big) {
      if (Small <= Small_Limit) {
        Small = Small * Base + D;
        return;
      }
      Start_Big();
    }
    Pending = Pending * Base + D;
    Pending_Scale *= Base;
    if (Pending_Scale > Flush_Scale) Flush();
  }

  bool Is_Zero() {
    Finish();
    return !Is_Big && Small == 0;
  }

  // The value when it is at most Limit, else Limit + 1.
  uint64_t Clamped(uint64_t Limit) {
    Finish();
    return Is_Big || Small > Limit ? Limit + 1 : Small;
  }

  // The number of binary digits of the value (0 for zero).
  int64_t Bit_Length() {
    Finish();
    if (!Is_Big) return Small == 0 ? 0 : 64 - __builtin_clzll(Small);
    return 32 * static_cast<int64_t>(Limbs.size()) - __builtin_clz(Limbs.back());
  }

  Uint To_Uint() {
    Finish();
    if (!Is_Big && Small <= INT32_MAX) return Uintp::From_Int(static_cast<int32_t>(Small));
    if (!Is_Big) {
      Limbs.clear();
      Limbs.push_back(static_cast<uint32_t>(Small));
      Limbs.push_back(static_cast<uint32_t>(Small >> 32));
      if (Limbs.back() == 0) Limbs.pop_back();
    }
    // Regroup the bits into digits of base 32 768, most significant first.
    const int64_t Bits = Bit_Length_Of_Limbs();
    const int64_t Count = (Bits + 14) / 15;
    Digits.resize(static_cast<size_t>(Count));
    for (int64_t J = 0; J < Count; J++) {
      const int64_t Bit = 15 * J;
      const size_t Limb = static_cast<size_t>(Bit / 32);
      const int Shift = static_cast<int>(Bit % 32);
      uint64_t Word = Limbs[Limb] >> Shift;
      if (Shift > 17 && Limb + 1 < Limbs.size())
        Word |= static_cast<uint64_t>(Limbs[Limb + 1]) << (32 - Shift);
      Digits[static_cast<size_t>(Count - 1 - J)] = static_cast<int32_t>(Word & 0x7FFF);
    }
    return Uintp::Vector_To_Uint(Digits, false);
  }

private:
  // Small * 16 + 15 still fits.
  static constexpr uint64_t Small_Limit = (UINT64_MAX - 15) / 16;
  // Pending digits are folded into the limbs once their scale passes this;
  // the scale is then at most 2 ** 31, so limb * scale + carry fits in 64
  // bits.
  static constexpr uint64_t Flush_Scale = uint64_t{1} << 27;

  void Start_Big() {
    Limbs.clear();
    Limbs.push_back(static_cast<uint32_t>(Small));
    Limbs.push_back(static_cast<uint32_t>(Small >> 32));
    Pending = 0;
    Pending_Scale = 1;
    Is_Big = true;
  }

  void Flush() {
    uint64_t Carry = Pending;
    for (uint32_t &L : Limbs) {
      const uint64_t T = static_cast<uint64_t>(L) * Pending_Scale + Carry;
      L = static_cast<uint32_t>(T);
      Carry = T >> 32;
    }
    for (; Carry != 0; Carry >>= 32)
      Limbs.push_back(static_cast<uint32_t>(Carry));
    Pending = 0;
    Pending_Scale = 1;
  }

  void Finish() {
    if (Is_Big && Pending_Scale != 1) Flush();
  }

  int64_t Bit_Length_Of_Limbs() const {
    return 32 * static_cast<int64_t>(Limbs.size()) - __builtin_clz(Limbs.back());
  }

  uint64_t Small = 0;
  bool Is_Big = false;
  // Least significant first; the last one is never zero.
  std::vector<uint32_t> Limbs;
  uint64_t Pending = 0;
  uint64_t Pending_Scale = 1;
  std::vector<int32_t> Digits;
};

// The value of the literal being scanned (the whole numeral, or the digits
// after a base) and its exponent. Their storage is kept from one literal to
// the next.
Numeral Value;
Numeral Exponent_Digits;

void Report_Missing_Digit() { Errout::Post_Message_At_Scan_Pointer("digit expected"); }

// A run of decimal digits with single underlines between them, from the
// digit at Scan_Position; Scale goes down by one per digit.
void Scan_Decimal_Digits(Numeral &V, int32_t &Scale) {
  for (;;) {
    char C = Ch(Scan_Position);
    while (Is_Digit(C)) {
      V.Add_Digit(10, static_cast<uint32_t>(C - '0'));
      Scale--;
      C = Ch(++Scan_Position);
    }
    if (C != '_') return;
    Scan_Position++;
    while (Ch(Scan_Position) == '_') {
      Report_Double_Underline();
      Scan_Position++;
    }
    if (!Is_Digit(Ch(Scan_Position))) {
      Report_Missing_Digit();
      return;
    }
  }
}

// The value of an extended digit, or -1.
int32_t Extended_Digit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// Whether V (positive) is at least 10 ** Integer_Literal_Digit_Limit. That
// power is computed once, kept as digits outside the universal integers.
bool Passes_Digit_Limit(Uint V) {
  static std::vector<int32_t> Limit_Digits;
  static std::vector<int32_t> V_Digits;
  if (Limit_Digits.empty()) {
    const Uintp::Save_Mark Mark = Uintp::Mark();
    const Uint P = Uintp::Power(Uintp::Uint_10, Uintp::From_Int(Integer_Literal_Digit_Limit));
    Limit_Digits.resize(static_cast<size_t>(Uintp::N_Digits(P)));
    Uintp::Init_Operand(P, Limit_Digits);
    Uintp::Release(Mark);
  }
  const size_t N = static_cast<size_t>(Uintp::N_Digits(V));
  if (N != Limit_Digits.size()) return N > Limit_Digits.size();
  V_Digits.resize(N);
  Uintp::Init_Operand(V, V_Digits);
  return !std::lexicographical_compare(V_Digits.begin(), V_Digits.end(), Limit_Digits.begin(),
                                       Limit_Digits.end());
}

// Mantissa * Base ** Exponent as an integer literal's value, or 0 with
// "integer literal too large" when it would need more than
// Integer_Literal_Digit_Limit decimal digits: such a value is never built.
Uint Integer_Value(uint32_t Base) {
  const Uintp::Save_Mark Mark = Uintp::Mark();
  const bool No_Exponent = Exponent_Digits.Is_Zero();
  if (Value.Is_Zero()) return Uintp::Uint_0;

  const double Limit = Integer_Literal_Digit_Limit;
  // 2 ** 40 or more is enough for any base to pass the limit.
  const uint64_t Exponent = Exponent_Digits.Clamped(uint64_t{1} << 40);
  const double Log_Base = std::log10(static_cast<double>(Base));
  const double Bits = static_cast<double>(Value.Bit_Length());
  // Bounds on the decimal logarithm of the value.
  const double Log_Low = (Bits - 1) * std::log10(2.0) + static_cast<double>(Exponent) * Log_Base;
  const double Log_High = Bits * std::log10(2.0) + static_cast<double>(Exponent) * Log_Base;

  bool Too_Large = Log_Low >= Limit + 0.01;
  Uint Result = Uintp::Uint_0;
  if (!Too_Large) {
    Result = Value.To_Uint();
    if (!No_Exponent)
      Result =
          Uintp::Multiply(Result, Uintp::Power(Uintp::From_Int(static_cast<int32_t>(Base)),
                                               Uintp::From_Int(static_cast<int32_t>(Exponent))));
    // Near the limit the estimate cannot decide.
    if (Log_High >= Limit - 0.01) Too_Large = Passes_Digit_Limit(Result);
  }
  if (Too_Large) {
    Uintp::Release(Mark);
    Errout::Post_Message("integer literal too large", Token_Location);
    return Uintp::Uint_0;
  }
  return Uintp::Release_And_Save(Mark, Result);
}

// --- Strings ------------------------------------------------------------------------------

// The operator named by the text of a string literal (L characters after
// its opening delimiter), or No_Name.
Name_Id Operator_Name(Source_Location First, int32_t L) {
  const char C1 = Ch(First);
  // Letters compare in either case: C | 0x20 is the small letter of a
  // capital and leaves a small letter as it is.
  auto Is = [](char C, char Small_Letter) { return (C | 0x20) == Small_Letter; };
  if (L == 1) {
    switch (C1) {
    case '&':
      return Snames::Name_Op_Concat;
    case '*':
      return Snames::Name_Op_Multiply;
    case '+':
      return Snames::Name_Op_Add;
    case '-':
      return Snames::Name_Op_Subtract;
    case '/':
      return Snames::Name_Op_Divide;
    case '<':
      return Snames::Name_Op_Lt;
    case '=':
      return Snames::Name_Op_Eq;
    case '>':
      return Snames::Name_Op_Gt;
    default:
      return No_Name;
    }
  }
  const char C2 = Ch(First + 1);
  if (L == 2) {
    if (C2 == '=') {
      switch (C1) {
      case '/':
        return Snames::Name_Op_Ne;
      case '<':
        return Snames::Name_Op_Le;
      case '>':
        return Snames::Name_Op_Ge;
      default:
        return No_Name;
      }
    }
    if (C1 == '*' && C2 == '*') return Snames::Name_Op_Expon;
    if (Is(C1, 'o') && Is(C2, 'r')) return Snames::Name_Op_Or;
    return No_Name;
  }
  if (L == 3) {
    const char C3 = Ch(First + 2);
    auto Word = [&](const char *W) { return Is(C1, W[0]) && Is(C2, W[1]) && Is(C3, W[2]); };
    if (Word("and")) return Snames::Name_Op_And;
    if (Word("abs")) return Snames::Name_Op_Abs;
    if (Word("mod")) return Snames::Name_Op_Mod;
    if (Word("not")) return Snames::Name_Op_Not;
    if (Word("rem")) return Snames::Name_Op_Rem;
    if (Word("xor")) return Snames::Name_Op_Xor;
  }
  return No_Name;
}

// A string literal or an operator symbol, by the source text between the
// delimiters, with Scan_Position after the literal.
void Finish_String_Token(String_Id S) {
  const int32_t L = Scan_Position - Token_Location - 2;
  const Name_Id Op = L >= 1 && L <= 3 ? Operator_Name(Token_Location + 1, L) : No_Name;
  if (Op != No_Name) {
    Current_Token_Name = Op;
    Current_Token = TOK_OPERATOR_SYMBOL;
    Current_Token_Node = Node_Constructors::Make_Operator_Symbol(Token_Location, Op, S);
  } else {
    Current_Token = TOK_STRING_LITERAL;
    Current_Token_Node = Node_Constructors::Make_String_Literal(Token_Location, S);
  }
}

void Report_Bad_String_Character() {
  const char C = Ch(Scan_Position);
  if (C == '\t')
    Errout::Post_Message_At_Scan_Pointer("horizontal tab not allowed in string");
  else if (Code_Of(C) >= 128)
    Errout::Post_Message_At_Scan_Pointer("(Ada 83) upper half character not allowed");
  else
    Errout::Post_Message_At_Scan_Pointer("control character not allowed in string");
}

// The characters stored for the string being scanned.
int32_t Stored_Count;

void Store(Character_Code C) {
  Stringt::Store_String_Char(C);
  Stored_Count++;
}

void Unstore() {
  if (Stored_Count == 0) return;
  Stringt::Unstore_String_Char();
  Stored_Count--;
}

// At the line terminator (or the end of the file) that ends an unclosed
// string: gives back what probably follows the string in the statement.
void Recover_Unterminated_String(char Delimiter) {
  auto Before = [] { return Ch(Scan_Position - 1); };
  // Never back over the opening delimiter.
  auto Inside = [] { return Scan_Position - 1 > Token_Location; };
  while (Inside() && (Before() == ' ' || Before() == '&')) {
    Scan_Position--;
    Unstore();
  }
  if (Delimiter != '\'' && Inside() && Before() == '\'') {
    Unstore();
    Errout::Post_Message("incorrect string terminator character", Scan_Position - 1);
    return;
  }
  if (Inside() && Before() == ';') {
    Scan_Position--;
    Unstore();
    if (Inside() && Before() == ')') {
      Scan_Position--;
      Unstore();
    }
  }
  Errout::Post_Message_At_Scan_Pointer("missing string quote");
}

} // namespace

// --- Numeric literals --------------------------------------------------------------------

void Scan_Numeric_Literal() {
  uint32_t Base = 10;
  int32_t Scale = 0;
  bool Point_Seen = false;
  Value.Reset();
  Exponent_Digits.Reset();
  Scan_Decimal_Digits(Value, Scale);
  Scale = 0;

  char C = Ch(Scan_Position);
  // The character after a point or a colon (neither ends the text).
  const char N = C == '.' || C == ':' ? Ch(Scan_Position + 1) : ' ';
  if (C == '.' && N != '.') {
    // A point, unless it begins the range symbol.
    Point_Seen = true;
    Scan_Position++;
    if (Is_Digit(Ch(Scan_Position)))
      Scan_Decimal_Digits(Value, Scale);
    else
      Errout::Post_Message("real literal cannot end with point", Scan_Position - 1);
  } else if (C == '#' || (C == ':' && (N == '.' || Is_Digit(N) || (N >= 'A' && N <= 'Z') ||
                                       (N >= 'a' && N <= 'z')))) {
    const char Delimiter = C;
    const uint64_t B = Value.Clamped(16);
    if (B < 2 || B > 16) {
      Errout::Post_Message_At_Current_Token("base not 2-16");
      Base = 16;
    } else {
      Base = static_cast<uint32_t>(B);
    }
    Scan_Position++;
    Value.Reset();
    Scale = 0;
    for (;;) {
      const int32_t D = Extended_Digit(Ch(Scan_Position));
      if (D < 0) {
        Errout::Post_Message_At_Scan_Pointer("extended digit expected");
        break;
      }
      if (static_cast<uint32_t>(D) >= Base) Errout::Post_Message_At_Scan_Pointer("digit >= base");
      Value.Add_Digit(Base, static_cast<uint32_t>(D));
      Scale--;
      C = Ch(++Scan_Position);
      if (C == '_') {
        Scan_Position++;
        if (Ch(Scan_Position) == '_') {
          Report_Double_Underline();
          Scan_Position++;
        }
      } else if (C == '.') {
        if (Point_Seen) Errout::Post_Message_At_Scan_Pointer("duplicate point ignored");
        Scan_Position++;
        Point_Seen = true;
        Scale = 0;
      } else if (C == Delimiter) {
        Scan_Position++;
        break;
      } else if (C == '#' || C == ':') {
        Errout::Post_Message_At_Scan_Pointer("based number delimiters must match");
        Scan_Position++;
        break;
      } else if (!Character_Sets::Is_Identifier_Char(C)) {
        Errout::Post_Message_At_Scan_Pointer(Delimiter == '#' ? "missing '#" : "missing ':");
        break;
      }
    }
  }

  // The exponent, always decimal.
  bool Negative = false;
  C = Ch(Scan_Position);
  if (C == 'E' || C == 'e') {
    Scan_Position++;
    if (Ch(Scan_Position) == '+') {
      Scan_Position++;
    } else if (Ch(Scan_Position) == '-') {
      if (Point_Seen)
        Negative = true;
      else
        Errout::Post_Message_At_Scan_Pointer("negative exponent not allowed for integer literal");
      Scan_Position++;
    }
    if (Is_Digit(Ch(Scan_Position))) {
      int32_t Exponent_Scale = 0;
      Scan_Decimal_Digits(Exponent_Digits, Exponent_Scale);
    } else {
      Report_Missing_Digit();
    }
  }

  if (Point_Seen) {
    // Mantissa * Base ** (Scale +/- E), kept as the mantissa and the
    // negated exponent of Base.
    const Uintp::Save_Mark Mark = Uintp::Mark();
    const Uint E = Exponent_Digits.To_Uint();
    const Uint Den =
        Negative ? Uintp::Add_Int_Uint(-Scale, E) : Uintp::Subtract_Int_Uint(-Scale, E);
    const Uintp::Uint_Pair Kept = Uintp::Release_And_Save_Pair(Mark, Value.To_Uint(), Den);
    Current_Token = TOK_REAL_LITERAL;
    Current_Token_Node = Node_Constructors::Make_Real_Literal(
        Token_Location,
        Urealp::From_Components(Kept.First, Kept.Second, static_cast<int32_t>(Base), false));
  } else {
    Current_Token = TOK_INTEGER_LITERAL;
    Current_Token_Node =
        Node_Constructors::Make_Integer_Literal(Token_Location, Integer_Value(Base));
  }
}

// --- String literals ---------------------------------------------------------------------

void Scan_String_Literal() {
  const char Delimiter = Ch(Scan_Position);
  bool Wide_Noted = false, Latin_1_Noted = false;
  Stringt::Start_String();
  Stored_Count = 0;
  Scan_Position++;

  for (;;) {
    const char C = Ch(Scan_Position);
    const uint8_t U = Code_Of(C);
    if (C == Delimiter) {
      Scan_Position++;
      if (Ch(Scan_Position) != Delimiter) break;
      // A doubled delimiter stands for one.
      Store(U);
      Scan_Position++;
    } else if (C == '"' && Delimiter == '%') {
      Errout::Post_Message_At_Scan_Pointer("quote not allowed in percent delimited string");
      Store(U);
      Scan_Position++;
    } else if ((C == ESC && Options::Wide_Character_Method_Setting == Options::WIDE_HEX) ||
               (U >= 128 && Options::Upper_Half_Encoding) ||
               (C == '[' && Ch(Scan_Position + 1) == '"' &&
                Character_Sets::Is_Identifier_Char(Ch(Scan_Position + 2)))) {
      if (!Wide_Noted) {
        Features::Note_Feature(Features::WIDE_CHARACTERS_AND_STRINGS, Scan_Position);
        Wide_Noted = true;
      }
      Character_Code Code;
      Store(Scan_Wide_Character(Code) ? Code : ' ');
    } else if (Is_Graphic(C)) {
      Store(U);
      Scan_Position++;
    } else if (Is_Line_Terminator(C) || At_End_Of_Text(Scan_Position)) {
      Recover_Unterminated_String(Delimiter);
      break;
    } else if (U >= 128) {
      if (!Latin_1_Noted) {
        Features::Note_Feature(Features::LATIN_1, Scan_Position);
        Latin_1_Noted = true;
      }
      if (Options::Ada_83_Mode) Report_Bad_String_Character();
      Store(U);
      Scan_Position++;
    } else {
      Report_Bad_String_Character();
      Store(U);
      Scan_Position++;
    }
  }
  Finish_String_Token(Stringt::End_String());
}

// --- Character literals -------------------------------------------------------------------

void Scan_Character_Literal() {
  const char C = Ch(Scan_Position);
  const uint8_t U = Code_Of(C);
  Character_Code Code;
  if ((C == ESC && Options::Wide_Character_Method_Setting == Options::WIDE_HEX) ||
      (U >= 128 && Options::Upper_Half_Encoding) || (C == '[' && Ch(Scan_Position + 1) == '"')) {
    Features::Note_Feature(Features::WIDE_CHARACTERS_AND_STRINGS, Scan_Position);
    // A sequence that fails to decode gives the literal of a blank.
    if (!Scan_Wide_Character(Code)) Code = ' ';
    if (Ch(Scan_Position) == '\'')
      Scan_Position++;
    else
      Errout::Post_Message_At_Scan_Pointer("missing apostrophe");
  } else if (Is_Line_Terminator(C) || At_End_Of_Text(Scan_Position) ||
             Ch(Scan_Position + 1) != '\'') {
    // Taken for a string written with apostrophes. A line end or the end of
    // the file is never the character of a literal: it ends the string.
    Scan_Position--;
    Errout::Post_Message_At_Scan_Pointer("strings are delimited by double quote character");
    Scan_String_Literal();
    return;
  } else {
    if (!Is_Graphic(C)) {
      if (U >= 128) {
        Features::Note_Feature(Features::LATIN_1, Scan_Position);
        if (Options::Ada_83_Mode) Errout::Post_Message_At_Scan_Pointer("illegal character");
      } else {
        Errout::Post_Message_At_Scan_Pointer("illegal character");
      }
    }
    Code = U;
    Scan_Position += 2;
  }
  Current_Token = TOK_CHAR_LITERAL;
  Namet::Set_Character_Literal_Name(Code);
  Current_Token_Name = Namet::Find_Name();
  Current_Token_Node =
      Node_Constructors::Make_Character_Literal(Token_Location, Current_Token_Name, Code);
}

} // namespace Scn::Internal
