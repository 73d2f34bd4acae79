// Defining identifiers, initial expressions, subtype marks, subtype
// indications, constraints, discrete ranges, membership choices and discrete
// choice lists: the small parsers that every declaration uses.
//
// A subtype indication without a constraint is its subtype mark alone; with
// one it is an N_SUBTYPE_INDICATION placed at the token after the
// constraint. Complete_Subtype_Indication adds the constraint to a mark that
// was parsed earlier, often as an expression.
#include "parser/par_ch3.h"
#include "parser/par_ch3_subtypes.h"

#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch4.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/node_kind_changes.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch3 {

namespace {

// The current token is an identifier followed by "=>" or "|". The scanner is
// left where it was.
bool Discriminant_Association_Follows() {
  if (Current_Token != TOK_IDENTIFIER) return false;
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Follows = Current_Token == TOK_ARROW || Current_Token == TOK_VERTICAL_BAR;
  Restore_Scan_State(State);
  return Follows;
}

// At "..": the range from Low to the expression after "..", which is parsed
// by Upper_Bound and must be a simple expression.
Node_Id Complete_Range(Node_Id Low, Node_Id (*Upper_Bound)()) {
  Node_Id Range = Atree::New_Node(N_RANGE, Token_Location);
  Sinfo::Set_Low_Bound(Range, Low);
  Scn::Scan();
  Node_Id High = Upper_Bound();
  Util::Check_Simple_Expression(High);
  Sinfo::Set_High_Bound(Range, High);
  return Range;
}

} // namespace

// defining_identifier ::= identifier
Node_Id Parse_Defining_Identifier() {
  if (Current_Token != TOK_IDENTIFIER) {
    if (!Util::Is_Reserved_Identifier()) {
      Token_Checks::Expect_Identifier();
      throw Error_Resync{};
    }
    // A declaration names its entity here: the message comes every time.
    Scn::Scan_Reserved_Identifier(true);
  }
  Node_Id Ident = Current_Token_Node;
  Scn::Scan();
  if (Ident == Error_Node) return Ident;
  return Node_Kind_Changes::Change_Identifier_To_Defining_Identifier(Ident);
}

// [:= expression], also after "=", ":" or IS written for ":=".
Node_Id Parse_Init_Expression_Opt(bool Plain) {
  if (Current_Token != TOK_COLON_EQUAL && Current_Token != TOK_EQUAL &&
      Current_Token != TOK_COLON && Current_Token != TOK_IS)
    return Empty;
  Token_Checks::Expect_Colon_Equal();
  return Plain ? Ch4::Parse_Expression() : Ch4::Parse_Expression_No_Right_Paren();
}

Node_Id Parse_Subtype_Mark() {
  try {
    return Parse_Subtype_Mark_Or_Raise();
  } catch (const Error_Resync &) {
    return Error_Node;
  }
}

// subtype_mark ::= subtype_name
Node_Id Parse_Subtype_Mark_Or_Raise() {
  if (Current_Token == TOK_ARRAY) {
    // An array definition nests subtype marks: guard the recursion.
    Nesting_Guard Guard;
    Errout::Post_Message_At_Current_Token("anonymous array definition not allowed here");
    Util::Discard_Node(Parse_Array_Type_Definition());
    return Empty;
  }
  Node_Id Mark = Ch4::Parse_Qualified_Identifier_Or_Raise();
  if (Current_Token == TOK_APOSTROPHE) return Parse_Subtype_Mark_Attributes(Mark);
  return Mark;
}

// The attributes Base and Class after a subtype mark, as often as they come.
// An apostrophe before anything but an identifier is left current (a
// qualified expression follows).
Node_Id Parse_Subtype_Mark_Attributes(Node_Id Mark) {
  Mark = Util::Check_Subtype_Mark(Mark);
  if (Mark == Error_Node) throw Error_Resync{};
  do {
    Scanner_State At_Apostrophe = Save_Scan_State();
    Scn::Scan();
    if (Current_Token != TOK_IDENTIFIER) {
      Restore_Scan_State(At_Apostrophe);
      return Mark;
    }
    if (!Snames::Is_Type_Attribute_Name(Current_Token_Name)) {
      Errout::Post_Message_On_Node("attribute & may not be used in a subtype mark",
                                   Current_Token_Node);
      throw Error_Resync{};
    }
    Mark = Node_Constructors::Make_Attribute_Reference(At_Apostrophe.Token_Location, Mark,
                                                       Current_Token_Name, No_List);
    Atree::Delete_Node(Current_Token_Node);
    Scn::Scan();
  } while (Current_Token == TOK_APOSTROPHE);
  return Mark;
}

// subtype_indication ::= subtype_mark [constraint]
Node_Id Parse_Subtype_Indication() {
  // A record definition nests subtype indications: guard the recursion.
  Nesting_Guard Guard;
  if (Current_Token == TOK_IDENTIFIER || Current_Token == TOK_OPERATOR_SYMBOL)
    return Complete_Subtype_Indication(Parse_Subtype_Mark());
  if (Current_Token == TOK_RECORD) {
    Errout::Post_Message_At_Current_Token("anonymous record definitions are not permitted");
    Util::Discard_Node(Parse_Record_Definition());
    return Error_Node;
  }
  Errout::Post_Message_After_Previous_Token("subtype indication expected");
  throw Error_Resync{};
}

Node_Id Complete_Subtype_Indication(Node_Id Mark) {
  Node_Id Constraint = Parse_Constraint_Opt();
  if (Constraint == Empty) return Mark;
  Node_Id Indication = Atree::New_Node(N_SUBTYPE_INDICATION, Token_Location);
  // No mark at all (an anonymous array definition, already reported) is left
  // as it is.
  Sinfo::Set_Subtype_Mark(Indication, Mark == Empty ? Empty : Util::Check_Subtype_Mark(Mark));
  Sinfo::Set_Constraint(Indication, Constraint);
  return Indication;
}

// constraint ::= scalar_constraint | composite_constraint
Node_Id Parse_Constraint_Opt() {
  switch (Current_Token) {
  case TOK_RANGE:
    return Parse_Range_Constraint();
  case TOK_DIGITS:
    return Parse_Digits_Constraint();
  case TOK_DELTA:
    return Parse_Delta_Constraint();
  case TOK_LEFT_PAREN:
    return Parse_Index_Or_Discriminant_Constraint();
  default:
    return Empty;
  }
}

// range_constraint ::= RANGE range
Node_Id Parse_Range_Constraint() {
  Node_Id Constraint = Atree::New_Node(N_RANGE_CONSTRAINT, Token_Location);
  Scn::Scan();
  Sinfo::Set_Range_Expression(Constraint, Parse_Range());
  return Constraint;
}

// range ::= range_attribute_reference | simple_expression .. simple_expression
Node_Id Parse_Range() {
  Node_Id Low = Ch4::Parse_Simple_Expression_Or_Range_Attribute();
  if (Last_Expression_Form == EF_RANGE_ATTR) return Low;
  if (Current_Token == TOK_DOT_DOT) return Complete_Range(Low, Ch4::Parse_Expression);
  Token_Checks::Expect_Dot_Dot();
  return Error_Node;
}

namespace {

// digits_constraint ::= DIGITS static_expression [range_constraint]
// delta_constraint ::= DELTA static_expression [range_constraint]
Node_Id Parse_Accuracy_Constraint(Node_Kind Kind) {
  Node_Id Constraint = Atree::New_Node(Kind, Token_Location);
  Scn::Scan();
  Node_Id Expression = Ch4::Parse_Expression_No_Right_Paren();
  Util::Check_Simple_Expression_In_Ada_83(Expression);
  if (Kind == N_DIGITS_CONSTRAINT)
    Sinfo::Set_Digits_Expression(Constraint, Expression);
  else
    Sinfo::Set_Delta_Expression(Constraint, Expression);
  if (Current_Token == TOK_RANGE) Sinfo::Set_Range_Constraint(Constraint, Parse_Range_Constraint());
  return Constraint;
}

} // namespace

Node_Id Parse_Digits_Constraint() { return Parse_Accuracy_Constraint(N_DIGITS_CONSTRAINT); }

Node_Id Parse_Delta_Constraint() { return Parse_Accuracy_Constraint(N_DELTA_CONSTRAINT); }

// index_constraint ::= (discrete_range {, discrete_range})
// discriminant_constraint ::= (discriminant_association
//                              {, discriminant_association})
Node_Id Parse_Index_Or_Discriminant_Constraint() {
  Node_Id Constraint = Atree::New_Node(N_INDEX_OR_DISCRIMINANT_CONSTRAINT, Token_Location);
  Scn::Scan();
  List_Id Elements = Nlists::New_List();
  Sinfo::Set_Constraints(Constraint, Elements);

  do {
    if (Discriminant_Association_Follows()) {
      Nlists::Append(Parse_Discriminant_Association(), Elements);
      continue;
    }
    Node_Id Expression = Ch4::Parse_Expression_Or_Range_Attribute();
    if (Last_Expression_Form == EF_RANGE_ATTR) {
      Nlists::Append(Expression, Elements);
    } else if (Current_Token == TOK_RANGE) {
      // Parsing goes on after the report: the element is taken for a subtype
      // indication all the same.
      if (Last_Expression_Form != EF_SIMPLE_NAME)
        Errout::Post_Message_At_Current_Token("subtype mark required before RANGE");
      Nlists::Append(Complete_Subtype_Indication(Expression), Elements);
    } else if (Current_Token == TOK_DOT_DOT) {
      Util::Check_Simple_Expression(Expression);
      Nlists::Append(Complete_Range(Expression, Ch4::Parse_Expression), Elements);
    } else {
      Nlists::Append(Expression, Elements);
    }
  } while (Util::Comma_Present());

  Token_Checks::Expect_Right_Paren();
  return Constraint;
}

// discriminant_association ::= [discriminant_selector_name
//                               {| discriminant_selector_name} =>] expression
Node_Id Parse_Discriminant_Association() {
  const Source_Location Loc = Token_Location;
  List_Id Names = Nlists::New_List();
  Nlists::Append(Ch2::Parse_Identifier(), Names);
  while (Current_Token == TOK_VERTICAL_BAR) {
    Scn::Scan();
    Nlists::Append(Ch2::Parse_Identifier(), Names);
  }
  Node_Id Association = Atree::New_Node(N_DISCRIMINANT_ASSOCIATION, Loc);
  Sinfo::Set_Selector_Names(Association, Names);
  Token_Checks::Expect_Arrow_On_Line();
  Sinfo::Set_Expression(Association, Ch4::Parse_Expression());
  return Association;
}

Node_Id Parse_Discrete_Subtype_Definition() { return Parse_Discrete_Range(); }

// discrete_range ::= discrete_subtype_indication | range
Node_Id Parse_Discrete_Range() {
  Node_Id Expression = Ch4::Parse_Simple_Expression_Or_Range_Attribute();
  if (Last_Expression_Form == EF_RANGE_ATTR) return Expression;
  if (Current_Token == TOK_RANGE) {
    if (Last_Expression_Form != EF_SIMPLE_NAME)
      Errout::Post_Message_At_Current_Token("range must be preceded by subtype mark");
    return Complete_Subtype_Indication(Expression);
  }
  if (Current_Token == TOK_DOT_DOT) return Complete_Range(Expression, Ch4::Parse_Expression);
  // A subtype mark: anything else is a range without its "..".
  if (Last_Expression_Form != EF_SIMPLE_NAME) Token_Checks::Expect_Dot_Dot();
  return Expression;
}

// The right operand of IN and NOT IN: a range, a range attribute or a subtype
// mark (no constraint).
Node_Id Parse_Membership_Choice() {
  Node_Id Expression = Ch4::Parse_Simple_Expression_Or_Range_Attribute();
  if (Last_Expression_Form == EF_RANGE_ATTR) return Expression;
  if (Current_Token == TOK_DOT_DOT) {
    Util::Check_Simple_Expression(Expression);
    return Complete_Range(Expression, Ch4::Parse_Simple_Expression);
  }
  if (Last_Expression_Form == EF_SIMPLE_NAME || Atree::Kind(Expression) == N_ATTRIBUTE_REFERENCE) {
    if (Current_Token == TOK_RANGE) {
      Errout::Post_Message_At_Current_Token("range constraint not allowed in membership test");
      Scn::Scan();
      throw Error_Resync{};
    }
    if (Current_Token == TOK_DELTA || Current_Token == TOK_DIGITS) {
      Errout::Post_Message_At_Current_Token("accuracy definition not allowed in membership test");
      Scn::Scan();
      throw Error_Resync{};
    }
    if (Current_Token == TOK_APOSTROPHE) return Parse_Subtype_Mark_Attributes(Expression);
    return Expression;
  }
  Token_Checks::Expect_Dot_Dot();
  throw Error_Resync{};
}

namespace {

// discrete_choice_list ::= discrete_choice {| discrete_choice}
// discrete_choice ::= expression | discrete_range | OTHERS
// First, when not Empty, is the expression of the first choice, already
// parsed.
List_Id Choice_List(Node_Id First) {
  List_Id Choices = Nlists::New_List();
  bool Failed = false;
  for (;;) {
    if (First == Empty && Current_Token == TOK_OTHERS) {
      Nlists::Append(Atree::New_Node(N_OTHERS_CHOICE, Token_Location), Choices);
      Scn::Scan();
    } else {
      try {
        Node_Id Choice = First != Empty ? First : Ch4::Parse_Expression_Or_Range_Attribute();
        First = Empty;
        Choice = Util::Check_No_Right_Paren(Choice);
        if (Last_Expression_Form == EF_RANGE_ATTR) {
          // The range attribute is the choice.
        } else if (Current_Token == TOK_DOT_DOT) {
          Util::Check_Simple_Expression(Choice);
          Choice = Complete_Range(Choice, Ch4::Parse_Expression_No_Right_Paren);
        } else if (Last_Expression_Form == EF_SIMPLE_NAME) {
          if (Current_Token == TOK_RANGE) {
            Choice = Complete_Subtype_Indication(Choice);
          } else if (Current_Token == TOK_DELTA || Current_Token == TOK_DIGITS) {
            Errout::Post_Message_At_Current_Token(
                "the only constraint allowed here is a range constraint");
            Util::Discard_Node(Parse_Constraint_Opt());
          }
        } else {
          Util::Check_Simple_Expression_In_Ada_83(Choice);
        }
        Nlists::Append(Choice, Choices);
      } catch (const Error_Resync &) {
        Resync::Skip_To_Choice_End();
        Failed = true;
      }
    }
    if (Current_Token != TOK_VERTICAL_BAR) break;
    Scn::Scan();
  }
  return Failed ? Error_List : Choices;
}

} // namespace

List_Id Parse_Discrete_Choice_List() { return Choice_List(Empty); }

List_Id Complete_Discrete_Choice_List(Node_Id First_Choice) { return Choice_List(First_Choice); }

} // namespace Par::Ch3
