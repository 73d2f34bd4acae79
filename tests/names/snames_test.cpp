#include "names/namet.h"
#include "names/snames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Snames;

namespace {

// Looking up a preset text returns its fixed id. Any other text is entered as a new name.
Name_Id Lookup(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

class Preset_Names : public ::testing::Test {
protected:
  void SetUp() override {
    Namet::Initialize();
    Snames::Initialize();
  }
};

} // namespace

// The preset names fill 300'000'258 through 300'000'651. Every lookup below must find an existing
// entry, which the entry count checked afterwards confirms.
TEST_F(Preset_Names, FixedIds) {
  EXPECT_EQ(Namet::Name_Entries.Last(), 300'000'651);
  struct Case {
    const char *Text;
    Name_Id Id;
  } Cases[] = {
      {"_abort_signal", 300'000'258},
      {"_assign", 300'000'259},
      {"_trace_sp", 300'000'280},
      {"initialize", 300'000'281},
      {"prev", 300'000'285},
      {"_deep_adjust", 300'000'286},
      {"_write", 300'000'297},
      {"allocate", 300'000'298},
      {"<error>", 300'000'310},
      {"streams", 300'000'337},
      {"Oabs", 300'000'338},
      {"Oexpon", 300'000'356},
      {"locking_policy", 300'000'357},
      {"warnings", 300'000'366},
      {"abort_defer", 300'000'367},
      {"volatile_components", 300'000'423},
      {"ada", 300'000'424},
      {"stdcall", 300'000'431},
      {"attribute_name", 300'000'432},
      {"vtable_ptr", 300'000'447},
      {"abort_signal", 300'000'448},
      {"storage_size", 300'000'533},
      {"storage_unit", 300'000'534},
      {"output", 300'000'554},
      {"elab_body", 300'000'557},
      {"base", 300'000'560},
      {"class", 300'000'561},
      {"ceiling_locking", 300'000'562},
      {"fifo_queuing", 300'000'563},
      {"priority_queuing", 300'000'564},
      {"fifo_within_priorities", 300'000'565},
      {"access_check", 300'000'566},
      {"all_checks", 300'000'577},
      {"abort", 300'000'578},
      {"xor", 300'000'636},
      {"divide", 300'000'637},
      {"unchecked_deallocation", 300'000'645},
      {"abstract", 300'000'646},
      {"requeue", 300'000'650},
      {"tagged", 300'000'651},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Lookup(C.Text), C.Id) << C.Text;
  EXPECT_EQ(Namet::Name_Entries.Last(), 300'000'651); // nothing new entered
  EXPECT_EQ(Name_Tagged, 300'000'651);
  EXPECT_EQ(Name_uAbort_Signal, 300'000'258);
}

// 300'000'651 - 300'000'258 + 1 = 394 names, and all of their texts must differ. A length of at
// least two keeps them apart from the one-character names.
TEST_F(Preset_Names, TextsAreDistinctAndInStoredForm) {
  // Lower-case letters, digits and underscores, but for the leading 'O' of
  // the operator names and the name "<error>".
  std::set<std::string> Seen;
  for (Name_Id Id = First_Preset_Name; Id <= Last_Preset_Name; Id++) {
    Namet::Get_Name_String(Id);
    std::string Text(Namet::Name_Buffer_Text());
    EXPECT_TRUE(Seen.insert(Text).second) << Text;
    EXPECT_GE(Text.size(), 2u) << Text;
    if (Id == Name_Error) continue;
    for (size_t J = 0; J < Text.size(); J++) {
      char C = Text[J];
      bool Lower = (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_';
      EXPECT_TRUE(Lower || (J == 0 && C == 'O' && Is_Operator_Symbol_Name(Id))) << Text;
    }
  }
  EXPECT_EQ(Seen.size(), 394u);
}

// Each class predicate must be true at both ends of its range and false one id beyond each end.
TEST_F(Preset_Names, ClassesAreIdRanges) {
  struct Case {
    const char *Predicate;
    bool (*Test)(Name_Id);
    Name_Id First, Last;
  } Cases[] = {
      {"attribute", Is_Attribute_Name, 300'000'448, 300'000'561},
      {"procedure attribute", Is_Procedure_Attribute_Name, 300'000'554, 300'000'556},
      {"entity attribute", Is_Entity_Attribute_Name, 300'000'557, 300'000'561},
      {"type attribute", Is_Type_Attribute_Name, 300'000'560, 300'000'561},
      {"check", Is_Check_Name, 300'000'566, 300'000'577},
      {"locking policy", Is_Locking_Policy_Name, 300'000'562, 300'000'562},
      {"operator", Is_Operator_Symbol_Name, 300'000'338, 300'000'356},
      {"queuing policy", Is_Queuing_Policy_Name, 300'000'563, 300'000'564},
      {"task dispatching policy", Is_Task_Dispatching_Policy_Name, 300'000'565, 300'000'565},
  };
  for (const Case &C : Cases) {
    EXPECT_FALSE(C.Test(C.First - 1)) << C.Predicate;
    EXPECT_TRUE(C.Test(C.First)) << C.Predicate;
    EXPECT_TRUE(C.Test(C.Last)) << C.Predicate;
    EXPECT_FALSE(C.Test(C.Last + 1)) << C.Predicate;
  }
  // Pragmas: one range, and two attribute names besides.
  EXPECT_FALSE(Is_Pragma_Name(300'000'356));
  EXPECT_TRUE(Is_Pragma_Name(300'000'357));
  EXPECT_TRUE(Is_Pragma_Name(300'000'423));
  EXPECT_FALSE(Is_Pragma_Name(300'000'424));
  EXPECT_FALSE(Is_Pragma_Name(300'000'532));
  EXPECT_TRUE(Is_Pragma_Name(Lookup("storage_size")));
  EXPECT_TRUE(Is_Pragma_Name(Lookup("storage_unit")));
  EXPECT_FALSE(Is_Pragma_Name(300'000'535));
  // Conventions: one range and the one-character name c.
  EXPECT_FALSE(Is_Convention_Name(300'000'423));
  EXPECT_TRUE(Is_Convention_Name(300'000'424));
  EXPECT_TRUE(Is_Convention_Name(300'000'431));
  EXPECT_FALSE(Is_Convention_Name(300'000'432));
  EXPECT_TRUE(Is_Convention_Name(Lookup("c")));
  EXPECT_FALSE(Is_Convention_Name(Lookup("d")));
}

// These four attribute names must have ids outside the two ranges that run from abort to xor and
// from abstract to tagged.
TEST_F(Preset_Names, AttributeNamesThatAreReservedWords) {
  for (const char *Text : {"access", "delta", "digits", "range"}) {
    Name_Id Id = Lookup(Text);
    EXPECT_TRUE(Is_Attribute_Name(Id)) << Text;
    EXPECT_FALSE(Id >= 300'000'578 && Id <= 300'000'636) << Text;
    EXPECT_FALSE(Id >= 300'000'646 && Id <= 300'000'651) << Text;
  }
}

TEST_F(Preset_Names, Conversions) {
  EXPECT_EQ(Get_Pragma_Id(Lookup("storage_size")), 67);
  EXPECT_EQ(Get_Pragma_Id(Lookup("storage_unit")), 68);
  EXPECT_EQ(Get_Pragma_Id(Lookup("storage_unit")), PRAGMA_STORAGE_UNIT);
  EXPECT_EQ(Get_Attribute_Id(Lookup("storage_size")), 85);
  EXPECT_EQ(Get_Attribute_Id(Lookup("storage_unit")), 86);
  EXPECT_EQ(Get_Attribute_Id(Lookup("class")), 113);
  EXPECT_EQ(Get_Attribute_Id(Lookup("class")), ATTRIBUTE_CLASS);
  EXPECT_EQ(Get_Attribute_Id(Lookup("abort_signal")), ATTRIBUTE_ABORT_SIGNAL);
  EXPECT_EQ(Get_Pragma_Id(Lookup("locking_policy")), PRAGMA_LOCKING_POLICY);
  EXPECT_EQ(Get_Pragma_Id(Lookup("volatile_components")), 66);
  EXPECT_EQ(Get_Check_Id(Lookup("access_check")), ACCESS_CHECK);
  EXPECT_EQ(Get_Check_Id(Lookup("tag_check")), 10);
  EXPECT_EQ(Get_Check_Id(Lookup("all_checks")), ALL_CHECKS);
  EXPECT_EQ(Get_Locking_Policy_Id(Lookup("ceiling_locking")), LOCKING_POLICY_CEILING_LOCKING);
  EXPECT_EQ(Get_Queuing_Policy_Id(Lookup("priority_queuing")), QUEUING_POLICY_PRIORITY_QUEUING);
  EXPECT_EQ(Get_Task_Dispatching_Policy_Id(Lookup("fifo_within_priorities")),
            TASK_DISPATCHING_FIFO_WITHIN_PRIORITIES);
}

// "asm" and "assembler" map to the same convention. The rejected texts include "protected", even
// though a CONVENTION_PROTECTED value exists. "vedo" is not preset, so looking it up enters a new
// name first.
TEST_F(Preset_Names, Conventions) {
  struct Case {
    const char *Text;
    Convention_Id Convention;
  } Cases[] = {{"ada", CONVENTION_ADA},
               {"asm", CONVENTION_ASSEMBLER},
               {"assembler", CONVENTION_ASSEMBLER},
               {"c", CONVENTION_C},
               {"cobol", CONVENTION_COBOL},
               {"cpp", CONVENTION_CPP},
               {"fortran", CONVENTION_FORTRAN},
               {"intrinsic", CONVENTION_INTRINSIC},
               {"stdcall", CONVENTION_STDCALL}};
  for (const Case &C : Cases)
    EXPECT_EQ(Get_Convention_Id(Lookup(C.Text)), C.Convention) << C.Text;
  EXPECT_EQ(CONVENTION_C, 5);
  EXPECT_EQ(CONVENTION_STDCALL, 9);
  for (const char *Text : {"d", "entry", "protected", "vedo"})
    EXPECT_THROW(Get_Convention_Id(Lookup(Text)), Assert_Failure) << Text;
  // The image tables give each enumeration value the text of its own constant name.
  EXPECT_EQ(Convention_Id_Image[CONVENTION_PROTECTED], "CONVENTION_PROTECTED");
  EXPECT_EQ(Pragma_Id_Image[PRAGMA_STORAGE_UNIT], "PRAGMA_STORAGE_UNIT");
  EXPECT_EQ(Attribute_Id_Image[ATTRIBUTE_CLASS], "ATTRIBUTE_CLASS");
}

// Preset operator names decode to their quoted symbols, the same way as names entered by hand.
TEST_F(Preset_Names, OperatorNamesDecode) {
  Namet::Get_Decoded_Name_String(Name_Op_Multiply);
  EXPECT_EQ(Namet::Name_Buffer_Text(), "\"*\"");
  Namet::Get_Decoded_Name_String(Name_Op_Xor);
  EXPECT_EQ(Namet::Name_Buffer_Text(), "\"xor\"");
  Namet::Get_Decoded_Name_String(Name_Op_Le);
  EXPECT_EQ(Namet::Name_Buffer_Text(), "\"<=\"");
}
