// Shared set-up of the scanner and style tests: a fresh run in which every
// message is kept (as during analysis, so several messages on one line all
// show), a source text written to a file and given to the scanner, and the
// token stream rendered as text.
#pragma once

#include "errout_fixture.h"

#include "driver/features.h"
#include "driver/switch.h"
#include "names/stringt.h"
#include "names/urealp.h"
#include "source/scn.h"
#include "tree/sinfo.h"

#include <cstdio>

namespace Scn_Test {

using Strings = std::vector<std::string>;

// A text, the tokens it scans into (without the end of file) and the
// messages posted while it is scanned.
struct Case {
  std::string Text;
  Strings Tokens;
  Strings Messages;
};

class Scanner : public Errout_Test::Diagnostics {
protected:
  void SetUp() override {
    Diagnostics::SetUp();
    Urealp::Initialize();
    Stringt::Initialize();
    Errout::Compiler_State = Errout::ANALYZING;
    Scn::Maximum_Line_Length = 200;
    Features::Elaborate_Body();
  }

  void TearDown() override {
    Diagnostics::TearDown();
    Scn::Maximum_Line_Length = 200;
    Character_Sets::Initialize();
  }

  // The switch -g: style checks, layout checks, identifier set 'n'.
  static void Style_Switch() {
    Switch::Scan_Switch("-g");
    Character_Sets::Initialize();
  }

  // Writes Text as a file, makes it the main unit's source and starts the
  // scanner on it: the first token is then current.
  static Source_File_Index Start(const std::string &Text) {
    static int Count = 0;
    const std::string File = "t" + std::to_string(++Count) + ".adb";
    std::ofstream(File, std::ios::binary) << Text;
    Source_File_Index X = Sinput::Load_Source_File(Errout_Test::Name(File));
    EXPECT_NE(X, No_Source_File);
    Lib::Units[Main_Unit].Source_Index = X;
    Scn::Initialize_Scanner(Main_Unit, X);
    return X;
  }

  // The current token as text: its kind without "TOK_", then for a name its
  // stored text, for a literal its value (a real as its reduced fraction, a
  // string between angle brackets with codes outside 32 .. 126 in braces).
  static std::string Token_Text() {
    using namespace Tokens;
    std::string S(Token_Kind_Image[Current_Token].substr(4));
    const Node_Id N = Current_Token_Node;
    switch (Current_Token) {
    case TOK_IDENTIFIER:
    case TOK_OPERATOR_SYMBOL:
      EXPECT_EQ(Sinfo::Chars(N), Current_Token_Name);
      return S + ' ' + Errout_Test::Text_Of(Current_Token_Name);
    case TOK_INTEGER_LITERAL:
      return S + ' ' + Image(Sinfo::Intval(N));
    case TOK_REAL_LITERAL:
      return S + ' ' + Image(Urealp::Normalized_Numerator(Sinfo::Realval(N))) + '/' +
             Image(Urealp::Normalized_Denominator(Sinfo::Realval(N)));
    case TOK_CHAR_LITERAL:
      EXPECT_EQ(Sinfo::Chars(N), Current_Token_Name);
      return S + ' ' + std::to_string(Sinfo::Char_Literal_Value(N));
    case TOK_STRING_LITERAL:
      return S + ' ' + String_Text(Sinfo::Strval(N));
    default:
      return S;
    }
  }

  static std::string Image(Uint U) {
    Uintp::Image(U, Uintp::DECIMAL);
    return std::string(&Uintp::Image_Buffer[1], static_cast<size_t>(Uintp::Image_Length));
  }

  static std::string String_Text(String_Id S) {
    std::string T = "<";
    for (int32_t J = 1; J <= Stringt::String_Length(S); J++) {
      const Character_Code C = Stringt::Get_String_Char(S, J);
      if (C >= 32 && C <= 126) {
        T += static_cast<char>(C);
      } else {
        char Hex[8];
        std::snprintf(Hex, sizeof Hex, "{%x}", static_cast<unsigned>(C));
        T += Hex;
      }
    }
    return T + '>';
  }

  // Scans Text to its end: every token but the end of file, checking on the
  // way the invariants of the scanner state.
  static Strings Tokens_Of(const std::string &Text) {
    using namespace Tokens;
    Start(Text);
    EXPECT_EQ(Previous_Token, NO_TOKEN);
    Strings Result;
    for (int Count = 0; Current_Token != TOK_EOF; Count++) {
      if (Count > 10000) {
        ADD_FAILURE() << "no end of file";
        break;
      }
      EXPECT_LE(Token_Location, Scan_Position);
      Result.push_back(Token_Text());
      const Token_Kind Before = Current_Token;
      const Source_Location Before_Location = Token_Location;
      Scn::Scan();
      EXPECT_EQ(Previous_Token, Before);
      EXPECT_EQ(Previous_Token_Location, Before_Location);
    }
    // The end of file stays.
    const Source_Location End = Scan_Position;
    EXPECT_EQ(Token_Location, End);
    Scn::Scan();
    EXPECT_EQ(Current_Token, TOK_EOF);
    EXPECT_EQ(Scan_Position, End);
    return Result;
  }

  static void Check_Cases(const std::vector<Case> &Cases) {
    for (const Case &C : Cases) {
      SCOPED_TRACE(C.Text);
      Errout::Initialize();
      EXPECT_EQ(Tokens_Of(C.Text), C.Tokens);
      EXPECT_EQ(Chain(), C.Messages);
    }
  }

  // Scans until the current token is the N-th (from 1) of the text.
  static void Scan_To_Token(const std::string &Text, int N) {
    Start(Text);
    for (int J = 1; J < N; J++)
      Scn::Scan();
  }
};

} // namespace Scn_Test
