// The derived entity queries: types and subtypes, type properties, the walks
// along entity chains, declarations and scopes.
#include "einfo_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Einfo_Test;
using namespace Einfo;

namespace {

using Fresh = Fresh_Entities;

using Sinfo::Set_Constraint;
using Sinfo::Set_Entity;
using Sinfo::Set_Expression;
using Sinfo::Set_First_Subtype_Link;
using Sinfo::Set_Range_Expression;
using Sinfo::Set_Subtype_Indication;
using Sinfo::Set_Subtype_Mark;

// Every node made in these tests carries No_Location, so a check compares nodes only by identity
// and kind.
Node_Id New_Node(Node_Kind K) { return Atree::New_Node(K, No_Location); }

// An identifier that denotes E.
Node_Id Mark_Of(Entity_Id E) {
  // The identifier is linked to E through its Entity field, which is what the queries that read
  // subtype marks follow.
  Node_Id N = New_Node(N_IDENTIFIER);
  Set_Entity(N, E);
  return N;
}

// A range node Low .. High, with two literal bounds.
Node_Id New_Range(Node_Id *Low = nullptr, Node_Id *High = nullptr) {
  // Each call makes fresh literal nodes for the bounds, so a test can tell one range's bounds from
  // another's. Either pointer may be null when the caller does not need that bound.
  Node_Id R = New_Node(N_RANGE);
  Node_Id L = New_Node(N_INTEGER_LITERAL), H = New_Node(N_INTEGER_LITERAL);
  Sinfo::Set_Low_Bound(R, L);
  Sinfo::Set_High_Bound(R, H);
  if (Low) *Low = L;
  if (High) *High = H;
  return R;
}

// Index nodes of an array type, each with its Etype.
void Set_Indices(Entity_Id Array, std::initializer_list<Entity_Id> Index_Types) {
  // Index nodes are linked in a fresh list in the order given, so the walks over indices see that
  // order.
  List_Id L = Nlists::New_List();
  for (Entity_Id T : Index_Types) {
    Node_Id I = New_Node(N_IDENTIFIER);
    Set_Etype(I, T);
    Nlists::Append(I, L);
  }
  // Only the first index is stored on the array. The others are reached through the list links, so
  // three types give Number_Dimensions of 3.
  Set_First_Index(Array, Nlists::First(L));
}

// ---------------------------------------------------------------------------
// Types and subtypes.

TEST_F(Fresh, RootType) {
  // Each subtype is built on the entity before it, so Sub is four steps from Root. Root_Type is
  // expected to follow all of them, and to return Root unchanged when asked of Root itself.
  Entity_Id Root = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Derived = New_Subtype(E_SIGNED_INTEGER_TYPE, Root);
  Entity_Id Derived_Again = New_Subtype(E_SIGNED_INTEGER_TYPE, Derived);
  Entity_Id Sub = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Derived_Again);
  EXPECT_EQ(Root_Type(Root), Root);
  EXPECT_EQ(Root_Type(Sub), Root);

  // A class-wide type gives its Etype, without walking further.
  Entity_Id Class_Wide = New_Subtype(E_CLASS_WIDE_TYPE, Derived);
  // The class-wide subtype lies over Class_Wide, yet it yields Derived as well. Neither call goes
  // on to Root.
  Entity_Id Class_Wide_Sub = New_Subtype(E_CLASS_WIDE_SUBTYPE, Class_Wide);
  EXPECT_EQ(Root_Type(Class_Wide), Derived);
  EXPECT_EQ(Root_Type(Class_Wide_Sub), Derived);

  // A private type and its full view that name each other.
  Entity_Id Priv = New_Entity(E_PRIVATE_TYPE);
  // Priv and Full form a cycle through their Etype fields. Each is expected to be its own root, so
  // the walk must end at the cycle instead of looping.
  Entity_Id Full = New_Entity(E_RECORD_TYPE);
  Set_Full_View(Priv, Full);
  Set_Etype(Priv, Full);
  Set_Etype(Full, Priv);
  EXPECT_EQ(Root_Type(Priv), Priv);
  EXPECT_EQ(Root_Type(Full), Full);

  // Anything that is not a type fails the assertion, whether it is a bare defining node or a plain
  // identifier.
  EXPECT_ASSERT_FAILURE(Root_Type(New_Bare_Defining_Node()));
  EXPECT_ASSERT_FAILURE(Root_Type(New_Node(N_IDENTIFIER)));
}

// A record type with nothing private about it is its own underlying type.
TEST_F(Fresh, UnderlyingType) {
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  EXPECT_EQ(Underlying_Type(Record), Record);

  // A record type with private part gives Empty until a full view is set, then gives that full
  // view.
  Entity_Id With_Private = New_Type(E_RECORD_TYPE_WITH_PRIVATE);
  EXPECT_EQ(Underlying_Type(With_Private), Empty);
  Set_Full_View(With_Private, Record);
  EXPECT_EQ(Underlying_Type(With_Private), Record);

  // A private type that never gets a full view also gives Empty, so callers must handle Empty.
  Entity_Id Lonely = New_Type(E_PRIVATE_TYPE);
  EXPECT_EQ(Underlying_Type(Lonely), Empty);

  Entity_Id Priv = New_Type(E_LIMITED_PRIVATE_TYPE);
  Set_Full_View(Priv, Record);
  EXPECT_EQ(Underlying_Type(Priv), Record);
  // Without a full view of its own, a subtype goes through its Etype.
  Entity_Id Priv_Sub = New_Subtype(E_LIMITED_PRIVATE_SUBTYPE, Priv);
  // Priv_Sub has no full view of its own. The result comes from Priv's full view, which is Record.
  EXPECT_EQ(Underlying_Type(Priv_Sub), Record);
  // An incomplete type built on Priv resolves through Priv's full view in the same way.
  Entity_Id Incomplete = New_Subtype(E_INCOMPLETE_TYPE, Priv);
  EXPECT_EQ(Underlying_Type(Incomplete), Record);
}

// Three levels of signed integers: the query walks from Sub through Derived down to Root.
TEST_F(Fresh, UnderlyingRootType) {
  Entity_Id Root = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Derived = New_Subtype(E_SIGNED_INTEGER_TYPE, Root);
  Entity_Id Sub = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Derived);
  EXPECT_EQ(Underlying_Root_Type(Sub), Root);

  // A modular type built on another modular type is expected to be its own result, and so is a
  // record built on a record. Unlike the signed integers above, the walk does not go down to the
  // base.
  Entity_Id Modular = New_Subtype(E_MODULAR_INTEGER_TYPE, New_Type(E_MODULAR_INTEGER_TYPE));
  EXPECT_EQ(Underlying_Root_Type(Modular), Modular);
  Entity_Id Record = New_Subtype(E_RECORD_TYPE, New_Type(E_RECORD_TYPE));
  EXPECT_EQ(Underlying_Root_Type(Record), Record);
  // With no full view the private type gives Empty. Once its full view is Derived, the result
  // follows Derived to Root.
  Entity_Id Priv = New_Type(E_PRIVATE_TYPE);
  EXPECT_EQ(Underlying_Root_Type(Priv), Empty);
  Set_Full_View(Priv, Derived);
  EXPECT_EQ(Underlying_Root_Type(Priv), Root);

  // An object rather than a type fails the assertion.
  EXPECT_ASSERT_FAILURE(Underlying_Root_Type(New_Entity(E_VARIABLE)));
}

TEST_F(Fresh, FirstSubtype) {
  using namespace Standard_Entities;
  Entity_Id Base = New_Type(E_RECORD_TYPE);
  Entity_Id First = New_Subtype(E_RECORD_SUBTYPE, Base);
  Entity_Id Later = New_Subtype(E_RECORD_SUBTYPE, Base);
  // Later is asked here, not First. With no freeze node on Base, the answer is the base type
  // itself.
  EXPECT_EQ(First_Subtype(Later), Base); // no freeze node
  Node_Id Freeze = New_Node(N_FREEZE_ENTITY);
  Set_Freeze_Node(Base, Freeze);
  // A freeze node alone changes nothing. The result comes from its First_Subtype_Link only once
  // that is set.
  EXPECT_EQ(First_Subtype(Later), Base); // a freeze node without link
  Set_First_Subtype_Link(Freeze, First);
  EXPECT_EQ(First_Subtype(Later), First);

  // The predefined integer types have no freeze node. Integer and
  // Long_Integer share one base type here, and so do Short_Short_Integer and
  // Short_Integer: the order of the search decides.
  Entity_Id Base_1 = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Base_2 = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Base_3 = New_Type(E_SIGNED_INTEGER_TYPE);
  Standard_Entity[S_INTEGER] = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base_1);
  Standard_Entity[S_LONG_INTEGER] = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base_1);
  Standard_Entity[S_SHORT_SHORT_INTEGER] = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base_2);
  Standard_Entity[S_SHORT_INTEGER] = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base_2);
  Standard_Entity[S_LONG_LONG_INTEGER] = Base_3;
  // A new subtype of Base_1 gives Integer rather than Long_Integer, because the search meets
  // Integer first.
  EXPECT_EQ(First_Subtype(New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base_1)),
            Standard_Entity[S_INTEGER]);
  // Asked of Base_2 itself, the search returns Short_Short_Integer ahead of Short_Integer.
  EXPECT_EQ(First_Subtype(Base_2), Standard_Entity[S_SHORT_SHORT_INTEGER]);
  // Base_3 is registered directly as an entry, so it is its own first subtype.
  EXPECT_EQ(First_Subtype(Base_3), Base_3);
  Entity_Id Other = New_Type(E_SIGNED_INTEGER_TYPE);
  // A base type found in no predefined entry falls back to itself.
  EXPECT_EQ(First_Subtype(New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Other)), Other);
}

// No predefined integer subtype is assigned in this test, and First_Subtype is expected to return
// the base type.
TEST_F(Fresh, FirstSubtypeBeforeStandardIsBuilt) {
  Entity_Id Base = New_Type(E_SIGNED_INTEGER_TYPE);
  EXPECT_EQ(First_Subtype(New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base)), Base);
}

TEST_F(Fresh, AncestorSubtype) {
  Entity_Id Base = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Ancestor = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base);

  // subtype S is Ancestor range ...;
  Entity_Id Constrained = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base);
  // This builds the tree for a constrained declaration. The entity's parent is the subtype
  // declaration, and its indication holds a subtype mark that denotes Ancestor.
  Node_Id Decl = New_Node(N_SUBTYPE_DECLARATION);
  Node_Id Indication = New_Node(N_SUBTYPE_INDICATION);
  Set_Subtype_Mark(Indication, Mark_Of(Ancestor));
  Set_Subtype_Indication(Decl, Indication);
  Atree::Set_Parent(Constrained, Decl);
  // Ancestor_Subtype reads the entity denoted by that mark.
  EXPECT_EQ(Ancestor_Subtype(Constrained), Ancestor);

  // subtype S is Ancestor;
  Entity_Id Renamed = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base);
  // Here the indication is a bare identifier, not an N_SUBTYPE_INDICATION node, and the same
  // ancestor is still found.
  Node_Id Decl_2 = New_Node(N_SUBTYPE_DECLARATION);
  Set_Subtype_Indication(Decl_2, Mark_Of(Ancestor));
  Atree::Set_Parent(Renamed, Decl_2);
  EXPECT_EQ(Ancestor_Subtype(Renamed), Ancestor);

  // Not declared by a subtype declaration; a first subtype; a base type.
  Entity_Id Anonymous = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, Base);
  // The parent is an object declaration, so there is no subtype declaration to read and the result
  // is Empty.
  Atree::Set_Parent(Anonymous, New_Node(N_OBJECT_DECLARATION));
  EXPECT_EQ(Ancestor_Subtype(Anonymous), Empty);
  // The same Constrained that gave Ancestor above now gives Empty, only because it is marked as a
  // first subtype. Its declaration is left unchanged.
  Set_Is_First_Subtype(Constrained, true);
  EXPECT_EQ(Ancestor_Subtype(Constrained), Empty);
  // A base type has no declaration parent set here and is expected to give Empty.
  EXPECT_EQ(Ancestor_Subtype(Base), Empty);
}

// The table lists, by numeric kind, the kinds that Subtype_Kind accepts and the kind each maps to.
// A subtype kind maps to itself, and several type kinds share one subtype kind.
TEST_F(Fresh, SubtypeKind) {
  // Type kind and its subtype kind; every other kind is refused.
  struct Pair {
    int From, To;
  } Map[] = {{13, 14}, {14, 14}, {15, 16}, {16, 16}, {17, 18}, {18, 18}, {19, 20}, {20, 20},
             {21, 22}, {22, 22}, {23, 24}, {24, 24}, {25, 26}, {26, 26}, {27, 26}, {28, 26},
             {29, 26}, {30, 26}, {31, 26}, {32, 33}, {33, 33}, {34, 35}, {35, 35}, {38, 39},
             {39, 39}, {40, 41}, {41, 41}, {42, 43}, {43, 43}, {44, 45}, {45, 45}, {46, 47},
             {47, 47}, {50, 51}, {51, 51}, {52, 53}, {53, 53}};
  // Every kind from 0 up to Entity_Kind_Count is tried. A kind missing from the table must fail
  // the assertion, and the streamed K names the failing kind.
  for (int K = 0; K < Entity_Kind_Count; K++) {
    const Pair *P =
        std::find_if(std::begin(Map), std::end(Map), [&](Pair X) { return X.From == K; });
    Entity_Kind Kind = static_cast<Entity_Kind>(K);
    if (P == std::end(Map))
      EXPECT_ASSERT_FAILURE(Subtype_Kind(Kind)) << K;
    else
      EXPECT_EQ(Subtype_Kind(Kind), P->To) << K;
  }
  // The anonymous access type is checked by name as well, outside the numeric table.
  EXPECT_EQ(Subtype_Kind(E_ANONYMOUS_ACCESS_TYPE), E_ACCESS_SUBTYPE);
}

TEST_F(Fresh, DesignatedType) {
  Entity_Id Access = New_Type(E_ACCESS_TYPE);
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  Set_Directly_Designated_Type(Access, Record);
  // For an ordinary designated type, the directly designated type is the answer.
  EXPECT_EQ(Designated_Type(Access), Record);

  // An incomplete designated type is returned as it is until it gets a full view, then its full
  // view is returned.
  Entity_Id Incomplete = New_Entity(E_INCOMPLETE_TYPE);
  Set_Directly_Designated_Type(Access, Incomplete);
  EXPECT_EQ(Designated_Type(Access), Incomplete);
  Set_Full_View(Incomplete, Record);
  EXPECT_EQ(Designated_Type(Access), Record);

  // T'Class of an incomplete T: the class-wide type of the full view, read
  // on its base type, when there is one.
  Entity_Id Incomplete_Class = New_Subtype(E_CLASS_WIDE_TYPE, Incomplete);
  Set_Directly_Designated_Type(Access, Incomplete_Class);
  EXPECT_EQ(Designated_Type(Access), Incomplete_Class);
  // Once Record has a class-wide type, an access to the incomplete class-wide type designates that
  // type.
  Entity_Id Full_Class = New_Subtype(E_CLASS_WIDE_TYPE, Record);
  Set_Class_Wide_Type(Record, Full_Class);
  EXPECT_EQ(Designated_Type(Access), Full_Class);
  // The full view is now a record subtype with no class-wide type of its own. The result is still
  // Record's class-wide type.
  Set_Full_View(Incomplete, New_Subtype(E_RECORD_SUBTYPE, Record));
  EXPECT_EQ(Designated_Type(Access), Full_Class);
}

TEST_F(Fresh, DerivedAndBooleanTypes) {
  Entity_Id Boolean = New_Type(E_ENUMERATION_TYPE);
  // Boolean is registered as the predefined Boolean, which Is_Boolean_Type compares against.
  Standard_Entities::Standard_Entity[Standard_Entities::S_BOOLEAN] = Boolean;
  Entity_Id New_Boolean = New_Subtype(E_ENUMERATION_TYPE, Boolean);
  Entity_Id Sub = New_Subtype(E_ENUMERATION_SUBTYPE, New_Boolean);
  // Sub is two steps from Boolean, through a type derived from it, and still counts as Boolean.
  EXPECT_TRUE(Is_Boolean_Type(Sub));
  EXPECT_TRUE(Is_Boolean_Type(Boolean));
  // An enumeration type that is not registered is not Boolean.
  EXPECT_FALSE(Is_Boolean_Type(New_Type(E_ENUMERATION_TYPE)));

  // New_Boolean is an enumeration type built on another type, so it is derived. Sub is derived
  // through the type it is built on.
  EXPECT_TRUE(Is_Derived_Type(New_Boolean));
  EXPECT_TRUE(Is_Derived_Type(Sub));
  // Boolean itself, and a plain subtype of it, are not derived.
  EXPECT_FALSE(Is_Derived_Type(Boolean));
  EXPECT_FALSE(Is_Derived_Type(New_Subtype(E_ENUMERATION_SUBTYPE, Boolean)));
  Entity_Id Formal = New_Subtype(E_ENUMERATION_TYPE, Boolean);
  // A generic formal type is not derived, even though it is built the same way as New_Boolean.
  Set_Is_Generic_Type(Formal, true);
  EXPECT_FALSE(Is_Derived_Type(Formal));
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  // A class-wide type over a derived record is not derived itself.
  EXPECT_FALSE(Is_Derived_Type(New_Subtype(E_CLASS_WIDE_TYPE, New_Subtype(E_RECORD_TYPE, Record))));
}

TEST_F(Fresh, StringTypesAndDimensions) {
  Entity_Id Character = New_Type(E_ENUMERATION_TYPE);
  Set_Is_Character_Type(Character, true);
  Entity_Id Integer = New_Type(E_SIGNED_INTEGER_TYPE);

  // The string kinds count as string types with one dimension even though no index list is set on
  // them.
  for (Entity_Kind K : {E_STRING_TYPE, E_STRING_SUBTYPE, E_STRING_LITERAL_SUBTYPE}) {
    Entity_Id S = New_Type(K);
    EXPECT_TRUE(Is_String_Type(S)) << K;
    EXPECT_EQ(Number_Dimensions(S), 1) << K;
  }
  // An array of a character type with one index is a string type.
  Entity_Id Chars = New_Type(E_ARRAY_TYPE);
  Set_Component_Type(Chars, Character);
  Set_Indices(Chars, {Integer});
  EXPECT_TRUE(Is_String_Type(Chars));
  // With integer components the array is not a string type.
  Entity_Id Numbers = New_Type(E_ARRAY_TYPE);
  Set_Component_Type(Numbers, Integer);
  Set_Indices(Numbers, {Integer});
  EXPECT_FALSE(Is_String_Type(Numbers));
  // Three indices rule out a string type even with character components, and Number_Dimensions
  // counts all three.
  Entity_Id Table = New_Type(E_ARRAY_SUBTYPE);
  Set_Component_Type(Table, Character);
  Set_Indices(Table, {Integer, Integer, Integer});
  EXPECT_EQ(Number_Dimensions(Table), 3);
  EXPECT_FALSE(Is_String_Type(Table));
  // The character type itself is not a string type.
  EXPECT_FALSE(Is_String_Type(Character));
}

TEST_F(Fresh, BoundsOfTheScalarRange) {
  Entity_Id T = New_Type(E_SIGNED_INTEGER_TYPE);
  Node_Id Low, High;
  // When the scalar range is an N_RANGE node, its two bounds are returned directly.
  Set_Scalar_Range(T, New_Range(&Low, &High));
  EXPECT_EQ(Type_Low_Bound(T), Low);
  EXPECT_EQ(Type_High_Bound(T), High);

  // A subtype indication whose range constraint holds the range.
  Entity_Id S = New_Subtype(E_SIGNED_INTEGER_SUBTYPE, T);
  Node_Id Indication = New_Node(N_SUBTYPE_INDICATION);
  Node_Id Constraint = New_Node(N_RANGE_CONSTRAINT);
  Set_Range_Expression(Constraint, New_Range(&Low, &High));
  Set_Constraint(Indication, Constraint);
  // When the scalar range is a subtype indication, the bounds are read through its range
  // constraint's range expression.
  Set_Scalar_Range(S, Indication);
  EXPECT_EQ(Type_Low_Bound(S), Low);
  EXPECT_EQ(Type_High_Bound(S), High);
}

TEST_F(Fresh, Sizes) {
  Entity_Id Discrete = New_Type(E_ENUMERATION_TYPE);
  // An RM size of 3 with an Esize of 8: Esize stays 8, while Effective_Size gives the RM size, 3.
  Set_RM_Size(Discrete, Uintp::From_Int(3));
  Init_Esize(Discrete, 8);
  EXPECT_EQ(Esize(Discrete), Uintp::From_Int(8));
  EXPECT_EQ(Effective_Size(Discrete), Uintp::From_Int(3));
  // A floating point type with only Esize set has an effective size of 64.
  Entity_Id Float = New_Type(E_FLOATING_POINT_TYPE);
  Init_Esize(Float, 64);
  EXPECT_EQ(Effective_Size(Float), Uintp::From_Int(64));
  Entity_Id Object = New_Entity(E_VARIABLE);
  // For a variable, Effective_Size is expected to equal its Esize, here 100000.
  Init_Esize(Object, 100'000);
  EXPECT_TRUE(Uintp::Eq(Effective_Size(Object), Uintp::From_Int(100'000)));
}

// ---------------------------------------------------------------------------
// Properties of types.

struct Types_Fixture : Fresh {
  // A record type whose components have the given types.
  Entity_Id Record_Of(std::initializer_list<Entity_Id> Component_Types,
                      Entity_Kind K = E_RECORD_TYPE) {
    // All components are made first and then appended in argument order, so the chain order
    // matches the order of the types given.
    Entity_Id R = New_Type(K);
    std::vector<Entity_Id> Members;
    for (Entity_Id T : Component_Types) {
      Entity_Id C = New_Entity(E_COMPONENT);
      Set_Etype(C, T);
      Members.push_back(C);
    }
    for (Entity_Id C : Members)
      Append_Entity(C, R);
    return R;
  }
  Entity_Id Array_Of(Entity_Id Component) {
    // Only the component type is set. No index list is attached.
    Entity_Id A = New_Type(E_ARRAY_TYPE);
    Set_Component_Type(A, Component);
    return A;
  }
};

// Each case gives a type and whether Is_Limited_Type should hold. Limitedness is expected to reach
// through component types, even two array levels deep, and through one limited component of a
// record.
TEST_F(Types_Fixture, LimitedTypes) {
  Entity_Id Integer = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Task = New_Type(E_TASK_TYPE);
  Entity_Id Limited_Private = New_Type(E_LIMITED_PRIVATE_TYPE);
  struct Case {
    const char *What;
    Entity_Id Type;
    bool Expected;
  } Cases[] = {
      {"limited private subtype", New_Subtype(E_LIMITED_PRIVATE_SUBTYPE, Limited_Private), true},
      {"protected subtype", New_Subtype(E_PROTECTED_SUBTYPE, New_Type(E_PROTECTED_TYPE)), true},
      {"array of tasks", Array_Of(Task), true},
      {"array of arrays of tasks", Array_Of(Array_Of(Task)), true},
      {"record with a limited component", Record_Of({Integer, Limited_Private}), true},
      {"record of integers", Record_Of({Integer, Integer}), false},
      {"array of integers", Array_Of(Integer), false},
      {"private type", New_Type(E_PRIVATE_TYPE), false},
      {"integer", Integer, false},
  };
  // The case text labels any failing check.
  for (const Case &C : Cases)
    EXPECT_EQ(Is_Limited_Type(C.Type), C.Expected) << C.What;

  // A limited record, and the class-wide type of one, through the root type.
  Entity_Id Limited_Record = Record_Of({Integer});
  // Only Limited_Record carries the limited-record flag. The record built on it and the class-wide
  // type over that are limited through it.
  Set_Is_Limited_Record(Limited_Record, true);
  Entity_Id Extension = New_Subtype(E_RECORD_TYPE, Limited_Record);
  EXPECT_TRUE(Is_Limited_Type(Extension));
  EXPECT_TRUE(Is_Limited_Type(New_Subtype(E_CLASS_WIDE_TYPE, Extension)));
  Entity_Id Plain = Record_Of({Integer});
  // A class-wide type over a record without the flag is not limited.
  EXPECT_FALSE(Is_Limited_Type(New_Subtype(E_CLASS_WIDE_TYPE, Plain)));
}

// A tagged record and its class-wide type, both flagged as tagged. They are by reference but do
// not return by reference.
TEST_F(Types_Fixture, ByReferenceAndByCopy) {
  Entity_Id Integer = New_Type(E_SIGNED_INTEGER_TYPE);
  Entity_Id Tagged = Record_Of({Integer});
  Set_Is_Tagged_Type(Tagged, true);
  Entity_Id Tagged_Class = New_Subtype(E_CLASS_WIDE_TYPE, Tagged);
  Set_Is_Tagged_Type(Tagged_Class, true);
  // A limited record is both by reference and return by reference.
  Entity_Id Limited = Record_Of({Integer});
  Set_Is_Limited_Record(Limited, true);
  Entity_Id Task = New_Type(E_TASK_TYPE);
  // Private views take their answers from their full views: the task's view is limited and by
  // reference, while the integer's view is by copy.
  Entity_Id Private_Task = New_Type(E_PRIVATE_TYPE);
  Set_Full_View(Private_Task, Task);
  Entity_Id Private_Integer = New_Type(E_PRIVATE_TYPE);
  Set_Full_View(Private_Integer, Integer);
  // A private type with no full view answers false to all three queries.
  Entity_Id Private_Unknown = New_Type(E_PRIVATE_TYPE);

  struct Case {
    const char *What;
    Entity_Id Type;
    bool By_Reference, Return_By_Reference, By_Copy;
  } Cases[] = {
      {"tagged record", Tagged, true, false, false},
      {"class-wide of a tagged record", Tagged_Class, true, false, false},
      {"array of tagged records", Array_Of(Tagged), true, false, false},
      {"limited record", Limited, true, true, false},
      {"record with a task component", Record_Of({Integer, Task}), true, true, false},
      {"record with a tagged component", Record_Of({Tagged}), true, false, false},
      {"private view of a task", Private_Task, true, true, false},
      {"private view of an integer", Private_Integer, false, false, true},
      {"private type without full view", Private_Unknown, false, false, false},
      {"integer", Integer, false, false, true},
      {"access type", New_Type(E_ACCESS_TYPE), false, false, true},
      {"record of integers", Record_Of({Integer}), false, false, false},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(Is_By_Reference_Type(C.Type), C.By_Reference) << C.What;
    EXPECT_EQ(Is_Return_By_Reference_Type(C.Type), C.Return_By_Reference) << C.What;
    EXPECT_EQ(Is_By_Copy_Type(C.Type), C.By_Copy) << C.What;
  }
  // The class-wide type of a limited record returns by reference through its
  // root type.
  EXPECT_TRUE(Is_Return_By_Reference_Type(New_Subtype(E_CLASS_WIDE_TYPE, Limited)));
}

TEST_F(Types_Fixture, IndefiniteSubtypes) {
  Entity_Id Integer = New_Type(E_SIGNED_INTEGER_TYPE);
  // Builds a record with one discriminant whose default is Default. Passing Empty gives a
  // discriminant without a default.
  auto With_Discriminant = [&](Node_Id Default) {
    Entity_Id R = New_Type(E_RECORD_TYPE);
    Entity_Id D = New_Entity(E_DISCRIMINANT);
    Set_Discriminant_Default_Value(D, Default);
    Append_Entity(D, R);
    Set_Has_Discriminants(R, true);
    return R;
  };
  // Only the constrained flag separates this array subtype from the unconstrained array case.
  Entity_Id Constrained_Array = New_Type(E_ARRAY_SUBTYPE);
  Set_Is_Constrained(Constrained_Array, true);
  // Unknown discriminants make a private type indefinite without any discriminant entities.
  Entity_Id Unknown = New_Type(E_PRIVATE_TYPE);
  Set_Has_Unknown_Discriminants(Unknown, true);

  struct Case {
    const char *What;
    Entity_Id Type;
    bool Expected;
  } Cases[] = {
      {"unconstrained array", New_Type(E_ARRAY_TYPE), true},
      {"constrained array", Constrained_Array, false},
      {"class-wide type", New_Type(E_CLASS_WIDE_TYPE), true},
      {"unknown discriminants", Unknown, true},
      {"discriminant without default", With_Discriminant(Empty), true},
      {"discriminant with default", With_Discriminant(New_Node(N_INTEGER_LITERAL)), false},
      {"record without discriminants", New_Type(E_RECORD_TYPE), false},
      {"integer", Integer, false},
  };
  // The case text labels any failing check.
  for (const Case &C : Cases)
    EXPECT_EQ(Is_Indefinite_Subtype(C.Type), C.Expected) << C.What;
  // A plain node fails the assertion, and so does a variable.
  EXPECT_ASSERT_FAILURE(Is_Indefinite_Subtype(New_Node(N_IDENTIFIER)));
  EXPECT_ASSERT_FAILURE(Is_Indefinite_Subtype(New_Entity(E_VARIABLE)));
}

TEST_F(Types_Fixture, IndefiniteResultTypes) {
  // Marks the size as known and returns the same type, so it can wrap a constructor call inside an
  // initializer.
  auto Known = [](Entity_Id T) {
    Set_Size_Known_At_Compile_Time(T, true);
    return T;
  };
  Entity_Id Void = New_Type(E_VOID);
  // Registers Void as the void type that the query treats as definite.
  Standard_Entities::Standard_Void_Type = Void;
  // Tagged has a size known at compile time yet is expected to be indefinite. Being tagged
  // outweighs the known size.
  Entity_Id Tagged = Known(New_Type(E_RECORD_TYPE));
  Set_Is_Tagged_Type(Tagged, true);
  Entity_Id Discriminated = Known(New_Type(E_RECORD_TYPE));
  Set_Has_Discriminants(Discriminated, true);
  // Constrained_Discriminated has discriminants, is constrained and has a known size, and is
  // expected to be definite.
  Entity_Id Constrained_Discriminated = Known(New_Subtype(E_RECORD_SUBTYPE, Discriminated));
  Set_Has_Discriminants(Constrained_Discriminated, true);
  Set_Is_Constrained(Constrained_Discriminated, true);
  // A controlled component makes a record of known size indefinite.
  Entity_Id Controlled = Known(New_Type(E_RECORD_TYPE));
  Set_Has_Controlled_Component(Controlled, true);
  Entity_Id Constrained_Array = Known(New_Type(E_ARRAY_SUBTYPE));
  Set_Is_Constrained(Constrained_Array, true);

  struct Case {
    const char *What;
    Entity_Id Type;
    bool Expected;
  } Cases[] = {
      {"void", Void, false},
      {"private type without full view", New_Type(E_PRIVATE_TYPE), false},
      {"size not known", New_Type(E_SIGNED_INTEGER_TYPE), true},
      {"integer of known size", Known(New_Type(E_SIGNED_INTEGER_TYPE)), false},
      {"tagged record", Tagged, true},
      {"unconstrained discriminated record", Discriminated, true},
      {"constrained discriminated record", Constrained_Discriminated, false},
      {"controlled component", Controlled, true},
      {"unconstrained array", Known(New_Type(E_ARRAY_TYPE)), true},
      {"constrained array", Constrained_Array, false},
  };
  for (const Case &C : Cases)
    EXPECT_EQ(Is_Indefinite_Result_Type(C.Type), C.Expected) << C.What;
  // An object fails the assertion.
  EXPECT_ASSERT_FAILURE(Is_Indefinite_Result_Type(New_Entity(E_VARIABLE)));
}

TEST_F(Fresh, ConcurrentRecordTypesAndConventions) {
  Entity_Id Task_Record = New_Type(E_RECORD_TYPE);
  Entity_Id Protected_Record = New_Type(E_RECORD_TYPE);
  Set_Is_Concurrent_Record_Type(Task_Record, true);
  Set_Is_Concurrent_Record_Type(Protected_Record, true);
  // The task record's concurrent type is a task subtype and still counts as a task record.
  Set_Corresponding_Concurrent_Type(Task_Record, New_Type(E_TASK_SUBTYPE));
  Set_Corresponding_Concurrent_Type(Protected_Record, New_Type(E_PROTECTED_TYPE));
  EXPECT_TRUE(Is_Task_Record_Type(Task_Record));
  EXPECT_FALSE(Is_Protected_Record_Type(Task_Record));
  EXPECT_TRUE(Is_Protected_Record_Type(Protected_Record));
  EXPECT_FALSE(Is_Task_Record_Type(Protected_Record));
  // A record without the concurrent flag is neither.
  Entity_Id Plain = New_Type(E_RECORD_TYPE);
  EXPECT_FALSE(Is_Task_Record_Type(Plain));
  EXPECT_FALSE(Is_Protected_Record_Type(Plain));

  using namespace Snames;
  struct Case {
    Convention_Id Convention;
    bool Foreign;
  } Cases[] = {{CONVENTION_ADA, false},      {CONVENTION_INTRINSIC, false},
               {CONVENTION_ENTRY, false},    {CONVENTION_PROTECTED, false},
               {CONVENTION_ASSEMBLER, true}, {CONVENTION_C, true},
               {CONVENTION_COBOL, true},     {CONVENTION_CPP, true},
               {CONVENTION_FORTRAN, true},   {CONVENTION_STDCALL, true}};
  // A fresh procedure per case, so no convention set earlier carries over. The streamed id labels
  // any failure.
  for (const Case &C : Cases) {
    Entity_Id E = New_Entity(E_PROCEDURE);
    Atree::Set_Convention(E, C.Convention);
    EXPECT_EQ(Has_Foreign_Convention(E), C.Foreign) << C.Convention;
  }
}

TEST_F(Fresh, TagComponent) {
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  Set_Is_Tagged_Type(Record, true);
  Entity_Id Discriminant = New_Entity(E_DISCRIMINANT);
  Entity_Id Tag = New_Entity(E_COMPONENT, "_tag");
  Set_Is_Tag(Tag, true);
  // The discriminant comes before the tag, and the search must pass over it. Tag is the only entry
  // that is both named _tag and flagged by Set_Is_Tag.
  Set_Chain(Record, {Discriminant, Tag, New_Entity(E_COMPONENT)});
  EXPECT_EQ(Tag_Component(Record), Tag);

  Entity_Id Class_Wide = New_Subtype(E_CLASS_WIDE_TYPE, Record);
  Set_Is_Tagged_Type(Class_Wide, true);
  // The class-wide type finds the tag in Record's chain.
  EXPECT_EQ(Tag_Component(Class_Wide), Tag);
  Entity_Id Priv = New_Type(E_PRIVATE_TYPE);
  Set_Is_Tagged_Type(Priv, true);
  Set_Full_View(Priv, Record);
  // A private view finds the tag through its full view.
  EXPECT_EQ(Tag_Component(Priv), Tag);

  Entity_Id Untagged_Chain = New_Type(E_RECORD_TYPE);
  Set_Is_Tagged_Type(Untagged_Chain, true);
  Set_Chain(Untagged_Chain, {New_Entity(E_COMPONENT)});
  // A tagged record whose chain has no tag entry gives Empty.
  EXPECT_EQ(Tag_Component(Untagged_Chain), Empty);
  // A record not flagged as tagged fails the assertion.
  EXPECT_ASSERT_FAILURE(Tag_Component(New_Type(E_RECORD_TYPE)));
}

// ---------------------------------------------------------------------------
// Entity chains.

TEST_F(Fresh, AppendEntityBuildsTheChain) {
  Entity_Id Scope = New_Entity(E_PACKAGE);
  Entity_Id A = New_Entity(E_VARIABLE), B = New_Entity(E_CONSTANT), C = New_Entity(E_VARIABLE);
  // C starts with a link to A. If appending C last did not clear it, the chain would loop back to
  // A.
  Set_Next_Entity(C, A); // a stale link is cleared
  for (Entity_Id E : {A, B, C})
    Append_Entity(E, Scope);
  EXPECT_EQ(First_Entity(Scope), A);
  EXPECT_EQ(Last_Entity(Scope), C);
  // The raw fields are read directly: Node2 is expected to hold the next entity and Node3 the
  // scope.
  EXPECT_EQ(Atree::Node2(A), B);
  EXPECT_EQ(Atree::Node2(B), C);
  EXPECT_EQ(Atree::Node2(C), Empty);
  for (Entity_Id E : {A, B, C})
    EXPECT_EQ(Atree::Node3(E), Scope);
}

TEST_F(Fresh, Components) {
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  Entity_Id D = New_Entity(E_DISCRIMINANT), C1 = New_Entity(E_COMPONENT),
            Sub = New_Entity(E_RECORD_SUBTYPE), C2 = New_Entity(E_COMPONENT);
  // The chain mixes a discriminant and a record subtype with the components, and both queries skip
  // everything that is not a component.
  Set_Chain(Record, {D, C1, Sub, C2});
  EXPECT_EQ(First_Component(Record), C1);
  EXPECT_EQ(Next_Component(C1), C2);
  EXPECT_EQ(Next_Component(C2), Empty);
  // A private type gives Empty, while array and task types fail the assertion.
  EXPECT_EQ(First_Component(New_Type(E_PRIVATE_TYPE)), Empty);
  EXPECT_ASSERT_FAILURE(First_Component(New_Type(E_ARRAY_TYPE)));
  EXPECT_ASSERT_FAILURE(First_Component(New_Type(E_TASK_TYPE)));
}

struct Discriminants : Fresh {
  Entity_Id Record = Empty;
  Entity_Id New_Discriminant(bool Hidden) {
    Entity_Id D = New_Entity(E_DISCRIMINANT);
    Set_Is_Completely_Hidden(D, Hidden);
    return D;
  }
  // Fresh::SetUp runs first. Then each test gets a new record marked as having discriminants,
  // whose chain the test fills.
  void SetUp() override {
    Fresh::SetUp();
    Record = New_Type(E_RECORD_TYPE);
    Set_Has_Discriminants(Record, true);
  }
};

TEST_F(Discriminants, FirstDiscriminantSkipsTagThenController) {
  Entity_Id D = New_Discriminant(false);
  Set_Chain(Record, {New_Entity(E_COMPONENT, "_tag"), New_Entity(E_COMPONENT, "_controller"), D});
  EXPECT_EQ(First_Discriminant(Record), D);
  Set_Chain(Record, {New_Entity(E_COMPONENT, "_tag"), D});
  // Either the tag alone or the controller alone is skipped before the discriminant.
  EXPECT_EQ(First_Discriminant(Record), D);
  Set_Chain(Record, {New_Entity(E_COMPONENT, "_controller"), D});
  EXPECT_EQ(First_Discriminant(Record), D);
  // In the other order only "_controller" is skipped, and "_tag" is no
  // discriminant.
  Set_Chain(Record, {New_Entity(E_COMPONENT, "_controller"), New_Entity(E_COMPONENT, "_tag"), D});
  EXPECT_ASSERT_FAILURE(First_Discriminant(Record));
  // An unknown leading component is not skipped, so no discriminant is found there.
  Set_Chain(Record, {New_Entity(E_COMPONENT, "other"), D});
  EXPECT_ASSERT_FAILURE(First_Discriminant(Record));
  // With Has_Discriminants false, the call fails even though D heads the chain.
  Set_Has_Discriminants(Record, false);
  Set_Chain(Record, {D});
  EXPECT_ASSERT_FAILURE(First_Discriminant(Record));
}

TEST_F(Discriminants, HiddenDiscriminants) {
  Entity_Id H1 = New_Discriminant(true), V1 = New_Discriminant(false);
  Entity_Id H2 = New_Discriminant(true), V2 = New_Discriminant(false);
  // Hidden and visible discriminants alternate. The visible walk skips the hidden ones, V1 then
  // V2. The girder walk sees only the hidden ones, H1 then H2.
  Set_Chain(Record, {H1, V1, H2, V2, New_Entity(E_COMPONENT)});
  // Asked of a discriminant, the query reports that the chain it sits in holds a hidden one.
  EXPECT_TRUE(Has_Completely_Hidden_Discriminant(V1));
  EXPECT_EQ(First_Discriminant(Record), V1);
  EXPECT_EQ(Next_Discriminant(V1), V2);
  EXPECT_EQ(Next_Discriminant(V2), Empty);
  EXPECT_EQ(First_Girder_Discriminant(Record), H1);
  EXPECT_EQ(Next_Girder_Discriminant(H1), H2);
  EXPECT_EQ(Next_Girder_Discriminant(H2), Empty);
  // Only the two visible discriminants are counted.
  EXPECT_EQ(Number_Discriminants(Record), 2);
  // Next_Discriminant needs a discriminant, not the record.
  EXPECT_ASSERT_FAILURE(Next_Discriminant(Record));
}

TEST_F(Discriminants, WithoutHiddenDiscriminants) {
  Entity_Id D1 = New_Discriminant(false), D2 = New_Discriminant(false);
  Entity_Id Late_Hidden = New_Discriminant(true);
  // A hidden discriminant after a component does not count: the search for
  // one stops at the first entity that is not a discriminant.
  Set_Chain(Record, {D1, D2, New_Entity(E_COMPONENT), Late_Hidden});
  EXPECT_FALSE(Has_Completely_Hidden_Discriminant(D1));
  EXPECT_EQ(First_Discriminant(Record), D1);
  // With no hidden discriminant in the leading run, the girder walk starts at the first ordinary
  // discriminant.
  EXPECT_EQ(First_Girder_Discriminant(Record), D1);
  EXPECT_EQ(Next_Discriminant(D1), D2);
  EXPECT_EQ(Next_Discriminant(D2), Empty);
  EXPECT_EQ(Number_Discriminants(Record), 2);
  // Has_Completely_Hidden_Discriminant needs a discriminant, not the record.
  EXPECT_ASSERT_FAILURE(Has_Completely_Hidden_Discriminant(Record));
}

TEST_F(Fresh, Formals) {
  Entity_Id Proc = New_Entity(E_PROCEDURE);
  Entity_Id F1 = New_Entity(E_IN_PARAMETER), F2 = New_Entity(E_OUT_PARAMETER),
            F3 = New_Entity(E_IN_OUT_PARAMETER);
  Entity_Id Internal = New_Entity(E_VARIABLE);
  Set_Is_Internal(Internal, true);
  Entity_Id Local = New_Entity(E_VARIABLE);
  // The internal variable is passed over. The local variable ends the formals, so F3 after it is
  // never reached from F1.
  Set_Chain(Proc, {F1, Internal, F2, Local, F3});
  EXPECT_EQ(First_Formal(Proc), F1);
  EXPECT_EQ(Next_Formal(F1), F2);
  EXPECT_EQ(Next_Formal(F2), Empty);
  EXPECT_EQ(Next_Formal(F3), Empty);
  EXPECT_EQ(Parameter_Mode(F2), E_OUT_PARAMETER);

  Entity_Id Extra = New_Entity(E_IN_PARAMETER);
  // Next_Formal_With_Extras follows the extra formal when one is set. F2 has none, and its next
  // formal is Empty too.
  Set_Extra_Formal(F1, Extra);
  EXPECT_EQ(Next_Formal_With_Extras(F1), Extra);
  EXPECT_EQ(Next_Formal_With_Extras(F2), Empty);

  // A function whose chain holds no formals gives Empty, and so does an entry family with an empty
  // chain.
  Entity_Id Func = New_Entity(E_FUNCTION);
  Set_Chain(Func, {Local});
  EXPECT_EQ(First_Formal(Func), Empty);
  EXPECT_EQ(First_Formal(New_Entity(E_ENTRY_FAMILY)), Empty);
  // An enumeration literal gives Empty even with an entity chain set on it.
  Entity_Id Literal = New_Entity(E_ENUMERATION_LITERAL);
  Set_First_Entity(Literal, F1);
  EXPECT_EQ(First_Formal(Literal), Empty);
  // An entry index parameter fails the assertion, and so does a package.
  EXPECT_ASSERT_FAILURE(First_Formal(New_Entity(E_ENTRY_INDEX_PARAMETER)));
  EXPECT_ASSERT_FAILURE(First_Formal(New_Entity(E_PACKAGE)));
}

TEST_F(Fresh, EntriesIndicesAndLiterals) {
  Entity_Id Task = New_Type(E_TASK_TYPE);
  // A task whose chain holds only a variable and a procedure has no entries.
  Set_Chain(Task, {New_Entity(E_VARIABLE), New_Entity(E_PROCEDURE)});
  EXPECT_FALSE(Has_Entries(Task));
  Entity_Id Guarded = New_Type(E_PROTECTED_SUBTYPE);
  // An entry family counts as an entry, and it is found after a procedure.
  Set_Chain(Guarded, {New_Entity(E_PROCEDURE), New_Entity(E_ENTRY_FAMILY)});
  EXPECT_TRUE(Has_Entries(Guarded));
  // A record type fails the assertion.
  EXPECT_ASSERT_FAILURE(Has_Entries(New_Type(E_RECORD_TYPE)));

  List_Id Literals = Nlists::New_List();
  Entity_Id Red = New_Entity(E_ENUMERATION_LITERAL), Green = New_Entity(E_ENUMERATION_LITERAL);
  Nlists::Append(Red, Literals);
  Nlists::Append(Green, Literals);
  // Literals are stepped through the list they were appended to.
  EXPECT_EQ(Next_Literal(Red), Green);
  EXPECT_EQ(Next_Literal(Green), Empty);
  Node_Id I1 = New_Node(N_IDENTIFIER), I2 = New_Node(N_IDENTIFIER);
  // The list only links I1 to I2, and the nodes are then walked through those links.
  List_Id Indices = Nlists::New_List_Of_2(I1, I2);
  (void)Indices;
  EXPECT_EQ(Next_Index(I1), I2);
  EXPECT_EQ(Next_Index(I2), Empty);
  // Next_Literal refuses an identifier.
  EXPECT_ASSERT_FAILURE(Next_Literal(I1));
}

// ---------------------------------------------------------------------------
// Declarations and scopes.

TEST_F(Fresh, DeclarationNode) {
  // Package P.Q: the defining name is the selector of expanded names.
  Entity_Id Unit = New_Entity(E_PACKAGE);
  // The defining name sits two levels down, under an expanded name and a selected component.
  // Declaration_Node climbs through both to the specification.
  Node_Id Inner = New_Node(N_EXPANDED_NAME), Outer = New_Node(N_SELECTED_COMPONENT);
  Node_Id Spec = New_Node(N_PACKAGE_SPECIFICATION);
  Atree::Set_Parent(Unit, Inner);
  Atree::Set_Parent(Inner, Outer);
  Atree::Set_Parent(Outer, Spec);
  EXPECT_EQ(Declaration_Node(Unit), Spec);

  Entity_Id Object = New_Entity(E_VARIABLE);
  Node_Id Decl = New_Node(N_OBJECT_DECLARATION);
  Atree::Set_Parent(Object, Decl);
  EXPECT_EQ(Declaration_Node(Object), Decl);

  // An incomplete type with a full view: the full view's declaration.
  Entity_Id Incomplete = New_Entity(E_INCOMPLETE_TYPE);
  Atree::Set_Parent(Incomplete, New_Node(N_INCOMPLETE_TYPE_DECLARATION));
  Entity_Id Full = New_Type(E_RECORD_TYPE);
  Node_Id Full_Decl = New_Node(N_FULL_TYPE_DECLARATION);
  Atree::Set_Parent(Full, Full_Decl);
  Set_Full_View(Incomplete, Full);
  EXPECT_EQ(Declaration_Node(Incomplete), Full_Decl);
}

TEST_F(Fresh, ConstantValue) {
  // Makes a constant whose parent is a fresh declaration of the given kind. An expression is
  // attached only when Value is not Empty.
  auto Declared = [](Node_Kind Decl_Kind, Node_Id Value) {
    Entity_Id C = New_Entity(E_CONSTANT);
    Node_Id Decl = New_Node(Decl_Kind);
    if (Value != Empty) Set_Expression(Decl, Value);
    Atree::Set_Parent(C, Decl);
    return C;
  };
  Node_Id Value = New_Node(N_INTEGER_LITERAL);
  // Object and number declarations both give their expression.
  EXPECT_EQ(Constant_Value(Declared(N_OBJECT_DECLARATION, Value)), Value);
  EXPECT_EQ(Constant_Value(Declared(N_NUMBER_DECLARATION, Value)), Value);

  Entity_Id Renaming = Declared(N_OBJECT_RENAMING_DECLARATION, Empty);
  Node_Id Renamed = New_Node(N_IDENTIFIER);
  // For a renaming, the value is the renamed object.
  Set_Renamed_Object(Renaming, Renamed);
  EXPECT_EQ(Constant_Value(Renaming), Renamed);

  // A deferred constant: the value is in the full declaration.
  Entity_Id Deferred = Declared(N_OBJECT_DECLARATION, Empty);
  // With no expression and no full view the result is Empty. After the full view is set, the full
  // view's expression is returned.
  EXPECT_EQ(Constant_Value(Deferred), Empty);
  Set_Full_View(Deferred, Declared(N_OBJECT_DECLARATION, Value));
  EXPECT_EQ(Constant_Value(Deferred), Value);

  // A constant with no declaration parent at all gives Empty.
  EXPECT_EQ(Constant_Value(New_Entity(E_CONSTANT)), Empty);
}

TEST_F(Fresh, DynamicScopes) {
  Entity_Id Standard = New_Entity(E_PACKAGE);
  Standard_Entities::Standard_Entity[Standard_Entities::S_STANDARD] = Standard;
  // Makes an entity of kind K with its scope set, so scopes can be nested: Standard, Library,
  // Proc, Nested, Block.
  auto Inside = [](Entity_Kind K, Entity_Id Scope) {
    Entity_Id E = New_Entity(K);
    Set_Scope(E, Scope);
    return E;
  };
  Entity_Id Library = Inside(E_PACKAGE, Standard);
  Entity_Id Proc = Inside(E_PROCEDURE, Library);
  Entity_Id Nested = Inside(E_PACKAGE, Proc);
  Entity_Id Block = Inside(E_BLOCK, Nested);
  // The library package is not a dynamic scope, so the walk goes on to Standard. The package
  // inside Proc is also passed over, giving Proc.
  EXPECT_EQ(Enclosing_Dynamic_Scope(Inside(E_VARIABLE, Library)), Standard);
  EXPECT_EQ(Enclosing_Dynamic_Scope(Inside(E_VARIABLE, Nested)), Proc);
  // A block is a dynamic scope, so an object inside one gets the block. The block itself gets
  // Proc, skipping the package between them.
  EXPECT_EQ(Enclosing_Dynamic_Scope(Inside(E_VARIABLE, Block)), Block);
  EXPECT_EQ(Enclosing_Dynamic_Scope(Block), Proc);

  // Only block, function, procedure, task type and entry count as dynamic scopes. Every other kind
  // must give false.
  for (int K = 0; K < Entity_Kind_Count; K++) {
    bool Expected =
        K == E_BLOCK || K == E_FUNCTION || K == E_PROCEDURE || K == E_TASK_TYPE || K == E_ENTRY;
    EXPECT_EQ(Is_Dynamic_Scope(New_Entity(static_cast<Entity_Kind>(K))), Expected) << K;
  }
}

} // namespace
