// The scanner's main loop: blanks, line ends, comments, delimiters,
// identifiers and reserved words. The literals are in scn_literals.cpp.
#include "source/scn.h"

#include "driver/options.h"
#include "names/namet.h"
#include "names/snames.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "driver/features.h"
#include "source/scn_internal.h"
#include "source/sinput.h"
#include "source/style_checks.h"
#include "tree/atree.h"
#include "tree/node_constructors.h"

#include "source/wide_chars.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Scn {

using namespace Tokens;
using namespace Scn::Internal;

// Set again by each Initialize_Scanner call, before the first token of the file is scanned, so
// that messages on that token already belong to the unit.
Unit_Number Scanned_Unit = No_Unit;
// Initialize_Scanner replaces this with Style_Checks::Line_Length_Limit() when style checks are
// active. The value then stays in force for every later file, because nothing resets it.
int32_t Maximum_Line_Length = 200;
// Indexed by token kind. Initialize_Scanner clears it after scanning the first token, so the
// once-per-word rule of Scan_Reserved_Identifier starts afresh with each file.
bool Reserved_Word_Reported[Token_Kind_Count];

namespace {

// The preset name of each reserved word, whose name byte holds its kind.
struct Reserved_Word {
  // Stored as the name byte of Name, so Scan_Identifier can tell a reserved word from an
  // identifier after a single names-table lookup.
  Token_Kind Kind;
  Name_Id Name;
};
// Initialize_Scanner writes each Kind into the name byte of its Name. Any other name keeps byte 0,
// which Scan_Identifier reads as an ordinary identifier.
constexpr Reserved_Word Reserved_Words[] = {
    {TOK_MOD, Snames::Name_Mod},
    {TOK_REM, Snames::Name_Rem},
    {TOK_NEW, Snames::Name_New},
    {TOK_ABS, Snames::Name_Abs},
    {TOK_OTHERS, Snames::Name_Others},
    {TOK_NULL, Snames::Name_Null},
    {TOK_DELTA, Snames::Name_Delta},
    {TOK_DIGITS, Snames::Name_Digits},
    {TOK_RANGE, Snames::Name_Range},
    {TOK_AND, Snames::Name_And},
    {TOK_OR, Snames::Name_Or},
    {TOK_XOR, Snames::Name_Xor},
    {TOK_IN, Snames::Name_In},
    {TOK_NOT, Snames::Name_Not},
    {TOK_ABSTRACT, Snames::Name_Abstract},
    {TOK_ACCESS, Snames::Name_Access},
    {TOK_ALIASED, Snames::Name_Aliased},
    {TOK_ALL, Snames::Name_All},
    {TOK_ARRAY, Snames::Name_Array},
    {TOK_AT, Snames::Name_At},
    {TOK_BODY, Snames::Name_Body},
    {TOK_CONSTANT, Snames::Name_Constant},
    {TOK_DO, Snames::Name_Do},
    {TOK_IS, Snames::Name_Is},
    {TOK_LIMITED, Snames::Name_Limited},
    {TOK_OF, Snames::Name_Of},
    {TOK_OUT, Snames::Name_Out},
    {TOK_RECORD, Snames::Name_Record},
    {TOK_RENAMES, Snames::Name_Renames},
    {TOK_REVERSE, Snames::Name_Reverse},
    {TOK_TAGGED, Snames::Name_Tagged},
    {TOK_THEN, Snames::Name_Then},
    {TOK_ABORT, Snames::Name_Abort},
    {TOK_ACCEPT, Snames::Name_Accept},
    {TOK_CASE, Snames::Name_Case},
    {TOK_DELAY, Snames::Name_Delay},
    {TOK_ELSE, Snames::Name_Else},
    {TOK_ELSIF, Snames::Name_Elsif},
    {TOK_END, Snames::Name_End},
    {TOK_EXCEPTION, Snames::Name_Exception},
    {TOK_EXIT, Snames::Name_Exit},
    {TOK_GOTO, Snames::Name_Goto},
    {TOK_IF, Snames::Name_If},
    {TOK_PRAGMA, Snames::Name_Pragma},
    {TOK_RAISE, Snames::Name_Raise},
    {TOK_REQUEUE, Snames::Name_Requeue},
    {TOK_RETURN, Snames::Name_Return},
    {TOK_SELECT, Snames::Name_Select},
    {TOK_TERMINATE, Snames::Name_Terminate},
    {TOK_UNTIL, Snames::Name_Until},
    {TOK_WHEN, Snames::Name_When},
    {TOK_BEGIN, Snames::Name_Begin},
    {TOK_DECLARE, Snames::Name_Declare},
    {TOK_FOR, Snames::Name_For},
    {TOK_LOOP, Snames::Name_Loop},
    {TOK_WHILE, Snames::Name_While},
    {TOK_ENTRY, Snames::Name_Entry},
    {TOK_PROTECTED, Snames::Name_Protected},
    {TOK_TASK, Snames::Name_Task},
    {TOK_TYPE, Snames::Name_Type},
    {TOK_SUBTYPE, Snames::Name_Subtype},
    {TOK_USE, Snames::Name_Use},
    {TOK_FUNCTION, Snames::Name_Function},
    {TOK_GENERIC, Snames::Name_Generic},
    {TOK_PACKAGE, Snames::Name_Package},
    {TOK_PROCEDURE, Snames::Name_Procedure},
    {TOK_PRIVATE, Snames::Name_Private},
    {TOK_WITH, Snames::Name_With},
    {TOK_SEPARATE, Snames::Name_Separate},
};
// Guards the table's length, so an entry added or dropped by mistake stops compilation.
static_assert(std::size(Reserved_Words) == 69);

// The reserved words that Ada 83 does not have: identifiers under -83.
constexpr bool Is_Ada_95_Word(uint8_t Kind) {
  // Checked against the name byte in Scan_Identifier. When Ada_95_Mode is off, these six words
  // come back as TOK_IDENTIFIER with an N_IDENTIFIER node.
  return Kind == TOK_ABSTRACT || Kind == TOK_ALIASED || Kind == TOK_PROTECTED ||
         Kind == TOK_REQUEUE || Kind == TOK_TAGGED || Kind == TOK_UNTIL;
}

// The reserved words that are also attribute names.
constexpr bool Is_Attribute_Word(uint8_t Kind) {
  // Exempts these words from the keyword-casing report when they follow an apostrophe, so the
  // capital in X'Range is not flagged.
  return Kind == TOK_ACCESS || Kind == TOK_DELTA || Kind == TOK_DIGITS || Kind == TOK_RANGE;
}

// For the characters that form most of every identifier (letters and
// digits), the character as stored in a name; 0 for every other character.
constexpr auto Simple_Name_Char = [] {
  // Value-initialised, so every byte not set below maps to 0; '_', upper-half bytes and ESC end a
  // simple run. Examples: 'Q' gives 'q', '7' gives '7', '_' gives 0.
  std::array<char, 256> T{};
  for (int C = 'a'; C <= 'z'; C++)
    T[C] = static_cast<char>(C);
  for (int C = 'A'; C <= 'Z'; C++)
    T[C] = static_cast<char>(C - 'A' + 'a');
  for (int C = '0'; C <= '9'; C++)
    T[C] = static_cast<char>(C);
  return T;
}();

inline bool Style() { return Options::Style_Checks_Active; }

// Posted at the start of the line, not at the column where the limit was passed.
void Report_Long_Line() { Errout::Post_Message("this line is too long", Line_Start_Location); }

void Check_Line_Length() {
  // Example: a line starting at location 1000 with Scan_Position at 1201 measures 201, which
  // passes the default 200. It is checked at line ends and after comments.
  if (Scan_Position - Line_Start_Location > Maximum_Line_Length) Report_Long_Line();
}

// True when the character after Scan_Position is C (Scan_Position then moves
// past both), or a blank and then C ("no space allowed here" at the blank,
// and Scan_Position moves past all three).
bool Match_Second_Character(char C) {
  // Example with "/ =": the blank is at +1 and '=' at +2. The message is posted at the blank,
  // Scan_Position ends three past the '/', and the caller makes TOK_NOT_EQUAL.
  if (Ch(Scan_Position + 1) == C) {
    Scan_Position += 2;
    return true;
  }
  if (Ch(Scan_Position + 1) == ' ' && Ch(Scan_Position + 2) == C) {
    Scan_Position++;
    Errout::Post_Message_At_Scan_Pointer("no space allowed here");
    Scan_Position += 2;
    return true;
  }
  return false;
}

// Keeps the name being built in Name_Buffer across a message, whose
// posting uses that buffer.
class Name_Keeper {
public:
  // Name_Buffer is 1-based, hence the copy from index 1. Text has room for Name_Buffer_Max
  // characters, so any Length fits.
  Name_Keeper() : Length(Namet::Name_Length) {
    std::memcpy(Text, &Namet::Name_Buffer[1], static_cast<size_t>(Length));
  }
  // Restores the saved text and length on every exit, including an exception thrown by the guarded
  // call.
  ~Name_Keeper() { Namet::Set_Name_Buffer(std::string_view(Text, static_cast<size_t>(Length))); }
  Name_Keeper(const Name_Keeper &) = delete;
  Name_Keeper &operator=(const Name_Keeper &) = delete;

private:
  char Text[Namet::Name_Buffer_Max];
  int32_t Length;
};

void Post_In_Identifier(std::string_view Template) {
  Name_Keeper Keep;
  Errout::Post_Message_At_Scan_Pointer(Template);
}

void Report_Double_Underline_In_Identifier() {
  Name_Keeper Keep;
  Report_Double_Underline();
}

// Appends to the name being built; once the name no longer fits in
// Name_Buffer the rest of the identifier is scanned but not stored.
struct Name_Builder {
  // Once set, every later add is ignored. The rest of the identifier is still stepped over, and
  // Scan_Identifier posts the message after Find_Name.
  bool Too_Long = false;

  // The characters Start .. Stop - 1, letters and digits only.
  void Add_Simple_Run(Source_Location Start, Source_Location Stop) {
    // The run is lowered into this local chunk 128 characters at a time, and each chunk goes to
    // Namet in one call.
    char Run[128];
    while (Start < Stop && !Too_Long) {
      int32_t Count = std::min<int32_t>(Stop - Start, sizeof Run);
      // When the run does not fit, only the room left is filled. Example: 4 free places and a run
      // of 10 store 4 characters and set Too_Long, which also ends the loop.
      if (!Namet::Name_Buffer_Has_Room(Count)) {
        Count = Namet::Name_Buffer_Max - Namet::Name_Length;
        Too_Long = true;
      }
      const Sinput::Source_Buffer &Text = Sinput::Current_Source_Text;
      for (int32_t J = 0; J < Count; J++)
        Run[J] = Simple_Name_Char[Code_Of(Text[Start + J])];
      Namet::Add_Str_To_Name_Buffer(std::string_view(Run, static_cast<size_t>(Count)));
      Start += Count;
    }
  }

  void Add_Char(char C) {
    if (Too_Long) return;
    if (Namet::Name_Buffer_Has_Room(1))
      Namet::Add_Char_To_Name_Buffer(C);
    else
      Too_Long = true;
  }

  // One encoded character can take several buffer places. Overflow is signalled by an exception
  // rather than a room check, and it is turned into Too_Long.
  void Add_Encoded(Character_Code C) {
    if (Too_Long) return;
    try {
      Namet::Store_Encoded_Character(C);
    } catch (const Namet::Name_Buffer_Overflow &) {
      Too_Long = true;
    }
  }
};

// The identifier whose first character is at Scan_Position, its name
// started in Name_Buffer (empty, or the underline it began with). Ends
// with the identifier, or the reserved word, as the current token.
void Scan_Identifier(Name_Builder &Name) {
  // Each pass takes a run of letters and digits, then at most one other identifier character. The
  // loop ends at the first character the character set does not accept.
  for (;;) {
    const Source_Location Run_Start = Scan_Position;
    while (Simple_Name_Char[Code_Of(Ch(Scan_Position))] != 0)
      Scan_Position++;
    if (Scan_Position > Run_Start) Name.Add_Simple_Run(Run_Start, Scan_Position);

    const char C = Ch(Scan_Position);
    if (!Character_Sets::Is_Identifier_Char(C)) break;

    // Example "A__B": the first '_' is stored and Scan_Position moves to the second, which is
    // reported. The next pass finds no run, stores that '_' and moves to 'B', so the name is
    // "a__b".
    if (C == '_') {
      Name.Add_Char('_');
      if (Character_Sets::Is_Identifier_Char(Ch(Scan_Position + 1))) {
        Scan_Position++;
        // The second underline is stored by the next pass, like the first.
        if (Ch(Scan_Position) == '_') Report_Double_Underline_In_Identifier();
      } else {
        // The underline is still stored and stepped over. The next pass then sees the
        // non-identifier character and ends the identifier.
        Post_In_Identifier("identifier cannot end with underline");
        Scan_Position++;
      }
    } else if (Code_Of(C) >= 128 && !Options::Upper_Half_Encoding) {
      Features::Note_Feature(Features::LATIN_1, Scan_Position);
      Name.Add_Encoded(Code_Of(Character_Sets::Fold_Lower(C)));
      Scan_Position++;
    } else {
      // ESC, '[', or the first byte of an upper-half encoding.
      if (Options::Identifier_Char_Set != 'w')
        Post_In_Identifier("wide character not allowed in identifier");
      // The sequence is decoded even after the message, so the identifier's extent stays right.
      Features::Note_Feature(Features::WIDE_CHARACTERS_AND_STRINGS, Scan_Position);
      Character_Code Code;
      bool Decoded;
      {
        // Scan_Wide_Character may post a message, which uses Name_Buffer; the keeper restores the
        // name built so far.
        Name_Keeper Keep; // across the message of a malformed sequence
        Decoded = Scan_Wide_Character(Code);
      }
      // On failure nothing is stored. Scan_Position has already been moved by Scan_Wide_Character,
      // past the bad character or onto a line end.
      if (Decoded) Name.Add_Encoded(Code);
    }
  }

  Current_Token_Name = Namet::Find_Name();
  if (Name.Too_Long) Errout::Post_Message("identifier too long", Token_Location);
  const uint8_t Byte = Namet::Get_Name_Byte(Current_Token_Name);
  // A name byte of 0 means an ordinary identifier. Without Ada_95_Mode, an Ada 95 word is treated
  // the same way.
  if (Byte == 0 || (!Options::Ada_95_Mode && Is_Ada_95_Word(Byte))) {
    Current_Token = TOK_IDENTIFIER;
    Current_Token_Node = Node_Constructors::Make_Identifier(Token_Location, Current_Token_Name);
    return;
  }
  Current_Token = static_cast<Token_Kind>(Byte);
  // The first character of a reserved word is a letter, so a code at most 'Z' means a capital. A
  // capital is reported, except for an attribute word right after an apostrophe.
  if (Style() && Code_Of(Ch(Token_Location)) <= 'Z' &&
      !(Previous_Token == TOK_APOSTROPHE && Is_Attribute_Word(Byte)))
    Style_Checks::Report_Keyword_Casing();
  // A reserved-word token carries no name. The name found above is dropped, and
  // Scan_Reserved_Identifier rebuilds it if the parser wants an identifier.
  Current_Token_Name = No_Name;
}

void Start_Identifier() {
  // A fresh name each time; the '_' case of Scan instead starts the buffer with the underline.
  Namet::Set_Name_Length(0);
  Name_Builder Name;
  Scan_Identifier(Name);
}

// A comment, with Scan_Position on its first '-'; stops before the line
// terminator or the end of file that ends it.
void Skip_Comment() {
  // Runs before the "--" is stepped over, while Scan_Position is still on the comment's first
  // character.
  if (Style()) Style_Checks::Check_Comment_Layout();
  Scan_Position += 2;
  for (;;) {
    const Sinput::Source_Buffer Text = Sinput::Current_Source_Text;
    Source_Location P = Scan_Position;
    uint8_t C;
    // Graphic and upper-half characters, the bulk of every comment.
    while ((C = Code_Of(Text[P])) >= 32 && C != 127)
      P++;
    Scan_Position = P;
    if (C == ESC) {
      Scan_Position++;
    } else if (C == '\t') {
      if (Style()) Style_Checks::Report_Horizontal_Tab();
      Scan_Position++;
    } else if (Is_Line_Terminator(static_cast<char>(C)) || C == EOF_Char) {
      // The terminator or end of file is left for Scan, which records the line end or returns
      // TOK_EOF.
      break;
    } else {
      // Report_Illegal_Character moves past the character, so the loop goes on with the rest of
      // the comment.
      Report_Illegal_Character();
    }
  }
  Check_Line_Length();
}

// The line terminator at Scan_Position.
void Scan_Line_End() {
  // The length is checked before Skip_Line_End moves Scan_Position off the line being measured.
  Check_Line_Length();
  if (Style()) Style_Checks::Check_Trailing_Blanks();
  bool Physical;
  Scan_Position = Sinput::Skip_Line_End(Scan_Position, Physical);
  // Line-start state is reset only on a physical line end, as reported by Skip_Line_End.
  if (Physical) {
    Line_Start_Location = Scan_Position;
    Line_Start_Column = Skip_Leading_Blanks();
    Line_First_Non_Blank = Scan_Position;
  }
}

// Sets the current token to the delimiter Kind, Scan_Position being past it.
inline void Delimiter(Token_Kind Kind) { Current_Token = Kind; }

// For one-character delimiters: steps past the character before setting the kind.
inline void Delimiter_1(Token_Kind Kind) {
  Scan_Position++;
  Current_Token = Kind;
}

} // namespace

// --- Shared with the literal scanners -----------------------------------------------

namespace Internal {

bool At_End_Of_Text(Source_Location P) {
  // A private text has no file whose text it matches, so any character 26 in it counts as its end.
  // In a file's own text, only the one at Source_Last does.
  if (Ch(P) != EOF_Char) return false;
  const Source_File_Index X = Sinput::Current_Source_File;
  const Sinput::Source_Buffer &Text = Sinput::Current_Source_Text;
  if (X == No_Source_File || Text.First_Char != Sinput::Source_File[X].Text_Start ||
      Text.First != Sinput::Source_First(X))
    return true;
  return P == Sinput::Source_Last(X);
}

// Advancing one character keeps Scan's loop from seeing the same bad byte again.
void Report_Illegal_Character() {
  Errout::Post_Message_At_Scan_Pointer("illegal character");
  Scan_Position++;
}

void Report_Illegal_Wide_Character() {
  Errout::Post_Message_At_Scan_Pointer("illegal character in wide character escape sequence");
  Scan_Position++;
}

void Report_Double_Underline() {
  Errout::Post_Message_At_Scan_Pointer("two consecutive underlines not permitted");
}

bool Scan_Wide_Character(Character_Code &Code) {
  const Source_Location Start = Scan_Position;
  // Decoding works on a copy, so the end point can be pulled back before Scan_Position is set.
  Source_Location P = Scan_Position;
  bool Error;
  Wide_Chars::Scan_Wide(Sinput::Current_Source_Text, P, Code, Error);
  // A two-byte encoding takes whatever byte follows its first one: a line
  // terminator or the end of the file taken so is not part of the sequence.
  if (!Error)
    for (Source_Location Q = Start + 1; Q < P; Q++)
      if (Is_Line_Terminator(Ch(Q)) || Ch(Q) == EOF_Char) {
        P = Q;
        Error = true;
        break;
      }
  Scan_Position = P;
  if (!Error) return true;
  // A line end or the end of file must not be stepped over, so only the message is posted there.
  // Any other bad character is reported and passed.
  if (Is_Line_Terminator(Ch(P)) || Ch(P) == EOF_Char)
    Errout::Post_Message_At_Scan_Pointer("illegal character in wide character escape sequence");
  else
    Report_Illegal_Wide_Character();
  return false;
}

} // namespace Internal

// --- Interface ------------------------------------------------------------------------

Column_Number Skip_Leading_Blanks() {
  int32_t Column = 0;
  for (;;) {
    const char C = Ch(Scan_Position);
    if (C == ' ') {
      Column++;
    } else if (C == '\t') {
      if (Style()) Style_Checks::Report_Horizontal_Tab();
      // A tab moves to the next multiple of 8. Example: column 3 gives 3 / 8 * 8 + 8 = 8, and
      // column 8 gives 16.
      Column = Column / 8 * 8 + 8;
    } else {
      break;
    }
    Scan_Position++;
  }
  return Sinput::Saturate_Column(Column);
}

void Initialize_Scanner(Unit_Number Unit, Source_File_Index Index) {
  // Repeated on every call; it writes the same bytes each time, so calling it for several files is
  // harmless.
  for (const Reserved_Word &W : Reserved_Words)
    Namet::Set_Name_Byte(W.Name, W.Kind);

  Sinput::Current_Source_File = Index;
  Sinput::Current_Source_Text = Sinput::Source_Text(Index);
  Scanned_Unit = Unit;

  Scan_Position = Sinput::Source_First(Index);
  Current_Token = NO_TOKEN;
  Token_Location = Scan_Position;
  Line_Start_Location = Scan_Position;
  Current_Token_Node = Empty;
  Current_Token_Name = No_Name;

  Line_Start_Column = Skip_Leading_Blanks();
  Line_First_Non_Blank = Scan_Position;

  if (Style()) Maximum_Line_Length = Style_Checks::Line_Length_Limit();

  // Must come before Scan(), so the node of the first token is already marked as coming from the
  // source.
  Atree::Set_Default_From_Source(true);
  Scan();
  // Cleared after the first token, so the record for the new file starts empty.
  std::memset(Reserved_Word_Reported, 0, sizeof Reserved_Word_Reported);
}

void Scan() {
  // Saved before scanning; the apostrophe case decides between a tick and a character literal from
  // Previous_Token.
  Previous_Token = Current_Token;
  Previous_Token_Location = Token_Location;
  // Delimiters never set a name, so their tokens keep Error_Name.
  Current_Token_Name = Error_Name;

  for (;;) {
    // Blanks are skipped here before Token_Location is set, so a token's location is its first
    // non-blank character.
    while (Ch(Scan_Position) == ' ')
      Scan_Position++;
    Token_Location = Scan_Position;
    const char C = Ch(Scan_Position);

    switch (Code_Of(C)) {
    case ' ':
      Scan_Position++;
      continue;

    case '\t':
      if (Style()) Style_Checks::Report_Horizontal_Tab();
      Scan_Position++;
      continue;

    // Line feed, vertical tab, form feed and carriage return: the same set as Is_Line_Terminator.
    case 10:
    case 11:
    case 12:
    case 13:
      Scan_Line_End();
      continue;

    case EOF_Char:
      // Scan_Position is not advanced, so every later call returns TOK_EOF again.
      Current_Token = TOK_EOF;
      return;

    case ESC:
      // ESC begins an identifier only when the character set counts it as an identifier character.
      if (Character_Sets::Is_Identifier_Char(C)) {
        Start_Identifier();
        return;
      }
      Report_Illegal_Wide_Character();
      continue;

    case '!':
      if (Ch(Scan_Position + 1) == '=') {
        // The token becomes TOK_NOT_EQUAL, so parsing goes on as if "/=" had been written.
        Errout::Post_Message_At_Scan_Pointer("'!= should be /=");
        Scan_Position += 2;
        Delimiter(TOK_NOT_EQUAL);
      } else {
        Delimiter_1(TOK_VERTICAL_BAR);
      }
      return;

    case '"':
    // Scan_String_Literal takes the delimiter from the text, so a '%' string must also end with
    // '%'.
    case '%':
      Scan_String_Literal();
      return;

    case '&':
      if (Ch(Scan_Position + 1) == '&') {
        // Recovery treats "&&" as the word "and", giving TOK_AND.
        Errout::Post_Message_At_Scan_Pointer("'&'& should be `AND THEN`");
        Scan_Position += 2;
        Delimiter(TOK_AND);
      } else {
        Delimiter_1(TOK_AMPERSAND);
      }
      return;

    case '\'':
      Scan_Position++;
      // After a name or a literal the apostrophe is a tick; elsewhere it
      // opens a character literal.
      if (Previous_Token == TOK_IDENTIFIER || Previous_Token == TOK_RIGHT_PAREN ||
          Previous_Token == TOK_ALL || Previous_Token <= TOK_OPERATOR_SYMBOL) {
        Delimiter(TOK_APOSTROPHE);
      } else {
        Scan_Character_Literal();
      }
      return;

    case '(':
      Delimiter_1(TOK_LEFT_PAREN);
      if (Style()) Style_Checks::Check_Left_Paren_Spacing();
      return;

    case ')':
      Delimiter_1(TOK_RIGHT_PAREN);
      if (Style()) Style_Checks::Check_Right_Paren_Spacing();
      return;

    case '*':
      if (Ch(Scan_Position + 1) == '*') {
        Scan_Position += 2;
        Delimiter(TOK_DOUBLE_ASTERISK);
      } else {
        Delimiter_1(TOK_ASTERISK);
      }
      return;

    case '+':
      Delimiter_1(TOK_PLUS);
      return;

    case ',':
      Delimiter_1(TOK_COMMA);
      if (Style()) Style_Checks::Check_Comma_Spacing();
      return;

    case '-':
      if (Ch(Scan_Position + 1) == '>') {
        // "->" is reported but read as "=>", so parsing goes on.
        Errout::Post_Message_At_Scan_Pointer("invalid token");
        Scan_Position += 2;
        Delimiter(TOK_ARROW);
        return;
      }
      if (Ch(Scan_Position + 1) == '-') {
        // Skip_Comment stops before the line end, and the loop continues to find the next real
        // token.
        Skip_Comment();
        continue;
      }
      Delimiter_1(TOK_MINUS);
      return;

    case '.':
      if (Ch(Scan_Position + 1) == '.') {
        Scan_Position += 2;
        Delimiter(TOK_DOT_DOT);
        if (Style()) Style_Checks::Check_Range_Dots_Spacing();
        return;
      }
      // Example ".5": the message is posted, the point is skipped, and the next pass scans 5 as an
      // integer literal.
      if (Is_Digit(Ch(Scan_Position + 1))) {
        Errout::Post_Message_At_Scan_Pointer("numeric literal cannot start with point");
        Scan_Position++;
        continue;
      }
      Delimiter_1(TOK_DOT);
      return;

    case '/':
      if (Match_Second_Character('='))
        Delimiter(TOK_NOT_EQUAL);
      else
        Delimiter_1(TOK_SLASH);
      return;

    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      Scan_Numeric_Literal();
      // Example "12abc": the literal 12 is kept and the message posted. "abc" becomes the next
      // token.
      if (Character_Sets::Is_Identifier_Char(Ch(Scan_Position)))
        Errout::Post_Message_At_Scan_Pointer("delimiter required between literal and identifier");
      return;

    case ':':
      if (Match_Second_Character('=')) {
        Delimiter(TOK_COLON_EQUAL);
        if (Style()) Style_Checks::Check_Assignment_Spacing();
      } else if (Ch(Scan_Position + 1) == '-' && Ch(Scan_Position + 2) != '-') {
        // Posted at the colon, since Scan_Position has not moved yet.
        Errout::Post_Message(":- should be :=", Scan_Position);
        Scan_Position += 2;
        Delimiter(TOK_COLON_EQUAL);
      } else {
        Delimiter_1(TOK_COLON);
        if (Style()) Style_Checks::Check_Colon_Spacing();
      }
      return;

    case ';':
      Delimiter_1(TOK_SEMICOLON);
      if (Style()) Style_Checks::Check_Semicolon_Spacing();
      return;

    case '<':
      // Through Match_Second_Character, the spaced forms "< =", "< >" and "< <" are accepted too,
      // with a message.
      if (Match_Second_Character('=')) {
        Delimiter(TOK_LESS_EQUAL);
      } else if (Match_Second_Character('>')) {
        Delimiter(TOK_BOX);
        if (Style()) Style_Checks::Check_Box_Spacing();
      } else if (Match_Second_Character('<')) {
        Delimiter(TOK_LESS_LESS);
      } else {
        Delimiter_1(TOK_LESS);
      }
      return;

    case '=':
      if (Match_Second_Character('>')) {
        Delimiter(TOK_ARROW);
        if (Style()) Style_Checks::Check_Arrow_Spacing();
      } else if (Ch(Scan_Position + 1) == '=') {
        Errout::Post_Message_At_Scan_Pointer("== should be =");
        Scan_Position += 2;
        Delimiter(TOK_EQUAL);
      } else {
        Delimiter_1(TOK_EQUAL);
      }
      return;

    case '>':
      if (Match_Second_Character('='))
        Delimiter(TOK_GREATER_EQUAL);
      else if (Match_Second_Character('>'))
        Delimiter(TOK_GREATER_GREATER);
      else
        Delimiter_1(TOK_GREATER);
      return;

    case '[':
      // The bracket notation ["..."] of a wide character starts an identifier. Any other '[' is
      // replaced, like '{'.
      if (Ch(Scan_Position + 1) == '"') {
        // The bracket notation of a wide character begins an identifier.
        Start_Identifier();
        return;
      }
      [[fallthrough]];
    case '{':
      Errout::Post_Message_At_Scan_Pointer("illegal character, replaced by \"(\"");
      Delimiter_1(TOK_LEFT_PAREN);
      return;

    case ']':
    case '}':
      Errout::Post_Message_At_Scan_Pointer("illegal character, replaced by \")\"");
      Delimiter_1(TOK_RIGHT_PAREN);
      return;

    // The underline is stored first, so the identifier's name keeps it; Scan_Identifier then goes
    // on from the next character.
    case '_': {
      Errout::Post_Message_At_Scan_Pointer("identifier cannot start with underline");
      Namet::Set_Name_Length(0);
      Namet::Add_Char_To_Name_Buffer('_');
      Scan_Position++;
      Name_Builder Name;
      Scan_Identifier(Name);
      return;
    }

    case '|':
      if (Ch(Scan_Position + 1) == '|') {
        // Recovery treats "||" as the word "or", giving TOK_OR.
        Errout::Post_Message_At_Scan_Pointer("\"||\" should be `OR ELSE`");
        Scan_Position += 2;
        Delimiter(TOK_OR);
      } else {
        Delimiter_1(TOK_VERTICAL_BAR);
        if (Style()) Style_Checks::Check_Bar_Spacing();
      }
      return;

    default:
      if (Simple_Name_Char[Code_Of(C)] != 0) {
        // A letter (the digits are taken above).
        Start_Identifier();
        return;
      }
      if (Code_Of(C) >= 128) {
        // With an upper-half encoding, a byte of 128 or more cannot begin a token here; it is
        // reported and stepped over.
        if (Options::Upper_Half_Encoding) {
          Report_Illegal_Character();
          continue;
        }
        Features::Note_Feature(Features::LATIN_1, Scan_Position);
        if (Character_Sets::Is_Identifier_Char(C)) {
          Start_Identifier();
          return;
        }
      }
      // Control characters, '#', '$', '?', '@', '\', '^', '`', '~' and DEL,
      // and upper-half characters that are no identifier characters.
      Report_Illegal_Character();
      continue;
    }
  }
}

void Scan_Reserved_Identifier(bool Force_Message) {
  // Drops the first four characters of the kind's image and folds the rest to lower case to form
  // the word's name.
  const std::string_view Word = Token_Kind_Image[Current_Token].substr(4);
  Namet::Set_Name_Length(0);
  for (char C : Word)
    Namet::Add_Char_To_Name_Buffer(Character_Sets::Fold_Lower(C));
  Current_Token_Name = Namet::Find_Name();
  // Reported once per word and file, unless Force_Message asks for every use.
  if (!Reserved_Word_Reported[Current_Token] || Force_Message) {
    Errout::Message_Name_1 = Current_Token_Name;
    Errout::Post_Message_At_Current_Token("reserved word* cannot be used as identifier!");
    Reserved_Word_Reported[Current_Token] = true;
  }
  Current_Token = TOK_IDENTIFIER;
  // The token becomes an identifier with a new node, as Scan_Identifier would have made for an
  // ordinary name.
  Current_Token_Node = Node_Constructors::Make_Identifier(Token_Location, Current_Token_Name);
}

Casing::Casing_Kind Determine_Token_Casing() {
  // Examples: "Put_Line" gives MIXED_CASE and "ABC" gives ALL_UPPER_CASE. In "Text_IO" the capital
  // 'O' after 'I' clears Mixed, and the lower-case letters clear All_Upper, so the result is
  // UNKNOWN.
  bool All_Lower = true, All_Upper = true, Mixed = true, Word_Start = true, Decisive = false;
  for (Source_Location P = Token_Location; P < Scan_Position; P++) {
    const char C = Ch(P);
    // '_' and '.' start a new word, so each part of a dotted or underlined name is judged on its
    // own.
    if (C == '_' || C == '.') {
      Word_Start = true;
    } else if (Character_Sets::Is_Lower_Case_Letter(C)) {
      All_Upper = false;
      if (Word_Start) {
        Word_Start = false;
        // A lower-case letter that starts a word rules out MIXED_CASE, as in "put_Line".
        Mixed = false;
      } else {
        Decisive = true;
      }
    } else if (Character_Sets::Is_Upper_Case_Letter(C)) {
      All_Lower = false;
      if (Word_Start) {
        Word_Start = false;
      } else {
        Decisive = true;
        Mixed = false;
      }
    }
  }
  if (All_Lower) return Casing::ALL_LOWER_CASE;
  // With no second letter anywhere, as in "X" or "A_B", nothing decides between upper and mixed
  // case.
  if (!Decisive) return Casing::UNKNOWN;
  if (All_Upper) return Casing::ALL_UPPER_CASE;
  if (Mixed) return Casing::MIXED_CASE;
  return Casing::UNKNOWN;
}

} // namespace Scn
