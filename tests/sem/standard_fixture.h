// Shared set-up of the tests that build package Standard: a fresh run (the
// options, the target sizes, the character sets, the universal numbers, the
// names and strings, the node store) as the driver prepares one main file.
#pragma once

#include "driver/debug.h"
#include "driver/options.h"
#include "driver/target_type_sizes.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "sem/cstand.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/standard_entities.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Standard_Test {

// Sets a debug flag for the life of the guard.
struct Debug_Flag {
  explicit Debug_Flag(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Debug_Flag() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

struct Fresh_Run : ::testing::Test {
  void SetUp() override {
    Options::Initialize();
    Target_Type_Sizes::Start_Up();
    Character_Sets::Initialize();
    Uintp::Initialize();
    Urealp::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Stringt::Initialize();
    Sinput::Initialize();
    Sinput::Current_Source_File = No_Source_File;
    Sinput::Current_Source_Text = {};
    Errout::Elaborate_Body();
    Errout::Initialize();
    Atree::Elaborate_Body();
    Nlists::Elaborate_Body();
    Elists::Elaborate_Body();
    Clear_Standard();
    New_Main_File();
  }
  void TearDown() override { Options::Initialize(); }

  // No entity of an earlier build of Standard is left for the node
  // constructors of operators to read.
  static void Clear_Standard() {
    using namespace Standard_Entities;
    for (Entity_Id &S : Standard_Entity)
      S = Empty;
    for (Entity_Id *V :
         {&Standard_Op_Rotate_Left, &Standard_Op_Rotate_Right, &Standard_Op_Shift_Left,
          &Standard_Op_Shift_Right, &Standard_Op_Shift_Right_Arithmetic})
      *V = Empty;
  }

  // What the driver does between main files and at the start of one: the
  // per-name information cleared, the node store and lists started.
  static void New_Main_File() {
    Namet::Reset_Name_Info();
    Atree::Initialize();
    Nlists::Initialize();
    Elists::Initialize();
  }
};

inline Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

} // namespace Standard_Test
