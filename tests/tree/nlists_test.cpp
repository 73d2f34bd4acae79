#include "tree/nlists.h"
#include "support/capture.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>
#include <new>
#include <vector>

using namespace Tree_Test;
using Test_Support::Capture_Stdout;

namespace {

// A fresh identifier node with no location, used as a plain list member.
Node_Id Ident() { return Atree::New_Node(N_IDENTIFIER, No_Location); }

// The members of L in order, walked with Next; also checks that the header,
// the chain and every member's membership agree.
std::vector<Node_Id> Members(List_Id L) {
  std::vector<Node_Id> Result;
  // The walk ends when Next returns Empty, which it does for the last member.
  for (Node_Id N = Nlists::First(L); N != Empty; N = Nlists::Next(N)) {
    EXPECT_TRUE(Nlists::Is_List_Member(N));
    EXPECT_EQ(Nlists::List_Containing(N), L);
    Result.push_back(N);
  }
  EXPECT_EQ(Nlists::Last(L), Result.empty() ? Empty : Result.back());
  if (!Result.empty()) {
    // The last member's link points back to the list id, which closes the chain to the header.
    EXPECT_EQ(Nlists::Next_Link(Result.back()), L);
  }
  EXPECT_EQ(Nlists::List_Length(L), static_cast<int32_t>(Result.size()));
  return Result;
}

void Expect_Detached(Node_Id N) {
  EXPECT_FALSE(Nlists::Is_List_Member(N));
  // Removal clears the link to Empty, not just the membership.
  EXPECT_EQ(Atree::Link(N), Empty);
}

using V = std::vector<Node_Id>;
using Nlists_Test = Fresh_Tree;

TEST_F(Nlists_Test, InitializeRestartsIds) {
  // After Initialize only Error_List exists, empty and without a parent. New ids then go downward
  // and restart at -99'999'999 after another Initialize.
  EXPECT_EQ(Nlists::List_Count(), 1);
  EXPECT_TRUE(Nlists::Is_Empty_List(Error_List));
  EXPECT_EQ(Nlists::Parent(Error_List), Empty);
  EXPECT_EQ(Nlists::New_List(), -99'999'999);
  EXPECT_EQ(Nlists::New_List(), -99'999'998);
  EXPECT_EQ(Nlists::List_Count(), 3);
  Nlists::Initialize();
  EXPECT_EQ(Nlists::List_Count(), 1);
  EXPECT_EQ(Nlists::New_List(), -99'999'999);
}

TEST_F(Nlists_Test, AppendAndWalk) {
  Node_Id N1 = Ident(), N2 = Ident();
  List_Id L = Nlists::New_List();
  Nlists::Append(N1, L);
  Nlists::Append_To(L, N2);
  EXPECT_EQ(Members(L), (V{N1, N2}));
  EXPECT_EQ(Nlists::Next(N2), Empty);
  EXPECT_TRUE(Nlists::Is_Last_Member(N2));
  EXPECT_FALSE(Nlists::Is_Last_Member(N1));
  EXPECT_EQ(Nlists::Prev(N1), Empty);
  EXPECT_EQ(Nlists::Prev(N2), N1);
  EXPECT_TRUE(Nlists::Is_Non_Empty_List(L));

  // A node already in a list cannot join another one, either by Append or by New_List_Of_1, and
  // Empty cannot be appended. The failed calls leave L as it was.
  EXPECT_ASSERT_FAILURE(Nlists::Append(N1, Nlists::New_List()));
  EXPECT_ASSERT_FAILURE(Nlists::New_List_Of_1(N2));
  EXPECT_ASSERT_FAILURE(Nlists::Append(Empty, L));
  EXPECT_EQ(Members(L), (V{N1, N2}));

  Node_Id A = Ident(), B = Ident(), C = Ident(), D = Ident(), E = Ident(), F = Ident();
  // New_List_Of_6 keeps its arguments in order.
  EXPECT_EQ(Members(Nlists::New_List_Of_6(A, B, C, D, E, F)), (V{A, B, C, D, E, F}));
}

TEST_F(Nlists_Test, ErrorNodeNeverJoins) {
  Node_Id N = Ident();
  List_Id L = Nlists::New_List_Of_1(N);
  Debug_Flag Flag('n');
  // Each of the four insertions drops Error_Node silently and prints no trace, even with flag 'n'
  // set.
  EXPECT_EQ(Capture_Stdout([&] {
              Nlists::Append(Error_Node, L);
              Nlists::Prepend(Error_Node, L);
              Nlists::Insert_After(N, Error_Node);
              Nlists::Insert_Before(N, Error_Node);
            }),
            "");
  EXPECT_EQ(Members(L), V{N});
  EXPECT_FALSE(Nlists::Is_List_Member(Error_Node));
  List_Id Empty_List;
  // Only the allocation is traced, and the list stays empty.
  std::string Trace = Capture_Stdout([&] { Empty_List = Nlists::New_List_Of_1(Error_Node); });
  EXPECT_EQ(Trace, "Allocate new list, returned ID = " + std::to_string(Empty_List) + "\n");
  EXPECT_TRUE(Nlists::Is_Empty_List(Empty_List));
}

TEST_F(Nlists_Test, Remove) {
  Node_Id A = Ident(), B = Ident(), C = Ident();
  List_Id L = Nlists::New_List_Of_3(A, B, C);
  Nlists::Remove(C); // the last: its predecessor becomes last
  EXPECT_EQ(Members(L), (V{A, B}));
  Expect_Detached(C);
  Nlists::Remove(A); // the first
  EXPECT_EQ(Members(L), V{B});
  Nlists::Remove(B); // the only member
  EXPECT_EQ(Members(L), V{});
  EXPECT_TRUE(Nlists::Is_Empty_List(L));
  Expect_Detached(B);
  // Removing a node that is no longer a member is an assertion failure.
  EXPECT_ASSERT_FAILURE(Nlists::Remove(B));

  Node_Id X = Ident(), Y = Ident(), Z = Ident();
  L = Nlists::New_List_Of_3(X, Y, Z);
  Nlists::Remove(Y); // a middle member
  EXPECT_EQ(Members(L), (V{X, Z}));
}

TEST_F(Nlists_Test, RemoveHeadAndRemoveNext) {
  Node_Id A = Ident(), B = Ident(), C = Ident();
  List_Id L = Nlists::New_List_Of_3(A, B, C);
  // Remove_Next returns the successor it detached. When the node is last, it returns Empty and
  // changes nothing.
  EXPECT_EQ(Nlists::Remove_Next(B), C);
  EXPECT_EQ(Members(L), (V{A, B}));
  Expect_Detached(C);
  EXPECT_EQ(Nlists::Remove_Next(B), Empty);
  EXPECT_EQ(Members(L), (V{A, B}));

  // Remove_Head returns the detached first member. On an empty list it still traces the call and
  // returns Empty.
  EXPECT_EQ(Nlists::Remove_Head(L), A);
  Expect_Detached(A);
  EXPECT_EQ(Nlists::Remove_Head(L), B);
  EXPECT_EQ(Members(L), V{});

  Debug_Flag Flag('n');
  Node_Id Got = -1;
  EXPECT_EQ(Capture_Stdout([&] { Got = Nlists::Remove_Head(L); }),
            "Remove head of list " + std::to_string(L) + "\n");
  EXPECT_EQ(Got, Empty);
}

TEST_F(Nlists_Test, Insert) {
  Node_Id A = Ident(), B = Ident(), C = Ident(), D = Ident(), E = Ident();
  List_Id L = Nlists::New_List_Of_1(B);
  Nlists::Insert_After(B, D);  // after the last
  Nlists::Insert_Before(B, A); // before the first
  Nlists::Insert_After(B, C);  // in the middle
  Nlists::Insert_Before(D, E); // in the middle
  EXPECT_EQ(Members(L), (V{A, B, C, E, D}));
  // Prepend adds a sixth member in front.
  Nlists::Prepend(Ident(), L);
  EXPECT_EQ(Nlists::List_Length(L), 6);
  List_Id M = Nlists::New_List();
  Node_Id F = Ident();
  // Prepend_To takes the list first, as Append_To does.
  Nlists::Prepend_To(M, F);
  EXPECT_EQ(Members(M), V{F});

  EXPECT_ASSERT_FAILURE(Nlists::Insert_After(Ident(), Ident())); // not a member
  EXPECT_ASSERT_FAILURE(Nlists::Insert_Before(A, C));            // already a member
}

TEST_F(Nlists_Test, MovingWholeLists) {
  Node_Id A = Ident(), B = Ident(), C = Ident(), D = Ident();
  List_Id Target = Nlists::New_List();
  List_Id Source = Nlists::New_List_Of_2(A, B);
  // Append_List moves the members, and the source list is left empty.
  Nlists::Append_List(Source, Target); // into an empty list
  EXPECT_EQ(Members(Target), (V{A, B}));
  EXPECT_EQ(Members(Source), V{});
  Nlists::Append_List_To(Target, Source); // an empty list changes nothing
  EXPECT_EQ(Members(Target), (V{A, B}));

  // Lists inserted after the last member or before the first join at that end. Inserting an empty
  // list changes nothing.
  Nlists::Insert_List_After(B, Nlists::New_List_Of_1(D)); // after the last member
  Nlists::Insert_List_Before(D, Nlists::New_List_Of_1(C));
  EXPECT_EQ(Members(Target), (V{A, B, C, D}));
  Node_Id Z = Ident(), Y = Ident();
  Nlists::Insert_List_Before(A, Nlists::New_List_Of_2(Z, Y)); // before the first
  Nlists::Insert_List_After(Y, Nlists::New_List());
  EXPECT_EQ(Members(Target), (V{Z, Y, A, B, C, D}));
  // Appending a list to itself is an assertion failure.
  EXPECT_ASSERT_FAILURE(Nlists::Append_List(Target, Target));
}

TEST_F(Nlists_Test, NonPragmaWalks) {
  auto Pragma = [] { return Atree::New_Node(N_PRAGMA, No_Location); };
  Node_Id P1 = Pragma(), P2 = Pragma(), S = Atree::New_Node(N_NULL_STATEMENT, No_Location);
  Node_Id P3 = Pragma();
  List_Id L = Nlists::New_List_Of_4(P1, P2, S, P3);
  EXPECT_EQ(Nlists::First_Non_Pragma(L), S);
  EXPECT_EQ(Nlists::Last_Non_Pragma(L), S);
  EXPECT_EQ(Nlists::Next_Non_Pragma(S), Empty);
  EXPECT_EQ(Nlists::Prev_Non_Pragma(S), Empty);
  EXPECT_EQ(Nlists::Next_Non_Pragma(P1), S);
  List_Id Only_Pragmas = Nlists::New_List_Of_2(Pragma(), Pragma());
  EXPECT_EQ(Nlists::First_Non_Pragma(Only_Pragmas), Empty);
  EXPECT_EQ(Nlists::Last_Non_Pragma(Only_Pragmas), Empty);
  EXPECT_EQ(Nlists::First_Non_Pragma(Nlists::New_List()), Empty);
}

TEST_F(Nlists_Test, ChecksOfListIds) {
  // No_List counts as absent and not non-empty. Accessors that need a real list assert on it, on
  // an id past Last_List_Id, and on a node that is not a member.
  EXPECT_FALSE(Nlists::Is_Non_Empty_List(No_List));
  EXPECT_TRUE(Nlists::List_Absent(No_List));
  EXPECT_ASSERT_FAILURE(Nlists::First(No_List));
  EXPECT_ASSERT_FAILURE(Nlists::List_Length(No_List));
  EXPECT_ASSERT_FAILURE(Nlists::Parent(Nlists::Last_List_Id() + 1));
  EXPECT_ASSERT_FAILURE(Nlists::Set_Parent(No_List, Ident()));
  EXPECT_ASSERT_FAILURE(Nlists::Next(Ident()));
  EXPECT_ASSERT_FAILURE(Nlists::Append(Ident(), No_List));
}

TEST_F(Nlists_Test, ShallowCopy) {
  // The copy of No_List is No_List. A copy holds new nodes with the same fields, such as Field1 =
  // 77, and the original list keeps its members.
  EXPECT_EQ(Nlists::Shallow_Copy_List(No_List), No_List);
  Node_Id A = Ident(), B = Ident();
  Atree::Set_Field1(B, 77);
  List_Id L = Nlists::New_List_Of_2(A, B);
  V Copy = Members(Nlists::Shallow_Copy_List(L));
  ASSERT_EQ(Copy.size(), 2u);
  EXPECT_NE(Copy[0], A);
  EXPECT_EQ(Atree::Field1(Copy[1]), 77);
  EXPECT_EQ(Members(L), (V{A, B}));
}

TEST_F(Nlists_Test, ParentOfMembers) {
  Node_Id P = Atree::New_Node(N_BLOCK_STATEMENT, No_Location);
  Node_Id Q = Atree::New_Node(N_BLOCK_STATEMENT, No_Location);
  Node_Id A = Ident(), B = Ident(), C = Ident();
  List_Id L = Nlists::New_List_Of_3(A, B, C);
  // Members report the list's parent through Atree::Parent. Lookups run forward, backward and
  // repeated, so a remembered answer must stay correct in any order.
  Atree::Set_List2_With_Parent(P, L);
  for (Node_Id N : {A, B, C, C, B, A, B})
    EXPECT_EQ(Atree::Parent(N), P) << N;

  List_Id M = Nlists::New_List();
  Nlists::Set_Parent(M, Q);
  EXPECT_EQ(Atree::Parent(B), P); // leaves C cached as the next member
  // After C moves from L to M, it reports M's parent Q, while A and B still report P.
  Nlists::Remove(C);
  Nlists::Append(C, M);
  EXPECT_EQ(Atree::Parent(C), Q);
  EXPECT_EQ(Atree::Parent(A), P);
  EXPECT_EQ(Atree::Parent(B), P); // now the last member of L

  Nlists::Set_Parent(L, Q); // re-parenting a list is seen at once
  EXPECT_EQ(Atree::Parent(A), Q);
  EXPECT_EQ(Atree::Parent(B), Q);

  Nlists::Remove(A);
  // A removed node has no parent.
  EXPECT_EQ(Atree::Parent(A), Empty);

  // Members moved with their whole list name the new list's parent.
  Node_Id X = Ident();
  Nlists::Append(X, L);
  Node_Id R = Atree::New_Node(N_BLOCK_STATEMENT, No_Location);
  List_Id N = Nlists::New_List();
  Nlists::Set_Parent(N, R);
  EXPECT_EQ(Atree::Parent(B), Q); // leaves X cached as the next member
  // Members moved with Append_List report the new list's parent R, including X, which was cached
  // before the move.
  Nlists::Append_List(L, N);
  EXPECT_EQ(Atree::Parent(X), R);
  EXPECT_EQ(Atree::Parent(B), R);
}

TEST_F(Nlists_Test, Traces) {
  // Every call but Remove_Next adds one trace line. New_List_Of_1 traces only its allocation, and
  // "Insert node" is followed by the id with no space between.
  Debug_Flag Flag('n');
  Node_Id A = Ident(), B = Ident(), C = Ident(), D = Ident();
  List_Id L = 0, M = 0;
  std::string Out = Capture_Stdout([&] {
    L = Nlists::New_List();
    Nlists::Append(A, L);
    Nlists::Insert_After(A, B);
    Nlists::Insert_Before(A, C);
    M = Nlists::New_List_Of_1(D);
    Nlists::Append_List(M, L);
    Nlists::Insert_List_After(A, M);
    Nlists::Insert_List_Before(A, M);
    Nlists::Remove(B);
    Nlists::Remove_Next(A);
  });
  auto S = [](int32_t V) { return std::to_string(V); };
  EXPECT_EQ(Out, "Allocate new list, returned ID = " + S(L) + "\n" + "Append node " + S(A) +
                     " to list " + S(L) + "\n" + "Insert node" + S(B) + " after node " + S(A) +
                     "\n" + "Insert node" + S(C) + " before node " + S(A) + "\n" +
                     "Allocate new list, returned ID = " + S(M) + "\n" + "Append list " + S(M) +
                     " to list " + S(L) + "\n" + "Insert list " + S(M) + " after node " + S(A) +
                     "\n" + "Insert list " + S(M) + " before node " + S(A) + "\n" + "Remove node " +
                     S(B) + "\n");
}

TEST_F(Nlists_Test, ListIdsStopBeforeNoList) {
  Nlists::Lists_Table::Saved_Table_State Real = Nlists::Lists.Save();
  // With the lists table's last id at -1, no further list id fits. Both allocators throw, Last
  // stays at -1, and N does not become a member.
  Nlists::Lists.Restore({-1, 10, Nlists::Lists.New_Block(1)});
  Node_Id N = Ident();
  EXPECT_THROW(Nlists::New_List(), std::bad_alloc);
  EXPECT_THROW(Nlists::New_List_Of_1(N), std::bad_alloc);
  EXPECT_EQ(Nlists::Lists.Last(), -1);
  EXPECT_FALSE(Nlists::Is_List_Member(N));
  Nlists::Lists.Restore(Real);
}

} // namespace
