// Posting and storing messages: places, filters, counts, the error limit,
// instantiation chains, nodes and warning ranges.
#include "errout_fixture.h"

using namespace Errout_Test;
using Strings = std::vector<std::string>;

namespace {

// One posting in a table-driven test: the message template and the line and column, both from 1,
// where it is posted in the test file.
struct Post {
  const char *Template;
  int32_t Line, Column;
};

} // namespace

TEST_F(Diagnostics, SameLineRulesWhileParsingAndAnalysing) {
  struct Case {
    const char *Title;
    Errout::Compiler_State_Kind State;
    bool Full_Errors;
    std::vector<Post> Posts;
    Strings Stored;
  };
  using enum Errout::Compiler_State_Kind;
  // While parsing, a second error on a line that already has one is dropped unless -f is set or
  // the template ends in '!'. A warning does not block a later error on its line, but an error
  // blocks a later warning. While analysing, both are kept. An immediate repeat of the same text
  // at the same place is stored once, even with '!' and -f.
  const Case Cases[] = {
      {"second error dropped", PARSING, false, {{"first", 2, 5}, {"second", 2, 9}}, {"2:5: first"}},
      {"-f keeps both",
       PARSING,
       true,
       {{"first", 2, 5}, {"second", 2, 9}},
       {"2:5: first", "2:9: second"}},
      {"unconditional kept",
       PARSING,
       false,
       {{"first", 2, 5}, {"second!", 2, 9}},
       {"2:5: first", "2:9: second"}},
      {"warning then error",
       PARSING,
       false,
       {{"careful?", 2, 5}, {"wrong", 2, 9}},
       {"2:5: warning: careful", "2:9: wrong"}},
      {"error then warning", PARSING, false, {{"wrong", 2, 5}, {"careful?", 2, 9}}, {"2:5: wrong"}},
      {"other lines kept",
       PARSING,
       false,
       {{"first", 2, 5}, {"second", 3, 1}},
       {"2:5: first", "3:1: second"}},
      {"analysing keeps both",
       ANALYZING,
       false,
       {{"first", 2, 5}, {"second", 2, 9}},
       {"2:5: first", "2:9: second"}},
      {"duplicate kept once", ANALYZING, false, {{"same", 2, 5}, {"same", 2, 5}}, {"2:5: same"}},
      {"duplicate with -f kept once",
       PARSING,
       true,
       {{"same!", 2, 5}, {"same!", 2, 5}},
       {"2:5: same"}},
      // Sorted by location whatever the posting order; equal places keep it.
      {"sorted",
       ANALYZING,
       false,
       {{"later", 3, 2}, {"earlier", 1, 1}, {"again", 3, 2}},
       {"1:1: earlier", "3:2: later", "3:2: again"}},
  };
  // Each case restarts the messages and reloads the file, so the same-line rule never sees a
  // message from an earlier case.
  for (const Case &K : Cases) {
    Errout::Initialize();
    Source_File_Index X = Load("p.adb", "line one\n    line two\nline three\n");
    Errout::Compiler_State = K.State;
    Options::Full_Errors = K.Full_Errors;
    for (const Post &P : K.Posts)
      Errout::Post_Message(P.Template, At(X, P.Line, P.Column));
    EXPECT_EQ(Chain(), K.Stored) << K.Title;
  }
}

TEST_F(Diagnostics, LaterFilesSortAfterEarlierOnesAndDuplicatesGoAtTheEnd) {
  Source_File_Index A = Load("a.adb", "1\n2\n3\n4\n5\n");
  Source_File_Index B = Load("b.adb", "1\n2\n");
  Errout::Compiler_State = Errout::ANALYZING;
  Errout::Post_Message("in b", At(B, 1, 1));
  Errout::Post_Message("in a", At(A, 5, 1));
  Errout::Post_Message("x", At(A, 2, 1));
  Errout::Post_Message("y", At(A, 2, 1));
  Errout::Post_Message("x", At(A, 2, 1));
  // The chain is sorted by file, with files in load order, and then by location; messages at equal
  // places keep posting order. The repeated "x" is stored here because "y" came between the two.
  EXPECT_EQ(Chain(), (Strings{"2:1: x", "2:1: y", "2:1: x", "5:1: in a", "1:1: in b"}));
  Test_Support::Capture([] { Errout::Finalize(); });
  // Finalize removes the earlier of two identical messages at one place and keeps the later one,
  // so "y" now comes first.
  EXPECT_EQ(Chain(), (Strings{"2:1: y", "2:1: x", "5:1: in a", "1:1: in b"}));
}

TEST_F(Diagnostics, CountsWarningModesAndTheFatalMark) {
  struct Case {
    const char *Title;
    Options::Warning_Mode Mode;
    bool Try_Semantics;
    Unit_Number Scanned;
    int32_t Errors, Warnings, Marks;
    Strings Stored;
  };
  // Under -we a warning is counted as an error but is still stored and shown as a warning. Under
  // -ws it is neither stored nor counted. An error marks the main unit fatal, except with
  // Try_Semantics or while the scanned unit is No_Unit.
  const Case Cases[] = {
      {"normal", Options::NORMAL, false, Main_Unit, 1, 1, 1, {"1:1: bad", "2:1: warning: odd"}},
      {"-we",
       Options::TREAT_AS_ERROR,
       false,
       Main_Unit,
       2,
       0,
       2,
       {"1:1: bad", "2:1: warning: odd"}},
      {"-ws", Options::SUPPRESS, false, Main_Unit, 1, 0, 1, {"1:1: bad"}},
      {"-q", Options::NORMAL, true, Main_Unit, 1, 1, 0, {"1:1: bad", "2:1: warning: odd"}},
      {"configuration file",
       Options::NORMAL,
       false,
       No_Unit,
       1,
       1,
       0,
       {"1:1: bad", "2:1: warning: odd"}},
  };
  for (const Case &K : Cases) {
    Options::Warning_Mode_Setting = K.Mode;
    Options::Try_Semantics = K.Try_Semantics;
    Scn::Scanned_Unit = K.Scanned;
    // The fatal mark lives in the unit record, so the table is rebuilt for each case; otherwise an
    // earlier case's mark would stay set.
    Start_Unit_Table();
    Errout::Initialize();
    Source_File_Index X = Load("p.adb", "1\n2\n");
    Errout::Post_Message("bad", At(X, 1, 1));
    Errout::Post_Message("odd?", At(X, 2, 1));
    EXPECT_EQ(Errout::Errors_Detected, K.Errors) << K.Title;
    EXPECT_EQ(Errout::Warnings_Detected, K.Warnings) << K.Title;
    EXPECT_EQ(Lib::Fatal_Error(Main_Unit), K.Marks > 0) << K.Title;
    EXPECT_EQ(Chain(), K.Stored) << K.Title;
  }
}

TEST_F(Diagnostics, TheFifthMessageEndsTheFileUnderM5) {
  Options::Error_Limit = 5;
  Source_File_Index X = Load("p.adb", "1\n2\n3\n4\n5\n6\n");
  Errout::Compiler_State = Errout::ANALYZING;
  // The limit counts errors and warnings together: three errors and one warning come before the
  // fifth posting. That posting is stored first and only then throws.
  for (int32_t Line = 1; Line <= 4; Line++)
    Errout::Post_Message(Line == 2 ? "w?" : "e", At(X, Line, 1));
  EXPECT_THROW(Errout::Post_Message("fifth", At(X, 5, 1)), Types::Unrecoverable_Error);
  EXPECT_EQ(Chain().back(), "5:1: fifth");
  EXPECT_EQ(Errout::Errors_Detected + Errout::Warnings_Detected, 5);

  // A limit of 0 is never reached.
  Options::Error_Limit = 0;
  Errout::Post_Message("sixth", At(X, 6, 1));
  EXPECT_EQ(Errout::Errors_Detected + Errout::Warnings_Detected, 6);
}

TEST_F(Diagnostics, MonitoredErrorsAreCountedAsWarnings) {
  Source_File_Index X = Load("p.adb", "1\n2\n3\n");
  Errout::Compiler_State = Errout::ANALYZING;
  Errout::Monitoring_Active = true;
  Errout::Monitored_Errors = 0;
  Errout::Monitored_Message_Text = Name("expected text");
  // A posted text equal to Monitored_Message_Text is stored as a warning, and the monitored text
  // is cleared to No_Name.
  Errout::Post_Message("expected text", At(X, 1, 1));
  EXPECT_EQ(Errout::Monitored_Message_Text, No_Name);
  EXPECT_EQ(Chain(), Strings{"1:1: warning: expected text"});

  Errout::Monitored_Message_Text = Name("expected text");
  // A text that does not match is also stored as a warning, and sets the monitored text to
  // Error_Name. Monitored_Errors counts both postings, and neither counts as an error.
  Errout::Post_Message("another text", At(X, 2, 1));
  EXPECT_EQ(Errout::Monitored_Message_Text, Error_Name);
  EXPECT_EQ(Errout::Monitored_Errors, 2);
  EXPECT_EQ(Errout::Warnings_Detected, 2);
  EXPECT_EQ(Errout::Errors_Detected, 0);
}

TEST_F(Diagnostics, MessagesNamingTheErrorNodeOrAnInternalNameAreDropped) {
  Source_File_Index X = Load("p.adb", "1\n2\n3\n4\n");
  Errout::Compiler_State = Errout::ANALYZING;
  Errout::Message_Node_1 = Error_Node;
  // A message whose '&' refers to Error_Node is dropped. The unconditional form is kept and writes
  // the node as "<error>".
  Errout::Post_Message("& is wrong", At(X, 1, 1));
  EXPECT_EQ(Errout::Current_Message(), 0);
  Errout::Message_Node_1 = Error_Node;
  Errout::Post_Message("& is wrong!", At(X, 2, 1));
  EXPECT_EQ(Last_Text(), "<error> is wrong");

  // An internal name is dropped only once errors were reported.
  Entity_Id Temporary = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  Sinfo::Set_Chars(Temporary, Name("R3b"));
  Atree::Set_Ekind(Temporary, static_cast<Einfo::Entity_Kind>(1));
  // Errors have been counted by now, so this message naming the entity is dropped, even though it
  // is unconditional.
  Errout::Message_Node_1 = Temporary;
  Errout::Post_Message("& is wrong!", At(X, 3, 1));
  EXPECT_EQ(Errout::Current_Message(), 0);
  // -f keeps it, and the name is written in quotes.
  Options::Full_Errors = true;
  Errout::Message_Node_1 = Temporary;
  Errout::Post_Message("& is wrong", At(X, 4, 1));
  EXPECT_EQ(Last_Text(), "\"R3b\" is wrong");
}

TEST_F(Diagnostics, PostingOnANodeMarksItAndIsNotRepeated) {
  Source_File_Index X = Load("p.adb", "   Foo := Bar;\n");
  Errout::Compiler_State = Errout::ANALYZING;
  auto Identifier = [&](const char *Text, int32_t Column) {
    Node_Id N = Atree::New_Node(N_IDENTIFIER, At(X, 1, Column));
    Sinfo::Set_Chars(N, Name(Text));
    return N;
  };

  Node_Id Foo = Identifier("foo", 4);
  // The message marks the node with Error_Posted, and '&' writes its name in the file's identifier
  // casing, so "foo" becomes "Foo".
  Errout::Post_Message_On_Node("& is undefined", Foo);
  EXPECT_TRUE(Atree::Error_Posted(Foo));
  // The node is already marked: the conditional message is dropped, and the unconditional one is
  // stored.
  Errout::Post_Message_On_Node("& again", Foo);
  Errout::Post_Message_On_Node("& unconditional!", Foo);
  EXPECT_EQ(Chain(), (Strings{"1:4: \"Foo\" is undefined", "1:4: \"Foo\" unconditional"}));

  // A warning does not mark the node.
  Node_Id Bar = Identifier("bar", 11);
  Errout::Post_Message_On_Node("& is odd?", Bar);
  EXPECT_FALSE(Atree::Error_Posted(Bar));

  // A node whose entity or type already received an error takes none.
  Entity_Id Marked = Atree::New_Entity(N_DEFINING_IDENTIFIER, At(X, 1, 4));
  Sinfo::Set_Chars(Marked, Name("foo"));
  Atree::Set_Error_Posted(Marked, true);
  Node_Id Through_Entity = Identifier("foo", 4);
  Sinfo::Set_Entity(Through_Entity, Marked);
  Node_Id Through_Type = Identifier("bar", 11);
  Sinfo::Set_Etype(Through_Type, Marked);
  // A node cannot take a message when its Entity or its Etype already has Error_Posted set.
  EXPECT_FALSE(Errout::Node_Can_Take_Message(Through_Entity));
  EXPECT_FALSE(Errout::Node_Can_Take_Message(Through_Type));
  EXPECT_TRUE(Errout::Node_Can_Take_Message(Identifier("bar", 11)));

  // -f posts anyway; the entity form names the entity.
  Options::Full_Errors = true;
  // With -f the entity form posts on the node even though its entity is marked, and '&' takes the
  // entity's name.
  Errout::Post_Message_On_Node_With_Entity("& hides", Through_Entity, Marked);
  EXPECT_EQ(Last_Text(), "\"Foo\" hides");
}

TEST_F(Diagnostics, MessagesInAnInstantiationGoToTheOutermostInstantiation) {
  Source_File_Index X = Load("p.adb", "1\n2\n3\n4\n5\n6\n7\n");
  Errout::Compiler_State = Errout::ANALYZING;
  // X is instantiated at line 5; that copy is instantiated again at its own
  // line 6; the message is flagged at line 2 of the inner copy.
  int32_t Outer_Shift = Sinput::Create_Instantiation_Source(X, At(X, 5, 1));
  int32_t Inner_Shift = Sinput::Create_Instantiation_Source(X, At(X, 6, 1) + Outer_Shift);
  Errout::Message_Location = At(X, 1, 1);
  Errout::Post_Message("constraint fails", At(X, 2, 1) + Inner_Shift);
  EXPECT_EQ(Chain(), (Strings{"5:1: instantiation requirements not met, detected at line 5",
                              "5:1: instantiation requirements not met, detected at p.adb:6",
                              "5:1: constraint fails"}));
  // Posting leaves Message_Location as the caller set it.
  EXPECT_EQ(Errout::Message_Location, At(X, 1, 1));
}

TEST_F(Diagnostics, PlacesRelativeToTheScanner) {
  //                           1234567890123456789012345
  Source_File_Index X = Load("p.adb", "X := \"ab\"\"c\" & 'q' ;\n"
                                      "Y--c\n"
                                      "Z := \"open\n"
                                      "W\tV;\n");
  Errout::Compiler_State = Errout::ANALYZING;
  using namespace Tokens;
  struct Case {
    const char *Title;
    void (*Poster)(std::string_view);
    Token_Kind Current, Previous;
    Source_Location Token, Previous_At;
    Source_Location Expected;
  };
  // Sets the four scanner variables the posting routines read, posts through the chosen routine,
  // and returns where the message was stored.
  auto Placed = [&](const Case &K) {
    Current_Token = K.Current;
    Token_Location = K.Token;
    Previous_Token = K.Previous;
    Previous_Token_Location = K.Previous_At;
    K.Poster("here");
    return Errout::Errors[Errout::Current_Message()].Location;
  };
  const Case Cases[] = {
      {"after a string with a doubled quote", Errout::Post_Message_After_Previous_Token,
       TOK_AMPERSAND, TOK_STRING_LITERAL, At(X, 1, 14), At(X, 1, 6), At(X, 1, 13)},
      {"after a string left open", Errout::Post_Message_After_Previous_Token, TOK_IDENTIFIER,
       TOK_STRING_LITERAL, At(X, 4, 1), At(X, 3, 6), At(X, 3, 11)},
      {"after a character literal", Errout::Post_Message_After_Previous_Token, TOK_SEMICOLON,
       TOK_CHAR_LITERAL, At(X, 1, 20), At(X, 1, 16), At(X, 1, 19)},
      {"after an identifier, at the blank", Errout::Post_Message_After_Previous_Token,
       TOK_COLON_EQUAL, TOK_IDENTIFIER, At(X, 1, 3), At(X, 1, 1), At(X, 1, 2)},
      {"after an identifier, at a comment", Errout::Post_Message_After_Previous_Token, TOK_EOF,
       TOK_IDENTIFIER, At(X, 3, 1), At(X, 2, 1), At(X, 2, 2)},
      {"after an identifier, at the next token", Errout::Post_Message_After_Previous_Token,
       TOK_SEMICOLON, TOK_IDENTIFIER, At(X, 4, 4), At(X, 4, 3), At(X, 4, 4)},
      {"before a token after a tab", Errout::Post_Message_Before_Current_Token, TOK_IDENTIFIER,
       TOK_IDENTIFIER, At(X, 4, 3), At(X, 4, 1), At(X, 4, 2)},
      {"before a token after a blank", Errout::Post_Message_Before_Current_Token, TOK_COLON_EQUAL,
       TOK_IDENTIFIER, At(X, 1, 3), At(X, 1, 1), At(X, 1, 2)},
      {"before a token right after another", Errout::Post_Message_Before_Current_Token,
       TOK_SEMICOLON, TOK_IDENTIFIER, At(X, 4, 4), At(X, 4, 3), At(X, 4, 4)},
      {"before the first token of the file", Errout::Post_Message_Before_Current_Token,
       TOK_IDENTIFIER, NO_TOKEN, At(X, 1, 1), At(X, 1, 1), At(X, 1, 1)},
      {"before the end of the file", Errout::Post_Message_Before_Current_Token, TOK_EOF,
       TOK_SEMICOLON, Sinput::Source_Last(X), At(X, 4, 4), At(X, 4, 5)},
      {"at the current token", Errout::Post_Message_At_Current_Token, TOK_IDENTIFIER, TOK_SEMICOLON,
       At(X, 2, 1), At(X, 1, 20), At(X, 2, 1)},
      {"at the end of the file", Errout::Post_Message_At_Current_Token, TOK_EOF, TOK_SEMICOLON,
       Sinput::Source_Last(X), At(X, 4, 4), At(X, 4, 5)},
      {"at the previous token", Errout::Post_Message_At_Previous_Token, TOK_EOF, TOK_SEMICOLON,
       Sinput::Source_Last(X), At(X, 4, 4), At(X, 4, 4)},
  };
  for (const Case &K : Cases)
    EXPECT_EQ(Placed(K), K.Expected) << K.Title;

  // Posting at the scan pointer uses Scan_Position exactly as set.
  Scan_Position = At(X, 2, 2);
  Errout::Post_Message_At_Scan_Pointer("here");
  EXPECT_EQ(Errout::Errors[Errout::Current_Message()].Location, At(X, 2, 2));
}

TEST_F(Diagnostics, PostingWhileTheScannerReadsAPrivateTextIsAnInternalError) {
  Source_File_Index X = Load("p.adb", "1\n");
  static const char Private[] = "?1.5\x1a";
  // While the scanner reads a text other than the current file's, any posting raises
  // Assert_Failure. Restoring p.adb's text lets the same posting through.
  Sinput::Current_Source_Text = {Private, 0};
  EXPECT_THROW(Errout::Post_Message("bad", At(X, 1, 1)), Types::Assert_Failure);
  Make_Current(X);
  EXPECT_NO_THROW(Errout::Post_Message("bad", At(X, 1, 1)));
}

TEST_F(Diagnostics, ChangedTextsKeepTheirMarks) {
  Source_File_Index X = Load("p.adb", "1\n2\n");
  Errout::Post_Message("first text?", At(X, 2, 1));
  int32_t E = Errout::Current_Message();
  Errout::Message_Name_1 = Name("thing");
  // The new template is expanded with the current Message_Name_1, so '%' becomes a blank and the
  // cased name in quotes. The warning mark of the old message stays, and the new '!' does not make
  // the message unconditional.
  Errout::Change_Message_Text(E, "second text for%!");
  EXPECT_EQ(Chain(), Strings{"2:1: warning: second text for \"Thing\""});
  EXPECT_FALSE(Errout::Errors[E].Is_Unconditional);
}

TEST_F(Diagnostics, WarningRangesDropWarningsOnly) {
  Source_File_Index X = Load("p.adb", "1\n2\n3\n4\n5\n6\n");
  Source_File_Index Later = Load("q.adb", "1\n");
  Make_Current(X);
  Errout::Compiler_State = Errout::ANALYZING;
  Errout::Set_Warnings_Off(At(X, 2, 1));
  Errout::Set_Warnings_Off(At(X, 3, 1)); // inside the first range: nothing
  ASSERT_EQ(Errout::Warnings.Last(), 1);
  Errout::Set_Warnings_On(At(X, 4, 1));
  for (int32_t Line = 1; Line <= 6; Line++)
    Errout::Post_Message("w?", At(X, Line, 1));
  Errout::Post_Message("error", At(X, 3, 1));
  EXPECT_EQ(Chain(),
            (Strings{"1:1: warning: w", "3:1: error", "5:1: warning: w", "6:1: warning: w"}));

  // Off without On lasts to the end of that file only.
  Errout::Set_Warnings_Off(At(X, 6, 1));
  Errout::Post_Message("w2?", At(X, 6, 1));
  Errout::Post_Message("w2?", At(Later, 1, 1));
  EXPECT_EQ(Chain().back(), "1:1: warning: w2");
  EXPECT_EQ(Errout::Warnings_Detected, 4);
}

TEST_F(Diagnostics, UnderWsOnCannotCutTheRangeOfAllLocations) {
  Options::Warning_Mode_Setting = Options::SUPPRESS;
  // Initialize runs after -ws is set, so the range it starts with covers every location.
  // Set_Warnings_On does not cut that range, and the warning is neither stored nor counted.
  Errout::Initialize();
  Source_File_Index X = Load("p.adb", "1\n2\n");
  Errout::Set_Warnings_On(At(X, 1, 1));
  Errout::Post_Message("w?", At(X, 2, 1));
  EXPECT_TRUE(Chain().empty());
  EXPECT_EQ(Errout::Warnings_Detected, 0);
}
