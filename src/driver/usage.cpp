/*
 * Writes the usage text: a heading with the program name, a blank line, one line per switch, and a
 * closing line for the source file names. Every switch line starts with two spaces and the host's
 * switch character, so the text shows that platform's character throughout. The wide-character
 * line is built from the options table instead of a fixed string. The last line is written without
 * a switch character.
 */
#include "driver/usage.h"

#include "driver/options.h"
#include "driver/osint.h"
#include "driver/output.h"

#include <string_view>

namespace Usage {

namespace {

// Two spaces of indent, then the host's switch character; every switch line begins this way.
void Write_Switch_Char() {
  Output::Write_String("  ");
  Output::Write_Char(Osint::Host_Switch_Character);
}

void Write_Line(std::string_view Text) {
  Write_Switch_Char();
  Output::Write_String(Text);
  Output::Write_Newline();
}

} // namespace

void Write_Usage() {
  Output::Write_String("Usage: ");
  Osint::Write_Program_Name();
  Output::Write_Char(' ');
  Output::Write_String("switches sfile");
  Output::Write_Newline();
  Output::Write_Newline();

  Write_Line("a      Assertions enabled. Pragma Assert and pragma Debug to be activated");
  Write_Line("b      Generate brief messages to stderr even if verbose mode set");
  Write_Line("c      Check syntax and semantics only (no code generation attempted)");
  Write_Line("e      Error messages generated immediately, not saved up till end");
  Write_Line("f      Full errors. Multiple errors/line, all undefined references");
  Write_Line("g      VEDO style checks enabled");
  Write_Line("i?     Identifier char set (?=1/2/3/4/8/p/f/n/w)");

  Write_Switch_Char();
  Output::Write_String("j?     Wide character encoding method (?=");
  // Reads exactly six letters from Options::Wide_Character_Method_Letters, writing '/' after each
  // of the first five and ')' after the sixth. With letters x1 to x6 the line reads
  // "(?=x1/x2/x3/x4/x5/x6)". The table needs at least six entries.
  for (int M = 0; M < 6; M++) {
    Output::Write_Char(Options::Wide_Character_Method_Letters[M]);
    Output::Write_Char(M < 5 ? '/' : ')');
  }
  Output::Write_Newline();

  Write_Line("knnn   Limit file names to nnn characters (k = krunch)");
  Write_Line("l      Output full source listing with embedded error messages");
  Write_Line("mnnn   Limit number of detected errors to nnn (1-999)");
  Write_Line("n      Inlining of subprograms (apply pragma Inline across units)");
  Write_Line("o      Enable optional checks (overflow, stack check, elaboration checks");
  Write_Line("p      Suppress all checks");
  Write_Line("q      Don't quit, try semantics, even if parse errors");
  Write_Line("r      Reference manual column layout required");
  Write_Line("s      Syntax check only");
  Write_Line("t      Tree output file to be generated");
  Write_Line("u      List units for this compilation");
  Write_Line("v      Verbose mode. Full error output with source lines to stdout");
  Write_Line("w?     Warning mode. (?=s/e for suppress/treat as error)");
  Write_Line("x?     Cross-reference level and switches (?=1/2/3/4/5/9/b/s)");
  Write_Line("z?     Distribution stub generation (r/s for receiver/sender stubs)");
  Write_Line("83     Enforce Ada 83 restrictions");

  // Written directly rather than through Write_Line, so this line carries no switch character.
  Output::Write_String("  sfile   Source file names");
  Output::Write_Newline();
}

} // namespace Usage
