/*
 * Checks the table of Ada 95 feature codes and images, and the report of feature uses in the main
 * unit. Start_Run writes the sources, starts a run with or without -x9, records line starts so
 * that line and column pairs can be turned into locations, and then starts recording. After that,
 * Note_Feature calls add uses, and Report_Features prints them. The report groups uses by feature
 * in table order, sorts them by position, drops repeats, and leaves out any location outside the
 * main source.
 */
#include "driver/features.h"
#include "support/capture.h"
#include "unit_table_fixture.h"

#include <string>
#include <vector>

namespace {

using namespace Features;
using Test_Support::Capture_Stdout;

// A main file of 1 200 lines of 20 characters, loaded as unit 0 with its
// line starts recorded, and a second file that belongs to another unit.
class Features_Test : public Unit_Table_Test {
protected:
  // Each line is 19 x's plus a newline, 20 characters in all. Lib must be initialized before the
  // main unit's source index is read, and line starts must be scanned before At or Source_First
  // can be used on a file.
  void Start_Run(bool X9) {
    std::string Text;
    for (int Line = 1; Line <= 1200; Line++)
      Text += std::string(19, 'x') + "\n";
    Write_File("main.adb", Text);
    Write_File("other.ads", "package Other is\nend;\n");
    Start(X9 ? std::vector<std::string>{"-x9", "main.adb"} : std::vector<std::string>{"main.adb"});
    Lib::Initialize();
    Main_Source = Lib::Source_Index(Main_Unit);
    Scan_Lines(Main_Source);
    Other_Unit = Add_Unit("other%s", "other.ads");
    Scan_Lines(Lib::Source_Index(Other_Unit));
    Start_Recording();
  }

  // Turns a line and column in the main file into a source location, using the line starts
  // recorded by Scan_Lines.
  Source_Location At(int32_t Line, int32_t Column) {
    return Location_Of(Main_Source, Line, Column);
  }

  Source_File_Index Main_Source = No_Source_File;
  Unit_Number Other_Unit = No_Unit;
};

} // namespace

// There are 67 features, and the last one has the value 66, so the values run from 0 to 66.
TEST(Features, CodesAndImages) {
  EXPECT_EQ(Feature_Count, 67);
  struct Case {
    Ada_95_Feature F;
    std::string_view Code, Image;
  } Cases[] = {
      {TAGGED_TYPES, "A010", "TAGGED_TYPES"},
      {ACCESS_TO_CONSTANT_TYPES, "A081", "ACCESS_TO_CONSTANT_TYPES"},
      {EXTENSION_AGGREGATES, "A130", "EXTENSION_AGGREGATES"},
      {PROTECTED_UNITS_AND_OPERATIONS, "B010", "PROTECTED_UNITS_AND_OPERATIONS"},
      {CHILD_UNITS, "C010", "CHILD_UNITS"},
      {RELAXATION_OF_SUBUNIT_NAMING, "C070", "RELAXATION_OF_SUBUNIT_NAMING"},
      {GENERIC_FORMAL_DECIMAL_TYPES, "D161", "GENERIC_FORMAL_DECIMAL_TYPES"},
      {PRED_SUCC_ATTRIBUTE_FOR_REAL, "D312", "PRED_SUCC_ATTRIBUTE_FOR_REAL"},
      {LATIN_1, "D350", "LATIN_1"},
      {BASE_ATTRIBUTE_IN_SUBTYPE_MARK, "D420", "BASE_ATTRIBUTE_IN_SUBTYPE_MARK"},
      {IMPLEMENTATION_DEPENDENT_PRAGMAS, "E020", "IMPLEMENTATION_DEPENDENT_PRAGMAS"},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(Feature_Code[C.F], C.Code) << C.Image;
    EXPECT_EQ(Feature_Image[C.F], C.Image);
  }
  EXPECT_EQ(static_cast<int>(IMPLEMENTATION_DEPENDENT_PRAGMAS), 66);
}

TEST_F(Features_Test, NothingRecordedOrNoSwitch) {
  Start_Run(true);
  EXPECT_EQ(Capture_Stdout(Report_Features), "\nNo use of Ada 95 features recorded\n");

  // Uses outside the main unit's source are not kept.
  Note_Feature(TAGGED_TYPES, Sinput::Source_First(Lib::Source_Index(Other_Unit)));
  // Neither the null location nor the standard location counts as a use in the main source.
  Note_Feature(TAGGED_TYPES, No_Location);
  Note_Feature(TAGGED_TYPES, Standard_Location);
  EXPECT_EQ(Capture_Stdout(Report_Features), "\nNo use of Ada 95 features recorded\n");

  // Without -x9 uses are recorded but never printed.
  Start_Run(false);
  Note_Feature(TAGGED_TYPES, At(3, 6));
  // Without -x9 recording is off, and the report prints nothing, not even its heading.
  EXPECT_FALSE(Recording);
  EXPECT_EQ(Capture_Stdout(Report_Features), "");
}

// TAGGED_TYPES is noted at 12(12), 3(6), 12(12) again and in the other unit, but it prints as
// "3(06) 12(12)": sorted, once each, and only in the main source. Headings follow feature order,
// A010 before A081 before D350 before E020, not the order of the notes. Columns take two digits,
// so 9 prints as 09, and the last line has no newline.
TEST_F(Features_Test, UsesGroupedByFeatureInOrderOnce) {
  Start_Run(true);
  Note_Feature(LATIN_1, At(1200, 19));
  Note_Feature(TAGGED_TYPES, At(12, 12));
  Note_Feature(IMPLEMENTATION_DEPENDENT_PRAGMAS, At(5, 1));
  Note_Feature(TAGGED_TYPES, At(3, 6));
  Note_Feature(ACCESS_TO_CONSTANT_TYPES, At(100, 10));
  Note_Feature(TAGGED_TYPES, At(12, 12)); // the same use again
  Note_Feature(LATIN_1, At(999, 9));
  Note_Feature(TAGGED_TYPES, Sinput::Source_First(Lib::Source_Index(Other_Unit)));

  EXPECT_EQ(Capture_Stdout(Report_Features), "\n"
                                             "Use of Ada 95 Features\n"
                                             "\n"
                                             "A010 Tagged types\n"
                                             "     3(06)   12(12) \n"
                                             "\n"
                                             "A081 Access to constant types\n"
                                             "   100(10) \n"
                                             "\n"
                                             "D350 Latin 1\n"
                                             "   999(09) 1200(19) \n"
                                             "\n"
                                             "E020 Implementation dependent pragmas\n"
                                             "     5(01) ");
}

TEST_F(Features_Test, UsesWrapPastColumn72) {
  Start_Run(true);
  for (int32_t Line = 17; Line >= 1; Line--)
    Note_Feature(USE_TYPE, At(Line, 2));
  EXPECT_EQ(Capture_Stdout(Report_Features),
            "\nUse of Ada 95 Features\n\nD090 Use type\n"
            "     1(02)    2(02)    3(02)    4(02)    5(02)    6(02)    7(02)    8(02) \n"
            "     9(02)   10(02)   11(02)   12(02)   13(02)   14(02)   15(02)   16(02) \n"
            "    17(02) ");
}
