// Sinfo: the named node fields. What a node's five general fields and its
// flags Flag4 .. Flag18 mean depends on its kind; each meaning has a name, a
// getter of that name (Sinfo::Expression) and a setter (Sinfo::Set_Expression).
// Both test that the node's kind owns the field, and raise the internal
// assertion failure when it does not; then they read or write the field's
// slot through its typed view. Setters of syntactic children also make the
// node the value's parent; the other setters leave the value's parent alone.
//
// The fields are listed once, in sinfo_fields.def. Getters, setters, the
// owning-kind sets, the field images and the per-kind layouts all expand from
// that list.
#pragma once

#include "tree/atree.h"
#include "tree/node_kinds.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace Sinfo {

// ---------------------------------------------------------------------------
// The fields as data.

// One literal per field, F_ followed by the field's name, in the order of
// sinfo_fields.def.
enum Node_Field : uint8_t {
#define SINFO_FIELD(Name, ...) F_##Name,
#include "tree/sinfo_fields.def"
  Node_Field_Count
};
static_assert(Node_Field_Count == 210);

// Marks an unused slot in a layout.
constexpr Node_Field No_Field = Node_Field_Count;

// The field's name as written ("Expression").
extern const char *const Node_Field_Images[Node_Field_Count];
inline const char *Node_Field_Image(Node_Field F) { return Node_Field_Images[F]; }

// A set of node kinds, one bit per value of the kind byte. The bits above the
// last kind are clear, so a slot whose kind byte holds anything else (an
// extension slot) is in no set but the set of every kind.
struct Kind_Set {
  uint64_t Bits[4];
  constexpr bool Contains(Node_Kind K) const { return ((Bits[K >> 6] >> (K & 63)) & 1u) != 0; }
  constexpr bool Is_Every_Kind() const {
    return (Bits[0] & Bits[1] & Bits[2] & Bits[3]) == ~uint64_t{0};
  }
};

// The owning kinds of a field as written in sinfo_fields.def: single kinds,
// ranges Thru(First, Last) and Every_Kind.
struct Every_Kind_Tag {};
constexpr Every_Kind_Tag Every_Kind{};
constexpr Node_Kind_Range Thru(Node_Kind First, Node_Kind Last) { return {First, Last}; }

// The typed view of a field's slot.
enum class Field_Type : uint8_t { Node, List, Elist, Name, String, Uint, Ureal, Char_Code, Flag };

struct Field_Info {
  Field_Type Type;
  int8_t Number; // the general field 1 .. 5, or the flag 4 .. 18 for a flag
  bool Child;    // a syntactic child: its setter sets the value's parent
  Kind_Set Owners;
  constexpr bool Is_Flag() const { return Type == Field_Type::Flag; }
};

namespace Detail {
// An owner list of sinfo_fields.def turned into a set, and its Child/Plain
// marks into the Child flag.
struct Owner_Part {
  int First, Last;
  constexpr Owner_Part(Node_Kind K) : First(K), Last(K) {}
  constexpr Owner_Part(Node_Kind_Range R) : First(R.First), Last(R.Last) {}
  constexpr Owner_Part(Every_Kind_Tag) : First(0), Last(255) {}
};
constexpr Kind_Set Make_Kind_Set(std::initializer_list<Owner_Part> Parts) {
  Kind_Set S{};
  for (const Owner_Part &P : Parts)
    for (int K = P.First; K <= P.Last; K++)
      S.Bits[K >> 6] |= uint64_t{1} << (K & 63);
  return S;
}

constexpr bool Child = true;
constexpr bool Plain = false;
} // namespace Detail

inline constexpr Field_Info Field_Infos[Node_Field_Count] = {
#define SINFO_FIELD(Name, Number, Type, Child, ...)                                                \
  {Field_Type::Type, Number, Detail::Child, Detail::Make_Kind_Set({__VA_ARGS__})},
#include "tree/sinfo_fields.def"
};

// Kind K owns field F.
constexpr bool Owns(Node_Kind K, Node_Field F) { return Field_Infos[F].Owners.Contains(K); }

// The fields of one kind by slot: Field[1 .. 5] the general fields, Flag[4 ..
// 18] the flags, No_Field where the kind does not use the slot. On the
// defining kinds 11 .. 13 the flags are entity flags, and only the two flags
// that every kind owns appear here.
struct Node_Layout {
  Node_Field Field[6];
  Node_Field Flag[19];
};
extern const std::array<Node_Layout, Node_Kind_Count> Node_Layouts;
inline const Node_Layout &Layout(Node_Kind K) { return Node_Layouts[K]; }

// ---------------------------------------------------------------------------
// Getters and setters.

namespace Detail {

// The kind test of every getter and setter: the range test of the node store,
// then membership of the kind in the field's owning set.
inline void Check_Owner(Node_Id N, Node_Field F) {
  pragma_Assert(Field_Infos[F].Owners.Contains(Atree::Checked_Kind(N)));
}

// The typed views. Each reads and writes the slot's word unchanged, except
// the character code, which is stored biased and of which only the low 16
// bits are kept.
template <typename T, int F> struct Word_View {
  using Value = T;
  static T Get(Node_Id N) { return Atree::Raw_Field<F>(N); }
  static void Set_Plain(Node_Id N, T Val) { Atree::Set_Raw_Field<F>(N, Val); }
};
template <int F> struct Node_View : Word_View<Node_Id, F> {
  static void Set_Child(Node_Id N, Node_Id Val) { Atree::Set_Node_With_Parent<F>(N, Val); }
};
template <int F> struct List_View : Word_View<List_Id, F> {
  static void Set_Child(Node_Id N, List_Id Val) { Atree::Set_List_With_Parent<F>(N, Val); }
};
template <int F> using Elist_View = Word_View<Elist_Id, F>;
template <int F> using Name_View = Word_View<Name_Id, F>;
template <int F> using String_View = Word_View<String_Id, F>;
template <int F> using Uint_View = Word_View<Uint, F>;
template <int F> using Ureal_View = Word_View<Ureal, F>;
template <int F> struct Char_Code_View {
  using Value = Character_Code;
  static Character_Code Get(Node_Id N) {
    return static_cast<Character_Code>(
        (static_cast<uint32_t>(Atree::Raw_Field<F>(N)) - static_cast<uint32_t>(Char_Code_Bias)) &
        0xFFFFu);
  }
  static void Set_Plain(Node_Id N, Character_Code Val) {
    Atree::Set_Raw_Field<F>(N, Char_Code_Bias + (Val & 0xFFFF));
  }
};
template <int F> struct Flag_View {
  using Value = bool;
  static bool Get(Node_Id N) { return Atree::Raw_Flag<F>(N); }
  static void Set_Plain(Node_Id N, bool Val) { Atree::Set_Raw_Flag<F>(N, Val); }
};

} // namespace Detail

#define SINFO_FIELD(Name, Number, Type, Child, ...)                                                \
  inline Detail::Type##_View<Number>::Value Name(Node_Id N) {                                      \
    Detail::Check_Owner(N, F_##Name);                                                              \
    return Detail::Type##_View<Number>::Get(N);                                                    \
  }                                                                                                \
  inline void Set_##Name(Node_Id N, Detail::Type##_View<Number>::Value Val) {                      \
    Detail::Check_Owner(N, F_##Name);                                                              \
    Detail::Type##_View<Number>::Set_##Child(N, Val);                                              \
  }
#include "tree/sinfo_fields.def"

} // namespace Sinfo
