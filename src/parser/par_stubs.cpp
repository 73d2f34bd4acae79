// Parse routines whose construct is not parsed yet. Each throws the internal
// assertion failure naming itself, so that input reaching one is never
// parsed silently wrong. The blocks go, one by one, as the routines are
// built.
#include "parser/par_ch10.h"
#include "parser/par_ch11.h"
#include "parser/par_ch12.h"
#include "parser/par_ch13.h"
#include "parser/par_ch3.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_ch7.h"
#include "parser/par_ch8.h"
#include "parser/par_ch9.h"
#include "parser/par_labels.h"
#include "parser/par_pragmas.h"
#include "parser/par_unit_loading.h"

#include <string>

namespace {

// Stores the text in Types::Last_Assert_Message before throwing, so the message can also be read
// there after Assert_Failure is caught. Being [[noreturn]], it lets each stub below end without a
// return statement, whatever its return type.
[[noreturn]] void Not_Built(const char *Routine, int Line) {
  // The text is the file name, the line of the stub and the dotted routine path, then "not built
  // yet".
  Types::Last_Assert_Message =
      "par_stubs.cpp:" + std::to_string(Line) + ": " + Routine + " not built yet";
  // The thrown Assert_Failure carries the same text that was just stored.
  throw Types::Assert_Failure{Types::Last_Assert_Message};
}

} // namespace

// #Routine stringizes the dotted path exactly as written, with no need for it to name a real
// symbol. __LINE__ expands at the stub that uses the macro rather than inside Not_Built, so each
// message points at its own stub.
#define NOT_BUILT(Routine) Not_Built(#Routine, __LINE__)

// --- Statements, handlers, labels, bodies, subprograms, packages, units, pragmas ------
namespace Par::Ch5 {
// The parameters are unnamed because no stub reads them. The signatures must still match the
// declarations in the included headers, or callers would not link against these definitions.
List_Id Parse_Sequence_Of_Statements(Statement_Sequence_Flags) {
  NOT_BUILT(Par.Ch5.Parse_Sequence_Of_Statements);
}
Node_Id Make_Procedure_Call_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Make_Procedure_Call_Statement); }
Node_Id Parse_Null_Statement() { NOT_BUILT(Par.Ch5.Parse_Null_Statement); }
Node_Id Parse_Label() { NOT_BUILT(Par.Ch5.Parse_Label); }
Node_Id Parse_Assignment_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Parse_Assignment_Statement); }
Node_Id Parse_Exit_Statement() { NOT_BUILT(Par.Ch5.Parse_Exit_Statement); }
Node_Id Parse_Goto_Statement() { NOT_BUILT(Par.Ch5.Parse_Goto_Statement); }
Node_Id Parse_If_Statement() { NOT_BUILT(Par.Ch5.Parse_If_Statement); }
Node_Id Parse_Case_Statement() { NOT_BUILT(Par.Ch5.Parse_Case_Statement); }
Node_Id Parse_Case_Statement_Alternative() { NOT_BUILT(Par.Ch5.Parse_Case_Statement_Alternative); }
Node_Id Parse_Loop_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Parse_Loop_Statement); }
Node_Id Parse_For_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Parse_For_Statement); }
Node_Id Parse_While_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Parse_While_Statement); }
Node_Id Parse_Loop_Parameter_Specification() {
  NOT_BUILT(Par.Ch5.Parse_Loop_Parameter_Specification);
}
// The char argument is ignored like every other argument here; the stub throws before producing
// any Name_Id.
Name_Id Make_Created_Name(char) { NOT_BUILT(Par.Ch5.Make_Created_Name); }
Node_Id Parse_Declare_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Parse_Declare_Statement); }
Node_Id Parse_Begin_Statement(Node_Id) { NOT_BUILT(Par.Ch5.Parse_Begin_Statement); }
void Parse_Body_Declarations_And_Statements(Node_Id) {
  NOT_BUILT(Par.Ch5.Parse_Body_Declarations_And_Statements);
}
} // namespace Par::Ch5
namespace Par::Ch6 {
Node_Id Parse_Subprogram(Unit_Permissions) { NOT_BUILT(Par.Ch6.Parse_Subprogram); }
Node_Id Parse_Subprogram_Specification() { NOT_BUILT(Par.Ch6.Parse_Subprogram_Specification); }
Node_Id Parse_Designator() { NOT_BUILT(Par.Ch6.Parse_Designator); }
Node_Id Parse_Function_Name() { NOT_BUILT(Par.Ch6.Parse_Function_Name); }
Node_Id Parse_Defining_Program_Unit_Name() { NOT_BUILT(Par.Ch6.Parse_Defining_Program_Unit_Name); }
Node_Id Parse_Defining_Operator_Symbol() { NOT_BUILT(Par.Ch6.Parse_Defining_Operator_Symbol); }
void Skip_Semicolon_Before_Return() { NOT_BUILT(Par.Ch6.Skip_Semicolon_Before_Return); }
} // namespace Par::Ch6
namespace Par::Ch7 {
Node_Id Parse_Package(Unit_Permissions) { NOT_BUILT(Par.Ch7.Parse_Package); }
} // namespace Par::Ch7
namespace Par::Ch8 {
Node_Id Parse_Use_Clause() { NOT_BUILT(Par.Ch8.Parse_Use_Clause); }
Node_Id Parse_Use_Package_Clause() { NOT_BUILT(Par.Ch8.Parse_Use_Package_Clause); }
Node_Id Parse_Use_Type_Clause() { NOT_BUILT(Par.Ch8.Parse_Use_Type_Clause); }
} // namespace Par::Ch8
namespace Par::Ch10 {
Node_Id Parse_Compilation_Unit() { NOT_BUILT(Par.Ch10.Parse_Compilation_Unit); }
List_Id Parse_Context_Clause() { NOT_BUILT(Par.Ch10.Parse_Context_Clause); }
Node_Id Parse_Subunit() { NOT_BUILT(Par.Ch10.Parse_Subunit); }
// Even this location query throws rather than returning No_Location, so nothing proceeds on a
// made-up value.
Source_Location Unit_Start_Location() { NOT_BUILT(Par.Ch10.Unit_Start_Location); }
void Write_Unit_Line(Node_Id, Source_Location) { NOT_BUILT(Par.Ch10.Write_Unit_Line); }
} // namespace Par::Ch10
namespace Par::Ch11 {
Node_Id Parse_Handled_Sequence_Of_Statements() {
  NOT_BUILT(Par.Ch11.Parse_Handled_Sequence_Of_Statements);
}
List_Id Parse_Exception_Handlers() { NOT_BUILT(Par.Ch11.Parse_Exception_Handlers); }
Node_Id Parse_Exception_Handler() { NOT_BUILT(Par.Ch11.Parse_Exception_Handler); }
Node_Id Parse_Exception_Choice() { NOT_BUILT(Par.Ch11.Parse_Exception_Choice); }
Node_Id Parse_Raise_Statement() { NOT_BUILT(Par.Ch11.Parse_Raise_Statement); }
} // namespace Par::Ch11
namespace Par::Labels {
// Takes no arguments, yet fails the same way as soon as it is called.
void Process_Labels() { NOT_BUILT(Par.Labels.Process_Labels); }
Node_Id Enclosing_Body_Or_Block(Node_Id) { NOT_BUILT(Par.Labels.Enclosing_Body_Or_Block); }
Node_Id Enclosing_Body(Node_Id) { NOT_BUILT(Par.Labels.Enclosing_Body); }
} // namespace Par::Labels
namespace Par::Pragmas {
Node_Id Process_Pragma(Node_Id, Source_Location) { NOT_BUILT(Par.Pragmas.Process_Pragma); }
} // namespace Par::Pragmas

