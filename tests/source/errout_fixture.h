// Shared set-up of the diagnostics tests: a fresh run (options, names,
// source files, node store, messages), source texts loaded from a temporary
// directory with their line starts recorded as the scanner records them, and
// readers of what was stored.
#pragma once

#include "driver/debug.h"
#include "driver/lib.h"
#include "driver/osint.h"
#include "driver/options.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "source/pending_errout_deps.h"
#include "source/scanned_unit.h"
#include "source/sinput.h"
#include "source/tokens.h"
#include "support/capture.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Errout_Test {

// Sets a debug flag for the life of the guard.
struct Debug_Flag {
  explicit Debug_Flag(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Debug_Flag() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

// Sources are looked for in the current directory only.
inline void Use_Current_Directory() {
  Osint::Current_Main_Name = No_Name;
  Osint::Search_Primary_Directory = true;
  Osint::Src_Search_Directories.Init();
  Osint::Src_Search_Directories.Set_Last(0);
  Osint::Src_Search_Directories[0] = "";
}

inline Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

inline std::string Text_Of(Name_Id N) {
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

class Diagnostics : public ::testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/vedo_errout_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    Old_Dir = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
    Use_Current_Directory();

    Options::Initialize();
    Character_Sets::Initialize();
    Uintp::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Sinput::Initialize();
    Atree::Elaborate_Body();
    Atree::Initialize();
    Nlists::Initialize();
    Elists::Initialize();
    Errout::Elaborate_Body();
    Errout::Initialize();
    Errout::Compiler_State = Errout::PARSING;
    Errout::Message_Name_1 = Errout::Message_Name_2 = Errout::Message_Name_3 = No_Name;
    Errout::Message_Node_1 = Errout::Message_Node_2 = Empty;
    Errout::Message_Unit_1 = Errout::Message_Unit_2 = No_Name;
    Errout::Message_Location = No_Location;
    Errout::Message_Column = 0;
    Errout::Listing_On = false;
    Scn::Scanned_Unit = Main_Unit;
    Start_Unit_Table();
  }

  // A unit table holding only the main unit, whose file is not loaded: every
  // location belongs to it.
  static void Start_Unit_Table() {
    Lib::Elaborate_Body();
    Lib::Units.Increment_Last();
    Lib::Units[Main_Unit] = Lib::Unit_Record{};
    Lib::Units[Main_Unit].Unit_File_Name = No_Name;
    Lib::Units[Main_Unit].Unit_Name = No_Name;
    Lib::Units[Main_Unit].Expected_Unit = No_Name;
    Lib::Units[Main_Unit].Source_Index = No_Source_File;
  }

  void TearDown() override {
    std::filesystem::current_path(Old_Dir);
    std::filesystem::remove_all(Dir);
    Options::Initialize();
    Sinput::Initialize();
    for (char C : std::string_view("12ak3"))
      Debug::Set_Debug_Flag(C, false);
  }

  // Writes Text as the file Simple_Name, loads it, records every line start
  // and makes it the file being scanned. Keywords and identifiers of the
  // file are cased as given.
  static Source_File_Index Load(const std::string &Simple_Name, const std::string &Text,
                                Casing::Casing_Kind Keywords = Casing::ALL_LOWER_CASE,
                                Casing::Casing_Kind Identifiers = Casing::MIXED_CASE) {
    std::ofstream(Simple_Name, std::ios::binary) << Text;
    Source_File_Index X = Sinput::Load_Source_File(Name(Simple_Name));
    Sinput::Set_Keyword_Casing(X, Keywords);
    Sinput::Set_Identifier_Casing(X, Identifiers);
    Make_Current(X);
    for (Source_Location P = Sinput::Source_First(X); P < Sinput::Source_Last(X);) {
      char C = Sinput::Current_Source_Text[P];
      bool Physical;
      P = C >= 10 && C <= 13 ? Sinput::Skip_Line_End(P, Physical) : P + 1;
    }
    return X;
  }

  static void Make_Current(Source_File_Index X) {
    Sinput::Current_Source_File = X;
    Sinput::Current_Source_Text = Sinput::Source_Text(X);
  }

  // The location of Line, Column (both from 1, no tabs before it) of file X.
  static Source_Location At(Source_File_Index X, int32_t Line, int32_t Column) {
    return Sinput::Start_Of_Logical_Line(Line, X) + Column - 1;
  }

  // The messages of the chain as "line:column: text", warnings marked.
  static std::vector<std::string> Chain() {
    std::vector<std::string> Result;
    for (int32_t E = Errout::First_Message; E != 0; E = Errout::Errors[E].Next_Message) {
      const Errout::Error_Message_Record &R = Errout::Errors[E];
      Result.push_back(std::to_string(R.Line) + ':' + std::to_string(R.Column) + ": " +
                       (R.Is_Warning ? "warning: " : "") + Text_Of(R.Message_Text));
    }
    return Result;
  }

  // The text of the last message stored ("" when the last posting was dropped).
  static std::string Last_Text() {
    int32_t E = Errout::Current_Message();
    return E == 0 ? std::string() : Text_Of(Errout::Errors[E].Message_Text);
  }

  std::string Dir;
  std::filesystem::path Old_Dir;
};

} // namespace Errout_Test
