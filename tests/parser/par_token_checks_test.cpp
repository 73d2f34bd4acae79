#include "parser_harness.h"

#include "parser/par_token_checks.h"

#include <functional>

using namespace Tokens;
using namespace Par::Token_Checks;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Token_Checks : public Parser_Test::Harness {};

struct Case {
  // The check runs at the second token of the text.
  std::string Text;
  std::function<void()> Check;
  Strings Messages;
  // Where the scanner stands afterwards.
  Token_Kind Token;
  std::string Position;
};

void Run_Cases(const std::vector<Case> &Cases) {
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parser_Test::Harness::Parse(C.Text, [&] {
      Scn::Scan();
      C.Check();
    });
    EXPECT_EQ(R.Messages, C.Messages);
    EXPECT_EQ(R.Token, C.Token);
    EXPECT_EQ(R.Token_Position, C.Position);
  }
}

TEST_F(Token_Checks, Present_Token_Is_Passed) {
  Run_Cases({
      {"X => Y", Expect_Arrow, {}, TOK_IDENTIFIER, "1:6"},
      {"X is Y", Expect_Is, {}, TOK_IDENTIFIER, "1:6"},
      {"X ; Y", Expect_Semicolon, {}, TOK_IDENTIFIER, "1:5"},
      {"X then Y", Expect_Then_On_Line, {}, TOK_IDENTIFIER, "1:8"},
      {"X ; Y", Expect_Semicolon_On_Line, {}, TOK_IDENTIFIER, "1:5"},
  });
}

TEST_F(Token_Checks, Wrong_Tokens_Are_Repaired) {
  Run_Cases({
      // The wrong token of an assignment stays current.
      {"X = 3", Expect_Colon_Equal, {"1:3: \"=\" should be \":=\""}, TOK_EQUAL, "1:3"},
      {"X : 3", Expect_Colon_Equal, {"1:3: \":\" should be \":=\""}, TOK_COLON, "1:3"},
      {"X is 3", Expect_Colon_Equal, {"1:3: \"is\" should be \":=\""}, TOK_IS, "1:3"},
      {"X 3", Expect_Colon_Equal, {"1:2: missing \":=\""}, TOK_INTEGER_LITERAL, "1:3"},
      // THEN for "=>" is reported before it and passed.
      {"A then B", Expect_Arrow, {"1:2: missing \"=>\""}, TOK_IDENTIFIER, "1:8"},
      {"A B", Expect_Arrow, {"1:2: missing \"=>\""}, TOK_IDENTIFIER, "1:3"},
      // "=>", OF or "=" for IS is passed in its place; every further IS is
      // extra.
      {"T => X", Expect_Is, {"1:3: missing \"is\""}, TOK_IDENTIFIER, "1:6"},
      {"P is is X", Expect_Is, {"1:6: extra \"is\" ignored"}, TOK_IDENTIFIER, "1:9"},
      {"T X", Expect_Is, {"1:2: missing \"is\""}, TOK_IDENTIFIER, "1:3"},
      // The semicolon.
      {"X;; Y", Expect_Semicolon, {"1:3: extra \";\" ignored"}, TOK_IDENTIFIER, "1:5"},
      {"X: Y", Expect_Semicolon, {"1:2: \":\" should be \";\""}, TOK_IDENTIFIER, "1:4"},
      {"X, Y", Expect_Semicolon, {"1:2: \",\" should be \";\""}, TOK_IDENTIFIER, "1:4"},
      {"X\nY", Expect_Semicolon, {"1:2: missing \";\""}, TOK_IDENTIFIER, "2:1"},
      // A literal where an identifier belongs is passed; a reserved word is
      // not.
      {"X 3 Y", Expect_Identifier, {"1:3: identifier expected"}, TOK_IDENTIFIER, "1:5"},
      {"X is", Expect_Identifier, {"1:2: identifier expected"}, TOK_IS, "1:3"},
      {"X Y", Expect_Comma, {"1:2: missing \",\""}, TOK_IDENTIFIER, "1:3"},
      {"X Y", Expect_Right_Paren, {"1:2: missing \")\""}, TOK_IDENTIFIER, "1:3"},
  });
}

TEST_F(Token_Checks, Missing_Keyword_Positions) {
  Run_Cases({
      {"X Y", Expect_Then, {"1:2: missing \"then\""}, TOK_IDENTIFIER, "1:3"},
      {"X  Y", Expect_Body, {"1:3: missing \"body\""}, TOK_IDENTIFIER, "1:4"},
      {"X  Y", Expect_Loop, {"1:4: missing \"loop\""}, TOK_IDENTIFIER, "1:4"},
      // A stray ";" where the keyword belongs takes the message; the keyword
      // right after it makes the ";" the extra token.
      {"X; Y", Expect_Then, {"1:2: missing \"then\""}, TOK_IDENTIFIER, "1:4"},
      {"X; then Y", Expect_Then, {"1:2: extra \";\" ignored"}, TOK_IDENTIFIER, "1:9"},
      {"X, then Y", Expect_Then, {"1:2: extra \",\" ignored"}, TOK_IDENTIFIER, "1:9"},
  });
}

TEST_F(Token_Checks, Search_On_The_Line) {
  Run_Cases({
      // Junk before THEN on the same line is dropped with the THEN.
      {"A junk junk then X",
       Expect_Then_On_Line,
       {"1:2: missing \"then\""},
       TOK_IDENTIFIER,
       "1:18"},
      // The search ends at a token that begins a line: the scanner is put
      // back at the junk. A THEN that begins the next line is still taken.
      {"A junk\nB then X", Expect_Then_On_Line, {"1:2: missing \"then\""}, TOK_IDENTIFIER, "1:3"},
      {"A junk\nthen X", Expect_Then_On_Line, {"1:2: missing \"then\""}, TOK_IDENTIFIER, "2:6"},
      // A ";" ends the search.
      {"A junk; then X", Expect_Then_On_Line, {"1:2: missing \"then\""}, TOK_IDENTIFIER, "1:3"},
      {"A junk junk; Y", Expect_Semicolon_On_Line, {"1:2: missing \";\""}, TOK_IDENTIFIER, "1:14"},
      // Junk before a keyword that starts a statement stays dropped.
      {"A junk if", Expect_Semicolon_On_Line, {"1:2: missing \";\""}, TOK_IF, "1:8"},
      {"A junk\nY", Expect_Semicolon_On_Line, {"1:2: missing \";\""}, TOK_IDENTIFIER, "1:3"},
      {"A;; Y", Expect_Semicolon_On_Line, {"1:3: extra \";\" ignored"}, TOK_IDENTIFIER, "1:5"},
      // THEN for LOOP is reported and stays.
      {"A then", Expect_Loop_On_Line, {"1:3: missing \"loop\""}, TOK_THEN, "1:3"},
      {"A junk loop X", Expect_Loop_On_Line, {"1:3: missing \"loop\""}, TOK_IDENTIFIER, "1:13"},
      {"A junk return X",
       Expect_Return_On_Line,
       {"1:3: missing \"return\""},
       TOK_IDENTIFIER,
       "1:15"},
      {"A junk is X", Expect_Is_On_Line, {"1:2: missing \"is\""}, TOK_IDENTIFIER, "1:11"},
      {"A of X", Expect_Is_On_Line, {"1:3: missing \"is\""}, TOK_IDENTIFIER, "1:6"},
      {"A junk use X", Expect_Use_On_Line, {"1:3: missing \"use\""}, TOK_IDENTIFIER, "1:12"},
      {"A junk => X", Expect_Arrow_On_Line, {"1:2: missing \"=>\""}, TOK_IDENTIFIER, "1:11"},
  });
}

} // namespace
