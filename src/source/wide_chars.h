// Wide_Chars: the encodings of characters above the byte range (codes up to
// 65 535) in source text, chosen with the -j switch.
#pragma once

#include "driver/types.h"

#include <cstdint>
#include <span>

namespace Wide_Chars {

// Appends the encoding of Code in the current wide-character encoding to
// Buffer at positions Position + 1 onwards (positions index Buffer directly,
// so a 1-based buffer leaves element 0 unused) and advances Position past the
// characters written. Throws Constraint_Error when Code has no encoding in the
// current method or when Buffer has no room for it.
void Set_Wide(Character_Code Code, std::span<char> Buffer, int32_t &Position);

} // namespace Wide_Chars
