// Subprograms, packages, use clauses, compilation units and the implicit
// label declarations.
#include "parser_harness.h"

#include "support/capture.h"

#include "driver/lib.h"
#include "parser/par_ch10.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_ch7.h"
#include "parser/par_ch8.h"
#include "parser/par_labels.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

// One case for Check_Cases: the source text, the expected image of the returned tree as R.Tree()
// renders it, and the exact messages in order, each prefixed "line:column".
struct Unit_Case {
  std::string Text;
  std::string Tree;
  Strings Messages;
};

// Fixture for parsing single declarations with a chosen routine and permission set; its tests
// share Check_Cases so that tree, messages and scope balance are checked the same way for every
// case.
class Program_Units : public Parser_Test::Harness {
protected:
  // Parses each case with Routine, checking its tree and messages, and that
  // the routine popped every scope entry it pushed.
  template <typename F> void Check_Cases(const std::vector<Unit_Case> &Cases, F Routine) {
    for (const Unit_Case &C : Cases) {
      SCOPED_TRACE(C.Text);
      // Called before each case so that each case is compared against only the messages its own
      // parse produced.
      Errout::Initialize();
      Snippet R = Parse(C.Text, Routine);
      EXPECT_EQ(R.Tree(), C.Tree);
      EXPECT_EQ(R.Messages, C.Messages);
      EXPECT_EQ(R.Scope_Last, 0);
    }
  }
};

// Shared tail of the expected tree image for any body whose statement part is "begin null;"; it is
// concatenated into the expected strings below.
const std::string Null_Body = "Handled_Statement_Sequence=(HANDLED_SEQUENCE_OF_STATEMENTS "
                              "Statements=[(NULL_STATEMENT)])";

// With library-level permissions each malformed spelling is reported but still yields a usable
// node. For example, "procedure P return Integer" becomes a function specification with the
// message at 1:1, and the stray ";" in the second case is at column 25, just after the closing
// parenthesis.
TEST_F(Program_Units, Subprograms_At_Library_Level) {
  // Recovery keeps the node the text most resembles: "is <>" gives an abstract declaration
  // (message at column 16, the "<>"), a barrier gives a plain declaration, and a stub stays a stub
  // although it is reported at "separate".
  Check_Cases(
      {
          {"procedure P return Integer;",
           "(SUBPROGRAM_DECLARATION Specification=(FUNCTION_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p) Subtype_Mark=(IDENTIFIER integer)))",
           {"1:1: \"procedure\" should be \"function\""}},
          {"function F (X : Integer); return Integer;",
           "(SUBPROGRAM_DECLARATION Specification=(FUNCTION_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER f) Parameter_Specifications=[(PARAMETER_"
           "SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER x) Parameter_Type=(IDENTIFIER "
           "integer))] Subtype_Mark=(IDENTIFIER integer)))",
           {"1:25: Unexpected semicolon ignored"}},
          {"procedure P; is begin null; end P;",
           "(SUBPROGRAM_BODY Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)) Declarations=[] " +
               Null_Body + ")",
           {"1:12: unexpected semicolon ignored"}},
          // BEGIN at the column of the specification shows a body.
          {"procedure P;\nbegin null; end P;",
           "(SUBPROGRAM_BODY Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)) Declarations=[] " +
               Null_Body + ")",
           {"1:12: \";\" should be \"is\""}},
          {"procedure P is <>;",
           "(ABSTRACT_SUBPROGRAM_DECLARATION Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)))",
           {"1:16: \"abstract\" expected"}},
          {"function \"+\" (A : T) return T;",
           "(SUBPROGRAM_DECLARATION Specification=(FUNCTION_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_OPERATOR_SYMBOL \"+\") Parameter_Specifications=[("
           "PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) Parameter_Type="
           "(IDENTIFIER t))] Subtype_Mark=(IDENTIFIER t)))",
           {"1:10: operator symbol not allowed at library level"}},
          {"procedure P.Q renames R;",
           "(SUBPROGRAM_RENAMING_DECLARATION Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_PROGRAM_UNIT_NAME Defining_Identifier=("
           "DEFINING_IDENTIFIER q) Name=(IDENTIFIER p))) Name=(IDENTIFIER r))",
           {}},
          {"procedure P when X; null;",
           "(SUBPROGRAM_DECLARATION Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)))",
           {"1:13: barrier not allowed on procedure, only on entry"}},
          {"procedure P is separate;",
           "(SUBPROGRAM_BODY_STUB Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)))",
           {"1:16: body stub not allowed here"}},
      },
      [] { return Par::Ch6::Parse_Subprogram(Par::Library_Level_Permissions); });
}

// The pending-specification globals are read straight after the parse, because a later parse would
// replace them.
TEST_F(Program_Units, Pending_Specification) {
  // A specification whose ";" is missing is a declaration whose message is
  // recorded, so that a later BEGIN can make it "missing IS".
  Snippet R = Parse("procedure P\nX : Integer;",
                    [] { return Par::Ch6::Parse_Subprogram(Par::Declarative_Part_Permissions); });
  EXPECT_EQ(R.Messages, (Strings{"1:12: missing \";\""}));
  EXPECT_TRUE(Par::Pending_Spec_Active);
  EXPECT_EQ(Par::Pending_Spec_Declaration, R.Result);
  EXPECT_NE(Par::Pending_Spec_Message, Par::No_Message);
  // The recorded location is where the specification starts, the "procedure" keyword, not where
  // the ";" is missing.
  EXPECT_EQ(Parser_Test::Position(Par::Pending_Spec_Location), "1:1");

  // Without a body allowed, nothing is pending.
  R = Parse("procedure P;",
            [] { return Par::Ch6::Parse_Subprogram(Par::Declaration_Only_Permissions); });
  // R is reassigned here and only the pending flag is checked for the second parse.
  EXPECT_FALSE(Par::Pending_Spec_Active);
}

// In a declarative part, an operator symbol is accepted as a stub name but reported, and a child
// name such as A.B leaves the unit name as an error node.
TEST_F(Program_Units, Subprograms_In_A_Declarative_Part) {
  // The entry is pushed before the parse and popped after it, so the scope stack returns to where
  // it was, which Check_Cases requires through Scope_Last.
  auto Nested = [] {
    // One open construct around: not at library level.
    Push_Entry(Par::E_NAME, 1);
    Node_Id N = Par::Ch6::Parse_Subprogram(Par::Declarative_Part_Permissions);
    Par::Util::Pop_Scope_Entry();
    return N;
  };
  Check_Cases(
      {
          {"function \"+\" (A : T) return T is separate;",
           "(SUBPROGRAM_BODY_STUB Specification=(FUNCTION_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_OPERATOR_SYMBOL \"+\") Parameter_Specifications=[("
           "PARAMETER_SPECIFICATION Defining_Identifier=(DEFINING_IDENTIFIER a) Parameter_Type="
           "(IDENTIFIER t))] Subtype_Mark=(IDENTIFIER t)))",
           {"1:10: operator symbol cannot be used as subunit name"}},
          {"procedure A.B;",
           "(SUBPROGRAM_DECLARATION Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=<error>))",
           {"1:11: child unit allowed only at library level"}},
      },
      Nested);
}

// The package body is parsed at library level, so the misplaced IS of Q is found while the body's
// declarative part is being read.
TEST_F(Program_Units, Suspicious_Is_In_A_Package_Body) {
  // IS written for ";": the declarations after it belong to the package
  // body, and the subprogram becomes a declaration.
  Snippet R = Parse("package body P is\n"
                    "   procedure Q is\n"
                    "   X : Integer;\n"
                    "end P;\n",
                    [] { return Par::Ch7::Parse_Package(Par::Library_Level_Permissions); });
  EXPECT_EQ(R.Messages, (Strings{"2:16: \"is\" should be \";\""}));
  EXPECT_EQ(R.Tree(), "(PACKAGE_BODY Defining_Unit_Name=(DEFINING_IDENTIFIER p) Declarations=["
                      "(SUBPROGRAM_DECLARATION Specification=(PROCEDURE_SPECIFICATION "
                      "Defining_Unit_Name=(DEFINING_IDENTIFIER q))), (OBJECT_DECLARATION "
                      "Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER "
                      "integer))])");
  // The scope entries pushed for the package body and for Q must all be popped, even though Q was
  // rewritten as a declaration.
  EXPECT_EQ(R.Scope_Last, 0);
}

// Each case is parsed at library level, and the lambda picks the routine from the first token.
TEST_F(Program_Units, Missing_Begin) {
  // The first case reports at "end" (3:1) and names the line of the procedure. The second reports
  // at the "is" (1:13) and marks the body with Bad_Is_Detected, and its image shows no statement
  // sequence. The third, a package body, gets no message.
  Check_Cases(
      {
          // The statements are still parsed, and the "statement expected" at
          // the same place is dropped.
          {"procedure P is\n   X : Integer;\nend P;",
           "(SUBPROGRAM_BODY Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)) Declarations=[(OBJECT_DECLARATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER integer))] "
           "Handled_Statement_Sequence=(HANDLED_SEQUENCE_OF_STATEMENTS Statements=[]))",
           {"3:1: missing \"begin\" for procedure \"P\" at line 1"}},
          // On one line, a declaration right after IS and no BEGIN: the IS
          // was meant as ";" (the enclosing part takes the declarations).
          {"procedure P is X : Integer; end P;",
           "(SUBPROGRAM_BODY Specification=(PROCEDURE_SPECIFICATION "
           "Defining_Unit_Name=(DEFINING_IDENTIFIER p)) Declarations=[(OBJECT_DECLARATION "
           "Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER integer))] "
           "+Bad_Is_Detected)",
           {"1:13: \"is\" should be \";\""}},
          // A package body needs no statements.
          {"package body P is X : Integer; end P;",
           "(PACKAGE_BODY Defining_Unit_Name=(DEFINING_IDENTIFIER p) Declarations=[("
           "OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition="
           "(IDENTIFIER integer))])",
           {}},
      },
      [] {
        // N starts as Empty and is assigned in both branches.
        Node_Id N = Empty;
        if (Current_Token == TOK_PACKAGE)
          N = Par::Ch7::Parse_Package(Par::Library_Level_Permissions);
        else
          N = Par::Ch6::Parse_Subprogram(Par::Library_Level_Permissions);
        return N;
      });
}

// Both the requested flag and the mode are set for Ada 83 checking.
TEST_F(Program_Units, Declarations_After_Bodies_Under_Ada_83) {
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Snippet R = Parse("package body P is\n"
                    "   procedure Q is begin null; end Q;\n"
                    "   use R;\n"
                    "   X : Integer;\n"
                    "end P;\n",
                    [] { return Par::Ch7::Parse_Package(Par::Library_Level_Permissions); });
  EXPECT_EQ(R.Messages, (Strings{"4:4: (Ada 83) decl cannot appear after body at line 2"}));
}

// Each case reports one problem and still builds a package node. The duplicate private part is
// reported at its second "private" (column 29), and the declarations of both parts end up in one
// Private_Declarations list.
TEST_F(Program_Units, Packages) {
  // The renaming target Q.R comes back as a selected component, while the stub is reported at
  // "separate" (column 19) and kept as a PACKAGE_BODY_STUB.
  Check_Cases(
      {
          {"package type T is end T;",
           "(PACKAGE_DECLARATION Specification=(PACKAGE_SPECIFICATION Defining_Unit_Name=("
           "DEFINING_IDENTIFIER t) Visible_Declarations=[]))",
           {"1:9: \"type\" not allowed here"}},
          // Both private parts are kept.
          {"package P is private X : T; private Y : T; end P;",
           "(PACKAGE_DECLARATION Specification=(PACKAGE_SPECIFICATION Defining_Unit_Name=("
           "DEFINING_IDENTIFIER p) Visible_Declarations=[] Private_Declarations=[("
           "OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=("
           "IDENTIFIER t)), (OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER y) "
           "Object_Definition=(IDENTIFIER t))]))",
           {"1:29: only one private part allowed per package"}},
          // Statements in a specification do not reach the tree.
          {"package P is begin X := 1; end P;",
           "(PACKAGE_DECLARATION Specification=(PACKAGE_SPECIFICATION Defining_Unit_Name=("
           "DEFINING_IDENTIFIER p) Visible_Declarations=[]))",
           {"1:14: begin block not allowed in package spec"}},
          {"package P renames Q.R;",
           "(PACKAGE_RENAMING_DECLARATION Defining_Unit_Name=(DEFINING_IDENTIFIER p) Name=("
           "SELECTED_COMPONENT Selector_Name=(IDENTIFIER r) Prefix=(IDENTIFIER q)))",
           {}},
          {"package body P is separate;",
           "(PACKAGE_BODY_STUB Defining_Identifier=(DEFINING_IDENTIFIER p))",
           {"1:19: body stub cannot appear here"}},
      },
      [] { return Par::Ch7::Parse_Package(Par::Library_Level_Permissions); });

  // Where only declarations may stand, a body is reported and parsed.
  Check_Cases({{"package body P is end P;",
                "(PACKAGE_BODY Defining_Unit_Name=(DEFINING_IDENTIFIER p) Declarations=[])",
                {"1:9: package body cannot appear here"}}},
              [] { return Par::Ch7::Parse_Package(Par::Declaration_Only_Permissions); });
}

// Parse_Use_Clause takes no permissions. A wrong keyword after USE (column 5) and a constraint
// after a subtype mark (column 12, "range") are reported and left out of the tree, while the rest
// of the list is kept.
TEST_F(Program_Units, Use_Clauses) {
  Check_Cases(
      {
          {"use package P, Q.R;",
           "(USE_PACKAGE_CLAUSE Names=[(IDENTIFIER p), (SELECTED_COMPONENT "
           "Selector_Name=(IDENTIFIER r) "
           "Prefix=(IDENTIFIER q))])",
           {"1:5: \"package\" should not appear here"}},
          {"use type T range 1 .. 2, U;",
           "(USE_TYPE_CLAUSE Subtype_Marks=[(IDENTIFIER t), (IDENTIFIER u)])",
           {"1:12: constraint not allowed here"}},
      },
      [] { return Par::Ch8::Parse_Use_Clause(); });

  // In Ada 83 mode "use type" is reported at "type" but still produces a USE_TYPE_CLAUSE.
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Check_Cases({{"use type T;",
                "(USE_TYPE_CLAUSE Subtype_Marks=[(IDENTIFIER t)])",
                {"1:5: (Ada 83) use type not allowed"}}},
              [] { return Par::Ch8::Parse_Use_Clause(); });
}

// Fixture for whole compilation units: Parse_Unit parses one unit from the text, and Unit_Name
// reads back the name the parser registered for the main unit.
class Compilation_Units : public Parser_Test::Harness {
protected:
  // Harness::SetUp runs first and then the mode is set to syntax only;
  // One_Unit_Outside_Syntax_Only_Mode switches it again inside its own test.
  void SetUp() override {
    Harness::SetUp();
    Options::Operating_Mode_Setting = Options::CHECK_SYNTAX;
  }

  static Snippet Parse_Unit(const std::string &Text) {
    return Parse(Text, [] { return Par::Ch10::Parse_Compilation_Unit(); });
  }

  // Get_Name_String loads the name into the shared name buffer, which is then copied out. Names
  // read as the unit name plus "%b" for a body or "%s" for a spec, for example "p%b" for procedure
  // body P.
  static std::string Unit_Name() {
    Namet::Get_Name_String(Lib::Unit_Name(Main_Unit));
    return std::string(Namet::Name_Buffer_Text());
  }
};

TEST_F(Compilation_Units, Context_Clause) {
  // One WITH naming two units becomes two WITH_CLAUSE nodes, marked First_Name and Last_Name,
  // followed by the separate use clause.
  Snippet R = Parse_Unit("with A.B, C; use D;\nprocedure P is begin null; end P;");
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(
      Parser_Test::Image(Sinfo::Context_Items(R.Result)),
      "[(WITH_CLAUSE Name=(SELECTED_COMPONENT Selector_Name=(IDENTIFIER b) Prefix=(IDENTIFIER "
      "a)) +First_Name), (WITH_CLAUSE Name=(IDENTIFIER c) +Last_Name), (USE_PACKAGE_CLAUSE "
      "Names=[(IDENTIFIER d)])]");
  // The main unit gets the name "p%b" and its compilation unit node is the parsed result.
  EXPECT_EQ(Unit_Name(), "p%b");
  EXPECT_EQ(Lib::Cunit(Main_Unit), R.Result);
  // The unit is placed at its defining name, which is its entity.
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(R.Result)), "2:11");
  EXPECT_EQ(Lib::Cunit_Entity(Main_Unit),
            Sinfo::Defining_Unit_Name(Sinfo::Specification(Sinfo::Unit(R.Result))));

  // Under -83 a child unit in a with clause is reported.
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Errout::Initialize();
  // Only "A.B" is reported (at 1:6, the "A"); the simple name C draws no message.
  R = Parse_Unit("with A.B, C;\nprocedure P is begin null; end P;");
  EXPECT_EQ(R.Messages, (Strings{"1:6: (Ada 83) child units not allowed"}));
}

// PRIVATE is recorded through Private_Present only on a package spec; on a body it is reported at
// 1:1 and left unset, and a repeated PRIVATE is accepted without a message.
TEST_F(Compilation_Units, Private_Units) {
  Snippet R = Parse_Unit("private package P.Q is end P.Q;");
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_TRUE(Sinfo::Private_Present(R.Result));
  EXPECT_EQ(Unit_Name(), "p.q%s");
  // For a child name the entity is the defining identifier inside the program unit name (Q), not
  // the name node itself.
  EXPECT_EQ(Lib::Cunit_Entity(Main_Unit), Sinfo::Defining_Identifier(Sinfo::Defining_Unit_Name(
                                              Sinfo::Specification(Sinfo::Unit(R.Result)))));

  Errout::Initialize();
  R = Parse_Unit("private package body P.Q is end P.Q;");
  EXPECT_EQ(R.Messages, (Strings{"1:1: cannot have private package body"}));
  EXPECT_FALSE(Sinfo::Private_Present(R.Result));
  EXPECT_EQ(Unit_Name(), "p.q%b");

  Errout::Initialize();
  R = Parse_Unit("private private package P.Q is end P.Q;");
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_TRUE(Sinfo::Private_Present(R.Result));

  Errout::Initialize();
  R = Parse_Unit("private procedure P is begin null; end P;");
  EXPECT_EQ(R.Messages, (Strings{"1:1: cannot have private subprogram body"}));
}

TEST_F(Compilation_Units, Library_Subprogram_With_Semicolon_For_Is) {
  // The ";" at 1:12 is treated as "is" because of the BEGIN on the next line, so the unit becomes
  // a body named "p%b".
  Snippet R = Parse_Unit("procedure P;\nbegin\n   null;\nend P;");
  EXPECT_EQ(R.Messages, (Strings{"1:12: \";\" should be \"is\""}));
  EXPECT_EQ(Atree::Kind(Sinfo::Unit(R.Result)), N_SUBPROGRAM_BODY);
  EXPECT_EQ(Unit_Name(), "p%b");

  // Declarations after a specification whose ";" is missing: the message
  // becomes "missing IS".
  Errout::Initialize();
  // This is the compilation-unit counterpart of Pending_Specification: the missing ";" recorded at
  // 1:12 is reported instead as missing "is", and X joins the body's declarations.
  R = Parse_Unit("procedure P\n   X : Integer;\nbegin\n   null;\nend P;");
  EXPECT_EQ(R.Messages, (Strings{"1:12: missing \"is\""}));
  EXPECT_EQ(Parser_Test::Image(Sinfo::Unit(R.Result)),
            "(SUBPROGRAM_BODY Specification=(PROCEDURE_SPECIFICATION Defining_Unit_Name=("
            "DEFINING_IDENTIFIER p)) Declarations=[(OBJECT_DECLARATION Defining_Identifier=("
            "DEFINING_IDENTIFIER x) Object_Definition=(IDENTIFIER integer))] " +
                Null_Body + ")");
}

// Each text fails to give a usable unit. The test captures what the unit listing prints, checks
// that the unit stays unnamed when nothing is listed, and checks that the main unit is marked
// fatal.
TEST_F(Compilation_Units, Units_That_Fail) {
  struct Case {
    // In each case Listing holds the exact standard output expected with the unit listing on; it
    // is empty when no unit is listed.
    std::string Text;
    Strings Messages;
    // The unit listing of -u.
    std::string Listing;
  };
  const std::vector<Case> Cases = {
      {"X : Integer;", {"1:1: compilation unit expected"}, ""},
      // In syntax-only mode the task is parsed and listed all the same.
      {"task T is end T;",
       {"1:1: task declaration cannot be used as compilation unit"},
       "Unit T (spec) line 1, file offset 0, file name t.ads\n"},
      {"separate (P) X;", {"1:14: proper body expected"}, ""},
      {"separate (P) task T is begin null; end T;", {"1:18: \"body\" expected"}, ""},
      // A stub, or a unit whose name failed, names no unit: reported, and
      // the unit is neither named nor listed.
      {"procedure P is separate;", {"1:16: body stub not allowed here"}, ""},
      {"separate (P) procedure Q is separate;", {"1:29: body stub not allowed here"}, ""},
      {"procedure", {"1:10: identifier expected"}, ""},
      {"separate (3) procedure Q is begin null; end Q;", {"1:11: identifier expected"}, ""},
  };
  // The listing is turned on once for all cases.
  Options::Unit_Listing = true;
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    // The name is cleared before each case, so a name left by an earlier case cannot satisfy the
    // No_Name check below.
    Lib::Set_Unit_Name(Main_Unit, No_Name);
    Snippet R;
    // R is assigned inside the lambda by reference, so the parse's output and its snippet are both
    // kept.
    std::string Listing = Test_Support::Capture_Stdout([&] { R = Parse_Unit(C.Text); });
    EXPECT_EQ(Listing, C.Listing);
    EXPECT_EQ(R.Messages, C.Messages);
    if (C.Listing.empty()) {
      EXPECT_EQ(Lib::Unit_Name(Main_Unit), No_Name);
    }
    EXPECT_EQ(R.Scope_Last, 0);
    EXPECT_TRUE(Lib::Fatal_Error(Main_Unit));
    // Fatal_Error is cleared directly in the unit table so that the next case's EXPECT_TRUE is not
    // met by the previous case's flag.
    Lib::Units[Main_Unit].Fatal_Error = false;
  }
}

// "private with" after another with clause is reported at its "with" (2:9) but kept. Each clause
// names one unit, so each is both First_Name and Last_Name.
TEST_F(Compilation_Units, Misplaced_With_And_Subunit) {
  Snippet R =
      Parse_Unit("with A;\nprivate with B;\nseparate (P.Q) procedure R is begin null; end R;");
  EXPECT_EQ(R.Messages, (Strings{"2:9: misplaced \"with\""}));
  EXPECT_EQ(Parser_Test::Image(Sinfo::Context_Items(R.Result)),
            "[(WITH_CLAUSE Name=(IDENTIFIER a) +First_Name +Last_Name), (WITH_CLAUSE "
            "Name=(IDENTIFIER b) +First_Name +Last_Name)]");
  // The subunit's name is its parent P.Q followed by its own name R.
  EXPECT_EQ(Unit_Name(), "p.q.r%b");
}

TEST_F(Compilation_Units, One_Unit_Outside_Syntax_Only_Mode) {
  // This overrides the syntax-only mode that SetUp chose.
  Options::Operating_Mode_Setting = Options::CHECK_SEMANTICS;
  // A file named as a spec, so that nothing asks for a body.
  Start("package P is end P;\npackage body P is end P;", Casing::UNKNOWN, Casing::MIXED_CASE,
        "p.ads");
  // Run parses the text loaded by Start.
  Snippet R = Run([] { return Par::Ch10::Parse_Compilation_Unit(); });
  // Outside syntax-only mode a second unit makes the result Error_Node, even though the first unit
  // was parsed.
  EXPECT_EQ(R.Result, Error_Node);
  EXPECT_EQ(R.Messages,
            (Strings{"2:1: end of file expected, file can have only one compilation unit"}));
  // The body is not parsed.
  EXPECT_EQ(R.Token, TOK_PACKAGE);
  EXPECT_EQ(Unit_Name(), "p%s");
}

TEST_F(Compilation_Units, Pragma_In_Front_Of_The_First_Unit_Counts_Once) {
  // Not a configuration pragma: parsed once on trial, then again in the
  // context clause; its listing entry is made once, so that the later ones
  // are reached.
  Snippet R = Parse_Unit("pragma Page;\npackage P is\n   pragma List (Off);\nend P;");
  EXPECT_EQ(R.Messages, Strings{});
  ASSERT_EQ(Errout::List_Pragmas.Last(), 3);
  EXPECT_EQ(Errout::List_Pragmas[1].Kind, Errout::PAGE);
  EXPECT_EQ(Errout::List_Pragmas[2].Kind, Errout::LIST_ON);
  EXPECT_EQ(Errout::List_Pragmas[3].Kind, Errout::LIST_OFF);
  EXPECT_EQ(Parser_Test::Image(Sinfo::Context_Items(R.Result)), "[(PRAGMA page)]");

  // Its feature note is made once too.
  Errout::Initialize();
  Errout::List_Pragmas.Init();
  Features::Recording = true;
  // The count is taken after recording starts, so that only entries from the next parse are
  // compared.
  int32_t Before = Features::Feature_List.Last();
  R = Parse_Unit("pragma Elaborate_All (Q);\npackage P is end P;");
  EXPECT_EQ(Features::Feature_List.Last(), Before + 1);
  // Recording is a global flag, so it is turned off again before the test ends.
  Features::Recording = false;
}

// Process_Labels on the unit of Text, parsed as a library unit.
Snippet Parse_With_Labels(const std::string &Text) {
  // Process_Labels runs after the whole unit is parsed and inside the same Parse call, so the
  // messages it issues appear in the returned snippet.
  return Parser_Test::Harness::Parse(Text, [] {
    Node_Id N = Par::Ch10::Parse_Compilation_Unit();
    Par::Labels::Process_Labels();
    return N;
  });
}

// Inherits the syntax-only setup of Compilation_Units.
class Labels : public Compilation_Units {};

// Implicit declarations come in the order of the label, block and loop in the text, and they are
// added to a body that had no declarations of its own.
TEST_F(Labels, Implicit_Declarations_In_Source_Order) {
  Snippet R = Parse_With_Labels("procedure P is\n"
                                "begin\n"
                                "   <<Here>> null;\n"
                                "   Blk : begin null; end Blk;\n"
                                "   Lp : loop null; end loop Lp;\n"
                                "end P;\n");
  EXPECT_EQ(R.Messages, Strings{});
  // A body without declarations gets a list of them.
  EXPECT_EQ(Parser_Test::Image(Sinfo::Declarations(Sinfo::Unit(R.Result))),
            "[(IMPLICIT_LABEL_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER here)), "
            "(IMPLICIT_LABEL_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER blk)), "
            "(IMPLICIT_LABEL_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER lp))]");
  Node_Id First = Nlists::First(Sinfo::Declarations(Sinfo::Unit(R.Result)));
  // Each implicit declaration refers back through Label to the N_LABEL statement.
  EXPECT_EQ(Atree::Kind(Sinfo::Label(First)), N_LABEL);
  // The declaration is placed at the "<<" (column 4), and its identifier at the name inside
  // (column 6).
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(First)), "3:4");
  EXPECT_EQ(Parser_Test::Position(Atree::Sloc(Sinfo::Defining_Identifier(First))), "3:6");
}

// An unnamed loop and an unnamed block get created names, here L_1 for the loop and B_2 for the
// block. Both are declared in the procedure body after X, while the label L goes to the block that
// contains it.
TEST_F(Labels, Unnamed_Loop_And_Nested_Block) {
  Snippet R = Parse_With_Labels("procedure P is\n"
                                "   X : Integer;\n"
                                "begin\n"
                                "   loop declare begin <<L>> null; end; end loop;\n"
                                "end P;\n");
  Node_Id Body = Sinfo::Unit(R.Result);
  // The loop's and the block's created names are declared in the body, the
  // label in the block that holds it.
  EXPECT_EQ(Parser_Test::Image(Sinfo::Declarations(Body)),
            "[(OBJECT_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER x) Object_Definition=("
            "IDENTIFIER integer)), (IMPLICIT_LABEL_DECLARATION Defining_Identifier=("
            "DEFINING_IDENTIFIER L_1)), (IMPLICIT_LABEL_DECLARATION Defining_Identifier=("
            "DEFINING_IDENTIFIER B_2))]");
  // The loop is the body's first statement, and the block is the loop's first statement.
  Node_Id Loop = Nlists::First(Sinfo::Statements(Sinfo::Handled_Statement_Sequence(Body)));
  Node_Id Block = Nlists::First(Sinfo::Statements(Loop));
  EXPECT_EQ(Parser_Test::Image(Sinfo::Declarations(Block)),
            "[(IMPLICIT_LABEL_DECLARATION Defining_Identifier=(DEFINING_IDENTIFIER l))]");
}

// Two labels with the same name in sibling blocks of one body conflict; each is reported at its
// own L (column 12) and names the other's line.
TEST_F(Labels, Same_Label_In_Two_Blocks_Of_One_Body) {
  Snippet R = Parse_With_Labels("procedure P is\n"
                                "begin\n"
                                "   begin <<L>> null; end;\n"
                                "   begin <<L>> null; end;\n"
                                "end P;\n");
  EXPECT_EQ(R.Messages, (Strings{"3:12: \"L\" conflicts with label at line 4",
                                 "4:12: \"L\" conflicts with label at line 3"}));
}

} // namespace
