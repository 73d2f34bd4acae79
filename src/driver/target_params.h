// Target_Params: the fixed facts of the target (not of the machine the
// program runs on): sizes in bits of the C types behind the predefined Ada
// types, the storage unit, the word and the maximum alignment.
#pragma once

#include <cstdint>

namespace Target_Params {

// The target's flag word; bit 4 (value 16) selects an 8-byte maximum
// alignment.
constexpr int32_t Target_Flags = 0xC1;

constexpr int32_t Get_Bits_Per_Unit() { return 8; }
constexpr int32_t Get_Bits_Per_Word() { return 32; }
constexpr int32_t Get_Char_Size() { return 8; }
constexpr int32_t Get_Short_Size() { return 16; }
constexpr int32_t Get_Int_Size() { return 32; }
constexpr int32_t Get_Long_Size() { return 32; }
constexpr int32_t Get_Long_Long_Size() { return 64; }
constexpr int32_t Get_Float_Size() { return 32; }
constexpr int32_t Get_Double_Size() { return 64; }
constexpr int32_t Get_Long_Double_Size() { return 96; }
constexpr int32_t Get_Pointer_Size() { return 32; }
constexpr int32_t Get_Maximum_Alignment() { return (Target_Flags & 16) != 0 ? 8 : 4; }
constexpr int32_t Get_Bit_Order_Flag() { return 0; }

} // namespace Target_Params
