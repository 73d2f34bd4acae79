// vedosplit: cuts a source file that holds several compilation units into
// one file per unit, driven by the unit listing that vedox -s -u writes,
// read on standard input. With -r each file starts with a pragma
// Source_Reference, with -s a compilation script is written beside the
// source, with -w existing files are overwritten; -k is accepted and ignored.
//
// usage: vedosplit [-krsw] filename [directory]
//
// Exit status: 1 for a usage error, a directory argument that is not a
// directory, output files that exist already without -w, listed names that
// would leave the target directory or that two units share; 2 for a listing
// or source that cannot be used; else the number of output files that could
// not be written (at most 255). Every check that can refuse the run is made
// before the first file is written.
#include "driver/host.h"
#include "driver/output.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Vedosplit {

namespace {

constexpr std::string_view Usage_Line = "usage: vedosplit [-krsw] filename [directory]";

// The table limits of the listing.
constexpr size_t Max_Units = 999;
constexpr size_t Max_Name_Length = 9999;

// Numbers larger than this are not line numbers or offsets of a source.
constexpr int64_t Max_Number = int64_t(1) << 48;

struct Unit {
  int64_t Line;            // line of the unit's start in the source
  int64_t Offset;          // byte offset of the unit's start
  std::string File_Name;   // as listed
  std::string Output_Name; // where it is written: directory/file name, or the name
};

// The state of the one run.
int Source_References = 0; // -r
int Script = 0;            // -s
int Overwrite = 0;         // -w
int Failures = 0;
std::string Source_Name;
std::string Directory; // empty when no directory argument was given
std::vector<Unit> Units;

void Error_Line(std::string_view A, std::string_view B = {}, std::string_view C = {}) {
  Output::Set_Standard_Error();
  Output::Write_String(A);
  Output::Write_String(B);
  Output::Write_String(C);
  Output::Write_Newline();
  Output::Set_Standard_Output();
}

void Out_Line(std::string_view A, std::string_view B = {}, std::string_view C = {}) {
  Output::Write_String(A);
  Output::Write_String(B);
  Output::Write_String(C);
  Output::Write_Newline();
}

[[noreturn]] void Usage_Error(int Status) {
  Error_Line(Usage_Line);
  Host::Exit_Process(Status);
}

// A listing or a source that cannot be used: nothing (more) is written.
[[noreturn]] void Fatal(std::string_view A, std::string_view B = {}, std::string_view C = {}) {
  Error_Line(A, B, C);
  Host::Exit_Process(2);
}

int Open_Read_Binary(const std::string &Name) { return OS_Helpers::Open_Read(Name.c_str(), 0); }

// The output file of a unit, created below the target directory without
// following a symbolic link.
int Create_Write_Binary(const Unit &U) { return Host::Create_File_Below(Directory, U.File_Name); }

// True when no output name of the run is Name with its last character
// replaced by 'b': the spec (or other file) Name has no body among them.
bool Body_Absent(const std::string &Name) {
  std::string Body = Name;
  if (!Body.empty()) Body.back() = 'b';
  for (const Unit &U : Units)
    if (U.Output_Name == Body) return false;
  return true;
}

bool Is_Blank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\v' || C == '\f'; }

// Reads a decimal number at Pos (after any blanks) within Line; false when
// there is none or it is absurdly large.
bool Read_Number(std::string_view Line, size_t &Pos, int64_t &Value) {
  while (Pos < Line.size() && Is_Blank(Line[Pos]))
    Pos++;
  if (Pos >= Line.size() || Line[Pos] < '0' || Line[Pos] > '9') return false;
  Value = 0;
  while (Pos < Line.size() && Line[Pos] >= '0' && Line[Pos] <= '9') {
    Value = Value * 10 + (Line[Pos] - '0');
    if (Value > Max_Number) return false;
    Pos++;
  }
  return true;
}

[[noreturn]] void Malformed(std::string_view Line) { Fatal("malformed unit listing line: ", Line); }

// One unit line: " line" N ... "offset" O ... "file name" F, all on the line.
Unit Parse_Unit_Line(std::string_view Line, size_t Marker) {
  Unit U;
  size_t Pos = Marker + 6; // " line" and the blank behind it
  if (Pos > Line.size() || !Read_Number(Line, Pos, U.Line)) Malformed(Line);
  size_t At = Line.find("offset", Pos);
  if (At == std::string_view::npos) Malformed(Line);
  Pos = At + 6;
  if (!Read_Number(Line, Pos, U.Offset)) Malformed(Line);
  At = Line.find("file name", Pos);
  if (At == std::string_view::npos) Malformed(Line);
  Pos = At + 9;
  while (Pos < Line.size() && Is_Blank(Line[Pos]))
    Pos++;
  size_t End = Pos;
  while (End < Line.size() && !Is_Blank(Line[End]))
    End++;
  if (End == Pos) Malformed(Line);
  if (End - Pos > Max_Name_Length)
    Fatal("file name longer than 9999 characters in the unit listing");
  U.File_Name = Line.substr(Pos, End - Pos);
  U.Output_Name = Directory.empty() ? U.File_Name : Directory + '/' + U.File_Name;
  return U;
}

// Reads the whole listing (from a file or a pipe) and lists each unit's
// output name.
void Read_Listing() {
  std::string Listing;
  if (!Host::Read_All(0, Listing)) Fatal("unable to read the unit listing on standard input");
  std::string_view Text = Listing;
  size_t Start = 0;
  while (Start < Text.size()) {
    size_t End = Text.find('\n', Start);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Line = Text.substr(Start, End - Start);
    size_t Marker = Line.find(" line");
    if (Marker != std::string_view::npos) {
      if (Units.size() == Max_Units) Fatal("more than 999 units in the unit listing");
      Units.push_back(Parse_Unit_Line(Line, Marker));
      Out_Line("   ", Units.back().Output_Name, " ");
    }
    Start = End + 1;
  }
}

// A listed name that is absolute or climbs with "..": it would be written
// outside the target directory.
bool Leaves_Directory(std::string_view Name) {
  if (!Name.empty() && Name.front() == '/') return true;
  size_t Start = 0;
  while (Start <= Name.size()) {
    size_t End = Name.find('/', Start);
    if (End == std::string_view::npos) End = Name.size();
    if (Name.substr(Start, End - Start) == "..") return true;
    Start = End + 1;
  }
  return false;
}

// Names that must not be written at all: the run stops before any file.
void Check_Names() {
  bool Refused = false;
  std::set<std::string> Seen, Reported;
  for (const Unit &U : Units) {
    if (Leaves_Directory(U.File_Name)) {
      Error_Line("refusing file name '", U.File_Name, "': it leads outside the target directory");
      Refused = true;
    }
    if (!Seen.insert(U.Output_Name).second && Reported.insert(U.Output_Name).second) {
      Error_Line(U.Output_Name, " is listed for more than one unit");
      Refused = true;
    }
  }
  if (!Overwrite) {
    for (const Unit &U : Units) {
      if (OS_Helpers::Is_Regular_File(U.Output_Name.c_str())) {
        Error_Line(U.Output_Name, " already exists, use -w to overwrite");
        Refused = true;
      }
    }
  }
  if (Refused) {
    Out_Line("no files have been written");
    Host::Exit_Process(1);
  }
}

// The whole source, read before any output file is created (an output file
// may be the source itself).
std::string Read_Source() {
  int Fd = Open_Read_Binary(Source_Name);
  if (Fd < 0) Fatal("unable to open source file '", Source_Name, "'");
  std::string Text;
  Text.reserve(static_cast<size_t>(OS_Helpers::File_Length(Fd)));
  bool Ok = Host::Read_All(Fd, Text);
  OS_Helpers::Close(Fd);
  if (!Ok) Fatal("unable to read source file '", Source_Name, "'");
  return Text;
}

// The cuts must start at the first byte, never fall, and stay in the source.
void Check_Offsets(int64_t Length) {
  for (size_t I = 0; I < Units.size(); I++) {
    const Unit &U = Units[I];
    if (I == 0 && U.Offset != 0)
      Fatal("the first unit of the listing does not start at offset 0: ", U.Output_Name);
    if (I > 0 && U.Offset < Units[I - 1].Offset)
      Fatal("unit offsets of the listing fall at ", U.Output_Name);
    if (U.Offset > Length)
      Fatal("unit offset beyond the end of ", Source_Name, ": " + U.Output_Name);
  }
}

// Writes the bytes to Fd, counting a failed or short write.
bool Write_Checked(int Fd, std::string_view Bytes, const std::string &Name) {
  if (Host::Write_All(Fd, Bytes.data(), Bytes.size())) return true;
  Error_Line("unable to write output file '", Name, "'");
  Failures++;
  return false;
}

// Closes Fd, counting a failure the writes did not already report.
void Close_Checked(int Fd, bool Written, const std::string &Name) {
  if (OS_Helpers::Close(Fd) != 0 && Written) {
    Error_Line("unable to write output file '", Name, "'");
    Failures++;
  }
}

std::string Source_Reference_Line(int64_t Line) {
  std::string Digits = std::to_string(Line % 1000000);
  return "pragma Source_Reference (" + std::string(6 - Digits.size(), '0') + Digits + ", \"" +
         Source_Name + "\");\n";
}

void Write_Chunks(std::string_view Source) {
  for (size_t I = 0; I < Units.size(); I++) {
    const Unit &U = Units[I];
    size_t First = static_cast<size_t>(U.Offset);
    size_t Next = I + 1 < Units.size() ? static_cast<size_t>(Units[I + 1].Offset) : Source.size();
    int Fd = Create_Write_Binary(U);
    if (Fd < 0) {
      Error_Line("unable to open output file '", U.Output_Name, "'");
      Failures++;
      continue;
    }
    bool Written = true;
    if (Source_References)
      Written = Write_Checked(Fd, Source_Reference_Line(U.Line), U.Output_Name);
    if (Written) Written = Write_Checked(Fd, Source.substr(First, Next - First), U.Output_Name);
    Close_Checked(Fd, Written, U.Output_Name);
  }
}

// The source name with the extension after the last '.' behind the last
// directory separator replaced by "cmd", or ".cmd" appended.
std::string Script_Name() {
  size_t Slash = Source_Name.rfind('/');
  size_t Dot = Source_Name.rfind('.');
  if (Dot != std::string::npos && (Slash == std::string::npos || Dot > Slash))
    return Source_Name.substr(0, Dot + 1) + "cmd";
  return Source_Name + ".cmd";
}

void Write_Script() {
  std::string Name;
  try {
    Name = Script_Name();
  } catch (const std::bad_alloc &) {
    Out_Line("Out of memory while attempting to create the compilation script!");
    Host::Exit_Process(1);
  }
  size_t Slash = Name.rfind('/');
  std::string_view Dir =
      Slash == std::string::npos ? std::string_view() : std::string_view(Name).substr(0, Slash + 1);
  std::string_view File = Slash == std::string::npos ? std::string_view(Name)
                                                     : std::string_view(Name).substr(Slash + 1);
  // A source whose extension is already "cmd" would be its own script:
  // never overwrite the user's source.
  int Fd = Name == Source_Name ? -1 : Host::Create_File_Below(Dir, File);
  if (Fd < 0) Fatal("unable to create script file '", Name, "'");
  std::string Text;
  for (const Unit &U : Units)
    if (U.Output_Name.find(".adb") != std::string::npos || Body_Absent(U.Output_Name))
      Text += "kolde -c %1 %2 %3 %4 %5 %6 %7 %8 %9 " + U.Output_Name + "\n";
  bool Written = Write_Checked(Fd, Text, Name);
  int Failures_Before = Failures;
  Close_Checked(Fd, Written, Name);
  if (Written && Failures == Failures_Before) Out_Line("script ", Name, " written");
}

// Options in the manner of the host's option parser: letters after '-' up
// to the first argument that is not an option, or "--". Returns the index of
// the first operand.
int32_t Scan_Options() {
  int32_t I = 1;
  for (; I <= Host::Argument_Count(); I++) {
    std::string_view A = Host::Argument(I);
    if (A == "--") return I + 1;
    if (A.size() < 2 || A[0] != '-') break;
    for (char C : A.substr(1)) {
      switch (C) {
      case 'k':
        break;
      case 'r':
        Source_References = 1;
        break;
      case 's':
        Script = 1;
        break;
      case 'w':
        Overwrite = 1;
        break;
      default:
        Output::Set_Standard_Error();
        Output::Write_String(Host::Argument(0));
        Output::Write_String(": invalid option -- '");
        Output::Write_Char(C);
        Output::Write_String("'");
        Output::Write_Newline();
        Usage_Error(1);
      }
    }
  }
  return I;
}

} // namespace

[[noreturn]] void Main() {
  int32_t First = Scan_Options();
  if (First > Host::Argument_Count()) {
    Error_Line(Host::Argument(0), ": missing file name");
    Usage_Error(2);
  }
  Source_Name = Host::Argument(First);
  if (First + 1 <= Host::Argument_Count()) {
    Directory = Host::Argument(First + 1);
    if (!OS_Helpers::Is_Directory(Directory.c_str())) {
      Error_Line(Directory, " is not a valid directory");
      Host::Exit_Process(1);
    }
  }

  Out_Line("splitting ", Source_Name, " into: ");
  Read_Listing();
  Out_Line("");

  Check_Names();
  std::string Source = Read_Source();
  Check_Offsets(static_cast<int64_t>(Source.size()));
  Write_Chunks(Source);
  if (Script) Write_Script();
  Host::Exit_Process(std::min(Failures, 255));
}

} // namespace Vedosplit

int main(int argc, char **argv, char **envp) {
  Host::Initialize(argc, argv, envp);
  Vedosplit::Main();
}
