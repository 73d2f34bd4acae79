// Sprint: prints a syntax tree back as Ada-like source text, for the debug
// dumps (-dg, -do, -ds, -dz, with -df for every loaded unit and -dj for
// implicit types), for the re-created source files of the cross-reference and
// for the generated distribution stub bodies.
//
// The printed form of each node kind is chosen through a table indexed by the
// kind (sprint.cpp); the forms themselves live in sprint_declarations.cpp
// (units, clauses, declarations, representation clauses),
// sprint_statements.cpp (statements, tasking) and sprint_expressions.cpp
// (names, expressions, constraints, type definitions). Everything is written
// through Output to its current destination.
//
// Three modes, copied from the debug flags by Source_Dump:
//   - neither flag ('s' alone): the tree as the parser built it, with every
//     node inserted by analysis and every rewritten form in braces after the
//     node it replaced;
//   - Generated_Only ('g'): the tree as it now is, no braces;
//   - Original_Only ('o'): the tree as the parser built it; inserted nodes,
//     freeze nodes, implicit labels, created loop and block names and implicit
//     types vanish, and declarations split from one declaration with several
//     identifiers are joined again.
// A caller that wants one mode without the dump (a round-trip check prints
// a parsed unit with Generated_Only set and parses the text again) sets the
// two variables and calls Print_Node.
#pragma once

#include "driver/types.h"
#include "names/uintp.h"

#include <string_view>

namespace Sprint {

// ---------------------------------------------------------------------------
// State.

// Blanks written after each line break; changed only in steps of 3.
extern int32_t Indent_Level;
// When set, the next line break is not written (the flag is consumed), so the
// next item continues the current line.
extern bool Skip_Indent;
// The number of freeze-action lists being printed at the moment.
extern int32_t Freeze_Depth;
// True only while Print_Generated_Source runs.
extern bool Generated_Source_Mode;
// Show the tree as rewritten (copy of debug flag 'g').
extern bool Generated_Only;
// Show the tree as the parser built it (copy of debug flag 'o').
extern bool Original_Only;

// The column past which a fitted text starts a new line.
constexpr int32_t Line_Limit = 72;

// Back to the start values (all zero or False).
void Initialize();

// ---------------------------------------------------------------------------
// Entry points.

// The debug dump: the re-created source of package Standard under debug flag
// 'z', and of the main unit (of every loaded unit with debug flag 'f') under
// debug flags 's', 'g' or 'o'; each under its underlined heading. The flags
// are cleared by their first use, so each dump happens once per run.
void Source_Dump();

// Prints N and its subtree in the current mode; Empty prints nothing.
void Print_Node(Node_Id N);

// Prints a generated tree as plain source text: the tree as built, operator
// symbols in quotation marks, and an internal assertion failure for every
// construct that has no source form.
void Print_Generated_Source(Node_Id N);

// ---------------------------------------------------------------------------
// Output primitives.

void Indent_In();
void Indent_Out();
void Skip_Next_Indent();
// A line end and Indent_Level blanks, or nothing once after Skip_Next_Indent.
void New_Line();
// New_Line, then S with no column check.
void Write_Indented(std::string_view S);
// S, first moved to a new line indented two blanks further when it would end
// past Line_Limit (dropping a leading blank of S there).
void Write_Fitted(std::string_view S);
// A rewrite bracket "{" or "}"; nothing under Generated_Only. "}" is never
// moved to a new line.
void Write_Bracket(std::string_view S);
// The name as the names table holds it, fitted.
void Write_Name(Name_Id Name);
// Write_Name of Chars of N.
void Write_Chars(Node_Id N);
// An operator name as the quoted operator symbol ("+" with its quotes); any
// other name as Write_Name.
void Write_Operator_Name(Name_Id Name);
void Write_Uint_Fitted(Uint U, Uintp::Output_Format Format);
// A real as Urealp::Write writes it, except that a decimal real writes all
// its parts in decimal, so that it reads back as a literal.
void Write_Ureal_Fitted(Ureal R);
// The entity kind's image in mixed case (E_Record_Subtype).
void Write_Ekind(Entity_Id E);

// ---------------------------------------------------------------------------
// List printers; each accepts No_List.

void Print_Node_List(List_Id L);
void Print_Opt_Node_List(List_Id L);
void Print_Indented_List(List_Id L);
// Members separated by ", ", or by " | ".
void Print_Comma_List(List_Id L);
void Print_Bar_List(List_Id L);
// "(", the comma list, ")" for a non-empty list; nothing otherwise.
void Print_Paren_List(List_Id L);
// For a present list (even empty): a blank, then Print_Paren_List.
void Print_Opt_Paren_List(List_Id L);
// For a present node: a blank, then the node.
void Print_Opt_Node(Node_Id N);

// ---------------------------------------------------------------------------
// Declarations with several identifiers, profiles and discriminant parts.

// The line break (or ", " for a later identifier of a joined declaration
// under Original_Only) and the defining identifier. False when the caller is
// to print nothing more (an identifier followed by others under
// Original_Only).
bool Write_Indented_Ids(Node_Id N);
// The same without the line break.
bool Write_Ids(Node_Id N);
// The formal part of a subprogram or access-to-subprogram specification,
// accept statement, entry declaration or entry body formal part, with the
// extra formals that analysis added; nothing when there are no parameter
// specifications.
void Print_Profile(Node_Id N);
// A discriminant part: "(", the specifications separated by "; " (joined by
// ", " under Original_Only where the parser split them), ")"; nothing for an
// empty list.
void Print_Discriminant_Part(List_Id L);
// For a present list: a blank, then Print_Discriminant_Part.
void Print_Opt_Discriminant_Part(List_Id L);

// ---------------------------------------------------------------------------
// Nodes and implicit types.

// The frame around one node's form: the parentheses of its Paren_Count and,
// under debug flag 'j', its implicit types.
void Print_Node_Text(Node_Id N);
// The implicit types attached to N, under debug flag 'j'.
void Print_Itypes(Node_Id N);
// One implicit type.
void Print_Itype(Entity_Id T);

} // namespace Sprint
