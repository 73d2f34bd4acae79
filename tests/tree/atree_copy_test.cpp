// The deep copies of subtrees: Copy_Tree_With_Map with its itypes and entity
// map, Copy_Original_Tree, Copy_Tree_Clearing_Entities and Deep_Copy_List.
#include "copy_fixture.h"
#include "tree/atree.h"
#include "tree/elists.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Copy_Test;
using Atree::Parent;
using Sinfo::Entity;
using Sinfo::Etype;

namespace {

using Atree_Copy = Einfo_Test::Fresh_Entities;

// No_Elist gives no caller map, so only the copy's own itypes get mapped.
Node_Id Copy_With_No_Map(Node_Id N) { return Atree::Copy_Tree_With_Map(N, No_Elist); }

// Collects the nodes of an element list in list order.
std::vector<Node_Id> Elements(Elist_Id L) {
  std::vector<Node_Id> Result;
  for (Elmt_Id E = Elists::First_Elmt(L); Elists::Elmt_Present(E); E = Elists::Next_Elmt(E))
    Result.push_back(Elists::Node(E));
  return Result;
}

TEST_F(Atree_Copy, EmptyAndErrorNodeAreNotCopied) {
  Node_Id (*const Copies[])(Node_Id) = {Copy_With_No_Map, Atree::Copy_Original_Tree,
                                        Atree::Copy_Tree_Clearing_Entities};
  for (auto Copy : Copies) {
    // Last_Node_Id staying the same shows that none of the three copies allocates a node for Empty
    // or Error_Node.
    Node_Id Last = Atree::Last_Node_Id();
    EXPECT_EQ(Copy(Empty), Empty);
    EXPECT_EQ(Copy(Error_Node), Error_Node);
    EXPECT_EQ(Atree::Last_Node_Id(), Last);
  }
  EXPECT_EQ(Nlists::Deep_Copy_List(No_List), No_List);
}

TEST_F(Atree_Copy, CopyWithMapCopiesChildrenAndSharesEverythingElse) {
  Entity_Id E = New_Entity(E_VARIABLE, "v", true);
  Entity_Id T = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "t");
  Node_Id A = Id("a");
  Sinfo::Set_Etype(A, T);
  Node_Id Sum = NC::Make_Op_Add(No_Location, A, Id("b"));
  Node_Id Mark = Id("t");
  Node_Id D = NC::Make_Object_Declaration(7, E, false, false, Mark, Sum, false);
  Atree::Set_Analysis_Inserted(D);
  Node_Id Agg = NC::Make_Aggregate(No_Location, List_Of({Id("x"), Id("y")}), No_List, false);
  // Count is taken after the aggregate is built, so only nodes made by the copy are counted.
  int32_t Count = Atree::Node_Count();

  Node_Id C = Copy_With_No_Map(D);
  // Five new nodes: D, Mark, Sum, A and "b". The defining entity E is shared, not copied.
  EXPECT_EQ(Atree::Node_Count(), Count + 5);
  // The copy is recorded as its own original.
  EXPECT_EQ(Atree::Orig_Nodes[C], C);
  EXPECT_EQ(Atree::Sloc(C), 7);
  EXPECT_FALSE(Atree::Analysis_Inserted(C));
  // The root copy gets no parent. The caller attaches it.
  EXPECT_EQ(Parent(C), Empty);
  // The defining entity is shared and stays with its declaration.
  EXPECT_EQ(Sinfo::Defining_Identifier(C), E);
  EXPECT_EQ(Parent(E), D);
  Node_Id Mark_Copy = Sinfo::Object_Definition(C);
  EXPECT_NE(Mark_Copy, Mark);
  EXPECT_EQ(Text(Sinfo::Chars(Mark_Copy)), "t");
  EXPECT_EQ(Parent(Mark_Copy), C);
  Node_Id Sum_Copy = Sinfo::Expression(C);
  EXPECT_NE(Sum_Copy, Sum);
  EXPECT_NE(Sinfo::Left_Opnd(Sum_Copy), A);
  EXPECT_EQ(Parent(Sinfo::Left_Opnd(Sum_Copy)), Sum_Copy);
  // The copied operand keeps the same Etype; the type entity is shared, not copied.
  EXPECT_EQ(Etype(Sinfo::Left_Opnd(Sum_Copy)), T);

  Node_Id Agg_Copy = Copy_With_No_Map(Agg);
  List_Id Exprs = Sinfo::Expressions(Agg_Copy);
  // The expression list is a new list whose parent is the copied aggregate, and the original list
  // keeps both of its members.
  EXPECT_NE(Exprs, Sinfo::Expressions(Agg));
  EXPECT_EQ(Nlists::Parent(Exprs), Agg_Copy);
  ASSERT_EQ(Nlists::List_Length(Exprs), 2);
  EXPECT_EQ(Text(Sinfo::Chars(Nth(Exprs, 1))), "x");
  EXPECT_EQ(Text(Sinfo::Chars(Nth(Exprs, 2))), "y");
  EXPECT_EQ(Parent(Nth(Exprs, 1)), Agg_Copy);
  EXPECT_EQ(Nlists::List_Length(Sinfo::Expressions(Agg)), 2);
}

// A slice S(R) carrying two itypes: I1, an integer subtype with a range, and
// I2, an array subtype with an index list. The slice's type is I2, R's type
// is I1, and the prefix names a component that the caller's map redirects.
TEST_F(Atree_Copy, CopyGetsANewItypeChainAndRedirectsReferencesToIt) {
  Entity_Id Comp = New_Entity(E_COMPONENT, "c", true);
  Entity_Id Comp2 = New_Entity(E_COMPONENT, "c2", true);
  Entity_Id I1 = New_Entity(E_SIGNED_INTEGER_SUBTYPE, "i1", false);
  Entity_Id I2 = New_Entity(E_ARRAY_SUBTYPE, "i2", false);
  Node_Id Low = Id("lo");
  Node_Id Range = NC::Make_Range(No_Location, Low, Id("hi"));
  Einfo::Set_Scalar_Range(I1, Range);
  Node_Id Index = Id("idx");
  Sinfo::Set_Etype(Index, I1);
  List_Of({Index});
  Einfo::Set_First_Index(I2, Index);
  // The type of an itype is redirected only to a copy made after it.
  Sinfo::Set_Etype(I1, I2);
  Sinfo::Set_Etype(I2, I1);

  Node_Id Prefix = Id("s");
  Sinfo::Set_Entity(Prefix, Comp);
  Node_Id R = Id("r");
  Sinfo::Set_Etype(R, I1);
  Node_Id Slice = NC::Make_Slice(No_Location, Prefix, R);
  Sinfo::Set_Etype(Slice, I2);
  Sinfo::Set_First_Itype(Slice, I1);
  // I1 heads the slice's itype chain and I2 follows it; the copy walks this chain through
  // First_Itype and Next_Itype.
  Einfo::Set_Next_Itype(I1, I2);

  // The map is a flat list of pairs, each old entity followed by its replacement, here Comp then
  // Comp2.
  Elist_Id Map = Elists::New_Elmt_List();
  Elists::Append_Elmt(Comp, Map);
  Elists::Append_Elmt(Comp2, Map);

  Node_Id C = Atree::Copy_Tree_With_Map(Slice, Map);

  Entity_Id New_I1 = Sinfo::First_Itype(C);
  ASSERT_NE(New_I1, I1);
  Entity_Id New_I2 = Einfo::Next_Itype(New_I1);
  ASSERT_NE(New_I2, I2);
  // The new chain ends at New_I2, as the old one ended at I2.
  EXPECT_EQ(Einfo::Next_Itype(New_I2), Empty);
  EXPECT_EQ(Text(Sinfo::Chars(New_I1)), "i1");
  EXPECT_EQ(Atree::Ekind(New_I2), E_ARRAY_SUBTYPE);
  // The caller's pair first, then each itype with its copy.
  EXPECT_EQ(Elements(Map), (std::vector<Node_Id>{Comp, Comp2, I1, New_I1, I2, New_I2}));

  // References inside the copy name the new itypes and the mapped component.
  EXPECT_EQ(Etype(C), New_I2);
  EXPECT_EQ(Etype(Sinfo::Discrete_Range(C)), New_I1);
  // The prefix's Entity is redirected from Comp to Comp2 by the caller's pair.
  EXPECT_EQ(Entity(Sinfo::Prefix(C)), Comp2);

  // What the new itypes own is copied, with parent Empty.
  Node_Id New_Range = Einfo::Scalar_Range(New_I1);
  EXPECT_NE(New_Range, Range);
  EXPECT_EQ(Atree::Kind(New_Range), N_RANGE);
  // The new scalar range is a fresh N_RANGE whose own parent is Empty, while its children point to
  // it as parent.
  EXPECT_EQ(Parent(New_Range), Empty);
  EXPECT_NE(Sinfo::Low_Bound(New_Range), Low);
  EXPECT_EQ(Parent(Sinfo::Low_Bound(New_Range)), New_Range);
  Node_Id New_Index = Einfo::First_Index(New_I2);
  EXPECT_NE(New_Index, Index);
  // The copied index list also has parent Empty, and the index's Etype is redirected from I1 to
  // New_I1.
  EXPECT_EQ(Nlists::Parent(Nlists::List_Containing(New_Index)), Empty);
  EXPECT_EQ(Etype(New_Index), New_I1);

  EXPECT_EQ(Etype(New_I1), New_I2); // I2 comes later in the map
  EXPECT_EQ(Etype(New_I2), I1);     // I1 only earlier: unchanged

  // The originals are untouched.
  EXPECT_EQ(Sinfo::First_Itype(Slice), I1);
  EXPECT_EQ(Einfo::Next_Itype(I1), I2);
  EXPECT_EQ(Einfo::Scalar_Range(I1), Range);
  // I1's Etype is still I2, not New_I2: the redirection touches only the copies.
  EXPECT_EQ(Etype(I1), I2);
}

TEST_F(Atree_Copy, AnItypeThatCannotBeMappedIsRefused) {
  // An itype from the source of a kind that the map never redirects.
  Entity_Id I = New_Entity(E_SIGNED_INTEGER_SUBTYPE, "i", true);
  Node_Id Slice = NC::Make_Slice(No_Location, Id("s"), Id("r"));
  Sinfo::Set_First_Itype(Slice, I);
  // The copy fails an assertion instead of returning a tree.
  EXPECT_ASSERT_FAILURE(Copy_With_No_Map(Slice));
}

TEST_F(Atree_Copy, TheMapRedirectsOnlySomeEntities) {
  struct Case {
    Entity_Kind Kind;
    bool From_Source;
    bool Redirected;
  };
  // A from-source entity is redirected only for the kinds marked true here. A variable that is not
  // from the source is redirected anyway.
  const Case Cases[] = {
      {E_COMPONENT, true, true},        {E_DISCRIMINANT, true, true},
      {E_CLASS_WIDE_TYPE, true, true},  {E_RECORD_TYPE, true, true},
      {E_PRIVATE_TYPE, true, true},     {E_LIMITED_PRIVATE_SUBTYPE, true, true},
      {E_ENUM_TABLE_TYPE, true, false}, {E_LIMITED_TYPE, true, false},
      {E_VARIABLE, true, false},        {E_VARIABLE, false, true},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(Einfo::Entity_Kind_Image(C.Kind));
    SCOPED_TRACE(C.From_Source);
    Entity_Id E1 = New_Entity(C.Kind, "e1", C.From_Source);
    Entity_Id E2 = New_Entity(C.Kind, "e2", C.From_Source);
    // For each case the map holds one pair, E1 to E2, and an identifier names E1.
    Elist_Id Map = Elists::New_Elmt_List();
    Elists::Append_Elmt(E1, Map);
    Elists::Append_Elmt(E2, Map);
    Node_Id N = Id("e1");
    Sinfo::Set_Entity(N, E1);
    Node_Id C_Copy = Atree::Copy_Tree_With_Map(N, Map);
    EXPECT_EQ(Entity(C_Copy), C.Redirected ? E2 : E1);
    // An entity given as the source is mapped as well.
    EXPECT_EQ(Atree::Copy_Tree_With_Map(E1, Map), C.Redirected ? E2 : E1);
  }

  // The first pair naming the entity wins.
  Entity_Id E = New_Entity(E_COMPONENT, "e", true);
  Entity_Id First = New_Entity(E_COMPONENT, "first", true);
  Entity_Id Second = New_Entity(E_COMPONENT, "second", true);
  Elist_Id Map = Elists::New_Elmt_List();
  // E appears twice, first paired with First and later with Second. The lookup stops at the first
  // pair.
  for (Entity_Id X : {E, First, E, Second})
    Elists::Append_Elmt(X, Map);
  EXPECT_EQ(Atree::Copy_Tree_With_Map(E, Map), First);
}

TEST_F(Atree_Copy, ACopiedSequenceKeepsItsFirstRealStatementInPlace) {
  List_Id Statements = Nlists::New_List();
  for (int I = 0; I < 4; I++)
    Nlists::Append(NC::Make_Null_Statement(No_Location), Statements);
  Node_Id H = NC::Make_Handled_Sequence_Of_Statements(No_Location, Statements, No_List, Empty);
  // The third statement is marked as the first real one, so the copy must point into its own
  // copied list and not at an original node.
  Sinfo::Set_First_Real_Statement(H, Nth(Statements, 3));

  Node_Id C = Copy_With_No_Map(H);
  List_Id Copied = Sinfo::Statements(C);
  EXPECT_NE(Copied, Statements);
  EXPECT_EQ(Sinfo::First_Real_Statement(C), Nth(Copied, 3));
  EXPECT_EQ(Sinfo::First_Real_Statement(H), Nth(Statements, 3));
}

TEST_F(Atree_Copy, OnlyTheCopyOfTheOriginalTreeKeepsAnalysisInserted) {
  struct Case {
    const char *What;
    Node_Id (*Copy)(Node_Id);
    bool Kept;
  };
  // Only Copy_Original_Tree carries the Analysis_Inserted flag over to its copy.
  const Case Cases[] = {
      {"with map", Copy_With_No_Map, false},
      {"original tree", Atree::Copy_Original_Tree, true},
      {"clearing entities", Atree::Copy_Tree_Clearing_Entities, false},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Node_Id N = Id("x");
    Atree::Set_Analysis_Inserted(N);
    EXPECT_EQ(Atree::Analysis_Inserted(C.Copy(N)), C.Kept);
  }
}

TEST_F(Atree_Copy, CopyOfTheOriginalTreeCopiesFirstFormsAndEveryReference) {
  Entity_Id E = New_Entity(E_VARIABLE, "v", true);
  Atree::Set_Sloc(E, 33);
  Entity_Id T = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "t");
  Node_Id A = Id("a");
  Sinfo::Set_Etype(A, T);
  Node_Id D = NC::Make_Object_Declaration(No_Location, E, false, false, Error_Node, A, false);
  // A is rewritten to a sum, but the copy must take A's first form, the identifier "a".
  Atree::Rewrite(A, NC::Make_Op_Add(No_Location, Id("b"), Id("c")));

  Node_Id C = Atree::Copy_Original_Tree(D);

  // The defining entity is copied fresh: same name and Sloc 33, Ekind reset to E_VOID, and the
  // copy as its parent.
  Entity_Id New_E = Sinfo::Defining_Identifier(C);
  EXPECT_NE(New_E, E);
  EXPECT_EQ(Atree::Kind(New_E), N_DEFINING_IDENTIFIER);
  EXPECT_EQ(Text(Sinfo::Chars(New_E)), "v");
  EXPECT_EQ(Atree::Sloc(New_E), 33);
  EXPECT_EQ(Atree::Ekind(New_E), E_VOID);
  EXPECT_EQ(Parent(New_E), C);
  Node_Id First_Form = Sinfo::Expression(C);
  EXPECT_EQ(Atree::Kind(First_Form), N_IDENTIFIER);
  EXPECT_EQ(Text(Sinfo::Chars(First_Form)), "a");
  EXPECT_EQ(Parent(First_Form), C);
  // The type is no child, yet it is copied and made a child of the copy.
  Entity_Id New_T = Etype(First_Form);
  EXPECT_NE(New_T, T);
  EXPECT_EQ(Text(Sinfo::Chars(New_T)), "t");
  EXPECT_EQ(Parent(New_T), First_Form);
  // Error_Node is kept as is, and its parent stays Empty rather than becoming the copy.
  EXPECT_EQ(Sinfo::Object_Definition(C), Error_Node);
  EXPECT_EQ(Parent(Error_Node), Empty);
  EXPECT_EQ(Parent(Empty), Empty);
}

TEST_F(Atree_Copy, CopyClearingEntitiesMakesFreshEntitiesAndClearsReferences) {
  Entity_Id E = New_Entity(E_VARIABLE, "x", true);
  Atree::Set_Sloc(E, 42);
  Entity_Id T = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "t");
  Entity_Id V = New_Entity(E_VARIABLE, "v", true);
  Node_Id Mark = Id("t");
  Sinfo::Set_Entity(Mark, T);
  Sinfo::Set_Etype(Mark, T);
  Node_Id Value = Id("v");
  Node_Id D = NC::Make_Object_Declaration(No_Location, E, false, false, Mark, Value, false);
  Node_Id Negation = NC::Make_Op_Minus(No_Location, Id("w"));
  Sinfo::Set_Entity(Negation, V);
  Atree::Rewrite(Value, Negation);

  // Copy_Tree_Clearing_Entities replaces the defining entity, clears every Entity reference, and
  // copies the rewritten Value in its current form.
  Node_Id C = Atree::Copy_Tree_Clearing_Entities(D);

  Entity_Id New_E = Sinfo::Defining_Identifier(C);
  EXPECT_NE(New_E, E);
  EXPECT_EQ(Text(Sinfo::Chars(New_E)), "x");
  EXPECT_EQ(Atree::Sloc(New_E), 42);
  EXPECT_EQ(Atree::Ekind(New_E), E_VOID);
  EXPECT_EQ(Parent(New_E), C);
  Node_Id New_Mark = Sinfo::Object_Definition(C);
  EXPECT_EQ(Entity(New_Mark), Empty);
  // The copied mark keeps the copy as parent even though its Entity is cleared.
  EXPECT_EQ(Parent(New_Mark), C);
  // A referenced type is replaced too, but gets no parent: it was no child.
  EXPECT_NE(Etype(New_Mark), T);
  EXPECT_EQ(Text(Sinfo::Chars(Etype(New_Mark))), "t");
  EXPECT_EQ(Parent(Etype(New_Mark)), Empty);
  // A rewritten node is copied as it now is.
  Node_Id New_Value = Sinfo::Expression(C);
  // The copy is the negation that replaced Value, and its Entity, V in the original, is cleared.
  EXPECT_EQ(Atree::Kind(New_Value), N_OP_MINUS);
  EXPECT_EQ(Entity(New_Value), Empty);
  EXPECT_EQ(Parent(Sinfo::Right_Opnd(New_Value)), New_Value);
  // The original mark still names T.
  EXPECT_EQ(Entity(Mark), T);
}

TEST_F(Atree_Copy, DeepCopyListCopiesEachMember) {
  Node_Id A = Id("a");
  Node_Id Sum = NC::Make_Op_Add(No_Location, A, Id("b"));
  Node_Id C = Id("c");
  List_Id L = List_Of({Sum, C});

  // Each member is copied down to its leaves. The original list keeps both members, with Sum still
  // first.
  List_Id Copy = Nlists::Deep_Copy_List(L);
  ASSERT_EQ(Nlists::List_Length(Copy), 2);
  Node_Id Sum_Copy = Nth(Copy, 1);
  EXPECT_NE(Sum_Copy, Sum);
  EXPECT_EQ(Atree::Kind(Sum_Copy), N_OP_ADD);
  EXPECT_NE(Sinfo::Left_Opnd(Sum_Copy), A);
  EXPECT_EQ(Parent(Sinfo::Left_Opnd(Sum_Copy)), Sum_Copy);
  EXPECT_NE(Nth(Copy, 2), C);
  EXPECT_EQ(Text(Sinfo::Chars(Nth(Copy, 2))), "c");
  EXPECT_EQ(Nlists::List_Length(L), 2);
  EXPECT_EQ(Nlists::First(L), Sum);
}

// An entity in a copied list: Copy_Tree_With_Map cannot move it out of its
// list (it is refused); the other two copies put a new entity there.
TEST_F(Atree_Copy, EntityMembersOfCopiedLists) {
  Entity_Id Literal = New_Entity(E_ENUMERATION_LITERAL, "red", true);
  Node_Id Def = NC::Make_Enumeration_Type_Definition(No_Location, List_Of({Literal}));
  // Copy_Tree_With_Map refuses the literal entity inside the list with an assertion failure.
  EXPECT_ASSERT_FAILURE(Copy_With_No_Map(Def));
  for (auto Copy : {Atree::Copy_Original_Tree, Atree::Copy_Tree_Clearing_Entities}) {
    Node_Id C = Copy(Def);
    Node_Id New_Literal = Nlists::First(Sinfo::Literals(C));
    EXPECT_NE(New_Literal, Literal);
    EXPECT_EQ(Text(Sinfo::Chars(New_Literal)), "red");
    // The new literal has the copied definition as its parent, and the original list still holds
    // the old literal.
    EXPECT_EQ(Parent(New_Literal), C);
    EXPECT_EQ(Nlists::First(Sinfo::Literals(Def)), Literal);
  }
}

} // namespace
