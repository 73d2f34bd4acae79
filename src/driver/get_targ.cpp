/*
 * Maps a floating-point size in bits to its decimal digits; other sizes are rejected.
 */
#include "driver/get_targ.h"

#include "driver/types.h"

namespace Get_Targ {

int32_t Float_Digits_For_Size(int32_t Size) {
  switch (Size) {
  case 32:
    return 6;
  case 64:
    return 15;
  case 96:
  case 128:
    return 18;
  default:
    Internal_Error();
  }
}

} // namespace Get_Targ
