// The tree-building helpers: occurrences, conversions, the raise of
// Constraint_Error, and the names the front end makes.
#include "copy_fixture.h"
#include "driver/lib.h"
#include "tree/atree.h"
#include "tree/current_sem_unit.h"
#include "tree/standard_entities.h"
#include "tree/tbuild.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Copy_Test;
using Atree::Kind;
using Sinfo::Entity;
using Sinfo::Etype;

namespace {

// Resets the unit table and makes the main unit current before each test. It makes the main unit
// current again afterwards, so no test leaves another unit current for the next.
struct Tbuild_Test : Einfo_Test::Fresh_Entities {
  void SetUp() override {
    Fresh_Entities::SetUp();
    Lib::Units.Init();
    Sem::Current_Sem_Unit = Main_Unit;
  }
  void TearDown() override {
    Sem::Current_Sem_Unit = Main_Unit;
    Fresh_Entities::TearDown();
  }

  // Makes entry U of the unit table a compilation unit of Item, with its
  // serial counter at Serial.
  static void Add_Unit(Unit_Number U, Node_Id Item, int32_t Serial) {
    // The table is only raised, never cut back, so entries above U made earlier stay.
    if (Lib::Units.Last() < U) Lib::Units.Set_Last(U);
    // Clearing the entry first drops fields left by an earlier call for the same U; the loop over
    // cases reuses entry 1.
    Lib::Units[U] = {};
    Lib::Set_Cunit(U, NC::Make_Compilation_Unit(No_Location, No_List, false, Item, No_List));
    Lib::Units[U].Serial_Number = Serial;
  }
};

TEST_F(Tbuild_Test, OccurrencesOfAnObjectAndOfAType) {
  Entity_Id T = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "t");
  Entity_Id V = Einfo_Test::New_Entity(E_VARIABLE, "v");
  Sinfo::Set_Etype(V, T);
  struct Case {
    Entity_Id E;
    const char *Chars;
    Entity_Id Type;
  };
  // For both the variable and the type entity the expected Etype is T. New_Reference_To makes the
  // same identifier but leaves Etype unset.
  for (const Case &C : {Case{V, "v", T}, Case{T, "t", T}}) {
    SCOPED_TRACE(C.Chars);
    Node_Id N = Tbuild::New_Occurrence_Of(C.E, 55);
    EXPECT_EQ(Kind(N), N_IDENTIFIER);
    EXPECT_EQ(Atree::Sloc(N), 55);
    EXPECT_EQ(Text(Sinfo::Chars(N)), C.Chars);
    EXPECT_EQ(Entity(N), C.E);
    EXPECT_EQ(Etype(N), C.Type);

    Node_Id R = Tbuild::New_Reference_To(C.E, 56);
    EXPECT_EQ(Text(Sinfo::Chars(R)), C.Chars);
    EXPECT_EQ(Entity(R), C.E);
    EXPECT_EQ(Etype(R), Empty);
  }
}

TEST_F(Tbuild_Test, ConvertToSkipsTheConversionOnlyWhenTheTypeIsAlreadyRight) {
  Entity_Id T = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "t");
  Entity_Id U = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "u");

  Node_Id X = Id("x", 90);
  Sinfo::Set_Etype(X, T);
  // X is already of type T, so no conversion is made. The result is X relocated: a new identifier
  // node with the same name.
  Node_Id R = Tbuild::Convert_To(T, X);
  EXPECT_NE(R, X);
  EXPECT_EQ(Kind(R), N_IDENTIFIER);
  EXPECT_EQ(Text(Sinfo::Chars(R)), "x");

  // Another type, or none yet: a conversion, whose three nodes are made in
  // the order operand, subtype mark, conversion.
  for (Entity_Id Typ : {U, Empty}) {
    Node_Id Y = Id("y", 91);
    Sinfo::Set_Etype(Y, Typ);
    // Taking the last node id before the call shows that the conversion makes exactly three nodes,
    // the relocated operand first. The conversion takes the operand's source location 91 and has
    // Conversion_OK false.
    Node_Id Last = Atree::Last_Node_Id();
    Node_Id C = Tbuild::Convert_To(T, Y);
    EXPECT_EQ(Kind(C), N_TYPE_CONVERSION);
    EXPECT_EQ(Atree::Sloc(C), 91);
    EXPECT_EQ(Sinfo::Expression(C), Last + 1);
    EXPECT_EQ(Sinfo::Subtype_Mark(C), Last + 2);
    EXPECT_EQ(C, Last + 3);
    EXPECT_EQ(Text(Sinfo::Chars(Sinfo::Expression(C))), "y");
    EXPECT_EQ(Entity(Sinfo::Subtype_Mark(C)), T);
    EXPECT_FALSE(Sinfo::Conversion_OK(C));
  }

  // With Conversion_OK, a conversion even when the type is already T.
  Node_Id C = Tbuild::Convert_With_Conversion_OK(T, X);
  EXPECT_EQ(Kind(C), N_TYPE_CONVERSION);
  EXPECT_TRUE(Sinfo::Conversion_OK(C));
  EXPECT_EQ(Etype(C), T);
  EXPECT_EQ(Entity(Sinfo::Subtype_Mark(C)), T);
}

TEST_F(Tbuild_Test, UncheckedConversions) {
  Entity_Id T = Einfo_Test::New_Type(E_SIGNED_INTEGER_TYPE, "t");
  Entity_Id Sub = Einfo_Test::New_Subtype(E_SIGNED_INTEGER_SUBTYPE, T, "s");
  Entity_Id U = Einfo_Test::New_Type(E_MODULAR_INTEGER_TYPE, "u");
  auto Typed = [](const char *Chars, Entity_Id Typ) {
    Node_Id N = Id(Chars, 80);
    Sinfo::Set_Etype(N, Typ);
    return N;
  };

  // Already of type T, or of a subtype of T: the expression, relocated.
  for (Entity_Id Typ : {T, Sub}) {
    Node_Id X = Typed("x", Typ);
    // A subtype of T counts as T here, so Sub also gives a relocated copy rather than a
    // conversion.
    Node_Id R = Tbuild::Unchecked_Convert_To(T, X);
    EXPECT_NE(R, X);
    EXPECT_EQ(Kind(R), N_IDENTIFIER);
  }

  // An unchecked conversion to T: itself, relocated.
  Node_Id To_T =
      NC::Make_Unchecked_Type_Conversion(81, Tbuild::New_Occurrence_Of(T, 81), Typed("a", U));
  // This conversion already targets T, so it is only relocated, not wrapped in a second
  // conversion.
  Node_Id R = Tbuild::Unchecked_Convert_To(T, To_T);
  EXPECT_NE(R, To_T);
  EXPECT_EQ(Kind(R), N_UNCHECKED_TYPE_CONVERSION);
  EXPECT_EQ(Entity(Sinfo::Subtype_Mark(R)), T);

  // An unchecked conversion to another type: one new conversion of its
  // operand.
  Node_Id Operand = Typed("b", T);
  Node_Id To_U = NC::Make_Unchecked_Type_Conversion(82, Tbuild::New_Occurrence_Of(U, 82), Operand);
  // The outer conversion to U is dropped. The new conversion takes the original Operand node
  // itself, becomes its parent, and keeps the source location 82 of the conversion it replaces.
  Node_Id C = Tbuild::Unchecked_Convert_To(T, To_U);
  EXPECT_EQ(Kind(C), N_UNCHECKED_TYPE_CONVERSION);
  EXPECT_EQ(Atree::Sloc(C), 82);
  EXPECT_EQ(Sinfo::Expression(C), Operand);
  EXPECT_EQ(Atree::Parent(Operand), C);
  EXPECT_EQ(Entity(Sinfo::Subtype_Mark(C)), T);

  // Anything else: a new conversion of the relocated expression.
  Node_Id Y = Typed("y", U);
  C = Tbuild::Unchecked_Convert_To(T, Y);
  EXPECT_EQ(Kind(C), N_UNCHECKED_TYPE_CONVERSION);
  EXPECT_NE(Sinfo::Expression(C), Y);
  EXPECT_EQ(Text(Sinfo::Chars(Sinfo::Expression(C))), "y");
  // The new subtype mark takes its source location 80 from the expression.
  EXPECT_EQ(Atree::Sloc(Sinfo::Subtype_Mark(C)), 80);
}

TEST_F(Tbuild_Test, UncheckedExpressionAndRaiseOfConstraintError) {
  Node_Id X = Id("x", 70);
  // The wrapper holds X itself, not a relocated copy, and takes X's source location.
  Node_Id W = Tbuild::Wrap_In_Unchecked_Expression(X);
  EXPECT_EQ(Kind(W), N_UNCHECKED_EXPRESSION);
  EXPECT_EQ(Atree::Sloc(W), 70);
  EXPECT_EQ(Sinfo::Expression(W), X);

  Entity_Id CE = Einfo_Test::New_Entity(E_EXCEPTION, "constraint_error");
  // Constraint_Error must be planted in the standard table, because it reads as Empty until
  // package Standard is built.
  Standard_Entities::Standard_Entity[Standard_Entities::S_CONSTRAINT_ERROR] = CE;
  Node_Id Raise = Tbuild::Make_Raise_Statement_For_Constraint_Error(71);
  EXPECT_EQ(Kind(Raise), N_RAISE_STATEMENT);
  EXPECT_EQ(Atree::Sloc(Raise), 71);
  Node_Id Name_Node = Sinfo::Name(Raise);
  EXPECT_EQ(Kind(Name_Node), N_IDENTIFIER);
  EXPECT_EQ(Atree::Sloc(Name_Node), 71);
  EXPECT_EQ(Text(Sinfo::Chars(Name_Node)), "constraint_error");
  EXPECT_EQ(Entity(Name_Node), CE);
  // The name carries its entity but no Etype, like the result of New_Reference_To above.
  EXPECT_EQ(Etype(Name_Node), Empty);
}

TEST_F(Tbuild_Test, ExternalNames) {
  Name_Id Abc = Name("abc");
  struct Case {
    char Suffix;
    int32_t Index;
    char Prefix;
    const char *Expected;
  };
  // Prefix goes before the name, then Suffix after it and Index in decimal. A blank character or
  // index 0 adds nothing, so all blanks give abc.
  const Case Cases[] = {
      {'E', 3, ' ', "abcE3"},  {' ', 0, 'P', "Pabc"}, {'T', 0, 'J', "JabcT"},
      {' ', 12, ' ', "abc12"}, {' ', 0, ' ', "abc"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Expected);
    Name_Id N = Tbuild::New_External_Name(Abc, C.Suffix, C.Index, C.Prefix);
    // The text is left in the name buffer. Asking again with the same arguments yields the same
    // Name_Id, so the name is found rather than entered twice.
    EXPECT_EQ(Namet::Name_Buffer_Text(), C.Expected);
    EXPECT_EQ(Text(N), C.Expected);
    EXPECT_EQ(Tbuild::New_External_Name(Abc, C.Suffix, C.Index, C.Prefix), N);
  }
  EXPECT_EQ(Tbuild::New_External_Name(Abc, ' ', 0, ' '), Abc);
  // Each of these characters fails an assertion, whether given as Suffix or as Prefix.
  for (char Bad : {'O', 'Q', 'U', 'W', 'e', '_'}) {
    EXPECT_ASSERT_FAILURE(Tbuild::New_External_Name(Abc, Bad, 0, ' '));
    EXPECT_ASSERT_FAILURE(Tbuild::New_External_Name(Abc, ' ', 0, Bad));
  }
}

TEST_F(Tbuild_Test, InternalNamesEndInSOnlyForDeclarationUnits) {
  struct Case {
    const char *What;
    Node_Id Item;
    char Last;
  };
  const Case Cases[] = {
      {"package declaration", NC::Make_Package_Declaration(No_Location, Empty), 's'},
      {"subprogram declaration", NC::Make_Subprogram_Declaration(No_Location, Empty), 's'},
      {"generic package declaration",
       NC::Make_Generic_Package_Declaration(No_Location, Empty, No_List), 'b'},
      {"package body", NC::Make_Package_Body(No_Location, Empty, No_List, Empty), 'b'},
      {"subunit", NC::Make_Subunit(No_Location, Empty, Empty), 'b'},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    // With serial 4 the first internal name gets 5, because the unit's counter is raised once per
    // call, before use.
    Add_Unit(1, C.Item, 4);
    Sem::Current_Sem_Unit = 1;
    std::vector<Name_Id> Names;
    for (int I = 0; I < 3; I++)
      Names.push_back(Tbuild::New_Internal_Name('T'));
    // Package and subprogram declarations end in 's'. Every other case here ends in 'b', the
    // generic package declaration included.
    const std::string Ends(1, C.Last);
    EXPECT_EQ(Text(Names[0]), "T5" + Ends);
    EXPECT_EQ(Text(Names[1]), "T6" + Ends);
    EXPECT_EQ(Text(Names[2]), "T7" + Ends);
    EXPECT_EQ(Namet::Name_Buffer_Text(), "T7" + Ends);
  }
}

TEST_F(Tbuild_Test, InternalNamesAreNewEntriesCountedPerUnit) {
  Add_Unit(0, NC::Make_Package_Body(No_Location, Empty, No_List, Empty), 0);
  Add_Unit(1, NC::Make_Package_Declaration(No_Location, Empty), 0);
  Sem::Current_Sem_Unit = 0;
  // Each unit keeps its own counter. Unit 0 goes 1 then 2 across the switch to unit 1, which
  // starts its own count at 1.
  Name_Id First = Tbuild::New_Internal_Name('L');
  Sem::Current_Sem_Unit = 1;
  Name_Id Spec_First = Tbuild::New_Internal_Name('L');
  Sem::Current_Sem_Unit = 0;
  Name_Id Second = Tbuild::New_Internal_Name('L');
  EXPECT_EQ(Text(First), "L1b");
  EXPECT_EQ(Text(Spec_First), "L1s");
  EXPECT_EQ(Text(Second), "L2b");
  // Never found by a lookup of the same text.
  EXPECT_NE(Name("L1b"), First);

  // The letter is checked: 'O' and lower-case 't' fail an assertion, whereas New_Numbered_Name
  // below accepts 'q'.
  EXPECT_ASSERT_FAILURE(Tbuild::New_Internal_Name('O'));
  EXPECT_ASSERT_FAILURE(Tbuild::New_Internal_Name('t'));
}

TEST_F(Tbuild_Test, NumberedAndSuffixedNames) {
  Name_Id N = Tbuild::New_Numbered_Name('X', 12);
  EXPECT_EQ(Text(N), "X12");
  // Numbered names are looked up, so asking again for X12 returns the same Name_Id.
  EXPECT_EQ(Tbuild::New_Numbered_Name('X', 12), N);
  EXPECT_EQ(Text(Tbuild::New_Numbered_Name('q', 0)), "q0"); // the letter is not checked

  // The suffix is joined to the name with an underscore, and the result is the entry that a lookup
  // of abc_xyz finds.
  Name_Id S = Tbuild::New_Suffixed_Name(Name("abc"), "xyz");
  EXPECT_EQ(Namet::Name_Buffer_Text(), "abc_xyz");
  EXPECT_EQ(S, Name("abc_xyz"));
}

} // namespace
