// Placeholder for the wide-character unit: writes the default (brackets)
// encoding only. The full unit supports every -j encoding (and decoding) and
// replaces this file.
#include "source/wide_chars.h"

namespace Wide_Chars {

void Set_Wide(Character_Code Code, std::span<char> Buffer, int32_t &Position) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  int32_t Needed = Code <= 255 ? 1 : 8;
  if (Position < 0 || int64_t(Position) + Needed >= int64_t(Buffer.size()))
    throw Constraint_Error{};
  if (Code <= 255) {
    Buffer[static_cast<size_t>(++Position)] = static_cast<char>(Code);
    return;
  }
  const char Text[8] = {
      '[', '"', Hex[Code >> 12 & 15], Hex[Code >> 8 & 15], Hex[Code >> 4 & 15], Hex[Code & 15],
      '"', ']'};
  for (char C : Text)
    Buffer[static_cast<size_t>(++Position)] = C;
}

} // namespace Wide_Chars
