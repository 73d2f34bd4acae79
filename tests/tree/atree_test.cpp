/*
 * Tests the node table's life cycle. Initialize creates the Empty and Error nodes, New_Node and
 * New_Entity allocate one or four slots, and Extend_Node grows a node into an entity either in
 * place or by copying it. Also covered are New_Copy and Copy_Node, Change_Kind, the named bits and
 * paren count, deletion, range checks, debug traces and the upper id limit. Most tests use the
 * Fresh_Tree fixture, whose table holds only nodes 0 and 1, so ids are predictable. The Initialize
 * tests reset the table themselves with Elaborate_Body, and raw slot snapshots show that refused
 * calls change nothing.
 */
#include "tree/atree.h"
#include "support/capture.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>
#include <new>

using namespace Tree_Test;
using Test_Support::Capture_Stdout;

namespace {

// Entity kind 0, the value a newly made or newly extended entity reads.
constexpr auto E_VOID_Value = static_cast<Einfo::Entity_Kind>(0);

TEST(Atree_Initialize, MakesEmptyAndErrorNodeThenAppendsOnLaterCalls) {
  // Elaborate_Body empties the table, so the first Initialize uses ids 0 and 1.
  Atree::Elaborate_Body();
  Atree::Initialize();
  EXPECT_EQ(Atree::Last_Node_Id(), 1);
  EXPECT_EQ(Atree::Kind(Empty), N_EMPTY);
  EXPECT_EQ(Atree::Kind(Error_Node), N_ERROR);
  EXPECT_EQ(Atree::Name1(Empty), No_Name);
  EXPECT_EQ(Atree::Name1(Error_Node), Error_Name);
  EXPECT_EQ(Atree::Sloc(Empty), No_Location);
  EXPECT_EQ(Atree::Sloc(Error_Node), No_Location);
  EXPECT_EQ(Atree::Orig_Nodes[0], 0);
  EXPECT_EQ(Atree::Orig_Nodes[1], 1);

  Slots Before = Snapshot(Empty, 2);
  // A second Initialize appends another Empty and Error pair at 2 and 3, leaves nodes 0 and 1 as
  // snapshotted, and grows Orig_Nodes in step.
  Atree::Initialize();
  EXPECT_EQ(Atree::Last_Node_Id(), 3);
  EXPECT_EQ(Atree::Kind(2), N_EMPTY);
  EXPECT_EQ(Atree::Kind(3), N_ERROR);
  EXPECT_EQ(Atree::Field1(2), 0); // names go to nodes 0 and 1 only
  EXPECT_EQ(Atree::Field1(3), 0);
  EXPECT_TRUE(Snapshot(Empty, 2) == Before);
  EXPECT_EQ(Atree::Orig_Nodes.Last(), 3);
}

TEST(Atree_Initialize, TraceOnAFreshTable) {
  Atree::Elaborate_Body();
  // With debug flag 'n' set, each allocation prints its id, location and kind.
  Debug_Flag N('n');
  EXPECT_EQ(Capture_Stdout([] { Atree::Initialize(); }),
            "Allocate node, Id = 0  <no location>  N_EMPTY\n"
            "Allocate node, Id = 1  <no location>  N_ERROR\n");
}

using Atree_Nodes = Fresh_Tree;

TEST_F(Atree_Nodes, NewNodeStartsFromTheDefaultSlot) {
  // From_Source comes from the default in force when a node is made. The fresh table holds 0 and
  // 1, so these two nodes get 2 and 3.
  Atree::Set_Default_From_Source(true);
  Node_Id N = Atree::New_Node(N_IDENTIFIER, 1234);
  Atree::Set_Default_From_Source(false);
  Node_Id M = Atree::New_Node(N_IDENTIFIER, 1235);
  EXPECT_EQ(N, 2);
  EXPECT_EQ(M, 3);
  // Current_Error_Node follows the latest New_Node.
  EXPECT_EQ(Atree::Current_Error_Node, M);
  EXPECT_EQ(Atree::Orig_Nodes[N], N);
  EXPECT_EQ(Atree::Sloc(N), 1234);
  EXPECT_TRUE(Atree::From_Source(N));
  EXPECT_FALSE(Atree::From_Source(M));
  EXPECT_EQ(Atree::Parent(N), Empty);
  EXPECT_FALSE(Atree::Analyzed(N));
  EXPECT_FALSE(Atree::Error_Posted(N));
  EXPECT_FALSE(Atree::Analysis_Inserted(N));
  EXPECT_EQ(Atree::Paren_Count(N), 0);
  EXPECT_FALSE(Atree::Has_Extension(N));
}

TEST_F(Atree_Nodes, NewEntityAddsThreeExtensionSlots) {
  // Filling the table up to id 9 puts the entity at 10, with its extension slots at 11 to 13.
  while (Atree::Last_Node_Id() < 9)
    Atree::New_Node(N_IDENTIFIER, No_Location);
  int32_t Count = Atree::Node_Count();
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, 77);
  EXPECT_EQ(E, 10);
  EXPECT_EQ(Atree::Last_Node_Id(), 13);
  EXPECT_EQ(Atree::Orig_Nodes.Last(), 13);
  EXPECT_EQ(Atree::Orig_Nodes[E], E);
  // Only the entity counts as a node; its three extension slots do not.
  EXPECT_EQ(Atree::Node_Count(), Count + 1);
  EXPECT_EQ(Atree::Current_Error_Node, E);
  EXPECT_EQ(Atree::Ekind(E), E_VOID_Value);
  EXPECT_EQ(Atree::Convention(E), Snames::CONVENTION_ADA);
  EXPECT_TRUE(Atree::Has_Extension(E));
  // The last extension slot does not itself report an extension.
  EXPECT_FALSE(Atree::Has_Extension(13));
}

TEST_F(Atree_Nodes, EntityKindsOnlyThroughNewEntity) {
  for (int K : {10, 11, 12, 13, 14, 16}) {
    Node_Kind Kind = static_cast<Node_Kind>(K);
    // Kinds 11 to 13 are refused by New_Node, and all other kinds are refused by New_Entity. A
    // refused call allocates nothing, because the next accepted call still gets Last + 1.
    bool Entity_Kind = K >= 11 && K <= 13;
    Node_Id Last = Atree::Last_Node_Id();
    if (Entity_Kind) {
      EXPECT_ASSERT_FAILURE(Atree::New_Node(Kind, No_Location)) << K;
      EXPECT_EQ(Atree::New_Entity(Kind, No_Location), Last + 1) << K;
    } else {
      EXPECT_ASSERT_FAILURE(Atree::New_Entity(Kind, No_Location)) << K;
      EXPECT_EQ(Atree::New_Node(Kind, No_Location), Last + 1) << K;
    }
  }
}

TEST_F(Atree_Nodes, EntityAccessRejectsWhatIsNoEntity) {
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  // An extension slot whose kind byte reads as a defining kind is no entity.
  Atree::Set_Ekind(E, static_cast<Einfo::Entity_Kind>(N_DEFINING_IDENTIFIER));
  // The last slot, given a defining kind, has no slots behind it.
  Node_Id Lone = Atree::New_Node(N_IDENTIFIER, No_Location);
  Atree::Set_Kind(Lone, N_DEFINING_IDENTIFIER);
  // All four accessors refuse each of these ids: Lone + 1 and -1 lie outside the table, and the
  // last-slot snapshot shows that no refused write landed.
  for (Node_Id N : {Empty, Error_Node, Ident, E + 1, Lone, Lone + 1, -1}) {
    Slots Before = Snapshot(Atree::Last_Node_Id());
    EXPECT_ASSERT_FAILURE(Atree::Ekind(N)) << N;
    EXPECT_ASSERT_FAILURE(Atree::Set_Ekind(N, E_VOID_Value)) << N;
    EXPECT_ASSERT_FAILURE(Atree::Convention(N)) << N;
    EXPECT_ASSERT_FAILURE(Atree::Set_Convention(N, Snames::CONVENTION_C)) << N;
    EXPECT_TRUE(Snapshot(Atree::Last_Node_Id()) == Before) << N;
  }
}

TEST_F(Atree_Nodes, NodeLeftBehindByExtendNodeIsNoEntity) {
  Node_Id N = Atree::New_Node(N_IDENTIFIER, 5);
  Node_Id Next = Atree::New_Node(N_IDENTIFIER, 6);
  Atree::Set_Field1(Next, 4242);
  Atree::Change_Kind(N, N_DEFINING_IDENTIFIER);
  Slots Next_Before = Snapshot(Next);
  // N is not the last slot, so Extend_Node copies it to Next + 1. The old id keeps its defining
  // kind but has no extension, so every entity accessor refuses it, and Next is not touched.
  Entity_Id E = Atree::Extend_Node(N);
  EXPECT_EQ(E, Next + 1);
  EXPECT_TRUE(Atree::Has_Extension(E));
  EXPECT_EQ(Atree::Ekind(E), E_VOID_Value);
  EXPECT_EQ(Atree::Kind(N), N_DEFINING_IDENTIFIER);
  EXPECT_FALSE(Atree::Has_Extension(N));
  EXPECT_ASSERT_FAILURE(Atree::Ekind(N));
  EXPECT_ASSERT_FAILURE(Atree::Set_Ekind(N, static_cast<Einfo::Entity_Kind>(3)));
  EXPECT_ASSERT_FAILURE(Atree::Set_Field6(N, 99));
  EXPECT_ASSERT_FAILURE(Atree::Set_Flag19(N, true));
  EXPECT_ASSERT_FAILURE(Atree::Set_Convention(N, Snames::CONVENTION_INTRINSIC));
  EXPECT_TRUE(Snapshot(Next) == Next_Before);
}

TEST_F(Atree_Nodes, ExtendNode) {
  Node_Id Last = Atree::New_Node(N_IDENTIFIER, 9);
  Atree::Set_Kind(Last, N_DEFINING_IDENTIFIER);
  int32_t Count = Atree::Node_Count();
  // The last slot is extended in place: the same id, with three slots added after it.
  EXPECT_EQ(Atree::Extend_Node(Last), Last);
  EXPECT_EQ(Atree::Last_Node_Id(), Last + 3);
  EXPECT_TRUE(Atree::Has_Extension(Last));

  // A list member copied to a new id keeps its link word and membership.
  Node_Id Member = Atree::New_Node(N_IDENTIFIER, 10);
  List_Id L = Nlists::New_List_Of_1(Member);
  // Allocating after the member means it is no longer the last slot, so Extend_Node has to copy
  // it.
  Atree::New_Node(N_IDENTIFIER, 11);
  Atree::Set_Kind(Member, N_DEFINING_IDENTIFIER);
  Node_Id Old_Last = Atree::Last_Node_Id();
  Entity_Id E = Atree::Extend_Node(Member);
  EXPECT_EQ(E, Old_Last + 1);
  EXPECT_EQ(Atree::Orig_Nodes[E], E);
  EXPECT_EQ(Atree::Orig_Nodes.Last(), Atree::Last_Node_Id());
  EXPECT_TRUE(Atree::In_List(E));
  EXPECT_EQ(Atree::Link(E), L);
  EXPECT_EQ(Atree::Sloc(E), 10);
  // Extend_Node changes no node count.
  EXPECT_EQ(Atree::Node_Count(), Count + 2); // the two New_Node calls only
}

TEST_F(Atree_Nodes, Traces) {
  Debug_Flag N('n');
  // Next takes the identifier, Next + 1 to Next + 4 the entity, and Ident takes Next + 5. Ident is
  // last and grows in place to Ident + 3, so the copy of Next lands at Ident + 4. The extend
  // messages are expected without a final newline.
  Node_Id Next = Atree::Last_Node_Id() + 1;
  std::string Id = std::to_string(Next);
  EXPECT_EQ(Capture_Stdout([] { Atree::New_Node(N_IDENTIFIER, No_Location); }),
            "Allocate node, Id = " + Id + "  <no location>  N_IDENTIFIER\n");
  EXPECT_EQ(
      Capture_Stdout([] { Atree::New_Entity(N_DEFINING_OPERATOR_SYMBOL, Standard_Location); }),
      "Allocate entity, Id = " + std::to_string(Next + 1) +
          "  <standard location>  N_DEFINING_OPERATOR_SYMBOL\n");
  EXPECT_EQ(Capture_Stdout([&] { Atree::Delete_Node(Next); }), "Delete node " + Id + "\n");

  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, Standard_Ascii_Location);
  Atree::Set_Kind(Ident, N_DEFINING_IDENTIFIER);
  EXPECT_EQ(Capture_Stdout([&] { Atree::Extend_Node(Ident); }),
            "Extend node " + std::to_string(Ident) + " in place");
  EXPECT_EQ(Capture_Stdout([&] { Atree::Extend_Node(Next); }),
            "Extend node " + Id + " copied to " + std::to_string(Ident + 4));
}

TEST_F(Atree_Nodes, NewCopy) {
  // Empty and Error_Node are returned as they are, not copied.
  EXPECT_EQ(Atree::New_Copy(Empty), Empty);
  EXPECT_EQ(Atree::New_Copy(Error_Node), Error_Node);

  Node_Id P = Atree::New_Node(N_BLOCK_STATEMENT, 1);
  Node_Id N = Atree::New_Node(N_IDENTIFIER, 2);
  Nlists::Set_Parent(Nlists::New_List_Of_1(N), P);
  Atree::Set_Analysis_Inserted(N);
  Atree::Set_Analyzed(N, true);
  Atree::Set_Field3(N, 333);
  Node_Id Error_Holder = Atree::Current_Error_Node;
  int32_t Count = Atree::Node_Count();
  // The copy counts as a node and keeps the fields, Sloc and Analyzed. It does not keep list
  // membership, parent or Analysis_Inserted, and it leaves Current_Error_Node as it was.
  Node_Id C = Atree::New_Copy(N);
  EXPECT_EQ(Atree::Node_Count(), Count + 1);
  EXPECT_EQ(Atree::Current_Error_Node, Error_Holder);
  EXPECT_EQ(Atree::Orig_Nodes[C], C);
  EXPECT_FALSE(Nlists::Is_List_Member(C));
  EXPECT_EQ(Atree::Parent(C), Empty);
  EXPECT_FALSE(Atree::Analysis_Inserted(C));
  EXPECT_TRUE(Atree::Analyzed(C));
  EXPECT_EQ(Atree::Field3(C), 333);
  EXPECT_EQ(Atree::Sloc(C), 2);

  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, 3);
  Atree::Set_Field6(E, 6);
  Atree::Set_Field22(E, 22);
  Atree::Set_Flag128(E, true);
  Atree::Set_Ekind(E, static_cast<Einfo::Entity_Kind>(57));
  Entity_Id F = Atree::New_Copy(E);
  // E occupies E to E + 3, so the copy starts at E + 4 and has equal extension slots.
  EXPECT_EQ(F, E + 4);
  EXPECT_EQ(Atree::Last_Node_Id(), F + 3);
  EXPECT_TRUE(Atree::Has_Extension(F));
  EXPECT_TRUE(Snapshot(F + 1, 3) == Snapshot(E + 1, 3));
}

TEST_F(Atree_Nodes, CopyNodeKeepsTheDestinationsPlace) {
  Node_Id Source = Atree::New_Node(N_OP_ADD, 7);
  Atree::Set_Field2(Source, 22);
  Atree::Set_Flag5(Source, true);
  Node_Id Dest = Atree::New_Node(N_IDENTIFIER, 8);
  List_Id L = Nlists::New_List_Of_1(Dest);
  // Copy_Node takes the source's kind, Sloc, fields and flags but keeps Dest's list membership.
  Atree::Copy_Node(Source, Dest);
  EXPECT_EQ(Atree::Kind(Dest), N_OP_ADD);
  EXPECT_EQ(Atree::Sloc(Dest), 7);
  EXPECT_EQ(Atree::Field2(Dest), 22);
  EXPECT_TRUE(Atree::Flag5(Dest));
  EXPECT_TRUE(Nlists::Is_List_Member(Dest));
  EXPECT_EQ(Nlists::List_Containing(Dest), L);

  Entity_Id E1 = Atree::New_Entity(N_DEFINING_IDENTIFIER, 1);
  Entity_Id E2 = Atree::New_Entity(N_DEFINING_IDENTIFIER, 2);
  Atree::Set_Field13(E1, 1313);
  Atree::Copy_Node(E1, E2);
  EXPECT_EQ(Atree::Field13(E2), 1313);
  EXPECT_EQ(Atree::Sloc(E2), 1);

  Slots Before_Dest = Snapshot(Dest);
  Slots Before_E2 = Snapshot(E2, 4);
  // Copying between an entity and a plain node is refused in both directions, and neither
  // destination changes.
  EXPECT_ASSERT_FAILURE(Atree::Copy_Node(E1, Dest));
  EXPECT_ASSERT_FAILURE(Atree::Copy_Node(Source, E2));
  EXPECT_TRUE(Snapshot(Dest) == Before_Dest);
  EXPECT_TRUE(Snapshot(E2, 4) == Before_E2);
}

TEST_F(Atree_Nodes, ChangeKind) {
  struct Case {
    Node_Kind From, To;
    int Expected_Paren_Count;
  } Cases[] = {
      {N_IDENTIFIER, N_FUNCTION_CALL, 2},     // subexpression to subexpression
      {N_IDENTIFIER, N_NULL_STATEMENT, 0},    // to a statement
      {N_FUNCTION_CALL, N_STRING_LITERAL, 2}, // last subexpression kind
  };
  for (const Case &C : Cases) {
    Atree::Set_Default_From_Source(true);
    Node_Id P = Atree::New_Node(N_BLOCK_STATEMENT, 1);
    Node_Id N = Atree::New_Node(C.From, 55);
    Atree::Set_Default_From_Source(false);
    List_Id L = Nlists::New_List_Of_1(N);
    Nlists::Set_Parent(L, P);
    Atree::Set_Paren_Count(N, 2);
    Atree::Set_Analyzed(N, true);
    Atree::Set_Error_Posted(N, true);
    Atree::Set_Analysis_Inserted(N);
    Atree::Set_Flag4(N, true);
    Atree::Set_Flag18(N, true);
    for (Node_Id F = 1; F <= 5; F++)
      Atree::Nodes[N].Word[F + 1] = 100 + F;

    // Change_Kind keeps Sloc, From_Source, list place and parent. It keeps the paren count only
    // when both kinds are subexpressions, and it clears the other bits set above and all five
    // fields.
    Atree::Change_Kind(N, C.To);
    EXPECT_EQ(Atree::Kind(N), C.To);
    EXPECT_EQ(Atree::Paren_Count(N), C.Expected_Paren_Count);
    EXPECT_EQ(Atree::Sloc(N), 55);
    EXPECT_TRUE(Atree::From_Source(N)); // its own bit, not the default
    EXPECT_EQ(Nlists::List_Containing(N), L);
    EXPECT_EQ(Atree::Parent(N), P);
    EXPECT_FALSE(Atree::Analyzed(N));
    EXPECT_FALSE(Atree::Error_Posted(N));
    EXPECT_FALSE(Atree::Analysis_Inserted(N));
    EXPECT_FALSE(Atree::Flag4(N));
    EXPECT_FALSE(Atree::Flag18(N));
    EXPECT_EQ(Atree::Field1(N) | Atree::Field2(N) | Atree::Field3(N) | Atree::Field4(N) |
                  Atree::Field5(N),
              0);
  }
}

TEST_F(Atree_Nodes, ParenCount) {
  Node_Id N = Atree::New_Node(N_OP_ADD, No_Location);
  for (int V : {0, 1, 2, 3, 1, 0}) {
    Atree::Set_Paren_Count(N, V);
    EXPECT_EQ(Atree::Paren_Count(N), V);
  }
  // Counts above 3 raise Constraint_Error, and a subtype indication cannot take a count at all.
  EXPECT_THROW(Atree::Set_Paren_Count(N, 4), Constraint_Error);
  Node_Id S = Atree::New_Node(N_SUBTYPE_INDICATION, No_Location);
  EXPECT_ASSERT_FAILURE(Atree::Set_Paren_Count(S, 1));
  EXPECT_EQ(Atree::Paren_Count(S), 0);
}

TEST_F(Atree_Nodes, NamedBitsAreIndependent) {
  Node_Id N = Atree::New_Node(N_OP_ADD, No_Location);
  Atree::Set_Paren_Count(N, 3);
  Atree::Set_Analyzed(N, true);
  Atree::Set_Error_Posted(N, true);
  Atree::Set_Analysis_Inserted(N);
  Atree::Set_Analyzed(N, false);
  Atree::Set_Error_Posted(N, false);
  EXPECT_EQ(Atree::Paren_Count(N), 3);
  EXPECT_TRUE(Atree::Analysis_Inserted(N));
  EXPECT_FALSE(Atree::From_Source(N));
  EXPECT_EQ(Atree::Kind(N), N_OP_ADD);
  // These calls set none of the three bits masked here.
  EXPECT_EQ(Atree::Nodes[N].Head & (Atree::Extension_Bit | Atree::In_List_Bit | (1u << 4)), 0u);
}

TEST_F(Atree_Nodes, RangeCheckedQueries) {
  Node_Id Beyond = Atree::Last_Node_Id() + 1;
  // Every query refuses -1 and the id after the last, while the last id itself is accepted.
  for (Node_Id N : {-1, Beyond}) {
    EXPECT_ASSERT_FAILURE(Atree::Analyzed(N)) << N;
    EXPECT_ASSERT_FAILURE(Atree::From_Source(N)) << N;
    EXPECT_ASSERT_FAILURE(Atree::Error_Posted(N)) << N;
    EXPECT_ASSERT_FAILURE(Atree::Paren_Count(N)) << N;
    EXPECT_ASSERT_FAILURE(Atree::Set_Kind(N, N_IDENTIFIER)) << N;
  }
  EXPECT_FALSE(Atree::Analyzed(Atree::Last_Node_Id()));
}

TEST_F(Atree_Nodes, SetParentAndDeleteRefuseListMembers) {
  Node_Id N = Atree::New_Node(N_IDENTIFIER, No_Location);
  Node_Id P = Atree::New_Node(N_BLOCK_STATEMENT, No_Location);
  Atree::Set_Parent(N, P);
  EXPECT_EQ(Atree::Parent(N), P);
  List_Id L = Nlists::New_List_Of_1(N);
  // Once N is in a list, setting its parent or deleting it is refused, and its link word still
  // names L.
  EXPECT_ASSERT_FAILURE(Atree::Set_Parent(N, P));
  EXPECT_ASSERT_FAILURE(Atree::Delete_Node(N));
  EXPECT_EQ(Atree::Link(N), L);
  EXPECT_EQ(Atree::Kind(N), N_IDENTIFIER);

  Node_Id D = Atree::New_Node(N_IDENTIFIER, 3);
  int32_t Count = Atree::Node_Count();
  // Deleting marks the slot unused, clears its Sloc and lowers the count. The next node gets D +
  // 1, so ids are not reused.
  Atree::Delete_Node(D);
  EXPECT_EQ(Atree::Kind(D), N_UNUSED_AT_START);
  EXPECT_EQ(Atree::Sloc(D), No_Location);
  EXPECT_EQ(Atree::Node_Count(), Count - 1);
  EXPECT_EQ(Atree::New_Node(N_IDENTIFIER, 4), D + 1); // ids are not reused
}

// Node ids must stay below the list and element-list ranges. The table is
// made to believe that its last slot lies near the limit, with a small block
// holding an entity at 2 .. 5 and a node at 6 to copy (the real contents are
// put back afterwards); each operation that would pass the limit by one slot
// must refuse before it touches anything.
TEST_F(Atree_Nodes, NodeIdsStopAtTheirRangeWithStorageError) {
  Atree::Nodes_Table::Saved_Table_State Real = Atree::Nodes.Save();
  struct Case {
    const char *What;
    int32_t Slots_Added;
    void (*Operation)();
  };
  const Case Cases[] = {
      {"New_Node", 1, [] { Atree::New_Node(N_IDENTIFIER, No_Location); }},
      {"New_Entity", 4, [] { Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location); }},
      {"New_Copy of an entity", 4, [] { Atree::New_Copy(2); }},
      {"New_Copy of a node", 1, [] { Atree::New_Copy(6); }},
      {"Extend_Node to a new id", 4, [] { Atree::Extend_Node(6); }},
  };
  for (const Case &C : Cases) {
    // Last is chosen so that the operation's Slots_Added slots end one past Node_High_Bound; for
    // New_Entity, adding 4 slots after Node_High_Bound - 3 reaches Node_High_Bound + 1.
    Node_Id Last = Node_High_Bound - C.Slots_Added + 1;
    // Block is indexed by id from 0. It holds a defining kind at 2 with extension slots 3 to 5 and
    // an identifier at 6, which are the ids the copy and extend cases use.
    auto *Block = Atree::Nodes.New_Block(8);
    Block[2].Head = uint32_t{N_DEFINING_IDENTIFIER} << Atree::Kind_Shift;
    for (int I = 3; I <= 5; I++)
      Block[I].Head = Atree::Extension_Bit;
    Block[6].Head = uint32_t{N_IDENTIFIER} << Atree::Kind_Shift;
    // Block becomes the storage and Last the last id, so every operation would write past the
    // limit.
    Atree::Nodes.Restore({Last, Last + 1000, Block});
    // The refusal raises std::bad_alloc and leaves the last id at Last.
    EXPECT_THROW(C.Operation(), std::bad_alloc) << C.What;
    EXPECT_EQ(Atree::Nodes.Last(), Last) << C.What;
  }
  // The real table is put back so that later tests see the fixture's state.
  Atree::Nodes.Restore(Real);
}

} // namespace
