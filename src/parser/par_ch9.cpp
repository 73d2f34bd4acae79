/*
 * Parses the Ada tasking constructs into syntax tree nodes: task and protected units, entry
 * declarations and bodies, and the accept, delay, requeue, abort and select statements. Each
 * parser reads tokens through Scn::Scan, builds its node with Atree::New_Node and fills its fields
 * through Sinfo setters, calling the other chapter parsers for names, expressions, formals and
 * statement sequences. Constructs that may close with END push an entry on the shared Scope stack,
 * so that End_Handling can match the END and its name against it. On Error_Resync they pop every
 * entry above the level they started at: most then rethrow, while Parse_Accept_Statement
 * resynchronizes itself and returns Error_Node. Misplaced parts are reported, then parsed or
 * skipped past their ";", so that parsing goes on with the next item.
 */
#include "parser/par_ch9.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch11.h"
#include "parser/par_ch13.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_end_handling.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/node_constructors.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch9 {

namespace {

// The statement sequences of the tasking constructs.
constexpr Statement_Sequence_Flags Alternative_Statements = Else_Ends | Or_Ends | Then_Abort_Ends;
// Sequence flags for the else part of a selective accept. OR ends the sequence so that
// Parse_Select_Statement can report an alternative that follows the else part, and at least one
// statement is required.
constexpr Statement_Sequence_Flags Else_Part_Statements = Or_Ends | Statement_Required;

// Closes the scope entries that a construct pushed and left open: what a
// construct does before it lets Error_Resync pass, so that the scope stack is
// as it was before the construct.
void Pop_Scope_Entries_Above(int32_t Level) {
  // Pops until the stack is back at Level. An entry pushed by this construct and not yet closed by
  // its END is removed, along with any left by nested constructs; at or below Level nothing
  // happens.
  while (Scope.Last() > Level)
    Util::Pop_Scope_Entry();
}

// Pushes the entry of a task or protected unit, which ends with END and its
// name; the name is filled in once parsed.
void Push_Unit_Entry() {
  Util::Push_Scope_Entry();
  Scope_Entry &Entry = Scope[Scope.Last()];
  // END followed by an optional name closes the unit, so no label is required.
  Entry.End_Kind = E_NAME;
  Entry.Label_Required = false;
  Entry.Start_Column = Line_Start_Column;
  // Callers run after TASK or PROTECTED, so this records the location of BODY, TYPE or the unit's
  // identifier.
  Entry.Start_Location = Token_Location;
}

// The unit's defining identifier, which its END may repeat.
Node_Id Parse_Unit_Name() {
  // Recorded as the entry's End_Name so that a name after the unit's END can be checked against
  // it.
  Node_Id Name = Ch3::Parse_Defining_Identifier();
  Scope[Scope.Last()].End_Name = Name;
  return Name;
}

// At "(" where no discriminant part is allowed: Message, and the part is
// parsed and dropped.
void Reject_Discriminant_Part(std::string_view Message) {
  // Only a "(" starts a discriminant part; on any other token nothing is reported or consumed.
  if (Current_Token != TOK_LEFT_PAREN) return;
  Errout::Post_Message_At_Current_Token(Message);
  // The whole parenthesized part is consumed, with its own errors reported, so that parsing
  // resumes after the ")".
  Util::Discard_List(Ch3::Parse_Known_Discriminant_Part_Opt());
}

// The token after the current one is an identifier followed by "," or ":":
// a "(" just passed opens a formal part rather than an index. The scanner
// state is kept.
bool Formal_Part_Follows() {
  // Called with the "(" already passed. For "(X : Integer)" the identifier X is followed by ":",
  // giving true; for "(1 .. 10)" the first token is not an identifier, and for "(Color)" the ")"
  // after it gives false, so both are read as an index.
  if (Current_Token != TOK_IDENTIFIER) return false;
  // The saved state is restored, so the caller still stands at the identifier whatever the answer.
  Scanner_State State = Save_Scan_State();
  Scn::Scan(); // past the identifier
  bool Result = Current_Token == TOK_COMMA || Current_Token == TOK_COLON;
  Restore_Scan_State(State);
  return Result;
}

// Tokens that start declarations which the task and protected item lists cannot hold. A list
// parser reports and skips an item starting with one of these, and otherwise takes the token as
// the end of its list. TOK_IDENTIFIER is among them, so an object declaration is caught as
// misplaced.
bool Starts_Misplaced_Declaration(Token_Kind T) {
  switch (T) {
  case TOK_IDENTIFIER:
  case TOK_PROTECTED:
  case TOK_TASK:
  case TOK_TYPE:
  case TOK_SUBTYPE:
  case TOK_USE:
  case TOK_GENERIC:
  case TOK_PACKAGE:
    return true;
  default:
    return false;
  }
}

} // namespace

// --- Task and protected units ------------------------------------------------------------

// task_type_declaration ::=
//   task type defining_identifier [known_discriminant_part] [is task_definition];
// single_task_declaration ::= task defining_identifier [is task_definition];
// task_body ::= task body defining_identifier is declarative_part begin
//   handled_sequence_of_statements end [task_identifier];
// task_body_stub ::= task body defining_identifier is separate;
Node_Id Parse_Task() {
  // Called after TASK, so the previous token is TASK, and every node built here is placed there.
  const Source_Location Task_Location = Previous_Token_Location;
  // The stack height before the push, to which the handler at the end returns on Error_Resync.
  const int32_t Level = Scope.Last();
  Push_Unit_Entry();
  try {
    if (Current_Token == TOK_BODY) {
      Scn::Scan(); // past BODY
      Node_Id Name = Parse_Unit_Name();
      Reject_Discriminant_Part("discriminant part not allowed in task body");
      // Like a task body, a stub needs IS before SEPARATE.
      Token_Checks::Expect_Is_On_Line();
      if (Current_Token == TOK_SEPARATE) {
        Scn::Scan(); // past SEPARATE
        Node_Id Stub = Atree::New_Node(N_TASK_BODY_STUB, Task_Location);
        Sinfo::Set_Defining_Identifier(Stub, Name);
        Token_Checks::Expect_Semicolon_On_Line();
        // A stub has no END, so its scope entry is closed here.
        Util::Pop_Scope_Entry();
        return Stub;
      }
      Node_Id Body = Atree::New_Node(N_TASK_BODY, Task_Location);
      Sinfo::Set_Defining_Identifier(Body, Name);
      // No pop on this path: the entry pushed above stays open for the body's END.
      Ch5::Parse_Body_Declarations_And_Statements(Body);
      return Body;
    }

    Node_Id Declaration;
    if (Current_Token == TOK_TYPE) {
      Scn::Scan(); // past TYPE
      Declaration = Atree::New_Node(N_TASK_TYPE_DECLARATION, Task_Location);
      Sinfo::Set_Defining_Identifier(Declaration, Parse_Unit_Name());
      Sinfo::Set_Discriminant_Specifications(Declaration, Ch3::Parse_Known_Discriminant_Part_Opt());
    } else {
      Declaration = Atree::New_Node(N_SINGLE_TASK_DECLARATION, Task_Location);
      Sinfo::Set_Defining_Identifier(Declaration, Parse_Unit_Name());
      // Only a task type may have discriminants. For a single task, a "(" is reported and its part
      // dropped.
      Reject_Discriminant_Part("discriminant part not allowed for single task");
    }

    // "task T;" has no definition and so no END; the entry is popped before the ";" is passed.
    if (Current_Token == TOK_SEMICOLON) {
      Util::Pop_Scope_Entry();
      Scn::Scan(); // past ";"
    } else {
      Token_Checks::Expect_Is_On_Line();
      // The definition ends with END, which is checked against the entry pushed above.
      Sinfo::Set_Task_Definition(Declaration, Parse_Task_Definition());
    }
    return Declaration;
  } catch (const Error_Resync &) {
    Pop_Scope_Entries_Above(Level);
    // Rethrown so that an enclosing parser can resynchronize, with the scope stack already
    // restored.
    throw;
  }
}

// task_definition ::= {task_item} [private {task_item}] end [task_identifier]
Node_Id Parse_Task_Definition() {
  // The definition is placed at the first token after IS.
  Node_Id Definition = Atree::New_Node(N_TASK_DEFINITION, Token_Location);
  Sinfo::Set_Visible_Declarations(Definition, Parse_Task_Items());
  if (Current_Token == TOK_PRIVATE) {
    Scn::Scan(); // past PRIVATE
    List_Id Private_Items = Parse_Task_Items();
    Sinfo::Set_Private_Declarations(Definition, Private_Items);
    // A second or later PRIVATE is reported, but its items are appended to the first private list
    // so that none are lost.
    while (Current_Token == TOK_PRIVATE) {
      Errout::Post_Message_At_Current_Token("Only one private part allowed per task");
      Scn::Scan(); // past PRIVATE
      Nlists::Append_List(Parse_Task_Items(), Private_Items);
    }
  }
  // Checks END and its optional name against the unit's scope entry.
  End_Handling::Check_End_Skipping_Statements();
  return Definition;
}

// task_item ::= entry_declaration | representation_clause
List_Id Parse_Task_Items() {
  Pending_Spec_Active = false;
  List_Id Items = Nlists::New_List();
  for (;;) {
    // Taken before the clause is parsed, so that a rejected clause is reported at its FOR.
    const Source_Location Item_Location = Token_Location;
    switch (Current_Token) {
    case TOK_PRAGMA:
      Nlists::Append(Ch2::Parse_Pragma(), Items);
      break;
    case TOK_ENTRY:
      Nlists::Append(Parse_Entry_Declaration(), Items);
      break;
    case TOK_FOR: {
      // Only an address clause (FOR x USE AT) may stand here.
      Node_Id Clause = Ch13::Parse_Representation_Clause();
      // A failed parse or any clause other than an address clause is reported and not added to the
      // list.
      if (Clause != Error_Node && Atree::Kind(Clause) == N_AT_CLAUSE)
        Nlists::Append(Clause, Items);
      else
        Errout::Post_Message("the only representation clause allowed here is an address clause!",
                             Item_Location);
      break;
    }
    default:
      // Besides the misplaced declarations, subprograms are reported too, since a task definition
      // holds none. Any other token, such as END or PRIVATE, ends the list.
      if (!Starts_Misplaced_Declaration(Current_Token) && Current_Token != TOK_FUNCTION &&
          Current_Token != TOK_PROCEDURE)
        return Items;
      Errout::Post_Message_At_Current_Token("Illegal declaration in task definition");
      // The bad item is skipped through its ";" and the loop tries the next token.
      Resync::Skip_Past_Semicolon();
    }
  }
}

// protected_type_declaration ::= protected type defining_identifier
//   [known_discriminant_part] is protected_definition;
// single_protected_declaration ::=
//   protected defining_identifier is protected_definition;
// protected_body ::= protected body defining_identifier is
//   {protected_operation_item} end [protected_identifier];
// protected_body_stub ::= protected body defining_identifier is separate;
Node_Id Parse_Protected() {
  const Source_Location Protected_Location = Previous_Token_Location;
  // Protected units are recorded as a feature used at the PROTECTED keyword.
  Features::Note_Feature(Features::PROTECTED_UNITS_AND_OPERATIONS, Protected_Location);
  const int32_t Level = Scope.Last();
  Push_Unit_Entry();
  try {
    if (Current_Token == TOK_BODY) {
      Scn::Scan(); // past BODY
      Node_Id Name = Parse_Unit_Name();
      Reject_Discriminant_Part("discriminant part not allowed in protected body");
      Token_Checks::Expect_Is_On_Line();
      if (Current_Token == TOK_SEPARATE) {
        Scn::Scan(); // past SEPARATE
        Node_Id Stub = Atree::New_Node(N_PROTECTED_BODY_STUB, Protected_Location);
        Sinfo::Set_Defining_Identifier(Stub, Name);
        Token_Checks::Expect_Semicolon_On_Line();
        // A stub has no END, so its entry is closed here.
        Util::Pop_Scope_Entry();
        return Stub;
      }
      Node_Id Body = Atree::New_Node(N_PROTECTED_BODY, Protected_Location);
      Sinfo::Set_Defining_Identifier(Body, Name);
      Sinfo::Set_Declarations(Body, Parse_Protected_Operation_Items());
      // A protected body has no statement part: its operation items run up to the END, which is
      // checked here.
      End_Handling::Check_End_Skipping_Statements();
      return Body;
    }

    Node_Id Declaration;
    if (Current_Token == TOK_TYPE) {
      Scn::Scan(); // past TYPE
      Declaration = Atree::New_Node(N_PROTECTED_TYPE_DECLARATION, Protected_Location);
      Sinfo::Set_Defining_Identifier(Declaration, Parse_Unit_Name());
      Sinfo::Set_Discriminant_Specifications(Declaration, Ch3::Parse_Known_Discriminant_Part_Opt());
    } else {
      Declaration = Atree::New_Node(N_SINGLE_PROTECTED_DECLARATION, Protected_Location);
      Sinfo::Set_Defining_Identifier(Declaration, Parse_Unit_Name());
      // Only a protected type may have discriminants; a single protected declaration rejects the
      // part.
      Reject_Discriminant_Part("discriminant part not allowed for single protected");
    }
    // A protected declaration always has a definition.
    Token_Checks::Expect_Is();
    // Its END is checked against the entry pushed above.
    Sinfo::Set_Protected_Definition(Declaration, Parse_Protected_Definition());
    return Declaration;
  } catch (const Error_Resync &) {
    Pop_Scope_Entries_Above(Level);
    throw;
  }
}

// protected_definition ::= {protected_operation_declaration}
//   [private {protected_element_declaration}] end [protected_identifier]
Node_Id Parse_Protected_Definition() {
  Pending_Spec_Active = false;
  Node_Id Definition = Atree::New_Node(N_PROTECTED_DEFINITION, Token_Location);
  List_Id Visible = Nlists::New_List();
  Sinfo::Set_Visible_Declarations(Definition, Visible);
  // Operation declarations are appended until the parser returns Empty at a token it cannot take,
  // such as PRIVATE or END.
  for (Node_Id Item = Parse_Protected_Operation_Declaration(); Item != Empty;
       Item = Parse_Protected_Operation_Declaration())
    Nlists::Append(Item, Visible);

  // Every PRIVATE after the first is reported as a duplicate, but its items go into the same list,
  // so all private items end up in one list.
  while (Current_Token == TOK_PRIVATE) {
    List_Id Private_Items = Sinfo::Private_Declarations(Definition);
    if (Private_Items == No_List) {
      Private_Items = Nlists::New_List();
      Sinfo::Set_Private_Declarations(Definition, Private_Items);
    } else {
      Errout::Post_Message_At_Current_Token("duplicate private part");
    }
    Scn::Scan(); // past PRIVATE
    for (;;) {
      // Components are allowed only in the private part, so identifiers are handled here before
      // Parse_Protected_Operation_Declaration, which treats an identifier as misplaced.
      // Parse_Component_Declaration appends to the list itself.
      if (Current_Token == TOK_IDENTIFIER) {
        Ch3::Parse_Component_Declaration(Private_Items);
        continue;
      }
      Node_Id Item = Parse_Protected_Operation_Declaration();
      // Empty ends this private part; a further PRIVATE goes round the outer loop again.
      if (Item == Empty) break;
      Nlists::Append(Item, Private_Items);
    }
  }
  End_Handling::Check_End_Skipping_Statements();
  return Definition;
}

// protected_operation_declaration ::=
//   subprogram_declaration | entry_declaration | representation_clause
Node_Id Parse_Protected_Operation_Declaration() {
  // Returns one item, or Empty at a token that ends the list. A representation clause or a
  // misplaced declaration is reported and skipped, and the loop then tries the next token, so one
  // call may skip several bad items.
  for (;;) {
    switch (Current_Token) {
    case TOK_PRAGMA:
      return Ch2::Parse_Pragma();
    case TOK_ENTRY:
      return Parse_Entry_Declaration();
    case TOK_FUNCTION:
    case TOK_PROCEDURE:
      // Allow_Declaration lets Ch6 parse the subprogram declaration allowed here.
      return Ch6::Parse_Subprogram(Allow_Declaration);
    case TOK_FOR:
      Errout::Post_Message_At_Current_Token(
          "representation clause not allowed in protected definition");
      Resync::Skip_Past_Semicolon();
      continue;
    default:
      // An identifier is treated as misplaced here; in the private part the caller takes
      // identifiers as components before calling.
      if (!Starts_Misplaced_Declaration(Current_Token)) return Empty;
      Errout::Post_Message_At_Current_Token("illegal declaration in protected definition");
      Resync::Skip_Past_Semicolon();
    }
  }
}

// protected_operation_item ::=
//   subprogram_declaration | subprogram_body | entry_body | representation_clause
List_Id Parse_Protected_Operation_Items() {
  // Items are parsed until a token that no case below takes, usually the body's END.
  List_Id Items = Nlists::New_List();
  for (;;) {
    switch (Current_Token) {
    case TOK_ENTRY:
      Nlists::Append(Parse_Entry_Body(), Items);
      break;
    case TOK_FUNCTION:
    case TOK_PROCEDURE:
      // Allow_Body lets Ch6 parse the subprogram bodies a protected body may hold.
      Nlists::Append(Ch6::Parse_Subprogram(Allow_Body), Items);
      break;
    case TOK_PRAGMA:
      Ch2::Append_Pragmas(Items);
      break;
    // Handled before the default case so that a component declaration gets its own message.
    case TOK_IDENTIFIER:
      Errout::Post_Message_At_Current_Token("all components must be declared in spec!");
      Resync::Skip_Past_Semicolon();
      break;
    case TOK_PRIVATE:
      Errout::Post_Message_At_Current_Token("PRIVATE not allowed in protected body");
      // Only the PRIVATE is passed; the items after it are parsed as body items.
      Scn::Scan(); // past PRIVATE
      break;
    default:
      if (!Starts_Misplaced_Declaration(Current_Token)) return Items;
      Errout::Post_Message_At_Current_Token("this declaration not allowed in protected body");
      Resync::Skip_Past_Semicolon();
    }
  }
}

// --- Entries, accept, delay, requeue and abort ------------------------------------------

// entry_declaration ::= entry defining_identifier [(discrete_subtype_definition)]
//   parameter_profile;
Node_Id Parse_Entry_Declaration() {
  // Called at ENTRY, so the node is placed at that keyword.
  Node_Id Declaration = Atree::New_Node(N_ENTRY_DECLARATION, Token_Location);
  Scn::Scan(); // past ENTRY
  Sinfo::Set_Defining_Identifier(Declaration, Ch3::Parse_Defining_Identifier());

  if (Current_Token == TOK_LEFT_PAREN) {
    Scn::Scan(); // past "("
    // After "(" either parameters follow or the index of an entry family; see Formal_Part_Follows.
    if (Formal_Part_Follows()) {
      // The "(" has already been passed, so the formal part is parsed from its first parameter.
      Sinfo::Set_Parameter_Specifications(Declaration, Ch6::Parse_Formal_Part());
    } else {
      // The parenthesis holds the index of an entry family.
      Sinfo::Set_Discrete_Subtype_Definition(Declaration, Ch3::Parse_Discrete_Subtype_Definition());
      Token_Checks::Expect_Right_Paren();
      // For "entry E (1 .. 10) (X : Integer);" the index is read first, then the parameter profile
      // from the second "(".
      Sinfo::Set_Parameter_Specifications(Declaration, Ch6::Parse_Parameter_Profile());
    }
  }

  // A RETURN is reported, and its subtype parsed and dropped, so that parsing resumes at the ";".
  if (Current_Token == TOK_RETURN) {
    Errout::Post_Message_At_Current_Token("entry cannot have return value!");
    Scn::Scan(); // past RETURN
    Util::Discard_Node(Ch3::Parse_Subtype_Indication());
  }
  // A barrier belongs in the entry body; here it is reported and the condition parsed and dropped.
  if (Current_Token == TOK_WHEN) {
    Errout::Post_Message_At_Current_Token("barrier not allowed here (belongs in body)");
    Scn::Scan(); // past WHEN
    Util::Discard_Node(Ch4::Parse_Expression());
  }
  Token_Checks::Expect_Semicolon_On_Line();
  return Declaration;
}

// entry_body ::= entry defining_identifier entry_body_formal_part entry_barrier is
//   declarative_part begin handled_sequence_of_statements end [entry_identifier];
Node_Id Parse_Entry_Body() {
  // The stack height before the push, which the Error_Resync handler restores.
  const int32_t Level = Scope.Last();
  Util::Push_Scope_Entry();
  try {
    Node_Id Body = Atree::New_Node(N_ENTRY_BODY, Token_Location);
    {
      Scope_Entry &Entry = Scope[Scope.Last()];
      // The entry body closes with END and an optional entry name.
      Entry.End_Kind = E_NAME;
      Entry.Label_Required = false;
      Entry.Start_Location = Token_Location;
    }
    Scn::Scan(); // past ENTRY
    Scope[Scope.Last()].Start_Column = Line_Start_Column;
    Node_Id Name = Ch3::Parse_Defining_Identifier();
    // Kept as the End_Name so the END name can be checked against it.
    Scope[Scope.Last()].End_Name = Name;
    Sinfo::Set_Defining_Identifier(Body, Name);

    Node_Id Formal_Part = Parse_Entry_Body_Formal_Part();
    Sinfo::Set_Entry_Body_Formal_Part(Body, Formal_Part);
    // The barrier is stored as the Condition of the formal part node, which is why the formal part
    // is parsed first.
    Sinfo::Set_Condition(Formal_Part, Parse_Entry_Barrier());
    // Declarations, BEGIN, statements and END follow; the scope entry stays open for that END.
    Ch5::Parse_Body_Declarations_And_Statements(Body);
    return Body;
  } catch (const Error_Resync &) {
    Pop_Scope_Entries_Above(Level);
    throw;
  }
}

// entry_body_formal_part ::= [(entry_index_specification)] parameter_profile
Node_Id Parse_Entry_Body_Formal_Part() {
  Node_Id Formal_Part = Atree::New_Node(N_ENTRY_BODY_FORMAL_PART, Token_Location);
  if (Current_Token == TOK_LEFT_PAREN) {
    Scanner_State State = Save_Scan_State();
    Scn::Scan(); // past "("
    if (Current_Token == TOK_FOR) {
      Sinfo::Set_Entry_Index_Specification(Formal_Part, Parse_Entry_Index_Specification());
      Token_Checks::Expect_Right_Paren();
    } else {
      // The parenthesis opens the parameters.
      Restore_Scan_State(State);
    }
  } else if (Current_Token == TOK_FOR) {
    Token_Checks::Expect_Left_Paren();
    Resync::Skip_To_Semicolon_When_Is();
  }
  // Parameters are parsed in every case, after any index specification.
  Sinfo::Set_Parameter_Specifications(Formal_Part, Ch6::Parse_Parameter_Profile());
  return Formal_Part;
}

// entry_barrier ::= when condition
// The condition, or Error_Node when WHEN is missing.
Node_Id Parse_Entry_Barrier() {
  if (Current_Token == TOK_WHEN) {
    Scn::Scan(); // past WHEN
    // No_Right_Paren: the condition is a plain expression, ending before IS.
    Node_Id Condition = Ch4::Parse_Expression_No_Right_Paren();
    Token_Checks::Expect_Is();
    return Condition;
  }
  // WHEN is missing: it is reported, the IS after it is checked, and Error_Node stands for the
  // condition.
  Token_Checks::Expect_When();
  Token_Checks::Expect_Is_On_Line();
  return Error_Node;
}

// entry_index_specification ::= for defining_identifier in discrete_subtype_definition
Node_Id Parse_Entry_Index_Specification() {
  Node_Id Specification = Atree::New_Node(N_ENTRY_INDEX_SPECIFICATION, Token_Location);
  // Expect_For passes the FOR that Parse_Entry_Body_Formal_Part found after "(".
  Token_Checks::Expect_For();
  Sinfo::Set_Defining_Identifier(Specification, Ch3::Parse_Defining_Identifier());
  Token_Checks::Expect_In();
  Sinfo::Set_Discrete_Subtype_Definition(Specification, Ch3::Parse_Discrete_Subtype_Definition());
  return Specification;
}

// accept_statement ::= accept entry_direct_name [(entry_index)] parameter_profile
//   [do handled_sequence_of_statements end [entry_identifier]];
Node_Id Parse_Accept_Statement() {
  // The stack height before the push, restored on Error_Resync.
  const int32_t Level = Scope.Last();
  Util::Push_Scope_Entry();
  try {
    {
      // No End_Kind is set yet: whether an END follows is known only at DO.
      Scope_Entry &Entry = Scope[Scope.Last()];
      Entry.Start_Location = Token_Location;
      Entry.Start_Column = Line_Start_Column;
    }
    Node_Id Statement = Atree::New_Node(N_ACCEPT_STATEMENT, Token_Location);
    Scn::Scan(); // past ACCEPT
    // The entry name, which the END may repeat.
    Node_Id Entry_Name = Ch2::Parse_Identifier();
    Scope[Scope.Last()].End_Name = Entry_Name;
    Sinfo::Set_Entry_Direct_Name(Statement, Entry_Name);

    if (Current_Token == TOK_LEFT_PAREN) {
      Scanner_State State = Save_Scan_State();
      Scn::Scan(); // past "("
      if (Formal_Part_Follows()) {
        Restore_Scan_State(State);
        Sinfo::Set_Parameter_Specifications(Statement, Ch6::Parse_Parameter_Profile());
      } else {
        Sinfo::Set_Entry_Index(Statement, Ch4::Parse_Expression());
        Token_Checks::Expect_Right_Paren();
        Sinfo::Set_Parameter_Specifications(Statement, Ch6::Parse_Parameter_Profile());
      }
    }

    if (Current_Token == TOK_DO) {
      {
        Scope_Entry &Entry = Scope[Scope.Last()];
        // With DO the statement ends with END and an optional entry name.
        Entry.End_Kind = E_NAME;
        Entry.Label_Required = false;
      }
      Scn::Scan(); // past DO
      Node_Id Statements = Ch11::Parse_Handled_Sequence_Of_Statements();
      Sinfo::Set_Handled_Statement_Sequence(Statement, Statements);
      // Checks END and the optional name against the entry pushed above.
      End_Handling::Check_End_Skipping_Statements();

      // Handlers are read only when the result is a handled sequence node.
      List_Id Handlers = Atree::Kind(Statements) == N_HANDLED_SEQUENCE_OF_STATEMENTS
                             ? Sinfo::Exception_Handlers(Statements)
                             : No_List;
      if (Handlers != No_List && !Nlists::Is_Empty_List(Handlers)) {
        if (Options::Ada_83_Mode)
          Errout::Post_Message_On_Node("(Ada 83) exception handlers in accept not allowed",
                                       Nlists::First_Non_Pragma(Handlers));
        Features::Note_Feature(Features::EXCEPTION_HANDLER_IN_ACCEPT, Atree::Sloc(Statements));
      }
    } else {
      // Without DO there is no END, so the entry is closed and the statement ends at ";".
      Util::Pop_Scope_Entry();
      Token_Checks::Expect_Semicolon_On_Line();
    }
    return Statement;
  } catch (const Error_Resync &) {
    Pop_Scope_Entries_Above(Level);
    // Unlike the other constructs, the error is not rethrown: after the stack is restored, tokens
    // are skipped past ";" and Error_Node is returned, so the caller goes on.
    Resync::Skip_Past_Semicolon();
    return Error_Node;
  }
}

// delay_statement ::= delay_until_statement | delay_relative_statement
Node_Id Parse_Delay_Statement() {
  // Both delay forms are placed at the DELAY keyword.
  const Source_Location Delay_Location = Token_Location;
  Scn::Scan(); // past DELAY
  // Under -83 "until" is an identifier; before "(" or a name it is the
  // keyword all the same.
  if (Options::Ada_83_Mode && Current_Token == TOK_IDENTIFIER &&
      Current_Token_Name == Snames::Name_Until) {
    Util::Accept_Ada_95_Keyword(TOK_UNTIL, TOK_LEFT_PAREN);
    // An identifier still there means the first call did not turn it into UNTIL; the second tries
    // with a name following it.
    if (Current_Token == TOK_IDENTIFIER) Util::Accept_Ada_95_Keyword(TOK_UNTIL, TOK_IDENTIFIER);
  }
  // UNTIL is current here in Ada 95 mode, or in Ada 83 mode once one of the calls above has
  // accepted it.
  if (Current_Token == TOK_UNTIL) return Parse_Delay_Until_Statement(Delay_Location);
  return Parse_Delay_Relative_Statement(Delay_Location);
}

// delay_until_statement ::= delay until delay_expression;
Node_Id Parse_Delay_Until_Statement(Source_Location Delay_Location) {
  Features::Note_Feature(Features::DELAY_UNTIL, Delay_Location);
  Node_Id Statement = Atree::New_Node(N_DELAY_UNTIL_STATEMENT, Delay_Location);
  // The until form passes UNTIL itself; the relative form starts directly at its expression.
  Scn::Scan(); // past UNTIL
  Sinfo::Set_Expression(Statement, Ch4::Parse_Expression_No_Right_Paren());
  Token_Checks::Expect_Semicolon_On_Line();
  return Statement;
}

// delay_relative_statement ::= delay delay_expression;
Node_Id Parse_Delay_Relative_Statement(Source_Location Delay_Location) {
  Node_Id Statement = Atree::New_Node(N_DELAY_RELATIVE_STATEMENT, Delay_Location);
  Node_Id Expression = Ch4::Parse_Expression_No_Right_Paren();
  // A relative delay is checked against the Ada 83 rule for simple expressions.
  Util::Check_Simple_Expression_In_Ada_83(Expression);
  Sinfo::Set_Expression(Statement, Expression);
  Token_Checks::Expect_Semicolon_On_Line();
  return Statement;
}

// requeue_statement ::= requeue entry_name [with abort];
Node_Id Parse_Requeue_Statement() {
  Node_Id Statement = Atree::New_Node(N_REQUEUE_STATEMENT, Token_Location);
  // Requeue is recorded as a feature used at REQUEUE.
  Features::Note_Feature(Features::REQUEUE_STATEMENT, Token_Location);
  Scn::Scan(); // past REQUEUE
  Sinfo::Set_Name(Statement, Ch4::Parse_Name());
  if (Current_Token == TOK_WITH) {
    Scn::Scan(); // past WITH
    // WITH must be followed by ABORT; Abort_Present is set after Expect_Abort, whether or not it
    // reported a missing ABORT.
    Token_Checks::Expect_Abort();
    Sinfo::Set_Abort_Present(Statement, true);
  }
  Token_Checks::Expect_Semicolon_On_Line();
  return Statement;
}

// abort_statement ::= abort task_name {, task_name};
Node_Id Parse_Abort_Statement() {
  Node_Id Statement = Atree::New_Node(N_ABORT_STATEMENT, Token_Location);
  Scn::Scan(); // past ABORT
  List_Id Names = Nlists::New_List();
  Sinfo::Set_Names(Statement, Names);
  // At least one name is parsed, and another one after each comma.
  for (;;) {
    Nlists::Append(Ch4::Parse_Name(), Names);
    if (Current_Token != TOK_COMMA) break;
    Scn::Scan(); // past ","
  }
  Token_Checks::Expect_Semicolon_On_Line();
  return Statement;
}

// --- Select statements -----------------------------------------------------------------

namespace {

// The entry call statement of a select statement, from the name parsed: an
// indexed component or function call becomes the call in place; a simple or
// selected name gets a call without parameters at Location; any other name
// stands as it is.
Node_Id Make_Entry_Call_Statement(Node_Id Name, Source_Location Location) {
  // Turns the parsed name into the call statement of a select alternative.
  switch (Atree::Kind(Name)) {
  // "T.E (X)" is parsed as an indexed component. The node becomes the call in place: prefix and
  // expressions are read before Change_Kind, then set again under the call's fields.
  case N_INDEXED_COMPONENT: {
    Node_Id Prefix = Sinfo::Prefix(Name);
    List_Id Parameters = Sinfo::Expressions(Name);
    Atree::Change_Kind(Name, N_PROCEDURE_CALL_STATEMENT);
    Sinfo::Set_Name(Name, Prefix);
    Sinfo::Set_Parameter_Associations(Name, Parameters);
    return Name;
  }
  // A function call node is changed into a procedure call the same way, keeping its name and
  // parameters.
  case N_FUNCTION_CALL: {
    Node_Id Called = Sinfo::Name(Name);
    List_Id Parameters = Sinfo::Parameter_Associations(Name);
    Atree::Change_Kind(Name, N_PROCEDURE_CALL_STATEMENT);
    Sinfo::Set_Name(Name, Called);
    Sinfo::Set_Parameter_Associations(Name, Parameters);
    return Name;
  }
  case N_IDENTIFIER:
  case N_SELECTED_COMPONENT:
    // A name without parentheses becomes a new call node at Location, with No_List for parameters.
    return Node_Constructors::Make_Procedure_Call_Statement(Location, Name, No_List);
  default:
    return Name;
  }
}

// The statements after THEN ABORT (or after an alternative that cannot be
// there), parsed for their own messages and dropped.
void Discard_Statements() {
  // Parsed with Statement_Required, so an empty sequence is reported too.
  Util::Discard_List(Ch5::Parse_Sequence_Of_Statements(Statement_Required));
}

} // namespace

// select_statement ::= selective_accept | timed_entry_call
//   | conditional_entry_call | asynchronous_select
Node_Id Parse_Select_Statement() {
  // The stack height before the push, restored on Error_Resync.
  const int32_t Level = Scope.Last();
  Util::Push_Scope_Entry();
  {
    Scope_Entry &Entry = Scope[Scope.Last()];
    Entry.End_Kind = E_SELECT;
    Entry.Start_Column = Line_Start_Column;
    Entry.Start_Location = Token_Location;
    // END SELECT repeats no name, so Error_Node is the End_Name.
    Entry.End_Name = Error_Node;
  }
  const Source_Location Select_Location = Token_Location;

  try {
    Scn::Scan(); // past SELECT
    const Source_Location Alternative_Location = Token_Location;
    List_Id Pending_Pragmas = Ch2::Parse_Pragmas_Opt();
    Node_Id Select;

    // A name first means an entry call; the token after the call's statements then decides which
    // of the three forms it is.
    if (Current_Token == TOK_IDENTIFIER || Current_Token == TOK_OPERATOR_SYMBOL) {
      // An entry call first: a timed or conditional entry call, or an
      // asynchronous select triggered by the call.
      Node_Id Call;
      try {
        // A simple or selected name becomes a call without parameters, placed at the alternative's
        // location.
        Call = Make_Entry_Call_Statement(Ch4::Parse_Name(), Alternative_Location);
        Token_Checks::Expect_Semicolon_On_Line();
      } catch (const Error_Resync &) {
        // The alternatives and the END SELECT are left to the enclosing
        // statements.
        Pop_Scope_Entries_Above(Level);
        Resync::Skip_Past_Semicolon();
        return Error_Node;
      }
      // These statements end at ELSE, OR or THEN ABORT, whichever comes first.
      List_Id Statements = Ch5::Parse_Sequence_Of_Statements(Alternative_Statements);

      if (Current_Token == TOK_OR) {
        Scn::Scan(); // past OR
        List_Id Pragmas_After_Or = Ch2::Parse_Pragmas_Opt();
        Select = Atree::New_Node(N_TIMED_ENTRY_CALL, Select_Location);
        Sinfo::Set_Entry_Call_Alternative(
            Select, Node_Constructors::Make_Entry_Call_Alternative(Alternative_Location, Call,
                                                                   Statements, Pending_Pragmas));
        if (Current_Token == TOK_DELAY) {
          Node_Id Delay = Parse_Delay_Alternative();
          Sinfo::Set_Pragmas_Before(Delay, Pragmas_After_Or);
          Sinfo::Set_Delay_Alternative(Select, Delay);
        } else {
          Errout::Post_Message_At_Current_Token(
              "only allowed alternative in timed entry call is delay!");
          // Any other alternative is reported, its statements parsed and dropped, and Error_Node
          // stands for the delay alternative.
          Discard_Statements();
          Sinfo::Set_Delay_Alternative(Select, Error_Node);
        }
      } else if (Current_Token == TOK_ELSE) {
        Scn::Scan(); // past ELSE
        Select = Atree::New_Node(N_CONDITIONAL_ENTRY_CALL, Select_Location);
        Sinfo::Set_Entry_Call_Alternative(
            Select, Node_Constructors::Make_Entry_Call_Alternative(Alternative_Location, Call,
                                                                   Statements, Pending_Pragmas));
        // The else part of a conditional entry call must hold at least one statement.
        Sinfo::Set_Else_Statements(Select, Ch5::Parse_Sequence_Of_Statements(Statement_Required));
      } else if (Current_Token == TOK_ABORT) {
        // THEN has been passed by the statement sequence.
        Features::Note_Feature(Features::ASYNCHRONOUS_SELECT, Select_Location);
        Node_Id Trigger = Node_Constructors::Make_Triggering_Alternative(
            Alternative_Location, Call, Statements, Pending_Pragmas);
        // Parse_Abortable_Part is called at ABORT and parses the abortable statements.
        Select = Node_Constructors::Make_Asynchronous_Select(Select_Location, Trigger,
                                                             Parse_Abortable_Part());
      } else {
        // In Ada 83 mode there is no asynchronous select, so THEN ABORT is left out of the
        // message.
        Errout::Post_Message_Before_Current_Token(
            Options::Ada_83_Mode ? "OR or ELSE expected" : "OR or ELSE or THEN ABORT expected");
        Select = Error_Node;
      }
      // All four outcomes, Error_Node included, check END SELECT here.
      End_Handling::Check_End_Skipping_Statements();
      return Select;
    }

    List_Id Alternatives = Nlists::New_List();
    // A delay first is the trigger of an asynchronous select when THEN ABORT follows, and
    // otherwise the first alternative of a selective accept.
    if (Current_Token == TOK_DELAY) {
      Node_Id Delay = Parse_Delay_Statement();
      List_Id Statements = Ch5::Parse_Sequence_Of_Statements(Alternative_Statements);
      if (Current_Token == TOK_ABORT) {
        // An asynchronous select triggered by the delay.
        Node_Id Trigger = Node_Constructors::Make_Triggering_Alternative(
            Alternative_Location, Delay, Statements, Pending_Pragmas);
        Select = Node_Constructors::Make_Asynchronous_Select(Select_Location, Trigger,
                                                             Parse_Abortable_Part());
        End_Handling::Check_End_Skipping_Statements();
        return Select;
      }
      // A selective accept whose first alternative is this delay.
      Nlists::Append(Node_Constructors::Make_Delay_Alternative(Alternative_Location, Delay, Empty,
                                                               Statements, Pending_Pragmas),
                     Alternatives);
      // Another alternative must follow this delay, so an OR is expected.
      Token_Checks::Expect_Or();
      Pending_Pragmas = Ch2::Parse_Pragmas_Opt();
    }

    // selective_accept ::= select [guard] select_alternative
    //   {or [guard] select_alternative} [else sequence_of_statements] end select;
    Select = Atree::New_Node(N_SELECTIVE_ACCEPT, Select_Location);
    Sinfo::Set_Select_Alternatives(Select, Alternatives);
    for (;;) {
      // Each alternative starts without a guard.
      Node_Id Guard = Empty;
      if (Current_Token == TOK_WHEN) {
        if (Pending_Pragmas != No_List)
          Errout::Post_Message_At_Current_Token("pragmas may not preceed guard");
        Scn::Scan(); // past WHEN
        Guard = Ch4::Parse_Expression_No_Right_Paren();
        Token_Checks::Expect_Arrow();
        Pending_Pragmas = Ch2::Parse_Pragmas_Opt();
      }

      Node_Id Alternative;
      if (Current_Token == TOK_ACCEPT) {
        const Source_Location Accept_Location = Token_Location;
        Alternative = Parse_Accept_Alternative();
        // THEN ABORT right after a first, unguarded accept alternative is an attempt at an
        // asynchronous select with an accept as trigger. It is reported at the ACCEPT, the rest is
        // parsed and dropped, and END SELECT is still checked.
        if (Current_Token == TOK_ABORT && Nlists::Is_Empty_List(Alternatives) && Guard == Empty) {
          // THEN ABORT after an accept alternative.
          Errout::Post_Message("triggering statement must be entry call or delay", Accept_Location);
          Scn::Scan(); // past ABORT
          Discard_Statements();
          End_Handling::Check_End_Skipping_Statements();
          return Error_Node;
        }
      } else if (Current_Token == TOK_DELAY) {
        Alternative = Parse_Delay_Alternative();
      } else if (Current_Token == TOK_TERMINATE) {
        Alternative = Parse_Terminate_Alternative();
      } else {
        Errout::Post_Message_At_Current_Token("Select alternative (ACCEPT, ABORT, DELAY) expected");
        Alternative = Error_Node;
        // A stray ";" is passed so that an OR or ELSE after it can still be seen.
        if (Current_Token == TOK_SEMICOLON) Scn::Scan(); // past ";"
      }

      // THEN ABORT after any other alternative is reported; the rest is parsed and dropped up to
      // END SELECT.
      if (Current_Token == TOK_ABORT) {
        Errout::Post_Message_At_Previous_Token("misplaced `THEN ABORT`");
        Scn::Scan(); // past ABORT
        Discard_Statements();
        End_Handling::Check_End_Skipping_Statements();
        return Error_Node;
      }

      if (Alternative != Error_Node) {
        Sinfo::Set_Condition(Alternative, Guard);
        Sinfo::Set_Pragmas_Before(Alternative, Pending_Pragmas);
        Nlists::Append(Alternative, Alternatives);
      }

      if (Current_Token == TOK_OR) {
        // OR is current, so Expect_Or only passes it.
        Token_Checks::Expect_Or();
        Pending_Pragmas = Ch2::Parse_Pragmas_Opt();
        continue;
      }
      if (Current_Token == TOK_ELSE) {
        Scn::Scan(); // past ELSE
        Sinfo::Set_Else_Statements(Select, Ch5::Parse_Sequence_Of_Statements(Else_Part_Statements));
        // An alternative after the else part is reported; the loop ends all the same and the END
        // check follows.
        if (Current_Token == TOK_OR)
          Errout::Post_Message_At_Current_Token("select alternative cannot follow else part!");
      }
      break;
    }
    End_Handling::Check_End_Skipping_Statements();
    return Select;
  } catch (const Error_Resync &) {
    Pop_Scope_Entries_Above(Level);
    throw;
  }
}

// accept_alternative ::= accept_statement [sequence_of_statements]
Node_Id Parse_Accept_Alternative() {
  Node_Id Alternative = Atree::New_Node(N_ACCEPT_ALTERNATIVE, Token_Location);
  // The accept statement resynchronizes on its own errors and returns Error_Node, so the
  // alternative is still built.
  Sinfo::Set_Accept_Statement(Alternative, Parse_Accept_Statement());
  // Statements after the accept run up to OR, ELSE or THEN ABORT.
  Sinfo::Set_Statements(Alternative, Ch5::Parse_Sequence_Of_Statements(Alternative_Statements));
  return Alternative;
}

// delay_alternative ::= delay_statement [sequence_of_statements]
Node_Id Parse_Delay_Alternative() {
  Node_Id Alternative = Atree::New_Node(N_DELAY_ALTERNATIVE, Token_Location);
  // The delay statement, either form, and then its statements up to the next OR, ELSE or THEN
  // ABORT.
  Sinfo::Set_Delay_Statement(Alternative, Parse_Delay_Statement());
  Sinfo::Set_Statements(Alternative, Ch5::Parse_Sequence_Of_Statements(Alternative_Statements));
  return Alternative;
}

// terminate_alternative ::= terminate;
Node_Id Parse_Terminate_Alternative() {
  Node_Id Alternative = Atree::New_Node(N_TERMINATE_ALTERNATIVE, Token_Location);
  Scn::Scan(); // past TERMINATE
  Token_Checks::Expect_Semicolon_On_Line();
  Sinfo::Set_Pragmas_After(Alternative, Ch2::Parse_Pragmas_Opt());
  return Alternative;
}

// abortable_part ::= sequence_of_statements
// Called at the ABORT of THEN ABORT.
Node_Id Parse_Abortable_Part() {
  // The part is placed at ABORT, which Expect_Abort passes or reports as missing.
  Node_Id Part = Atree::New_Node(N_ABORTABLE_PART, Token_Location);
  Token_Checks::Expect_Abort();
  // In Ada 83 mode the error is placed on the token just passed, the ABORT.
  if (Options::Ada_83_Mode)
    Errout::Post_Message_At_Previous_Token("(Ada 83) asynchronous select not allowed!");
  // The abortable part needs at least one statement and runs up to END SELECT.
  Sinfo::Set_Statements(Part, Ch5::Parse_Sequence_Of_Statements(Statement_Required));
  return Part;
}

} // namespace Par::Ch9
