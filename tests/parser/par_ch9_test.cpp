// Task and protected units, entries, the tasking statements and the four
// forms of the select statement.
#include "parser_harness.h"

#include "driver/features.h"
#include "parser/par_ch9.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <gmock/gmock.h>

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

// Fixture for the chapter 9 parser tests. Its static helpers change global parser state: the
// feature table read by Features_Noted and the language-mode flags set by Ada_83. Each test
// therefore resets whatever it depends on before parsing.
class Tasking : public Parser_Test::Harness {
public:
  // The features noted, as "NAME line:column".
  static Strings Features_Noted() {
    Strings S;
    // The feature table is indexed from 1 to Last, so a table reset with Set_Last(0) gives an
    // empty list. An entry noted at the start of the text reads, for example, "ASYNCHRONOUS_SELECT
    // 1:1".
    for (int32_t J = 1; J <= Features::Feature_List.Last(); J++)
      S.push_back(std::string(Features::Feature_Image[Features::Feature_List[J].Feature]) + " " +
                  Parser_Test::Position(Features::Feature_List[J].Location));
    return S;
  }

  // All three flags are set together so that the parser sees a consistent Ada 83 mode. Nothing in
  // the fixture restores them, so the mode stays in force for the rest of the test that calls
  // this.
  static void Ada_83() {
    Options::Ada_83_Requested = true;
    Options::Ada_83_Mode = true;
    Options::Ada_95_Mode = false;
  }

  // Parse_Task or Parse_Protected, which are called with their keyword passed.
  static Node_Id Task_Unit() {
    // Scanning once moves past the leading TASK or PROTECTED token before the unit parser runs.
    // This lets the same text serve whichever routine is passed to Parse.
    Scn::Scan();
    return Par::Ch9::Parse_Task();
  }
  static Node_Id Protected_Unit() {
    Scn::Scan();
    return Par::Ch9::Parse_Protected();
  }
};

// --- Select statements ---------------------------------------------------------------

constexpr const char *Call_T_E = "(PROCEDURE_CALL_STATEMENT Name=(SELECTED_COMPONENT "
                                 "Selector_Name=(IDENTIFIER e) Prefix=(IDENTIFIER t)))";

// Each case checks the same five things: the tree image, no messages, the features noted, an empty
// scope stack, and the token left at end of file. The last check shows that the closing "end
// select;" was consumed.
TEST_F(Tasking, Forms_Of_Select_Statement) {
  struct Case {
    std::string Text;
    std::string Tree;
    Strings Features;
  };
  // The first token after the first alternative decides the form: OR with a delay gives a timed
  // entry call, ELSE a conditional entry call, THEN ABORT an asynchronous select, and an accept
  // alternative a selective accept.
  const std::vector<Case> Cases = {
      {"select\n"
       "   T.E;\n"
       "or\n"
       "   delay 1.0;\n"
       "end select;",
       std::string("(TIMED_ENTRY_CALL Entry_Call_Alternative=(ENTRY_CALL_ALTERNATIVE "
                   "Entry_Call_Statement=") +
           Call_T_E +
           " Statements=[]) Delay_Alternative=(DELAY_ALTERNATIVE "
           "Delay_Statement=(DELAY_RELATIVE_STATEMENT Expression=(REAL_LITERAL Realval=1/1)) "
           "Statements=[]))",
       {}},
      // The indexed component becomes the call.
      {"select\n"
       "   T.E (X);\n"
       "else\n"
       "   null;\n"
       "end select;",
       "(CONDITIONAL_ENTRY_CALL Entry_Call_Alternative=(ENTRY_CALL_ALTERNATIVE "
       "Entry_Call_Statement=(PROCEDURE_CALL_STATEMENT Name=(SELECTED_COMPONENT "
       "Selector_Name=(IDENTIFIER e) Prefix=(IDENTIFIER t)) Parameter_Associations=[(IDENTIFIER "
       "x)]) Statements=[]) Else_Statements=[(NULL_STATEMENT)])",
       {}},
      {"select\n"
       "   T.E;\n"
       "then abort\n"
       "   Work;\n"
       "end select;",
       std::string("(ASYNCHRONOUS_SELECT Triggering_Alternative=(TRIGGERING_ALTERNATIVE "
                   "Triggering_Statement=") +
           Call_T_E +
           " Statements=[]) Abortable_Part=(ABORTABLE_PART Statements=[(PROCEDURE_CALL_STATEMENT "
           "Name=(IDENTIFIER work))]))",
       {"ASYNCHRONOUS_SELECT 1:1"}},
      // A delay trigger records no feature.
      {"select\n"
       "   delay 5.0;\n"
       "then abort\n"
       "   Work;\n"
       "end select;",
       "(ASYNCHRONOUS_SELECT Triggering_Alternative=(TRIGGERING_ALTERNATIVE "
       "Triggering_Statement=(DELAY_RELATIVE_STATEMENT Expression=(REAL_LITERAL Realval=5/1)) "
       "Statements=[]) Abortable_Part=(ABORTABLE_PART Statements=[(PROCEDURE_CALL_STATEMENT "
       "Name=(IDENTIFIER work))]))",
       {}},
      {"select\n"
       "   accept A;\n"
       "or\n"
       "   when C =>\n"
       "      accept B;\n"
       "or\n"
       "   terminate;\n"
       "end select;",
       "(SELECTIVE_ACCEPT Select_Alternatives=[(ACCEPT_ALTERNATIVE "
       "Accept_Statement=(ACCEPT_STATEMENT Entry_Direct_Name=(IDENTIFIER a)) Statements=[]), "
       "(ACCEPT_ALTERNATIVE Condition=(IDENTIFIER c) Accept_Statement=(ACCEPT_STATEMENT "
       "Entry_Direct_Name=(IDENTIFIER b)) Statements=[]), (TERMINATE_ALTERNATIVE)])",
       {}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    // The messages and the feature table are cleared for every case so that nothing carries over
    // from an earlier case.
    Errout::Initialize();
    Features::Feature_List.Set_Last(0);
    Snippet R = Parse(C.Text, [] { return Par::Ch9::Parse_Select_Statement(); });
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, Strings{});
    EXPECT_EQ(Features_Noted(), C.Features);
    // Zero here means every scope entry the select statement opened was closed again.
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Tasking, Asynchronous_Select_Under_Ada_83) {
  Ada_83();
  Snippet R = Parse("select\n"
                    "   T.E;\n"
                    "then abort\n"
                    "   Work;\n"
                    "end select;",
                    [] { return Par::Ch9::Parse_Select_Statement(); });
  EXPECT_EQ(Atree::Kind(R.Result), N_ASYNCHRONOUS_SELECT);
  // The tree is still built in Ada 83 mode; only a message is added. Its column, 6, is the ABORT
  // in "then abort".
  EXPECT_EQ(R.Messages, Strings{"3:6: (Ada 83) asynchronous select not allowed"});
}

TEST_F(Tasking, Misformed_Select_Statements) {
  struct Case {
    std::string Text;
    std::string Tree;
    std::string First_Message;
  };
  const std::vector<Case> Cases = {
      // THEN ABORT cannot follow an accept alternative: the select statement
      // is given up after one message.
      {"select\n"
       "   accept A;\n"
       "then abort\n"
       "   X;\n"
       "end select;",
       "<error>", "2:4: triggering statement must be entry call or delay"},
      {"select\n"
       "   T.E;\n"
       "or\n"
       "   accept F;\n"
       "end select;",
       std::string("(TIMED_ENTRY_CALL Entry_Call_Alternative=(ENTRY_CALL_ALTERNATIVE "
                   "Entry_Call_Statement=") +
           Call_T_E + " Statements=[]) Delay_Alternative=<error>)",
       "4:4: only allowed alternative in timed entry call is delay"},
      // The pragmas before the guard are reported and dropped.
      {"select\n"
       "   accept A;\n"
       "or\n"
       "   pragma Foo;\n"
       "   when C =>\n"
       "      accept B;\n"
       "end select;",
       "(SELECTIVE_ACCEPT Select_Alternatives=[(ACCEPT_ALTERNATIVE "
       "Accept_Statement=(ACCEPT_STATEMENT Entry_Direct_Name=(IDENTIFIER a)) Statements=[]), "
       "(ACCEPT_ALTERNATIVE Condition=(IDENTIFIER c) Accept_Statement=(ACCEPT_STATEMENT "
       "Entry_Direct_Name=(IDENTIFIER b)) Statements=[])])",
       "5:4: pragmas may not preceed guard"},
      {"select\n"
       "   when C =>\n"
       "      accept A;\n"
       "then abort\n"
       "   X;\n"
       "end select;",
       "<error>", "4:1: misplaced \"then abort\""},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Ch9::Parse_Select_Statement(); });
    EXPECT_EQ(R.Tree(), C.Tree);
    // Asserting first keeps the index below from reading an empty vector. A failure stops the
    // whole test, not just this case.
    ASSERT_FALSE(R.Messages.empty());
    EXPECT_EQ(R.Messages[0], C.First_Message);
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Tasking, Else_Part_Ends_The_Alternatives) {
  Snippet R = Parse("select\n"
                    "   accept A;\n"
                    "else\n"
                    "   null;\n"
                    "or\n"
                    "   accept B;\n"
                    "end select;",
                    [] { return Par::Ch9::Parse_Select_Statement(); });
  EXPECT_THAT(R.Messages, ::testing::Contains("5:1: select alternative cannot follow else part"));
  EXPECT_EQ(R.Scope_Last, 0);
}

// An entry call that cannot be parsed gives up the select statement: its
// entry is closed and the rest is left to the enclosing statements.
TEST_F(Tasking, Failed_Entry_Call_Closes_The_Select_Statement) {
  // The text ends after the OR, so the test sees the token at which the parser gave up.
  Snippet R = Parse("select\n"
                    "   T. 1;\n"
                    "or\n",
                    [] { return Par::Ch9::Parse_Select_Statement(); });
  EXPECT_EQ(R.Tree(), "<error>");
  EXPECT_EQ(R.Messages, Strings{"2:6: selector expected"});
  EXPECT_EQ(R.Scope_Last, 0);
  // The OR is left unconsumed for the enclosing statement list, and only the single selector
  // message is reported.
  EXPECT_EQ(R.Token, TOK_OR);
}

// --- Entries, accept, delay, requeue and abort -----------------------------------------

TEST_F(Tasking, Entry_Declarations) {
  struct Case {
    std::string Text;
    // The family index, and the number of parameters.
    std::string Family;
    int32_t Parameters;
    Strings Messages;
  };
  // The family index is told apart from the formal part by what follows the first name. "(Color)"
  // has no "," or ":" after it, so it becomes the index, while "(X : Integer)" is a parameter
  // list. A return clause or a barrier is reported at column 9, where that keyword starts, and the
  // declaration is still built.
  const std::vector<Case> Cases = {
      {"entry E (1 .. 10) (X : Integer);",
       "(RANGE Low_Bound=(INTEGER_LITERAL Intval=1) High_Bound=(INTEGER_LITERAL Intval=10))",
       1,
       {}},
      {"entry E (X : Integer);", "<empty>", 1, {}},
      {"entry E (X, Y : Integer);", "<empty>", 2, {}},
      // No "," or ":" after the name: an index.
      {"entry E (Color) (X : Integer);", "(IDENTIFIER color)", 1, {}},
      {"entry E return Integer;", "<empty>", 0, {"1:9: entry cannot have return value"}},
      {"entry E when C;", "<empty>", 0, {"1:9: barrier not allowed here (belongs in body)"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Ch9::Parse_Entry_Declaration(); });
    // An ASSERT inside the loop ends the whole test. The accessors below are then never applied to
    // a node of another kind, but any later cases are skipped.
    ASSERT_EQ(Atree::Kind(R.Result), N_ENTRY_DECLARATION);
    EXPECT_EQ(Parser_Test::Image(Sinfo::Defining_Identifier(R.Result)), "(DEFINING_IDENTIFIER e)");
    EXPECT_EQ(Parser_Test::Image(Sinfo::Discrete_Subtype_Definition(R.Result)), C.Family);
    List_Id Parameters = Sinfo::Parameter_Specifications(R.Result);
    // A declaration without a formal part has No_List rather than an empty list, so it is counted
    // as zero parameters here.
    EXPECT_EQ(Parameters == No_List ? 0 : Nlists::List_Length(Parameters), C.Parameters);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Tasking, Accept_Statements) {
  struct Case {
    std::string Text;
    std::string Index;
    int32_t Parameters;
    bool Has_Body;
  };
  // Only the DO ... END form gives a handled statement sequence. The two forms without a body
  // leave it Empty.
  const std::vector<Case> Cases = {
      {"accept E (I) (X : Integer) do\n"
       "   null;\n"
       "end E;",
       "(IDENTIFIER i)", 1, true},
      {"accept E (X : Integer);", "<empty>", 1, false},
      {"accept E;", "<empty>", 0, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Ch9::Parse_Accept_Statement(); });
    ASSERT_EQ(Atree::Kind(R.Result), N_ACCEPT_STATEMENT);
    EXPECT_EQ(Parser_Test::Image(Sinfo::Entry_Direct_Name(R.Result)), "(IDENTIFIER e)");
    EXPECT_EQ(Parser_Test::Image(Sinfo::Entry_Index(R.Result)), C.Index);
    List_Id Parameters = Sinfo::Parameter_Specifications(R.Result);
    EXPECT_EQ(Parameters == No_List ? 0 : Nlists::List_Length(Parameters), C.Parameters);
    EXPECT_EQ(Sinfo::Handled_Statement_Sequence(R.Result) != Empty, C.Has_Body);
    EXPECT_EQ(R.Messages, Strings{});
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

// An accept statement whose entry name is missing closes its entry before
// it gives up, so that the scope stack is as before it.
TEST_F(Tasking, Accept_Without_Entry_Name) {
  // After the failure, the parser stands on the X at 2:1. So the semicolon of the bad accept
  // statement was consumed, and the entry it opened was closed.
  Snippet R = Parse("accept;\nX", [] { return Par::Ch9::Parse_Accept_Statement(); });
  EXPECT_EQ(R.Tree(), "<error>");
  EXPECT_EQ(R.Scope_Last, 0);
  EXPECT_EQ(R.Token_Position, "2:1");
}

TEST_F(Tasking, Exception_Handler_In_Accept) {
  // False runs first because Ada_83 is never undone. Reversing the order would run both iterations
  // in Ada 83 mode.
  for (bool Ada_83_Mode : {false, true}) {
    SCOPED_TRACE(Ada_83_Mode);
    Errout::Initialize();
    Features::Feature_List.Set_Last(0);
    if (Ada_83_Mode) Ada_83();
    Snippet R = Parse("accept E do\n"
                      "   null;\n"
                      "exception\n"
                      "   when others => null;\n"
                      "end E;",
                      [] { return Par::Ch9::Parse_Accept_Statement(); });
    // The handler is kept in either mode.
    EXPECT_EQ(
        Nlists::List_Length(Sinfo::Exception_Handlers(Sinfo::Handled_Statement_Sequence(R.Result))),
        1);
    EXPECT_EQ(R.Messages, Ada_83_Mode
                              ? Strings{"4:4: (Ada 83) exception handlers in accept not allowed"}
                              : Strings{});
    // The feature is noted in both modes at 2:4, the start of the statement sequence. The Ada 83
    // message points at the WHEN of the handler at 4:4.
    EXPECT_EQ(Features_Noted(), Strings{"EXCEPTION_HANDLER_IN_ACCEPT 2:4"});
  }
}

TEST_F(Tasking, Delay_Requeue_And_Abort_Statements) {
  struct Case {
    std::string Text;
    bool Ada_83_Mode;
    std::string Tree;
    Strings Messages;
  };
  // Under Ada 83, "until" counts as the keyword only before a "(" and is then reported at column
  // 7. Otherwise it is parsed as a plain identifier giving a relative delay. REQUEUE WITH ABORT
  // shows up as the +Abort_Present flag.
  const std::vector<Case> Cases = {
      {"delay until T;", false, "(DELAY_UNTIL_STATEMENT Expression=(IDENTIFIER t))", {}},
      {"delay 2.0;", false, "(DELAY_RELATIVE_STATEMENT Expression=(REAL_LITERAL Realval=2/1))", {}},
      // Under -83 "until" is an identifier, taken as the keyword before "(".
      {"delay until (T);",
       true,
       "(DELAY_UNTIL_STATEMENT Expression=(IDENTIFIER t))",
       {"1:7: (Ada 83) keyword \"until\" cannot be used"}},
      {"delay until;", true, "(DELAY_RELATIVE_STATEMENT Expression=(IDENTIFIER until))", {}},
      {"requeue E with abort;",
       false,
       "(REQUEUE_STATEMENT Name=(IDENTIFIER e) +Abort_Present)",
       {}},
      {"abort T1, T2;", false, "(ABORT_STATEMENT Names=[(IDENTIFIER t1), (IDENTIFIER t2)])", {}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    // The mode is set for every case, so an Ada 83 case does not carry over into the cases after
    // it.
    Options::Ada_83_Requested = Options::Ada_83_Mode = C.Ada_83_Mode;
    Options::Ada_95_Mode = !C.Ada_83_Mode;
    Snippet R = Parse(C.Text, [] {
      // Each case begins with its own keyword, so the first token picks the parser. ABORT is the
      // only one that reaches the default branch.
      switch (Current_Token) {
      case TOK_DELAY:
        return Par::Ch9::Parse_Delay_Statement();
      case TOK_REQUEUE:
        return Par::Ch9::Parse_Requeue_Statement();
      default:
        return Par::Ch9::Parse_Abort_Statement();
      }
    });
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Tasking, Entry_Bodies) {
  struct Case {
    std::string Text;
    std::string Formal_Part;
    Strings Messages;
  };
  // The first case has every part: an index specification after FOR, the parameters, and the
  // barrier condition. The second case shows that a missing WHEN is reported at the IS in column 9
  // while the body is still parsed.
  const std::vector<Case> Cases = {
      {"entry E (for I in 1 .. 3) (X : Integer) when C is\n"
       "begin\n"
       "   null;\n"
       "end E;",
       "(ENTRY_BODY_FORMAL_PART Condition=(IDENTIFIER c) "
       "Parameter_Specifications=[(PARAMETER_SPECIFICATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER "
       "x) Parameter_Type=(IDENTIFIER integer))] "
       "Entry_Index_Specification=(ENTRY_INDEX_SPECIFICATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER i) Discrete_Subtype_Definition=(RANGE "
       "Low_Bound=(INTEGER_LITERAL Intval=1) High_Bound=(INTEGER_LITERAL Intval=3))))",
       {}},
      // Without a barrier: the WHEN is reported missing and the condition is
      // Error_Node.
      {"entry E is\n"
       "begin\n"
       "   null;\n"
       "end E;",
       "(ENTRY_BODY_FORMAL_PART Condition=<error>)",
       {"1:9: missing \"when\""}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Ch9::Parse_Entry_Body(); });
    ASSERT_EQ(Atree::Kind(R.Result), N_ENTRY_BODY);
    EXPECT_EQ(Parser_Test::Image(Sinfo::Entry_Body_Formal_Part(R.Result)), C.Formal_Part);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

// --- Task and protected units ----------------------------------------------------------

TEST_F(Tasking, Task_Units) {
  struct Case {
    std::string Text;
    std::string Tree;
    Strings Messages;
  };
  // Errors in a task unit are reported and parsing continues. A discriminant part on a single task
  // is reported at its "(" (1:8) and dropped from the tree. A second private part is reported, but
  // its entries join the first private part's declarations. In the last case only the "use at"
  // clause is kept; the attribute-form clause and the type declaration are each reported and
  // dropped.
  const std::vector<Case> Cases = {
      {"task T;", "(SINGLE_TASK_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t))", {}},
      {"task type TT (D : Integer);",
       "(TASK_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER tt) "
       "Discriminant_Specifications=[(DISCRIMINANT_SPECIFICATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER d) Discriminant_Type=(IDENTIFIER integer))])",
       {}},
      {"task T (D : Integer);",
       "(SINGLE_TASK_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t))",
       {"1:8: discriminant part not allowed for single task"}},
      {"task body T is separate;",
       "(TASK_BODY_STUB Defining_Identifier=(DEFINING_IDENTIFIER t))",
       {}},
      {"task T is\n"
       "   entry E;\n"
       "private\n"
       "   entry F;\n"
       "private\n"
       "   entry G;\n"
       "end T;",
       "(SINGLE_TASK_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
       "Task_Definition=(TASK_DEFINITION Visible_Declarations=[(ENTRY_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER e))] Private_Declarations=[(ENTRY_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER f)), (ENTRY_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER g))]))",
       {"5:1: Only one private part allowed per task"}},
      // Only an address clause may stand in a task definition.
      {"task T is\n"
       "   for X'Address use 16;\n"
       "   for Y use at 16;\n"
       "   type Z is new Integer;\n"
       "end T;",
       "(SINGLE_TASK_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
       "Task_Definition=(TASK_DEFINITION Visible_Declarations=[(AT_CLAUSE "
       "Identifier=(IDENTIFIER y) Expression=(INTEGER_LITERAL Intval=16))]))",
       {"2:4: the only representation clause allowed here is an address clause",
        "4:4: Illegal declaration in task definition"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    // Task_Unit is passed as the routine, so the harness runs the extra scan in front of
    // Parse_Task.
    Snippet R = Parse(C.Text, Task_Unit);
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Tasking, Protected_Units) {
  struct Case {
    std::string Text;
    std::string Tree;
    Strings Messages;
  };
  // Bodies are checked too. A subprogram body in a protected definition is reported at its IS
  // (2:16) but kept. A representation clause in the private part is reported and left out of the
  // tree. A component in a protected body is reported and dropped, while the entry body beside it
  // is kept.
  const std::vector<Case> Cases = {
      {"protected body P is separate;",
       "(PROTECTED_BODY_STUB Defining_Identifier=(DEFINING_IDENTIFIER p))",
       {}},
      // A body in a protected definition is reported and kept.
      {"protected P is\n"
       "   procedure Q is begin null; end Q;\n"
       "end P;",
       "(SINGLE_PROTECTED_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER p) "
       "Protected_Definition=(PROTECTED_DEFINITION Visible_Declarations=[(SUBPROGRAM_BODY "
       "Specification=(PROCEDURE_SPECIFICATION Defining_Unit_Name=(DEFINING_IDENTIFIER q)) "
       "Declarations=[] Handled_Statement_Sequence=(HANDLED_SEQUENCE_OF_STATEMENTS "
       "Statements=[(NULL_STATEMENT)]))]))",
       {"2:16: subprogram body not allowed here"}},
      {"protected type PT is\n"
       "   entry E;\n"
       "private\n"
       "   X : Integer;\n"
       "   for X use at 0;\n"
       "end PT;",
       "(PROTECTED_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER pt) "
       "Protected_Definition=(PROTECTED_DEFINITION Visible_Declarations=[(ENTRY_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER e))] Private_Declarations=[(COMPONENT_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER x) Subtype_Indication=(IDENTIFIER integer))]))",
       {"5:4: representation clause not allowed in protected definition"}},
      {"protected body P is\n"
       "   X : Integer;\n"
       "   entry E when True is begin null; end E;\n"
       "end P;",
       "(PROTECTED_BODY Defining_Identifier=(DEFINING_IDENTIFIER p) Declarations=[(ENTRY_BODY "
       "Defining_Identifier=(DEFINING_IDENTIFIER e) Declarations=[] "
       "Handled_Statement_Sequence=(HANDLED_SEQUENCE_OF_STATEMENTS "
       "Statements=[(NULL_STATEMENT)]) Entry_Body_Formal_Part=(ENTRY_BODY_FORMAL_PART "
       "Condition=(IDENTIFIER true)))])",
       {"2:4: all components must be declared in spec"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Features::Feature_List.Set_Last(0);
    Snippet R = Parse(C.Text, Protected_Unit);
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    // Every protected case, the body stub included, notes the protected-unit feature at 1:1, where
    // the unit starts.
    EXPECT_EQ(Features_Noted(), Strings{"PROTECTED_UNITS_AND_OPERATIONS 1:1"});
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

// A unit name that cannot be parsed: the unit's entry is closed before the
// failure goes on to the caller.
TEST_F(Tasking, Failed_Unit_Name_Leaves_The_Scope_Stack_As_Before) {
  // Both routines get the same text. The first scan skips the leading keyword whatever it is, so
  // each parser then meets the literal 1 where a name is required.
  for (auto Routine : {Task_Unit, Protected_Unit}) {
    Errout::Initialize();
    Snippet R = Parse("task 1 is end;", Routine);
    // Resync shows that the failure was passed back to the caller. A scope stack at zero shows
    // that the unit's entry was closed before that.
    EXPECT_TRUE(R.Resync);
    EXPECT_EQ(R.Scope_Last, 0);
  }
}

} // namespace
