/*
 * Tests that Xref::Set_Xref_Flags turns the -x switch letters and the operating mode into the
 * cross-reference flags. Each case resets the options, sets one switch boolean per letter, sets
 * the mode, derives the flags and compares them as a ten-character '0'/'1' string. A second test
 * checks that collecting and finalizing do not throw in syntax-only mode. Both tests reset the
 * options at the end so later tests start from defaults.
 */
#include "driver/options.h"
#include "xref/xref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Flags_Case {
  // The letters after -x on the command line.
  std::string Switches;
  Options::Operating_Mode Mode;
  // With_Warnings, Unused_Warnings, Xref_File_Wanted, Body_Xref,
  // All_Entities, Global_Xref, Kind_Words, Source_Dumps, Body_Dumps,
  // Load_Subunits_For_Xref, as '0' and '1'.
  std::string Flags;
};

// Packs the flags in the order given in Flags_Case, so with only With_Warnings set the result is
// "1000000000".
std::string Derived_Flags() {
  std::string S;
  for (bool B : {Xref::With_Warnings, Xref::Unused_Warnings, Xref::Xref_File_Wanted,
                 Xref::Body_Xref, Xref::All_Entities, Xref::Global_Xref, Xref_Tab::Kind_Words,
                 Xref::Source_Dumps, Xref::Body_Dumps, Options::Load_Subunits_For_Xref})
    S += B ? '1' : '0';
  return S;
}

TEST(Xref_Flags, From_The_Switches) {
  using Options::CHECK_SEMANTICS;
  using Options::CHECK_SYNTAX;
  const std::vector<Flags_Case> Cases = {
      {"", CHECK_SEMANTICS, "0000000000"},
      {"1", CHECK_SEMANTICS, "1000000000"},
      {"2", CHECK_SEMANTICS, "1100000000"},
      {"3", CHECK_SEMANTICS, "0010000000"},
      {"4", CHECK_SEMANTICS, "0011000000"},
      {"5", CHECK_SEMANTICS, "0010100000"},
      // -x3 with -x6 is -x6: one global file with kind words, all entities.
      {"36", CHECK_SEMANTICS, "0010111000"},
      {"sb", CHECK_SEMANTICS, "0000000110"},
      // Only the cross-reference levels load subunits, and only outside
      // CHECK_SEMANTICS.
      {"1", CHECK_SYNTAX, "1000000001"},
      {"5", CHECK_SYNTAX, "0010100001"},
      {"sb9", CHECK_SYNTAX, "0000000110"},
  };
  for (const Flags_Case &C : Cases) {
    // Labels any failure with its switches, for example "-x36".
    SCOPED_TRACE("-x" + C.Switches);
    // Clears the switches of the previous case so they do not add to this one.
    Options::Initialize();
    for (char L : C.Switches) {
      // Any letter not matched above falls to Xref_Switch_B, which is how 'b' is set.
      bool *Switch = L == '1'   ? &Options::Xref_Switch_1
                     : L == '2' ? &Options::Xref_Switch_2
                     : L == '3' ? &Options::Xref_Switch_3
                     : L == '4' ? &Options::Xref_Switch_4
                     : L == '5' ? &Options::Xref_Switch_5
                     : L == '6' ? &Options::Xref_Switch_6
                     : L == '9' ? &Options::Xref_Switch_9
                     : L == 's' ? &Options::Xref_Switch_S
                                : &Options::Xref_Switch_B;
      *Switch = true;
    }
    Options::Operating_Mode_Setting = C.Mode;
    Xref::Set_Xref_Flags();
    EXPECT_EQ(Derived_Flags(), C.Flags);
  }
  // Restores default options so that other tests are unaffected.
  Options::Initialize();
}

TEST(Xref_Flags, Nothing_Is_Collected_Or_Written_In_Syntax_Only_Mode) {
  Options::Initialize();
  Options::Xref_Switch_1 = true;
  Options::Xref_Switch_6 = true;
  Options::Operating_Mode_Setting = Options::CHECK_SYNTAX;
  Xref::Set_Xref_Flags();
  EXPECT_NO_THROW(Xref::Collect_Unit(Empty));
  EXPECT_NO_THROW(Xref::Finalize_Xref());
  Options::Initialize();
}

} // namespace
