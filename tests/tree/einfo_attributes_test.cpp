// The entity kinds, their classes, base types and every stored attribute's
// accessors, checked against the attribute tables as written: which entity
// kinds each getter and setter accepts, which slot it uses, which getters
// read the base type and which setters want one.
#include "einfo_fixture.h"
#include "support/capture.h"

#include <bitset>
#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Einfo_Test;

namespace {

// Number of entity kinds, numbered 0 to 75. It sizes every kind bitset and bounds every loop over
// kinds, so it must change together with Kind_List and the attribute columns.
constexpr int Kind_Count = 76;

// ---------------------------------------------------------------------------
// Kinds and classes.

const char *const Kind_List = // number and literal of every kind, in order
    "0 E_VOID, 1 E_VARIABLE, 2 E_COMPONENT, 3 E_CONSTANT, 4 E_DISCRIMINANT, 5 "
    "E_LOOP_PARAMETER, 6 E_IN_PARAMETER, 7 E_OUT_PARAMETER, 8 E_IN_OUT_PARAMETER, 9 "
    "E_GENERIC_IN_OUT_PARAMETER, 10 E_GENERIC_IN_PARAMETER, 11 E_NAMED_INTEGER, 12 "
    "E_NAMED_REAL, 13 E_ENUMERATION_TYPE, 14 E_ENUMERATION_SUBTYPE, 15 "
    "E_SIGNED_INTEGER_TYPE, 16 E_SIGNED_INTEGER_SUBTYPE, 17 E_MODULAR_INTEGER_TYPE, 18 "
    "E_MODULAR_INTEGER_SUBTYPE, 19 E_ORDINARY_FIXED_POINT_TYPE, 20 "
    "E_ORDINARY_FIXED_POINT_SUBTYPE, 21 E_DECIMAL_FIXED_POINT_TYPE, 22 "
    "E_DECIMAL_FIXED_POINT_SUBTYPE, 23 E_FLOATING_POINT_TYPE, 24 E_FLOATING_POINT_SUBTYPE, "
    "25 E_ACCESS_TYPE, 26 E_ACCESS_SUBTYPE, 27 E_ALLOCATOR_TYPE, 28 E_GENERAL_ACCESS_TYPE, "
    "29 E_ACCESS_SUBPROGRAM_TYPE, 30 E_ACCESS_PROTECTED_SUBPROGRAM_TYPE, 31 "
    "E_ANONYMOUS_ACCESS_TYPE, 32 E_ARRAY_TYPE, 33 E_ARRAY_SUBTYPE, 34 E_STRING_TYPE, 35 "
    "E_STRING_SUBTYPE, 36 E_STRING_LITERAL_SUBTYPE, 37 E_ENUM_TABLE_TYPE, 38 "
    "E_CLASS_WIDE_TYPE, 39 E_CLASS_WIDE_SUBTYPE, 40 E_RECORD_TYPE, 41 E_RECORD_SUBTYPE, 42 "
    "E_RECORD_TYPE_WITH_PRIVATE, 43 E_RECORD_SUBTYPE_WITH_PRIVATE, 44 E_PRIVATE_TYPE, 45 "
    "E_PRIVATE_SUBTYPE, 46 E_LIMITED_PRIVATE_TYPE, 47 E_LIMITED_PRIVATE_SUBTYPE, 48 "
    "E_LIMITED_TYPE, 49 E_INCOMPLETE_TYPE, 50 E_TASK_TYPE, 51 E_TASK_SUBTYPE, 52 "
    "E_PROTECTED_TYPE, 53 E_PROTECTED_SUBTYPE, 54 E_EXCEPTION_TYPE, 55 E_SUBPROGRAM_TYPE, 56 "
    "E_ENUMERATION_LITERAL, 57 E_FUNCTION, 58 E_OPERATOR, 59 E_PROCEDURE, 60 E_ENTRY, 61 "
    "E_BLOCK, 62 E_ENTRY_FAMILY, 63 E_ENTRY_INDEX_PARAMETER, 64 E_EXCEPTION, 65 "
    "E_GENERIC_FUNCTION, 66 E_GENERIC_PACKAGE, 67 E_GENERIC_PROCEDURE, 68 E_LABEL, 69 "
    "E_LOOP, 70 E_PACKAGE, 71 E_PACKAGE_BODY, 72 E_PROTECTED_OBJECT, 73 E_PROTECTED_BODY, 74 "
    "E_TASK_BODY, 75 E_SUBPROGRAM_BODY";

// Reads Kind_List as number–literal pairs. Each number must equal a running counter, so the list
// must be dense and in order, and each literal must match Entity_Kind_Image of that number. The
// last check catches a list that ends before Kind_Count.
TEST_F(Fresh_Entities, KindsAreNumberedAndNamedAsListed) {
  // ASSERT rather than EXPECT, so a wrong count stops the test before the loop compares images of
  // kinds that may not exist.
  ASSERT_EQ(Einfo::Entity_Kind_Count, Kind_Count);
  std::istringstream In(Kind_List);
  std::string Number, Literal;
  int Expected = 0;
  // operator>> splits on whitespace, so "0 E_VOID," yields "0" and then "E_VOID," with its
  // trailing comma.
  while (In >> Number >> Literal) {
    // Every entry but the last carries a trailing comma, which is stripped before comparing with
    // the image.
    if (Literal.back() == ',') Literal.pop_back();
    // A gap or a reordering stops the test here, so the image check never runs against a shifted
    // number.
    ASSERT_EQ(std::stoi(Number), Expected);
    EXPECT_EQ(Einfo::Entity_Kind_Image(static_cast<Entity_Kind>(Expected)), Literal);
    Expected++;
  }
  EXPECT_EQ(Expected, Kind_Count);
}

// One class predicate, with the inclusive range of kind numbers for which it must be true. The
// table assumes each class is one contiguous run of kinds.
struct Class_Row {
  const char *Name;
  int First, Last;
  bool (*Test)(Entity_Id);
};
// Stringizes the predicate name for failure messages and takes the address of the Einfo function
// of the same name, so each row name must be an existing predicate taking an Entity_Id.
#define CLASS(Name, First, Last)                                                                   \
  { #Name, First, Last, &Einfo::Name }
// Ranges are inclusive and refer to the numbers in Kind_List. For example, Is_Formal 6–8 covers
// E_IN_PARAMETER, E_OUT_PARAMETER and E_IN_OUT_PARAMETER, and Is_Concurrent_Body 73–74 covers
// E_PROTECTED_BODY and E_TASK_BODY.
const Class_Row Classes[] = {
    CLASS(Is_Object, 1, 10),
    CLASS(Is_Formal, 6, 8),
    CLASS(Is_Named_Number, 11, 12),
    CLASS(Is_Type, 13, 55),
    CLASS(Is_Elementary_Type, 13, 31),
    CLASS(Is_Scalar_Type, 13, 24),
    CLASS(Is_Discrete_Type, 13, 18),
    CLASS(Is_Discrete_Or_Fixed_Point_Type, 13, 22),
    CLASS(Is_Enumeration_Type, 13, 14),
    CLASS(Is_Numeric_Type, 15, 24),
    CLASS(Is_Integer_Type, 15, 18),
    CLASS(Is_Signed_Integer_Type, 15, 16),
    CLASS(Is_Modular_Integer_Type, 17, 18),
    CLASS(Is_Real_Type, 19, 24),
    CLASS(Is_Fixed_Point_Type, 19, 22),
    CLASS(Is_Ordinary_Fixed_Point_Type, 19, 20),
    CLASS(Is_Decimal_Fixed_Point_Type, 21, 22),
    CLASS(Is_Digits_Type, 21, 24),
    CLASS(Is_Floating_Point_Type, 23, 24),
    CLASS(Is_Access_Type, 25, 31),
    CLASS(Is_Composite_Type, 32, 53),
    CLASS(Is_Array_Type, 32, 37),
    CLASS(Is_Class_Wide_Type, 38, 39),
    CLASS(Is_Record_Type, 38, 43),
    CLASS(Is_Incomplete_Or_Private_Type, 42, 49),
    CLASS(Is_Private_Type, 42, 47),
    CLASS(Is_Concurrent_Type, 50, 53),
    CLASS(Is_Task_Type, 50, 51),
    CLASS(Is_Protected_Type, 52, 53),
    CLASS(Is_Overloadable, 56, 60),
    CLASS(Is_Subprogram, 57, 59),
    CLASS(Is_Concurrent_Body, 73, 74),
};
#undef CLASS

// For every class row, builds a fresh entity of each of the 76 kinds and expects the predicate to
// be true exactly inside the row's range. It then expects an assertion when the predicate is given
// an identifier, which is a node but not an entity.
TEST_F(Fresh_Entities, EachClassIsItsRangeOfKinds) {
  // One identifier is shared by all rows, because the predicates are only expected to refuse it,
  // never to change it.
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  for (const Class_Row &C : Classes) {
    for (int K = 0; K < Kind_Count; K++) {
      Entity_Id E = New_Entity(static_cast<Entity_Kind>(K));
      EXPECT_EQ(C.Test(E), K >= C.First && K <= C.Last) << C.Name << " of kind " << K;
    }
    EXPECT_ASSERT_FAILURE(C.Test(Ident)) << C.Name;
  }
}

// The subtype kinds: the base type of each is its Etype.
const int Subtype_Kinds[] = {14, 16, 18, 20, 22, 24, 26, 33, 35, 36, 39, 41, 43, 45, 47, 51, 53};
// Linear search over the 17 subtype kind numbers. It is used both to predict Base_Type and to pick
// the kinds for the base-type attribute test.
bool Is_Subtype_Kind(int K) {
  return std::find(std::begin(Subtype_Kinds), std::end(Subtype_Kinds), K) !=
         std::end(Subtype_Kinds);
}

// For each kind K, builds Root (record type), Middle (a record subtype whose Etype is Root) and E
// of kind K whose Etype is Middle. For a subtype kind, Base_Type must return Middle, not Root, so
// it follows Etype exactly one step. For example, with K = 41, E_RECORD_SUBTYPE, the result is
// Middle even though Middle is itself a subtype. Any non-subtype kind must be its own base type.
TEST_F(Fresh_Entities, BaseTypeFollowsTheEtypeOfSubtypesOnce) {
  for (int K = 0; K < Kind_Count; K++) {
    Entity_Id Root = New_Type(E_RECORD_TYPE);
    Entity_Id Middle = New_Subtype(E_RECORD_SUBTYPE, Root);
    Entity_Id E = New_Subtype(static_cast<Entity_Kind>(K), Middle);
    // || binds tighter than ?:, so this reads as (Is_Subtype_Kind(K) || K == 49) ? Middle : E.
    // E_INCOMPLETE_TYPE (49) follows its Etype like a subtype.
    EXPECT_EQ(Einfo::Base_Type(E), Is_Subtype_Kind(K) || K == 49 ? Middle : E) << "kind " << K;
  }
  // An incomplete type without Etype is its own base type, and a limited
  // type is its own base type whatever its Etype.
  Entity_Id Incomplete = New_Entity(E_INCOMPLETE_TYPE);
  // With no Etype set, kind 49 yields itself rather than an empty result.
  EXPECT_EQ(Einfo::Base_Type(Incomplete), Incomplete);
  Entity_Id Limited = New_Subtype(E_LIMITED_TYPE, New_Type(E_RECORD_TYPE));
  // Kind 48 is not a subtype kind, so an Etype pointing to a record type is ignored.
  EXPECT_EQ(Einfo::Base_Type(Limited), Limited);
  // Base_Type asserts that its argument is an entity.
  EXPECT_ASSERT_FAILURE(Einfo::Base_Type(Atree::New_Node(N_IDENTIFIER, No_Location)));
}

// Is_Protected_Component is true when a component's Scope is a protected type or protected subtype
// (kinds 52–53). A task type, a record type or a protected body as Scope gives false.
TEST_F(Fresh_Entities, ProtectedComponentIsOneWhoseScopeIsProtected) {
  struct Case {
    Entity_Kind Scope;
    bool Expected;
  } Cases[] = {{E_PROTECTED_TYPE, true},
               {E_PROTECTED_SUBTYPE, true},
               {E_TASK_TYPE, false},
               {E_RECORD_TYPE, false},
               {E_PROTECTED_BODY, false}};
  // Each case uses a fresh component and a fresh scope entity, so no earlier Scope carries over.
  for (const Case &C : Cases) {
    Entity_Id Component = New_Entity(E_COMPONENT);
    Set_Scope(Component, New_Type(C.Scope));
    // The scope kind is streamed into the failure message to identify the case.
    EXPECT_EQ(Einfo::Is_Protected_Component(Component), C.Expected) << C.Scope;
  }
  // A discriminant with a protected scope is still refused, because only E_COMPONENT is accepted,
  // whatever its Scope.
  Entity_Id Discriminant = New_Entity(E_DISCRIMINANT);
  Set_Scope(Discriminant, New_Type(E_PROTECTED_TYPE));
  EXPECT_ASSERT_FAILURE(Einfo::Is_Protected_Component(Discriminant));
}

// Entry_Index_Type goes from the family to its Parent, an N_ENTRY_DECLARATION, then to that
// declaration's Discrete_Subtype_Definition, and returns that node's Etype. All three links must
// be set, in any order, before the call.
TEST_F(Fresh_Entities, EntryIndexTypeIsTheTypeOfTheFamilyDefinition) {
  Entity_Id Index = New_Type(E_SIGNED_INTEGER_SUBTYPE);
  Node_Id Definition = Atree::New_Node(N_IDENTIFIER, No_Location);
  Set_Etype(Definition, Index);
  Node_Id Declaration = Atree::New_Node(N_ENTRY_DECLARATION, No_Location);
  Sinfo::Set_Discrete_Subtype_Definition(Declaration, Definition);
  Entity_Id Family = New_Entity(E_ENTRY_FAMILY);
  Atree::Set_Parent(Family, Declaration);
  EXPECT_EQ(Einfo::Entry_Index_Type(Family), Index);
  // After the kind is changed to E_ENTRY, the same tree links are present, so the refusal comes
  // from the kind check alone.
  Atree::Set_Ekind(Family, E_ENTRY);
  EXPECT_ASSERT_FAILURE(Einfo::Entry_Index_Type(Family));
}

// ---------------------------------------------------------------------------
// The attribute tables: name, field or flag number, the kinds for which the
// getter and the setter accept an entity, and the notes.

struct Row {
  // Attribute name, used for messages and for the expected flag printout.
  const char *Name;
  // Selects which of the two accessor pointer pairs is filled; the other pair is null.
  bool Is_Flag;
  // Field or flag slot number the attribute is expected to occupy. It indexes Field_Slots or
  // Flag_Slots.
  int Number;
  // Getter and Setter hold acceptance columns read by Parse: "any", "entity node", or a comma list
  // of kind numbers and inclusive ranges. Notes holds "; "-separated items read by Parse_Notes.
  const char *Getter, *Setter, *Notes;
  int32_t (*Field_Get)(Entity_Id);
  void (*Field_Set)(Entity_Id, int32_t);
  bool (*Flag_Get)(Entity_Id);
  void (*Flag_Set)(Entity_Id, bool);
  // Flag values come back as 0 or 1, so field and flag rows can be compared with the same int32_t
  // expectations.
  int32_t Get(Entity_Id E) const { return Is_Flag ? Flag_Get(E) : Field_Get(E); }
  // Any nonzero value sets a flag. Only zero clears it.
  void Set(Entity_Id E, int32_t V) const { Is_Flag ? Flag_Set(E, V != 0) : Field_Set(E, V); }
};

// clang-format off
#define FIELD(Name, F, Getter, Setter, Notes) \
  {#Name, false, F, Getter, Setter, Notes, &Einfo::Name, &Einfo::Set_##Name, nullptr, nullptr}
// Same layout as FIELD, but Einfo::Name must be bool(Entity_Id) and Set_Name must be
// void(Entity_Id, bool).
#define FLAG(Name, F, Getter, Setter, Notes) \
  {#Name, true, F, Getter, Setter, Notes, nullptr, nullptr, &Einfo::Name, &Einfo::Set_##Name}
// clang-format on
const Row Rows[] = {
    FIELD(Accept_Address, 6, "any", "any", ""),
    FIELD(Access_Disp_Table, 15, "any", "any",
          "getter and setter require Is_Tagged_Type; base read; base only"),
    FIELD(Actual_Subtype, 9, "1, 3, 6-9", "1, 3, 6-9", ""),
    FIELD(Address_Clause, 20, "any", "any", ""),
    FIELD(Alias, 7, "55-60", "55-60", ""),
    FIELD(Alignment_Clause, 21, "1, 3, 13-55", "1, 3, 13-55", ""),
    FIELD(Associated_Final_Chain, 14, "25-31", "25-31", ""),
    FIELD(Associated_Formal_Package, 12, "70", "any", ""),
    FIELD(Associated_Storage_Pool, 13, "25-31", "25-31", ""),
    FIELD(Barrier_Function, 12, "60, 62", "60, 62", ""),
    FIELD(Block_Node, 11, "61", "61", ""),
    FIELD(Class_Wide_Type, 17, "any", "13-55", "base read; base only"),
    FIELD(Component_Clause, 13, "2, 4", "2, 4", ""),
    FIELD(Component_First_Bit, 11, "2, 4", "2, 4", ""),
    FIELD(Component_Size, 13, "32-37", "32-37", "base read; base only"),
    FIELD(Component_Type, 10, "any", "any", ""),
    FIELD(Corresponding_Concurrent_Type, 7, "40", "40",
          "setter also requires the value to be an entity of a kind in 50-53"),
    FIELD(Corresponding_Discriminant, 7, "4", "4", ""),
    FIELD(Corresponding_Record_Type, 7, "50-53", "50-53", ""),
    FIELD(Corresponding_Remote_Type, 8, "any", "any", ""),
    FIELD(Default_Expr_Function, 12, "6-8", "6-8", ""),
    FIELD(Default_Value, 10, "6-8", "6-8", ""),
    FIELD(Delta_Value, 7, "19-22", "19-22", ""),
    FIELD(Digits_Value, 9, "21-24", "21-24", ""),
    FIELD(Directly_Designated_Type, 10, "any", "any", ""),
    FIELD(Discriminal, 9, "4", "4", ""),
    FIELD(Discriminant_Checking_Func, 10, "2", "2",
          "setter also requires the Scope of the component to have a kind in 38-43"),
    FIELD(Discriminant_Constraint, 6, "38-53", "entity node", ""),
    FIELD(Discriminant_Default_Value, 10, "4", "any", ""),
    FIELD(DT_Entry_Count, 15, "2", "2", "getter also requires Is_Tag"),
    FIELD(DT_Position, 15, "57, 59", "57, 59", "getter also requires DTC_Entity to be present"),
    FIELD(DTC_Entity, 16, "57, 59", "57, 59", ""),
    FIELD(Entry_Bodies_Array, 15, "any", "any", ""),
    FIELD(Entry_Cancel_Parameter, 14, "any", "any", ""),
    FIELD(Entry_Component, 11, "any", "any", ""),
    FIELD(Entry_Formal, 16, "any", "any", ""),
    FIELD(Entry_Index_Constant, 7, "63", "63", ""),
    FIELD(Entry_Parameters_Type, 7, "any", "any", ""),
    FIELD(Enum_Pos_To_Rep, 14, "13", "13", ""),
    FIELD(Enumeration_Pos, 11, "56", "56", ""),
    FIELD(Enumeration_Rep, 12, "56", "56", ""),
    FIELD(Enumeration_Rep_Expr, 8, "56", "56", ""),
    FIELD(Equivalent_Type, 7, "29-30, 39, 54", "29-30, 38-39, 54", ""),
    FIELD(Esize, 12, "any", "any", ""),
    FIELD(Extra_Formal, 15, "any", "any", ""),
    FIELD(Extra_Formal_Accessibility, 13, "6-8", "6-8", ""),
    FIELD(Extra_Formal_Constrained, 14, "6-8", "6-8", ""),
    FIELD(Finalization_Chain_Entity, 13, "any", "any", ""),
    FIELD(First_Entity, 9, "any", "any", ""),
    FIELD(First_Index, 9, "any", "any", ""),
    FIELD(First_Literal, 9, "any", "any", ""),
    FIELD(First_Private_Entity, 11, "any", "entity node", ""),
    FIELD(Freeze_Node, 18, "any", "any", ""),
    FIELD(Full_View, 11, "any", "any", ""),
    FIELD(Generic_Renamings, 14, "any", "any", "shares Field14 with Instantiated_Generics"),
    FIELD(Girder_Constraint, 14, "38-53", "entity node", ""),
    FIELD(Instantiated_Generics, 14, "any", "any", "shares Field14 with Generic_Renamings"),
    FIELD(Interface_Name, 6, "any", "any", ""),
    FIELD(Last_Entity, 10, "any", "any", ""),
    FIELD(Lit_Name_Table, 7, "any", "any", ""),
    FIELD(Machine_Attribute, 19, "any", "any", ""),
    FIELD(Master_Id, 9, "any", "any", ""),
    FIELD(Modulus, 9, "17-18", "17", "base read"),
    FIELD(Next_Itype, 16, "any", "any", ""),
    FIELD(Next_Overloaded_Subprogram, 12, "any", "any", ""),
    FIELD(Object_Ref, 9, "73", "73", ""),
    FIELD(Original_Record_Component, 8, "any", "any", ""),
    FIELD(Packed_Array_Type, 14, "32-37", "32-37", ""),
    FIELD(Primitive_Operations, 13, "any", "any", "getter and setter require Is_Tagged_Type"),
    FIELD(Prival, 9, "any", "any", "getter and setter require Is_Protected_Component"),
    FIELD(Privals_Chain, 14, "56-60, 62", "56-60, 62", ""),
    FIELD(Private_Dependents, 7, "42-49", "42-49", ""),
    FIELD(Protected_Body_Subprogram, 11, "57-60, 62", "57-60, 62", ""),
    FIELD(Protected_Formal, 8, "6-8", "6-8", ""),
    FIELD(Protected_Operation, 14, "any", "any",
          "getter and setter require Is_Protected_Component"),
    FIELD(Referenced_Object, 20, "13-55", "13-55", ""),
    FIELD(Related_Array_Object, 19, "32-37", "32-37", ""),
    FIELD(Renamed_Entity, 7, "any", "any", ""),
    FIELD(Renamed_Object, 7, "any", "any", ""),
    FIELD(RM_Size, 13, "13-22", "13-22", ""),
    FIELD(Scalar_Range, 10, "any", "any", ""),
    FIELD(Scale_Value, 15, "any", "any", ""),
    FIELD(Scope_Depth, 8, "any", "any", ""),
    FIELD(Size_Check_Code, 17, "1, 3", "1, 3", ""),
    FIELD(Small_Value, 6, "19-22", "19-22", ""),
    FIELD(Storage_Size_Variable, 15, "25-31, 50-51", "25-31, 50-51", "base read; base only"),
    FIELD(String_Literal_Length, 11, "any", "36", ""),
    FIELD(String_Literal_Low_Bound, 15, "any", "36", ""),
    FIELD(Table_High_Bound, 11, "any", "37", ""),
    FIELD(Task_Body_Procedure, 19, "any", "any", ""),
    FIELD(Unset_Reference, 16, "any", "any", ""),

    FLAG(Is_Frozen, 4, "any", "entity node", ""),
    FLAG(Has_Discriminants, 5, "entity node", "entity node", ""),
    FLAG(Is_Dispatching_Operation, 6, "55-60", "55-60", ""),
    FLAG(Is_Immediately_Visible, 7, "entity node", "entity node", ""),
    FLAG(In_Use, 8, "entity node", "entity node", ""),
    FLAG(Is_Potentially_Use_Visible, 9, "entity node", "entity node", ""),
    FLAG(Is_Public, 10, "entity node", "entity node", ""),
    FLAG(Is_Inlined, 11, "55-60, 70", "55-60, 70", ""),
    FLAG(Is_Constrained, 12, "entity node", "entity node", ""),
    FLAG(Is_Generic_Type, 13, "entity node", "entity node", ""),
    FLAG(Depends_On_Private, 14, "entity node", "entity node", ""),
    FLAG(Is_Aliased, 15, "entity node", "entity node", ""),
    FLAG(Is_Volatile, 16, "entity node", "entity node", ""),
    FLAG(Is_Internal, 17, "entity node", "entity node", ""),
    FLAG(Has_Delayed_Freeze, 18, "entity node", "entity node", ""),
    FLAG(Is_Abstract, 19, "any", "any", ""),
    FLAG(Is_Concurrent_Record_Type, 20, "any", "any", ""),
    FLAG(Has_Master_Entity, 21, "any", "any", ""),
    FLAG(Needs_No_Actuals, 22, "55-60, 62", "55-60, 62", ""),
    FLAG(Has_Storage_Size_Clause, 23, "25-31, 50-51", "25-31, 50-51", "base read; base only"),
    FLAG(Is_Imported, 24, "any", "any", ""),
    FLAG(Is_Limited_Record, 25, "any", "any", ""),
    FLAG(Has_Completion, 26, "any", "any", ""),
    FLAG(Has_Pragma_Controlled, 27, "25-31", "25-31", "base read; base only"),
    FLAG(Is_Statically_Allocated, 28, "1, 3", "1, 3, 64", ""),
    FLAG(Has_Size_Clause, 29, "any", "any", ""),
    FLAG(Has_Tasks, 30, "any", "any", "base read; base only"),
    FLAG(Suppress_Access_Checks, 31, "any", "any", ""),
    FLAG(Suppress_Accessibility_Checks, 32, "any", "any", ""),
    FLAG(Suppress_Discriminant_Checks, 33, "any", "any", ""),
    FLAG(Suppress_Division_Checks, 34, "any", "any", ""),
    FLAG(Suppress_Elaboration_Checks, 35, "any", "any", ""),
    FLAG(Suppress_Index_Checks, 36, "any", "any", ""),
    FLAG(Suppress_Length_Checks, 37, "any", "any", ""),
    FLAG(Suppress_Overflow_Checks, 38, "any", "any", ""),
    FLAG(Suppress_Range_Checks, 39, "any", "any", ""),
    FLAG(Suppress_Storage_Checks, 40, "any", "any", ""),
    FLAG(Suppress_Tag_Checks, 41, "any", "any", ""),
    FLAG(Is_Controlled, 42, "any", "any", "base read; base only"),
    FLAG(Has_Controlled_Component, 43, "any", "any", "base read; base only"),
    FLAG(Is_Pure, 44, "any", "any", ""),
    FLAG(In_Private_Part, 45, "any", "any", ""),
    FLAG(Has_Alignment_Clause, 46, "any", "any", ""),
    FLAG(Has_Exit, 47, "any", "any", ""),
    FLAG(In_Package_Body, 48, "any", "any", ""),
    FLAG(Reachable, 49, "any", "any", ""),
    FLAG(Needs_Discr_Check, 50, "any", "2", ""),
    FLAG(Is_Packed, 51, "any", "any", "base read; base only"),
    FLAG(Is_Entry_Formal, 52, "any", "any", ""),
    FLAG(Is_Private_Descendant, 53, "any", "any", ""),
    FLAG(Return_Present, 54, "any", "any", ""),
    FLAG(Is_Tagged_Type, 55, "any", "any", ""),
    FLAG(Has_Homonym, 56, "any", "any", ""),
    FLAG(Is_Private, 57, "any", "any", ""),
    FLAG(Non_Binary_Modulus, 58, "17-18", "17", "base read"),
    FLAG(Is_Preelaborated, 59, "any", "any", ""),
    FLAG(Is_Shared_Passive, 60, "any", "any", ""),
    FLAG(Is_Remote_Types, 61, "any", "any", ""),
    FLAG(Is_Remote_Call_Interface, 62, "any", "any", ""),
    FLAG(Is_Character_Type, 63, "any", "any", ""),
    FLAG(Is_Intrinsic_Subprogram, 64, "any", "any", ""),
    FLAG(Has_Record_Rep_Clause, 65, "38-43", "38-43", ""),
    FLAG(Has_Enumeration_Rep_Clause, 66, "13-14", "13-14", ""),
    FLAG(Has_Small_Clause, 67, "any", "any", ""),
    FLAG(Has_Component_Size_Clause, 68, "32-37", "32-37", "base read; base only"),
    FLAG(Is_Access_Constant, 69, "25-31", "25-31", ""),
    FLAG(Is_First_Subtype, 70, "any", "any", ""),
    FLAG(Has_Completion_In_Body, 71, "13-55", "49", ""),
    FLAG(Has_Unknown_Discriminants, 72, "13-55", "13-55", ""),
    FLAG(Is_Child_Unit, 73, "any", "any", ""),
    FLAG(Is_CPP_Class, 74, "any", "any", ""),
    FLAG(Has_Non_Standard_Rep, 75, "any", "any", "base read; base only"),
    FLAG(Is_Constructor, 76, "any", "any", ""),
    FLAG(Is_Destructor, 77, "any", "any", ""),
    FLAG(Is_Tag, 78, "entity node", "entity node", ""),
    FLAG(Has_All_Calls_Remote, 79, "any", "any", ""),
    FLAG(Is_Constr_Subt_For_U_Nominal, 80, "any", "any", ""),
    FLAG(Is_Asynchronous, 81, "13-55, 59", "13-55, 59", ""),
    FLAG(Has_Machine_Attribute, 82, "any", "any", ""),
    FLAG(Has_Machine_Radix_Clause, 83, "21-22", "21-22", ""),
    FLAG(Machine_Radix_10, 84, "21-22", "21-22", ""),
    FLAG(Is_Atomic, 85, "any", "any", ""),
    FLAG(Has_Atomic_Components, 86, "any", "any", "base read; base only"),
    FLAG(Has_Volatile_Components, 87, "any", "any", "base read; base only"),
    FLAG(Discard_Names, 88, "any", "any", ""),
    FLAG(Is_Interrupt_Handler, 89, "entity node", "entity node", ""),
    FLAG(Returns_By_Ref, 90, "any", "any", ""),
    FLAG(Is_Itype, 91, "any", "any", ""),
    FLAG(Size_Known_At_Compile_Time, 92, "13-55", "13-55", ""),
    FLAG(Is_Declared_In_Package_Body, 93, "any", "any", ""),
    FLAG(Is_Generic_Actual_Type, 94, "13-55", "13-55", ""),
    FLAG(Uses_Sec_Stack, 95, "any", "any", ""),
    FLAG(Warnings_Off, 96, "any", "any", ""),
    FLAG(Is_Controlling_Formal, 97, "6-8", "6-8", ""),
    FLAG(Has_Controlling_Result, 98, "any", "any", ""),
    FLAG(Is_Exported, 99, "any", "any", ""),
    FLAG(Has_Specified_Layout, 100, "13-55", "13-55", ""),
    FLAG(Has_Nested_Block_With_Handler, 101, "any", "any", ""),
    FLAG(Is_Called, 102, "57, 59", "57, 59", ""),
    FLAG(Is_Completely_Hidden, 103, "any", "any", ""),
    FLAG(Address_Taken, 104, "any", "any", ""),
    FLAG(Suppress_Init_Proc, 105, "any", "any", ""),
    FLAG(Is_Limited_Composite, 106, "13-55", "13-55", ""),
    FLAG(Is_Private_Composite, 107, "13-55", "13-55", ""),
    FLAG(Default_Expressions_Processed, 108, "any", "any", ""),
    FLAG(Is_Non_Static_Subtype, 109, "13-55", "13-55", ""),
    FLAG(Has_External_Tag_Rep_Clause, 110, "any", "any",
         "getter and setter require Is_Tagged_Type"),
    FLAG(Is_Formal_Subprogram, 111, "any", "any", ""),
    FLAG(Is_Renaming_Of_Object, 112, "any", "any", ""),
    FLAG(No_Return, 113, "59, 67", "59, 67", ""),
    FLAG(Has_Pending_Instantiations, 114, "any", "any", ""),
    FLAG(Not_Assigned, 115, "any", "any", ""),
    FLAG(Is_Visible_Child_Unit, 116, "any", "any", "getter and setter require Is_Child_Unit"),
    FLAG(Is_Unchecked_Union, 117, "any", "any", "base only"),
    FLAG(Is_For_Access_Subtype, 118, "41, 45", "41, 45", ""),
    FLAG(Has_Convention_Pragma, 119, "any", "any", ""),
    FLAG(Has_Primitive_Operations, 120, "13-55", "13-55", "base read; base only"),
    FLAG(Has_Pragma_Pack, 121, "32-43", "32-43", "base read; base only"),
    FLAG(Is_Bit_Packed, 122, "32-37", "32-37", "base read; base only"),
    FLAG(Is_Left_Justified_Modular, 123, "any", "any", ""),
    FLAG(Has_Interrupt_Handler, 124, "any", "52", "base read"),
};
#undef FIELD
#undef FLAG

// What a column accepts.
struct Acceptance {
  // Any accepts every node id, including a plain identifier. Entity_Node accepts any defining
  // node. Listed accepts only entities whose kind bit is set.
  enum { Any, Entity_Node, Listed } Mode;
  // Bit K stands for entity kind K. It is used only in Listed mode.
  std::bitset<Kind_Count> Kinds;
  // For entities, Any and Entity_Node both accept every kind. Only a Listed column narrows the
  // kinds.
  bool Accepts_Kind(int K) const { return Mode != Listed || Kinds[K]; }
};

// Turns a column string into an Acceptance. Any text other than the two keywords is read as a kind
// list.
Acceptance Parse(const std::string &Text) {
  // Exact match only. A keyword with extra spaces would fall through and be parsed as numbers,
  // making std::stoi throw.
  if (Text == "any") return {Acceptance::Any, {}};
  if (Text == "entity node") return {Acceptance::Entity_Node, {}};
  Acceptance A{Acceptance::Listed, {}};
  std::istringstream In(Text);
  std::string Item;
  // getline splits "1, 3, 6-9" into "1", " 3" and " 6-9". std::stoi skips the leading blank of
  // each item.
  while (std::getline(In, Item, ',')) {
    // For " 6-9", Dash is 2, First is stoi(" 6") = 6, Last is stoi("9") = 9, and bits 6 to 9 are
    // set. Without a dash, substr(0, npos) takes the whole item and First equals Last.
    size_t Dash = Item.find('-');
    int First = std::stoi(Item.substr(0, Dash));
    int Last = Dash == std::string::npos ? First : std::stoi(Item.substr(Dash + 1));
    // bitset::set throws std::out_of_range for a number above 75, so a mistyped kind makes the
    // test fail loudly.
    for (int K = First; K <= Last; K++)
      A.Kinds.set(K);
  }
  return A;
}

// The notes of a row, each recognised.
struct Notes {
  // One boolean per note item that Parse_Notes recognises. Rows with empty notes leave all of them
  // false.
  bool Tagged = false, Protected_Component = false, Child_Unit = false, Is_Tag = false,
       DTC_Entity = false, Concurrent_Value = false, Record_Scope = false, Base_Read = false,
       Base_Only = false;
};

// Splits Notes on "; ". For "base read; base only", End is 9, so Item is "base read" and Start
// moves to 11. The next find returns npos, so the rest, "base only", is taken and Start jumps to
// the end.
Notes Parse_Notes(const Row &R) {
  Notes N;
  std::string Text = R.Notes;
  size_t Start = 0;
  // Empty notes never enter the loop and give all-false Notes.
  while (Start < Text.size()) {
    size_t End = Text.find("; ", Start);
    // When End is npos, npos is passed as the length, so substr takes everything from Start to the
    // end.
    std::string Item = Text.substr(Start, End == std::string::npos ? End : End - Start);
    Start = End == std::string::npos ? Text.size() : End + 2;
    // Each comparison is exact, including capitals, so a note must be copied word for word to be
    // recognised.
    if (Item == "getter and setter require Is_Tagged_Type")
      N.Tagged = true;
    else if (Item == "getter and setter require Is_Protected_Component")
      N.Protected_Component = true;
    else if (Item == "getter and setter require Is_Child_Unit")
      N.Child_Unit = true;
    else if (Item == "getter also requires Is_Tag")
      N.Is_Tag = true;
    else if (Item == "getter also requires DTC_Entity to be present")
      N.DTC_Entity = true;
    else if (Item == "setter also requires the value to be an entity of a kind in 50-53")
      N.Concurrent_Value = true;
    else if (Item == "setter also requires the Scope of the component to have a kind in 38-43")
      N.Record_Scope = true;
    else if (Item == "base read")
      N.Base_Read = true;
    else if (Item == "base only")
      N.Base_Only = true;
    else if (Item.rfind("shares Field14 with ", 0) != 0)
      ADD_FAILURE() << R.Name << ": unrecognised note " << Item;
  }
  // A "shares Field14 with ..." note is accepted without setting anything. Any other unknown item
  // records a non-fatal failure naming the row and parsing continues.
  return N;
}

// The checked numbered accessors, to see which slot an attribute uses.
struct Slot_Access {
  // Reads a numbered slot directly through Atree. Values are set up and inspected with these so
  // that the Einfo accessor under test is not used to check itself.
  int32_t (*Get)(Node_Id);
  void (*Set)(Node_Id, int32_t);
};
// Indexed by field number. Entries 0 to 5 stay value-initialized with null pointers, so only field
// numbers 6 to 22 can be used.
const std::vector<Slot_Access> Field_Slots = [] {
  std::vector<Slot_Access> T(23);
// Takes the addresses of Atree::FieldF and Set_FieldF for field number F.
#define SLOT(F) T[F] = {&Atree::Field##F, &Atree::Set_Field##F};
  SLOT(6)
  SLOT(7)
  SLOT(8)
  SLOT(9)
  SLOT(10) SLOT(11) SLOT(12) SLOT(13) SLOT(14) SLOT(15) SLOT(16) SLOT(17) SLOT(18) SLOT(19) SLOT(20)
      SLOT(21) SLOT(22)
#undef SLOT
          return T;
}();
// Indexed by flag number, 0 to 128. Each flag defined in atree_flags.def gets a pair of
// captureless lambdas, which convert to the plain function pointers of Slot_Access. Numbers not in
// the file keep null pointers.
const std::vector<Slot_Access> Flag_Slots = [] {
  std::vector<Slot_Access> T(129);
// X-macro: atree_flags.def expands ATREE_FLAG once per flag. Only the Number argument is used
// here. The lambdas turn the bool flag into 0 or 1 and any nonzero value into true.
#define ATREE_FLAG(Number, Slot, Byte, Bit, Test)                                                  \
  T[Number] = {[](Node_Id N) -> int32_t { return Atree::Flag##Number(N); },                        \
               [](Node_Id N, int32_t V) { Atree::Set_Flag##Number(N, V != 0); }};
#include "tree/atree_flags.def"
  // The tables are built once at static initialization, before any test runs.
  return T;
}();

int32_t Slot(const Row &R, Node_Id N) {
  // Raw read of the row's slot: the field table for field rows, the flag table for flag rows, at
  // R.Number.
  return (R.Is_Flag ? Flag_Slots : Field_Slots)[R.Number].Get(N);
}
// Raw write to the row's slot. It bypasses every kind and note check of the Einfo setter.
void Set_Slot(const Row &R, Node_Id N, int32_t V) {
  (R.Is_Flag ? Flag_Slots : Field_Slots)[R.Number].Set(N, V);
}

// Sets up E so that the further checks of the notes hold; a component's
// Scope is made a protected type or a record type as the notes want.
void Satisfy_Notes(Entity_Id E, const Notes &N) {
  // Flag55 is the slot of Is_Tagged_Type in Rows. Writing it raw avoids Set_Is_Tagged_Type's own
  // checks.
  if (N.Tagged) Atree::Set_Flag55(E, true);
  // Flag73 is the slot of Is_Child_Unit in Rows.
  if (N.Child_Unit) Atree::Set_Flag73(E, true);
  // Flag78 is the slot of Is_Tag in Rows. DT_Entry_Count's getter needs it.
  if (N.Is_Tag) Atree::Set_Flag78(E, true);
  // Field 16 is DTC_Entity's slot. Storing any entity there makes DTC_Entity present for
  // DT_Position's getter.
  if (N.DTC_Entity) Atree::Set_Node16(E, New_Entity(E_COMPONENT));
  // A protected-type Scope makes an E_COMPONENT a protected component. For other kinds,
  // Notes_Allow still expects refusal.
  if (N.Protected_Component) Set_Scope(E, New_Type(E_PROTECTED_TYPE));
  // A record-type Scope meets the check of Set_Discriminant_Checking_Func, which wants a Scope of
  // kind 38–43.
  if (N.Record_Scope) Set_Scope(E, New_Type(E_RECORD_TYPE));
}

// A value the setter must accept.
int32_t Value_For(const Row &R, const Notes &N) {
  if (R.Is_Flag) return 1;
  // Set_Corresponding_Concurrent_Type wants an entity of kind 50–53 as its value, so a fresh task
  // type (kind 50) is passed instead of a plain number.
  if (N.Concurrent_Value) return New_Type(E_TASK_TYPE);
  return 123'456;
}

// Only a component can be a protected component or have a record scope.
bool Notes_Allow(const Notes &N, int K) {
  // Both notes depend on the entity being a component (kind 2). For every other kind the accessors
  // must refuse, even when the column says "any".
  return !(N.Protected_Component || N.Record_Scope) || K == 2;
}

// Fixes the table at 212 rows, so adding or dropping a row must also change the number. Duplicate
// names are reported one by one, because std::set::insert returns false for a repeat.
TEST_F(Fresh_Entities, EveryAttributeIsTranscribed) {
  EXPECT_EQ(std::size(Rows), 212u);
  std::set<std::string> Names;
  for (const Row &R : Rows)
    EXPECT_TRUE(Names.insert(R.Name).second) << R.Name;
}

// Each getter and setter accepts exactly the kinds of its column, and reads
// and writes its own numbered slot.
TEST_F(Fresh_Entities, AccessorsAcceptTheirKindsAndUseTheirSlot) {
  // Each row is checked against all 76 kinds. The column strings and notes are parsed once per
  // row.
  for (const Row &R : Rows) {
    Notes N = Parse_Notes(R);
    Acceptance Get = Parse(R.Getter), Set = Parse(R.Setter);
    for (int K = 0; K < Kind_Count; K++) {
      Entity_Kind Kind = static_cast<Entity_Kind>(K);
      // A fresh entity per kind and row, so slot values from earlier iterations cannot leak into
      // this one.
      Entity_Id E = New_Type(Kind);
      // Set up before either accessor is called, so only the kind column decides acceptance, apart
      // from the component-only notes.
      Satisfy_Notes(E, N);
      if (Get.Accepts_Kind(K) && Notes_Allow(N, K)) {
        // Writes the slot raw and expects the getter to return the same value. This proves the
        // getter reads slot R.Number.
        Set_Slot(R, E, R.Is_Flag ? 1 : 777);
        EXPECT_EQ(R.Get(E), R.Is_Flag ? 1 : 777) << R.Name << " of kind " << K;
        // Resets the slot to 0 so the setter checks below start from a known value. A refused
        // setter must leave that 0 untouched.
        Set_Slot(R, E, 0);
      } else {
        EXPECT_ASSERT_FAILURE(R.Get(E)) << R.Name << " of kind " << K;
      }
      // The value is created even when refusal is expected, so a refused setter is also checked
      // not to write.
      int32_t V = Value_For(R, N);
      if (Set.Accepts_Kind(K) && Notes_Allow(N, K)) {
        EXPECT_NO_THROW(R.Set(E, V)) << "Set_" << R.Name << " of kind " << K;
        // Reading the slot raw, rather than through the getter, proves the setter writes slot
        // R.Number even when its getter accepts fewer kinds.
        EXPECT_EQ(Slot(R, E), V) << "Set_" << R.Name << " of kind " << K;
      } else {
        EXPECT_ASSERT_FAILURE(R.Set(E, V)) << "Set_" << R.Name << " of kind " << K;
        // A setter that asserts must not have written its slot first.
        EXPECT_EQ(Slot(R, E), 0) << "refused Set_" << R.Name << " changed its slot";
      }
    }
  }
}

// Nodes that are not entities: only Flag4 .. Flag18 can be reached on them,
// by the rows that accept any node (an identifier) or any defining node.
TEST_F(Fresh_Entities, AccessorsOnNodesThatAreNotEntities) {
  // Holds a valid id that is not a defining node.
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  // A defining node that is not an entity of any kind, from the fixture. It can reach the
  // accessors whose column is "any" or "entity node".
  Node_Id Bare = New_Bare_Defining_Node();
  // One past the last allocated node id, so every accessor must reject it as not a node.
  Node_Id Beyond = Atree::Last_Node_Id() + 1;
  for (const Row &R : Rows) {
    struct Probe {
      const char *Column;
      Acceptance A;
      bool Is_Getter;
    } Probes[] = {{R.Getter, Parse(R.Getter), true}, {R.Setter, Parse(R.Setter), false}};
    for (const Probe &P : Probes) {
      // Only flag rows numbered 18 or less are expected to reach a non-entity. Every field row and
      // every higher flag must refuse both nodes. For example, Is_Frozen (flag 4, getter "any",
      // setter "entity node") reads an identifier but can only be set on a defining node.
      bool In_Node_Slot = R.Is_Flag && R.Number <= 18;
      // The identifier passes only a column of mode Any.
      bool Ident_OK = In_Node_Slot && P.A.Mode == Acceptance::Any;
      // The defining node passes Any and Entity_Node columns, but never a Listed one.
      bool Bare_OK = In_Node_Slot && P.A.Mode != Acceptance::Listed;
      // The setter is probed with 1, so a flag that is wrongly accepted is actually written, not
      // just cleared.
      auto Call = [&](Node_Id N) { P.Is_Getter ? (void)R.Get(N) : R.Set(N, 1); };
      std::string What = std::string(P.Is_Getter ? "" : "Set_") + R.Name;
      if (Ident_OK)
        EXPECT_NO_THROW(Call(Ident)) << What;
      else
        EXPECT_ASSERT_FAILURE(Call(Ident)) << What;
      if (Bare_OK)
        EXPECT_NO_THROW(Call(Bare)) << What;
      else
        EXPECT_ASSERT_FAILURE(Call(Bare)) << What;
      // Every row, getter and setter alike, must reject an id beyond the allocated nodes.
      EXPECT_ASSERT_FAILURE(Call(Beyond)) << What;
      // A negative id must also be rejected.
      EXPECT_ASSERT_FAILURE(Call(-1)) << What;
    }
  }
}

// On a subtype (and an incomplete type with an Etype), getters marked base
// read return the base type's value and the others the subtype's own;
// setters marked base only refuse it and the others write the subtype's own
// slot.
TEST_F(Fresh_Entities, BaseTypeAttributes) {
  // Kind 49 is added because Base_Type follows its Etype like a subtype's.
  std::vector<int> Kinds(std::begin(Subtype_Kinds), std::end(Subtype_Kinds));
  Kinds.push_back(49);
  for (const Row &R : Rows) {
    Notes N = Parse_Notes(R);
    Acceptance Get = Parse(R.Getter), Set = Parse(R.Setter);
    // For flags the base holds 1 and the subtype 0. For fields the values are 1111 and 2222. A
    // getter that reads the wrong entity therefore always gives the other value.
    int32_t On_Base = R.Is_Flag ? 1 : 1111, On_Subtype = R.Is_Flag ? 0 : 2222;
    for (int K : Kinds) {
      // Rows that need a component are skipped, since no subtype kind is a component.
      if (!Notes_Allow(N, K)) continue;
      Entity_Kind Kind = static_cast<Entity_Kind>(K);
      // The base is always a record type, whatever K is. The test relies on Base_Type following
      // Etype alone, not on the two kinds matching.
      Entity_Id Base = New_Type(E_RECORD_TYPE);
      Entity_Id Sub = New_Subtype(Kind, Base);
      Satisfy_Notes(Sub, N);
      Set_Slot(R, Base, On_Base);
      // Both slots are written raw, so the getter under test is not used to set up its own
      // expectation.
      Set_Slot(R, Sub, On_Subtype);
      if (Get.Accepts_Kind(K)) {
        // A base-read getter must return the base's value through Etype. Every other getter must
        // return the subtype's own value.
        EXPECT_EQ(R.Get(Sub), N.Base_Read ? On_Base : On_Subtype) << R.Name << " of kind " << K;
      }
      if (Set.Accepts_Kind(K)) {
        int32_t V = Value_For(R, N);
        if (N.Base_Only) {
          // A base-only setter must assert on a subtype and leave its slot at On_Subtype.
          EXPECT_ASSERT_FAILURE(R.Set(Sub, V)) << "Set_" << R.Name << " of kind " << K;
          EXPECT_EQ(Slot(R, Sub), On_Subtype) << "Set_" << R.Name << " of kind " << K;
        } else {
          // A setter without the base-only note writes the subtype's own slot, not the base's.
          R.Set(Sub, V);
          EXPECT_EQ(Slot(R, Sub), V) << "Set_" << R.Name << " of kind " << K;
        }
        // No setter may touch the base type's slot through a subtype, whether the call was
        // accepted or refused.
        EXPECT_EQ(Slot(R, Base), On_Base) << "Set_" << R.Name << " wrote the base type";
      }
    }
  }
}

// A subtype whose Etype is missing has no base type to read from.
TEST_F(Fresh_Entities, BaseReadOfASubtypeWithoutEtypeIsRefused) {
  // An array subtype with no Etype. Base-read getters have no base type to follow from it.
  Entity_Id Sub = New_Entity(E_ARRAY_SUBTYPE);
  // Component_Size is base read, so with no Etype it asserts.
  EXPECT_ASSERT_FAILURE(Einfo::Component_Size(Sub));
  // Is_Packed is also base read, so it asserts the same way.
  EXPECT_ASSERT_FAILURE(Einfo::Is_Packed(Sub));
  // Packed_Array_Type reads the subtype's own slot and accepts kind 33, so the missing Etype does
  // not matter.
  EXPECT_NO_THROW(Einfo::Packed_Array_Type(Sub));
}

// The flag printout names each flag attribute by its own flag number.
TEST_F(Fresh_Entities, EachFlagIsPrintedUnderItsName) {
  // Field rows are skipped, since only flags appear in the flag printout.
  for (const Row &R : Rows) {
    if (!R.Is_Flag) continue;
    // A fresh E_VOID entity with exactly one raw flag set.
    Entity_Id E = New_Entity(E_VOID);
    Set_Slot(R, E, 1);
    // Expects exactly one line, "> Name = True". Flags left clear are not printed, and the prefix
    // argument starts the line.
    EXPECT_EQ(Test_Support::Capture_Stdout([&] { Einfo::Write_Entity_Flags(E, "> "); }),
              std::string("> ") + R.Name + " = True\n");
  }
}

// ---------------------------------------------------------------------------
// The further checks of the notes, where the kind alone would pass.

TEST_F(Fresh_Entities, FurtherChecksRefuseWhatTheKindAllows) {
  // Each case pairs an accessor with a kind its column accepts, on an entity lacking the extra
  // condition of its note. Untagged means Flag55 is left clear, non-child means Flag73 is clear,
  // and so on.
  struct Case {
    const char *What;
    void (*Call)(Entity_Id);
    Entity_Kind Kind;
  } Cases[] = {
      {"Access_Disp_Table untagged", [](Entity_Id E) { Einfo::Access_Disp_Table(E); },
       E_RECORD_TYPE},
      {"Set_Access_Disp_Table untagged", [](Entity_Id E) { Einfo::Set_Access_Disp_Table(E, 5); },
       E_RECORD_TYPE},
      {"Primitive_Operations untagged", [](Entity_Id E) { Einfo::Primitive_Operations(E); },
       E_RECORD_TYPE},
      {"Set_Primitive_Operations untagged",
       [](Entity_Id E) { Einfo::Set_Primitive_Operations(E, 5); }, E_RECORD_TYPE},
      {"Has_External_Tag_Rep_Clause untagged",
       [](Entity_Id E) { Einfo::Has_External_Tag_Rep_Clause(E); }, E_RECORD_TYPE},
      {"Set_Has_External_Tag_Rep_Clause untagged",
       [](Entity_Id E) { Einfo::Set_Has_External_Tag_Rep_Clause(E, true); }, E_RECORD_TYPE},
      {"DT_Entry_Count of a non-tag", [](Entity_Id E) { Einfo::DT_Entry_Count(E); }, E_COMPONENT},
      {"DT_Position without DTC_Entity", [](Entity_Id E) { Einfo::DT_Position(E); }, E_FUNCTION},
      {"Prival of a record component", [](Entity_Id E) { Einfo::Prival(E); }, E_COMPONENT},
      {"Set_Prival of a record component", [](Entity_Id E) { Einfo::Set_Prival(E, 5); },
       E_COMPONENT},
      {"Protected_Operation of a record component",
       [](Entity_Id E) { Einfo::Protected_Operation(E); }, E_COMPONENT},
      {"Set_Protected_Operation of a record component",
       [](Entity_Id E) { Einfo::Set_Protected_Operation(E, 5); }, E_COMPONENT},
      {"Is_Visible_Child_Unit of a non-child", [](Entity_Id E) { Einfo::Is_Visible_Child_Unit(E); },
       E_PACKAGE},
      {"Set_Is_Visible_Child_Unit of a non-child",
       [](Entity_Id E) { Einfo::Set_Is_Visible_Child_Unit(E, true); }, E_PACKAGE},
  };
  // Every entity is built fresh, with no raw flags or fields set beyond the Scope below.
  for (const Case &C : Cases) {
    Entity_Id E = New_Type(C.Kind);
    // A record Scope makes a component a non-protected component, so the Prival and
    // Protected_Operation cases fail on Is_Protected_Component rather than on a missing Scope. It
    // is also set on the other cases, where it plays no part.
    Set_Scope(E, New_Type(E_RECORD_TYPE));
    EXPECT_ASSERT_FAILURE(C.Call(E)) << C.What;
  }
  // The setters of DT_Entry_Count and DT_Position make no further check.
  Entity_Id Component = New_Entity(E_COMPONENT);
  // Set_DT_Entry_Count accepts a component that is not a tag, unlike its getter, and takes a Uint
  // built by From_Int.
  EXPECT_NO_THROW(Einfo::Set_DT_Entry_Count(Component, Uintp::From_Int(3)));
  Entity_Id Function = New_Entity(E_FUNCTION);
  // Set_DT_Position accepts a function that has no DTC_Entity.
  EXPECT_NO_THROW(Einfo::Set_DT_Position(Function, Uintp::From_Int(3)));
}

TEST_F(Fresh_Entities, CorrespondingConcurrentTypeMustBeAConcurrentType) {
  // Kind 40 is the only kind the Corresponding_Concurrent_Type column allows, so only the value
  // check is exercised.
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  // The refused values are Empty, a non-entity node, and entities of kinds outside 50–53: record,
  // limited, subprogram type and task body.
  for (Node_Id Value : {Empty, Ident, New_Type(E_RECORD_TYPE), New_Type(E_LIMITED_TYPE),
                        New_Type(E_SUBPROGRAM_TYPE), New_Type(E_TASK_BODY)}) {
    // The value is streamed into the message to tell the cases apart.
    EXPECT_ASSERT_FAILURE(Einfo::Set_Corresponding_Concurrent_Type(Record, Value)) << Value;
    // Field7 stays Empty after every refused value. The refusals all run before any accepted
    // write.
    EXPECT_EQ(Atree::Field7(Record), Empty);
  }
  // All four concurrent kinds 50–53 are accepted, and the getter returns each value just stored.
  for (Entity_Kind K : {E_TASK_TYPE, E_TASK_SUBTYPE, E_PROTECTED_TYPE, E_PROTECTED_SUBTYPE}) {
    Entity_Id Value = New_Type(K);
    Einfo::Set_Corresponding_Concurrent_Type(Record, Value);
    EXPECT_EQ(Einfo::Corresponding_Concurrent_Type(Record), Value);
  }
}

// A component's Scope is given each of the 76 kinds in turn. Only record kinds 38–43 let the
// setter run.
TEST_F(Fresh_Entities, DiscriminantCheckingFuncNeedsARecordScope) {
  for (int K = 0; K < Kind_Count; K++) {
    Entity_Id Component = New_Entity(E_COMPONENT);
    Set_Scope(Component, New_Type(static_cast<Entity_Kind>(K)));
    if (K >= 38 && K <= 43)
      EXPECT_NO_THROW(Einfo::Set_Discriminant_Checking_Func(Component, 9)) << K;
    else
      EXPECT_ASSERT_FAILURE(Einfo::Set_Discriminant_Checking_Func(Component, 9)) << K;
  }
  // A component with no Scope at all is also refused.
  EXPECT_ASSERT_FAILURE(Einfo::Set_Discriminant_Checking_Func(New_Entity(E_COMPONENT), 9));
}

// ---------------------------------------------------------------------------
// Getters and setters that accept different kinds.

TEST_F(Fresh_Entities, DocumentedAsymmetries) {
  // The Equivalent_Type setter's column includes kind 38 but the getter's does not.
  Entity_Id Class_Wide = New_Type(E_CLASS_WIDE_TYPE);
  Entity_Id Equivalent = New_Type(E_RECORD_TYPE);
  Einfo::Set_Equivalent_Type(Class_Wide, Equivalent);
  EXPECT_ASSERT_FAILURE(Einfo::Equivalent_Type(Class_Wide));
  // The raw Field7 shows the setter stored the value the getter will not return.
  EXPECT_EQ(Atree::Field7(Class_Wide), Equivalent);

  // Is_Statically_Allocated can be set on an exception (kind 64) but read only for kinds 1 and 3.
  Entity_Id Exception = New_Entity(E_EXCEPTION);
  Einfo::Set_Is_Statically_Allocated(Exception, true);
  EXPECT_ASSERT_FAILURE(Einfo::Is_Statically_Allocated(Exception));

  // Has_Completion_In_Body reads on any type kind 13–55 but sets only on kind 49.
  Entity_Id Incomplete = New_Entity(E_INCOMPLETE_TYPE);
  Einfo::Set_Has_Completion_In_Body(Incomplete, true);
  EXPECT_TRUE(Einfo::Has_Completion_In_Body(Incomplete));
  Entity_Id Record = New_Type(E_RECORD_TYPE);
  // A fresh record type reads false, so the getter accepts it even though the setter below refuses
  // it.
  EXPECT_FALSE(Einfo::Has_Completion_In_Body(Record));
  EXPECT_ASSERT_FAILURE(Einfo::Set_Has_Completion_In_Body(Record, true));

  // Has_Interrupt_Handler: read from the base type, set on a protected type
  // without a base-type check.
  Entity_Id Protected = New_Type(E_PROTECTED_TYPE);
  // Kind 53 is outside the setter's column, which lists only 52.
  Entity_Id Protected_Sub = New_Subtype(E_PROTECTED_SUBTYPE, Protected);
  Einfo::Set_Has_Interrupt_Handler(Protected, true);
  // The getter is base read, so the subtype reports the flag set on its base type.
  EXPECT_TRUE(Einfo::Has_Interrupt_Handler(Protected_Sub));
  EXPECT_ASSERT_FAILURE(Einfo::Set_Has_Interrupt_Handler(Protected_Sub, false));
  // A kind-52 entity whose Etype is a protected subtype.
  Entity_Id Odd = New_Subtype(E_PROTECTED_TYPE, Protected_Sub); // not its own base type
  // The setter checks only that the kind is 52, so it accepts this entity whatever its Etype.
  EXPECT_NO_THROW(Einfo::Set_Has_Interrupt_Handler(Odd, true));

  // Is_Unchecked_Union: read from the entity itself, set only on a base type.
  Entity_Id Union = New_Type(E_RECORD_TYPE);
  // A record subtype of a record type whose flag is set.
  Entity_Id Union_Sub = New_Subtype(E_RECORD_SUBTYPE, Union);
  Einfo::Set_Is_Unchecked_Union(Union, true);
  // The getter is not base read, so the subtype reads its own clear flag.
  EXPECT_FALSE(Einfo::Is_Unchecked_Union(Union_Sub));
  // The setter is base only, so it refuses a subtype even though kind 41 is within "any".
  EXPECT_ASSERT_FAILURE(Einfo::Set_Is_Unchecked_Union(Union_Sub, true));

  // Modulus and Non_Binary_Modulus: read through a subtype, set only on the
  // modular type.
  Entity_Id Modular = New_Type(E_MODULAR_INTEGER_TYPE);
  Entity_Id Modular_Sub = New_Subtype(E_MODULAR_INTEGER_SUBTYPE, Modular);
  Einfo::Set_Modulus(Modular, Uintp::From_Int(10));
  Einfo::Set_Non_Binary_Modulus(Modular, true);
  // Modulus lives in field 9 as a Uint, so the expected value is read raw with Uint9 from the
  // modular type.
  EXPECT_EQ(Einfo::Modulus(Modular_Sub), Atree::Uint9(Modular));
  EXPECT_TRUE(Einfo::Non_Binary_Modulus(Modular_Sub));
  // Kind 18 is refused by the setter's kind list, not by a base-type check.
  EXPECT_ASSERT_FAILURE(Einfo::Set_Modulus(Modular_Sub, Uintp::From_Int(10)));
  EXPECT_ASSERT_FAILURE(Einfo::Set_Non_Binary_Modulus(Modular_Sub, true));

  // A new E_VOID entity answers the getters that accept any entity with its
  // fresh slots and refuses those that list kinds.
  Entity_Id Void = New_Entity(E_VOID);
  // Esize accepts any entity, and the fresh slot reads as 0.
  EXPECT_EQ(Einfo::Esize(Void), 0);
  // Is_Public accepts any defining node and reads false here.
  EXPECT_FALSE(Einfo::Is_Public(Void));
  // RM_Size lists kinds 13–22, so kind 0 is refused.
  EXPECT_ASSERT_FAILURE(Einfo::RM_Size(Void));
}

// Flags 4 to 18 sit in the part of a node that every node kind has, which is why these accessors
// can be tested on an identifier.
TEST_F(Fresh_Entities, FlagsInTheNodeSlot) {
  // Is_Frozen is read from any node; the flags for defining nodes refuse an
  // identifier although its id is valid.
  Node_Id Ident = Atree::New_Node(N_IDENTIFIER, No_Location);
  // The Is_Frozen getter column is "any", so an identifier reads its clear flag without an
  // assertion.
  EXPECT_FALSE(Einfo::Is_Frozen(Ident));
  // The Is_Frozen setter column is "entity node", so the identifier is refused.
  EXPECT_ASSERT_FAILURE(Einfo::Set_Is_Frozen(Ident, true));
  // Has_Discriminants wants a defining node for both getter and setter.
  EXPECT_ASSERT_FAILURE(Einfo::Has_Discriminants(Ident));
  // Is_Constrained also wants a defining node, so the identifier is refused.
  EXPECT_ASSERT_FAILURE(Einfo::Is_Constrained(Ident));
  Entity_Id E = New_Entity(E_RECORD_TYPE);
  Einfo::Set_Is_Constrained(E, true);
  // Is_Constrained is stored in Flag12, which the raw read confirms after a set through Einfo.
  EXPECT_TRUE(Atree::Flag12(E));
}

} // namespace
