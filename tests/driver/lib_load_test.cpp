// Loading units by name: what is found, what is missing, what is circular,
// and where the messages go. Units are entered by hand here, so that every
// case but the last runs without parsing anything.
#include "source/errout_fixture.h"

#include "driver/fname.h"
#include "driver/lib.h"
#include "unit_table_fixture.h"
#include "driver/uname.h"
#include "support/capture.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

#include <string>
#include <vector>

namespace {

using Errout_Test::Name;
using Strings = std::vector<std::string>;

class Load_Unit_Test : public Errout_Test::Diagnostics {
protected:
  void SetUp() override {
    Diagnostics::SetUp();
    Fname::Initialize();
    Lib::Load_Msg_Location = 0;
  }

  void TearDown() override {
    Debug::Set_Debug_Flag('l', false);
    Diagnostics::TearDown();
  }

  // Makes the main unit the unit Unit_Name of file File (with text Text),
  // being parsed, and alone on the load stack.
  static Source_File_Index Start_Main(std::string_view Unit_Name, const std::string &File,
                                      const std::string &Text) {
    Source_File_Index X = Load(File, Text);
    Lib::Units[Main_Unit].Unit_File_Name = Name(File);
    Lib::Units[Main_Unit].Unit_Name = Name(Unit_Name);
    Lib::Units[Main_Unit].Source_Index = X;
    Lib::Units[Main_Unit].Loading = true;
    Lib::Units[Main_Unit].Main_Serial_Unit = Main_Unit;
    Lib::Load_Stack.Init();
    Push(Main_Unit);
    return X;
  }

  // Enters the unit Unit_Name of file File (loaded when Text is given).
  static Unit_Number Add_Unit(std::string_view Unit_Name, const std::string &File,
                              const std::string *Text = nullptr, bool Loading = false) {
    Source_File_Index X = Text ? Load(File, *Text) : No_Source_File;
    return Unit_Table_Test::Append_Unit_Entry(Name(Unit_Name), Name(File), X, Loading);
  }

  static void Push(Unit_Number U) {
    Lib::Load_Stack.Increment_Last();
    Lib::Load_Stack[Lib::Load_Stack.Last()] = U;
  }

  // A with clause at Location, standing for the construct a unit is loaded
  // for.
  static Node_Id With_Clause_At(Source_Location Location) {
    return Atree::New_Node(N_WITH_CLAUSE, Location);
  }

  // Load_Unit, noting whether it abandoned the main file.
  struct Outcome {
    Unit_Number Unit = No_Unit;
    bool Abandoned = false;
  };
  static Outcome Load_Unit(std::string_view Unit_Name, bool Required, Node_Id Err_Node,
                           Unit_Number Corr_Body = No_Unit) {
    Outcome R;
    try {
      R.Unit = Lib::Load_Unit(Name(Unit_Name), Required, Err_Node, Corr_Body);
    } catch (const Types::Unrecoverable_Error &) {
      R.Abandoned = true;
    }
    return R;
  }
};

TEST_F(Load_Unit_Test, Missing_File_That_Is_Not_Required_Leaves_No_Trace) {
  Source_File_Index M = Start_Main("m%b", "m.adb", "with B;\nprocedure M is begin null; end;\n");
  for (Node_Id Err_Node : {Empty, With_Clause_At(At(M, 1, 6))}) {
    Outcome R = Load_Unit("b%s", false, Err_Node);
    EXPECT_EQ(R.Unit, No_Unit);
    EXPECT_FALSE(R.Abandoned);
    EXPECT_EQ(Lib::Last_Unit(), Main_Unit);
    EXPECT_EQ(Lib::Load_Stack.Last(), 0);
  }
  EXPECT_EQ(Chain(), Strings{});
}

// M withs A, A withs B, and B's file is missing: the messages of the whole
// chain go to M's with clause of A, where the chain of loads started.
TEST_F(Load_Unit_Test, Missing_Required_File_Names_The_Chain_Of_Loads) {
  Source_File_Index M = Start_Main("m%b", "m.adb", "with A;\nprocedure M is begin null; end;\n");
  const std::string A_Text = "with B;\npackage A is end A;\n";
  Unit_Number A = Add_Unit("a%s", "a.ads", &A_Text, true);
  Push(A);
  Lib::Load_Msg_Location = At(M, 1, 6);

  Node_Id With_B = With_Clause_At(At(Lib::Source_Index(A), 1, 6));
  Outcome R = Load_Unit("b%s", true, With_B);
  EXPECT_TRUE(R.Abandoned);
  EXPECT_EQ(Chain(),
            (Strings{"1:6: file \"b.ads\" not found", "1:6: \"M (body)\" depends on \"A (spec)\"",
                     "1:6: \"A (spec)\" depends on \"B (spec)\""}));
}

TEST_F(Load_Unit_Test, Missing_Predefined_Unit) {
  Source_File_Index M =
      Start_Main("m%b", "m.adb", "with Ada.Foo;\nprocedure M is begin null; end;\n");
  Outcome R = Load_Unit("ada.foo%s", true, With_Clause_At(At(M, 1, 6)));
  EXPECT_TRUE(R.Abandoned);
  // Two units on the stack make no chain.
  EXPECT_EQ(Chain(), Strings{"1:6: \"Ada.Foo\" is not a predefined library unit"});
}

TEST_F(Load_Unit_Test, Unit_Already_In_The_Table_Is_Returned_Without_Reading) {
  Start_Main("m%b", "m.adb", "with A;\nprocedure M is begin null; end;\n");
  // A's file does not exist: reading it would fail.
  Unit_Number A = Add_Unit("a%s", "a.ads");
  Errout_Test::Debug_Flag Trace('l');
  Outcome R;
  std::string Out = Test_Support::Capture_Stdout([&] { R = Load_Unit("a%s", true, Empty); });
  EXPECT_EQ(R.Unit, A);
  EXPECT_EQ(Lib::Last_Unit(), A);
  EXPECT_EQ(Lib::Load_Stack.Last(), 0);
  EXPECT_EQ(Out, "*** Load request for unit: A (spec) (Required = True)\n"
                 "*** Unit already in file table, Unit_Number = 1\n");
}

// The main unit is the spec of M, which withs A, which withs M again.
TEST_F(Load_Unit_Test, Circular_Request_Of_A_Spec_Being_Loaded) {
  Source_File_Index M = Start_Main("m%s", "m.ads", "with A;\npackage M is end M;\n");
  const std::string A_Text = "with M;\npackage A is end A;\n";
  Unit_Number A = Add_Unit("a%s", "a.ads", &A_Text, true);
  Push(A);
  Lib::Load_Msg_Location = At(M, 1, 6);
  Node_Id With_M = With_Clause_At(At(Lib::Source_Index(A), 1, 6));

  // A silent request only comes back empty.
  Outcome Silent = Load_Unit("m%s", false, Empty);
  EXPECT_EQ(Silent.Unit, No_Unit);
  EXPECT_FALSE(Silent.Abandoned);
  EXPECT_EQ(Lib::Load_Stack.Last(), 1);
  EXPECT_EQ(Chain(), Strings{});

  Outcome R = Load_Unit("m%s", false, With_M);
  EXPECT_TRUE(R.Abandoned);
  EXPECT_EQ(Chain(),
            (Strings{"1:6: Circular unit dependency", "1:6: \"M (spec)\" depends on \"A (spec)\"",
                     "1:6: \"A (spec)\" depends on \"M (spec)\""}));
}

// A body being loaded that is asked for again (a subunit needing its parent
// body) is no circularity, unless the body stands for its spec.
TEST_F(Load_Unit_Test, Body_Being_Loaded_Is_Circular_Only_When_It_Acts_As_Spec) {
  for (bool Acts_As_Spec : {false, true}) {
    SCOPED_TRACE(Acts_As_Spec);
    Errout::Initialize();
    Source_File_Index M =
        Start_Main("p.q%b", "p-q.adb", "separate (P)\nprocedure Q is begin null; end;\n");
    Lib::Units.Set_Last(Main_Unit);
    Unit_Number P = Add_Unit("p%b", "p.adb", nullptr, true);
    Node_Id P_Cunit = Atree::New_Node(N_COMPILATION_UNIT, No_Location);
    Sinfo::Set_Acts_As_Spec(P_Cunit, Acts_As_Spec);
    Lib::Set_Cunit(P, P_Cunit);
    Push(P);

    Outcome R = Load_Unit("p%b", true, With_Clause_At(At(M, 1, 11)));
    EXPECT_EQ(R.Abandoned, Acts_As_Spec);
    if (Acts_As_Spec) {
      EXPECT_EQ(Chain(), (Strings{"1:11: Circular unit dependency",
                                  "1:11: \"P.Q (body)\" depends on \"P (body)\"",
                                  "1:11: \"P (body)\" depends on \"P (body)\""}));
    } else {
      EXPECT_EQ(R.Unit, P);
      EXPECT_EQ(Chain(), Strings{});
      EXPECT_EQ(Lib::Load_Stack.Last(), 1);
    }
  }
}

// The file name of the unit asked for is that of a unit already loaded (here
// through a pragma Source_File_Name).
TEST_F(Load_Unit_Test, File_Loaded_For_Another_Unit) {
  struct Case {
    std::string Requested, File;
    std::string Message;
  };
  const std::vector<Case> Cases = {
      {"p.q%s", "r.ads", "1:6: File \"r.ads\" does not contain unit \"P.Q\""},
      {"ada.bar%s", "a-foo.ads", "1:6: \"Ada.Bar\" is not a language defined unit"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Requested);
    Errout::Initialize();
    Source_File_Index M = Start_Main("m%b", "m.adb", "with X;\nprocedure M is begin null; end;\n");
    Lib::Units.Set_Last(Main_Unit);
    Unit_Number R = Add_Unit("r%s", C.File);
    Fname::Set_File_Name(Name(C.Requested), Name(C.File));

    Outcome Silent = Load_Unit(C.Requested, true, Empty);
    EXPECT_EQ(Silent.Unit, No_Unit);
    EXPECT_FALSE(Silent.Abandoned);
    EXPECT_EQ(Lib::Load_Stack.Last(), 0);

    Outcome Reported = Load_Unit(C.Requested, false, With_Clause_At(At(M, 1, 6)));
    EXPECT_TRUE(Reported.Abandoned);
    EXPECT_EQ(Chain(), Strings{C.Message});
    EXPECT_EQ(Lib::Last_Unit(), R);
  }
}

TEST_F(Load_Unit_Test, Trace_Of_A_File_Not_Found) {
  Start_Main("m%b", "m.adb", "procedure M is begin null; end;\n");
  Errout_Test::Debug_Flag Trace('l');
  std::string Out = Test_Support::Capture_Stdout(
      [&] { EXPECT_EQ(Load_Unit("b.c%b", false, Empty).Unit, No_Unit); });
  EXPECT_EQ(Out, "*** Load request for unit: B.C (body) (Required = False)\n"
                 "*** File was not found, Unit_Number = 1\n");
}

// A unit found in a new file is entered and parsed at once; asked for again,
// it is found in the table and its file is not read again.
TEST_F(Load_Unit_Test, New_Unit_Is_Parsed_Once) {
  Source_File_Index M = Start_Main("m%b", "m.adb", "with A;\nprocedure M is begin null; end;\n");
  std::ofstream("a.ads") << "package A is end A;\n";
  Node_Id With_A = With_Clause_At(At(M, 1, 6));
  Unit_Number A = Lib::Load_Unit(Name("a%s"), true, With_A, No_Unit);
  ASSERT_EQ(A, 1);
  EXPECT_EQ(Errout_Test::Text_Of(Lib::Unit_Name(A)), "a%s");
  EXPECT_EQ(Lib::Expected_Unit(A), Lib::Unit_Name(A));
  EXPECT_EQ(Errout_Test::Text_Of(Lib::Unit_File_Name(A)), "a.ads");
  EXPECT_EQ(Lib::Error_Location(A), At(M, 1, 6));
  EXPECT_EQ(Lib::Units[A].Main_Serial_Unit, A);
  EXPECT_FALSE(Lib::Loading(A));
  ASSERT_NE(Lib::Cunit(A), Empty);
  EXPECT_EQ(Atree::Kind(Sinfo::Unit(Lib::Cunit(A))), N_PACKAGE_DECLARATION);
  EXPECT_EQ(Lib::Load_Stack.Last(), 0);
  EXPECT_EQ(Chain(), Strings{});

  Source_File_Index Last_Source = Sinput::Source_File.Last();
  EXPECT_EQ(Lib::Load_Unit(Name("a%s"), true, With_A, No_Unit), A);
  EXPECT_EQ(Sinput::Source_File.Last(), Last_Source);
  EXPECT_EQ(Lib::Last_Unit(), A);
}

} // namespace
