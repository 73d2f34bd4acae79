// Par::Ch5: statements: sequences of statements, the simple statements, if,
// case and loop statements, block statements and the tail shared by bodies
// and blocks (declarative part, BEGIN, statements, END).
//
// Nested in their routines, file-local: Check_Statement_Required (the
// sequence), Parse_Elsif_Part, Check_If_Layout, Check_Then_Layout and
// Else_Should_Be_Elsif (the if statement), Post_Missing_Begin (the tail).
#pragma once

#include "driver/types.h"
#include "parser/par.h"

namespace Par::Ch5 {

// --- Statement sequences and simple statements -----------------------------------------

// The statements up to the first token that ends the sequence by Flags (or
// after one statement with Single_Statement); may be empty.
List_Id Parse_Sequence_Of_Statements(Statement_Sequence_Flags Flags);
// Turns a parsed name into a procedure call statement.
Node_Id Make_Procedure_Call_Statement(Node_Id Name);
// Called at NULL.
Node_Id Parse_Null_Statement();
// Called at "<<".
Node_Id Parse_Label();
// Called with the assignment symbol just passed.
Node_Id Parse_Assignment_Statement(Node_Id Name);
// Called at EXIT.
Node_Id Parse_Exit_Statement();
// Called at GOTO, or at the identifier "to" after "go".
Node_Id Parse_Goto_Statement();

// --- If, case and loop statements ------------------------------------------------------

// Called at IF (or THEN).
Node_Id Parse_If_Statement();
// Called at CASE.
Node_Id Parse_Case_Statement();
Node_Id Parse_Case_Statement_Alternative();
// Called at LOOP, FOR, WHILE; Loop_Name is the identifier node of the
// loop's name, or Empty.
Node_Id Parse_Loop_Statement(Node_Id Loop_Name);
Node_Id Parse_For_Statement(Node_Id Loop_Name);
Node_Id Parse_While_Statement(Node_Id Loop_Name);
// Called at the loop parameter.
Node_Id Parse_Loop_Parameter_Specification();
// The next name made up for an unnamed loop ('L') or block ('B').
Name_Id Make_Created_Name(char Letter);

// --- Block statements and the body tail ------------------------------------------------

// Called at DECLARE or BEGIN; Block_Name is the block's identifier node, or
// Empty.
Node_Id Parse_Declare_Statement(Node_Id Block_Name);
Node_Id Parse_Begin_Statement(Node_Id Block_Name);
// The caller has pushed the construct's scope entry and made Parent, and the
// current token is the first token of the declarative part. Sets Parent's
// fields; the entry is closed by the END check.
void Parse_Body_Declarations_And_Statements(Node_Id Parent);

} // namespace Par::Ch5
