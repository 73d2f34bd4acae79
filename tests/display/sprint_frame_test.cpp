// The source printer's frame: line fitting, brackets, names and numbers, the
// choice between a rewritten node and its original in each mode, identifier
// lists joined again, implicit types, the debug dump and the generated-source
// mode.
#include "sprint_fixture.h"

#include "tree/atree.h"

#include <functional>
#include <vector>

using namespace Sprint_Test;

namespace {

// What Body writes when it starts after Column - 1 characters already on the
// line.
std::string Print_At(int32_t Column, const std::function<void()> &Body) {
  // Capture_Stdout collects everything written inside. Resetting Current_Column to 1 and then
  // writing Column - 1 'x' characters puts the cursor at Column before Body runs, so Body's line
  // fitting sees that column. For example, Column 68 writes 67 x's, and Body's first character
  // lands in column 68.
  return Test_Support::Capture_Stdout([&] {
    Output::Current_Column = 1;
    Output::Write_String(std::string(static_cast<size_t>(Column - 1), 'x'));
    Body();
  });
}
// Drops the Column - 1 padding characters that Print_At wrote, leaving only what Body wrote.
// Column must be at least 1 and match the Print_At call.
std::string Tail(const std::string &S, int32_t Column) {
  return S.substr(static_cast<size_t>(Column - 1));
}

// Five characters starting at column C end in column C + 4. At 67 the text ends in 71 and stays on
// the line; at 68 it would end in 72 and breaks. The break writes a newline, Indent_Level blanks
// and then two more, so indent 3 gives five blanks.
TEST_F(Sprint_Tree, Fitted_Text_Moves_To_An_Indented_Line_Past_Column_72) {
  struct Case {
    int32_t Column, Indent;
    bool Skip;
    const char *Text, *Expected;
  } Cases[] = {
      {67, 0, false, "abcde", "abcde"},        // ends in column 71: fits
      {68, 0, false, "abcde", "\n  abcde"},    // would end in column 72
      {68, 3, false, "abcde", "\n     abcde"}, // indentation, then two blanks
      {68, 0, false, " then", "\n  then"},     // the leading blank is dropped
      {68, 0, true, "abcde", "  abcde"},       // line break skipped: blanks in place
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    // Indent_Level and Skip_Indent are shared state that Write_Fitted reads, so each case sets
    // both before its call.
    Sprint::Indent_Level = C.Indent;
    Sprint::Skip_Indent = C.Skip;
    EXPECT_EQ(Tail(Print_At(C.Column, [&] { Sprint::Write_Fitted(C.Text); }), C.Column),
              C.Expected);
    // Skip_Indent is cleared by the fitted write itself, so a skipped break affects only the one
    // write that follows it.
    EXPECT_FALSE(Sprint::Skip_Indent);
  }
}

TEST_F(Sprint_Tree, Closing_Bracket_Never_Moves_And_Brackets_Vanish_Under_G) {
  // At column 72 a closing bracket stays on the line, while an opening bracket breaks like fitted
  // text.
  EXPECT_EQ(Tail(Print_At(72, [] { Sprint::Write_Bracket("}"); }), 72), "}");
  EXPECT_EQ(Tail(Print_At(72, [] { Sprint::Write_Bracket("{"); }), 72), "\n  {");
  // With Generated_Only set, neither bracket writes anything, so only the four padding characters
  // remain and the tail is empty.
  Sprint::Generated_Only = true;
  EXPECT_EQ(Tail(Print_At(5,
                          [] {
                            Sprint::Write_Bracket("{");
                            Sprint::Write_Bracket("}");
                          }),
                 5),
            "");
}

TEST_F(Sprint_Tree, Operator_Names_Are_Written_As_Quoted_Symbols) {
  const char *Symbols[] = {"abs", "and", "mod", "not", "or", "rem", "xor", "=", "/=", "<",
                           "<=",  ">",   ">=",  "+",   "-",  "&",   "*",   "/", "**"};
  // The bound 19 is the size of Symbols. Ids counted upward from 300'000'338 map to the symbols in
  // table order, each written inside double quotes.
  for (int I = 0; I < 19; I++) {
    SCOPED_TRACE(Symbols[I]);
    EXPECT_EQ(Print_At(1, [&] { Sprint::Write_Operator_Name(300'000'338 + I); }),
              std::string("\"") + Symbols[I] + "\"");
  }
  // A name outside those ids is written as it stands, without quotes.
  Name_Id Plain = Nm("plain");
  EXPECT_EQ(Print_At(1, [&] { Sprint::Write_Operator_Name(Plain); }), "plain");
}

TEST_F(Sprint_Tree, Numbers_Break_By_Their_Estimated_Digits) {
  // A small value counts five digits, whatever its length.
  EXPECT_EQ(
      Tail(Print_At(67, [] { Sprint::Write_Uint_Fitted(Uintp::From_Int(7), Uintp::AUTO); }), 67),
      "7");
  // The one-digit 7 breaks at column 68, the same column as the five-character text above, because
  // the estimate counts five digits.
  EXPECT_EQ(
      Tail(Print_At(68, [] { Sprint::Write_Uint_Fitted(Uintp::From_Int(7), Uintp::AUTO); }), 68),
      "\n  7");
  // A real counts the digits of numerator and denominator: ten here.
  EXPECT_EQ(Tail(Print_At(62, [] { Sprint::Write_Ureal_Fitted(Urealp::Ureal_Tenth()); }), 62),
            "0.1E0");
  // An estimate of ten characters starting at 62 ends in 71 and fits; starting at 63 it would end
  // in 72 and breaks, although 0.1E0 is only five characters long.
  EXPECT_EQ(Tail(Print_At(63, [] { Sprint::Write_Ureal_Fitted(Urealp::Ureal_Tenth()); }), 63),
            "\n  0.1E0");
}

TEST_F(Sprint_Tree, Literals_Break_By_Limits_Of_Their_Own) {
  Node_Id Char = NC::Make_Character_Literal(Loc, Nm("QU41"), 'A');
  // The three-character 'A' starting at column 70 runs to column 72 and is not moved, so literals
  // do not follow the fitted-text limit.
  EXPECT_EQ(Tail(Print_At(70, [&] { Sprint::Print_Node(Char); }), 70), "'A'");
  EXPECT_EQ(Tail(Print_At(71, [&] { Sprint::Print_Node(Char); }), 71), "\n  'A'");
  Node_Id String = Str("abcde");
  // The seven-character string starting at 70 runs to column 76 on the same line. Both literals
  // break only when they start at 71, whatever their length.
  EXPECT_EQ(Tail(Print_At(70, [&] { Sprint::Print_Node(String); }), 70), "\"abcde\"");
  EXPECT_EQ(Tail(Print_At(71, [&] { Sprint::Print_Node(String); }), 71), "\n  \"abcde\"");
}

TEST_F(Sprint_Tree, Entity_Kind_Is_Written_In_Mixed_Case) {
  Entity_Id E = Def("r");
  Atree::Set_Ekind(E, Einfo::E_RECORD_SUBTYPE);
  // Each word after an underscore keeps its first letter and lowers the rest, so E_RECORD_SUBTYPE
  // is written as E_Record_Subtype.
  EXPECT_EQ(Print_At(1, [&] { Sprint::Write_Ekind(E); }), "E_Record_Subtype");
}

TEST_F(Sprint_Tree, Empty_Prints_Nothing_And_Parentheses_Come_From_The_Count) {
  EXPECT_EQ(Print(Empty), "");
  Node_Id X = Id("x");
  // The node's paren count alone decides the parentheses: a count of 2 gives two pairs around x.
  Atree::Set_Paren_Count(X, 2);
  EXPECT_EQ(Print(X), "((x))");
}

// A rewritten expression and a statement inserted by analysis, in each mode.
TEST_F(Sprint_Tree, Modes_Choose_Between_Original_Rewritten_And_Inserted_Nodes) {
  // x, rewritten as 5: the node in the tree holds 5, its original x.
  Node_Id Rewritten = Lit(5);
  // Giving the node an original that differs from itself is what makes it count as rewritten; the
  // assertion checks that the premise of the cases holds.
  Atree::Orig_Nodes[Rewritten] = Id("x");
  ASSERT_TRUE(Atree::Is_Rewritten(Rewritten));
  Node_Id Assignment = NC::Make_Assignment_Statement(Loc, Id("y"), Rewritten);

  Node_Id Inserted = NC::Make_Assignment_Statement(Loc, Id("z"), Lit(1));
  // The flag marks the second loop statement as inserted by analysis; the cases show how each mode
  // treats it.
  Atree::Set_Analysis_Inserted(Inserted);
  Node_Id Loop = NC::Make_Loop_Statement(Loc, Empty, Empty, L({Null_Stmt(), Inserted}), false);

  // The expected strings show the modes apart. S writes the original x, then the rewritten 5 in
  // braces, and puts the inserted statement in braces. G writes the rewritten tree without
  // brackets. O writes the original and drops the inserted statement. GO writes the rewritten
  // value but still drops the inserted statement.
  struct Case {
    Mode M;
    const char *Assignment, *Loop;
  } Cases[] = {
      {S, "\ny := x{5};", "\nloop\n   null;{\n   z := 1;}\nend loop;"},
      {G, "\ny := 5;", "\nloop\n   null;\n   z := 1;\nend loop;"},
      {O, "\ny := x;", "\nloop\n   null;\nend loop;"},
      {GO, "\ny := 5;", "\nloop\n   null;\nend loop;"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.M);
    EXPECT_EQ(Print(Assignment, C.M), C.Assignment);
    EXPECT_EQ(Print(Loop, C.M), C.Loop);
  }
}

TEST_F(Sprint_Tree, Split_Declarations_Print_Apart_Or_Joined_Again) {
  // package P is X, Y : Integer := 1; end P;
  Node_Id X = Obj("x", "integer", Lit(1));
  Node_Id Y = Obj("y", "integer", Lit(1));
  // Once X and Y are marked as split, the O mode joins them again into "x, y : integer := 1". S
  // and G still print one declaration per object.
  Mark_Split(X, Y);
  Node_Id P = NC::Make_Package_Declaration(
      Loc, NC::Make_Package_Specification(Loc, Def("p"), L({X, Y}), No_List));
  const char *Apart = "\n\npackage p is\n   x : integer := 1;\n   y : integer := 1;\nend p;";
  EXPECT_EQ(Print(P, S), Apart);
  EXPECT_EQ(Print(P, G), Apart);
  EXPECT_EQ(Print(P, O), "\n\npackage p is\n   x, y : integer := 1;\nend p;");

  // The same for parameters, which a profile separates by "; ".
  Node_Id A = Param("a", "integer"), B = Param("b", "integer");
  Mark_Split(A, B);
  Node_Id Decl =
      NC::Make_Subprogram_Declaration(Loc, Proc_Spec("q", L({A, B, Param("c", "boolean")})));
  // Within a joined group the names are separated by ", ", and the groups of a profile by "; ".
  // The unsplit c stays a group of its own.
  EXPECT_EQ(Print(Decl, S), "\nprocedure q (a : integer; b : integer; c : boolean);");
  EXPECT_EQ(Print(Decl, O), "\nprocedure q (a, b : integer; c : boolean);");
}

TEST_F(Sprint_Tree, Profile_Shows_Formals_Added_By_Analysis) {
  Node_Id X = Param("x", "integer");
  Entity_Id Extra = Def("xf");
  Sinfo::Set_Etype(Extra, Def("boolean"));
  // The extra formal hangs off x's defining identifier and is printed after x as one more
  // parameter, with its Etype as the type.
  Einfo::Set_Extra_Formal(Sinfo::Defining_Identifier(X), Extra);
  EXPECT_EQ(Print(NC::Make_Subprogram_Declaration(Loc, Proc_Spec("p", L({X})))),
            "\nprocedure p (x : integer; xf : boolean);");
  // A procedure with no parameters prints no parentheses at all.
  EXPECT_EQ(Print(NC::Make_Subprogram_Declaration(Loc, Proc_Spec("p"))), "\nprocedure p;");
}

TEST_F(Sprint_Tree, Named_Loop_Keeps_Its_Name_In_Brackets_And_Loses_A_Created_One_Under_O) {
  // Created is the last argument of Make_Loop_Statement; the cases show it only matters under O.
  auto Loop = [](bool Created) {
    return NC::Make_Loop_Statement(Loc, Id("l"), NC::Make_Iteration_Scheme(Loc, Id("c"), Empty),
                                   L({Null_Stmt()}), Created);
  };
  const char *Bracketed = "\n{l : }while c loop\n   null;\nend loop {l};";
  const char *Plain = "\nl : while c loop\n   null;\nend loop l;";
  const char *Unnamed = "\nwhile c loop\n   null;\nend loop;";
  struct Case {
    bool Created;
    Mode M;
    const char *Expected;
  } Cases[] = {
      {false, S, Bracketed}, {false, G, Plain}, {false, O, Bracketed}, //
      {true, S, Bracketed},  {true, G, Plain},  {true, O, Unnamed},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(testing::Message() << "created " << C.Created << " mode " << C.M);
    EXPECT_EQ(Print(Loop(C.Created), C.M), C.Expected);
  }
}

// Three implicit types, one of each printed form, on an object declaration.
TEST_F(Sprint_Tree, Implicit_Types_Print_Under_J_Before_The_Node) {
  // The three entities form a chain through Next_Itype, s1 to a1 to r1. Decl points only at the
  // first, so printing follows the chain from there.
  Entity_Id Scalar = Def("s1"), Array = Def("a1"), Other = Def("r1");
  Atree::Set_Ekind(Scalar, Einfo::E_SIGNED_INTEGER_SUBTYPE);
  Sinfo::Set_Etype(Scalar, Def("integer"));
  Einfo::Set_Scalar_Range(Scalar, Range(1, 10));
  Atree::Set_Ekind(Array, Einfo::E_ARRAY_SUBTYPE);
  Sinfo::Set_Etype(Array, Def("arr"));
  Einfo::Set_First_Index(Array, Nlists::First(L({Id("s1"), Id("s2")})));
  Atree::Set_Ekind(Other, Einfo::E_RECORD_SUBTYPE);
  Einfo::Set_Next_Itype(Scalar, Array);
  Einfo::Set_Next_Itype(Array, Other);

  Node_Id Decl = Obj("v", "integer");
  Sinfo::Set_First_Itype(Decl, Scalar);
  // Without debug flag j the chain of implicit types prints nothing.
  EXPECT_EQ(Print(Decl), "\nv : integer;");
  // With j set, the whole chain prints in braces before the declaration. A scalar subtype shows
  // its Etype and range, an array subtype its Etype and index names, and the record subtype only
  // its kind in angle brackets.
  Debug_Flag J('j');
  EXPECT_EQ(Print(Decl), "{\nembedded implicit subtype s1 is integer range 1 .. 10;"
                         "\nembedded implicit subtype a1 is arr (s1, s2);"
                         "\nembedded implicit type r1 is <E_Record_Subtype>;}\nv : integer;");
  // O mode leaves the implicit types out even while j is set.
  EXPECT_EQ(Print(Decl, O), "\nv : integer;");

  // A node of implicit types has no form of its own and says no "embedded".
  Node_Id Types = NC::Make_Implicit_Types(Loc);
  Sinfo::Set_First_Itype(Types, Other);
  EXPECT_EQ(Print(Types), "{\nimplicit type r1 is <E_Record_Subtype>;}");

  // The opening parentheses come before the implicit types.
  Node_Id New = NC::Make_Allocator(Loc, Id("x"));
  Atree::Set_Paren_Count(New, 1);
  Sinfo::Set_First_Itype(New, Other);
  // With one opening parenthesis and the types on the allocator, the "(" is written first, then
  // the braced types, then "new x)".
  EXPECT_EQ(Print(New), "({\nembedded implicit type r1 is <E_Record_Subtype>;}new x)");
}

TEST_F(Sprint_Tree, Dump_Of_Standard_Happens_Once_Under_Its_Heading) {
  // Package Standard's enumeration types have no literal list.
  Node_Id Boolean = NC::Make_Full_Type_Declaration(
      Standard_Location, Def("boolean"), No_List,
      NC::Make_Enumeration_Type_Definition(Standard_Location, No_List));
  Standard_Entities::Standard_Package_Node = NC::Make_Package_Declaration(
      Standard_Location,
      NC::Make_Package_Specification(Standard_Location, Def("standard"), L({Boolean}), No_List));

  Debug_Flag Z('z');
  std::string Dump = Test_Support::Capture_Stdout([] {
    Output::Current_Column = 1;
    Sprint::Source_Dump();
  });
  // The line of dashes is as long as the heading: "Source recreated from tree of Standard (spec)"
  // is 45 characters.
  EXPECT_EQ(Dump, "\n\nSource recreated from tree of Standard (spec)\n" + std::string(45, '-') +
                      "\n\n\npackage standard is\n   type boolean is ;\nend standard;\n\n");
  // The dump clears flag z, which is why the second Source_Dump below writes nothing.
  EXPECT_FALSE(Debug::Debug_Flags['z']);
  EXPECT_EQ(Test_Support::Capture_Stdout([] { Sprint::Source_Dump(); }), "");
}

// The unit table holds the main body p, the spec q it needs, and an entry
// whose file held no unit the parser could start.
TEST_F(Sprint_Tree, Dump_Of_Units_Shows_The_Main_Unit_Or_With_F_Every_Unit) {
  // Appends one unit record. An empty name becomes No_Name, the record has no source file, and
  // Item is wrapped in a fresh compilation unit.
  auto Add_Unit = [](std::string_view Name, Node_Id Item) {
    Lib::Units.Increment_Last();
    Lib::Unit_Record &R = Lib::Units[Lib::Units.Last()];
    R = Lib::Unit_Record{};
    R.Unit_Name = Name.empty() ? No_Name : Nm(Name);
    R.Source_Index = No_Source_File;
    R.Cunit = NC::Make_Compilation_Unit(Loc, L({}), false, Item, No_List);
  };
  Add_Unit("p%b", Proc_Body("p", L({Null_Stmt()})));
  Add_Unit("", Empty);
  Add_Unit("q%s", NC::Make_Subprogram_Declaration(Loc, Proc_Spec("q")));

  auto Dump = [] {
    return Test_Support::Capture_Stdout([] {
      Output::Current_Column = 1;
      Sprint::Source_Dump();
    });
  };
  // "p%b" is shown as "P (body)". The 39 dashes match the heading's length, in the same way as the
  // 45 for Standard.
  const std::string Main = "Source recreated from tree for P (body)\n" + std::string(39, '-') +
                           "\n\n\nprocedure p is\nbegin\n   null;\nend p;\n\n";
  const std::string Other =
      "Source recreated from tree for Q (spec)\n" + std::string(39, '-') + "\n\nprocedure q;\n\n";
  {
    Debug_Flag S('s');
    EXPECT_EQ(Dump(), Main);
    // Flag s is cleared by the first dump, so a second dump in the same scope prints nothing.
    EXPECT_EQ(Dump(), "");
  }
  Debug_Flag S('s'), F('f');
  // With f set as well, every unit is dumped in table order. The nameless entry, whose compilation
  // unit holds no item, adds nothing between P and Q.
  EXPECT_EQ(Dump(), Main + Other);
}

TEST_F(Sprint_Tree, Dump_Copies_And_Clears_The_Mode_Flags) {
  Debug::Set_Debug_Flag('g', true);
  Debug::Set_Debug_Flag('o', true);
  Debug::Set_Debug_Flag('s', true);
  Test_Support::Capture_Stdout([] { Sprint::Source_Dump(); });
  // The dump copies flags g and o into Generated_Only and Original_Only before clearing all three
  // debug flags.
  EXPECT_TRUE(Sprint::Generated_Only);
  EXPECT_TRUE(Sprint::Original_Only);
  for (char C : {'g', 'o', 's'})
    EXPECT_FALSE(Debug::Debug_Flags[static_cast<int>(C)]) << C;
  // A later dump finds the flags cleared and prints in the parser's mode.
  Test_Support::Capture_Stdout([] { Sprint::Source_Dump(); });
  // With g and o now cleared, the second dump sets both modes back to false.
  EXPECT_FALSE(Sprint::Generated_Only);
  EXPECT_FALSE(Sprint::Original_Only);
}

// --- Generated-source mode ----------------------------------------------------

std::string Print_Generated(Node_Id N) {
  // Starts at column 1 so that output does not depend on earlier tests, the same as Print_At.
  return Test_Support::Capture_Stdout([&] {
    Output::Current_Column = 1;
    Sprint::Print_Generated_Source(N);
  });
}

TEST_F(Sprint_Tree, Generated_Source_Shows_The_Tree_As_Built_With_Quoted_Operators) {
  Node_Id Call = NC::Make_Function_Call(
      Loc, NC::Make_Operator_Symbol(Loc, Snames::Name_Op_Add, No_String), L({Id("a"), Id("b")}));
  EXPECT_EQ(Print(Call), "Oadd (a, b)");
  // The debug form writes the operator by its internal name. The generated form writes the quoted
  // symbol.
  EXPECT_EQ(Print_Generated(Call), "\"+\" (a, b)");

  Node_Id Freeze = NC::Make_Freeze_Entity(Loc, No_List);
  Sinfo::Set_Entity(Freeze, Def("t"));
  Node_Id Label = NC::Make_Implicit_Label_Declaration(Loc, Def("lab"), Empty);
  Node_Id Loop = NC::Make_Loop_Statement(Loc, Id("l"), Empty, L({Freeze, Label}), true);
  // In generated mode the freeze node and the implicit label write nothing, and the created loop's
  // name is dropped, leaving a bare loop.
  EXPECT_EQ(Print_Generated(Loop), "\nloop\nend loop;");
  EXPECT_FALSE(Sprint::Original_Only);
  // Print_Generated_Source leaves both flags false when it returns.
  EXPECT_FALSE(Sprint::Generated_Source_Mode);
}

TEST_F(Sprint_Tree, Constructs_Without_Source_Form_Fail_In_Generated_Source_Only) {
  auto Fixed_Product = [] {
    Node_Id N = NC::Make_Op_Multiply(Loc, Id("a"), Id("b"));
    Sinfo::Set_Treat_Fixed_As_Integer(N, true);
    return N;
  };
  auto Truncating = [] {
    Node_Id N = NC::Make_Type_Conversion(Loc, Id("t"), Id("x"));
    Sinfo::Set_Float_Truncate(N, true);
    return N;
  };
  auto Pooled = [] {
    Node_Id N = NC::Make_Allocator(Loc, Id("t"));
    Sinfo::Set_Storage_Pool(N, Id("pool"));
    return N;
  };
  struct Case {
    const char *What;
    std::function<Node_Id()> Build;
    const char *Debug_Form;
  } Cases[] = {
      {"multiple concatenation",
       [] {
         return NC::Make_Concat_Multiple(Loc, L({Id("a"), Id("b"), Id("c")}));
       },
       "a && b && c"},
      {"conditional expression",
       [] {
         return NC::Make_Conditional_Expression(Loc, L({Id("c"), Lit(1), Lit(2)}));
       },
       "(if c then 1 else 2)"},
      {"free statement", [] { return NC::Make_Free_Statement(Loc, Id("p")); }, "free p"},
      {"at-end handler",
       [] {
         return NC::Make_Handled_Sequence_Of_Statements(Loc, L({Null_Stmt()}), No_List,
                                                        Id("clean"));
       },
       "\n   null;\nat end\n   clean;"},
      {"interpretation",
       [] {
         Node_Id N = NC::Make_Interpretation(Loc, No_Name);
         Sinfo::Set_Etype(N, Id("t"));
         Sinfo::Set_Entity(N, Id("e"));
         return N;
       },
       "\ninterpretation t, e"},
      {"fixed-point operation", Fixed_Product, "a #* b"},
      {"shift", [] { return NC::Make_Op_Shift_Left(Loc, Id("a"), Lit(2)); }, "shift_left!(a, 2)"},
      {"constraint-error raise", [] { return NC::Make_Raise_Constraint_Error(Loc, Id("c")); },
       "[constraint_error when c]"},
      {"reference", [] { return NC::Make_Reference(Loc, Id("x")); }, "x'reference"},
      {"truncating conversion", Truncating, "t^(x)"},
      {"unchecked conversion",
       [] { return NC::Make_Unchecked_Type_Conversion(Loc, Id("t"), Id("x")); }, "t!(x)"},
      {"allocator with a pool", Pooled, "new t[storage_pool = pool]"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.What);
    Node_Id N = C.Build();
    EXPECT_EQ(Print(N), C.Debug_Form);
    // Original_Only is false before each call, so the check after the throw shows that the failing
    // path does not leave it set.
    Sprint::Original_Only = false;
    // Each construct has the debug form listed in its case but no form in generated source, so
    // printing it there raises Assert_Failure.
    EXPECT_THROW(Print_Generated(N), Types::Assert_Failure);
    // The modes are back for the dumps of the internal-error report.
    EXPECT_FALSE(Sprint::Generated_Source_Mode);
    EXPECT_FALSE(Sprint::Original_Only);
  }
}

TEST_F(Sprint_Tree, Unused_And_Error_Nodes_Print_Their_Markers) {
  // An unused node prints a marker line between newlines instead of any source.
  EXPECT_EQ(Print(NC::Make_Unused_At_Start(Loc)), "\n***** Error, unused node encountered *****\n");
  EXPECT_EQ(Print(Error_Node), "<error>");
  // A name the parser could not read has no characters of its own.
  EXPECT_EQ(Print(NC::Make_Identifier(Loc, Error_Name)), "<error>");
}

} // namespace
