// Tokens: the vocabulary that the scanner hands to the parser, and the
// scanner state. There is one scanner; its state is ten global variables that
// Scn.Scan and Scn.Initialize_Scanner write and every parse routine reads.
// For look-ahead the parser saves all ten as one Scanner_State, scans on, and
// restores them; restoring undoes nothing else (nodes made, names entered,
// messages posted and line starts recorded while scanning ahead stay).
#pragma once

#include "driver/types.h"

#include <cstdint>
#include <string_view>

namespace Tokens {

enum Token_Kind : uint8_t {
#define TOKEN(Literal, Reserved_Word) Literal,
#include "source/tokens.def"
};

constexpr int Token_Kind_Count = NO_TOKEN + 1;

// The image of each kind: its literal ("TOK_BEGIN").
constexpr std::string_view Token_Kind_Image[Token_Kind_Count] = {
#define TOKEN(Literal, Reserved_Word) #Literal,
#include "source/tokens.def"
};

// True exactly for the 69 reserved-word kinds.
constexpr bool Token_Is_Reserved_Word[Token_Kind_Count] = {
#define TOKEN(Literal, Reserved_Word) Reserved_Word,
#include "source/tokens.def"
};

// --- The scanner state ---------------------------------------------------------
// Meaningless before the first Scn.Initialize_Scanner, which sets them for
// the first line of its file and scans the first token.

// The next character to be examined.
extern Source_Location Scan_Position;
// The kind of the token just scanned; NO_TOKEN before a file's first token.
extern Token_Kind Current_Token;
// The first character of the current token.
extern Source_Location Token_Location;
// The first character of the current physical line.
extern Source_Location Line_Start_Location;
// The column of the first non-blank character of the current line, counted
// from 0, a tab advancing to the next multiple of 8 (saturating at 32 767).
extern Column_Number Line_Start_Column;
// The first character of the current line that is neither blank nor tab.
extern Source_Location Line_First_Non_Blank;
// The node built for the last identifier, literal or operator symbol; it
// keeps its value across other tokens, so readers check Current_Token first.
extern Node_Id Current_Token_Node;
// The name of the current identifier, operator symbol or character literal;
// No_Name after a reserved word, Error_Name after any other token.
extern Name_Id Current_Token_Name;
// The kind and location of the token before the current one.
extern Token_Kind Previous_Token;
extern Source_Location Previous_Token_Location;

// The ten variables above, in that order, as one plain value.
struct Scanner_State {
  Source_Location Scan_Position;
  Token_Kind Current_Token;
  Source_Location Token_Location;
  Source_Location Line_Start_Location;
  Column_Number Line_Start_Column;
  Source_Location Line_First_Non_Blank;
  Node_Id Current_Token_Node;
  Name_Id Current_Token_Name;
  Token_Kind Previous_Token;
  Source_Location Previous_Token_Location;
};

Scanner_State Save_Scan_State();
void Restore_Scan_State(const Scanner_State &State);

} // namespace Tokens
