// The scanner: token streams, literal values and messages over small texts.
#include "scn_fixture.h"

using namespace Scn_Test;
using namespace Tokens;

TEST_F(Scanner, DelimitersIdentifiersAndMessages) {
  // Each case gives the text, its tokens and its messages as line:column. One blank inside a
  // compound delimiter still makes the compound token, with a message at the blank; two blanks
  // give two tokens and no message. '!' scans as a vertical bar.
  const std::vector<Case> Cases = {
      {"X'('A')",
       {"IDENTIFIER x", "APOSTROPHE", "LEFT_PAREN", "CHAR_LITERAL 65", "RIGHT_PAREN"},
       {}},
      {"a < = b", {"IDENTIFIER a", "LESS_EQUAL", "IDENTIFIER b"}, {"1:4: no space allowed here"}},
      {"a <  = b", {"IDENTIFIER a", "LESS", "EQUAL", "IDENTIFIER b"}, {}},
      {"a / = b", {"IDENTIFIER a", "NOT_EQUAL", "IDENTIFIER b"}, {"1:4: no space allowed here"}},
      {"<> << >> <= >= => /= := ** .. | !",
       {"BOX", "LESS_LESS", "GREATER_GREATER", "LESS_EQUAL", "GREATER_EQUAL", "ARROW", "NOT_EQUAL",
        "COLON_EQUAL", "DOUBLE_ASTERISK", "DOT_DOT", "VERTICAL_BAR", "VERTICAL_BAR"},
       {}},
      {"& * + - = / < ( ) > , . ; : x'",
       {"AMPERSAND", "ASTERISK", "PLUS", "MINUS", "EQUAL", "SLASH", "LESS", "LEFT_PAREN",
        "RIGHT_PAREN", "GREATER", "COMMA", "DOT", "SEMICOLON", "COLON", "IDENTIFIER x",
        "APOSTROPHE"},
       {}},
      // Misspelt compound delimiters give the token they were taken for.
      {"a != b", {"IDENTIFIER a", "NOT_EQUAL", "IDENTIFIER b"}, {"1:3: != should be /="}},
      {"a && b", {"IDENTIFIER a", "AND", "IDENTIFIER b"}, {"1:3: && should be \"and then\""}},
      {"a || b", {"IDENTIFIER a", "OR", "IDENTIFIER b"}, {"1:3: \"||\" should be \"or else\""}},
      {"a :- b", {"IDENTIFIER a", "COLON_EQUAL", "IDENTIFIER b"}, {"1:3: :- should be :="}},
      {"a -> b", {"IDENTIFIER a", "ARROW", "IDENTIFIER b"}, {"1:3: invalid token"}},
      {"a == b", {"IDENTIFIER a", "EQUAL", "IDENTIFIER b"}, {"1:3: == should be ="}},
      // Illegal characters give no token, except the replaced brackets.
      {"a $ b ? c",
       {"IDENTIFIER a", "IDENTIFIER b", "IDENTIFIER c"},
       {"1:3: illegal character", "1:7: illegal character"}},
      {"[x}",
       {"LEFT_PAREN", "IDENTIFIER x", "RIGHT_PAREN"},
       {"1:1: illegal character, replaced by \"(\"", "1:3: illegal character, replaced by \")\""}},
      // Identifiers: folded to lower case; underlines.
      {"Text_IO aB9", {"IDENTIFIER text_io", "IDENTIFIER ab9"}, {}},
      {"_a", {"IDENTIFIER _a"}, {"1:1: identifier cannot start with underline"}},
      {"a__b ab_ c",
       {"IDENTIFIER a__b", "IDENTIFIER ab_", "IDENTIFIER c"},
       {"1:3: two consecutive underlines not permitted",
        "1:8: identifier cannot end with underline"}},
      {"Begin END", {"BEGIN", "END"}, {}},
      // The apostrophe after a name, a literal or ALL is a tick.
      {"all'a", {"ALL", "APOSTROPHE", "IDENTIFIER a"}, {}},
      {"\"+\"'a", {"OPERATOR_SYMBOL Oadd", "APOSTROPHE", "IDENTIFIER a"}, {}},
      {"(''')", {"LEFT_PAREN", "CHAR_LITERAL 39", "RIGHT_PAREN"}, {}},
      // Comments: at the start of the file, after code, before the end.
      {"--x\nA -- b\n--", {"IDENTIFIER a"}, {}},
      // A character 26 before the end ends the scan, between tokens and in
      // a comment; inside a literal it is an illegal character.
      {"a \x1a b", {"IDENTIFIER a"}, {}},
      {"a -- c\x1a\nb", {"IDENTIFIER a"}, {}},
      {"\"a\x1a\" ('\x1a')",
       {"STRING_LITERAL <a{1a}>", "LEFT_PAREN", "CHAR_LITERAL 26", "RIGHT_PAREN"},
       {"1:3: control character not allowed in string", "1:8: illegal character"}},
  };
  // Check_Cases clears the messages before each text, so each case sees only its own.
  Check_Cases(Cases);
}

TEST_F(Scanner, NumericLiterals) {
  // Based values: 16#F#E1 is 15 × 16 = 240, and ':' may stand for '#'. The based real 2#1.1#E1 is
  // 1.5 × 2 = 3, and 16#1.8#E-1 is 1.5 / 16 = 3/32. After an error the scanner still gives a
  // value: 17#1# keeps 1, 8#9# keeps the digit 9, 1E-2 is read as 100, and 16#FG# stops at G,
  // giving 15 and then the identifier g. The large cases are 2**64 + 1 and 16**20 + 1 = 2**80 + 1.
  const std::vector<Case> Cases = {
      {"1_000 16#FF# 16#ff# 16:FF: 2#1111_1111# 16#F#E1",
       {"INTEGER_LITERAL 1000", "INTEGER_LITERAL 255", "INTEGER_LITERAL 255", "INTEGER_LITERAL 255",
        "INTEGER_LITERAL 255", "INTEGER_LITERAL 240"},
       {}},
      {"16#FF:", {"INTEGER_LITERAL 255"}, {"1:6: based number delimiters must match"}},
      {"17#1#", {"INTEGER_LITERAL 1"}, {"1:1: base not 2-16"}},
      {"8#9#", {"INTEGER_LITERAL 9"}, {"1:3: digit >= base"}},
      {"16#FG#",
       {"INTEGER_LITERAL 15", "IDENTIFIER g"},
       {"1:5: extended digit expected", "1:5: delimiter required between literal and identifier",
        "1:6: illegal character"}},
      {"16#F", {"INTEGER_LITERAL 15"}, {"1:5: missing #"}},
      {"2#1.1#E1 1.5E+3 1.0E-2 1.5e2",
       {"REAL_LITERAL 3/1", "REAL_LITERAL 1500/1", "REAL_LITERAL 1/100", "REAL_LITERAL 150/1"},
       {}},
      {"16#1.8# 16#1.8#E-1", {"REAL_LITERAL 3/2", "REAL_LITERAL 3/32"}, {}},
      {"1E-2", {"INTEGER_LITERAL 100"}, {"1:3: negative exponent not allowed for integer literal"}},
      {"1E2 1e+2", {"INTEGER_LITERAL 100", "INTEGER_LITERAL 100"}, {}},
      {"1. ", {"REAL_LITERAL 1/1"}, {"1:2: real literal cannot end with point"}},
      {"1..10", {"INTEGER_LITERAL 1", "DOT_DOT", "INTEGER_LITERAL 10"}, {}},
      {"1.5.3",
       {"REAL_LITERAL 3/2", "INTEGER_LITERAL 3"},
       {"1:4: numeric literal cannot start with point"}},
      {".5", {"INTEGER_LITERAL 5"}, {"1:1: numeric literal cannot start with point"}},
      {"10abc",
       {"INTEGER_LITERAL 10", "IDENTIFIER abc"},
       {"1:3: delimiter required between literal and identifier"}},
      {"1__0", {"INTEGER_LITERAL 10"}, {"1:3: two consecutive underlines not permitted"}},
      {"1_ ", {"INTEGER_LITERAL 1"}, {"1:3: digit expected"}},
      {"1E;", {"INTEGER_LITERAL 1", "SEMICOLON"}, {"1:3: digit expected"}},
      // Values beyond 64 bits stay exact.
      {"18446744073709551617 16#1_0000_0000_0000_0000_0001#",
       {"INTEGER_LITERAL 18446744073709551617", "INTEGER_LITERAL 1208925819614629174706177"},
       {}},
      {"0.000_000_000_000_000_000_001 12345678901234567890.5",
       {"REAL_LITERAL 1/1000000000000000000000", "REAL_LITERAL 24691357802469135781/2"},
       {}},
  };
  Check_Cases(Cases);
}

TEST_F(Scanner, StringAndCharacterLiterals) {
  // A doubled quote inside a string is one quote. A string that spells an operator, in any case
  // and with either delimiter, becomes an operator symbol named by the operator, while "andd" and
  // "++" stay strings. The bracket escape ["41"] gives A and ["0430"] gives code 430 hex; the
  // too-short ["4"] gives a blank and leaves its "]" as text.
  const std::vector<Case> Cases = {
      {"\"\"\"\" \"\" \"abc\"",
       {"STRING_LITERAL <\">", "STRING_LITERAL <>", "STRING_LITERAL <abc>"},
       {}},
      {"\"+\" \"and\" \"AND\" \"And\" %and% \"**\" \"/=\" \"Or\" \"xor\" \"abs\"",
       {"OPERATOR_SYMBOL Oadd", "OPERATOR_SYMBOL Oand", "OPERATOR_SYMBOL Oand",
        "OPERATOR_SYMBOL Oand", "OPERATOR_SYMBOL Oand", "OPERATOR_SYMBOL Oexpon",
        "OPERATOR_SYMBOL One", "OPERATOR_SYMBOL Oor", "OPERATOR_SYMBOL Oxor",
        "OPERATOR_SYMBOL Oabs"},
       {}},
      {"\"ab\" \"andd\" \"++\"",
       {"STRING_LITERAL <ab>", "STRING_LITERAL <andd>", "STRING_LITERAL <++>"},
       {}},
      {"%a\"b% %a%%b%",
       {"STRING_LITERAL <a\"b>", "STRING_LITERAL <a%b>"},
       {"1:3: quote not allowed in percent delimited string"}},
      {"X := 'ab';",
       {"IDENTIFIER x", "COLON_EQUAL", "STRING_LITERAL <ab>", "SEMICOLON"},
       {"1:6: strings are delimited by double quote character"}},
      {"X := abc\";\n",
       {"IDENTIFIER x", "COLON_EQUAL", "IDENTIFIER abc", "STRING_LITERAL <>", "SEMICOLON"},
       {"1:10: missing string quote"}},
      {"X := \"abc);\nY",
       {"IDENTIFIER x", "COLON_EQUAL", "STRING_LITERAL <abc>", "RIGHT_PAREN", "SEMICOLON",
        "IDENTIFIER y"},
       {"1:10: missing string quote"}},
      {"\"abc &  \nY",
       {"STRING_LITERAL <abc>", "AMPERSAND", "IDENTIFIER y"},
       {"1:5: missing string quote"}},
      {"\"abc'\n", {"STRING_LITERAL <abc>"}, {"1:5: incorrect string terminator character"}},
      {"\"a\tb\"", {"STRING_LITERAL <a{9}b>"}, {"1:3: horizontal tab not allowed in string"}},
      {"\"\xe9\"", {"STRING_LITERAL <{e9}>"}, {}},
      {"\"[\"41\"]\" \"[\"0430\"]\" \"[\"4\"]\"",
       {"STRING_LITERAL <A>", "STRING_LITERAL <{430}>", "STRING_LITERAL < ]>"},
       {"1:25: illegal character in wide character escape sequence"}},
      {"('\xe9')", {"LEFT_PAREN", "CHAR_LITERAL 233", "RIGHT_PAREN"}, {}},
      {"('[\"0430\"]')", {"LEFT_PAREN", "CHAR_LITERAL 1072", "RIGHT_PAREN"}, {}},
      {"('[\"41\"])",
       {"LEFT_PAREN", "CHAR_LITERAL 65", "RIGHT_PAREN"},
       {"1:9: missing apostrophe"}},
  };
  Check_Cases(Cases);
}

// Ada 83: the six words that Ada 95 added are identifiers; upper-half
// characters are reported in strings and illegal in character literals.
TEST_F(Scanner, Ada83Rules) {
  // -83 selects the Ada 83 rules for the rest of this test. The identifier is stored with each
  // upper-half character written as U and its two hex digits.
  Switch::Scan_Switch("-83");
  const std::vector<Case> Cases = {
      {"abstract aliased protected requeue tagged until abort",
       {"IDENTIFIER abstract", "IDENTIFIER aliased", "IDENTIFIER protected", "IDENTIFIER requeue",
        "IDENTIFIER tagged", "IDENTIFIER until", "ABORT"},
       {}},
      {"\"\xe9\" ('\xe9')",
       {"STRING_LITERAL <{e9}>", "LEFT_PAREN", "CHAR_LITERAL 233", "RIGHT_PAREN"},
       {"1:2: (Ada 83) upper half character not allowed", "1:7: illegal character"}},
      {"\xe9t\xe9", {"IDENTIFIER Ue9tUe9"}, {}},
  };
  Check_Cases(Cases);
}

TEST_F(Scanner, EveryReservedWordAndItsKind) {
  std::string Text;
  Strings Expected;
  // Token_Is_Reserved_Word marks the reserved words among all token kinds. Each one is written in
  // lower case from its image without "TOK_" and is expected back as that same image.
  for (int K = 0; K < Token_Kind_Count; K++)
    if (Token_Is_Reserved_Word[K]) {
      std::string Word(Token_Kind_Image[K].substr(4));
      for (char &C : Word)
        C = static_cast<char>(C - 'A' + 'a');
      Text += Word + ' ';
      Expected.push_back(std::string(Token_Kind_Image[K].substr(4)));
    }
  EXPECT_EQ(Expected.size(), 69u);
  EXPECT_EQ(Tokens_Of(Text), Expected);
  // A reserved word has no name and no node of its own.
  Start("begin");
  EXPECT_EQ(Current_Token, TOK_BEGIN);
  EXPECT_EQ(Current_Token_Name, No_Name);
  EXPECT_EQ(Previous_Token, NO_TOKEN);
  // The driver clears the name bytes between main files; starting the
  // scanner marks the words again.
  Namet::Reset_Name_Info();
  Start("begin");
  EXPECT_EQ(Current_Token, TOK_BEGIN);
}

TEST_F(Scanner, LineLengthsAndLineEnds) {
  struct Length_Case {
    const char *Title;
    bool Style;
    std::string Text;
    Strings Messages;
  };
  const std::string A200(200, 'a');
  const std::string A79(79, 'a');
  // The limit is 200 by default and 79 with -g, so 201 and 80 characters are reported at column 1
  // of the long line. A tab counts as one character.
  const std::vector<Length_Case> Cases = {
      {"200 accepted", false, A200 + "\n", {}},
      {"201 too long", false, A200 + "b\nX", {"1:1: this line is too long"}},
      {"a tab counts one", false, "\t" + A200.substr(1) + "\n", {}},
      {"79 accepted with -g", true, A79 + "\n", {}},
      {"80 too long with -g", true, A79 + "b\n", {"1:1: this line is too long"}},
      // The last line without a terminator is measured only when it ends in
      // a comment; a long line ending in a comment is reported once.
      {"last line, no comment", false, A200 + "b", {}},
      {"last line in a comment", false, "x --" + A200, {"1:1: this line is too long"}},
      {"comment then line end", false, "x --" + A200 + "\nX", {"1:1: this line is too long"}},
      {"second line", false, "X\n" + A200 + "b\n", {"2:1: this line is too long"}},
  };
  for (const Length_Case &C : Cases) {
    SCOPED_TRACE(C.Title);
    Errout::Initialize();
    // Both are reset for each case, the limit to 200 and the options to their defaults, so a -g
    // from one case does not carry into the next.
    Scn::Maximum_Line_Length = 200;
    Options::Initialize();
    if (C.Style) Style_Switch();
    Tokens_Of(C.Text);
    EXPECT_EQ(Chain(), C.Messages);
  }

  // VT and FF end no physical line; CR LF is one line end.
  Options::Initialize();
  Errout::Initialize();
  Source_File_Index X = Start("a\v\fb\r\nc\n\rd");
  Strings Places;
  for (; Current_Token != TOK_EOF; Scn::Scan())
    Places.push_back(Token_Text() + " " + std::to_string(Sinput::Get_Line_Number(Token_Location)) +
                     ":" + std::to_string(Token_Location - Line_Start_Location + 1));
  EXPECT_EQ(Places, (Strings{"IDENTIFIER a 1:1", "IDENTIFIER b 1:4", "IDENTIFIER c 2:1",
                             "IDENTIFIER d 3:1"}));
  EXPECT_EQ(Sinput::Last_Source_Line(X), 3);
}

TEST_F(Scanner, LineStartAndColumn) {
  // A follows two blanks, so it is at column 2. B follows a tab, which takes the column from 0 to
  // 8, and then two blanks, so it is at 8 + 2 = 10, while its line starts three characters before
  // it.
  Start("  A\n\t  B\n");
  EXPECT_EQ(Line_Start_Column, 2);
  EXPECT_EQ(Line_First_Non_Blank, Token_Location);
  Scn::Scan();
  EXPECT_EQ(Line_Start_Column, 10);
  EXPECT_EQ(Line_First_Non_Blank, Token_Location);
  EXPECT_EQ(Line_Start_Location, Token_Location - 3);
}

TEST_F(Scanner, DetermineTokenCasing) {
  // A single capital (X) and words such as A_B, Text_IO and tEXT give UNKNOWN. Digits do not
  // affect the casing, so x1 is lower case, and TEXT_IO is upper case.
  const std::pair<const char *, Casing::Casing_Kind> Cases[] = {
      {"begin", Casing::ALL_LOWER_CASE}, {"x1", Casing::ALL_LOWER_CASE},
      {"BEGIN", Casing::ALL_UPPER_CASE}, {"Text_Io", Casing::MIXED_CASE},
      {"Text_IO", Casing::UNKNOWN},      {"X", Casing::UNKNOWN},
      {"A_B", Casing::UNKNOWN},          {"TEXT_IO", Casing::ALL_UPPER_CASE},
      {"tEXT", Casing::UNKNOWN},
  };
  for (const auto &[Text, Expected] : Cases) {
    SCOPED_TRACE(Text);
    Start(Text);
    EXPECT_EQ(Scn::Determine_Token_Casing(), Expected);
  }
}

TEST_F(Scanner, ReservedWordAsIdentifier) {
  Start("begin begin\nbegin");
  // The reserved word at the current token becomes an identifier with its own name and an
  // N_IDENTIFIER node at the token's location.
  Scn::Scan_Reserved_Identifier(false);
  EXPECT_EQ(Current_Token, TOK_IDENTIFIER);
  EXPECT_EQ(Errout_Test::Text_Of(Current_Token_Name), "begin");
  EXPECT_EQ(Atree::Kind(Current_Token_Node), N_IDENTIFIER);
  EXPECT_EQ(Sinfo::Chars(Current_Token_Node), Current_Token_Name);
  EXPECT_EQ(Atree::Sloc(Current_Token_Node), Token_Location);
  Scn::Scan();
  Scn::Scan_Reserved_Identifier(false);
  Scn::Scan();
  Scn::Scan_Reserved_Identifier(true);
  EXPECT_EQ(Chain(), (Strings{"1:1: reserved word \"begin\" cannot be used as identifier",
                              "2:1: reserved word \"begin\" cannot be used as identifier"}));
  // Reported once per word and file.
  Errout::Initialize();
  Start("begin");
  Scn::Scan_Reserved_Identifier(false);
  EXPECT_EQ(Chain().size(), 1u);
}

TEST_F(Scanner, StartingOnAFile) {
  Scn::Scanned_Unit = No_Unit;
  // The default is cleared first, so the check below shows that the first token's node is marked
  // as from source despite the default.
  Atree::Set_Default_From_Source(false);
  Source_File_Index X = Start("  X");
  EXPECT_EQ(Scn::Scanned_Unit, Main_Unit);
  EXPECT_EQ(Sinput::Current_Source_File, X);
  EXPECT_EQ(Current_Token, TOK_IDENTIFIER);
  EXPECT_TRUE(Atree::From_Source(Current_Token_Node));
  EXPECT_EQ(Line_Start_Location, Sinput::Source_First(X));
  // Line_Start_Location is the first character of the file, and the token begins after the two
  // leading blanks.
  EXPECT_EQ(Token_Location, Sinput::Source_First(X) + 2);
}

// The scanner over a private text: a real value written in a buffer.
TEST_F(Scanner, PrivateText) {
  Start("X");
  const Sinput::Source_Buffer Saved = Sinput::Current_Source_Text;
  // The real literal 16#1.8#E1 is 1.5 × 16 = 24, and the character 26 after it ends the scan.
  const char Buffer[] = "?16#1.8#E1\x1a";
  Sinput::Current_Source_Text = {Buffer + 1, 1};
  Scan_Position = 1;
  Scn::Scan();
  EXPECT_EQ(Token_Text(), "REAL_LITERAL 24/1");
  // The file's buffer is put back, so later scanning reads the loaded text again.
  Sinput::Current_Source_Text = Saved;
}

// Ada 95 features are noted where the scanner recognises them: upper-half
// characters (once per string), wide characters, an upper-half letter in an
// identifier (the log keeps one use per place).
TEST_F(Scanner, FeatureUses) {
  Start("\"\xe9\xe9\" \"[\"41\"][\"42\"]\" \xe9");
  // Two scans make the identifier, the third token, current, so its letter has been noted too.
  Scn::Scan();
  Scn::Scan();
  std::vector<std::pair<Features::Ada_95_Feature, Source_Location>> Uses;
  // An entry equal to the one before it is skipped, so a use repeated at one place is counted
  // once.
  for (int32_t J = 1; J <= Features::Feature_List.Last(); J++)
    if (Uses.empty() || Uses.back() != std::make_pair(Features::Feature_List[J].Feature,
                                                      Features::Feature_List[J].Location))
      Uses.emplace_back(Features::Feature_List[J].Feature, Features::Feature_List[J].Location);
  // The first string is noted once, though it holds two upper-half characters.
  const std::vector<std::pair<Features::Ada_95_Feature, Source_Location>> Expected = {
      {Features::LATIN_1, 1},
      {Features::WIDE_CHARACTERS_AND_STRINGS, 6},
      {Features::LATIN_1, 20},
  };
  EXPECT_EQ(Uses, Expected);
}

// What this scanner does where the language leaves the choice open.
TEST_F(Scanner, OpenCases) {
  struct Open_Case {
    const char *Title;
    Options::Wide_Character_Method Method;
    std::string Text;
    Strings Tokens;
    Strings Messages;
  };
  // The name buffer holds 1024 characters, so an identifier of 1030 is cut to its first 1024 and
  // reported. In the next case, the upper-half character would be stored as three characters, as
  // Ue9 in the Ada 83 test. That does not fit after 1022, so the name stops before it.
  const std::string Long(1030, 'a');
  const std::vector<Open_Case> Cases = {
      {"identifier longer than the name buffer",
       Options::WIDE_NONE,
       Long + " b",
       {"IDENTIFIER " + Long.substr(0, 1024), "IDENTIFIER b"},
       {"1:1: identifier too long"}},
      {"encoded character past the name buffer",
       Options::WIDE_NONE,
       Long.substr(0, 1022) + "\xe9 b",
       {"IDENTIFIER " + Long.substr(0, 1022), "IDENTIFIER b"},
       {"1:1: identifier too long"}},
      {"end of file in a string",
       Options::WIDE_NONE,
       "X := \"abc",
       {"IDENTIFIER x", "COLON_EQUAL", "STRING_LITERAL <abc>"},
       {"1:10: missing string quote"}},
      {"line end after an apostrophe",
       Options::WIDE_NONE,
       "('\n'",
       {"LEFT_PAREN", "STRING_LITERAL <>", "APOSTROPHE"},
       {"1:2: strings are delimited by double quote character", "1:3: missing string quote"}},
      {"end of file after an apostrophe",
       Options::WIDE_NONE,
       "('",
       {"LEFT_PAREN", "STRING_LITERAL <>"},
       {"1:2: strings are delimited by double quote character", "1:3: missing string quote"}},
      {"bracket sequence cut by a line end",
       Options::WIDE_NONE,
       "\"[\"4\nb",
       {"STRING_LITERAL < >", "IDENTIFIER b"},
       {"1:5: illegal character in wide character escape sequence", "1:5: missing string quote"}},
      {"two-byte sequence cut by a line end in a string",
       Options::WIDE_UPPER,
       "\"x\xa4\nb",
       {"STRING_LITERAL <x >", "IDENTIFIER b"},
       {"1:4: illegal character in wide character escape sequence", "1:4: missing string quote"}},
      {"two-byte sequence cut by a line end in an identifier",
       Options::WIDE_UPPER,
       "x\xe9\nb",
       {"IDENTIFIER x", "IDENTIFIER b"},
       {"1:2: wide character not allowed in identifier",
        "1:3: illegal character in wide character escape sequence"}},
      {"two-byte sequence cut by the end of file",
       Options::WIDE_UPPER,
       "x\xe9",
       {"IDENTIFIER x"},
       {"1:2: wide character not allowed in identifier",
        "1:3: illegal character in wide character escape sequence"}},
      {"wide character literal that fails to decode",
       Options::WIDE_HEX,
       "('\x1b"
       "04G')",
       {"LEFT_PAREN", "CHAR_LITERAL 32", "RIGHT_PAREN"},
       {"1:6: illegal character in wide character escape sequence"}},
  };
  for (const Open_Case &C : Cases) {
    SCOPED_TRACE(C.Title);
    Errout::Initialize();
    Options::Wide_Character_Method_Setting = C.Method;
    // The upper-half encoding is on only with WIDE_UPPER, so the two settings agree in every case.
    Options::Upper_Half_Encoding = C.Method == Options::WIDE_UPPER;
    EXPECT_EQ(Tokens_Of(C.Text), C.Tokens);
    EXPECT_EQ(Chain(), C.Messages);
  }
  // The line cut into keeps its end: b stands on line 2.
  Options::Wide_Character_Method_Setting = Options::WIDE_UPPER;
  Options::Upper_Half_Encoding = true;
  Start("x\xe9\nb");
  Scn::Scan();
  EXPECT_EQ(Sinput::Get_Line_Number(Token_Location), 2);
}

// An integer literal is never built beyond 100 000 decimal digits; below
// that every value is exact.
TEST_F(Scanner, EnormousIntegerLiterals) {
  // A literal whose digits would pass 100 000 is reported and given the value 0. A zero mantissa
  // stays 0 whatever the exponent, with no message. 1E100000 has 100 001 digits and is too large.
  const std::vector<Case> Cases = {
      {"1E999999999", {"INTEGER_LITERAL 0"}, {"1:1: integer literal too large"}},
      {"16#1#E999999999", {"INTEGER_LITERAL 0"}, {"1:1: integer literal too large"}},
      {"1E99999999999999999999999", {"INTEGER_LITERAL 0"}, {"1:1: integer literal too large"}},
      {"0E999999999 16#0#E99999999999", {"INTEGER_LITERAL 0", "INTEGER_LITERAL 0"}, {}},
      {"1E100000", {"INTEGER_LITERAL 0"}, {"1:1: integer literal too large"}},
  };
  Check_Cases(Cases);

  // Exactly 100 000 digits: kept, with its value.
  Errout::Initialize();
  // 9E99999 is 9 followed by 99 999 zeros, exactly 100 000 digits, and the scan goes on to X.
  Start("9E99999 X");
  const Uint Big = Sinfo::Intval(Current_Token_Node);
  const Uint Expected =
      Uintp::Multiply(Uintp::Uint_9, Uintp::Power(Uintp::Uint_10, Uintp::From_Int(99999)));
  EXPECT_TRUE(Uintp::Eq(Big, Expected));
  Scn::Scan();
  EXPECT_EQ(Token_Text(), "IDENTIFIER x");
  EXPECT_EQ(Chain(), Strings{});

  // Written out in full: 100 000 nines are kept, a one and 100 000 zeros
  // are too large.
  Start(std::string(100000, '9'));
  // 100 000 nines equal 10**100000 − 1, so adding one gives the power.
  EXPECT_TRUE(Uintp::Eq(Uintp::Add_Uint_Int(Sinfo::Intval(Current_Token_Node), 1),
                        Uintp::Power(Uintp::Uint_10, Uintp::From_Int(100000))));
  EXPECT_EQ(Chain(), Strings{});
  Start("1" + std::string(100000, '0'));
  EXPECT_TRUE(Uintp::Eq(Sinfo::Intval(Current_Token_Node), Uintp::Uint_0));
  EXPECT_EQ(Chain(), Strings{"1:1: integer literal too large"});

  // A real literal keeps its exponent as it is written.
  Errout::Initialize();
  Start("1.5E999999999");
  const Ureal R = Sinfo::Realval(Current_Token_Node);
  EXPECT_TRUE(Uintp::Eq(Urealp::Numerator(R), Uintp::Uint_15));
  // 1.5E999999999 is kept as 15 with base 10 and denominator −999999998, that is 15 ×
  // 10**999999998. Moving the one fraction digit into the numerator takes one off the written
  // exponent.
  EXPECT_TRUE(Uintp::Eq(Urealp::Denominator(R), Uintp::From_Int(-999999998)));
  EXPECT_EQ(Urealp::Base(R), 10);
  EXPECT_EQ(Chain(), Strings{});
}

// Any text scans to an end-of-file character without reading outside the
// text, whatever the wide-character encoding and the style checks: short
// random texts over the characters that start or end tokens.
TEST_F(Scanner, ArbitraryTextScansToItsEnd) {
  // The alphabet mixes delimiters, digits, letters, control characters and upper-half bytes, so
  // random texts hit the starts and ends of tokens.
  const std::string Alphabet =
      std::string("\"'[]#:._Ee09aZ -%;()&|!<>=\t\n\r\v\x1a\x1b") + "\xa4\xe9\x8e\x82" + "Ff1";
  uint32_t Seed = 2024;
  // A fixed seed with a linear congruential step makes every run scan the same 1200 texts.
  auto Next = [&Seed] { return (Seed = Seed * 1103515245u + 12345u) >> 16; };
  const char Methods[] = "nhuseb";
  // Odd rounds add the style switch, rounds leaving 2 after division by 5 add -iw, and the -j
  // letter cycles through six methods.
  for (int Round = 0; Round < 1200; Round++) {
    Errout::Initialize();
    Options::Initialize();
    if (Round % 2 == 1) Style_Switch();
    if (Round % 5 == 2) Switch::Scan_Switch("-iw");
    Switch::Scan_Switch(std::string("-j") + Methods[Round % 6]);
    Character_Sets::Initialize();
    std::string Text;
    // Lengths run from 0 to 39, so a text may also be empty.
    const uint32_t Length = Next() % 40;
    for (uint32_t J = 0; J < Length; J++)
      Text += Alphabet[Next() % Alphabet.size()];
    SCOPED_TRACE(testing::PrintToString(Text));
    Tokens_Of(Text);
    // Scanning to the end leaves Scan_Position on the character 26 that closes the buffer.
    EXPECT_EQ(Sinput::Current_Source_Text[Scan_Position], '\x1a');
  }
}
