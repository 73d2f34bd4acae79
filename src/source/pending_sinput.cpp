// Placeholder for the source-location writer of Sinput until the source file
// table exists. The real Write_Location looks Loc up in the source file table
// and writes "\"file\", line L:C"; until then an ordinary location is written
// as "<location N>" with its raw number, which no real output contains.
#include "source/sinput.h"

#include "driver/output.h"

namespace Sinput {

void Write_Location(Source_Location Loc) {
  if (Loc == No_Location) {
    Output::Write_String("<no location>");
  } else if (Loc <= Standard_Location) {
    Output::Write_String("<standard location>");
  } else {
    Output::Write_String("<location ");
    Output::Write_Int(Loc);
    Output::Write_Char('>');
  }
}

} // namespace Sinput
