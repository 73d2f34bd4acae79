// vedotrim: prints the shortened form of one file name, by the rule that
// vedox applies when it turns a unit name into a file name under its -k
// limit, always with the fixed rules for the predefined units.
//
// usage: vedotrim  filename[.extension]  [krunch-count]
//
// The count is the greatest length of the shortened name, its extension not
// counted: 8 by default, and 0 (or an empty count) means no limit. A trailing
// ".ads" or ".adb" is kept as it is when the name before it has no capital
// letter and no '.'; otherwise the whole argument is the name. The name is
// lower-cased (Latin-1) and each '.' becomes '-' before it is shortened.
//
// Everything goes to standard output. Exit status 0 after the result, 1 after
// the usage line or the count message.
#include "driver/host.h"
#include "driver/krunch.h"
#include "driver/output.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vedotrim {

namespace {

// Ends the run after a usage or count message.
struct Exit_Program {};

constexpr int32_t No_Limit = INT32_MAX;

// The capital letters of Latin-1: 'A' .. 'Z' and 192 .. 222 but 215.
bool Is_Upper(char C) {
  unsigned char U = static_cast<unsigned char>(C);
  return (U >= 'A' && U <= 'Z') || (U >= 192 && U <= 222 && U != 215);
}

char To_Lower(char C) { return Is_Upper(C) ? static_cast<char>(C + 32) : C; }

void Message(std::string_view Text) {
  Output::Write_String(Text);
  Output::Write_Newline();
  throw Exit_Program{};
}

// The krunch count of the second argument: blanks skipped, digits only.
int32_t Count_Of(std::string_view Arg) {
  int64_t Count = 0;
  for (char C : Arg) {
    if (C == ' ') continue;
    if (C < '0' || C > '9') Message("Illegal argument for krunch-count");
    Count = Count * 10 + (C - '0');
    // A count past the largest integer is refused, never wrapped.
    if (Count > No_Limit) Message("Illegal argument for krunch-count");
  }
  return Count == 0 ? No_Limit : static_cast<int32_t>(Count);
}

void Run() {
  int32_t Arguments = Host::Argument_Count();
  if (Arguments < 1 || Arguments > 2)
    Message("Usage: vedotrim  filename[.extension]  [krunch-count]");

  int32_t Count = Arguments == 2 ? Count_Of(Host::Argument(2)) : 8;

  std::string Name(Host::Argument(1));
  size_t Length = Name.size();

  bool Extension_Present = Length >= 5 && Name.compare(Length - 4, 3, ".ad") == 0 &&
                           (Name.back() == 's' || Name.back() == 'b');
  for (size_t J = 0; Extension_Present && J < Length - 4; J++)
    if (Is_Upper(Name[J]) || Name[J] == '.') Extension_Present = false;
  if (Extension_Present) Length -= 4;
  size_t Extension_Start = Length;

  for (size_t J = 0; J < Length; J++) {
    Name[J] = To_Lower(Name[J]);
    if (Name[J] == '.') Name[J] = '-';
  }

  // An argument's length fits in 32 bits on every host this runs on; a
  // longer one is cut to what Krunch can count.
  int32_t Len = Length > size_t(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(Length);
  int32_t New_Length = Krunch::Krunch(Name, Len, Count, false);

  Output::Write_String(std::string_view(Name).substr(0, static_cast<size_t>(New_Length)));
  if (Extension_Present) Output::Write_String(std::string_view(Name).substr(Extension_Start));
  Output::Write_Newline();
}

} // namespace

int Main() {
  try {
    Run();
  } catch (const Exit_Program &) {
    return 1;
  }
  return 0;
}

} // namespace Vedotrim

int main(int argc, char **argv, char **envp) {
  Host::Initialize(argc, argv, envp);
  Host::Exit_Process(Vedotrim::Main());
}
