// The tables that every main file starts with empty.
#include "sem/rtsfind.h"
#include "sem/sem_ch8.h"
#include "sem/sem_type.h"

#include <gtest/gtest.h>

namespace {

TEST(Per_File_Tables, Runtime_Caches) {
  Rtsfind::Runtime_Unit_Table[0] = {5, 300000700, 3};
  Rtsfind::Runtime_Unit_Table[Rtsfind::Runtime_Unit_Count - 1].Unit_Entity = 6;
  Rtsfind::Runtime_Entity_Table[Rtsfind::Runtime_Entity_Count - 1] = 7;
  Rtsfind::Initialize();
  // No unit counts as loaded, no entity as found; the name and the unit
  // entry of a unit are left as they were.
  EXPECT_EQ(Rtsfind::Runtime_Unit_Table[0].Unit_Entity, Empty);
  EXPECT_EQ(Rtsfind::Runtime_Unit_Table[0].Unit_Name, 300000700);
  EXPECT_EQ(Rtsfind::Runtime_Unit_Table[0].Units_Entry, 3);
  EXPECT_EQ(Rtsfind::Runtime_Unit_Table[Rtsfind::Runtime_Unit_Count - 1].Unit_Entity, Empty);
  EXPECT_EQ(Rtsfind::Runtime_Entity_Table[Rtsfind::Runtime_Entity_Count - 1], Empty);
}

TEST(Per_File_Tables, Undefined_References_And_Interpretations) {
  Sem_Ch8::Elaborate();
  Sem_Type::Elaborate();
  EXPECT_EQ(Sem_Ch8::Urefs.Last(), 0);
  EXPECT_EQ(Sem_Type::All_Interp.Last(), -1);
  EXPECT_EQ(Sem_Type::Interp_Map.Last(), -1);

  for (int J = 1; J <= 25; J++) {
    Sem_Ch8::Urefs.Increment_Last();
    Sem_Ch8::Urefs[J] = {J, 0, false};
  }
  Sem_Type::All_Interp.Increment_Last();
  Sem_Type::Interp_Map.Increment_Last();

  // A table that grew gets its initial length back.
  Sem_Ch8::Init_Undefined_References();
  EXPECT_EQ(Sem_Ch8::Urefs.Last(), 0);
  EXPECT_EQ(Sem_Ch8::Urefs.Length(), 10);
  Sem_Type::Init_Interpretations();
  EXPECT_EQ(Sem_Type::All_Interp.Last(), -1);
  EXPECT_EQ(Sem_Type::Interp_Map.Last(), -1);
}

} // namespace
