// Scalar and access type definitions.
#include "parser/par_ch3.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch4.h"
#include "parser/par_ch6.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/node_kind_changes.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch3 {

namespace {

// A bound of a range in a type definition, which must be a simple
// expression.
Node_Id Parse_Simple_Bound(Node_Id (*Parse)()) {
  // Parse is the expression parser the caller picks: Ch4::Parse_Expression for integer bounds,
  // Parse_Expression_No_Right_Paren for real range bounds. The check runs after the parse and the
  // bound is returned even when the check reports it.
  Node_Id Bound = Parse();
  Util::Check_Simple_Expression(Bound);
  return Bound;
}

// The digits or delta expression of a real type definition.
Node_Id Parse_Accuracy_Expression() {
  // The simple-expression check here is the one named for Ada 83, so in other modes any expression
  // is accepted as the accuracy.
  Node_Id Expr = Ch4::Parse_Expression_No_Right_Paren();
  Util::Check_Simple_Expression_In_Ada_83(Expr);
  return Expr;
}

// After PROCEDURE or FUNCTION of an access-to-subprogram definition: a name
// followed by "(" or ";" is a subprogram name written by mistake.
void Skip_Junk_Subprogram_Name() {
  if (Current_Token != TOK_IDENTIFIER && Current_Token != TOK_OPERATOR_SYMBOL) return;
  // Looks one token past the name, then restores the state, so nothing is consumed unless the name
  // is junk.
  Scanner_State At_Name = Save_Scan_State();
  Scn::Scan();
  const bool Junk = Current_Token == TOK_LEFT_PAREN || Current_Token == TOK_SEMICOLON;
  Restore_Scan_State(At_Name);
  if (Junk) {
    Errout::Post_Message_At_Current_Token("unexpected subprogram name ignored");
    // After the restore the name is current again; this scan skips it so the parameter profile
    // parse starts at the "(" or ";".
    Scn::Scan();
  }
}

} // namespace

// enumeration_type_definition ::=
//   (enumeration_literal_specification {, enumeration_literal_specification})
Node_Id Parse_Enumeration_Type_Definition() {
  // The node sits at the "(" because Expect_Left_Paren has not yet consumed it; the do-while makes
  // the list hold at least one literal.
  Node_Id Def = Atree::New_Node(N_ENUMERATION_TYPE_DEFINITION, Token_Location);
  List_Id Literals = Nlists::New_List();
  Token_Checks::Expect_Left_Paren();
  do
    Nlists::Append(Parse_Enumeration_Literal(), Literals);
  while (Util::Comma_Present());
  Token_Checks::Expect_Right_Paren();
  Sinfo::Set_Literals(Def, Literals);
  return Def;
}

// enumeration_literal_specification ::=
//   defining_identifier | defining_character_literal
Node_Id Parse_Enumeration_Literal() {
  // Any token but a character literal goes to Parse_Defining_Identifier, which reports and resyncs
  // on a non-identifier.
  if (Current_Token == TOK_CHAR_LITERAL) return Parse_Defining_Character_Literal();
  return Parse_Defining_Identifier();
}

// defining_character_literal ::= character_literal
Node_Id Parse_Defining_Character_Literal() {
  // The node is taken before Scn::Scan, which replaces Current_Token_Node with the next token's
  // node.
  Node_Id Literal = Current_Token_Node;
  Node_Id Defining =
      Node_Kind_Changes::Change_Character_Literal_To_Defining_Character_Literal(Literal);
  Scn::Scan();
  return Defining;
}

// signed_integer_type_definition ::= RANGE static_simple_expression
//                                      .. static_simple_expression
Node_Id Parse_Signed_Integer_Type_Definition() {
  // The current token is RANGE, so the node is placed there and the scan moves past it.
  Node_Id Def = Atree::New_Node(N_SIGNED_INTEGER_TYPE_DEFINITION, Token_Location);
  Scn::Scan();
  Sinfo::Set_Low_Bound(Def, Parse_Simple_Bound(Ch4::Parse_Expression));
  Token_Checks::Expect_Dot_Dot();
  Sinfo::Set_High_Bound(Def, Parse_Simple_Bound(Ch4::Parse_Expression));
  return Def;
}

// modular_type_definition ::= MOD static_expression
// A range written after MOD is reported, and its upper bound is taken as
// the modulus.
Node_Id Parse_Modular_Type_Definition() {
  // The Ada 83 report does not stop the parse: the feature is still noted and the node built.
  if (Options::Ada_83_Mode)
    Errout::Post_Message_At_Current_Token("(Ada 83): modular types not allowed");
  Features::Note_Feature(Features::MODULAR_INTEGER_TYPES, Token_Location);
  Node_Id Def = Atree::New_Node(N_MODULAR_TYPE_DEFINITION, Token_Location);
  Scn::Scan();
  Sinfo::Set_Expression(Def, Ch4::Parse_Expression_No_Right_Paren());
  // For "mod 0 .. 255" the first parse yields 0, the ".." is reported and skipped, and 255
  // replaces it as the Expression, so the lower bound is dropped.
  if (Current_Token == TOK_DOT_DOT) {
    Errout::Post_Message_At_Current_Token("range not allowed for modular type");
    Scn::Scan();
    Sinfo::Set_Expression(Def, Ch4::Parse_Expression_No_Right_Paren());
  }
  return Def;
}

// floating_point_definition ::=
//   DIGITS static_expression [real_range_specification]
// DIGITS written before DELTA makes a decimal fixed point definition.
Node_Id Parse_Floating_Point_Definition() {
  // The DIGITS location is kept because the node kind is only known after the expression is parsed
  // and the next token is seen.
  const Source_Location Digits_Location = Token_Location;
  Scn::Scan();
  Node_Id Digits_Expr = Parse_Accuracy_Expression();

  Node_Id Def;
  // "digits 5 delta 0.01" is reported for its order but still becomes a decimal fixed point
  // definition holding both expressions.
  if (Current_Token == TOK_DELTA) {
    Errout::Post_Message_At_Current_Token("DELTA must come before DIGITS");
    Def = Atree::New_Node(N_DECIMAL_FIXED_POINT_DEFINITION, Digits_Location);
    Scn::Scan();
    Sinfo::Set_Delta_Expression(Def, Ch4::Parse_Expression_No_Right_Paren());
  } else {
    Def = Atree::New_Node(N_FLOATING_POINT_DEFINITION, Digits_Location);
  }
  Sinfo::Set_Digits_Expression(Def, Digits_Expr);
  Sinfo::Set_Real_Range_Specification(Def, Parse_Real_Range_Specification_Opt());
  return Def;
}

// ordinary_fixed_point_definition ::=
//   DELTA static_expression real_range_specification
// decimal_fixed_point_definition ::=
//   DELTA static_expression DIGITS static_expression [real_range_specification]
Node_Id Parse_Fixed_Point_Definition() {
  const Source_Location Delta_Location = Token_Location;
  Scn::Scan();
  Node_Id Delta_Expr = Parse_Accuracy_Expression();

  Node_Id Def;
  // DIGITS after the delta expression makes a decimal definition; otherwise the definition is
  // ordinary, whose range is required.
  if (Current_Token == TOK_DIGITS) {
    if (Options::Ada_83_Mode)
      Errout::Post_Message_At_Current_Token("(Ada 83) decimal fixed type not allowed!");
    Def = Atree::New_Node(N_DECIMAL_FIXED_POINT_DEFINITION, Delta_Location);
    Features::Note_Feature(Features::DECIMAL_FIXED_POINT, Token_Location);
    Scn::Scan();
    Sinfo::Set_Digits_Expression(Def, Parse_Accuracy_Expression());
  } else {
    Def = Atree::New_Node(N_ORDINARY_FIXED_POINT_DEFINITION, Delta_Location);
    if (Current_Token != TOK_RANGE) {
      // After the report, a RANGE still missing leaves Parse_Real_Range_Specification_Opt below
      // returning Empty.
      Errout::Post_Message_After_Previous_Token("range must be given for fixed-point type");
      Token_Checks::Expect_Range();
    }
  }
  // Set after the branch because both node kinds carry the delta expression.
  Sinfo::Set_Delta_Expression(Def, Delta_Expr);
  Sinfo::Set_Real_Range_Specification(Def, Parse_Real_Range_Specification_Opt());
  return Def;
}

// real_range_specification ::=
//   RANGE static_simple_expression .. static_simple_expression
Node_Id Parse_Real_Range_Specification_Opt() {
  // Empty stands for no range specification in the definition node.
  if (Current_Token != TOK_RANGE) return Empty;
  Node_Id Spec = Atree::New_Node(N_REAL_RANGE_SPECIFICATION, Token_Location);
  Scn::Scan();
  Sinfo::Set_Low_Bound(Spec, Parse_Simple_Bound(Ch4::Parse_Expression_No_Right_Paren));
  Token_Checks::Expect_Dot_Dot();
  Sinfo::Set_High_Bound(Spec, Parse_Simple_Bound(Ch4::Parse_Expression_No_Right_Paren));
  return Spec;
}

// access_type_definition ::= access_to_object_definition
//                          | access_to_subprogram_definition
// access_to_object_definition ::=
//   ACCESS [general_access_modifier] subtype_indication
// general_access_modifier ::= ALL | CONSTANT
// access_to_subprogram_definition ::=
//   ACCESS [PROTECTED] PROCEDURE parameter_profile
// | ACCESS [PROTECTED] FUNCTION parameter_and_result_profile
Node_Id Parse_Access_Type_Definition() {
  // Every node kind built below is placed at ACCESS, not at the token that decides the kind.
  const Source_Location Access_Location = Token_Location;
  Scn::Scan();

  // In Ada 83 mode the word protected arrives as an identifier; these calls run before the
  // TOK_PROTECTED test below, which sees whatever token they leave. The second call is made only
  // if an identifier is still current.
  if (Options::Ada_83_Mode && Current_Token == TOK_IDENTIFIER &&
      Current_Token_Name == Snames::Name_Protected) {
    Util::Accept_Ada_95_Keyword(TOK_PROTECTED, TOK_PROCEDURE);
    if (Current_Token == TOK_IDENTIFIER) Util::Accept_Ada_95_Keyword(TOK_PROTECTED, TOK_FUNCTION);
  }

  bool Protected = false;
  if (Current_Token == TOK_PROTECTED) {
    Protected = true;
    Scn::Scan();
    // Only reported: with neither keyword next, parsing goes on as an access-to-object definition,
    // and the Protected flag is then never stored.
    if (Current_Token != TOK_PROCEDURE && Current_Token != TOK_FUNCTION)
      Errout::Post_Message_At_Current_Token("FUNCTION or PROCEDURE expected");
  }

  Node_Id Def;
  if (Current_Token == TOK_PROCEDURE) {
    if (Options::Ada_83_Mode)
      Errout::Post_Message_At_Current_Token("(Ada 83) access to procedure not allowed!");
    Features::Note_Feature(Features::ACCESS_TO_SUBPROGRAM_TYPES, Token_Location);
    Def = Atree::New_Node(N_ACCESS_PROCEDURE_DEFINITION, Access_Location);
    Scn::Scan();
    // Runs after the scan past PROCEDURE, so a name written there is skipped before the profile.
    Skip_Junk_Subprogram_Name();
    Sinfo::Set_Parameter_Specifications(Def, Ch6::Parse_Parameter_Profile());
    // Protected_Present is set on both subprogram kinds; it records whether PROTECTED preceded.
    Sinfo::Set_Protected_Present(Def, Protected);
  } else if (Current_Token == TOK_FUNCTION) {
    if (Options::Ada_83_Mode)
      Errout::Post_Message_At_Current_Token("(Ada 83) access to function not allowed!");
    Features::Note_Feature(Features::ACCESS_TO_SUBPROGRAM_TYPES, Token_Location);
    Def = Atree::New_Node(N_ACCESS_FUNCTION_DEFINITION, Access_Location);
    Scn::Scan();
    Skip_Junk_Subprogram_Name();
    Sinfo::Set_Parameter_Specifications(Def, Ch6::Parse_Parameter_Profile());
    Sinfo::Set_Protected_Present(Def, Protected);
    // A function definition also needs RETURN and a result subtype mark; a constraint after the
    // mark is rejected rather than parsed as a subtype indication.
    Token_Checks::Expect_Return_On_Line();
    Sinfo::Set_Subtype_Mark(Def, Parse_Subtype_Mark());
    Util::Reject_Constraint();
  } else {
    Def = Atree::New_Node(N_ACCESS_TO_OBJECT_DEFINITION, Access_Location);
    // At most one modifier is taken: ALL sets All_Present, CONSTANT sets Constant_Present, and a
    // single scan passes it before the subtype indication.
    if (Current_Token == TOK_ALL || Current_Token == TOK_CONSTANT) {
      if (Options::Ada_83_Mode)
        Errout::Post_Message_At_Current_Token("(Ada 83) access modifier not allowed!");
      if (Current_Token == TOK_ALL) {
        Features::Note_Feature(Features::GENERAL_ACCESS_TYPES, Token_Location);
        Sinfo::Set_All_Present(Def, true);
      } else {
        Features::Note_Feature(Features::ACCESS_TO_CONSTANT_TYPES, Token_Location);
        Sinfo::Set_Constant_Present(Def, true);
      }
      Scn::Scan();
    }
    Sinfo::Set_Subtype_Indication(Def, Parse_Subtype_Indication());
  }
  return Def;
}

} // namespace Par::Ch3
