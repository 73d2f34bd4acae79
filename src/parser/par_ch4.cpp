// Names, expressions, primaries, aggregates, qualified expressions and
// allocators.
//
// A name is parsed in one pass from left to right, the name so far becoming
// the prefix of each new node. An apostrophe followed by "(" or RANGE is never
// taken here: it is left current for the expression parser, which makes a
// qualified expression or a range attribute of it. An opening "(" of a
// primary is a parenthesised expression or an aggregate; which one is decided
// by the token after the first expression, and a first expression that turns
// out to be a choice is parsed again as a component association.
#include "parser/par_ch4.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3.h"
#include "parser/par_ch3_subtypes.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/style_checks.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch4 {

namespace {

bool Is_Designator_Token(Token_Kind T) {
  return T == TOK_CHAR_LITERAL || T == TOK_OPERATOR_SYMBOL || T == TOK_IDENTIFIER;
}

// <, =, >, /=, >=, <=, IN, NOT and <> (accepted for /=).
bool Is_Relational_Token(Token_Kind T) { return T >= TOK_LESS && T <= TOK_BOX; }

bool Is_Logical_Token(Token_Kind T) { return T == TOK_AND || T == TOK_OR || T == TOK_XOR; }

bool Is_Multiplying_Token(Token_Kind T) {
  return T == TOK_ASTERISK || T == TOK_MOD || T == TOK_REM || T == TOK_SLASH;
}

bool Is_Binary_Adding_Token(Token_Kind T) {
  return T == TOK_AMPERSAND || T == TOK_MINUS || T == TOK_PLUS;
}

// The current token is an identifier and "=>" follows it. The scanner is left
// where it was.
bool Identifier_Arrow_Follows() {
  if (Current_Token != TOK_IDENTIFIER) return false;
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Arrow = Current_Token == TOK_ARROW;
  Restore_Scan_State(State);
  return Arrow;
}

Node_Id Make_Selected_Component(Source_Location Dot, Node_Id Prefix, Node_Id Selector) {
  Node_Id N = Atree::New_Node(N_SELECTED_COMPONENT, Dot);
  Sinfo::Set_Prefix(N, Prefix);
  Sinfo::Set_Selector_Name(N, Selector);
  return N;
}

Node_Id Make_Binary_Operator(Node_Kind Kind, Source_Location Loc, Node_Id Left) {
  Node_Id Op = Atree::New_Node(Kind, Loc);
  Sinfo::Set_Left_Opnd(Op, Left);
  return Op;
}

// Finishes operator node Op with its right operand.
Node_Id Complete_Operator(Node_Id Op, Node_Id Right) {
  Sinfo::Set_Right_Opnd(Op, Right);
  Set_Operator_Chars(Op);
  return Op;
}

// The logical operators after the relation Left, and the check for a range
// attribute left over; shared by the two expression parsers.
Node_Id Complete_Expression(Node_Id Left) {
  if (Is_Logical_Token(Current_Token)) {
    // AND and AND THEN count as different operators. After a report the
    // previous operator is forgotten, so one run of mixed operators gets one
    // message.
    bool Have_Previous = false;
    Node_Kind Previous_Kind = N_EMPTY;
    do {
      Source_Location Loc = Token_Location;
      Node_Kind Kind = Scan_Logical_Operator();
      if (Have_Previous && Kind != Previous_Kind) {
        Errout::Post_Message("mixed logical operators in expression", Loc);
        Have_Previous = false;
      } else {
        Have_Previous = true;
        Previous_Kind = Kind;
      }
      Node_Id Op = Make_Binary_Operator(Kind, Loc, Left);
      Left = Complete_Operator(Op, Parse_Relation());
    } while (Is_Logical_Token(Current_Token));
    Last_Expression_Form = EF_NON_SIMPLE;
  }

  if (Current_Token == TOK_APOSTROPHE) {
    Reject_Range_Attribute();
    Last_Expression_Form = EF_SIMPLE;
    return Error_Node;
  }
  return Left;
}

// The element of a slice after "(" when Expr (just parsed) is its range:
// a range attribute, or a lower bound before "..", or a subtype mark before
// RANGE. Empty when Expr is none of these.
Node_Id Slice_Range_Opt(Node_Id Expr) {
  if (Last_Expression_Form == EF_RANGE_ATTR) return Expr;
  if (Current_Token == TOK_DOT_DOT) {
    Util::Check_Simple_Expression(Expr);
    Node_Id Range = Atree::New_Node(N_RANGE, Token_Location);
    Sinfo::Set_Low_Bound(Range, Expr);
    Scn::Scan();
    Node_Id High = Parse_Expression();
    Util::Check_Simple_Expression(High);
    Sinfo::Set_High_Bound(Range, High);
    return Range;
  }
  if (Current_Token == TOK_RANGE) {
    if (Last_Expression_Form != EF_SIMPLE_NAME) {
      Errout::Post_Message_At_Current_Token("subtype mark must precede RANGE");
      throw Error_Resync{};
    }
    return Ch3::Complete_Subtype_Indication(Expr);
  }
  return Empty;
}

// After "(" following the name Prefix: a slice, an indexed component or a
// function call, up to and including the ")". Tells in Char_Test whether the
// name may still end because the last token scanned was a character literal.
Node_Id Parse_Name_Parenthesis(Node_Id Prefix, bool &Char_Test) {
  List_Id Args = Nlists::New_List();
  bool Named = false;
  bool More = true;

  // A positional first element may be the range of a slice.
  if (!Identifier_Arrow_Follows()) {
    Node_Id First = Parse_Expression_Or_Range_Attribute();
    Node_Id Range = Slice_Range_Opt(First);
    if (Range != Empty) {
      if (Current_Token == TOK_COMMA) {
        Errout::Post_Message_At_Current_Token("slice cannot have more than one dimension");
        throw Error_Resync{};
      }
      if (Current_Token != TOK_RIGHT_PAREN) {
        Token_Checks::Expect_Right_Paren();
        throw Error_Resync{};
      }
      Scn::Scan();
      Node_Id Slice = Atree::New_Node(N_SLICE, Atree::Sloc(Prefix));
      Sinfo::Set_Prefix(Slice, Prefix);
      Sinfo::Set_Discrete_Range(Slice, Range);
      Char_Test = false;
      return Slice;
    }
    Nlists::Append(First, Args);
    More = Util::Comma_Present();
  }

  // The remaining elements, positional or named; once a named association
  // has come, the list is a call's and a positional one is reported but kept.
  while (More) {
    if (Identifier_Arrow_Follows()) {
      Named = true;
      Node_Id Association = Atree::New_Node(N_PARAMETER_ASSOCIATION, Token_Location);
      Sinfo::Set_Selector_Name(Association, Current_Token_Node);
      Scn::Scan(); // past the identifier
      Scn::Scan(); // past "=>"
      Sinfo::Set_Explicit_Actual_Parameter(Association, Parse_Expression());
      Nlists::Append(Association, Args);
    } else {
      if (Named)
        Errout::Post_Message_At_Current_Token(
            "positional parameter association not allowed after named one");
      Nlists::Append(Parse_Expression(), Args);
    }
    More = Util::Comma_Present();
  }

  if (Named) {
    Node_Id Call = Atree::New_Node(N_FUNCTION_CALL, Atree::Sloc(Prefix));
    Sinfo::Set_Name(Call, Prefix);
    Sinfo::Set_Parameter_Associations(Call, Args);
    Token_Checks::Expect_Right_Paren();
    Char_Test = false;
    return Call;
  }
  Token_Checks::Expect_Right_Paren();
  Node_Id Indexed = Atree::New_Node(N_INDEXED_COMPONENT, Atree::Sloc(Prefix));
  Sinfo::Set_Prefix(Indexed, Prefix);
  Sinfo::Set_Expressions(Indexed, Args);
  Char_Test = true;
  return Indexed;
}

// After an apostrophe following the name Prefix, the apostrophe's scan state
// being At_Apostrophe: the attribute reference, or Empty when the apostrophe
// is put back (before "(" or RANGE).
Node_Id Parse_Attribute_Opt(Node_Id Prefix, const Scanner_State &At_Apostrophe) {
  if (Current_Token == TOK_RANGE || Current_Token == TOK_LEFT_PAREN) {
    Restore_Scan_State(At_Apostrophe);
    return Empty;
  }

  Name_Id Attribute;
  if (Current_Token == TOK_IDENTIFIER) {
    Attribute = Current_Token_Name;
    if (!Snames::Is_Attribute_Name(Attribute))
      Errout::Post_Message_On_Node("unrecognized attribute&", Current_Token_Node);
    if (Options::Style_Checks_Active) Style_Checks::Check_Attribute_Name();
    Atree::Delete_Node(Current_Token_Node);
  } else if (Current_Token == TOK_DELTA || Current_Token == TOK_DIGITS ||
             Current_Token == TOK_ACCESS) {
    Attribute = Current_Token == TOK_DELTA    ? Snames::Name_Delta
                : Current_Token == TOK_DIGITS ? Snames::Name_Digits
                                              : Snames::Name_Access;
    if (Options::Style_Checks_Active) Style_Checks::Check_Attribute_Name();
  } else {
    Errout::Post_Message_After_Previous_Token("attribute designator expected");
    throw Error_Resync{};
  }

  Node_Id N = Atree::New_Node(N_ATTRIBUTE_REFERENCE, At_Apostrophe.Token_Location);
  Sinfo::Set_Prefix(N, Prefix);
  Sinfo::Set_Attribute_Name(N, Attribute);
  Scn::Scan(); // past the attribute's name

  if (Current_Token == TOK_LEFT_PAREN) {
    List_Id Expressions = Nlists::New_List();
    Sinfo::Set_Expressions(N, Expressions);
    Scn::Scan();
    do {
      Node_Id Expr = Parse_Expression();
      // Attribute arguments have no names: the part before "=>" is dropped.
      if (Current_Token == TOK_ARROW) {
        Errout::Post_Message_At_Current_Token("named parameters not permitted for attributes");
        Scn::Scan();
        Expr = Parse_Expression();
      }
      Nlists::Append(Expr, Expressions);
    } while (Util::Comma_Present());
    Token_Checks::Expect_Right_Paren();
  }
  return N;
}

// The three parsers of dotted names: identifiers (and operator symbols)
// joined by dots.
enum Qualified_Name_Kind : uint8_t {
  // Operator symbols anywhere.
  SUBPROGRAM_NAME,
  // Operator symbols only before a dot; Error_Node after a failed check.
  IDENTIFIER_NAME,
  // The same, throwing Error_Resync after a failed check.
  IDENTIFIER_NAME_OR_RAISE
};

Node_Id Parse_Qualified_Name(Qualified_Name_Kind Kind) {
  Node_Id Prefix = Empty;
  Source_Location Dot = No_Location;
  for (;;) {
    if (Current_Token != TOK_IDENTIFIER && Current_Token != TOK_OPERATOR_SYMBOL) {
      // A reserved word in identifier casing is taken (with the scanner's
      // message) for the whole name; anything else is reported there.
      Node_Id Ident = Ch2::Parse_Identifier();
      if (Kind == IDENTIFIER_NAME_OR_RAISE) throw Error_Resync{};
      return Ident;
    }
    Node_Id Component = Current_Token_Node;
    bool Operator_Symbol = Current_Token == TOK_OPERATOR_SYMBOL;
    Scn::Scan();

    if (Current_Token == TOK_DOT) {
      Prefix = Prefix == Empty ? Component : Make_Selected_Component(Dot, Prefix, Component);
      Dot = Token_Location;
      Scn::Scan();
      continue;
    }

    if (Operator_Symbol && Kind != SUBPROGRAM_NAME) {
      Errout::Post_Message("identifier expected", Atree::Sloc(Component));
      if (Kind == IDENTIFIER_NAME_OR_RAISE) throw Error_Resync{};
      return Error_Node;
    }
    return Prefix == Empty ? Component : Make_Selected_Component(Dot, Prefix, Component);
  }
}

// The parenthesis count of Expr, one more, at most 3.
void Raise_Paren_Count(Node_Id Expr) {
  if (Expr == Error_Node || !Sinfo::Subexpression_Kinds.Contains(Atree::Kind(Expr))) return;
  int Count = Atree::Paren_Count(Expr);
  if (Count < 3) Atree::Set_Paren_Count(Expr, Count + 1);
}

// A component association whose choice list begins with the expression
// First_Choice, already parsed (Empty: none parsed yet). Placed at the "=>".
Node_Id Complete_Component_Association(Node_Id First_Choice) {
  Node_Id Association = Atree::New_Node(N_COMPONENT_ASSOCIATION, Token_Location);
  Sinfo::Set_Choices(Association, First_Choice == Empty
                                      ? Ch3::Parse_Discrete_Choice_List()
                                      : Ch3::Complete_Discrete_Choice_List(First_Choice));
  Atree::Set_Sloc(Association, Token_Location);
  Token_Checks::Expect_Arrow_On_Line();
  Sinfo::Set_Expression(Association, Parse_Expression());
  return Association;
}

} // namespace

// --- Names and attributes ------------------------------------------------------------

// name ::= direct_name | explicit_dereference | indexed_component | slice
//        | selected_component | attribute_reference | type_conversion
//        | function_call | character_literal
Node_Id Parse_Name() {
  if (!Is_Designator_Token(Current_Token)) {
    Errout::Post_Message_After_Previous_Token("name expected");
    throw Error_Resync{};
  }
  Node_Id Name = Current_Token_Node;
  Scn::Scan();

  // Where to go on: the dispatch of the main loop, or one of its branches
  // entered from the simple-name phase.
  enum Step : uint8_t { MAIN_LOOP, AFTER_DOT, AFTER_APOSTROPHE, AFTER_PAREN };
  Step Next = MAIN_LOOP;
  Scanner_State At_Apostrophe{};
  // Whether the main loop ends the name after a character literal.
  bool Char_Test = true;

  // The simple-name phase: identifiers and operator symbols joined by dots.
  bool Simple_Phase_Done = false;
  while (Current_Token == TOK_DOT) {
    Scn::Scan();
    if (Current_Token != TOK_OPERATOR_SYMBOL && Current_Token != TOK_IDENTIFIER) {
      Next = AFTER_DOT;
      Simple_Phase_Done = true;
      break;
    }
    Name = Make_Selected_Component(Previous_Token_Location, Name, Current_Token_Node);
    Scn::Scan();
  }

  if (!Simple_Phase_Done && Previous_Token != TOK_OPERATOR_SYMBOL) {
    if (Current_Token == TOK_APOSTROPHE) {
      At_Apostrophe = Save_Scan_State();
      Scn::Scan();
      if (Current_Token == TOK_LEFT_PAREN || Current_Token == TOK_RANGE) {
        Restore_Scan_State(At_Apostrophe);
        Last_Expression_Form = EF_SIMPLE_NAME;
        return Name;
      }
      Next = AFTER_APOSTROPHE;
    } else if (Current_Token == TOK_LEFT_PAREN) {
      Scn::Scan();
      Next = AFTER_PAREN;
    } else {
      Last_Expression_Form = EF_SIMPLE_NAME;
      return Name;
    }
  }

  for (;;) {
    switch (Next) {
    case MAIN_LOOP:
      if ((Current_Token != TOK_DOT && Current_Token != TOK_APOSTROPHE &&
           Current_Token != TOK_LEFT_PAREN) ||
          (Char_Test && Previous_Token == TOK_CHAR_LITERAL)) {
        Last_Expression_Form = EF_NAME;
        return Name;
      }
      if (Current_Token == TOK_LEFT_PAREN) {
        Scn::Scan();
        Next = AFTER_PAREN;
      } else if (Current_Token == TOK_APOSTROPHE) {
        At_Apostrophe = Save_Scan_State();
        Scn::Scan();
        Next = AFTER_APOSTROPHE;
      } else {
        Scn::Scan();
        Next = AFTER_DOT;
      }
      break;

    case AFTER_DOT:
      if (Current_Token == TOK_ALL) {
        Node_Id Deref = Atree::New_Node(N_EXPLICIT_DEREFERENCE, Token_Location);
        Sinfo::Set_Prefix(Deref, Name);
        Name = Deref;
        Scn::Scan();
      } else {
        if (!Is_Designator_Token(Current_Token)) {
          if (!Util::Is_Reserved_Identifier()) {
            Errout::Post_Message_After_Previous_Token("selector expected");
            throw Error_Resync{};
          }
          Scn::Scan_Reserved_Identifier(false);
        }
        Name = Make_Selected_Component(Previous_Token_Location, Name, Current_Token_Node);
        Scn::Scan();
      }
      Char_Test = true;
      Next = MAIN_LOOP;
      break;

    case AFTER_APOSTROPHE: {
      Node_Id Attribute = Parse_Attribute_Opt(Name, At_Apostrophe);
      if (Attribute == Empty) {
        Last_Expression_Form = EF_NAME;
        return Name;
      }
      Name = Attribute;
      Char_Test = true;
      Next = MAIN_LOOP;
      break;
    }

    case AFTER_PAREN:
      Name = Parse_Name_Parenthesis(Name, Char_Test);
      Next = MAIN_LOOP;
      break;
    }
  }
}

Node_Id Parse_Qualified_Subprogram_Name() {
  try {
    return Parse_Qualified_Name(SUBPROGRAM_NAME);
  } catch (const Error_Resync &) {
    return Error_Node;
  }
}

Node_Id Parse_Qualified_Identifier() {
  try {
    return Parse_Qualified_Name(IDENTIFIER_NAME);
  } catch (const Error_Resync &) {
    return Error_Node;
  }
}

Node_Id Parse_Qualified_Identifier_Or_Raise() {
  return Parse_Qualified_Name(IDENTIFIER_NAME_OR_RAISE);
}

// range_attribute_reference ::= prefix ' range_attribute_designator
// range_attribute_designator ::= RANGE [(static_expression)]
Node_Id Parse_Range_Attribute_Reference(Node_Id Prefix) {
  Node_Id N = Atree::New_Node(N_ATTRIBUTE_REFERENCE, Token_Location);
  Sinfo::Set_Prefix(N, Prefix);
  Scn::Scan(); // past the apostrophe
  if (Options::Style_Checks_Active) Style_Checks::Check_Attribute_Name();
  Sinfo::Set_Attribute_Name(N, Snames::Name_Range);
  Scn::Scan(); // past RANGE
  if (Current_Token == TOK_LEFT_PAREN) {
    Scn::Scan();
    Sinfo::Set_Expressions(N, Nlists::New_List_Of_1(Parse_Expression()));
    Token_Checks::Expect_Right_Paren();
  }
  return N;
}

// --- Expressions and operators --------------------------------------------------------

// expression ::= relation {AND relation} | relation {AND THEN relation}
//              | relation {OR relation} | relation {OR ELSE relation}
//              | relation {XOR relation}
Node_Id Parse_Expression() { return Complete_Expression(Parse_Relation()); }

Node_Id Parse_Expression_No_Right_Paren() {
  Node_Id Expr = Parse_Expression();
  Node_Id Checked = Util::Check_No_Right_Paren(Expr);
  if (Checked != Expr) Last_Expression_Form = EF_SIMPLE;
  return Checked;
}

Node_Id Parse_Expression_Or_Range_Attribute() {
  Node_Id Relation = Parse_Relation();
  if (Current_Token == TOK_APOSTROPHE) {
    Node_Id Attribute = Parse_Range_Attribute_Reference(Relation);
    Last_Expression_Form = EF_RANGE_ATTR;
    return Attribute;
  }
  return Complete_Expression(Relation);
}

// relation ::= simple_expression [relational_operator simple_expression]
//            | simple_expression [NOT] IN range
//            | simple_expression [NOT] IN subtype_mark
Node_Id Parse_Relation() {
  try {
    Node_Id Left = Parse_Simple_Expression();
    if (!Is_Relational_Token(Current_Token)) return Left;

    Source_Location Loc = Token_Location;
    Node_Id Op = Make_Binary_Operator(Scan_Relational_Operator(), Loc, Left);
    Node_Id Right =
        Previous_Token == TOK_IN ? Ch3::Parse_Membership_Choice() : Parse_Simple_Expression();
    Complete_Operator(Op, Right);
    Last_Expression_Form = EF_NON_SIMPLE;

    if (Is_Relational_Token(Current_Token)) {
      Errout::Post_Message_At_Current_Token("unexpected relational operator");
      throw Error_Resync{};
    }
    return Op;
  } catch (const Error_Resync &) {
    Resync::Skip_Expression();
    Last_Expression_Form = EF_SIMPLE;
    return Error_Node;
  }
}

// simple_expression ::= [unary_adding_operator] term
//                       {binary_adding_operator term}
Node_Id Parse_Simple_Expression() {
  try {
    // Every level of nested parentheses, calls and indexes passes here.
    Nesting_Guard Guard;
    Node_Id Left;

    if (Is_Designator_Token(Current_Token)) {
      // A name: it may stay a name (or a subtype mark), so its form is kept
      // unless an operator follows.
      Left = Parse_Name();
      if (Current_Token == TOK_APOSTROPHE) {
        Scanner_State At_Apostrophe = Save_Scan_State();
        Scn::Scan();
        if (Current_Token != TOK_LEFT_PAREN) {
          // A range attribute: the caller takes it.
          Restore_Scan_State(At_Apostrophe);
          Last_Expression_Form = EF_SIMPLE_NAME;
          return Left;
        }
        Left = Parse_Qualified_Expression(Left);
        Last_Expression_Form = EF_SIMPLE;
      }

      // DELTA through ".." cannot continue a simple expression.
      if (Current_Token < TOK_DELTA || Current_Token > TOK_DOT_DOT) {
        if (Current_Token == TOK_DOUBLE_ASTERISK) {
          if (Options::Style_Checks_Active) Style_Checks::Check_Exponent_Operator_Spacing();
          Node_Id Op = Make_Binary_Operator(N_OP_EXPON, Token_Location, Left);
          Scn::Scan();
          Left = Complete_Operator(Op, Parse_Primary());
        }
        while (Is_Multiplying_Token(Current_Token)) {
          if (Options::Style_Checks_Active) Style_Checks::Check_Binary_Operator();
          Node_Id Op = Make_Binary_Operator(Multiplying_Operator_Kind(), Token_Location, Left);
          Scn::Scan();
          Left = Complete_Operator(Op, Parse_Factor());
        }
        while (Is_Binary_Adding_Token(Current_Token)) {
          if (Options::Style_Checks_Active) Style_Checks::Check_Binary_Operator();
          Node_Id Op = Make_Binary_Operator(Binary_Adding_Operator_Kind(), Token_Location, Left);
          Scn::Scan();
          Left = Complete_Operator(Op, Parse_Term());
        }
        Last_Expression_Form = EF_SIMPLE;
      }

    } else {
      if (Current_Token == TOK_MINUS || Current_Token == TOK_PLUS) {
        Node_Id Op = Atree::New_Node(Unary_Adding_Operator_Kind(), Token_Location);
        if (Options::Style_Checks_Active) Style_Checks::Check_Unary_Sign_Spacing();
        Scn::Scan();
        Left = Complete_Operator(Op, Parse_Term());
      } else {
        Left = Parse_Term();
      }
      while (Is_Binary_Adding_Token(Current_Token)) {
        Node_Id Op = Make_Binary_Operator(Binary_Adding_Operator_Kind(), Token_Location, Left);
        Scn::Scan();
        Left = Complete_Operator(Op, Parse_Term());
      }
      Last_Expression_Form = EF_SIMPLE;
    }

    if (Current_Token == TOK_DOT) {
      Errout::Post_Message_At_Current_Token("prefix for selection is not a name");
      throw Error_Resync{};
    }
    // An operand right after the expression on the same line: an operator is
    // missing. At the start of a line the expression may simply have ended
    // (its terminator missing).
    if (!Util::Token_Is_At_Start_Of_Line() &&
        ((Current_Token >= TOK_INTEGER_LITERAL && Current_Token <= TOK_LEFT_PAREN) ||
         Current_Token == NO_TOKEN)) {
      Errout::Post_Message_After_Previous_Token("binary operator expected");
      throw Error_Resync{};
    }
    return Left;
  } catch (const Error_Resync &) {
    Resync::Skip_Expression();
    Last_Expression_Form = EF_SIMPLE;
    return Error_Node;
  }
}

Node_Id Parse_Simple_Expression_Or_Range_Attribute() {
  Node_Id Expr = Parse_Simple_Expression();
  if (Current_Token == TOK_APOSTROPHE) {
    Node_Id Attribute = Parse_Range_Attribute_Reference(Expr);
    Last_Expression_Form = EF_RANGE_ATTR;
    return Attribute;
  }
  return Expr;
}

// term ::= factor {multiplying_operator factor}
Node_Id Parse_Term() {
  Node_Id Left = Parse_Factor();
  while (Is_Multiplying_Token(Current_Token)) {
    Node_Id Op = Make_Binary_Operator(Multiplying_Operator_Kind(), Token_Location, Left);
    Scn::Scan();
    Left = Complete_Operator(Op, Parse_Factor());
  }
  return Left;
}

// factor ::= primary [** primary] | ABS primary | NOT primary
Node_Id Parse_Factor() {
  if (Current_Token == TOK_ABS || Current_Token == TOK_NOT) {
    Node_Id Op = Atree::New_Node(Current_Token == TOK_ABS ? N_OP_ABS : N_OP_NOT, Token_Location);
    if (Options::Style_Checks_Active) Style_Checks::Check_After_Abs_Or_Not();
    Scn::Scan();
    return Complete_Operator(Op, Parse_Primary());
  }
  Node_Id Left = Parse_Primary();
  if (Current_Token == TOK_DOUBLE_ASTERISK) {
    Node_Id Op = Make_Binary_Operator(N_OP_EXPON, Token_Location, Left);
    Scn::Scan();
    Left = Complete_Operator(Op, Parse_Primary());
  }
  return Left;
}

Node_Kind Scan_Logical_Operator() {
  if (Options::Style_Checks_Active) Style_Checks::Check_Binary_Operator();
  Token_Kind Operator = Current_Token;
  Scn::Scan();
  if (Operator == TOK_AND) {
    if (Current_Token != TOK_THEN) return N_OP_AND;
    Scn::Scan();
    return N_AND_THEN;
  }
  if (Operator == TOK_OR) {
    if (Current_Token != TOK_ELSE) return N_OP_OR;
    Scn::Scan();
    return N_OR_ELSE;
  }
  return N_OP_XOR;
}

Node_Kind Scan_Relational_Operator() {
  Node_Kind Kind;
  switch (Current_Token) {
  case TOK_LESS:
    Kind = N_OP_LT;
    break;
  case TOK_EQUAL:
    Kind = N_OP_EQ;
    break;
  case TOK_GREATER:
    Kind = N_OP_GT;
    break;
  case TOK_NOT_EQUAL:
    Kind = N_OP_NE;
    break;
  case TOK_GREATER_EQUAL:
    Kind = N_OP_GE;
    break;
  case TOK_LESS_EQUAL:
    Kind = N_OP_LE;
    break;
  case TOK_IN:
    Kind = N_IN;
    break;
  case TOK_NOT:
    Kind = N_NOT_IN;
    break;
  case TOK_BOX:
    Errout::Post_Message_At_Current_Token("\"<>\" should be \"/=\"");
    Kind = N_OP_NE;
    break;
  default:
    Internal_Error();
  }
  if (Options::Style_Checks_Active) Style_Checks::Check_Binary_Operator();
  Scn::Scan();
  if (Previous_Token == TOK_NOT) Token_Checks::Expect_In();
  return Kind;
}

Node_Kind Binary_Adding_Operator_Kind() {
  switch (Current_Token) {
  case TOK_AMPERSAND:
    return N_OP_CONCAT;
  case TOK_MINUS:
    return N_OP_SUBTRACT;
  case TOK_PLUS:
    return N_OP_ADD;
  default:
    Internal_Error();
  }
}

Node_Kind Unary_Adding_Operator_Kind() {
  switch (Current_Token) {
  case TOK_MINUS:
    return N_OP_MINUS;
  case TOK_PLUS:
    return N_OP_PLUS;
  default:
    Internal_Error();
  }
}

Node_Kind Multiplying_Operator_Kind() {
  switch (Current_Token) {
  case TOK_ASTERISK:
    return N_OP_MULTIPLY;
  case TOK_MOD:
    return N_OP_MOD;
  case TOK_REM:
    return N_OP_REM;
  case TOK_SLASH:
    return N_OP_DIVIDE;
  default:
    Internal_Error();
  }
}

void Set_Operator_Chars(Node_Id N) {
  Name_Id Chars;
  switch (Atree::Kind(N)) {
  case N_OP_AND:
    Chars = Snames::Name_Op_And;
    break;
  case N_OP_OR:
    Chars = Snames::Name_Op_Or;
    break;
  case N_OP_XOR:
    Chars = Snames::Name_Op_Xor;
    break;
  case N_OP_LT:
    Chars = Snames::Name_Op_Lt;
    break;
  case N_OP_EQ:
    Chars = Snames::Name_Op_Eq;
    break;
  case N_OP_GT:
    Chars = Snames::Name_Op_Gt;
    break;
  case N_OP_NE:
    Chars = Snames::Name_Op_Ne;
    break;
  case N_OP_GE:
    Chars = Snames::Name_Op_Ge;
    break;
  case N_OP_LE:
    Chars = Snames::Name_Op_Le;
    break;
  case N_OP_CONCAT:
    Chars = Snames::Name_Op_Concat;
    break;
  case N_OP_SUBTRACT:
  case N_OP_MINUS:
    Chars = Snames::Name_Op_Subtract;
    break;
  case N_OP_ADD:
  case N_OP_PLUS:
    Chars = Snames::Name_Op_Add;
    break;
  case N_OP_MULTIPLY:
    Chars = Snames::Name_Op_Multiply;
    break;
  case N_OP_MOD:
    Chars = Snames::Name_Op_Mod;
    break;
  case N_OP_REM:
    Chars = Snames::Name_Op_Rem;
    break;
  case N_OP_DIVIDE:
    Chars = Snames::Name_Op_Divide;
    break;
  case N_OP_EXPON:
    Chars = Snames::Name_Op_Expon;
    break;
  case N_OP_ABS:
    Chars = Snames::Name_Op_Abs;
    break;
  case N_OP_NOT:
    Chars = Snames::Name_Op_Not;
    break;
  default:
    return;
  }
  Sinfo::Set_Chars(N, Chars);
}

void Reject_Range_Attribute() {
  Errout::Post_Message_At_Current_Token("range attribute cannot be used in expression");
  Resync::Skip_Expression();
}

// --- Primaries, aggregates, qualified expressions and allocators -------------------

// primary ::= numeric_literal | NULL | string_literal | aggregate | name
//           | qualified_expression | allocator | (expression)
Node_Id Parse_Primary() {
  for (;;) {
    switch (Current_Token) {
    case TOK_CHAR_LITERAL:
    case TOK_OPERATOR_SYMBOL:
    case TOK_IDENTIFIER: {
      Node_Id Name = Parse_Name();
      if (Current_Token != TOK_APOSTROPHE) return Name;
      Scanner_State At_Apostrophe = Save_Scan_State();
      Scn::Scan();
      if (Current_Token == TOK_RANGE) {
        Restore_Scan_State(At_Apostrophe);
        Reject_Range_Attribute();
        return Error_Node;
      }
      return Parse_Qualified_Expression(Name);
    }

    case TOK_INTEGER_LITERAL:
    case TOK_REAL_LITERAL:
    case TOK_STRING_LITERAL: {
      Node_Id Literal = Current_Token_Node;
      Scn::Scan();
      return Literal;
    }

    case TOK_LEFT_PAREN:
      return Parse_Aggregate_Or_Parenthesized_Expression();

    case TOK_NEW:
      return Parse_Allocator();

    case TOK_NULL: {
      Node_Id Null = Atree::New_Node(N_NULL, Token_Location);
      Scn::Scan();
      return Null;
    }

    case TOK_PRAGMA:
      Ch2::Reject_Pragmas();
      continue;

    default:
      if (Util::Is_Reserved_Identifier()) return Ch2::Parse_Identifier();
      Errout::Post_Message_After_Previous_Token("missing operand");
      throw Error_Resync{};
    }
  }
}

// aggregate ::= record_aggregate | extension_aggregate | array_aggregate
// extension_aggregate ::= (ancestor_part WITH record_component_association_list)
Node_Id Parse_Aggregate_Or_Parenthesized_Expression() {
  const Source_Location Left_Paren = Token_Location;
  Token_Checks::Expect_Left_Paren();

  Node_Id Aggregate;
  // The element in hand, when Have_Expression: a positional component, or
  // the first choice of a component association. Every element is parsed
  // with Parse_Expression_Or_Range_Attribute, as the first choice of a
  // choice list is, so an element that turns out to begin a choice list is
  // not parsed again (parsing it again would make nested choices cost time
  // exponential in their depth).
  bool Have_Expression = false;
  Node_Id Expression = Empty;

  if (Current_Token == TOK_OTHERS) {
    Aggregate = Atree::New_Node(N_AGGREGATE, Left_Paren);
  } else {
    if (Current_Token == TOK_NULL) {
      Scanner_State At_Null = Save_Scan_State();
      Scn::Scan();
      if (Current_Token == TOK_RECORD) {
        Aggregate = Atree::New_Node(N_AGGREGATE, Left_Paren);
        Sinfo::Set_Null_Record_Present(Aggregate, true);
        Scn::Scan();
        Token_Checks::Expect_Right_Paren();
        return Aggregate;
      }
      Restore_Scan_State(At_Null);
    }

    Expression = Parse_Expression_Or_Range_Attribute();

    if (Current_Token == TOK_WITH) {
      if (Options::Ada_83_Mode)
        Errout::Post_Message_At_Current_Token("(Ada 83) extension aggregate not allowed");
      Features::Note_Feature(Features::EXTENSION_AGGREGATES, Token_Location);
      Aggregate = Atree::New_Node(N_EXTENSION_AGGREGATE, Left_Paren);
      Sinfo::Set_Ancestor_Part(Aggregate, Expression);
      Scn::Scan();

      Scanner_State At_Null = Save_Scan_State();
      if (Current_Token == TOK_NULL) {
        Scn::Scan();
        if (Current_Token == TOK_RECORD) {
          Sinfo::Set_Null_Record_Present(Aggregate, true);
          Scn::Scan();
          Token_Checks::Expect_Right_Paren();
          return Aggregate;
        }
        Restore_Scan_State(At_Null);
      }
      if (Current_Token != TOK_OTHERS) {
        Expression = Parse_Expression_Or_Range_Attribute();
        Have_Expression = true;
      }

    } else if (Current_Token == TOK_RIGHT_PAREN ||
               (Current_Token >= TOK_COLON_EQUAL && Current_Token <= TOK_SEMICOLON)) {
      // A parenthesised expression (a missing ")" before a ";" or keyword
      // included): no node of its own.
      Raise_Paren_Count(Expression);
      Token_Checks::Expect_Right_Paren();
      return Expression;

    } else {
      Aggregate = Atree::New_Node(N_AGGREGATE, Left_Paren);
      Have_Expression = true;
    }
  }

  List_Id Positional = No_List;
  List_Id Named = No_List;
  for (;;) {
    Node_Id Association = Empty;
    if (Have_Expression) {
      if (Current_Token == TOK_WITH) {
        Errout::Post_Message_At_Current_Token(
            "WITH must be preceded by single expression in extension aggregate");
        throw Error_Resync{};
      }
      if (Current_Token == TOK_RIGHT_PAREN || Current_Token == TOK_COMMA ||
          Current_Token == TOK_OTHERS ||
          (Current_Token >= TOK_INTEGER_LITERAL && Current_Token <= TOK_IDENTIFIER) ||
          Current_Token == TOK_SEMICOLON) {
        if (Named != No_List)
          Errout::Post_Message_Before_Current_Token(
              "\"=>\" expected (positional association cannot follow named association");
        if (Positional == No_List) Positional = Nlists::New_List();
        Nlists::Append(Expression, Positional);
      } else {
        // The expression begins a choice list.
        Association = Complete_Component_Association(Expression);
      }
    } else {
      Association = Parse_Component_Association();
    }
    if (Association != Empty) {
      if (Named == No_List) Named = Nlists::New_List();
      Nlists::Append(Association, Named);
    }

    if (!Util::Comma_Present()) break;
    if (Current_Token >= TOK_COLON_EQUAL && Current_Token <= TOK_SEMICOLON) {
      Errout::Post_Message_After_Previous_Token("expecting expression or component association");
      break;
    }
    if (Current_Token == TOK_OTHERS) {
      Have_Expression = false;
    } else {
      Expression = Parse_Expression_Or_Range_Attribute();
      Have_Expression = true;
    }
  }

  Token_Checks::Expect_Right_Paren();
  Sinfo::Set_Expressions(Aggregate, Positional);
  Sinfo::Set_Component_Associations(Aggregate, Named);
  return Aggregate;
}

Node_Id Parse_Aggregate() {
  const Source_Location Left_Paren = Token_Location;
  Node_Id Aggregate = Parse_Aggregate_Or_Parenthesized_Expression();
  const Node_Kind Kind = Atree::Kind(Aggregate);
  if (Kind != N_AGGREGATE && Kind != N_EXTENSION_AGGREGATE) {
    Errout::Post_Message("aggregate may not have single positional component", Left_Paren);
    return Error_Node;
  }
  return Aggregate;
}

// component_association ::= discrete_choice_list => expression
Node_Id Parse_Component_Association() { return Complete_Component_Association(Empty); }

// qualified_expression ::= subtype_mark ' (expression) | subtype_mark ' aggregate
Node_Id Parse_Qualified_Expression(Node_Id Subtype_Mark) {
  Node_Id Qualified = Atree::New_Node(N_QUALIFIED_EXPRESSION, Previous_Token_Location);
  Sinfo::Set_Subtype_Mark(Qualified, Util::Check_Subtype_Mark(Subtype_Mark));
  Sinfo::Set_Expression(Qualified, Parse_Aggregate_Or_Parenthesized_Expression());
  return Qualified;
}

// allocator ::= NEW subtype_indication | NEW qualified_expression
Node_Id Parse_Allocator() {
  Node_Id Allocator = Atree::New_Node(N_ALLOCATOR, Token_Location);
  Token_Checks::Expect_New();
  Node_Id Mark = Ch3::Parse_Subtype_Mark_Or_Raise();
  if (Current_Token == TOK_APOSTROPHE) {
    Scn::Scan();
    Sinfo::Set_Expression(Allocator, Parse_Qualified_Expression(Mark));
  } else {
    Sinfo::Set_Expression(Allocator, Ch3::Complete_Subtype_Indication(Mark));
  }
  return Allocator;
}

} // namespace Par::Ch4
