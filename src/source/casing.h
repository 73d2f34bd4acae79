// Casing: the casing of names as the source writes them, and the re-casing
// of a name in Namet's Name_Buffer, so that messages, listings and the
// cross-reference show names the way the source does (or in a fixed casing).
// Names are stored in lower case, so mixed case gives a capital at the start
// of each word (after the start or an underline, or any character that
// cannot be part of an identifier) and small letters elsewhere.
#pragma once

#include <cstdint>
#include <string_view>

namespace Casing {

enum Casing_Kind : uint8_t { ALL_UPPER_CASE, ALL_LOWER_CASE, MIXED_CASE, UNKNOWN };

constexpr std::string_view Casing_Kind_Image[] = {"ALL_UPPER_CASE", "ALL_LOWER_CASE", "MIXED_CASE",
                                                  "UNKNOWN"};

// Re-cases Name_Buffer (1 .. Name_Length) in place to C, or to D when C is
// UNKNOWN (D is the casing wanted when a file's casing was never recorded).
// Encoded wide characters (ESC, the bracket notation, and upper-half bytes
// under an upper-half encoding) are left as they are, and so is every
// character that is no letter of the identifier character set.
void Set_Casing(Casing_Kind C, Casing_Kind D);

// Set_Casing (ALL_UPPER_CASE, MIXED_CASE).
void Set_All_Upper_Case();

} // namespace Casing
