/*
 * Matches each END line against the scope stack of open constructs. Check_End reads the END in
 * hand through Scan_End_Line into the Found_End_ globals. Decide_End_Action then compares it with
 * the innermost entry and, failing that, with the outer ones through Evaluate_Scope_Entry, which
 * leaves its verdict in the four match flags. The End_Action it sets tells Check_End whether to
 * finish the line, leave the scanner where it stands, or skip the line with Skip_End_Line. Every
 * Check_End overwrites all of this state.
 */
#include "parser/par_end_handling.h"

#include "driver/options.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/style_checks.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::End_Handling {

Scope_End_Kind Found_End_Kind = E_DUMMY;
Node_Id Found_End_Name = Empty;
Column_Number Found_End_Column = 0;
Source_Location Found_End_Location = No_Location;
bool Found_End_Well_Formed = false;
Scanner_State Found_End_Scan_State{};
End_Action_Kind End_Action = ACCEPT_AS_SCANNED;

// Evaluate_Scope_Entry sets these for the last entry it looked at, and Decide_End_Action reads
// them straight after each call.
bool Kind_Matches = false;
bool Column_Matches = false;
bool Name_Matches = false;
bool Entry_Acceptable = false;

namespace {

bool Start_Of_Line() { return Util::Token_Is_At_Start_Of_Line(); }

// Reads the END line in hand into the Found_End_ state; the scanner ends up
// after it (after the ";" unless the END is an END RECORD).
void Scan_End_Line() {
  // Saved before anything is scanned, so Decide_End_Action can go back to the END itself when it
  // leaves the END for an outer construct or reports it.
  Found_End_Scan_State = Save_Scan_State();
  Found_End_Location = Token_Location;
  // This is the column of the line holding the END, not of the END token, and it is compared with
  // each entry's Start_Column.
  Found_End_Column = Line_Start_Column;
  Found_End_Well_Formed = true;
  Found_End_Name = Empty;
  Scn::Scan();

  switch (Current_Token) {
  case TOK_CASE:
    Found_End_Kind = E_CASE;
    Scn::Scan();
    break;
  case TOK_IF:
    Found_End_Kind = E_IF;
    Scn::Scan();
    break;
  case TOK_RECORD:
    Found_End_Kind = E_RECORD;
    Scn::Scan();
    break;
  case TOK_SELECT:
    Found_End_Kind = E_SELECT;
    Scn::Scan();
    break;

  default:
    if (Current_Token == TOK_LOOP) {
      Scn::Scan();
      Found_End_Kind = E_LOOP;
    } else if ((Current_Token == TOK_FOR || Current_Token == TOK_WHILE) && !Start_Of_Line()) {
      // END FOR or END WHILE on the same line is taken as a misspelt END LOOP: the kind is E_LOOP,
      // but not being well formed stops every entry from accepting it.
      Scn::Scan();
      Found_End_Kind = E_LOOP;
      Found_End_Well_Formed = false;
    } else {
      Found_End_Kind = E_NAME;
    }

    if (Current_Token == TOK_IDENTIFIER || Current_Token == TOK_STRING_LITERAL ||
        Current_Token == TOK_OPERATOR_SYMBOL) {
      if (Start_Of_Line()) {
        // A word at the start of the next line is the END's name only when
        // a ";" follows it and it is the name of the innermost construct;
        // otherwise it begins the next line's construct.
        Scanner_State Before_Name = Save_Scan_State();
        Found_End_Name = Ch6::Parse_Designator();
        if (Current_Token != TOK_SEMICOLON ||
            !Same_End_Name(Found_End_Name, Scope[Scope.Last()].End_Name)) {
          Restore_Scan_State(Before_Name);
          Found_End_Name = Empty;
        }
      } else {
        // A name on the END's own line is always taken, matching or not; whether it fits is
        // decided in Evaluate_Scope_Entry.
        Found_End_Name = Ch6::Parse_Designator();
      }
    } else if (Options::Style_Checks_Active && Found_End_Kind == E_NAME &&
               Scope[Scope.Last()].End_Name != Empty) {
      // Only an END of kind E_NAME with no name, under a construct that has a name, gets this
      // style report.
      Style_Checks::Report_Missing_End_Name(Scope[Scope.Last()].End_Name);
    }
    break;
  }

  if (Found_End_Kind == E_RECORD) return;
  // A missing ";" is reported when the next token starts a new line or is ":"; any other token on
  // the same line marks the END as not well formed, so no entry will accept it.
  if (Current_Token == TOK_SEMICOLON)
    Scn::Scan();
  else if (Start_Of_Line() || Current_Token == TOK_COLON)
    Token_Checks::Expect_Semicolon();
  else
    Found_End_Well_Formed = false;
}

} // namespace

bool Check_End() {
  // Any token other than END means the END is missing altogether, and E_DUMMY has
  // Decide_End_Action close the innermost construct without consuming a token.
  if (Current_Token != TOK_END)
    Found_End_Kind = E_DUMMY;
  else
    Scan_End_Line();

  Decide_End_Action();

  switch (End_Action) {
  case ACCEPT_AS_SCANNED:
    // After an accepted END, leftover tokens are skipped up to a new line, a following END or the
    // end of file; having just passed ";" or RECORD stops the skip at once.
    while (!(Start_Of_Line() || Previous_Token == TOK_RECORD || Previous_Token == TOK_SEMICOLON ||
             Current_Token == TOK_END || Current_Token == TOK_EOF))
      Scn::Scan();
    return true;
  // The END was not consumed, or the scan state was restored to it, so the caller's next Check_End
  // sees the same END again.
  case INSERT_AND_ACCEPT:
    return true;
  case SKIP_AND_ACCEPT:
    Skip_End_Line();
    return true;
  case SKIP_AND_REJECT:
    Skip_End_Line();
    return false;
  }
  return true;
}

void Check_End_Skipping_Statements() {
  // Each False leaves the construct open after a stray END, so the statements after it are parsed
  // and dropped until some END closes the construct.
  while (!Check_End())
    Util::Discard_List(Ch5::Parse_Sequence_Of_Statements(0));
}

void Decide_End_Action() {
  // With no END at all, the innermost construct is reported as missing its END and closed.
  if (Found_End_Kind == E_DUMMY) {
    Report_Missing_End();
    Util::Pop_Scope_Entry();
    End_Action = INSERT_AND_ACCEPT;
    return;
  }

  // A bare END before the end of file or the next unit closes the unit: each
  // construct still open inside it is reported, innermost first, and the
  // outermost one takes the END.
  if ((Current_Token == TOK_EOF || Current_Token == TOK_WITH || Current_Token == TOK_SEPARATE) &&
      Found_End_Kind == E_NAME && Found_End_Name == Empty && Scope.Last() > 1) {
    // Current_Token here is the token after the END line. Example: with three entries open and a
    // bare END before end of file, two calls report and pop entries 3 and 2, and at entry 1
    // (Scope.Last() = 1) normal matching applies.
    Restore_Scan_State(Found_End_Scan_State);
    Report_End_Expected();
    Util::Pop_Scope_Entry();
    End_Action = INSERT_AND_ACCEPT;
    return;
  }

  const int32_t Top = Scope.Last();
  Evaluate_Scope_Entry(Top);
  if (Entry_Acceptable) {
    // The column message is given only when the construct began before the line holding the END,
    // so a construct opened and closed on one line is not flagged.
    if (Options::Layout_Checks && Scope[Top].Start_Column != Found_End_Column &&
        Scope[Top].Start_Location < Line_Start_Location) {
      Errout::Message_Column = Scope[Top].Start_Column;
      Errout::Post_Message("(style) END in wrong column, should be@", Found_End_Location);
    }
    if (Options::Style_Checks_Active && Name_Matches && Found_End_Name != Empty)
      Check_End_Name_Casing(Found_End_Name, Scope[Top].End_Name);
    Util::Pop_Scope_Entry();
    End_Action = ACCEPT_AS_SCANNED;
    return;
  }

  // The END does not close the innermost construct as written. When it looks
  // like that construct's own END, an outer construct must fit it on both
  // name and column to take it.
  Restore_Scan_State(Found_End_Scan_State);
  // An innermost record also makes the match strict. When it is not strict, a name match or a
  // column match alone lets an outer acceptable entry take the END.
  const bool Strict =
      (Kind_Matches && (Column_Matches || Name_Matches)) || Scope[Top].End_Kind == E_RECORD;
  // Only the innermost entry is popped here. The END stays in hand, so each later Check_End pops
  // one more entry until the fitting one takes it.
  for (int32_t J = Top - 1; J >= 1; J--) {
    Evaluate_Scope_Entry(J);
    if (Entry_Acceptable &&
        (Strict ? Name_Matches && Column_Matches : Name_Matches || Column_Matches)) {
      Report_Missing_End();
      Util::Pop_Scope_Entry();
      End_Action = INSERT_AND_ACCEPT;
      return;
    }
  }

  // No outer construct takes it: an END indented further than the construct
  // is a stray one; otherwise it is the construct's own, written wrongly.
  if (!Strict && Scope[Top].Start_Column < Found_End_Column &&
      !(Scope[Top].End_Kind == E_LOOP && Found_End_Kind == E_LOOP)) {
    // Example: a bare END at column 7 inside a BEGIN at column 4, which no outer entry takes, is
    // not strict and is stray; the entry stays open and Check_End returns false.
    Report_Bogus_End();
    End_Action = SKIP_AND_REJECT;
  } else {
    // The END is treated as the innermost construct's own: it is reported, the entry popped and
    // the line skipped. This includes END LOOP under a loop whatever its indentation.
    Report_End_Expected();
    Util::Pop_Scope_Entry();
    End_Action = SKIP_AND_ACCEPT;
  }
}

void Evaluate_Scope_Entry(int32_t J) {
  const Scope_Entry &E = Scope[J];
  Column_Matches = E.Start_Column == Found_End_Column;
  Kind_Matches =
      E.End_Kind == Found_End_Kind ||
      (Found_End_Kind == E_NAME &&
       (E.End_Kind == E_NAME || E.End_Kind == E_SUSPICIOUS_IS || E.End_Kind == E_BAD_IS));
  // An entry whose name is Error_Node matches any END name, even none.
  Name_Matches = (Found_End_Name != Empty && Same_End_Name(Found_End_Name, E.End_Name)) ||
                 E.End_Name == Error_Node;

  // Example: a bare END LOOP; under a loop named Outer is rejected, because the loop has a name; a
  // bare END; under a named construct without Label_Required is accepted.
  if (!Kind_Matches || !Found_End_Well_Formed)
    Entry_Acceptable = false;
  else if (Name_Matches)
    Entry_Acceptable = true;
  else if (Found_End_Name != Empty)
    Entry_Acceptable = false;
  else if (Found_End_Kind == E_LOOP)
    Entry_Acceptable = E.End_Name == Empty;
  else if (Found_End_Kind == E_NAME)
    Entry_Acceptable = E.End_Name == Empty || !E.Label_Required;
  else
    Entry_Acceptable = true;
}

namespace {

bool Has_Name(Node_Id N) { return Sinfo::Kinds_With_Name.Contains(Atree::Kind(N)); }

} // namespace

bool Same_End_Name(Node_Id A, Node_Id B) {
  // Named nodes compare by Chars alone; otherwise the shapes must agree and are compared part by
  // part, so a simple name never equals a selected component. A must be the END's name and B the
  // construct's.
  if (Has_Name(A) && Has_Name(B)) return Sinfo::Chars(A) == Sinfo::Chars(B);
  Node_Kind KA = Atree::Kind(A);
  Node_Kind KB = Atree::Kind(B);
  if (KA == N_SELECTED_COMPONENT && KB == N_SELECTED_COMPONENT)
    return Same_End_Name(Sinfo::Prefix(A), Sinfo::Prefix(B)) &&
           Same_End_Name(Sinfo::Selector_Name(A), Sinfo::Selector_Name(B));
  if (KA == N_DESIGNATOR && KB == N_DEFINING_PROGRAM_UNIT_NAME)
    return Same_End_Name(Sinfo::Name(A), Sinfo::Name(B)) &&
           Same_End_Name(Sinfo::Identifier(A), Sinfo::Defining_Identifier(B));
  return false;
}

// Walks A and B in step as Same_End_Name does and checks each identifier pair; pairs whose shapes
// differ are passed over without a message.
void Check_End_Name_Casing(Node_Id A, Node_Id B) {
  Node_Kind KA = Atree::Kind(A);
  Node_Kind KB = Atree::Kind(B);
  if (KA == N_IDENTIFIER && Has_Name(B)) {
    Style_Checks::Check_Identifier(A, B);
  } else if (KA == N_SELECTED_COMPONENT && KB == N_SELECTED_COMPONENT) {
    Check_End_Name_Casing(Sinfo::Prefix(A), Sinfo::Prefix(B));
    Check_End_Name_Casing(Sinfo::Selector_Name(A), Sinfo::Selector_Name(B));
  } else if (KA == N_DESIGNATOR && KB == N_DEFINING_PROGRAM_UNIT_NAME) {
    Check_End_Name_Casing(Sinfo::Name(A), Sinfo::Name(B));
    Check_End_Name_Casing(Sinfo::Identifier(A), Sinfo::Defining_Identifier(B));
  }
}

void Skip_End_Line() {
  Scn::Scan(); // past END
  // END followed by a new line was the whole END line.
  if (Start_Of_Line()) return;
  if (Current_Token == TOK_SEMICOLON) {
    Scn::Scan();
    return;
  }

  // After one of these words the line ends at a new line, after RECORD or at ";"; otherwise a name
  // is looked for next.
  switch (Current_Token) {
  case TOK_CASE:
  case TOK_FOR:
  case TOK_IF:
  case TOK_LOOP:
  case TOK_RECORD:
  case TOK_SELECT:
  case TOK_WHILE:
  case TOK_ABS:
  case TOK_AND:
  case TOK_MOD:
  case TOK_NOT:
  case TOK_OR:
  case TOK_XOR:
    Scn::Scan();
    if (Start_Of_Line() || Previous_Token == TOK_RECORD) return;
    if (Current_Token == TOK_SEMICOLON) {
      Scn::Scan();
      return;
    }
    break;
  default:
    break;
  }

  // A dotted name is passed one part at a time, and a new line anywhere ends the skip.
  while (Current_Token == TOK_IDENTIFIER || Current_Token == TOK_OPERATOR_SYMBOL ||
         Current_Token == TOK_STRING_LITERAL) {
    Scn::Scan();
    if (Start_Of_Line()) return;
    if (Current_Token != TOK_DOT) break;
    Scn::Scan();
    if (Start_Of_Line()) return;
  }

  if (Current_Token == TOK_SEMICOLON) {
    Scn::Scan();
    return;
  }
  // Anything else is skipped up to END, the end of file, a new line or ";", and a ";" reached here
  // is left unscanned.
  while (!(Current_Token == TOK_END || Current_Token == TOK_EOF || Current_Token == TOK_SEMICOLON ||
           Start_Of_Line()))
    Scn::Scan();
}

void Report_Missing_End() {
  Scope_Entry &Top = Scope[Scope.Last()];
  Errout::Message_Node_1 = Top.End_Name;
  Errout::Message_Location = Top.Start_Location;
  const char *Template = nullptr;
  // END RECORD's message is posted at the current token and the others before it. An IS entry gets
  // no message and is only marked E_BAD_IS.
  switch (Top.End_Kind) {
  case E_CASE:
    Template = "missing `END CASE;` for CASE#!";
    break;
  case E_IF:
    Template = "missing `END IF;` for IF#!";
    break;
  case E_LOOP:
    Template = Top.End_Name != Empty ? "missing `END LOOP&;`!" : "missing `END LOOP;` for LOOP#!";
    break;
  case E_RECORD:
    Errout::Post_Message_At_Current_Token("missing `END RECORD;` for RECORD#!");
    return;
  case E_SELECT:
    Template = "missing `END SELECT;` for SELECT#!";
    break;
  case E_NAME:
    Template = Top.End_Name != Empty ? "missing `END&;`!" : "missing `END;` for BEGIN#!";
    break;
  case E_SUSPICIOUS_IS:
  case E_BAD_IS:
    // E_BAD_IS still lets a bare END match the entry in Evaluate_Scope_Entry.
    Top.End_Kind = E_BAD_IS;
    return;
  case E_DUMMY:
    // The dummy entry is never closed by an END.
    Internal_Error();
  }
  Errout::Post_Message_Before_Current_Token(Template);
}

void Report_End_Expected() {
  Scope_Entry &Top = Scope[Scope.Last()];
  // Unlike Report_Missing_End, this also sets the construct's start column. It posts at the
  // current token, which is the END itself because Decide_End_Action restored the scan state
  // before calling this.
  Errout::Message_Column = Top.Start_Column;
  Errout::Message_Node_1 = Top.End_Name;
  Errout::Message_Location = Top.Start_Location;
  const char *Template = nullptr;
  switch (Top.End_Kind) {
  case E_CASE:
    Template = "`END CASE;` expected@ for CASE#!";
    break;
  case E_IF:
    Template = "`END IF;` expected@ for IF#!";
    break;
  case E_LOOP:
    Template =
        Top.End_Name != Empty ? "`END LOOP&;` expected@!" : "`END LOOP;` expected@ for LOOP#!";
    break;
  case E_RECORD:
    Template = "`END RECORD;` expected@ for RECORD#!";
    break;
  case E_SELECT:
    Template = "`END SELECT;` expected@ for SELECT#!";
    break;
  case E_NAME:
    Template = Top.End_Name != Empty ? "`END&;` expected@!" : "`END;` expected@ for BEGIN#!";
    break;
  case E_SUSPICIOUS_IS:
  case E_BAD_IS:
    Top.End_Kind = E_BAD_IS;
    return;
  case E_DUMMY:
    Internal_Error();
  }
  Errout::Post_Message_At_Current_Token(Template);
}

void Report_Bogus_End() {
  // Chooses by the kind of END written, not by the open construct, and E_NAME takes the default
  // message.
  switch (Found_End_Kind) {
  case E_LOOP:
    Errout::Post_Message_At_Current_Token("no LOOP for this `END LOOP`!");
    break;
  case E_CASE:
    Errout::Post_Message_At_Current_Token("no CASE for this `END CASE`");
    break;
  case E_IF:
    Errout::Post_Message_At_Current_Token("no IF for this `END IF`!");
    break;
  case E_RECORD:
    Errout::Post_Message_At_Current_Token("no RECORD for this `END RECORD`!");
    break;
  case E_SELECT:
    Errout::Post_Message_At_Current_Token("no SELECT for this `END SELECT`!");
    break;
  default:
    Errout::Post_Message_At_Current_Token("no BEGIN for this END!");
    break;
  }
}

} // namespace Par::End_Handling
