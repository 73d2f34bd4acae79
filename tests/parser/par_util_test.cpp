/*
 * Tests the parser's utility routines through the snippet harness: keyword spelling repair, the
 * SEPARATE and comma checks, an Ada 95 keyword under Ada 83, the expression-form checks and the
 * subtype-mark check. Most tests run a table of cases in a loop. Each case calls
 * Errout::Initialize, parses a fresh snippet and compares the result, the messages and the current
 * token. Tests that build nodes by hand call Start themselves and read the messages with Chain.
 */
#include "parser_harness.h"

#include "names/snames.h"
#include "parser/par_util.h"
#include "tree/atree.h"

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Util : public Parser_Test::Harness {};

// Keyword is the reserved word that Is_Misspelled_Keyword checks the current token against, and
// Misspelled is its expected result.
struct Spelling_Case {
  std::string Text;
  Token_Kind Keyword;
  bool Misspelled;
  Strings Messages;
  // The current token afterwards (after one more scan for a missing space).
  Token_Kind Token;
};

// The accepted misspellings are one letter dropped ("pakage", "packag"), one letter doubled
// ("packkage"), two neighbours swapped ("pcakage") and one extra trailing character ("package2",
// "ends"). Each accepted misspelling turns the token into the keyword and posts a message at it.
TEST_F(Util, Misspelled_Keywords) {
  const std::vector<Spelling_Case> Cases = {
      {"pakage P",
       TOK_PACKAGE,
       true,
       {"1:1: Incorrect spelling of keyword \"package\""},
       TOK_PACKAGE},
      {"packag P",
       TOK_PACKAGE,
       true,
       {"1:1: Incorrect spelling of keyword \"package\""},
       TOK_PACKAGE},
      {"packkage P",
       TOK_PACKAGE,
       true,
       {"1:1: Incorrect spelling of keyword \"package\""},
       TOK_PACKAGE},
      {"pcakage P",
       TOK_PACKAGE,
       true,
       {"1:1: Incorrect spelling of keyword \"package\""},
       TOK_PACKAGE},
      // A letter moved two places, or a wrong first letter: not the keyword.
      {"pkacage P", TOK_PACKAGE, false, {}, TOK_IDENTIFIER},
      {"kpackage P", TOK_PACKAGE, false, {}, TOK_IDENTIFIER},
      {"package2 P",
       TOK_PACKAGE,
       true,
       {"1:1: Incorrect spelling of keyword \"package\""},
       TOK_PACKAGE},
      // One character after the keyword is an extra character, not a
      // missing space.
      {"ends P", TOK_END, true, {"1:1: Incorrect spelling of keyword \"end\""}, TOK_END},
      // Two-letter keywords and two-letter words are never matched.
      {"iff X", TOK_IF, false, {}, TOK_IDENTIFIER},
      {"iz X", TOK_IS, false, {}, TOK_IDENTIFIER},
      {"en X", TOK_END, false, {}, TOK_IDENTIFIER},
      {"3 X", TOK_END, false, {}, TOK_INTEGER_LITERAL},
  };
  for (const Spelling_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [&] { return Par::Util::Is_Misspelled_Keyword(C.Keyword); });
    EXPECT_EQ(R.Result, C.Misspelled);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, C.Token);
    // A match turns the identifier itself into the keyword without scanning on, so every case,
    // matched or not, leaves the token at 1:1.
    EXPECT_EQ(R.Token_Position, "1:1");
  }
}

// END is found at the front of "endloop": the current token becomes END at once, and only the next
// Scan yields LOOP at column 4, where the missing space is reported.
TEST_F(Util, Keyword_Run_Together_With_The_Next_Word) {
  Snippet R = Parse("endloop;", [] {
    bool Found = Par::Util::Is_Misspelled_Keyword(TOK_END);
    // This is checked inside the routine, because Finish sees the token only after the extra Scan.
    EXPECT_EQ(Current_Token, TOK_END);
    Scn::Scan();
    return Found;
  });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, (Strings{"1:4: missing space"}));
  EXPECT_EQ(R.Token, TOK_LOOP);
  EXPECT_EQ(R.Token_Position, "1:4");
}

// Separate_Present runs on the first token with no Scan before it. The correct spelling passes
// silently, and a misspelling counts only when a ";" follows it, in which case the token becomes
// SEPARATE.
TEST_F(Util, Separate_Present) {
  struct Case {
    std::string Text;
    bool Present;
    Strings Messages;
    Token_Kind Token;
  };
  const std::vector<Case> Cases = {
      {"separate;", true, {}, TOK_SEPARATE},
      {"seperate;", true, {"1:1: Incorrect spelling of keyword \"separate\""}, TOK_SEPARATE},
      // Only an identifier followed by ";" is looked at.
      {"seperate X", false, {}, TOK_IDENTIFIER},
      {"is", false, {}, TOK_IS},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Util::Separate_Present(); });
    EXPECT_EQ(R.Result, C.Present);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, C.Token);
  }
}

TEST_F(Util, Comma_Present) {
  struct Case {
    // The check runs at the second token.
    std::string Text;
    bool Present;
    Strings Messages;
    Token_Kind Token;
  };
  // A ";" after an item is taken as a "," only when what follows looks like the next item, judged
  // at the same parenthesis depth. That holds when the next ";" or ":=" is not reached before the
  // list's own ")" or ",", or when "=>" follows. Otherwise the result is false and the ";" stays
  // current.
  const std::vector<Case> Cases = {
      {"A, B", true, {}, TOK_IDENTIFIER},
      {"A)", false, {}, TOK_RIGHT_PAREN},
      // A ";" before a named association, or before the list's own ")" or
      // ",", was meant as ",".
      {"A; B => 2)", true, {"1:2: \";\" illegal here, replaced by \",\""}, TOK_IDENTIFIER},
      {"A; 3 + F (X, Y))",
       true,
       {"1:2: \";\" illegal here, replaced by \",\""},
       TOK_INTEGER_LITERAL},
      {"A; 3, 4", true, {"1:2: \";\" illegal here, replaced by \",\""}, TOK_INTEGER_LITERAL},
      // Commas and parentheses inside parentheses do not count.
      {"A; F (X, Y); Z)", false, {}, TOK_SEMICOLON},
      {"A; X := 1;", false, {}, TOK_SEMICOLON},
      // The tokens that end a list.
      {"A := 1", false, {}, TOK_COLON_EQUAL},
      {"A is", false, {}, TOK_IS},
      // A pragma in a list is rejected, and the list goes on.
      {"A pragma Foo; , B", true, {"1:3: pragma not allowed here"}, TOK_IDENTIFIER},
      // Anything that can begin an item: a missing ",".
      {"A B", true, {"1:2: missing \",\""}, TOK_IDENTIFIER},
      {"A (B)", true, {"1:2: missing \",\""}, TOK_LEFT_PAREN},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    // This extra Scan moves past the first item, so Comma_Present starts at the token after it.
    Snippet R = Parse(C.Text, [] {
      Scn::Scan();
      return Par::Util::Comma_Present();
    });
    EXPECT_EQ(R.Result, C.Present);
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, C.Token);
  }
}

// Under -83, "tagged" is taken as the keyword, with a message, only when the next word is the
// second token kind given (PRIVATE). Before "record" it stays an identifier and no message is
// posted. Either way the token stays at 1:1.
TEST_F(Util, Ada_95_Keyword_Under_Ada_83) {
  // The mode flags are set by hand as well, because the first token is scanned in Start before
  // Start_Normal_Mode copies Ada_83_Requested.
  Options::Ada_83_Requested = true;
  Options::Ada_83_Mode = true;
  Options::Ada_95_Mode = false;
  // Under -83 "tagged" is an identifier.
  Snippet R =
      Parse("tagged private", [] { Par::Util::Accept_Ada_95_Keyword(TOK_TAGGED, TOK_PRIVATE); });
  EXPECT_EQ(R.Messages, (Strings{"1:1: (Ada 83) keyword \"tagged\" cannot be used"}));
  EXPECT_EQ(R.Token, TOK_TAGGED);
  EXPECT_EQ(R.Token_Position, "1:1");

  // This clears the first parse's message, so R.Messages holds the second parse's messages alone.
  Errout::Initialize();
  R = Parse("tagged record", [] { Par::Util::Accept_Ada_95_Keyword(TOK_TAGGED, TOK_PRIVATE); });
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Token, TOK_IDENTIFIER);
}

// Both checks read Par::Last_Expression_Form, not the node. With EF_SIMPLE neither reports
// anything. With EF_NON_SIMPLE the Ada 83 check reports only once Ada_83_Mode is set, and the
// plain check reports too.
TEST_F(Util, Expression_Form_Checks) {
  Start("X");
  Node_Id E = Atree::New_Node(N_IDENTIFIER, 0);
  Par::Last_Expression_Form = Par::EF_SIMPLE;
  Par::Util::Check_Simple_Expression(E);
  Par::Util::Check_Simple_Expression_In_Ada_83(E);
  EXPECT_EQ(Chain(), Strings{});

  Par::Last_Expression_Form = Par::EF_NON_SIMPLE;
  Options::Ada_83_Mode = true;
  Par::Util::Check_Simple_Expression_In_Ada_83(E);
  EXPECT_EQ(Chain(), (Strings{"1:1: (Ada 83) this expression must be parenthesized"}));
  // This resets the message chain, so Chain shows only the plain check's message.
  Errout::Initialize();
  Par::Util::Check_Simple_Expression(Atree::New_Node(N_IDENTIFIER, 0));
  EXPECT_EQ(Chain(), (Strings{"1:1: this expression must be parenthesized"}));
}

// Check_Subtype_Mark returns its argument silently for an identifier, a selected component,
// 'Class, 'Base and Error_Node. An attribute such as 'First instead gives Error_Node and "subtype
// mark expected".
TEST_F(Util, Check_Subtype_Mark) {
  Start("X");
  // Builds an attribute reference whose only field set is the attribute name.
  auto Attribute = [](Name_Id Name) {
    Node_Id N = Atree::New_Node(N_ATTRIBUTE_REFERENCE, 0);
    Sinfo::Set_Attribute_Name(N, Name);
    return N;
  };
  for (Node_Id N : {Atree::New_Node(N_IDENTIFIER, 0), Atree::New_Node(N_SELECTED_COMPONENT, 0),
                    Attribute(Snames::Name_Class), Attribute(Snames::Name_Base), Error_Node})
    EXPECT_EQ(Par::Util::Check_Subtype_Mark(N), N);
  EXPECT_EQ(Chain(), Strings{});

  EXPECT_EQ(Par::Util::Check_Subtype_Mark(Attribute(Snames::Name_First)), Error_Node);
  EXPECT_EQ(Chain(), (Strings{"1:1: subtype mark expected"}));
}

} // namespace
