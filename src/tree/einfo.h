// Einfo: entity kinds, entity attributes and the queries built on them.
//
// An entity is a defining node (node kinds 11 .. 13) with three extension
// slots (atree.h). Its entity kind is the byte read by Atree::Ekind; its
// attributes live in Field6 .. Field22 and Flag4 .. Flag124. Every stored
// attribute has a getter of its name and a setter with Set_ in front
// (Einfo::Esize, Einfo::Set_Esize), generated from einfo_attributes.def:
//
//   1. the row's own test: the entity kind must be one the row lists, or the
//      node kind must be 11 .. 13 (Entity_Node), or nothing (Any);
//   2. the further checks of the row's notes, on the entity itself;
//   3. a getter marked Base_Read reads the attribute of Base_Type of the
//      entity; a setter marked Base_Only requires the entity to be its own
//      base type (setters never redirect);
//   4. the slot's own test (an entity for Field6 .. Field22 and
//      Flag19 .. Flag124, a node id within the table for Flag4 .. Flag18),
//      then the access.
//
// A failed test raises the internal assertion failure and changes nothing.
// Field attributes are read and written as their type (Node_Id, Entity_Id,
// Elist_Id, Uint, Ureal); flag attributes as bool.
#pragma once

#include "driver/types.h"
#include "tree/atree.h"
#include "tree/node_kinds.h"
#include "tree/sinfo.h"

#include <cstdint>
#include <string_view>

namespace Einfo {

// ---------------------------------------------------------------------------
// Entity kinds and classes.

enum Entity_Kind : uint8_t {
#define ENTITY_KIND(Name) Name,
#include "tree/entity_kinds.def"
};

constexpr int Entity_Kind_Count = E_SUBPROGRAM_BODY + 1;
static_assert(Entity_Kind_Count == 76);

// The image of each kind: its literal as written, in capitals.
extern const char *const Entity_Kind_Images[Entity_Kind_Count];
inline const char *Entity_Kind_Image(Entity_Kind K) { return Entity_Kind_Images[K]; }

// A class of entity kinds: the closed range First .. Last.
struct Entity_Kind_Range {
  Entity_Kind First;
  Entity_Kind Last;
  constexpr bool Contains(Entity_Kind K) const { return K >= First && K <= Last; }
};

// Each class is a range <Class>_Kinds, for tests on a kind, and a predicate
// <Class> on an entity, whose only test is that of Atree::Ekind.
#define EINFO_CLASS(Name, First, Last)                                                             \
  constexpr Entity_Kind_Range Name##_Kinds{First, Last};                                           \
  inline bool Name(Entity_Id E) { return Name##_Kinds.Contains(Atree::Ekind(E)); }
EINFO_CLASS(Is_Object, E_VARIABLE, E_GENERIC_IN_PARAMETER)
EINFO_CLASS(Is_Formal, E_IN_PARAMETER, E_IN_OUT_PARAMETER)
EINFO_CLASS(Is_Named_Number, E_NAMED_INTEGER, E_NAMED_REAL)
EINFO_CLASS(Is_Type, E_ENUMERATION_TYPE, E_SUBPROGRAM_TYPE)
EINFO_CLASS(Is_Elementary_Type, E_ENUMERATION_TYPE, E_ANONYMOUS_ACCESS_TYPE)
EINFO_CLASS(Is_Scalar_Type, E_ENUMERATION_TYPE, E_FLOATING_POINT_SUBTYPE)
EINFO_CLASS(Is_Discrete_Type, E_ENUMERATION_TYPE, E_MODULAR_INTEGER_SUBTYPE)
EINFO_CLASS(Is_Discrete_Or_Fixed_Point_Type, E_ENUMERATION_TYPE, E_DECIMAL_FIXED_POINT_SUBTYPE)
EINFO_CLASS(Is_Enumeration_Type, E_ENUMERATION_TYPE, E_ENUMERATION_SUBTYPE)
EINFO_CLASS(Is_Numeric_Type, E_SIGNED_INTEGER_TYPE, E_FLOATING_POINT_SUBTYPE)
EINFO_CLASS(Is_Integer_Type, E_SIGNED_INTEGER_TYPE, E_MODULAR_INTEGER_SUBTYPE)
EINFO_CLASS(Is_Signed_Integer_Type, E_SIGNED_INTEGER_TYPE, E_SIGNED_INTEGER_SUBTYPE)
EINFO_CLASS(Is_Modular_Integer_Type, E_MODULAR_INTEGER_TYPE, E_MODULAR_INTEGER_SUBTYPE)
EINFO_CLASS(Is_Real_Type, E_ORDINARY_FIXED_POINT_TYPE, E_FLOATING_POINT_SUBTYPE)
EINFO_CLASS(Is_Fixed_Point_Type, E_ORDINARY_FIXED_POINT_TYPE, E_DECIMAL_FIXED_POINT_SUBTYPE)
EINFO_CLASS(Is_Ordinary_Fixed_Point_Type, E_ORDINARY_FIXED_POINT_TYPE,
            E_ORDINARY_FIXED_POINT_SUBTYPE)
EINFO_CLASS(Is_Decimal_Fixed_Point_Type, E_DECIMAL_FIXED_POINT_TYPE, E_DECIMAL_FIXED_POINT_SUBTYPE)
EINFO_CLASS(Is_Digits_Type, E_DECIMAL_FIXED_POINT_TYPE, E_FLOATING_POINT_SUBTYPE)
EINFO_CLASS(Is_Floating_Point_Type, E_FLOATING_POINT_TYPE, E_FLOATING_POINT_SUBTYPE)
EINFO_CLASS(Is_Access_Type, E_ACCESS_TYPE, E_ANONYMOUS_ACCESS_TYPE)
EINFO_CLASS(Is_Composite_Type, E_ARRAY_TYPE, E_PROTECTED_SUBTYPE)
EINFO_CLASS(Is_Array_Type, E_ARRAY_TYPE, E_ENUM_TABLE_TYPE)
EINFO_CLASS(Is_Class_Wide_Type, E_CLASS_WIDE_TYPE, E_CLASS_WIDE_SUBTYPE)
// Includes the two class-wide kinds.
EINFO_CLASS(Is_Record_Type, E_CLASS_WIDE_TYPE, E_RECORD_SUBTYPE_WITH_PRIVATE)
EINFO_CLASS(Is_Incomplete_Or_Private_Type, E_RECORD_TYPE_WITH_PRIVATE, E_INCOMPLETE_TYPE)
EINFO_CLASS(Is_Private_Type, E_RECORD_TYPE_WITH_PRIVATE, E_LIMITED_PRIVATE_SUBTYPE)
EINFO_CLASS(Is_Concurrent_Type, E_TASK_TYPE, E_PROTECTED_SUBTYPE)
EINFO_CLASS(Is_Task_Type, E_TASK_TYPE, E_TASK_SUBTYPE)
EINFO_CLASS(Is_Protected_Type, E_PROTECTED_TYPE, E_PROTECTED_SUBTYPE)
EINFO_CLASS(Is_Overloadable, E_ENUMERATION_LITERAL, E_ENTRY)
// Includes E_OPERATOR.
EINFO_CLASS(Is_Subprogram, E_FUNCTION, E_PROCEDURE)
EINFO_CLASS(Is_Concurrent_Body, E_PROTECTED_BODY, E_TASK_BODY)
#undef EINFO_CLASS

// ---------------------------------------------------------------------------
// Base types.

// The kinds whose base type is their Etype: every kind whose name ends in
// SUBTYPE, E_STRING_LITERAL_SUBTYPE and E_CLASS_WIDE_SUBTYPE included.
constexpr bool Is_Subtype_Kind(Entity_Kind K) {
  switch (K) {
  case E_ENUMERATION_SUBTYPE:
  case E_SIGNED_INTEGER_SUBTYPE:
  case E_MODULAR_INTEGER_SUBTYPE:
  case E_ORDINARY_FIXED_POINT_SUBTYPE:
  case E_DECIMAL_FIXED_POINT_SUBTYPE:
  case E_FLOATING_POINT_SUBTYPE:
  case E_ACCESS_SUBTYPE:
  case E_ARRAY_SUBTYPE:
  case E_STRING_SUBTYPE:
  case E_STRING_LITERAL_SUBTYPE:
  case E_CLASS_WIDE_SUBTYPE:
  case E_RECORD_SUBTYPE:
  case E_RECORD_SUBTYPE_WITH_PRIVATE:
  case E_PRIVATE_SUBTYPE:
  case E_LIMITED_PRIVATE_SUBTYPE:
  case E_TASK_SUBTYPE:
  case E_PROTECTED_SUBTYPE:
    return true;
  default:
    return false;
  }
}

// The base type of a type or subtype: the Etype of a subtype kind (followed
// once: a subtype's Etype is its base type), the Etype of an incomplete type
// when it has one, and the entity itself for every other kind.
inline Entity_Id Base_Type(Entity_Id E) {
  Entity_Kind K = Atree::Ekind(E);
  if (Is_Subtype_Kind(K)) return Sinfo::Etype(E);
  if (K == E_INCOMPLETE_TYPE) {
    Entity_Id T = Sinfo::Etype(E);
    return T != Empty ? T : E;
  }
  return E;
}

// Whether a component (an E_COMPONENT, else the internal assertion failure)
// belongs to a protected type: its Scope is a protected type or subtype.
bool Is_Protected_Component(Entity_Id E);

// ---------------------------------------------------------------------------
// The attribute rows as data, and the steps every accessor makes.

namespace Table {

// A set of entity kinds, one bit per kind.
struct Kind_Set {
  uint64_t Bits[2];
  constexpr bool Contains(Entity_Kind K) const { return ((Bits[K >> 6] >> (K & 63)) & 1u) != 0; }
};

enum class Accept_Mode : uint8_t { Any, Entity_Node, Kinds };
struct Accepts {
  Accept_Mode Mode;
  Kind_Set Kinds;
};

constexpr Accepts Any{Accept_Mode::Any, {}};
constexpr Accepts Entity_Node{Accept_Mode::Entity_Node, {}};

constexpr Entity_Kind_Range Thru(Entity_Kind First, Entity_Kind Last) { return {First, Last}; }

constexpr void Add_Kinds(Kind_Set &S, Entity_Kind_Range R) {
  for (int K = R.First; K <= R.Last; K++)
    S.Bits[K >> 6] |= uint64_t{1} << (K & 63);
}
constexpr void Add_Kinds(Kind_Set &S, Entity_Kind K) { Add_Kinds(S, Entity_Kind_Range{K, K}); }

template <typename... Part> constexpr Accepts Of(Part... Parts) {
  Accepts A{Accept_Mode::Kinds, {}};
  (Add_Kinds(A.Kinds, Parts), ...);
  return A;
}

// The notes of a row (einfo_attributes.def).
using Notes = uint16_t;
constexpr Notes No_Note = 0;
constexpr Notes Base_Read = 1 << 0;
constexpr Notes Base_Only = 1 << 1;
constexpr Notes Needs_Tagged = 1 << 2;
constexpr Notes Needs_Protected_Component = 1 << 3;
constexpr Notes Needs_Child_Unit = 1 << 4;
constexpr Notes Get_Needs_Is_Tag = 1 << 5;
constexpr Notes Get_Needs_DTC_Entity = 1 << 6;
constexpr Notes Set_Needs_Concurrent_Value = 1 << 7;
constexpr Notes Set_Needs_Record_Scope = 1 << 8;

constexpr Notes Getter_Checks = Needs_Tagged | Needs_Protected_Component | Needs_Child_Unit |
                                Get_Needs_Is_Tag | Get_Needs_DTC_Entity;
constexpr Notes Setter_Checks = Needs_Tagged | Needs_Protected_Component | Needs_Child_Unit |
                                Set_Needs_Concurrent_Value | Set_Needs_Record_Scope;

// The further checks of the notes; out of line, as few rows have them.
void Check_Getter_Notes(Entity_Id E, Notes N);
void Check_Setter_Notes(Entity_Id E, Notes N, Atree::Field_Value Val);

inline void Check_Accepts(Entity_Id E, const Accepts &A) {
  switch (A.Mode) {
  case Accept_Mode::Any:
    return;
  case Accept_Mode::Entity_Node:
    pragma_Assert(Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(E)));
    return;
  case Accept_Mode::Kinds:
    pragma_Assert(A.Kinds.Contains(Atree::Ekind(E)));
    return;
  }
}

// The slot's own test: Flag4 .. Flag18 lie in the node slot, every other
// attribute in the extension slots of an entity.
template <int Flag> inline void Check_Flag_Slot(Node_Id N) {
  if constexpr (Flag <= 18)
    Atree::Check_Range(N);
  else
    Atree::Check_Entity(N);
}

template <int F> inline Atree::Field_Value Get_Field(Entity_Id E, const Accepts &A, Notes N) {
  Check_Accepts(E, A);
  if (N & Getter_Checks) Check_Getter_Notes(E, N);
  if (N & Base_Read) E = Base_Type(E);
  Atree::Check_Entity(E);
  return Atree::Raw_Field<F>(E);
}
template <int F>
inline void Set_Field(Entity_Id E, Atree::Field_Value Val, const Accepts &A, Notes N) {
  Check_Accepts(E, A);
  if (N & Setter_Checks) Check_Setter_Notes(E, N, Val);
  if (N & Base_Only) pragma_Assert(Base_Type(E) == E);
  Atree::Check_Entity(E);
  Atree::Set_Raw_Field<F>(E, Val);
}
template <int F> inline bool Get_Flag(Entity_Id E, const Accepts &A, Notes N) {
  Check_Accepts(E, A);
  if (N & Getter_Checks) Check_Getter_Notes(E, N);
  if (N & Base_Read) E = Base_Type(E);
  Check_Flag_Slot<F>(E);
  return Atree::Raw_Flag<F>(E);
}
template <int F> inline void Set_Flag(Entity_Id E, bool Val, const Accepts &A, Notes N) {
  Check_Accepts(E, A);
  if (N & Setter_Checks) Check_Setter_Notes(E, N, Val);
  if (N & Base_Only) pragma_Assert(Base_Type(E) == E);
  Check_Flag_Slot<F>(E);
  Atree::Set_Raw_Flag<F>(E, Val);
}

} // namespace Table

// ---------------------------------------------------------------------------
// The stored attributes.

#define EINFO_FIELD(Name, Type, F, Get, Set, Note)                                                 \
  inline Type Name(Entity_Id E) {                                                                  \
    using namespace Table;                                                                         \
    static constexpr Accepts A = Get;                                                              \
    return static_cast<Type>(Get_Field<F>(E, A, Note));                                            \
  }                                                                                                \
  inline void Set_##Name(Entity_Id E, Type Val) {                                                  \
    using namespace Table;                                                                         \
    static constexpr Accepts A = Set;                                                              \
    Set_Field<F>(E, static_cast<Atree::Field_Value>(Val), A, Note);                                \
  }
#define EINFO_FLAG(Name, F, Get, Set, Note)                                                        \
  inline bool Name(Entity_Id E) {                                                                  \
    using namespace Table;                                                                         \
    static constexpr Accepts A = Get;                                                              \
    return Get_Flag<F>(E, A, Note);                                                                \
  }                                                                                                \
  inline void Set_##Name(Entity_Id E, bool Val) {                                                  \
    using namespace Table;                                                                         \
    static constexpr Accepts A = Set;                                                              \
    Set_Flag<F>(E, Val, A, Note);                                                                  \
  }
#include "tree/einfo_attributes.def"

// The index subtype of an entry family (an E_ENTRY_FAMILY, else the internal
// assertion failure): the Etype of the Discrete_Subtype_Definition of its
// declaration. Computed; it has no storage and no setter.
Entity_Id Entry_Index_Type(Entity_Id E);

// ---------------------------------------------------------------------------
// Derived queries. Each takes an entity unless said otherwise; a refused
// precondition, here or in an accessor called, raises the internal assertion
// failure.

// Types and subtypes.

// The type a type is derived from at the root: the Etype of a class-wide base
// type; otherwise the Etype chain from the base type up to a type that is its
// own Etype, or to where a private type and its full view name each other.
// The entity must be a defining node.
Entity_Id Root_Type(Entity_Id E);
// The full view behind private and incomplete types; Empty when there is
// none (an E_RECORD_TYPE_WITH_PRIVATE without full view, or a private type
// whose Etype is itself).
Entity_Id Underlying_Type(Entity_Id E);
// Underlying_Type of the base type, then its Root_Type when that is a
// non-modular elementary type. The entity must be a type.
Entity_Id Underlying_Root_Type(Entity_Id E);
// The first named subtype of a type's base type: the First_Subtype_Link of
// its freeze node; without a freeze node, the predefined integer type whose
// base type it is, else the base type.
Entity_Id First_Subtype(Entity_Id E);
// The subtype mark of the subtype declaration of a subtype that is neither a
// first subtype nor its own base type; Empty otherwise.
Entity_Id Ancestor_Subtype(Entity_Id E);
// The subtype kind of a type kind (every access kind gives E_ACCESS_SUBTYPE);
// other kinds are refused.
Entity_Kind Subtype_Kind(Entity_Kind K);
// The designated type of an access type, through the full view of an
// incomplete type (and the class-wide type of that full view).
Entity_Id Designated_Type(Entity_Id E);
bool Is_Derived_Type(Entity_Id E);
bool Is_Boolean_Type(Entity_Id E);
bool Is_String_Type(Entity_Id E);
int32_t Number_Dimensions(Entity_Id E);
// The bounds of the Scalar_Range of a scalar type: expression nodes.
Node_Id Type_Low_Bound(Entity_Id E);
Node_Id Type_High_Bound(Entity_Id E);
// RM_Size of a discrete or fixed-point type, Esize of anything else.
Uint Effective_Size(Entity_Id E);
// Stores V as Esize, without any kind check.
void Init_Esize(Entity_Id E, int32_t V);

// Properties of types.
bool Is_Limited_Type(Entity_Id E);
bool Is_By_Reference_Type(Entity_Id E);
bool Is_Return_By_Reference_Type(Entity_Id E);
bool Is_By_Copy_Type(Entity_Id E);
bool Is_Indefinite_Subtype(Entity_Id E);
bool Is_Indefinite_Result_Type(Entity_Id E);
bool Is_Protected_Record_Type(Entity_Id E);
bool Is_Task_Record_Type(Entity_Id E);
// The convention is one of Assembler, C, COBOL, CPP, Fortran and Stdcall.
bool Has_Foreign_Convention(Entity_Id E);
// The tag component of a tagged type (of its root type when class-wide, of
// its underlying type when private); Empty when there is none.
Entity_Id Tag_Component(Entity_Id E);

// Entity chains: First_Entity and Last_Entity of a scope, Next_Entity of each
// member, Scope of each member pointing back.

// Adds E at the end of the chain of S and makes S its scope.
void Append_Entity(Entity_Id E, Entity_Id S);
Entity_Id First_Component(Entity_Id E);
Entity_Id Next_Component(Entity_Id E);
// The first discriminant, stepping over the "_tag" and then the
// "_controller" component at the chain's start and, when some discriminant
// is completely hidden, over the completely hidden ones.
Entity_Id First_Discriminant(Entity_Id E);
// As First_Discriminant, but returns the first completely hidden
// discriminant when one exists.
Entity_Id First_Girder_Discriminant(Entity_Id E);
bool Has_Completely_Hidden_Discriminant(Entity_Id E);
// The next discriminant of the same hidden status; Empty at the end.
Entity_Id Next_Discriminant(Entity_Id E);
Entity_Id Next_Girder_Discriminant(Entity_Id E);
int32_t Number_Discriminants(Entity_Id E);
Entity_Id First_Formal(Entity_Id E);
// The next formal along the chain, stepping over internal entities only.
Entity_Id Next_Formal(Entity_Id E);
Entity_Id Next_Formal_With_Extras(Entity_Id E);
bool Has_Entries(Entity_Id E);
Node_Id Next_Index(Node_Id Index);
Entity_Id Next_Literal(Entity_Id E);
// The entity kind of a formal: its mode.
Entity_Kind Parameter_Mode(Entity_Id E);

// Declarations and scopes.

// The node above an entity's defining name (of the full view of an
// incomplete type), past any expanded names or selected components.
Node_Id Declaration_Node(Entity_Id E);
// The value expression of a constant; Empty when there is none.
Node_Id Constant_Value(Entity_Id E);
bool Is_Dynamic_Scope(Entity_Id E);
// The nearest enclosing block, subprogram, task type or entry, or package
// Standard.
Entity_Id Enclosing_Dynamic_Scope(Entity_Id E);

// ---------------------------------------------------------------------------
// Entity printout, on the current output.

// A short listing of one entity, each line starting with Prefix.
void Write_Entity_Info(Entity_Id Id, std::string_view Prefix);
// One line Prefix + name + " = True" per set flag attribute, read by number:
// no kind test and no base-type redirection.
void Write_Entity_Flags(Entity_Id Id, std::string_view Prefix);
// The label of each numbered field for the kind of Id, without a line end:
// "Field6??" .. "Field22??" where the kind has none.
void Write_Field6_Name(Entity_Id Id);
void Write_Field7_Name(Entity_Id Id);
void Write_Field8_Name(Entity_Id Id);
void Write_Field9_Name(Entity_Id Id);
void Write_Field10_Name(Entity_Id Id);
void Write_Field11_Name(Entity_Id Id);
void Write_Field12_Name(Entity_Id Id);
void Write_Field13_Name(Entity_Id Id);
void Write_Field14_Name(Entity_Id Id);
void Write_Field15_Name(Entity_Id Id);
void Write_Field16_Name(Entity_Id Id);
void Write_Field17_Name(Entity_Id Id);
void Write_Field18_Name(Entity_Id Id);
void Write_Field19_Name(Entity_Id Id);
void Write_Field20_Name(Entity_Id Id);
void Write_Field21_Name(Entity_Id Id);
void Write_Field22_Name(Entity_Id Id);

} // namespace Einfo

// Entity kinds are the vocabulary of every unit from the semantic core on.
using Einfo::Entity_Kind;
using enum Einfo::Entity_Kind;
