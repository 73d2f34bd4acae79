#include "source/wide_chars.h"

#include "driver/options.h"
#include "source/sinput.h"

namespace Wide_Chars {

namespace {

using Options::Wide_Character_Method;

constexpr uint8_t ESC = 27;

int Hex_Digit_Value(uint8_t C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  return -1;
}

// Value := Value * 16 + the digit C; false when C is no hexadecimal digit.
bool Add_Hex_Digit(uint8_t C, Character_Code &Value) {
  int D = Hex_Digit_Value(C);
  if (D < 0) return false;
  Value = Value * 16 + D;
  return true;
}

// The JIS X 0208 code of the Shift-JIS pair (S1, S2), bytes taken modulo
// 256; false when the row or the cell falls outside 0x20 .. 0x7E.
bool Shift_JIS_To_JIS(uint8_t S1, uint8_t S2, Character_Code &Code) {
  uint8_t J1, J2;
  if (S1 > 0xDF) S1 = static_cast<uint8_t>(S1 - 0x40);
  if (S2 > 0x9E) {
    J1 = static_cast<uint8_t>(2 * S1 + 0x20);
    J2 = static_cast<uint8_t>(S2 - 0x7E);
  } else {
    if (S2 > 0x7E) S2 = static_cast<uint8_t>(S2 - 1);
    J1 = static_cast<uint8_t>(2 * S1 + 0x1F);
    J2 = static_cast<uint8_t>(S2 - 0x1F);
  }
  if (J1 < 0x20 || J1 > 0x7E || J2 < 0x20 || J2 > 0x7E) return false;
  Code = J1 * 256 + J2;
  return true;
}

// The JIS X 0208 code of the EUC-JP pair (E1, E2); a single-shift pair (0x8E,
// K) gives the one-byte code K.
bool EUC_To_JIS(uint8_t E1, uint8_t E2, Character_Code &Code) {
  if (E2 < 0xA0 || E2 > 0xFE) return false;
  if (E1 == 0x8E) {
    Code = E2;
    return true;
  }
  if (E1 < 0xA0 || E1 > 0xFE) return false;
  Code = (E1 - 0x80) * 256 + (E2 - 0x80);
  return true;
}

// Decodes the sequence whose first character C has been read; Next returns
// the following character and moves on. False for a malformed sequence,
// with the offending character the last one Next returned.
template <typename Next_Text_Character>
bool Decode_Wide_Character(uint8_t C, Wide_Character_Method Method, Next_Text_Character &&Next,
                           Character_Code &Code) {
  switch (Method) {
  case Options::WIDE_NONE:
  case Options::WIDE_BRACKETS: {
    if (C != '[') break;
    Character_Code Value = 0;
    if (Next() != '"') return false;
    if (!Add_Hex_Digit(Next(), Value) || !Add_Hex_Digit(Next(), Value)) return false;
    uint8_t D = Next();
    if (D != '"') {
      if (!Add_Hex_Digit(D, Value) || !Add_Hex_Digit(Next(), Value)) return false;
      if (Next() != '"') return false;
    }
    if (Next() != ']') return false;
    Code = Value;
    return true;
  }
  case Options::WIDE_HEX: {
    if (C != ESC) break;
    Character_Code Value = 0;
    for (int I = 0; I < 4; I++)
      if (!Add_Hex_Digit(Next(), Value)) return false;
    Code = Value;
    return true;
  }
  case Options::WIDE_UPPER:
    if (C < 128) break;
    Code = C * 256 + Next();
    return true;
  case Options::WIDE_SHIFT_JIS:
    if (C < 128) break;
    return Shift_JIS_To_JIS(C, Next(), Code);
  case Options::WIDE_EUC:
    if (C < 128) break;
    return EUC_To_JIS(C, Next(), Code);
  }
  Code = C;
  return true;
}

// The Shift-JIS pair of the JIS code C, bytes modulo 256.
void JIS_To_Shift_JIS(Character_Code C, uint8_t &S1, uint8_t &S2) {
  int J1 = C / 256, J2 = C % 256;
  S1 = static_cast<uint8_t>((J1 + 1) / 2 + (J1 <= 0x5E ? 0x70 : 0xB0));
  if (J1 % 2 == 1)
    S2 = static_cast<uint8_t>(J2 + 0x1F + (J2 >= 0x60 ? 1 : 0));
  else
    S2 = static_cast<uint8_t>(J2 + 0x7E);
}

} // namespace

void Scan_Wide(const Sinput::Source_Buffer &Text, Source_Location &Position, Character_Code &Code,
               bool &Error) {
  uint8_t C = static_cast<uint8_t>(Text[Position++]);
  auto Next = [&]() -> uint8_t { return static_cast<uint8_t>(Text[Position++]); };
  Error = !Decode_Wide_Character(C, Options::Wide_Character_Method_Setting, Next, Code);
  if (Error) Position--;
}

void Skip_Wide(std::span<const char> Text, int32_t &Position) {
  auto Next = [&]() -> uint8_t {
    if (Position < 0 || static_cast<size_t>(Position) >= Text.size()) throw Constraint_Error{};
    return static_cast<uint8_t>(Text[static_cast<size_t>(Position++)]);
  };
  uint8_t C = Next();
  Wide_Character_Method Method = Options::Wide_Character_Method_Setting;
  if (C == '[' && static_cast<size_t>(Position) < Text.size() &&
      Text[static_cast<size_t>(Position)] == '"')
    Method = Options::WIDE_BRACKETS;
  Character_Code Code;
  if (!Decode_Wide_Character(C, Method, Next, Code)) throw Constraint_Error{};
}

void Set_Wide(Character_Code Code, std::span<char> Buffer, int32_t &Position) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  char Text[8];
  int N = 0;
  auto Byte = [&](int B) { Text[N++] = static_cast<char>(static_cast<uint8_t>(B)); };
  auto Brackets = [&] {
    Byte('[');
    Byte('"');
    if (Code > 255) {
      Byte(Hex[Code >> 12 & 15]);
      Byte(Hex[Code >> 8 & 15]);
    }
    Byte(Hex[Code >> 4 & 15]);
    Byte(Hex[Code & 15]);
    Byte('"');
    Byte(']');
  };
  if (Code < 0 || Code > 65535) throw Constraint_Error{};

  switch (Options::Wide_Character_Method_Setting) {
  case Options::WIDE_NONE:
    if (Code <= 255) {
      Byte(Code);
    } else {
      Brackets();
    }
    break;
  case Options::WIDE_HEX:
    if (Code <= 255) {
      Byte(Code);
    } else {
      Byte(ESC);
      for (int Shift = 12; Shift >= 0; Shift -= 4)
        Byte(Hex[Code >> Shift & 15]);
    }
    break;
  case Options::WIDE_UPPER:
    // A first byte below 128 is no wide character under this encoding, so
    // codes 128 .. 32 767 have no form of their own.
    if (Code <= 127) {
      Byte(Code);
    } else if (Code <= 32767) {
      Brackets();
    } else {
      Byte(Code / 256);
      Byte(Code % 256);
    }
    break;
  case Options::WIDE_SHIFT_JIS: {
    if (Code <= 127) {
      Byte(Code);
      break;
    }
    uint8_t S1, S2;
    JIS_To_Shift_JIS(Code, S1, S2);
    Character_Code Back;
    if (Shift_JIS_To_JIS(S1, S2, Back) && Back == Code) {
      Byte(S1);
      Byte(S2);
    } else {
      Brackets();
    }
    break;
  }
  case Options::WIDE_EUC: {
    if (Code <= 127) {
      Byte(Code);
      break;
    }
    uint8_t E1 = static_cast<uint8_t>(Code <= 255 ? 0x8E : Code / 256 + 0x80);
    uint8_t E2 = static_cast<uint8_t>(Code % 256 + (Code <= 255 ? 0 : 0x80));
    Character_Code Back;
    if (EUC_To_JIS(E1, E2, Back) && Back == Code) {
      Byte(E1);
      Byte(E2);
    } else {
      Brackets();
    }
    break;
  }
  case Options::WIDE_BRACKETS:
    if (Code <= 127) {
      Byte(Code);
    } else {
      Brackets();
    }
    break;
  }

  if (Position < 0 || int64_t(Position) + N >= int64_t(Buffer.size())) throw Constraint_Error{};
  for (int I = 0; I < N; I++)
    Buffer[static_cast<size_t>(++Position)] = Text[I];
}

} // namespace Wide_Chars
