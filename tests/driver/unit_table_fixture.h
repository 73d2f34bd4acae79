// A run started over for the tests of the unit table and the feature log:
// a fresh directory as the current one, the command line "vedox" + the main
// files given, the units that the unit table reads set up empty, and file
// times in universal time.
#pragma once

#include "driver/debug.h"
#include "driver/features.h"
#include "driver/host.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/osint.h"
#include "names/namet.h"
#include "names/snames.h"
#include "source/character_sets.h"
#include "source/sinput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

class Unit_Table_Test : public ::testing::Test {
public:
  // Appends a unit entry for the unit Unit_Name in the file File_Name, not
  // yet parsed, with Source as its source (No_Source_File: none read).
  static Unit_Number Append_Unit_Entry(Name_Id Unit_Name, Name_Id File_Name,
                                       Source_File_Index Source, bool Loading) {
    Lib::Units.Increment_Last();
    Unit_Number U = Lib::Units.Last();
    Lib::Units[U] = Lib::Unit_Record{.Unit_File_Name = File_Name,
                                     .Unit_Name = Unit_Name,
                                     .Expected_Unit = Unit_Name,
                                     .Source_Index = Source,
                                     .Cunit = Empty,
                                     .Cunit_Entity = Empty,
                                     .Fatal_Error = false,
                                     .Code_Generated = false,
                                     .Loading = Loading,
                                     .Main_Priority = -1,
                                     .Serial_Number = 0,
                                     .Main_Serial_Number = 0,
                                     .Version = 0,
                                     .Error_Location = No_Location,
                                     .Main_Serial_Unit = U};
    return U;
  }

protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
    char Template[] = "/tmp/vedo_lib_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    Old_Dir = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
    for (char C = 'a'; C <= 'z'; C++)
      Debug::Set_Debug_Flag(C, false);
    for (char C = '1'; C <= '9'; C++)
      Debug::Set_Debug_Flag(C, false);
  }
  void TearDown() override {
    std::filesystem::current_path(Old_Dir);
    std::filesystem::remove_all(Dir);
  }

  // Starts the run over with the command line "vedox" + Args.
  void Start(const std::vector<std::string> &Args) {
    Storage.assign({"vedox"});
    Storage.insert(Storage.end(), Args.begin(), Args.end());
    Argv.clear();
    for (std::string &S : Storage)
      Argv.push_back(S.data());
    Argv.push_back(nullptr);
    Host::Initialize(static_cast<int>(Storage.size()), Argv.data(), environ);
    Options::Initialize();
    Osint::Start_Up();
    Osint::Initialize();
    Character_Sets::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Sinput::Initialize();
    Lib::Elaborate_Body();
    Features::Elaborate_Body();
  }

  // Writes a file, last written at the given universal date and time.
  static void Write_File(const std::string &Name, const std::string &Text, int Year = 1996,
                         int Month = 6, int Day = 7, int Hour = 12, int Minute = 34,
                         int Second = 56) {
    std::ofstream(Name, std::ios::binary) << Text;
    struct tm Fields = {};
    Fields.tm_year = Year - 1900;
    Fields.tm_mon = Month - 1;
    Fields.tm_mday = Day;
    Fields.tm_hour = Hour;
    Fields.tm_min = Minute;
    Fields.tm_sec = Second;
    time_t T = timegm(&Fields);
    struct timeval Times[2] = {{T, 0}, {T, 0}};
    utimes(Name.c_str(), Times);
  }

  static Name_Id Name(std::string_view Text) {
    Namet::Set_Name_Buffer(Text);
    return Namet::Find_Name();
  }

  // Adds a unit entry for the file Simple_Name (loaded as a source) with the
  // unit name Unit_Name.
  static Unit_Number Add_Unit(std::string_view Unit_Name, std::string_view Simple_Name) {
    Source_File_Index Source = Sinput::Load_Source_File(Name(Simple_Name));
    EXPECT_NE(Source, No_Source_File) << Simple_Name;
    return Append_Unit_Entry(Name(Unit_Name), Name(Simple_Name), Source, false);
  }

  // Records the line starts of file X as the scanner does when it passes
  // each line end.
  static void Scan_Lines(Source_File_Index X) {
    Sinput::Current_Source_File = X;
    Sinput::Current_Source_Text = Sinput::Source_Text(X);
    Source_Location P = Sinput::Source_First(X);
    while (P < Sinput::Source_Last(X)) {
      if (Sinput::Current_Source_Text[P] == '\n') {
        bool Physical;
        P = Sinput::Skip_Line_End(P, Physical);
      } else {
        P++;
      }
    }
  }

  // The location of line Line, column Column (both from 1, no tabs) of X.
  static Source_Location Location_Of(Source_File_Index X, int32_t Line, int32_t Column) {
    return Sinput::Start_Of_Logical_Line(Line, X) + Column - 1;
  }

  std::string Dir;
  std::filesystem::path Old_Dir;
  std::vector<std::string> Storage;
  std::vector<char *> Argv;
};
