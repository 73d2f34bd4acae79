// The snippet harness of the parser tests: parses a piece of source text in a
// chosen context and reports what came out.
//
//   class My_Test : public Parser_Test::Harness {};
//   TEST_F(My_Test, Missing_Semicolon) {
//     Options::Ada_83_Mode = ...;                  // options before Parse
//     Parser_Test::Snippet R = Parse("X := 1\nY := 2;", [] {
//       return Par::Ch5::Parse_Sequence_Of_Statements(Par::Statement_Required);
//     });
//     EXPECT_EQ(R.Messages, (Strings{"1:7: missing \";\""}));
//     EXPECT_EQ(R.Tree(), "[(ASSIGNMENT_STATEMENT ...), ...]");
//     EXPECT_EQ(R.Token, Tokens::TOK_EOF);
//   }
//
// What Parse does, in order:
//  1. A fresh run (set up by the fixture for every test): options at their
//     defaults, names, strings, numbers, sources, nodes, lists, messages (in
//     the parsing state, one message per line), a unit table holding the
//     main unit; the test works in a fresh temporary directory.
//  2. Writes Text as a new file (snippet1.adb, snippet2.adb ...: a file
//     name already loaded would give the text loaded first), loads it as the
//     main unit's source and starts the scanner on it: its first token is
//     current. The
//     file's keyword casing is left unknown (keywords in messages come out in
//     lower case); its identifier casing is mixed case (as after a unit's
//     name was seen), so a reserved word written in lower case stays a
//     reserved word. Start takes other casings.
//  3. Sets up the state of a parse in normal mode (Par::Start_Normal_Mode):
//     the scope stack holds the dummy entry alone, the label list is empty,
//     the Ada 83 flag is that of -83 (Options::Ada_83_Requested; set
//     Options::Ada_83_Mode as well, since the first token is scanned before).
//     Push_Entry fills a scope entry by hand, for routines that expect an
//     open construct (the END checks, the statement sequences).
//  4. Calls Routine, which returns what the tested routine returned: a node,
//     a list, or a Boolean (as 0 or 1), or void (then Result is 0).
//     Par::Error_Resync out of it is caught and noted; any other exception
//     fails the test.
//  5. Reports the messages posted (as "line:column: text", "warning: " before
//     a warning's text, in sorted order), the current token afterwards and
//     its position, and the top of the scope stack.
//
// Tree images (Snippet::Tree, Image): a node is written as "(KIND name
// Field=value ...)" with the kind without its "N_", the name (Chars) bare, and
// then, in slot order, every syntactic child that is not Empty or No_List, every
// other name, number, string and character field that is set, and the flags
// that are True as "+Flag"; a list is "[item, item]"; Empty is "<empty>",
// Error_Node "<error>", Error_List "<error list>". Semantic links (entities,
// types) are left out, so the images show the syntax alone.
#pragma once

#include "source/errout_fixture.h"

#include "driver/features.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "parser/par.h"
#include "parser/par_util.h"
#include "source/scn.h"
#include "tree/node_kinds.h"
#include "tree/sinfo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

// Token kinds print as their images in test failures.
namespace Tokens {
inline void PrintTo(Token_Kind T, std::ostream *Out) { *Out << Token_Kind_Image[T]; }
} // namespace Tokens

namespace Parser_Test {

using Strings = std::vector<std::string>;

// The image of node N, list L or one of the special ids (see above).
std::string Image(int32_t Id);

// "line:column" of location P.
std::string Position(Source_Location P);

struct Snippet {
  // What the routine returned (0 for a void routine).
  int32_t Result = 0;
  // The routine threw Par::Error_Resync.
  bool Resync = false;
  Strings Messages;
  // The current token after the routine, and where it stands.
  Tokens::Token_Kind Token = Tokens::NO_TOKEN;
  std::string Token_Position;
  // Par::Scope.Last() after the routine.
  int32_t Scope_Last = -1;

  std::string Tree() const { return Image(Result); }
};

class Harness : public Errout_Test::Diagnostics {
protected:
  void SetUp() override {
    Diagnostics::SetUp();
    Urealp::Initialize();
    Stringt::Initialize();
    Features::Elaborate_Body();
    Features::Recording = false;
    // The scanner lowers the limit for -g; a test run without -g has the
    // default again.
    Scn::Maximum_Line_Length = 200;
  }

  void TearDown() override {
    for (char C : std::string_view("fpr"))
      Debug::Set_Debug_Flag(C, false);
    Diagnostics::TearDown();
  }

public:
  // Steps 2 and 3 above, for routines that a test drives itself.
  static Source_File_Index Start(const std::string &Text,
                                 Casing::Casing_Kind Keywords = Casing::UNKNOWN,
                                 Casing::Casing_Kind Identifiers = Casing::MIXED_CASE,
                                 const std::string &File = "");

  // Pushes a scope entry as a construct opened at Line (from 1) of the
  // snippet would: Start_Column is the column (from 0) of the line's first
  // non-blank character, Start_Location the location of that character.
  static void Push_Entry(Par::Scope_End_Kind Kind, int32_t Line, Node_Id End_Name = Empty,
                         bool Label_Required = false);

  // A defining identifier named Name (in lower case), for the names of
  // scope entries and pending specifications.
  static Node_Id Defining_Identifier(std::string_view Name);

  // Steps 2 to 5 above.
  template <typename F> static Snippet Parse(const std::string &Text, F &&Routine) {
    Start(Text);
    return Run(std::forward<F>(Routine));
  }

  // Steps 4 and 5 above, after Start.
  template <typename F> static Snippet Run(F &&Routine) {
    Snippet S;
    try {
      if constexpr (std::is_void_v<decltype(Routine())>)
        Routine();
      else
        S.Result = static_cast<int32_t>(Routine());
    } catch (const Par::Error_Resync &) {
      S.Resync = true;
    }
    Finish(S);
    return S;
  }

  static void Finish(Snippet &S);
};

} // namespace Parser_Test
