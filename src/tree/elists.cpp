/*
 * Stores element lists in two growable tables: Elists holds each list's first and last element,
 * and Elmts holds each element's node and next word. New_Elmt_List and New_Elmt only add at a
 * table's end, so ids only grow and nothing is freed until Initialize empties both tables.
 * Append_Elmt and Prepend_Elmt take constant time through the header. Remove_Last_Elmt walks from
 * the head, because elements keep no back link.
 */
#include "tree/elists.h"

#include "driver/debug.h"
#include "driver/output.h"

#include <new>

namespace Elists {

Elists_Table Elists("Elists");
Elmts_Table Elmts("Elmts");

namespace {

// Adds one element. Element ids must stay below the names range that a
// field value is told apart from.
Elmt_Id New_Elmt(Node_Id N, int32_t Next) {
  // Past Elmt_High_Bound an id would leave the element range, so bad_alloc is thrown before the
  // table changes.
  if (Elmts.Last() >= Elmt_High_Bound) throw std::bad_alloc();
  Elmts.Increment_Last();
  Elmt_Id E = Elmts.Last();
  Elmts[E] = Elmt_Item{N, Next};
  return E;
}

} // namespace

void Elaborate_Body() {
  Elists.Init();
  Elmts.Init();
}

void Initialize() {
  Elists.Init();
  Elmts.Init();
}

Elist_Id New_Elmt_List() {
  // Element-list ids must stay below the element range.
  if (Elists.Last() >= Elist_High_Bound) throw std::bad_alloc();
  Elists.Increment_Last();
  Elist_Id L = Elists.Last();
  Elists[L] = Elist_Header{No_Elmt, No_Elmt};
  // Debug flag 'n' traces each new list; Nlists uses the same flag.
  if (Debug::Debug_Flags['n']) {
    Output::Write_String("Allocate new element list, returned ID = ");
    Output::Write_Int(L);
    Output::Write_Newline();
  }
  return L;
}

void Append_Elmt(Node_Id N, Elist_Id To) {
  Elmt_Id Old_Last = Elists[To].Last;
  // The new element's next word is the list id To, which marks it as last; on an empty list it
  // also becomes First.
  Elmt_Id E = New_Elmt(N, To);
  if (Old_Last == No_Elmt) {
    Elists[To].First = E;
  } else {
    Elmts[Old_Last].Next = E;
  }
  Elists[To].Last = E;
  if (Debug::Debug_Flags['n']) {
    Output::Write_String("Append new element Elmt_Id = ");
    Output::Write_Int(E);
    Output::Write_String(" to list Elist_Id = ");
    Output::Write_Int(To);
    Output::Write_String(" referencing Node_Id = ");
    Output::Write_Int(N);
    Output::Write_Newline();
  }
}

void Prepend_Elmt(Node_Id N, Elist_Id To) {
  Elmt_Id Old_First = Elists[To].First;
  if (Old_First == No_Elmt) {
    Elmt_Id E = New_Elmt(N, To);
    Elists[To].Last = E;
    Elists[To].First = E;
  } else {
    Elists[To].First = New_Elmt(N, Old_First);
  }
}

void Remove_Last_Elmt(Elist_Id L) {
  Elmt_Id F = Elists[L].First;
  // A first element whose next word is a list id is the only one, so the list becomes empty. With
  // elements A, B, C, the loop stops at P = B because C's next is the list id; B then takes that
  // id and becomes Last.
  if (Is_Elist_Id(Elmts[F].Next)) {
    Elists[L].First = No_Elmt;
    Elists[L].Last = No_Elmt;
    return;
  }
  Elmt_Id P = F;
  while (!Is_Elist_Id(Elmts[Elmts[P].Next].Next))
    P = Elmts[P].Next;
  Elmt_Id X = Elmts[P].Next;
  Elmts[P].Next = Elmts[X].Next;
  Elists[L].Last = P;
}

void Tree_Write() {
  Elists.Tree_Write();
  Elmts.Tree_Write();
}

void Tree_Read() {
  Elists.Tree_Read();
  Elmts.Tree_Read();
}

} // namespace Elists
