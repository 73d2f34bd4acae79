#include "tree/atree.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Tree_Test;

namespace {

struct Flag_Accessors {
  bool (*Get)(Node_Id);
  void (*Set)(Node_Id, bool);
};

// Every flag's accessor pair, indexed by flag number.
const auto Flags = [] {
  std::array<Flag_Accessors, 129> T{};
#define ATREE_FLAG(Number, Slot, Byte, Bit, Test)                                                  \
  T[Number] = {&Atree::Flag##Number, &Atree::Set_Flag##Number};
#include "tree/atree_flags.def"
  return T;
}();

// Where a flag must lie, from the runs of flags in each part of the slots:
// the slot (0 the node slot), whether in the last word rather than the four
// leading bytes, and the bit within that 32-bit word.
struct Expected_Place {
  int Slot;
  bool Last_Word;
  int Bit;
};
Expected_Place Place_Of(int F) {
  struct Run {
    int First, Last, Slot;
    bool Last_Word;
    int First_Bit;
  };
  static const Run Runs[] = {
      {4, 10, 0, false, 9},   {11, 18, 0, false, 16}, {19, 23, 1, false, 3}, {24, 39, 1, false, 8},
      {40, 44, 2, false, 3},  {45, 60, 2, false, 8},  {61, 62, 1, false, 1}, {63, 64, 2, false, 1},
      {65, 72, 2, false, 24}, {73, 96, 2, true, 0},   {97, 128, 3, true, 0},
  };
  for (const Run &R : Runs)
    if (F >= R.First && F <= R.Last) return {R.Slot, R.Last_Word, R.First_Bit + F - R.First};
  ADD_FAILURE() << "no place for flag " << F;
  return {};
}

// The one bit in which two snapshots of four slots differ, or a failure.
testing::AssertionResult Differ_Only_At(const Slots &Before, const Slots &After, Expected_Place P) {
  for (int S = 0; S < 4; S++) {
    uint32_t Expected_Head = Before.R[S].Head;
    uint32_t Expected_Last = static_cast<uint32_t>(Before.R[S].Word[6]);
    if (S == P.Slot) (P.Last_Word ? Expected_Last : Expected_Head) ^= 1u << P.Bit;
    if (After.R[S].Head != Expected_Head)
      return testing::AssertionFailure() << "leading bytes of slot " << S << ": " << std::hex
                                         << After.R[S].Head << " instead of " << Expected_Head;
    if (static_cast<uint32_t>(After.R[S].Word[6]) != Expected_Last)
      return testing::AssertionFailure() << "last word of slot " << S;
    if (std::memcmp(After.R[S].Word, Before.R[S].Word, 6 * sizeof(int32_t)) != 0)
      return testing::AssertionFailure() << "a field word of slot " << S;
  }
  return testing::AssertionSuccess();
}

using Atree_Flags = Fresh_Tree;

// Setting a flag flips exactly its own bit: no other flag, field, kind,
// Ekind, convention or extension bit moves; clearing it restores the slots.
TEST_F(Atree_Flags, EachFlagIsItsOwnBit) {
  for (int F = 4; F <= 128; F++) {
    Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, 500 + F);
    Atree::Set_Ekind(E, static_cast<Einfo::Entity_Kind>(75));
    Atree::Set_Convention(E, Snames::CONVENTION_STDCALL);
    for (int W = 0; W < 7; W++)
      Atree::Nodes[E + 1].Word[W] = 100 + W; // Field6 .. Field12
    for (int W = 0; W < 6; W++)
      Atree::Nodes[E + 2].Word[W] = 200 + W; // Field13 .. Field18
    for (int W = 0; W < 4; W++)
      Atree::Nodes[E + 3].Word[W] = 300 + W; // Field19 .. Field22
    Slots Before = Snapshot(E, 4);

    Flags[F].Set(E, true);
    EXPECT_TRUE(Differ_Only_At(Before, Snapshot(E, 4), Place_Of(F))) << "Flag" << F;
    for (int G = 4; G <= 128; G++) {
      EXPECT_EQ(Flags[G].Get(E), G == F) << "Flag" << G << " after setting Flag" << F;
    }
    EXPECT_TRUE(Atree::Has_Extension(E));
    EXPECT_EQ(Atree::Kind(E), N_DEFINING_IDENTIFIER);

    Flags[F].Set(E, false);
    EXPECT_FALSE(Flags[F].Get(E));
    EXPECT_TRUE(Snapshot(E, 4) == Before) << "Flag" << F;
  }
}

// The byte-wide items sharing words with flags leave the flags alone.
TEST_F(Atree_Flags, EkindConventionAndKindLeaveFlags) {
  Entity_Id E = Atree::New_Entity(N_DEFINING_OPERATOR_SYMBOL, No_Location);
  for (int F = 4; F <= 128; F++)
    Flags[F].Set(E, true);
  for (int V : {0, 1, 9, 75, 255}) {
    Atree::Set_Ekind(E, static_cast<Einfo::Entity_Kind>(V));
    Atree::Set_Convention(E, static_cast<Snames::Convention_Id>(V));
    Atree::Set_Kind(E, static_cast<Node_Kind>(11 + V % 3));
    EXPECT_EQ(static_cast<int>(Atree::Ekind(E)), V);
    EXPECT_EQ(static_cast<int>(Atree::Convention(E)), V);
    for (int F = 4; F <= 128; F++)
      EXPECT_TRUE(Flags[F].Get(E)) << "Flag" << F;
  }
  for (int F = 4; F <= 128; F++)
    Flags[F].Set(E, false);
  EXPECT_EQ(static_cast<int>(Atree::Ekind(E)), 255);
  EXPECT_EQ(static_cast<int>(Atree::Convention(E)), 255);
  EXPECT_TRUE(Atree::Has_Extension(E));
}

TEST_F(Atree_Flags, NodeFlagsOfPlainNodes) {
  for (int F = 4; F <= 18; F++) {
    Node_Id N = Atree::New_Node(N_OP_ADD, 3);
    Atree::Set_Paren_Count(N, 3);
    for (int W = 0; W < 7; W++)
      Atree::Nodes[N].Word[W] = 1000 + W;
    Slots Before = Snapshot(N, 1);
    Flags[F].Set(N, true);
    Slots After = Snapshot(N, 1);
    Expected_Place P = Place_Of(F);
    EXPECT_EQ(After.R[0].Head, Before.R[0].Head ^ (1u << P.Bit)) << "Flag" << F;
    EXPECT_EQ(std::memcmp(After.R[0].Word, Before.R[0].Word, sizeof Before.R[0].Word), 0);
    EXPECT_FALSE(Atree::Error_Posted(N));
  }
  // Flag4 of Empty is an ordinary node flag.
  Atree::Set_Flag4(Empty, true);
  EXPECT_TRUE(Atree::Flag4(Empty));
}

TEST_F(Atree_Flags, TestsBeforeTouchingTheSlot) {
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  Node_Id Last = Atree::Last_Node_Id();
  std::vector<Atree::Node_Record> All(&Atree::Nodes[0], &Atree::Nodes[0] + Last + 1);
  for (int F = 4; F <= 128; F++) {
    std::vector<Node_Id> Refused{-1, Last + 1};
    if (F >= 19) Refused.insert(Refused.end(), {Empty, Error_Node, Ident});
    for (Node_Id N : Refused) {
      EXPECT_ASSERT_FAILURE(Flags[F].Get(N)) << "Flag" << F << " of " << N;
      EXPECT_ASSERT_FAILURE(Flags[F].Set(N, true)) << "Flag" << F << " of " << N;
    }
  }
  EXPECT_EQ(std::memcmp(All.data(), &Atree::Nodes[0], All.size() * sizeof All[0]), 0);

  Atree::Elaborate_Body(); // an empty table refuses every node flag
  EXPECT_ASSERT_FAILURE(Atree::Flag4(Empty));
}

} // namespace
