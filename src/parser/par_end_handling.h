// Par::End_Handling: matching END lines with the scope stack. Check_End reads
// the END line in hand and compares it with the innermost open construct and,
// when they do not fit, with the constructs further out, using the kind of
// END (END IF, END LOOP ...), the name after END, and the column at which the
// END line starts compared with the column of the line that opened each
// construct. It then decides whether the END closes the innermost construct,
// whether an END is missing (the END belongs further out), whether the END
// line is malformed, or whether it is a stray END, and posts one message
// accordingly.
#pragma once

#include "driver/types.h"
#include "parser/par.h"
#include "source/tokens.h"

#include <cstdint>
#include <string_view>

namespace Par::End_Handling {

enum End_Action_Kind : uint8_t {
  // The END closes the innermost construct as written.
  ACCEPT_AS_SCANNED,
  // An END is missing: the innermost construct is closed and the END in
  // hand is left for an outer one.
  INSERT_AND_ACCEPT,
  // The END line closes the innermost construct but is malformed: it is
  // reported and skipped.
  SKIP_AND_ACCEPT,
  // A stray END: reported and skipped; the construct stays open.
  SKIP_AND_REJECT
};
constexpr std::string_view End_Action_Kind_Image[] = {"ACCEPT_AS_SCANNED", "INSERT_AND_ACCEPT",
                                                      "SKIP_AND_ACCEPT", "SKIP_AND_REJECT"};

// --- The END line in hand (overwritten by every Check_End) ---------------------------
// E_DUMMY when the current token was not END; otherwise the kind written
// (E_NAME for END followed by anything but CASE, IF, LOOP, RECORD, SELECT).
extern Scope_End_Kind Found_End_Kind;
// The name written after END; Empty when none.
extern Node_Id Found_End_Name;
// Line_Start_Column at the END.
extern Column_Number Found_End_Column;
extern Source_Location Found_End_Location;
// False for END FOR or END WHILE written for END LOOP, and when the ";" is
// missing and the next token continues the line.
extern bool Found_End_Well_Formed;
// The scanner state at the END, for going back to it.
extern Tokens::Scanner_State Found_End_Scan_State;
extern End_Action_Kind End_Action;

// --- One scope entry evaluated against the END line ---------------------------------
extern bool Kind_Matches;
extern bool Column_Matches;
extern bool Name_Matches;
extern bool Entry_Acceptable;

// Called where the END of the innermost open construct is expected. True: the
// innermost entry has been popped, and the scanner stands after the END line
// or, when an END was taken as missing, where it was. False: the END line was
// a stray END and has been skipped; the entry stays and the caller parses on
// and calls again. After END RECORD the ";" is left to the caller.
bool Check_End();

// Check_End until it returns True, parsing and dropping a sequence of
// statements after each False.
void Check_End_Skipping_Statements();

// Sets End_Action (and pops the innermost entry unless the END is stray).
void Decide_End_Action();

// Sets Kind_Matches, Column_Matches, Name_Matches and Entry_Acceptable for
// scope entry J.
void Evaluate_Scope_Entry(int32_t J);

// The END name A is the construct's name B: equal names of two nodes that
// carry a name, two selected components with the same prefix and selector,
// or a designator with the name and identifier of a defining program unit
// name.
bool Same_End_Name(Node_Id A, Node_Id B);

// The style check that the END name A is written like the construct's name B,
// identifier by identifier.
void Check_End_Name_Casing(Node_Id A, Node_Id B);

// With the scanner at END: passes the END line.
void Skip_End_Line();

// The messages for the innermost entry: its END missing before the current
// token, an END of the wrong form in its place; and the message for a stray
// END.
void Report_Missing_End();
void Report_End_Expected();
void Report_Bogus_End();

} // namespace Par::End_Handling
