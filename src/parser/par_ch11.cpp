/*
 * Parses Ada exception handling: handled sequences of statements, their lists of handlers, each
 * handler with its optional choice parameter and its choices, and raise statements. Control goes
 * down a chain. Parse_Handled_Sequence_Of_Statements calls Parse_Exception_Handlers after
 * EXCEPTION. That calls Parse_Exception_Handler once per WHEN, which calls Parse_Exception_Choice
 * once per choice. Every routine advances the shared scanner, and where one token of lookahead is
 * needed it saves and restores the scanner state.
 */
#include "parser/par_ch11.h"

#include "driver/features.h"
#include "driver/options.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch4.h"
#include "parser/par_ch5.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/node_kind_changes.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch11 {

// handled_sequence_of_statements ::=
//   sequence_of_statements [EXCEPTION exception_handler {exception_handler}]
Node_Id Parse_Handled_Sequence_Of_Statements() {
  Node_Id N = Atree::New_Node(N_HANDLED_SEQUENCE_OF_STATEMENTS, Token_Location);
  // The statements stop at EXCEPTION, and at least one is required.
  Sinfo::Set_Statements(N, Ch5::Parse_Sequence_Of_Statements(Exception_Ends | Statement_Required));
  if (Current_Token == TOK_EXCEPTION) {
    Scn::Scan();
    Sinfo::Set_Exception_Handlers(N, Parse_Exception_Handlers());
  }
  return N;
}

// Pragmas between two handlers are taken by the statements of the first.
List_Id Parse_Exception_Handlers() {
  List_Id Handlers = Nlists::New_List();
  Ch2::Append_Pragmas(Handlers);
  if (Current_Token == TOK_END) {
    Errout::Post_Message_At_Current_Token("must have at least one exception handler!");
    return Handlers;
  }
  while (Current_Token == TOK_WHEN)
    Nlists::Append(Parse_Exception_Handler(), Handlers);
  return Handlers;
}

// exception_handler ::=
//   WHEN [choice_parameter_specification :]
//     exception_choice {| exception_choice} => sequence_of_statements
Node_Id Parse_Exception_Handler() {
  Node_Id Handler = Atree::New_Node(N_EXCEPTION_HANDLER, Token_Location);
  Token_Checks::Expect_When();

  // An identifier may be a choice parameter or the start of an exception name. One token of
  // lookahead for ':' decides: "when E : others" takes E as the parameter, while "when E | F"
  // restores the scanner to E.
  if (Current_Token == TOK_IDENTIFIER) {
    Node_Id Ident = Current_Token_Node;
    Scanner_State State = Save_Scan_State();
    Scn::Scan();
    if (Current_Token == TOK_COLON) {
      if (Options::Ada_83_Mode)
        Errout::Post_Message("(Ada 83) choice parameter not allowed!", Atree::Sloc(Ident));
      Features::Note_Feature(Features::EXCEPTION_PARAMETER, Atree::Sloc(Ident));
      Scn::Scan();
      // The identifier node already scanned is changed into a defining identifier rather than a
      // new node being made.
      Sinfo::Set_Choice_Parameter(
          Handler, Node_Kind_Changes::Change_Identifier_To_Defining_Identifier(Ident));
    } else {
      Restore_Scan_State(State);
    }
  }

  List_Id Choices = Nlists::New_List();
  Sinfo::Set_Exception_Choices(Handler, Choices);
  for (;;) {
    Nlists::Append(Parse_Exception_Choice(), Choices);
    if (Current_Token != TOK_VERTICAL_BAR) break;
    Scn::Scan();
  }

  Token_Checks::Expect_Arrow_On_Line();
  // The handler's statements stop at the next WHEN.
  Sinfo::Set_Statements(Handler, Ch5::Parse_Sequence_Of_Statements(Statement_Required | When_Ends));
  return Handler;
}

// exception_choice ::= exception_name | OTHERS
Node_Id Parse_Exception_Choice() {
  try {
    if (Current_Token == TOK_OTHERS) {
      Node_Id Others = Atree::New_Node(N_OTHERS_CHOICE, Token_Location);
      Scn::Scan();
      return Others;
    }
    return Ch4::Parse_Name();
  } catch (const Error_Resync &) {
    Resync::Skip_To_Choice_End();
    return Error_Node;
  }
}

// raise_statement ::= RAISE [exception_name] ;
Node_Id Parse_Raise_Statement() {
  Node_Id N = Atree::New_Node(N_RAISE_STATEMENT, Token_Location);
  Scn::Scan();
  // "raise;" leaves the Name field unset.
  if (Current_Token != TOK_SEMICOLON) Sinfo::Set_Name(N, Ch4::Parse_Name());
  Token_Checks::Expect_Semicolon_On_Line();
  return N;
}

} // namespace Par::Ch11
