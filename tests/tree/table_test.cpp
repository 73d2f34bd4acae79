/*
 * Checks the growable table. Init empties it to Last = Low - 1 with a block of Initial elements.
 * Increment_Last, Set_Last and Allocate raise Last. When Last passes Max, the table grows in a
 * single allocation: the length is multiplied by (100 + Increment) / 100, truncated, as often as
 * needed until the needed length fits. With debug flag 'd' set, each allocation prints one trace
 * line. Save hands out the whole state and leaves an empty table, and Restore puts that state
 * back.
 */
#include "tree/table.h"
#include "support/capture.h"

#include <gtest/gtest.h>

using Test_Support::Capture_Stdout;

namespace {

// Sets a debug flag for the life of the guard, so growth traces are printed only inside the test
// that asks for them.
struct Flag_Guard {
  explicit Flag_Guard(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Flag_Guard() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

struct Slot {
  int32_t A, B;
};

}  // namespace

TEST(Growable_Table, NodesLikeTableGrowsOnceByThree) {
  // The tables are static so the lambdas given to Capture_Stdout, which capture nothing, can reach
  // them. Low 0 and Initial 8000 give Max 7999, and Increment 200 triples the length.
  static Growable_Table<Slot, int32_t, 0, 8000, 200> Nodes("Nodes");
  Nodes.Init();
  EXPECT_EQ(Nodes.Last(), -1);
  EXPECT_EQ(Nodes.Max(), 7999);
  Flag_Guard D('d');
  auto Quiet = Capture_Stdout([] {
    for (int I = 0; I < 8000; I++) {
      Nodes.Increment_Last();
      Nodes[Nodes.Last()] = Slot{I, -I};
    }
  });
  EXPECT_EQ(Quiet, "");
  EXPECT_EQ(Nodes.Length(), 8000);
  auto Trace = Capture_Stdout([] { Nodes.Increment_Last(); });
  EXPECT_EQ(Trace, "--> Allocating new Nodes table, size = 24000\n");
  EXPECT_EQ(Nodes.Length(), 24000);
  EXPECT_EQ(Nodes.Max(), 23999);
  for (int I = 0; I < 8000; I++) ASSERT_EQ(Nodes[I].A, I);
}

TEST(Growable_Table, GrowthSequenceByTwoAndAHalf) {
  static Growable_Table<int32_t, int32_t, 100'000'001, 1000, 150> Elists("Elists");
  Elists.Init();
  std::vector<int32_t> Lengths{Elists.Length()};
  for (int I = 0; I < 40000; I++) {
    Elists.Increment_Last();
    if (Elists.Length() != Lengths.back()) Lengths.push_back(Elists.Length());
  }
  // Each step multiplies by 2.5 and truncates: 15625 * 2.5 = 39062.5 gives 39062, and 39062 * 2.5
  // = 97655. Holding 40000 elements needs that last step.
  EXPECT_EQ(Lengths, (std::vector<int32_t>{1000, 2500, 6250, 15625, 39062, 97655}));
}

TEST(Growable_Table, AllocateAndSetLastGrowInOneStep) {
  static Growable_Table<Slot, int32_t, 1000, 8000, 200> T("T");
  T.Init();
  T.Set_Last(1000 + 7996);
  // Allocate returns the first new index, Last + 1 = 8997. It moves Last by five to 9001, which is
  // past Max 8999, so the length triples to 24000.
  EXPECT_EQ(T.Allocate(5), 1000 + 7997);
  EXPECT_EQ(T.Last(), 1000 + 8001);
  EXPECT_EQ(T.Length(), 24000);
  EXPECT_EQ(T.Allocate(0), T.Last() + 1);

  T.Init();
  Flag_Guard D('d');
  // Index 81000 needs 80001 elements, and 8000 * 3 * 3 * 3 = 216000 is the first length that fits.
  // A single trace line shows it was reached in one allocation.
  auto Trace = Capture_Stdout([] { T.Set_Last(1000 + 10 * 8000); });
  EXPECT_EQ(Trace, "--> Allocating new T table, size = 216000\n");
}

TEST(Growable_Table, NegativeLowBound) {
  static Growable_Table<Slot, int32_t, -100'000'000, 4000, 200> Lists("Lists");
  Lists.Init();
  EXPECT_EQ(Lists.Last(), -100'000'001);
  EXPECT_EQ(Lists.Max(), -99'996'001);
  Flag_Guard D('d');
  auto Trace = Capture_Stdout([] { Lists.Set_Last(-100'000'000 + 4000); });
  EXPECT_EQ(Trace, "--> Allocating new Lists table, size = 12000\n");
}

TEST(Growable_Table, InitKeepsAnUngrownBlock) {
  static Growable_Table<int32_t, int32_t, 0, 10, 100> T("T");
  T.Init();
  T.Set_Last(4);
  T[3] = 33;
  // Init on a block that never grew keeps that block, so element 3 is still there when Last is
  // raised again.
  T.Init();
  EXPECT_EQ(T.Last(), -1);
  T.Set_Last(4);
  EXPECT_EQ(T[3], 33);  // same block, element untouched

  T.Set_Last(50);  // grows
  EXPECT_EQ(T.Length(), 80);
  T.Init();
  EXPECT_EQ(T.Length(), 10);
  EXPECT_EQ(T.Max(), 9);
}

TEST(Growable_Table, LoweringLastKeepsStorageAndElements) {
  static Growable_Table<int32_t, int32_t, 5, 10, 100> T("T");
  T.Init();
  T.Set_Last(9);
  T[9] = 99;
  T.Set_Last(6);
  T.Decrement_Last();
  T.Decrement_Last();
  EXPECT_EQ(T.Last(), 4);
  EXPECT_EQ(T.Max(), 14);
  EXPECT_EQ(T.Length(), 10);
  T.Set_Last(9);
  EXPECT_EQ(T[9], 99);
}

TEST(Growable_Table, SaveAndRestore) {
  static Growable_Table<int32_t, int32_t, 0, 4, 100> T("T");
  T.Init();
  for (int I = 0; I < 10; I++) {
    T.Increment_Last();
    T[I] = I * 7;
  }
  auto State = T.Save();
  EXPECT_EQ(T.Last(), -1);
  EXPECT_EQ(T.Length(), 4);
  T.Increment_Last();
  T[0] = -1;
  T.Restore(State);
  EXPECT_EQ(T.Last(), 9);
  EXPECT_EQ(T.Max(), 15);
  EXPECT_EQ(T.Length(), 16);
  for (int I = 0; I < 10; I++) EXPECT_EQ(T[I], I * 7);
}

TEST(Growable_Table, HugeGrowthIsStorageErrorNotOverflow) {
  static Growable_Table<char, int32_t, 2'000'000'000, 1000, 100> T("T");
  T.Init();
  // Doubling 1000 until it holds 147483001 elements reaches 262144000. Low plus that length would
  // pass the largest int32_t index, and the test expects this reported as std::bad_alloc.
  EXPECT_THROW(T.Set_Last(2'147'483'000), std::bad_alloc);
}

// Blocks of a megabyte and more are mapped and grow by remapping: the
// elements written before each growth stay, every new element reads as
// zero, and a mapped block passes through Save and Restore.
TEST(Growable_Table, LargeBlocksKeepElementsAndStartZeroed) {
  static Growable_Table<Slot, int32_t, 1, 1000, 200> T("T");
  T.Init();
  const int32_t Count = 600'000;  // 4.8 MB of slots: three growths past a megabyte
  for (int32_t I = 1; I <= Count; I++) {
    T.Increment_Last();
    ASSERT_EQ(T[I].A, 0) << I;
    ASSERT_EQ(T[I].B, 0) << I;
    T[I] = Slot{I, -I};
  }
  for (int32_t I = 1; I <= Count; I++) ASSERT_EQ(T[I].A, I);

  auto State = T.Save();
  T.Set_Last(300'000);  // a second mapped block while the first is saved
  EXPECT_EQ(T[300'000].A, 0);
  T.Restore(State);
  EXPECT_EQ(T.Last(), Count);
  EXPECT_EQ(T[Count].B, -Count);
  T.Init();
  EXPECT_EQ(T.Length(), 1000);
}
