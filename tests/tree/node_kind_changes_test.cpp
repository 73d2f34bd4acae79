// Kind changes in place: into defining names (in place or at a new id),
// operator symbol into string literal, selected component into expanded
// name, type conversion into unchecked conversion.
#include "copy_fixture.h"
#include "tree/atree.h"
#include "names/stringt.h"
#include "tree/node_kind_changes.h"

#include <gtest/gtest.h>

using namespace Copy_Test;
namespace NKC = Node_Kind_Changes;

namespace {

using Node_Kind_Changes_Test = Einfo_Test::Fresh_Entities;

TEST_F(Node_Kind_Changes_Test, AnIdentifierBecomesAnEntityInPlaceOnlyWhenItIsLast) {
  Atree::Set_Default_From_Source(true);
  Node_Id N = Id("x", 321);
  Atree::Set_Default_From_Source(false);
  Entity_Id Other = Einfo_Test::New_Entity(E_VARIABLE, "x");
  Sinfo::Set_Entity(N, Other);
  Node_Id Owner = NC::Make_Exception_Declaration(No_Location, N);
  Node_Id M = Id("y", 322);

  Entity_Id E = NKC::Change_Identifier_To_Defining_Identifier(M);
  EXPECT_EQ(E, M);
  EXPECT_EQ(Atree::Last_Node_Id(), M + 3);
  EXPECT_EQ(Atree::Kind(E), N_DEFINING_IDENTIFIER);
  EXPECT_EQ(Atree::Ekind(E), E_VOID);
  EXPECT_EQ(Text(Sinfo::Chars(E)), "y");
  EXPECT_EQ(Atree::Sloc(E), 322);

  // Not the last node: a new id right after the old last slot.
  Node_Id Old_Last = Atree::Last_Node_Id();
  Entity_Id F = NKC::Change_Identifier_To_Defining_Identifier(N);
  EXPECT_EQ(F, Old_Last + 1);
  EXPECT_EQ(Atree::Last_Node_Id(), F + 3);
  EXPECT_EQ(Atree::Kind(F), N_DEFINING_IDENTIFIER);
  EXPECT_EQ(Atree::Ekind(F), E_VOID);
  EXPECT_EQ(Text(Sinfo::Chars(F)), "x");
  EXPECT_EQ(Atree::Sloc(F), 321);
  EXPECT_TRUE(Atree::From_Source(F));
  EXPECT_EQ(Atree::Orig_Nodes[F], F);
  EXPECT_EQ(Sinfo::Homonym(F), Other); // the identifier's Entity word
  EXPECT_EQ(Atree::Parent(F), Owner);
  // The old id keeps the defining kind without extension slots, and the
  // declaration still names it until the caller stores the new id.
  EXPECT_EQ(Atree::Kind(N), N_DEFINING_IDENTIFIER);
  EXPECT_FALSE(Atree::Has_Extension(N));
  EXPECT_EQ(Sinfo::Defining_Identifier(Owner), N);
}

TEST_F(Node_Kind_Changes_Test, SecondWordOfEachDefiningKind) {
  // Original_Discriminant of an identifier.
  Entity_Id Discriminant = Einfo_Test::New_Entity(E_DISCRIMINANT, "d");
  Node_Id Ident = Id("d");
  Sinfo::Set_Original_Discriminant(Ident, Discriminant);
  Entity_Id E = NKC::Change_Identifier_To_Defining_Identifier(Ident);
  EXPECT_EQ(Sinfo::Next_Entity(E), Discriminant);

  Node_Id Char = NC::Make_Character_Literal(No_Location, Name("Qa"), 'a');
  E = NKC::Change_Character_Literal_To_Defining_Character_Literal(Char);
  EXPECT_EQ(Atree::Kind(E), N_DEFINING_CHARACTER_LITERAL);
  EXPECT_EQ(Atree::Field2(E), Char_Code_Bias + 'a');
  EXPECT_EQ(Atree::Ekind(E), E_VOID);

  Node_Id Symbol = NC::Make_Operator_Symbol(No_Location, Name("Oadd"), No_String);
  Atree::Set_Field2(Symbol, Discriminant);
  Atree::New_Node(N_NULL_STATEMENT, No_Location); // the symbol is not last
  E = NKC::Change_Operator_Symbol_To_Defining_Operator_Symbol(Symbol);
  EXPECT_NE(E, Symbol);
  EXPECT_EQ(Atree::Kind(E), N_DEFINING_OPERATOR_SYMBOL);
  EXPECT_EQ(Sinfo::Next_Entity(E), Empty);
  EXPECT_EQ(Text(Sinfo::Chars(E)), "Oadd");
}

TEST_F(Node_Kind_Changes_Test, OperatorSymbolToStringLiteral) {
  Stringt::Initialize();
  Stringt::Start_String();
  Stringt::Store_String_Char('+');
  String_Id Text_Of_Symbol = Stringt::End_String();
  Entity_Id T = Einfo_Test::New_Type(E_STRING_TYPE, "string");
  Node_Id N = NC::Make_Operator_Symbol(77, Name("Oadd"), Text_Of_Symbol);
  Sinfo::Set_Etype(N, T);

  NKC::Change_Operator_Symbol_To_String_Literal(N);
  EXPECT_EQ(Atree::Kind(N), N_STRING_LITERAL);
  EXPECT_EQ(Sinfo::Strval(N), Text_Of_Symbol);
  EXPECT_EQ(Atree::Sloc(N), 77);
  EXPECT_EQ(Sinfo::Etype(N), T);
  EXPECT_EQ(Atree::Field1(N), 0);
}

TEST_F(Node_Kind_Changes_Test, SelectedComponentToExpandedName) {
  Node_Id P = Id("p");
  Node_Id X = Id("x");
  Node_Id N = NC::Make_Selected_Component(No_Location, P, X);
  NKC::Change_Selected_Component_To_Expanded_Name(N);
  EXPECT_EQ(Atree::Kind(N), N_EXPANDED_NAME);
  EXPECT_EQ(Text(Sinfo::Chars(N)), "x");
  EXPECT_EQ(Sinfo::Prefix(N), P);
  EXPECT_EQ(Sinfo::Selector_Name(N), X);
  EXPECT_EQ(Sinfo::Entity(N), Empty);

  // A selector without a name: refused after the kind has changed.
  Node_Id Bad = NC::Make_Selected_Component(No_Location, Id("q"),
                                            NC::Make_Integer_Literal(No_Location, Uintp::Uint_0));
  EXPECT_ASSERT_FAILURE(NKC::Change_Selected_Component_To_Expanded_Name(Bad));
  EXPECT_EQ(Atree::Kind(Bad), N_EXPANDED_NAME);
}

TEST_F(Node_Kind_Changes_Test, ConversionToUncheckedClearsItsChecks) {
  Node_Id N = NC::Make_Type_Conversion(No_Location, Id("t"), Id("x"));
  Sinfo::Set_Do_Overflow_Check(N, true);
  Sinfo::Set_Do_Tag_Check(N, true);
  Sinfo::Set_Do_Length_Check(N, true);
  Sinfo::Set_Do_Range_Check(N, true);
  Node_Id Mark = Sinfo::Subtype_Mark(N);
  Node_Id Operand = Sinfo::Expression(N);

  NKC::Change_Conversion_To_Unchecked(N);
  EXPECT_EQ(Atree::Kind(N), N_UNCHECKED_TYPE_CONVERSION);
  EXPECT_TRUE(Sinfo::Do_Range_Check(N));
  EXPECT_EQ(Sinfo::Subtype_Mark(N), Mark);
  EXPECT_EQ(Sinfo::Expression(N), Operand);
  // The three check bits by number, as the new kind has no accessors for
  // all of them.
  EXPECT_FALSE(Atree::Flag17(N));
  EXPECT_FALSE(Atree::Flag13(N));
  EXPECT_FALSE(Atree::Flag4(N));

  // Any other kind is refused before its kind changes.
  Node_Id Sum = NC::Make_Op_Add(No_Location, Id("a"), Id("b"));
  EXPECT_ASSERT_FAILURE(NKC::Change_Conversion_To_Unchecked(Sum));
  EXPECT_EQ(Atree::Kind(Sum), N_OP_ADD);
}

} // namespace
