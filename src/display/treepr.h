// Treepr: the tree printer, a debugging display of syntax trees node by
// node with every field.
//
// Tree_Dump prints the tree of package Standard (debug flag 'y') and of the
// main unit (debug flag 't'); Print_Tree_Node prints one node's own lines
// (the internal-error report, debug flag '3').
//
// A subtree is printed in two passes over the same walk: the marking pass
// gives every node, list and element list reached a serial number in
// visiting order and prints nothing; the printing pass prints each one when
// the walk reaches it with its serial number, so a shared node is printed
// once, where it is first reached, and shown elsewhere by its number.
// Outside package Standard only syntactic children (and nodes of the same
// unit that nothing else owns) are walked; semantic references are shown as
// one-line references. Inside Standard every referenced node of Standard is
// followed.
//
// Every output operation of the unit writes through Output, and only while
// Phase is PRINTING. The printer changes nothing in the tree; it moves
// Atree::Current_Error_Node to each node that it visits, so that an internal
// error while printing names that node.
#pragma once

#include "driver/types.h"
#include "names/uintp.h"
#include "tree/node_kinds.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Treepr {

enum Phase_Kind : uint8_t { MARKING, PRINTING };
inline constexpr const char *Phase_Kind_Image[] = {"MARKING", "PRINTING"};

// The output operations write only while Phase is PRINTING.
extern Phase_Kind Phase;
// Set while a subtree is walked: references to nodes, lists and element
// lists then show their serial numbers.
extern bool Printing_Descendants;

// --- Entry points ------------------------------------------------------------------------

// The dumps of debug flags 'y' (package Standard) and 't' (the main unit),
// each under its underlined heading; each clears its flag, so it happens
// once per run.
void Tree_Dump();

// The lines of N alone (no children, no connector, no serial numbers), each
// starting with Label.
void Print_Tree_Node(Node_Id N, std::string_view Label);

// N and everything below it.
void Print_Tree_Subtree(Node_Id N);
// The same, starting at a list or an element list.
void Print_List_Subtree(List_Id L);
void Print_Elist_Subtree(Elist_Id E);

// The reference of a list, then the lines of each member (without their
// subtrees) below a '|' column.
void Print_Tree_List(List_Id L);
// The same for an element list and the nodes of its elements.
void Print_Tree_Elist(Elist_Id E);

// --- Node lines --------------------------------------------------------------------------

// Every line of one node: the header (reference and status), the original
// node of a rewritten one, the parent, the location, the name, the fixed
// lines of operators and subexpressions, the fields of the kind's entry in
// the field-name table that are set, and for an entity its attributes. The
// header and the rewrite and parent lines start with Prefix, all others with
// Prefix followed by Prefix_Char.
void Print_Node_Fields(Node_Id N, std::string_view Prefix, char Prefix_Char);

// One-line references, without a line end: "<empty>", "<error>", or
// ["Node #" serial " "] kind [" " name] " (Node_Id=" id ["s"] ")" ("Entity_Id"
// for an entity; 's' for a node of package Standard).
void Print_Node_Ref(Node_Id N);
// "<no list>", "<empty list> (List_Id=" id ")", or "List" [" #" serial]
// " (List_Id=" id ")".
void Print_List_Ref(List_Id L);
// "<no elist>", "Empty elist, (Elist_Id=" id ")", or "(Elist_Id=" id ")"
// [" #" serial].
void Print_Elist_Ref(Elist_Id E);
// "<No_Name>", "<Error_Name>", or the name between quotation marks.
void Print_Name(Name_Id Name);
// A raw field value, by the range it lies in: a node, list or element-list
// reference, a name, a string literal, a universal integer (in Format), a
// universal real or a character code, each with its id; anything else (an
// element id, or an id beyond its table) as "****** Incorrect value = " and
// the number.
void Print_Field(int32_t Value, Uintp::Output_Format Format = Uintp::AUTO);
// "True" or "False".
void Print_Flag(bool B);
// The kind's image in mixed case: N_Identifier.
void Print_Node_Kind(Node_Id N);
// The entity kind, type, convention (when not Ada), the attribute slots that
// are set and the flags that are set, one line each starting with Prefix.
void Print_Entity_Info(Entity_Id Ent, std::string_view Prefix);

// --- The field-name table ----------------------------------------------------------------

// The entries of all node kinds, one after another in node-kind order, at
// positions 1 .. Field_Names_Length (element 0 unused); see
// treepr_fields.def for the form of an entry.
// A NUL follows the last position.
constexpr int32_t Field_Names_Length = 9213;
extern const std::array<char, Field_Names_Length + 2> Field_Names;
// The position where the entry of each kind starts. The entry of kind K runs
// up to the start of kind K + 1, exclusive; N_UNUSED_AT_END, the last kind,
// starts one past the string and has an empty entry.
extern const std::array<int32_t, Sinfo::Node_Kind_Count> Field_Start;

// The entry of kind K.
std::string_view Field_Entry(Node_Kind K);

} // namespace Treepr
