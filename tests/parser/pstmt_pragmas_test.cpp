// The pragmas that act or are checked while the source is parsed.
#include "parser_harness.h"

#include "driver/fname.h"
#include "parser/par_ch2.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

// Get_Name_String loads N into the shared name buffer, and the buffer's text is copied into a
// std::string, so the result stays valid after the buffer is next overwritten.
std::string Text_Of(Name_Id N) {
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

class Parse_Time_Pragmas : public Parser_Test::Harness {
protected:
  // The lambda is the parsing step the harness runs on Text; the Snippet it returns carries the
  // result node, the messages and the token reached afterwards.
  static Snippet Parse_Pragma(const std::string &Text) {
    return Parse(Text, [] { return Par::Ch2::Parse_Pragma(); });
  }
};

struct Check_Case {
  std::string Text;
  // The pragma stays in the tree.
  bool Kept;
  Strings Messages;
};

TEST_F(Parse_Time_Pragmas, Argument_Checks) {
  const std::vector<Check_Case> Cases = {
      {"pragma Import (C, F, \"f\", \"g\", 5);",
       false,
       {"1:1: wrong number of arguments for pragma \"Import\""}},
      {"pragma Import (C, F, Link_Name => \"f\");", true, {}},
      {"pragma Import (C, F, Foo => \"f\");",
       false,
       {"1:22: pragma \"Import\" argument expects identifier \"External_Name\""}},
      {"pragma Import (Fortran77, F);",
       false,
       {"1:16: argument of pragma \"Import\" is not valid convention name"}},
      {"pragma Import (C, F + 1);",
       false,
       {"1:19: argument for pragma \"Import\" must be local name"}},
      {"pragma Interface (C, F'Address);", true, {}},
      {"pragma Inline (3, F);",
       true,
       {"1:16: argument of pragma \"Inline\" is not subprogram name"}},
      {"pragma Inline (F => G);",
       false,
       {"1:16: pragma \"Inline\" does not permit named arguments"}},
      {"pragma Elaborate;", false, {"1:1: pragma \"Elaborate\" requires at least one argument"}},
      {"pragma Elaborate (P.Q, R (1));",
       false,
       {"1:24: argument for pragma \"Elaborate\" must be library unit name"}},
      {"pragma Pure;", true, {}},
      {"pragma Pure (P, Q);", false, {"1:1: wrong number of arguments for pragma \"Pure\""}},
      {"pragma Debug (Put (X));", true, {}},
      // The copy of an operation stands at its operator.
      {"pragma Debug (X + 1);",
       false,
       {"1:17: argument of pragma \"Debug\" is not procedure call"}},
      {"pragma Suppress (Foo_Check);",
       true,
       {"1:18: argument of pragma \"Suppress\" is not valid check name"}},
      {"pragma Suppress (Range_Check, Off => X);",
       false,
       {"1:31: pragma \"Suppress\" argument expects identifier \"On\""}},
      {"pragma Warnings (Sometimes);",
       false,
       {"1:18: argument for pragma \"Warnings\" must be \"On\" or \"Off\""}},
      // Warnings with two arguments has no effect here.
      {"pragma Warnings (Off, X);", true, {}},
      {"pragma Page (1);", false, {"1:1: wrong number of arguments for pragma \"Page\""}},
      {"pragma Source_Reference (\"f.adb\", 10);",
       false,
       {"1:35: argument for pragma \"Source_Reference\" must be string literal"}},
      {"pragma Source_Reference (X, \"f.adb\");",
       false,
       {"1:26: argument for pragma \"Source_Reference\" must be integer literal"}},
      {"pragma Error_Monitoring;",
       false,
       {"1:1: pragma \"Error_Monitoring\" requires at least one argument"}},
      {"pragma Error_Monitoring (On, 3);",
       false,
       {"1:30: argument for pragma \"Error_Monitoring\" must be string literal"}},
      {"pragma Interface_Name (F, \"f\");", true, {}},
      // Only an argument that failed to parse: dropped, nothing more said.
      {"pragma Inline (F, +);", false, {"1:20: missing operand"}},
      {"pragma Foo (1 + 2);", true, {}},
  };
  for (const Check_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    // Called before every case so that messages from one case do not carry into the next case's
    // Snippet.
    Errout::Initialize();
    Snippet R = Parse_Pragma(C.Text);
    // On failure the built tree is printed, showing what was kept.
    EXPECT_EQ(R.Result != Error_Node, C.Kept) << R.Tree();
    EXPECT_EQ(R.Messages, C.Messages);
    // The ";" has been passed either way.
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

TEST_F(Parse_Time_Pragmas, Nonstandard_Pragma_Under_Ada_83) {
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Snippet R = Parse_Pragma("pragma Elaborate_All (P);");
  EXPECT_NE(R.Result, Error_Node);
  EXPECT_EQ(R.Messages, (Strings{"1:1: (Ada 83) pragma \"Elaborate_All\" is non-standard"}));
}

TEST_F(Parse_Time_Pragmas, Language_Mode) {
  Parse_Pragma("pragma Ada_83;");
  EXPECT_TRUE(Options::Ada_83_Mode);
  EXPECT_FALSE(Options::Ada_95_Mode);
  Parse_Pragma("pragma Ada_95;");
  EXPECT_FALSE(Options::Ada_83_Mode);
  EXPECT_TRUE(Options::Ada_95_Mode);
}

TEST_F(Parse_Time_Pragmas, Debug_Statement) {
  Snippet R = Parse_Pragma("pragma Debug (Put (X));");
  EXPECT_EQ(Parser_Test::Image(Sinfo::Debug_Statement(R.Result)),
            "(PROCEDURE_CALL_STATEMENT Name=(IDENTIFIER put) Parameter_Associations=[(IDENTIFIER "
            "x)])");
}

TEST_F(Parse_Time_Pragmas, Listing_Entries) {
  // List (On) marks the pragma; List (Off) also the ";" after which the
  // listing stops; Page the ";" after which the page ends.
  Start("pragma List (Off);\npragma List (On);\npragma Page;\n");
  Snippet R = Run([] {
    for (int J = 1; J <= 3; J++)
      Par::Ch2::Parse_Pragma();
  });
  ASSERT_EQ(Errout::List_Pragmas.Last(), 4);
  const std::vector<std::pair<Errout::List_Pragma_Kind, std::string>> Expected = {
      {Errout::LIST_ON, "1:1"},
      {Errout::LIST_OFF, "1:18"},
      {Errout::LIST_ON, "2:1"},
      {Errout::PAGE, "3:12"}};
  // List_Pragmas is indexed from 1, while Expected is indexed from 0, hence J - 1.
  for (int J = 1; J <= 4; J++) {
    EXPECT_EQ(Errout::List_Pragmas[J].Kind, Expected[J - 1].first) << J;
    EXPECT_EQ(Parser_Test::Position(Errout::List_Pragmas[J].Location), Expected[J - 1].second) << J;
  }
}

TEST_F(Parse_Time_Pragmas, Warning_Ranges) {
  Start("pragma Warnings (Off);\nX;\npragma Warnings (On);\nY;\n");
  Snippet R = Run([] {
    Par::Ch2::Parse_Pragma();
    Scn::Scan();
    Scn::Scan();
    Par::Ch2::Parse_Pragma();
  });
  ASSERT_EQ(Errout::Warnings.Last(), 1);
  EXPECT_EQ(Parser_Test::Position(Errout::Warnings[1].Start), "1:1");
  EXPECT_EQ(Parser_Test::Position(Errout::Warnings[1].Stop), "3:1");
}

TEST_F(Parse_Time_Pragmas, Source_Reference) {
  // Start returns the index of the new source file, which is needed to read its reference name.
  Source_File_Index File = Start("pragma Source_Reference (1000, \"orig.adb\");\nX;\nY;\n");
  Snippet R = Run([] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(Text_Of(Sinput::Reference_Name(File)), "orig.adb");
  // The line after the pragma's is line 1000.
  EXPECT_EQ(R.Token_Position, "1000:1");

  // Without a file name only the numbering changes.
  File = Start("pragma Source_Reference (20);\nX;\n");
  R = Run([] { return Par::Ch2::Parse_Pragma(); });
  // With no name given, the reference name stays the file's own name.
  EXPECT_EQ(Sinput::Reference_Name(File), Sinput::File_Name(File));
  EXPECT_EQ(R.Token_Position, "20:1");
}

TEST_F(Parse_Time_Pragmas, Source_Reference_Line_Out_Of_Range) {
  // A line number that would put a line below 1 or above the largest
  // number: reported at the literal and dropped, the numbering unchanged.
  for (const std::string Number : {"0", "1", "2147483648", "99999999999999999999"}) {
    SCOPED_TRACE(Number);
    Errout::Initialize();
    Start("pragma Source_Reference (" + Number + ", \"orig.adb\");\nX;\n");
    Snippet R = Run([] { return Par::Ch2::Parse_Pragma(); });
    EXPECT_EQ(R.Result, Error_Node);
    EXPECT_EQ(R.Messages, (Strings{"1:26: line number for pragma \"Source_Reference\" must be in "
                                   "range 2 .. 2147483647"}));
    EXPECT_EQ(R.Token_Position, "2:1");
  }
  Errout::Initialize();
  Start("pragma Source_Reference (2147483647);\nX;\n");
  Snippet R = Run([] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Token_Position, "2147483647:1");
}

TEST_F(Parse_Time_Pragmas, Source_File_Name) {
  Snippet R = Parse_Pragma("pragma Source_File_Name (P.Q, Spec_File_Name => \"pq_spec.ada\");");
  EXPECT_EQ(R.Messages, Strings{});
  // The spec of P.Q now maps to the given file name.
  EXPECT_EQ(Text_Of(Fname::Get_File_Name(Errout_Test::Name("p.q%s"))), "pq_spec.ada");
  // The body's file name is not touched.
  EXPECT_EQ(Text_Of(Fname::Get_File_Name(Errout_Test::Name("p.q%b"))), "p-q.adb");

  // Any other identifier on the file name: reported, kept, nothing mapped.
  Errout::Initialize();
  R = Parse_Pragma("pragma Source_File_Name (R, File_Name => \"r.ada\");");
  EXPECT_NE(R.Result, Error_Node);
  // Column 29 is where "File_Name", the rejected identifier, begins.
  EXPECT_EQ(R.Messages,
            (Strings{"1:29: pragma \"Source_File_Name\" argument requires identifier"}));
  // R's body keeps its default name, showing the rejected argument mapped nothing.
  EXPECT_EQ(Text_Of(Fname::Get_File_Name(Errout_Test::Name("r%b"))), "r.adb");
}

} // namespace
