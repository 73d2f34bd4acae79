// Scn: the scanner. It turns the text of one source file into tokens on
// demand: each Scan reads the next token and leaves it in the scanner state
// of Tokens (kind, location, name, node). There is no token buffer; the
// parser looks ahead by saving and restoring that state.
//
// The scanner builds the node of every identifier and literal itself
// (N_IDENTIFIER, N_INTEGER_LITERAL, N_REAL_LITERAL, N_STRING_LITERAL,
// N_CHARACTER_LITERAL, N_OPERATOR_SYMBOL), enters identifiers in the names
// table (lower case, hashed once) and string literals in the string table,
// and keeps numeric literals exact (universal integers and reals). Malformed
// text is reported through Errout and scanning goes on at the next
// character: no exception leaves Scan. The layout rules of -g (Style_Checks)
// run as tokens are produced, when Options::Style_Checks_Active is set.
//
// Every text ends in the end-of-file character 26, which the scanner never
// steps over: Scan returns TOK_EOF there, on every further call too. A
// character 26 earlier in the text ends the scan as well, except inside a
// string or character literal, where it is an illegal character.
//
// Choices of this scanner where the language leaves them open:
// - An identifier longer than Name_Buffer (1024 characters, once encoded)
//   gets "identifier too long" at its first character and is entered cut to
//   what fits; the whole identifier is still one token.
// - A wide-character sequence cut short by a line terminator or the end of
//   the file gets "illegal character in wide character escape sequence" at
//   that character, which is not stepped over: the line end is still
//   recorded and the end of the file still ends the scan.
// - The end of the file inside a string literal ends it as a line
//   terminator does ("missing string quote", with the same recovery).
// - A character literal whose wide character fails to decode has the code
//   of a blank, as a string stores a blank in that case. A line terminator
//   (or the end of the file) right after an apostrophe does not make a
//   character literal: the text is scanned as a string written with
//   apostrophes, so that the line end is recorded.
// - An integer literal whose value would need more than 100 000 decimal
//   digits (1E999999999) gets "integer literal too large" and the value 0,
//   instead of being computed.
#pragma once

#include "driver/types.h"
#include "source/casing.h"
#include "source/scanned_unit.h"
#include "source/tokens.h"

#include <cstdint>

namespace Scn {

// The longest line accepted without "this line is too long": 200, and 79
// from the first file started under -g on.
extern int32_t Maximum_Line_Length;

// True once "reserved word* cannot be used as identifier!" has been posted
// for that reserved word in the current file.
extern bool Reserved_Word_Reported[Tokens::Token_Kind_Count];

// The largest value of an integer literal, in decimal digits.
constexpr int32_t Integer_Literal_Digit_Limit = 100'000;

// Puts the scanner on file Index of unit Unit (No_Unit for the
// configuration pragma file): marks the reserved words in the names table,
// makes the file the current source, sets the scanner state for its first
// line, marks nodes from now on as coming from the source, scans the first
// token, and forgets which reserved words were reported.
void Initialize_Scanner(Unit_Number Unit, Source_File_Index Index);

// Scans the next token of Sinput::Current_Source_Text from Scan_Position.
//
// Also usable on a private text: point Current_Source_Text at a buffer that
// holds the text from location 1 followed by the character 26, set
// Scan_Position to 1, call Scan once and take Current_Token_Node.
void Scan();

// The current token is a reserved word where an identifier is wanted: posts
// "reserved word* cannot be used as identifier!" (once per word and file,
// or always when Force_Message) and turns the token into an identifier with
// the word as its name and a new N_IDENTIFIER node.
void Scan_Reserved_Identifier(bool Force_Message);

// The letter case of the current token's text: ALL_LOWER_CASE when it has no
// capital; ALL_UPPER_CASE or MIXED_CASE when a letter after the first of a
// word decides it; UNKNOWN otherwise (X, A_B, Text_IO).
Casing::Casing_Kind Determine_Token_Casing();

// Steps Scan_Position over the blanks and tabs at the start of a line and
// returns the column reached, from 0, a tab moving to the next multiple of
// 8 (at most 32 767).
Column_Number Skip_Leading_Blanks();

} // namespace Scn
