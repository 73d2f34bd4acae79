/*
 * Tests the node table's field accessors. Each numbered field and each typed view of it is driven
 * through a table of getter and setter function pointers. Raw slot snapshots then show which word
 * a setter writes, which ids each accessor refuses, and that refused calls leave the whole table
 * unchanged. Field_Places gives the slot and word where each field must land, View_Cases lists
 * every view, and two further tables, indexed by field number, drive the parent-setting setters.
 * Each test starts from the fresh tree that the fixture provides.
 */
#include "tree/atree.h"
#include "tree_fixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Tree_Test;

namespace {

// Range views are checked only against ids outside the table. Entity views are also checked
// against every id that is no entity. None views are skipped by the refusal test.
enum Test_Kind { Range, Entity, None };

// Where each numbered field lives: slot 0 is the node's own slot, 1 .. 3 the
// extension slots; the word counts the seven words after the leading bytes.
struct Place {
  int Slot, Word;
};
// Entry 0 is empty so that a field number indexes the table directly. Fields 1 to 5 start at word
// 2 of the node slot, which matches Word_Of_Field reading Word[F + 1].
const Place Field_Places[23] = {
    {},     {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},         // Field1 .. Field5
    {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, // Field6 .. Field12
    {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5},         // Field13 .. Field18
    {3, 0}, {3, 1}, {3, 2}, {3, 3},                         // Field19 .. Field22
};

// One typed view of a field: the name used in failure messages, the field number that selects its
// place, and the getter and setter as plain function pointers, so that one loop can drive every
// view.
struct View_Case {
  const char *Name;
  int Field;
  Test_Kind Test;
  int32_t (*Get)(Node_Id);
  void (*Set)(Node_Id, int32_t);
};

// For example, VIEW(Node, 3, Range) yields the name "Node3" and the pointers &Atree::Node3 and
// &Atree::Set_Node3; the field number is used both as text and as an integer.
#define VIEW(View, F, Test)                                                                        \
  { #View #F, F, Test, &Atree::View##F, &Atree::Set_##View##F }
const View_Case View_Cases[] = {
    VIEW(Field, 1, Range),   VIEW(Node, 1, Range),    VIEW(List, 1, Range),
    VIEW(Name, 1, Range),    VIEW(Field, 2, Range),   VIEW(Node, 2, Range),
    VIEW(List, 2, Range),    VIEW(Name, 2, Range),    VIEW(Character_Code, 2, Range),
    VIEW(Field, 3, Range),   VIEW(Node, 3, Range),    VIEW(List, 3, Range),
    VIEW(Elist, 3, None),    VIEW(String, 3, Range),  VIEW(Uint, 3, Range),
    VIEW(Ureal, 3, Range),   VIEW(Field, 4, Range),   VIEW(Node, 4, Range),
    VIEW(List, 4, Range),    VIEW(Uint, 4, Range),    VIEW(Field, 5, Range),
    VIEW(Node, 5, Range),    VIEW(List, 5, Range),    VIEW(Field, 6, Entity),
    VIEW(Node, 6, Entity),   VIEW(Elist, 6, Entity),  VIEW(Ureal, 6, Entity),
    VIEW(Field, 7, Entity),  VIEW(Node, 7, Entity),   VIEW(Elist, 7, Entity),
    VIEW(Ureal, 7, Entity),  VIEW(Field, 8, Entity),  VIEW(Node, 8, Entity),
    VIEW(Uint, 8, Entity),   VIEW(Field, 9, Entity),  VIEW(Node, 9, Entity),
    VIEW(Uint, 9, Entity),   VIEW(Field, 10, Entity), VIEW(Node, 10, Entity),
    VIEW(Field, 11, Entity), VIEW(Node, 11, Entity),  VIEW(Uint, 11, Entity),
    VIEW(Field, 12, Entity), VIEW(Node, 12, Entity),  VIEW(Uint, 12, Entity),
    VIEW(Field, 13, Entity), VIEW(Node, 13, Entity),  VIEW(Elist, 13, Entity),
    VIEW(Uint, 13, Entity),  VIEW(Field, 14, Entity), VIEW(Node, 14, Entity),
    VIEW(Elist, 14, Entity), VIEW(Field, 15, Entity), VIEW(Node, 15, Entity),
    VIEW(Uint, 15, Entity),  VIEW(Field, 16, Entity), VIEW(Node, 16, Entity),
    VIEW(Field, 17, Entity), VIEW(Node, 17, Entity),  VIEW(Field, 18, Entity),
    VIEW(Node, 18, Entity),  VIEW(Field, 19, Entity), VIEW(Node, 19, Entity),
    VIEW(Field, 20, Entity), VIEW(Node, 20, Entity),  VIEW(Field, 21, Entity),
    VIEW(Node, 21, Entity),  VIEW(Field, 22, Entity), VIEW(Node, 22, Entity),
};
#undef VIEW

// Character_Code2 is singled out because it is the only view whose stored word differs from the
// value it is given.
bool Is_Character_Code_View(const View_Case &C) { return std::string(C.Name) == "Character_Code2"; }

using Atree_Fields = Fresh_Tree;

// Adding or removing any view changes this count, so the table and the accessor set have to move
// together.
TEST_F(Atree_Fields, EveryViewIsAccountedFor) { EXPECT_EQ(std::size(View_Cases), 69u); }

TEST_F(Atree_Fields, FreshNodesAndEntitiesReadZero) {
  Node_Id N = Atree::New_Node(N_IDENTIFIER, No_Location);
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  for (const View_Case &C : View_Cases) {
    // A fresh Character_Code2 view reads 55552 rather than zero, as CharacterCodeView also shows
    // for a zero Field2.
    int32_t Zero = Is_Character_Code_View(C) ? 55552 : 0;
    // A plain node has only its own slot, so only fields 1 to 5 are read from it.
    if (C.Field <= 5) {
      EXPECT_EQ(C.Get(N), Zero) << C.Name;
    }
    EXPECT_EQ(C.Get(E), Zero) << C.Name;
  }
}

// Each setter stores its value in its field's word, the getter returns it,
// and no other bit of the entity's four slots changes.
TEST_F(Atree_Fields, SetterChangesOnlyItsWord) {
  for (const View_Case &C : View_Cases) {
    bool Code = Is_Character_Code_View(C);
    for (int32_t Value : Code ? std::vector<int32_t>{0, 1, 65, 65'535}
                              : std::vector<int32_t>{1, -7, 123'456'789, -100'000'000}) {
      // A new entity for each value keeps earlier writes out of the snapshot.
      Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, 42);
      Slots Before = Snapshot(E, 4);
      C.Set(E, Value);
      EXPECT_EQ(C.Get(E), Value) << C.Name;
      // For Character_Code2 the word holds 700'000'000 plus the code, so 65 is stored as
      // 700'000'065.
      int32_t Stored = Code ? 700'000'000 + Value : Value;
      Slots After = Snapshot(E, 4);
      Place P = Field_Places[C.Field];
      EXPECT_EQ(After.R[P.Slot].Word[P.Word], Stored) << C.Name;
      // Putting the old word back means that any difference left anywhere in the four slots fails
      // the comparison below.
      After.R[P.Slot].Word[P.Word] = Before.R[P.Slot].Word[P.Word];
      EXPECT_TRUE(After == Before) << C.Name << " changed another word";
    }
  }
}

TEST_F(Atree_Fields, ChecksBeforeTouchingTheSlot) {
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  // Kind_10 and Kind_14 have the four slots of an entity but are then given kinds that entity
  // views must refuse. E11, E12 and E13 give one entity of each kind the views accept.
  Entity_Id Kind_10 = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  Atree::Set_Kind(Kind_10, N_PRAGMA_ARGUMENT_ASSOCIATION);
  Entity_Id Kind_14 = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  Atree::Set_Kind(Kind_14, N_INTERPRETATION);
  Entity_Id E11 = Atree::New_Entity(N_DEFINING_CHARACTER_LITERAL, No_Location);
  Entity_Id E12 = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  Entity_Id E13 = Atree::New_Entity(N_DEFINING_OPERATOR_SYMBOL, No_Location);
  Node_Id Last = Atree::New_Node(N_IDENTIFIER, No_Location);
  // A copy of every record up to Last. The final memcmp shows that no accepted or refused call
  // changed any slot.
  std::vector<Atree::Node_Record> All_Before(&Atree::Nodes[0], &Atree::Nodes[0] + Last + 1);

  for (const View_Case &C : View_Cases) {
    if (C.Test == Range) {
      // Ids -1 and Last + 1 lie outside the table.
      for (Node_Id N : {-1, Last + 1}) {
        EXPECT_ASSERT_FAILURE(C.Get(N)) << C.Name << " of " << N;
        EXPECT_ASSERT_FAILURE(C.Set(N, 5)) << C.Name << " of " << N;
      }
      // Range views accept any id inside the table, entities included.
      for (Node_Id N : {Empty, Error_Node, Last, E12})
        EXPECT_NO_THROW(C.Get(N)) << C.Name;
    } else if (C.Test == Entity) {
      for (Node_Id N : {Empty, Error_Node, Ident, Kind_10, Kind_14, Last, Last + 1, -1}) {
        EXPECT_ASSERT_FAILURE(C.Get(N)) << C.Name << " of " << N;
        EXPECT_ASSERT_FAILURE(C.Set(N, 5)) << C.Name << " of " << N;
      }
      // Writing back the value just read keeps the table equal to All_Before.
      for (Node_Id N : {E11, E12, E13})
        EXPECT_NO_THROW(C.Set(N, C.Get(N))) << C.Name;
    }
  }
  // 32 bytes is one record: the leading word and the seven field words.
  EXPECT_EQ(std::memcmp(All_Before.data(), &Atree::Nodes[0], All_Before.size() * 32), 0);
}

TEST_F(Atree_Fields, CharacterCodeView) {
  Node_Id N = Atree::New_Node(N_CHARACTER_LITERAL, No_Location);
  // Each case pairs a code with the word Set_Character_Code2 must leave in Field2.
  struct Case {
    Character_Code Code;
    Atree::Field_Value Stored;
  } Cases[] = {{0, 700'000'000}, {65, 700'000'065}, {255, 700'000'255}, {65'535, 700'065'535}};
  for (const Case &C : Cases) {
    Atree::Set_Character_Code2(N, C.Code);
    EXPECT_EQ(Atree::Field2(N), C.Stored);
    EXPECT_EQ(Atree::Character_Code2(N), C.Code);
  }
  // Writing Field2 directly bypasses the code view; a zero word then reads back as 55552.
  Atree::Set_Field2(N, 0);
  EXPECT_EQ(Atree::Character_Code2(N), 55552);
  // Codes outside 0 .. 65535 raise Constraint_Error, and Field2 still holds 0 afterwards, so the
  // range is checked before the store.
  EXPECT_THROW(Atree::Set_Character_Code2(N, 65'536), Constraint_Error);
  EXPECT_THROW(Atree::Set_Character_Code2(N, -1), Constraint_Error);
  EXPECT_EQ(Atree::Field2(N), 0);
}

TEST_F(Atree_Fields, ViewsDoNotConvert) {
  Node_Id N = Atree::New_Node(N_IDENTIFIER, No_Location);
  List_Id L = Nlists::New_List();
  // A list id stored through the Node view reads back unchanged through both List1 and Node1, and
  // Elist3 stores its value verbatim in Field3.
  Atree::Set_Node1(N, L);
  EXPECT_EQ(Atree::List1(N), L);
  EXPECT_EQ(Atree::Node1(N), L);
  Atree::Set_Elist3(N, 100'000'005);
  EXPECT_EQ(Atree::Field3(N), 100'000'005);
  EXPECT_EQ(Nlists::Parent(L), Empty); // plain setters set no parent
}

using Setter = void (*)(Node_Id, int32_t);
// Entry 0 is null so that the field number indexes both tables.
const Setter Node_With_Parent[6] = {
    nullptr,
    &Atree::Set_Node1_With_Parent,
    &Atree::Set_Node2_With_Parent,
    &Atree::Set_Node3_With_Parent,
    &Atree::Set_Node4_With_Parent,
    &Atree::Set_Node5_With_Parent,
};
const Setter List_With_Parent[6] = {
    nullptr,
    &Atree::Set_List1_With_Parent,
    &Atree::Set_List2_With_Parent,
    &Atree::Set_List3_With_Parent,
    &Atree::Set_List4_With_Parent,
    &Atree::Set_List5_With_Parent,
};
// Reads a field of the node slot straight from storage, using the same word layout as
// Field_Places.
int32_t Word_Of_Field(Node_Id N, int F) { return Atree::Nodes[N].Word[F + 1]; }

TEST_F(Atree_Fields, SettersWithParentForNodes) {
  for (int F = 1; F <= 5; F++) {
    Node_Id P = Atree::New_Node(N_ASSIGNMENT_STATEMENT, No_Location);
    Node_Id Child = Atree::New_Node(N_IDENTIFIER, No_Location);
    Node_Id Other = Atree::New_Node(N_IDENTIFIER, No_Location);
    // Empty and Error_Node are stored but are never given a parent, so their two slots must stay
    // as snapshotted.
    Slots Fixed_Before = Snapshot(Empty, 2);

    Node_With_Parent[F](P, Empty);
    EXPECT_EQ(Word_Of_Field(P, F), Empty);
    Node_With_Parent[F](P, Error_Node);
    EXPECT_EQ(Word_Of_Field(P, F), Error_Node);
    EXPECT_TRUE(Snapshot(Empty, 2) == Fixed_Before) << "Field" << F;

    Node_With_Parent[F](P, Child);
    EXPECT_EQ(Word_Of_Field(P, F), Child);
    EXPECT_EQ(Atree::Parent(Child), P);
    Node_With_Parent[F](P, Other); // the replaced child still names P
    EXPECT_EQ(Atree::Parent(Child), P);
    EXPECT_EQ(Atree::Parent(Other), P);

    // A node already in a list is refused, and the field keeps Other.
    Node_Id Member = Atree::New_Node(N_IDENTIFIER, No_Location);
    Nlists::New_List_Of_1(Member);
    EXPECT_ASSERT_FAILURE(Node_With_Parent[F](P, Member));
    EXPECT_EQ(Word_Of_Field(P, F), Other) << "Field" << F;
    // An out-of-range parent id is refused as well.
    EXPECT_ASSERT_FAILURE(Node_With_Parent[F](Atree::Last_Node_Id() + 1, Child));
  }
}

TEST_F(Atree_Fields, SettersWithParentForLists) {
  for (int F = 1; F <= 5; F++) {
    Node_Id P = Atree::New_Node(N_BLOCK_STATEMENT, No_Location);
    // Error_List and No_List are stored as given, and Error_List receives no parent.
    List_With_Parent[F](P, Error_List);
    EXPECT_EQ(Word_Of_Field(P, F), Error_List);
    EXPECT_EQ(Nlists::Parent(Error_List), Empty);
    List_With_Parent[F](P, No_List);
    EXPECT_EQ(Word_Of_Field(P, F), No_List);

    List_Id L = Nlists::New_List();
    List_With_Parent[F](P, L);
    EXPECT_EQ(Word_Of_Field(P, F), L);
    EXPECT_EQ(Nlists::Parent(L), P);

    // A value that is no list of the table is refused before it is stored.
    EXPECT_ASSERT_FAILURE(List_With_Parent[F](P, Nlists::Last_List_Id() + 1));
    // The refused id leaves L in the field.
    EXPECT_EQ(Word_Of_Field(P, F), L);
  }
}

TEST_F(Atree_Fields, SetKindChangesTheKindByteAlone) {
  Node_Id P = Atree::New_Node(N_BLOCK_STATEMENT, No_Location);
  Node_Id N = Atree::New_Node(N_IDENTIFIER, 31);
  Nlists::New_List_Of_1(N);
  Atree::Set_Paren_Count(N, 3);
  Atree::Set_Analyzed(N, true);
  Atree::Set_Flag4(N, true);
  Atree::Set_Flag18(N, true);
  for (int F = 1; F <= 5; F++)
    Atree::Nodes[N].Word[F + 1] = F * 11;
  (void)P;
  Slots Before = Snapshot(N);
  for (Node_Kind K : {N_DEFINING_IDENTIFIER, N_UNUSED_AT_END, N_NULL_STATEMENT}) {
    Atree::Set_Kind(N, K);
    EXPECT_EQ(Atree::Kind(N), K);
    Slots After = Snapshot(N);
    // After each kind change, the low 24 bits of the leading word and all seven words still match
    // the snapshot taken after the paren count, flags, list membership and fields were set.
    EXPECT_EQ(After.R[0].Head & 0x00FF'FFFFu, Before.R[0].Head & 0x00FF'FFFFu);
    EXPECT_EQ(std::memcmp(After.R[0].Word, Before.R[0].Word, sizeof Before.R[0].Word), 0);
  }
}

} // namespace
