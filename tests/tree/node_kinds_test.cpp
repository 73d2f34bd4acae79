/*
 * Checks the node-kind enumeration against fixed facts: the total count, the number and image of
 * chosen kinds, the form of every image in Sinfo::Node_Kind_Images, and the exact bounds of each
 * named class of kinds. Each test walks every number from 0 to Node_Kind_Count - 1. Adding or
 * reordering a kind shifts numbers, so the first and third tests fail until the tables here are
 * updated. The tests share no state.
 */
#include "tree/node_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One expected kind: its enumerator, the integer it must convert to, and the text Node_Kind_Image
// must return; Image also labels failures.
struct Kind_Case {
  Node_Kind Kind;
  int Number;
  const char *Image;
};

// Numbers and images at the edges of every group of kinds, and the longest.
const Kind_Case Kind_Cases[] = {
    {N_UNUSED_AT_START, 0, "N_UNUSED_AT_START"},
    {N_AT_CLAUSE, 1, "N_AT_CLAUSE"},
    {N_ATTRIBUTE_DEFINITION_CLAUSE, 6, "N_ATTRIBUTE_DEFINITION_CLAUSE"},
    {N_EMPTY, 7, "N_EMPTY"},
    {N_ERROR, 8, "N_ERROR"},
    {N_PRAGMA, 9, "N_PRAGMA"},
    {N_DEFINING_CHARACTER_LITERAL, 11, "N_DEFINING_CHARACTER_LITERAL"},
    {N_DEFINING_OPERATOR_SYMBOL, 13, "N_DEFINING_OPERATOR_SYMBOL"},
    {N_INTERPRETATION, 14, "N_INTERPRETATION"},
    {N_EXPANDED_NAME, 15, "N_EXPANDED_NAME"},
    {N_IDENTIFIER, 16, "N_IDENTIFIER"},
    {N_OP_ADD, 19, "N_OP_ADD"},
    {N_OP_ROTATE_LEFT, 36, "N_OP_ROTATE_LEFT"},
    {N_OP_SHIFT_RIGHT_ARITHMETIC, 40, "N_OP_SHIFT_RIGHT_ARITHMETIC"},
    {N_OP_ABS, 41, "N_OP_ABS"},
    {N_OP_PLUS, 44, "N_OP_PLUS"},
    {N_ATTRIBUTE_REFERENCE, 45, "N_ATTRIBUTE_REFERENCE"},
    {N_PROCEDURE_CALL_STATEMENT, 57, "N_PROCEDURE_CALL_STATEMENT"},
    {N_ALLOCATOR, 66, "N_ALLOCATOR"},
    {N_STRING_LITERAL, 71, "N_STRING_LITERAL"},
    {N_SUBTYPE_INDICATION, 72, "N_SUBTYPE_INDICATION"},
    {N_FREEZE_ENTITY, 78, "N_FREEZE_ENTITY"},
    {N_TASK_TYPE_DECLARATION, 93, "N_TASK_TYPE_DECLARATION"},
    {N_PACKAGE_BODY_STUB, 94, "N_PACKAGE_BODY_STUB"},
    {N_GENERIC_PROCEDURE_RENAMING_DECLARATION, 119, "N_GENERIC_PROCEDURE_RENAMING_DECLARATION"},
    {N_ABORT_STATEMENT, 120, "N_ABORT_STATEMENT"},
    {N_TIMED_ENTRY_CALL, 140, "N_TIMED_ENTRY_CALL"},
    {N_ABORTABLE_PART, 141, "N_ABORTABLE_PART"},
    {N_FORMAL_ORDINARY_FIXED_POINT_DEFINITION, 172, "N_FORMAL_ORDINARY_FIXED_POINT_DEFINITION"},
    {N_HANDLED_SEQUENCE_OF_STATEMENTS, 178, "N_HANDLED_SEQUENCE_OF_STATEMENTS"},
    {N_WITH_CLAUSE, 203, "N_WITH_CLAUSE"},
    {N_UNUSED_AT_END, 204, "N_UNUSED_AT_END"},
};

// A count of 205 means kinds 0 through 204, which agrees with N_UNUSED_AT_END being 204 in the
// table.
TEST(Node_Kinds, NumbersAndImages) {
  EXPECT_EQ(Sinfo::Node_Kind_Count, 205);
  for (const Kind_Case &C : Kind_Cases) {
    EXPECT_EQ(static_cast<int>(C.Kind), C.Number) << C.Image;
    // EXPECT_STREQ compares contents, so the image need not be the same pointer as the literal
    // here.
    EXPECT_STREQ(Sinfo::Node_Kind_Image(C.Kind), C.Image);
  }
}

// Reads the image array directly, not through Node_Kind_Image, so every entry is checked,
// including kinds absent from Kind_Cases.
TEST(Node_Kinds, ImagesAreDistinctLiteralsOfAtMostFortyCharacters) {
  std::set<std::string> Seen;
  for (int K = 0; K < Sinfo::Node_Kind_Count; K++) {
    std::string Image = Sinfo::Node_Kind_Images[K];
    // rfind with position 0 returns 0 only when the text starts with "N_", and npos otherwise.
    EXPECT_EQ(Image.rfind("N_", 0), 0u) << Image;
    // N_GENERIC_PROCEDURE_RENAMING_DECLARATION and N_FORMAL_ORDINARY_FIXED_POINT_DEFINITION have
    // exactly 40 characters each, so they sit on this limit.
    EXPECT_LE(Image.size(), 40u) << Image;
    // Digits and lower-case letters also fail, because only capitals and the underscore are
    // allowed.
    EXPECT_EQ(Image.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_"), std::string::npos) << Image;
    // insert reports false in .second when the image was already seen, so a duplicate fails on its
    // second occurrence.
    EXPECT_TRUE(Seen.insert(Image).second) << Image;
  }
}

// A named class of kinds and the closed range of kind numbers it must cover, both ends included.
struct Class_Case {
  const char *Name;
  Sinfo::Node_Kind_Range Class;
  int First, Last;
};

// Ranges may nest or overlap; for example, operators 19..44 contains binary operators 19..40 and
// unary operators 41..44.
const Class_Case Class_Cases[] = {
    {"defining occurrences", Sinfo::Entity_Node_Kinds, 11, 13},
    {"kinds with a name", Sinfo::Kinds_With_Name, 6, 44},
    {"kinds with a type", Sinfo::Kinds_With_Type, 11, 72},
    {"kinds that reference an entity", Sinfo::Kinds_With_Entity, 14, 45},
    {"subexpressions", Sinfo::Subexpression_Kinds, 15, 71},
    {"subexpressions and subtype indications", Sinfo::Subexpression_Or_Subtype_Indication_Kinds, 15,
     72},
    {"names and operators", Sinfo::Name_Or_Operator_Kinds, 15, 44},
    {"expanded names and identifiers", Sinfo::Expanded_Name_Or_Identifier_Kinds, 15, 16},
    {"identifiers and symbols", Sinfo::Identifier_Or_Symbol_Kinds, 16, 18},
    {"operators", Sinfo::Operator_Kinds, 19, 44},
    {"binary operators", Sinfo::Binary_Operator_Kinds, 19, 40},
    {"shift and rotate operators", Sinfo::Shift_Or_Rotate_Kinds, 36, 40},
    {"unary operators", Sinfo::Unary_Operator_Kinds, 41, 44},
    {"kinds with an implicit-type chain", Sinfo::Itype_Chain_Kinds, 66, 93},
    {"aggregates", Sinfo::Aggregate_Kinds, 67, 68},
    {"subprogram specifications", Sinfo::Subprogram_Specification_Kinds, 89, 90},
    {"access-to-subprogram definitions", Sinfo::Access_To_Subprogram_Definition_Kinds, 91, 92},
    {"body stubs", Sinfo::Body_Stub_Kinds, 94, 97},
    {"generic instantiations", Sinfo::Generic_Instantiation_Kinds, 98, 100},
    {"bodies of packages and subprograms", Sinfo::Unit_Body_Kinds, 101, 102},
    {"generic declarations", Sinfo::Generic_Declaration_Kinds, 109, 110},
    {"renaming declarations", Sinfo::Renaming_Declaration_Kinds, 113, 119},
    {"generic renaming declarations", Sinfo::Generic_Renaming_Declaration_Kinds, 117, 119},
};

// Tests membership for every kind, not just the two ends. A class one too wide or too narrow on
// either side fails; for binary operators 19..40, kinds 18 and 41 must test false.
TEST(Node_Kinds, ClassesAreTheirClosedRanges) {
  for (const Class_Case &C : Class_Cases) {
    for (int K = 0; K < Sinfo::Node_Kind_Count; K++) {
      bool Expected = K >= C.First && K <= C.Last;
      EXPECT_EQ(C.Class.Contains(static_cast<Node_Kind>(K)), Expected) << C.Name << ", kind " << K;
    }
  }
}

} // namespace
