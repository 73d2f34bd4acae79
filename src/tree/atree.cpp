#include "tree/atree.h"

#include "driver/debug.h"
#include "driver/output.h"
#include "driver/tree_io.h"
#include "source/sinput.h"
#include "tree/nlists.h"

#include <new>

namespace Atree {

Nodes_Table Nodes("Nodes");
Orig_Nodes_Table Orig_Nodes("Orig_Nodes");
Node_Id Current_Error_Node = Empty;

namespace {

int32_t Node_Count_Value = 0;

// The From_Source bit that new nodes start with.
bool Default_From_Source = false;

// The one-entry cache of Parent_Of_List_Member: the member asked for next
// when a list is walked from its head, and the parent of that list.
Node_Id Parent_Cache_Key = Empty;
Node_Id Parent_Cache_Value = Empty;

// The slot every new node starts from: all zero but Sloc = No_Location and
// the current default From_Source bit.
Node_Record Default_Node() {
  Node_Record R{};
  R.Word[Sloc_Word] = No_Location;
  if (Default_From_Source) R.Head |= From_Source_Bit;
  return R;
}

// The slot every new extension slot starts from: the extension bit alone.
constexpr Node_Record Default_Extension{Extension_Bit, {}};

// Refuses, before anything changes, an operation that would add Count slots
// beyond Node_High_Bound: node ids must stay below the list-id and
// element-list-id ranges that a field value is told apart from.
void Check_Room(int32_t Count) {
  if (Nodes.Last() > Node_High_Bound - Count) throw std::bad_alloc();
}

// Adds one node slot holding R, with its Orig_Nodes entry naming itself.
// The two tables grow only here and in Add_Extension_Slots, always behind
// Check_Room.
Node_Id Add_Node_Slot(const Node_Record &R) {
  Nodes.Increment_Last();
  Node_Id Id = Nodes.Last();
  Nodes[Id] = R;
  return Id;
}
void Add_Orig_Entry(Node_Id Id) {
  Orig_Nodes.Increment_Last();
  Orig_Nodes[Id] = Id;
}

// Adds three extension slots holding Ext[0 .. 2] behind the last slot.
void Add_Extension_Slots(const Node_Record (&Ext)[3]) {
  for (const Node_Record &R : Ext) {
    Nodes.Increment_Last();
    Nodes[Nodes.Last()] = R;
  }
  Node_Id First = Orig_Nodes.Allocate(3);
  for (Node_Id I = First; I < First + 3; I++)
    Orig_Nodes[I] = I;
}

void Trace_Allocation(const char *What, Node_Id Id, Node_Kind K, Source_Location Loc) {
  Output::Write_String(What);
  Output::Write_Int(Id);
  Output::Write_String("  ");
  Sinput::Write_Location(Loc);
  Output::Write_String("  ");
  Output::Write_String(Sinfo::Node_Kind_Image(K));
  Output::Write_Newline();
}

} // namespace

int32_t Node_Count() { return Node_Count_Value; }

void Set_Default_From_Source(bool B) { Default_From_Source = B; }

void Elaborate_Body() {
  Nodes.Init();
  Orig_Nodes.Init();
}

void Initialize() {
  New_Node(N_EMPTY, No_Location);
  Set_Field1(Empty, No_Name);
  New_Node(N_ERROR, No_Location);
  Set_Field1(Error_Node, Error_Name);
}

Node_Id New_Node(Node_Kind Kind, Source_Location Sloc) {
  pragma_Assert(!Sinfo::Entity_Node_Kinds.Contains(Kind));
  Check_Room(1);
  Node_Record R = Default_Node();
  R.Head |= static_cast<uint32_t>(Kind) << Kind_Shift;
  R.Word[Sloc_Word] = Sloc;
  Node_Id Id = Add_Node_Slot(R);
  if (Debug::Debug_Flags['n']) Trace_Allocation("Allocate node, Id = ", Id, Kind, Sloc);
  Current_Error_Node = Id;
  Node_Count_Value++;
  Add_Orig_Entry(Id);
  return Id;
}

Entity_Id New_Entity(Node_Kind Kind, Source_Location Sloc) {
  pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Kind));
  Check_Room(4);
  Node_Record R = Default_Node();
  R.Head |= static_cast<uint32_t>(Kind) << Kind_Shift;
  R.Word[Sloc_Word] = Sloc;
  Node_Id Id = Add_Node_Slot(R);
  Current_Error_Node = Id;
  if (Debug::Debug_Flags['n']) Trace_Allocation("Allocate entity, Id = ", Id, Kind, Sloc);
  Add_Orig_Entry(Id);
  Add_Extension_Slots({Default_Extension, Default_Extension, Default_Extension});
  Node_Count_Value++;
  return Id;
}

Entity_Id Extend_Node(Node_Id N) {
  Check_Range(N);
  Node_Id Result = N;
  if (N == Nodes.Last()) {
    Check_Room(3);
  } else {
    Check_Room(4);
    Node_Record Copy = Nodes[N];
    Result = Add_Node_Slot(Copy);
    Add_Orig_Entry(Result);
  }
  Add_Extension_Slots({Default_Extension, Default_Extension, Default_Extension});
  if (Debug::Debug_Flags['n']) {
    Output::Write_String("Extend node ");
    Output::Write_Int(N);
    if (Result == N) {
      Output::Write_String(" in place");
    } else {
      Output::Write_String(" copied to ");
      Output::Write_Int(Result);
    }
  }
  return Result;
}

Node_Id New_Copy(Node_Id Source) {
  if (Source <= Error_Node) return Source;
  Check_Range(Source);
  bool Is_Entity = Has_Extension(Source);
  Check_Room(Is_Entity ? 4 : 1);
  Node_Record R = Nodes[Source];
  R.Word[Link_Word] = Empty;
  R.Head &= ~(In_List_Bit | Analysis_Inserted_Bit);
  Node_Id Id = Add_Node_Slot(R);
  Add_Orig_Entry(Id);
  if (Is_Entity) {
    // Copied before the table grows again: the source slots may move.
    Node_Record Ext[3] = {Nodes[Source + 1], Nodes[Source + 2], Nodes[Source + 3]};
    Add_Extension_Slots(Ext);
  }
  Node_Count_Value++;
  return Id;
}

Node_Id Copy_Node_Slot(Node_Id N, bool Counted) {
  Check_Range(N);
  Check_Room(1);
  Node_Record R = Nodes[N];
  R.Word[Link_Word] = Empty;
  R.Head &= ~In_List_Bit;
  Node_Id Id = Add_Node_Slot(R);
  Add_Orig_Entry(Id);
  if (Counted) Node_Count_Value++;
  return Id;
}

void Copy_Node(Node_Id Source, Node_Id Destination) {
  Check_Range(Source);
  Check_Range(Destination);
  bool Source_Is_Entity = Has_Extension(Source);
  pragma_Assert(Source_Is_Entity == Has_Extension(Destination));
  Node_Record &D = Nodes[Destination];
  uint32_t Kept_In_List = D.Head & In_List_Bit;
  int32_t Kept_Link = D.Word[Link_Word];
  D = Nodes[Source];
  D.Head = (D.Head & ~In_List_Bit) | Kept_In_List;
  D.Word[Link_Word] = Kept_Link;
  if (Source_Is_Entity) {
    for (int I = 1; I <= 3; I++)
      Nodes[Destination + I] = Nodes[Source + I];
  }
}

void Change_Kind(Node_Id N, Node_Kind Kind) {
  Check_Range(N);
  Node_Record &R = Nodes[N];
  Node_Kind Old_Kind = static_cast<Node_Kind>(R.Head >> Kind_Shift);
  uint32_t Kept_Bits = R.Head & (In_List_Bit | From_Source_Bit);
  if (Sinfo::Subexpression_Kinds.Contains(Old_Kind) && Sinfo::Subexpression_Kinds.Contains(Kind))
    Kept_Bits |= R.Head & Paren_Count_Bits;
  Source_Location Kept_Sloc = R.Word[Sloc_Word];
  int32_t Kept_Link = R.Word[Link_Word];
  R = Default_Node();
  R.Head = (R.Head & ~From_Source_Bit) | Kept_Bits | (static_cast<uint32_t>(Kind) << Kind_Shift);
  R.Word[Sloc_Word] = Kept_Sloc;
  R.Word[Link_Word] = Kept_Link;
}

void Delete_Node(Node_Id N) {
  pragma_Assert(In_Range(N) && !In_List(N));
  if (Debug::Debug_Flags['n']) {
    Output::Write_String("Delete node ");
    Output::Write_Int(N);
    Output::Write_Newline();
  }
  Nodes[N] = Default_Node();
  Node_Count_Value--;
}

Node_Id Parent_Of_List_Member(Node_Id N) {
  Node_Id P;
  if (N == Parent_Cache_Key) {
    P = Parent_Cache_Value;
  } else {
    P = Nlists::Parent(Nlists::List_Containing(N));
    Parent_Cache_Value = P;
  }
  Parent_Cache_Key = Nlists::Next(N);
  return P;
}

void Reset_Parent_Cache() { Parent_Cache_Key = Empty; }

void Tree_Write() {
  Tree_IO::Tree_Write_Int(Node_Count_Value);
  Nodes.Tree_Write();
  Orig_Nodes.Tree_Write();
}

void Tree_Read() {
  Node_Count_Value = Tree_IO::Tree_Read_Int();
  Nodes.Tree_Read();
  Orig_Nodes.Tree_Read();
  Reset_Parent_Cache();
}

} // namespace Atree
