// Krunch: shortens the base of a file name (a unit name with '-' between its
// components, without extension) to a maximum length in a fixed, reproducible
// way, so that every unit's file name can be computed on systems with short
// file names. vedox uses it under its -k limit, vedotrim on a name from its
// command line.
#pragma once

#include <cstdint>
#include <span>

namespace Krunch {

// Shortens Buffer[0 .. Len - 1] in place and returns the new length, never
// greater than Len; nothing at or behind Buffer[Len] is touched. The name is
// in lower case with '-' between its components (letters, digits, '_', '-'
// and encoded wide characters).
//
// Unless No_Predef is set, the units of the predefined hierarchies (ada-,
// system-, interfaces-, vedo-, and ada-text_io-wide_text_io-) get their
// two-character prefix ("a-", "s-", "i-", "v-", "a-wt-") and, like the Ada 83
// library units (direct_io, unchecked_conversion ...), are shortened to 8
// characters whatever Maxlen says; a user's name of at most Maxlen characters
// that looks like a predefined one ("a-b") gets '~' for its '-' instead.
//
// A name longer than the limit loses its '-' and '_' separators (but for the
// '-' of a predefined prefix) and then, one at a time, the last character of
// its longest component (the leftmost of equally long ones) until it fits. A
// name holding an ESC character (an encoded wide character) is never
// shortened beyond the prefix rules. Maxlen must not be negative.
int32_t Krunch(std::span<char> Buffer, int32_t Len, int32_t Maxlen, bool No_Predef);

} // namespace Krunch
