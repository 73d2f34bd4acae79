// Options: every option of a run, set once from the command line (through
// Switch.Scan_Switch and Osint.Initialize) and read everywhere.
#pragma once

#include "driver/check_kinds.h"

#include <cstdint>

namespace Options {

enum Operating_Mode : uint8_t { CHECK_SYNTAX, CHECK_SEMANTICS, GENERATE_CODE };

enum Warning_Mode : uint8_t { SUPPRESS, NORMAL, TREAT_AS_ERROR };

enum Distribution_Stub_Mode : uint8_t {
  NO_STUBS,
  COMPILE_RECEIVER_STUB_SPEC,
  COMPILE_CALLER_STUB_SPEC,
  GENERATE_RECEIVER_STUB_BODY,
  GENERATE_CALLER_STUB_BODY
};

enum Wide_Character_Method : uint8_t {
  WIDE_NONE,
  WIDE_HEX,
  WIDE_UPPER,
  WIDE_SHIFT_JIS,
  WIDE_EUC,
  WIDE_BRACKETS
};

// The switch letter of each Wide_Character_Method, in its order.
constexpr char Wide_Character_Method_Letters[6] = {'n', 'h', 'u', 's', 'e', 'b'};

extern bool Assertions_Enabled; // -a
extern bool Brief_Messages;     // -b
// GENERATE_CODE until Driver.Main turns it into CHECK_SEMANTICS; -s gives
// CHECK_SYNTAX; -c, -zr, -zc give CHECK_SEMANTICS.
extern Operating_Mode Operating_Mode_Setting;
extern bool Immediate_Messages;                             // -e
extern bool Full_Errors;                                    // -f
extern bool Style_Checks_Active;                            // -g
extern bool Layout_Checks;                                  // -r, -g
extern char Identifier_Char_Set;                            // -i?, -g sets 'n'
extern Wide_Character_Method Wide_Character_Method_Setting; // -j?
extern bool Upper_Half_Encoding;                 // -j: upper half starts a wide character
extern int32_t File_Name_Limit;                  // -knnn; 2147483647: no limit
extern bool Full_Listing;                        // -l
extern int32_t Error_Limit;                      // -mnnn
extern bool Inline_Across_Units;                 // -n
extern Checks::Suppress_Flags Suppress_Defaults; // -o, -p
extern bool Try_Semantics;                       // -q
extern bool Tree_Output;                         // -t (no tree file is ever written)
extern bool Unit_Listing;                        // -u
extern bool Verbose_Mode;                        // -v
extern Warning_Mode Warning_Mode_Setting;        // -ws, -we
extern bool Xref_Switch_1, Xref_Switch_2, Xref_Switch_3, Xref_Switch_4, Xref_Switch_5,
    Xref_Switch_6, Xref_Switch_9, Xref_Switch_B, Xref_Switch_S; // -x?
extern Distribution_Stub_Mode Stub_Mode_Setting;                // -zR, -zC, -zr, -zc
extern bool Ada_83_Requested;                                   // -83
extern bool Ada_83_Mode; // the current unit follows Ada 83 rules
extern bool Ada_95_Mode; // always the negation of Ada_83_Mode
extern bool Overflow_Checks_In_Software;
extern bool Scalars_Normalized;    // pragma Normalize_Scalars
extern char Queuing_Policy_Letter; // 'F', or 'P' for Priority_Queuing
extern bool Tasking_Used;
extern bool Missing_Unit_Seen;
extern bool Load_Subunits_For_Xref;

// Gives every option its value at program start. Run once at start-up,
// before the command line is scanned.
void Initialize();

} // namespace Options
