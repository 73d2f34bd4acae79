// The END checks on scope stacks filled by hand: the entries are pushed as
// the constructs of the snippet's lines would push them, the scanner is
// moved to an END line, and Check_End decides.
#include "parser_harness.h"

#include "parser/par_end_handling.h"
#include "tree/atree.h"

using namespace Tokens;
using Par::End_Handling::Check_End;
using Parser_Test::Snippet;
using Parser_Test::Strings;

namespace {

// Fixture for the END checks; its only addition is a way to move the scanner by line instead of by
// token.
class End_Handling : public Parser_Test::Harness {
public:
  // Scans until the current token stands on Line.
  static void Scan_To_Line(int32_t Line) {
    // Stops at the first token on line Line or later, so if Line held no token the scan would
    // carry on onto a later line.
    while (Sinput::Get_Line_Number(Token_Location) < Line)
      Scn::Scan();
  }
};

TEST_F(End_Handling, Matching_End_Closes_The_Construct) {
  // The lambda runs with the scanner on the snippet's first token, and its return value comes back
  // as R.Result.
  Snippet R = Parse("if X then\n"
                    "   null;\n"
                    "end if;\n"
                    "Y",
                    [] {
                      Push_Entry(Par::E_IF, 1);
                      Scan_To_Line(3);
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Scope_Last, 0);
  // Position 4:1 is the Y, so the whole "end if;", semicolon included, was consumed.
  EXPECT_EQ(R.Token_Position, "4:1");
}

TEST_F(End_Handling, End_Record_Leaves_The_Semicolon) {
  Snippet R = Parse("record\n"
                    "   X : T;\n"
                    "end record;\n",
                    [] {
                      // Unlike the other constructs, END RECORD stops before its ";": column 11 of
                      // "end record;" is the semicolon itself.
                      Push_Entry(Par::E_RECORD, 1, Error_Node);
                      Scan_To_Line(3);
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, Strings{});
  EXPECT_EQ(R.Token, TOK_SEMICOLON);
  EXPECT_EQ(R.Token_Position, "3:11");
}

TEST_F(End_Handling, End_In_Another_Column_Under_Layout_Checks) {
  // The END is still accepted and the entry popped; the column mismatch (3 against 1) only
  // produces a style message.
  Options::Layout_Checks = true;
  Snippet R = Parse("if X then\n"
                    "   null;\n"
                    "  end if;\n"
                    "Y",
                    [] {
                      Push_Entry(Par::E_IF, 1);
                      Scan_To_Line(3);
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, (Strings{"3:3: (style) \"end\" in wrong column, should be in column 1"}));
  EXPECT_EQ(R.Scope_Last, 0);
}

TEST_F(End_Handling, Missing_End_If_Before_The_End_Of_The_Loop) {
  Snippet R = Parse("loop\n"
                    "   if X then\n"
                    "      null;\n"
                    "end loop;\n",
                    [] {
                      Push_Entry(Par::E_LOOP, 1);
                      Push_Entry(Par::E_IF, 2);
                      Scan_To_Line(4);
                      // The first call closes the IF, with an error at the END, and returns true
                      // without consuming that END.
                      EXPECT_TRUE(Check_End());
                      // The IF is closed and the END is left for the loop.
                      EXPECT_EQ(Par::Scope.Last(), 1);
                      EXPECT_EQ(Current_Token, TOK_END);
                      // The second call finds the same END facing the LOOP entry, which it
                      // matches, so it consumes "end loop;" down to the end of file.
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, (Strings{"4:1: missing \"end if;\" for \"if\" at line 2"}));
  EXPECT_EQ(R.Scope_Last, 0);
  EXPECT_EQ(R.Token, TOK_EOF);
}

TEST_F(End_Handling, Stray_End_Loop_Indented_Deeper_Than_The_If) {
  Snippet R = Parse("if X then\n"
                    "   null;\n"
                    "      end loop;\n"
                    "end if;\n",
                    [] {
                      Push_Entry(Par::E_IF, 1);
                      Scan_To_Line(3);
                      // The END sits deeper (column 7) than the IF (column 1), so it is judged
                      // stray: false is returned and the line is skipped.
                      EXPECT_FALSE(Check_End());
                      // The line is skipped and the IF stays open.
                      EXPECT_EQ(Par::Scope.Last(), 1);
                      EXPECT_EQ(Par::Util::Token_Is_At_Start_Of_Line(), true);
                      EXPECT_EQ(Sinput::Get_Line_Number(Token_Location), 4);
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, (Strings{"3:7: no \"loop\" for this \"end loop\""}));
  EXPECT_EQ(R.Scope_Last, 0);
}

TEST_F(End_Handling, Wrong_End_At_The_Construct_Column) {
  struct Case {
    std::string Text;
    Par::Scope_End_Kind Kind;
    std::string Message;
  };
  // Each END is in column 1, the construct's column, but names the wrong kind, so it is taken as
  // closing that construct with an "expected" message.
  const std::vector<Case> Cases = {
      {"if X then\n   null;\nend loop;\n", Par::E_IF,
       "3:1: \"end if;\" expected for \"if\" at line 1"},
      // END FOR closes a loop but is malformed.
      {"loop\n   null;\nend for;\n", Par::E_LOOP,
       "3:1: \"end loop;\" expected for \"loop\" at line 1"},
      {"case X is\n   when others => null;\nend if;\n", Par::E_CASE,
       "3:1: \"end case;\" expected for \"case\" at line 1"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Text);
    // Messages are cleared for each case, so one case's messages do not reach the next.
    Errout::Initialize();
    Snippet R = Parse(C.Text, [&] {
      Push_Entry(C.Kind, 1);
      Scan_To_Line(3);
      return Check_End();
    });
    EXPECT_TRUE(R.Result);
    EXPECT_EQ(R.Messages, Strings{C.Message});
    EXPECT_EQ(R.Scope_Last, 0);
    // The END line is skipped.
    EXPECT_EQ(R.Token, TOK_EOF);
  }
}

// A bare "end;" in column 1 fits none of the inner constructs but does fit the procedure's NAME
// entry.
TEST_F(End_Handling, Bare_End_Before_The_End_Of_File_Closes_Every_Construct) {
  Snippet R = Parse("procedure P is\n"
                    "begin\n"
                    "   loop\n"
                    "      if X then\n"
                    "end;\n",
                    [] {
                      Push_Entry(Par::E_NAME, 1);
                      Push_Entry(Par::E_LOOP, 3);
                      Push_Entry(Par::E_IF, 4);
                      Scan_To_Line(5);
                      // Each call returns a bool, which is counted here. The first two calls pop
                      // the IF and then the LOOP with an error each, and the third closes the NAME
                      // entry silently, giving 3.
                      int Accepted = 0;
                      for (int J = 0; J < 3; J++)
                        Accepted += Check_End();
                      return Accepted;
                    });
  EXPECT_EQ(R.Result, 3);
  EXPECT_EQ(R.Messages, (Strings{"5:1: \"end if;\" expected for \"if\" at line 4",
                                 "5:1: \"end loop;\" expected for \"loop\" at line 3"}));
  EXPECT_EQ(R.Scope_Last, 0);
  EXPECT_EQ(R.Token, TOK_EOF);
}

TEST_F(End_Handling, No_End_At_All) {
  Snippet R = Parse("case X is\n"
                    "   when others => null;\n"
                    "procedure Q;\n",
                    [] {
                      Push_Entry(Par::E_CASE, 1);
                      Scan_To_Line(3);
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, (Strings{"3:1: missing \"end case;\" for \"case\" at line 1"}));
  EXPECT_EQ(R.Scope_Last, 0);
  EXPECT_EQ(R.Token, TOK_PROCEDURE);
}

TEST_F(End_Handling, End_Naming_An_Enclosing_Construct) {
  Snippet R = Parse("procedure P is\n"
                    "begin\n"
                    "   begin\n"
                    "      null;\n"
                    "end P;\n",
                    [] {
                      // Only the outer entry has a name (p). The inner BEGIN entry has none, so
                      // "end P" cannot belong to it.
                      Push_Entry(Par::E_NAME, 1, Defining_Identifier("p"));
                      Push_Entry(Par::E_NAME, 3);
                      Scan_To_Line(5);
                      // The first call closes the inner BEGIN with a "missing end;" message. The
                      // second call matches "end P" to the procedure.
                      EXPECT_TRUE(Check_End());
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  EXPECT_EQ(R.Messages, (Strings{"5:1: missing \"end;\" for \"begin\" at line 3"}));
  EXPECT_EQ(R.Scope_Last, 0);
}

// Without a ";" after "end loop", the X that opens the next line is not read as the loop's name.
TEST_F(End_Handling, Word_Starting_The_Next_Line_Is_Not_The_End_Name) {
  Snippet R = Parse("loop\n"
                    "   null;\n"
                    "end loop\n"
                    "X := 1;\n",
                    [] {
                      Push_Entry(Par::E_LOOP, 1);
                      Scan_To_Line(3);
                      return Check_End();
                    });
  EXPECT_TRUE(R.Result);
  // Column 9 is just past "end loop", where the semicolon should have been.
  EXPECT_EQ(R.Messages, (Strings{"3:9: missing \";\""}));
  EXPECT_EQ(R.Token_Position, "4:1");
}

TEST_F(End_Handling, Same_End_Name) {
  Start("X");
  // Each builder makes a bare node at location 0 with just the fields Same_End_Name compares.
  auto Identifier = [](std::string_view Name) {
    Node_Id N = Atree::New_Node(N_IDENTIFIER, 0);
    Sinfo::Set_Chars(N, Errout_Test::Name(Name));
    return N;
  };
  auto Selected = [](Node_Id Prefix, Node_Id Selector) {
    Node_Id N = Atree::New_Node(N_SELECTED_COMPONENT, 0);
    Sinfo::Set_Prefix(N, Prefix);
    Sinfo::Set_Selector_Name(N, Selector);
    return N;
  };
  auto Designator = [](Node_Id Name, Node_Id Ident) {
    Node_Id N = Atree::New_Node(N_DESIGNATOR, 0);
    Sinfo::Set_Name(N, Name);
    Sinfo::Set_Identifier(N, Ident);
    return N;
  };
  auto Unit_Name = [](Node_Id Name, Node_Id Ident) {
    Node_Id N = Atree::New_Node(N_DEFINING_PROGRAM_UNIT_NAME, 0);
    Sinfo::Set_Name(N, Name);
    Sinfo::Set_Defining_Identifier(N, Ident);
    return N;
  };
  using Par::End_Handling::Same_End_Name;
  EXPECT_TRUE(Same_End_Name(Identifier("p"), Defining_Identifier("p")));
  EXPECT_FALSE(Same_End_Name(Identifier("p"), Defining_Identifier("q")));
  // Neither Empty nor Error_Node as the second argument matches a name.
  EXPECT_FALSE(Same_End_Name(Identifier("p"), Empty));
  EXPECT_FALSE(Same_End_Name(Identifier("p"), Error_Node));
  // Selected components match only when both prefix and selector match: a.b against a.c fails.
  EXPECT_TRUE(Same_End_Name(Selected(Identifier("a"), Identifier("b")),
                            Selected(Identifier("a"), Identifier("b"))));
  EXPECT_FALSE(Same_End_Name(Selected(Identifier("a"), Identifier("b")),
                             Selected(Identifier("a"), Identifier("c"))));
  // A designator in the END is matched against a defining program unit name, comparing the name
  // part and the identifier part.
  EXPECT_TRUE(Same_End_Name(Designator(Identifier("a"), Identifier("b")),
                            Unit_Name(Identifier("a"), Defining_Identifier("b"))));
  EXPECT_FALSE(Same_End_Name(Designator(Identifier("a"), Identifier("b")),
                             Unit_Name(Identifier("c"), Defining_Identifier("b"))));
  // The pairs are taken one way only.
  EXPECT_FALSE(Same_End_Name(Unit_Name(Identifier("a"), Defining_Identifier("b")),
                             Designator(Identifier("a"), Identifier("b"))));
}

} // namespace
