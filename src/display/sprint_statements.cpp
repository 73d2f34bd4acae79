// Printed forms of statements, statement parts, loops and blocks, exception
// handlers, select statements and their alternatives, and the task,
// protected and entry constructs.
#include "display/sprint_forms.h"

#include "tree/sinfo.h"

namespace Sprint::Forms {

using namespace Sinfo;

namespace {

// The name of a loop or block is shown unless the compiler created it and
// the tree is shown as the parser built it.
bool Shows_Name(Node_Id N) {
  // A name the source gave is always shown when present. A created one is hidden only under
  // Original_Only. For example, a compiler-created block name with Original_Only off is still
  // printed.
  return Present(Identifier(N)) && !(Has_Created_Identifier(N) && Original_Only);
}

// [Condition: NL, "when ", Condition, " => ", skip]: the guarded statement,
// which starts with its own line break, continues the guard's line.
void Opt_Guard(Node_Id N) {
  // Without a condition nothing is written here, so the alternative's own statement opens the line
  // and stands at the select's alternative level.
  if (!Present(Condition(N))) return;
  New_Line();
  Write_Fitted("when ");
  Print_Node(Condition(N));
  Raw(" => ");
  // The guard has already opened the line, so the statement printed next must not break it again.
  // The result is "when C => accept E;" on one line.
  Skip_Next_Indent();
}

// The two kinds of task and protected definitions: the visible part, the
// private part and "end ", which the enclosing declaration completes with
// its name and ";".
void Unit_Definition(List_Id Visible, List_Id Private) {
  // "private" is written whenever the private list exists, even if that list has no members.
  Print_Indented_List(Visible);
  if (Present_List(Private)) {
    Write_Indented("private");
    Print_Indented_List(Private);
  }
  // The line is left open after "end ". The type and single declarations write the defining
  // identifier and ";" right after printing the definition.
  Write_Indented("end ");
}

// A call statement: the name and its actual parameters.
void Call_Statement(Node_Id N) {
  // Procedure and entry calls share this shape, so both forms route here. The parameter list goes
  // to Print_Opt_Paren_List, which decides whether parentheses appear.
  New_Line();
  Print_Node(Name(N));
  Print_Opt_Paren_List(Parameter_Associations(N));
  Raw(';');
}

// NL Keyword, Expression, ";"
void Keyword_Statement(std::string_view Keyword, Node_Id Expr) {
  // Each keyword carries its own trailing space ("goto ", "delay until "), so the expression
  // follows after exactly one blank.
  Write_Indented(Keyword);
  Print_Node(Expr);
  Raw(';');
}

// An alternative in one of the entry-call selects, between "select" and the
// next keyword.
void Indented_Alternative(Node_Id Alternative) {
  // The indentation covers only this alternative. The "or", "else" or "then abort" written next by
  // Write_Indented stands back at the level of "select".
  Indent_In();
  Print_Node(Alternative);
  Indent_Out();
}

} // namespace

// ---------------------------------------------------------------------------
// Simple statements.

void Form_N_NULL_STATEMENT(Node_Id) { Write_Indented("null;"); }

void Form_N_ASSIGNMENT_STATEMENT(Node_Id N) {
  New_Line();
  Print_Node(Name(N));
  Raw(" := ");
  Print_Node(Expression(N));
  Raw(';');
}

void Form_N_PROCEDURE_CALL_STATEMENT(Node_Id N) { Call_Statement(N); }
void Form_N_ENTRY_CALL_STATEMENT(Node_Id N) { Call_Statement(N); }

// A code statement is just its expression and ";" on a new line, with no keyword.
void Form_N_CODE_STATEMENT(Node_Id N) {
  New_Line();
  Print_Node(Expression(N));
  Raw(';');
}

void Form_N_GOTO_STATEMENT(Node_Id N) { Keyword_Statement("goto ", Name(N)); }

// A label ends with ">>" and no semicolon.
void Form_N_LABEL(Node_Id N) {
  Write_Indented("<<");
  Write_Chars(Identifier(N));
  Raw(">>");
}

// The condition goes through Write_Fitted, so " when C" may move to a new line if it does not fit.
// The ";" is always written last, with or without a condition.
void Form_N_EXIT_STATEMENT(Node_Id N) {
  Write_Indented("exit");
  Print_Opt_Node(Name(N));
  if (Present(Condition(N))) {
    Write_Fitted(" when ");
    Print_Node(Condition(N));
  }
  Raw(';');
}

// A bare return is written as one piece "return;". Otherwise the shared keyword helper prints
// "return " then the expression.
void Form_N_RETURN_STATEMENT(Node_Id N) {
  if (Present(Expression(N)))
    Keyword_Statement("return ", Expression(N));
  else
    Write_Indented("return;");
}

void Form_N_RAISE_STATEMENT(Node_Id N) { Keyword_Statement("raise ", Name(N)); }

// Every aborted name is printed, comma-separated, between "abort " and ";".
void Form_N_ABORT_STATEMENT(Node_Id N) {
  Write_Indented("abort ");
  Print_Comma_List(Names(N));
  Raw(';');
}

void Form_N_DELAY_RELATIVE_STATEMENT(Node_Id N) { Keyword_Statement("delay ", Expression(N)); }
void Form_N_DELAY_UNTIL_STATEMENT(Node_Id N) { Keyword_Statement("delay until ", Expression(N)); }

void Form_N_REQUEUE_STATEMENT(Node_Id N) {
  Write_Indented("requeue ");
  Print_Node(Name(N));
  if (Abort_Present(N)) Write_Fitted(" with abort");
  Raw(';');
}

// Continues the current line and ends without a semicolon.
void Form_N_FREE_STATEMENT(Node_Id N) {
  // The assertion comes first, so in generated-source mode the failure happens before anything is
  // written.
  Assert_Source_Form();
  Write_Fitted("free ");
  Print_Node(Expression(N));
}

// ---------------------------------------------------------------------------
// Compound statements and statement parts.

void Form_N_IF_STATEMENT(Node_Id N) {
  // Elsif parts print themselves through Form_N_ELSIF_PART. "else" appears only when the else list
  // exists.
  Write_Indented("if ");
  Print_Node(Condition(N));
  Write_Fitted(" then");
  Print_Indented_List(Then_Statements(N));
  Print_Opt_Node_List(Elsif_Parts(N));
  if (Present_List(Else_Statements(N))) {
    Write_Indented("else");
    Print_Indented_List(Else_Statements(N));
  }
  Write_Indented("end if;");
}

void Form_N_ELSIF_PART(Node_Id N) {
  Write_Indented("elsif ");
  Print_Node(Condition(N));
  Write_Fitted(" then");
  Print_Indented_List(Then_Statements(N));
}

void Form_N_CASE_STATEMENT(Node_Id N) {
  Write_Indented("case ");
  Print_Node(Expression(N));
  Raw(" is");
  // Each alternative is one indentation level in from "case". Its statements go one level further
  // through Form_N_CASE_STATEMENT_ALTERNATIVE.
  Print_Indented_List(Alternatives(N));
  Write_Indented("end case;");
}

void Form_N_CASE_STATEMENT_ALTERNATIVE(Node_Id N) {
  Write_Indented("when ");
  Print_Bar_List(Discrete_Choices(N));
  Raw(" =>");
  Print_Indented_List(Statements(N));
}

// The name of a loop stands between rewrite brackets, whether the source
// gave it or the compiler created it.
void Form_N_LOOP_STATEMENT(Node_Id N) {
  // The line is opened here. The bracketed name, the iteration scheme and "loop" are then all
  // written with fitted or raw text on that same line.
  New_Line();
  // Named is computed once so the opening label and the "end loop" label always agree. A named
  // loop L prints the name and " : " between brackets, then "while C loop", ... "end loop " and L
  // between brackets and ";".
  bool Named = Shows_Name(N);
  if (Named) {
    Write_Bracket("{");
    Write_Chars(Identifier(N));
    Raw(" : ");
    Write_Bracket("}");
  }
  Print_Node(Iteration_Scheme(N));
  Write_Fitted("loop");
  Print_Indented_List(Statements(N));
  if (Named) {
    Write_Indented("end loop ");
    Write_Bracket("{");
    Write_Chars(Identifier(N));
    Write_Bracket("}");
    Raw(';');
  } else {
    Write_Indented("end loop;");
  }
}

void Form_N_ITERATION_SCHEME(Node_Id N) {
  // A present condition means a while loop. Otherwise the loop parameter specification is printed
  // as a for loop.
  if (Present(Condition(N))) {
    Write_Fitted("while ");
    Print_Node(Condition(N));
  } else {
    Write_Fitted("for ");
    Print_Node(Loop_Parameter_Specification(N));
  }
  // The trailing blank separates the scheme from the "loop" that the loop form writes next.
  Raw(' ');
}

void Form_N_LOOP_PARAMETER_SPECIFICATION(Node_Id N) {
  Write_Chars(Defining_Identifier(N));
  Write_Fitted(" in ");
  // "reverse " is inserted between " in " and the range only when the flag is set.
  if (Reverse_Present(N)) Write_Fitted("reverse ");
  Print_Node(Discrete_Subtype_Definition(N));
}

void Form_N_BLOCK_STATEMENT(Node_Id N) {
  New_Line();
  bool Named = Shows_Name(N);
  if (Named) {
    Write_Bracket("{");
    Write_Chars(Identifier(N));
    Raw(" : ");
    Write_Bracket("}");
  }
  // "declare" appears only when the declarations list exists. The New_Line after the list puts
  // "begin" on a fresh line at the block's level.
  if (Present_List(Declarations(N))) {
    Write_Fitted("declare");
    Print_Indented_List(Declarations(N));
    New_Line();
  }
  Write_Fitted("begin");
  Print_Node(Handled_Statement_Sequence(N));
  Write_Indented("end");
  // Unlike the loop form, the blank before the closing name sits inside the brackets, because
  // "end" is written without a trailing space.
  if (Named) {
    Write_Bracket("{");
    Raw(' ');
    Write_Chars(Identifier(N));
    Write_Bracket("}");
  }
  Raw(';');
}

// The statements are indented by this node, so "begin" and "end" stand at
// the level of the enclosing construct. The at-end part names the cleanup
// procedure to call; it has no source form.
void Form_N_HANDLED_SEQUENCE_OF_STATEMENTS(Node_Id N) {
  // The handlers sit one level in from "exception". Each handler's statements go one level further
  // through Form_N_EXCEPTION_HANDLER.
  Print_Indented_List(Statements(N));
  if (Present_List(Exception_Handlers(N))) {
    Write_Indented("exception");
    Indent_In();
    Print_Node_List(Exception_Handlers(N));
    Indent_Out();
  }
  // Identifier here is the at-end cleanup name rather than a label, and it is printed as a node,
  // not as chars.
  if (Present(Identifier(N))) {
    Assert_Source_Form();
    Write_Indented("at end");
    Indent_In();
    New_Line();
    Print_Node(Identifier(N));
    Raw(';');
    Indent_Out();
  }
}

void Form_N_EXCEPTION_HANDLER(Node_Id N) {
  Write_Indented("when ");
  // With a choice parameter the handler reads "when E : Choices => ".
  if (Present(Choice_Parameter(N))) {
    Print_Node(Choice_Parameter(N));
    Raw(" : ");
  }
  Print_Bar_List(Exception_Choices(N));
  Raw(" => ");
  Print_Indented_List(Statements(N));
}

// ---------------------------------------------------------------------------
// Select statements and their alternatives.

void Form_N_SELECTIVE_ACCEPT(Node_Id N) {
  Write_Indented("select");
  List_Id Alternatives = Select_Alternatives(N);
  // A missing alternative list is skipped, so an else-only select prints "select", "else" and the
  // statements.
  if (Present_List(Alternatives)) {
    for (Node_Id A = Nlists::First(Alternatives); Present(A);) {
      Indented_Alternative(A);
      // The next member is fetched before deciding, so "or" is written only between alternatives.
      // Three alternatives give two "or" lines.
      A = Nlists::Next(A);
      if (Present(A)) Write_Indented("or");
    }
  }
  if (Present_List(Else_Statements(N))) {
    Write_Indented("else");
    Print_Indented_List(Else_Statements(N));
  }
  Write_Indented("end select;");
}

void Form_N_TIMED_ENTRY_CALL(Node_Id N) {
  Write_Indented("select");
  // A timed entry call always has exactly two alternatives, the entry call and the delay,
  // separated by "or".
  Indented_Alternative(Entry_Call_Alternative(N));
  Write_Indented("or");
  Indented_Alternative(Delay_Alternative(N));
  Write_Indented("end select;");
}

void Form_N_CONDITIONAL_ENTRY_CALL(Node_Id N) {
  Write_Indented("select");
  Indented_Alternative(Entry_Call_Alternative(N));
  Write_Indented("else");
  Print_Indented_List(Else_Statements(N));
  Write_Indented("end select;");
}

void Form_N_ASYNCHRONOUS_SELECT(Node_Id N) {
  Write_Indented("select");
  Indented_Alternative(Triggering_Alternative(N));
  Write_Indented("then abort");
  // The abortable part indents its own statements in Form_N_ABORTABLE_PART. This form only
  // brackets it with "then abort" and "end select;".
  Print_Node(Abortable_Part(N));
  Write_Indented("end select;");
}

// The statements after the accept, delay, entry-call or triggering statement
// stand at that statement's level.
void Form_N_ACCEPT_ALTERNATIVE(Node_Id N) {
  Print_Node_List(Pragmas_Before(N));
  Opt_Guard(N);
  Print_Node(Accept_Statement(N));
  Print_Node_List(Statements(N));
}

void Form_N_DELAY_ALTERNATIVE(Node_Id N) {
  Print_Node_List(Pragmas_Before(N));
  Opt_Guard(N);
  Print_Node(Delay_Statement(N));
  Print_Node_List(Statements(N));
}

// The guard is written inline here rather than through Opt_Guard, because "terminate;" is fitted
// text that does not start its own line. New_Line opens that line first.
void Form_N_TERMINATE_ALTERNATIVE(Node_Id N) {
  Print_Node_List(Pragmas_Before(N));
  New_Line();
  if (Present(Condition(N))) {
    Write_Fitted("when ");
    Print_Node(Condition(N));
    Raw(" => ");
  }
  Write_Fitted("terminate;");
  Print_Node_List(Pragmas_After(N));
}

// Entry-call and triggering alternatives have no guard. Their statement begins its own line.
void Form_N_ENTRY_CALL_ALTERNATIVE(Node_Id N) {
  Print_Node_List(Pragmas_Before(N));
  Print_Node(Entry_Call_Statement(N));
  Print_Node_List(Statements(N));
}

void Form_N_TRIGGERING_ALTERNATIVE(Node_Id N) {
  Print_Node_List(Pragmas_Before(N));
  Print_Node(Triggering_Statement(N));
  Print_Node_List(Statements(N));
}

void Form_N_ABORTABLE_PART(Node_Id N) { Print_Indented_List(Statements(N)); }

// ---------------------------------------------------------------------------
// Tasks, protected units and entries.

void Form_N_TASK_TYPE_DECLARATION(Node_Id N) {
  // Without a definition this is just "task type T;" plus any discriminants. With one, the
  // definition ends on "end " and the name and ";" complete "end T;".
  Write_Indented("task type ");
  Write_Chars(Defining_Identifier(N));
  Print_Opt_Discriminant_Part(Discriminant_Specifications(N));
  if (Present(Task_Definition(N))) {
    Raw(" is");
    Print_Node(Task_Definition(N));
    Write_Chars(Defining_Identifier(N));
  }
  Raw(';');
}

void Form_N_SINGLE_TASK_DECLARATION(Node_Id N) {
  Write_Indented("task ");
  Write_Chars(Defining_Identifier(N));
  // As for task types: the " is" part and the closing name appear only when a definition exists.
  if (Present(Task_Definition(N))) {
    Raw(" is");
    Print_Node(Task_Definition(N));
    Write_Chars(Defining_Identifier(N));
  }
  Raw(';');
}

void Form_N_TASK_DEFINITION(Node_Id N) {
  Unit_Definition(Visible_Declarations(N), Private_Declarations(N));
}

void Form_N_TASK_BODY(Node_Id N) {
  Write_Indented("task body ");
  Write_Chars(Defining_Identifier(N));
  Raw(" is");
  // Declarations are indented under "task body T is"; the handled sequence indents its own
  // statements under "begin".
  Print_Indented_List(Declarations(N));
  Write_Indented("begin");
  Print_Node(Handled_Statement_Sequence(N));
  Write_Indented("end ");
  Write_Chars(Defining_Identifier(N));
  Raw(';');
}

void Form_N_TASK_BODY_STUB(Node_Id N) {
  Write_Indented("task body ");
  Write_Chars(Defining_Identifier(N));
  Write_Fitted(" is separate;");
}

void Form_N_PROTECTED_TYPE_DECLARATION(Node_Id N) {
  // A protected type is always printed with " is", its definition and the closing name, unlike a
  // task type.
  Write_Indented("protected type ");
  Write_Chars(Defining_Identifier(N));
  Print_Opt_Discriminant_Part(Discriminant_Specifications(N));
  Raw(" is");
  Print_Node(Protected_Definition(N));
  Write_Chars(Defining_Identifier(N));
  Raw(';');
}

void Form_N_SINGLE_PROTECTED_DECLARATION(Node_Id N) {
  Write_Indented("protected ");
  Write_Chars(Defining_Identifier(N));
  Raw(" is");
  Print_Node(Protected_Definition(N));
  Write_Chars(Defining_Identifier(N));
  Raw(';');
}

void Form_N_PROTECTED_DEFINITION(Node_Id N) {
  Unit_Definition(Visible_Declarations(N), Private_Declarations(N));
}

// A protected body has declarations only, with no "begin" part.
void Form_N_PROTECTED_BODY(Node_Id N) {
  Write_Indented("protected body ");
  Write_Chars(Defining_Identifier(N));
  Raw(" is");
  Print_Indented_List(Declarations(N));
  Write_Indented("end ");
  Write_Chars(Defining_Identifier(N));
  Raw(';');
}

void Form_N_PROTECTED_BODY_STUB(Node_Id N) {
  Write_Indented("protected body ");
  Write_Chars(Defining_Identifier(N));
  Write_Fitted(" is separate;");
}

void Form_N_ENTRY_DECLARATION(Node_Id N) {
  Write_Indented("entry ");
  Write_Chars(Defining_Identifier(N));
  // The entry family range, when present, goes in parentheses before the parameter profile.
  if (Present(Discrete_Subtype_Definition(N))) {
    Write_Fitted(" (");
    Print_Node(Discrete_Subtype_Definition(N));
    Raw(')');
  }
  Print_Profile(N);
  Raw(';');
}

void Form_N_ENTRY_INDEX_SPECIFICATION(Node_Id N) {
  Write_Fitted("for ");
  Write_Chars(Defining_Identifier(N));
  Write_Fitted(" in ");
  Print_Node(Discrete_Subtype_Definition(N));
}

void Form_N_ENTRY_BODY(Node_Id N) {
  Write_Indented("entry ");
  Write_Chars(Defining_Identifier(N));
  // The formal part supplies the family index, the profile and the barrier " when C" before " is".
  Print_Node(Entry_Body_Formal_Part(N));
  Write_Fitted(" is");
  Print_Indented_List(Declarations(N));
  Write_Indented("begin");
  Print_Node(Handled_Statement_Sequence(N));
  Write_Indented("end ");
  Write_Chars(Defining_Identifier(N));
  Raw(';');
}

void Form_N_ENTRY_BODY_FORMAL_PART(Node_Id N) {
  if (Present(Entry_Index_Specification(N))) {
    Write_Fitted(" (");
    Print_Node(Entry_Index_Specification(N));
    Raw(')');
  }
  Print_Profile(N);
  Write_Fitted(" when ");
  Print_Node(Condition(N));
}

// Without a handled sequence the statement is just "accept E;". With one, the body appears between
// " do" and "end E".
void Form_N_ACCEPT_STATEMENT(Node_Id N) {
  Write_Indented("accept ");
  Write_Chars(Entry_Direct_Name(N));
  if (Present(Entry_Index(N))) {
    Write_Fitted(" (");
    Print_Node(Entry_Index(N));
    Raw(')');
  }
  Print_Profile(N);
  if (Present(Handled_Statement_Sequence(N))) {
    Write_Fitted(" do");
    Print_Node(Handled_Statement_Sequence(N));
    Write_Indented("end ");
    Write_Chars(Entry_Direct_Name(N));
  }
  Raw(';');
}

} // namespace Sprint::Forms
