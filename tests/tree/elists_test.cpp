/*
 * Tests the element lists of Elists on a fresh tree: ids restart after each Initialize, appending
 * and prepending keep first and last right, the last element can be removed and any element's node
 * replaced, tracing under debug flag 'n' covers some calls, and allocation fails with
 * std::bad_alloc at the end of an id range. Lists are read through Nodes_Of, which walks
 * First_Elmt, Next_Elmt and Node as callers do. The range test swaps in a fake table state and
 * puts the saved one back, so later checks see the real elements.
 */
#include "tree/elists.h"
#include "support/capture.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>
#include <new>
#include <vector>

using namespace Tree_Test;
using Test_Support::Capture_Stdout;

namespace {

// The nodes of L in order, walked as callers walk it.
std::vector<Node_Id> Nodes_Of(Elist_Id L) {
  // An empty list gives an empty vector, since First_Elmt of an empty list is No_Elmt and
  // Elmt_Present fails at once.
  std::vector<Node_Id> Result;
  for (Elmt_Id E = Elists::First_Elmt(L); Elists::Elmt_Present(E); E = Elists::Next_Elmt(E))
    Result.push_back(Elists::Node(E));
  return Result;
}

using V = std::vector<Node_Id>;
using Elists_Test = Fresh_Tree;

// Two passes show that Initialize resets both counters. Each pass gets list id 100'000'001 and
// element id 200'000'001 again, and the element count drops back to 0.
TEST_F(Elists_Test, IdsRestartForEveryMainFile) {
  for (int File = 0; File < 2; File++) {
    Elists::Initialize();
    EXPECT_EQ(Elists::Elmt_Count(), 0);
    Elist_Id L = Elists::New_Elmt_List();
    EXPECT_EQ(L, 100'000'001);
    EXPECT_TRUE(Elists::Is_Empty_Elmt_List(L));
    EXPECT_EQ(Elists::First_Elmt(L), No_Elmt);
    EXPECT_EQ(Elists::Last_Elmt(L), No_Elmt);
    Elists::Append_Elmt(5, L);
    EXPECT_EQ(Elists::First_Elmt(L), 200'000'001);
    EXPECT_EQ(Elists::Elmt_Count(), 1);
  }
}

TEST_F(Elists_Test, AppendAndPrepend) {
  Elist_Id L = Elists::New_Elmt_List();
  Elists::Append_Elmt(7, L);
  Elmt_Id E = Elists::First_Elmt(L);
  EXPECT_EQ(Elists::Last_Elmt(L), E);
  EXPECT_EQ(Elists::Next_Elmt(E), No_Elmt);
  // The last element's Next field holds the list id itself, not No_Elmt, yet Next_Elmt still
  // reports No_Elmt for it.
  EXPECT_EQ(Elists::Elmts[E].Next, L);

  Elist_Id P = Elists::New_Elmt_List();
  Elists::Prepend_Elmt(3, P); // into an empty list: first and last
  EXPECT_EQ(Elists::First_Elmt(P), Elists::Last_Elmt(P));
  Elmt_Id Last = Elists::Last_Elmt(P);
  Elists::Prepend_Elmt(2, P);
  Elists::Append_Elmt(4, P);
  Elists::Prepend_Elmt(1, P);
  EXPECT_EQ(Nodes_Of(P), (V{1, 2, 3, 4}));
  // Appending 4 made a new last element, so Last_Elmt no longer names the element the first
  // prepend created.
  EXPECT_NE(Elists::Last_Elmt(P), Last);

  // The same node in two lists, and twice in one, gives distinct elements.
  Elists::Append_Elmt(7, L);
  Elists::Append_Elmt(7, P);
  // Each Append_Elmt makes a new element, so node 7 appears twice in L and also once in P.
  EXPECT_EQ(Nodes_Of(L), (V{7, 7}));
  EXPECT_EQ(Nodes_Of(P), (V{1, 2, 3, 4, 7}));
  EXPECT_NE(Elists::First_Elmt(L), Elists::Last_Elmt(L));
}

TEST_F(Elists_Test, RemoveLastAndReplace) {
  Elist_Id One = Elists::New_Elmt_List();
  Elists::Append_Elmt(9, One);
  // Removing the only element empties the list, and Last_Elmt becomes No_Elmt as well.
  Elists::Remove_Last_Elmt(One);
  EXPECT_TRUE(Elists::Is_Empty_Elmt_List(One));
  EXPECT_EQ(Elists::Last_Elmt(One), No_Elmt);

  Elist_Id Three = Elists::New_Elmt_List();
  for (Node_Id N : {11, 12, 13})
    Elists::Append_Elmt(N, Three);
  Elmt_Id Second = Elists::Next_Elmt(Elists::First_Elmt(Three));
  // With 11, 12, 13, removing the last leaves the second element as Last_Elmt, and the next append
  // links after it.
  Elists::Remove_Last_Elmt(Three);
  EXPECT_EQ(Elists::Last_Elmt(Three), Second);
  EXPECT_EQ(Nodes_Of(Three), (V{11, 12}));
  Elists::Append_Elmt(14, Three);
  EXPECT_EQ(Nodes_Of(Three), (V{11, 12, 14}));

  // The element keeps its place and only the node it references changes.
  Elists::Replace_Elmt(Second, 99);
  EXPECT_EQ(Nodes_Of(Three), (V{11, 99, 14}));
}

TEST_F(Elists_Test, Traces) {
  Debug_Flag Flag('n');
  Elist_Id L = 0;
  EXPECT_EQ(Capture_Stdout([&] { L = Elists::New_Elmt_List(); }),
            "Allocate new element list, returned ID = 100000001\n");
  EXPECT_EQ(Capture_Stdout([&] { Elists::Append_Elmt(5, L); }),
            "Append new element Elmt_Id = 200000001 to list Elist_Id = 100000001 "
            "referencing Node_Id = 5\n");
  // Prepend_Elmt prints no trace, unlike New_Elmt_List and Append_Elmt.
  EXPECT_EQ(Capture_Stdout([&] { Elists::Prepend_Elmt(6, L); }), "");
}

// Ids must stay inside their ranges; the tables are made to believe they are
// full (their real contents are put back afterwards).
TEST_F(Elists_Test, IdsStopAtTheEndOfTheirRanges) {
  Elist_Id L = Elists::New_Elmt_List();
  Elists::Append_Elmt(5, L);

  auto Real_Elmts = Elists::Elmts.Save();
  // The element table's last id is set to 299'999'999, so the next element id would leave the
  // element range. Both append and prepend must then throw.
  Elists::Elmts.Restore({299'999'999, 300'000'100, Elists::Elmts.New_Block(1)});
  EXPECT_THROW(Elists::Append_Elmt(6, L), std::bad_alloc);
  EXPECT_THROW(Elists::Prepend_Elmt(6, L), std::bad_alloc);
  // A failed allocation leaves the table's last id where it was.
  EXPECT_EQ(Elists::Elmts.Last(), 299'999'999);
  Elists::Elmts.Restore(Real_Elmts);
  // After the real state is restored, L still holds exactly its one element.
  EXPECT_EQ(Nodes_Of(L), V{5});

  auto Real_Elists = Elists::Elists.Save();
  // The same check for lists: with last id 199'999'999 no new list id fits, and Last is unchanged
  // afterwards.
  Elists::Elists.Restore({199'999'999, 200'000'100, Elists::Elists.New_Block(1)});
  EXPECT_THROW(Elists::New_Elmt_List(), std::bad_alloc);
  EXPECT_EQ(Elists::Elists.Last(), 199'999'999);
  Elists::Elists.Restore(Real_Elists);
}

} // namespace
