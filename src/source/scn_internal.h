// What the two halves of the scanner share: the reading of the text, the
// message routines, wide-character decoding and the literal scanners.
// Private to scn.cpp and scn_literals.cpp.
#pragma once

#include "driver/types.h"
#include "source/sinput.h"
#include "source/tokens.h"

#include <cstdint>

namespace Scn::Internal {

constexpr char EOF_Char = 26;
constexpr char ESC = 27;

// The character at P of the text being scanned.
inline char Ch(Source_Location P) { return Sinput::Current_Source_Text[P]; }

inline uint8_t Code_Of(char C) { return static_cast<uint8_t>(C); }
inline bool Is_Digit(char C) { return C >= '0' && C <= '9'; }
inline bool Is_Line_Terminator(char C) { return C >= 10 && C <= 13; }
inline bool Is_Graphic(char C) { return Code_Of(C) >= 32 && Code_Of(C) <= 126; }

// P holds the end-of-file character that ends the text (not one that merely
// stands inside it). On a private text every character 26 counts as its end.
bool At_End_Of_Text(Source_Location P);

// "illegal character" at Scan_Position, which then moves past it.
void Report_Illegal_Character();
// "illegal character in wide character escape sequence" at Scan_Position,
// which then moves past it.
void Report_Illegal_Wide_Character();
// "two consecutive underlines not permitted" at Scan_Position.
void Report_Double_Underline();

// Decodes the wide character at Scan_Position and moves past it. On a
// malformed sequence the error is reported, Code means nothing and False is
// returned; a sequence cut short by a line terminator or the end of the file
// is reported at that character and Scan_Position is left on it.
bool Scan_Wide_Character(Character_Code &Code);

// The literal scanners; each is entered with Token_Location and
// Scan_Position on the literal's first character (the character literal
// just after its opening apostrophe) and sets Current_Token,
// Current_Token_Node and, for names, Current_Token_Name.
void Scan_Numeric_Literal();
void Scan_String_Literal();
void Scan_Character_Literal();

} // namespace Scn::Internal
