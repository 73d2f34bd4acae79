#include "parser/par_ch5.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/namet.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch11.h"
#include "parser/par_ch13.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_ch6.h"
#include "parser/par_ch9.h"
#include "parser/par_end_handling.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/style_checks.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch5 {

namespace {

Scope_Entry &Top() { return Scope[Scope.Last()]; }

bool At_Start_Of_Line() { return Util::Token_Is_At_Start_Of_Line(); }

// The tokens that lie before ":=" or after ";" in the token order: literals,
// identifiers, operators, parentheses, "=>", "|", "..".
bool Can_Start_Expression_Token(Token_Kind T) { return T < TOK_COLON_EQUAL || T > TOK_SEMICOLON; }

// Pushes the scope entry of a construct that opens at the current token.
void Push_Entry(Scope_End_Kind Kind, Node_Id End_Name, bool Label_Required) {
  Util::Push_Scope_Entry();
  Top() =
      Scope_Entry{Kind, Label_Required, Line_Start_Column, End_Name, Token_Location, No_Location};
}

// The identifier of a loop or block: the name given, or a created name
// marked as such.
void Set_Loop_Or_Block_Identifier(Node_Id N, Node_Id Name, char Letter) {
  if (Name == Empty) {
    Sinfo::Set_Has_Created_Identifier(N, true);
    Sinfo::Set_Identifier(
        N, Node_Constructors::Make_Identifier(Atree::Sloc(N), Make_Created_Name(Letter)));
  } else {
    Sinfo::Set_Identifier(N, Name);
  }
}

// The words that stay keywords, although written like identifiers, before
// ";" and before "(".
bool Keyword_Before_Semicolon(Token_Kind T) {
  return T == TOK_RETURN || T == TOK_NULL || T == TOK_RAISE || T == TOK_END || T == TOK_EXIT;
}
bool Keyword_Before_Left_Paren(Token_Kind T) {
  return T == TOK_CASE || T == TOK_DELAY || T == TOK_IF || T == TOK_ELSIF || T == TOK_RETURN ||
         T == TOK_WHEN || T == TOK_WHILE || T == TOK_SEPARATE;
}

// A reserved word written in the file's identifier casing is an identifier
// when what follows it can only continue an identifier-led statement.
void Check_Reserved_Word_As_Identifier() {
  if (!Util::Is_Reserved_Identifier()) return;
  Token_Kind Word = Current_Token;
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Is_Identifier = false;
  switch (Current_Token) {
  case TOK_SEMICOLON:
    Is_Identifier = !Keyword_Before_Semicolon(Word);
    break;
  case TOK_COLON_EQUAL:
  case TOK_COLON:
  case TOK_DOT:
    Is_Identifier = true;
    break;
  case TOK_LEFT_PAREN:
    Is_Identifier = !Keyword_Before_Left_Paren(Word);
    break;
  default:
    break;
  }
  Restore_Scan_State(State);
  if (Is_Identifier) Scn::Scan_Reserved_Identifier(false);
}

// Keywords tried, in this order, against an identifier that begins no
// statement.
constexpr Token_Kind Statement_Keywords[] = {
    TOK_ABORT,     TOK_ACCEPT,  TOK_CASE,   TOK_DECLARE, TOK_DELAY, TOK_ELSIF, TOK_ELSE, TOK_END,
    TOK_EXCEPTION, TOK_EXIT,    TOK_FOR,    TOK_GOTO,    TOK_IF,    TOK_LOOP,  TOK_OR,   TOK_PRAGMA,
    TOK_RAISE,     TOK_REQUEUE, TOK_RETURN, TOK_SELECT,  TOK_WHEN,  TOK_WHILE};

// What one pass of the statement loop did to the statement-required state.
enum Pass_Effect : uint8_t {
  // A statement (or nothing useful): no statement is required any more.
  PASS_CLEARS,
  // A label: a statement must follow.
  PASS_REQUIRES,
  // A pragma or a corrected keyword: the state stays.
  PASS_KEEPS
};

// The statement that follows a label "Ident :" (the colon passed): a loop or
// block named by Ident, or an assignment whose ":=" was written ":".
void Parse_Labelled_Statement(Node_Id Ident, List_Id Statements) {
  // Further labels are dropped; the statement keeps the first.
  for (;;) {
    if (Current_Token != TOK_IDENTIFIER) break;
    Scanner_State State = Save_Scan_State();
    Scn::Scan();
    if (Current_Token != TOK_COLON) {
      Restore_Scan_State(State);
      break;
    }
    Errout::Post_Message_At_Previous_Token("only one label allowed on block or loop");
    Scn::Scan();
  }

  switch (Current_Token) {
  case TOK_LOOP:
    Nlists::Append(Parse_Loop_Statement(Ident), Statements);
    return;
  case TOK_WHILE:
    Nlists::Append(Parse_While_Statement(Ident), Statements);
    return;
  case TOK_FOR:
    Nlists::Append(Parse_For_Statement(Ident), Statements);
    return;
  case TOK_DECLARE:
    Nlists::Append(Parse_Declare_Statement(Ident), Statements);
    return;
  case TOK_BEGIN:
    Nlists::Append(Parse_Begin_Statement(Ident), Statements);
    return;
  default:
    if (Can_Start_Expression_Token(Current_Token)) {
      Errout::Post_Message_At_Previous_Token("assignment symbol is \":=\"");
      Nlists::Append(Parse_Assignment_Statement(Ident), Statements);
    } else {
      Errout::Post_Message_After_Previous_Token("loop or block statement must follow label");
    }
    return;
  }
}

// A statement that begins with an identifier (the current token).
Pass_Effect Parse_Identifier_Statement(List_Id Statements) {
  Node_Id Ident = Current_Token_Node;
  Name_Id Ident_Name = Current_Token_Name;
  Scanner_State Ident_State = Save_Scan_State();
  Scn::Scan();

  switch (Current_Token) {
  case TOK_COLON_EQUAL:
    Scn::Scan();
    Nlists::Append(Parse_Assignment_Statement(Ident), Statements);
    return PASS_CLEARS;

  case TOK_SEMICOLON:
    Nlists::Append(Make_Procedure_Call_Statement(Ident), Statements);
    Scn::Scan();
    return PASS_CLEARS;

  case TOK_EQUAL:
    // "=" for ":=": reported, then passed as if it were the assignment.
    Token_Checks::Expect_Colon_Equal();
    Scn::Scan();
    Nlists::Append(Parse_Assignment_Statement(Ident), Statements);
    return PASS_CLEARS;

  case TOK_COLON:
    Token_Checks::Expect_Colon();
    Parse_Labelled_Statement(Ident, Statements);
    return PASS_CLEARS;

  case TOK_BEGIN:
  case TOK_DECLARE:
  case TOK_FOR:
  case TOK_LOOP:
  case TOK_WHILE:
    if (!At_Start_Of_Line()) {
      // A label whose colon is missing.
      Token_Checks::Expect_Colon();
      Parse_Labelled_Statement(Ident, Statements);
      return PASS_CLEARS;
    }
    break;

  case TOK_IDENTIFIER:
    if (Ident_Name == Snames::Name_Go && Current_Token_Name == Snames::Name_To) {
      Errout::Post_Message_At_Previous_Token("goto is one word");
      Nlists::Append(Parse_Goto_Statement(), Statements);
      return PASS_CLEARS;
    }
    break;

  case TOK_DOT:
  case TOK_APOSTROPHE:
  case TOK_LEFT_PAREN: {
    Restore_Scan_State(Ident_State);
    Node_Id Name = Ch4::Parse_Name();
    while (Current_Token == TOK_RIGHT_PAREN) {
      Errout::Post_Message_At_Current_Token("extra right paren");
      Scn::Scan();
    }
    switch (Current_Token) {
    case TOK_COLON_EQUAL:
      Scn::Scan();
      Nlists::Append(Parse_Assignment_Statement(Name), Statements);
      break;
    case TOK_EQUAL:
      Token_Checks::Expect_Colon_Equal();
      Scn::Scan();
      Nlists::Append(Parse_Assignment_Statement(Name), Statements);
      break;
    case TOK_APOSTROPHE:
      Nlists::Append(Ch13::Parse_Code_Statement(Name), Statements);
      break;
    case TOK_SEMICOLON:
      Nlists::Append(Make_Procedure_Call_Statement(Name), Statements);
      Scn::Scan();
      break;
    default:
      Token_Checks::Expect_Semicolon_On_Line();
      break;
    }
    return PASS_CLEARS;
  }

  default:
    break;
  }

  // A misspelt keyword: the next pass parses the statement it begins.
  Restore_Scan_State(Ident_State);
  for (Token_Kind K : Statement_Keywords)
    if (Util::Is_Misspelled_Keyword(K)) return PASS_KEEPS;

  Scn::Scan();
  if (At_Start_Of_Line()) {
    // A procedure call alone on its line, its ";" missing.
    Nlists::Append(Make_Procedure_Call_Statement(Ident), Statements);
    Token_Checks::Expect_Semicolon();
    return PASS_CLEARS;
  }
  Token_Checks::Expect_Colon_Equal();
  throw Error_Resync{};
}

} // namespace

// --- Statement sequences and simple statements -----------------------------------------

// sequence_of_statements ::= statement {statement}
List_Id Parse_Sequence_Of_Statements(Statement_Sequence_Flags Flags) {
  List_Id Statements = Nlists::New_List();
  bool Required = (Flags & Statement_Required) != 0;

  auto Check_Statement_Required = [&] {
    if (Required) Errout::Post_Message_Before_Current_Token("statement expected");
  };

  // ELSIF, ELSE, OR, WHEN end the sequence when its flags say so, or when
  // their line begins left of the line that opened the enclosing construct.
  auto Ends_Here = [&](Statement_Sequence_Flags Flag) {
    return (Flags & Flag) != 0 || Top().Start_Column > Line_Start_Column;
  };

  for (;;) {
    while (Current_Token == TOK_SEMICOLON) {
      Errout::Post_Message_At_Current_Token("unexpected semicolon ignored");
      Scn::Scan();
    }

    Pass_Effect Effect = PASS_CLEARS;
    try {
      if (Options::Style_Checks_Active) Style_Checks::Check_Indentation();

      // A line that starts at or left of the enclosing construct's line
      // ends the sequence when the layout is trusted. Not for the one
      // statement that a declarative part found: its caller comes back for
      // it, so it must be parsed.
      if (Options::Layout_Checks && (Flags & Single_Statement) == 0 && At_Start_Of_Line() &&
          Top().Start_Column >= Line_Start_Column) {
        if (Required) Errout::Post_Message_Before_Current_Token("(style) incorrect layout");
        if (Current_Token == TOK_THEN && (Flags & Then_Abort_Ends) != 0) {
          Scanner_State State = Save_Scan_State();
          Scn::Scan();
          if (Current_Token != TOK_ABORT) Restore_Scan_State(State);
        }
        return Statements;
      }

      Check_Reserved_Word_As_Identifier();

      switch (Current_Token) {
      case TOK_IDENTIFIER:
        Effect = Parse_Identifier_Statement(Statements);
        break;

      case TOK_OPERATOR_SYMBOL: {
        Node_Id Name = Ch4::Parse_Name();
        if (Current_Token == TOK_APOSTROPHE) {
          Errout::Post_Message_At_Current_Token("apostrophe illegal here");
          throw Error_Resync{};
        }
        if (Last_Expression_Form == EF_NAME || Current_Token != TOK_COLON_EQUAL) {
          Nlists::Append(Make_Procedure_Call_Statement(Name), Statements);
        } else {
          Scn::Scan();
          Nlists::Append(Parse_Assignment_Statement(Name), Statements);
        }
        Token_Checks::Expect_Semicolon_On_Line();
        break;
      }

      case TOK_NULL:
        Nlists::Append(Parse_Null_Statement(), Statements);
        break;

      case TOK_LESS_LESS:
        Nlists::Append(Parse_Label(), Statements);
        Effect = PASS_REQUIRES;
        break;

      case TOK_PRAGMA:
        Nlists::Append(Ch2::Parse_Pragma(), Statements);
        Effect = PASS_KEEPS;
        break;

      case TOK_IF:
        Nlists::Append(Parse_If_Statement(), Statements);
        break;

      case TOK_THEN: {
        Scanner_State State = Save_Scan_State();
        Scn::Scan();
        if ((Flags & Then_Abort_Ends) != 0 && Current_Token == TOK_ABORT) return Statements;
        Restore_Scan_State(State);
        Nlists::Append(Parse_If_Statement(), Statements);
        break;
      }

      case TOK_CASE:
        Nlists::Append(Parse_Case_Statement(), Statements);
        break;
      case TOK_LOOP:
        Nlists::Append(Parse_Loop_Statement(Empty), Statements);
        break;
      case TOK_FOR:
        Nlists::Append(Parse_For_Statement(Empty), Statements);
        break;
      case TOK_WHILE:
        Nlists::Append(Parse_While_Statement(Empty), Statements);
        break;
      case TOK_DECLARE:
        Nlists::Append(Parse_Declare_Statement(Empty), Statements);
        break;
      case TOK_BEGIN:
        Nlists::Append(Parse_Begin_Statement(Empty), Statements);
        break;
      case TOK_EXIT:
        Nlists::Append(Parse_Exit_Statement(), Statements);
        break;
      case TOK_GOTO:
        Nlists::Append(Parse_Goto_Statement(), Statements);
        break;
      case TOK_RETURN:
        Nlists::Append(Ch6::Parse_Return_Statement(), Statements);
        break;
      case TOK_RAISE:
        Nlists::Append(Ch11::Parse_Raise_Statement(), Statements);
        break;
      case TOK_ABORT:
        Nlists::Append(Ch9::Parse_Abort_Statement(), Statements);
        break;
      case TOK_ACCEPT:
        Nlists::Append(Ch9::Parse_Accept_Statement(), Statements);
        break;
      case TOK_DELAY:
        Nlists::Append(Ch9::Parse_Delay_Statement(), Statements);
        break;
      case TOK_REQUEUE:
        Nlists::Append(Ch9::Parse_Requeue_Statement(), Statements);
        break;
      case TOK_SELECT:
        Nlists::Append(Ch9::Parse_Select_Statement(), Statements);
        break;

      case TOK_END:
      case TOK_EOF:
        Check_Statement_Required();
        return Statements;

      case TOK_ELSIF:
        if (Ends_Here(Elsif_Ends)) {
          Check_Statement_Required();
          return Statements;
        }
        Errout::Post_Message_At_Current_Token("ELSIF not allowed here");
        Scn::Scan();
        Util::Discard_Node(Ch4::Parse_Expression_No_Right_Paren());
        Token_Checks::Expect_Then_On_Line();
        break;

      case TOK_ELSE:
        if (Ends_Here(Else_Ends)) {
          Check_Statement_Required();
          return Statements;
        }
        Errout::Post_Message_At_Current_Token("ELSE not allowed here");
        Scn::Scan();
        break;

      case TOK_OR:
        if (Ends_Here(Or_Ends)) {
          Check_Statement_Required();
          return Statements;
        }
        Errout::Post_Message_At_Current_Token("OR not allowed here");
        Scn::Scan();
        break;

      case TOK_WHEN:
      case TOK_OTHERS:
        if (Ends_Here(When_Ends)) {
          Check_Statement_Required();
          return Statements;
        }
        Errout::Post_Message_At_Current_Token("WHEN not allowed here");
        // A stray OTHERS is itself the first choice of the list.
        if (Current_Token == TOK_WHEN) Scn::Scan();
        Util::Discard_List(Ch3::Parse_Discrete_Choice_List());
        Token_Checks::Expect_Arrow_On_Line();
        break;

      case TOK_EXCEPTION:
        Check_Statement_Required();
        if ((Flags & Exception_Ends) == 0 && Top().Start_Column <= Line_Start_Column) {
          Errout::Post_Message_At_Current_Token("exception handler not permitted here");
          Scn::Scan();
          Util::Discard_List(Ch11::Parse_Exception_Handlers());
        }
        return Statements;

      default:
        Errout::Post_Message_Before_Current_Token("statement expected");
        throw Error_Resync{};
      }
    } catch (const Error_Resync &) {
      Resync::Skip_Past_Semicolon_Or_To_Then_Loop();
      Effect = PASS_CLEARS;
    }

    if (Effect == PASS_CLEARS)
      Required = false;
    else if (Effect == PASS_REQUIRES)
      Required = true;
    if ((Flags & Single_Statement) != 0) return Statements;
  }
}

Node_Id Make_Procedure_Call_Statement(Node_Id Name) {
  switch (Atree::Kind(Name)) {
  case N_INDEXED_COMPONENT: {
    Node_Id Prefix = Sinfo::Prefix(Name);
    List_Id Actuals = Sinfo::Expressions(Name);
    Atree::Change_Kind(Name, N_PROCEDURE_CALL_STATEMENT);
    Sinfo::Set_Name(Name, Prefix);
    Sinfo::Set_Parameter_Associations(Name, Actuals);
    return Name;
  }
  case N_FUNCTION_CALL: {
    Node_Id Called = Sinfo::Name(Name);
    List_Id Actuals = Sinfo::Parameter_Associations(Name);
    Atree::Change_Kind(Name, N_PROCEDURE_CALL_STATEMENT);
    Sinfo::Set_Name(Name, Called);
    Sinfo::Set_Parameter_Associations(Name, Actuals);
    return Name;
  }
  case N_ATTRIBUTE_REFERENCE:
    if (Snames::Is_Procedure_Attribute_Name(Sinfo::Attribute_Name(Name))) return Name;
    break;
  default:
    break;
  }
  return Node_Constructors::Make_Procedure_Call_Statement(Atree::Sloc(Name), Name, No_List);
}

// null_statement ::= NULL ;
Node_Id Parse_Null_Statement() {
  Node_Id N = Atree::New_Node(N_NULL_STATEMENT, Token_Location);
  Scn::Scan();
  Token_Checks::Expect_Semicolon_On_Line();
  return N;
}

// label ::= << label_statement_identifier >>
Node_Id Parse_Label() {
  Node_Id N = Atree::New_Node(N_LABEL, Token_Location);
  Scn::Scan();
  Sinfo::Set_Identifier(N, Ch2::Parse_Identifier());
  Token_Checks::Expect_Greater_Greater();
  Elists::Append_Elmt(N, Label_List);
  return N;
}

// assignment_statement ::= variable_name := expression ;
Node_Id Parse_Assignment_Statement(Node_Id Name) {
  Node_Id N = Atree::New_Node(N_ASSIGNMENT_STATEMENT, Previous_Token_Location);
  Sinfo::Set_Name(N, Name);
  Sinfo::Set_Expression(N, Ch4::Parse_Expression_No_Right_Paren());
  Token_Checks::Expect_Semicolon_On_Line();
  return N;
}

// exit_statement ::= EXIT [loop_name] [WHEN condition] ;
Node_Id Parse_Exit_Statement() {
  Node_Id N = Atree::New_Node(N_EXIT_STATEMENT, Token_Location);
  Scn::Scan();
  if (Current_Token == TOK_IDENTIFIER) {
    Sinfo::Set_Name(N, Current_Token_Node);
    Scn::Scan();
  }
  if (Current_Token == TOK_WHEN) {
    Scn::Scan();
    Sinfo::Set_Condition(N, Ch4::Parse_Expression_No_Right_Paren());
  } else if (Current_Token == TOK_IF) {
    Token_Checks::Expect_When();
    Scn::Scan();
    Sinfo::Set_Condition(N, Ch4::Parse_Expression_No_Right_Paren());
  }
  Token_Checks::Expect_Semicolon_On_Line();
  return N;
}

// goto_statement ::= GOTO label_name ;
Node_Id Parse_Goto_Statement() {
  Node_Id N = Atree::New_Node(N_GOTO_STATEMENT, Token_Location);
  Scn::Scan();
  Sinfo::Set_Name(N, Ch4::Parse_Qualified_Identifier_Or_Raise());
  Util::Reject_Constraint();
  Token_Checks::Expect_Semicolon_On_Line();
  return N;
}

// --- If, case and loop statements ------------------------------------------------------

namespace {

// With -r or -g: ELSIF, ELSE or THEN starting a line must line up with the
// line of its IF.
void Check_If_Layout() {
  if (Options::Layout_Checks && At_Start_Of_Line() && Line_Start_Column != Top().Start_Column) {
    Errout::Message_Column = Top().Start_Column;
    Errout::Post_Message_At_Current_Token("(style) this token should be@");
  }
}

// A THEN starting a line: the layout of Check_If_Layout, and with -g its
// placement against the IF or ELSIF at Condition_Start.
void Check_Then_Layout(Source_Location Condition_Start) {
  if (Current_Token != TOK_THEN || !At_Start_Of_Line()) return;
  Check_If_Layout();
  if (Options::Style_Checks_Active) Style_Checks::Check_Then_Placement(Condition_Start);
}

// Called after ELSE: ELSE followed on its line by what looks like a
// condition and then THEN was meant as ELSIF.
bool Else_Should_Be_Elsif() {
  if (At_Start_Of_Line()) return false;
  Scanner_State State = Save_Scan_State();
  bool Result = false;
  for (;;) {
    if (Current_Token >= TOK_COLON_EQUAL && Current_Token <= TOK_SEMICOLON) break;
    Scn::Scan();
    if (Current_Token == TOK_THEN) {
      Result = true;
      break;
    }
  }
  Restore_Scan_State(State);
  return Result;
}

// elsif part, the ELSIF (or the ELSE taken for it) passed.
void Parse_Elsif_Part(Node_Id If_Node) {
  if (Sinfo::Elsif_Parts(If_Node) == No_List) Sinfo::Set_Elsif_Parts(If_Node, Nlists::New_List());
  Source_Location Elsif_Location = Previous_Token_Location;
  Node_Id Part = Atree::New_Node(N_ELSIF_PART, Elsif_Location);
  Sinfo::Set_Condition(Part, Ch4::Parse_Expression_No_Right_Paren());
  Check_Then_Layout(Elsif_Location);
  Token_Checks::Expect_Then_On_Line();
  Sinfo::Set_Then_Statements(
      Part, Parse_Sequence_Of_Statements(Elsif_Ends | Else_Ends | Statement_Required));
  Nlists::Append(Part, Sinfo::Elsif_Parts(If_Node));
}

} // namespace

// if_statement ::=
//   IF condition THEN sequence_of_statements
//   {ELSIF condition THEN sequence_of_statements}
//   [ELSE sequence_of_statements]
//   END IF ;
Node_Id Parse_If_Statement() {
  Push_Entry(E_IF, Error_Node, false);
  Node_Id If_Node = Atree::New_Node(N_IF_STATEMENT, Token_Location);

  if (Current_Token == TOK_IF) {
    Source_Location If_Location = Token_Location;
    Scn::Scan();
    Sinfo::Set_Condition(If_Node, Ch4::Parse_Expression_No_Right_Paren());
    if (Current_Token == TOK_ARROW) {
      Errout::Post_Message_At_Current_Token("THEN expected");
      Scn::Scan();
      Util::Pop_Scope_Entry();
      throw Error_Resync{};
    }
    Check_Then_Layout(If_Location);
  } else {
    Errout::Post_Message_At_Current_Token("no IF for this THEN");
    Sinfo::Set_Condition(If_Node, Error_Node);
  }

  Token_Checks::Expect_Then_On_Line();
  while (Current_Token == TOK_THEN) {
    Errout::Post_Message_At_Current_Token("redundant THEN");
    Scn::Scan();
  }

  constexpr Statement_Sequence_Flags Part_Flags = Elsif_Ends | Else_Ends | Statement_Required;
  Sinfo::Set_Then_Statements(If_Node, Parse_Sequence_Of_Statements(Part_Flags));

  for (;;) {
    if (Current_Token == TOK_ELSIF) {
      Check_If_Layout();
      if (Sinfo::Else_Statements(If_Node) != No_List)
        Errout::Post_Message_At_Previous_Token("ELSIF cannot appear after ELSE");
      Scn::Scan();
      Parse_Elsif_Part(If_Node);
    } else if (Current_Token == TOK_ELSE) {
      Check_If_Layout();
      Scn::Scan();
      if (Else_Should_Be_Elsif()) {
        Errout::Post_Message_At_Previous_Token("ELSE should be ELSIF");
        Parse_Elsif_Part(If_Node);
      } else if (Sinfo::Else_Statements(If_Node) != No_List) {
        Errout::Post_Message_At_Previous_Token("Only one ELSE part allowed");
        Nlists::Append_List(Parse_Sequence_Of_Statements(Part_Flags),
                            Sinfo::Else_Statements(If_Node));
      } else {
        Sinfo::Set_Else_Statements(If_Node, Parse_Sequence_Of_Statements(Part_Flags));
      }
    } else {
      End_Handling::Check_End_Skipping_Statements();
      return If_Node;
    }
  }
}

// case_statement ::=
//   CASE expression IS case_statement_alternative {case_statement_alternative}
//   END CASE ;
Node_Id Parse_Case_Statement() {
  Push_Entry(E_CASE, Error_Node, false);
  Node_Id Case_Node = Atree::New_Node(N_CASE_STATEMENT, Token_Location);
  Scn::Scan();
  Sinfo::Set_Expression(Case_Node, Ch4::Parse_Expression_No_Right_Paren());
  Token_Checks::Expect_Is_On_Line();

  List_Id Alternatives = Nlists::New_List();
  Ch2::Append_Pragmas(Alternatives);
  Source_Location First_Alternative = Token_Location;

  for (;;) {
    if (Current_Token == TOK_WHEN || Current_Token == TOK_OTHERS) {
      Nlists::Append(Parse_Case_Statement_Alternative(), Alternatives);
    } else if (Current_Token == TOK_END || Current_Token == TOK_EOF ||
               (At_Start_Of_Line() && Line_Start_Column <= Top().Start_Column)) {
      // The end of file closes the statement like a missing END, so that
      // the loop always ends.
      if (End_Handling::Check_End()) break;
    } else {
      Errout::Post_Message_Before_Current_Token("WHEN (case statement alternative) expected");
      const Source_Location Before = Token_Location;
      Util::Discard_List(Parse_Sequence_Of_Statements(When_Ends));
      // A token that ends the sequence at once (EXCEPTION, ELSE, ELSIF or OR
      // on a line that starts left of the CASE) would come back here for
      // ever: it closes the statement as a missing END does.
      if (Token_Location == Before && End_Handling::Check_End()) break;
    }
  }

  if (Nlists::First_Non_Pragma(Alternatives) == Empty) {
    Errout::Post_Message("WHEN expected, must have at least one alternative in case",
                         First_Alternative);
    return Error_Node;
  }
  Sinfo::Set_Alternatives(Case_Node, Alternatives);
  return Case_Node;
}

// case_statement_alternative ::=
//   WHEN discrete_choice_list => sequence_of_statements
Node_Id Parse_Case_Statement_Alternative() {
  if (Options::Style_Checks_Active) Style_Checks::Check_Indentation();
  Node_Id N = Atree::New_Node(N_CASE_STATEMENT_ALTERNATIVE, Token_Location);
  Token_Checks::Expect_When();
  Sinfo::Set_Discrete_Choices(N, Ch3::Parse_Discrete_Choice_List());
  Token_Checks::Expect_Arrow_On_Line();
  Sinfo::Set_Statements(N, Parse_Sequence_Of_Statements(When_Ends | Statement_Required));
  return N;
}

// loop_statement ::=
//   [loop_statement_identifier :] [iteration_scheme] LOOP
//     sequence_of_statements
//   END LOOP [loop_identifier] ;
//
// A plain loop takes its created name before its statements are parsed, a
// FOR or WHILE loop after them, so that the names count in that order.
Node_Id Parse_Loop_Statement(Node_Id Loop_Name) {
  Push_Entry(E_LOOP, Loop_Name, false);
  Node_Id Loop_Node = Atree::New_Node(N_LOOP_STATEMENT, Token_Location);
  Token_Checks::Expect_Loop_On_Line();
  Set_Loop_Or_Block_Identifier(Loop_Node, Loop_Name, 'L');
  Elists::Append_Elmt(Loop_Node, Label_List);
  Sinfo::Set_Statements(Loop_Node, Parse_Sequence_Of_Statements(Statement_Required));
  End_Handling::Check_End_Skipping_Statements();
  return Loop_Node;
}

namespace {

// The loop that follows an iteration scheme.
Node_Id Finish_Scheme_Loop(Node_Id Scheme, Node_Id Loop_Name) {
  Node_Id Loop_Node = Atree::New_Node(N_LOOP_STATEMENT, Token_Location);
  Token_Checks::Expect_Loop_On_Line();
  Sinfo::Set_Statements(Loop_Node, Parse_Sequence_Of_Statements(Statement_Required));
  End_Handling::Check_End_Skipping_Statements();
  Sinfo::Set_Iteration_Scheme(Loop_Node, Scheme);
  Set_Loop_Or_Block_Identifier(Loop_Node, Loop_Name, 'L');
  Elists::Append_Elmt(Loop_Node, Label_List);
  return Loop_Node;
}

} // namespace

// iteration_scheme ::= FOR loop_parameter_specification
Node_Id Parse_For_Statement(Node_Id Loop_Name) {
  Push_Entry(E_LOOP, Loop_Name, false);
  bool After_Loop = Previous_Token == TOK_LOOP;
  Scn::Scan();
  Node_Id Scheme = Atree::New_Node(N_ITERATION_SCHEME, Token_Location);
  Sinfo::Set_Loop_Parameter_Specification(Scheme, Parse_Loop_Parameter_Specification());
  if (After_Loop && Current_Token == TOK_SEMICOLON) {
    Errout::Post_Message_At_Current_Token("LOOP belongs here, not before FOR");
    Util::Pop_Scope_Entry();
    return Error_Node;
  }
  return Finish_Scheme_Loop(Scheme, Loop_Name);
}

// iteration_scheme ::= WHILE condition
Node_Id Parse_While_Statement(Node_Id Loop_Name) {
  Push_Entry(E_LOOP, Loop_Name, false);
  bool After_Loop = Previous_Token == TOK_LOOP;
  Node_Id Scheme = Atree::New_Node(N_ITERATION_SCHEME, Token_Location);
  Scn::Scan();
  Sinfo::Set_Condition(Scheme, Ch4::Parse_Expression_No_Right_Paren());
  if (After_Loop && Current_Token == TOK_SEMICOLON) {
    Errout::Post_Message_At_Current_Token("LOOP belongs here, not before WHILE");
    Util::Pop_Scope_Entry();
    return Error_Node;
  }
  return Finish_Scheme_Loop(Scheme, Loop_Name);
}

// loop_parameter_specification ::=
//   defining_identifier IN [REVERSE] discrete_subtype_definition
Node_Id Parse_Loop_Parameter_Specification() {
  try {
    Node_Id N = Atree::New_Node(N_LOOP_PARAMETER_SPECIFICATION, Token_Location);
    Sinfo::Set_Defining_Identifier(N, Ch3::Parse_Defining_Identifier());
    Token_Checks::Expect_In();
    if (Current_Token == TOK_REVERSE) {
      Scn::Scan();
      Sinfo::Set_Reverse_Present(N, true);
    }
    Sinfo::Set_Discrete_Subtype_Definition(N, Ch3::Parse_Discrete_Subtype_Definition());
    return N;
  } catch (const Error_Resync &) {
    return Error_Node;
  }
}

// The names contain a capital letter, which no name of the source has (the
// names table holds those in lower case).
Name_Id Make_Created_Name(char Letter) {
  Created_Name_Counter++;
  Namet::Set_Name_Buffer(std::string_view(&Letter, 1));
  Namet::Add_Char_To_Name_Buffer('_');
  Namet::Append_Decimal(Created_Name_Counter);
  return Namet::Find_Name();
}

// --- Block statements and the body tail ------------------------------------------------

namespace {

Node_Id Start_Block(Node_Id Block_Name) {
  Node_Id Block = Atree::New_Node(N_BLOCK_STATEMENT, Token_Location);
  Push_Entry(E_NAME, Block_Name, Block_Name != Empty);
  return Block;
}

void Name_Block(Node_Id Block, Node_Id Block_Name) {
  Set_Loop_Or_Block_Identifier(Block, Block_Name, 'B');
  Elists::Append_Elmt(Block, Label_List);
}

bool Is_Body_Or_Stub(Node_Kind K) {
  switch (K) {
  case N_SUBPROGRAM_BODY:
  case N_PACKAGE_BODY:
  case N_TASK_BODY:
  case N_PACKAGE_BODY_STUB:
  case N_PROTECTED_BODY_STUB:
  case N_SUBPROGRAM_BODY_STUB:
  case N_TASK_BODY_STUB:
    return true;
  default:
    return false;
  }
}

// Ada 83 puts the basic declarations before the bodies: a declaration after
// the first body is noted (and reported under -83). Pragmas, bodies, stubs,
// instantiations, program unit declarations and use clauses may follow.
void Check_Declaration_Order(List_Id Decls) {
  Node_Id First_Body = Empty;
  for (Node_Id Item = Nlists::First(Decls); Item != Empty; Item = Nlists::Next(Item)) {
    Node_Kind K = Atree::Kind(Item);
    if (First_Body == Empty) {
      if (Is_Body_Or_Stub(K)) First_Body = Item;
      continue;
    }
    if (K == N_PRAGMA || (K >= N_PACKAGE_BODY_STUB && K <= N_GENERIC_SUBPROGRAM_DECLARATION))
      continue;
    Features::Note_Feature(Features::LATER_DECLARATION_ORDERING, Atree::Sloc(Item));
    if (Options::Ada_83_Mode) {
      Errout::Message_Location = Atree::Sloc(First_Body);
      Errout::Post_Message_On_Node("(Ada 83) decl cannot appear after body#", Item);
    }
  }
}

// The missing BEGIN message for the kind of Parent.
const char *Missing_Begin_Template(Node_Id Parent) {
  switch (Atree::Kind(Parent)) {
  case N_BLOCK_STATEMENT:
    return "missing BEGIN for DECLARE#!";
  case N_ENTRY_BODY:
    return "missing BEGIN for ENTRY#!";
  case N_SUBPROGRAM_BODY:
    return Atree::Kind(Sinfo::Specification(Parent)) == N_FUNCTION_SPECIFICATION
               ? "missing BEGIN for function&#!"
               : "missing BEGIN for procedure&#!";
  case N_PACKAGE_BODY:
    return "missing BEGIN for package body&#!";
  case N_TASK_BODY:
    return "missing BEGIN for task body&#!";
  default:
    Internal_Error();
  }
}

// Posts Template before the current token, or turns the "statement not
// allowed in declarative part" message of the declarative part into it.
void Post_Missing_Begin(const char *Template) {
  if (Missing_Begin_Message == No_Message)
    Errout::Post_Message_Before_Current_Token(Template);
  else
    Errout::Change_Message_Text(Missing_Begin_Message, Template);
}

bool Ends_Package_Body_Declarations(Token_Kind T) {
  switch (T) {
  case TOK_END:
  case TOK_EOF:
  case TOK_ENTRY:
  case TOK_PROTECTED:
  case TOK_TASK:
  case TOK_TYPE:
  case TOK_SUBTYPE:
  case TOK_USE:
  case TOK_FUNCTION:
  case TOK_GENERIC:
  case TOK_PACKAGE:
  case TOK_PROCEDURE:
    return true;
  default:
    return false;
  }
}

} // namespace

// block_statement ::=
//   [block_statement_identifier :]
//     [DECLARE declarative_part]
//     BEGIN handled_sequence_of_statements
//     END [block_identifier] ;
Node_Id Parse_Declare_Statement(Node_Id Block_Name) {
  Node_Id Block = Start_Block(Block_Name);
  Scn::Scan();
  Name_Block(Block, Block_Name);
  Parse_Body_Declarations_And_Statements(Block);
  return Block;
}

Node_Id Parse_Begin_Statement(Node_Id Block_Name) {
  Node_Id Block = Start_Block(Block_Name);
  Name_Block(Block, Block_Name);
  Scn::Scan();
  Sinfo::Set_Handled_Statement_Sequence(Block, Ch11::Parse_Handled_Sequence_Of_Statements());
  End_Handling::Check_End_Skipping_Statements();
  return Block;
}

void Parse_Body_Declarations_And_Statements(Node_Id Parent) {
  List_Id Decls = Ch3::Parse_Declarative_Part();
  if (Options::Ada_83_Mode || Features::Recording) Check_Declaration_Order(Decls);

  Node_Id Last_Item = Nlists::Last(Decls);
  bool With_Statements = true;
  if (Last_Item != Empty && Atree::Kind(Last_Item) == N_SUBPROGRAM_BODY &&
      Sinfo::Bad_Is_Detected(Last_Item)) {
    // The last item was a specification whose ";" was written IS: what it
    // swallowed belongs to Parent, and it becomes a declaration again.
    List_Id Inner = Sinfo::Declarations(Last_Item);
    if (Inner != No_List) Nlists::Append_List(Inner, Decls);
    Sinfo::Set_Handled_Statement_Sequence(Parent, Sinfo::Handled_Statement_Sequence(Last_Item));
    Node_Id Spec = Sinfo::Specification(Last_Item);
    Atree::Change_Kind(Last_Item, N_SUBPROGRAM_DECLARATION);
    Sinfo::Set_Specification(Last_Item, Spec);
    Sinfo::Set_Declarations(Parent, Decls);
    With_Statements = false;
  } else {
    Sinfo::Set_Declarations(Parent, Decls);
    if (Current_Token == TOK_BEGIN) {
      if (Options::Style_Checks_Active) Style_Checks::Check_Indentation();
      // The END is matched against the BEGIN line.
      Top().Start_Column = Line_Start_Column;
      Top().Start_Location = Token_Location;
      Scn::Scan();
    } else if (Atree::Kind(Parent) == N_SUBPROGRAM_BODY && Current_Token == TOK_END &&
               Top().End_Kind == E_SUSPICIOUS_IS) {
      // A specification followed by declarations that were not its own.
      Top().End_Kind = E_BAD_IS;
      With_Statements = false;
    } else if (Atree::Kind(Parent) == N_PACKAGE_BODY &&
               Ends_Package_Body_Declarations(Current_Token)) {
      With_Statements = false;
    } else {
      Errout::Message_Location = Top().Start_Location;
      Errout::Message_Node_1 = Top().End_Name;
      Post_Missing_Begin(Missing_Begin_Template(Parent));
      // A statement met in the declarations already took the statements
      // into them.
      if (Missing_Begin_Message != No_Message && Current_Token == TOK_END) With_Statements = false;
    }
  }

  if (With_Statements)
    Sinfo::Set_Handled_Statement_Sequence(Parent, Ch11::Parse_Handled_Sequence_Of_Statements());

  End_Handling::Check_End_Skipping_Statements();
  if (Last_Popped_Entry.End_Kind == E_BAD_IS) {
    Errout::Post_Message("IS should be \";\"", Last_Popped_Entry.Is_Location);
    Sinfo::Set_Bad_Is_Detected(Parent, true);
  }
}

} // namespace Par::Ch5
