/*
 * Scan_Switch walks one switch argument from its second character and dispatches on each letter to
 * set flags and modes in Options, debug flags in Debug, or numeric limits read by Scan_Number.
 * Each letter moves Ptr past itself and any character or number it takes, so several letters can
 * share one argument. A bad letter, value or count is thrown as one of three empty exception types
 * from anywhere in the scan and caught once at the end. There C still holds the character to
 * report, and Osint::Fail is called with the matching text.
 */
#include "driver/switch.h"

#include "driver/debug.h"
#include "driver/options.h"
#include "driver/osint.h"

#include <cstdint>

namespace Switch {

namespace {

// The three ways a switch is bad; each ends the scan with a message naming
// the reported character.
struct Bad_Switch {};
struct Bad_Switch_Value {};
struct Missing_Switch_Value {};

bool Is_Digit(char C) { return C >= '0' && C <= '9'; }

// Reads the decimal number (0 .. 999) starting at Ptr and leaves Ptr behind
// its last digit.
int32_t Scan_Number(std::string_view S, size_t &Ptr) {
  // A 'k' or 'm' at the end of the argument, or followed by a non-digit, has no value and raises
  // Missing_Switch_Value.
  if (Ptr >= S.size() || !Is_Digit(S[Ptr])) throw Missing_Switch_Value{};
  int32_t Value = 0;
  while (Ptr < S.size() && Is_Digit(S[Ptr])) {
    Value = Value * 10 + (S[Ptr] - '0');
    Ptr++;
    // The check runs after each digit, so "1000" throws at its fourth digit; C still holds the
    // letter, giving "numeric value too big for switch: k".
    if (Value > 999) throw Bad_Switch_Value{};
  }
  return Value;
}

// The character behind the letter at Ptr, or NUL at the end of the argument.
char Next_Char(std::string_view S, size_t Ptr) { return Ptr + 1 < S.size() ? S[Ptr + 1] : '\0'; }

} // namespace

void Scan_Switch(std::string_view Switch_Chars) {
  using namespace Options;
  const std::string_view S = Switch_Chars;
  char C = ' '; // the character that a failure reports
  // Position 0 holds the switch character itself and is never examined.
  size_t Ptr = 1;

  try {
    while (Ptr < S.size()) {
      C = S[Ptr];
      switch (C) {
      case 'a':
        Assertions_Enabled = true;
        Ptr++;
        break;
      case 'b':
        Brief_Messages = true;
        Ptr++;
        break;
      case 'c':
        Operating_Mode_Setting = CHECK_SEMANTICS;
        Ptr++;
        break;

      case 'd':
        // Every further character is a debug flag, up to a NUL, '/' or '-',
        // which ends the whole argument.
        for (Ptr++; Ptr < S.size(); Ptr++) {
          char Flag = S[Ptr];
          if ((Flag >= 'a' && Flag <= 'z') || (Flag >= '1' && Flag <= '9')) {
            Debug::Set_Debug_Flag(Flag, true);
          } else if (Flag == '\0' || Flag == '/' || Flag == '-') {
            // Returning rather than breaking drops the rest of the argument, so "-dab-c" sets
            // debug flags a and b and never reads 'c'.
            return;
          } else {
            // C moves to the offending flag so that the report names it rather than 'd'.
            C = Flag;
            throw Bad_Switch{};
          }
        }
        // This is reached only when the flags run to the end of the argument, where Ptr equals the
        // size and the outer loop stops.
        break;

      case 'e':
        Immediate_Messages = true;
        Ptr++;
        break;
      case 'f':
        Full_Errors = true;
        Ptr++;
        break;

      case 'g':
        Style_Checks_Active = true;
        Layout_Checks = true;
        Identifier_Char_Set = 'n';
        Ptr++;
        break;

      case 'i': {
        // A bare 'i' reports 'i'; a following character outside the listed set reports that
        // character.
        if (Ptr + 1 >= S.size()) throw Bad_Switch{};
        char Set = S[Ptr + 1];
        switch (Set) {
        case '1':
        case '2':
        case '3':
        case '4':
        case '8':
        case 'p':
        case 'f':
        case 'n':
        case 'w':
          Identifier_Char_Set = Set;
          Ptr += 2;
          break;
        default:
          C = Set;
          throw Bad_Switch{};
        }
        break;
      }

      case 'j': {
        char Letter = Next_Char(S, Ptr);
        int Method = -1;
        for (int M = 0; M < 6; M++)
          if (Letter != '\0' && Wide_Character_Method_Letters[M] == Letter) Method = M;
        if (Method < 0) throw Bad_Switch{};
        Wide_Character_Method_Setting = static_cast<Wide_Character_Method>(Method);
        // Upper_Half_Encoding is derived from the chosen method and is recomputed on each 'j'.
        Upper_Half_Encoding = Wide_Character_Method_Setting == WIDE_UPPER ||
                              Wide_Character_Method_Setting == WIDE_SHIFT_JIS ||
                              Wide_Character_Method_Setting == WIDE_EUC;
        Ptr += 2;
        break;
      }

      case 'k':
        Ptr++;
        // Ptr already points past 'k', where Scan_Number expects the first digit; it leaves Ptr on
        // the next letter.
        File_Name_Limit = Scan_Number(S, Ptr);
        break;
      case 'l':
        Full_Listing = true;
        Ptr++;
        break;
      case 'm':
        Ptr++;
        Error_Limit = Scan_Number(S, Ptr);
        break;
      case 'n':
        Inline_Across_Units = true;
        Ptr++;
        break;

      case 'o':
        // Only these two checks are unsuppressed; a later 'p' sets them suppressed again, so "-op"
        // ends with every check suppressed.
        Suppress_Defaults[Checks::OVERFLOW_CHECK] = false;
        Suppress_Defaults[Checks::ELABORATION_CHECK] = false;
        Ptr++;
        break;

      case 'p':
        Suppress_Defaults.fill(true);
        Ptr++;
        break;
      case 'q':
        Try_Semantics = true;
        Ptr++;
        break;
      case 'r':
        Layout_Checks = true;
        Ptr++;
        break;
      case 's':
        Operating_Mode_Setting = CHECK_SYNTAX;
        Ptr++;
        break;
      case 't':
        Tree_Output = true;
        Ptr++;
        break;
      case 'u':
        Unit_Listing = true;
        Ptr++;
        break;
      case 'v':
        Verbose_Mode = true;
        Ptr++;
        break;

      case 'w':
        switch (Next_Char(S, Ptr)) {
        case 'e':
          Warning_Mode_Setting = TREAT_AS_ERROR;
          break;
        case 's':
          Warning_Mode_Setting = SUPPRESS;
          break;
        default:
          throw Bad_Switch{};
        }
        // Both characters are consumed only once the second one has matched.
        Ptr += 2;
        break;

      case 'x':
        switch (Next_Char(S, Ptr)) {
        case '1':
          Xref_Switch_1 = true;
          break;
        case '2':
          Xref_Switch_2 = true;
          break;
        case '3':
          Xref_Switch_3 = true;
          break;
        case '4':
          Xref_Switch_4 = true;
          break;
        case '5':
          Xref_Switch_5 = true;
          break;
        case '6':
          Xref_Switch_6 = true;
          break;
        case '9':
          Xref_Switch_9 = true;
          break;
        case 'b':
          Xref_Switch_B = true;
          break;
        case 's':
          Xref_Switch_S = true;
          break;
        default:
          throw Bad_Switch{};
        }
        Ptr += 2;
        break;

      case 'z':
        // One stub mode per run.
        if (Stub_Mode_Setting != NO_STUBS) throw Bad_Switch{};
        switch (Next_Char(S, Ptr)) {
        case 'R':
          Stub_Mode_Setting = COMPILE_RECEIVER_STUB_SPEC;
          break;
        case 'C':
          Stub_Mode_Setting = COMPILE_CALLER_STUB_SPEC;
          break;
        case 'r':
          Stub_Mode_Setting = GENERATE_RECEIVER_STUB_BODY;
          // Generating a stub body also sets the operating mode to CHECK_SEMANTICS, overriding an
          // earlier 's' in the sequence.
          Operating_Mode_Setting = CHECK_SEMANTICS;
          break;
        case 'c':
          Stub_Mode_Setting = GENERATE_CALLER_STUB_BODY;
          Operating_Mode_Setting = CHECK_SEMANTICS;
          break;
        default:
          throw Bad_Switch{};
        }
        Ptr += 2;
        break;

      case '8':
        // Only "83" is accepted; '8' followed by anything else, or by nothing, reports '8'.
        if (Next_Char(S, Ptr) != '3') throw Bad_Switch{};
        Ada_83_Requested = true;
        Ada_95_Mode = false;
        Ada_83_Mode = true;
        Ptr += 2;
        break;

      case '/':
      // A separator inside an argument is skipped, so "-a-b" sets both options.
      case '-':
        Ptr++;
        break;

      default:
        // Any other character, an upper-case letter or '0' among them, reports itself, since C was
        // set at the loop head.
        throw Bad_Switch{};
      }
    }
  } catch (const Bad_Switch &) {
    // The view covers only the local C, so the text names one character.
    Osint::Fail("invalid switch: ", std::string_view(&C, 1));
  } catch (const Bad_Switch_Value &) {
    Osint::Fail("numeric value too big for switch: ", std::string_view(&C, 1));
  } catch (const Missing_Switch_Value &) {
    Osint::Fail("missing numeric value for switch: ", std::string_view(&C, 1));
  }
}

} // namespace Switch
