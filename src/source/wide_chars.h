// Wide_Chars: the encodings of characters above the byte range (codes up to
// 65 535) in source text, chosen with -j
// (Options::Wide_Character_Method_Setting). The same encoding is used in both
// directions, so names are printed as they were written:
//   WIDE_NONE, WIDE_BRACKETS  '[', '"', 2 or 4 hexadecimal digits, '"', ']'
//   WIDE_HEX                  ESC and 4 hexadecimal digits
//   WIDE_UPPER                a byte 128 .. 255 and any byte: the code is
//                             first * 256 + second
//   WIDE_SHIFT_JIS, WIDE_EUC  a byte 128 .. 255 and a second byte, read as a
//                             Shift-JIS or EUC-JP pair and converted to its
//                             JIS X 0208 code (row * 256 + cell)
// Hexadecimal digits are read in either case and written in upper case.
#pragma once

#include "driver/types.h"

#include <cstdint>
#include <span>

namespace Sinput {
struct Source_Buffer;
} // namespace Sinput

namespace Wide_Chars {

// Decodes the character sequence that starts at Position in Text and moves
// Position past it. A character that does not start a sequence of the
// current encoding is its own code and Position moves by one. For a
// malformed sequence Error is True, Position is left on the character at
// which decoding failed (the last one read) and Code means nothing.
//
// Decoding reads only as far as the sequence needs and no text ends inside
// one, since every source text ends in the character 26 and that matches no
// expected character; only a two-byte form (WIDE_UPPER, WIDE_SHIFT_JIS,
// WIDE_EUC) takes whatever byte follows its first one, a line terminator or
// the final 26 included, leaving Position one past it: the scanner checks for
// that.
void Scan_Wide(const Sinput::Source_Buffer &Text, Source_Location &Position, Character_Code &Code,
               bool &Error);

// Moves Position past the encoded character that starts at Text[Position],
// discarding its value. A bracket sequence ('[' and '"') is stepped over
// whole under every encoding, since Set_Wide writes one for a code that has
// no form of its own. Positions index Text directly. Throws Constraint_Error
// for a malformed sequence or one that runs past the end of Text.
void Skip_Wide(std::span<const char> Text, int32_t &Position);

// Appends the encoding of Code in the current encoding to Buffer at positions
// Position + 1 onwards (positions index Buffer directly, so a 1-based buffer
// leaves element 0 unused) and advances Position past the characters
// written. A code that the current encoding cannot represent (128 .. 32 767
// under WIDE_UPPER; under WIDE_SHIFT_JIS and WIDE_EUC a code whose bytes
// would not decode back to it) is written in bracket notation. Throws
// Constraint_Error when Buffer has no room.
void Set_Wide(Character_Code Code, std::span<char> Buffer, int32_t &Position);

// The longest encoding of one wide character: the bracket notation.
constexpr int32_t Length_Wide() { return 8; }

} // namespace Wide_Chars
