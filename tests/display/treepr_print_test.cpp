// The tree printer: values, references, node lines, subtree walks and the
// dump of package Standard.
#include "display/treepr.h"
#include "sem/standard_fixture.h"

#include "driver/lib.h"
#include "driver/osint.h"
#include "names/stringt.h"
#include "support/capture.h"
#include "tree/einfo.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace Standard_Test;
using namespace Node_Constructors;
using Test_Support::Capture_Stdout;

// Each test starts with Treepr in its PRINTING phase and with Printing_Descendants off. TearDown
// clears debug flags f, t and y, which some tests set, so they do not reach later tests.
struct Treepr_Test : Fresh_Run {
  void SetUp() override {
    Fresh_Run::SetUp();
    Treepr::Phase = Treepr::PRINTING;
    Treepr::Printing_Descendants = false;
  }
  void TearDown() override {
    for (char C : std::string_view("fty"))
      Debug::Set_Debug_Flag(C, false);
    Fresh_Run::TearDown();
  }
};

std::string Field_Text(int32_t Value, Uintp::Output_Format Format = Uintp::AUTO) {
  // Print_Field takes a bare value and decides by its range what kind of id it is. Format only
  // affects how a Uint is written.
  return Capture_Stdout([=] { Treepr::Print_Field(Value, Format); });
}

// The cases cover each range Print_Field tells apart. Nodes made at Standard_Location carry an "s"
// after their id. A character code also shows the character, or bracket notation for codes such as
// 10 and 65535. A quote inside a string is doubled.
TEST_F(Treepr_Test, FieldValuesByRange) {
  Name_Id Foo = Name("foo");
  Stringt::Start_String();
  Stringt::Store_String_Char('a');
  Stringt::Store_String_Char('"');
  String_Id Str = Stringt::End_String();
  Node_Id Id = Make_Identifier(Standard_Location, Foo);
  Elist_Id Elist = Elists::New_Elmt_List();
  const struct {
    int32_t Value;
    std::string Text;
  } Cases[] = {
      {700'000'065, "Character code = 65 ('A')"},
      {700'000'010, "Character code = 10 ('[\"0a\"]')"},
      {700'065'535, "Character code = 65535 ('[\"ffff\"]')"},
      {0, "<empty>"},
      {Error_Node, "<error>"},
      {Id, "N_Identifier \"foo\" (Node_Id=" + std::to_string(Id) + "s)"},
      {No_Elist, "<no elist>"},
      {Elist, "Empty elist, (Elist_Id=" + std::to_string(Elist) + ")"},
      {Foo, "\"foo\" (Name_Id=" + std::to_string(Foo) + ")"},
      {No_Name, "<No_Name> (Name_Id=300000000)"},
      {Error_Name, "<Error_Name> (Name_Id=300000001)"},
      {Str, "\"a\"\"\" (String_Id=" + std::to_string(Str) + ")"},
      {Uintp::Uint_5, "5 (Uint = 500032773)"},
      {Uintp::Uint_Minus_1, "-1 (Uint = 500032767)"},
      // Element ids, ids past their tables and values outside every range.
      {200'000'001, "****** Incorrect value = 200000001"},
      {700'065'536, "****** Incorrect value = 700065536"},
      {800'000'000, "****** Incorrect value = 800000000"},
      {-100'000'001, "****** Incorrect value = -100000001"},
      {Atree::Last_Node_Id() + 1,
       "****** Incorrect value = " + std::to_string(Atree::Last_Node_Id() + 1)},
      {No_String, "****** Incorrect value = 400000000"},
      {No_Uint, "****** Incorrect value = 500000000"},
  };
  // The streamed value names the failing case, since several expected texts look alike.
  for (const auto &C : Cases)
    EXPECT_EQ(Field_Text(C.Value), C.Text) << C.Value;
  // HEX writes the value in base-16 notation, so 255 appears as 16#FF#. The Uint id in parentheses
  // stays decimal.
  EXPECT_EQ(Field_Text(Uintp::From_Int(255), Uintp::HEX), "16#FF# (Uint = 500033023)");
}

TEST_F(Treepr_Test, ListReferences) {
  List_Id Empty_List = Nlists::New_List();
  List_Id Full = Nlists::New_List_Of_1(Make_Null(Standard_Location));
  // A list reference says whether the list is empty. A list with one member is just "List".
  EXPECT_EQ(Field_Text(Empty_List), "<empty list> (List_Id=" + std::to_string(Empty_List) + ")");
  EXPECT_EQ(Field_Text(Full), "List (List_Id=" + std::to_string(Full) + ")");
  // No_List is not a list id and prints as "<no list>", with no id.
  EXPECT_EQ(Capture_Stdout([] { Treepr::Print_List_Ref(No_List); }), "<no list>");
}

// The lines of one node, under a label.
std::string Node_Text(Node_Id N, std::string_view Label = "> ") {
  // The label starts the header line. Field lines get the label and one blank before the field
  // name.
  return Capture_Stdout([=] { Treepr::Print_Tree_Node(N, Label); });
}

// Text with each "{key}" replaced by its value: the node ids of a test.
std::string Fill(std::string Text, std::initializer_list<std::pair<std::string, int32_t>> Ids) {
  // Replaces every "{Key}" occurrence, searching from the start again after each replacement. For
  // example, with N = 42, "(Node_Id={N}s)" becomes "(Node_Id=42s)". Values hold no braces, so the
  // loop always ends.
  for (const auto &[Key, Value] : Ids)
    for (size_t P; (P = Text.find("{" + Key + "}")) != std::string::npos;)
      Text.replace(P, Key.size() + 2, std::to_string(Value));
  return Text;
}

TEST_F(Treepr_Test, IntegerLiteralInHexWithItsStatus) {
  Node_Id N = Make_Integer_Literal(Standard_Location, Uintp::From_Int(255));
  Sinfo::Set_Print_In_Hex(N, true);
  Sinfo::Set_Is_Static_Expression(N, true);
  Atree::Set_Paren_Count(N, 2);
  Atree::Set_Analyzed(N, true);
  // The fields come in a fixed order, not the order in which they were set. This node's fields
  // that are not set do not appear.
  EXPECT_EQ(Node_Text(N), Fill("> N_Integer_Literal (Node_Id={N}s) (analyzed)\n"
                               ">  Parent = <empty>\n"
                               ">  Sloc = Standard_Location\n"
                               ">  Is_Static_Expression = True\n"
                               ">  Paren_Count = 2\n"
                               ">  Intval = 16#FF# (Uint = 500033023)\n"
                               ">  Print_In_Hex = True\n",
                               {{"N", N}}));

  Atree::Set_Error_Posted(N, true);
  // The source flag is set by writing the bit into the node's head directly. The header lists it
  // before analyzed and posted.
  Atree::Nodes[N].Head |= Atree::From_Source_Bit;
  std::string Text = Node_Text(N);
  EXPECT_EQ(Text.substr(0, Text.find('\n')),
            Fill("> N_Integer_Literal (Node_Id={N}s) (source,analyzed,posted)", {{"N", N}}));
}

TEST_F(Treepr_Test, OperatorLines) {
  Node_Id L = Make_Identifier(Standard_Location, Name("a"));
  Node_Id R = Make_Identifier(Standard_Location, Name("b"));
  Node_Id Op = Make_Op_Subtract(Standard_Location, L, R);
  Sinfo::Set_Do_Overflow_Check(Op, true);
  Sinfo::Set_Has_Private_View(Op, true); // shown nowhere
  Sinfo::Set_Etype(Op, R);
  // The operator's header and Chars line both show its internal name, "Osubtract". The node also
  // shows Do_Overflow_Check and an Etype that points at the right operand.
  EXPECT_EQ(Node_Text(Op, ""),
            Fill("N_Op_Subtract \"Osubtract\" (Node_Id={Op}s)\n"
                 " Parent = <empty>\n"
                 " Sloc = Standard_Location\n"
                 " Chars = \"Osubtract\" (Name_Id={Name})\n"
                 " Left_Opnd = N_Identifier \"a\" (Node_Id={L}s)\n"
                 " Right_Opnd = N_Identifier \"b\" (Node_Id={R}s)\n"
                 " Do_Overflow_Check = True\n"
                 " Etype = N_Identifier \"b\" (Node_Id={R}s)\n",
                 {{"Op", Op}, {"Name", Snames::Name_Op_Subtract}, {"L", L}, {"R", R}}));
  // A one-operand operator has no left operand line.
  Node_Id Minus = Make_Op_Minus(Standard_Location, L);
  // A one-operand operator keeps its operand in Right_Opnd, so only that line appears.
  EXPECT_EQ(Node_Text(Minus, "").find("Left_Opnd"), std::string::npos);
  EXPECT_NE(Node_Text(Minus, "").find(" Right_Opnd = N_Identifier \"a\""), std::string::npos);
}

TEST_F(Treepr_Test, EntityLines) {
  Entity_Id T = Make_Defining_Identifier(Standard_Location, Name("t"));
  Entity_Id X = Make_Defining_Identifier(Standard_Location, Name("x"));
  Atree::Set_Ekind(X, E_VARIABLE);
  Sinfo::Set_Etype(X, T);
  Sinfo::Set_Scope(X, T);
  Atree::Set_Convention(X, Snames::CONVENTION_STDCALL);
  Einfo::Init_Esize(X, 32);
  Einfo::Set_Is_Public(X, true);
  Einfo::Set_Is_Aliased(X, true);
  // An entity's header says Entity_Id instead of Node_Id. Ekind is written in mixed case and
  // Convention without a prefix. Esize is a Uint, and Is_Aliased comes before Is_Public although
  // they were set the other way round.
  EXPECT_EQ(Node_Text(X), Fill("> N_Defining_Identifier \"x\" (Entity_Id={X}s)\n"
                               ">  Parent = <empty>\n"
                               ">  Sloc = Standard_Location\n"
                               ">  Chars = \"x\" (Name_Id=300000122)\n"
                               ">  Scope = N_Defining_Identifier \"t\" (Entity_Id={T}s)\n"
                               ">  Ekind = E_Variable\n"
                               ">  Etype = N_Defining_Identifier \"t\" (Entity_Id={T}s)\n"
                               ">  Convention = Stdcall\n"
                               ">  Esize = 32 (Uint = 500032800)\n"
                               ">  Is_Aliased = True\n"
                               ">  Is_Public = True\n",
                               {{"X", X}, {"T", T}}));
}

TEST_F(Treepr_Test, RewrittenNodeShowsItsOriginal) {
  Node_Id Original = Make_Identifier(Standard_Location, Name("a"));
  Node_Id N = Make_Null(Standard_Location);
  Atree::Orig_Nodes[N] = Original;
  // A rewritten node gets one extra line that references its original node.
  EXPECT_NE(
      Node_Text(N, "").find(Fill(
          "\n Rewritten: original node = N_Identifier \"a\" (Node_Id={O}s)\n", {{"O", Original}})),
      std::string::npos);
  // Making N its own original again means N no longer counts as rewritten after this test.
  Atree::Orig_Nodes[N] = N;
}

// A subtree of package Standard: every referenced node of Standard is
// followed; a node reached twice is printed where it is first reached, and
// referred to by its serial number before and after.
TEST_F(Treepr_Test, SubtreeWalkPrintsSharedNodesOnce) {
  Node_Id A = Make_Identifier(Standard_Location, Name("a"));
  Node_Id One = Make_Integer_Literal(Standard_Location, Uintp::Uint_1);
  Node_Id I = Make_Identifier(Standard_Location, Name("i"));
  List_Id Indexes = Nlists::New_List_Of_2(One, I);
  Node_Id Component = Make_Indexed_Component(Standard_Location, A, Indexes);
  Sinfo::Set_Etype(Component, A);
  // Serial numbers come from the marking pass: the component is 1, its list 2, the list members 3
  // and 4, and a is 5. Both Etype and Prefix refer to a, which is printed once, at the end. A list
  // member has a "|" margin while members follow it.
  EXPECT_EQ(Capture_Stdout([=] { Treepr::Print_Tree_Subtree(Component); }),
            Fill("\n"
                 "Node #1 N_Indexed_Component (Node_Id={C}s)\n"
                 " Parent = <empty>\n"
                 " Sloc = Standard_Location\n"
                 " Etype = Node #5 N_Identifier \"a\" (Node_Id={A}s)\n"
                 " Expressions = List #2 (List_Id={L})\n"
                 " Prefix = Node #5 N_Identifier \"a\" (Node_Id={A}s)\n"
                 " \n"
                 "  List #2 (List_Id={L})\n"
                 "  |Parent = Node #1 N_Indexed_Component (Node_Id={C}s)\n"
                 "  |\n"
                 "  Node #3 N_Integer_Literal (Node_Id={One}s)\n"
                 "  |Sloc = Standard_Location\n"
                 "  |Intval = 1 (Uint = 500032769)\n"
                 "  |\n"
                 "  Node #4 N_Identifier \"i\" (Node_Id={I}s)\n"
                 "   Sloc = Standard_Location\n"
                 "   Chars = \"i\" (Name_Id=300000107)\n"
                 "   \n"
                 "  Node #5 N_Identifier \"a\" (Node_Id={A}s)\n"
                 "   Parent = Node #1 N_Indexed_Component (Node_Id={C}s)\n"
                 "   Sloc = Standard_Location\n"
                 "   Chars = \"a\" (Name_Id=300000099)\n"
                 "   \n",
                 {{"C", Component}, {"A", A}, {"L", Indexes}, {"One", One}, {"I", I}}));
  // The walk moves the current error node to the nodes it visits.
  EXPECT_EQ(Atree::Current_Error_Node, A);

  // A node's own lines show no serial numbers.
  EXPECT_EQ(Node_Text(Component, "").find('#'), std::string::npos);
}

// Outside package Standard only what a node owns in its own unit is walked.
struct Treepr_File_Test : Treepr_Test {
  // Works in a fresh temporary directory and makes it the current one. With the primary directory
  // searched and a single empty search entry, Load_Source_File finds p.ads there.
  void SetUp() override {
    Treepr_Test::SetUp();
    char Template[] = "/tmp/vedo_treepr_XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    Old_Dir = std::filesystem::current_path();
    std::filesystem::current_path(Dir);
    Osint::Current_Main_Name = No_Name;
    Osint::Search_Primary_Directory = true;
    Osint::Src_Search_Directories.Init();
    Osint::Src_Search_Directories.Set_Last(0);
    Osint::Src_Search_Directories[0] = "";
    // Offset 20 of this text is the T: "package P is\n" takes 13 characters, then three blanks, X,
    // a blank, the colon and a blank fill offsets 13 to 19.
    std::ofstream("p.ads", std::ios::binary) << "package P is\n   X : T;\nend P;\n";
    File = Sinput::Load_Source_File(Name("p.ads"));
    ASSERT_NE(File, No_Source_File);
  }
  void TearDown() override {
    // The old directory is restored before the temporary one is removed, and Sinput is reset so
    // later tests do not see the loaded file.
    std::filesystem::current_path(Old_Dir);
    std::filesystem::remove_all(Dir);
    Sinput::Initialize();
    Treepr_Test::TearDown();
  }
  std::string Dir;
  std::filesystem::path Old_Dir;
  Source_File_Index File = No_Source_File;
};

TEST_F(Treepr_File_Test, ReferencesOutsideTheUnitOrOwnedElsewhereAreNotWalked) {
  Source_Location Loc = Sinput::Source_First(File) + 20; // the T of "X : T"
  // T names a type declared by a declaration of its own, and has a type that
  // lies nowhere.
  Entity_Id T = Make_Defining_Identifier(Loc, Name("t"));
  Make_Full_Type_Declaration(Loc, T, No_List, Empty);
  Node_Id Nowhere = Make_Identifier(No_Location, Name("nowhere"));
  Node_Id Mark = Make_Identifier(Loc, Name("t"));
  Sinfo::Set_Entity(Mark, T);
  Sinfo::Set_Etype(Mark, Nowhere);

  auto Walk = [Mark] { return Capture_Stdout([Mark] { Treepr::Print_Tree_Subtree(Mark); }); };
  std::string Out = Walk();
  // The entity and the type are shown as references only.
  EXPECT_NE(
      Out.find(" Entity = N_Defining_Identifier \"t\" (Entity_Id=" + std::to_string(T) + ")\n"),
      std::string::npos);
  EXPECT_NE(
      Out.find(" Etype = N_Identifier \"nowhere\" (Node_Id=" + std::to_string(Nowhere) + ")\n"),
      std::string::npos);
  // Without flags, neither the entity nor the nowhere node gets a serial number of its own.
  EXPECT_EQ(Out.find("Node #2"), std::string::npos);
  std::ostringstream Loc_Line;
  Loc_Line << " Sloc = " << Loc << "  \"";
  // A location inside the loaded file is shown as its number, followed by two blanks and a quoted
  // source text.
  EXPECT_NE(Out.find(Loc_Line.str()), std::string::npos);

  // With -df the node of no location, which nothing owns, is printed in
  // place; the entity, owned by its declaration, stays a reference.
  Debug_Flag F('f');
  Out = Walk();
  EXPECT_NE(
      Out.find("  Node #2 N_Identifier \"nowhere\" (Node_Id=" + std::to_string(Nowhere) + ")\n"),
      std::string::npos);
  // Only the nowhere node is added as Node #2. T stays a reference because its declaration owns
  // it.
  EXPECT_EQ(Out.find("Node #3"), std::string::npos);
}

// With -dy and -dt, the tree of Standard comes first, then the main unit's,
// each under its heading underlined with as many dashes.
TEST_F(Treepr_File_Test, StandardThenMainUnit) {
  Cstand::Create_Standard();
  // The main unit's tree is a single identifier placed at the start of p.ads.
  Node_Id Unit = Make_Identifier(Sinput::Source_First(File), Name("p"));
  Lib::Elaborate_Body();
  Lib::Units.Set_Last(0);
  Lib::Units[Main_Unit] = Lib::Unit_Record{};
  Lib::Units[Main_Unit].Source_Index = File;
  Lib::Set_Unit_Name(Main_Unit, Name("p%s"));
  Lib::Set_Cunit(Main_Unit, Unit);
  Debug::Set_Debug_Flag('y', true);
  Debug::Set_Debug_Flag('t', true);
  std::string Out = Capture_Stdout([] { Treepr::Tree_Dump(); });
  // The 25 dashes match the length of "Tree created for P (spec)".
  const std::string Main_Heading =
      "\nTree created for P (spec)\n" + std::string(25, '-') +
      "\n\nNode #1 N_Identifier \"p\" (Node_Id=" + std::to_string(Unit) + ")\n";
  // The heading for Standard ends in a blank, and its 33 dashes cover that blank too: the text
  // before it is 32 characters.
  EXPECT_TRUE(Out.starts_with("\nTree created for Standard (spec) \n" + std::string(33, '-')));
  size_t Main = Out.find(Main_Heading);
  ASSERT_NE(Main, std::string::npos);
  // The main unit's heading must come far into the output, past the whole tree of Standard.
  EXPECT_GT(Main, 1000u); // after the whole tree of Standard
  EXPECT_TRUE(Out.ends_with("\n\n"));
  // The dump clears flag t.
  EXPECT_FALSE(Debug::Debug_Flags['t']);
  // No third heading follows the main unit's.
  EXPECT_EQ(Out.find("Tree created for", Main + Main_Heading.size()), std::string::npos);
}

TEST_F(Treepr_Test, StandardDumpOnceUnderItsHeading) {
  Cstand::Create_Standard();
  Debug::Set_Debug_Flag('y', true);
  std::string Out = Capture_Stdout([] { Treepr::Tree_Dump(); });
  // The dump clears flag y, so the later Tree_Dump call prints nothing.
  EXPECT_FALSE(Debug::Debug_Flags['y']);
  const std::string Heading = "\nTree created for Standard (spec) \n" + std::string(33, '-') +
                              "\n\nNode #1 N_Package_Declaration (Node_Id=" +
                              std::to_string(Standard_Entities::Standard_Package_Node) + "s)\n";
  EXPECT_EQ(Out.substr(0, Heading.size()), Heading);
  EXPECT_EQ(Out.substr(Out.size() - 2), "\n\n");
  EXPECT_EQ(Capture_Stdout([] { Treepr::Tree_Dump(); }), "");

  // The headers of the nodes and lists follow the serial numbers 1, 2, 3
  // ...: the printing pass visits in the order of the marking pass, each
  // node and list once. (Standard has no element lists.)
  EXPECT_EQ(Out.find("(Elist_Id="), std::string::npos);
  std::istringstream Lines(Out);
  std::string Line;
  int32_t Next = 1, Headers = 0, Ascii_Locations = 0;
  while (std::getline(Lines, Line)) {
    // Walks every output line, stripping the blank and "|" margins before looking at the text.
    size_t Start = Line.find_first_not_of(" |");
    if (Start == std::string::npos) continue;
    std::string_view Text = std::string_view(Line).substr(Start);
    bool Node_Header = Text.starts_with("Node #"), List_Header = Text.starts_with("List #");
    // Reference lines contain " = ", so only lines without it are headers. Each header must carry
    // the next serial number in turn.
    if ((Node_Header || List_Header) && Line.find(" = ") == std::string::npos) {
      std::string Serial = " #" + std::to_string(Next) + " ";
      // "Node" and "List" are both four characters long, so the text from index 4 starts with " #N
      // ". For example, "Node #12 N_..." gives " #12 ".
      EXPECT_EQ(Text.substr(4, Serial.size()), Serial) << Line;
      Next++;
      Headers++;
      // Every node is Standard's.
      if (Node_Header) {
        // The character before the ")" that closes the id is the "s" that marks a node of
        // Standard.
        size_t Close = Text.find(')', Text.find("_Id="));
        EXPECT_EQ(Text[Close - 1], 's') << Line;
      }
    }
    if (Text == "Sloc = Standard_Ascii_Location") Ascii_Locations++;
    EXPECT_EQ(Line.find("Incorrect"), std::string::npos) << Line;
  }
  // Each ASCII constant and its declaration, value and Character
  // identifier are placed in ASCII.
  EXPECT_EQ(Ascii_Locations, 79 * 3);
  // Every entity of the table is printed (operators with their convention).
  for (int S = 0; S < Standard_Entities::Standard_Entity_Count; S++) {
    std::string Ref = "N_Defining_Identifier \"";
    // Get_Name_String fills the name buffer that Name_Buffer_Text then reads, so the two calls
    // must stay in this order.
    Namet::Get_Name_String(Sinfo::Chars(Standard_Entities::Standard_Entity[S]));
    Ref += std::string(Namet::Name_Buffer_Text()) +
           "\" (Entity_Id=" + std::to_string(Standard_Entities::Standard_Entity[S]) + "s)\n";
    EXPECT_NE(Out.find(Ref), std::string::npos) << Standard_Entities::Standard_Entity_Images[S];
  }
  EXPECT_NE(Out.find("Ekind = E_Operator\n"), std::string::npos);
  EXPECT_NE(Out.find("Convention = Intrinsic\n"), std::string::npos);
  // More than 500 headers shows that the walk reached most of Standard, not just its first level.
  EXPECT_GT(Headers, 500);
}

} // namespace
