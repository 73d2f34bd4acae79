/*
 * Checks three things about the token kinds. The kinds keep fixed numeric values and image
 * strings. The kinds flagged as reserved words match the preset reserved names of the name table.
 * Saving and restoring the scan state brings back all ten scanner variables. The reserved-word
 * test needs the name table and the preset names initialized first, because it looks each word up
 * by its text.
 */
#include "names/namet.h"
#include "names/snames.h"
#include "source/tokens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Tokens;

// The scanner and the parser test ranges of kinds, so each group starts at a
// fixed value.
TEST(Tokens, KindsKeepTheirValues) {
  struct Case {
    Token_Kind Kind;
    int Value;
  };
  const std::vector<Case> Cases = {
      {TOK_INTEGER_LITERAL, 0},
      {TOK_OPERATOR_SYMBOL, 4},
      {TOK_IDENTIFIER, 5},
      {TOK_DOUBLE_ASTERISK, 6},
      {TOK_SLASH, 13},
      {TOK_NEW, 14},
      {TOK_DOT, 18},
      {TOK_DELTA, 21},
      {TOK_RANGE, 23},
      {TOK_RIGHT_PAREN, 24},
      {TOK_AND, 26},
      {TOK_LESS, 29},
      {TOK_LESS_EQUAL, 34},
      {TOK_IN, 35},
      {TOK_BOX, 37},
      {TOK_GREATER_GREATER, 40},
      {TOK_ABSTRACT, 41},
      {TOK_THEN, 58},
      {TOK_LESS_LESS, 59},
      {TOK_ABORT, 60},
      {TOK_WHEN, 78},
      {TOK_BEGIN, 79},
      {TOK_ENTRY, 84},
      {TOK_FUNCTION, 90},
      {TOK_SEPARATE, 96},
      {TOK_EOF, 97},
      {TOK_DOT_DOT, 101},
      {NO_TOKEN, 102},
  };
  // The kind's image is streamed so that a failing case names the kind and not only its number.
  for (const Case &C : Cases)
    EXPECT_EQ(static_cast<int>(C.Kind), C.Value) << Token_Kind_Image[C.Kind];
  // Kinds are counted from 0, so NO_TOKEN at 102 is the last of 103.
  EXPECT_EQ(Token_Kind_Count, 103);
  EXPECT_EQ(Token_Kind_Image[TOK_GREATER_EQUAL], "TOK_GREATER_EQUAL");
  EXPECT_EQ(Token_Kind_Image[NO_TOKEN], "NO_TOKEN");
}

TEST(Tokens, ReservedWordsAreExactlyThePresetReservedNames) {
  Namet::Initialize();
  // Snames is initialized after Namet, so the preset names are in the table before Find_Name looks
  // them up.
  Snames::Initialize();
  std::set<Name_Id> Seen;
  for (int K = 0; K < Token_Kind_Count; K++) {
    std::string_view Image = Token_Kind_Image[K];
    if (!Token_Is_Reserved_Word[K]) continue;
    ASSERT_EQ(Image.substr(0, 4), "TOK_");
    // The image without "TOK_", lowercased: TOK_BEGIN becomes "begin", the text the preset name
    // was entered under.
    std::string Word(Image.substr(4));
    for (char &C : Word)
      C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
    Namet::Set_Name_Buffer(Word);
    Name_Id N = Namet::Find_Name();
    // Besides the two reserved-word ranges, four preset names that are also attribute names count:
    // Access, Delta, Digits and Range.
    bool Preset = (N >= Snames::First_83_Reserved_Word && N <= Snames::Last_83_Reserved_Word) ||
                  (N >= Snames::First_95_Reserved_Word && N <= Snames::Last_95_Reserved_Word) ||
                  N == Snames::Name_Access || N == Snames::Name_Delta || N == Snames::Name_Digits ||
                  N == Snames::Name_Range;
    EXPECT_TRUE(Preset) << Word;
    Seen.insert(N);
  }
  // 69 distinct names are seen, all preset, and 63 + 6 = 69 preset reserved names exist, so every
  // one of them is reached by some kind.
  EXPECT_EQ(Seen.size(), 69u);
  EXPECT_EQ(Snames::Last_83_Reserved_Word - Snames::First_83_Reserved_Word + 1 + 4, 63);
  EXPECT_EQ(Snames::Last_95_Reserved_Word - Snames::First_95_Reserved_Word + 1, 6);

  // Identifiers, literals, delimiters, TOK_EOF and NO_TOKEN must not be flagged as reserved.
  for (Token_Kind K : {TOK_IDENTIFIER, TOK_STRING_LITERAL, TOK_SLASH, TOK_DOT, TOK_COMMA,
                       TOK_LESS_LESS, TOK_GREATER_GREATER, TOK_EOF, TOK_DOT_DOT, NO_TOKEN})
    EXPECT_FALSE(Token_Is_Reserved_Word[K]) << Token_Kind_Image[K];
}

// Each variable gets a first value that differs from its later overwrite, so any field that the
// save or restore misses shows up holding its second value.
TEST(Tokens, RestoreBringsBackAllTenVariables) {
  Scan_Position = 11;
  Current_Token = TOK_BEGIN;
  Token_Location = 12;
  Line_Start_Location = 13;
  Line_Start_Column = 14;
  Line_First_Non_Blank = 15;
  Current_Token_Node = 16;
  Current_Token_Name = No_Name;
  Previous_Token = TOK_SEMICOLON;
  Previous_Token_Location = 17;
  Scanner_State Saved = Save_Scan_State();

  Scan_Position = 21;
  Current_Token = TOK_END;
  Token_Location = 22;
  Line_Start_Location = 23;
  Line_Start_Column = 24;
  Line_First_Non_Blank = 25;
  Current_Token_Node = 26;
  Current_Token_Name = Error_Name;
  Previous_Token = TOK_BEGIN;
  Previous_Token_Location = 27;
  Restore_Scan_State(Saved);

  EXPECT_EQ(Scan_Position, 11);
  EXPECT_EQ(Current_Token, TOK_BEGIN);
  EXPECT_EQ(Token_Location, 12);
  EXPECT_EQ(Line_Start_Location, 13);
  EXPECT_EQ(Line_Start_Column, 14);
  EXPECT_EQ(Line_First_Non_Blank, 15);
  EXPECT_EQ(Current_Token_Node, 16);
  EXPECT_EQ(Current_Token_Name, No_Name);
  EXPECT_EQ(Previous_Token, TOK_SEMICOLON);
  EXPECT_EQ(Previous_Token_Location, 17);
}
