/*
 * Holds the storage of the options that options.h declares, and Initialize, which gives each its
 * start value before the command line is read; switches and Osint::Initialize then overwrite some
 * of them.
 */
#include "driver/options.h"

#include "driver/host.h"

namespace Options {

bool Assertions_Enabled;
bool Brief_Messages;
Operating_Mode Operating_Mode_Setting;
bool Immediate_Messages;
bool Full_Errors;
bool Style_Checks_Active;
bool Layout_Checks;
char Identifier_Char_Set;
Wide_Character_Method Wide_Character_Method_Setting;
bool Upper_Half_Encoding;
int32_t File_Name_Limit;
bool Full_Listing;
int32_t Error_Limit;
bool Inline_Across_Units;
Checks::Suppress_Flags Suppress_Defaults;
bool Try_Semantics;
bool Tree_Output;
bool Unit_Listing;
bool Verbose_Mode;
Warning_Mode Warning_Mode_Setting;
bool Xref_Switch_1, Xref_Switch_2, Xref_Switch_3, Xref_Switch_4, Xref_Switch_5, Xref_Switch_6,
    Xref_Switch_9, Xref_Switch_B, Xref_Switch_S;
Distribution_Stub_Mode Stub_Mode_Setting;
bool Ada_83_Requested;
bool Ada_83_Mode;
bool Ada_95_Mode;
bool Overflow_Checks_In_Software;
bool Scalars_Normalized;
char Queuing_Policy_Letter;
bool Tasking_Used;
bool Missing_Unit_Seen;
bool Load_Subunits_For_Xref;

void Initialize() {
  Assertions_Enabled = false;
  Brief_Messages = false;
  Operating_Mode_Setting = GENERATE_CODE;
  Immediate_Messages = false;
  Full_Errors = false;
  Style_Checks_Active = false;
  Layout_Checks = false;
  // Osint::Initialize reads the same host default again, so both starting paths agree.
  Identifier_Char_Set = OS_Helpers::Get_Default_Identifier_Character_Set();
  Wide_Character_Method_Setting = WIDE_NONE;
  Upper_Half_Encoding = false;
  // INT32_MAX stands for no limit; Osint::Initialize replaces it with the host's maximum file name
  // length unless the host reports -1.
  File_Name_Limit = INT32_MAX;
  Full_Listing = false;
  Error_Limit = 9999;
  Inline_Across_Units = false;
  // Every check starts unsuppressed except overflow and elaboration checks; Osint::Initialize
  // repeats these three steps together with Overflow_Checks_In_Software.
  Suppress_Defaults.fill(false);
  Suppress_Defaults[Checks::OVERFLOW_CHECK] = true;
  Suppress_Defaults[Checks::ELABORATION_CHECK] = true;
  Try_Semantics = false;
  Tree_Output = false;
  Unit_Listing = false;
  Verbose_Mode = false;
  Warning_Mode_Setting = NORMAL;
  Xref_Switch_1 = Xref_Switch_2 = Xref_Switch_3 = Xref_Switch_4 = Xref_Switch_5 = Xref_Switch_6 =
      Xref_Switch_9 = Xref_Switch_B = Xref_Switch_S = false;
  Stub_Mode_Setting = NO_STUBS;
  Ada_83_Requested = false;
  Ada_83_Mode = false;
  // Kept as the negation of Ada_83_Mode, so Ada 95 rules apply until -83 is seen.
  Ada_95_Mode = true;
  Overflow_Checks_In_Software = true;
  Scalars_Normalized = false;
  Queuing_Policy_Letter = 'F';
  Tasking_Used = false;
  Missing_Unit_Seen = false;
  Load_Subunits_For_Xref = false;
}

} // namespace Options
