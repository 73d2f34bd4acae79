// Tbuild: one-call builders of the tree fragments that the front end makes
// of its own (references to an entity, type conversions, an unchecked
// expression, a raise of Constraint_Error) and of the names of the entities
// it creates.
//
// Names made by the front end carry upper-case letters other than O, Q, U and
// W (Namet::Is_Internal_Name_Letter), which no identifier of the source has
// in its stored, lower-case form. The name builders work in Name_Buffer and
// leave the built text there.
#pragma once

#include "driver/types.h"

#include <string_view>

namespace Tbuild {

// --- Nodes ---------------------------------------------------------------------

// A new identifier at Loc naming E (Chars and Entity), whose Etype is E
// itself when E is a type, else Etype (E).
Node_Id New_Occurrence_Of(Entity_Id E, Source_Location Loc);
// A new identifier at Loc naming E; its Etype stays Empty.
Node_Id New_Reference_To(Entity_Id E, Source_Location Loc);

// X converted to type T: X itself, relocated, when its Etype is already T;
// otherwise a new type conversion at Sloc (X) whose Subtype_Mark names T and
// whose Expression is X relocated. X must have an Etype field (any
// subexpression).
Node_Id Convert_To(Entity_Id T, Node_Id X);
// Always a new type conversion, as Convert_To makes it, with Conversion_OK
// set and Etype T.
Node_Id Convert_With_Conversion_OK(Entity_Id T, Node_Id X);
// X unchecked-converted to type T: X relocated when its type or base type is
// already T; an unchecked conversion X to T itself, relocated; for an
// unchecked conversion to another type, one new conversion of its operand
// (the old conversion is dropped); otherwise a new unchecked conversion of X
// relocated. New nodes stand at Sloc (X).
Node_Id Unchecked_Convert_To(Entity_Id T, Node_Id X);
// A new unchecked expression at Sloc (X) whose Expression is X itself.
Node_Id Wrap_In_Unchecked_Expression(Node_Id X);
// A new raise statement at Loc naming the predefined exception
// Constraint_Error of package Standard (which must have been built) by a new
// identifier at Loc with its Chars and Entity.
Node_Id Make_Raise_Statement_For_Constraint_Error(Source_Location Loc);

// --- Names ---------------------------------------------------------------------

// A blank letter: no prefix or suffix letter.
constexpr char Blank = ' ';

// Prefix + the text of Related + Suffix + the decimal digits of Suffix_Index
// (>= 0), leaving out a blank letter and an index of 0; looked up, so equal requests
// give the same name. A prefix or suffix that is not blank must be an
// internal-name letter (else the internal assertion failure).
Name_Id New_External_Name(Name_Id Related, char Suffix, int32_t Suffix_Index, char Prefix);
// Id_Char (an internal-name letter, else the internal assertion failure),
// the next serial number of the unit being analysed, and 's' when that unit
// is a package or subprogram declaration, 'b' for any other unit: always a
// new entry of the names table.
Name_Id New_Internal_Name(char Id_Char);
// Id_Char + the decimal digits of K (K >= 0), looked up; the letter is not
// checked.
Name_Id New_Numbered_Name(char Id_Char, int32_t K);
// The text of Related, '_' and Suffix, looked up.
Name_Id New_Suffixed_Name(Name_Id Related, std::string_view Suffix);

} // namespace Tbuild
