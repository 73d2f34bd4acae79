// The current entity of a name, and real literals made from text.
#include "sem/sem_util.h"
#include "standard_fixture.h"

#include "source/tokens.h"
#include "tree/sinfo.h"

namespace {

using namespace Standard_Test;

struct Sem_Util_Test : Fresh_Run {};

TEST_F(Sem_Util_Test, CurrentEntityOfANameIsItsPerNameInformation) {
  Name_Id N = Name("count");
  EXPECT_EQ(Sem_Util::Name_Current_Entity(N), Empty);
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  Sem_Util::Set_Name_Current_Entity(N, E);
  EXPECT_EQ(Sem_Util::Name_Current_Entity(N), E);
  EXPECT_EQ(Sem_Util::Name_Current_Entity(Name("other")), Empty);
  Namet::Reset_Name_Info();
  EXPECT_EQ(Sem_Util::Name_Current_Entity(N), Empty);
}

TEST_F(Sem_Util_Test, RealLiteralFromText) {
  auto Ratio = [](int32_t Num, int32_t Den) {
    return Urealp::From_Components(Uintp::From_Int(Num), Uintp::From_Int(Den), 0);
  };
  const struct {
    const char *Text;
    Ureal Value;
    bool Negative;
  } Cases[] = {
      {"1.5", Ratio(3, 2), false},
      {"-1.5", Ratio(-3, 2), true},
      {"1.5E+3", Ratio(1500, 1), false},
      {"1.0E-2", Ratio(1, 100), false},
      {"2#1.1#E1", Ratio(3, 1), false},
      {"-16#0.8#", Ratio(-1, 2), true},
      {"16#0.FFFF_FF#E+6", Ratio(0xFFFFFF, 1), false},
      {"16#0.FFFF_FF#E+4", Ratio(0xFFFFFF, 256), false},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Text);
    Node_Id N = Sem_Util::Real_Literal_From_Text(C.Text);
    ASSERT_EQ(Atree::Kind(N), N_REAL_LITERAL);
    EXPECT_TRUE(Urealp::Eq(Sinfo::Realval(N), C.Value));
    EXPECT_EQ(Urealp::Is_Negative(Sinfo::Realval(N)), C.Negative);
    EXPECT_EQ(Tokens::Current_Token_Node, N);
  }
}

TEST_F(Sem_Util_Test, RealLiteralFromTextPutsTheScannedTextBack) {
  static const char File_Text[] = "X := 1;\x1a";
  Sinput::Current_Source_Text = {File_Text, 100};
  Sem_Util::Real_Literal_From_Text("3.25");
  EXPECT_EQ(Sinput::Current_Source_Text.First_Char, File_Text);
  EXPECT_EQ(Sinput::Current_Source_Text.First, 100);

  // A text that is not a real literal, or that makes the scanner post a
  // message (which has no place in a source file), is refused; the text is
  // put back all the same.
  for (const char *Bad : {"12", "1.", "1__0.5", "16#1.0"}) {
    SCOPED_TRACE(Bad);
    EXPECT_THROW(Sem_Util::Real_Literal_From_Text(Bad), Types::Assert_Failure);
    EXPECT_EQ(Sinput::Current_Source_Text.First_Char, File_Text);
    EXPECT_EQ(Sinput::Current_Source_Text.First, 100);
  }
  EXPECT_EQ(Errout::Errors_Detected, 0);
  Sinput::Current_Source_Text = {};
}

} // namespace
