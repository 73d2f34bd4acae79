/*
 * Keeps node lists as singly linked chains threaded through each member's link word, with one
 * header per list in the Lists table holding first, last and parent. Each member links to the next
 * node, and the last member links to its list's id, which is negative. So a link above zero is a
 * node, and one at or below zero ends the chain. List_Containing follows links to that end to find
 * a node's list, and Prev, Insert_Before and Remove walk from the head for a predecessor, so they
 * cost up to the list's length. Operations that change a link word or an existing header end by
 * calling Atree::Reset_Parent_Cache.
 */
#include "tree/nlists.h"

#include "driver/debug.h"
#include "driver/output.h"

#include <new>

namespace Nlists {

Lists_Table Lists("Lists");

namespace {

// Debug flag 'n' turns on the trace lines written by list changes.
bool Tracing() { return Debug::Debug_Flags['n']; }

// Writes Text1, Id1, Text2, Id2 and a line end.
void Trace(const char *Text1, int32_t Id1, const char *Text2, int32_t Id2) {
  Output::Write_String(Text1);
  Output::Write_Int(Id1);
  Output::Write_String(Text2);
  Output::Write_Int(Id2);
  Output::Write_Newline();
}

// Adds a header. List ids must stay negative: 0 is No_List and positive
// values are node ids.
List_Id Allocate_Header(Node_Id First, Node_Id Last) {
  // Ids are handed out upward toward -1. Once Last is -1 the next id would be 0 (No_List), so
  // bad_alloc is thrown with the table unchanged.
  if (Lists.Last() >= -1) throw std::bad_alloc();
  Lists.Increment_Last();
  List_Id L = Lists.Last();
  Lists[L] = List_Header{First, Last, Empty};
  if (Tracing()) {
    Output::Write_String("Allocate new list, returned ID = ");
    Output::Write_Int(L);
    Output::Write_Newline();
  }
  return L;
}

// The member whose link word is N, found by walking from the head of L;
// N must be a member of L other than its first.
Node_Id Predecessor(List_Id L, Node_Id N) {
  Node_Id P = Lists[L].First;
  while (Atree::Link(P) != N)
    P = Atree::Link(P);
  return P;
}

// A node about to join a list: an existing node other than Empty that is no
// member yet.
void Check_Not_Member(Node_Id N) {
  pragma_Assert(N > Empty && Atree::In_Range(N) && !Atree::In_List(N));
}

} // namespace

void Elaborate_Body() { Lists.Init(); }

// Unlike Elaborate_Body, this reserves one header, Error_List, with no members and no parent,
// before any New_List is made.
void Initialize() {
  Lists.Init();
  Lists.Increment_Last();
  Lists[Error_List] = List_Header{Empty, Empty, Empty};
  Atree::Reset_Parent_Cache();
}

List_Id New_List() { return Allocate_Header(Empty, Empty); }

List_Id New_List_Of_1(Node_Id N) {
  Check_Not_Member(N);
  // Error_Node never joins a list: the result is a new empty list, and New_List_Of_2 .. 6 pass it
  // through here or Append, which drop it the same way.
  if (N == Error_Node) return New_List();
  List_Id L = Allocate_Header(N, N);
  // A single member links to the list id, which makes it both first and last.
  Atree::Set_Link(N, L);
  Atree::Set_In_List(N, true);
  Atree::Reset_Parent_Cache();
  return L;
}

List_Id New_List_Of_2(Node_Id N1, Node_Id N2) {
  List_Id L = New_List_Of_1(N1);
  Append(N2, L);
  return L;
}

List_Id New_List_Of_3(Node_Id N1, Node_Id N2, Node_Id N3) {
  List_Id L = New_List_Of_2(N1, N2);
  Append(N3, L);
  return L;
}

List_Id New_List_Of_4(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4) {
  List_Id L = New_List_Of_3(N1, N2, N3);
  Append(N4, L);
  return L;
}

List_Id New_List_Of_5(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4, Node_Id N5) {
  List_Id L = New_List_Of_4(N1, N2, N3, N4);
  Append(N5, L);
  return L;
}

List_Id New_List_Of_6(Node_Id N1, Node_Id N2, Node_Id N3, Node_Id N4, Node_Id N5, Node_Id N6) {
  List_Id L = New_List_Of_5(N1, N2, N3, N4, N5);
  Append(N6, L);
  return L;
}

List_Id Shallow_Copy_List(List_Id L) {
  // No_List gives No_List; otherwise each member is copied with Atree::New_Copy and appended to a
  // new list, in order.
  if (L == No_List) return No_List;
  Check_Range(L);
  List_Id Result = New_List();
  for (Node_Id N = Lists[L].First; N != Empty; N = Next(N))
    Append(Atree::New_Copy(N), Result);
  return Result;
}

List_Id Deep_Copy_List(List_Id L) {
  if (L == No_List) return No_List;
  Check_Range(L);
  List_Id Result = New_List();
  for (Node_Id N = Lists[L].First; N != Empty; N = Next(N))
    Append(Atree::Copy_Tree_With_Map(N, No_Elist), Result);
  return Result;
}

int32_t List_Length(List_Id L) {
  Check_Range(L);
  int32_t Count = 0;
  for (Node_Id N = Lists[L].First; N != Empty; N = Next(N))
    Count++;
  return Count;
}

List_Id List_Containing(Node_Id N) {
  Check_Member(N);
  // Member links are positive node ids up to the last member, whose link is the list id. For
  // example, with members 10 and 11 in list -5, Link(10) = 11 and Link(11) = -5, so the result is
  // -5.
  int32_t Link = Atree::Link(N);
  while (Link > 0)
    Link = Atree::Link(Link);
  return Link;
}

Node_Id Prev(Node_Id N) {
  List_Id L = List_Containing(N);
  // The head has no predecessor, so Empty; any other member costs a walk from the head.
  if (Lists[L].First == N) return Empty;
  return Predecessor(L, N);
}

Node_Id First_Non_Pragma(List_Id L) {
  Node_Id N = First(L);
  if (N != Empty && Atree::Kind(N) == N_PRAGMA) return Next_Non_Pragma(N);
  return N;
}

Node_Id Last_Non_Pragma(List_Id L) {
  Node_Id N = Last(L);
  if (N != Empty && Atree::Kind(N) == N_PRAGMA) return Prev_Non_Pragma(N);
  return N;
}

Node_Id Next_Non_Pragma(Node_Id N) {
  do {
    N = Next(N);
  } while (N != Empty && Atree::Kind(N) == N_PRAGMA);
  return N;
}

Node_Id Prev_Non_Pragma(Node_Id N) {
  do {
    N = Prev(N);
  } while (N != Empty && Atree::Kind(N) == N_PRAGMA);
  return N;
}

void Append(Node_Id N, List_Id To) {
  Check_Not_Member(N);
  // Error_Node is dropped silently, and To is left unchanged.
  if (N == Error_Node) return;
  Check_Range(To);
  if (Tracing()) Trace("Append node ", N, " to list ", To);
  List_Header &H = Lists[To];
  if (H.First == Empty) {
    H.First = N;
  } else {
    Atree::Set_Link(H.Last, N);
  }
  H.Last = N;
  // The new last member links to the list id, which is how walks and List_Containing find the end.
  Atree::Set_Link(N, To);
  Atree::Set_In_List(N, true);
  Atree::Reset_Parent_Cache();
}

void Append_List(List_Id L, List_Id To) {
  if (Tracing()) Trace("Append list ", L, " to list ", To);
  Check_Range(L);
  Check_Range(To);
  pragma_Assert(L != To);
  List_Header &From = Lists[L];
  // An empty source changes nothing. Otherwise the moved members keep their links and In_List
  // flags; only From.Last is relinked, to To, so List_Containing of any moved node now reaches To.
  // L remains as an empty list.
  if (From.First == Empty) return;
  List_Header &H = Lists[To];
  if (H.First == Empty) {
    H.First = From.First;
  } else {
    Atree::Set_Link(H.Last, From.First);
  }
  H.Last = From.Last;
  Atree::Set_Link(From.Last, To);
  From.First = Empty;
  From.Last = Empty;
  Atree::Reset_Parent_Cache();
}

void Prepend(Node_Id N, List_Id To) {
  Check_Range(To);
  if (Lists[To].First == Empty) {
    Append(N, To);
  } else {
    Insert_Before(Lists[To].First, N);
  }
}

void Insert_After(Node_Id After, Node_Id N) {
  Check_Member(After);
  Check_Not_Member(N);
  if (N == Error_Node) return;
  if (Tracing()) Trace("Insert node", N, " after node ", After);
  int32_t After_Link = Atree::Link(After);
  // A link at or below zero means After was last, and that link is the list id, so the header's
  // Last moves to N.
  if (After_Link <= 0) Lists[After_Link].Last = N;
  Atree::Set_Link(N, After_Link);
  Atree::Set_Link(After, N);
  Atree::Set_In_List(N, true);
  Atree::Reset_Parent_Cache();
}

void Insert_Before(Node_Id Before, Node_Id N) {
  Check_Member(Before);
  Check_Not_Member(N);
  if (N == Error_Node) return;
  if (Tracing()) Trace("Insert node", N, " before node ", Before);
  List_Id L = List_Containing(Before);
  if (Lists[L].First == Before) {
    Lists[L].First = N;
  } else {
    Atree::Set_Link(Predecessor(L, Before), N);
  }
  Atree::Set_Link(N, Before);
  Atree::Set_In_List(N, true);
  Atree::Reset_Parent_Cache();
}

void Insert_List_After(Node_Id After, List_Id L) {
  Check_Member(After);
  if (Tracing()) Trace("Insert list ", L, " after node ", After);
  Check_Range(L);
  List_Header &From = Lists[L];
  if (From.First == Empty) return;
  int32_t After_Link = Atree::Link(After);
  // As in Insert_After, an After that was last hands its list's Last to the inserted list's last
  // node. The moved members' In_List flags are already set, and L is left empty.
  if (After_Link <= 0) Lists[After_Link].Last = From.Last;
  Atree::Set_Link(From.Last, After_Link);
  Atree::Set_Link(After, From.First);
  From.First = Empty;
  From.Last = Empty;
  Atree::Reset_Parent_Cache();
}

void Insert_List_Before(Node_Id Before, List_Id L) {
  Check_Member(Before);
  if (Tracing()) Trace("Insert list ", L, " before node ", Before);
  Check_Range(L);
  List_Header &From = Lists[L];
  if (From.First == Empty) return;
  List_Id C = List_Containing(Before);
  // Inserting a list before one of its own members is refused.
  pragma_Assert(C != L);
  if (Lists[C].First == Before) {
    Lists[C].First = From.First;
  } else {
    Atree::Set_Link(Predecessor(C, Before), From.First);
  }
  Atree::Set_Link(From.Last, Before);
  From.First = Empty;
  From.Last = Empty;
  Atree::Reset_Parent_Cache();
}

void Remove(Node_Id N) {
  List_Id C = List_Containing(N);
  if (Tracing()) {
    Output::Write_String("Remove node ");
    Output::Write_Int(N);
    Output::Write_Newline();
  }
  List_Header &H = Lists[C];
  int32_t N_Link = Atree::Link(N);
  if (H.First == N) {
    // When the head's link is at or below zero, N was the only member, so the list becomes empty.
    if (N_Link <= 0) {
      H.First = Empty;
      H.Last = Empty;
    } else {
      H.First = N_Link;
    }
  } else {
    Node_Id P = Predecessor(C, N);
    // N was last, so its predecessor becomes Last and takes over the list id as its link.
    if (N_Link <= 0) H.Last = P;
    Atree::Set_Link(P, N_Link);
  }
  // Clearing the link and In_List lets the node pass Check_Not_Member and join another list.
  Atree::Set_Link(N, Empty);
  Atree::Set_In_List(N, false);
  Atree::Reset_Parent_Cache();
}

Node_Id Remove_Head(List_Id L) {
  if (Tracing()) {
    Output::Write_String("Remove head of list ");
    Output::Write_Int(L);
    Output::Write_Newline();
  }
  Check_Range(L);
  List_Header &H = Lists[L];
  Node_Id Head = H.First;
  // An empty list gives Empty and changes nothing.
  if (Head == Empty) return Empty;
  int32_t Head_Link = Atree::Link(Head);
  if (Head_Link <= 0) {
    H.First = Empty;
    H.Last = Empty;
  } else {
    H.First = Head_Link;
  }
  Atree::Set_Link(Head, Empty);
  Atree::Set_In_List(Head, false);
  Atree::Reset_Parent_Cache();
  return Head;
}

Node_Id Remove_Next(Node_Id N) {
  Check_Member(N);
  int32_t X = Atree::Link(N);
  // N is last: nothing follows, so Empty is returned and the list is unchanged.
  if (X <= 0) return Empty;
  int32_t X_Link = Atree::Link(X);
  Atree::Set_Link(N, X_Link);
  // X was last, so X_Link is the list id and N becomes Last.
  if (X_Link <= 0) Lists[X_Link].Last = N;
  Atree::Set_Link(X, Empty);
  Atree::Set_In_List(X, false);
  Atree::Reset_Parent_Cache();
  return X;
}

// These setters each write one word and keep nothing else in step, so the caller must make
// headers, links and In_List flags agree.
void Set_First(List_Id L, Node_Id N) {
  Check_Range(L);
  Lists[L].First = N;
  Atree::Reset_Parent_Cache();
}

void Set_Last(List_Id L, Node_Id N) {
  Check_Range(L);
  Lists[L].Last = N;
  Atree::Reset_Parent_Cache();
}

void Set_Parent(List_Id L, Node_Id N) {
  Check_Range(L);
  Lists[L].Parent = N;
  Atree::Reset_Parent_Cache();
}

void Set_Next(Node_Id N, Node_Id Next) {
  Atree::Set_Link(N, Next);
  Atree::Reset_Parent_Cache();
}

void Set_List_Link(Node_Id N, List_Id L) {
  Atree::Set_Link(N, L);
  Atree::Reset_Parent_Cache();
}

void Tree_Write() { Lists.Tree_Write(); }

void Tree_Read() { Lists.Tree_Read(); }

} // namespace Nlists
