#include "driver/krunch.h"

#include "driver/types.h"

#include <cstring>
#include <string_view>

namespace Krunch {

namespace {

constexpr char ESC = 27;

bool Starts_With(std::span<const char> Name, std::string_view Prefix) {
  return Name.size() >= Prefix.size() &&
         std::memcmp(Name.data(), Prefix.data(), Prefix.size()) == 0;
}

bool Is_Separator(char C) { return C == '-' || C == '_'; }

// Replaces the first Old_Length characters of Name[0 .. Len - 1] by New_Text
// (no longer than them) and returns the new length.
int32_t Replace_Prefix(std::span<char> Name, int32_t Len, int32_t Old_Length,
                       std::string_view New_Text) {
  int32_t New_Length = static_cast<int32_t>(New_Text.size());
  std::memcpy(Name.data(), New_Text.data(), New_Text.size());
  std::memmove(Name.data() + New_Length, Name.data() + Old_Length,
               static_cast<size_t>(Len - Old_Length));
  return Len - (Old_Length - New_Length);
}

// The number of characters that components of Length characters lose when
// every component longer than Level is cut to Level.
int64_t Cut_Above(std::span<const char> Part, int32_t Level) {
  int64_t Cut = 0, Length = 0;
  for (char C : Part) {
    if (Is_Separator(C)) {
      Cut += Length > Level ? Length - Level : 0;
      Length = 0;
    } else {
      Length++;
    }
  }
  return Cut + (Length > Level ? Length - Level : 0);
}

} // namespace

int32_t Krunch(std::span<char> Buffer, int32_t Len, int32_t Maxlen, bool No_Predef) {
  pragma_Assert(Len >= 0 && static_cast<size_t>(Len) <= Buffer.size() && Maxlen >= 0);
  std::span<char> Name = Buffer.first(static_cast<size_t>(Len));

  int32_t Startloc = 0; // first index that may be shortened
  int32_t Curlen = Len;
  int32_t Krlen = Maxlen;

  if (!No_Predef) {
    auto Exactly = [&](std::string_view S) {
      return std::string_view(Name.data(), Name.size()) == S;
    };
    if (Len >= 26 && Starts_With(Name, "ada-text_io-wide_text_io-")) {
      // Keep the 'a', then "-wt-" for the next 24 characters.
      Curlen = Replace_Prefix(Name, Len, 25, "a-wt-");
      Startloc = 2;
      Krlen = 8;
    } else if (Len >= 4 && Starts_With(Name, "ada-")) {
      Curlen = Replace_Prefix(Name, Len, 4, "a-");
      Startloc = 2;
      Krlen = 8;
    } else if (Len >= 5 && Starts_With(Name, "vedo-")) {
      Curlen = Replace_Prefix(Name, Len, 5, "v-");
      Startloc = 2;
      Krlen = 8;
    } else if (Len >= 7 && Starts_With(Name, "system-")) {
      Curlen = Replace_Prefix(Name, Len, 7, "s-");
      Startloc = 2;
      Krlen = 8;
    } else if (Len >= 11 && Starts_With(Name, "interfaces-")) {
      Curlen = Replace_Prefix(Name, Len, 11, "i-");
      Startloc = 2;
      Krlen = 8;
    } else if (Exactly("direct_io") || Exactly("interfaces") || Exactly("io_exceptions") ||
               Exactly("machine_code") || Exactly("sequential_io") ||
               Exactly("unchecked_conversion") || Exactly("unchecked_deallocation")) {
      Krlen = 8;
    } else if (Len >= 2 && Name[1] == '-' &&
               (Name[0] == 'a' || Name[0] == 'i' || Name[0] == 's' || Name[0] == 'v') &&
               Len <= Maxlen) {
      // A user's name that would look like a predefined one.
      Name[1] = '~';
      return Len;
    }
  }

  if (Krlen >= Curlen) return Curlen;

  std::span<char> Part =
      Name.subspan(static_cast<size_t>(Startloc), static_cast<size_t>(Curlen - Startloc));
  if (std::memchr(Name.data(), ESC, static_cast<size_t>(Curlen)) != nullptr) return Curlen;

  // Cutting the longest component by one character, the leftmost of equally
  // long ones, until the name fits, leaves every component at its length or
  // at a common level L, whichever is less, and then the leftmost R of those
  // at level L one shorter. Find L and R directly rather than cut one
  // character at a time, which would cost a pass over the name per cut.
  int32_t Num_Seps = 0;
  for (char C : Part)
    Num_Seps += Is_Separator(C) ? 1 : 0;
  int64_t Excess = int64_t(Curlen) - Num_Seps - Krlen; // characters to cut
  int32_t Level = 0, Extra = 0;
  if (Excess > 0) {
    // The least level whose cut is at most Excess; Level 0 cuts everything,
    // and Excess is less than everything since Krlen >= 0.
    int32_t Low = 0, High = static_cast<int32_t>(Part.size());
    while (Low < High) {
      int32_t Mid = Low + (High - Low) / 2;
      if (Cut_Above(Part, Mid) <= Excess)
        High = Mid;
      else
        Low = Mid + 1;
    }
    Level = Low;
    // The rest comes from the leftmost components that reach the level.
    Extra = static_cast<int32_t>(Excess - Cut_Above(Part, Level));
  } else {
    Level = static_cast<int32_t>(Part.size());
  }

  // Compact: keep the first min(length, Level) characters of each component,
  // one fewer for the first Extra components that reach Level, and drop the
  // separators.
  int32_t Out = Startloc;
  size_t First = 0;
  while (First <= Part.size()) {
    size_t End = First;
    while (End < Part.size() && !Is_Separator(Part[End]))
      End++;
    int32_t Length = static_cast<int32_t>(End - First);
    int32_t Keep = Length < Level ? Length : Level;
    if (Length >= Level && Extra > 0) {
      Keep--;
      Extra--;
    }
    for (int32_t K = 0; K < Keep; K++)
      Name[static_cast<size_t>(Out++)] = Part[First + static_cast<size_t>(K)];
    First = End + 1;
  }
  return Out;
}

} // namespace Krunch
