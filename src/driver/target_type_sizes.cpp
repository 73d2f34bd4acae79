/*
 * Start_Up copies the fixed target facts of Target_Params into the variables that name the
 * predefined types. It derives each float type's digits from its size through
 * Get_Targ::Float_Digits_For_Size. It must run before any of these variables is read; until then
 * they hold zero.
 */
#include "driver/target_type_sizes.h"

#include "driver/get_targ.h"
#include "driver/target_params.h"

namespace Target_Type_Sizes {

int32_t Short_Short_Integer_Size;
int32_t Short_Integer_Size;
int32_t Integer_Size;
int32_t Long_Integer_Size;
int32_t Long_Long_Integer_Size;
int32_t Short_Float_Size, Short_Float_Digits;
int32_t Float_Size, Float_Digits;
int32_t Long_Float_Size, Long_Float_Digits;
int32_t Long_Long_Float_Size, Long_Long_Float_Digits;
int32_t Character_Size;
int32_t Pointer_Size;
int32_t Max_Integer_Size;
int32_t Integer_Size_Minus_One;
int32_t Storage_Unit;
int32_t Word_Size;
int32_t Maximum_Alignment;
bool Bit_Order_Flag;

void Start_Up() {
  using namespace Target_Params;
  Short_Short_Integer_Size = Get_Char_Size();
  Short_Integer_Size = Get_Short_Size();
  Integer_Size = Get_Int_Size();
  Long_Integer_Size = Get_Long_Size();
  Long_Long_Integer_Size = Get_Long_Long_Size();
  // Short_Float takes the C float size, the same as Float, so both get the same digits.
  Short_Float_Size = Get_Float_Size();
  Short_Float_Digits = Get_Targ::Float_Digits_For_Size(Short_Float_Size);
  Float_Size = Get_Float_Size();
  Float_Digits = Get_Targ::Float_Digits_For_Size(Float_Size);
  Long_Float_Size = Get_Double_Size();
  Long_Float_Digits = Get_Targ::Float_Digits_For_Size(Long_Float_Size);
  Long_Long_Float_Size = Get_Long_Double_Size();
  Long_Long_Float_Digits = Get_Targ::Float_Digits_For_Size(Long_Long_Float_Size);
  Character_Size = Get_Char_Size();
  Pointer_Size = Get_Pointer_Size();
  // The largest integer size is that of Long_Long_Integer, which is 64 bits with these parameters.
  Max_Integer_Size = Long_Long_Integer_Size;
  Integer_Size_Minus_One = Integer_Size - 1;
  Storage_Unit = Get_Bits_Per_Unit();
  Word_Size = Get_Bits_Per_Word();
  // With the flag word 0xC1, bit 4 is clear, so this gives 4.
  Maximum_Alignment = Get_Maximum_Alignment();
  Bit_Order_Flag = Get_Bit_Order_Flag() != 0;
}

} // namespace Target_Type_Sizes
