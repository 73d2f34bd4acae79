// Get_Targ: what the target's floating-point sizes mean.
#pragma once

#include <cstdint>

namespace Get_Targ {

// The decimal digits of a floating-point type of Size bits: 32 gives 6, 64
// gives 15, 96 and 128 give 18. Any other size is an internal error.
int32_t Float_Digits_For_Size(int32_t Size);

} // namespace Get_Targ
