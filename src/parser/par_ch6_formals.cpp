// Formal parts, parameter modes and return statements.
#include "parser/par_ch6.h"

#include "driver/features.h"
#include "driver/options.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3_reparse.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <vector>

using namespace Tokens;

namespace Par::Ch6 {

namespace {

// Between two identifiers of a parameter specification neither "," nor ":"
// stands: looking ahead decides whether a "," is missing (a ":" or ","
// comes first) or the list has ended (";", ")", ":=" or the end of file
// comes first).
bool Comma_Missing() {
  Scanner_State State = Save_Scan_State();
  bool Missing = false;
  for (;; Scn::Scan()) {
    if (Current_Token == TOK_SEMICOLON || Current_Token == TOK_RIGHT_PAREN ||
        Current_Token == TOK_EOF || Current_Token == TOK_COLON_EQUAL)
      break;
    if (Current_Token == TOK_COLON || Current_Token == TOK_COMMA) {
      Missing = true;
      break;
    }
  }
  Restore_Scan_State(State);
  return Missing;
}

// parameter_specification ::=
//   defining_identifier_list : mode subtype_mark [:= default_expression]
// | defining_identifier_list : access_definition [:= default_expression]
// One node per identifier, each parsed anew from the text after the colon.
void Parse_Parameter_Specification(List_Id Specs) {
  std::vector<Node_Id> Idents{Ch3::Parse_Defining_Identifier()};
  for (;;) {
    if (Current_Token == TOK_COLON || Current_Token == TOK_IN || Current_Token == TOK_OUT) break;
    if (Current_Token != TOK_COMMA && !Comma_Missing()) break;
    Token_Checks::Expect_Comma();
    Idents.push_back(Ch3::Parse_Defining_Identifier());
  }
  Token_Checks::Expect_Colon();
  const Scanner_State After_Colon = Save_Scan_State();

  for (size_t J = 0; J < Idents.size(); J++) {
    if (J > 0) Ch3::Restore_Scan_State_To_Parse_Again(After_Colon);
    Node_Id Spec = Atree::New_Node(N_PARAMETER_SPECIFICATION, Token_Location);
    Sinfo::Set_Defining_Identifier(Spec, Idents[J]);
    if (Current_Token == TOK_ACCESS) {
      if (Options::Ada_83_Mode)
        Errout::Post_Message_At_Current_Token("(Ada 83) access parameters not allowed");
      Features::Note_Feature(Features::ACCESS_PARAMETERS, Token_Location);
      Sinfo::Set_Parameter_Type(Spec, Ch3::Parse_Access_Definition());
    } else {
      Parse_Mode(Spec);
      Sinfo::Set_Parameter_Type(Spec, Ch3::Parse_Subtype_Mark());
      Util::Reject_Constraint();
    }
    Sinfo::Set_Expression(Spec, Ch3::Parse_Init_Expression_Opt(true));
    Sinfo::Set_Prev_Ids(Spec, J > 0);
    Sinfo::Set_More_Ids(Spec, J + 1 < Idents.size());
    Nlists::Append(Spec, Specs);
  }
}

} // namespace

// parameter_profile ::= [formal_part]
List_Id Parse_Parameter_Profile() {
  if (Current_Token != TOK_LEFT_PAREN) return No_List;
  Scn::Scan();
  return Parse_Formal_Part();
}

// formal_part ::= (parameter_specification {; parameter_specification})
List_Id Parse_Formal_Part() {
  List_Id Specs = Nlists::New_List();
  for (;;) {
    try {
      Ch2::Reject_Pragmas();
      Parse_Parameter_Specification(Specs);
    } catch (const Error_Resync &) {
      // The specifications made so far stay; the one in hand is dropped.
      Resync::Skip_Parameter_Specification();
    }

    switch (Current_Token) {
    case TOK_SEMICOLON:
      Scn::Scan();
      // "(X : T; RETURN T" or "; IS": the ";" was meant as ")".
      if (Current_Token == TOK_IS || Current_Token == TOK_RETURN) {
        Errout::Post_Message_At_Previous_Token("expected \")\" in place of \";\"");
        return Specs;
      }
      break;
    case TOK_RIGHT_PAREN:
      Scn::Scan();
      return Specs;
    case TOK_COMMA:
      // Reported as written for ";" and passed.
      Token_Checks::Expect_Semicolon();
      break;
    case TOK_IDENTIFIER:
      Token_Checks::Expect_Semicolon();
      break;
    default:
      Token_Checks::Expect_Semicolon();
      Resync::Skip_Parameter_Specification();
      if (Current_Token != TOK_SEMICOLON) {
        Token_Checks::Expect_Right_Paren();
        return Specs;
      }
      Scn::Scan();
      break;
    }
  }
}

// mode ::= [IN] | IN OUT | OUT
void Parse_Mode(Node_Id Specification) {
  if (Current_Token == TOK_IN) {
    Scn::Scan();
    Sinfo::Set_In_Present(Specification, true);
  }
  if (Current_Token == TOK_OUT) {
    Scn::Scan();
    Sinfo::Set_Out_Present(Specification, true);
    if (Current_Token == TOK_IN) {
      Errout::Post_Message_At_Current_Token("IN must preceed OUT in parameter mode");
      Scn::Scan();
      Sinfo::Set_In_Present(Specification, true);
    }
  }
}

// return_statement ::= RETURN [expression] ;
Node_Id Parse_Return_Statement() {
  Node_Id Statement = Atree::New_Node(N_RETURN_STATEMENT, Token_Location);
  Scn::Scan();
  // A keyword or delimiter that cannot begin an expression: no expression.
  if (Current_Token < TOK_COLON_EQUAL || Current_Token > TOK_SEMICOLON)
    Sinfo::Set_Expression(Statement, Ch4::Parse_Expression_No_Right_Paren());
  Token_Checks::Expect_Semicolon_On_Line();
  return Statement;
}

} // namespace Par::Ch6
