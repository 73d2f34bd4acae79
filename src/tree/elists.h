// Elists: lists of references to nodes, for semantic information that is not
// a syntactic list (discriminant constraints, primitive operations, the
// entity map of tree copying ...). Each entry is a separate element naming a
// node, so a node may stand in any number of element lists, any number of
// times, and joining or leaving one never touches the node.
//
// Element-list ids run from 100 000 001 (No_Elist is 100 000 000), element
// ids from 200 000 001 (No_Elmt is 200 000 000). The last element's next word
// holds its list's id. No operation checks its arguments: callers pass
// existing lists and elements (test Elist_Present / Elmt_Present first).
#pragma once

#include "driver/types.h"
#include "tree/table.h"

namespace Elists {

struct Elist_Header {
  Elmt_Id First; // No_Elmt when the list is empty
  Elmt_Id Last;  // No_Elmt when the list is empty
};

struct Elmt_Item {
  Node_Id Node; // the node referenced
  int32_t Next; // the next element, or in the last element the list's id
};

constexpr Elist_Id Elist_High_Bound = 199'999'999;
constexpr Elmt_Id Elmt_High_Bound = 299'999'999;

using Elists_Table = Growable_Table<Elist_Header, Elist_Id, Elist_Low_Bound + 1, 1000, 150>;
using Elmts_Table = Growable_Table<Elmt_Item, Elmt_Id, Elmt_Low_Bound + 1, 4000, 150>;
extern Elists_Table Elists;
extern Elmts_Table Elmts;

// Gives both tables their initial storage, empty; once, at start-up.
void Elaborate_Body();
// Empties both tables; at the start of every main file, so ids restart at
// 100 000 001 and 200 000 001.
void Initialize();

// The tree file's section of the element lists: Elists, then Elmts.
// Tree_Read takes back what Tree_Write wrote.
void Tree_Write();
void Tree_Read();

Elist_Id New_Elmt_List();
// A new element referencing N becomes the last (Append) or first (Prepend)
// of To.
void Append_Elmt(Node_Id N, Elist_Id To);
void Prepend_Elmt(Node_Id N, Elist_Id To);
// Takes the last element out of the non-empty list L (walks from its head).
void Remove_Last_Elmt(Elist_Id L);

inline Elmt_Id First_Elmt(Elist_Id L) { return Elists[L].First; }
inline Elmt_Id Last_Elmt(Elist_Id L) { return Elists[L].Last; }
inline bool Is_Empty_Elmt_List(Elist_Id L) { return Elists[L].First == No_Elmt; }
inline bool Is_Elist_Id(int32_t V) { return V >= Elist_Low_Bound && V <= Elist_High_Bound; }
inline Elmt_Id Next_Elmt(Elmt_Id E) {
  int32_t Next = Elmts[E].Next;
  return Is_Elist_Id(Next) ? No_Elmt : Next;
}
inline Node_Id Node(Elmt_Id E) { return Elmts[E].Node; }
inline void Replace_Elmt(Elmt_Id E, Node_Id N) { Elmts[E].Node = N; }

inline bool Elist_Present(Elist_Id L) { return L != No_Elist; }
inline bool Elist_Absent(Elist_Id L) { return L == No_Elist; }
inline bool Elmt_Present(Elmt_Id E) { return E != No_Elmt; }
inline bool Elmt_Absent(Elmt_Id E) { return E == No_Elmt; }

// The number of elements made for the current main file.
inline int32_t Elmt_Count() { return Elmts.Last() - Elmt_Low_Bound; }

} // namespace Elists
