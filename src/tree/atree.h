// Atree: the node store. Every node of the syntax tree and every entity is a
// 32-byte slot of one growable table, Nodes, reached by its Node_Id; an
// entity is a defining node (kinds 11 .. 13) followed by three extension
// slots that hold its entity kind, convention, Field6 .. Field22 and
// Flag19 .. Flag128. Orig_Nodes, in step with Nodes, remembers for each node
// the node that holds its content as first built.
//
// Layering: the checked accessors named by number (Field3, Node3, Flag8 ...)
// make their test and then use the unchecked templates Raw_Field<F>,
// Set_Raw_Field<F>, Raw_Flag<F> and Set_Raw_Flag<F>. A named node-field or
// entity accessor makes its own single check (Checked_Kind, or Ekind) and then
// calls the unchecked template of its slot:
//
//   inline Node_Id Expression(Node_Id N) {
//     Check_Owner(Atree::Checked_Kind(N), F_Expression);   // one kind test
//     return Atree::Raw_Field<3>(N); }
//
// Syntactic children are stored through Set_Node_With_Parent<F> and
// Set_List_With_Parent<F>, which also set the child's parent.
//
// Slots move when the table grows: never keep a reference to a slot across
// a call that can add nodes.
#pragma once

#include "driver/types.h"
#include "names/snames.h"
#include "tree/node_kinds.h"
#include "tree/table.h"

#include <array>
#include <cstdint>

// The entity kind of an entity is a byte of its first extension slot; the
// enumeration is completed by the entity unit, which builds on this one.
namespace Einfo {
enum Entity_Kind : uint8_t;
}

// Setters with parent store lists through the node-list unit.
namespace Nlists {
void Set_Parent(List_Id L, Node_Id N);
}

namespace Atree {

// One field of a node or entity: any identifier; its range tells its kind.
using Field_Value = int32_t;

// One slot of Nodes. Head holds the four leading bytes as one word, the first
// flag byte in bits 0 .. 7, the second in 8 .. 15, the third in 16 .. 23 and
// the kind byte in 24 .. 31 (their memory order on a little-endian host).
// In a node slot Word holds Sloc, the link word and Field1 .. Field5.
struct Node_Record {
  uint32_t Head;
  int32_t Word[7];
};
static_assert(sizeof(Node_Record) == 32);

// Bits of Head in a node slot.
constexpr uint32_t Extension_Bit = 1u << 0; // 1 only in extension slots
constexpr uint32_t Paren_Count_Bits = 3u << 1;
constexpr int Paren_Count_Shift = 1;
constexpr uint32_t In_List_Bit = 1u << 3;
constexpr uint32_t Analysis_Inserted_Bit = 1u << 5;
constexpr uint32_t Analyzed_Bit = 1u << 6;
constexpr uint32_t From_Source_Bit = 1u << 7;
constexpr uint32_t Error_Posted_Bit = 1u << 8;
constexpr int Kind_Shift = 24; // the kind byte; Ekind in extension slot 1

// Words of a node slot.
constexpr int Sloc_Word = 0;
constexpr int Link_Word = 1;
// The convention is the top byte of extension slot 2's last word.
constexpr int Convention_Shift = 24;

// Node ids stay at or below Node_High_Bound: one field may hold a node, list
// or element-list id, and the ranges tell them apart. Adding a slot beyond it
// raises Storage_Error.
using Nodes_Table = Growable_Table<Node_Record, Node_Id, 0, 8000, 200>;
using Orig_Nodes_Table = Growable_Table<Node_Id, Node_Id, 0, 8000, 200>;
extern Nodes_Table Nodes;
extern Orig_Nodes_Table Orig_Nodes;

// The node made last by New_Node or New_Entity, or the node that a trace
// routine is working on; the internal-error report prints its location.
extern Node_Id Current_Error_Node;

// ---------------------------------------------------------------------------
// Tests made before a slot is touched.

// 0 <= N <= Nodes.Last.
inline bool In_Range(Node_Id N) { return N >= 0 && N <= Nodes.Last(); }
inline void Check_Range(Node_Id N) { pragma_Assert(In_Range(N)); }

inline Node_Kind Kind(Node_Id N) { return static_cast<Node_Kind>(Nodes[N].Head >> Kind_Shift); }

// The kind of N after the range test: the one check that a named node-field
// accessor makes before its kind test.
inline Node_Kind Checked_Kind(Node_Id N) {
  Check_Range(N);
  return Kind(N);
}

// N is an entity: a node slot of kind 11 .. 13 that really owns extension
// slots. A node left behind by Extend_Node keeps its defining kind but has
// no extension slots, so the kind alone is not enough; and an extension slot,
// whose kind byte holds other data, is never taken for an entity.
inline bool Has_Entity_Slots(Node_Id N) {
  if (N < 0 || N >= Nodes.Last()) return false;
  uint32_t H = Nodes[N].Head;
  return Sinfo::Entity_Node_Kinds.Contains(static_cast<Node_Kind>(H >> Kind_Shift)) &&
         (H & Extension_Bit) == 0 && (Nodes[N + 1].Head & Extension_Bit) != 0;
}
inline void Check_Entity(Node_Id N) { pragma_Assert(Has_Entity_Slots(N)); }

// ---------------------------------------------------------------------------
// Basic queries and setters.

inline bool No(Node_Id N) { return N == Empty; }
inline bool Present(Node_Id N) { return N != Empty; }
inline Node_Id Last_Node_Id() { return Nodes.Last(); }
int32_t Node_Count();

inline Source_Location Sloc(Node_Id N) { return Nodes[N].Word[Sloc_Word]; }
inline void Set_Sloc(Node_Id N, Source_Location Loc) { Nodes[N].Word[Sloc_Word] = Loc; }

// The parent of a list member is the parent of its list, found by walking.
Node_Id Parent_Of_List_Member(Node_Id N);
inline Node_Id Parent(Node_Id N) {
  const Node_Record &R = Nodes[N];
  if ((R.Head & In_List_Bit) == 0) return R.Word[Link_Word];
  return Parent_Of_List_Member(N);
}
// N must not be a list member.
inline void Set_Parent(Node_Id N, Node_Id P) {
  pragma_Assert(In_Range(N) && (Nodes[N].Head & In_List_Bit) == 0);
  Nodes[N].Word[Link_Word] = P;
}

inline bool Analyzed(Node_Id N) {
  Check_Range(N);
  return (Nodes[N].Head & Analyzed_Bit) != 0;
}
inline void Set_Analyzed(Node_Id N, bool B) {
  uint32_t &H = Nodes[N].Head;
  H = B ? (H | Analyzed_Bit) : (H & ~Analyzed_Bit);
}

inline bool From_Source(Node_Id N) {
  Check_Range(N);
  return (Nodes[N].Head & From_Source_Bit) != 0;
}
// The From_Source bit of every node made from now on.
void Set_Default_From_Source(bool B);

inline bool Error_Posted(Node_Id N) {
  Check_Range(N);
  return (Nodes[N].Head & Error_Posted_Bit) != 0;
}
inline void Set_Error_Posted(Node_Id N, bool B) {
  uint32_t &H = Nodes[N].Head;
  H = B ? (H | Error_Posted_Bit) : (H & ~Error_Posted_Bit);
}

// Set when semantic analysis inserted the node into the tree; never cleared
// but by the operations that rebuild a slot.
inline bool Analysis_Inserted(Node_Id N) { return (Nodes[N].Head & Analysis_Inserted_Bit) != 0; }
inline void Set_Analysis_Inserted(Node_Id N) { Nodes[N].Head |= Analysis_Inserted_Bit; }

// The number of parentheses around a subexpression, 0 .. 3.
inline int Paren_Count(Node_Id N) {
  Check_Range(N);
  return static_cast<int>((Nodes[N].Head & Paren_Count_Bits) >> Paren_Count_Shift);
}
inline void Set_Paren_Count(Node_Id N, int V) {
  pragma_Assert(In_Range(N) && Sinfo::Subexpression_Kinds.Contains(Kind(N)));
  if (V < 0 || V > 3) throw Constraint_Error{};
  uint32_t &H = Nodes[N].Head;
  H = (H & ~Paren_Count_Bits) | (static_cast<uint32_t>(V) << Paren_Count_Shift);
}

// Slot N + 1 is an extension slot, so N owns extension slots; false for the
// last slot and for ids outside the table.
inline bool Has_Extension(Node_Id N) {
  return N >= 0 && N < Nodes.Last() && (Nodes[N + 1].Head & Extension_Bit) != 0;
}

inline Einfo::Entity_Kind Ekind(Entity_Id E) {
  Check_Entity(E);
  return static_cast<Einfo::Entity_Kind>(Nodes[E + 1].Head >> Kind_Shift);
}
inline void Set_Ekind(Entity_Id E, Einfo::Entity_Kind K) {
  Check_Entity(E);
  uint32_t &H = Nodes[E + 1].Head;
  H = (H & 0x00FF'FFFFu) | (static_cast<uint32_t>(K) << Kind_Shift);
}

inline Snames::Convention_Id Convention(Entity_Id E) {
  Check_Entity(E);
  return static_cast<Snames::Convention_Id>(static_cast<uint32_t>(Nodes[E + 2].Word[6]) >>
                                            Convention_Shift);
}
inline void Set_Convention(Entity_Id E, Snames::Convention_Id C) {
  Check_Entity(E);
  int32_t &W = Nodes[E + 2].Word[6];
  W = static_cast<int32_t>((static_cast<uint32_t>(W) & 0x00FF'FFFFu) |
                           (static_cast<uint32_t>(C) << Convention_Shift));
}

// Overwrites the kind byte alone (range test first); an entity kind given
// here does not add extension slots (see Extend_Node).
inline void Set_Kind(Node_Id N, Node_Kind Val) {
  Check_Range(N);
  uint32_t &H = Nodes[N].Head;
  H = (H & 0x00FF'FFFFu) | (static_cast<uint32_t>(Val) << Kind_Shift);
}

// ---------------------------------------------------------------------------
// Life cycle.

// Gives Nodes and Orig_Nodes their initial storage, empty; once, at start-up.
void Elaborate_Body();

// Makes Empty and Error_Node (nodes 0 and 1 on a fresh table); at the start
// of every main file. Later calls append two further nodes that nothing uses
// and store the names of nodes 0 and 1 again.
void Initialize();

// The tree file's section of the node store: Node_Count as one integer,
// then Nodes, then Orig_Nodes. Tree_Read takes back what Tree_Write wrote.
void Tree_Write();
void Tree_Read();

// A new node of any kind but 11 .. 13.
Node_Id New_Node(Node_Kind Kind, Source_Location Sloc);
// A new entity of kind 11 .. 13, with three fresh extension slots.
Entity_Id New_Entity(Node_Kind Kind, Source_Location Sloc);
// Gives N (whose kind was just changed to 11 .. 13) three extension slots:
// in place when N is the last slot, otherwise on a copy of N at a new id,
// which the caller uses from then on.
Entity_Id Extend_Node(Node_Id N);
// A copy of one node (and of its extension slots) in new slots; not a list
// member, parent Empty. Empty and Error_Node are returned as they are.
Node_Id New_Copy(Node_Id Source);
// Copies Source's content over Destination, keeping Destination's place in
// the tree (link word and list membership). Both or neither are entities.
void Copy_Node(Node_Id Source, Node_Id Destination);
// Gives N another kind and clears what the new kind does not keep: only
// Sloc, the link word, list membership and From_Source stay, and the
// parenthesis count from one subexpression kind to another.
void Change_Kind(Node_Id N, Node_Kind Kind);
// Clears N's slot to kind N_UNUSED_AT_START; the id is not reused.
void Delete_Node(Node_Id N);
// A new node slot holding N's node slot alone (never extension slots), with
// link word Empty and no list membership; its Orig_Nodes entry names itself.
// Counted adds one to the node count. The other flag bits are N's; the
// copying operations below adjust them.
Node_Id Copy_Node_Slot(Node_Id N, bool Counted);

// ---------------------------------------------------------------------------
// Rewriting in place and copying subtrees (atree_copy.cpp).
//
// A construct is replaced under its own id, so every reference to the id,
// from a parent field or from a list, stays valid. The first rewrite of a
// node saves its parser-built content in a slot of its own, which
// Original_Node names from then on.

// Old takes New's content; Old keeps its link word, list membership and
// Error_Posted, and, when both are subexpressions, its parenthesis count and
// Must_Not_Freeze. New's children name Old as parent; New's slot stays as it
// is. Old's first content is saved on its first rewrite only. Neither may be
// an entity and New may not be a list member (else the internal assertion
// failure, with nothing changed).
void Rewrite(Node_Id Old, Node_Id New);
// Old takes New's content for good, as Rewrite does but keeping neither
// parenthesis count nor Must_Not_Freeze of its own; any first form saved by
// an earlier rewrite of Old is forgotten and New is deleted.
void Replace(Node_Id Old, Node_Id New);
// A copy of Source (Empty gives Empty) that takes over Source's children and
// its parent (for a list member, its list's parent) without joining a list.
// Source keeps its slot and list position: the caller then rewrites it,
// typically with a node that has the copy as a child.
Node_Id Relocate(Node_Id Source);

// N's first content as the parser built it: N itself when N was never
// rewritten. Neither makes a test of N.
inline Node_Id Original_Node(Node_Id N) { return Orig_Nodes[N]; }
inline bool Is_Rewritten(Node_Id N) { return Orig_Nodes[N] != N; }

// Moves one child from Old_Parent to New_Parent: a node value that is no
// list member, or a list value, whose parent is Old_Parent. Any other value,
// a list member (it moves with its list) and a child of some other node are
// left alone.
void Fix_Parent(Field_Value Field, Node_Id Old_Parent, Node_Id New_Parent);

// The general deep copy. Syntactic children are copied; every other node,
// every element list and every other value is shared; the implicit types
// hanging on copied nodes (First_Itype chains) are copied, and references to
// an entity are redirected through Map, a list of (old, new) pairs searched
// from its head: for components, discriminants, record, private and
// class-wide types and subtypes, and entities not from the source. Map may be
// No_Elist; a given map is extended in place with the copied itypes. Empty
// and Error_Node are returned unchanged, an entity as the map redirects it.
// An entity member of a copied list that the map leaves unchanged cannot
// join the new list (it is still a member of the old one): the internal
// assertion failure.
Node_Id Copy_Tree_With_Map(Node_Id Source, Elist_Id Map);
// A copy of the tree as the parser built it (first forms of rewritten nodes),
// in which every node referenced, child or not, is copied and made a child of
// its copied holder, and every entity is replaced by a new defining entity of
// the same node kind, Sloc and name.
Node_Id Copy_Original_Tree(Node_Id Source);
// A copy of the tree as it now is, ready to be analysed again: every node
// referenced is copied (getting the copy of its holder as parent only when it
// was a child), every entity is replaced by a new defining entity of the same
// node kind, Sloc and name, and the Entity field of names, operators,
// attribute references and freeze nodes is cleared.
Node_Id Copy_Tree_Clearing_Entities(Node_Id Source);

// Exchanges the contents of two entities (all four slots of each), and makes
// the declarations above them, when both have a parent, name by
// Defining_Identifier the id that now holds their entity. Both must be
// entities and no list members (else the internal assertion failure).
void Exchange_Entities(Entity_Id E1, Entity_Id E2);

// ---------------------------------------------------------------------------
// Numbered fields. Field1 .. Field5 lie in the node slot and every node has
// them; Field6 .. Field22 lie in an entity's extension slots.

struct Field_Place {
  int8_t Slot; // 0 the node slot, 1 .. 3 the extension slots
  int8_t Word; // index into Node_Record::Word
};
constexpr Field_Place Place_Of_Field(int F) {
  return F <= 5    ? Field_Place{0, static_cast<int8_t>(F + 1)}
         : F <= 12 ? Field_Place{1, static_cast<int8_t>(F - 6)}
         : F <= 18 ? Field_Place{2, static_cast<int8_t>(F - 13)}
                   : Field_Place{3, static_cast<int8_t>(F - 19)};
}

template <int F> inline Field_Value Raw_Field(Node_Id N) {
  static_assert(F >= 1 && F <= 22);
  constexpr Field_Place P = Place_Of_Field(F);
  return Nodes[N + P.Slot].Word[P.Word];
}
template <int F> inline void Set_Raw_Field(Node_Id N, Field_Value V) {
  static_assert(F >= 1 && F <= 22);
  constexpr Field_Place P = Place_Of_Field(F);
  Nodes[N + P.Slot].Word[P.Word] = V;
}

// Stores a syntactic child in field F (1 .. 5) of N and makes N its parent;
// Empty and Error_Node get no parent. A child that is a list member is
// refused before anything is stored.
template <int F> inline void Set_Node_With_Parent(Node_Id N, Node_Id Val) {
  static_assert(F >= 1 && F <= 5);
  Check_Range(N);
  if (Val > Error_Node) Set_Parent(Val, N);
  Set_Raw_Field<F>(N, Val);
}
// Stores a list in field F (1 .. 5) of N and makes N the list's parent;
// No_List and Error_List get no parent.
template <int F> inline void Set_List_With_Parent(Node_Id N, List_Id Val) {
  static_assert(F >= 1 && F <= 5);
  Check_Range(N);
  if (Val != No_List && Val != Error_List) Nlists::Set_Parent(Val, N);
  Set_Raw_Field<F>(N, Val);
}

// The accessors named by number: the raw view FieldF and the typed views,
// each with its setter. The views store and return the word unchanged.
#define ATREE_VIEW(View, Type, F, Test)                                                            \
  inline Type View##F(Node_Id N) {                                                                 \
    Check_##Test(N);                                                                               \
    return static_cast<Type>(Raw_Field<F>(N));                                                     \
  }                                                                                                \
  inline void Set_##View##F(Node_Id N, Type Val) {                                                 \
    Check_##Test(N);                                                                               \
    Set_Raw_Field<F>(N, static_cast<Field_Value>(Val));                                            \
  }

ATREE_VIEW(Field, Field_Value, 1, Range)
ATREE_VIEW(Node, Node_Id, 1, Range)
ATREE_VIEW(List, List_Id, 1, Range)
ATREE_VIEW(Name, Name_Id, 1, Range)
ATREE_VIEW(Field, Field_Value, 2, Range)
ATREE_VIEW(Node, Node_Id, 2, Range)
ATREE_VIEW(List, List_Id, 2, Range)
ATREE_VIEW(Name, Name_Id, 2, Range)
ATREE_VIEW(Field, Field_Value, 3, Range)
ATREE_VIEW(Node, Node_Id, 3, Range)
ATREE_VIEW(List, List_Id, 3, Range)
ATREE_VIEW(String, String_Id, 3, Range)
ATREE_VIEW(Uint, Uint, 3, Range)
ATREE_VIEW(Ureal, Ureal, 3, Range)
ATREE_VIEW(Field, Field_Value, 4, Range)
ATREE_VIEW(Node, Node_Id, 4, Range)
ATREE_VIEW(List, List_Id, 4, Range)
ATREE_VIEW(Uint, Uint, 4, Range)
ATREE_VIEW(Field, Field_Value, 5, Range)
ATREE_VIEW(Node, Node_Id, 5, Range)
ATREE_VIEW(List, List_Id, 5, Range)
ATREE_VIEW(Field, Field_Value, 6, Entity)
ATREE_VIEW(Node, Node_Id, 6, Entity)
ATREE_VIEW(Elist, Elist_Id, 6, Entity)
ATREE_VIEW(Ureal, Ureal, 6, Entity)
ATREE_VIEW(Field, Field_Value, 7, Entity)
ATREE_VIEW(Node, Node_Id, 7, Entity)
ATREE_VIEW(Elist, Elist_Id, 7, Entity)
ATREE_VIEW(Ureal, Ureal, 7, Entity)
ATREE_VIEW(Field, Field_Value, 8, Entity)
ATREE_VIEW(Node, Node_Id, 8, Entity)
ATREE_VIEW(Uint, Uint, 8, Entity)
ATREE_VIEW(Field, Field_Value, 9, Entity)
ATREE_VIEW(Node, Node_Id, 9, Entity)
ATREE_VIEW(Uint, Uint, 9, Entity)
ATREE_VIEW(Field, Field_Value, 10, Entity)
ATREE_VIEW(Node, Node_Id, 10, Entity)
ATREE_VIEW(Field, Field_Value, 11, Entity)
ATREE_VIEW(Node, Node_Id, 11, Entity)
ATREE_VIEW(Uint, Uint, 11, Entity)
ATREE_VIEW(Field, Field_Value, 12, Entity)
ATREE_VIEW(Node, Node_Id, 12, Entity)
ATREE_VIEW(Uint, Uint, 12, Entity)
ATREE_VIEW(Field, Field_Value, 13, Entity)
ATREE_VIEW(Node, Node_Id, 13, Entity)
ATREE_VIEW(Elist, Elist_Id, 13, Entity)
ATREE_VIEW(Uint, Uint, 13, Entity)
ATREE_VIEW(Field, Field_Value, 14, Entity)
ATREE_VIEW(Node, Node_Id, 14, Entity)
ATREE_VIEW(Elist, Elist_Id, 14, Entity)
ATREE_VIEW(Field, Field_Value, 15, Entity)
ATREE_VIEW(Node, Node_Id, 15, Entity)
ATREE_VIEW(Uint, Uint, 15, Entity)
ATREE_VIEW(Field, Field_Value, 16, Entity)
ATREE_VIEW(Node, Node_Id, 16, Entity)
ATREE_VIEW(Field, Field_Value, 17, Entity)
ATREE_VIEW(Node, Node_Id, 17, Entity)
ATREE_VIEW(Field, Field_Value, 18, Entity)
ATREE_VIEW(Node, Node_Id, 18, Entity)
ATREE_VIEW(Field, Field_Value, 19, Entity)
ATREE_VIEW(Node, Node_Id, 19, Entity)
ATREE_VIEW(Field, Field_Value, 20, Entity)
ATREE_VIEW(Node, Node_Id, 20, Entity)
ATREE_VIEW(Field, Field_Value, 21, Entity)
ATREE_VIEW(Node, Node_Id, 21, Entity)
ATREE_VIEW(Field, Field_Value, 22, Entity)
ATREE_VIEW(Node, Node_Id, 22, Entity)
#undef ATREE_VIEW

// The element-list view of Field3 makes no test.
inline Elist_Id Elist3(Node_Id N) { return Raw_Field<3>(N); }
inline void Set_Elist3(Node_Id N, Elist_Id Val) { Set_Raw_Field<3>(N, Val); }

// A character code is stored as Char_Code_Bias + code and read back as the
// difference modulo 65 536.
inline Character_Code Character_Code2(Node_Id N) {
  Check_Range(N);
  return static_cast<Character_Code>(
      (static_cast<uint32_t>(Raw_Field<2>(N)) - static_cast<uint32_t>(Char_Code_Bias)) & 0xFFFFu);
}
inline void Set_Character_Code2(Node_Id N, Character_Code Val) {
  Check_Range(N);
  if (Val < 0 || Val > 0xFFFF) throw Constraint_Error{};
  Set_Raw_Field<2>(N, Char_Code_Bias + Val);
}

#define ATREE_WITH_PARENT(F)                                                                       \
  inline void Set_Node##F##_With_Parent(Node_Id N, Node_Id Val) {                                  \
    Set_Node_With_Parent<F>(N, Val);                                                               \
  }                                                                                                \
  inline void Set_List##F##_With_Parent(Node_Id N, List_Id Val) { Set_List_With_Parent<F>(N, Val); }
ATREE_WITH_PARENT(1)
ATREE_WITH_PARENT(2)
ATREE_WITH_PARENT(3)
ATREE_WITH_PARENT(4)
ATREE_WITH_PARENT(5)
#undef ATREE_WITH_PARENT

// ---------------------------------------------------------------------------
// Numbered flags Flag4 .. Flag128 (atree_flags.def gives each one's place).

namespace Flag_Place {
enum Slot_Offset : int8_t { Node_Slot = 0, Ext_1 = 1, Ext_2 = 2, Ext_3 = 3 };
enum Byte_Place : int8_t {
  Flag_Byte_1,
  Flag_Byte_2,
  Flag_Byte_3,
  Kind_Byte,
  Last_Word_Byte_1,
  Last_Word_Byte_2,
  Last_Word_Byte_3,
  Last_Word_Byte_4
};
} // namespace Flag_Place

struct Flag_Position {
  int8_t Slot;       // 0 the node slot, 1 .. 3 the extension slots
  bool In_Last_Word; // in Word[6] rather than in Head
  int8_t Bit;        // 0 .. 31 within that word
};

constexpr Flag_Position Make_Flag_Position(Flag_Place::Slot_Offset S, Flag_Place::Byte_Place B,
                                           int Bit) {
  bool Last = B >= Flag_Place::Last_Word_Byte_1;
  int Byte = Last ? B - Flag_Place::Last_Word_Byte_1 : B;
  return Flag_Position{S, Last, static_cast<int8_t>(Byte * 8 + Bit)};
}

constexpr int Last_Flag = 128;
constexpr std::array<Flag_Position, Last_Flag + 1> Flag_Positions = [] {
  std::array<Flag_Position, Last_Flag + 1> T{};
#define ATREE_FLAG(Number, Slot, Byte, Bit, Test)                                                  \
  T[Number] = Make_Flag_Position(Flag_Place::Slot, Flag_Place::Byte, Bit);
#include "tree/atree_flags.def"
  return T;
}();

template <int F> inline bool Raw_Flag(Node_Id N) {
  static_assert(F >= 4 && F <= Last_Flag);
  constexpr Flag_Position P = Flag_Positions[F];
  const Node_Record &R = Nodes[N + P.Slot];
  uint32_t W = P.In_Last_Word ? static_cast<uint32_t>(R.Word[6]) : R.Head;
  return ((W >> P.Bit) & 1u) != 0;
}
template <int F> inline void Set_Raw_Flag(Node_Id N, bool Val) {
  static_assert(F >= 4 && F <= Last_Flag);
  constexpr Flag_Position P = Flag_Positions[F];
  constexpr uint32_t Mask = 1u << P.Bit;
  Node_Record &R = Nodes[N + P.Slot];
  if constexpr (P.In_Last_Word) {
    uint32_t W = static_cast<uint32_t>(R.Word[6]);
    R.Word[6] = static_cast<int32_t>(Val ? (W | Mask) : (W & ~Mask));
  } else {
    R.Head = Val ? (R.Head | Mask) : (R.Head & ~Mask);
  }
}

#define ATREE_FLAG(Number, Slot, Byte, Bit, Test)                                                  \
  inline bool Flag##Number(Node_Id N) {                                                            \
    Check_##Test(N);                                                                               \
    return Raw_Flag<Number>(N);                                                                    \
  }                                                                                                \
  inline void Set_Flag##Number(Node_Id N, bool Val) {                                              \
    Check_##Test(N);                                                                               \
    Set_Raw_Flag<Number>(N, Val);                                                                  \
  }
#include "tree/atree_flags.def"

// ---------------------------------------------------------------------------
// List membership and the link word, for the node-list unit (Nlists) only.

inline bool In_List(Node_Id N) { return (Nodes[N].Head & In_List_Bit) != 0; }
inline void Set_In_List(Node_Id N, bool B) {
  uint32_t &H = Nodes[N].Head;
  H = B ? (H | In_List_Bit) : (H & ~In_List_Bit);
}
inline int32_t Link(Node_Id N) { return Nodes[N].Word[Link_Word]; }
inline void Set_Link(Node_Id N, int32_t V) { Nodes[N].Word[Link_Word] = V; }

// Forgets the remembered parent of Parent_Of_List_Member; called by every
// change of a list's members, chaining or parent.
void Reset_Parent_Cache();

} // namespace Atree
