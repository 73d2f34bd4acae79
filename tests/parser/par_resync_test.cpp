#include "parser_harness.h"

#include "parser/par_resync.h"

#include <functional>

using namespace Tokens;
using namespace Par::Resync;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Resync : public Parser_Test::Harness {};

struct Case {
  // The skip starts at the second token of the text.
  std::string Text;
  std::function<void()> Skip;
  // Where it stops.
  Token_Kind Token;
  std::string Position;
};

TEST_F(Resync, Where_Each_Skip_Stops) {
  const std::vector<Case> Cases = {
      {"X a b; c", Skip_Past_Semicolon, TOK_IDENTIFIER, "1:8"},
      {"X a b if", Skip_Past_Semicolon, TOK_IF, "1:7"},
      // PRIVATE stops a skip, except right after WITH (a private extension).
      {"X a private", Skip_Past_Semicolon, TOK_PRIVATE, "1:5"},
      {"with private; c", Skip_Past_Semicolon, TOK_IDENTIFIER, "1:15"},
      {"X a then b;", Skip_Past_Semicolon_Or_To_Then_Loop, TOK_THEN, "1:5"},
      {"X a b; c", Skip_Past_Semicolon_Or_To_Then_Loop, TOK_IDENTIFIER, "1:8"},
      {"X a b | c", Skip_To_Choice_End, TOK_VERTICAL_BAR, "1:7"},
      {"X a => c", Skip_To_Choice_End, TOK_ARROW, "1:5"},
      {"X a; b package", Skip_To_Unit_Start, TOK_PACKAGE, "1:8"},
      {"X a b is", Skip_To_Semicolon_When_Is, TOK_IS, "1:7"},
      // The end of file stops every skip.
      {"X a b", Skip_To_Semicolon_When_Is, TOK_EOF, "1:6"},
      {"X (a; b) c) d", Skip_Parameter_Specification, TOK_SEMICOLON, "1:5"},
      {"X (a) b) c", Skip_Parameter_Specification, TOK_RIGHT_PAREN, "1:8"},
      // Commas inside parentheses do not end an expression; THEN does.
      {"X (a, b) then", Skip_Expression, TOK_THEN, "1:10"},
      {"X a, b", Skip_Expression, TOK_COMMA, "1:4"},
      // RANGE after an apostrophe is an attribute name.
      {"X a'Range;", Skip_Expression, TOK_SEMICOLON, "1:10"},
      {"X a range b", Skip_Expression, TOK_RANGE, "1:5"},
      // OR ELSE, AND THEN and the WITH of an extension aggregate go on.
      {"X a or else b and then c with d)", Skip_Expression, TOK_RIGHT_PAREN, "1:32"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [&] {
      Scn::Scan();
      C.Skip();
    });
    EXPECT_EQ(R.Messages, Strings{});
    EXPECT_EQ(R.Token, C.Token);
    EXPECT_EQ(R.Token_Position, C.Position);
  }
}

TEST_F(Resync, A_Second_Skip_At_The_Same_Token_Makes_Progress) {
  Snippet R = Parse("if X;", [] {
    Skip_Past_Semicolon();
    EXPECT_EQ(Current_Token, TOK_IF);
    Skip_Past_Semicolon();
  });
  EXPECT_EQ(R.Token, TOK_EOF);
}

TEST_F(Resync, Debug_Flag_R_Marks_Both_Ends) {
  Debug::Set_Debug_Flag('r', true);
  Snippet R = Parse("X a b;\nc", [] {
    Scn::Scan();
    Skip_Past_Semicolon();
  });
  EXPECT_EQ(R.Messages, (Strings{"1:3: resynchronizing", "2:1: resuming here"}));
  EXPECT_EQ(Errout::Errors_Detected, 2);
}

} // namespace
