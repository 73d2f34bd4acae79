// The field-name table of the tree printer: its documented entries, its
// length, and its agreement with the node layouts.
#include "display/treepr.h"

#include "tree/node_kinds.h"
#include "tree/sinfo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace Sinfo;

TEST(Treepr_Table, DocumentedEntries) {
  const std::pair<Node_Kind, const char *> Cases[] = {
      {N_AT_CLAUSE, "#Identifier%Expression"},
      {N_COMPONENT_CLAUSE, "#Component_Name$Position%First_Bit&Last_Bit"},
      {N_DEFINING_IDENTIFIER, "$Next_Entity%Scope&Homonym"},
      {N_IDENTIFIER, "&Entity$Original_Discriminant4Redundant_Use2Has_Private_View"},
      {N_INTEGER_LITERAL, "%Intval4Print_In_Hex"},
      {N_OBJECT_DECLARATION,
       "#Defining_Identifier6Aliased_Present8Constant_Present&Object_Definition%Expression"
       ",More_Ids-Prev_Ids$First_Itype'Object_Definition_Itypes5Has_Dynamic_Itype"
       ".No_Default_Init"},
      {N_WITH_CLAUSE, "$Name&Library_Unit'Corresponding_Spec,First_Name-Last_Name"
                      "4Context_Installed+Elaborate_Present6Elaborate_All_Present8Implicit_With"},
      {N_EMPTY, ""},
      {N_ERROR, ""},
      {N_OP_ADD, ""},
  };
  for (auto [Kind, Entry] : Cases)
    EXPECT_EQ(Treepr::Field_Entry(Kind), Entry) << Node_Kind_Image(Kind);
}

TEST(Treepr_Table, EntriesFillTheStringInKindOrder) {
  EXPECT_EQ(Treepr::Field_Start[N_UNUSED_AT_START], 1);
  EXPECT_EQ(Treepr::Field_Start[N_UNUSED_AT_END], 9214);
  EXPECT_EQ(Treepr::Field_Names_Length, 9213);
  int32_t Total = 0;
  for (int K = 0; K < Node_Kind_Count; K++) {
    std::string_view Entry = Treepr::Field_Entry(static_cast<Node_Kind>(K));
    EXPECT_EQ(Treepr::Field_Start[K], Total + 1) << K;
    Total += static_cast<int32_t>(Entry.size());
  }
  EXPECT_EQ(Total, 9213);
  EXPECT_NE(Treepr::Field_Names[9213], '\0');
  EXPECT_EQ(Treepr::Field_Names[9214], '\0');
  // The kinds documented as having an empty entry.
  for (Node_Kind K : {N_UNUSED_AT_START, N_NULL_STATEMENT, N_FORMAL_DISCRETE_TYPE_DEFINITION,
                      N_FORMAL_SIGNED_INTEGER_TYPE_DEFINITION, N_UNUSED_AT_END})
    EXPECT_TRUE(Treepr::Field_Entry(K).empty()) << Node_Kind_Image(K);
}

// The fields and flags of kind K that the printer shows on its fixed lines
// (the name, the type, the operands and the common flags of
// subexpressions), or not at all: the table leaves them out.
std::set<std::string> Shown_Elsewhere(Node_Kind K) {
  std::set<std::string> S = {"Has_Dynamic_Length_Check", "Has_Dynamic_Range_Check"};
  if (Kinds_With_Name.Contains(K)) S.insert("Chars");
  if (Kinds_With_Type.Contains(K)) S.insert("Etype");
  if (Operator_Kinds.Contains(K) || K == N_AND_THEN || K == N_IN || K == N_NOT_IN || K == N_OR_ELSE)
    S.insert({"Left_Opnd", "Right_Opnd"});
  if (Operator_Kinds.Contains(K)) S.insert({"Entity", "Do_Overflow_Check", "Has_Private_View"});
  if (Subexpression_Kinds.Contains(K))
    S.insert({"Assignment_OK", "Do_Range_Check", "Is_Controlling_Actual", "Is_Overloaded",
              "Is_Static_Expression", "Must_Not_Freeze", "Raise_Constraint_Error"});
  return S;
}

// Every field and flag of a kind's layout is in its entry, under its own
// name and with the code of its slot, unless it is shown elsewhere; nothing
// else is.
TEST(Treepr_Table, EntriesAgreeWithTheNodeLayouts) {
  std::map<std::string, Node_Field> By_Name;
  for (int F = 0; F < Node_Field_Count; F++)
    By_Name[Node_Field_Images[F]] = static_cast<Node_Field>(F);

  for (int Kind_Number = 0; Kind_Number < Node_Kind_Count; Kind_Number++) {
    Node_Kind K = static_cast<Node_Kind>(Kind_Number);
    SCOPED_TRACE(Node_Kind_Image(K));
    std::set<std::string> In_Entry;
    std::string_view Entry = Treepr::Field_Entry(K);
    for (size_t J = 0; J < Entry.size();) {
      char Code = Entry[J];
      size_t End = J + 1;
      while (End < Entry.size() && !(Entry[End] >= '#' && Entry[End] <= '9'))
        End++;
      std::string Name(Entry.substr(J + 1, End - J - 1));
      J = End;
      ASSERT_TRUE(By_Name.count(Name)) << Name;
      Node_Field F = By_Name[Name];
      const Field_Info &I = Field_Infos[F];
      if (I.Is_Flag()) {
        ASSERT_TRUE(Code >= '+' && Code <= '9') << Name;
        EXPECT_EQ(Code - '+' + 4, I.Number) << Name;
        EXPECT_EQ(Layout(K).Flag[I.Number], F) << Name;
      } else {
        ASSERT_TRUE(Code >= '#' && Code <= '\'') << Name;
        EXPECT_EQ(Code - '#' + 1, I.Number) << Name;
        EXPECT_EQ(Layout(K).Field[I.Number], F) << Name;
      }
      EXPECT_TRUE(In_Entry.insert(Name).second) << Name << " twice";
    }

    std::set<std::string> Expected;
    const Node_Layout &L = Layout(K);
    for (int S = 1; S <= 5; S++)
      if (L.Field[S] != No_Field) Expected.insert(Node_Field_Images[L.Field[S]]);
    for (int S = 4; S <= 18; S++)
      if (L.Flag[S] != No_Field) Expected.insert(Node_Field_Images[L.Flag[S]]);
    for (const std::string &Name : Shown_Elsewhere(K))
      Expected.erase(Name);
    EXPECT_EQ(In_Entry, Expected);
  }
}

} // namespace
