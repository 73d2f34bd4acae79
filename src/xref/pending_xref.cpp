// The collection and the output of the cross-reference are not built yet.
// Reaching them ends the main file with an internal error that names them,
// so that no run passes for a success with its cross-reference missing.
#include "xref/xref.h"

#include <string>

namespace Xref {

namespace {

[[noreturn]] void Not_Built(const char *Routine) {
  Types::Last_Assert_Message = std::string("pending_xref.cpp: ") + Routine + " not built yet";
  throw Types::Assert_Failure{Types::Last_Assert_Message};
}

} // namespace

// The real unit allocates the four collection tables of one main file
// (Unit_Files, the visited table, the reference nodes and the entity map),
// then goes on with the collection.
void Initialize_Tables() { Not_Built("Xref.Initialize_Tables"); }

// The real unit writes the cross-reference file, or, when none is wanted,
// runs the with-clause analysis of every compiled file; with neither a file
// nor warnings asked for it does nothing, as here.
void Write_Xref_Output(Xref_Tab::File_Entry *) {
  if (!Xref_File_Wanted && !With_Warnings && !Unused_Warnings) return;
  Not_Built("Xref.Write_Xref_Output");
}

} // namespace Xref
