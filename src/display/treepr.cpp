/*
 * Prints the tree as indented text for debugging: one node, a list, an element list, or a whole
 * subtree reached from a root. A compile-time table built from a definitions file gives each node
 * kind a string of coded field and flag names, which Print_Node_Fields decodes to print the set
 * slots. A subtree is walked twice with the same visiting code. The marking pass gives each
 * reachable node, list and element list a serial number in a hash table keyed by id. The printing
 * pass repeats the walk, so references can show "Node #n" and each item is printed once. Output
 * goes through helpers gated on Phase, and Walk sets up and clears the shared table and counters.
 */
#include "display/treepr.h"

#include "driver/debug.h"
#include "driver/lib.h"
#include "driver/output.h"
#include "driver/uname.h"
#include "names/namet.h"
#include "names/stringt.h"
#include "names/urealp.h"
#include "source/character_sets.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/einfo.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"

#include <string>
#include <vector>

namespace Treepr {

// ---------------------------------------------------------------------------
// The field-name table, assembled at compile time from treepr_fields.def.

namespace {

// One string per row of the definitions file. Entry_Kinds holds the kind column of the same rows
// and is used only by the compile-time order check.
constexpr const char *Entries[] = {
#define TREEPR_FIELDS(Kind, Entry) Entry,
#include "display/treepr_fields.def"
};
constexpr Node_Kind Entry_Kinds[] = {
#define TREEPR_FIELDS(Kind, Entry) Kind,
#include "display/treepr_fields.def"
};
static_assert(std::size(Entries) == Sinfo::Node_Kind_Count);

// Code characters: '#' .. '\'' the fields, '+' .. '9' the flags; '(' .. '*'
// are never used.
constexpr bool Is_Code(char C) { return C >= '#' && C <= '9'; }
// The five field codes map to Field1 through Field5. The fifteen flag codes map to Flag4 through
// Flag18. Digits are codes too, so a field name may contain none of '#' to '9'; any such character
// would start a new name.
constexpr bool Is_Field_Code(char C) { return C >= '#' && C <= '\''; }
constexpr bool Is_Flag_Code(char C) { return C >= '+' && C <= '9'; }

// The rows are in kind order, each entry starts with a code, and no unused
// code appears.
constexpr bool Rows_Well_Formed() {
  // Rows must be in kind order, so row K describes kind K. A non-empty entry must begin with a
  // code, and the unused codes '(' to '*' must not appear.
  for (int K = 0; K < Sinfo::Node_Kind_Count; K++) {
    if (Entry_Kinds[K] != K) return false;
    std::string_view E = Entries[K];
    if (!E.empty() && !Is_Code(E[0])) return false;
    for (char C : E)
      if (Is_Code(C) && !Is_Field_Code(C) && !Is_Flag_Code(C)) return false;
  }
  return true;
}
static_assert(Rows_Well_Formed());

// Start positions are 1-based: each kind starts one past the total length of the entries before
// it. Entries of lengths 3 and 5 give starts 1, 4 and then 9.
constexpr std::array<int32_t, Sinfo::Node_Kind_Count> Make_Starts() {
  std::array<int32_t, Sinfo::Node_Kind_Count> S{};
  int32_t Next = 1;
  for (int K = 0; K < Sinfo::Node_Kind_Count; K++) {
    S[K] = Next;
    Next += static_cast<int32_t>(std::string_view(Entries[K]).size());
  }
  return S;
}

// The entries are concatenated from index 1. Index 0 and the final spare slot stay '\0'.
constexpr std::array<char, Field_Names_Length + 2> Make_Names() {
  std::array<char, Field_Names_Length + 2> N{};
  size_t P = 1;
  for (std::string_view E : Entries)
    for (char C : E)
      N[P++] = C;
  return N;
}

} // namespace

constexpr std::array<int32_t, Sinfo::Node_Kind_Count> Field_Start = Make_Starts();
// The last kind's start equals one past the characters of all earlier entries, so this ties
// Field_Names_Length to the table's real length.
static_assert(Field_Start[N_UNUSED_AT_END] == Field_Names_Length + 1);
constexpr std::array<char, Field_Names_Length + 2> Field_Names = Make_Names();

// An entry ends where the next kind starts, and the last kind ends at Field_Names_Length + 1. With
// starts 1 and 4, kind 0 covers positions 1 to 3, length 3.
std::string_view Field_Entry(Node_Kind K) {
  int32_t End = K + 1 < Sinfo::Node_Kind_Count ? Field_Start[K + 1] : Field_Names_Length + 1;
  return std::string_view(&Field_Names[static_cast<size_t>(Field_Start[K])],
                          static_cast<size_t>(End - Field_Start[K]));
}

// ---------------------------------------------------------------------------
// State.

Phase_Kind Phase = PRINTING;
// When true, references also print the serial numbers found in the walk table. Walk sets it, and
// the single-item entry points clear it.
bool Printing_Descendants = false;

namespace {

// The serial number that the next node, list or element list visited
// receives (marking) or must have to be printed (printing).
int32_t Next_Serial_Number = 1;

// The serial numbers of one walk: an open-addressing table keyed by id,
// sized at one and a half times the ids in existence so that it never
// fills; Serial 0 marks a free slot.
struct Hash_Record {
  // Zero marks a free slot, so real serial numbers start at 1.
  int32_t Serial;
  // List ids are negative, so keys may be below zero.
  int32_t Id;
};
std::vector<Hash_Record> Hash_Table;
// Zero outside a walk, which makes every lookup report "no number".
int32_t Hash_Table_Len = 0;
// The slot found free by the last unsuccessful lookup.
int32_t Hash_Slot = 0;

// The serial number of Id, or 0 when it has none; then Hash_Slot is the
// slot where Set_Serial_Number records it.
int32_t Serial_Number(int32_t Id) {
  if (Hash_Table_Len == 0) return 0;
  // Negative ids leave a negative remainder, which is shifted into range. Id -7 with 10 slots
  // lands in slot 3.
  int32_t S = Id % Hash_Table_Len;
  if (S < 0) S += Hash_Table_Len;
  // Linear probing that wraps to slot 0 and stops at the first free slot. The assertion bounds the
  // probe count.
  for (int32_t Probes = 0; Hash_Table[S].Serial != 0; Probes++) {
    if (Hash_Table[S].Id == Id) return Hash_Table[S].Serial;
    pragma_Assert(Probes < Hash_Table_Len);
    S = S + 1 == Hash_Table_Len ? 0 : S + 1;
  }
  // On a miss the id is written into the free slot, but Serial stays 0, so the slot still counts
  // as free until Set_Serial_Number fills it.
  Hash_Table[S].Id = Id;
  Hash_Slot = S;
  return 0;
}

void Set_Serial_Number() {
  // Uses the slot of the most recent miss, so it must follow a Serial_Number call that returned 0,
  // with no other lookup in between.
  Hash_Table[Hash_Slot].Serial = Next_Serial_Number;
  Next_Serial_Number++;
}

// ---------------------------------------------------------------------------
// Phase-gated output.

bool Printing() { return Phase == PRINTING; }

// In the marking phase these write nothing, so the same visiting code can run silently to number
// the items.
void Print_Char(char C) {
  if (Printing()) Output::Write_Char(C);
}
void Print_Str(std::string_view S) {
  if (Printing()) Output::Write_String(S);
}
void Print_Int(int32_t V) {
  if (Printing()) Output::Write_Int(V);
}
void Print_Eol() {
  if (Printing()) Output::Write_Newline();
}

// The first character and every character after '_' as they are, the others
// folded to lower case: E_VARIABLE gives E_Variable.
void Print_Str_Mixed_Case(std::string_view S) {
  if (!Printing()) return;
  bool Word_Start = true;
  for (char C : S) {
    // Each character is written as is when it begins a word, and only the following ones are
    // folded. E_VARIABLE becomes E_Variable.
    Output::Write_Char(Word_Start ? C : Character_Sets::Fold_Lower(C));
    Word_Start = C == '_';
  }
}

// The remembered column, a line end, dashes up to that column, a line end.
void Underline() {
  // The column reached by the heading decides the dash count, so the underline matches the heading
  // text on the line above.
  int32_t Column = Output::Column();
  Output::Write_Newline();
  while (Output::Column() < Column)
    Output::Write_Char('-');
  Output::Write_Newline();
}

// ---------------------------------------------------------------------------
// Raw slots by number.

using Field_Reader = Atree::Field_Value (*)(Node_Id);
// Slot 0 is null so that index F reads field F, which is how field codes map onto readers.
constexpr Field_Reader Node_Field_Readers[] = {nullptr,        &Atree::Field1, &Atree::Field2,
                                               &Atree::Field3, &Atree::Field4, &Atree::Field5};
// Reads Field6 to Field22 in order. The same index selects the matching name writer in
// Entity_Field_Names.
constexpr Field_Reader Entity_Field_Readers[] = {
    &Atree::Field6,  &Atree::Field7,  &Atree::Field8,  &Atree::Field9,  &Atree::Field10,
    &Atree::Field11, &Atree::Field12, &Atree::Field13, &Atree::Field14, &Atree::Field15,
    &Atree::Field16, &Atree::Field17, &Atree::Field18, &Atree::Field19, &Atree::Field20,
    &Atree::Field21, &Atree::Field22};
using Field_Name_Writer = void (*)(Entity_Id);
constexpr Field_Name_Writer Entity_Field_Names[] = {
    &Einfo::Write_Field6_Name,  &Einfo::Write_Field7_Name,  &Einfo::Write_Field8_Name,
    &Einfo::Write_Field9_Name,  &Einfo::Write_Field10_Name, &Einfo::Write_Field11_Name,
    &Einfo::Write_Field12_Name, &Einfo::Write_Field13_Name, &Einfo::Write_Field14_Name,
    &Einfo::Write_Field15_Name, &Einfo::Write_Field16_Name, &Einfo::Write_Field17_Name,
    &Einfo::Write_Field18_Name, &Einfo::Write_Field19_Name, &Einfo::Write_Field20_Name,
    &Einfo::Write_Field21_Name, &Einfo::Write_Field22_Name};
using Flag_Reader = bool (*)(Node_Id);
// Indices 0 to 3 are null so that index F reads Flag F. The flag codes map to indices 4 to 18.
constexpr Flag_Reader Node_Flag_Readers[] = {
    nullptr,        nullptr,        nullptr,        nullptr,        &Atree::Flag4,
    &Atree::Flag5,  &Atree::Flag6,  &Atree::Flag7,  &Atree::Flag8,  &Atree::Flag9,
    &Atree::Flag10, &Atree::Flag11, &Atree::Flag12, &Atree::Flag13, &Atree::Flag14,
    &Atree::Flag15, &Atree::Flag16, &Atree::Flag17, &Atree::Flag18};

// An entity with its extension slots; a node left with a defining kind but
// without them is printed as a plain node.
bool Is_Entity(Node_Id N) { return Atree::Has_Entity_Slots(N); }

// Nodes of package Standard carry locations at or before Standard_Location.
bool In_Standard(Node_Id N) { return Atree::Sloc(N) <= Standard_Location; }

// Whether a raw value names an entry that exists in its table, so that
// printing it reads nothing beyond the tables.
bool Is_Node(int32_t V) { return V >= 0 && V <= Atree::Last_Node_Id(); }
// Each test checks both the value's own id range and that the entry exists in its table, before
// any printer reads it.
bool Is_Elist(int32_t V) { return V == No_Elist || (V > No_Elist && V <= Elists::Elists.Last()); }
bool Is_Name(int32_t V) {
  return V == No_Name || V == Error_Name ||
         (V >= Namet::First_Name_Id && V <= Namet::Name_Entries.Last());
}
bool Is_String(int32_t V) { return V > No_String && V <= Stringt::Strings.Last(); }
bool Is_Uint(int32_t V) {
  return (V >= Uintp::Uint_Direct_First && V <= Uintp::Uint_Direct_Last) ||
         (V >= Uintp::Uint_Table_Start && V <= Uintp::Uints.Last());
}
bool Is_Ureal(int32_t V) { return V > No_Ureal && V <= Urealp::Ureals.Last(); }

// ---------------------------------------------------------------------------
// The walk.

void Visit_Node(Node_Id N, const std::string &Prefix, char Prefix_Char);
void Visit_List(List_Id L, const std::string &Prefix);
void Visit_Elist(Elist_Id E, const std::string &Prefix);

// The serial test that starts every visit: true when Id is to be visited
// now. Marking gives a new Id its number; printing takes Id when its number
// is the next one due.
bool Take_Turn(int32_t Id) {
  // Marking skips an id that already has a number, so shared or cyclic structure is walked once.
  // Printing takes an id whose number is at least the next one due. If Next is 5, an id numbered 3
  // is skipped and one numbered 7 is taken. An unnumbered id (0) is never taken.
  if (Phase == MARKING) {
    if (Serial_Number(Id) != 0) return false;
    Set_Serial_Number();
    return true;
  }
  return Next_Serial_Number <= Serial_Number(Id);
}

// A raw field value D of node N, visited when it is a descendant to walk:
// outside package Standard, a node of the same unit that N owns (any node
// with -df); inside Standard, any node of Standard; a non-empty list or
// element list.
void Visit_Descendant(Node_Id N, int32_t D, const std::string &Prefix) {
  // The value's range says what it is: nodes from 0 up, lists below 0, and element lists in their
  // own range. Values in no range are ignored.
  if (D >= 0 && D <= Node_High_Bound) {
    if (D == Empty || D == Error_Node || !Is_Node(D)) return;
    Source_Location D_Loc = Atree::Sloc(D);
    Source_Location N_Loc = Atree::Sloc(N);
    bool Same_Unit =
        (In_Standard(D) && In_Standard(N)) ||
        (!In_Standard(D) && !In_Standard(N) && D_Loc != No_Location && N_Loc != No_Location &&
         Lib::Get_Source_Unit(D_Loc) == Lib::Get_Source_Unit(N_Loc));
    // Nodes of another unit are followed only under debug flag f.
    if (!Same_Unit && !Debug::Debug_Flags['f']) return;
    Node_Id P = Atree::Parent(D);
    // A node whose parent is some other node is a reference, not a child, and is skipped. The
    // exception is when N is in Standard and flag y is off: Tree_Dump clears y before dumping
    // Standard, so that dump follows every Standard node it reaches.
    if (P != Empty && P != N && !(In_Standard(N) && !Debug::Debug_Flags['y'])) return;
    Visit_Node(D, Prefix, ' ');
  } else if (D >= List_Low_Bound && D < 0) {
    // Error_List, out-of-range ids and empty lists are not walked.
    if (D == Error_List || !Nlists::In_Range(D) || Nlists::Is_Empty_List(D)) return;
    Visit_List(D, Prefix);
  } else if (D >= Elist_Low_Bound && D <= Elists::Elist_High_Bound) {
    if (D == No_Elist || !Is_Elist(D) || Elists::Is_Empty_Elmt_List(D)) return;
    Visit_Elist(D, Prefix);
  }
}

void Visit_Node(Node_Id N, const std::string &Prefix, char Prefix_Char) {
  if (N == Empty) return;
  // Recorded before the turn test, so it is set even when the node is skipped.
  Atree::Current_Error_Node = N;
  if (!Take_Turn(N)) return;
  if (Phase == PRINTING) {
    // The node's lines come first, then a separator line of the prefix and prefix character. After
    // that, the next serial number due moves on.
    Print_Node_Fields(N, Prefix, Prefix_Char);
    Print_Str(Prefix);
    Print_Char(Prefix_Char);
    Print_Eol();
    Next_Serial_Number++;
  }
  // A child's prefix extends the parent's by its prefix character and a blank. Prefix "| " with
  // '|' gives "| | ", so the bar continues beside later siblings.
  std::string Child_Prefix = Prefix;
  Child_Prefix += Prefix_Char;
  Child_Prefix += ' ';
  // Children are visited in both phases in the same order, which keeps the numbers given in
  // marking in step with the order of printing.
  for (int F = 1; F <= 5; F++)
    Visit_Descendant(N, Node_Field_Readers[F](N), Child_Prefix);
  // Only nodes with entity slots also have Field6 to Field22 walked, in order.
  if (Is_Entity(N))
    for (Field_Reader Read : Entity_Field_Readers)
      Visit_Descendant(N, Read(N), Child_Prefix);
}

void Visit_List(List_Id L, const std::string &Prefix) {
  if (!Take_Turn(L)) return;
  // In marking, Set_Serial_Number already advanced the counter, so only printing advances it here.
  if (Phase == PRINTING) Next_Serial_Number++;
  Print_Str(Prefix);
  Print_List_Ref(L);
  Print_Eol();
  Print_Str(Prefix);
  Print_Str("|Parent = ");
  Print_Node_Ref(Nlists::Parent(L));
  Print_Eol();
  // Visit_Descendant never passes an empty list, but Print_List_Subtree may start from one.
  if (Nlists::Is_Empty_List(L)) {
    Print_Str(Prefix);
    Print_Str("(Empty list)");
    Print_Eol();
    Print_Eol();
    return;
  }
  Print_Str(Prefix);
  Print_Char('|');
  Print_Eol();
  for (Node_Id M = Nlists::First(L); M != Empty;) {
    Node_Id Next = Nlists::Next(M);
    // Every member but the last gets '|' so the vertical bar runs down to the last member.
    Visit_Node(M, Prefix, Next != Empty ? '|' : ' ');
    M = Next;
  }
}

void Visit_Elist(Elist_Id E, const std::string &Prefix) {
  if (!Take_Turn(E)) return;
  if (Phase == PRINTING) Next_Serial_Number++;
  Print_Str(Prefix);
  Print_Elist_Ref(E);
  Print_Eol();
  if (Elists::Is_Empty_Elmt_List(E)) {
    Print_Str(Prefix);
    Print_Str("(Empty element list)");
    Print_Eol();
    Print_Eol();
    return;
  }
  // All element references are printed first, and then each element node is visited as a subtree.
  // Element nodes are visited without the unit and parent tests of Visit_Descendant.
  if (Phase == PRINTING) {
    for (Elmt_Id M = Elists::First_Elmt(E); M != No_Elmt; M = Elists::Next_Elmt(M)) {
      Print_Str(Prefix);
      Print_Str(" ");
      Print_Node_Ref(Elists::Node(M));
      Print_Eol();
    }
    Print_Str(Prefix);
    Print_Eol();
  }
  for (Elmt_Id M = Elists::First_Elmt(E); M != No_Elmt; M = Elists::Next_Elmt(M))
    Visit_Node(Elists::Node(M), Prefix, ' ');
}

// Runs the two passes of a walk from Start, with the serial table of the
// ids now in existence.
template <typename Start_Walk> void Walk(Start_Walk Start) {
  Printing_Descendants = true;
  Output::Write_Newline();
  int64_t Ids = int64_t{Atree::Node_Count()} + Nlists::List_Count() + Elists::Elmt_Count();
  // The slots are one and a half times the ids in existence, plus one, so the table is at most
  // two-thirds full and probing always finds a free slot. For example, 1000 ids give 1501 slots.
  Hash_Table_Len = static_cast<int32_t>(Ids * 150 / 100) + 1;
  Hash_Table.assign(static_cast<size_t>(Hash_Table_Len), Hash_Record{0, 0});

  // Both passes start numbering at 1 and run the same start function, so the printing pass meets
  // the items in marking order.
  Next_Serial_Number = 1;
  Phase = MARKING;
  Start();
  Next_Serial_Number = 1;
  Phase = PRINTING;
  Start();

  // Releasing the table and zeroing its length makes later lookups report "no number".
  Hash_Table = {};
  Hash_Table_Len = 0;
}

// The lines of the members of a list or element list that the two entry
// points without a walk print: a '|' line, then the member's own lines.
void Print_Member(Node_Id M, bool Last) {
  // A '|' line, then the member's own fields, without its descendants.
  Print_Char('|');
  Print_Eol();
  Print_Node_Fields(M, "", Last ? ' ' : '|');
}

} // namespace

// ---------------------------------------------------------------------------
// Entry points.

void Tree_Dump() {
  if (Debug::Debug_Flags['y']) {
    // Each debug flag is cleared before its dump, so each dump is printed once. Clearing y also
    // makes the walk of Standard follow every Standard node.
    Debug::Set_Debug_Flag('y', false);
    Output::Write_Newline();
    Output::Write_String("Tree created for Standard (spec) ");
    Underline();
    Print_Tree_Subtree(Standard_Entities::Standard_Package_Node);
    Output::Write_Newline();
  }
  if (Debug::Debug_Flags['t']) {
    Debug::Set_Debug_Flag('t', false);
    // A file abandoned before its unit was named has no tree to show.
    if (Lib::Unit_Name(Main_Unit) == No_Name) return;
    Output::Write_Newline();
    Output::Write_String("Tree created for ");
    Uname::Write_Unit_Name(Lib::Unit_Name(Main_Unit));
    Underline();
    Print_Tree_Subtree(Lib::Cunit(Main_Unit));
    Output::Write_Newline();
  }
}

void Print_Tree_Node(Node_Id N, std::string_view Label) {
  // No walk runs, so no serial numbers are shown. Phase is forced to PRINTING in case it was left
  // in marking.
  Printing_Descendants = false;
  Phase = PRINTING;
  Print_Node_Fields(N, Label, ' ');
}

void Print_Tree_Subtree(Node_Id N) {
  Walk([N] { Visit_Node(N, "", ' '); });
}

void Print_List_Subtree(List_Id L) {
  Walk([L] { Visit_List(L, ""); });
}

void Print_Elist_Subtree(Elist_Id E) {
  Walk([E] { Visit_Elist(E, ""); });
}

// Prints the list reference and raw id, then each member's own fields, marking the last member
// with a blank instead of '|'.
void Print_Tree_List(List_Id L) {
  Printing_Descendants = false;
  Phase = PRINTING;
  Print_List_Ref(L);
  Print_Str(" List_Id=");
  Print_Int(L);
  Print_Eol();
  if (Nlists::Is_Empty_List(L)) {
    Print_Str("<empty node list>");
    Print_Eol();
  } else {
    for (Node_Id M = Nlists::First(L); M != Empty; M = Nlists::Next(M))
      Print_Member(M, Nlists::Next(M) == Empty);
  }
  Print_Eol();
}

void Print_Tree_Elist(Elist_Id E) {
  Printing_Descendants = false;
  Phase = PRINTING;
  Print_Elist_Ref(E);
  Print_Eol();
  if (Elists::Is_Empty_Elmt_List(E)) {
    Print_Str("<empty element list>");
    Print_Eol();
  } else {
    for (Elmt_Id M = Elists::First_Elmt(E); M != No_Elmt; M = Elists::Next_Elmt(M))
      Print_Member(Elists::Node(M), Elists::Next_Elmt(M) == No_Elmt);
  }
  Print_Eol();
}

// ---------------------------------------------------------------------------
// References and values.

void Print_Node_Kind(Node_Id N) { Print_Str_Mixed_Case(Sinfo::Node_Kind_Image(Atree::Kind(N))); }

// A walked node of a named kind reads like Node #3, the mixed-case kind, the quoted name and
// "(Entity_Id=42s)". The "s" marks a node of Standard.
void Print_Node_Ref(Node_Id N) {
  if (!Printing()) return;
  if (N == Empty) return Print_Str("<empty>");
  if (N == Error_Node) return Print_Str("<error>");
  if (Printing_Descendants) {
    // A lookup miss returns 0 and nothing is added, which is always the case outside a walk.
    int32_t S = Serial_Number(N);
    if (S != 0) {
      Print_Str("Node #");
      Print_Int(S);
      Print_Char(' ');
    }
  }
  Print_Node_Kind(N);
  Node_Kind K = Atree::Kind(N);
  // The name is shown only for kinds that have Chars.
  if (Sinfo::Kinds_With_Name.Contains(K)) {
    Print_Char(' ');
    Print_Name(Sinfo::Chars(N));
  }
  Print_Str(Sinfo::Entity_Node_Kinds.Contains(K) ? " (Entity_Id=" : " (Node_Id=");
  Print_Int(N);
  if (In_Standard(N)) Print_Char('s');
  Print_Char(')');
}

void Print_List_Ref(List_Id L) {
  if (!Printing()) return;
  if (L == No_List) return Print_Str("<no list>");
  // An empty list shows its raw id but no serial number.
  if (Nlists::Is_Empty_List(L)) {
    Print_Str("<empty list> (List_Id=");
  } else {
    Print_Str("List");
    if (Printing_Descendants) {
      Print_Str(" #");
      Print_Int(Serial_Number(L));
    }
    Print_Str(" (List_Id=");
  }
  Print_Int(L);
  Print_Char(')');
}

void Print_Elist_Ref(Elist_Id E) {
  if (!Printing()) return;
  if (E == No_Elist) return Print_Str("<no elist>");
  if (Elists::Is_Empty_Elmt_List(E)) {
    Print_Str("Empty elist, (Elist_Id=");
    Print_Int(E);
    Print_Char(')');
    return;
  }
  Print_Str("(Elist_Id=");
  Print_Int(E);
  Print_Char(')');
  if (Printing_Descendants) {
    Print_Str(" #");
    Print_Int(Serial_Number(E));
  }
}

void Print_Name(Name_Id Name) {
  if (!Printing()) return;
  if (Name == No_Name) return Print_Str("<No_Name>");
  if (Name == Error_Name) return Print_Str("<Error_Name>");
  Print_Char('"');
  Namet::Write_Name(Name);
  Print_Char('"');
}

void Print_Flag(bool B) { Print_Str(B ? "True" : "False"); }

void Print_Field(int32_t Value, Uintp::Output_Format Format) {
  if (!Printing()) return;
  auto With_Id = [Value](std::string_view Label) {
    Print_Str(Label);
    Print_Int(Value);
    Print_Char(')');
  };
  // The ranges are tested in id-space order: nodes, lists, element lists, names, strings, Uints,
  // Ureals, then character codes. Each branch also checks that the entry exists, and a value that
  // fits no branch is reported as incorrect.
  if (Value >= 0 && Value <= Node_High_Bound && Is_Node(Value)) {
    Print_Node_Ref(Value);
  } else if (Value >= List_Low_Bound && Value < 0 && Nlists::In_Range(Value)) {
    Print_List_Ref(Value);
  } else if (Value >= Elist_Low_Bound && Value <= Elists::Elist_High_Bound && Is_Elist(Value)) {
    Print_Elist_Ref(Value);
  } else if (Value >= Names_Low_Bound && Value < Strings_Low_Bound && Is_Name(Value)) {
    Print_Name(Value);
    With_Id(" (Name_Id=");
  } else if (Value >= Strings_Low_Bound && Value < Uint_Low_Bound && Is_String(Value)) {
    Stringt::Write_String_Table_Entry(Value);
    With_Id(" (String_Id=");
  } else if (Value >= Uint_Low_Bound && Value < Ureal_Low_Bound && Is_Uint(Value)) {
    // A Uint is written in the given format, which is hexadecimal only for integer literals
    // flagged for it.
    Uintp::Write(Value, Format);
    With_Id(" (Uint = ");
  } else if (Value >= Ureal_Low_Bound && Value < Char_Code_Bias && Is_Ureal(Value)) {
    Urealp::Write(Value);
    With_Id(" (Ureal = ");
  } else if (Value >= Char_Code_Bias && Value <= Char_Code_Bias + 65535) {
    // Character codes are stored offset by Char_Code_Bias. Char_Code_Bias + 65 prints as code 65
    // followed by its character.
    Character_Code Code = Value - Char_Code_Bias;
    Print_Str("Character code = ");
    Print_Int(Code);
    Print_Str(" ('");
    Stringt::Write_Char_Code(Code);
    Print_Str("')");
  } else {
    Print_Str("****** Incorrect value = ");
    Print_Int(Value);
  }
}

void Print_Entity_Info(Entity_Id Ent, std::string_view Prefix) {
  if (!Printing()) return;
  Print_Str(Prefix);
  Print_Str("Ekind = ");
  Print_Str_Mixed_Case(Einfo::Entity_Kind_Image(Atree::Ekind(Ent)));
  Print_Eol();

  Print_Str(Prefix);
  Print_Str("Etype = ");
  Print_Node_Ref(Sinfo::Etype(Ent));
  Print_Eol();

  // The convention line is printed only when it differs from Ada.
  if (Atree::Convention(Ent) != Snames::CONVENTION_ADA) {
    Print_Str(Prefix);
    Print_Str("Convention = ");
    // The image without its prefix CONVENTION_.
    Print_Str_Mixed_Case(Snames::Convention_Id_Image[Atree::Convention(Ent)].substr(11));
    Print_Eol();
  }

  for (size_t J = 0; J < std::size(Entity_Field_Readers); J++) {
    Atree::Field_Value V = Entity_Field_Readers[J](Ent);
    // Zero and the empty markers of strings, Uints and Ureals are skipped, so only set slots are
    // listed.
    if (V == 0 || V == No_String || V == No_Uint || V == No_Ureal) continue;
    Print_Str(Prefix);
    Entity_Field_Names[J](Ent);
    Print_Str(" = ");
    Print_Field(V, Uintp::AUTO);
    Print_Eol();
  }

  // Flags are written last, after the field lines, with the same prefix.
  Einfo::Write_Entity_Flags(Ent, Prefix);
}

void Print_Node_Fields(Node_Id N, std::string_view Prefix, char Prefix_Char) {
  if (!Printing()) return;
  Node_Kind K = Atree::Kind(N);
  // Hexadecimal output applies only to integer literals flagged for it. All other values use the
  // automatic format.
  Uintp::Output_Format Format =
      K == N_INTEGER_LITERAL && Sinfo::Print_In_Hex(N) ? Uintp::HEX : Uintp::AUTO;
  std::string P(Prefix);
  // The header line uses Prefix alone, and field lines use Prefix plus Prefix_Char.
  P += Prefix_Char;

  // Header: the reference and the status words.
  Print_Str(Prefix);
  Print_Node_Ref(N);
  bool Any_Word = false;
  // The status words are joined with commas inside one pair of parentheses, as in "
  // (source,analyzed)". Nothing is added when no word applies.
  auto Word = [&Any_Word](std::string_view Text) {
    Print_Str(Any_Word ? "," : " (");
    Print_Str(Text);
    Any_Word = true;
  };
  if (Atree::From_Source(N)) Word("source");
  if (Atree::Analyzed(N)) Word("analyzed");
  if (Atree::Error_Posted(N)) Word("posted");
  if (Any_Word) Print_Char(')');
  Print_Eol();

  if (Atree::Is_Rewritten(N)) {
    Print_Str(Prefix);
    Print_Str(" Rewritten: original node = ");
    Print_Node_Ref(Atree::Original_Node(N));
    Print_Eol();
  }

  // An Empty node prints only its header.
  if (N == Empty) return;

  // List members get no Parent line.
  if (!Nlists::Is_List_Member(N)) {
    Print_Str(Prefix);
    Print_Str(" Parent = ");
    Print_Node_Ref(Atree::Parent(N));
    Print_Eol();
  }

  Source_Location Loc = Atree::Sloc(N);
  if (Loc != No_Location) {
    Print_Str(P);
    Print_Str("Sloc = ");
    if (Loc == Standard_Location) {
      Print_Str("Standard_Location");
    } else if (Loc == Standard_Ascii_Location) {
      Print_Str("Standard_Ascii_Location");
    } else {
      Print_Int(Loc);
      Print_Str("  ");
      Sinput::Write_Location(Loc);
    }
    Print_Eol();
  }

  if (Sinfo::Kinds_With_Name.Contains(K) && Sinfo::Chars(N) != No_Name) {
    Print_Str(P);
    Print_Str("Chars = ");
    Print_Name(Sinfo::Chars(N));
    Print_Str(" (Name_Id=");
    Print_Int(Sinfo::Chars(N));
    Print_Char(')');
    Print_Eol();
  }

  // Kinds outside the entity kinds get lines for operands, expression flags and Etype that the
  // kind's table entry does not list.
  if (!Sinfo::Entity_Node_Kinds.Contains(K)) {
    auto Line = [&P](std::string_view Text) {
      Print_Str(P);
      Print_Str(Text);
    };
    auto Ref_Line = [&Line](std::string_view Text, Node_Id Ref) {
      Line(Text);
      Print_Node_Ref(Ref);
      Print_Eol();
    };
    auto Flag_Line = [&Line](std::string_view Name, bool Set) {
      if (!Set) return;
      Line(Name);
      Print_Str(" = True");
      Print_Eol();
    };
    bool Operator = Sinfo::Operator_Kinds.Contains(K);
    // Short-circuit and membership tests print their operands too, though only operator kinds get
    // the Entity line.
    if (Operator || K == N_AND_THEN || K == N_IN || K == N_NOT_IN || K == N_OR_ELSE) {
      // Unary operators have no left operand line.
      if (!Sinfo::Unary_Operator_Kinds.Contains(K)) Ref_Line("Left_Opnd = ", Sinfo::Left_Opnd(N));
      Ref_Line("Right_Opnd = ", Sinfo::Right_Opnd(N));
    }
    if (Operator && Sinfo::Entity(N) != Empty) Ref_Line("Entity = ", Sinfo::Entity(N));
    if (Sinfo::Subexpression_Kinds.Contains(K)) {
      Flag_Line("Assignment_OK", Sinfo::Assignment_OK(N));
      Flag_Line("Do_Range_Check", Sinfo::Do_Range_Check(N));
      Flag_Line("Has_Dynamic_Length_Check", Sinfo::Has_Dynamic_Length_Check(N));
      Flag_Line("Has_Dynamic_Range_Check", Sinfo::Has_Dynamic_Range_Check(N));
      Flag_Line("Is_Controlling_Actual", Sinfo::Is_Controlling_Actual(N));
      Flag_Line("Is_Overloaded", Sinfo::Is_Overloaded(N));
      Flag_Line("Is_Static_Expression", Sinfo::Is_Static_Expression(N));
      Flag_Line("Must_Not_Freeze", Sinfo::Must_Not_Freeze(N));
      if (Atree::Paren_Count(N) != 0) {
        Line("Paren_Count = ");
        Print_Int(Atree::Paren_Count(N));
        Print_Eol();
      }
      Flag_Line("Raise_Constraint_Error", Sinfo::Raise_Constraint_Error(N));
    }
    if (Operator) Flag_Line("Do_Overflow_Check", Sinfo::Do_Overflow_Check(N));
    if (Sinfo::Kinds_With_Type.Contains(K) && Sinfo::Etype(N) != Empty)
      Ref_Line("Etype = ", Sinfo::Etype(N));
  }

  // The fields of the kind's entry that are set.
  std::string_view Entry = Field_Entry(K);
  // An entry is a code followed by its name up to the next code. For example,
  // "#Name$Expression+Flag" reads Field1 as Name, Field2 as Expression and Flag4 as Flag.
  for (size_t J = 0; J < Entry.size();) {
    char Code = Entry[J];
    size_t End = J + 1;
    while (End < Entry.size() && !Is_Code(Entry[End]))
      End++;
    std::string_view Name = Entry.substr(J + 1, End - J - 1);
    J = End;
    if (Is_Field_Code(Code)) {
      // '#' selects reader 1 and '\'' reader 5. A zero value means the field is unset and is
      // skipped.
      Atree::Field_Value V = Node_Field_Readers[Code - '#' + 1](N);
      if (V == 0) continue;
      Print_Str(P);
      Print_Str(Name);
      Print_Str(" = ");
      Print_Field(V, Format);
      Print_Eol();
    } else if (Is_Flag_Code(Code)) {
      // '+' selects Flag4 and '9' Flag18. Only flags that are set are printed.
      if (!Node_Flag_Readers[Code - '+' + 4](N)) continue;
      Print_Str(P);
      Print_Str(Name);
      Print_Str(" = True");
      Print_Eol();
    } else {
      Internal_Error();
    }
  }

  // Entity details follow the node's own fields, using the field prefix.
  if (Is_Entity(N)) Print_Entity_Info(N, P);
}

} // namespace Treepr
