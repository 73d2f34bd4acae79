/*
 * Builds small tree fragments and internal names for the front end. The node builders make
 * identifiers whose Chars and Entity come from an entity, and wrap an expression in a type
 * conversion, an unchecked conversion or an unchecked expression. The conversion builders relocate
 * the expression where it becomes an operand, while Wrap_In_Unchecked_Expression uses X in place.
 * The name builders assemble the text in Namet's name buffer and finish with a lookup, except
 * New_Internal_Name, which enters a fresh name each time.
 */
#include "tree/tbuild.h"

#include "driver/lib.h"
#include "names/namet.h"
#include "tree/atree.h"
#include "tree/current_sem_unit.h"
#include "tree/einfo.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"

#include <string>

namespace Tbuild {

using Atree::Present;
using Atree::Relocate;
using Atree::Sloc;

// The identifier is made first and then filled. For a type E its Etype is E; for any other entity
// it is that entity's own Etype.
Node_Id New_Occurrence_Of(Entity_Id E, Source_Location Loc) {
  Node_Id N = Node_Constructors::Make_Identifier(Loc, Sinfo::Chars(E));
  Sinfo::Set_Entity(N, E);
  Sinfo::Set_Etype(N, Einfo::Is_Type(E) ? E : Sinfo::Etype(E));
  return N;
}

Node_Id New_Reference_To(Entity_Id E, Source_Location Loc) {
  Node_Id N = Node_Constructors::Make_Identifier(Loc, Sinfo::Chars(E));
  Sinfo::Set_Entity(N, E);
  return N;
}

namespace {

// A new type conversion of X to T. The relocated X is made first, then the
// subtype mark, then the conversion: that fixes the order of their ids.
Node_Id New_Conversion(Entity_Id T, Node_Id X) {
  Node_Id Operand = Relocate(X);
  Node_Id Mark = New_Occurrence_Of(T, Sloc(X));
  return Node_Constructors::Make_Type_Conversion(Sloc(X), Mark, Operand);
}

} // namespace

// Only exact identity counts: an X whose Etype is a subtype of T, or is Empty, still gets a new
// conversion.
Node_Id Convert_To(Entity_Id T, Node_Id X) {
  Node_Id Typ = Sinfo::Etype(X);
  if (Present(Typ) && Typ == T) return Relocate(X);
  return New_Conversion(T, X);
}

// Unlike Convert_To, this makes a conversion even when X already has type T.
Node_Id Convert_With_Conversion_OK(Entity_Id T, Node_Id X) {
  Node_Id Conversion = New_Conversion(T, X);
  Sinfo::Set_Conversion_OK(Conversion, true);
  Sinfo::Set_Etype(Conversion, T);
  return Conversion;
}

Node_Id Unchecked_Convert_To(Entity_Id T, Node_Id X) {
  // Taken before X is relocated, so every new node stands at X's location.
  Source_Location Loc = Sloc(X);
  Node_Id Typ = Sinfo::Etype(X);
  // Both the type and its base type are tested, so an X of any subtype of T comes back without a
  // conversion.
  if (Present(Typ) && (Einfo::Base_Type(Typ) == T || Typ == T)) return Relocate(X);
  Node_Id Operand;
  // Example: X is an unchecked conversion of E to U. If T is U, X comes back relocated. Otherwise
  // the result converts E to T directly and the conversion to U is dropped.
  if (Atree::Kind(X) == N_UNCHECKED_TYPE_CONVERSION) {
    if (Sinfo::Entity(Sinfo::Subtype_Mark(X)) == T) return Relocate(X);
    // Convert the old operand directly: no conversion of a conversion.
    Operand = Sinfo::Expression(X);
  } else {
    Operand = Relocate(X);
  }
  return Node_Constructors::Make_Unchecked_Type_Conversion(Loc, New_Occurrence_Of(T, Loc), Operand);
}

// X becomes the Expression as it stands, without Relocate, unlike in the conversion builders.
Node_Id Wrap_In_Unchecked_Expression(Node_Id X) {
  return Node_Constructors::Make_Unchecked_Expression(Sloc(X), X);
}

// Built like New_Occurrence_Of, but the name's Etype stays unset. It reads the S_CONSTRAINT_ERROR
// entry, so package Standard must already be built.
Node_Id Make_Raise_Statement_For_Constraint_Error(Source_Location Loc) {
  Entity_Id E = Standard_Entities::Standard_Entity[Standard_Entities::S_CONSTRAINT_ERROR];
  Node_Id Name = Node_Constructors::Make_Identifier(Loc, Sinfo::Chars(E));
  Sinfo::Set_Entity(Name, E);
  return Node_Constructors::Make_Raise_Statement(Loc, Name);
}

// Example: Related "foo", Suffix 'T', Suffix_Index 3 and a blank prefix give "fooT3"; prefix 'P'
// gives "PfooT3". Because a prefix goes in front of the loaded text, the buffer is rebuilt from a
// new string.
Name_Id New_External_Name(Name_Id Related, char Suffix, int32_t Suffix_Index, char Prefix) {
  Namet::Get_Name_String(Related);
  if (Prefix != Blank) {
    pragma_Assert(Namet::Is_Internal_Name_Letter(Prefix));
    std::string Text(1, Prefix);
    Text += Namet::Name_Buffer_Text();
    Namet::Set_Name_Buffer(Text);
  }
  if (Suffix != Blank) {
    pragma_Assert(Namet::Is_Internal_Name_Letter(Suffix));
    Namet::Add_Char_To_Name_Buffer(Suffix);
  }
  // An index of 0 adds nothing, so index 0 and no index give the same name.
  if (Suffix_Index != 0) Namet::Append_Decimal(Suffix_Index);
  return Namet::Find_Name();
}

// Example: Id_Char 'T', serial number 12 and a package declaration as the current unit give
// "T12s"; a body gives "T12b".
Name_Id New_Internal_Name(char Id_Char) {
  Node_Id Unit = Sinfo::Unit(Lib::Cunit(Sem::Current_Sem_Unit));
  pragma_Assert(Namet::Is_Internal_Name_Letter(Id_Char));
  Namet::Set_Name_Buffer(std::string_view(&Id_Char, 1));
  Namet::Append_Decimal(Lib::Next_Serial_Number());
  Node_Kind K = Atree::Kind(Unit);
  Namet::Add_Char_To_Name_Buffer(K == N_PACKAGE_DECLARATION || K == N_SUBPROGRAM_DECLARATION ? 's'
                                                                                             : 'b');
  return Namet::Enter_Name();
}

Name_Id New_Numbered_Name(char Id_Char, int32_t K) {
  Namet::Set_Name_Buffer(std::string_view(&Id_Char, 1));
  Namet::Append_Decimal(K);
  return Namet::Find_Name();
}

// Example: Related "foo" and Suffix "bar" give "foo_bar"; an empty Suffix gives "foo_".
Name_Id New_Suffixed_Name(Name_Id Related, std::string_view Suffix) {
  Namet::Get_Name_String(Related);
  Namet::Add_Char_To_Name_Buffer('_');
  Namet::Add_Str_To_Name_Buffer(Suffix);
  return Namet::Find_Name();
}

} // namespace Tbuild
