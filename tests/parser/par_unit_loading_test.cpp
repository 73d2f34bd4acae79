// The comparison of the main file's name with the name its unit calls for.
#include "parser_harness.h"

#include "parser/par_unit_loading.h"

namespace {

class Unit_Loading : public Parser_Test::Harness {};

// Each case compares the name the unit calls for (Expected, written in lower case) with the main
// file's name (Actual). Upper- and mixed-case spellings of the same name match, but a different
// stem, extension or a doubled extension does not.
TEST_F(Unit_Loading, Same_File_Name_Folds_The_Actual_Name_Only) {
  struct Case {
    std::string Expected, Actual;
    bool Same;
  };
  const std::vector<Case> Cases = {
      {"hello.adb", "hello.adb", true},  {"hello.adb", "HELLO.ADB", true},
      {"hello.adb", "Hello.Adb", true},  {"hello.adb", "greet.adb", false},
      {"hello.adb", "hello.ads", false}, {"hello.adb", "hello.adb.adb", false},
      {"p-q.ads", "P-Q.ADS", true},
  };
  for (const Case &C : Cases) {
    // Only the actual name is traced, since it is the one that varies between cases.
    SCOPED_TRACE(C.Actual);
    EXPECT_EQ(Par::Unit_Loading::Same_File_Name(Errout_Test::Name(C.Expected),
                                                Errout_Test::Name(C.Actual)),
              C.Same);
  }
}

} // namespace
