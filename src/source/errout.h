// Errout: every error and warning of the system. A unit that finds a problem
// in the user's source posts a message template at a place and goes on; the
// message is expanded, filtered, stored in a table sorted by source file and
// location, counted, and written at the end of the run by Finalize (or at
// once with -e).
//
// How a caller posts:
//
//   Errout::Message_Name_1 = Chars (Id);          // parameters first
//   Errout::Post_Message_On_Node ("& is undefined!", Id);
//   Errout::Post_Message ("missing `END IF;` for IF#!", Loc);
//
// Templates. Literal text, except:
//   '?'  the message is a warning ("warning: " is written before it)
//   '!'  unconditional: it survives the one-error-per-line rule of parsing
//        and the rule that drops messages naming Error_Node (written as
//        nothing; put it last)
//   '%'  Message_Name_1, quoted, in the identifier casing of the flag's file
//   '{'  Message_Name_1 as a file name, quoted, casing unchanged
//   '*'  Message_Name_1 as a reserved word, quoted, in keyword casing
//   '$'  Message_Unit_1 as a readable unit name ("Ada.Text_Io (spec)")
//   '&'  Message_Node_1: the node's name, quoted, spelled as in the source
//   '}'  Message_Node_1 as a type: "type "Pkg.T" defined at line 3" ...
//   '#'  Message_Location relative to the flag: "at line 3",
//        "at other.adb:3", "in package Standard"
//   '^'  Message_Uint_1 as a number
//   '@'  Message_Column + 1 as " in column N", only with -r or -g
//   two or more capitals in a row: a keyword, quoted, in keyword casing
//   '`'  opens or closes one quoted phrase: the insertions inside it add no
//        quotes of their own
//   '\'' the next character is written as it is
// Names, nodes, units and numbers are queues: each '%' '{' '$' takes
// Message_Name_1 and moves Message_Name_2 (and _3) up, likewise '&' for the
// nodes, '$' for the units and '^' for the numbers; '*' and '}' take the
// first without moving. A text is cut at 480 characters.
//
// Text from outside (a file name, say) that must be written as it is goes
// through Literal_Template, which quotes every character a template would
// interpret.
#pragma once

#include "driver/types.h"
#include "tree/table.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Errout {

// --- The stored messages --------------------------------------------------------------

struct Error_Message_Record {
  // The expanded text, entered into the names table.
  Name_Id Message_Text;
  // The next message in sorted order; 0 ends the chain.
  int32_t Next_Message;
  Source_File_Index File;
  Source_Location Location;
  // The logical line and the column (from 1, tabs to the next 8k + 1).
  Logical_Line_Number Line;
  Column_Number Column;
  bool Is_Warning;
  bool Is_Unconditional;
};

// The table "Error": every message stored, from 1. Entries are never
// removed; only those in the chain from First_Message are written.
using Error_Table = Growable_Table<Error_Message_Record, int32_t, 1, 200, 200>;
extern Error_Table Errors;

// The first message of the chain sorted by file (in loading order) and
// location; messages at one location keep their posting order. 0 when none.
extern int32_t First_Message;

// The entry made for the last posted message, or 0 when a filter dropped it
// before an entry was made. Read through Current_Message.
extern int32_t Last_Stored_Message;

// Counts of the whole run: only Initialize resets them.
extern int32_t Errors_Detected;
extern int32_t Warnings_Detected;

// Whether messages come from the parser or from semantic analysis: the rule
// that keeps one error per line applies only while parsing.
enum Compiler_State_Kind : uint8_t { PARSING, ANALYZING };
constexpr std::string_view Compiler_State_Kind_Image[] = {"PARSING", "ANALYZING"};
extern Compiler_State_Kind Compiler_State;

// Error monitoring (pragma Error_Monitoring): while active, errors are
// counted here and as warnings. Monitored_Message_Text is No_Name when any
// text is expected, the text the monitored error must have, or Error_Name
// once another text was seen.
extern bool Monitoring_Active;
extern int32_t Monitored_Errors;
extern Name_Id Monitored_Message_Text;

// --- Message parameters, set by a poster before it posts ------------------------------

extern Name_Id Message_Name_1, Message_Name_2, Message_Name_3;
extern Node_Id Message_Node_1, Message_Node_2;
extern Name_Id Message_Unit_1, Message_Unit_2;
extern Uint Message_Uint_1, Message_Uint_2;
extern Source_Location Message_Location;
// Counted from 0, as Tokens::Line_Start_Column.
extern Column_Number Message_Column;

// Left by the expansion of the last template: '?' and '!' were seen; an '&'
// named Error_Node or Any_Type; an inserted name was internal or began with
// "any ".
extern bool Is_Warning_Message;
extern bool Is_Unconditional_Message;
extern bool Mentions_Error_Node;
extern bool Mentions_Internal_Name;

// --- Posting ------------------------------------------------------------------------------
// None returns a status. The only exception out of them is
// Types::Unrecoverable_Error when errors and warnings together reach the -m
// limit (the message that reached it is stored and counted first).

// At Flag. A flag inside an instantiation copy is moved to the outermost
// instantiation, and one "instantiation requirements not met, detected#"
// message per level of the chain is stored before the message.
void Post_Message(std::string_view Template, Source_Location Flag);

// Relative to the scanner state:
// at Scan_Position;
void Post_Message_At_Scan_Pointer(std::string_view Template);
// at the current token (after the previous token at the end of the file);
void Post_Message_At_Current_Token(std::string_view Template);
// on the blank or tab just before the current token, if there is one;
void Post_Message_Before_Current_Token(std::string_view Template);
// just after the previous token (after a string literal's closing quote);
void Post_Message_After_Previous_Token(std::string_view Template);
// at the previous token.
void Post_Message_At_Previous_Token(std::string_view Template);

// At Sloc (N), with Message_Node_1 := N; not posted when N (or its type or
// entity) already received an error, unless -f or the template ends in '!'.
// Unless the template is a warning, N is marked Error_Posted in any case.
void Post_Message_On_Node(std::string_view Template, Node_Id N);
// The same with Message_Node_1 := E.
void Post_Message_On_Node_With_Entity(std::string_view Template, Node_Id N, Entity_Id E);

// False when N, or the type of a typed node, or the entity of a name,
// already carries Error_Posted.
bool Node_Can_Take_Message(Node_Id N);

inline int32_t Current_Message() { return Last_Stored_Message; }

// Replaces the text of stored message Index by the expansion of Template at
// the message's own location; its warning and unconditional marks stay.
void Change_Message_Text(int32_t Index, std::string_view Template);

// Once at start-up: the three tables start empty.
void Elaborate_Body();

// Once per run: empties the tables, the chain and the counts; under -ws
// every location becomes a range in which warnings are dropped.
void Initialize();

// --- Templates --------------------------------------------------------------------------

constexpr int32_t Message_Buffer_Max = 480;
// The expanded text: Message_Buffer[1 .. Message_Length].
extern char Message_Buffer[Message_Buffer_Max + 1];
extern int32_t Message_Length;
// Toggled by '`': quotes of insertions are left out inside.
extern bool Literal_Quote_Mode;
// The file holding the flag; its casings spell inserted names and keywords.
extern Source_File_Index Flag_Source_File;

// Expands Template for a message flagged at Flag into Message_Buffer.
void Set_Message_Text(std::string_view Template, Source_Location Flag);

// Template text that writes Text unchanged: an apostrophe before every
// character that a template would interpret (capitals included).
std::string Literal_Template(std::string_view Text);

// --- Writing --------------------------------------------------------------------------------

// The file whose lines were written last (1 after Initialize): writing a line
// of another file first writes a header naming it.
extern Source_File_Index Last_Listed_File;
// Pragma List state of the full listing (-l).
extern bool Listing_On;
extern int32_t Next_List_Pragma;

// Writes the stored messages (brief lines on standard error, or verbose
// output, or the full listing of -l on standard output), the summary with -v
// or -l, and "fatal error: maximum errors reached" when the -m limit was
// reached. Called at the end of the run and when a main file is abandoned.
void Finalize();

// Writes logical line L of File: with its number when With_Messages (or the
// listing is on), with a header when File changes.
void Output_Source_Line(Logical_Line_Number L, Source_File_Index File, bool With_Messages);

// Writes the flag line and the messages of E's line (E and the messages that
// follow it on the same line); returns the first message after them.
int32_t Output_Line_Messages(int32_t E);

// "warning: " for a warning, then the text.
void Output_Message_Text(int32_t E);

// Eight blanks for line 0, else the number right-aligned in six columns and
// ". ".
void Output_Line_Number(Logical_Line_Number L);

// --- Warning ranges and listing pragmas -----------------------------------------------

// Warnings flagged at Start .. Stop (inclusive) are dropped.
struct Warning_Range {
  Source_Location Start;
  Source_Location Stop;
};
using Warnings_Table = Growable_Table<Warning_Range, int32_t, 1, 100, 200>;
extern Warnings_Table Warnings;

// pragma Warnings (Off) at Loc: a range from Loc to the end of the file being
// parsed, unless Loc lies in the last range already.
void Set_Warnings_Off(Source_Location Loc);
// pragma Warnings (On) at Loc: ends the last range at Loc when Loc lies in it
// (not under -ws).
void Set_Warnings_On(Source_Location Loc);

enum List_Pragma_Kind : uint8_t { LIST_ON, LIST_OFF, PAGE };
constexpr std::string_view List_Pragma_Kind_Image[] = {"LIST_ON", "LIST_OFF", "PAGE"};

struct List_Pragma_Entry {
  List_Pragma_Kind Kind;
  Source_Location Location;
};

// Places of the pragmas List and Page in increasing location order; the
// parser appends with Increment_Last and fills the entry at Last.
using List_Pragmas_Table = Growable_Table<List_Pragma_Entry, int32_t, 1, 50, 200>;
extern List_Pragmas_Table List_Pragmas;

} // namespace Errout
