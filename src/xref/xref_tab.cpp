/*
 * Holds the run-wide kind-word flag and the file list's two ends, starting false and empty.
 */
#include "xref/xref_tab.h"

namespace Xref_Tab {

bool Kind_Words = false;
File_Entry *First_File = nullptr;
File_Entry *Last_File = nullptr;

} // namespace Xref_Tab
