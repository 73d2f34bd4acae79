// Target_Type_Sizes: the sizes (in bits) of the predefined types of package
// Standard and of addresses, the storage unit, the word and the maximum
// alignment, taken from Target_Params once at start-up.
#pragma once

#include <cstdint>

namespace Target_Type_Sizes {

extern int32_t Short_Short_Integer_Size;
extern int32_t Short_Integer_Size;
extern int32_t Integer_Size;
extern int32_t Long_Integer_Size;
extern int32_t Long_Long_Integer_Size;
extern int32_t Short_Float_Size, Short_Float_Digits;
extern int32_t Float_Size, Float_Digits;
extern int32_t Long_Float_Size, Long_Float_Digits;
extern int32_t Long_Long_Float_Size, Long_Long_Float_Digits;
extern int32_t Character_Size;
extern int32_t Pointer_Size;
extern int32_t Max_Integer_Size;
extern int32_t Integer_Size_Minus_One;
extern int32_t Storage_Unit;
extern int32_t Word_Size;
extern int32_t Maximum_Alignment;
extern bool Bit_Order_Flag;

// Fills every variable from the target's queries. Run once at start-up.
void Start_Up();

} // namespace Target_Type_Sizes
