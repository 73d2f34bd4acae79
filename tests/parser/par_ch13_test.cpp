// Representation clauses and code statements, and the representation pragma
// whose form the parser checks (Import).
#include "parser_harness.h"

#include "parser/par_ch13.h"
#include "parser/par_ch2.h"
#include "parser/par_ch4.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Representation_Clauses : public Parser_Test::Harness {};

TEST_F(Representation_Clauses, Forms_Of_Clause) {
  struct Case {
    std::string Text;
    std::string Tree;
    Strings Messages;
    // Where parsing goes on: after the clause, or where the skip after an
    // error stopped.
    std::string Next = "2:1";
  };
  const std::vector<Case> Cases = {
      {"for T'Size use 32;",
       "(ATTRIBUTE_DEFINITION_CLAUSE size Name=(IDENTIFIER t) Expression=(INTEGER_LITERAL "
       "Intval=32))",
       {}},
      // Every attribute but the last belongs to the name.
      {"for T'Class'Size use 32;",
       "(ATTRIBUTE_DEFINITION_CLAUSE size Name=(ATTRIBUTE_REFERENCE Attribute_Name=class "
       "Prefix=(IDENTIFIER t)) Expression=(INTEGER_LITERAL Intval=32))",
       {}},
      // Reserved words that name attributes.
      {"for T'Digits use 6;",
       "(ATTRIBUTE_DEFINITION_CLAUSE digits Name=(IDENTIFIER t) Expression=(INTEGER_LITERAL "
       "Intval=6))",
       {}},
      {"for T'Foo use 6;",
       "(ATTRIBUTE_DEFINITION_CLAUSE foo Name=(IDENTIFIER t) Expression=(INTEGER_LITERAL "
       "Intval=6))",
       {"1:7: unrecognized attribute \"Foo\""}},
      {"for P.X use at 16;",
       "(AT_CLAUSE Identifier=(IDENTIFIER p) Expression=(INTEGER_LITERAL Intval=16))",
       {"1:6: representation clause requires simple name"}},
      {"for Color use (Red => 1, Green => 2);",
       "(ENUMERATION_REPRESENTATION_CLAUSE Identifier=(IDENTIFIER color) "
       "Array_Aggregate=(AGGREGATE Component_Associations=[(COMPONENT_ASSOCIATION "
       "Choices=[(IDENTIFIER red)] Expression=(INTEGER_LITERAL Intval=1)), "
       "(COMPONENT_ASSOCIATION Choices=[(IDENTIFIER green)] Expression=(INTEGER_LITERAL "
       "Intval=2))]))",
       {}},
      {"for X use 5;", "<error>", {"1:11: invalid representation clause"}},
      // The skip after the error stops at USE, which can begin a declaration.
      {"for T'1 use 5;", "<error>", {"1:7: attribute designator expected"}, "1:9"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text + "\nX", [] { return Par::Ch13::Parse_Representation_Clause(); });
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token_Position, C.Next);
  }
}

TEST_F(Representation_Clauses, Record_Representation_Clause) {
  Snippet R = Parse("for R use record at mod 4;\n"
                    "   A at 0 range 0 .. 7;\n"
                    "   pragma Foo;\n"
                    "end record;\n",
                    [] { return Par::Ch13::Parse_Representation_Clause(); });
  EXPECT_EQ(R.Tree(),
            "(RECORD_REPRESENTATION_CLAUSE Identifier=(IDENTIFIER r) Mod_Clause=(MOD_CLAUSE "
            "Expression=(INTEGER_LITERAL Intval=4)) Component_Clauses=[(COMPONENT_CLAUSE "
            "Component_Name=(IDENTIFIER a) First_Bit=(INTEGER_LITERAL Intval=0) "
            "Last_Bit=(INTEGER_LITERAL Intval=7)), (PRAGMA foo)])");
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Scope_Last, 0);
  EXPECT_EQ(R.Token, TOK_EOF);

  Node_Id Component = Nlists::First(Sinfo::Component_Clauses(R.Result));
  // The component clause stands at its AT; its position is the 0 after it.
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(Component)), "2:6");
  EXPECT_EQ(Parser_Test::Image(Sinfo::Position(Component)), "(INTEGER_LITERAL Intval=0)");
}

// An error inside the clause closes its RECORD entry: what follows is left to
// the enclosing declarative part.
TEST_F(Representation_Clauses, Error_Inside_A_Record_Clause_Leaves_The_Scope_Stack_As_Before) {
  Snippet R = Parse("for R use record\n"
                    "   A. 1 at 0 range 0 .. 7;\n"
                    "end record;\n",
                    [] { return Par::Ch13::Parse_Representation_Clause(); });
  EXPECT_EQ(R.Tree(), "<error>");
  EXPECT_EQ(R.Messages, Strings{"2:6: selector expected"});
  EXPECT_EQ(R.Scope_Last, 0);
  EXPECT_EQ(R.Token, TOK_END);
  EXPECT_EQ(R.Token_Position, "3:1");
}

TEST_F(Representation_Clauses, Component_Name_Must_Be_Direct_Name_Or_Attribute) {
  Snippet R = Parse("for R use record\n"
                    "   A.B at 0 range 0 .. 7;\n"
                    "end record;\n",
                    [] { return Par::Ch13::Parse_Representation_Clause(); });
  // The message is on the selected component, which stands at its dot.
  EXPECT_EQ(R.Messages, Strings{"2:5: component name must be direct name or attribute"});
  Node_Id Component = Nlists::First(Sinfo::Component_Clauses(R.Result));
  EXPECT_EQ(Sinfo::Component_Name(Component), Error_Node);
}

TEST_F(Representation_Clauses, Code_Statement) {
  struct Case {
    std::string Text;
    std::string Tree;
    Strings Messages;
    bool Resync;
  };
  const std::vector<Case> Cases = {
      {"Insn'(Opcode, 0);",
       "(CODE_STATEMENT Expression=(QUALIFIED_EXPRESSION Expression=(AGGREGATE "
       "Expressions=[(IDENTIFIER opcode), (INTEGER_LITERAL Intval=0)]) Subtype_Mark=(IDENTIFIER "
       "insn)))",
       {},
       false},
      // What the name parser leaves after an apostrophe is a range attribute.
      {"X'Range;", "<empty>", {"1:3: \"range\" attribute illegal here"}, true},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] {
      Node_Id Mark = Par::Ch4::Parse_Name();
      return Par::Ch13::Parse_Code_Statement(Mark);
    });
    EXPECT_EQ(R.Tree(), C.Tree);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Resync, C.Resync);
  }
}

TEST_F(Representation_Clauses, Pragma_Import_With_Five_Arguments_Is_Dropped) {
  Snippet R =
      Parse("pragma Import (C, X, \"x\", \"y\", Z);", [] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Tree(), "<error>");
  EXPECT_EQ(R.Messages, Strings{"1:1: wrong number of arguments for pragma \"Import\""});
  EXPECT_EQ(R.Token, TOK_EOF);
}

} // namespace
