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

[[noreturn]] void Not_Built(const char *Routine, int Line) {
  Types::Last_Assert_Message =
      "par_stubs.cpp:" + std::to_string(Line) + ": " + Routine + " not built yet";
  throw Types::Assert_Failure{Types::Last_Assert_Message};
}

} // namespace

#define NOT_BUILT(Routine) Not_Built(#Routine, __LINE__)

// --- Generics, loading related units, tasking, representation clauses -----------------
namespace Par::Ch9 {
Node_Id Parse_Task() { NOT_BUILT(Par.Ch9.Parse_Task); }
Node_Id Parse_Protected() { NOT_BUILT(Par.Ch9.Parse_Protected); }
Node_Id Parse_Task_Definition() { NOT_BUILT(Par.Ch9.Parse_Task_Definition); }
List_Id Parse_Task_Items() { NOT_BUILT(Par.Ch9.Parse_Task_Items); }
Node_Id Parse_Protected_Definition() { NOT_BUILT(Par.Ch9.Parse_Protected_Definition); }
Node_Id Parse_Protected_Operation_Declaration() {
  NOT_BUILT(Par.Ch9.Parse_Protected_Operation_Declaration);
}
List_Id Parse_Protected_Operation_Items() { NOT_BUILT(Par.Ch9.Parse_Protected_Operation_Items); }
Node_Id Parse_Entry_Declaration() { NOT_BUILT(Par.Ch9.Parse_Entry_Declaration); }
Node_Id Parse_Entry_Body() { NOT_BUILT(Par.Ch9.Parse_Entry_Body); }
Node_Id Parse_Entry_Body_Formal_Part() { NOT_BUILT(Par.Ch9.Parse_Entry_Body_Formal_Part); }
Node_Id Parse_Entry_Barrier() { NOT_BUILT(Par.Ch9.Parse_Entry_Barrier); }
Node_Id Parse_Entry_Index_Specification() { NOT_BUILT(Par.Ch9.Parse_Entry_Index_Specification); }
Node_Id Parse_Accept_Statement() { NOT_BUILT(Par.Ch9.Parse_Accept_Statement); }
Node_Id Parse_Delay_Statement() { NOT_BUILT(Par.Ch9.Parse_Delay_Statement); }
Node_Id Parse_Delay_Until_Statement(Source_Location) {
  NOT_BUILT(Par.Ch9.Parse_Delay_Until_Statement);
}
Node_Id Parse_Delay_Relative_Statement(Source_Location) {
  NOT_BUILT(Par.Ch9.Parse_Delay_Relative_Statement);
}
Node_Id Parse_Requeue_Statement() { NOT_BUILT(Par.Ch9.Parse_Requeue_Statement); }
Node_Id Parse_Abort_Statement() { NOT_BUILT(Par.Ch9.Parse_Abort_Statement); }
Node_Id Parse_Select_Statement() { NOT_BUILT(Par.Ch9.Parse_Select_Statement); }
Node_Id Parse_Accept_Alternative() { NOT_BUILT(Par.Ch9.Parse_Accept_Alternative); }
Node_Id Parse_Delay_Alternative() { NOT_BUILT(Par.Ch9.Parse_Delay_Alternative); }
Node_Id Parse_Terminate_Alternative() { NOT_BUILT(Par.Ch9.Parse_Terminate_Alternative); }
Node_Id Parse_Abortable_Part() { NOT_BUILT(Par.Ch9.Parse_Abortable_Part); }
} // namespace Par::Ch9
namespace Par::Ch12 {
Node_Id Parse_Generic() { NOT_BUILT(Par.Ch12.Parse_Generic); }
List_Id Parse_Generic_Actual_Part_Opt() { NOT_BUILT(Par.Ch12.Parse_Generic_Actual_Part_Opt); }
Node_Id Parse_Generic_Association() { NOT_BUILT(Par.Ch12.Parse_Generic_Association); }
void Parse_Formal_Object_Declarations(List_Id) {
  NOT_BUILT(Par.Ch12.Parse_Formal_Object_Declarations);
}
Node_Id Parse_Formal_Type_Declaration() { NOT_BUILT(Par.Ch12.Parse_Formal_Type_Declaration); }
Node_Id Parse_Formal_Type_Definition() { NOT_BUILT(Par.Ch12.Parse_Formal_Type_Definition); }
Node_Id Parse_Formal_Private_Type_Definition() {
  NOT_BUILT(Par.Ch12.Parse_Formal_Private_Type_Definition);
}
Node_Id Parse_Formal_Derived_Type_Definition() {
  NOT_BUILT(Par.Ch12.Parse_Formal_Derived_Type_Definition);
}
Node_Id Parse_Formal_Function_Declaration() {
  NOT_BUILT(Par.Ch12.Parse_Formal_Function_Declaration);
}
Node_Id Parse_Formal_Procedure_Declaration() {
  NOT_BUILT(Par.Ch12.Parse_Formal_Procedure_Declaration);
}
Node_Id Parse_Formal_Package_Declaration() { NOT_BUILT(Par.Ch12.Parse_Formal_Package_Declaration); }
} // namespace Par::Ch12
namespace Par::Ch13 {
Node_Id Parse_Representation_Clause() { NOT_BUILT(Par.Ch13.Parse_Representation_Clause); }
Node_Id Parse_Mod_Clause() { NOT_BUILT(Par.Ch13.Parse_Mod_Clause); }
Node_Id Parse_Component_Clause() { NOT_BUILT(Par.Ch13.Parse_Component_Clause); }
Node_Id Parse_Code_Statement(Node_Id) { NOT_BUILT(Par.Ch13.Parse_Code_Statement); }
} // namespace Par::Ch13
namespace Par::Unit_Loading {
void Load_Related_Units() { NOT_BUILT(Par.Unit_Loading.Load_Related_Units); }
bool Same_File_Name(Name_Id, Name_Id) { NOT_BUILT(Par.Unit_Loading.Same_File_Name); }
} // namespace Par::Unit_Loading
