// Generic declarations and renamings, formal parameters and generic actual
// parts.
#include "parser_harness.h"

#include "parser/par_ch12.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Generics : public Parser_Test::Harness {
public:
  // The routines called with WITH passed.
  static Node_Id After_With(Node_Id (*Routine)()) {
    Scn::Scan();
    return Routine();
  }
};

TEST_F(Generics, Declarations_And_Renamings) {
  struct Case {
    std::string Text;
    std::string Tree;
  };
  const std::vector<Case> Cases = {
      {"generic package G renames P;",
       "(GENERIC_PACKAGE_RENAMING_DECLARATION Defining_Unit_Name=(DEFINING_IDENTIFIER g) "
       "Name=(IDENTIFIER p))"},
      {"generic procedure G renames P.Q;",
       "(GENERIC_PROCEDURE_RENAMING_DECLARATION Defining_Unit_Name=(DEFINING_IDENTIFIER g) "
       "Name=(SELECTED_COMPONENT Selector_Name=(IDENTIFIER q) Prefix=(IDENTIFIER p)))"},
      // Without RENAMES the name is parsed again as the generic unit's.
      {"generic package G is end G;",
       "(GENERIC_PACKAGE_DECLARATION Specification=(PACKAGE_SPECIFICATION "
       "Defining_Unit_Name=(DEFINING_IDENTIFIER g) Visible_Declarations=[]) "
       "Generic_Formal_Declarations=[])"},
      {"generic\n"
       "   type T is private;\n"
       "   with function F return T;\n"
       "procedure G;",
       "(GENERIC_SUBPROGRAM_DECLARATION Specification=(PROCEDURE_SPECIFICATION "
       "Defining_Unit_Name=(DEFINING_IDENTIFIER g)) "
       "Generic_Formal_Declarations=[(FORMAL_TYPE_DECLARATION "
       "Defining_Identifier=(DEFINING_IDENTIFIER t) "
       "Formal_Type_Definition=(FORMAL_PRIVATE_TYPE_DEFINITION)), "
       "(FORMAL_SUBPROGRAM_DECLARATION Specification=(FUNCTION_SPECIFICATION "
       "Defining_Unit_Name=(DEFINING_IDENTIFIER f) Subtype_Mark=(IDENTIFIER t)))])"},
  };
  // Errout is reinitialized before each case so that messages from one case do not carry over into
  // the next.
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Ch12::Parse_Generic(); });
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, Strings{});
    // Scope_Last 0 means the parser popped every scope entry it pushed, and TOK_EOF shows that the
    // whole text was consumed.
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

// Each name of a formal object declaration gets its own copy of the mode,
// subtype mark and default.
TEST_F(Generics, Formal_Objects_With_Several_Names) {
  Snippet R = Parse("generic\n"
                    "   A, B, C : in Integer := 0;\n"
                    "procedure G;",
                    [] { return Par::Ch12::Parse_Generic(); });
  EXPECT_EQ(R.Messages, Strings{});
  // One formal declaration is made for each name, with More_Ids on every name but the last and
  // Prev_Ids on every name but the first.
  List_Id Formals = Sinfo::Generic_Formal_Declarations(R.Result);
  ASSERT_EQ(Nlists::List_Length(Formals), 3);
  Node_Id A = Nlists::First(Formals);
  Node_Id B = Nlists::Next(A);
  Node_Id C = Nlists::Next(B);
  EXPECT_EQ(Parser_Test::Image(A),
            "(FORMAL_OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER a) "
            "Expression=(INTEGER_LITERAL Intval=0) Subtype_Mark=(IDENTIFIER integer) +More_Ids "
            "+In_Present)");
  EXPECT_EQ(Parser_Test::Image(B),
            "(FORMAL_OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER b) "
            "Expression=(INTEGER_LITERAL Intval=0) Subtype_Mark=(IDENTIFIER integer) +More_Ids "
            "+Prev_Ids +In_Present)");
  EXPECT_EQ(Parser_Test::Image(C),
            "(FORMAL_OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER c) "
            "Expression=(INTEGER_LITERAL Intval=0) Subtype_Mark=(IDENTIFIER integer) +Prev_Ids "
            "+In_Present)");
  // Different node ids for the subtype marks and defaults show that each declaration has its own
  // copy rather than a shared node.
  EXPECT_NE(Sinfo::Subtype_Mark(A), Sinfo::Subtype_Mark(B));
  EXPECT_NE(Sinfo::Expression(B), Sinfo::Expression(C));
}

TEST_F(Generics, Formal_Subtype_Is_Skipped) {
  Snippet R = Parse("generic\n"
                    "   subtype S is Integer;\n"
                    "   type T is private;\n"
                    "package G is end G;",
                    [] { return Par::Ch12::Parse_Generic(); });
  // The subtype is reported at its own position, 2:4, and left out of the formal list, while
  // parsing goes on with the next formal.
  EXPECT_EQ(R.Messages,
            Strings{"2:4: subtype declaration not allowed as generic parameter declaration"});
  EXPECT_EQ(Parser_Test::Image(Sinfo::Generic_Formal_Declarations(R.Result)),
            "[(FORMAL_TYPE_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER t) "
            "Formal_Type_Definition=(FORMAL_PRIVATE_TYPE_DEFINITION))]");
  // Although the formal part had an error, the unit is still built as a generic package
  // declaration.
  EXPECT_EQ(Atree::Kind(R.Result), N_GENERIC_PACKAGE_DECLARATION);
}

TEST_F(Generics, Formal_Type_Definitions) {
  struct Case {
    std::string Definition;
    std::string Tree;
    Strings Messages;
  };
  // "abstract limited private" keeps Limited_Present but drops Abstract_Present and gives a
  // message. Definitions that cannot be parsed leave an error node in the tree.
  const std::vector<Case> Cases = {
      {"private", "(FORMAL_PRIVATE_TYPE_DEFINITION)", {}},
      {"tagged limited private",
       "(FORMAL_PRIVATE_TYPE_DEFINITION +Tagged_Present +Limited_Present)",
       {}},
      {"abstract tagged private",
       "(FORMAL_PRIVATE_TYPE_DEFINITION +Abstract_Present +Tagged_Present)",
       {}},
      {"abstract limited private",
       "(FORMAL_PRIVATE_TYPE_DEFINITION +Limited_Present)",
       {"1:11: \"abstract\" must be followed by \"tagged\""}},
      {"new D with private",
       "(FORMAL_DERIVED_TYPE_DEFINITION Subtype_Mark=(IDENTIFIER d) +Private_Present)",
       {}},
      {"abstract new D with private",
       "(FORMAL_DERIVED_TYPE_DEFINITION Subtype_Mark=(IDENTIFIER d) +Abstract_Present "
       "+Private_Present)",
       {}},
      {"(<>)", "(FORMAL_DISCRETE_TYPE_DEFINITION)", {}},
      {"range <>", "(FORMAL_SIGNED_INTEGER_TYPE_DEFINITION)", {}},
      {"mod <>", "(FORMAL_MODULAR_TYPE_DEFINITION)", {}},
      {"digits <>", "(FORMAL_FLOATING_POINT_DEFINITION)", {}},
      {"delta <>", "(FORMAL_ORDINARY_FIXED_POINT_DEFINITION)", {}},
      {"delta <> digits <>", "(FORMAL_DECIMAL_FIXED_POINT_DEFINITION)", {}},
      {"record null; end record",
       "<error>",
       {"1:11: record not allowed in generic type definition"}},
      {"5", "<error>", {"1:10: expecting generic type definition here"}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Definition);
    Errout::Initialize();
    // The text ends with ";\nX" so that the expected token position, 2:1, shows the parser stopped
    // right after the semicolon and did not read any further.
    Snippet R = Parse("type T is " + C.Definition + ";\nX",
                      [] { return Par::Ch12::Parse_Formal_Type_Declaration(); });
    ASSERT_EQ(Atree::Kind(R.Result), N_FORMAL_TYPE_DECLARATION);
    EXPECT_EQ(Parser_Test::Image(Sinfo::Formal_Type_Definition(R.Result)), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token_Position, "2:1");
  }
}

TEST_F(Generics, Formal_Types_Under_Ada_83) {
  // Ada 83 mode is set before parsing; "tagged" still goes into the tree, but with a message.
  Options::Ada_83_Requested = Options::Ada_83_Mode = true;
  Options::Ada_95_Mode = false;
  Snippet R =
      Parse("type T is tagged private;", [] { return Par::Ch12::Parse_Formal_Type_Declaration(); });
  EXPECT_EQ(Parser_Test::Image(Sinfo::Formal_Type_Definition(R.Result)),
            "(FORMAL_PRIVATE_TYPE_DEFINITION +Tagged_Present)");
  EXPECT_EQ(R.Messages, Strings{"1:11: (Ada 83) keyword \"tagged\" cannot be used"});
}

TEST_F(Generics, Formal_Subprograms_And_Packages) {
  struct Case {
    std::string Text;
    Node_Id (*Routine)();
    // The default name or actual part, or "<>".
    std::string Default;
    Strings Messages;
  };
  using namespace Par::Ch12;
  // A function's default may be an operator symbol or an attribute reference, while a procedure's
  // default has to be a qualified identifier. For packages the default column records a box, an
  // actual part or nothing.
  const std::vector<Case> Cases = {
      {"with function \"+\" (L, R : T) return T is <>;",
       Parse_Formal_Function_Declaration,
       "<>",
       {}},
      {"with function F return T is \"+\";",
       Parse_Formal_Function_Declaration,
       "OPERATOR_SYMBOL",
       {}},
      {"with function F return T is T'Max;",
       Parse_Formal_Function_Declaration,
       "ATTRIBUTE_REFERENCE",
       {}},
      {"with procedure P is Q.R;", Parse_Formal_Procedure_Declaration, "SELECTED_COMPONENT", {}},
      {"with procedure P;", Parse_Formal_Procedure_Declaration, "EMPTY", {}},
      // A procedure's default is a qualified identifier.
      {"with procedure P is \"+\";",
       Parse_Formal_Procedure_Declaration,
       "ERROR",
       {"1:21: identifier expected"}},
      {"with package P is new G (<>);", Parse_Formal_Package_Declaration, "<>", {}},
      {"with package P is new G (X => 1);", Parse_Formal_Package_Declaration, "ASSOCIATIONS", {}},
      {"with package P is new G;", Parse_Formal_Package_Declaration, "EMPTY", {}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Node_Id (*Routine)() = C.Routine;
    // Routine is captured by value because Parse takes a lambda, which may not refer to the loop's
    // case by reference later.
    Snippet R = Parse(C.Text, [Routine] { return After_With(Routine); });
    // Placed at the WITH.
    EXPECT_EQ(Parser_Test::Position(Atree::Sloc(R.Result)),
              Atree::Kind(R.Result) == N_FORMAL_PACKAGE_DECLARATION ? "1:6" : "1:1");
    std::string Default;
    if (Sinfo::Box_Present(R.Result)) {
      Default = "<>";
    } else if (Atree::Kind(R.Result) == N_FORMAL_PACKAGE_DECLARATION) {
      Default = Sinfo::Generic_Associations(R.Result) == No_List ? "EMPTY" : "ASSOCIATIONS";
    } else {
      // The first two characters of the kind image are dropped so that it matches names such as
      // SELECTED_COMPONENT in the table.
      Default =
          std::string(Sinfo::Node_Kind_Image(Atree::Kind(Sinfo::Default_Name(R.Result)))).substr(2);
    }
    EXPECT_EQ(Default, C.Default);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Generics, Generic_Actual_Part) {
  struct Case {
    std::string Text;
    std::string Actuals;
    Strings Messages;
  };
  // The scope entry pushed at column 1 decides what counts as a continuation. A following line
  // starting at column 1 begins a new construct, while an indented "(" continues the actual part.
  // "G A;" reports the missing "(" and still parses A as an actual.
  const std::vector<Case> Cases = {
      {"G (A, B => C);",
       "[(GENERIC_ASSOCIATION Explicit_Generic_Actual_Parameter=(IDENTIFIER a)), "
       "(GENERIC_ASSOCIATION Explicit_Generic_Actual_Parameter=(IDENTIFIER c) "
       "Selector_Name=(IDENTIFIER b))]",
       {}},
      {"G;", "<empty>", {}},
      // A line beginning no further right than the enclosing construct starts
      // a new construct: no actual part, and no message.
      {"G\nprocedure Q;", "<empty>", {}},
      {"G\n   (A);",
       "[(GENERIC_ASSOCIATION Explicit_Generic_Actual_Parameter=(IDENTIFIER a))]",
       {}},
      {"G A;",
       "[(GENERIC_ASSOCIATION Explicit_Generic_Actual_Parameter=(IDENTIFIER a))]",
       {"1:2: missing \"(\""}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] {
      // The scope entry stands for the enclosing construct at column 1 and is popped again after
      // parsing, so the parser's scope stack is balanced.
      Push_Entry(Par::E_NAME, 1);
      Scn::Scan(); // past the generic unit's name
      List_Id Actuals = Par::Ch12::Parse_Generic_Actual_Part_Opt();
      Par::Util::Pop_Scope_Entry();
      return Actuals;
    });
    EXPECT_EQ(R.Tree(), C.Actuals);
    EXPECT_EQ(R.Messages, C.Messages);
  }
}

} // namespace
