/*
 * Skips tokens after Error_Resync until one of a chosen set comes up. Every skip routine wraps its
 * scan loop in Begin_Skipping and End_Skipping, which share Last_Resync_Location. End_Skipping
 * records where a skip stopped. Begin_Skipping compares the current token's location with that
 * record and scans once when they match, so two failures in a row at one token cannot pin the
 * parser there. The loops differ only in their stopping tokens and in whether they count
 * parentheses.
 */
#include "parser/par_resync.h"

#include "driver/debug.h"
#include "source/errout.h"
#include "source/scn.h"

using namespace Tokens;

namespace Par::Resync {

Source_Location Last_Resync_Location = No_Location;

namespace {

// A keyword that begins a statement, declaration or unit, or the end of file.
bool Starts_Statement_Or_Unit(Token_Kind T) { return T >= TOK_LESS_LESS && T <= TOK_EOF; }

} // namespace

void Begin_Skipping() {
  // Failing again where the last skip ended: step over that token, so that
  // recovery always makes progress.
  if (Token_Location == Last_Resync_Location) Scn::Scan();
  if (Debug::Debug_Flags['r']) Errout::Post_Message_At_Current_Token("resynchronizing!");
}

void End_Skipping() {
  // Set only once the loop has stopped, so that the next Begin_Skipping can tell whether parsing
  // failed again at this very token.
  Last_Resync_Location = Token_Location;
  if (Debug::Debug_Flags['r']) Errout::Post_Message_At_Current_Token("resuming here!");
}

void Skip_To_Choice_End() {
  Begin_Skipping();
  // The TOK_EOF test ends the loop at the end of input, where the scanner stays for good and the
  // other tokens never come.
  while (Current_Token != TOK_EOF && Current_Token != TOK_SEMICOLON && Current_Token != TOK_ARROW &&
         Current_Token != TOK_VERTICAL_BAR)
    Scn::Scan();
  End_Skipping();
}

void Skip_To_Unit_Start() {
  Begin_Skipping();
  // TOK_EOF is one of the stopping cases, so the loop cannot run past the end of input; every
  // other token is scanned over.
  for (;;) {
    switch (Current_Token) {
    case TOK_FUNCTION:
    case TOK_GENERIC:
    case TOK_PACKAGE:
    case TOK_PROCEDURE:
    case TOK_PRIVATE:
    case TOK_WITH:
    case TOK_SEPARATE:
    case TOK_EOF:
      End_Skipping();
      return;
    default:
      Scn::Scan();
    }
  }
}

void Skip_Expression() {
  Begin_Skipping();
  // Paren_Count keeps a ")", "," or "|" inside parentheses from ending the skip. In F (A, B) ; the
  // comma is passed at depth 1, the ")" brings the depth back to 0, and the ";" stops the skip.
  for (int32_t Paren_Count = 0;;) {
    // The first test relies on token order: every kind from TOK_COLON_EQUAL to TOK_SEMICOLON ends
    // an expression. DELTA, DIGITS and RANGE end it only when they are not attribute names, as in
    // X'Range.
    bool Candidate =
        (Current_Token >= TOK_COLON_EQUAL && Current_Token <= TOK_SEMICOLON) ||
        ((Current_Token == TOK_DELTA || Current_Token == TOK_DIGITS ||
          Current_Token == TOK_RANGE) &&
         Previous_Token != TOK_APOSTROPHE) ||
        (Paren_Count == 0 && (Current_Token == TOK_RIGHT_PAREN || Current_Token == TOK_COMMA ||
                              Current_Token == TOK_VERTICAL_BAR));
    if (Candidate) {
      // OR ELSE, AND THEN and the WITH of an extension aggregate go on.
      bool Goes_On = (Current_Token == TOK_ELSE && Previous_Token == TOK_OR) ||
                     (Current_Token == TOK_THEN && Previous_Token == TOK_AND) ||
                     Current_Token == TOK_WITH;
      // A candidate that goes on falls through to the scan below without touching Paren_Count.
      if (!Goes_On) break;
    } else if (Current_Token == TOK_LEFT_PAREN) {
      Paren_Count++;
    } else if (Current_Token == TOK_RIGHT_PAREN) {
      Paren_Count--;
    }
    Scn::Scan();
  }
  End_Skipping();
}

void Skip_Past_Semicolon() {
  Begin_Skipping();
  for (;;) {
    if (Current_Token == TOK_SEMICOLON) {
      Scn::Scan();
      break;
    }
    // A stopping keyword is left current for the caller, unlike a ";", which is passed. PRIVATE
    // right after WITH is scanned over instead.
    if (Starts_Statement_Or_Unit(Current_Token) &&
        !(Current_Token == TOK_PRIVATE && Previous_Token == TOK_WITH))
      break;
    Scn::Scan();
  }
  End_Skipping();
}

void Skip_Past_Semicolon_Or_To_Then_Loop() {
  Begin_Skipping();
  for (;;) {
    if (Current_Token == TOK_SEMICOLON) {
      Scn::Scan();
      break;
    }
    // THEN and LOOP are left current, so the caller can resume with the condition's THEN or the
    // loop's LOOP.
    if (Current_Token == TOK_THEN || Current_Token == TOK_LOOP) break;
    if (Starts_Statement_Or_Unit(Current_Token) &&
        !(Current_Token == TOK_PRIVATE && Previous_Token == TOK_WITH))
      break;
    Scn::Scan();
  }
  End_Skipping();
}

void Skip_To_Semicolon_When_Is() {
  Begin_Skipping();
  // The end of file stops it too: the scanner stays there for good.
  while (Current_Token != TOK_SEMICOLON && Current_Token != TOK_WHEN && Current_Token != TOK_IS &&
         Current_Token != TOK_EOF)
    Scn::Scan();
  End_Skipping();
}

void Skip_Parameter_Specification() {
  Begin_Skipping();
  for (int32_t Paren_Count = 0;;) {
    // ";", IS and the statement keywords stop the skip at any parenthesis depth.
    if (Current_Token == TOK_SEMICOLON || Current_Token == TOK_IS ||
        Starts_Statement_Or_Unit(Current_Token))
      break;
    if (Current_Token == TOK_LEFT_PAREN) {
      Paren_Count++;
    } else if (Current_Token == TOK_RIGHT_PAREN) {
      // A ")" at depth zero closes the formal part and is left current. Deeper ones only decrease
      // the count.
      if (Paren_Count == 0) break;
      Paren_Count--;
    }
    Scn::Scan();
  }
  End_Skipping();
}

} // namespace Par::Resync
