/*
 * Checks that one required token is present, working on the scanner globals Current_Token,
 * Previous_Token and their locations. Each check either scans past the token or posts through
 * Errout; most go through Expect_Token or Expect_Keyword, and Post turns a Message_Position into
 * one of three Errout calls. Report_Missing_Keyword builds the generic "missing" message and
 * absorbs a stray ";" or ",". The _On_Line variants first run the plain check and then call
 * Search_On_Line, which saves the scanner state so that a failed look-ahead can be undone.
 */
#include "parser/par_token_checks.h"

#include "parser/par_ch2.h"
#include "source/errout.h"
#include "source/scn.h"

#include <string>
#include <string_view>

using namespace Tokens;

namespace Par::Token_Checks {

namespace {

// SC, BC and AP each map to exactly one Errout routine. The position is chosen per token by each
// Expect_ caller.
void Post(std::string_view Template, Message_Position Position) {
  switch (Position) {
  case SC:
    Errout::Post_Message_At_Current_Token(Template);
    break;
  case BC:
    Errout::Post_Message_Before_Current_Token(Template);
    break;
  case AP:
    Errout::Post_Message_After_Previous_Token(Template);
    break;
  }
}

// The plain check of a token whose absence gets a fixed message.
void Expect_Token(Token_Kind T, std::string_view Missing, Message_Position Position) {
  if (Current_Token == T)
    Scn::Scan();
  else
    Post(Missing, Position);
}

// The plain check of a reserved word whose absence gets the generic message.
void Expect_Keyword(Token_Kind T, Message_Position Position) {
  if (Current_Token == T)
    Scn::Scan();
  else
    Report_Missing_Keyword(T, Position);
}

// The current token begins a new line.
bool At_New_Line() { return Previous_Token_Location < Line_Start_Location; }

// After the plain check reported T (or T2) missing: when one of them comes
// later on the same line, before a ";" or the end of file, the tokens up to
// it are dropped and it is passed; otherwise the scanner is put back.
void Search_On_Line(Token_Kind T, Token_Kind T2 = NO_TOKEN, Token_Kind T3 = NO_TOKEN) {
  // The state is saved before any scan, so restoring it puts back the very token the plain check
  // left current.
  Scanner_State State = Save_Scan_State();
  for (;;) {
    // Tested before scanning, so a ";" or a line break right at the start ends the search before
    // anything is looked at.
    if (At_New_Line() || Current_Token == TOK_EOF || Current_Token == TOK_SEMICOLON) {
      Restore_Scan_State(State);
      return;
    }
    Scn::Scan();
    // On a match the found token is passed too; the tokens before it are dropped without a message
    // of their own.
    if (Current_Token == T || Current_Token == T2 || Current_Token == T3) {
      Scn::Scan();
      return;
    }
  }
}

} // namespace

void Report_Missing_Keyword(Token_Kind T, Message_Position Position) {
  // The keyword's text is the token's image without its first four characters.
  std::string Missing = "missing " + std::string(Token_Kind_Image[T].substr(4));
  if (Current_Token == TOK_SEMICOLON || Current_Token == TOK_COMMA) {
    // A stray separator where the keyword belongs: it is passed; the keyword
    // right after it makes the separator the extra token.
    std::string_view Extra =
        Current_Token == TOK_SEMICOLON ? "extra \";\" ignored" : "extra \",\" ignored";
    // The separator is passed in both branches, so the message posted at the previous token lands
    // on it.
    Scn::Scan();
    if (Current_Token == T) {
      // In X ; THEN with T = THEN, "extra ";" ignored" goes on the ";" and THEN is passed as well.
      Errout::Post_Message_At_Previous_Token(Extra);
      Scn::Scan();
    } else {
      Errout::Post_Message_At_Previous_Token(Missing);
    }
    return;
  }
  Post(Missing, Position);
}

void Expect_Abort() { Expect_Keyword(TOK_ABORT, SC); }

void Expect_Arrow() {
  if (Current_Token == TOK_ARROW) {
    Scn::Scan();
  } else if (Current_Token == TOK_THEN) {
    Errout::Post_Message_Before_Current_Token("missing \"=>\"");
    Scn::Scan();
  } else {
    Errout::Post_Message_After_Previous_Token("missing \"=>\"");
  }
}

void Expect_At() { Expect_Keyword(TOK_AT, SC); }
void Expect_Begin() { Expect_Keyword(TOK_BEGIN, SC); }
void Expect_Body() { Expect_Keyword(TOK_BODY, BC); }
void Expect_Box() { Expect_Token(TOK_BOX, "missing \"<>\"", AP); }
void Expect_Colon() { Expect_Token(TOK_COLON, "missing \":\"", AP); }

void Expect_Colon_Equal() {
  switch (Current_Token) {
  case TOK_COLON_EQUAL:
    Scn::Scan();
    break;
  case TOK_EQUAL:
    Errout::Post_Message_At_Current_Token("\"=\" should be \":=\"");
    break;
  case TOK_COLON:
    Errout::Post_Message_At_Current_Token("\":\" should be \":=\"");
    break;
  case TOK_IS:
    Errout::Post_Message_At_Current_Token("IS should be \":=\"");
    break;
  default:
    Errout::Post_Message_After_Previous_Token("missing \":=\"");
    break;
  }
}

void Expect_Comma() {
  Ch2::Reject_Pragmas();
  Expect_Token(TOK_COMMA, "missing \",\"", AP);
  Ch2::Reject_Pragmas();
}

void Expect_Dot_Dot() { Expect_Token(TOK_DOT_DOT, "missing \"..\"", AP); }
void Expect_For() { Expect_Keyword(TOK_FOR, AP); }
void Expect_Greater_Greater() { Expect_Token(TOK_GREATER_GREATER, "missing \">>\"", AP); }

void Expect_Identifier() {
  if (Current_Token == TOK_IDENTIFIER) {
    Scn::Scan();
  } else if (Current_Token >= TOK_INTEGER_LITERAL && Current_Token <= TOK_OPERATOR_SYMBOL) {
    Errout::Post_Message_At_Current_Token("identifier expected");
    Scn::Scan();
  } else {
    Errout::Post_Message_After_Previous_Token("identifier expected");
  }
}

void Expect_In() { Expect_Keyword(TOK_IN, AP); }

void Expect_Is() {
  if (Current_Token == TOK_IS) {
    Scn::Scan();
  } else if (Current_Token == TOK_ARROW || Current_Token == TOK_OF || Current_Token == TOK_EQUAL) {
    Errout::Post_Message_At_Current_Token("missing IS");
    Scn::Scan();
  } else {
    Report_Missing_Keyword(TOK_IS, AP);
  }
  while (Current_Token == TOK_IS) {
    Errout::Post_Message_At_Current_Token("extra IS ignored");
    Scn::Scan();
  }
}

void Expect_Left_Paren() { Expect_Token(TOK_LEFT_PAREN, "missing \"(\"", AP); }
void Expect_Loop() { Expect_Keyword(TOK_LOOP, SC); }
void Expect_Mod() { Expect_Keyword(TOK_MOD, AP); }
void Expect_New() { Expect_Keyword(TOK_NEW, AP); }
void Expect_Of() { Expect_Keyword(TOK_OF, AP); }
void Expect_Or() { Expect_Keyword(TOK_OR, AP); }
void Expect_Private() { Expect_Keyword(TOK_PRIVATE, SC); }
void Expect_Range() { Expect_Keyword(TOK_RANGE, AP); }
void Expect_Right_Paren() { Expect_Token(TOK_RIGHT_PAREN, "missing \")\"", AP); }
void Expect_Record() { Expect_Keyword(TOK_RECORD, AP); }

void Expect_Semicolon() {
  switch (Current_Token) {
  case TOK_SEMICOLON:
    Scn::Scan();
    if (Current_Token == TOK_SEMICOLON) {
      Errout::Post_Message_At_Current_Token("extra \";\" ignored");
      Scn::Scan();
    }
    break;
  case TOK_COLON:
    Errout::Post_Message_At_Current_Token("\":\" should be \";\"");
    Scn::Scan();
    break;
  case TOK_COMMA:
    Errout::Post_Message_At_Current_Token("\",\" should be \";\"");
    Scn::Scan();
    break;
  default:
    // After a ";" already passed, for example by a skip, nothing is posted and the scanner does
    // not move.
    if (Previous_Token != TOK_SEMICOLON) Errout::Post_Message_After_Previous_Token("missing \";\"");
    break;
  }
}

void Expect_Then() { Expect_Keyword(TOK_THEN, AP); }
void Expect_Type() { Expect_Keyword(TOK_TYPE, BC); }
void Expect_Use() { Expect_Keyword(TOK_USE, SC); }
void Expect_When() { Expect_Keyword(TOK_WHEN, SC); }
void Expect_With() { Expect_Keyword(TOK_WITH, BC); }

void Expect_Arrow_On_Line() {
  if (Current_Token == TOK_ARROW) {
    Scn::Scan();
    return;
  }
  // The search runs even when Expect_Arrow has just passed a THEN, so a later "=>" on the line is
  // still consumed.
  Expect_Arrow();
  Search_On_Line(TOK_ARROW);
}

void Expect_Is_On_Line() {
  // These four are handled completely by Expect_Is, so no search follows.
  if (Current_Token == TOK_IS || Current_Token == TOK_OF || Current_Token == TOK_ARROW ||
      Current_Token == TOK_EQUAL) {
    Expect_Is();
    return;
  }
  Expect_Is();
  Search_On_Line(TOK_IS, TOK_OF, TOK_ARROW);
}

void Expect_Loop_On_Line() {
  if (Current_Token == TOK_LOOP) {
    Scn::Scan();
    return;
  }
  // Expect_Loop posts "missing LOOP" at the THEN and leaves it current. The search is skipped so
  // that the THEN stays put.
  if (Current_Token == TOK_THEN) {
    Expect_Loop();
    return;
  }
  Expect_Loop();
  Search_On_Line(TOK_LOOP, TOK_THEN);
}

void Expect_Return_On_Line() {
  if (Current_Token == TOK_RETURN) {
    Scn::Scan();
    return;
  }
  // No plain check runs first: the message goes straight onto the current token, and the search
  // alone decides whether anything is passed.
  Errout::Post_Message_At_Current_Token("missing RETURN");
  Search_On_Line(TOK_RETURN);
}

void Expect_Semicolon_On_Line() {
  if (Current_Token == TOK_SEMICOLON) {
    Expect_Semicolon();
    return;
  }
  // When a ";" has just been passed, the check is already satisfied: nothing is posted and the
  // scanner does not move.
  if (Previous_Token == TOK_SEMICOLON) return;

  if (Current_Token == TOK_PRAGMA) {
    Ch2::Reject_Pragmas();
    if (Current_Token == TOK_SEMICOLON) {
      Expect_Semicolon();
      return;
    }
  }
  Expect_Semicolon();

  // Junk up to a ";" later on the line is dropped with the ";"; so is junk
  // before a keyword that begins a statement, declaration or unit.
  Scanner_State State = Save_Scan_State();
  for (;;) {
    // At a new line or the end of file the junk stays in place, and the next line is parsed
    // normally.
    if (At_New_Line() || Current_Token == TOK_EOF) {
      Restore_Scan_State(State);
      return;
    }
    Scn::Scan();
    if (Current_Token == TOK_SEMICOLON) {
      Expect_Semicolon();
      return;
    }
    // Kinds from TOK_LESS_LESS to TOK_EOF begin a statement, declaration or unit. The scanner
    // stays at that token, and the junk before it remains dropped.
    if (Current_Token >= TOK_LESS_LESS && Current_Token <= TOK_EOF) return;
  }
}

void Expect_Then_On_Line() {
  if (Current_Token == TOK_THEN) {
    Scn::Scan();
    return;
  }
  Expect_Then();
  Search_On_Line(TOK_THEN);
}

void Expect_Use_On_Line() {
  if (Current_Token == TOK_USE) {
    Scn::Scan();
    return;
  }
  Expect_Use();
  Search_On_Line(TOK_USE);
}

} // namespace Par::Token_Checks
