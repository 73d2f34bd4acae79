// Rewriting nodes in place and the deep copies of subtrees (declared in
// atree.h).
//
// Nodes are reached by id only: every copy adds slots, so no reference to a
// slot is kept across a call that copies.
#include "tree/atree.h"

#include "tree/einfo.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <utility>

namespace Atree {

namespace {

// The five general fields of a node slot, by number.
Field_Value Field_Of(Node_Id N, int F) { return Nodes[N].Word[Place_Of_Field(F).Word]; }
void Set_Field_Of(Node_Id N, int F, Field_Value V) { Nodes[N].Word[Place_Of_Field(F).Word] = V; }

// What a field value is, told apart by its range. A value that names no
// existing node or list (none does in a sound tree) is treated as neither.
bool Is_Node(Field_Value V) { return V >= 1 && V <= Node_High_Bound && In_Range(V); }
bool Is_List(Field_Value V) { return V >= List_Low_Bound && V <= -1 && Nlists::In_Range(V); }

// A node value whose parent is P; a list member counts with its list.
bool Is_Child_Node(Field_Value V, Node_Id P) { return Is_Node(V) && Parent(V) == P; }
bool Is_Child_List(Field_Value V, Node_Id P) { return Is_List(V) && Nlists::Parent(V) == P; }

// An entity: a defining node that owns its extension slots.
bool Is_Entity(Node_Id N) { return Has_Entity_Slots(N); }

// A new defining entity with the node kind, Sloc and name of E and nothing
// else: every entity field zero, entity kind E_VOID.
Entity_Id New_Defining_Entity(Entity_Id E) {
  Entity_Id New_E = New_Entity(Kind(E), Sloc(E));
  Sinfo::Set_Chars(New_E, Sinfo::Chars(E));
  return New_E;
}

// Copies New's slot over Old's, keeping Old's link word, list membership
// and Error_Posted, and moves New's children to Old: the step that Rewrite
// and Replace share.
void Take_Content(Node_Id Old, Node_Id New) {
  constexpr uint32_t Kept = In_List_Bit | Error_Posted_Bit;
  Node_Record R = Nodes[New];
  R.Word[Link_Word] = Nodes[Old].Word[Link_Word];
  R.Head = (R.Head & ~Kept) | (Nodes[Old].Head & Kept);
  Nodes[Old] = R;
  for (int F = 1; F <= 5; F++)
    Fix_Parent(Field_Of(Old, F), New, Old);
}

void Check_Rewrite(Node_Id Old, Node_Id New) {
  Check_Range(Old);
  Check_Range(New);
  pragma_Assert(!Has_Extension(Old) && !Has_Extension(New) && !In_List(New));
}

// ---------------------------------------------------------------------------
// Copy_Tree_With_Map.

class Map_Copier {
public:
  explicit Map_Copier(Elist_Id Map) : Map(Map) {}

  // Phase 1: a copy of every itype hanging on a node of N's syntactic
  // subtree (and of the nodes those itypes own), entered in the map with its
  // original.
  void Map_Itypes(Node_Id N) {
    if (N <= Error_Node) return;
    if (Sinfo::Itype_Chain_Kinds.Contains(Kind(N))) {
      for (Entity_Id I = Sinfo::First_Itype(N); Present(I); I = Einfo::Next_Itype(I)) {
        Entity_Id New_I = New_Copy(I);
        Map_Owned_Itypes(I);
        if (Map == No_Elist) Map = Elists::New_Elmt_List();
        Elists::Append_Elmt(I, Map);
        Elists::Append_Elmt(New_I, Map);
      }
    }
    for (int F = 1; F <= 5; F++) {
      Field_Value V = Field_Of(N, F);
      if (Is_Child_Node(V, N)) {
        Map_Itypes(V);
      } else if (Is_Child_List(V, N)) {
        for (Node_Id M = Nlists::First(V); Present(M); M = Nlists::Next(M))
          Map_Itypes(M);
      }
    }
  }

  // Phase 2: the new entity of each pair whose type is the old entity of a
  // later pair takes that pair's new entity as its type. Only the pairs
  // after it are searched: a type found only in an earlier pair, or not in
  // the map, stays.
  void Retype_Copied_Itypes() {
    if (Map == No_Elist || Elists::Is_Empty_Elmt_List(Map)) return;
    for (Elmt_Id Old_E = Elists::First_Elmt(Map); Elists::Elmt_Present(Old_E);) {
      Elmt_Id New_E = Elists::Next_Elmt(Old_E);
      if (Elists::Elmt_Absent(New_E)) return;
      Entity_Id New_I = Elists::Node(New_E);
      Node_Id T = Sinfo::Etype(New_I);
      for (Elmt_Id S = Elists::Next_Elmt(New_E); Elists::Elmt_Present(S);) {
        Elmt_Id Pair_New = Elists::Next_Elmt(S);
        if (Elists::Elmt_Absent(Pair_New)) break;
        if (Elists::Node(S) == T) {
          Sinfo::Set_Etype(New_I, Elists::Node(Pair_New));
          break;
        }
        S = Elists::Next_Elmt(Pair_New);
      }
      Old_E = Elists::Next_Elmt(New_E);
    }
  }

  // Phase 3: the copy itself.
  Node_Id Copy(Node_Id N) {
    if (N <= Error_Node) return N;
    if (Is_Entity(N)) return Map_Entity(N);
    Node_Id C = Copy_Node_Slot(N, true);
    if (Sinfo::Itype_Chain_Kinds.Contains(Kind(N)) && Present(Sinfo::First_Itype(N)))
      Copy_Itype_Chain(N, C);
    for (int F = 1; F <= 5; F++)
      Set_Field_Of(C, F, Copy_Field(Field_Of(C, F), N, C));
    Nodes[C].Head &= ~Analysis_Inserted_Bit;
    if (Kind(N) == N_HANDLED_SEQUENCE_OF_STATEMENTS && Present(Sinfo::First_Real_Statement(N))) {
      // The copy's first real statement stands where the original's does.
      Node_Id Old_S = Nlists::First(Sinfo::Statements(N));
      Node_Id New_S = Nlists::First(Sinfo::Statements(C));
      while (Old_S != Sinfo::First_Real_Statement(N)) {
        Old_S = Nlists::Next(Old_S);
        New_S = Nlists::Next(New_S);
      }
      Sinfo::Set_First_Real_Statement(C, New_S);
    }
    return C;
  }

private:
  Elist_Id Map;

  void Map_Owned_Itypes(Entity_Id I) {
    if (Einfo::Is_Discrete_Type(I)) {
      Map_Itypes(Einfo::Scalar_Range(I));
    } else if (Einfo::Has_Discriminants(Einfo::Base_Type(I))) {
      Elist_Id D = Einfo::Discriminant_Constraint(I);
      if (D == No_Elist) return;
      for (Elmt_Id E = Elists::First_Elmt(D); Elists::Elmt_Present(E); E = Elists::Next_Elmt(E))
        Map_Itypes(Elists::Node(E));
    } else if (Einfo::Is_Array_Type(I) && Present(Einfo::First_Index(I))) {
      List_Id Indexes = Nlists::List_Containing(Einfo::First_Index(I));
      for (Node_Id M = Nlists::First(Indexes); Present(M); M = Nlists::Next(M))
        Map_Itypes(M);
    }
  }

  // The entity that replaces E in the copy. Only entities that a copy may
  // have to duplicate are looked up: components, discriminants, record,
  // private and class-wide types and subtypes, and internal entities.
  Entity_Id Map_Entity(Node_Id E) {
    if (!Is_Entity(E) || Map == No_Elist) return E;
    Entity_Kind K = Ekind(E);
    bool Mappable = K == E_COMPONENT || K == E_DISCRIMINANT ||
                    (K >= E_CLASS_WIDE_TYPE && K <= E_LIMITED_PRIVATE_SUBTYPE) || !From_Source(E);
    if (!Mappable) return E;
    for (Elmt_Id Old_E = Elists::First_Elmt(Map); Elists::Elmt_Present(Old_E);) {
      Elmt_Id New_E = Elists::Next_Elmt(Old_E);
      if (Elists::Elmt_Absent(New_E)) break;
      if (Elists::Node(Old_E) == E) return Elists::Node(New_E);
      Old_E = Elists::Next_Elmt(New_E);
    }
    return E;
  }

  // The copied chain of itypes of N hung on its copy C; every itype of the
  // chain was mapped in phase 1. The nodes an itype owns are copied too, and
  // keep the parent Empty.
  void Copy_Itype_Chain(Node_Id N, Node_Id C) {
    Entity_Id Old_I = Sinfo::First_Itype(N);
    Entity_Id New_I = Map_Entity(Old_I);
    Sinfo::Set_First_Itype(C, New_I);
    for (;;) {
      pragma_Assert(New_I != Old_I);
      Sinfo::Set_Next_Entity(New_I, Map_Entity(Sinfo::Next_Entity(Old_I)));
      if (Einfo::Is_Discrete_Type(New_I)) {
        Einfo::Set_Scalar_Range(New_I, Copy(Einfo::Scalar_Range(New_I)));
      } else if (Einfo::Has_Discriminants(Einfo::Base_Type(New_I))) {
        Elist_Id D = Einfo::Discriminant_Constraint(New_I);
        Elist_Id New_D = No_Elist;
        if (D != No_Elist) {
          New_D = Elists::New_Elmt_List();
          for (Elmt_Id E = Elists::First_Elmt(D); Elists::Elmt_Present(E); E = Elists::Next_Elmt(E))
            Elists::Append_Elmt(Copy(Elists::Node(E)), New_D);
        }
        Einfo::Set_Discriminant_Constraint(New_I, New_D);
      } else if (Einfo::Is_Array_Type(New_I) && Present(Einfo::First_Index(New_I))) {
        List_Id Indexes = Copy_List(Nlists::List_Containing(Einfo::First_Index(New_I)));
        Einfo::Set_First_Index(New_I, Nlists::First(Indexes));
      }
      Old_I = Einfo::Next_Itype(Old_I);
      if (No(Old_I)) {
        Einfo::Set_Next_Itype(New_I, Empty);
        return;
      }
      Einfo::Set_Next_Itype(New_I, Map_Entity(Old_I));
      New_I = Einfo::Next_Itype(New_I);
    }
  }

  // One field of the copy C of N: children copied (a list with C as its
  // parent), other nodes mapped, everything else shared.
  Field_Value Copy_Field(Field_Value V, Node_Id N, Node_Id C) {
    if (Is_Child_Node(V, N)) {
      Node_Id R = Copy(V);
      if (R != V) Set_Parent(R, C);
      return R;
    }
    if (Is_Node(V)) return Map_Entity(V);
    if (Is_Child_List(V, N)) {
      List_Id L = Copy_List(V);
      Nlists::Set_Parent(L, C);
      return L;
    }
    return V;
  }

  List_Id Copy_List(List_Id L) {
    if (L == No_List) return No_List;
    List_Id New_L = Nlists::New_List();
    for (Node_Id M = Nlists::First(L); Present(M); M = Nlists::Next(M))
      Nlists::Append(Is_Entity(M) ? Map_Entity(M) : Copy(M), New_L);
    return New_L;
  }
};

// A new list holding, for each member of L in order, a new defining entity
// for an entity and Copy_Member of any other member.
template <typename Copier> List_Id Copy_Members(List_Id L, Copier Copy_Member) {
  List_Id New_L = Nlists::New_List();
  for (Node_Id M = Nlists::First(L); Present(M); M = Nlists::Next(M))
    Nlists::Append(Is_Entity(M) ? New_Defining_Entity(M) : Copy_Member(M), New_L);
  return New_L;
}

} // namespace

// ---------------------------------------------------------------------------

void Fix_Parent(Field_Value Field, Node_Id Old_Parent, Node_Id New_Parent) {
  if (Is_Node(Field)) {
    if (!In_List(Field) && Parent(Field) == Old_Parent) Set_Parent(Field, New_Parent);
  } else if (Is_Child_List(Field, Old_Parent)) {
    Nlists::Set_Parent(Field, New_Parent);
  }
}

void Rewrite(Node_Id Old, Node_Id New) {
  Check_Rewrite(Old, New);
  int Old_Paren_Count = 0;
  bool Old_Must_Not_Freeze = false;
  if (Sinfo::Subexpression_Kinds.Contains(Kind(Old))) {
    Old_Paren_Count = Paren_Count(Old);
    Old_Must_Not_Freeze = Sinfo::Must_Not_Freeze(Old);
  }
  // The first form is saved once: later rewrites keep naming it.
  if (Orig_Nodes[Old] == Old) {
    Node_Id Saved = Copy_Node_Slot(Old, false);
    Orig_Nodes[Old] = Saved;
  }
  Take_Content(Old, New);
  if (Sinfo::Subexpression_Kinds.Contains(Kind(New))) {
    Set_Paren_Count(Old, Old_Paren_Count);
    Sinfo::Set_Must_Not_Freeze(Old, Old_Must_Not_Freeze);
  }
}

void Replace(Node_Id Old, Node_Id New) {
  Check_Rewrite(Old, New);
  Take_Content(Old, New);
  Orig_Nodes[Old] = Old;
  Delete_Node(New);
}

Node_Id Relocate(Node_Id Source) {
  if (No(Source)) return Empty;
  Node_Id C = New_Copy(Source);
  for (int F = 1; F <= 5; F++)
    Fix_Parent(Field_Of(Source, F), Source, C);
  Set_Parent(C, Parent(Source));
  return C;
}

Node_Id Copy_Tree_With_Map(Node_Id Source, Elist_Id Map) {
  Map_Copier Copier(Map);
  Copier.Map_Itypes(Source);
  Copier.Retype_Copied_Itypes();
  return Copier.Copy(Source);
}

Node_Id Copy_Original_Tree(Node_Id Source) {
  if (Source <= Error_Node) return Source;
  if (Is_Entity(Source)) return New_Defining_Entity(Source);
  if (Is_Rewritten(Source)) return Copy_Original_Tree(Original_Node(Source));
  Node_Id C = Copy_Node_Slot(Source, true);
  for (int F = 1; F <= 5; F++) {
    Field_Value V = Field_Of(C, F);
    if (V > Error_Node && Is_Node(V)) {
      Node_Id R = Copy_Original_Tree(V);
      Set_Parent(R, C);
      Set_Field_Of(C, F, R);
    } else if (Is_List(V)) {
      List_Id L = Copy_Members(V, Copy_Original_Tree);
      Nlists::Set_Parent(L, C);
      Set_Field_Of(C, F, L);
    }
  }
  return C;
}

Node_Id Copy_Tree_Clearing_Entities(Node_Id Source) {
  if (Source <= Error_Node) return Source;
  if (Is_Entity(Source)) return New_Defining_Entity(Source);
  Node_Id C = Copy_Node_Slot(Source, true);
  Nodes[C].Head &= ~Analysis_Inserted_Bit;
  for (int F = 1; F <= 5; F++) {
    Field_Value V = Field_Of(C, F);
    if (Is_Node(V)) {
      bool Child = Parent(V) == Source;
      Node_Id R = Copy_Tree_Clearing_Entities(V);
      if (Child && R > Error_Node) Set_Parent(R, C);
      Set_Field_Of(C, F, R);
    } else if (Is_List(V)) {
      bool Child = Nlists::Parent(V) == Source;
      List_Id L = Copy_Members(V, Copy_Tree_Clearing_Entities);
      if (Child) Nlists::Set_Parent(L, C);
      Set_Field_Of(C, F, L);
    }
  }
  Node_Kind K = Kind(C);
  if (Sinfo::Kinds_With_Entity.Contains(K) || K == N_FREEZE_ENTITY) Sinfo::Set_Entity(C, Empty);
  return C;
}

void Exchange_Entities(Entity_Id E1, Entity_Id E2) {
  pragma_Assert(Has_Entity_Slots(E1) && Has_Entity_Slots(E2) && !In_List(E1) && !In_List(E2));
  for (int I = 0; I <= 3; I++)
    std::swap(Nodes[E1 + I], Nodes[E2 + I]);
  // Each id now carries the other's link word: make each declaration name
  // the id that holds its entity.
  Node_Id P1 = Parent(E1);
  Node_Id P2 = Parent(E2);
  if (Present(P1) && Present(P2)) {
    Sinfo::Set_Defining_Identifier(P1, E1);
    Sinfo::Set_Defining_Identifier(P2, E2);
  }
}

} // namespace Atree
