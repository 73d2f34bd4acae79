// Einfo_Deps: what the entity unit reads of two units that are being built
// alongside it, the named node fields (Sinfo) and the entities of package
// Standard. Each field reader below makes the owning-kind test of the Sinfo
// accessor of the same name and then reads or writes that field's slot; the
// Standard entities hold Empty until package Standard is built, as the real
// ones do. Once Sinfo and the Standard entities exist, the entity unit uses
// them instead and this file goes away.
#pragma once

#include "driver/types.h"
#include "tree/atree.h"
#include "tree/node_kinds.h"

#include <cstdint>
#include <initializer_list>

namespace Einfo_Deps {

inline bool Kind_In(Node_Kind K, std::initializer_list<Node_Kind> Kinds) {
  for (Node_Kind Owner : Kinds)
    if (K == Owner) return true;
  return false;
}

// The fields of a defining node (kinds 11 .. 13), which every entity has.

// Chars: Field1, a name, on the kinds with a name (6 .. 44).
inline Name_Id Chars(Node_Id N) {
  pragma_Assert(Sinfo::Kinds_With_Name.Contains(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<1>(N);
}
// Next_Entity: Field2 of a defining node.
inline Node_Id Next_Entity(Node_Id N) {
  pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<2>(N);
}
inline void Set_Next_Entity(Node_Id N, Node_Id Val) {
  pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(N)));
  Atree::Set_Raw_Field<2>(N, Val);
}
// Scope: Field3 of a defining node.
inline Node_Id Scope(Node_Id N) {
  pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<3>(N);
}
inline void Set_Scope(Node_Id N, Node_Id Val) {
  pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(N)));
  Atree::Set_Raw_Field<3>(N, Val);
}
// Homonym: Field4 of a defining node.
inline Node_Id Homonym(Node_Id N) {
  pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<4>(N);
}
// Etype: Field5 on the kinds with a type (11 .. 72).
inline Node_Id Etype(Node_Id N) {
  pragma_Assert(Sinfo::Kinds_With_Type.Contains(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<5>(N);
}

// Fields of declarations, names and constraints that the queries walk.

// Expression: Field3.
inline Node_Id Expression(Node_Id N) {
  Node_Kind K = Atree::Checked_Kind(N);
  pragma_Assert((K >= N_TYPE_CONVERSION && K <= N_ALLOCATOR) ||
                Kind_In(K, {N_AT_CLAUSE,
                            N_MOD_CLAUSE,
                            N_ATTRIBUTE_DEFINITION_CLAUSE,
                            N_PRAGMA_ARGUMENT_ASSOCIATION,
                            N_QUALIFIED_EXPRESSION,
                            N_COMPONENT_DECLARATION,
                            N_FORMAL_OBJECT_DECLARATION,
                            N_OBJECT_DECLARATION,
                            N_ASSIGNMENT_STATEMENT,
                            N_CASE_STATEMENT,
                            N_CODE_STATEMENT,
                            N_DELAY_RELATIVE_STATEMENT,
                            N_DELAY_UNTIL_STATEMENT,
                            N_FREE_STATEMENT,
                            N_RETURN_STATEMENT,
                            N_COMPONENT_ASSOCIATION,
                            N_DISCRIMINANT_ASSOCIATION,
                            N_DISCRIMINANT_SPECIFICATION,
                            N_EXCEPTION_DECLARATION,
                            N_MODULAR_TYPE_DEFINITION,
                            N_NUMBER_DECLARATION,
                            N_PARAMETER_SPECIFICATION}));
  return Atree::Raw_Field<3>(N);
}
// Subtype_Indication: Field5.
inline Node_Id Subtype_Indication(Node_Id N) {
  pragma_Assert(
      Kind_In(Atree::Checked_Kind(N),
              {N_COMPONENT_DECLARATION, N_PRIVATE_EXTENSION_DECLARATION, N_SUBTYPE_DECLARATION,
               N_CONSTRAINED_ARRAY_DEFINITION, N_UNCONSTRAINED_ARRAY_DEFINITION,
               N_ACCESS_TO_OBJECT_DEFINITION, N_DERIVED_TYPE_DEFINITION}));
  return Atree::Raw_Field<5>(N);
}
// Subtype_Mark: Field4.
inline Node_Id Subtype_Mark(Node_Id N) {
  pragma_Assert(Kind_In(
      Atree::Checked_Kind(N),
      {N_QUALIFIED_EXPRESSION, N_TYPE_CONVERSION, N_UNCHECKED_TYPE_CONVERSION, N_SUBTYPE_INDICATION,
       N_FORMAL_OBJECT_DECLARATION, N_FUNCTION_SPECIFICATION, N_ACCESS_FUNCTION_DEFINITION,
       N_OBJECT_RENAMING_DECLARATION, N_ACCESS_DEFINITION, N_FORMAL_DERIVED_TYPE_DEFINITION}));
  return Atree::Raw_Field<4>(N);
}
// Entity: Field4 on the kinds that reference an entity and N_FREEZE_ENTITY.
inline Node_Id Entity(Node_Id N) {
  Node_Kind K = Atree::Checked_Kind(N);
  pragma_Assert(Sinfo::Kinds_With_Entity.Contains(K) || K == N_FREEZE_ENTITY);
  return Atree::Raw_Field<4>(N);
}
// First_Subtype_Link: Field5 of a freeze node.
inline Node_Id First_Subtype_Link(Node_Id N) {
  pragma_Assert(Atree::Checked_Kind(N) == N_FREEZE_ENTITY);
  return Atree::Raw_Field<5>(N);
}
// Constraint: Field3 of a subtype indication.
inline Node_Id Constraint(Node_Id N) {
  pragma_Assert(Atree::Checked_Kind(N) == N_SUBTYPE_INDICATION);
  return Atree::Raw_Field<3>(N);
}
// Range_Expression: Field4 of a range constraint.
inline Node_Id Range_Expression(Node_Id N) {
  pragma_Assert(Atree::Checked_Kind(N) == N_RANGE_CONSTRAINT);
  return Atree::Raw_Field<4>(N);
}
// Low_Bound and High_Bound: Field1 and Field2 of a range.
inline bool Has_Bounds(Node_Kind K) {
  return Kind_In(K, {N_RANGE, N_REAL_RANGE_SPECIFICATION, N_SIGNED_INTEGER_TYPE_DEFINITION});
}
inline Node_Id Low_Bound(Node_Id N) {
  pragma_Assert(Has_Bounds(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<1>(N);
}
inline Node_Id High_Bound(Node_Id N) {
  pragma_Assert(Has_Bounds(Atree::Checked_Kind(N)));
  return Atree::Raw_Field<2>(N);
}
// Discrete_Subtype_Definition: Field4.
inline Node_Id Discrete_Subtype_Definition(Node_Id N) {
  pragma_Assert(Kind_In(Atree::Checked_Kind(N), {N_ENTRY_DECLARATION, N_ENTRY_INDEX_SPECIFICATION,
                                                 N_LOOP_PARAMETER_SPECIFICATION}));
  return Atree::Raw_Field<4>(N);
}

// The entities of package Standard that the queries read, by their literal of
// the Standard entity table.
enum Standard_Entity_Read : uint8_t {
  S_STANDARD,
  S_BOOLEAN,
  S_SHORT_SHORT_INTEGER,
  S_SHORT_INTEGER,
  S_INTEGER,
  S_LONG_INTEGER,
  S_LONG_LONG_INTEGER,
  Standard_Entity_Read_Count
};
extern Entity_Id Standard_Entity[Standard_Entity_Read_Count];
extern Entity_Id Standard_Void_Type;

} // namespace Einfo_Deps
