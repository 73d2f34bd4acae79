#include "driver/osint.h"

#include "driver/default_directories.h"
#include "driver/host.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/switch.h"
#include "names/namet.h"

#include <deque>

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

namespace {

// The texts of every directory entry of both lists; a deque never moves its
// elements, so the views in the tables stay valid.
std::deque<std::string> Directory_Texts;

std::string_view Keep(std::string Text) {
  Directory_Texts.push_back(std::move(Text));
  return Directory_Texts.back();
}

void Add_Directory(Search_Directory_Table &List, std::string_view D, std::string_view Missing) {
  if (D.empty()) Fail(Missing);
  List.Increment_Last();
  List[List.Last()] = Keep(Directory_With_Separator(D));
}

// Adds each directory of a search-path value to a list: separators are
// skipped, so no empty name is ever added.
void Add_Path_List(std::string_view Value, void (*Add)(std::string_view)) {
  size_t First = 0;
  while (First < Value.size()) {
    if (Value[First] == OS_Library::Path_List_Separator) {
      First++;
      continue;
    }
    size_t End = Value.find(OS_Library::Path_List_Separator, First);
    if (End == std::string_view::npos) End = Value.size();
    Add(Value.substr(First, End - First));
    First = End;
  }
}

bool Is_Switch_Character(char C) { return C == Host_Switch_Character || C == '-'; }

} // namespace

void Start_Up() {
  Host_Switch_Character = OS_Helpers::Get_Switch_Character();
  Host_File_Names_Case_Sensitive = OS_Helpers::Get_File_Names_Case_Sensitive() != 0;
  Number_Of_Arguments = Host::Argument_Count();
  Main_File_Names.assign(static_cast<size_t>(Number_Of_Arguments) + 1, std::string());
  Main_File_Count = 0;
  Main_File_Index = 0;
  Current_Main_Name = No_Name;
  Search_Primary_Directory = true;
  Src_Search_Directories.Init();
  Lib_Search_Directories.Init();
  Directory_Texts.clear();
}

void Initialize() {
  int32_t Max_Length = OS_Helpers::Get_Maximum_File_Name_Length();
  Options::Identifier_Char_Set = OS_Helpers::Get_Default_Identifier_Character_Set();
  Options::File_Name_Limit = Max_Length == -1 ? INT32_MAX : Max_Length;
  Options::Suppress_Defaults.fill(false);
  Options::Overflow_Checks_In_Software = true;
  Options::Suppress_Defaults[Checks::OVERFLOW_CHECK] = true;
  Options::Suppress_Defaults[Checks::ELABORATION_CHECK] = true;

  Src_Search_Directories.Set_Last(0);
  Src_Search_Directories[0] = Keep("");
  Lib_Search_Directories.Set_Last(0);
  Lib_Search_Directories[0] = Keep("");

  for (int32_t Arg = 1; Arg <= Number_Of_Arguments; Arg++) {
    std::string_view A = Host::Argument(Arg);
    if (A.empty()) continue;
    if (Is_Switch_Character(A[0])) {
      if (A.size() == 1) Fail("switch character cannot be followed by a blank");
      if (A == "-I-") {
        Search_Primary_Directory = false;
      } else if (A[1] == 'I') {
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
  pragma_Assert(Main_File_Index < Main_File_Count);
  Main_File_Index++;
  std::string_view N = Main_File_Names[static_cast<size_t>(Main_File_Index)];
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

} // namespace Osint
