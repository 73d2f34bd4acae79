// Uname: the names of compilation units. A unit name is a Name_Id whose text
// is the unit's full expanded name in the lower-case stored form of the names
// table, followed by "%s" for a library unit declaration (a spec) or "%b" for
// a body or subunit; so a unit's spec and body have different names. A
// subunit's name is its parent's dotted name, '.', its own simple name and
// "%b".
//
// Every operation works through Namet's Name_Buffer and returns a Name_Id,
// but for the readable form, which is left in Name_Buffer. A name that does
// not fit in the buffer (1024 characters) is outside the limits of the
// system: the building operations then throw Namet::Name_Buffer_Overflow.
#pragma once

#include "driver/types.h"

namespace Uname {

// The unit name of a compilation unit or its library item, of a with clause
// (the unit it names), of a body stub or subunit, of a pragma (the unit named
// by its first argument, as a spec), or of a unit name written as an
// identifier or selected component (the parent named by a separate clause, a
// body). A defining identifier stands for its declaration. Any other node is
// an internal error.
Name_Id Get_Unit_Name(Node_Id N);

// The same dotted name with "%b"; N must be a spec name.
Name_Id Get_Body_Name(Name_Id N);

// The same dotted name with "%s"; N must be a body name.
Name_Id Get_Spec_Name(Name_Id N);

// The dotted name up to its last '.', with "%s"; No_Name when N has no '.'
// (a unit that is not a child).
Name_Id Get_Parent_Spec_Name(Name_Id N);

// The dotted name up to its last '.', with "%b" (the parent body of a
// subunit); N must contain a '.'.
Name_Id Get_Parent_Body_Name(Name_Id N);

// True when N has more than two characters and ends in "%s".
bool Is_Spec_Name(Name_Id N);

// The order of the unit listing: by dotted name, so that the names of one
// dotted name sort together, a spec before its body, and a name before the
// names of its children.
bool Lt(Name_Id Left, Name_Id Right);

// Leaves the readable form of N in Name_Buffer: the decoded name in the
// identifier casing of the main unit's source (mixed case when that is not
// known), followed by " (spec)" or " (body)". A unit named by an operator
// symbol keeps the symbol as written, in quotation marks.
void Get_Unit_Name_String(Name_Id N);

// Writes the readable form of N on the current output, without a line end.
void Write_Unit_Name(Name_Id N);

} // namespace Uname
