// Expansion of message templates: keywords, insertions, quoting and casing.
#include "errout_fixture.h"

using namespace Errout_Test;
using Errout::Set_Message_Text;

namespace {

// The expansion is kept in Message_Buffer from index 1 on, so the text starts at element 1 and
// runs for Message_Length characters.
std::string Expanded() {
  return std::string(&Errout::Message_Buffer[1], static_cast<size_t>(Errout::Message_Length));
}

// Flag is the place the message is posted at; as the location test shows, a '#' location in Flag's
// own file is written as a bare line number, and one in another file is written with its file
// name.
std::string Expand(std::string_view Template, Source_Location Flag) {
  Set_Message_Text(Template, Flag);
  return Expanded();
}

// An entity of the given entity kind named Text at Loc.
Entity_Id Make_Entity(std::string_view Text, int Kind, Source_Location Loc) {
  // A defining identifier node that Set_Ekind makes into an entity; Kind is a plain int cast here,
  // so raw kind values can be passed as well as the constants below.
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, Loc);
  Sinfo::Set_Chars(E, Name(Text));
  Atree::Set_Ekind(E, static_cast<Einfo::Entity_Kind>(Kind));
  return E;
}

// Entity kind values used by the type tests; the standard entities further down are also made with
// the raw kinds 54, 15 and 23.
constexpr int E_VARIABLE = 1, E_SIGNED_INTEGER_TYPE = 15, E_SIGNED_INTEGER_SUBTYPE = 16,
              E_ACCESS_TYPE = 25, E_ARRAY_TYPE = 32, E_CLASS_WIDE_TYPE = 38, E_RECORD_TYPE = 40,
              E_PRIVATE_TYPE = 44;

// Its destructor sets the standard entities that the type test fills in back to Empty, so later
// tests do not see entities made for that test, even when an expectation fails first.
struct Stand_Reset {
  ~Stand_Reset() {
    Standard_Entities::Any_Type = Standard_Entities::Any_Integer =
        Standard_Entities::Standard_Void_Type = Standard_Entities::Standard_Exception_Type =
            Standard_Entities::Universal_Real = Empty;
  }
};

} // namespace

TEST_F(Diagnostics, KeywordsTakeTheCasingOfTheSourceAndBackquotesMakeOnePhrase) {
  struct Case {
    Casing::Casing_Kind Keywords;
    const char *Template;
    bool Layout_Checks;
    const char *Expected;
  };
  // A word of two or more capitals is a keyword: it is quoted and given the keyword casing of the
  // source, and lower case when that casing is UNKNOWN. Backquotes make one quoted phrase, cased
  // the same way. '#' inserts Message_Location, '!' and '?' are dropped, and '@' writes a column
  // only when layout checks are on.
  const Case Cases[] = {
      {Casing::ALL_LOWER_CASE, "missing `END IF;` for IF#!", false,
       "missing \"end if;\" for \"if\" at line 3"},
      {Casing::ALL_UPPER_CASE, "missing `END IF;` for IF#!", false,
       "missing \"END IF;\" for \"IF\" at line 3"},
      {Casing::ALL_LOWER_CASE, "missing RETURN", false, "missing \"return\""},
      {Casing::ALL_UPPER_CASE, "missing RETURN", false, "missing \"RETURN\""},
      {Casing::UNKNOWN, "missing RETURN", false, "missing \"return\""},
      // A single capital is plain text; an apostrophe quotes the next character.
      {Casing::ALL_LOWER_CASE, "X is 'N'O'T a keyword, 'IS is", false, "X is NOT a keyword, IS is"},
      {Casing::ALL_LOWER_CASE, "(style) END in wrong column, should be@", false,
       "(style) \"end\" in wrong column, should be"},
      {Casing::ALL_LOWER_CASE, "(style) END in wrong column, should be@", true,
       "(style) \"end\" in wrong column, should be in column 4"},
      {Casing::ALL_LOWER_CASE, "possible infinite loop?", false, "possible infinite loop"},
      {Casing::ALL_LOWER_CASE, "`quoted` text", false, "\"quoted\" text"},
  };
  int N = 0;
  for (const Case &K : Cases) {
    // Each case loads its own file, so the keyword casing passed to Load applies to that case
    // alone.
    Source_File_Index X =
        Load("p" + std::to_string(N++) + ".adb", "a\nb\nif C then\nnull;\nend;\n", K.Keywords);
    Options::Layout_Checks = K.Layout_Checks;
    Errout::Message_Location = At(X, 3, 1);
    // The '@' case writes column 4 for a Message_Column of 3, so the written column is one more
    // than the stored value.
    Errout::Message_Column = 3;
    EXPECT_EQ(Expand(K.Template, At(X, 5, 1)), K.Expected) << K.Template;
  }
}

TEST_F(Diagnostics, WarningAndUnconditionalMarksAreSetAndNotWritten) {
  Source_File_Index X = Load("p.adb", "x\n");
  struct Case {
    const char *Template;
    bool Warning, Unconditional;
    const char *Text;
  };
  // '?' sets Is_Warning_Message and '!' sets Is_Unconditional_Message, and neither mark is
  // written. An apostrophe before either one writes it as plain text and sets no flag.
  const Case Cases[] = {{"plain", false, false, "plain"},
                        {"a warning?", true, false, "a warning"},
                        {"a must!", false, true, "a must"},
                        {"both?!", true, true, "both"},
                        {"quoted'? and'!", false, false, "quoted? and!"}};
  for (const Case &K : Cases) {
    EXPECT_EQ(Expand(K.Template, At(X, 1, 1)), K.Text);
    EXPECT_EQ(Errout::Is_Warning_Message, K.Warning) << K.Template;
    EXPECT_EQ(Errout::Is_Unconditional_Message, K.Unconditional) << K.Template;
  }
}

TEST_F(Diagnostics, LocationInsertionIsRelativeToTheFlagsFile) {
  Source_File_Index Other = Load("other.adb", "1\n2\n3\n4\n");
  Source_File_Index X = Load("main.adb", "1\n2\n3\n4\n");
  struct Case {
    Source_Location Loc;
    const char *Expected;
  };
  // Only a location in the flag's own file gives a bare line. One in another file gives file:line,
  // and the two Standard locations name the package instead of a place.
  const Case Cases[] = {{At(X, 4, 1), "declared at line 4"},
                        {At(Other, 3, 1), "declared at other.adb:3"},
                        {No_Location, "declared at unknown location"},
                        {Standard_Location, "declared in package Standard"},
                        {Standard_Ascii_Location, "declared in package Standard.Ascii"}};
  for (const Case &K : Cases) {
    Errout::Message_Location = K.Loc;
    EXPECT_EQ(Expand("declared#", At(X, 1, 1)), K.Expected);
  }
}

TEST_F(Diagnostics, NamesAreQuotedAndCasedAndTakenInTurn) {
  Source_File_Index Mixed = Load("m.adb", "x\n", Casing::ALL_LOWER_CASE, Casing::UNKNOWN);
  Source_File_Index Upper = Load("u.adb", "x\n", Casing::ALL_UPPER_CASE, Casing::ALL_UPPER_CASE);
  struct Case {
    Source_File_Index File;
    const char *Template;
    std::vector<Name_Id> Names;
    const char *Expected;
  };
  // '%' writes Message_Name_1 and then Message_Name_2. The file's casing decides how a name is
  // cased: mixed case in Mixed and upper case in Upper.
  const Case Cases[] = {
      {Mixed,
       "% and % differ",
       {Name("first_one"), Name("second")},
       "\"First_One\" and \"Second\" differ"},
      {Upper,
       "% and % differ",
       {Name("first_one"), Name("second")},
       "\"FIRST_ONE\" and \"SECOND\" differ"},
      // A unit name loses its mark; operators and character literals carry
      // their own quotes.
      {Mixed, "unit % not found", {Name("pkg.child%b")}, "unit \"Pkg.Child\" not found"},
      {Mixed, "operator % here", {Snames::Name_Op_Add}, "operator \"+\" here"},
      {Mixed, "literal % here", {Name("Qa")}, "literal 'a' here"},
      {Mixed, "bad name%", {Error_Name}, "bad name <error>"},
      {Mixed, "no name% here", {No_Name}, "no name here"},
      // '*' takes the first name without moving the queue.
      {Mixed,
       "reserved word* cannot be used as identifier!",
       {Snames::Name_Begin},
       "reserved word \"begin\" cannot be used as identifier"},
      {Upper, "* and % again", {Snames::Name_Begin}, "\"BEGIN\" and \"BEGIN\" again"},
      // '{' keeps the casing of a file name.
      {Mixed, "file{ not found", {Name("Sub/My_File.ADB")}, "file \"Sub/My_File.ADB\" not found"},
      {Mixed, "file{ not found", {Error_Name}, "file <error> not found"},
  };
  for (const Case &K : Cases) {
    // Names a case does not give are set to No_Name, so a name left from the previous case cannot
    // be taken.
    Errout::Message_Name_1 = K.Names.size() > 0 ? K.Names[0] : No_Name;
    Errout::Message_Name_2 = K.Names.size() > 1 ? K.Names[1] : No_Name;
    EXPECT_EQ(Expand(K.Template, At(K.File, 1, 1)), K.Expected) << K.Template;
  }
}

TEST_F(Diagnostics, UnitNamesAndNumbersAreInserted) {
  Source_File_Index X = Load("p.adb", "x\n");
  // '$' writes the unit names in turn, with the %s or %b mark spelled out as (spec) or (body); '^'
  // writes Message_Uint_1 and then Message_Uint_2 in decimal, sign included.
  Errout::Message_Unit_1 = Name("ada.text_io%s");
  Errout::Message_Unit_2 = Name("p%b");
  EXPECT_EQ(Expand("$ needs $", At(X, 1, 1)), "\"Ada.Text_Io (spec)\" needs \"P (body)\"");
  Errout::Message_Uint_1 = Uintp::From_Int(42);
  Errout::Message_Uint_2 = Uintp::From_Int(-7);
  EXPECT_EQ(Expand("value^ not in^ ..", At(X, 1, 1)), "value 42 not in -7 ..");
}

TEST_F(Diagnostics, NodeNamesAreSpelledAsInTheSource) {
  Source_File_Index X = Load("p.adb", "procedure P is\n   Y : T := foo_BAR;\nbegin\n",
                             Casing::ALL_LOWER_CASE, Casing::ALL_UPPER_CASE);
  Source_Location Use = At(X, 2, 13);
  struct Case {
    Source_Location Node_Loc;
    const char *Expected;
  };
  const Case Cases[] = {
      {Use, "\"foo_BAR\" is undefined"},
      // Where the source does not spell the name, the file's identifier casing.
      {At(X, 2, 4), "\"FOO_BAR\" is undefined"},
      {No_Location, "\"FOO_BAR\" is undefined"},
  };
  for (const Case &K : Cases) {
    Node_Id Id = Atree::New_Node(N_IDENTIFIER, K.Node_Loc);
    Sinfo::Set_Chars(Id, Name("foo_bar"));
    Errout::Message_Node_1 = Id;
    EXPECT_EQ(Expand("& is undefined!", Use), K.Expected);
    EXPECT_EQ(Errout::Message_Node_1, Empty) << "the node queue moves";
  }

  // Column 12 is a blank, yet the operator is still written from its name as "+".
  Node_Id Op = Atree::New_Node(N_OP_ADD, At(X, 2, 12));
  Sinfo::Set_Chars(Op, Snames::Name_Op_Add);
  Errout::Message_Node_1 = Op;
  EXPECT_EQ(Expand("& is undefined!", Use), "\"+\" is undefined");

  // A selected component is named by its parts.
  Node_Id Prefix = Atree::New_Node(N_IDENTIFIER, No_Location);
  Sinfo::Set_Chars(Prefix, Name("pkg"));
  Node_Id Selector = Atree::New_Node(N_IDENTIFIER, No_Location);
  Sinfo::Set_Chars(Selector, Name("item"));
  Node_Id Selected = Atree::New_Node(N_SELECTED_COMPONENT, No_Location);
  Sinfo::Set_Prefix(Selected, Prefix);
  Sinfo::Set_Selector_Name(Selected, Selector);
  Errout::Message_Node_1 = Selected;
  // The parts have no location, so both are written in the file's identifier casing and joined by
  // a dot.
  EXPECT_EQ(Expand("& is hidden", Use), "\"PKG.ITEM\" is hidden");

  Errout::Message_Node_1 = Empty;
  // An Empty node is written as "<empty>" rather than dropped.
  EXPECT_EQ(Expand("got &", Use), "got <empty>");
}

TEST_F(Diagnostics, TypeReferencesDescribeTheType) {
  // Declared first, so its destructor runs when the test ends, whatever happens in between.
  Stand_Reset Reset;
  Source_File_Index X =
      Load("p.adb", "package P is\n   X : array (1 .. 2) of T;\n   type Rec is null record;\n",
           Casing::ALL_LOWER_CASE, Casing::MIXED_CASE);
  Entity_Id Integer = Make_Entity("integer", E_SIGNED_INTEGER_TYPE, Standard_Location);
  Sinfo::Set_Etype(Integer, Integer);
  Entity_Id Rec = Make_Entity("rec", E_RECORD_TYPE, At(X, 3, 9));
  Sinfo::Set_Etype(Rec, Rec);
  Entity_Id Priv = Make_Entity("rec", E_PRIVATE_TYPE, At(X, 3, 9));
  Entity_Id Object = Make_Entity("x", E_VARIABLE, At(X, 2, 4));
  Entity_Id Anonymous_Array = Make_Entity("T1b", E_ARRAY_TYPE, At(X, 2, 4));
  // Node19 ties the anonymous array to the object X, and the description names X through it.
  Atree::Set_Node19(Anonymous_Array, Object);
  Entity_Id Internal_Subtype = Make_Entity("T2s", E_SIGNED_INTEGER_SUBTYPE, At(X, 3, 4));
  Sinfo::Set_Etype(Internal_Subtype, Integer);

  Standard_Entities::Standard_Void_Type = Make_Entity("void", 54, Standard_Location);
  Standard_Entities::Standard_Exception_Type = Make_Entity("exception", 54, Standard_Location);
  Standard_Entities::Any_Integer = Make_Entity("an integer type", 15, Standard_Location);
  Standard_Entities::Universal_Real = Make_Entity("universal_real", 23, Standard_Location);

  struct Case {
    Entity_Id Type;
    const char *Expected;
  };
  // Integer lies at Standard_Location, so it is named Standard.Integer with no "defined at". The
  // underscore of universal_real is written as a blank.
  const Case Cases[] = {
      {Standard_Entities::Standard_Void_Type, "expected procedure name instead of function"},
      {Standard_Entities::Standard_Exception_Type, "expected an exception"},
      {Standard_Entities::Any_Integer, "expected an integer type"},
      {Standard_Entities::Universal_Real, "expected type universal real"},
      {Anonymous_Array, "expected type of \"X\" declared at line 2"},
      {Integer, "expected type \"Standard.Integer\""},
      {Rec, "expected type \"Rec\" defined at line 3"},
      {Priv, "expected private type \"Rec\" defined at line 3"},
      {Internal_Subtype, "expected subtype of \"Integer\" defined at line 3"},
  };
  for (const Case &K : Cases) {
    Errout::Message_Node_1 = K.Type;
    EXPECT_EQ(Expand("expected}", At(X, 1, 1)), K.Expected);
    EXPECT_EQ(Errout::Message_Node_1, K.Type) << "'}' does not move the node queue";
  }
}

TEST_F(Diagnostics, InternallyNamedTypesAreDescribedByHowTheyWereMade) {
  Source_File_Index X = Load("p.adb", "package P is\n   type Rec is null record;\n");
  Entity_Id Rec = Make_Entity("rec", E_RECORD_TYPE, At(X, 2, 9));
  Sinfo::Set_Etype(Rec, Rec);
  Entity_Id Access = Make_Entity("A1b", E_ACCESS_TYPE, At(X, 2, 4));
  // Node10 of the access type is Rec, which is what "access to" names.
  Atree::Set_Node10(Access, Rec);
  Entity_Id Class_Wide = Make_Entity("C2b", E_CLASS_WIDE_TYPE, At(X, 2, 4));
  Sinfo::Set_Etype(Class_Wide, Rec);
  Node_Id Reference = Atree::New_Node(N_IDENTIFIER, At(X, 2, 4));
  Sinfo::Set_Chars(Reference, Name("A1b"));
  // The identifier reaches the access type through its Entity, so it is described the same way as
  // the entity itself.
  Sinfo::Set_Entity(Reference, Access);

  struct Case {
    Node_Id N;
    const char *Expected;
  };
  const Case Cases[] = {{Access, "access to \"Rec\" is not allowed here"},
                        {Reference, "access to \"Rec\" is not allowed here"},
                        {Class_Wide, "\"Rec'Class\" is not allowed here"}};
  for (const Case &K : Cases) {
    Errout::Message_Node_1 = K.N;
    // Cleared before each case, so the check after the expansion sees only that expansion.
    Errout::Mentions_Internal_Name = false;
    EXPECT_EQ(Expand("& is not allowed here", At(X, 1, 1)), K.Expected);
    EXPECT_FALSE(Errout::Mentions_Internal_Name);
  }

  // An internal name that is not a type is written, and noted.
  Entity_Id Temporary = Make_Entity("R3b", E_VARIABLE, No_Location);
  Errout::Message_Node_1 = Temporary;
  EXPECT_EQ(Expand("& is wrong", At(X, 1, 1)), "\"R3b\" is wrong");
  EXPECT_TRUE(Errout::Mentions_Internal_Name);
}

TEST_F(Diagnostics, TextsAreCutAt480Characters) {
  Source_File_Index X = Load("p.adb", "x\n");
  std::string Long(600, 'x');
  // Both the expanded text and the text of a posted message stop after 480 characters of a
  // 600-character template.
  EXPECT_EQ(Expand(Long, At(X, 1, 1)), std::string(480, 'x'));

  Errout::Post_Message(Long, At(X, 1, 1));
  EXPECT_EQ(Last_Text(), std::string(480, 'x'));
}

TEST_F(Diagnostics, OutsideTextIsWrittenUnchanged) {
  Source_File_Index X = Load("p.adb", "x\n");
  const std::string Outside = "Weird %{*$&}#@^!?`' NAME.adb IS OK!";
  // Literal_Template keeps every character of its text from being read as an insertion or a mark,
  // so the two flags below stay false.
  EXPECT_EQ(Expand("cannot open" + Errout::Literal_Template(" " + Outside), At(X, 1, 1)),
            "cannot open " + Outside);
  EXPECT_FALSE(Errout::Is_Warning_Message);
  EXPECT_FALSE(Errout::Is_Unconditional_Message);

  // A quoted final '!' does not make the message unconditional: a message
  // naming Error_Node is still dropped.
  Errout::Message_Node_1 = Error_Node;
  Errout::Post_Message("& in" + Errout::Literal_Template(" File!"), At(X, 1, 1));
  EXPECT_TRUE(Chain().empty());
}
