// Xref_Tab: the run-wide tables of the cross-reference (files, entities,
// references, with clauses) and the writer of the cross-reference files.
#pragma once

namespace Xref_Tab {

// -x6: entity lines carry the entity kind word. Set by
// Xref.Set_Xref_Flags.
extern bool Kind_Words;

// One source file seen in the run.
struct File_Entry;

// The run-wide list of file entries, in the order of creation; null while
// nothing was collected.
extern File_Entry *First_File;
extern File_Entry *Last_File;

} // namespace Xref_Tab
