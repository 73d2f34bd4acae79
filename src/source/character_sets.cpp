#include "source/character_sets.h"

#include "driver/options.h"

#include <array>
#include <cstring>
#include <initializer_list>

namespace Character_Sets {

char Upper_Fold_Table[256];
char Lower_Fold_Table[256];
bool Identifier_Character_Table[256];

namespace {

using Fold_Table = std::array<char, 256>;

// Characters First .. Last that are letters folding to themselves (capitals,
// and small letters without a capital in their set).
struct Self_Fold {
  uint8_t First, Last;
};

// Small letters First .. Last whose capitals are To .. To + (Last - First).
struct Case_Fold {
  uint8_t First, Last, To;
};

// The lower half is the same in every set: digits, '_' and capitals fold to
// themselves, small letters to capitals, everything else to blank. Upper-half
// characters not named fold to blank (non-letters and unassigned codes).
constexpr Fold_Table Make_Table(std::initializer_list<Self_Fold> Selves,
                                std::initializer_list<Case_Fold> Folds) {
  Fold_Table T{};
  for (int C = 0; C < 256; C++)
    T[C] = ' ';
  for (int C = '0'; C <= '9'; C++)
    T[C] = static_cast<char>(C);
  for (int C = 'A'; C <= 'Z'; C++)
    T[C] = static_cast<char>(C);
  for (int C = 'a'; C <= 'z'; C++)
    T[C] = static_cast<char>(C - 'a' + 'A');
  T['_'] = '_';
  for (const Self_Fold &S : Selves)
    for (int C = S.First; C <= S.Last; C++)
      T[C] = static_cast<char>(C);
  for (const Case_Fold &F : Folds)
    for (int C = F.First; C <= F.Last; C++)
      T[C] = static_cast<char>(F.To + (C - F.First));
  return T;
}

// ISO 8859-1. Not letters: the ordinal indicators 0xAA, 0xBA and the micro
// sign 0xB5. Sharp s 0xDF and y diaeresis 0xFF have no capital here.
constexpr Fold_Table Fold_Table_Latin_1 =
    Make_Table({{0xC0, 0xD6}, {0xD8, 0xDE}, {0xDF, 0xDF}, {0xFF, 0xFF}},
               {{0xE0, 0xF6, 0xC0}, {0xF8, 0xFE, 0xD8}});

// ISO 8859-2. Capitals A ogonek 0xA1, L stroke 0xA3, L caron and S acute
// 0xA5..0xA6, S caron .. Z acute 0xA9..0xAC, Z caron and Z dot 0xAE..0xAF,
// 0xC0..0xDE; their small letters are 0x10 and 0x20 above. Sharp s 0xDF has no
// capital. The diacritic marks 0xA2, 0xB2, 0xB4, 0xB7, 0xB8, 0xBD, 0xFF are
// not letters.
constexpr Fold_Table Fold_Table_Latin_2 = Make_Table({{0xA1, 0xA1},
                                                      {0xA3, 0xA3},
                                                      {0xA5, 0xA6},
                                                      {0xA9, 0xAC},
                                                      {0xAE, 0xAF},
                                                      {0xC0, 0xD6},
                                                      {0xD8, 0xDF}},
                                                     {{0xB1, 0xB1, 0xA1},
                                                      {0xB3, 0xB3, 0xA3},
                                                      {0xB5, 0xB6, 0xA5},
                                                      {0xB9, 0xBC, 0xA9},
                                                      {0xBE, 0xBF, 0xAE},
                                                      {0xE0, 0xF6, 0xC0},
                                                      {0xF8, 0xFE, 0xD8}});

// ISO 8859-3. Capitals H stroke 0xA1, H circumflex 0xA6, I dot .. J
// circumflex 0xA9..0xAC, Z dot 0xAF, and 0xC0..0xDE except the unassigned
// 0xC3 and 0xD0. Small dotless i 0xB9 folds to capital I with dot 0xA9; sharp
// s 0xDF folds to blank. Unassigned: 0xA5, 0xAE, 0xBE, 0xC3, 0xD0, 0xE3, 0xF0.
constexpr Fold_Table Fold_Table_Latin_3 = Make_Table({{0xA1, 0xA1},
                                                      {0xA6, 0xA6},
                                                      {0xA9, 0xAC},
                                                      {0xAF, 0xAF},
                                                      {0xC0, 0xC2},
                                                      {0xC4, 0xCF},
                                                      {0xD1, 0xD6},
                                                      {0xD8, 0xDE}},
                                                     {{0xB1, 0xB1, 0xA1},
                                                      {0xB6, 0xB6, 0xA6},
                                                      {0xB9, 0xB9, 0xA9},
                                                      {0xBA, 0xBC, 0xAA},
                                                      {0xBF, 0xBF, 0xAF},
                                                      {0xE0, 0xE2, 0xC0},
                                                      {0xE4, 0xEF, 0xC4},
                                                      {0xF1, 0xF6, 0xD1},
                                                      {0xF8, 0xFE, 0xD8}});

// ISO 8859-4. Capitals A ogonek 0xA1, R cedilla 0xA3, I tilde and L cedilla
// 0xA5..0xA6, S caron .. T stroke 0xA9..0xAC, Z caron 0xAE, 0xC0..0xDE. Kra
// 0xA2, capital and small eng 0xBD, 0xBF and sharp s 0xDF fold to blank.
constexpr Fold_Table Fold_Table_Latin_4 = Make_Table({{0xA1, 0xA1},
                                                      {0xA3, 0xA3},
                                                      {0xA5, 0xA6},
                                                      {0xA9, 0xAC},
                                                      {0xAE, 0xAE},
                                                      {0xC0, 0xD6},
                                                      {0xD8, 0xDE}},
                                                     {{0xB1, 0xB1, 0xA1},
                                                      {0xB3, 0xB3, 0xA3},
                                                      {0xB5, 0xB6, 0xA5},
                                                      {0xB9, 0xBC, 0xA9},
                                                      {0xBE, 0xBE, 0xAE},
                                                      {0xE0, 0xF6, 0xC0},
                                                      {0xF8, 0xFE, 0xD8}});

// IBM code page 437. Capitals C cedilla 0x80, A diaeresis and A ring
// 0x8E..0x8F, E acute 0x90, AE 0x92, O and U diaeresis 0x99..0x9A, N tilde
// 0xA5, Gamma 0xE2, Sigma 0xE4, Phi, Theta, Omega 0xE8..0xEA. Small letters
// without a capital here fold to themselves (a circumflex 0x83, a grave 0x85,
// e circumflex .. i grave 0x88..0x8D, o circumflex 0x93, o grave .. y
// diaeresis 0x95..0x98, a .. u acute 0xA0..0xA3, alpha, sharp s, pi 0xE0,
// 0xE1, 0xE3, tau 0xE7, delta 0xEB, epsilon 0xEE); so do the ordinal
// indicators 0xA6..0xA7, small sigma 0xE5, the micro sign 0xE6 and small phi
// 0xED. F with hook 0x9F folds to blank.
constexpr Fold_Table Fold_Table_PC_437 = Make_Table({{0x80, 0x80},
                                                     {0x83, 0x83},
                                                     {0x85, 0x85},
                                                     {0x88, 0x8F},
                                                     {0x90, 0x90},
                                                     {0x92, 0x93},
                                                     {0x95, 0x9A},
                                                     {0xA0, 0xA3},
                                                     {0xA5, 0xA7},
                                                     {0xE0, 0xEB},
                                                     {0xED, 0xEE}},
                                                    {{0x81, 0x81, 0x9A},
                                                     {0x82, 0x82, 0x90},
                                                     {0x84, 0x84, 0x8E},
                                                     {0x86, 0x86, 0x8F},
                                                     {0x87, 0x87, 0x80},
                                                     {0x91, 0x91, 0x92},
                                                     {0x94, 0x94, 0x99},
                                                     {0xA4, 0xA4, 0xA5}});

// IBM code page 850: the letters of code page 437 at 0x80..0x9A and
// 0xA0..0xA7 with more capitals (A acute, circumflex, grave 0xB5..0xB7, A
// tilde 0xC7, Eth 0xD1, E circumflex, diaeresis, grave 0xD2..0xD4, I acute,
// circumflex, diaeresis 0xD6..0xD8, I grave 0xDE, O acute 0xE0, O circumflex,
// grave 0xE2..0xE3, O tilde 0xE5, Thorn 0xE8, U acute, circumflex, grave
// 0xE9..0xEB, Y acute 0xED). Small dotless i 0xD5, sharp s 0xE1 and y
// diaeresis 0x98 have no capital; small o tilde 0xE4 and the ordinal
// indicators 0xA6..0xA7 fold to themselves; o stroke 0x9B, O stroke 0x9D and f
// with hook 0x9F fold to blank; the micro sign 0xE6 is not a letter.
constexpr Fold_Table Fold_Table_PC_850 =
    Make_Table({{0x80, 0x80},
                {0x8E, 0x8F},
                {0x90, 0x90},
                {0x92, 0x92},
                {0x98, 0x9A},
                {0xA5, 0xA7},
                {0xB5, 0xB7},
                {0xC7, 0xC7},
                {0xD1, 0xD8},
                {0xDE, 0xDE},
                {0xE0, 0xE5},
                {0xE8, 0xEB},
                {0xED, 0xED}},
               {{0x81, 0x81, 0x9A}, {0x82, 0x82, 0x90}, {0x83, 0x83, 0xB6}, {0x84, 0x84, 0x8E},
                {0x85, 0x85, 0xB7}, {0x86, 0x86, 0x8F}, {0x87, 0x87, 0x80}, {0x88, 0x88, 0xD2},
                {0x89, 0x89, 0xD3}, {0x8A, 0x8A, 0xD4}, {0x8B, 0x8B, 0xD8}, {0x8C, 0x8C, 0xD7},
                {0x8D, 0x8D, 0xDE}, {0x91, 0x91, 0x92}, {0x93, 0x93, 0xE2}, {0x94, 0x94, 0x99},
                {0x95, 0x95, 0xE3}, {0x96, 0x96, 0xEA}, {0x97, 0x97, 0xEB}, {0xA0, 0xA0, 0xB5},
                {0xA1, 0xA1, 0xD6}, {0xA2, 0xA2, 0xE0}, {0xA3, 0xA3, 0xE9}, {0xA4, 0xA4, 0xA5},
                {0xC6, 0xC6, 0xC7}, {0xD0, 0xD0, 0xD1}, {0xE7, 0xE7, 0xE8}, {0xEC, 0xEC, 0xED}});

constexpr Fold_Table Fold_Table_Full_Upper_Half = Make_Table({{0x80, 0xFF}}, {});

constexpr Fold_Table Fold_Table_No_Upper_Half = Make_Table({}, {});

const Fold_Table &Source_Table(char Set) {
  switch (Set) {
  case '1':
  case 'w':
    return Fold_Table_Latin_1;
  case '2':
    return Fold_Table_Latin_2;
  case '3':
    return Fold_Table_Latin_3;
  case '4':
    return Fold_Table_Latin_4;
  case 'p':
    return Fold_Table_PC_437;
  case '8':
    return Fold_Table_PC_850;
  case 'f':
    return Fold_Table_Full_Upper_Half;
  default:
    return Fold_Table_No_Upper_Half;
  }
}

} // namespace

void Initialize() {
  std::memcpy(Upper_Fold_Table, Source_Table(Options::Identifier_Char_Set).data(), 256);

  // Every character that folds up is the lower-case partner of its fold.
  // Non-identifier characters all fold to blank and pass through its entry,
  // which is put right at the end.
  std::memcpy(Lower_Fold_Table, Upper_Fold_Table, 256);
  for (int C = 0; C < 256; C++) {
    uint8_t U = static_cast<uint8_t>(Upper_Fold_Table[C]);
    if (U != C) {
      Lower_Fold_Table[U] = static_cast<char>(C);
      Lower_Fold_Table[C] = static_cast<char>(C);
    }
  }
  Lower_Fold_Table[static_cast<uint8_t>(' ')] = ' ';

  for (int C = 0; C < 256; C++)
    Identifier_Character_Table[C] = Upper_Fold_Table[C] != ' ';
  Identifier_Character_Table[static_cast<uint8_t>('[')] = true;
  if (Options::Identifier_Char_Set == 'w' &&
      Options::Wide_Character_Method_Setting == Options::WIDE_HEX)
    Identifier_Character_Table[27] = true;
}

} // namespace Character_Sets
