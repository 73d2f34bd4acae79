// Xref: the cross-reference of the analysed main units. The -x switches
// become the flags below once per run; after each main file analysed
// without errors the entities and references of its units are collected,
// and the cross-reference files and with-clause warnings are written. The
// syntax-only mode collects and writes nothing.
#pragma once

#include "driver/types.h"
#include "xref/xref_tab.h"

namespace Xref {

// Derived from the -x switches by Set_Xref_Flags; False before it.
// -x1 or -x2: collection and the with-clause warnings.
extern bool With_Warnings;
// -x2: warnings for entities without references.
extern bool Unused_Warnings;
// -x3 .. -x6: collection and a cross-reference file.
extern bool Xref_File_Wanted;
// -x4: references inside a body to its own entities are recorded one by one.
extern bool Body_Xref;
// -x5, -x6: every entity is collected and written.
extern bool All_Entities;
// -x6: one file "X.ref" for the whole run instead of one per main file.
extern bool Global_Xref;
// -xs: re-created source files ".org" and ".r".
extern bool Source_Dumps;
// -xb: re-created body files ".br".
extern bool Body_Dumps;

// Once per run, after the command line was scanned and the operating mode
// fixed up: sets the flags above, Xref_Tab.Kind_Words, and
// Options.Load_Subunits_For_Xref (any of -x1 .. -x6 outside CHECK_SEMANTICS).
void Set_Xref_Flags();

// After each main file that left the run's error count at zero, with the
// main unit's compilation-unit node: collects its units unless the mode is
// syntax-only or no flag asks for a collection.
void Collect_Unit(Node_Id Main);

// After the last main file of a run without errors: the global file of -x6,
// or the with-clause warnings when no file is wanted; nothing in syntax-only
// mode.
void Finalize_Xref();

// Allocates the collection tables of one main file.
void Initialize_Tables();

// Writes the cross-reference output for the files from F on the run-wide
// list (or, without a file wanted, only the with-clause warnings).
void Write_Xref_Output(Xref_Tab::File_Entry *F);

} // namespace Xref
