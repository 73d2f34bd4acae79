#include "parser_harness.h"

#include "parser/par.h"
#include "parser/par_util.h"

#include <fstream>

using namespace Tokens;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

class Parser_Entry : public Parser_Test::Harness {};

struct Config_Case {
  std::string Text;
  // The image of the list returned.
  std::string Pragmas;
  Strings Messages;
};

TEST_F(Parser_Entry, Configuration_Pragma_File) {
  const std::vector<Config_Case> Cases = {
      {"", "[]", {}},
      {"-- nothing but a comment\n", "[]", {}},
      {"X;", "<error list>", {"1:1: only pragmas allowed in vedo.adc"}},
      // Foo is not a configuration pragma; the message is at the token
      // after it (here the end of file, which takes it after the ";").
      {"pragma Foo;", "<error list>", {"1:12: only configuration pragmas allowed in vedo.adc"}},
      {"pragma ;", "<error list>", {"1:7: identifier expected"}},
  };
  for (const Config_Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    Errout::Initialize();
    Snippet R = Parse(C.Text, [] { return Par::Par(true); });
    EXPECT_EQ(R.Tree(), C.Pragmas);
    EXPECT_EQ(R.Messages, C.Messages);
  }
}

TEST_F(Parser_Entry, Configuration_Pragmas_Are_Collected) {
  Snippet R =
      Parse("pragma Reviewable;\npragma Normalize_Scalars;\n", [] { return Par::Par(true); });
  EXPECT_EQ(R.Tree(), "[(PRAGMA reviewable), (PRAGMA normalize_scalars)]");
  EXPECT_EQ(R.Messages, Strings{});
}

TEST_F(Parser_Entry, Nested_Call_Keeps_The_State_Of_The_Enclosing_One) {
  Start("if X then\n");
  Push_Entry(Par::E_IF, 1);
  Par::Pending_Spec_Active = true;
  Par::Last_Expression_Form = Par::EF_NAME;
  Elist_Id Labels = Par::Label_List;

  // A nested call on another file, as the loading of a related unit makes.
  std::ofstream("vedo.adc") << "";
  Source_File_Index Config = Sinput::Load_Source_File(Errout_Test::Name("vedo.adc"));
  Scn::Initialize_Scanner(No_Unit, Config);
  EXPECT_EQ(Parser_Test::Image(Par::Par(true)), "[]");

  EXPECT_EQ(Par::Scope.Last(), 1);
  EXPECT_EQ(Par::Scope[1].End_Kind, Par::E_IF);
  EXPECT_TRUE(Par::Pending_Spec_Active);
  EXPECT_EQ(Par::Last_Expression_Form, Par::EF_NAME);
  EXPECT_EQ(Par::Label_List, Labels);
  EXPECT_FALSE(Par::Configuration_Mode);
}

TEST_F(Parser_Entry, Normal_Mode_Parses_A_Compilation_Unit) {
  Start("procedure P is begin null; end P;", Casing::UNKNOWN, Casing::MIXED_CASE, "p.adb");
  Options::Ada_83_Mode = true;
  Options::Ada_95_Mode = false;
  Errout::Compiler_State = Errout::ANALYZING;
  Snippet R = Run([] { return Par::Par(false); });
  EXPECT_EQ(Errout::Compiler_State, Errout::PARSING);
  // The language flags of the enclosing parse come back, however the parse
  // ends.
  EXPECT_TRUE(Options::Ada_83_Mode);
  EXPECT_FALSE(Options::Ada_95_Mode);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Scope_Last, 0);
}

TEST_F(Parser_Entry, Language_Mode_Of_A_Unit) {
  Options::Ada_83_Requested = true;
  Start("X");
  EXPECT_TRUE(Options::Ada_83_Mode);
  EXPECT_FALSE(Options::Ada_95_Mode);
  // Units of the predefined library are parsed as Ada 95 even under -83.
  Start("X", Casing::UNKNOWN, Casing::MIXED_CASE, "a-textio.ads");
  EXPECT_FALSE(Options::Ada_83_Mode);
  EXPECT_TRUE(Options::Ada_95_Mode);
  Start("X", Casing::UNKNOWN, Casing::MIXED_CASE, "other.ads");
  EXPECT_TRUE(Options::Ada_83_Mode);
}

TEST_F(Parser_Entry, Scope_Stack_Push_And_Pop) {
  Start("X");
  EXPECT_EQ(Par::Scope.Last(), 0);
  EXPECT_EQ(Par::Scope[0].End_Kind, Par::E_DUMMY);

  Debug::Set_Debug_Flag('p', true);
  Par::Util::Push_Scope_Entry();
  Par::Util::Pop_Scope_Entry();
  // Both traces are counted errors, and both survive the one-message-per-line
  // rule.
  EXPECT_EQ(Chain(), (Strings{"1:1: increment scope stack ptr, new value = 1",
                              "1:1: decrement scope stack ptr, new value = 0"}));
  EXPECT_EQ(Errout::Errors_Detected, 2);

  // The dummy entry is never popped.
  EXPECT_THROW(Par::Util::Pop_Scope_Entry(), Types::Assert_Failure);
}

TEST_F(Parser_Entry, Scope_Stack_Grows_By_Doubling) {
  Start("X");
  for (int J = 1; J <= 120; J++) {
    Par::Util::Push_Scope_Entry();
    Par::Scope[J].Start_Column = static_cast<Column_Number>(J);
  }
  EXPECT_EQ(Par::Scope.Length(), 200);
  for (int J = 120; J >= 1; J--) {
    EXPECT_EQ(Par::Scope[Par::Scope.Last()].Start_Column, J);
    Par::Util::Pop_Scope_Entry();
  }
  EXPECT_EQ(Par::Last_Popped_Entry.Start_Column, 1);
}

} // namespace
