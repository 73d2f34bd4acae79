// Sinfo::Node_Kind: the one-byte tag of every node, its images and the
// classes of kinds. The kinds are listed once, in node_kinds.def; dispatch
// tables indexed by kind expand from the same list.
//
// A class is a contiguous range of the enumeration and is tested by comparing
// the kind with the range's two bounds.
#pragma once

#include <cstdint>

namespace Sinfo {

enum Node_Kind : uint8_t {
#define NODE_KIND(Name) Name,
#include "tree/node_kinds.def"
};

constexpr int Node_Kind_Count = N_UNUSED_AT_END + 1;
static_assert(Node_Kind_Count == 205);

// The image of each kind: its literal as written, in capitals.
extern const char *const Node_Kind_Images[Node_Kind_Count];

inline const char *Node_Kind_Image(Node_Kind K) { return Node_Kind_Images[K]; }

// A class of kinds: the closed range First .. Last.
struct Node_Kind_Range {
  Node_Kind First;
  Node_Kind Last;
  constexpr bool Contains(Node_Kind K) const { return K >= First && K <= Last; }
};

// Defining occurrences: entities, each made with three extension slots.
constexpr Node_Kind_Range Entity_Node_Kinds{N_DEFINING_CHARACTER_LITERAL,
                                            N_DEFINING_OPERATOR_SYMBOL};
// Kinds that carry a name (Chars).
constexpr Node_Kind_Range Kinds_With_Name{N_ATTRIBUTE_DEFINITION_CLAUSE, N_OP_PLUS};
// Kinds that carry a type (Etype).
constexpr Node_Kind_Range Kinds_With_Type{N_DEFINING_CHARACTER_LITERAL, N_SUBTYPE_INDICATION};
// Kinds that reference an entity (Entity); N_FREEZE_ENTITY also does, outside
// the range.
constexpr Node_Kind_Range Kinds_With_Entity{N_INTERPRETATION, N_ATTRIBUTE_REFERENCE};
// Subexpressions: the only kinds with a parenthesis count.
constexpr Node_Kind_Range Subexpression_Kinds{N_EXPANDED_NAME, N_STRING_LITERAL};
constexpr Node_Kind_Range Subexpression_Or_Subtype_Indication_Kinds{N_EXPANDED_NAME,
                                                                    N_SUBTYPE_INDICATION};
constexpr Node_Kind_Range Name_Or_Operator_Kinds{N_EXPANDED_NAME, N_OP_PLUS};
constexpr Node_Kind_Range Expanded_Name_Or_Identifier_Kinds{N_EXPANDED_NAME, N_IDENTIFIER};
constexpr Node_Kind_Range Identifier_Or_Symbol_Kinds{N_IDENTIFIER, N_OPERATOR_SYMBOL};
constexpr Node_Kind_Range Operator_Kinds{N_OP_ADD, N_OP_PLUS};
constexpr Node_Kind_Range Binary_Operator_Kinds{N_OP_ADD, N_OP_SHIFT_RIGHT_ARITHMETIC};
constexpr Node_Kind_Range Shift_Or_Rotate_Kinds{N_OP_ROTATE_LEFT, N_OP_SHIFT_RIGHT_ARITHMETIC};
constexpr Node_Kind_Range Unary_Operator_Kinds{N_OP_ABS, N_OP_PLUS};
// Kinds that may carry a chain of implicit types (First_Itype).
constexpr Node_Kind_Range Itype_Chain_Kinds{N_ALLOCATOR, N_TASK_TYPE_DECLARATION};
constexpr Node_Kind_Range Aggregate_Kinds{N_AGGREGATE, N_EXTENSION_AGGREGATE};
constexpr Node_Kind_Range Subprogram_Specification_Kinds{N_FUNCTION_SPECIFICATION,
                                                         N_PROCEDURE_SPECIFICATION};
constexpr Node_Kind_Range Access_To_Subprogram_Definition_Kinds{N_ACCESS_FUNCTION_DEFINITION,
                                                                N_ACCESS_PROCEDURE_DEFINITION};
constexpr Node_Kind_Range Body_Stub_Kinds{N_PACKAGE_BODY_STUB, N_TASK_BODY_STUB};
constexpr Node_Kind_Range Generic_Instantiation_Kinds{N_FUNCTION_INSTANTIATION,
                                                      N_PROCEDURE_INSTANTIATION};
// Bodies of packages and subprograms.
constexpr Node_Kind_Range Unit_Body_Kinds{N_PACKAGE_BODY, N_SUBPROGRAM_BODY};
constexpr Node_Kind_Range Generic_Declaration_Kinds{N_GENERIC_PACKAGE_DECLARATION,
                                                    N_GENERIC_SUBPROGRAM_DECLARATION};
constexpr Node_Kind_Range Renaming_Declaration_Kinds{N_EXCEPTION_RENAMING_DECLARATION,
                                                     N_GENERIC_PROCEDURE_RENAMING_DECLARATION};
constexpr Node_Kind_Range Generic_Renaming_Declaration_Kinds{
    N_GENERIC_FUNCTION_RENAMING_DECLARATION, N_GENERIC_PROCEDURE_RENAMING_DECLARATION};

} // namespace Sinfo

// Node kinds are the vocabulary of every unit from the parser on.
using Sinfo::Node_Kind;
using enum Sinfo::Node_Kind;
