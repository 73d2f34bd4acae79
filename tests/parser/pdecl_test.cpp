// Type declarations and definitions, object declarations, declarative parts,
// formal parts and return statements.
#include "parser_harness.h"

#include "driver/options.h"
#include "parser/par_ch3.h"
#include "parser/par_ch6.h"
#include "tree/atree.h"
#include "tree/nlists.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

// Test fixture for the declaration-parsing tests; it adds only a switch into Ada 83 mode on top of
// the shared parser harness, and each test that needs the older language calls it before its first
// Parse.
class Declarations : public Parser_Test::Harness {
protected:
  // Parse under -83 (set before the first token is scanned).
  static void Ada_83() {
    // All three flags are set together so the parser sees one consistent language mode: 83
    // requested, 83 mode on, 95 mode off.
    Options::Ada_83_Requested = true;
    Options::Ada_83_Mode = true;
    Options::Ada_95_Mode = false;
  }
};

// One table-driven case: source text, the expected messages in the order they are issued, and the
// expected printed tree.
struct Case {
  // Source text handed to the harness; "\n" starts a new line, so message positions such as "3:1"
  // count lines from 1.
  std::string Text;
  // Each message is "line:column: text", and the column is the 1-based position of the token the
  // parser blamed.
  Strings Messages;
  // Printed form of the result: a node as "(KIND fields)", a list as "[...]", a set flag as
  // "+Name" and an absent required child as "<error>".
  std::string Tree;
};

// Parses each case with Routine in a fresh run and compares messages and
// tree; the whole text must have been consumed.
template <typename F> void Check_Cases(const std::vector<Case> &Cases, F Routine) {
  // Every case runs the same five checks, so a table may hold only inputs the routine consumes
  // completely without resynchronizing.
  for (const Case &C : Cases) {
    // Adds the case's source text to any failure report, so a failure inside the loop shows which
    // row of the table it came from.
    SCOPED_TRACE(C.Text);
    // Resets the error-message state before each case; the single tests below do the same before
    // every second Parse in one body.
    Errout::Initialize();
    Snippet R = Parser_Test::Harness::Parse(C.Text, Routine);
    // Resync would mean the parser skipped tokens to recover, so each case must be handled by
    // local repair alone.
    EXPECT_FALSE(R.Resync);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Tree(), C.Tree);
    // TOK_EOF proves the routine consumed the whole snippet, including the final ";", and did not
    // stop early.
    EXPECT_EQ(R.Token, TOK_EOF);
    // A zero Scope_Last checks that every scope entry opened while parsing was closed again, so no
    // nesting state carries over.
    EXPECT_EQ(R.Scope_Last, 0);
  }
}

// --- Type and subtype declarations ---------------------------------------------------

TEST_F(Declarations, Type_Declarations) {
  // Worked example for the first row: in "type T = range" the "=" is at column 8, which is where
  // "missing is" is reported, and the tree is built as if IS had been written.
  Check_Cases(
      {
          // "=" for IS.
          {"type T = range 1 .. 10;",
           {"1:8: missing \"is\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(SIGNED_INTEGER_TYPE_DEFINITION Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=10)))"},
          {"type T;",
           {},
           "(INCOMPLETE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t))"},
          {"type T (D : Integer);",
           {},
           "(INCOMPLETE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Discriminant_Specifications=[(DISCRIMINANT_SPECIFICATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER d) Discriminant_Type=(IDENTIFIER integer))])"},
          {"type T (<>);",
           {},
           "(INCOMPLETE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "+Unknown_Discriminants_Present)"},
          {"type T is tagged limited private;",
           {},
           "(PRIVATE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) +Tagged_Present "
           "+Limited_Present)"},
          {"type T is abstract tagged private;",
           {},
           "(PRIVATE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "+Abstract_Present +Tagged_Present)"},
          {"type T is limited private;",
           {},
           "(PRIVATE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "+Limited_Present)"},
          // The misplaced TAGGED has no effect.
          {"type T is limited tagged record\n   null;\nend record;",
           {"1:19: \"tagged\" must come before \"limited\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST "
           "Component_Items=[] +Null_Present) +Limited_Present))"},
          {"type T is tagged abstract null record;",
           {"1:18: \"abstract\" must come before \"tagged\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(RECORD_DEFINITION +Abstract_Present +Null_Present "
           "+Tagged_Present))"},
          {"type T is abstract new P with private;",
           {},
           "(PRIVATE_EXTENSION_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Subtype_Indication=(IDENTIFIER p) +Abstract_Present)"},
          {"type T is new P with limited private;",
           {"1:22: \"limited\" keyword not allowed in private extension"},
           "(PRIVATE_EXTENSION_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Subtype_Indication=(IDENTIFIER p))"},
          {"type T is abstract new P with null record;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(DERIVED_TYPE_DEFINITION Record_Extension_Part=(RECORD_DEFINITION "
           "+Null_Present) Subtype_Indication=(IDENTIFIER p) +Abstract_Present))"},
          {"type T is new abstract P;",
           {"1:15: \"abstract\" must come before \"new\", not after"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(DERIVED_TYPE_DEFINITION Subtype_Indication=(IDENTIFIER p)))"},
          {"type T is abstract range 1 .. 10;",
           {"1:11: \"abstract\" not allowed here, ignored"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(SIGNED_INTEGER_TYPE_DEFINITION Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=10)))"},
          {"type T is abstract limited private;",
           {"1:19: \"tagged\" expected"},
           "(PRIVATE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "+Abstract_Present +Limited_Present)"},
          {"type T (<>) is range 1 .. 10;",
           {"1:8: Full type declaration cannot have unknown discriminants"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(SIGNED_INTEGER_TYPE_DEFINITION Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=10)))"},
          {"type T is aliased range 1 .. 2;",
           {"1:11: \"aliased\" not allowed in type definition"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(SIGNED_INTEGER_TYPE_DEFINITION Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=2)))"},
          // NEW missing: the identifier stands on the line of IS.
          {"type T is Integer;",
           {"1:10: missing \"new\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(DERIVED_TYPE_DEFINITION Subtype_Indication=(IDENTIFIER integer)))"},
          // RECORD missing: the identifier begins a line indented past TYPE.
          {"type T is\n   A : Integer;\nend record;",
           {"1:10: missing \"record\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST "
           "Component_Items=[(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Subtype_Indication=(IDENTIFIER integer))])))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// The parser uses layout to decide what follows a bare IS: a line starting at TYPE's column is
// taken as a new declaration, not as a definition.
TEST_F(Declarations, Type_Definition_Missing) {
  // An identifier at the indentation of TYPE begins the next declaration.
  Snippet R = Parse("type T is\nX : Integer;", Par::Ch3::Parse_Type_Declaration);
  // The message is placed just after IS (column 10), while the definition child prints as <error>
  // in the tree.
  EXPECT_EQ(R.Messages, (Strings{"1:10: type definition expected"}));
  EXPECT_EQ(R.Tree(), "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
                      "Type_Definition=<error>)");
  // No tokens are consumed past IS; X is left as the current token so the caller can parse "X :
  // Integer;" next.
  EXPECT_EQ(R.Token, TOK_IDENTIFIER);
  EXPECT_EQ(R.Token_Position, "2:1");

  // Any other token cannot begin a definition.
  Errout::Initialize();
  // Here "5" stands on the same line, so the parser cannot treat it as the start of the next item
  // and must resynchronize instead.
  R = Parse("type T is 5;", Par::Ch3::Parse_Type_Declaration);
  // Unlike the layout case, this path sets Resync; the message text is the same in both cases.
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:10: type definition expected"}));
}

// Checks location and parent links that the printed tree does not show.
TEST_F(Declarations, Private_Extension_Is_Located_At_Type) {
  Snippet R = Parse("type T is new P with private;", Par::Ch3::Parse_Type_Declaration);
  // ASSERT rather than EXPECT, since the Subtype_Indication accessor below is only meaningful on a
  // private extension node.
  ASSERT_EQ(Atree::Kind(R.Result), N_PRIVATE_EXTENSION_DECLARATION);
  // The node's location is the TYPE keyword at 1:1, not NEW or WITH.
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(R.Result)), "1:1");
  // The subtype indication's parent link must point back at the declaration, so a walk up the tree
  // from the child reaches it.
  EXPECT_EQ(Atree::Parent(Sinfo::Subtype_Indication(R.Result)), R.Result);
}

// Under Ada 83 each Ada 95 keyword is reported, but the tree still carries its flag, so later
// phases see the same structure in both modes.
TEST_F(Declarations, Ada_95_Type_Keywords_Under_Ada_83) {
  // Must run before Check_Cases, since the mode is read as the first token is scanned.
  Ada_83();
  Check_Cases(
      {
          {"type T is tagged record\n   null;\nend record;",
           {"1:11: (Ada 83) keyword \"tagged\" cannot be used"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST "
           "Component_Items=[] +Null_Present) +Tagged_Present))"},
          {"type T is abstract new P with null record;",
           {"1:11: (Ada 83) keyword \"abstract\" cannot be used"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(DERIVED_TYPE_DEFINITION Record_Extension_Part=(RECORD_DEFINITION "
           "+Null_Present) Subtype_Indication=(IDENTIFIER p) +Abstract_Present))"},
          {"type T is limited record\n   null;\nend record;",
           {"1:11: (Ada 83) limited record declaration not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST "
           "Component_Items=[] +Null_Present) +Limited_Present))"},
          {"type T (<>) is private;",
           {"1:9: (Ada 83) unknown discriminant not allowed"},
           "(PRIVATE_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "+Unknown_Discriminants_Present)"},
          {"type T (D : access R) is null record;",
           {"1:13: (Ada 83) access discriminant not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(RECORD_DEFINITION +Null_Present) "
           "Discriminant_Specifications=[(DISCRIMINANT_SPECIFICATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER d) Discriminant_Type=(ACCESS_DEFINITION "
           "Subtype_Mark=(IDENTIFIER r)))])"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// A list "D1, D2 : T := F" yields one specification per name; the second one is parsed again from
// the text after the colon, so it gets new nodes instead of sharing the first one's.
TEST_F(Declarations, Discriminant_Groups) {
  // Each name of a group gets its own specification, parsed anew from the
  // text after the colon.
  Snippet R =
      Parse("(D1, D2 : Integer := F; E : access T)", Par::Ch3::Parse_Known_Discriminant_Part_Opt);
  // Strings{} with no braces around it is an empty list: the group parses without any message.
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Tree(), "[(DISCRIMINANT_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER d1) "
                      "Discriminant_Type=(IDENTIFIER integer) Expression=(IDENTIFIER f) "
                      "+More_Ids), "
                      "(DISCRIMINANT_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER d2) "
                      "Discriminant_Type=(IDENTIFIER integer) Expression=(IDENTIFIER f) "
                      "+Prev_Ids), "
                      "(DISCRIMINANT_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER e) "
                      "Discriminant_Type=(ACCESS_DEFINITION Subtype_Mark=(IDENTIFIER t)))]");
  // Walks the first two members of the returned discriminant list: D1 and D2.
  Node_Id First = Nlists::First(R.Result);
  Node_Id Second = Nlists::Next(First);
  // Distinct node ids for Expression and Discriminant_Type show that each name received its own
  // subtree rather than a shared pointer.
  EXPECT_NE(Sinfo::Expression(First), Sinfo::Expression(Second));
  EXPECT_NE(Sinfo::Discriminant_Type(First), Sinfo::Discriminant_Type(Second));
  // Located at the first name of the group.
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(Second)), "1:2");
  // The closing ")" was consumed, which leaves the snippet at EOF.
  EXPECT_EQ(R.Token, TOK_EOF);

  // A discriminant type must be a bare subtype mark; the range constraint is reported and dropped.
  R = Parse("(D : Integer range 1 .. 2)", Par::Ch3::Parse_Known_Discriminant_Part_Opt);
  // Column 14 is RANGE in "(D : Integer range": "(" is at 1, D at 2, the colon at 4 and "Integer"
  // at 6 to 12.
  EXPECT_EQ(R.Messages, (Strings{"1:14: constraint not allowed here"}));
  // Only the mark Integer survives as Discriminant_Type; the bounds 1 .. 2 do not appear anywhere
  // in the tree.
  EXPECT_EQ(R.Tree(), "[(DISCRIMINANT_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
                      "Discriminant_Type=(IDENTIFIER integer))]");
}

TEST_F(Declarations, Subtype_Declarations) {
  // NEW is accepted after IS in a subtype declaration only so it can be reported at column 14 and
  // skipped; the result is a plain subtype of Integer.
  Check_Cases(
      {
          {"subtype S is Integer range 1 .. 2;",
           {},
           "(SUBTYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER s) "
           "Subtype_Indication=(SUBTYPE_INDICATION Constraint=(RANGE_CONSTRAINT "
           "Range_Expression=(RANGE Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=2))) Subtype_Mark=(IDENTIFIER integer)))"},
          {"subtype S is new Integer;",
           {"1:14: \"new\" ignored (only allowed in type declaration)"},
           "(SUBTYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER s) "
           "Subtype_Indication=(IDENTIFIER integer))"},
      },
      Par::Ch3::Parse_Subtype_Declaration);
}

// --- Scalar and access type definitions ----------------------------------------------

TEST_F(Declarations, Scalar_Type_Definitions) {
  // The keyword after IS picks the definition kind: "(" enumeration, MOD modular, DIGITS floating
  // point, and DELTA fixed point, where a DIGITS clause makes it decimal and otherwise a range is
  // required.
  Check_Cases(
      {
          {"type E is (Red, Green, 'x');",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER e) "
           "Type_Definition=(ENUMERATION_TYPE_DEFINITION Literals=[(DEFINING_IDENTIFIER red), "
           "(DEFINING_IDENTIFIER green), (DEFINING_CHARACTER_LITERAL 'x')]))"},
          {"type M is mod 2 ** 8;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER m) "
           "Type_Definition=(MODULAR_TYPE_DEFINITION Expression=(OP_EXPON \"**\" "
           "Left_Opnd=(INTEGER_LITERAL Intval=2) Right_Opnd=(INTEGER_LITERAL Intval=8))))"},
          // The upper bound becomes the modulus.
          {"type M is mod 0 .. 255;",
           {"1:17: range not allowed for modular type"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER m) "
           "Type_Definition=(MODULAR_TYPE_DEFINITION Expression=(INTEGER_LITERAL Intval=255)))"},
          {"type F is digits 6 range Lo .. Hi;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER f) "
           "Type_Definition=(FLOATING_POINT_DEFINITION Digits_Expression=(INTEGER_LITERAL "
           "Intval=6) Real_Range_Specification=(REAL_RANGE_SPECIFICATION Low_Bound=(IDENTIFIER lo) "
           "High_Bound=(IDENTIFIER hi))))"},
          {"type D is digits 6 delta Small;",
           {"1:20: \"delta\" must come before \"digits\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
           "Type_Definition=(DECIMAL_FIXED_POINT_DEFINITION Digits_Expression=(INTEGER_LITERAL "
           "Intval=6) Delta_Expression=(IDENTIFIER small)))"},
          {"type D is delta Small digits 6;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
           "Type_Definition=(DECIMAL_FIXED_POINT_DEFINITION Digits_Expression=(INTEGER_LITERAL "
           "Intval=6) Delta_Expression=(IDENTIFIER small)))"},
          {"type D is delta Small range Lo .. Hi;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
           "Type_Definition=(ORDINARY_FIXED_POINT_DEFINITION Delta_Expression=(IDENTIFIER small) "
           "Real_Range_Specification=(REAL_RANGE_SPECIFICATION "
           "Low_Bound=(IDENTIFIER lo) High_Bound=(IDENTIFIER hi))))"},
          {"type D is delta Small;",
           {"1:22: range must be given for fixed-point type"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
           "Type_Definition=(ORDINARY_FIXED_POINT_DEFINITION Delta_Expression=(IDENTIFIER "
           "small)))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// Entry routines can be called directly at DIGITS or DELTA; the two leading spaces move the first
// keyword to column 3, so the expected position tells the keyword apart from the later one.
TEST_F(Declarations, Decimal_Definition_Locations) {
  // At DIGITS when DIGITS came first, else at DELTA.
  Snippet R = Parse("  digits 6 delta Small", Par::Ch3::Parse_Floating_Point_Definition);
  // DIGITS followed by DELTA still produces a decimal fixed-point node; the keyword order is
  // reported, as in the table above.
  ASSERT_EQ(Atree::Kind(R.Result), N_DECIMAL_FIXED_POINT_DEFINITION);
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(R.Result)), "1:3");
  // In the correct DELTA ... DIGITS order the node is placed at DELTA, which is again column 3.
  R = Parse("  delta Small digits 6", Par::Ch3::Parse_Fixed_Point_Definition);
  ASSERT_EQ(Atree::Kind(R.Result), N_DECIMAL_FIXED_POINT_DEFINITION);
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(R.Result)), "1:3");
}

TEST_F(Declarations, Access_Type_Definitions) {
  // After ACCESS, ALL and CONSTANT set flags on an access-to-object definition, while PROCEDURE or
  // FUNCTION, optionally after PROTECTED, give an access-to-subprogram definition.
  Check_Cases(
      {
          {"type A is access all T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_TO_OBJECT_DEFINITION Subtype_Indication=(IDENTIFIER t) "
           "+All_Present))"},
          {"type A is access constant T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_TO_OBJECT_DEFINITION Subtype_Indication=(IDENTIFIER t) "
           "+Constant_Present))"},
          {"type A is access procedure P (X : Integer);",
           {"1:28: unexpected subprogram name ignored"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_PROCEDURE_DEFINITION Parameter_Specifications=["
           "(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
           "Parameter_Type=(IDENTIFIER integer))]))"},
          {"type A is access protected function return T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_FUNCTION_DEFINITION Subtype_Mark=(IDENTIFIER t) "
           "+Protected_Present))"},
          {"type A is access protected Integer;",
           {"1:28: \"function\" or \"procedure\" expected"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_TO_OBJECT_DEFINITION Subtype_Indication=(IDENTIFIER "
           "integer)))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// Mirrors the Ada 95 tables under Ada 83: the messages are added and the node kinds and flags stay
// unchanged.
TEST_F(Declarations, Ada_95_Definitions_Under_Ada_83) {
  // Switches the mode before the table runs, so every case below is scanned and parsed as Ada 83.
  Ada_83();
  // Each construct is reported and built as in Ada 95.
  Check_Cases(
      {
          {"type M is mod 8;",
           {"1:11: (Ada 83): modular types not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER m) "
           "Type_Definition=(MODULAR_TYPE_DEFINITION Expression=(INTEGER_LITERAL Intval=8)))"},
          {"type D is delta Small digits 6;",
           {"1:23: (Ada 83) decimal fixed type not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
           "Type_Definition=(DECIMAL_FIXED_POINT_DEFINITION Digits_Expression=(INTEGER_LITERAL "
           "Intval=6) Delta_Expression=(IDENTIFIER small)))"},
          {"type A is access all T;",
           {"1:18: (Ada 83) access modifier not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_TO_OBJECT_DEFINITION Subtype_Indication=(IDENTIFIER t) "
           "+All_Present))"},
          {"type A is access protected procedure;",
           {"1:18: (Ada 83) keyword \"protected\" cannot be used",
            "1:28: (Ada 83) access to procedure not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_PROCEDURE_DEFINITION +Protected_Present))"},
          {"type A is access function return T;",
           {"1:18: (Ada 83) access to function not allowed"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(ACCESS_FUNCTION_DEFINITION Subtype_Mark=(IDENTIFIER t)))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// --- Array, record and variant definitions -------------------------------------------

TEST_F(Declarations, Array_Definitions) {
  // "range <>" in every index gives an unconstrained array with a list of subtype marks; any
  // discrete range gives a constrained array whose index list may mix plain names and subtype
  // indications.
  Check_Cases(
      {
          {"type A is array (Integer range <>) of T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(UNCONSTRAINED_ARRAY_DEFINITION Subtype_Marks=[(IDENTIFIER integer)] "
           "Subtype_Indication=(IDENTIFIER t)))"},
          {"type A is array (P.Index range <>, Other range <>) of T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(UNCONSTRAINED_ARRAY_DEFINITION Subtype_Marks=[(SELECTED_COMPONENT "
           "Selector_Name=(IDENTIFIER index) Prefix=(IDENTIFIER p)), (IDENTIFIER other)] "
           "Subtype_Indication=(IDENTIFIER t)))"},
          {"type A is array (1 .. 10) of T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(CONSTRAINED_ARRAY_DEFINITION Discrete_Subtype_Definitions=[(RANGE "
           "Low_Bound=(INTEGER_LITERAL Intval=1) High_Bound=(INTEGER_LITERAL Intval=10))] "
           "Subtype_Indication=(IDENTIFIER t)))"},
          {"type A is array (Index, Index range 1 .. 2) of aliased T;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Type_Definition=(CONSTRAINED_ARRAY_DEFINITION Discrete_Subtype_Definitions=["
           "(IDENTIFIER index), (SUBTYPE_INDICATION Constraint=(RANGE_CONSTRAINT "
           "Range_Expression=(RANGE Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=2))) Subtype_Mark=(IDENTIFIER index))] "
           "Subtype_Indication=(IDENTIFIER t) +Aliased_Present))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

TEST_F(Declarations, Record_Definitions) {
  // A record definition reuses the declaration repair seen elsewhere: bad components are reported
  // at the offending word, for example CONSTANT at column 8 of "   C : constant", after three
  // spaces, the name and ": ".
  Check_Cases(
      {
          // Each name gets its own declaration, located at the token after
          // the colon, with its own initial expression.
          {"type R is record\n   A, B : Integer := 0;\nend record;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=["
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Expression=(INTEGER_LITERAL Intval=0) Subtype_Indication=(IDENTIFIER integer) "
           "+More_Ids), "
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Expression=(INTEGER_LITERAL Intval=0) Subtype_Indication=(IDENTIFIER integer) "
           "+Prev_Ids)])))"},
          {"type R is null record;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION +Null_Present))"},
          // Pragmas after NULL; are the component items.
          {"type R is record\n   null;\n   pragma Foo;\nend record;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST "
           "Component_Items=[(PRAGMA foo)] +Null_Present)))"},
          {"type R is record\n   C : constant Integer;\nend record;",
           {"2:8: constant components are not permitted"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=["
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Subtype_Indication=(IDENTIFIER integer))])))"},
          {"type R is record\n   C : aliased Integer;\nend record;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=["
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Subtype_Indication=(IDENTIFIER integer) +Aliased_Present)])))"},
          // The declaration is dropped and the list goes on after its ";".
          {"type R is record\n   C : array (1 .. 2) of T;\n   D : T;\nend record;",
           {"2:8: anonymous arrays not allowed as components"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=["
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER d) "
           "Subtype_Indication=(IDENTIFIER t))])))"},
          // A reserved word written like an identifier names a component.
          {"type R is record\n   A : T;\n   Range : T;\nend record;",
           {"3:4: reserved word \"range\" cannot be used as identifier"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=["
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Subtype_Indication=(IDENTIFIER t)), "
           "(COMPONENT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER range) "
           "Subtype_Indication=(IDENTIFIER t))])))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// The list end is found from layout alone: PROCEDURE at column 1 is not indented past RECORD, so
// the component list stops before it.
TEST_F(Declarations, Component_List_Ends_At_An_Outdented_Line) {
  // END RECORD is missing: the list ends at the line that is not indented
  // past RECORD, and the END handling reports the missing END there.
  Snippet R = Parse("type R is record\n   A : T;\nprocedure P;", Par::Ch3::Parse_Type_Declaration);
  EXPECT_EQ(R.Messages, (Strings{"3:1: missing \"end record;\" for \"record\" at line 1"}));
  EXPECT_EQ(R.Tree(), "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
                      "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST "
                      "Component_Items=[(COMPONENT_DECLARATION "
                      "Defining_Identifier=(DEFINING_IDENTIFIER a) "
                      "Subtype_Indication=(IDENTIFIER t))])))");
  // PROCEDURE is left unconsumed for the enclosing declarative part to parse as the next item.
  EXPECT_EQ(R.Token, TOK_PROCEDURE);
  // The record's scope entry is popped even though no END was written.
  EXPECT_EQ(R.Scope_Last, 0);
}

TEST_F(Declarations, Variant_Parts) {
  // A variant part nests component lists: each WHEN gives a VARIANT with its own choices and list,
  // and NULL gives an empty list with Null_Present.
  Check_Cases(
      {
          {"type R (D : Boolean) is record\n"
           "   case D is\n"
           "      when True => A : T;\n"
           "      when others => null;\n"
           "   end case;\n"
           "end record;",
           {},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=[] "
           "Variant_Part=(VARIANT_PART Variants=["
           "(VARIANT Component_List=(COMPONENT_LIST Component_Items=[(COMPONENT_DECLARATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER a) Subtype_Indication=(IDENTIFIER t))]) "
           "Discrete_Choices=[(IDENTIFIER true)]), "
           "(VARIANT Component_List=(COMPONENT_LIST Component_Items=[] +Null_Present) "
           "Discrete_Choices=[(OTHERS_CHOICE)])] Name=(IDENTIFIER d)))) "
           "Discriminant_Specifications=[(DISCRIMINANT_SPECIFICATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER d) Discriminant_Type=(IDENTIFIER "
           "boolean))])"},
          // At least one variant.
          {"type R (D : Boolean) is record\n   case D is\n   end case;\nend record;",
           {"3:3: \"when\" expected (must have at least one variant)"},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=[] "
           "Variant_Part=(VARIANT_PART Variants=[] Name=(IDENTIFIER d)))) "
           "Discriminant_Specifications=[(DISCRIMINANT_SPECIFICATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER d) Discriminant_Type=(IDENTIFIER "
           "boolean))])"},
          // IF for WHEN is reported and taken for WHEN.
          {"type R is record\n   case D.E is\n      if 1 => null;\n   end case;\nend record;",
           {"2:10: discriminant name expected", "3:7: missing \"when\""},
           "(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER r) "
           "Type_Definition=(RECORD_DEFINITION Component_List=(COMPONENT_LIST Component_Items=[] "
           "Variant_Part=(VARIANT_PART Variants=[(VARIANT Component_List=(COMPONENT_LIST "
           "Component_Items=[] +Null_Present) Discrete_Choices=[(INTEGER_LITERAL Intval=1)])] "
           "Name=<error>))))"},
      },
      Par::Ch3::Parse_Type_Declaration);
}

// --- Object declarations and declarative parts --------------------------------------

List_Id Declarative_Part() { return Par::Ch3::Parse_Declarative_Part(); }

// Each identifier list fans out into one node per name, linked by More_Ids/Prev_Ids; CONSTANT with
// no type gives a number declaration; and RENAMES forms neither link, even when the list is
// reported and kept.
TEST_F(Declarations, Identifier_Declarations) {
  Check_Cases(
      {
          // One declaration per identifier, each located at the first
          // identifier, with its own initial expression.
          {"X, Y : Integer := F;",
           {},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
           "Expression=(IDENTIFIER f) Object_Definition=(IDENTIFIER integer) +More_Ids), "
           "(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER y) "
           "Expression=(IDENTIFIER f) Object_Definition=(IDENTIFIER integer) +Prev_Ids)]"},
          {"C : constant := 10;",
           {},
           "[(NUMBER_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Expression=(INTEGER_LITERAL Intval=10))]"},
          {"C : constant Integer := 10;",
           {},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Expression=(INTEGER_LITERAL Intval=10) Object_Definition=(IDENTIFIER integer) "
           "+Constant_Present)]"},
          {"C : const Integer := 1;",
           {"1:5: Incorrect spelling of keyword \"constant\""},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Expression=(INTEGER_LITERAL Intval=1) Object_Definition=(IDENTIFIER integer) "
           "+Constant_Present)]"},
          {"C : constant aliased Integer;",
           {"1:14: \"aliased\" should be before \"constant\""},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Object_Definition=(IDENTIFIER integer) +Aliased_Present +Constant_Present)]"},
          {"C : aliased constant array (1 .. 2) of T;",
           {},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Object_Definition=(CONSTRAINED_ARRAY_DEFINITION Discrete_Subtype_Definitions=[(RANGE "
           "Low_Bound=(INTEGER_LITERAL Intval=1) High_Bound=(INTEGER_LITERAL Intval=2))] "
           "Subtype_Indication=(IDENTIFIER t)) +Aliased_Present +Constant_Present)]"},
          // ":=" for ":" before CONSTANT.
          {"C := constant Integer;",
           {"1:3: colon expected"},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
           "Object_Definition=(IDENTIFIER integer) +Constant_Present)]"},
          {"A, B : exception;",
           {},
           "[(EXCEPTION_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) +More_Ids), "
           "(EXCEPTION_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER b) +Prev_Ids)]"},
          {"E : exception renames Other.E;",
           {},
           "[(EXCEPTION_RENAMING_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER e) "
           "Name=(SELECTED_COMPONENT Selector_Name=(IDENTIFIER e) Prefix=(IDENTIFIER other)))]"},
          // Renamings take one identifier, and never chain their
          // declarations.
          {"A, B : exception renames X;",
           {"1:4: identifier list not allowed for \"renames\""},
           "[(EXCEPTION_RENAMING_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Name=(IDENTIFIER x)), "
           "(EXCEPTION_RENAMING_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Name=(IDENTIFIER x))]"},
          {"X : T renames Y;",
           {},
           "[(OBJECT_RENAMING_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
           "Name=(IDENTIFIER y) Subtype_Mark=(IDENTIFIER t))]"},
          {"X : T : renames Y;",
           {"1:7: extra \":\" ignored"},
           "[(OBJECT_RENAMING_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
           "Name=(IDENTIFIER y) Subtype_Mark=(IDENTIFIER t))]"},
          {"E : exception := 1;",
           {"1:15: initialization not allowed here"},
           "[(EXCEPTION_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER e))]"},
          // TYPE missing; the declarative part goes on.
          {"T is range 1 .. 10;\nX : T;",
           {"1:1: missing \"type\""},
           "[(FULL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
           "Type_Definition=(SIGNED_INTEGER_TYPE_DEFINITION Low_Bound=(INTEGER_LITERAL Intval=1) "
           "High_Bound=(INTEGER_LITERAL Intval=10))), "
           "(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
           "Object_Definition=(IDENTIFIER t))]"},
          // A misspelt keyword begins the item it names.
          {"subtyp S is T;",
           {"1:1: Incorrect spelling of keyword \"subtype\""},
           "[(SUBTYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER s) "
           "Subtype_Indication=(IDENTIFIER t))]"},
          // A reserved word written like an identifier names an object.
          {"Loop : Integer;",
           {"1:1: reserved word \"loop\" cannot be used as identifier"},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER loop) "
           "Object_Definition=(IDENTIFIER integer))]"},
          // Colon missing.
          {"X Integer;",
           {"1:2: missing \":\""},
           "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
           "Object_Definition=(IDENTIFIER integer))]"},
      },
      Declarative_Part);
}

// The printed tree cannot show node sharing, so identity, parent links and location are checked
// here through accessors.
TEST_F(Declarations, Identifier_List_Declarations_Have_Their_Own_Subtrees) {
  // Declarative_Part is the local adapter that calls Parse_Declarative_Part with no arguments.
  Snippet R = Parse("X, Y : T := 1;", Declarative_Part);
  Node_Id X = Nlists::First(R.Result);
  Node_Id Y = Nlists::Next(X);
  // Stop here if only one declaration came back, since Y is read in every check below.
  ASSERT_NE(Y, Empty);
  EXPECT_NE(Sinfo::Object_Definition(X), Sinfo::Object_Definition(Y));
  // Each copy's parent is its own declaration, which would fail if Y reused X's Object_Definition
  // node.
  EXPECT_EQ(Atree::Parent(Sinfo::Object_Definition(X)), X);
  EXPECT_EQ(Atree::Parent(Sinfo::Object_Definition(Y)), Y);
  EXPECT_NE(Sinfo::Expression(X), Sinfo::Expression(Y));
  // Y is located at X in column 1, the first identifier of the list; formal parameters below use
  // the token after the colon instead.
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(Y)), "1:1");
}

TEST_F(Declarations, Renaming_With_A_Constraint) {
  // Column 7 is the "(" of "(1 .. 2)", the first token of the constraint.
  Snippet R = Parse("X : T (1 .. 2) renames Y;\nZ : T;", Declarative_Part);
  EXPECT_EQ(R.Messages, (Strings{"1:7: constraint not allowed in object renaming declaration"}));
  // The declaration is dropped; the part goes on after its ";".
  EXPECT_EQ(R.Tree(), "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER z) "
                      "Object_Definition=(IDENTIFIER t))]");
  // The next declaration is parsed in full, so recovery resumes right after the dropped
  // declaration's ";".
  EXPECT_EQ(R.Token, TOK_EOF);
}

// Shows which leading tokens end a declarative part and which are reported, skipped and followed
// by more declarations.
TEST_F(Declarations, Items_That_End_Or_Do_Not_Belong_In_A_Declarative_Part) {
  // The Token field is needed here because, unlike the Check_Cases tables, some of these parts
  // stop at BEGIN, END or an identifier rather than at EOF.
  struct Item_Case {
    std::string Text;
    Strings Messages;
    std::string Tree;
    Token_Kind Token;
  };
  // BEGIN and END end the part silently; WITH, END RECORD, RETURN and PRIVATE are reported at
  // column 1 and skipped, and X is still parsed after them.
  const std::vector<Item_Case> Cases = {
      {"X : T;\nbegin",
       {},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_BEGIN},
      {"X : T;\nend P;",
       {},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_END},
      {"with Q;\nX : T;",
       {"1:1: \"with\" can only appear in context clause"},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_EOF},
      {"end record;\nX : T;",
       {"1:1: no \"record\" for this \"end record\""},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_EOF},
      {"return;\nX : T;",
       {"1:1: misplaced \"return\" statement"},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_EOF},
      {"private\nX : T;",
       {"1:1: \"private\" not allowed in body"},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_EOF},
      // Anything else ends the part after the rest of its statement.
      {"X : T;\n+ 1;\nY : T;",
       {"2:1: declaration expected"},
       "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
       "Object_Definition=(IDENTIFIER t))]",
       TOK_IDENTIFIER},
  };
  // Resync and Scope_Last are not checked, because some cases here stop before the end of the
  // text.
  for (const Item_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, Declarative_Part);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Token, C.Token);
  }
}

TEST_F(Declarations, Private_Ends_A_Package_Specification_Part) {
  // In basic declarative items, which appear in a package specification, PRIVATE ends the list
  // without a message and is left as the current token.
  Snippet R = Parse("X : T;\nprivate", Par::Ch3::Parse_Basic_Declarative_Items);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Token, TOK_PRIVATE);
}

TEST_F(Declarations, Protected_Under_Ada_83) {
  // The identifier protected before what can begin a protected unit is the
  // keyword; the item ends there, and the next one parses the unit.
  Ada_83();
  // The lambda adapts the routine to the harness's no-argument form; it passes a new empty list,
  // an int32_t starting at No_Message and false.
  Snippet R = Parse("protected type T is", [] {
    // Starts as No_Message and is handed to the routine as an argument.
    int32_t Message = Par::No_Message;
    return Par::Ch3::Parse_Identifier_Declarations(Nlists::New_List(), Message, false);
  });
  // A zero Result means no item was produced: the routine stops at PROTECTED instead of treating
  // it as an identifier.
  EXPECT_EQ(R.Result, 0);
  EXPECT_EQ(R.Messages, (Strings{"1:1: (Ada 83) keyword \"protected\" cannot be used"}));
  // PROTECTED is still current after the message, so the next item can parse the protected unit.
  EXPECT_EQ(R.Token, TOK_PROTECTED);
  // One more scan confirms that TYPE follows, meaning no token after PROTECTED was consumed.
  Scn::Scan();
  EXPECT_EQ(Current_Token, TOK_TYPE);
}

TEST_F(Declarations, Aliased_Under_Ada_83) {
  Ada_83();
  // Column 5 is ALIASED in "C : aliased Integer"; the keyword is reported and Aliased_Present is
  // still set.
  Snippet R = Parse("C : aliased Integer;", Declarative_Part);
  EXPECT_EQ(R.Messages, (Strings{"1:5: (Ada 83) keyword \"aliased\" cannot be used"}));
  EXPECT_EQ(R.Tree(), "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
                      "Object_Definition=(IDENTIFIER integer) +Aliased_Present)]");
}

// --- Formal parts, parameter modes and return statements ----------------------------

List_Id Parameter_Profile() { return Par::Ch6::Parse_Parameter_Profile(); }

TEST_F(Declarations, Formal_Parts) {
  // Parameters are grouped like object declarations but repaired differently: a missing comma
  // between names, a "," or a missing ";" between specifications, and a misplaced IN are each
  // reported at one column and the list goes on.
  Check_Cases(
      {
          // One specification per identifier, located at the token after the
          // colon, each with its own mode, type and default.
          {"(A, B : in out Integer := 0)",
           {},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER integer) Expression=(INTEGER_LITERAL Intval=0) "
           "+More_Ids +In_Present +Out_Present), "
           "(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Parameter_Type=(IDENTIFIER integer) Expression=(INTEGER_LITERAL Intval=0) "
           "+Prev_Ids +In_Present +Out_Present)]"},
          // The "," missing between two identifiers.
          {"(A B : Integer)",
           {"1:3: missing \",\""},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER integer) +More_Ids), "
           "(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Parameter_Type=(IDENTIFIER integer) +Prev_Ids)]"},
          {"(A : out in Integer)",
           {"1:10: \"in\" must preceed \"out\" in parameter mode"},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER integer) +In_Present +Out_Present)]"},
          {"(A : out Integer; B : access T)",
           {},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER integer) +Out_Present), "
           "(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Parameter_Type=(ACCESS_DEFINITION Subtype_Mark=(IDENTIFIER t)))]"},
          // "," for ";" between two specifications.
          {"(A : T, B : T)",
           {"1:7: \",\" should be \";\""},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER t)), "
           "(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Parameter_Type=(IDENTIFIER t))]"},
          // ";" missing before the next identifier.
          {"(A : T\n B : T)",
           {"1:7: missing \";\""},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER t)), "
           "(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
           "Parameter_Type=(IDENTIFIER t))]"},
          {"(A : T range 1 .. 2)",
           {"1:8: constraint not allowed here"},
           "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
           "Parameter_Type=(IDENTIFIER t))]"},
      },
      Parameter_Profile);
}

TEST_F(Declarations, Formal_Part_Specifications_Have_Their_Own_Subtrees) {
  // Parameter_Profile adapts Parse_Parameter_Profile to the harness; the checks below match the
  // object-declaration test, except for location.
  Snippet R = Parse("(A, B : Integer := F)", Parameter_Profile);
  Node_Id A = Nlists::First(R.Result);
  Node_Id B = Nlists::Next(A);
  ASSERT_NE(B, Empty);
  // A and B get separate Parameter_Type nodes, each parented by its own specification.
  EXPECT_NE(Sinfo::Parameter_Type(A), Sinfo::Parameter_Type(B));
  EXPECT_EQ(Atree::Parent(Sinfo::Parameter_Type(A)), A);
  EXPECT_EQ(Atree::Parent(Sinfo::Parameter_Type(B)), B);
  EXPECT_NE(Sinfo::Expression(A), Sinfo::Expression(B));
  // Both specifications are located at column 9, the token Integer just after the colon, not at
  // their own names A (column 2) and B (column 5).
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(A)), "1:9");
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(B)), "1:9");
}

TEST_F(Declarations, Formal_Part_Ending_Early) {
  // A ";" before RETURN or IS was meant as ")".
  Snippet R = Parse("(X : Integer; return Integer", Parameter_Profile);
  EXPECT_EQ(R.Messages, (Strings{"1:13: expected \")\" in place of \";\""}));
  EXPECT_EQ(R.Tree(), "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
                      "Parameter_Type=(IDENTIFIER integer))]");
  // RETURN is left for the caller to parse the result type.
  EXPECT_EQ(R.Token, TOK_RETURN);

  // A specification that cannot be parsed is skipped; those before it stay.
  Errout::Initialize();
  // "5" at column 9 cannot begin a specification; that specification is dropped up to ")" and X's
  // stays in the list.
  R = Parse("(X : T; 5 : T) is", Parameter_Profile);
  EXPECT_EQ(R.Messages, (Strings{"1:9: identifier expected"}));
  EXPECT_EQ(R.Tree(), "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
                      "Parameter_Type=(IDENTIFIER t))]");
  // The closing ")" was consumed during recovery, which leaves IS as the next token.
  EXPECT_EQ(R.Token, TOK_IS);

  // No formal part.
  Errout::Initialize();
  // A profile is optional: with no "(" the routine returns No_List, not an empty list, and
  // consumes nothing.
  R = Parse("return T", Parameter_Profile);
  EXPECT_EQ(R.Result, No_List);
  EXPECT_EQ(R.Token, TOK_RETURN);
}

TEST_F(Declarations, Access_Parameter_Under_Ada_83) {
  // Ada 83 mode must be on before the first token is scanned.
  Ada_83();
  Snippet R = Parse("(X : access T)", Parameter_Profile);
  // The message is at ACCESS (column 6), and the ACCESS_DEFINITION node is still built.
  EXPECT_EQ(R.Messages, (Strings{"1:6: (Ada 83) access parameters not allowed"}));
  EXPECT_EQ(R.Tree(), "[(PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER x) "
                      "Parameter_Type=(ACCESS_DEFINITION Subtype_Mark=(IDENTIFIER t)))]");
}

TEST_F(Declarations, Return_Statements) {
  // RETURN alone gives no Expression child; otherwise one expression is parsed up to the ";".
  Check_Cases(
      {
          {"return;", {}, "(RETURN_STATEMENT)"},
          {"return X + 1;",
           {},
           "(RETURN_STATEMENT Expression=(OP_ADD \"+\" Left_Opnd=(IDENTIFIER x) "
           "Right_Opnd=(INTEGER_LITERAL Intval=1)))"},
      },
      Par::Ch6::Parse_Return_Statement);

  // A keyword that cannot begin an expression: no expression.
  Errout::Initialize();
  // END on the next line cannot begin an expression, so the statement is closed with no
  // Expression.
  Snippet R = Parse("return\nend;", Par::Ch6::Parse_Return_Statement);
  EXPECT_EQ(R.Messages, (Strings{"1:7: missing \";\""}));
  EXPECT_EQ(R.Tree(), "(RETURN_STATEMENT)");
  EXPECT_EQ(R.Token, TOK_END);
}

// --- Statements and bodies in declarative parts --------------------------------------

// The kinds of the members of list L, in order.
std::vector<Node_Kind> Kinds(List_Id L) {
  std::vector<Node_Kind> K;
  // Follows the list's First/Next links until Empty, so a list with no members gives an empty
  // vector.
  for (Node_Id N = Nlists::First(L); N != Empty; N = Nlists::Next(N))
    K.push_back(Atree::Kind(N));
  return K;
}

TEST_F(Declarations, Statement_In_A_Declarative_Part) {
  // The first statement is reported and joins the declarations; the second
  // ends the part (the body then reports the missing BEGIN).
  Snippet R = Parse("X : T;\nX := 1;\nY := 2;\nZ : T;", Declarative_Part);
  EXPECT_EQ(R.Messages, (Strings{"2:1: statement not allowed in declarative part"}));
  // Z : T after the second statement is absent, which shows the part ended before Y, not after.
  ASSERT_EQ(Kinds(R.Result),
            (std::vector<Node_Kind>{N_OBJECT_DECLARATION, N_ASSIGNMENT_STATEMENT}));
  // The name that began as a declaration's identifier is a plain name.
  Node_Id Assignment = Nlists::Last(R.Result);
  // The assignment's target is an ordinary IDENTIFIER node, not a defining identifier.
  EXPECT_EQ(Atree::Kind(Sinfo::Name(Assignment)), N_IDENTIFIER);
  EXPECT_EQ(R.Token, TOK_IDENTIFIER);
  // Y at 3:1 is left as the current token for the enclosing body.
  EXPECT_EQ(R.Token_Position, "3:1");
  // A message id has been stored in Missing_Begin_Message, which is left for the body to report
  // the missing BEGIN later.
  EXPECT_NE(Par::Missing_Begin_Message, Par::No_Message);
}

TEST_F(Declarations, Statements_In_A_Package_Specification) {
  // Every statement joins the declarations, with one message.
  Snippet R = Parse("X := 1;\nY := 2;\nZ : T;\nprivate", Par::Ch3::Parse_Basic_Declarative_Items);
  // Only the first statement, at 1:1, is reported; the second at 2:1 adds no message.
  EXPECT_EQ(R.Messages, (Strings{"1:1: statement not allowed in package spec"}));
  EXPECT_EQ(Kinds(R.Result), (std::vector<Node_Kind>{N_ASSIGNMENT_STATEMENT, N_ASSIGNMENT_STATEMENT,
                                                     N_OBJECT_DECLARATION}));
  EXPECT_EQ(R.Token, TOK_PRIVATE);
}

TEST_F(Declarations, Bodies_In_A_Package_Specification) {
  // A full body and a body stub are each reported once at their own column 1, and both stay in the
  // list in source order around X.
  Snippet R = Parse("procedure P is begin null; end P;\nX : T;\n"
                    "procedure Q is separate;",
                    Par::Ch3::Parse_Basic_Declarative_Items);
  EXPECT_EQ(R.Messages, (Strings{"1:1: proper body not allowed in package spec",
                                 "3:1: body stub not allowed in package spec"}));
  EXPECT_EQ(Kinds(R.Result), (std::vector<Node_Kind>{N_SUBPROGRAM_BODY, N_OBJECT_DECLARATION,
                                                     N_SUBPROGRAM_BODY_STUB}));
  EXPECT_EQ(R.Token, TOK_EOF);
}

TEST_F(Declarations, Subprogram_Declaration_Meant_As_Body) {
  // Messages only: every case here is expected to produce the same tree shape, which the loop
  // checks by kind.
  struct Repair_Case {
    std::string Text;
    Strings Messages;
  };
  // ";" written for IS, and IS missing altogether: at BEGIN the declaration
  // becomes a body holding the declarations that followed it.
  const std::vector<Repair_Case> Cases = {
      {"procedure P;\nX : Integer;\nbegin\nnull;\nend P;", {"1:12: \";\" should be \"is\""}},
      {"procedure P\nX : Integer;\nbegin\nnull;\nend P;", {"1:12: missing \"is\""}},
  };
  // For each form the declaration is rebuilt as a body: its spec, the following declarations and a
  // statement sequence.
  for (const Repair_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    // Positions: the ";" after "procedure P" is at column 12, and without it IS is reported
    // missing at that same column.
    Snippet R = Parse(C.Text, Declarative_Part);
    EXPECT_EQ(R.Messages, C.Messages);
    // ASSERT so Body is known to exist before its fields are read below.
    ASSERT_EQ(Kinds(R.Result), std::vector<Node_Kind>{N_SUBPROGRAM_BODY});
    Node_Id Body = Nlists::First(R.Result);
    // X : Integer, which followed the declaration, has moved into the body's declarations instead
    // of staying beside it.
    EXPECT_EQ(Kinds(Sinfo::Declarations(Body)), std::vector<Node_Kind>{N_OBJECT_DECLARATION});
    EXPECT_EQ(Atree::Kind(Sinfo::Specification(Body)), N_PROCEDURE_SPECIFICATION);
    // A statement sequence is attached to the body for the text from BEGIN to END P.
    EXPECT_NE(Sinfo::Handled_Statement_Sequence(Body), Empty);
    EXPECT_EQ(R.Token, TOK_EOF);
    // "end P;" closes the scope entered for the repaired body, so the scope stack is back to
    // empty.
    EXPECT_EQ(R.Scope_Last, 0);
  }

  // BEGIN left of PROCEDURE ends the enclosing declarative part instead.
  Errout::Initialize();
  // PROCEDURE is at column 4 and BEGIN at column 1, so BEGIN cannot belong to P and the
  // declaration stays a declaration.
  Snippet R = Parse("   procedure P;\n   X : Integer;\nbegin", Declarative_Part);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(Kinds(R.Result),
            (std::vector<Node_Kind>{N_SUBPROGRAM_DECLARATION, N_OBJECT_DECLARATION}));
  // BEGIN is not consumed; the enclosing body parses it.
  EXPECT_EQ(R.Token, TOK_BEGIN);
}

} // namespace
