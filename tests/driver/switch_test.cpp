/*
 * Checks that Switch::Scan_Switch turns command-line switches into the global settings of Options
 * and the debug flags of Debug. Each row of the table runs on a freshly reset state. Its arguments
 * are scanned in order with standard output captured. Then a predicate over the globals must hold,
 * and nothing may have been printed. InitialValues pins the defaults that Reset restores, which
 * rows rely on when they expect a setting to stay unchanged.
 */
#include "driver/debug.h"
#include "driver/options.h"
#include "driver/switch.h"
#include "support/capture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Options;

namespace {

// Options::Initialize brings back the option defaults, but the debug flags are cleared here by
// hand, letters and digits alike, so that a flag set by one row such as -dab is not seen by the
// next.
void Reset() {
  Options::Initialize();
  for (char C = 'a'; C <= 'z'; C++)
    Debug::Set_Debug_Flag(C, false);
  for (char C = '1'; C <= '9'; C++)
    Debug::Set_Debug_Flag(C, false);
}

// True when, for every check index below ALL_CHECKS, default suppression is set exactly for the
// overflow and elaboration checks; one flag too many or too few returns false.
bool Only_Overflow_And_Elaboration_Suppressed() {
  for (int K = 0; K < Checks::ALL_CHECKS; K++)
    if (Suppress_Defaults[K] != (K == Checks::OVERFLOW_CHECK || K == Checks::ELABORATION_CHECK))
      return false;
  return true;
}

} // namespace

// Each row: the switch arguments, scanned in order, and the state they leave.
TEST(Switch, GoodSwitchesSetOptions) {
  struct Case {
    // Several rows pack switches together: "-v-l" and "-v/l" expect both letters to take effect
    // across the '-' or '/', "-m20v" ends the number at the letter that follows, and "-m007" reads
    // as 7.
    std::vector<const char *> Args;
    std::function<bool()> Holds;
  } Cases[] = {
      {{"-vlq"}, [] { return Verbose_Mode && Full_Listing && Try_Semantics && !Brief_Messages; }},
      {{"-v-l"}, [] { return Verbose_Mode && Full_Listing; }},
      {{"-v/l"}, [] { return Verbose_Mode && Full_Listing; }},
      {{"-dab-v"},
       [] { return Debug::Debug_Flags['a'] && Debug::Debug_Flags['b'] && !Verbose_Mode; }},
      {{"-dz9/v"},
       [] { return Debug::Debug_Flags['z'] && Debug::Debug_Flags['9'] && !Verbose_Mode; }},
      {{"-d"}, [] { return !Debug::Debug_Flags['a'] && !Verbose_Mode; }},
      {{"-m20v"}, [] { return Error_Limit == 20 && Verbose_Mode; }},
      {{"-m0"}, [] { return Error_Limit == 0; }},
      {{"-m007"}, [] { return Error_Limit == 7; }},
      {{"-m999"}, [] { return Error_Limit == 999; }},
      {{"-k8"}, [] { return File_Name_Limit == 8; }},
      {{"-k0"}, [] { return File_Name_Limit == 0; }},
      {{"-sc"}, [] { return Operating_Mode_Setting == CHECK_SEMANTICS; }},
      {{"-cs"}, [] { return Operating_Mode_Setting == CHECK_SYNTAX; }},
      {{"-ju"}, [] { return Wide_Character_Method_Setting == WIDE_UPPER && Upper_Half_Encoding; }},
      {{"-js"},
       [] { return Wide_Character_Method_Setting == WIDE_SHIFT_JIS && Upper_Half_Encoding; }},
      {{"-je"}, [] { return Wide_Character_Method_Setting == WIDE_EUC && Upper_Half_Encoding; }},
      {{"-jb"},
       [] { return Wide_Character_Method_Setting == WIDE_BRACKETS && !Upper_Half_Encoding; }},
      {{"-ju", "-jh"},
       [] { return Wide_Character_Method_Setting == WIDE_HEX && !Upper_Half_Encoding; }},
      {{"-zr"},
       [] {
         return Stub_Mode_Setting == GENERATE_RECEIVER_STUB_BODY &&
                Operating_Mode_Setting == CHECK_SEMANTICS;
       }},
      {{"-zc"}, [] { return Stub_Mode_Setting == GENERATE_CALLER_STUB_BODY; }},
      {{"-zR"},
       [] {
         return Stub_Mode_Setting == COMPILE_RECEIVER_STUB_SPEC &&
                Operating_Mode_Setting == GENERATE_CODE;
       }},
      {{"-zC"}, [] { return Stub_Mode_Setting == COMPILE_CALLER_STUB_SPEC; }},
      {{"-83"}, [] { return Ada_83_Requested && Ada_83_Mode && !Ada_95_Mode; }},
      {{"-x6"}, [] { return Xref_Switch_6 && !Xref_Switch_1; }},
      {{"-x1x9xbxs"},
       [] { return Xref_Switch_1 && Xref_Switch_9 && Xref_Switch_B && Xref_Switch_S; }},
      {{"-i8"}, [] { return Identifier_Char_Set == '8'; }},
      {{"-g"}, [] { return Style_Checks_Active && Layout_Checks && Identifier_Char_Set == 'n'; }},
      {{"-gi1"}, [] { return Style_Checks_Active && Identifier_Char_Set == '1'; }},
      {{"-r"}, [] { return Layout_Checks && !Style_Checks_Active; }},
      {{"-we"}, [] { return Warning_Mode_Setting == TREAT_AS_ERROR; }},
      {{"-ws"}, [] { return Warning_Mode_Setting == SUPPRESS; }},
      {{"-o"},
       [] {
         for (bool Flag : Suppress_Defaults)
           if (Flag) return false;
         return true;
       }},
      {{"-p"},
       [] {
         for (bool Flag : Suppress_Defaults)
           if (!Flag) return false;
         return true;
       }},
      {{"-po"},
       [] {
         // -p suppresses every check, then o clears only the overflow and elaboration ones, so
         // access stays suppressed; alone, -o leaves nothing suppressed because those two are the
         // only defaults.
         return Suppress_Defaults[Checks::ACCESS_CHECK] &&
                !Suppress_Defaults[Checks::OVERFLOW_CHECK] &&
                !Suppress_Defaults[Checks::ELABORATION_CHECK];
       }},
      {{"-abefntu"},
       [] {
         // None of these letters touches check suppression, so the defaults must survive.
         return Assertions_Enabled && Brief_Messages && Immediate_Messages && Full_Errors &&
                Inline_Across_Units && Tree_Output && Unit_Listing &&
                Only_Overflow_And_Elaboration_Suppressed();
       }},
  };
  for (const Case &C : Cases) {
    // The switches write shared globals, so a setting left by an earlier row would otherwise
    // decide a later row's predicate.
    Reset();
    std::string Out = Test_Support::Capture_Stdout([&] {
      for (const char *A : C.Args)
        Switch::Scan_Switch(A);
    });
    EXPECT_TRUE(C.Holds()) << C.Args.front();
    // A valid switch prints nothing; the first argument labels a failing row.
    EXPECT_EQ(Out, "") << C.Args.front();
  }
  // Leaves the defaults in place for the tests that run after this one.
  Reset();
}

TEST(Switch, InitialValues) {
  Reset();
  EXPECT_EQ(Operating_Mode_Setting, GENERATE_CODE);
  EXPECT_EQ(Error_Limit, 9999);
  EXPECT_EQ(File_Name_Limit, 2147483647);
  EXPECT_EQ(Warning_Mode_Setting, NORMAL);
  EXPECT_EQ(Stub_Mode_Setting, NO_STUBS);
  EXPECT_EQ(Identifier_Char_Set, '1');
  EXPECT_TRUE(Ada_95_Mode);
  EXPECT_FALSE(Ada_83_Mode);
  EXPECT_TRUE(Overflow_Checks_In_Software);
  EXPECT_EQ(Queuing_Policy_Letter, 'F');
  EXPECT_TRUE(Only_Overflow_And_Elaboration_Suppressed());
}
