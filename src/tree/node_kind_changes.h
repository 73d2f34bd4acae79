// Node_Kind_Changes: turning an existing node into a node of a related kind
// while it keeps its place in the tree, for the places where the parser or
// the analysers learn what a construct is only after its node exists.
//
// Unlike Atree::Change_Kind, which clears the fields, these keep the whole
// slot: Sloc, every flag bit (Analyzed, From_Source, Error_Posted, the
// parenthesis count ...), list membership, the parent or list link and the
// five field words. A kept word means afterwards what the new kind's
// accessors say it means; each change adjusts only the words said below.
#pragma once

#include "driver/types.h"

namespace Node_Kind_Changes {

// The changes into a defining kind turn the node into an entity (entity
// kind E_VOID, every entity field and flag zero) and return the id that
// stands for it from then on. That is the same id when the node is the last
// slot of the node table: the extension slots go right behind it. Otherwise
// the whole slot is copied to a new id at the end of the table, followed by
// the extension slots; the old slot stays behind with the defining kind but
// without extension, and nothing that names the old id is redirected: the
// caller stores the returned id wherever the node belongs.
//
// Chars and Etype carry over. An identifier keeps its second word
// (Original_Discriminant) and a character literal its stored character code,
// both read as Next_Entity until the entity joins its scope; an identifier's
// Entity becomes the entity's Homonym.
Entity_Id Change_Identifier_To_Defining_Identifier(Node_Id N);
Entity_Id Change_Character_Literal_To_Defining_Character_Literal(Node_Id N);
// The second word (Next_Entity) is cleared.
Entity_Id Change_Operator_Symbol_To_Defining_Operator_Symbol(Node_Id N);

// These change the node in place; its id stays valid.

// The operator's name (first word) is cleared; Strval keeps the symbol's
// text and Etype stays.
void Change_Operator_Symbol_To_String_Literal(Node_Id N);
// The node takes the name of its selector as Chars; Prefix, Selector_Name
// and Etype stay, and the fourth word becomes the expanded name's Entity.
// A selector without a name raises the internal assertion failure after the
// kind has changed.
void Change_Selected_Component_To_Expanded_Name(Node_Id N);
// Clears Do_Overflow_Check, Do_Tag_Check and Do_Length_Check, then makes
// the type conversion N an unchecked one; any other kind raises the
// internal assertion failure before anything changes.
void Change_Conversion_To_Unchecked(Node_Id N);

} // namespace Node_Kind_Changes
