/*
 * Writes the failure report box to standard error and then abandons the current file by throwing
 * Types::Unrecoverable_Error. Abort_Compiler draws each box line and closes it with End_Box_Line,
 * which pads by the output column to column 76 and writes '|'. The node named in the box is
 * Atree::Current_Error_Node. After the box, debug flag 3 adds that node's lines, and the tree and
 * source dumps follow on standard output.
 */
#include "driver/compiler_abort.h"

#include "display/sprint.h"
#include "display/treepr.h"
#include "driver/debug.h"
#include "driver/default_directories.h"
#include "driver/output.h"
#include "driver/pending_units.h"
#include "driver/types.h"
#include "driver/version_constants.h"
#include "source/errout.h"
#include "source/sinput.h"
#include "tree/atree.h"

#include <string>

namespace Compiler_Abort {

namespace {

constexpr int32_t Box_Right_Column = 76;

// The node being worked on has a place in a loaded source file. A failure
// may come before the node table or the file exists, so nothing is taken on
// trust.
bool Has_Source_Position(Node_Id N) {
  // In_Range is tested before Sloc so that a node id beyond the table is never read.
  if (!Atree::In_Range(N)) return false;
  Source_Location Loc = Atree::Sloc(N);
  // Source_File.Last() >= 1 makes sure some file is loaded before Source_Last is asked for the end
  // of the last one.
  return Loc >= 0 && Sinput::Source_File.Last() >= 1 &&
         Loc <= Sinput::Source_Last(Sinput::Source_File.Last());
}

void Write_Box_Line(std::string_view Text) {
  Output::Write_String(Text);
  End_Box_Line();
}

} // namespace

// When the column is already at or past Column, only Final is written, so a text that reaches
// column 76 still gets its '|' directly after it.
void Repeat_Char_To_Column(char Fill, int32_t Column, char Final) {
  while (Output::Column() < Column)
    Output::Write_Char(Fill);
  Output::Write_Char(Final);
}

void End_Box_Line() {
  Repeat_Char_To_Column(' ', Box_Right_Column, '|');
  Output::Write_Newline();
}

void Abort_Compiler(std::string_view Failure_Name) {
  // After errors in the source the box is left out unless debug flag k is set, but the file is
  // still abandoned.
  if (Errout::Errors_Detected != 0 && !Debug::Debug_Flags['k']) throw Types::Unrecoverable_Error{};

  Output::Set_Standard_Error();

  Output::Write_Char('+');
  // The title always starts at column 29, whatever precedes it.
  while (Output::Column() < 29)
    Output::Write_Char('=');
  Output::Write_String("VEDO BUG DETECTED");
  Repeat_Char_To_Column('=', Box_Right_Column, '+');
  Output::Write_Newline();

  Node_Id N = Atree::Current_Error_Node;
  if (Has_Source_Position(N)) {
    Output::Write_String("| Error detected at ");
    Sinput::Write_Location(Atree::Sloc(N));
    End_Box_Line();
  } else {
    Write_Box_Line("| No source file position information available");
  }

  Output::Write_String("| Please submit bug report by email to ");
  Write_Box_Line(Bug_Report_Address);
  Write_Box_Line("| Use a subject line meaningful to you and us to track the bug");
  Write_Box_Line("| Include full sources in ASCII in a format compatible with vedosplit");
  Write_Box_Line("| First line of sources must be marked by an Ada -- comment line");
  Write_Box_Line("| Last line of sources must be last line of email message (no signature!)");
  Write_Box_Line("| See vedoinfo.txt file for more info on procedure for submitting bugs");

  std::string Target = Default_Directories::Target_Name();
  // One trailing separator is dropped, so "x86/" prints as "x86".
  if (!Target.empty() && (Target.back() == '/' || Target.back() == '\\')) Target.pop_back();
  Output::Write_String("| ");
  Output::Write_String(Version_Constants::Version_String);
  Output::Write_String(" (");
  Output::Write_String(Target);
  Output::Write_String(") ");
  Output::Write_String(Failure_Name);
  std::string_view Message = Types::Last_Assert_Message;
  // A trailing NUL is not printed; an empty message leaves out " at ".
  if (!Message.empty() && Message.back() == '\0') Message.remove_suffix(1);
  if (!Message.empty()) {
    Output::Write_String(" at ");
    Output::Write_String(Message);
  }
  End_Box_Line();

  Output::Write_Char('+');
  Repeat_Char_To_Column('=', Box_Right_Column, '+');
  Output::Write_Newline();

  if (Debug::Debug_Flags['3']) {
    Output::Write_Newline();
    Output::Write_Newline();
    Treepr::Print_Tree_Node(N, "");
    Output::Write_Newline();
  }

  // The dumps go to standard output, not into the box's stream.
  Output::Set_Standard_Output();
  Treepr::Tree_Dump();
  Sprint::Source_Dump();
  throw Types::Unrecoverable_Error{};
}

} // namespace Compiler_Abort
