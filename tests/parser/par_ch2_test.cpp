#include "parser_harness.h"

#include "parser/par_ch2.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Identifiers_And_Pragmas : public Parser_Test::Harness {};

TEST_F(Identifiers_And_Pragmas, Parse_Identifier) {
  Snippet R = Parse("Count Y", [] { return Par::Ch2::Parse_Identifier(); });
  EXPECT_EQ(R.Tree(), "(IDENTIFIER count)");
  // 1:7 is the Y after "Count ", so the identifier that is returned has also been consumed.
  EXPECT_EQ(R.Token_Position, "1:7");

  // A literal: reported, passed, and the caller resynchronises.
  Errout::Initialize();
  R = Parse("3 Y", [] { return Par::Ch2::Parse_Identifier(); });
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:1: identifier expected"}));
  // The literal is consumed before the raise, which leaves Y current at 1:3.
  EXPECT_EQ(R.Token_Position, "1:3");

  // A reserved word in keyword casing is not taken for an identifier.
  Errout::Initialize();
  // X is scanned past so that "begin" is current; the message stands at column 2, just after X,
  // and "begin" stays current.
  R = Parse("X begin", [] {
    Scn::Scan();
    return Par::Ch2::Parse_Identifier();
  });
  EXPECT_TRUE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:2: identifier expected"}));
  EXPECT_EQ(R.Token, TOK_BEGIN);
}

TEST_F(Identifiers_And_Pragmas, Reserved_Word_Written_Like_The_Identifiers) {
  Start("X begin Y", Casing::UNKNOWN, Casing::ALL_LOWER_CASE);
  Snippet R = Run([] {
    Scn::Scan();
    return Par::Ch2::Parse_Identifier();
  });
  // With the casings given to Start, "begin" becomes an identifier node, is reported at its own
  // column 3 and is consumed, leaving Y at 1:9.
  EXPECT_EQ(R.Tree(), "(IDENTIFIER begin)");
  EXPECT_EQ(R.Messages, (Strings{"1:3: reserved word \"begin\" cannot be used as identifier"}));
  EXPECT_EQ(R.Token_Position, "1:9");
}

TEST_F(Identifiers_And_Pragmas, Pragma_Without_Arguments) {
  // An unknown pragma is returned as it is, for semantic analysis to report.
  Snippet R = Parse("pragma Foo; X", [] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Tree(), "(PRAGMA foo)");
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Token_Position, "1:13");

  // A name followed by a new line: no arguments, the ";" is missing, and
  // the text up to the next ";" is skipped.
  Errout::Initialize();
  R = Parse("pragma Foo\nX : Integer;\nY", [] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Tree(), "(PRAGMA foo)");
  EXPECT_EQ(R.Messages, (Strings{"1:11: missing \";\""}));
  EXPECT_EQ(R.Token_Position, "3:1");
}

TEST_F(Identifiers_And_Pragmas, Pragma_Without_Name_Is_Dropped) {
  Snippet R = Parse("pragma ; X", [] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Result, Error_Node);
  EXPECT_FALSE(R.Resync);
  EXPECT_EQ(R.Messages, (Strings{"1:7: identifier expected"}));
  EXPECT_EQ(R.Token_Position, "1:10");
}

TEST_F(Identifiers_And_Pragmas, Pragma_Name_Casing_Under_Style_Checks) {
  Options::Style_Checks_Active = true;
  Snippet R = Parse("pragma FOO;", [] { return Par::Ch2::Parse_Pragma(); });
  // The message stands at the name, column 8, and the tree keeps the name in lower case.
  EXPECT_EQ(R.Messages, (Strings{"1:8: (style) bad capitalization, mixed case required"}));
  EXPECT_EQ(R.Tree(), "(PRAGMA foo)");
}

TEST_F(Identifiers_And_Pragmas, Pragma_Lists) {
  Snippet R = Parse("X", [] { return Par::Ch2::Parse_Pragmas_Opt(); });
  EXPECT_EQ(R.Result, No_List);

  R = Parse("pragma Foo; pragma Bar; X", [] { return Par::Ch2::Parse_Pragmas_Opt(); });
  EXPECT_EQ(R.Tree(), "[(PRAGMA foo), (PRAGMA bar)]");
  EXPECT_EQ(R.Token, TOK_IDENTIFIER);

  Errout::Initialize();
  R = Parse("pragma Foo;\npragma Bar;\nX", [] { Par::Ch2::Reject_Pragmas(); });
  EXPECT_EQ(R.Messages, (Strings{"1:1: pragma not allowed here", "2:1: pragma not allowed here"}));
  EXPECT_EQ(R.Token, TOK_IDENTIFIER);
}

TEST_F(Identifiers_And_Pragmas, Pragma_With_Arguments) {
  Snippet R = Parse("pragma Foo (X => 1, 2);", [] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_EQ(R.Messages, Strings{});
  List_Id Args = Sinfo::Pragma_Argument_Associations(R.Result);
  ASSERT_EQ(Nlists::List_Length(Args), 2);
  EXPECT_EQ(Errout_Test::Text_Of(Sinfo::Chars(Nlists::First(Args))), "x");
  EXPECT_EQ(Sinfo::Chars(Nlists::Last(Args)), No_Name);
  EXPECT_EQ(R.Token, TOK_EOF);
}

TEST_F(Identifiers_And_Pragmas, Pragma_Import_Of_The_Pending_Subprogram) {
  Start("pragma Import (C, P);");
  Par::Pending_Spec_Active = true;
  Par::Pending_Spec_Name = Defining_Identifier("p");
  // P matches the pending name, so Import clears Pending_Spec_Active; with Q below, the flag stays
  // set.
  Snippet R = Run([] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_FALSE(Par::Pending_Spec_Active);

  Start("pragma Import (C, Q);");
  Par::Pending_Spec_Active = true;
  Par::Pending_Spec_Name = Defining_Identifier("p");
  R = Run([] { return Par::Ch2::Parse_Pragma(); });
  EXPECT_TRUE(Par::Pending_Spec_Active);
}

} // namespace
