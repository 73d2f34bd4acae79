// Character_Sets: which 8-bit characters may form identifiers, and their
// upper- and lower-case folds, for the identifier character set chosen with
// -i. The scanner folds identifiers to lower case and tests identifier
// characters through these tables; Casing re-cases names through them.
//
// Sets: '1' and 'w' Latin-1, '2' Latin-2, '3' Latin-3, '4' Latin-4, 'p' IBM
// code page 437, '8' IBM code page 850, 'f' every upper-half character is a
// letter without case, 'n' (and any other letter) no upper-half character is.
#pragma once

#include <cstdint>

namespace Character_Sets {

// For a letter, digit or underline of the chosen set its upper-case form
// (itself when it has none); blank for every other character.
extern char Upper_Fold_Table[256];

// For an upper-case letter with a lower-case partner that partner; every
// other character itself.
extern char Lower_Fold_Table[256];

// True where Upper_Fold_Table is not blank, for '[' (which starts the bracket
// notation of a wide character), and for ESC under set 'w' with the ESC
// encoding of wide characters.
extern bool Identifier_Character_Table[256];

// Fills the three tables for Options::Identifier_Char_Set (and, for ESC,
// Options::Wide_Character_Method_Setting). Called once per run, after the
// switches have been scanned.
void Initialize();

inline char Fold_Upper(char C) { return Upper_Fold_Table[static_cast<uint8_t>(C)]; }
inline char Fold_Lower(char C) { return Lower_Fold_Table[static_cast<uint8_t>(C)]; }
inline bool Is_Identifier_Char(char C) {
  return Identifier_Character_Table[static_cast<uint8_t>(C)];
}

// C has a lower-case partner different from itself.
inline bool Is_Upper_Case_Letter(char C) { return Fold_Lower(C) != C; }

// C's upper fold differs from C. Since characters outside the identifier set
// fold to blank, this also holds for every non-blank character that is not
// an identifier character ('[' and the quotation mark among them): callers
// that care test for identifier characters first.
inline bool Is_Lower_Case_Letter(char C) { return Fold_Upper(C) != C; }

} // namespace Character_Sets
