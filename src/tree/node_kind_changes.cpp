/*
 * Turns a node into a related kind in place: Set_Kind keeps the whole slot, then only the words
 * that the new kind reads differently are cleared or set.
 */
#include "tree/node_kind_changes.h"

#include "tree/atree.h"
#include "tree/sinfo.h"

namespace Node_Kind_Changes {

Entity_Id Change_Identifier_To_Defining_Identifier(Node_Id N) {
  Atree::Set_Kind(N, N_DEFINING_IDENTIFIER);
  return Atree::Extend_Node(N);
}

Entity_Id Change_Character_Literal_To_Defining_Character_Literal(Node_Id N) {
  Atree::Set_Kind(N, N_DEFINING_CHARACTER_LITERAL);
  return Atree::Extend_Node(N);
}

Entity_Id Change_Operator_Symbol_To_Defining_Operator_Symbol(Node_Id N) {
  Atree::Set_Kind(N, N_DEFINING_OPERATOR_SYMBOL);
  // Cleared before Extend_Node, so a slot copied to a new id carries the empty Next_Entity too.
  Atree::Set_Node2(N, Empty);
  return Atree::Extend_Node(N);
}

void Change_Operator_Symbol_To_String_Literal(Node_Id N) {
  Atree::Set_Kind(N, N_STRING_LITERAL);
  Atree::Set_Node1(N, Empty);
}

void Change_Selected_Component_To_Expanded_Name(Node_Id N) {
  // The accessors below read the expanded name's fields, so the kind goes
  // first.
  Atree::Set_Kind(N, N_EXPANDED_NAME);
  Sinfo::Set_Chars(N, Sinfo::Chars(Sinfo::Selector_Name(N)));
}

void Change_Conversion_To_Unchecked(Node_Id N) {
  // Cleared while N is still a type conversion, whose setters accept it.
  Sinfo::Set_Do_Overflow_Check(N, false);
  Sinfo::Set_Do_Tag_Check(N, false);
  Sinfo::Set_Do_Length_Check(N, false);
  Atree::Set_Kind(N, N_UNCHECKED_TYPE_CONVERSION);
}

} // namespace Node_Kind_Changes
