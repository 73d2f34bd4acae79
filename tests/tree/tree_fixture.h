// Shared set-up of the node-store tests: a node table started afresh, as at
// program start-up, with the lists of one main file.
#pragma once

#include "driver/debug.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"

#include <cstring>
#include <gtest/gtest.h>

namespace Tree_Test {

// Sets a debug flag for the life of the guard.
struct Debug_Flag {
  explicit Debug_Flag(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Debug_Flag() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

struct Fresh_Tree : ::testing::Test {
  void SetUp() override {
    Atree::Elaborate_Body();
    Atree::Set_Default_From_Source(false);
    Atree::Initialize();
    Nlists::Initialize();
    Elists::Initialize();
  }
};

// The bytes of Count consecutive slots from N, to show what an operation
// changed and what it left alone.
struct Slots {
  Atree::Node_Record R[4];
  int Count;
};
inline Slots Snapshot(Node_Id N, int Count = 1) {
  Slots S{};
  S.Count = Count;
  for (int I = 0; I < Count; I++)
    S.R[I] = Atree::Nodes[N + I];
  return S;
}
inline bool operator==(const Slots &A, const Slots &B) {
  return A.Count == B.Count && std::memcmp(A.R, B.R, sizeof(Atree::Node_Record) * A.Count) == 0;
}

} // namespace Tree_Test

#define EXPECT_ASSERT_FAILURE(Statement) EXPECT_THROW(Statement, Types::Assert_Failure)
