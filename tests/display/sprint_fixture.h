// Shared set-up of the source printer tests: a fresh run (names, numbers,
// strings, node store), small builders that keep the trees of the tests
// readable, and the printing of a tree in one of the printer's modes.
#pragma once

#include "display/sprint.h"
#include "driver/debug.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/output.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "source/character_sets.h"
#include "support/capture.h"
#include "tree/atree.h"
#include "tree/einfo.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Sprint_Test {

namespace NC = Node_Constructors;

// Any location inside a source file (package Standard's are negative).
constexpr Source_Location Loc = 100;

// The printer's three debug modes and the mode with both flags.
enum Mode { S, G, O, GO };

// The debug flags that the dumps read, all cleared.
inline void Clear_Dump_Flags() {
  for (char C : {'f', 'g', 'j', 'o', 's', 'z'})
    Debug::Set_Debug_Flag(C, false);
}

// Sets a debug flag for the life of the guard.
struct Debug_Flag {
  explicit Debug_Flag(char C) : C(C) { Debug::Set_Debug_Flag(C, true); }
  ~Debug_Flag() { Debug::Set_Debug_Flag(C, false); }
  char C;
};

class Sprint_Tree : public ::testing::Test {
protected:
  void SetUp() override {
    Options::Initialize();
    Character_Sets::Initialize();
    Uintp::Initialize();
    Urealp::Initialize();
    Namet::Initialize();
    Snames::Initialize();
    Stringt::Initialize();
    Atree::Elaborate_Body();
    Atree::Set_Default_From_Source(false);
    Atree::Initialize();
    Nlists::Initialize();
    Elists::Initialize();
    Lib::Elaborate_Body(); // an empty unit table
    Sprint::Initialize();
    Clear_Dump_Flags();
  }
  void TearDown() override {
    Clear_Dump_Flags();
    Sprint::Initialize();
    Standard_Entities::Standard_Package_Node = Empty;
  }
};

// --- Builders ---------------------------------------------------------------

inline Name_Id Nm(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}
inline Node_Id Id(std::string_view Text) { return NC::Make_Identifier(Loc, Nm(Text)); }
inline Entity_Id Def(std::string_view Text) { return NC::Make_Defining_Identifier(Loc, Nm(Text)); }
inline Node_Id Lit(int32_t V) { return NC::Make_Integer_Literal(Loc, Uintp::From_Int(V)); }
inline Node_Id Str(std::string_view Text) {
  Stringt::Start_String();
  Stringt::Store_String_Chars(Text);
  return NC::Make_String_Literal(Loc, Stringt::End_String());
}
inline List_Id L(std::initializer_list<Node_Id> Members) {
  List_Id R = Nlists::New_List();
  for (Node_Id M : Members)
    Nlists::Append(M, R);
  return R;
}
inline Node_Id Null_Stmt() { return NC::Make_Null_Statement(Loc); }
inline Node_Id Range(int32_t Lo, int32_t Hi) { return NC::Make_Range(Loc, Lit(Lo), Lit(Hi)); }
inline Node_Id Obj(std::string_view Name, std::string_view Type, Node_Id Init = Empty) {
  return NC::Make_Object_Declaration(Loc, Def(Name), false, false, Id(Type), Init, false);
}
inline Node_Id Handled(List_Id Statements) {
  return NC::Make_Handled_Sequence_Of_Statements(Loc, Statements, No_List, Empty);
}
inline Node_Id Proc_Spec(std::string_view Name, List_Id Params = No_List) {
  return NC::Make_Procedure_Specification(Loc, Def(Name), Params);
}
inline Node_Id Proc_Body(std::string_view Name, List_Id Statements) {
  return NC::Make_Subprogram_Body(Loc, Proc_Spec(Name), L({}), Handled(Statements), false);
}
inline Node_Id Param(std::string_view Name, std::string_view Type) {
  return NC::Make_Parameter_Specification(Loc, Def(Name), false, false, Id(Type), Empty);
}
// A declaration of the identifier list "a, b : ..." as the parser splits it:
// the first marked More_Ids, the second Prev_Ids.
inline void Mark_Split(Node_Id First, Node_Id Second) {
  Sinfo::Set_More_Ids(First, true);
  Sinfo::Set_Prev_Ids(Second, true);
}

// --- Printing ---------------------------------------------------------------

inline void Set_Mode(Mode M) {
  Sprint::Generated_Only = M == G || M == GO;
  Sprint::Original_Only = M == O || M == GO;
}

// What Print_Node writes for N in mode M, starting at the first column.
inline std::string Print(Node_Id N, Mode M = S) {
  Set_Mode(M);
  return Test_Support::Capture_Stdout([&] {
    Output::Current_Column = 1;
    Sprint::Print_Node(N);
  });
}

} // namespace Sprint_Test
