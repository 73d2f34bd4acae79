#include "driver/fname.h"

#include "driver/debug.h"
#include "driver/options.h"
#include "names/namet.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

std::string Text(Name_Id Id) {
  Namet::Get_Name_String(Id);
  return std::string(Namet::Name_Buffer_Text());
}

struct File_Names : ::testing::Test {
  void SetUp() override {
    Namet::Initialize();
    Fname::Initialize();
    Options::File_Name_Limit = INT_MAX;
    Options::Upper_Half_Encoding = false;
    Options::Wide_Character_Method_Setting = Options::WIDE_BRACKETS;
    Debug::Set_Debug_Flag('4', false);
  }
  void TearDown() override { SetUp(); }
  std::string File_Of(std::string_view Unit) { return Text(Fname::Get_File_Name(Name(Unit))); }
};

} // namespace

// Unit names are stored in lower case, so file names come out in lower case.
TEST_F(File_Names, FromUnitNames) {
  struct Case {
    const char *Unit, *File;
  } Cases[] = {
      {"ada.strings.unbounded%s", "a-strunb.ads"},
      {"my_pack.child%b", "my_pack-child.adb"},
      {"vedo.io%s", "v-io.ads"},
      {"a.b%s", "a~b.ads"},
      {"direct_io%s", "directio.ads"},
      {"ada.text_io.wide_text_io.editing%b", "a-wtedit.adb"},
      {"Oadd%s", "_add_.ads"}, // function "+" as a library unit
      {"Oand%b", "_and_.adb"},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(File_Of(C.Unit), C.File) << C.Unit;

  // Under -k8 every name is shortened.
  Options::File_Name_Limit = 8;
  struct Case Shortened[] = {
      {"my_package.child_unit%b", "mypachun.adb"},
      {"ada.strings.unbounded%s", "a-strunb.ads"},
      {"my_pack.child%b", "mypacchi.adb"},
      {"a.b%s", "a~b.ads"},
  };
  for (const Case &C : Shortened)
    EXPECT_EQ(File_Of(C.Unit), C.File) << C.Unit;

  // Debug flag 4 switches the predefined rules off.
  Debug::Set_Debug_Flag('4', true);
  EXPECT_EQ(File_Of("ada.strings.unbounded%s"), "adstrunb.ads");
  Options::File_Name_Limit = INT_MAX;
  EXPECT_EQ(File_Of("ada.strings.unbounded%s"), "ada-strings-unbounded.ads");
  EXPECT_EQ(File_Of("a.b%s"), "a-b.ads");
}

// Under an upper-half encoding a byte from 128 on starts a two-byte
// character whose second byte is never taken for a '.'.
TEST_F(File_Names, EncodedCharactersAreSteppedOver) {
  EXPECT_EQ(File_Of("xUe9.b%s"), "x\xe9-b.ads");
  Options::Wide_Character_Method_Setting = Options::WIDE_UPPER;
  Options::Upper_Half_Encoding = true;
  EXPECT_EQ(File_Of("xUe9.b%s"), "x\xe9.b.ads");
}

TEST_F(File_Names, UnitNamesWithoutSuffixAreRefused) {
  for (const char *Wrong : {"p", "p%x", "%s", "ps"})
    EXPECT_THROW(Fname::Get_File_Name(Name(Wrong)), Types::Assert_Failure) << Wrong;
}

TEST_F(File_Names, SourceFileNamePragmas) {
  Name_Id U = Name("p.q%b");
  Fname::Set_File_Name(U, Name("Odd.Name"));
  EXPECT_EQ(File_Of("p.q%b"), "Odd.Name");
  EXPECT_EQ(File_Of("p.q%s"), "p-q.ads");

  // A second mapping replaces the first; the table keeps both in order.
  Fname::Set_File_Name(U, Name("second.ada"));
  EXPECT_EQ(File_Of("p.q%b"), "second.ada");
  ASSERT_EQ(Fname::SFN_Table.Last(), 1);
  EXPECT_EQ(Text(Fname::SFN_Table[0].F), "Odd.Name");
  EXPECT_EQ(Text(Fname::SFN_Table[1].F), "second.ada");

  // Units whose names fall in one chain stay apart.
  Name_Id Other = U + 101;
  while (Other > Namet::Name_Entries.Last())
    Name("filler" + std::to_string(Namet::Name_Entries.Last()));
  Fname::Set_File_Name(Other, Name("other.ada"));
  EXPECT_EQ(Text(Fname::Get_File_Name(U)), "second.ada");
  EXPECT_EQ(Text(Fname::Get_File_Name(Other)), "other.ada");

  // The next main file starts a new table, but the mappings stay in force.
  Fname::Initialize();
  EXPECT_EQ(Fname::SFN_Table.Last(), -1);
  EXPECT_EQ(File_Of("p.q%b"), "second.ada");
}

TEST_F(File_Names, PredefinedFileNames) {
  struct Case {
    const char *File;
    bool Predefined;
    const char *Left; // what Name_Buffer holds afterwards
  } Cases[] = {
      {"a-textio.ads", true, "a-textio"},
      {"s-stoele.adb", true, "s-stoele"},
      {"i-c.ads", true, "i-c"},
      {"v-io.ads", true, "v-io"},
      {"calendar.ads", true, "calendar"},
      {"text_io.ads", true, "text_io"},
      {"directio.ads", true, "directio"},
      {"ada.ads", true, "ada"},
      {"system.adb", true, "system"},
      {"unchdeal.ads", true, "unchdeal"},
      {"9x.ads", true, "9x"},
      {"calendar", true, "calendar"},
      {"a~b.ads", false, "a~b"},
      {"mypack.ads", false, "mypack"},
      {"direc_io.ads", false, "direc_io"},
      {"a-textiox.ads", false, "a-textiox"},
      {"x-y.ads", false, "x-y"},
      {"a-.ads", false, "a-"},
      {"calendarx", false, "calendarx"},
      {"cal.a", false, "cal.a"},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(Fname::Is_Predefined_File_Name(Name(C.File)), C.Predefined) << C.File;
    EXPECT_EQ(Namet::Name_Buffer_Text(), C.Left) << C.File;
  }
}

TEST_F(File_Names, ExpectedUnitType) {
  EXPECT_EQ(Fname::Get_Expected_Unit_Type(Name("p.adb")), Fname::EXPECT_BODY);
  EXPECT_EQ(Fname::Get_Expected_Unit_Type(Name("p.ads")), Fname::EXPECT_SPEC);
  EXPECT_EQ(Fname::Get_Expected_Unit_Type(Name("p.ada")), Fname::UNKNOWN);
}
