/*
 * Tests the chapter-three routines for subtype indications and marks, constraints, ranges,
 * discrete ranges, defining identifiers, initial expressions and discrete choice lists. Most tests
 * hand a table of cases to Check_Cases, which parses each text with fresh error state, checks its
 * messages, tree image and final token, and requires that no Error_Resync escaped. Cases that do
 * raise are tested one by one with Resync expected true. The helper functions build the expected
 * images in the order the tree printer writes fields.
 */
#include "parser_harness.h"

#include "parser/par_ch3.h"
#include "tree/atree.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Subtypes_And_Constraints : public Parser_Test::Harness {};

using Routine = Node_Id (*)();

// One snippet parsed by one routine.
struct Case {
  std::string Text;
  Strings Messages;
  std::string Tree;
  // Where the routine should leave the scanner; most snippets are read to their end.
  Token_Kind Token = TOK_EOF;
};

// Each case starts from Errout::Initialize so that messages of earlier cases are not counted, and
// SCOPED_TRACE labels any failure with the snippet text.
void Check_Cases(Routine Parse_Routine, const std::vector<Case> &Cases) {
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parser_Test::Harness::Parse(C.Text, Parse_Routine);
    EXPECT_FALSE(R.Resync);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Token, C.Token);
  }
}

// Image of an integer literal: for example, Int(32) gives "(INTEGER_LITERAL Intval=32)".
std::string Int(int V) { return "(INTEGER_LITERAL Intval=" + std::to_string(V) + ")"; }
std::string Range(const std::string &Low, const std::string &High) {
  return "(RANGE Low_Bound=" + Low + " High_Bound=" + High + ")";
}
std::string Range_Constraint(const std::string &Low, const std::string &High) {
  return "(RANGE_CONSTRAINT Range_Expression=" + Range(Low, High) + ")";
}
std::string Indication(const std::string &Mark, const std::string &Constraint) {
  // The printer lists Constraint before Subtype_Mark, so the constraint comes first here.
  return "(SUBTYPE_INDICATION Constraint=" + Constraint + " Subtype_Mark=" + Mark + ")";
}
// Index and discriminant constraints share one node kind; Elements is the already joined,
// comma-separated list of their images.
std::string Index_Constraint(const std::string &Elements) {
  return "(INDEX_OR_DISCRIMINANT_CONSTRAINT Constraints=[" + Elements + "])";
}
// Image of Prefix'RANGE for an identifier prefix, as printed by the tree dump.
std::string Range_Attribute(const std::string &Prefix) {
  return "(ATTRIBUTE_REFERENCE Attribute_Name=range Prefix=(IDENTIFIER " + Prefix + "))";
}

TEST_F(Subtypes_And_Constraints, Subtype_Indications) {
  // Without a constraint, the mark itself is returned ("Integer;" gives a bare identifier with ";"
  // left); with one, a SUBTYPE_INDICATION holds both mark and constraint.
  Check_Cases(
      Par::Ch3::Parse_Subtype_Indication,
      {
          {"Integer;", {}, "(IDENTIFIER integer)", TOK_SEMICOLON},
          {"Integer RANGE 1 .. 10;",
           {},
           Indication("(IDENTIFIER integer)", Range_Constraint(Int(1), Int(10))),
           TOK_SEMICOLON},
          {"P.T", {}, "(SELECTED_COMPONENT Selector_Name=(IDENTIFIER t) Prefix=(IDENTIFIER p))"},
          {"String(1 .. 10)",
           {},
           Indication("(IDENTIFIER string)", Index_Constraint(Range(Int(1), Int(10))))},
          {"Arr(1, N)",
           {},
           Indication("(IDENTIFIER arr)", Index_Constraint(Int(1) + ", (IDENTIFIER n)"))},
          {"Rec(D => 1)",
           {},
           Indication("(IDENTIFIER rec)",
                      Index_Constraint("(DISCRIMINANT_ASSOCIATION Selector_Names=[(IDENTIFIER d)] "
                                       "Expression=" +
                                       Int(1) + ")"))},
          {"Rec(A | B => 1, 2)",
           {},
           Indication("(IDENTIFIER rec)",
                      Index_Constraint("(DISCRIMINANT_ASSOCIATION Selector_Names=[(IDENTIFIER a), "
                                       "(IDENTIFIER b)] Expression=" +
                                       Int(1) + "), " + Int(2)))},
          {"Arr(Idx RANGE 1 .. 2, Idx'RANGE)",
           {},
           Indication(
               "(IDENTIFIER arr)",
               Index_Constraint(Indication("(IDENTIFIER idx)", Range_Constraint(Int(1), Int(2))) +
                                ", " + Range_Attribute("idx")))},
          // Reported, and taken for a subtype indication all the same (whose
          // mark is reported in turn).
          {"Arr(Idx + 1 RANGE 1 .. 2)",
           {"1:9: subtype mark expected", "1:13: subtype mark required before \"range\""},
           Indication("(IDENTIFIER arr)",
                      Index_Constraint(Indication("<error>", Range_Constraint(Int(1), Int(2)))))},
          {"Float DIGITS 5 RANGE 0.0 .. 1.0",
           {},
           Indication("(IDENTIFIER float)", "(DIGITS_CONSTRAINT Digits_Expression=" + Int(5) +
                                                " Range_Constraint=" +
                                                Range_Constraint("(REAL_LITERAL Realval=0/1)",
                                                                 "(REAL_LITERAL Realval=1/1)") +
                                                ")")},
          {"Fix DELTA 0.5",
           {},
           Indication("(IDENTIFIER fix)", "(DELTA_CONSTRAINT Delta_Expression=(REAL_LITERAL "
                                          "Realval=1/2))")},
          {"T'Base RANGE 1 .. 2",
           {},
           Indication("(ATTRIBUTE_REFERENCE Attribute_Name=base Prefix=(IDENTIFIER t))",
                      Range_Constraint(Int(1), Int(2)))},
          // A failed subtype mark is Error_Node; the scanner stays where the
          // check failed.
          {"T'Size",
           {"1:3: attribute \"Size\" may not be used in a subtype mark"},
           "<error>",
           TOK_IDENTIFIER},
          {"\"+\"", {"1:1: identifier expected"}, "<error>"},
      });
}

TEST_F(Subtypes_And_Constraints, Subtype_Indication_Placed_After_Its_Constraint) {
  Snippet R = Parse("Integer RANGE 1 .. 10;", Par::Ch3::Parse_Subtype_Indication);
  // Sloc 1:22 is the column of the ";" right after "10": the node is placed where its constraint
  // ends, not at "Integer".
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(R.Result)), "1:22");

  Errout::Initialize();
  // X is scanned past so that the literal is current; the message stands at column 2, just after
  // X, and the routine raises.
  R = Parse("X 1", [] {
    Scn::Scan();
    return Par::Ch3::Parse_Subtype_Indication();
  });
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:2: subtype indication expected"}));
}

TEST_F(Subtypes_And_Constraints, Subtype_Marks) {
  // Marks may chain attributes, and T'Class'Base nests one attribute reference in another. An
  // attribute such as Size, which a mark may not use, gives Error_Node and leaves its identifier
  // current, reported at 1:5 after the prefix P.T.
  Check_Cases(Par::Ch3::Parse_Subtype_Mark,
              {
                  {"T'Class'Base",
                   {},
                   "(ATTRIBUTE_REFERENCE Attribute_Name=base Prefix=(ATTRIBUTE_REFERENCE "
                   "Attribute_Name=class Prefix=(IDENTIFIER t)))"},
                  // An apostrophe before "(" is left for a qualified expression.
                  {"T'(1)", {}, "(IDENTIFIER t)", TOK_APOSTROPHE},
                  {"T'Class'(1)",
                   {},
                   "(ATTRIBUTE_REFERENCE Attribute_Name=class Prefix=(IDENTIFIER t))",
                   TOK_APOSTROPHE},
                  {"P.T'Size",
                   {"1:5: attribute \"Size\" may not be used in a subtype mark"},
                   "<error>",
                   TOK_IDENTIFIER},
              });

  Errout::Initialize();
  // The _Or_Raise variant gives the same message as Parse_Subtype_Mark but raises Error_Resync
  // instead of returning Error_Node.
  Snippet R = Parse("T'Size", Par::Ch3::Parse_Subtype_Mark_Or_Raise);
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:3: attribute \"Size\" may not be used in a subtype mark"}));
}

TEST_F(Subtypes_And_Constraints, Anonymous_Array_And_Record_Definitions) {
  // The anonymous array is reported at ARRAY, Empty is returned and the text is skipped up to the
  // ";". The record form below gives Error_Node instead and skips through END RECORD.
  Snippet R = Parse("ARRAY (1 .. 2) OF T;", Par::Ch3::Parse_Subtype_Mark);
  EXPECT_EQ(R.Messages, (Strings{"1:1: anonymous array definition not allowed here"}));
  EXPECT_EQ(R.Tree(), "<empty>");
  EXPECT_EQ(R.Token, TOK_SEMICOLON);

  Errout::Initialize();
  R = Parse("RECORD\n   X : T;\nEND RECORD;", Par::Ch3::Parse_Subtype_Indication);
  EXPECT_EQ(R.Messages, (Strings{"1:1: anonymous record definitions are not permitted"}));
  EXPECT_EQ(R.Tree(), "<error>");
  EXPECT_EQ(R.Token, TOK_SEMICOLON);
}

TEST_F(Subtypes_And_Constraints, Ranges) {
  // "1 .. A = B" keeps the relation as its high bound and reports it at the "=". "1 + 2" with no
  // ".." is reported at 1:6, just after the 2, and gives Error_Node.
  Check_Cases(
      Par::Ch3::Parse_Range,
      {
          {"1 .. 10", {}, Range(Int(1), Int(10))},
          {"1 .. A = B",
           {"1:8: this expression must be parenthesized"},
           Range(Int(1), "(OP_EQ \"=\" Left_Opnd=(IDENTIFIER a) Right_Opnd=(IDENTIFIER b))")},
          {"X'RANGE", {}, Range_Attribute("x")},
          {"1 + 2;", {"1:6: missing \"..\""}, "<error>", TOK_SEMICOLON},
      });

  // Unlike Parse_Range, a discrete range may be a bare subtype mark: "T LOOP" returns T and leaves
  // LOOP. An expression lacking ".." is returned after its message instead of Error_Node. "X(1)
  // RANGE" reports the name at 1:1 and RANGE at 1:6, then still builds an indication with an error
  // mark.
  Check_Cases(
      Par::Ch3::Parse_Discrete_Range,
      {
          {"1 .. 10", {}, Range(Int(1), Int(10))},
          {"T RANGE 1 .. 2", {}, Indication("(IDENTIFIER t)", Range_Constraint(Int(1), Int(2)))},
          {"T'RANGE", {}, Range_Attribute("t")},
          {"T LOOP", {}, "(IDENTIFIER t)", TOK_LOOP},
          {"X(1) RANGE 1 .. 2",
           {"1:1: subtype mark expected", "1:6: range must be preceded by subtype mark"},
           Indication("<error>", Range_Constraint(Int(1), Int(2)))},
          {"X + 1 LOOP",
           {"1:6: missing \"..\""},
           "(OP_ADD \"+\" Left_Opnd=(IDENTIFIER x) Right_Opnd=" + Int(1) + ")",
           TOK_LOOP},
      });
}

TEST_F(Subtypes_And_Constraints, Defining_Identifiers) {
  Snippet R = Parse("Count :", Par::Ch3::Parse_Defining_Identifier);
  EXPECT_EQ(R.Tree(), "(DEFINING_IDENTIFIER count)");
  EXPECT_EQ(R.Token, TOK_COLON);

  // A reserved word in identifier casing is reported at every declaration.
  Errout::Initialize();
  R = Parse("Body\nBody", [] {
    // Both calls report: a reserved word in identifier casing is reported at each defining
    // occurrence, and the second node is the result.
    Par::Ch3::Parse_Defining_Identifier();
    return Par::Ch3::Parse_Defining_Identifier();
  });
  EXPECT_EQ(R.Messages, (Strings{"1:1: reserved word \"body\" cannot be used as identifier",
                                 "2:1: reserved word \"body\" cannot be used as identifier"}));
  EXPECT_EQ(R.Tree(), "(DEFINING_IDENTIFIER body)");

  struct Failing {
    std::string Text;
    Strings Messages;
    Token_Kind Token;
  };
  for (const Failing &C : std::vector<Failing>{
           // A literal is passed; a keyword is left.
           {"1 :", {"1:1: identifier expected"}, TOK_COLON},
           {"X begin", {"1:2: identifier expected"}, TOK_BEGIN},
       }) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    R = Parse(C.Text, [] {
      // An identifier is skipped first so that "begin" is current in the second case, while the
      // literal of the first case is current from the start. The literal is consumed, leaving ":",
      // but the keyword stays current.
      if (Current_Token == TOK_IDENTIFIER) Scn::Scan();
      return Par::Ch3::Parse_Defining_Identifier();
    });
    EXPECT_TRUE(R.Resync);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, C.Token);
  }
}

TEST_F(Subtypes_And_Constraints, Initial_Expressions) {
  // False is for object declarations, true for discriminant specifications.
  Routine Object = [] { return Par::Ch3::Parse_Init_Expression_Opt(false); };
  Routine Discriminant = [] { return Par::Ch3::Parse_Init_Expression_Opt(true); };
  // "= 5" is corrected with a message and then recovered as described below. For an object, ":=
  // 1)" gives Error_Node with the stray ")" reported at 1:5 and left current.
  Check_Cases(Object,
              {
                  {":= 5;", {}, Int(5), TOK_SEMICOLON},
                  {";", {}, "<empty>", TOK_SEMICOLON},
                  // The "=" stays current, so the operand is missing
                  // (reported on the same line, hence dropped) and the
                  // expression is skipped.
                  {"= 5;", {"1:1: \"=\" should be \":=\""}, "<error>", TOK_SEMICOLON},
                  {":= 1)", {"1:5: unexpected right parenthesis"}, "<error>", TOK_RIGHT_PAREN},
              });
  // In a discriminant specification, the ")" that follows is left without a message and the
  // expression is returned.
  Check_Cases(Discriminant, {{":= 1)", {}, Int(1), TOK_RIGHT_PAREN}});
}

TEST_F(Subtypes_And_Constraints, Discrete_Choice_Lists) {
  // The list result is cast to Node_Id so that the routine fits Routine, and Tree() prints a list
  // in brackets.
  Routine Choices = [] { return static_cast<Node_Id>(Par::Ch3::Parse_Discrete_Choice_List()); };
  // Each choice keeps its own form: expression, range, subtype indication or OTHERS. A constraint
  // other than a range is reported and dropped, keeping the mark. A stray ")" ends the list at
  // once, giving an empty list with ")" current.
  Check_Cases(
      Choices,
      {
          {"1 | 3 .. 5 | T RANGE 1 .. 2 | OTHERS =>",
           {},
           "[" + Int(1) + ", " + Range(Int(3), Int(5)) + ", " +
               Indication("(IDENTIFIER t)", Range_Constraint(Int(1), Int(2))) +
               ", (OTHERS_CHOICE)]",
           TOK_ARROW},
          {"T'RANGE =>", {}, "[" + Range_Attribute("t") + "]", TOK_ARROW},
          // A slice is a name, not a constraint.
          {"T(1 .. 2) =>",
           {},
           "[(SLICE Prefix=(IDENTIFIER t) Discrete_Range=" + Range(Int(1), Int(2)) + ")]",
           TOK_ARROW},
          {"T DIGITS 5 =>",
           {"1:3: the only constraint allowed here is a range constraint"},
           "[(IDENTIFIER t)]",
           TOK_ARROW},
          {"1 .. A = B =>",
           {"1:8: this expression must be parenthesized"},
           "[" + Range(Int(1), "(OP_EQ \"=\" Left_Opnd=(IDENTIFIER a) Right_Opnd=(IDENTIFIER b))") +
               "]",
           TOK_ARROW},
          {"A = B =>",
           {},
           "[(OP_EQ \"=\" Left_Opnd=(IDENTIFIER a) Right_Opnd=(IDENTIFIER b))]",
           TOK_ARROW},
          {"A) =>", {"1:2: unexpected right parenthesis"}, "[]", TOK_RIGHT_PAREN},
      });
}

TEST_F(Subtypes_And_Constraints, Non_Simple_Expressions_Under_Ada_83) {
  // Both option flags are set for Ada 83, so the relation that the earlier choice-list table
  // accepts unparenthesised is now reported at its "=".
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Snippet R = Parse("A = B =>",
                    [] { return static_cast<Node_Id>(Par::Ch3::Parse_Discrete_Choice_List()); });
  EXPECT_EQ(R.Messages, (Strings{"1:3: (Ada 83) this expression must be parenthesized"}));

  // A choice given up at ")" is not checked again.
  Errout::Initialize();
  R = Parse("A = B) =>",
            [] { return static_cast<Node_Id>(Par::Ch3::Parse_Discrete_Choice_List()); });
  EXPECT_EQ(R.Messages, (Strings{"1:6: unexpected right parenthesis"}));

  Errout::Initialize();
  // Under Ada 83, a relation used as the digits expression is reported at its "=", column 16.
  R = Parse("Float DIGITS A = B", Par::Ch3::Parse_Subtype_Indication);
  EXPECT_EQ(R.Messages, (Strings{"1:16: (Ada 83) this expression must be parenthesized"}));
}

} // namespace
