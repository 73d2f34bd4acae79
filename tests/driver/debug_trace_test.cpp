// The nesting trace of the tree walkers and the node stack behind the
// current error node.
#include "driver/debug.h"
#include "driver/debug_trace.h"
#include "support/capture.h"
#include "tree/atree.h"

#include <gtest/gtest.h>

#include <string>

using Test_Support::Capture_Stdout;

namespace {

// Each test starts at depth 0 with no current error node, and flag a is switched off afterwards.
class Analysis_Trace : public ::testing::Test {
protected:
  void SetUp() override {
    Atree::Elaborate_Body();
    Atree::Initialize();
    Debug_Trace::Nesting_Depth = 0;
    Atree::Current_Error_Node = Empty;
  }
  void TearDown() override { Debug::Set_Debug_Flag('a', false); }
};

} // namespace

// With flag a on, each entry or exit line starts with one bar per enclosing level. That is why the
// inner node's lines have one bar and the outer node's have none. An entry line shows the location
// and kind, while an exit line ends with the given suffix. The balanced calls bring the depth back
// to 0.
TEST_F(Analysis_Trace, EntryAndExitLinesOfOneNodeCarryTheSameBars) {
  Debug::Set_Debug_Flag('a', true);
  Node_Id Outer = Atree::New_Node(N_IDENTIFIER, No_Location);
  Node_Id Inner = Atree::New_Node(N_OP_ADD, Standard_Location);
  std::string Trace = Capture_Stdout([&] {
    Debug_Trace::Enter_Node("analyzing  ", Outer);
    Debug_Trace::Enter_Node("resolving  ", Inner);
    Debug_Trace::Exit_Node("resolving  ", Inner, " (done, resolution failed)");
    Debug_Trace::Exit_Node("analyzing  ", Outer, "");
  });
  std::string O = std::to_string(Outer), I = std::to_string(Inner);
  EXPECT_EQ(Trace, "analyzing  Node_Id = " + O +
                       "  <no location>  N_IDENTIFIER\n"
                       "|resolving  Node_Id = " +
                       I +
                       "  <standard location>  N_OP_ADD\n"
                       "|resolving  Node_Id = " +
                       I +
                       " (done, resolution failed)\n"
                       "analyzing  Node_Id = " +
                       O + "\n");
  EXPECT_EQ(Debug_Trace::Nesting_Depth, 0);
}

// Write_Bars writes exactly Nesting_Depth bars with no newline, so a depth of 0 writes nothing.
TEST_F(Analysis_Trace, DeepNestingWritesOneBarPerLevel) {
  Debug_Trace::Nesting_Depth = 30;
  EXPECT_EQ(Capture_Stdout([] { Debug_Trace::Write_Bars(); }), std::string(30, '|'));
  Debug_Trace::Nesting_Depth = 0;
  EXPECT_EQ(Capture_Stdout([] { Debug_Trace::Write_Bars(); }), "");
}

TEST_F(Analysis_Trace, TheStackKeepsTwoHundredLevels) {
  // Without flag a no node is read, so plain numbers stand for nodes.
  for (Node_Id N = 1; N <= 201; N++)
    Debug_Trace::Enter_Node("analyzing  ", 1000 + N);
  // Each Enter_Node adds one level and makes its node the current error node, so after 201 entries
  // node 1201 is current.
  EXPECT_EQ(Debug_Trace::Nesting_Depth, 201);
  EXPECT_EQ(Atree::Current_Error_Node, 1201);
  EXPECT_EQ(Debug_Trace::Node_Stack[200], 1200);

  // Exit_Node sets the current node back to the node stored for the depth it returns to. Leaving
  // 1201 returns to depth 200, whose stored node is 1200.
  Debug_Trace::Exit_Node("analyzing  ", 1201, "");
  EXPECT_EQ(Atree::Current_Error_Node, 1200);
  for (Node_Id N = 200; N >= 2; N--) {
    Debug_Trace::Exit_Node("analyzing  ", 1000 + N, "");
    EXPECT_EQ(Atree::Current_Error_Node, 1000 + N - 1);
  }
  // Back at depth 0 the node of the last level stays.
  Debug_Trace::Exit_Node("analyzing  ", 1001, "");
  EXPECT_EQ(Debug_Trace::Nesting_Depth, 0);
  EXPECT_EQ(Atree::Current_Error_Node, 1001);
}

// Only depths up to 200 have a stored node. Leaving 1203 returns to depth 202, so 1203 stays
// current, and the stored node only comes back at depth 200.
TEST_F(Analysis_Trace, BeyondTwoHundredTheCurrentNodeIsNotRestored) {
  for (Node_Id N = 1; N <= 203; N++)
    Debug_Trace::Enter_Node("analyzing  ", 1000 + N);
  Debug_Trace::Exit_Node("analyzing  ", 1203, "");
  EXPECT_EQ(Atree::Current_Error_Node, 1203) << "depth 202 has no stored node";
  Debug_Trace::Exit_Node("analyzing  ", 1202, "");
  Debug_Trace::Exit_Node("analyzing  ", 1201, "");
  EXPECT_EQ(Atree::Current_Error_Node, 1200);
}
