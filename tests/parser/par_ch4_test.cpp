/*
 * Tests the chapter-four routines: expressions with their operators, precedence and recovery,
 * names and attributes, qualified names, aggregates and primaries. Check_Cases here also compares
 * Par::Last_Expression_Form, which the expression routines leave set, through
 * Expression_Form_Image so that failures print names instead of numbers. Routines that raise
 * Error_Resync are checked in separate loops. The deep-nesting tests run the parse through
 * Host::Run_With_Stack on a large stack; the function it runs takes and returns nothing, so the
 * text and results pass through file-scope globals.
 */
#include "parser_harness.h"

#include "driver/host.h"
#include "parser/par_ch4.h"
#include "tree/atree.h"

using namespace Tokens;
using Par::Expression_Form;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Names_And_Expressions : public Parser_Test::Harness {};

using Routine = Node_Id (*)();

// One snippet parsed by one routine: the messages, the tree, the form left in
// Last_Expression_Form and the token where the routine stopped.
struct Expression_Case {
  std::string Text;
  Strings Messages;
  std::string Tree;
  // The Expression_Form expected in Par::Last_Expression_Form after the parse.
  Expression_Form Form;
  Token_Kind Token = TOK_EOF;
};

// Every case must return normally with Resync false, and the form is compared by image so that a
// mismatch reads as names.
void Check_Cases(Routine Parse_Routine, const std::vector<Expression_Case> &Cases) {
  for (const Expression_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parser_Test::Harness::Parse(C.Text, Parse_Routine);
    EXPECT_FALSE(R.Resync);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(Par::Expression_Form_Image[Par::Last_Expression_Form],
              Par::Expression_Form_Image[C.Form]);
    EXPECT_EQ(R.Token, C.Token);
  }
}

// A node's image with its two operands, for the operator tables.
std::string Op(const std::string &Kind, const std::string &Left, const std::string &Right) {
  // Op("OP_ADD \"+\"", A, B) gives (OP_ADD "+" Left_Opnd=(IDENTIFIER a) Right_Opnd=(IDENTIFIER
  // b)); Kind carries the operator text wherever the node prints one.
  return "(" + Kind + " Left_Opnd=" + Left + " Right_Opnd=" + Right + ")";
}
const std::string A = "(IDENTIFIER a)";
const std::string B = "(IDENTIFIER b)";
const std::string C = "(IDENTIFIER c)";
std::string Int(int V) { return "(INTEGER_LITERAL Intval=" + std::to_string(V) + ")"; }

TEST_F(Names_And_Expressions, Operators_Build_Their_Nodes_With_Their_Names) {
  // The form follows the outermost operator. Logical, relational and membership operators give
  // EF_NON_SIMPLE, while adding, multiplying, unary and "**" operators give EF_SIMPLE.
  // Short-circuit and membership nodes print no operator text.
  Check_Cases(
      Par::Ch4::Parse_Expression,
      {
          {"A AND B", {}, Op("OP_AND \"and\"", A, B), Par::EF_NON_SIMPLE},
          {"A AND THEN B", {}, Op("AND_THEN", A, B), Par::EF_NON_SIMPLE},
          {"A OR B", {}, Op("OP_OR \"or\"", A, B), Par::EF_NON_SIMPLE},
          {"A OR ELSE B", {}, Op("OR_ELSE", A, B), Par::EF_NON_SIMPLE},
          {"A XOR B", {}, Op("OP_XOR \"xor\"", A, B), Par::EF_NON_SIMPLE},
          {"A < B", {}, Op("OP_LT \"<\"", A, B), Par::EF_NON_SIMPLE},
          {"A = B", {}, Op("OP_EQ \"=\"", A, B), Par::EF_NON_SIMPLE},
          {"A > B", {}, Op("OP_GT \">\"", A, B), Par::EF_NON_SIMPLE},
          {"A /= B", {}, Op("OP_NE \"/=\"", A, B), Par::EF_NON_SIMPLE},
          {"A >= B", {}, Op("OP_GE \">=\"", A, B), Par::EF_NON_SIMPLE},
          {"A <= B", {}, Op("OP_LE \"<=\"", A, B), Par::EF_NON_SIMPLE},
          {"A & B", {}, Op("OP_CONCAT \"&\"", A, B), Par::EF_SIMPLE},
          {"A - B", {}, Op("OP_SUBTRACT \"-\"", A, B), Par::EF_SIMPLE},
          {"A + B", {}, Op("OP_ADD \"+\"", A, B), Par::EF_SIMPLE},
          {"A * B", {}, Op("OP_MULTIPLY \"*\"", A, B), Par::EF_SIMPLE},
          {"A MOD B", {}, Op("OP_MOD \"mod\"", A, B), Par::EF_SIMPLE},
          {"A REM B", {}, Op("OP_REM \"rem\"", A, B), Par::EF_SIMPLE},
          {"A / B", {}, Op("OP_DIVIDE \"/\"", A, B), Par::EF_SIMPLE},
          {"A ** B", {}, Op("OP_EXPON \"**\"", A, B), Par::EF_SIMPLE},
          {"-A", {}, "(OP_MINUS \"-\" Right_Opnd=" + A + ")", Par::EF_SIMPLE},
          {"+A", {}, "(OP_PLUS \"+\" Right_Opnd=" + A + ")", Par::EF_SIMPLE},
          {"ABS A", {}, "(OP_ABS \"abs\" Right_Opnd=" + A + ")", Par::EF_SIMPLE},
          {"NOT A", {}, "(OP_NOT \"not\" Right_Opnd=" + A + ")", Par::EF_SIMPLE},
          {"X IN 1 .. 10",
           {},
           Op("IN", "(IDENTIFIER x)",
              "(RANGE Low_Bound=" + Int(1) + " High_Bound=" + Int(10) + ")"),
           Par::EF_NON_SIMPLE},
          {"X NOT IN T", {}, Op("NOT_IN", "(IDENTIFIER x)", "(IDENTIFIER t)"), Par::EF_NON_SIMPLE},
          {"X IN T'Base",
           {},
           Op("IN", "(IDENTIFIER x)",
              "(ATTRIBUTE_REFERENCE Attribute_Name=base Prefix=(IDENTIFIER t))"),
           Par::EF_NON_SIMPLE},
      });
}

TEST_F(Names_And_Expressions, Precedence_And_Association) {
  // Binary operators of one level associate to the left, so A - B - C nests the first subtraction.
  // A line break before an operator does not end the expression: "A OR B" followed by "OR C" on
  // the next line still chains.
  Check_Cases(
      Par::Ch4::Parse_Expression,
      {
          // Unary minus applies to the whole term A ** 2.
          {"-A ** 2",
           {},
           "(OP_MINUS \"-\" Right_Opnd=" + Op("OP_EXPON \"**\"", A, Int(2)) + ")",
           Par::EF_SIMPLE},
          {"A - B - C",
           {},
           Op("OP_SUBTRACT \"-\"", Op("OP_SUBTRACT \"-\"", A, B), C),
           Par::EF_SIMPLE},
          {"A + B * C", {}, Op("OP_ADD \"+\"", A, Op("OP_MULTIPLY \"*\"", B, C)), Par::EF_SIMPLE},
          {"1 + 2 * 3",
           {},
           Op("OP_ADD \"+\"", Int(1), Op("OP_MULTIPLY \"*\"", Int(2), Int(3))),
           Par::EF_SIMPLE},
          {"A * B ** 2 + C",
           {},
           Op("OP_ADD \"+\"", Op("OP_MULTIPLY \"*\"", A, Op("OP_EXPON \"**\"", B, Int(2))), C),
           Par::EF_SIMPLE},
          {"NOT A AND B < C",
           {},
           Op("OP_AND \"and\"", "(OP_NOT \"not\" Right_Opnd=" + A + ")", Op("OP_LT \"<\"", B, C)),
           Par::EF_NON_SIMPLE},
          {"A OR B\nOR C", {}, Op("OP_OR \"or\"", Op("OP_OR \"or\"", A, B), C), Par::EF_NON_SIMPLE},
      });
}

TEST_F(Names_And_Expressions, Expression_Forms) {
  // A plain or selected name keeps EF_SIMPLE_NAME and an indexed component gives EF_NAME.
  // Parentheses turn even a lone name into EF_SIMPLE while the node itself stays an identifier.
  Check_Cases(Par::Ch4::Parse_Expression,
              {
                  {"X", {}, "(IDENTIFIER x)", Par::EF_SIMPLE_NAME},
                  {"X.Y",
                   {},
                   "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER y) Prefix=(IDENTIFIER x))",
                   Par::EF_SIMPLE_NAME},
                  {"X(1)",
                   {},
                   "(INDEXED_COMPONENT Expressions=[" + Int(1) + "] Prefix=(IDENTIFIER x))",
                   Par::EF_NAME},
                  {"X + 1", {}, Op("OP_ADD \"+\"", "(IDENTIFIER x)", Int(1)), Par::EF_SIMPLE},
                  {"X = 1", {}, Op("OP_EQ \"=\"", "(IDENTIFIER x)", Int(1)), Par::EF_NON_SIMPLE},
                  {"T'(1)",
                   {},
                   "(QUALIFIED_EXPRESSION Expression=" + Int(1) + " Subtype_Mark=(IDENTIFIER t))",
                   Par::EF_SIMPLE},
                  {"(X)", {}, "(IDENTIFIER x)", Par::EF_SIMPLE},
                  // A name followed by what ends the expression keeps its form.
                  {"X)", {}, "(IDENTIFIER x)", Par::EF_SIMPLE_NAME, TOK_RIGHT_PAREN},
              });
}

TEST_F(Names_And_Expressions, Expression_Errors_And_Recovery) {
  // In this table, every failed expression leaves EF_SIMPLE. Messages such as "binary operator
  // expected" stand in the column just after the last good token: 1:2 for "A B", 1:7 for "A ** B
  // ** C". A range attribute as the left operand spoils the whole expression, but as the right
  // operand of "+" only that operand becomes the error node. "X + *" consumes the "*", while "X +
  // ;" leaves the ";" current.
  Check_Cases(
      Par::Ch4::Parse_Expression,
      {
          // Mixed logical operators: one report per change of operator; the
          // lines keep the messages apart.
          {"A AND B OR C",
           {"1:9: mixed logical operators in expression"},
           Op("OP_OR \"or\"", Op("OP_AND \"and\"", A, B), C),
           Par::EF_NON_SIMPLE},
          {"A AND B\nOR C\nOR D",
           {"2:1: mixed logical operators in expression"},
           Op("OP_OR \"or\"", Op("OP_OR \"or\"", Op("OP_AND \"and\"", A, B), C), "(IDENTIFIER d)"),
           Par::EF_NON_SIMPLE},
          {"A OR B\nOR C\nXOR D",
           {"3:1: mixed logical operators in expression"},
           Op("OP_XOR \"xor\"", Op("OP_OR \"or\"", Op("OP_OR \"or\"", A, B), C), "(IDENTIFIER d)"),
           Par::EF_NON_SIMPLE},
          {"A AND B\nAND THEN C",
           {"2:1: mixed logical operators in expression"},
           Op("AND_THEN", Op("OP_AND \"and\"", A, B), C),
           Par::EF_NON_SIMPLE},
          // Chained relations: the whole expression is skipped.
          {"A = B = C", {"1:7: unexpected relational operator"}, "<error>", Par::EF_SIMPLE},
          {"A <> B",
           {"1:3: \"<>\" should be \"/=\""},
           Op("OP_NE \"/=\"", A, B),
           Par::EF_NON_SIMPLE},
          // The second "**" is left to the simple expression.
          {"A ** B ** C", {"1:7: binary operator expected"}, "<error>", Par::EF_SIMPLE},
          {"1 ** 2 ** 3", {"1:7: binary operator expected"}, "<error>", Par::EF_SIMPLE},
          {"A B", {"1:2: binary operator expected"}, "<error>", Par::EF_SIMPLE},
          // At the start of the next line the operand ends the expression.
          {"A\nB", {}, A, Par::EF_SIMPLE, TOK_IDENTIFIER},
          {"(1).X", {"1:4: prefix for selection is not a name"}, "<error>", Par::EF_SIMPLE},
          {"X'RANGE + 1",
           {"1:2: range attribute cannot be used in expression"},
           "<error>",
           Par::EF_SIMPLE},
          {"1 + X'RANGE",
           {"1:6: range attribute cannot be used in expression"},
           Op("OP_ADD \"+\"", Int(1), "<error>"),
           Par::EF_SIMPLE},
          {"X IN T RANGE 1 .. 2",
           {"1:8: range constraint not allowed in membership test"},
           "<error>",
           Par::EF_SIMPLE},
          {"X IN T DIGITS 5",
           {"1:8: accuracy definition not allowed in membership test"},
           "<error>",
           Par::EF_SIMPLE},
          {"X IN T + 1", {"1:11: missing \"..\""}, "<error>", Par::EF_SIMPLE},
          // NOT without IN: IN is reported missing and T is a simple expression.
          {"X NOT T",
           {"1:6: missing \"in\""},
           Op("NOT_IN", "(IDENTIFIER x)", "(IDENTIFIER t)"),
           Par::EF_NON_SIMPLE},
          {"X + *", {"1:4: missing operand"}, "<error>", Par::EF_SIMPLE},
          {"X + ;", {"1:4: missing operand"}, "<error>", Par::EF_SIMPLE, TOK_SEMICOLON},
      });

  Check_Cases(
      Par::Ch4::Parse_Expression_No_Right_Paren,
      {{"A)", {"1:2: unexpected right parenthesis"}, "<error>", Par::EF_SIMPLE, TOK_RIGHT_PAREN}});
}

TEST_F(Names_And_Expressions, Range_Attributes) {
  const std::string X_Range = "(ATTRIBUTE_REFERENCE Attribute_Name=range Prefix=(IDENTIFIER x))";
  // Here a range attribute, with or without its argument, is a result of its own, marked by
  // EF_RANGE_ATTR; other expressions parse as usual.
  Check_Cases(Par::Ch4::Parse_Expression_Or_Range_Attribute,
              {
                  {"X'RANGE", {}, X_Range, Par::EF_RANGE_ATTR},
                  {"X'RANGE(2)",
                   {},
                   "(ATTRIBUTE_REFERENCE Expressions=[" + Int(2) +
                       "] Attribute_Name=range Prefix=(IDENTIFIER x))",
                   Par::EF_RANGE_ATTR},
                  {"X AND Y",
                   {},
                   Op("OP_AND \"and\"", "(IDENTIFIER x)", "(IDENTIFIER y)"),
                   Par::EF_NON_SIMPLE},
              });
  // The simple form stops before "..", leaving it current for the caller to build a range.
  Check_Cases(Par::Ch4::Parse_Simple_Expression_Or_Range_Attribute,
              {{"X'RANGE ..", {}, X_Range, Par::EF_RANGE_ATTR, TOK_DOT_DOT}});
}

TEST_F(Names_And_Expressions, Names) {
  const std::string P = "(IDENTIFIER p)";
  // A dereference, an operator symbol or a character literal as selector turns the form into
  // EF_NAME, while a character literal as prefix still gives EF_SIMPLE_NAME. A named association
  // makes a FUNCTION_CALL and positional ones an INDEXED_COMPONENT; a positional argument after a
  // named one is reported at itself and kept. A named attribute argument is reported at its "=>"
  // (1:11) and only its expression is kept. A slice may be indexed further.
  Check_Cases(
      Par::Ch4::Parse_Name,
      {
          {"P.Q.R",
           {},
           "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER r) Prefix=(SELECTED_COMPONENT "
           "Selector_Name=(IDENTIFIER q) Prefix=" +
               P + "))",
           Par::EF_SIMPLE_NAME},
          {"P.ALL.Q",
           {},
           "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER q) Prefix=(EXPLICIT_DEREFERENCE Prefix=" +
               P + "))",
           Par::EF_NAME},
          {"P.\"+\"",
           {},
           "(SELECTED_COMPONENT Selector_Name=(OPERATOR_SYMBOL \"+\" Strval=\"+\") Prefix=" + P +
               ")",
           Par::EF_NAME},
          {"P.'A'",
           {},
           "(SELECTED_COMPONENT Selector_Name=(CHARACTER_LITERAL 'A' Char_Literal_Value=65) "
           "Prefix=" +
               P + ")",
           Par::EF_NAME},
          // A character literal as the first component still takes selectors.
          {"'A'.B",
           {},
           "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER b) Prefix=(CHARACTER_LITERAL 'A' "
           "Char_Literal_Value=65))",
           Par::EF_SIMPLE_NAME},
          // The name ends after a character literal selector: "(" is left.
          {"X(1).'A'(2)",
           {},
           "(SELECTED_COMPONENT Selector_Name=(CHARACTER_LITERAL 'A' Char_Literal_Value=65) "
           "Prefix=(INDEXED_COMPONENT Expressions=[" +
               Int(1) + "] Prefix=(IDENTIFIER x)))",
           Par::EF_NAME,
           TOK_LEFT_PAREN},
          // A qualified expression and a range attribute are left to the
          // expression parser, the apostrophe current.
          {"T'(1)", {}, "(IDENTIFIER t)", Par::EF_SIMPLE_NAME, TOK_APOSTROPHE},
          {"X'RANGE", {}, "(IDENTIFIER x)", Par::EF_SIMPLE_NAME, TOK_APOSTROPHE},
          {"X(1)'RANGE",
           {},
           "(INDEXED_COMPONENT Expressions=[" + Int(1) + "] Prefix=(IDENTIFIER x))",
           Par::EF_NAME,
           TOK_APOSTROPHE},
          {"T'SIZE",
           {},
           "(ATTRIBUTE_REFERENCE Attribute_Name=size Prefix=(IDENTIFIER t))",
           Par::EF_NAME},
          {"T'Foo",
           {"1:3: unrecognized attribute \"Foo\""},
           "(ATTRIBUTE_REFERENCE Attribute_Name=foo Prefix=(IDENTIFIER t))",
           Par::EF_NAME},
          {"X'ACCESS",
           {},
           "(ATTRIBUTE_REFERENCE Attribute_Name=access Prefix=(IDENTIFIER x))",
           Par::EF_NAME},
          {"X'DIGITS",
           {},
           "(ATTRIBUTE_REFERENCE Attribute_Name=digits Prefix=(IDENTIFIER x))",
           Par::EF_NAME},
          {"X'DELTA",
           {},
           "(ATTRIBUTE_REFERENCE Attribute_Name=delta Prefix=(IDENTIFIER x))",
           Par::EF_NAME},
          {"X'FIRST(1 => 2)",
           {"1:11: named parameters not permitted for attributes"},
           "(ATTRIBUTE_REFERENCE Expressions=[" + Int(2) +
               "] Attribute_Name=first Prefix=(IDENTIFIER x))",
           Par::EF_NAME},
          {"P.ALL(1)'SIZE",
           {},
           "(ATTRIBUTE_REFERENCE Attribute_Name=size Prefix=(INDEXED_COMPONENT Expressions=[" +
               Int(1) + "] Prefix=(EXPLICIT_DEREFERENCE Prefix=" + P + ")))",
           Par::EF_NAME},
          {"A(1, 2)",
           {},
           "(INDEXED_COMPONENT Expressions=[" + Int(1) + ", " + Int(2) + "] Prefix=(IDENTIFIER a))",
           Par::EF_NAME},
          {"F(X => 1)",
           {},
           "(FUNCTION_CALL Name=(IDENTIFIER f) Parameter_Associations=[(PARAMETER_ASSOCIATION "
           "Selector_Name=(IDENTIFIER x) Explicit_Actual_Parameter=" +
               Int(1) + ")])",
           Par::EF_NAME},
          {"F(1, Y => 2)",
           {},
           "(FUNCTION_CALL Name=(IDENTIFIER f) Parameter_Associations=[" + Int(1) +
               ", (PARAMETER_ASSOCIATION Selector_Name=(IDENTIFIER y) Explicit_Actual_Parameter=" +
               Int(2) + ")])",
           Par::EF_NAME},
          {"F(X => 1, 2)",
           {"1:11: positional parameter association not allowed after named one"},
           "(FUNCTION_CALL Name=(IDENTIFIER f) Parameter_Associations=[(PARAMETER_ASSOCIATION "
           "Selector_Name=(IDENTIFIER x) Explicit_Actual_Parameter=" +
               Int(1) + "), " + Int(2) + "])",
           Par::EF_NAME},
          {"A(1 .. 3)",
           {},
           "(SLICE Prefix=(IDENTIFIER a) Discrete_Range=(RANGE Low_Bound=" + Int(1) +
               " High_Bound=" + Int(3) + "))",
           Par::EF_NAME},
          {"A(Index'RANGE)",
           {},
           "(SLICE Prefix=(IDENTIFIER a) Discrete_Range=(ATTRIBUTE_REFERENCE Attribute_Name=range "
           "Prefix=(IDENTIFIER index)))",
           Par::EF_NAME},
          {"A(Int RANGE 1 .. 3)",
           {},
           "(SLICE Prefix=(IDENTIFIER a) Discrete_Range=(SUBTYPE_INDICATION "
           "Constraint=(RANGE_CONSTRAINT Range_Expression=(RANGE Low_Bound=" +
               Int(1) + " High_Bound=" + Int(3) + ")) Subtype_Mark=(IDENTIFIER int)))",
           Par::EF_NAME},
          {"A(1 .. 3)(2)",
           {},
           "(INDEXED_COMPONENT Expressions=[" + Int(2) +
               "] Prefix=(SLICE Prefix=(IDENTIFIER a) Discrete_Range=(RANGE Low_Bound=" + Int(1) +
               " High_Bound=" + Int(3) + ")))",
           Par::EF_NAME},
          // A reserved word in identifier casing is a selector (with the
          // scanner's message).
          {"P.Body",
           {"1:3: reserved word \"body\" cannot be used as identifier"},
           "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER body) Prefix=" + P + ")",
           Par::EF_NAME},
      });
}

// A name the routine cannot finish, with the messages and the token left current after
// Error_Resync.
struct Failing_Name {
  std::string Text;
  Strings Messages;
  Token_Kind Token;
};

TEST_F(Names_And_Expressions, Names_That_Cannot_Go_On) {
  // Each message stands where the name goes wrong: at a selector or designator that is not one, at
  // the comma of a second slice dimension (1:9), just after "2" when the ")" is missing, and at
  // RANGE when its prefix B + 1 is no subtype mark.
  const std::vector<Failing_Name> Cases = {
      {"P. 123", {"1:3: selector expected"}, TOK_INTEGER_LITERAL},
      {"X'123", {"1:3: attribute designator expected"}, TOK_INTEGER_LITERAL},
      {"A(1 .. 2, 3)", {"1:9: slice cannot have more than one dimension"}, TOK_COMMA},
      {"A(1 .. 2 WITH", {"1:9: missing \")\""}, TOK_WITH},
      {"A(B + 1 RANGE 1 .. 2)", {"1:9: subtype mark must precede \"range\""}, TOK_RANGE},
  };
  for (const Failing_Name &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, Par::Ch4::Parse_Name);
    // Every case raises Error_Resync and leaves the offending token current for the caller's skip.
    EXPECT_TRUE(R.Resync);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, C.Token);
  }

  // Anything but an identifier, operator symbol or character literal.
  Errout::Initialize();
  // X is scanned past so that the literal is current; the message stands just after X.
  Snippet R = Parse("X 1", [] {
    Scn::Scan();
    return Par::Ch4::Parse_Name();
  });
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:2: name expected"}));
}

TEST_F(Names_And_Expressions, Reserved_Word_Selector_Is_Reported_Once) {
  Snippet R = Parse("P.Body\nQ.Body", [] {
    Par::Ch4::Parse_Name();
    return Par::Ch4::Parse_Name();
  });
  // Only the first occurrence is reported, unlike Parse_Defining_Identifier, which reports each
  // one; the second name still takes "body" as its selector.
  EXPECT_EQ(R.Messages, (Strings{"1:3: reserved word \"body\" cannot be used as identifier"}));
  EXPECT_EQ(R.Tree(), "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER body) Prefix=(IDENTIFIER q))");
}

// A case with an empty Tree is expected to raise.
struct Qualified_Case {
  std::string Text;
  Routine Parse_Routine;
  Strings Messages;
  std::string Tree; // empty when the routine throws Error_Resync
};

TEST_F(Names_And_Expressions, Qualified_Names) {
  const std::string Plus = "(OPERATOR_SYMBOL \"+\" Strval=\"+\")";
  const std::string P_Plus =
      "(SELECTED_COMPONENT Selector_Name=" + Plus + " Prefix=(IDENTIFIER p))";
  // Parse_Qualified_Identifier returns Error_Node when a selector is not an identifier, and its
  // _Or_Raise variant gives the same message but raises. The subprogram-name routine also accepts
  // an operator symbol as the last selector, but not a parenthesis.
  const std::vector<Qualified_Case> Cases = {
      {"\"+\"", Par::Ch4::Parse_Qualified_Subprogram_Name, {}, Plus},
      {"P.\"+\"", Par::Ch4::Parse_Qualified_Subprogram_Name, {}, P_Plus},
      {"A.B.C",
       Par::Ch4::Parse_Qualified_Identifier,
       {},
       "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER c) Prefix=(SELECTED_COMPONENT "
       "Selector_Name=(IDENTIFIER b) Prefix=(IDENTIFIER a)))"},
      // An operator symbol only before a dot.
      {"\"+\".Q",
       Par::Ch4::Parse_Qualified_Identifier,
       {},
       "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER q) Prefix=" + Plus + ")"},
      {"P.\"+\"", Par::Ch4::Parse_Qualified_Identifier, {"1:3: identifier expected"}, "<error>"},
      {"P.\"+\"", Par::Ch4::Parse_Qualified_Identifier_Or_Raise, {"1:3: identifier expected"}, ""},
      {"P.(1)", Par::Ch4::Parse_Qualified_Identifier, {"1:3: identifier expected"}, "<error>"},
      {"P.(1)", Par::Ch4::Parse_Qualified_Subprogram_Name, {"1:3: identifier expected"}, "<error>"},
      {"P.(1)", Par::Ch4::Parse_Qualified_Identifier_Or_Raise, {"1:3: identifier expected"}, ""},
  };
  for (const Qualified_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, C.Parse_Routine);
    EXPECT_EQ(R.Messages, C.Messages);
    // A case raises exactly when it has no expected tree.
    EXPECT_EQ(R.Resync, C.Tree.empty());
    if (!C.Tree.empty()) {
      EXPECT_EQ(R.Tree(), C.Tree);
    }
  }
}

TEST_F(Names_And_Expressions, Parenthesized_Expressions_Count_Their_Parentheses) {
  struct Paren_Case {
    std::string Text;
    std::string Tree;
    int Paren_Count;
  };
  // Parentheses add to the node's count without adding nodes. The count stops at 3, so four pairs
  // around A still read 3.
  const std::vector<Paren_Case> Cases = {
      {"(A)", A, 1},           {"((A))", A, 2},
      {"((((A))))", A, 3},     {"(A + 1)", Op("OP_ADD \"+\"", A, Int(1)), 1},
      {"(NULL)", "(NULL)", 1},
  };
  for (const Paren_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Snippet R = Parse(C.Text, Par::Ch4::Parse_Expression);
    EXPECT_EQ(R.Messages, Strings{});
    ASSERT_EQ(R.Tree(), C.Tree);
    // Paren_Count is read from the inner node itself: (A + 1) gives an OP_ADD with count 1.
    EXPECT_EQ(Atree::Paren_Count(R.Result), C.Paren_Count);
  }
}

TEST_F(Names_And_Expressions, Aggregates) {
  const std::string Assoc_1_A =
      "(COMPONENT_ASSOCIATION Choices=[" + Int(1) + "] Expression=" + A + ")";
  // Positional components go to Expressions and named ones to Component_Associations, each in the
  // order given. A positional component after a named one is reported at 1:11 and still placed in
  // Expressions. Several expressions before WITH give Error_Node with ")" current. "(A, :=)" keeps
  // the aggregate built so far and leaves ":=" current. A qualified expression whose prefix is not
  // a subtype mark is reported at 1:1 and kept with an error mark.
  Check_Cases(
      Par::Ch4::Parse_Expression,
      {
          {"(A, B)", {}, "(AGGREGATE Expressions=[" + A + ", " + B + "])", Par::EF_SIMPLE},
          {"(1 => A)",
           {},
           "(AGGREGATE Component_Associations=[" + Assoc_1_A + "])",
           Par::EF_SIMPLE},
          {"(OTHERS => 0)",
           {},
           "(AGGREGATE Component_Associations=[(COMPONENT_ASSOCIATION Choices=[(OTHERS_CHOICE)] "
           "Expression=" +
               Int(0) + ")])",
           Par::EF_SIMPLE},
          {"(A, 2 => B)",
           {},
           "(AGGREGATE Expressions=[" + A +
               "] Component_Associations=[(COMPONENT_ASSOCIATION Choices=[" + Int(2) +
               "] Expression=" + B + ")])",
           Par::EF_SIMPLE},
          {"(1 => A, B)",
           {"1:11: \"=>\" expected (positional association cannot follow named association"},
           "(AGGREGATE Expressions=[" + B + "] Component_Associations=[" + Assoc_1_A + "])",
           Par::EF_SIMPLE},
          {"(1 | 2 => A)",
           {},
           "(AGGREGATE Component_Associations=[(COMPONENT_ASSOCIATION Choices=[" + Int(1) + ", " +
               Int(2) + "] Expression=" + A + ")])",
           Par::EF_SIMPLE},
          {"(1 .. 2 => A)",
           {},
           "(AGGREGATE Component_Associations=[(COMPONENT_ASSOCIATION Choices=[(RANGE Low_Bound=" +
               Int(1) + " High_Bound=" + Int(2) + ")] Expression=" + A + ")])",
           Par::EF_SIMPLE},
          {"(A, OTHERS => B)",
           {},
           "(AGGREGATE Expressions=[" + A +
               "] Component_Associations=[(COMPONENT_ASSOCIATION Choices=[(OTHERS_CHOICE)] "
               "Expression=" +
               B + ")])",
           Par::EF_SIMPLE},
          // Range attributes as the choices of later associations too.
          {"(T'RANGE => 0, U'RANGE => 1)",
           {},
           "(AGGREGATE Component_Associations=[(COMPONENT_ASSOCIATION "
           "Choices=[(ATTRIBUTE_REFERENCE Attribute_Name=range Prefix=(IDENTIFIER t))] "
           "Expression=" +
               Int(0) +
               "), (COMPONENT_ASSOCIATION "
               "Choices=[(ATTRIBUTE_REFERENCE Attribute_Name=range Prefix=(IDENTIFIER u))] "
               "Expression=" +
               Int(1) + ")])",
           Par::EF_SIMPLE},
          {"(NULL RECORD)", {}, "(AGGREGATE +Null_Record_Present)", Par::EF_SIMPLE},
          {"(P WITH X => 1)",
           {},
           "(EXTENSION_AGGREGATE Ancestor_Part=(IDENTIFIER p) "
           "Component_Associations=[(COMPONENT_ASSOCIATION Choices=[(IDENTIFIER x)] Expression=" +
               Int(1) + ")])",
           Par::EF_SIMPLE},
          {"(P WITH 1, 2)",
           {},
           "(EXTENSION_AGGREGATE Expressions=[" + Int(1) + ", " + Int(2) +
               "] Ancestor_Part=(IDENTIFIER p))",
           Par::EF_SIMPLE},
          {"(P WITH NULL RECORD)",
           {},
           "(EXTENSION_AGGREGATE Ancestor_Part=(IDENTIFIER p) +Null_Record_Present)",
           Par::EF_SIMPLE},
          {"(A, B WITH C => 1)",
           {"1:7: \"with\" must be preceded by single expression in extension aggregate"},
           "<error>",
           Par::EF_SIMPLE,
           TOK_RIGHT_PAREN},
          // A ";" after the first expression: a parenthesised expression
          // whose ")" is missing.
          {"(A;)", {"1:3: missing \")\""}, A, Par::EF_SIMPLE, TOK_SEMICOLON},
          {"(A, :=)",
           {"1:4: expecting expression or component association"},
           "(AGGREGATE Expressions=[" + A + "])",
           Par::EF_SIMPLE,
           TOK_COLON_EQUAL},
          {"T'(1, 2)",
           {},
           "(QUALIFIED_EXPRESSION Expression=(AGGREGATE Expressions=[" + Int(1) + ", " + Int(2) +
               "]) Subtype_Mark=(IDENTIFIER t))",
           Par::EF_SIMPLE},
          {"X(1)'(2)",
           {"1:1: subtype mark expected"},
           "(QUALIFIED_EXPRESSION Expression=" + Int(2) + " Subtype_Mark=<error>)",
           Par::EF_SIMPLE},
      });
}

TEST_F(Names_And_Expressions, Primaries) {
  Check_Cases(
      Par::Ch4::Parse_Primary,
      {
          {"NULL", {}, "(NULL)", Par::EF_SIMPLE_NAME},
          {"1.5", {}, "(REAL_LITERAL Realval=3/2)", Par::EF_SIMPLE_NAME},
          {"\"ab\"", {}, "(STRING_LITERAL Strval=\"ab\")", Par::EF_SIMPLE_NAME},
          {"NEW T", {}, "(ALLOCATOR Expression=(IDENTIFIER t))", Par::EF_SIMPLE_NAME},
          {"NEW T'(5)",
           {},
           "(ALLOCATOR Expression=(QUALIFIED_EXPRESSION Expression=" + Int(5) +
               " Subtype_Mark=(IDENTIFIER t)))",
           Par::EF_SIMPLE},
          {"NEW T(1 .. 5)",
           {},
           "(ALLOCATOR Expression=(SUBTYPE_INDICATION Constraint=(INDEX_OR_DISCRIMINANT_CONSTRAINT "
           "Constraints=[(RANGE Low_Bound=" +
               Int(1) + " High_Bound=" + Int(5) + ")]) Subtype_Mark=(IDENTIFIER t)))",
           Par::EF_SIMPLE},
          {"NEW P.T'Class'(X)",
           {},
           "(ALLOCATOR Expression=(QUALIFIED_EXPRESSION Expression=(IDENTIFIER x) "
           "Subtype_Mark=(ATTRIBUTE_REFERENCE Attribute_Name=class Prefix=(SELECTED_COMPONENT "
           "Selector_Name=(IDENTIFIER t) Prefix=(IDENTIFIER p)))))",
           Par::EF_SIMPLE_NAME},
          {"T'(1)",
           {},
           "(QUALIFIED_EXPRESSION Expression=" + Int(1) + " Subtype_Mark=(IDENTIFIER t))",
           Par::EF_SIMPLE},
          {"T'RANGE",
           {"1:2: range attribute cannot be used in expression"},
           "<error>",
           Par::EF_SIMPLE_NAME},
          // A reserved word in identifier casing is taken for an identifier.
          {"Body",
           {"1:1: reserved word \"body\" cannot be used as identifier"},
           "(IDENTIFIER body)",
           Par::EF_SIMPLE_NAME},
          // Pragmas are dropped.
          {"PRAGMA Foo; 3", {"1:1: pragma not allowed here"}, Int(3), Par::EF_SIMPLE_NAME},
      });

  Errout::Initialize();
  // Two scans make ";" current. A primary cannot start there, so the routine reports at 1:4, just
  // after "+", and raises.
  Snippet R = Parse("X + ;", [] {
    Scn::Scan();
    Scn::Scan();
    return Par::Ch4::Parse_Primary();
  });
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:4: missing operand"}));
}

TEST_F(Names_And_Expressions, Element_Beginning_A_Choice_List_Is_Parsed_Once) {
  // ((((A => 1) => 1) => 1) ...): each aggregate is the first choice of the
  // enclosing one. Parsing a choice again once it is known to be one would
  // make nodes by the million here.
  constexpr int Depth = 16;
  // The text is 16 "(", then "A", then 16 " => 1)". Each aggregate's first element turns out to be
  // a choice only at the "=>" that follows it.
  std::string Text(Depth, '(');
  Text += "A";
  for (int I = 0; I < Depth; I++)
    Text += " => 1)";
  const Node_Id Before = Atree::Nodes.Last();
  Snippet R = Parse(Text, Par::Ch4::Parse_Expression);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(Atree::Kind(R.Result), N_AGGREGATE);
  EXPECT_EQ(R.Token, TOK_EOF);
  // The count must stay linear in Depth: fewer than 20 new nodes a level, so fewer than 320 here.
  EXPECT_LT(Atree::Nodes.Last() - Before, 20 * Depth);
}

TEST_F(Names_And_Expressions, Aggregate_Where_Only_An_Aggregate_May_Stand) {
  // Where only an aggregate may stand, a single parenthesised expression is reported at its "("
  // and gives Error_Node, while two components are accepted.
  Snippet R = Parse("(A)", Par::Ch4::Parse_Aggregate);
  EXPECT_EQ(R.Messages, (Strings{"1:1: aggregate may not have single positional component"}));
  EXPECT_EQ(R.Tree(), "<error>");

  Errout::Initialize();
  R = Parse("(A, B)", Par::Ch4::Parse_Aggregate);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Tree(), "(AGGREGATE Expressions=[" + A + ", " + B + "])");
}

TEST_F(Names_And_Expressions, Extension_Aggregate_Under_Ada_83) {
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Snippet R = Parse("(P WITH X => 1)", Par::Ch4::Parse_Expression);
  // The extension aggregate is reported at WITH (1:4), yet the node is still built.
  EXPECT_EQ(R.Messages, (Strings{"1:4: (Ada 83) extension aggregate not allowed"}));
  EXPECT_EQ(Atree::Kind(R.Result), N_EXTENSION_AGGREGATE);
}

TEST_F(Names_And_Expressions, Style_Checks_Of_Operators_And_Attribute_Names) {
  struct Style_Case {
    std::string Text;
    Strings Messages;
  };
  // The operators of a simple expression that starts with a name are
  // checked; those after another operand are not.
  const std::vector<Style_Case> Cases = {
      {"A+B", {"1:1: (style) space required"}},
      {"A*B", {"1:1: (style) space required"}},
      {"1+B", {}},
      {"A<B", {"1:1: (style) space required"}},
      {"X'size", {"1:3: (style) bad capitalization, mixed case required"}},
      {"X'Size", {}},
  };
  for (const Style_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    // Style checks are switched on for each case, after its messages are reset and before its
    // parse.
    Options::Style_Checks_Active = true;
    Snippet R = Parse(C.Text, Par::Ch4::Parse_Expression);
    // The "space required" messages stand at column 1, where the name begins; the attribute-casing
    // message stands at the attribute name, 1:3.
    EXPECT_EQ(R.Messages, C.Messages);
  }
}

// --- Deep nesting -----------------------------------------------------------------------
// The front end runs on a thread with a 512 MB stack; the deep cases run on
// one too.

constexpr size_t Front_End_Stack_Size = size_t(512) << 20;

// Levels times Open, then X, then levels times ")", forty brackets a line
// (a line of its own for X).
std::string Nested(int Levels, const std::string &Open, const std::string &X) {
  // For Levels 41 and Open "(", the text is 40 "(" and a newline, one more "(", then "\nA\n", then
  // 40 ")" and a newline, then one ")". With a one-character Open, the I-th opener counted from 0
  // sits on line I / 40 + 1, column I % 40 + 1.
  std::string Text;
  for (int I = 0; I < Levels; I++) {
    Text += Open;
    if (I % 40 == 39) Text += '\n';
  }
  Text += '\n' + X + '\n';
  for (int I = 0; I < Levels; I++) {
    Text += ')';
    if (I % 40 == 39) Text += '\n';
  }
  return Text;
}

// What a parse on the big stack left behind.
std::string Deep_Text;
// Filled by Parse_Deep_Text on the large-stack thread and read by the tests after Run_With_Stack
// returns.
Snippet Deep_Result;
Node_Kind Deep_Kind;
int Deep_Paren_Count;

void Parse_Deep_Text() {
  Deep_Result = Parser_Test::Harness::Parse(Deep_Text, Par::Ch4::Parse_Expression);
  Deep_Kind = Atree::Kind(Deep_Result.Result);
  // Paren_Count is read only from a real node, and an error result counts as 0. Its kind is still
  // read, so an error shows as N_ERROR.
  Deep_Paren_Count = Deep_Result.Result == Error_Node ? 0 : Atree::Paren_Count(Deep_Result.Result);
}

TEST_F(Names_And_Expressions, Ten_Thousand_Nested_Parentheses) {
  // 10,000 levels make 250 lines of 40 "(" each. The count on A stays at 3 however deep the
  // parentheses go.
  Deep_Text = Nested(10'000, "(", "A");
  Host::Run_With_Stack(Parse_Deep_Text, Front_End_Stack_Size);
  EXPECT_EQ(Deep_Result.Messages, Strings{});
  EXPECT_EQ(Deep_Kind, N_IDENTIFIER);
  EXPECT_EQ(Deep_Paren_Count, 3);
  EXPECT_EQ(Deep_Result.Token, TOK_EOF);

  // Calls nest as deep.
  Errout::Initialize();
  // Each "F(" level becomes the argument of an indexed component. Nesting_Depth back at 0 shows
  // that every level undid its increment.
  Deep_Text = Nested(10'000, "F(", "A");
  Host::Run_With_Stack(Parse_Deep_Text, Front_End_Stack_Size);
  EXPECT_EQ(Deep_Result.Messages, Strings{});
  EXPECT_EQ(Deep_Kind, N_INDEXED_COMPONENT);
  EXPECT_EQ(Deep_Result.Token, TOK_EOF);
  EXPECT_EQ(Par::Nesting_Depth, 0);
}

TEST_F(Names_And_Expressions, Nesting_Beyond_The_Limit_Is_Reported_Not_Fatal) {
  // The level past the limit is reported at its "(" and skipped; the levels
  // around it close normally.
  Deep_Text = Nested(Par::Max_Nesting_Depth + 5, "(", "A");
  Host::Run_With_Stack(Parse_Deep_Text, Front_End_Stack_Size);
  const int Index = Par::Max_Nesting_Depth; // of the "(" past the limit, from 0
  EXPECT_EQ(Deep_Result.Messages,
            (Strings{std::to_string(Index / 40 + 1) + ":" + std::to_string(Index % 40 + 1) +
                     ": construct nested too deeply"}));
  // The result is the error node, with a single message and the whole text consumed; Nesting_Depth
  // returning to 0 shows the levels unwound.
  EXPECT_EQ(Deep_Kind, N_ERROR);
  EXPECT_EQ(Deep_Result.Token, TOK_EOF);
  EXPECT_EQ(Par::Nesting_Depth, 0);
}

} // namespace
