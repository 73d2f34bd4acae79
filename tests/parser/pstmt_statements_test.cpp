// Statement sequences, simple and compound statements, blocks and the body
// tail, exception handlers.
#include "parser_harness.h"

#include "parser/par_ch11.h"
#include "parser/par_ch5.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Statements : public Parser_Test::Harness {};

struct Sequence_Case {
  std::string Text;
  Par::Statement_Sequence_Flags Flags;
  std::string Tree;
  Strings Messages;
};

// Parses Text as the statements of a construct opened on its line 1 and
// closed by an END on the line after Text (an END followed by the end of the
// file would close the whole unit).
Snippet Parse_Statements(const std::string &Text, Par::Statement_Sequence_Flags Flags) {
  Parser_Test::Harness::Start(Text + "\nend");
  Parser_Test::Harness::Push_Entry(Par::E_NAME, 1);
  return Parser_Test::Harness::Run(
      [Flags] { return Par::Ch5::Parse_Sequence_Of_Statements(Flags); });
}

void Check_Cases(const std::vector<Sequence_Case> &Cases) {
  for (const Sequence_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse_Statements(C.Text, C.Flags);
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Scope_Last, 1);
  }
}

const std::string X_Gets_3 =
    "(ASSIGNMENT_STATEMENT Name=(IDENTIFIER x) Expression=(INTEGER_LITERAL "
    "Intval=3))";

TEST_F(Statements, Simple_Statements) {
  Check_Cases({
      {"X := 3;", 0, "[" + X_Gets_3 + "]", {}},
      // ":" and "=" written for ":=": reported, and the assignment is made.
      {"X : 3;", 0, "[" + X_Gets_3 + "]", {"1:3: assignment symbol is \":=\""}},
      {"X = 3;", 0, "[" + X_Gets_3 + "]", {"1:3: \"=\" should be \":=\""}},
      {"go to L;", 0, "[(GOTO_STATEMENT Name=(IDENTIFIER l))]", {"1:1: goto is one word"}},
      {"null;", 0, "[(NULL_STATEMENT)]", {}},
      {"Put (X); Put;",
       0,
       "[(PROCEDURE_CALL_STATEMENT Name=(IDENTIFIER put) Parameter_Associations=[(IDENTIFIER x)]), "
       "(PROCEDURE_CALL_STATEMENT Name=(IDENTIFIER put))]",
       {}},
      // A procedure attribute is a statement of its own.
      {"T'Write (S, X);",
       0,
       "[(ATTRIBUTE_REFERENCE Expressions=[(IDENTIFIER s), (IDENTIFIER x)] Attribute_Name=write "
       "Prefix=(IDENTIFIER t))]",
       {}},
      // A procedure alone on its line with its ";" missing.
      {"Proc\nX := 3;",
       0,
       "[(PROCEDURE_CALL_STATEMENT Name=(IDENTIFIER proc)), " + X_Gets_3 + "]",
       {"1:5: missing \";\""}},
      // Two identifiers on one line: no call, and the line is skipped.
      {"Proc Junk := 1;\nX := 3;", 0, "[" + X_Gets_3 + "]", {"1:5: missing \":=\""}},
      {"exit Outer when X;",
       0,
       "[(EXIT_STATEMENT Condition=(IDENTIFIER x) Name=(IDENTIFIER outer))]",
       {}},
      {"exit if X;", 0, "[(EXIT_STATEMENT Condition=(IDENTIFIER x))]", {"1:6: missing \"when\""}},
      {"raise; raise E;", 0, "[(RAISE_STATEMENT), (RAISE_STATEMENT Name=(IDENTIFIER e))]", {}},
      {"X (1)) := 3;",
       0,
       "[(ASSIGNMENT_STATEMENT Name=(INDEXED_COMPONENT Expressions=[(INTEGER_LITERAL Intval=1)] "
       "Prefix=(IDENTIFIER x)) Expression=(INTEGER_LITERAL Intval=3))]",
       {"1:6: extra right paren"}},
  });
}

TEST_F(Statements, Misspelt_Keywords) {
  Check_Cases({
      // An identifier followed by another is tried as a misspelt keyword,
      // and the corrected keyword begins the statement.
      {"retrun X;",
       0,
       "[(RETURN_STATEMENT Expression=(IDENTIFIER x))]",
       {"1:1: Incorrect spelling of keyword \"return\""}},
      // Followed by ";" it is a call, without a message.
      {"retrun;", 0, "[(PROCEDURE_CALL_STATEMENT Name=(IDENTIFIER retrun))]", {}},
  });
}

TEST_F(Statements, Sequence_Boundaries) {
  Check_Cases({
      {"; null;", 0, "[(NULL_STATEMENT)]", {"1:1: unexpected semicolon ignored"}},
      // A label must be followed by a statement.
      {"<<L>> end", 0, "[(LABEL Identifier=(IDENTIFIER l))]", {"1:6: statement expected"}},
      {"end", Par::Statement_Required, "[]", {"1:1: statement expected"}},
      {"null; null;", Par::Single_Statement, "[(NULL_STATEMENT)]", {}},
      // ELSE where the flags do not end the sequence: reported, and the
      // statements after it join the sequence.
      {"null; else null;",
       0,
       "[(NULL_STATEMENT), (NULL_STATEMENT)]",
       {"1:7: \"else\" not allowed here"}},
      {"null; else null;", Par::Else_Ends, "[(NULL_STATEMENT)]", {}},
      {"null; when 1 => null;",
       0,
       "[(NULL_STATEMENT), (NULL_STATEMENT)]",
       {"1:7: \"when\" not allowed here"}},
      {"null; others => null;",
       0,
       "[(NULL_STATEMENT), (NULL_STATEMENT)]",
       {"1:7: \"when\" not allowed here"}},
      {"null; exception when others => null;",
       0,
       "[(NULL_STATEMENT)]",
       {"1:7: exception handler not permitted here"}},
      {"null; exception", Par::Exception_Ends, "[(NULL_STATEMENT)]", {}},
      // A statement that cannot be parsed costs that statement only.
      {"3; null;", 0, "[(NULL_STATEMENT)]", {"1:1: statement expected"}},
  });
}

TEST_F(Statements, Labels_Before_Loops_And_Blocks) {
  Check_Cases({
      {"X : Y : loop null; end loop X;",
       0,
       "[(LOOP_STATEMENT Identifier=(IDENTIFIER x) Statements=[(NULL_STATEMENT)])]",
       {"1:5: only one label allowed on block or loop"}},
      // A label whose colon is missing.
      {"X loop null; end loop X;",
       0,
       "[(LOOP_STATEMENT Identifier=(IDENTIFIER x) Statements=[(NULL_STATEMENT)])]",
       {"1:2: missing \":\""}},
      {"X : end", 0, "[]", {"1:4: loop or block statement must follow label"}},
  });
}

TEST_F(Statements, If_Statements) {
  Check_Cases({
      {"if A then then null; end if;",
       0,
       "[(IF_STATEMENT Condition=(IDENTIFIER a) Then_Statements=[(NULL_STATEMENT)])]",
       {"1:11: redundant \"then\""}},
      // ELSE followed by a condition and THEN on its line.
      {"if A then null; else B then null; end if;",
       0,
       "[(IF_STATEMENT Condition=(IDENTIFIER a) Then_Statements=[(NULL_STATEMENT)] "
       "Elsif_Parts=[(ELSIF_PART Condition=(IDENTIFIER b) Then_Statements=[(NULL_STATEMENT)])])]",
       {"1:17: \"else\" should be \"elsif\""}},
      // A second ELSE part: its statements are kept in the first.
      {"if A then null; else null; else X := 3; end if;",
       0,
       "[(IF_STATEMENT Condition=(IDENTIFIER a) Then_Statements=[(NULL_STATEMENT)] "
       "Else_Statements=[(NULL_STATEMENT), " +
           X_Gets_3 + "])]",
       {"1:28: Only one \"else\" part allowed"}},
      {"then null; end if;",
       0,
       "[(IF_STATEMENT Condition=<error> Then_Statements=[(NULL_STATEMENT)])]",
       {"1:1: no \"if\" for this \"then\""}},
      // An arrow for THEN: the statement is abandoned, its entry closed.
      {"if A => null; X := 3;", 0, "[" + X_Gets_3 + "]", {"1:6: \"then\" expected"}},
  });
}

TEST_F(Statements, Case_Statements) {
  Check_Cases({
      {"case X is when 1 | 2 => null; when others => null; end case;",
       0,
       "[(CASE_STATEMENT Expression=(IDENTIFIER x) Alternatives=[(CASE_STATEMENT_ALTERNATIVE "
       "Statements=[(NULL_STATEMENT)] Discrete_Choices=[(INTEGER_LITERAL Intval=1), "
       "(INTEGER_LITERAL Intval=2)]), (CASE_STATEMENT_ALTERNATIVE Statements=[(NULL_STATEMENT)] "
       "Discrete_Choices=[(OTHERS_CHOICE)])])]",
       {}},
      // No alternative: the statement is dropped.
      {"case X is end case; null;",
       0,
       "[(NULL_STATEMENT)]",
       {"1:11: \"when\" expected, must have at least one alternative in case"}},
      // A statement before the first alternative is dropped.
      {"case X is X := 3; when others => null; end case;",
       0,
       "[(CASE_STATEMENT Expression=(IDENTIFIER x) Alternatives=[(CASE_STATEMENT_ALTERNATIVE "
       "Statements=[(NULL_STATEMENT)] Discrete_Choices=[(OTHERS_CHOICE)])])]",
       {"1:10: \"when\" (case statement alternative) expected"}},
      // An EXCEPTION on a line that starts left of the CASE ends the
      // alternatives at once; the statement is closed as if its END were
      // missing.
      {"   case X is\n      when 1 =>\nnull; exception",
       0,
       "[(CASE_STATEMENT Expression=(IDENTIFIER x) Alternatives=[(CASE_STATEMENT_ALTERNATIVE "
       "Statements=[(NULL_STATEMENT)] Discrete_Choices=[(INTEGER_LITERAL Intval=1)])])]",
       {"3:6: \"when\" (case statement alternative) expected",
        "3:6: missing \"end case;\" for \"case\" at line 1"}},
  });
}

TEST_F(Statements, Loops_In_The_Wrong_Order) {
  // LOOP FOR ...; on one line: the inner loop is dropped, the plain loop
  // goes on.
  Check_Cases({{"loop for I in 1 .. 2; null; end loop;",
                0,
                "[(LOOP_STATEMENT Identifier=(IDENTIFIER L_1) Statements=[(NULL_STATEMENT)] "
                "+Has_Created_Identifier)]",
                // The ";" left behind is on the line of the message.
                {"1:21: \"loop\" belongs here, not before \"for\""}}});
}

// The identifier of statement N of a list, and whether it was created.
std::string Identifier_Of(Node_Id N) {
  Node_Id Id = Sinfo::Identifier(N);
  Namet::Get_Name_String(Sinfo::Chars(Id));
  return std::string(Namet::Name_Buffer_Text()) + (Sinfo::Has_Created_Identifier(N) ? "*" : "");
}

TEST_F(Statements, Created_Names) {
  // Unnamed loops and blocks get L_n and B_n from one counter, numbered in
  // the order the names are made: a FOR or WHILE loop takes its name after
  // the loops inside it. The names are identifiers at the statement.
  Snippet R = Parse_Statements("loop null; end loop;\n"
                               "loop null; end loop;\n"
                               "declare begin null; end;\n"
                               "for I in 1 .. 2 loop loop null; end loop; end loop;\n"
                               "Named : begin null; end Named;\n",
                               0);
  EXPECT_EQ(R.Messages, Strings{});
  List_Id L = R.Result;
  Node_Id S1 = Nlists::First(L), S2 = Nlists::Next(S1), S3 = Nlists::Next(S2),
          S4 = Nlists::Next(S3), S5 = Nlists::Next(S4);
  EXPECT_EQ(Identifier_Of(S1), "L_1*");
  EXPECT_EQ(Identifier_Of(S2), "L_2*");
  EXPECT_EQ(Identifier_Of(S3), "B_3*");
  EXPECT_EQ(Identifier_Of(S4), "L_5*");
  EXPECT_EQ(Identifier_Of(Nlists::First(Sinfo::Statements(S4))), "L_4*");
  EXPECT_EQ(Identifier_Of(S5), "named");
  EXPECT_EQ(Atree::Sloc(Sinfo::Identifier(S3)), Atree::Sloc(S3));

  // Every loop and block is in the label list, in the order the names were
  // made.
  std::vector<Node_Id> Labels;
  for (Elmt_Id E = Elists::First_Elmt(Par::Label_List); E != No_Elmt; E = Elists::Next_Elmt(E))
    Labels.push_back(Elists::Node(E));
  EXPECT_EQ(Labels,
            (std::vector<Node_Id>{S1, S2, S3, Nlists::First(Sinfo::Statements(S4)), S4, S5}));

  // The counter starts again with the next file.
  R = Parse_Statements("loop null; end loop;", 0);
  EXPECT_EQ(Identifier_Of(Nlists::First(R.Result)), "L_1*");
}

TEST_F(Statements, Missing_End_If_Inside_A_Loop) {
  Snippet R = Parse_Statements("loop\n"
                               "   if A then\n"
                               "      null;\n"
                               "end loop;\n"
                               "null;\n",
                               0);
  EXPECT_EQ(R.Messages, (Strings{"4:1: missing \"end if;\" for \"if\" at line 2"}));
  EXPECT_EQ(R.Tree(), "[(LOOP_STATEMENT Identifier=(IDENTIFIER L_1) Statements=[(IF_STATEMENT "
                      "Condition=(IDENTIFIER a) Then_Statements=[(NULL_STATEMENT)])] "
                      "+Has_Created_Identifier), (NULL_STATEMENT)]");
}

TEST_F(Statements, Layout_Ends_A_Sequence_Under_Minus_R) {
  // The statements of a BEGIN at column 1.
  auto Parse_Body_Statements = [](const std::string &Text) {
    Start("begin\n" + Text);
    Push_Entry(Par::E_NAME, 1);
    Scn::Scan();
    return Run([] { return Par::Ch5::Parse_Sequence_Of_Statements(0); });
  };
  Options::Layout_Checks = true;
  // With -r, END at the column of IF ends its THEN part.
  Snippet R = Parse_Body_Statements("   if A then X := 3;\n"
                                    "   end if;\n"
                                    "end\n");
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Tree(),
            "[(IF_STATEMENT Condition=(IDENTIFIER a) Then_Statements=[" + X_Gets_3 + "])]");

  // An ELSE in another column than its IF.
  Errout::Initialize();
  R = Parse_Body_Statements("   if A then X := 3;\n"
                            "  else null;\n"
                            "   end if;\n"
                            "end\n");
  EXPECT_EQ(R.Messages, (Strings{"3:3: (style) this token should be in column 4"}));
  Options::Layout_Checks = false;
}

class Bodies : public Parser_Test::Harness {};

TEST_F(Bodies, Blocks) {
  Check_Cases({
      {"declare X : Integer; begin null; end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Declarations=[(OBJECT_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER integer))] "
       "Handled_Statement_Sequence=(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[(NULL_STATEMENT)]) "
       "+Has_Created_Identifier)]",
       {}},
      // A named block must repeat its name.
      {"B : begin null; end; null;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER b) Handled_Statement_Sequence="
       "(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[(NULL_STATEMENT)])), (NULL_STATEMENT)]",
       {"1:17: \"end B;\" expected"}},
      {"begin end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Handled_Statement_Sequence="
       "(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[]) +Has_Created_Identifier)]",
       {"1:6: statement expected"}},
      // The statement met among the declarations stays there, and its
      // message becomes the missing BEGIN.
      {"declare X : Integer; null; end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Declarations=[(OBJECT_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER integer)), "
       "(NULL_STATEMENT)] +Has_Created_Identifier)]",
       {"1:22: missing \"begin\" for \"declare\" at line 1"}},
      {"declare X : Integer; end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Declarations=[(OBJECT_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER integer))] "
       "Handled_Statement_Sequence=(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[]) "
       "+Has_Created_Identifier)]",
       {"1:21: missing \"begin\" for \"declare\" at line 1"}},
  });
}

TEST_F(Bodies, Handlers) {
  Check_Cases({
      {"begin null; exception when E : Constraint_Error | others => null; end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Handled_Statement_Sequence="
       "(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[(NULL_STATEMENT)] Exception_Handlers="
       "[(EXCEPTION_HANDLER Choice_Parameter=(DEFINING_IDENTIFIER e) Statements=[(NULL_STATEMENT)] "
       "Exception_Choices=[(IDENTIFIER constraint_error), (OTHERS_CHOICE)])]) "
       "+Has_Created_Identifier)]",
       {}},
      {"begin null; exception end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Handled_Statement_Sequence="
       "(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[(NULL_STATEMENT)] Exception_Handlers=[]) "
       "+Has_Created_Identifier)]",
       {"1:23: must have at least one exception handler"}},
      // A choice that cannot be parsed is dropped; the handler keeps the
      // others.
      {"begin null; exception when 3 | E => null; end;",
       0,
       "[(BLOCK_STATEMENT Identifier=(IDENTIFIER B_1) Handled_Statement_Sequence="
       "(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[(NULL_STATEMENT)] Exception_Handlers="
       "[(EXCEPTION_HANDLER Statements=[(NULL_STATEMENT)] Exception_Choices=[(IDENTIFIER e)])]) "
       "+Has_Created_Identifier)]",
       {"1:27: name expected"}},
  });
}

TEST_F(Bodies, Choice_Parameter_Under_Ada_83) {
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Snippet R =
      Parse("when E : others => null; end", [] { return Par::Ch11::Parse_Exception_Handler(); });
  EXPECT_EQ(R.Tree(), "(EXCEPTION_HANDLER Choice_Parameter=(DEFINING_IDENTIFIER e) "
                      "Statements=[(NULL_STATEMENT)] Exception_Choices=[(OTHERS_CHOICE)])");
  EXPECT_EQ(R.Messages, (Strings{"1:6: (Ada 83) choice parameter not allowed"}));
}

} // namespace
