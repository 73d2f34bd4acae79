// Nlists: the ordered lists of nodes of the syntax tree (declarations,
// statements, actual parameters ...). A list is one header in the table
// Lists; its members are chained through their own link words (Atree), the
// last member's link word holding the list id, so a node is a member of at
// most one list and there are no back links: Prev, Insert_Before, Remove and
// List_Containing walk.
//
// List ids run from Error_List (-100 000 000, the first header of every main
// file) up to -1; No_List is 0. Error_Node never becomes a member: the
// operations that add one node ignore it.
#pragma once

#include "driver/types.h"
#include "tree/atree.h"
#include "tree/table.h"

namespace Nlists {

struct List_Header {
  Node_Id First;  // Empty when the list is empty
  Node_Id Last;   // Empty when the list is empty
  Node_Id Parent; // the node whose field holds the list, or Empty
};

using Lists_Table = Growable_Table<List_Header, List_Id, List_Low_Bound, 4000, 200>;
extern Lists_Table Lists;

// -100 000 000 <= L <= Lists.Last (No_List fails).
inline bool In_Range(List_Id L) { return L >= List_Low_Bound && L <= Lists.Last(); }
inline void Check_Range(List_Id L) { pragma_Assert(In_Range(L)); }

// Gives Lists its initial storage, empty; once, at start-up.
void Elaborate_Body();
// Empties Lists and makes Error_List; at the start of every main file, so
// the next New_List returns -99 999 999.
void Initialize();

// The tree file's section of the lists: the table Lists. Tree_Read takes
// back what Tree_Write wrote.
void Tree_Write();
void Tree_Read();

List_Id New_List();
// A new list whose only member is N (which must be no list member), or a new
// empty list when N is Error_Node.
List_Id New_List_Of_1(Node_Id N);
List_Id New_List_Of_2(Node_Id N1, Node_Id N2);
List_Id New_List_Of_3(Node_Id N1, Node_Id N2, Node_Id N3);
List_Id New_List_Of_4(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4);
List_Id New_List_Of_5(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4, Node_Id N5);
List_Id New_List_Of_6(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4, Node_Id N5, Node_Id N6);
// A new list of New_Copy of each member; No_List for No_List.
List_Id Shallow_Copy_List(List_Id L);
// A new list of Atree::Copy_Tree_With_Map (member, No_Elist) of each member,
// in order; No_List for No_List.
List_Id Deep_Copy_List(List_Id L);

// Header queries (range test).
inline Node_Id First(List_Id L) {
  Check_Range(L);
  return Lists[L].First;
}
inline Node_Id Last(List_Id L) {
  Check_Range(L);
  return Lists[L].Last;
}
inline Node_Id Parent(List_Id L) {
  Check_Range(L);
  return Lists[L].Parent;
}
inline bool Is_Empty_List(List_Id L) { return First(L) == Empty; }
inline bool Is_Non_Empty_List(List_Id L) { return L != No_List && First(L) != Empty; }
inline bool List_Present(List_Id L) { return L != No_List; }
inline bool List_Absent(List_Id L) { return L == No_List; }
int32_t List_Length(List_Id L);

// Member queries. A link word in -100 000 000 .. 0 marks the last member.
inline bool Is_List_Member(Node_Id N) { return Atree::In_List(N); }
inline void Check_Member(Node_Id N) { pragma_Assert(Atree::In_Range(N) && Atree::In_List(N)); }
inline bool Is_Last_Member(Node_Id N) {
  Check_Member(N);
  return Atree::Link(N) <= 0;
}
inline Node_Id Next(Node_Id N) {
  Check_Member(N);
  int32_t Link = Atree::Link(N);
  return Link <= 0 ? Empty : Link;
}
List_Id List_Containing(Node_Id N);
Node_Id Prev(Node_Id N);
Node_Id First_Non_Pragma(List_Id L);
Node_Id Last_Non_Pragma(List_Id L);
Node_Id Next_Non_Pragma(Node_Id N);
Node_Id Prev_Non_Pragma(Node_Id N);
inline int32_t Next_Link(Node_Id N) { return Atree::Link(N); }
inline int32_t List_Link(Node_Id N) { return Atree::Link(N); }
inline List_Id Last_List_Id() { return Lists.Last(); }
// The number of headers made for the current main file, Error_List included.
inline int32_t List_Count() { return Lists.Last() - List_Low_Bound + 1; }

// Editing; each writes its trace line under debug flag n.
void Append(Node_Id N, List_Id To);
inline void Append_To(List_Id To, Node_Id N) { Append(N, To); }
// Moves the members of L to the end of To; L is left empty.
void Append_List(List_Id L, List_Id To);
inline void Append_List_To(List_Id To, List_Id L) { Append_List(L, To); }
void Prepend(Node_Id N, List_Id To);
inline void Prepend_To(List_Id To, Node_Id N) { Prepend(N, To); }
void Insert_After(Node_Id After, Node_Id N);
void Insert_Before(Node_Id Before, Node_Id N);
// Moves the members of L right after or before a member; L is left empty.
void Insert_List_After(Node_Id After, List_Id L);
void Insert_List_Before(Node_Id Before, List_Id L);
void Remove(Node_Id N);
// Takes out and returns the first member of L, Empty when L is empty.
Node_Id Remove_Head(List_Id L);
// Takes out and returns the member after N, Empty when N is the last.
Node_Id Remove_Next(Node_Id N);

void Set_First(List_Id L, Node_Id N);
void Set_Last(List_Id L, Node_Id N);
void Set_Parent(List_Id L, Node_Id N);
void Set_Next(Node_Id N, Node_Id Next);
void Set_List_Link(Node_Id N, List_Id L);

} // namespace Nlists
