// Par::Token_Checks: the parser's checks for one required token. Each passes
// the token when it is current; otherwise it posts a message at a position
// chosen per token and repairs the common mistakes (a wrong delimiter, a
// doubled or stray ";" or ",", a wrong reserved word), then returns. None
// throws Error_Resync: the caller decides whether to resynchronise.
//
// The _On_Line variants, after the plain check has reported a missing token,
// look for it further along the same line: when it is found before the end
// of the line, a ";" or the end of file, the tokens before it are dropped
// and it is passed; otherwise the scanner is put back.
#pragma once

#include "source/tokens.h"

#include <cstdint>
#include <string_view>

namespace Par::Token_Checks {

// Where a message goes relative to the scanner state: at the current token,
// just before it, just after the previous token.
enum Message_Position : uint8_t { SC, BC, AP };
constexpr std::string_view Message_Position_Image[] = {"SC", "BC", "AP"};

// "missing " and the keyword of the reserved word T, at Position; a stray
// ";" or "," in its place is passed and takes the message, or, when T
// follows it, is reported as extra and T is passed too.
void Report_Missing_Keyword(Tokens::Token_Kind T, Message_Position Position);

void Expect_Abort();
void Expect_Arrow();
void Expect_At();
void Expect_Begin();
void Expect_Body();
void Expect_Box();
void Expect_Colon();
// A wrong "=", ":" or IS is reported and stays the current token.
void Expect_Colon_Equal();
void Expect_Comma();
void Expect_Dot_Dot();
void Expect_For();
void Expect_Greater_Greater();
void Expect_Identifier();
void Expect_In();
// Also passes, with "extra IS ignored", every further IS.
void Expect_Is();
void Expect_Left_Paren();
void Expect_Loop();
void Expect_Mod();
void Expect_New();
void Expect_Of();
void Expect_Or();
void Expect_Private();
void Expect_Range();
void Expect_Right_Paren();
void Expect_Record();
// Also passes, with "extra ";" ignored", one further ";".
void Expect_Semicolon();
void Expect_Then();
void Expect_Type();
void Expect_Use();
void Expect_When();
void Expect_With();

void Expect_Arrow_On_Line();
void Expect_Is_On_Line();
void Expect_Loop_On_Line();
void Expect_Return_On_Line();
// A missing ";" is reported; the rest of the line up to a ";" is dropped
// when a ";" follows on it, and so is the junk before a keyword that begins
// a statement, declaration or unit.
void Expect_Semicolon_On_Line();
void Expect_Then_On_Line();
void Expect_Use_On_Line();

} // namespace Par::Token_Checks
