// The entity printout: the listing of one entity, its set flags and the
// labels of its numbered fields.
#include "einfo_fixture.h"
#include "support/capture.h"

#include <gtest/gtest.h>
#include <string>

using namespace Einfo_Test;
using namespace Einfo;
using Test_Support::Capture_Stdout;

namespace {

using Printout = Fresh_Entities;

// Node ids appear in the listings as plain decimal numbers, so expected text is built from the
// same conversion.
std::string Id(Node_Id N) { return std::to_string(N); }

// Captures everything Write_Entity_Info prints for E with the prefix "P"; most listing lines start
// with that prefix, but the Bounds line in DiscreteTypes shows it is not applied to every line.
std::string Info(Entity_Id E) {
  return Capture_Stdout([&] { Write_Entity_Info(E, "P"); });
}
// With the prefix ">" each set flag prints as one line of the form ">Flag_Name = True", and an
// entity with no such flags prints nothing.
std::string Flags(Entity_Id E) {
  return Capture_Stdout([&] { Write_Entity_Flags(E, ">"); });
}

// The five lines that every listing starts with, for an entity named Name
// whose Etype is Type (named Type_Name) and whose Scope is Empty.
std::string Head(Entity_Id E, const std::string &Name, const std::string &Kind_Line, Entity_Id Type,
                 const std::string &Type_Name) {
  // The listing opens with an empty line, and the Name line carries the entity's id on both sides
  // of its name. The Type line ends in a space after the type's name, and an Empty scope prints as
  // "0" followed by two spaces.
  return "\nPName " + Id(E) + " " + Name + " " + Id(E) + "\n" + "P   Kind    " + Kind_Line + "\n" +
         "P   Type    " + Id(Type) + " " + Type_Name + " \n" + "P   Scope   0  \n";
}

// An integer type without a Scalar_Range still gets a Bounds line, which reads "Id = Empty".
TEST_F(Printout, DiscreteTypes) {
  Entity_Id T = New_Type(E_SIGNED_INTEGER_TYPE, "count");
  EXPECT_EQ(Info(T), Head(T, "count", "SIGNED_INTEGER_TYPE ", T, "count") + "Bounds: Id = Empty\n");

  // The range bounds are bare literal nodes, so the Bounds line shows only their node ids joined
  // by " .. ".
  Node_Id Range = Atree::New_Node(N_RANGE, No_Location);
  Node_Id Low = Atree::New_Node(N_INTEGER_LITERAL, No_Location);
  Node_Id High = Atree::New_Node(N_INTEGER_LITERAL, No_Location);
  Sinfo::Set_Low_Bound(Range, Low);
  Sinfo::Set_High_Bound(Range, High);
  // The Type line of a subtype names its Etype, the base T called count, and not the subtype
  // itself.
  Entity_Id S = New_Subtype(E_ENUMERATION_SUBTYPE, T, "small");
  Set_Scalar_Range(S, Range);
  EXPECT_EQ(Info(S), Head(S, "small", "ENUMERATION_SUBTYPE ", T, "count") +
                         "Bounds: Id = " + Id(Low) + " .. Id = " + Id(High) + "\n");
}

// An array listing adds its component type and one Indices line that walks the index chain from
// First_Index. It prints, in order, each index's Etype, each entry preceded by "P ".
TEST_F(Printout, ArrayTypeWithTwoIndexes) {
  Entity_Id Element = New_Type(E_FLOATING_POINT_TYPE, "elem");
  Entity_Id Rows = New_Type(E_SIGNED_INTEGER_TYPE, "rows");
  Entity_Id Cols = New_Type(E_ENUMERATION_TYPE, "cols");
  Entity_Id Matrix = New_Type(E_ARRAY_TYPE, "matrix");
  Set_Component_Type(Matrix, Element);
  // The index nodes are plain identifiers; only their Etype matters, since that is what the
  // Indices line prints.
  List_Id Indices = Nlists::New_List();
  for (Entity_Id T : {Rows, Cols}) {
    Node_Id I = Atree::New_Node(N_IDENTIFIER, No_Location);
    Set_Etype(I, T);
    Nlists::Append(I, Indices);
  }
  Set_First_Index(Matrix, Nlists::First(Indices));
  EXPECT_EQ(Info(Matrix), Head(Matrix, "matrix", "ARRAY_TYPE ", Matrix, "matrix") +
                              "P   Component Type    " + Id(Element) + " elem \n" +
                              "P   Indices P " + Id(Rows) + " rows P " + Id(Cols) + " cols \n");
}

// An access type adds one line naming its directly designated type.
TEST_F(Printout, AccessTypes) {
  Entity_Id Target = New_Type(E_RECORD_TYPE, "node");
  Entity_Id Link = New_Type(E_GENERAL_ACCESS_TYPE, "link");
  Set_Directly_Designated_Type(Link, Target);
  EXPECT_EQ(Info(Link), Head(Link, "link", "GENERAL_ACCESS_TYPE ", Link, "link") +
                            "P   Directly Designated Type " + Id(Target) + " node \n");
}

// The void type has no name, so the Type line shows an empty name. Overloadable entities get a
// trailing empty line, and when Homonym is set a Homonym line with the homonym's name and id comes
// before it.
TEST_F(Printout, OverloadableEntitiesEndWithAnEmptyLine) {
  Entity_Id Void = New_Type(E_VOID);
  Entity_Id First = New_Entity(E_PROCEDURE, "put");
  Set_Etype(First, Void);
  EXPECT_EQ(Info(First), Head(First, "put", "PROCEDURE ", Void, "") + "\n");
  Entity_Id Second = New_Entity(E_FUNCTION, "put");
  Set_Etype(Second, Void);
  Set_Homonym(Second, First);
  EXPECT_EQ(Info(Second), Head(Second, "put", "FUNCTION ", Void, "") + "   Homonym   put   " +
                              Id(First) + "\n\n");
}

// For a type, the Kind line puts TAGGED before the kind and Depends_On_Private after it.
TEST_F(Printout, TaggedAndPrivateDependentTypes) {
  Entity_Id Record = New_Type(E_RECORD_TYPE, "shape");
  Set_Is_Tagged_Type(Record, true);
  Set_Depends_On_Private(Record, true);
  EXPECT_EQ(Info(Record),
            Head(Record, "shape", "TAGGED RECORD_TYPE Depends_On_Private ", Record, "shape"));
  // Only types are shown as tagged or depending on private types.
  Entity_Id Object = New_Entity(E_VARIABLE, "x");
  Set_Etype(Object, Record);
  // Flag55 and Depends_On_Private are both set on a variable here, yet its Kind line stays plain
  // "VARIABLE ".
  Atree::Set_Flag55(Object, true);
  Set_Depends_On_Private(Object, true);
  EXPECT_EQ(Info(Object), Head(Object, "x", "VARIABLE ", Record, "shape"));
}

// The Scope line names the enclosing record, and a component whose scope is a record type also
// shows its Original_Record_Component.
TEST_F(Printout, Components) {
  Entity_Id Record = New_Type(E_RECORD_TYPE, "point");
  Entity_Id Original = New_Entity(E_COMPONENT, "x");
  Entity_Id Component = New_Entity(E_COMPONENT, "x");
  Set_Original_Record_Component(Component, Original);
  Entity_Id Real = New_Type(E_FLOATING_POINT_TYPE, "real");
  Set_Etype(Component, Real);
  Set_Scope(Component, Record);
  EXPECT_EQ(Info(Component),
            "\nPName " + Id(Component) + " x " + Id(Component) + "\n" + "P   Kind    COMPONENT \n" +
                "P   Type    " + Id(Real) + " real \n" + "P   Scope   " + Id(Record) + " point \n" +
                "P   Original_Record_Component   " + Id(Original) + " x " + Id(Original) + "\n");
  // Outside a record type the original component is not shown.
  Set_Scope(Component, New_Type(E_PROTECTED_TYPE, "guard"));
  // Once the scope is a protected type, the word "Original" appears nowhere in the listing.
  EXPECT_EQ(Info(Component).find("Original"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Flags.

TEST_F(Printout, NoFlagsNoLines) { EXPECT_EQ(Flags(New_Entity(E_RECORD_TYPE)), ""); }

// Setting bit 107 alone is enough to make the Is_Private_Composite line appear.
TEST_F(Printout, PrivateCompositeExactlyWhenItsFlagIsSet) {
  Entity_Id T = New_Entity(E_RECORD_TYPE);
  Atree::Set_Flag107(T, true);
  EXPECT_EQ(Flags(T), ">Is_Private_Composite = True\n");
  // Every other flag set: the line is absent.
  Entity_Id U = New_Entity(E_RECORD_SUBTYPE);
// Each flag listed in atree_flags.def is set on U except number 107. The missing
// Is_Private_Composite line next to a present Is_Limited_Composite line shows the former follows
// bit 107 only.
#define ATREE_FLAG(Number, Slot, Byte, Bit, Test) Atree::Set_Flag##Number(U, Number != 107);
#include "tree/atree_flags.def"
  std::string All = Flags(U);
  EXPECT_EQ(All.find("Is_Private_Composite"), std::string::npos);
  EXPECT_NE(All.find(">Is_Limited_Composite = True\n"), std::string::npos);
}

// Is_Packed on the base does not appear for its subtype, so flags are read from the entity's own
// bits. Flag68 on a variable prints even though its accessor is meant for arrays.
TEST_F(Printout, FlagsAreReadByNumberWithoutChecks) {
  // A subtype shows its own bits, and a kind its accessor refuses still shows.
  Entity_Id Base = New_Type(E_ARRAY_TYPE);
  Entity_Id Sub = New_Subtype(E_ARRAY_SUBTYPE, Base);
  Set_Is_Packed(Base, true);
  EXPECT_EQ(Flags(Sub), "");
  Entity_Id Object = New_Entity(E_VARIABLE);
  Atree::Set_Flag68(Object, true); // Has_Component_Size_Clause, arrays only
  EXPECT_EQ(Flags(Object), ">Has_Component_Size_Clause = True\n");
}

// The expected order puts Has_Convention_Pragma before Has_Controlling_Result and
// Is_Limited_Record before Is_Left_Justified_Modular, so the comparison fixes the printed sequence
// exactly.
TEST_F(Printout, FlagsInTheirOrder) {
  // The order is not quite alphabetical.
  Entity_Id E = New_Entity(E_RECORD_TYPE);
  Set_Has_Controlling_Result(E, true);
  Set_Has_Convention_Pragma(E, true);
  Set_Is_Left_Justified_Modular(E, true);
  Set_Is_Limited_Record(E, true);
  EXPECT_EQ(Flags(E), ">Has_Convention_Pragma = True\n>Has_Controlling_Result = True\n"
                      ">Is_Limited_Record = True\n>Is_Left_Justified_Modular = True\n");
  // A plain identifier is not an entity, and Write_Entity_Flags asserts on it.
  EXPECT_ASSERT_FAILURE(Flags(Atree::New_Node(N_IDENTIFIER, No_Location)));
}

// ---------------------------------------------------------------------------
// Field labels.

std::string Field_Name(void (*Writer)(Entity_Id), Entity_Kind K) {
  // Each call builds a fresh entity of kind K with no fields set, so only the kind decides the
  // printed label.
  Entity_Id E = New_Entity(K);
  return Capture_Stdout([&] { Writer(E); });
}

TEST_F(Printout, FieldLabels) {
  for (int K = 0; K < Entity_Kind_Count; K++) {
    Entity_Kind Kind = static_cast<Entity_Kind>(K);
    EXPECT_EQ(Field_Name(Write_Field18_Name, Kind), "Freeze_Node") << K;
    EXPECT_EQ(Field_Name(Write_Field22_Name, Kind), "Field22??") << K;
  }
  struct Case {
    void (*Writer)(Entity_Id);
    Entity_Kind Kind;
    const char *Label;
  } Cases[] = {
      {Write_Field6_Name, E_VOID, "Field6??"},
      {Write_Field6_Name, E_GENERIC_PROCEDURE, "Interface_Name"},
      {Write_Field7_Name, E_CLASS_WIDE_SUBTYPE, "Equivalent_Type"},
      {Write_Field7_Name, E_CLASS_WIDE_TYPE, "Field7??"},
      {Write_Field7_Name, E_PROCEDURE, "Alias"},
      {Write_Field7_Name, E_ENTRY, "Entry_Parameters_Type"},
      {Write_Field8_Name, E_LOOP, "Scope_Depth"},
      {Write_Field8_Name, E_LABEL, "Field8??"},
      {Write_Field9_Name, E_GENERIC_IN_OUT_PARAMETER, "Actual_Subtype"},
      {Write_Field9_Name, E_GENERIC_IN_PARAMETER, "Field9??"},
      {Write_Field9_Name, E_PROTECTED_BODY, "Object_Ref"},
      {Write_Field10_Name, E_GENERIC_IN_PARAMETER, "Default_Value"},
      {Write_Field10_Name, E_OUT_PARAMETER, "Field10??"},
      {Write_Field11_Name, E_FLOATING_POINT_SUBTYPE, "Ancestor_Subtype"},
      {Write_Field11_Name, E_CONSTANT, "Full_View"},
      {Write_Field12_Name, E_DISCRIMINANT, "Esize"},
      {Write_Field12_Name, E_LOOP_PARAMETER, "Field12??"},
      {Write_Field13_Name, E_ENTRY_FAMILY, "Finalization_Chain_Entity"},
      {Write_Field14_Name, E_GENERIC_PACKAGE, "Generic_Renamings"},
      {Write_Field14_Name, E_ENUMERATION_SUBTYPE, "Field14??"},
      {Write_Field15_Name, E_PROTECTED_TYPE, "Entry_Bodies_Array"},
      {Write_Field16_Name, E_OUT_PARAMETER, "Unset_Reference"},
      {Write_Field17_Name, E_SUBPROGRAM_TYPE, "Class_Wide_Type"},
      {Write_Field19_Name, E_ARRAY_SUBTYPE, "Related_Array_Object"},
      {Write_Field19_Name, E_STRING_TYPE, "Field19??"},
      {Write_Field20_Name, E_ENTRY, "Address_Clause"},
      {Write_Field21_Name, E_SUBPROGRAM_BODY, "Field21??"},
  };
  // On failure the message names the expected label and the kind's number.
  for (const Case &C : Cases)
    EXPECT_EQ(Field_Name(C.Writer, C.Kind), C.Label) << C.Label << " of kind " << C.Kind;
  // The label writers also assert when given a node that is not an entity.
  EXPECT_ASSERT_FAILURE(Write_Field18_Name(Atree::New_Node(N_IDENTIFIER, No_Location)));
}

} // namespace
