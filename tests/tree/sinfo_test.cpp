// The named node fields: every getter and setter against the layouts by kind
// and the stores of sinfo_test_data.h, then the rules for parents and the
// fields that every kind, or no kind but a few, carries.
#include "sinfo_expected.h"
#include "tree/sinfo.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Sinfo_Test;
using namespace Tree_Test;

namespace {

// An owning kind: the setter stores into the stated slot through the field's
// view and the getter reads it back; a syntactic child gets N as parent,
// every other node or list keeps its own (none).
template <typename Report>
void Check_Owned(const Accessor &A, Node_Id N, Slot S, Store St, Report Fail) {
  if (A.Get_Flag) {
    A.Set_Flag(N, true);
    if (!Raw_Flags[S.Number](N) || !A.Get_Flag(N)) Fail("flag not set in its slot");
    A.Set_Flag(N, false);
    if (Raw_Flags[S.Number](N) || A.Get_Flag(N)) Fail("flag not cleared");
    return;
  }
  const int32_t V = Value_For(St.Class);
  const int32_t Raw_Expected = St.Class == St_Char_Code ? Char_Code_Bias + V : V;
  A.Set(N, V);
  if (Raw_Fields[S.Number](N) != Raw_Expected) Fail("stored in another slot or form");
  if (A.Get(N) != V) Fail("getter does not return the stored value");
  const bool Child = St.Class == St_Node_Child || St.Class == St_List_Child;
  if (Is_Node_Store(St.Class) && Atree::Parent(V) != (Child ? N : Empty))
    Fail(Child ? "child's parent not set" : "parent set by a semantic field");
  if (Is_List_Store(St.Class) && Nlists::Parent(V) != (Child ? N : Empty))
    Fail(Child ? "list's parent not set" : "list parent set by a semantic field");
  A.Set(N, St.Class == St_Char_Code ? 0 : Empty);
}

struct Sinfo_Fields : Fresh_Tree {};

// The test data agree with themselves: each field's store names the slot
// that the layouts give it, children are starred exactly where their store
// sets the parent, and the layouts name no field without a store.
TEST_F(Sinfo_Fields, TestDataAgree) {
  auto Layouts = Read_Layouts();
  auto Stores = Read_Stores();
  EXPECT_EQ(Stores.size(), 210u);
  std::set<std::string> In_Layouts;
  for (int K = 0; K < Sinfo::Node_Kind_Count; K++)
    for (const auto &[Field, S] : Layouts[K]) {
      In_Layouts.insert(Field);
      ASSERT_TRUE(Stores.count(Field)) << Field;
      const Store &St = Stores.at(Field);
      EXPECT_EQ(S.Is_Flag, St.Class == St_Flag) << Field;
      EXPECT_EQ(S.Child, St.Class == St_Node_Child || St.Class == St_List_Child) << Field;
      if (St.Number != 0) {
        EXPECT_EQ(S.Number, St.Number) << Field << " in kind " << K;
      }
    }
  EXPECT_EQ(In_Layouts.size(), Stores.size());
}

// Every getter and setter on every kind: accepted exactly on the kinds whose
// layout has the field, where it reads and writes the stated slot through its
// view (a syntactic child also gets the node as parent, other values keep
// theirs); refused everywhere else with the internal assertion failure,
// leaving the node and the value untouched.
TEST_F(Sinfo_Fields, EveryFieldOnEveryKind) {
  auto Layouts = Read_Layouts();
  auto Stores = Read_Stores();
  ASSERT_EQ(std::size(Accessors), Stores.size());

  int Failures = 0;
  auto Fail = [&](const Accessor &A, int K, const std::string &What) {
    if (++Failures <= 30)
      ADD_FAILURE() << A.Name << " on " << Sinfo::Node_Kind_Image(static_cast<Node_Kind>(K)) << ": "
                    << What;
  };

  // Values offered to refusing setters; they must come back untouched.
  const Node_Id Spare_Node = Atree::New_Node(N_IDENTIFIER, 300);
  const List_Id Spare_List = Nlists::New_List();

  for (int K = 0; K < Sinfo::Node_Kind_Count; K++) {
    const Node_Id N = New_Node_Of_Kind(static_cast<Node_Kind>(K));
    const int Slot_Count = Sinfo::Entity_Node_Kinds.Contains(static_cast<Node_Kind>(K)) ? 4 : 1;
    for (const Accessor &A : Accessors) {
      ASSERT_TRUE(Stores.count(A.Name)) << A.Name;
      const Store St = Stores.at(A.Name);
      const bool Flag_Accessor = A.Get_Flag != nullptr;
      if (Flag_Accessor != (St.Class == St_Flag)) {
        Fail(A, K, "wrong value type");
        continue;
      }
      auto Where = Layouts[K].find(A.Name);

      if (Where == Layouts[K].end()) {
        Slots Before = Snapshot(N, Slot_Count);
        bool Get_Refused = false, Set_Refused = false;
        int32_t Offered = Is_Node_Store(St.Class)   ? Spare_Node
                          : Is_List_Store(St.Class) ? Spare_List
                                                    : Value_For(St.Class);
        try {
          Flag_Accessor ? (void)A.Get_Flag(N) : (void)A.Get(N);
        } catch (const Types::Assert_Failure &) {
          Get_Refused = true;
        }
        try {
          Flag_Accessor ? A.Set_Flag(N, true) : A.Set(N, Offered);
        } catch (const Types::Assert_Failure &) {
          Set_Refused = true;
        }
        if (!Get_Refused) Fail(A, K, "getter accepted");
        if (!Set_Refused) Fail(A, K, "setter accepted");
        if (!(Snapshot(N, Slot_Count) == Before)) Fail(A, K, "refusing setter changed the node");
        continue;
      }

      const Slot S = Where->second;
      try {
        Check_Owned(A, N, S, St, [&](const std::string &What) { Fail(A, K, What); });
      } catch (const Types::Assert_Failure &) {
        Fail(A, K, "refused on an owning kind");
      }
    }
  }
  EXPECT_EQ(Atree::Parent(Spare_Node), Empty);
  EXPECT_EQ(Nlists::Parent(Spare_List), Empty);
  EXPECT_EQ(Failures, 0);
}

// The layouts by kind, as data: each slot names the field of the layouts,
// by its image, and unused slots name none.
TEST_F(Sinfo_Fields, LayoutsByKind) {
  auto Layouts = Read_Layouts();
  for (int K = 0; K < Sinfo::Node_Kind_Count; K++) {
    const Sinfo::Node_Layout &L = Sinfo::Layout(static_cast<Node_Kind>(K));
    std::map<std::string, Slot> Got;
    for (int F = 1; F <= 5; F++)
      if (L.Field[F] != Sinfo::No_Field)
        Got[Sinfo::Node_Field_Image(L.Field[F])] = {false, F, false};
    for (int F = 4; F <= 18; F++)
      if (L.Flag[F] != Sinfo::No_Field) Got[Sinfo::Node_Field_Image(L.Flag[F])] = {true, F, false};
    std::map<std::string, Slot> Want = Layouts[K];
    for (auto &[Name, S] : Want)
      S.Child = false;
    EXPECT_EQ(Got, Want) << Sinfo::Node_Kind_Image(static_cast<Node_Kind>(K));
  }
}

// ---------------------------------------------------------------------------
// Single rules.

TEST_F(Sinfo_Fields, FixedNodesCarryTheirNames) {
  EXPECT_EQ(Sinfo::Chars(Empty), No_Name);
  EXPECT_EQ(Sinfo::Chars(Error_Node), Error_Name);
}

TEST_F(Sinfo_Fields, UnaryOperatorHasOnlyRightOperand) {
  Node_Id Op = Atree::New_Node(N_OP_ABS, 1);
  Node_Id X = Atree::New_Node(N_IDENTIFIER, 2);
  EXPECT_ASSERT_FAILURE(Sinfo::Left_Opnd(Op));
  EXPECT_ASSERT_FAILURE(Sinfo::Set_Left_Opnd(Op, X));
  Sinfo::Set_Right_Opnd(Op, X);
  EXPECT_EQ(Sinfo::Right_Opnd(Op), X);
}

// The two dynamic-check flags are tested on no kind: Empty, Error_Node and
// entities have them too; on an entity they are its flags 10 and 12.
TEST_F(Sinfo_Fields, DynamicCheckFlagsOnAnyNode) {
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, 1);
  for (Node_Id N : {Empty, Error_Node, E, Atree::New_Node(N_UNUSED_AT_END, 1)}) {
    Sinfo::Set_Has_Dynamic_Length_Check(N, true);
    Sinfo::Set_Has_Dynamic_Range_Check(N, true);
    EXPECT_TRUE(Sinfo::Has_Dynamic_Length_Check(N));
    EXPECT_TRUE(Sinfo::Has_Dynamic_Range_Check(N));
    EXPECT_TRUE(Atree::Flag10(N) && Atree::Flag12(N));
    Sinfo::Set_Has_Dynamic_Length_Check(N, false);
    Sinfo::Set_Has_Dynamic_Range_Check(N, false);
  }
  // Still no node beyond the table.
  EXPECT_ASSERT_FAILURE(Sinfo::Has_Dynamic_Length_Check(Atree::Last_Node_Id() + 1));
}

TEST_F(Sinfo_Fields, IdOutsideTheTableIsRefused) {
  for (Node_Id N : {-1, Atree::Last_Node_Id() + 1}) {
    EXPECT_ASSERT_FAILURE(Sinfo::Chars(N));
    EXPECT_ASSERT_FAILURE(Sinfo::Set_Expression(N, Empty));
  }
}

// An extension slot's kind byte holds other data; it owns no field.
TEST_F(Sinfo_Fields, ExtensionSlotOwnsNoField) {
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, 1);
  for (int I = 1; I <= 3; I++) {
    EXPECT_ASSERT_FAILURE(Sinfo::Chars(E + I));
    EXPECT_ASSERT_FAILURE(Sinfo::Etype(E + I));
  }
}

TEST_F(Sinfo_Fields, ChildStoresSetTheParent) {
  Node_Id Decl = Atree::New_Node(N_OBJECT_DECLARATION, 1);
  Node_Id Other = Atree::New_Node(N_ASSIGNMENT_STATEMENT, 1);
  Node_Id X = Atree::New_Node(N_IDENTIFIER, 2);

  Sinfo::Set_Expression(Decl, X);
  EXPECT_EQ(Atree::Parent(X), Decl);
  // The last store wins; the first owner still names the child.
  Sinfo::Set_Expression(Other, X);
  EXPECT_EQ(Atree::Parent(X), Other);
  EXPECT_EQ(Sinfo::Expression(Decl), X);

  // Semantic fields never touch the parent.
  Node_Id T = Atree::New_Entity(N_DEFINING_IDENTIFIER, 3);
  Node_Id Id = Atree::New_Node(N_IDENTIFIER, 3);
  Sinfo::Set_Etype(Id, T);
  Sinfo::Set_Entity(Id, T);
  EXPECT_EQ(Atree::Parent(T), Empty);

  // Empty and Error_Node are stored without a parent.
  Node_Id Error_Parent = Atree::Parent(Error_Node);
  Sinfo::Set_Expression(Decl, Error_Node);
  EXPECT_EQ(Sinfo::Expression(Decl), Error_Node);
  EXPECT_EQ(Atree::Parent(Error_Node), Error_Parent);
  Sinfo::Set_Expression(Decl, Empty);
  EXPECT_EQ(Sinfo::Expression(Decl), Empty);

  // Lists: the list gets the parent; No_List and Error_List are stored as
  // they are.
  Node_Id Block = Atree::New_Node(N_BLOCK_STATEMENT, 4);
  List_Id Decls = Nlists::New_List();
  Sinfo::Set_Declarations(Block, Decls);
  EXPECT_EQ(Nlists::Parent(Decls), Block);
  Sinfo::Set_Declarations(Block, Error_List);
  EXPECT_EQ(Sinfo::Declarations(Block), Error_List);
  Sinfo::Set_Declarations(Block, No_List);
  EXPECT_EQ(Sinfo::Declarations(Block), No_List);
}

TEST_F(Sinfo_Fields, ListMemberRefusedAsNodeChild) {
  Node_Id Decl = Atree::New_Node(N_OBJECT_DECLARATION, 1);
  Node_Id Member = Atree::New_Node(N_IDENTIFIER, 2);
  List_Id L = Nlists::New_List_Of_1(Member);
  EXPECT_ASSERT_FAILURE(Sinfo::Set_Expression(Decl, Member));
  EXPECT_EQ(Sinfo::Expression(Decl), Empty);
  EXPECT_EQ(Atree::Parent(Member), Nlists::Parent(L));
}

TEST_F(Sinfo_Fields, CharacterCodeKeepsLow16Bits) {
  Node_Id C = Atree::New_Node(N_CHARACTER_LITERAL, 1);
  Sinfo::Set_Char_Literal_Value(C, 0x1'FFFE);
  EXPECT_EQ(Sinfo::Char_Literal_Value(C), 0xFFFE);
  EXPECT_EQ(Atree::Field2(C), Char_Code_Bias + 0xFFFE);
}

} // namespace
