#include "source/casing.h"

#include "names/namet.h"
#include "source/character_sets.h"
#include "driver/options.h"
#include "source/wide_chars.h"

namespace Casing {

void Set_Casing(Casing_Kind C, Casing_Kind D) {
  using Namet::Name_Buffer;
  using Namet::Name_Length;
  Casing_Kind Actual = C == UNKNOWN ? D : C;
  bool Word_Start = true;
  std::span<const char> Text(Name_Buffer, static_cast<size_t>(Name_Length) + 1);

  int32_t J = 1;
  while (J <= Name_Length) {
    char Ch = Name_Buffer[J];
    uint8_t Code = static_cast<uint8_t>(Ch);
    bool Encoded = Code == 27 || (Ch == '[' && J < Name_Length && Name_Buffer[J + 1] == '"') ||
                   (Options::Upper_Half_Encoding && Code >= 128);
    if (Encoded) {
      int32_t After = J;
      try {
        Wide_Chars::Skip_Wide(Text, After);
      } catch (const Constraint_Error &) {
        // Not a well-formed sequence: its first character stays, as a
        // character without case.
        After = J + 1;
      }
      J = After;
      Word_Start = false;
      continue;
    }

    char Upper = Character_Sets::Fold_Upper(Ch);
    if (Ch == '_' || !Character_Sets::Is_Identifier_Char(Ch)) {
      Word_Start = true;
    } else if (Upper != ' ' && Character_Sets::Is_Lower_Case_Letter(Ch)) {
      // A '[' or ESC that starts no sequence is an identifier character that
      // folds to blank: it is no letter and keeps its form.
      if (Actual == ALL_UPPER_CASE || (Actual == MIXED_CASE && Word_Start))
        Namet::Set_Name_Buffer_Char(J, Upper);
      Word_Start = false;
    } else if (Character_Sets::Is_Upper_Case_Letter(Ch)) {
      if (Actual == ALL_LOWER_CASE || (Actual == MIXED_CASE && !Word_Start))
        Namet::Set_Name_Buffer_Char(J, Character_Sets::Fold_Lower(Ch));
      Word_Start = false;
    } else {
      Word_Start = false;
    }
    J++;
  }
}

void Set_All_Upper_Case() { Set_Casing(ALL_UPPER_CASE, MIXED_CASE); }

} // namespace Casing
