// Rewriting in place: Rewrite, Replace, Relocate, Fix_Parent and
// Exchange_Entities.
#include "copy_fixture.h"
#include "tree/atree.h"

#include <gtest/gtest.h>

using namespace Copy_Test;
using Atree::Original_Node;
using Atree::Parent;

namespace {

using Atree_Rewrite = Einfo_Test::Fresh_Entities;

// An identifier "x" at 500 with Error_Posted set, the middle member of the
// statement list of a handled sequence.
struct Rewrite_Scene {
  // Members are built in declaration order, so the three identifiers exist before L lists them.
  // The constructor then makes L the statements of Holder, which gives N a list place and, through
  // the list, a parent.
  Node_Id Holder = NC::Make_Handled_Sequence_Of_Statements(No_Location, No_List, No_List, Empty);
  Node_Id First = Id("first");
  Node_Id N = Id("x", 500);
  Node_Id Last = Id("last");
  List_Id L = List_Of({First, N, Last});
  Rewrite_Scene() {
    Sinfo::Set_Statements(Holder, L);
    // Error_Posted is set so tests can check that rewriting keeps it on N.
    Atree::Set_Error_Posted(N, true);
  }
};

TEST_F(Atree_Rewrite, FirstRewriteSavesTheFirstFormOnce) {
  Rewrite_Scene S;
  Node_Id A = Id("a");
  Node_Id B = Id("b");
  Node_Id M = NC::Make_Op_Add(600, A, B);
  int32_t Count = Atree::Node_Count();
  Node_Id Last_Before = Atree::Last_Node_Id();

  // Rewrite copies N's first form into a new slot, and N then takes M's content.
  Atree::Rewrite(S.N, M);

  Node_Id Saved = Original_Node(S.N);
  EXPECT_TRUE(Atree::Is_Rewritten(S.N));
  // The saved form takes the next free id, here Last_Before + 1, and is its own original.
  EXPECT_EQ(Saved, Last_Before + 1);
  EXPECT_EQ(Atree::Orig_Nodes[Saved], Saved);
  EXPECT_EQ(Atree::Kind(Saved), N_IDENTIFIER);
  EXPECT_EQ(Text(Sinfo::Chars(Saved)), "x");
  EXPECT_EQ(Atree::Sloc(Saved), 500);
  EXPECT_FALSE(Atree::In_List(Saved));
  EXPECT_EQ(Parent(Saved), Empty);
  // The node count is unchanged: the saved copy is not counted.
  EXPECT_EQ(Atree::Node_Count(), Count);

  // N has M's content but keeps its place and its Error_Posted.
  EXPECT_EQ(Atree::Kind(S.N), N_OP_ADD);
  EXPECT_EQ(Atree::Sloc(S.N), 600);
  EXPECT_EQ(Nlists::List_Containing(S.N), S.L);
  EXPECT_EQ(Nlists::Next(S.N), S.Last);
  EXPECT_EQ(Parent(S.N), S.Holder);
  EXPECT_TRUE(Atree::Error_Posted(S.N));
  // M's children are reparented to N.
  EXPECT_EQ(Parent(A), S.N);
  EXPECT_EQ(Parent(B), S.N);
  // M's slot stays as it was.
  EXPECT_EQ(Atree::Kind(M), N_OP_ADD);
  EXPECT_EQ(Sinfo::Left_Opnd(M), A);

  // A second Rewrite saves nothing new; the original is still the slot holding "x".
  Atree::Rewrite(S.N, Id("y"));
  EXPECT_EQ(Original_Node(S.N), Saved);
  EXPECT_EQ(Text(Sinfo::Chars(Saved)), "x");
  EXPECT_EQ(Text(Sinfo::Chars(S.N)), "y");
}

TEST_F(Atree_Rewrite, ReplaceAfterRewriteForgetsTheFirstForm) {
  Rewrite_Scene S;
  Atree::Rewrite(S.N, Id("y"));
  Node_Id A = Id("a");
  Node_Id M = NC::Make_Op_Minus(700, A);
  Atree::Set_Paren_Count(M, 2);
  int32_t Count = Atree::Node_Count();

  // Replace takes M's content, including its paren count, and deletes M. So the count drops by
  // one, M reads N_UNUSED_AT_START, and N no longer refers to a saved form.
  Atree::Replace(S.N, M);

  EXPECT_EQ(Original_Node(S.N), S.N);
  EXPECT_FALSE(Atree::Is_Rewritten(S.N));
  EXPECT_EQ(Atree::Kind(S.N), N_OP_MINUS);
  EXPECT_EQ(Atree::Paren_Count(S.N), 2); // M's, not N's
  EXPECT_EQ(Nlists::List_Containing(S.N), S.L);
  EXPECT_TRUE(Atree::Error_Posted(S.N));
  EXPECT_EQ(Parent(A), S.N);
  EXPECT_EQ(Atree::Kind(M), N_UNUSED_AT_START);
  EXPECT_EQ(Atree::Node_Count(), Count - 1);
}

// Paren_Count and Must_Not_Freeze (Flag8) go from one subexpression to
// another only; the bits read are those of the slot.
TEST_F(Atree_Rewrite, ParenthesesAndMustNotFreezeSurviveSubexpressionRewritesOnly) {
  struct Case {
    const char *What;
    bool Old_Is_Subexpression;
    bool New_Is_Subexpression;
    int Paren_Count;
    bool Must_Not_Freeze;
  };
  // New gets paren count 3 and the flag opposite to the expected result, so each case shows whose
  // bits survive. Only a subexpression replacing a subexpression keeps Old's count 1 and flag; in
  // the mixed cases both end up cleared, even though New set them.
  const Case Cases[] = {
      {"subexpression by subexpression", true, true, 1, true},
      {"subexpression by statement", true, false, 0, false},
      {"statement by subexpression", false, true, 0, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Node_Id Old = C.Old_Is_Subexpression ? Id("x") : NC::Make_Null_Statement(No_Location);
    if (C.Old_Is_Subexpression) {
      Atree::Set_Paren_Count(Old, 1);
      Sinfo::Set_Must_Not_Freeze(Old, true);
    }
    Node_Id New = NC::Make_Null_Statement(No_Location);
    if (C.New_Is_Subexpression) {
      New = Id("y");
      Atree::Set_Paren_Count(New, 3);
      Sinfo::Set_Must_Not_Freeze(New, !C.Must_Not_Freeze);
    }
    Atree::Rewrite(Old, New);
    EXPECT_EQ(Atree::Paren_Count(Old), C.Paren_Count);
    EXPECT_EQ(Atree::Flag8(Old), C.Must_Not_Freeze);
  }
}

TEST_F(Atree_Rewrite, RefusedArgumentsChangeNothing) {
  Entity_Id E = Einfo_Test::New_Entity(E_VARIABLE, "e");
  Node_Id Member = Id("m");
  List_Of({Member});
  Node_Id N = Id("n");
  Node_Id M = Id("m2");
  struct Case {
    const char *What;
    Node_Id Old, New;
  };
  const Case Cases[] = {
      {"entity as old", E, M},
      {"entity as new", N, E},
      {"list member as new", N, Member},
  };
  // Each refused pair is tried with both Rewrite and Replace. Old's slot, the table length and
  // Old's original must all stay as they were.
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Tree_Test::Slots Before = Tree_Test::Snapshot(C.Old);
    Node_Id Last = Atree::Last_Node_Id();
    EXPECT_ASSERT_FAILURE(Atree::Rewrite(C.Old, C.New));
    EXPECT_ASSERT_FAILURE(Atree::Replace(C.Old, C.New));
    EXPECT_TRUE(Tree_Test::Snapshot(C.Old) == Before);
    EXPECT_EQ(Atree::Last_Node_Id(), Last);
    EXPECT_EQ(Original_Node(C.Old), C.Old);
  }
}

TEST_F(Atree_Rewrite, RelocateOfAListMember) {
  Rewrite_Scene S;
  Node_Id A = Id("a");
  Node_Id B = Id("b");
  Node_Id Add = NC::Make_Op_Add(No_Location, A, B);
  Nlists::Insert_After(S.N, Add);
  Node_Id Args = NC::Make_Aggregate(No_Location, List_Of({Id("c")}), No_List, false);

  // Relocate moves Add's content to a new id, which takes over its children and its parent (the
  // parent of the list holding Add) but not its list place. Add itself stays in the list after N.
  Node_Id R = Atree::Relocate(Add);
  EXPECT_NE(R, Add);
  EXPECT_EQ(Atree::Kind(R), N_OP_ADD);
  EXPECT_FALSE(Atree::In_List(R));
  EXPECT_EQ(Parent(R), S.Holder);
  EXPECT_EQ(Parent(A), R);
  EXPECT_EQ(Parent(B), R);
  EXPECT_EQ(Nlists::List_Containing(Add), S.L);
  EXPECT_EQ(Nlists::Next(S.N), Add);

  // A list child moves with its list.
  Node_Id R2 = Atree::Relocate(Args);
  // The aggregate's expression list is reparented to the new id.
  EXPECT_EQ(Nlists::Parent(Sinfo::Expressions(Args)), R2);
  EXPECT_EQ(Atree::Relocate(Empty), Empty);
}

TEST_F(Atree_Rewrite, FixParentMovesOnlyChildrenOfTheOldParent) {
  Node_Id Old_P = NC::Make_Null_Statement(No_Location);
  Node_Id New_P = NC::Make_Null_Statement(No_Location);
  Node_Id Other = NC::Make_Null_Statement(No_Location);
  Node_Id Child = Id("c");
  Atree::Set_Parent(Child, Old_P);
  Node_Id Foreign = Id("f");
  Atree::Set_Parent(Foreign, Other);
  Node_Id Member = Id("m");
  List_Id Child_List = List_Of({Member});
  Nlists::Set_Parent(Child_List, Old_P);
  List_Id Foreign_List = List_Of({});
  Nlists::Set_Parent(Foreign_List, Other);

  struct Case {
    const char *What;
    Atree::Field_Value Value;
    bool Moves;
  };
  // Cases run in order, so Child_List has already moved when Member is passed. Member then reads
  // New_P through its list, although Fix_Parent leaves Member itself alone.
  const Case Cases[] = {
      {"child node", Child, true},
      {"child list", Child_List, true},
      {"list member (moves with its list)", Member, false},
      {"node of another parent", Foreign, false},
      {"list of another parent", Foreign_List, false},
      {"Empty", Empty, false},
      {"a name", Name("c"), false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Atree::Fix_Parent(C.Value, Old_P, New_P);
  }
  EXPECT_EQ(Parent(Child), New_P);
  EXPECT_EQ(Nlists::Parent(Child_List), New_P);
  EXPECT_EQ(Parent(Member), New_P); // through its list only
  EXPECT_TRUE(Atree::In_List(Member));
  EXPECT_EQ(Parent(Foreign), Other);
  EXPECT_EQ(Nlists::Parent(Foreign_List), Other);
  EXPECT_EQ(Parent(Empty), Empty);
}

TEST_F(Atree_Rewrite, ExchangeEntitiesSwapsContentsAndDeclarations) {
  Entity_Id E1 = Einfo_Test::New_Entity(E_VARIABLE, "a");
  Entity_Id E2 = Einfo_Test::New_Entity(E_CONSTANT, "b");
  Node_Id D1 = NC::Make_Object_Declaration(10, E1, false, false, Id("t1"), Empty, false);
  Node_Id D2 = NC::Make_Exception_Declaration(20, E2);
  Uint Size = Uintp::From_Int(32);
  Einfo::Set_Esize(E1, Size);

  // The entities' whole contents are swapped, extension slots included. Each declaration then
  // names the id that now holds its entity.
  Atree::Exchange_Entities(E1, E2);

  EXPECT_EQ(Text(Sinfo::Chars(E2)), "a");
  EXPECT_EQ(Atree::Ekind(E2), E_VARIABLE);
  EXPECT_EQ(Einfo::Esize(E2), Size); // the extension slots moved too
  EXPECT_EQ(Text(Sinfo::Chars(E1)), "b");
  EXPECT_EQ(Atree::Ekind(E1), E_CONSTANT);
  EXPECT_EQ(Parent(E2), D1);
  EXPECT_EQ(Sinfo::Defining_Identifier(D1), E2);
  EXPECT_EQ(Parent(E1), D2);
  EXPECT_EQ(Sinfo::Defining_Identifier(D2), E1);
}

TEST_F(Atree_Rewrite, ExchangeEntitiesRefusesNodesAndListMembers) {
  Entity_Id E = Einfo_Test::New_Entity(E_VARIABLE, "a");
  Entity_Id Member = Einfo_Test::New_Entity(E_VARIABLE, "m");
  List_Of({Member});
  // Each call has a plain node, a list member or a bare defining node as one argument, and each is
  // refused.
  EXPECT_ASSERT_FAILURE(Atree::Exchange_Entities(E, Id("n")));
  EXPECT_ASSERT_FAILURE(Atree::Exchange_Entities(Id("n"), E));
  EXPECT_ASSERT_FAILURE(Atree::Exchange_Entities(E, Member));
  EXPECT_ASSERT_FAILURE(Atree::Exchange_Entities(Einfo_Test::New_Bare_Defining_Node(), E));
}

} // namespace
