// The kinds of language-defined run-time checks and the record of one
// suppression flag per kind. They belong to the unit Checks; they are declared
// here, low in the build, because the option defaults hold such a record.
#pragma once

#include <array>
#include <cstdint>

namespace Checks {

// In the order of the preset check names; ALL_CHECKS stands for every kind
// where a pragma names all checks.
enum Check_Kind : uint8_t {
  ACCESS_CHECK,
  ACCESSIBILITY_CHECK,
  DISCRIMINANT_CHECK,
  DIVISION_CHECK,
  ELABORATION_CHECK,
  INDEX_CHECK,
  LENGTH_CHECK,
  OVERFLOW_CHECK,
  RANGE_CHECK,
  STORAGE_CHECK,
  TAG_CHECK,
  ALL_CHECKS
};

// One Boolean per check kind (ACCESS_CHECK .. TAG_CHECK), indexed by the
// kind; True means the check is suppressed.
using Suppress_Flags = std::array<bool, ALL_CHECKS>;

} // namespace Checks
