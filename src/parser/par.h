// Par: the parser. One call of Par parses one source file whose first token
// the scanner has already scanned: a compilation unit (normal mode) or the
// pragmas of the configuration pragma file (configuration mode).
//
// Every parse routine (the children Par::Ch2 .. Par::Ch13, Par::Util,
// Par::Token_Checks, Par::Resync, Par::End_Handling, Par::Pragmas,
// Par::Labels, Par::Unit_Loading) works on the state declared below. That
// state belongs to one call of Par: a call that loads another unit calls Par
// again, and the inner call gets its own state, the outer one being put
// back when the inner call returns.
//
// Conventions of every parse routine:
//  - Parse_X parses construct X (Parse_X_Opt when X may be absent); it is
//    called with the current token at the first token of the construct and
//    returns with the current token at the first token after it.
//  - It returns the node (or list) it built; Error_Node (Error_List) when
//    the construct cannot be parsed. Nlists.Append ignores Error_Node.
//  - A node gets the location of the first token of its construct.
//  - A token check (Par::Token_Checks) posts its message and returns. A
//    routine that cannot go on with the token in hand posts a message and
//    throws Error_Resync; only the routines that say so catch it, each
//    resynchronising (Par::Resync) and either returning Error_Node or going
//    on with its loop.
//  - Under the Ada 83 flag constructs new in Ada 95 are still parsed and
//    built, with a message beginning "(Ada 83)"; every use of an Ada 95
//    feature is recorded with Features.Note_Feature.
//  - A routine that pushes a scope entry pops it on every way out, so that
//    whatever the input, only the dummy entry is left at the end of a unit.
#pragma once

#include "driver/types.h"
#include "source/tokens.h"
#include "tree/table.h"

#include <cstdint>
#include <string_view>

namespace Par {

// The parser's own exception: the token in hand cannot be parsed here. Always
// thrown after a message; caught only inside the parser.
struct Error_Resync {};

// Parses the current source file. Normal mode: the compilation unit, then
// the implicit label declarations and the loading of the related units;
// returns a new empty list. Configuration mode: returns the list of the
// file's pragmas, or Error_List when the file holds anything but
// configuration pragmas or a pragma had an error.
List_Id Par(bool Configuration_Pragmas);

// --- The scope stack -------------------------------------------------------------
// One entry per open construct that ends with END, pushed at its opening
// keyword; the END checks (Par::End_Handling) compare the END lines with it.

// The kind of END that closes a construct. E_NAME stands for every construct
// whose END may repeat its name; E_SUSPICIOUS_IS marks a subprogram body
// whose IS may have been meant as ";", E_BAD_IS one where that is certain.
enum Scope_End_Kind : uint8_t {
  E_DUMMY,
  E_CASE,
  E_IF,
  E_LOOP,
  E_RECORD,
  E_SELECT,
  E_NAME,
  E_SUSPICIOUS_IS,
  E_BAD_IS
};
constexpr std::string_view Scope_End_Kind_Image[] = {"E_DUMMY", "E_CASE",          "E_IF",
                                                     "E_LOOP",  "E_RECORD",        "E_SELECT",
                                                     "E_NAME",  "E_SUSPICIOUS_IS", "E_BAD_IS"};

struct Scope_Entry {
  Scope_End_Kind End_Kind;
  // The END must repeat the construct's name (a named block or loop).
  bool Label_Required;
  // Line_Start_Column when the entry was pushed: the column of the first
  // non-blank character of the line holding the opening keyword.
  Column_Number Start_Column;
  // The name the END may repeat; Empty when the construct has none,
  // Error_Node where no name is expected (records).
  Node_Id End_Name;
  // Where the construct begins; the END messages point there.
  Source_Location Start_Location;
  // For E_SUSPICIOUS_IS and E_BAD_IS: the IS in question.
  Source_Location Is_Location;
};

// The table "Scope": index from 0; Last is -1 when empty, entry 0 is the dummy
// entry of normal mode, the innermost open construct is at Last.
using Scope_Table = Growable_Table<Scope_Entry, int32_t, 0, 50, 100>;
extern Scope_Table Scope;

// The entry that Par::Util::Pop_Scope_Entry removed last (the body tail reads
// whether the END check closed a body as E_BAD_IS).
extern Scope_Entry Last_Popped_Entry;

// --- Forms of program unit a context allows ---------------------------------------
// A set of the flags below. A parser meeting a form outside the set posts its
// message and parses the form anyway.
using Unit_Permissions = uint8_t;
// Return the bare N_PACKAGE_SPECIFICATION (generic package declarations).
constexpr Unit_Permissions Spec_Only = 1;
// A specification followed by ";".
constexpr Unit_Permissions Allow_Declaration = 2;
constexpr Unit_Permissions Allow_Instantiation = 4;
constexpr Unit_Permissions Allow_Body = 8;
constexpr Unit_Permissions Allow_Renaming = 16;
constexpr Unit_Permissions Allow_Stub = 32;

constexpr Unit_Permissions Library_Level_Permissions =
    Allow_Declaration | Allow_Instantiation | Allow_Body | Allow_Renaming;
constexpr Unit_Permissions Declarative_Part_Permissions =
    Allow_Declaration | Allow_Instantiation | Allow_Body | Allow_Renaming | Allow_Stub;
constexpr Unit_Permissions Proper_Body_Permissions = Allow_Body;
constexpr Unit_Permissions Generic_Specification_Permissions = Spec_Only;
constexpr Unit_Permissions Declaration_Only_Permissions = Allow_Declaration;

// --- The form of the expression parsed last --------------------------------------
enum Expression_Form : uint8_t {
  // A simple name, possibly with identifier or operator-symbol selectors:
  // it can be a subtype mark.
  EF_SIMPLE_NAME,
  // Any other name.
  EF_NAME,
  // A simple expression that is not a name alone.
  EF_SIMPLE,
  // A range attribute reference.
  EF_RANGE_ATTR,
  // Anything else.
  EF_NON_SIMPLE
};
constexpr std::string_view Expression_Form_Image[] = {"EF_SIMPLE_NAME", "EF_NAME", "EF_SIMPLE",
                                                      "EF_RANGE_ATTR", "EF_NON_SIMPLE"};

// Set and read by the name and expression parsers and Par::Util's checks.
extern Expression_Form Last_Expression_Form;

// --- What ends a sequence of statements --------------------------------------------
// Eight flags in one byte, passed by value to Ch5::Parse_Sequence_Of_Statements;
// callers combine them with '|' (0 is the empty set).
using Statement_Sequence_Flags = uint8_t;
constexpr Statement_Sequence_Flags Elsif_Ends = 0x01;
constexpr Statement_Sequence_Flags Else_Ends = 0x02;
constexpr Statement_Sequence_Flags Exception_Ends = 0x04;
constexpr Statement_Sequence_Flags Or_Ends = 0x08;
constexpr Statement_Sequence_Flags Statement_Required = 0x10;
// THEN followed by ABORT ends the sequence.
constexpr Statement_Sequence_Flags Then_Abort_Ends = 0x20;
// WHEN (and OTHERS) ends the sequence.
constexpr Statement_Sequence_Flags When_Ends = 0x40;
// Return after one statement.
constexpr Statement_Sequence_Flags Single_Statement = 0x80;

// --- Depth of nesting --------------------------------------------------------------------
// Every parse routine through which a recursion on nested source constructs
// passes (each level of an expression below a parenthesis, call or index;
// each subtype indication) holds a Nesting_Guard while it runs. Beyond the
// limit the guard posts "construct nested too deeply" at the current token and
// throws Error_Resync, so that no input can exhaust the stack of the front end
// (512 MB reserved). A level of parentheses takes about 1.5 KB of stack in the
// checked build, so the limit leaves ample room while no real program comes
// near it.
constexpr int32_t Max_Nesting_Depth = 20'000;

// The guards now active.
extern int32_t Nesting_Depth;

// Posts the message of a guard beyond the limit and throws Error_Resync.
[[noreturn]] void Report_Too_Deep_Nesting();

class Nesting_Guard {
public:
  Nesting_Guard() {
    if (Nesting_Depth >= Max_Nesting_Depth) Report_Too_Deep_Nesting();
    Nesting_Depth++;
  }
  ~Nesting_Guard() { Nesting_Depth--; }
  Nesting_Guard(const Nesting_Guard &) = delete;
  Nesting_Guard &operator=(const Nesting_Guard &) = delete;
};

// --- State of one call of Par ---------------------------------------------------------

// The Boolean argument of the call.
extern bool Configuration_Mode;

// Compilation units whose parsing has begun in this call (counted by the
// compilation-unit parser); configuration pragmas are accepted in front of
// the first one only.
extern int32_t Units_Started;

// Every N_LABEL, block statement and loop statement met, in source order;
// Par::Labels makes their implicit declarations.
extern Elist_Id Label_List;

// A subprogram specification followed by ";" where a body was also allowed:
// a later item that can only belong to a body shows that the ";" was meant
// as IS. Pending_Spec_Message is the message id of a "missing ";"" posted for
// the specification (0 when none).
extern bool Pending_Spec_Active;
extern Node_Id Pending_Spec_Declaration;
extern Node_Id Pending_Spec_Name;
extern Source_Location Pending_Spec_Location;
extern Column_Number Pending_Spec_Column;
extern Source_Location Pending_Spec_Semicolon;
extern int32_t Pending_Spec_Message;

// Counts the names created for unnamed loops and blocks.
extern int32_t Created_Name_Counter;

// A message id (Errout.Current_Message), or No_Message.
constexpr int32_t No_Message = 0;

// The first "statement not allowed in declarative part" message of the
// current declarative part of a body or block (No_Message when none); the
// body tail turns it into a missing BEGIN message.
extern int32_t Missing_Begin_Message;

// Makes the state of a new call of Par in normal mode, as Par does before
// parsing the unit: configuration mode off, no unit started, no pending
// specification, no resynchronisation yet, the Ada 83 and feature-recording
// flags of the current source file, the scope stack holding the dummy entry
// alone, an empty label list. Used by Par itself and by tests that parse a
// construct on its own.
void Start_Normal_Mode();

} // namespace Par
