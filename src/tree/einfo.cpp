/*
 * Derives facts about entities, the defining nodes of the tree, from the fields that Atree and
 * Sinfo store. It covers type navigation (root, underlying, first, ancestor and designated types),
 * type properties such as limitedness, by-reference passing and indefiniteness, walks along entity
 * chains for components, discriminants and formals, and scope queries. Entity chains are singly
 * linked through Next_Entity, between the First_Entity and Last_Entity of their scope, and
 * Append_Entity extends them. The Table checks assert the preconditions that notes attach to
 * getters and setters. The debugging printout reads flag and label tables built at compile time
 * from the .def files.
 */
#include "tree/einfo.h"

#include "driver/output.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "tree/nlists.h"
#include "tree/standard_entities.h"

#include <array>

namespace Einfo {

// The fields of defining nodes, and the entities of package Standard.
using Sinfo::Chars;
using Sinfo::Etype;
using Sinfo::Homonym;
using Sinfo::Next_Entity;
using Sinfo::Scope;
using Standard_Entities::Standard_Entity;

// One image per kind, in the order of entity_kinds.def, so a kind's numeric value indexes its
// image.
const char *const Entity_Kind_Images[Entity_Kind_Count] = {
#define ENTITY_KIND(Name) #Name,
#include "tree/entity_kinds.def"
};

namespace {

// True only for nodes whose syntactic kind is one of the defining-entity node kinds; Checked_Kind
// is used because E may be any node.
bool Is_Entity_Node(Node_Id N) { return Sinfo::Entity_Node_Kinds.Contains(Atree::Checked_Kind(N)); }

// Whether E's entity kind lies in R. The setter check also passes a field value here, so the value
// must itself be an entity.
bool Kind_In(Entity_Id E, Entity_Kind_Range R) { return R.Contains(Atree::Ekind(E)); }

} // namespace

// A component counts as protected when its scope is a protected type; the precondition is that E
// is a component at all.
bool Is_Protected_Component(Entity_Id E) {
  pragma_Assert(Atree::Ekind(E) == E_COMPONENT);
  return Kind_In(Scope(E), Is_Protected_Type_Kinds);
}

namespace Table {

// Each bit in N names one precondition of a getter, and each set bit is asserted independently, so
// notes can be combined freely.
void Check_Getter_Notes(Entity_Id E, Notes N) {
  if (N & Needs_Tagged) pragma_Assert(Is_Tagged_Type(E));
  if (N & Needs_Protected_Component) pragma_Assert(Is_Protected_Component(E));
  if (N & Needs_Child_Unit) pragma_Assert(Is_Child_Unit(E));
  if (N & Get_Needs_Is_Tag) pragma_Assert(Is_Tag(E));
  if (N & Get_Needs_DTC_Entity) pragma_Assert(DTC_Entity(E) != Empty);
}

// The first three bits mirror the getter checks on E; the last two also constrain the stored value
// or the scope of E.
void Check_Setter_Notes(Entity_Id E, Notes N, Atree::Field_Value Val) {
  if (N & Needs_Tagged) pragma_Assert(Is_Tagged_Type(E));
  if (N & Needs_Protected_Component) pragma_Assert(Is_Protected_Component(E));
  if (N & Needs_Child_Unit) pragma_Assert(Is_Child_Unit(E));
  // The value being stored must be a task or protected (concurrent) type entity.
  if (N & Set_Needs_Concurrent_Value) pragma_Assert(Kind_In(Val, Is_Concurrent_Type_Kinds));
  if (N & Set_Needs_Record_Scope)
    pragma_Assert(Atree::Ekind(E) == E_COMPONENT && Kind_In(Scope(E), Is_Record_Type_Kinds));
}

} // namespace Table

// The index type is read from the discrete subtype definition of the entry family's declaration,
// which is the parent node of E.
Entity_Id Entry_Index_Type(Entity_Id E) {
  pragma_Assert(Atree::Ekind(E) == E_ENTRY_FAMILY);
  return Etype(Sinfo::Discrete_Subtype_Definition(Atree::Parent(E)));
}

// ---------------------------------------------------------------------------
// Types and subtypes.

Entity_Id Root_Type(Entity_Id E) {
  pragma_Assert(Is_Entity_Node(E));
  // A class-wide type's Etype is its specific type, so one step suffices there. Otherwise the walk
  // climbs Etype links until a type names itself, e.g. T2 derived from T1 derived from Integer
  // stops at Integer's base.
  Entity_Id T = Base_Type(E);
  if (Atree::Ekind(T) == E_CLASS_WIDE_TYPE) return Etype(T);
  for (;;) {
    Entity_Id Up = Etype(T);
    if (Up == T) return T;
    // A private type and its full view name each other: stop at either.
    if (Is_Private_Type(T) && Up == Full_View(T)) return T;
    if (Is_Private_Type(Up) && T == Full_View(Up)) return T;
    T = Up;
  }
}

// Peels off incomplete and private views: a full view is preferred, otherwise the walk follows
// Etype, as from a private subtype to its private base.
Entity_Id Underlying_Type(Entity_Id E) {
  for (;;) {
    Entity_Kind K = Atree::Ekind(E);
    // A record type with private is answered by its full view at once, without checking that view
    // further.
    if (K == E_RECORD_TYPE_WITH_PRIVATE) return Full_View(E);
    if (!Is_Incomplete_Or_Private_Type_Kinds.Contains(K)) return E;
    if (Full_View(E) != Empty) {
      E = Full_View(E);
    } else {
      Entity_Id Up = Etype(E);
      // A partial view with no full view whose Etype is itself has no underlying type, so Empty is
      // returned.
      if (Up == E) return Empty;
      E = Up;
    }
  }
}

// Modular and all non-elementary types stop at the underlying type of the base; other elementary
// types continue to their root. Empty propagates from Underlying_Type.
Entity_Id Underlying_Root_Type(Entity_Id E) {
  pragma_Assert(Is_Type(E));
  Entity_Id U = Underlying_Type(Base_Type(E));
  if (U == Empty) return Empty;
  Entity_Kind K = Atree::Ekind(U);
  if (Is_Modular_Integer_Type_Kinds.Contains(K) || !Is_Elementary_Type_Kinds.Contains(K)) return U;
  return Root_Type(U);
}

// The freeze node of the base type carries the first-subtype link; an Empty link means the base
// type is its own first subtype.
Entity_Id First_Subtype(Entity_Id E) {
  using namespace Standard_Entities;
  Entity_Id B = Base_Type(E);
  Node_Id F = Freeze_Node(B);
  if (F != Empty) {
    Entity_Id Link = Sinfo::First_Subtype_Link(F);
    return Link != Empty ? Link : B;
  }
  // The predefined integer types get no freeze node: name them by hand. An
  // entry is Empty until package Standard is built, and names no type then.
  static constexpr Standard_Entity_Type Integers[] = {
      S_INTEGER, S_LONG_INTEGER, S_SHORT_SHORT_INTEGER, S_SHORT_INTEGER, S_LONG_LONG_INTEGER};
  // Returns the first predefined integer whose base is B, e.g. a subtype of Integer's base yields
  // Standard Integer, checked in the order listed.
  for (Standard_Entity_Type S : Integers) {
    Entity_Id Std = Standard_Entity[S];
    if (Std != Empty && Base_Type(Std) == B) return Std;
  }
  // No freeze node and no predefined match: the base type stands for its first subtype.
  return B;
}

// The subtype mark named in a subtype declaration, with or without a constraint; Empty for first
// subtypes, base types, and subtypes not declared by a subtype declaration.
Entity_Id Ancestor_Subtype(Entity_Id E) {
  if (Is_First_Subtype(E) || Base_Type(E) == E) return Empty;
  Node_Id D = Declaration_Node(E);
  if (Atree::Kind(D) != N_SUBTYPE_DECLARATION) return Empty;
  Node_Id I = Sinfo::Subtype_Indication(D);
  if (Atree::Kind(I) == N_SUBTYPE_INDICATION) return Sinfo::Entity(Sinfo::Subtype_Mark(I));
  return Sinfo::Entity(I);
}

// Maps a type kind or subtype kind to the matching subtype kind; every access kind maps to
// E_ACCESS_SUBTYPE. Kinds not listed, such as incomplete types, raise an internal error.
Entity_Kind Subtype_Kind(Entity_Kind K) {
  switch (K) {
  case E_ENUMERATION_TYPE:
  case E_ENUMERATION_SUBTYPE:
    return E_ENUMERATION_SUBTYPE;
  case E_SIGNED_INTEGER_TYPE:
  case E_SIGNED_INTEGER_SUBTYPE:
    return E_SIGNED_INTEGER_SUBTYPE;
  case E_MODULAR_INTEGER_TYPE:
  case E_MODULAR_INTEGER_SUBTYPE:
    return E_MODULAR_INTEGER_SUBTYPE;
  case E_ORDINARY_FIXED_POINT_TYPE:
  case E_ORDINARY_FIXED_POINT_SUBTYPE:
    return E_ORDINARY_FIXED_POINT_SUBTYPE;
  case E_DECIMAL_FIXED_POINT_TYPE:
  case E_DECIMAL_FIXED_POINT_SUBTYPE:
    return E_DECIMAL_FIXED_POINT_SUBTYPE;
  case E_FLOATING_POINT_TYPE:
  case E_FLOATING_POINT_SUBTYPE:
    return E_FLOATING_POINT_SUBTYPE;
  case E_ACCESS_TYPE:
  case E_ACCESS_SUBTYPE:
  case E_ALLOCATOR_TYPE:
  case E_GENERAL_ACCESS_TYPE:
  case E_ACCESS_SUBPROGRAM_TYPE:
  case E_ACCESS_PROTECTED_SUBPROGRAM_TYPE:
  case E_ANONYMOUS_ACCESS_TYPE:
    return E_ACCESS_SUBTYPE;
  case E_ARRAY_TYPE:
  case E_ARRAY_SUBTYPE:
    return E_ARRAY_SUBTYPE;
  case E_STRING_TYPE:
  case E_STRING_SUBTYPE:
    return E_STRING_SUBTYPE;
  case E_CLASS_WIDE_TYPE:
  case E_CLASS_WIDE_SUBTYPE:
    return E_CLASS_WIDE_SUBTYPE;
  case E_RECORD_TYPE:
  case E_RECORD_SUBTYPE:
    return E_RECORD_SUBTYPE;
  case E_RECORD_TYPE_WITH_PRIVATE:
  case E_RECORD_SUBTYPE_WITH_PRIVATE:
    return E_RECORD_SUBTYPE_WITH_PRIVATE;
  case E_PRIVATE_TYPE:
  case E_PRIVATE_SUBTYPE:
    return E_PRIVATE_SUBTYPE;
  case E_LIMITED_PRIVATE_TYPE:
  case E_LIMITED_PRIVATE_SUBTYPE:
    return E_LIMITED_PRIVATE_SUBTYPE;
  case E_TASK_TYPE:
  case E_TASK_SUBTYPE:
    return E_TASK_SUBTYPE;
  case E_PROTECTED_TYPE:
  case E_PROTECTED_SUBTYPE:
    return E_PROTECTED_SUBTYPE;
  default:
    Internal_Error();
  }
}

// Looks through an incomplete designated type to its full view; for a class-wide designated type
// whose specific type is incomplete, uses the class-wide type of the full view when one exists.
Entity_Id Designated_Type(Entity_Id E) {
  Entity_Id D = Directly_Designated_Type(E);
  if (Atree::Ekind(D) == E_INCOMPLETE_TYPE && Full_View(D) != Empty) return Full_View(D);
  if (Is_Class_Wide_Type(D)) {
    Entity_Id Specific = Etype(D);
    if (Atree::Ekind(Specific) == E_INCOMPLETE_TYPE && Full_View(Specific) != Empty) {
      Entity_Id Class_Wide = Class_Wide_Type(Full_View(Specific));
      if (Class_Wide != Empty) return Class_Wide;
    }
  }
  return D;
}

// A type is derived when its base type is not its root; generic formal types and class-wide types
// never count, even if those differ.
bool Is_Derived_Type(Entity_Id E) {
  Entity_Id B = Base_Type(E);
  Entity_Id R = Root_Type(E);
  return B != R && !Is_Generic_Type(E) && !Is_Class_Wide_Type(E);
}

// Compares roots, so any type derived from Standard Boolean also answers true.
bool Is_Boolean_Type(Entity_Id E) {
  return Root_Type(E) == Standard_Entity[Standard_Entities::S_BOOLEAN];
}

bool Is_String_Type(Entity_Id E) {
  Entity_Kind K = Atree::Ekind(E);
  // Relies on the string kinds forming a contiguous range from E_STRING_TYPE to
  // E_STRING_LITERAL_SUBTYPE in the kind order.
  if (K >= E_STRING_TYPE && K <= E_STRING_LITERAL_SUBTYPE) return true;
  // Other arrays count as strings only when they have one dimension and a character component
  // type.
  if (Is_Array_Type_Kinds.Contains(K))
    return Number_Dimensions(E) == 1 && Is_Character_Type(Component_Type(E));
  return false;
}

int32_t Number_Dimensions(Entity_Id E) {
  Entity_Kind K = Atree::Ekind(E);
  // String kinds count one dimension without consulting an index list; other kinds count the nodes
  // of the index list, zero when First_Index is Empty.
  if (K >= E_STRING_TYPE && K <= E_STRING_LITERAL_SUBTYPE) return 1;
  int32_t Count = 0;
  for (Node_Id I = First_Index(E); I != Empty; I = Nlists::Next(I))
    Count++;
  return Count;
}

namespace {

// The range node of a Scalar_Range: the range of the constraint of a subtype
// indication, or the node itself.
Node_Id Scalar_Range_Bounds(Entity_Id E) {
  // A Scalar_Range held as a subtype indication carries its bounds in the range expression of its
  // constraint.
  Node_Id R = Scalar_Range(E);
  if (Atree::Kind(R) == N_SUBTYPE_INDICATION) return Sinfo::Range_Expression(Sinfo::Constraint(R));
  return R;
}

} // namespace

// Both bounds are nodes, not values; the high bound is read from the same range node.
Node_Id Type_Low_Bound(Entity_Id E) { return Sinfo::Low_Bound(Scalar_Range_Bounds(E)); }
Node_Id Type_High_Bound(Entity_Id E) { return Sinfo::High_Bound(Scalar_Range_Bounds(E)); }

Uint Effective_Size(Entity_Id E) {
  // Discrete and fixed-point types report their RM size, all others their object size.
  if (Is_Discrete_Or_Fixed_Point_Type(E)) return RM_Size(E);
  return Esize(E);
}

// Wraps the integer as a Uint before storing it.
void Init_Esize(Entity_Id E, int32_t V) { Set_Esize(E, Uintp::From_Int(V)); }

// ---------------------------------------------------------------------------
// Properties of types. Array and class-wide types continue with the type
// that decides; records ask each component's type.

bool Is_Limited_Type(Entity_Id E) {
  // Array and class-wide cases loop instead of recursing; record components recurse on each
  // component type.
  for (;;) {
    Entity_Id B = Base_Type(E);
    Entity_Kind K = Atree::Ekind(B);
    // Limited private base types and task or protected types are limited outright.
    if (K == E_LIMITED_PRIVATE_TYPE || Is_Concurrent_Type_Kinds.Contains(K)) return true;
    if (Is_Record_Type_Kinds.Contains(K)) {
      // Whether the record is limited is read from the root type, so a derivation inherits it.
      if (Is_Limited_Record(Root_Type(B))) return true;
      if (Is_Class_Wide_Type_Kinds.Contains(K)) {
        // A class-wide type is re-examined as its root type, whose components then decide.
        E = Root_Type(B);
        continue;
      }
      for (Entity_Id C = First_Component(B); C != Empty; C = Next_Component(C))
        if (Is_Limited_Type(Etype(C))) return true;
      return false;
    }
    if (Is_Array_Type_Kinds.Contains(K)) {
      E = Component_Type(B);
      continue;
    }
    // Kinds not tested above, including nonlimited private types and elementary types, are not
    // limited.
    return false;
  }
}

namespace {

// Is_By_Reference_Type, or with Tagged_Counts false Is_Return_By_Reference_Type.
bool By_Reference(Entity_Id E, bool Tagged_Counts) {
  // Private types are replaced by their underlying type, and a private type without one is not
  // by-reference.
  for (;;) {
    Entity_Id B = Base_Type(E);
    Entity_Kind K = Atree::Ekind(B);
    if (Is_Private_Type_Kinds.Contains(K)) {
      E = Underlying_Type(B);
      if (E == Empty) return false;
      continue;
    }
    if (Is_Concurrent_Type_Kinds.Contains(K)) return true;
    if (Is_Record_Type_Kinds.Contains(K)) {
      if (Is_Limited_Record(B)) return true;
      // Tagged records are by-reference only for parameters. For returns, a class-wide type is
      // judged by its root, so a nonlimited tagged record with no by-reference components passes
      // returns by copy yet parameters by reference.
      if (Tagged_Counts) {
        if (Is_Tagged_Type(B)) return true;
      } else if (Is_Class_Wide_Type_Kinds.Contains(K)) {
        E = Root_Type(B);
        continue;
      }
      // Any by-reference component makes the whole record by-reference, checked with the same
      // Tagged_Counts.
      for (Entity_Id C = First_Component(B); C != Empty; C = Next_Component(C))
        if (By_Reference(Etype(C), Tagged_Counts)) return true;
      return false;
    }
    if (Is_Array_Type_Kinds.Contains(K)) {
      E = Component_Type(B);
      continue;
    }
    return false;
  }
}

} // namespace

bool Is_By_Reference_Type(Entity_Id E) { return By_Reference(E, true); }
bool Is_Return_By_Reference_Type(Entity_Id E) { return By_Reference(E, false); }

// Elementary types, and private types whose underlying type is elementary, are by-copy; every
// other type, and a private type with no underlying type, is not.
bool Is_By_Copy_Type(Entity_Id E) {
  Entity_Kind K = Atree::Ekind(E);
  if (Is_Elementary_Type_Kinds.Contains(K)) return true;
  if (Is_Private_Type_Kinds.Contains(K)) {
    Entity_Id U = Underlying_Type(E);
    return U != Empty && Is_Elementary_Type(U);
  }
  return false;
}

bool Is_Indefinite_Subtype(Entity_Id E) {
  pragma_Assert(Is_Entity_Node(E));
  // Any constrained type or subtype is definite before its kind is considered.
  if (Is_Constrained(E)) return false;
  Entity_Kind K = Atree::Ekind(E);
  // These kind ranges depend on the order of entity_kinds.def; an unconstrained kind in this range
  // is indefinite outright.
  if (K >= E_ARRAY_TYPE && K <= E_CLASS_WIDE_SUBTYPE) return true;
  if (Has_Unknown_Discriminants(E)) return true;
  // A type in this range with discriminants is indefinite when the first discriminant has no
  // default expression.
  if (K >= E_CLASS_WIDE_TYPE && K <= E_INCOMPLETE_TYPE)
    return Has_Discriminants(E) && Discriminant_Default_Value(First_Discriminant(E)) == Empty;
  return false;
}

bool Is_Indefinite_Result_Type(Entity_Id E) {
  Entity_Id U = Underlying_Type(E);
  // A missing underlying type or the void type yields false before the type checks run.
  if (U == Empty || U == Standard_Entities::Standard_Void_Type) return false;
  pragma_Assert(Is_Type(U));
  // Any size unknown at compile time, unconstrained discriminated records, tagged types,
  // controlled components and unconstrained arrays each make the result indefinite.
  if (!Size_Known_At_Compile_Time(U)) return true;
  Entity_Kind K = Atree::Ekind(U);
  if (Is_Record_Type_Kinds.Contains(K) && Has_Discriminants(U) && !Is_Constrained(U)) return true;
  if (Is_Tagged_Type(U)) return true;
  if (Has_Controlled_Component(Base_Type(U))) return true;
  return Is_Array_Type_Kinds.Contains(K) && !Is_Constrained(U);
}

bool Is_Protected_Record_Type(Entity_Id E) {
  // A concurrent record type is classified by the concurrent type it corresponds to.
  return Is_Concurrent_Record_Type(E) && Is_Protected_Type(Corresponding_Concurrent_Type(E));
}

bool Is_Task_Record_Type(Entity_Id E) {
  return Is_Concurrent_Record_Type(E) && Is_Task_Type(Corresponding_Concurrent_Type(E));
}

bool Has_Foreign_Convention(Entity_Id E) {
  // Relies on the convention codes after CONVENTION_PROTECTED in Snames being the foreign ones.
  return Atree::Convention(E) > Snames::CONVENTION_PROTECTED;
}

Entity_Id Tag_Component(Entity_Id E) {
  pragma_Assert(Is_Tagged_Type(E));
  // Class-wide types are searched through their root and private types through their underlying
  // type; Empty results when no entity in the chain is a tag.
  Entity_Id T = E;
  if (Is_Class_Wide_Type(T)) T = Root_Type(T);
  if (Is_Private_Type(T)) T = Underlying_Type(T);
  for (Entity_Id C = First_Entity(T); C != Empty; C = Next_Entity(C))
    if (Is_Tag(C)) return C;
  return Empty;
}

// ---------------------------------------------------------------------------
// Entity chains.

void Append_Entity(Entity_Id E, Entity_Id S) {
  // E is placed after the scope's last entity, or becomes the first when the chain is empty;
  // Last_Entity is kept in step so appends stay constant time.
  Entity_Id Last = Last_Entity(S);
  if (Last != Empty)
    Sinfo::Set_Next_Entity(Last, E);
  else
    Set_First_Entity(S, E);
  // Cleared so that E ends the chain whatever link it held before.
  Sinfo::Set_Next_Entity(E, Empty);
  Sinfo::Set_Scope(E, S);
  Set_Last_Entity(S, E);
}

namespace {

Entity_Id Component_From(Entity_Id C) {
  // The first component at or after C, skipping discriminants and other entities; Empty when none
  // remains.
  while (C != Empty && Atree::Ekind(C) != E_COMPONENT)
    C = Next_Entity(C);
  return C;
}

// The first discriminant of E, stepping over completely hidden ones when
// Hidden is false and over the others when Hidden is true, provided some
// discriminant is completely hidden.
Entity_Id First_Discriminant_Of_Status(Entity_Id E, bool Hidden) {
  // D must be a discriminant once tag and controller are skipped, or the final assertion fails.
  pragma_Assert(Is_Entity_Node(E) && Has_Discriminants(E));
  Entity_Id D = First_Entity(E);
  // The tag and then the controller component come before the discriminants.
  if (Chars(D) == Snames::Name_uTag) D = Next_Entity(D);
  // The controller is checked after the tag because it follows the tag in the chain.
  if (Chars(D) == Snames::Name_uController) D = Next_Entity(D);
  // Without any completely hidden discriminant both statuses start at the same D; otherwise the
  // first discriminant of the wanted status is chosen.
  if (Has_Completely_Hidden_Discriminant(D)) {
    while (D != Empty && Is_Completely_Hidden(D) != Hidden)
      D = Next_Entity(D);
  }
  pragma_Assert(Atree::Ekind(D) == E_DISCRIMINANT);
  return D;
}

} // namespace

Entity_Id First_Component(Entity_Id E) {
  // Only kinds from E_CLASS_WIDE_TYPE to E_INCOMPLETE_TYPE in the kind order are accepted.
  pragma_Assert(Atree::Ekind(E) >= E_CLASS_WIDE_TYPE && Atree::Ekind(E) <= E_INCOMPLETE_TYPE);
  return Component_From(First_Entity(E));
}

Entity_Id Next_Component(Entity_Id E) { return Component_From(Next_Entity(E)); }

Entity_Id First_Discriminant(Entity_Id E) { return First_Discriminant_Of_Status(E, false); }

// Returns the first completely hidden discriminant when there is one, and otherwise the same
// entity as First_Discriminant.
Entity_Id First_Girder_Discriminant(Entity_Id E) { return First_Discriminant_Of_Status(E, true); }

bool Has_Completely_Hidden_Discriminant(Entity_Id E) {
  pragma_Assert(Atree::Ekind(E) == E_DISCRIMINANT);
  // Scans only the unbroken run of discriminants starting at E.
  for (Entity_Id D = E; D != Empty && Atree::Ekind(D) == E_DISCRIMINANT; D = Next_Entity(D))
    if (Is_Completely_Hidden(D)) return true;
  return false;
}

Entity_Id Next_Discriminant(Entity_Id E) {
  pragma_Assert(Atree::Ekind(E) == E_DISCRIMINANT);
  // The walk keeps E's hidden status, so the hidden and the other discriminants form two separate
  // sequences over one chain.
  bool Hidden = Is_Completely_Hidden(E);
  Entity_Id D = E;
  for (;;) {
    D = Next_Entity(D);
    // The first non-discriminant ends both sequences, even if more discriminants follow it.
    if (D == Empty || Atree::Ekind(D) != E_DISCRIMINANT) return Empty;
    if (Is_Completely_Hidden(D) == Hidden) return D;
  }
}

// Needs no status of its own, since Next_Discriminant already follows the status of E.
Entity_Id Next_Girder_Discriminant(Entity_Id E) { return Next_Discriminant(E); }

int32_t Number_Discriminants(Entity_Id E) {
  int32_t Count = 0;
  // Counts only discriminants that are not completely hidden: with A hidden then B and C, the
  // count is 2.
  for (Entity_Id D = First_Discriminant(E); D != Empty; D = Next_Discriminant(D))
    Count++;
  return Count;
}

Entity_Id First_Formal(Entity_Id E) {
  Entity_Kind K = Atree::Ekind(E);
  // The kind range depends on the order of entity_kinds.def; entry families are added separately.
  pragma_Assert((K >= E_SUBPROGRAM_TYPE && K <= E_ENTRY) || K == E_ENTRY_FAMILY);
  // Enumeration literals fall inside the accepted range but have no formals.
  if (K == E_ENUMERATION_LITERAL) return Empty;
  Entity_Id F = First_Entity(E);
  // Formals lead the entity chain, so a non-formal first entity means there are none.
  return F != Empty && Is_Formal(F) ? F : Empty;
}

// Internal entities between formals are skipped; a non-internal, non-formal entity ends the list
// with Empty.
Entity_Id Next_Formal(Entity_Id E) {
  Entity_Id P = E;
  for (;;) {
    P = Next_Entity(P);
    if (P == Empty || Is_Formal(P)) return P;
    if (!Is_Internal(P)) return Empty;
  }
}

Entity_Id Next_Formal_With_Extras(Entity_Id E) {
  // An extra formal attached to E comes before the next ordinary formal.
  Entity_Id Extra = Extra_Formal(E);
  return Extra != Empty ? Extra : Next_Formal(E);
}

bool Has_Entries(Entity_Id E) {
  pragma_Assert(Is_Concurrent_Type(E));
  // Scans every entity declared in the task or protected type for an entry or entry family.
  for (Entity_Id C = First_Entity(E); C != Empty; C = Next_Entity(C)) {
    Entity_Kind K = Atree::Ekind(C);
    if (K == E_ENTRY || K == E_ENTRY_FAMILY) return true;
  }
  return false;
}

// Index nodes sit in a node list, so the next index is the next list element.
Node_Id Next_Index(Node_Id Index) { return Nlists::Next(Index); }

Entity_Id Next_Literal(Entity_Id E) {
  pragma_Assert(Is_Entity_Node(E));
  // Enumeration literals are list members too, so the list successor is the next literal.
  return Nlists::Next(E);
}

// A formal's mode is held as its entity kind.
Entity_Kind Parameter_Mode(Entity_Id E) { return Atree::Ekind(E); }

// ---------------------------------------------------------------------------
// Declarations and scopes.

Node_Id Declaration_Node(Entity_Id E) {
  Node_Id N = E;
  // An incomplete type with a full view is answered with the declaration of that full view.
  if (Atree::Ekind(E) == E_INCOMPLETE_TYPE && Full_View(E) != Empty) N = Full_View(E);
  // Climbs from the defining name past selected-component and expanded-name parents, so a name
  // written with a prefix still yields its declaration.
  do {
    N = Atree::Parent(N);
  } while (Atree::Kind(N) == N_SELECTED_COMPONENT || Atree::Kind(N) == N_EXPANDED_NAME);
  return N;
}

Node_Id Constant_Value(Entity_Id E) {
  Node_Id D = Declaration_Node(E);
  if (D == Empty) return Empty;
  // A renaming has no initializing expression; the renamed object stands in its place.
  if (Atree::Kind(D) == N_OBJECT_RENAMING_DECLARATION) return Renamed_Object(E);
  Node_Id Value = Sinfo::Expression(D);
  if (Value != Empty) return Value;
  // With no expression of its own, the constant takes the expression of its full view's
  // declaration, read from that view's parent.
  if (Full_View(E) != Empty) return Sinfo::Expression(Atree::Parent(Full_View(E)));
  return Empty;
}

bool Is_Dynamic_Scope(Entity_Id E) {
  // Only blocks, functions, procedures, task types and entries are dynamic scopes.
  switch (Atree::Ekind(E)) {
  case E_BLOCK:
  case E_FUNCTION:
  case E_PROCEDURE:
  case E_TASK_TYPE:
  case E_ENTRY:
    return true;
  default:
    return false;
  }
}

Entity_Id Enclosing_Dynamic_Scope(Entity_Id E) {
  // Climbs scopes from E's scope; Standard is returned when no dynamic scope encloses E.
  Entity_Id S = Scope(E);
  while (S != Standard_Entity[Standard_Entities::S_STANDARD] && !Is_Dynamic_Scope(S))
    S = Scope(S);
  return S;
}

// ---------------------------------------------------------------------------
// Entity printout.

namespace {

// P, Label, the id of E, " ", the name of E and " ".
void Write_Attribute(std::string_view P, std::string_view Label, Entity_Id E) {
  // The entity id is written before the name, so the printout identifies nodes that share a name.
  Output::Write_String(P);
  Output::Write_String(Label);
  Output::Write_Int(E);
  Output::Write_Char(' ');
  Namet::Write_Name(Chars(E));
  Output::Write_Char(' ');
}

} // namespace

void Write_Entity_Info(Entity_Id Id, std::string_view P) {
  Output::Write_Newline();

  // The id is written a second time right after the name.
  Write_Attribute(P, "Name ", Id);
  Output::Write_Int(Id);
  Output::Write_Newline();

  Entity_Kind K = Atree::Ekind(Id);
  bool Type_Kind = Is_Type_Kinds.Contains(K);
  Output::Write_String(P);
  Output::Write_String("   Kind    ");
  // The TAGGED prefix is printed for type kinds only, based on this flag.
  if (Type_Kind && Atree::Flag55(Id)) Output::Write_String("TAGGED ");
  // Skips two characters of the image, the E_ with which every kind name begins.
  Output::Write_String(Entity_Kind_Image(K) + 2);
  Output::Write_Char(' ');
  if (Type_Kind && Depends_On_Private(Id)) Output::Write_String("Depends_On_Private ");
  Output::Write_Newline();

  Write_Attribute(P, "   Type    ", Etype(Id));
  Output::Write_Newline();
  Write_Attribute(P, "   Scope   ", Scope(Id));
  Output::Write_Newline();

  if (Is_Discrete_Type_Kinds.Contains(K)) {
    Output::Write_String("Bounds: Id = ");
    if (Scalar_Range(Id) != Empty) {
      // The bounds are printed as node ids, not as values.
      Output::Write_Int(Type_Low_Bound(Id));
      Output::Write_String(" .. Id = ");
      Output::Write_Int(Type_High_Bound(Id));
    } else {
      Output::Write_String("Empty");
    }
    Output::Write_Newline();
  } else if (Is_Array_Type_Kinds.Contains(K)) {
    Write_Attribute(P, "   Component Type    ", Component_Type(Id));
    Output::Write_Newline();
    Output::Write_String(P);
    Output::Write_String("   Indices ");
    // One type per index node, all on the same line.
    for (Node_Id I = First_Index(Id); I != Empty; I = Nlists::Next(I))
      Write_Attribute(P, " ", Etype(I));
    Output::Write_Newline();
  } else if (Is_Access_Type_Kinds.Contains(K)) {
    Write_Attribute(P, "   Directly Designated Type ", Directly_Designated_Type(Id));
    Output::Write_Newline();
  } else if (Is_Overloadable_Kinds.Contains(K)) {
    Entity_Id H = Homonym(Id);
    if (H != Empty) {
      // Only the first homonym is printed, with its name before its id.
      Output::Write_String("   Homonym   ");
      Namet::Write_Name(Chars(H));
      Output::Write_String("   ");
      Output::Write_Int(H);
      Output::Write_Newline();
    }
    Output::Write_Newline();
  } else if (K == E_COMPONENT) {
    // Only components whose scope is a record type print the original record component.
    if (Kind_In(Scope(Id), Is_Record_Type_Kinds)) {
      Entity_Id Original = Original_Record_Component(Id);
      Write_Attribute(P, "   Original_Record_Component   ", Original);
      Output::Write_Int(Original);
      Output::Write_Newline();
    }
  }
}

namespace {

// The flag attributes by number.
enum Flag_Of : int {
#define EINFO_FIELD(...)
#define EINFO_FLAG(Name, F, ...) Flag_Of_##Name = F,
#include "tree/einfo_attributes.def"
};

// The checked reader of each numbered flag.
using Flag_Reader = bool (*)(Node_Id);
// Indexed by flag number and filled at compile time from atree_flags.def; numbers not listed there
// stay null.
constexpr std::array<Flag_Reader, Atree::Last_Flag + 1> Flag_Readers = [] {
  std::array<Flag_Reader, Atree::Last_Flag + 1> T{};
#define ATREE_FLAG(Number, Slot, Byte, Bit, Test) T[Number] = &Atree::Flag##Number;
#include "tree/atree_flags.def"
  return T;
}();

struct Printed_Flag {
  const char *Name;
  int Flag;
};

// The order of the printout: nearly, not exactly, alphabetical.
#define PRINTED(Name) Printed_Flag{#Name, Flag_Of_##Name},
// Kept in printout order, which Write_Entity_Flags follows.
constexpr Printed_Flag Printed_Flags[] = {
    PRINTED(Address_Taken) PRINTED(Default_Expressions_Processed) PRINTED(Depends_On_Private)
        PRINTED(Discard_Names) PRINTED(Has_Alignment_Clause) PRINTED(Has_All_Calls_Remote) PRINTED(
            Has_Atomic_Components) PRINTED(Has_Completion) PRINTED(Has_Completion_In_Body)
            PRINTED(Has_Component_Size_Clause) PRINTED(Has_Controlled_Component) PRINTED(
                Has_Convention_Pragma) PRINTED(Has_Controlling_Result) PRINTED(Has_Delayed_Freeze)
                PRINTED(Has_Discriminants) PRINTED(Has_Enumeration_Rep_Clause) PRINTED(
                    Has_Exit) PRINTED(Has_External_Tag_Rep_Clause) PRINTED(Has_Homonym)
                    PRINTED(Has_Interrupt_Handler) PRINTED(Has_Machine_Attribute) PRINTED(
                        Has_Machine_Radix_Clause) PRINTED(Has_Master_Entity)
                        PRINTED(Has_Nested_Block_With_Handler) PRINTED(
                            Has_Non_Standard_Rep) PRINTED(Has_Pending_Instantiations)
                            PRINTED(Has_Pragma_Controlled) PRINTED(Has_Pragma_Pack) PRINTED(
                                Has_Primitive_Operations) PRINTED(Has_Record_Rep_Clause)
                                PRINTED(Has_Size_Clause) PRINTED(Has_Small_Clause) PRINTED(
                                    Has_Specified_Layout) PRINTED(Has_Storage_Size_Clause)
                                    PRINTED(Has_Tasks) PRINTED(Has_Unknown_Discriminants) PRINTED(
                                        Has_Volatile_Components) PRINTED(In_Package_Body)
                                        PRINTED(In_Private_Part) PRINTED(In_Use) PRINTED(
                                            Is_Abstract) PRINTED(Is_Access_Constant) PRINTED(Is_Aliased)
                                            PRINTED(
                                                Is_Asynchronous) PRINTED(Is_Atomic)
                                                PRINTED(Is_Bit_Packed) PRINTED(Is_CPP_Class) PRINTED(
                                                    Is_Called) PRINTED(Is_Character_Type)
                                                    PRINTED(Is_Child_Unit) PRINTED(
                                                        Is_Completely_Hidden) PRINTED(Is_Concurrent_Record_Type)
                                                        PRINTED(Is_Constr_Subt_For_U_Nominal) PRINTED(
                                                            Is_Constrained) PRINTED(Is_Constructor)
                                                            PRINTED(Is_Controlled) PRINTED(Is_Controlling_Formal) PRINTED(
                                                                Is_Declared_In_Package_Body) PRINTED(Is_Destructor)
                                                                PRINTED(Is_Dispatching_Operation) PRINTED(
                                                                    Is_Entry_Formal) PRINTED(Is_Exported)
                                                                    PRINTED(Is_First_Subtype) PRINTED(
                                                                        Is_Formal_Subprogram) PRINTED(Is_For_Access_Subtype)
                                                                        PRINTED(Is_Frozen) PRINTED(
                                                                            Is_Generic_Actual_Type)
                                                                            PRINTED(Is_Generic_Type) PRINTED(
                                                                                Is_Immediately_Visible)
                                                                                PRINTED(Is_Imported) PRINTED(
                                                                                    Is_Inlined) PRINTED(Is_Internal)
                                                                                    PRINTED(Is_Interrupt_Handler) PRINTED(
                                                                                        Is_Intrinsic_Subprogram) PRINTED(Is_Itype) PRINTED(Is_Limited_Composite) PRINTED(Is_Limited_Record) PRINTED(Is_Left_Justified_Modular) PRINTED(Is_Non_Static_Subtype) PRINTED(Is_Packed) PRINTED(Is_Potentially_Use_Visible) PRINTED(Is_Preelaborated) PRINTED(Is_Private) PRINTED(Is_Private_Composite) PRINTED(Is_Private_Descendant) PRINTED(Is_Public) PRINTED(Is_Pure) PRINTED(Is_Remote_Call_Interface) PRINTED(Is_Remote_Types) PRINTED(Is_Renaming_Of_Object) PRINTED(Is_Shared_Passive) PRINTED(Is_Statically_Allocated) PRINTED(Is_Tag) PRINTED(Is_Tagged_Type) PRINTED(Is_Unchecked_Union) PRINTED(Is_Visible_Child_Unit) PRINTED(Is_Volatile) PRINTED(Machine_Radix_10) PRINTED(Needs_Discr_Check) PRINTED(Needs_No_Actuals) PRINTED(No_Return) PRINTED(Non_Binary_Modulus) PRINTED(Not_Assigned) PRINTED(Reachable) PRINTED(Return_Present)
                                                                                        PRINTED(
                                                                                            Returns_By_Ref) PRINTED(Size_Known_At_Compile_Time)
                                                                                            PRINTED(Suppress_Access_Checks) PRINTED(Suppress_Accessibility_Checks) PRINTED(
                                                                                                Suppress_Discriminant_Checks) PRINTED(Suppress_Division_Checks)
                                                                                                PRINTED(Suppress_Elaboration_Checks) PRINTED(
                                                                                                    Suppress_Index_Checks) PRINTED(Suppress_Init_Proc)
                                                                                                    PRINTED(
                                                                                                        Suppress_Length_Checks)
                                                                                                        PRINTED(
                                                                                                            Suppress_Overflow_Checks)
                                                                                                            PRINTED(Suppress_Range_Checks) PRINTED(
                                                                                                                Suppress_Storage_Checks)
                                                                                                                PRINTED(
                                                                                                                    Suppress_Tag_Checks)
                                                                                                                    PRINTED(
                                                                                                                        Uses_Sec_Stack)
                                                                                                                        PRINTED(
                                                                                                                            Warnings_Off)};
#undef PRINTED
// Checks the list length at compile time, so an added or dropped flag breaks the build until the
// count is updated.
static_assert(std::size(Printed_Flags) == 121);

// The label of each numbered entity field for each kind; null where the
// layout names none.
constexpr int Last_Labelled_Field = 22;
using Label_Row = std::array<const char *, Entity_Kind_Count>;
// Filled at compile time from einfo_layout.def. A throw during constant evaluation stops the
// build, so two labels for one field and kind cannot exist.
constexpr std::array<Label_Row, Last_Labelled_Field + 1> Field_Labels = [] {
  using namespace Table;
  std::array<Label_Row, Last_Labelled_Field + 1> T{};
#define EINFO_LABEL(F, Label, Owners)                                                              \
  {                                                                                                \
    constexpr Accepts A = Owners;                                                                  \
    for (int K = 0; K < Entity_Kind_Count; K++)                                                    \
      if (A.Kinds.Contains(static_cast<Entity_Kind>(K))) {                                         \
        if (T[F][K] != nullptr) throw "two labels for one field and kind";                         \
        T[F][K] = #Label;                                                                          \
      }                                                                                            \
  }
#include "tree/einfo_layout.def"
  return T;
}();

void Write_Field_Name(Entity_Id Id, int F) {
  // F must lie within the table, up to 22, and the row is indexed by the entity's kind.
  const char *Label = Field_Labels[F][Atree::Ekind(Id)];
  if (Label != nullptr) {
    Output::Write_String(Label);
  } else {
    Output::Write_String("Field");
    Output::Write_Int(F);
    Output::Write_String("??");
  }
}

} // namespace

void Write_Entity_Flags(Entity_Id Id, std::string_view P) {
  for (const Printed_Flag &F : Printed_Flags) {
    // Only flags that are set are printed, one per line.
    if (!Flag_Readers[F.Flag](Id)) continue;
    Output::Write_String(P);
    Output::Write_String(F.Name);
    Output::Write_String(" = True");
    Output::Write_Newline();
  }
}

// Each wrapper fixes one field number for the printout, 6 to 22.
void Write_Field6_Name(Entity_Id Id) { Write_Field_Name(Id, 6); }
void Write_Field7_Name(Entity_Id Id) { Write_Field_Name(Id, 7); }
void Write_Field8_Name(Entity_Id Id) { Write_Field_Name(Id, 8); }
void Write_Field9_Name(Entity_Id Id) { Write_Field_Name(Id, 9); }
void Write_Field10_Name(Entity_Id Id) { Write_Field_Name(Id, 10); }
void Write_Field11_Name(Entity_Id Id) { Write_Field_Name(Id, 11); }
void Write_Field12_Name(Entity_Id Id) { Write_Field_Name(Id, 12); }
void Write_Field13_Name(Entity_Id Id) { Write_Field_Name(Id, 13); }
void Write_Field14_Name(Entity_Id Id) { Write_Field_Name(Id, 14); }
void Write_Field15_Name(Entity_Id Id) { Write_Field_Name(Id, 15); }
void Write_Field16_Name(Entity_Id Id) { Write_Field_Name(Id, 16); }
void Write_Field17_Name(Entity_Id Id) { Write_Field_Name(Id, 17); }
void Write_Field18_Name(Entity_Id Id) { Write_Field_Name(Id, 18); }
void Write_Field19_Name(Entity_Id Id) { Write_Field_Name(Id, 19); }
void Write_Field20_Name(Entity_Id Id) { Write_Field_Name(Id, 20); }
void Write_Field21_Name(Entity_Id Id) { Write_Field_Name(Id, 21); }
// The last wrapper uses the named upper bound, which equals 22.
void Write_Field22_Name(Entity_Id Id) { Write_Field_Name(Id, Last_Labelled_Field); }

} // namespace Einfo
