// The layout and casing rules of -g: those the scanner applies as it
// produces tokens, over small texts, and those the parser calls, on tokens
// scanned for them.
#include "scn_fixture.h"

#include "source/style_checks.h"
#include "tree/node_constructors.h"

using namespace Scn_Test;
using namespace Tokens;

namespace {

struct Style_Case {
  std::string Text;
  Strings Messages;
};

const char *const Required = "(style) space required";
const char *const Not_Allowed = "(style) space not allowed";

std::string Msg(int Line, int Column, const char *Text) {
  return std::to_string(Line) + ':' + std::to_string(Column) + ": " + Text;
}

} // namespace

class Style : public Scanner {
protected:
  void SetUp() override {
    Scanner::SetUp();
    Style_Switch();
  }

  void Check(const std::vector<Style_Case> &Cases) {
    for (const Style_Case &C : Cases) {
      SCOPED_TRACE(C.Text);
      Errout::Initialize();
      Tokens_Of(C.Text);
      EXPECT_EQ(Chain(), C.Messages);
    }
  }
};

TEST_F(Style, SpacingAroundDelimiters) {
  Check({
      {"X:=1;", {Msg(1, 1, Required), Msg(1, 4, Required)}},
      {"X := 1 ;", {Msg(1, 7, Not_Allowed)}},
      {"X := 1;", {}},
      {"A;B", {Msg(1, 3, Required)}},
      // A ";" first on an indented line is reported, a ")" or "," is not.
      {"A\n   ;", {Msg(2, 3, Not_Allowed)}},
      {"F\n   )", {}},
      {"A\n   , B", {}},
      {"A ,B", {Msg(1, 2, Not_Allowed), Msg(1, 4, Required)}},
      {"F (X)", {}},
      {"F(X)", {Msg(1, 1, Required)}},
      {"F ( X)", {Msg(1, 4, Not_Allowed)}},
      {"F (X )", {Msg(1, 5, Not_Allowed)}},
      {"(<>)", {}},
      {"X <>", {}},
      {"X<>", {Msg(1, 1, Required)}},
      {"A:B", {Msg(1, 1, Required), Msg(1, 3, Required)}},
      {"1..2", {Msg(1, 1, Required), Msg(1, 4, Required)}},
      {"A=>B", {Msg(1, 1, Required), Msg(1, 4, Required)}},
      {"A|B", {Msg(1, 1, Required), Msg(1, 3, Required)}},
      {"A!B", {}},
      // The rule looks at the character before a token at the start of a
      // line only after the file's first character.
      {";", {}},
  });
}

TEST_F(Style, CommentsTabsAndTrailingBlanks) {
  Check({
      // After code: a blank before "--" (one message) and after it.
      {"A;-- c", {Msg(1, 3, Required)}},
      {"A; --c", {Msg(1, 6, Required)}},
      {"A; -- c", {}},
      // A comment line: its column, then what follows "--".
      {"  -- x", {Msg(1, 3, "(style) bad column")}},
      {"   --  x", {}},
      {"-- word", {Msg(1, 4, Required)}},
      {"-- word --", {}},
      {"--  two blanks", {}},
      {"--", {}},
      {"-- ", {}},
      {"----------", {}},
      {"---x", {Msg(1, 3, Required)}},
      {"--\tx", {Msg(1, 3, "(style) horizontal tab not allowed")}},
      // Trailing blanks are reported at the first of them, only before a
      // line terminator and not on a line of blanks alone.
      {"A := 1;  \nB", {Msg(1, 8, "(style) trailing spaces not permitted")}},
      {"   \nB", {}},
      {"A;  ", {}},
      // Tabs outside literals, one message each; inside a string the
      // scanner's own message.
      {"\t\tA",
       {Msg(1, 1, "(style) horizontal tab not allowed"),
        Msg(1, 9, "(style) horizontal tab not allowed")}},
      {"A\t:= 1;", {Msg(1, 2, "(style) horizontal tab not allowed")}},
      {"X := \"\t\";", {Msg(1, 7, "horizontal tab not allowed in string")}},
  });
}

TEST_F(Style, ReservedWordCasing) {
  Check({
      {"Begin", {Msg(1, 1, "(style) reserved words must be all lower case")}},
      {"BEGIN", {Msg(1, 1, "(style) reserved words must be all lower case")}},
      {"bEGIN", {}},
      {"X'Range X'Access X'Digits X'Delta", {}},
      {"X'Last Range", {Msg(1, 8, "(style) reserved words must be all lower case")}},
  });
}

TEST_F(Style, IndentationAndOperators) {
  struct Rule_Case {
    const char *Text;
    int Token; // the token, from 1, that is current when the rule runs
    void (*Rule)();
    Strings Messages;
  };
  const Rule_Case Cases[] = {
      {"    X", 1, Style_Checks::Check_Indentation, {Msg(1, 5, "(style) bad indentation")}},
      {"   X", 1, Style_Checks::Check_Indentation, {}},
      {"A\n  + B", 2, Style_Checks::Check_Indentation, {Msg(2, 3, "(style) bad indentation")}},
      // Only a token that begins its line is tested.
      {"A\n  + B", 3, Style_Checks::Check_Indentation, {}},
      {"A+B", 2, Style_Checks::Check_Binary_Operator, {Msg(1, 1, Required), Msg(1, 3, Required)}},
      {"A + B", 2, Style_Checks::Check_Binary_Operator, {}},
      {"A**B", 2, Style_Checks::Check_Exponent_Operator_Spacing, {}},
      {"- X", 1, Style_Checks::Check_Unary_Sign_Spacing, {Msg(1, 2, Not_Allowed)}},
      {"-X", 1, Style_Checks::Check_Unary_Sign_Spacing, {}},
      {"not(X)", 1, Style_Checks::Check_After_Abs_Or_Not, {Msg(1, 4, Required)}},
      {"abs X", 1, Style_Checks::Check_After_Abs_Or_Not, {}},
      {"X'First", 3, Style_Checks::Check_Attribute_Name, {}},
      {"X'FIRST",
       3,
       Style_Checks::Check_Attribute_Name,
       {Msg(1, 3, "(style) bad capitalization, mixed case required")}},
      {"X'first",
       3,
       Style_Checks::Check_Attribute_Name,
       {Msg(1, 3, "(style) bad capitalization, mixed case required")}},
      {"pragma Elaborate_Body", 2, Style_Checks::Check_Pragma_Name_Casing, {}},
      {"pragma ELABORATE_BODY",
       2,
       Style_Checks::Check_Pragma_Name_Casing,
       {Msg(1, 8, "(style) bad capitalization, mixed case required")}},
  };
  for (const Rule_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Scan_To_Token(C.Text, C.Token);
    C.Rule();
    EXPECT_EQ(Chain(), C.Messages);
  }
}

TEST_F(Style, ThenPlacement) {
  const std::pair<const char *, Strings> Cases[] = {
      {"if X\nthen", {Msg(2, 1, "(style) misplaced \"then\"")}},
      {"if X\n\nthen", {}},
  };
  for (const auto &[Text, Messages] : Cases) {
    SCOPED_TRACE(Text);
    Errout::Initialize();
    Start(Text);
    const Source_Location If_Location = Token_Location;
    Scn::Scan();
    Scn::Scan();
    ASSERT_EQ(Current_Token, TOK_THEN);
    Style_Checks::Check_Then_Placement(If_Location);
    EXPECT_EQ(Chain(), Messages);
  }
}

TEST_F(Style, EndNamesAndIdentifierCasing) {
  // An END without the name it closes: at the END.
  Start("Foo\nend;");
  const Node_Id Name = Current_Token_Node;
  Scn::Scan();
  Scn::Scan();
  Style_Checks::Report_Missing_End_Name(Name);
  EXPECT_EQ(Chain(), Strings{Msg(2, 1, "(style) \"end Foo\" required")});

  struct Casing_Case {
    const char *Text; // the definition, then the reference
    Strings Messages;
  };
  const Casing_Case Cases[] = {
      {"Text_IO TEXT_IO", {Msg(1, 10, "(style) bad identifier casing, should be \"Text_IO\"")}},
      {"Text_IO Text_IO", {}},
      // A name stored longer than its text (an encoded character) is not
      // compared past the identifier.
      {"X\xe9 X\xe9;", {}},
      {"X\xe9 x\xe9;", {Msg(1, 4, "(style) bad identifier casing, should be \"X\xe9\"")}},
  };
  Options::Identifier_Char_Set = '1';
  Character_Sets::Initialize();
  for (const Casing_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Start(C.Text);
    const Node_Id Definition = Current_Token_Node;
    Scn::Scan();
    Style_Checks::Check_Identifier(Current_Token_Node, Definition);
    EXPECT_EQ(Chain(), C.Messages);
  }

  // Nodes that do not come from the source are not compared.
  Errout::Initialize();
  Start("Text_IO TEXT_IO");
  const Node_Id Definition = Current_Token_Node;
  Scn::Scan();
  Atree::Set_Default_From_Source(false);
  const Node_Id Copy = Node_Constructors::Make_Identifier(Token_Location, Current_Token_Name);
  Style_Checks::Check_Identifier(Copy, Definition);
  EXPECT_EQ(Chain(), Strings{});
}

TEST_F(Style, BodyWithoutSpec) {
  Start("  P");
  Style_Checks::Report_Body_Without_Spec(Current_Token_Node);
  EXPECT_EQ(Chain(), Strings{Msg(1, 3, "(style): subprogram body has no previous spec")});
}
