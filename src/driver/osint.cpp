/*
 * Holds the command-line state and the two search lists, and performs file lookup, source reading
 * and the writing of one output file at a time. Start_Up runs first and empties the lists;
 * Initialize then fills each as entry 0 (the primary directory), the -I, -aI and -aO directories,
 * the environment paths and last the default directory. Next_Main_Source points entry 0 at each
 * main file's directory, which Find_File searches first. Read_Source_File records the identity of
 * each file it reads, so that Create_Output_File refuses to overwrite a source; a failed write
 * goes through Output_File_Full, which deletes the file and exits with status 2.
 */
#include "driver/osint.h"

#include "driver/default_directories.h"
#include "driver/host.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/switch.h"
#include "names/namet.h"

#include <deque>
#include <set>

namespace Osint {

int32_t Number_Of_Arguments;
std::vector<std::string> Main_File_Names;
int32_t Main_File_Count;
int32_t Main_File_Index;
Name_Id Current_Main_Name = No_Name;
char Host_Switch_Character;
bool Host_File_Names_Case_Sensitive;
bool Search_Primary_Directory;
Search_Directory_Table Src_Search_Directories("Osint.Src_Search_Directories");
Search_Directory_Table Lib_Search_Directories("Osint.Lib_Search_Directories");
Name_Id Current_Full_Source_Name = No_Name;
Time_Stamp_Type Current_Full_Source_Stamp = Blank_Time_Stamp;
int Output_File_Descriptor = -1;
Name_Id Output_File_Name = No_Name;

namespace {

// The texts of every directory entry of both lists; a deque never moves its
// elements, so the views in the tables stay valid.
std::deque<std::string> Directory_Texts;

// Each text stored into a search table goes through here, since the tables hold only views.
std::string_view Keep(std::string Text) {
  Directory_Texts.push_back(std::move(Text));
  return Directory_Texts.back();
}

// Missing is the Fail message for an empty D, as when "-I" has nothing after it.
void Add_Directory(Search_Directory_Table &List, std::string_view D, std::string_view Missing) {
  if (D.empty()) Fail(Missing);
  List.Increment_Last();
  List[List.Last()] = Keep(Directory_With_Separator(D));
}

// Adds each directory of a search-path value to a list: separators are
// skipped, so no empty name is ever added.
void Add_Path_List(std::string_view Value, void (*Add)(std::string_view)) {
  // If the separator were ':', the value "a::b:" would add "a" then "b": leading, doubled and
  // trailing separators are each skipped one at a time.
  size_t First = 0;
  while (First < Value.size()) {
    if (Value[First] == OS_Library::Path_List_Separator) {
      First++;
      continue;
    }
    size_t End = Value.find(OS_Library::Path_List_Separator, First);
    if (End == std::string_view::npos) End = Value.size();
    Add(Value.substr(First, End - First));
    // First now points at the separator (or the end), which the next pass skips.
    First = End;
  }
}

// '-' starts a switch on every host, besides the host's own switch character.
bool Is_Switch_Character(char C) { return C == Host_Switch_Character || C == '-'; }

// The files behind every source read, so that no output file replaces one.
std::set<OS_Helpers::File_Identity> Sources_Read;

// The text of the output file's name, for the disk-full message and the
// deletion: the name as created, never re-encoded.
std::string Output_File_Text;

// One try of Find_File in directory D (empty: the current directory).
Name_Id Locate_File(std::string_view D, Name_Id N, std::string_view Text) {
  // D already ends in a separator, or is empty for the current directory.
  std::string Candidate(D);
  Candidate += Text;
  if (!OS_Library::Is_Regular_File(Candidate)) return No_Name;
  // A file in the current directory keeps N, so no new name entry is made.
  if (D.empty()) return N;
  try {
    Namet::Set_Name_Buffer(Candidate);
  } catch (const Namet::Name_Buffer_Overflow &) {
    Fail("File name too long: ", Candidate);
  }
  return Namet::Enter_Name();
}

// The text of a name, kept apart from Name_Buffer.
std::string Name_Text(Name_Id N) {
  // Get_Name_String fills the shared Name_Buffer; the copy stays valid after later name calls
  // overwrite it.
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

// The failure of a write to the output file: the message, the file removed,
// status 2.
[[noreturn]] void Output_File_Full() {
  Output::Write_String("error: disk full writing ");
  Output::Write_String(Output_File_Text);
  Output::Write_Newline();
  // The partly written file is removed before the exit, so no truncated output remains.
  OS_Library::Delete_File(Output_File_Text);
  Exit_Program(E_FATAL);
}

// Creates the output file named by Name_Buffer.
void Create_Output_File() {
  // Name_Buffer must already hold the name; it is entered and copied at once, before anything else
  // reuses the buffer.
  Output_File_Name = Namet::Enter_Name();
  Output_File_Text = Namet::Name_Buffer_Text();
  OS_Helpers::File_Identity Id;
  // The source check applies only when the identity of the named file can be taken.
  if (OS_Library::File_Identity_Name(Output_File_Text, Id) && Sources_Read.contains(Id))
    Fail("Cannot create: ", Output_File_Text);
  int Fd = OS_Library::Create_File(Output_File_Text, OS_Library::TEXT);
  if (Fd < 0) Fail("Cannot create: ", Output_File_Text);
  Output_File_Descriptor = Fd;
}

} // namespace

void Start_Up() {
  Host_Switch_Character = OS_Helpers::Get_Switch_Character();
  Host_File_Names_Case_Sensitive = OS_Helpers::Get_File_Names_Case_Sensitive() != 0;
  Number_Of_Arguments = Host::Argument_Count();
  // One more than the argument count, so indices 1 .. Main_File_Count fit even when every argument
  // is a file name.
  Main_File_Names.assign(static_cast<size_t>(Number_Of_Arguments) + 1, std::string());
  Main_File_Count = 0;
  Main_File_Index = 0;
  Current_Main_Name = No_Name;
  Search_Primary_Directory = true;
  Src_Search_Directories.Init();
  Lib_Search_Directories.Init();
  // Cleared only after both tables are emptied, so no table entry is left viewing a freed text.
  Directory_Texts.clear();
  Current_Full_Source_Name = No_Name;
  Current_Full_Source_Stamp = Blank_Time_Stamp;
  Sources_Read.clear();
  Output_File_Descriptor = -1;
  Output_File_Name = No_Name;
}

void Initialize() {
  int32_t Max_Length = OS_Helpers::Get_Maximum_File_Name_Length();
  Options::Identifier_Char_Set = OS_Helpers::Get_Default_Identifier_Character_Set();
  Options::File_Name_Limit = Max_Length == -1 ? INT32_MAX : Max_Length;
  Options::Suppress_Defaults.fill(false);
  Options::Overflow_Checks_In_Software = true;
  Options::Suppress_Defaults[Checks::OVERFLOW_CHECK] = true;
  Options::Suppress_Defaults[Checks::ELABORATION_CHECK] = true;

  // Entry 0 of each list starts as the current directory; Next_Main_Source later replaces the
  // source entry for each main file.
  Src_Search_Directories.Set_Last(0);
  Src_Search_Directories[0] = Keep("");
  Lib_Search_Directories.Set_Last(0);
  Lib_Search_Directories[0] = Keep("");

  for (int32_t Arg = 1; Arg <= Number_Of_Arguments; Arg++) {
    std::string_view A = Host::Argument(Arg);
    if (A.empty()) continue;
    if (Is_Switch_Character(A[0])) {
      if (A.size() == 1) Fail("switch character cannot be followed by a blank");
      // Tested before the general -I case, which would otherwise add the directory "-".
      if (A == "-I-") {
        Search_Primary_Directory = false;
      } else if (A[1] == 'I') {
        // -I feeds both lists, while -aI feeds only the source list and -aO only the library list.
        Add_Source_Directory(A.substr(2));
        Add_Library_Directory(A.substr(2));
      } else if (A.size() > 2 && A[1] == 'a' && A[2] == 'I') {
        Add_Source_Directory(A.substr(3));
      } else if (A.size() > 2 && A[1] == 'a' && A[2] == 'O') {
        Add_Library_Directory(A.substr(3));
      } else {
        Switch::Scan_Switch(A);
      }
    } else {
      Main_File_Count++;
      Main_File_Names[static_cast<size_t>(Main_File_Count)] = std::string(A);
    }
  }

  // Environment directories follow the command-line ones, so directories from switches are
  // searched first.
  Add_Path_List(OS_Library::Getenv("ADA_OBJECTS_PATH"), Add_Library_Directory);
  Add_Path_List(OS_Library::Getenv("ADA_INCLUDE_PATH"), Add_Source_Directory);

  Src_Search_Directories.Increment_Last();
  Src_Search_Directories[Src_Search_Directories.Last()] =
      Keep(Default_Directories::Include_Dir_Default_Name());
  Lib_Search_Directories.Increment_Last();
  Lib_Search_Directories[Lib_Search_Directories.Last()] =
      Keep(Default_Directories::Object_Dir_Default_Name());
}

bool More_Source_Files() { return Main_File_Index < Main_File_Count; }

Name_Id Next_Main_Source() {
  // Callers check More_Source_Files first.
  pragma_Assert(Main_File_Index < Main_File_Count);
  Main_File_Index++;
  std::string_view N = Main_File_Names[static_cast<size_t>(Main_File_Index)];
  // With '/' as separator, "src/pkg.adb" gives Directory "src/" and Simple "pkg.adb"; a name
  // without a separator leaves Directory empty, so entry 0 becomes the current directory.
  size_t Separator = N.rfind(OS_Library::Dir_Separator);
  std::string_view Directory, Simple = N;
  if (Separator != std::string_view::npos) {
    if (Separator == N.size() - 1) Fail("File name missing");
    Directory = N.substr(0, Separator + 1);
    Simple = N.substr(Separator + 1);
  }
  Src_Search_Directories[0] = Keep(std::string(Directory));
  try {
    Namet::Set_Name_Buffer(Simple);
  } catch (const Namet::Name_Buffer_Overflow &) {
    Fail("File name too long: ", Simple);
  }
  Current_Main_Name = Namet::Find_Name();
  return Current_Main_Name;
}

void Add_Source_Directory(std::string_view D) {
  Add_Directory(Src_Search_Directories, D, "missing source directory name");
}

void Add_Library_Directory(std::string_view D) {
  Add_Directory(Lib_Search_Directories, D, "missing library directory name");
}

// With '/' as separator, "obj" becomes "obj/", "obj/" is unchanged and an empty D gives "/".
std::string Directory_With_Separator(std::string_view D) {
  std::string Result(D);
  if (Result.empty() || Result.back() != OS_Library::Dir_Separator)
    Result += OS_Library::Dir_Separator;
  return Result;
}

void Exit_Program(Exit_Code Code) {
  switch (Code) {
  case E_SUCCESS:
  case E_WARNINGS:
    Host::Exit_Process(0);
  case E_NO_CODE:
  case E_NO_COMPILE:
  case E_ERRORS:
    Host::Exit_Process(1);
  case E_FATAL:
    Host::Exit_Process(2);
  case E_ABORT:
    Host::Abort_Process();
  }
  // Reached only for a Code outside the listed values.
  Host::Exit_Process(2);
}

void Fail(std::string_view S1, std::string_view S2, std::string_view S3) {
  Write_Program_Name();
  Output::Write_String(": ");
  Output::Write_String(S1);
  Output::Write_String(S2);
  Output::Write_String(S3);
  Output::Write_Newline();
  Exit_Program(E_FATAL);
}

void Write_Program_Name() { Output::Write_String(Host::Argument(0)); }

Name_Id Find_File(Name_Id N, Search_List_Kind Kind) {
  std::string Text = Name_Text(N);
  Search_Directory_Table &List = Kind == SOURCE ? Src_Search_Directories : Lib_Search_Directories;

  // The main file ignores -I- and the listed directories, so a file of the same name elsewhere is
  // never taken instead.
  if (N == Current_Main_Name) return Locate_File(List[0], N, Text);
  if (Search_Primary_Directory) {
    Name_Id Found = Locate_File(List[0], N, Text);
    if (Found != No_Name) return Found;
  }
  // Entry 0 was handled above, so the loop starts at 1.
  for (int32_t J = 1; J <= List.Last(); J++) {
    Name_Id Found = Locate_File(List[J], N, Text);
    if (Found != No_Name) return Found;
  }
  return No_Name;
}

void Read_Source_File(Name_Id N, Source_Location Lo, Source_Location &Hi, const char *&Src) {
  // Set first so that every early return leaves both outputs defined.
  Src = nullptr;
  Hi = Lo;
  Name_Id Full = Find_File(N, SOURCE);
  Current_Full_Source_Name = Full;
  // File_Stamp gives blanks for No_Name, so the stamp is set even when nothing was found.
  Current_Full_Source_Stamp = File_Stamp(Full);

  // A main file that exists but cannot be opened is as good as missing.
  int Fd = Full == No_Name ? -1 : OS_Library::Open_Read(Name_Text(Full), OS_Library::BINARY);
  if (Fd < 0) {
    if (N == Current_Main_Name) Fail("Cannot find: ", Name_Text(N));
    return;
  }

  int64_t Length = OS_Helpers::File_Length(Fd);
  // Locations are 32-bit: all sources of a run share one location space.
  if (Length >= int64_t(INT32_MAX) - Lo) {
    OS_Helpers::Close(Fd);
    Fail("Source file too large: ", Name_Text(Full));
  }
  // One byte beyond the file's length holds the end-of-file character.
  char *Text = new char[static_cast<size_t>(Length) + 1];
  int64_t Got = OS_Helpers::Read_Up_To(Fd, Text, Length);
  OS_Helpers::File_Identity Id;
  if (OS_Helpers::File_Identity_Fd(Fd, Id)) Sources_Read.insert(Id);
  OS_Helpers::Close(Fd);

  Text[static_cast<size_t>(Got)] = 26;
  Hi = Lo + static_cast<Source_Location>(Got);
  Src = Text;
}

Name_Id Full_Source_Name() { return Current_Full_Source_Name; }

Time_Stamp_Type Current_Source_File_Stamp() { return Current_Full_Source_Stamp; }

Time_Stamp_Type File_Stamp(Name_Id Name) {
  if (Name == No_Name) return Blank_Time_Stamp;
  std::string Text = Name_Text(Name);
  if (!OS_Library::Is_Regular_File(Text)) return Blank_Time_Stamp;
  return Time_Stamp_Of_Seconds(OS_Library::File_Time_Stamp_Name(Text));
}

Time_Stamp_Type Source_File_Stamp(Name_Id N) { return File_Stamp(Find_File(N, SOURCE)); }

Time_Stamp_Type Time_Stamp_Of_Seconds(OS_Library::OS_Time T) {
  int32_t Year, Month, Day, Hour, Minute, Second;
  OS_Library::GM_Split(T, Year, Month, Day, Hour, Minute, Second);
  // The double modulo keeps the year in 0 .. 99 even when negative: 123 gives 23 and -7 gives 93.
  int32_t Values[6] = {(Year % 100 + 100) % 100, Month, Day, Hour, Minute, Second};
  Time_Stamp_Type Stamp;
  for (int J = 0; J < 6; J++) {
    // Tens digit then units digit; hour 9 gives '0' and '9'.
    Stamp.Chars[2 * J] = static_cast<char>('0' + Values[J] / 10);
    Stamp.Chars[2 * J + 1] = static_cast<char>('0' + Values[J] % 10);
  }
  return Stamp;
}

void Create_Xref_File(bool Global) {
  if (Global) {
    Namet::Set_Name_Buffer("X.ref");
  } else {
    Namet::Get_Name_String(Current_Main_Name);
    int32_t L = Namet::Name_Length;
    // A name of fewer than three characters has no room for the replacement.
    if (L >= 3) {
      Namet::Set_Name_Buffer_Char(L - 2, 'x');
      Namet::Set_Name_Buffer_Char(L - 1, 'r');
    } else {
      Namet::Add_Str_To_Name_Buffer(".xr");
    }
  }
  Create_Output_File();
}

void Create_Source_Dump_File() {
  // Output is redirected only after a successful create, so a failed create still reports on the
  // console.
  Create_Output_File();
  Output::Redirect_Output(Output_File_Descriptor);
}

void Close_Xref_File() {
  // A failing close is handled as a short write.
  if (OS_Helpers::Close(Output_File_Descriptor) != 0) Output_File_Full();
}

void Write_Xref_Info(std::string_view S, bool Eol) {
  if (!Eol) {
    Write_Output_Buffer(S.data(), static_cast<int32_t>(S.size()));
    return;
  }
  // With Eol, S and the line end are joined so they go out in a single write.
  std::string Line(S);
  Line += End_Of_Line_Character;
  Write_Output_Buffer(Line.data(), static_cast<int32_t>(Line.size()));
}

void Write_Output_Buffer(const char *A, int32_t N) {
  // A count of zero or less writes nothing.
  if (N > 0 && !Host::Write_All(Output_File_Descriptor, A, static_cast<size_t>(N)))
    Output_File_Full();
}

void Open_Stub_Body_Output() {}
void Close_Stub_Body_Output() {}

} // namespace Osint
