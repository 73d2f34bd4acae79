#include "parser/par_ch8.h"

#include "driver/features.h"
#include "driver/options.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch8 {

// use_clause ::= use_package_clause | use_type_clause
Node_Id Parse_Use_Clause() {
  Scn::Scan();
  if (Current_Token == TOK_TYPE) return Parse_Use_Type_Clause();
  return Parse_Use_Package_Clause();
}

// use_package_clause ::= USE package_name {, package_name} ;
// Called with USE just passed: the clause takes its location.
Node_Id Parse_Use_Package_Clause() {
  Node_Id Clause = Atree::New_Node(N_USE_PACKAGE_CLAUSE, Previous_Token_Location);
  List_Id Names = Nlists::New_List();
  Sinfo::Set_Names(Clause, Names);
  if (Current_Token == TOK_PACKAGE) {
    Errout::Post_Message_At_Current_Token("PACKAGE should not appear here");
    Scn::Scan();
  }
  for (;;) {
    Nlists::Append(Ch4::Parse_Qualified_Identifier(), Names);
    if (Current_Token != TOK_COMMA) break;
    Scn::Scan();
  }
  Token_Checks::Expect_Semicolon();
  return Clause;
}

// use_type_clause ::= USE TYPE subtype_mark {, subtype_mark} ;
// Called at TYPE, with USE just before it.
Node_Id Parse_Use_Type_Clause() {
  Source_Location Use_Location = Previous_Token_Location;
  Features::Note_Feature(Features::USE_TYPE, Use_Location);
  Node_Id Clause = Atree::New_Node(N_USE_TYPE_CLAUSE, Use_Location);
  List_Id Marks = Nlists::New_List();
  Sinfo::Set_Subtype_Marks(Clause, Marks);
  if (Options::Ada_83_Mode) Errout::Post_Message_At_Current_Token("(Ada 83) use type not allowed!");
  do {
    Scn::Scan(); // past TYPE, then past ","
    Nlists::Append(Ch3::Parse_Subtype_Mark(), Marks);
    Util::Reject_Constraint();
  } while (Current_Token == TOK_COMMA);
  Token_Checks::Expect_Semicolon();
  return Clause;
}

} // namespace Par::Ch8
