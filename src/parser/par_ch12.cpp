/*
 * Parses Ada generics: generic declarations with their formal parts, generic renamings, formal
 * objects, types, subprograms and packages, and the generic actual parts of instantiations.
 * Parse_Generic first tries a renaming by lookahead, then loops over formal items, dispatching on
 * the leading token, and finally parses the package or subprogram specification the formals belong
 * to. Many routines look ahead with Save_Scan_State and back out with Restore_Scan_State, so a
 * routine that consumes nothing must leave the scanner where it found it. Under Ada 83 mode some
 * Ada 95 keywords arrive as identifiers and are reclassified before dispatching.
 */
#include "parser/par_ch12.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_ch6.h"
#include "parser/par_ch7.h"
#include "parser/par_ch8.h"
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

namespace Par::Ch12 {

namespace {

// Under -83 the Ada 95 keyword T is an identifier: at an identifier spelled
// like it and followed by F, it is taken as the keyword.
void Accept_Keyword_Spelled(Name_Id Spelling, Token_Kind T, Token_Kind F) {
  // Outside Ada 83 mode, or at any other identifier, nothing happens.
  if (Options::Ada_83_Mode && Current_Token == TOK_IDENTIFIER && Current_Token_Name == Spelling)
    Util::Accept_Ada_95_Keyword(T, F);
}

// The token after the current one is T (the scanner state is kept).
bool Next_Token_Is(Token_Kind T) {
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Result = Current_Token == T;
  Restore_Scan_State(State);
  return Result;
}

// The generic renaming declarations:
//   generic package defining_program_unit_name renames generic_package_name;
//   generic procedure ... renames ...; generic function ... renames ...;
// Called after GENERIC at PACKAGE, PROCEDURE or FUNCTION followed by an
// identifier. Empty, with the scanner where it was, when RENAMES does not
// follow the name.
Node_Id Parse_Generic_Renaming_Opt(Source_Location Generic_Location) {
  // When RENAMES does not follow, the scanner returns here, at PACKAGE, PROCEDURE or FUNCTION, so
  // that Parse_Generic can parse the same text as the generic unit itself.
  Scanner_State State = Save_Scan_State();
  // The kind is chosen before scanning past the keyword. Any token other than PACKAGE or PROCEDURE
  // gives the function kind, since the caller only calls at these three.
  Node_Kind Kind = Current_Token == TOK_PACKAGE     ? N_GENERIC_PACKAGE_RENAMING_DECLARATION
                   : Current_Token == TOK_PROCEDURE ? N_GENERIC_PROCEDURE_RENAMING_DECLARATION
                                                    : N_GENERIC_FUNCTION_RENAMING_DECLARATION;
  Scn::Scan(); // past PACKAGE, PROCEDURE or FUNCTION
  Node_Id Name = Ch6::Parse_Defining_Program_Unit_Name();
  Util::Check_Misspelled_Keyword(TOK_RENAMES);
  if (Current_Token != TOK_RENAMES) {
    // The name just parsed is abandoned; it is parsed again as part of the generic declaration.
    Restore_Scan_State(State);
    return Empty;
  }
  // The renaming node is placed at GENERIC, not at the keyword after it.
  Node_Id Renaming = Atree::New_Node(Kind, Generic_Location);
  Scn::Scan(); // past RENAMES
  Sinfo::Set_Defining_Unit_Name(Renaming, Name);
  Sinfo::Set_Name(Renaming, Ch4::Parse_Name());
  Token_Checks::Expect_Semicolon_On_Line();
  return Renaming;
}

} // namespace

// generic_declaration ::=
//   generic_subprogram_declaration | generic_package_declaration
// generic_formal_part ::=
//   generic {generic_formal_parameter_declaration | use_clause}
// generic_renaming_declaration ::= generic package ... renames ...; | ...
Node_Id Parse_Generic() {
  Source_Location Generic_Location = Token_Location;
  Scn::Scan(); // past GENERIC

  // "generic package Q renames R;" returns at the renaming. "generic package Q is ..." gets Empty
  // back with the scanner at PACKAGE, and goes on to an empty formal part.
  if ((Current_Token == TOK_PACKAGE || Current_Token == TOK_FUNCTION ||
       Current_Token == TOK_PROCEDURE) &&
      Next_Token_Is(TOK_IDENTIFIER)) {
    Node_Id Renaming = Parse_Generic_Renaming_Opt(Generic_Location);
    if (Renaming != Empty) return Renaming;
  }

  List_Id Formals = Nlists::New_List();
  for (;;) {
    Ch2::Append_Pragmas(Formals);
    switch (Current_Token) {
    case TOK_USE:
      Nlists::Append(Ch8::Parse_Use_Clause(), Formals);
      continue;
    case TOK_IDENTIFIER:
      // Appends one declaration per name itself, so nothing is appended here.
      Parse_Formal_Object_Declarations(Formals);
      continue;
    case TOK_TYPE:
      Nlists::Append(Parse_Formal_Type_Declaration(), Formals);
      continue;
    case TOK_WITH:
      Scn::Scan(); // past WITH
      if (Current_Token == TOK_PACKAGE) {
        Nlists::Append(Parse_Formal_Package_Declaration(), Formals);
      } else if (Current_Token == TOK_PROCEDURE) {
        Nlists::Append(Parse_Formal_Procedure_Declaration(), Formals);
      } else if (Current_Token == TOK_FUNCTION) {
        Nlists::Append(Parse_Formal_Function_Declaration(), Formals);
      } else {
        Errout::Post_Message_Before_Current_Token("FUNCTION, PROCEDURE or PACKAGE expected here");
        // The rest of the bad item is skipped, so the loop resumes at the next formal.
        Resync::Skip_Past_Semicolon();
      }
      continue;
    case TOK_SUBTYPE:
      Errout::Post_Message_At_Current_Token(
          "subtype declaration not allowed as generic parameter declaration!");
      Resync::Skip_Past_Semicolon();
      continue;
    default:
      break;
    }
    break;
  }

  Node_Id Declaration;
  // Any token other than PACKAGE is taken as the start of a subprogram specification.
  if (Current_Token == TOK_PACKAGE) {
    Declaration = Atree::New_Node(N_GENERIC_PACKAGE_DECLARATION, Generic_Location);
    Sinfo::Set_Specification(Declaration, Ch7::Parse_Package(Generic_Specification_Permissions));
  } else {
    Declaration = Atree::New_Node(N_GENERIC_SUBPROGRAM_DECLARATION, Generic_Location);
    Sinfo::Set_Specification(Declaration, Ch6::Parse_Subprogram_Specification());
    // The subprogram specification ends without its ';', which is expected here.
    Token_Checks::Expect_Semicolon();
  }
  Sinfo::Set_Generic_Formal_Declarations(Declaration, Formals);
  return Declaration;
}

// generic_actual_part ::=
//   (generic_association {, generic_association})
List_Id Parse_Generic_Actual_Part_Opt() {
  // An instantiation that ends at ';' has no actual part.
  if (Current_Token == TOK_SEMICOLON) return No_List;
  // A token beginning its line no further right than the enclosing construct
  // starts a new construct: the actual part is absent.
  if (Current_Token != TOK_LEFT_PAREN && Util::Token_Is_At_Start_Of_Line() &&
      Line_Start_Column <= Scope[Scope.Last()].Start_Column)
    return No_List;

  // Otherwise an actual part is parsed even when '(' is missing; Expect_Left_Paren handles that
  // case.
  List_Id Associations = Nlists::New_List();
  Token_Checks::Expect_Left_Paren();
  // At least one association is parsed, and Comma_Present decides whether another follows.
  do
    Nlists::Append(Parse_Generic_Association(), Associations);
  while (Util::Comma_Present());
  Token_Checks::Expect_Right_Paren();
  return Associations;
}

// generic_association ::=
//   [generic_formal_parameter_selector_name =>] explicit_generic_actual_parameter
Node_Id Parse_Generic_Association() {
  Node_Id Association = Atree::New_Node(N_GENERIC_ASSOCIATION, Token_Location);
  // Only these three tokens can be a selector name, and a following '=>' confirms one. "T =>
  // Integer" sets the selector, while "F (X)" is restored to F and parsed whole as the actual
  // expression.
  if (Current_Token == TOK_CHAR_LITERAL || Current_Token == TOK_OPERATOR_SYMBOL ||
      Current_Token == TOK_IDENTIFIER) {
    Node_Id Selector = Current_Token_Node;
    Scanner_State State = Save_Scan_State();
    Scn::Scan();
    if (Current_Token == TOK_ARROW) {
      Scn::Scan(); // past "=>"
      Sinfo::Set_Selector_Name(Association, Selector);
    } else {
      Restore_Scan_State(State);
    }
  }
  Sinfo::Set_Explicit_Generic_Actual_Parameter(Association, Ch4::Parse_Expression());
  return Association;
}

// formal_object_declaration ::=
//   defining_identifier_list : mode subtype_mark [:= default_expression];
// One declaration per name, each with its own copy of the mode, subtype mark
// and default, parsed again from the same text.
void Parse_Formal_Object_Declarations(List_Id L) {
  // All names are collected first, because the text after the colon is parsed once for each of
  // them.
  std::vector<Node_Id> Names;
  do
    Names.push_back(Ch3::Parse_Defining_Identifier());
  while (Util::Comma_Present());
  Token_Checks::Expect_Colon();

  // The state marks the token after the colon. Each later pass rewinds here, so "A, B : in T :=
  // 0;" yields two declarations, each with its own nodes for T and 0.
  Scanner_State State = Save_Scan_State();
  for (size_t J = 0; J < Names.size(); J++) {
    if (J > 0) Restore_Scan_State(State);
    Node_Id Declaration = Atree::New_Node(N_FORMAL_OBJECT_DECLARATION, Token_Location);
    Sinfo::Set_Defining_Identifier(Declaration, Names[J]);
    Ch6::Parse_Mode(Declaration);
    Sinfo::Set_Subtype_Mark(Declaration, Ch3::Parse_Subtype_Mark_Or_Raise());
    Util::Reject_Constraint();
    Sinfo::Set_Expression(Declaration, Ch3::Parse_Init_Expression_Opt(false));
    // Prev_Ids and More_Ids mark the position in the name list. For A, B, C, the first declaration
    // has More_Ids, the second has both, and the third has Prev_Ids.
    if (J > 0) Sinfo::Set_Prev_Ids(Declaration, true);
    if (J + 1 < Names.size()) Sinfo::Set_More_Ids(Declaration, true);
    Nlists::Append(Declaration, L);
  }
  // The last pass leaves the scanner after the shared text, so the ';' is checked once.
  Token_Checks::Expect_Semicolon_On_Line();
}

// formal_type_declaration ::=
//   type defining_identifier [discriminant_part] is formal_type_definition;
Node_Id Parse_Formal_Type_Declaration() {
  Node_Id Declaration = Atree::New_Node(N_FORMAL_TYPE_DECLARATION, Token_Location);
  Scn::Scan(); // past TYPE
  Sinfo::Set_Defining_Identifier(Declaration, Ch3::Parse_Defining_Identifier());
  // Either an unknown discriminant part (<>) or a known one is recorded, never both.
  if (Ch3::Parse_Unknown_Discriminant_Part_Opt())
    Sinfo::Set_Unknown_Discriminants_Present(Declaration, true);
  else
    Sinfo::Set_Discriminant_Specifications(Declaration, Ch3::Parse_Known_Discriminant_Part_Opt());
  Token_Checks::Expect_Is();
  Sinfo::Set_Formal_Type_Definition(Declaration, Parse_Formal_Type_Definition());
  Token_Checks::Expect_Semicolon();
  return Declaration;
}

// formal_type_definition ::=
//   formal_private_type_definition | formal_derived_type_definition
//   | formal_discrete_type_definition | formal_signed_integer_type_definition
//   | formal_modular_type_definition | formal_floating_point_definition
//   | formal_ordinary_fixed_point_definition
//   | formal_decimal_fixed_point_definition
//   | formal_array_type_definition | formal_access_type_definition
Node_Id Parse_Formal_Type_Definition() {
  // Each rewrite applies only at an identifier, so once one succeeds the others see a keyword and
  // do nothing. A TAGGED that follows ABSTRACT is rewritten later, in
  // Parse_Formal_Private_Type_Definition.
  Accept_Keyword_Spelled(Snames::Name_Abstract, TOK_ABSTRACT, TOK_TAGGED);
  Accept_Keyword_Spelled(Snames::Name_Tagged, TOK_TAGGED, TOK_PRIVATE);
  Accept_Keyword_Spelled(Snames::Name_Tagged, TOK_TAGGED, TOK_LIMITED);

  Node_Id Definition;
  switch (Current_Token) {
  case TOK_ABSTRACT:
    Features::Note_Feature(Features::ABSTRACT_TYPES, Token_Location);
    // ABSTRACT NEW is a derived formal, and any other ABSTRACT goes to the private form. The
    // lookahead leaves ABSTRACT current, because both callees test for it.
    return Next_Token_Is(TOK_NEW) ? Parse_Formal_Derived_Type_Definition()
                                  : Parse_Formal_Private_Type_Definition();

  case TOK_LIMITED:
  case TOK_TAGGED:
  case TOK_PRIVATE:
    return Parse_Formal_Private_Type_Definition();

  case TOK_NEW:
    return Parse_Formal_Derived_Type_Definition();

  case TOK_LEFT_PAREN:
    // formal_discrete_type_definition ::= (<>)
    Definition = Atree::New_Node(N_FORMAL_DISCRETE_TYPE_DEFINITION, Token_Location);
    Features::Note_Feature(Features::GENERIC_CONTRACT_RULES, Token_Location);
    Scn::Scan(); // past "("
    Token_Checks::Expect_Box();
    Token_Checks::Expect_Right_Paren();
    return Definition;

  case TOK_RANGE:
  case TOK_MOD:
  // DIGITS here gives a floating point formal; decimal fixed point is reached only through DELTA.
  case TOK_DIGITS:
    // range <> | mod <> | digits <>
    Definition =
        Atree::New_Node(Current_Token == TOK_RANGE ? N_FORMAL_SIGNED_INTEGER_TYPE_DEFINITION
                        : Current_Token == TOK_MOD ? N_FORMAL_MODULAR_TYPE_DEFINITION
                                                   : N_FORMAL_FLOATING_POINT_DEFINITION,
                        Token_Location);
    Scn::Scan();
    Token_Checks::Expect_Box();
    return Definition;

  case TOK_DELTA: {
    // delta <> | delta <> digits <>
    Source_Location Delta_Location = Token_Location;
    Scn::Scan(); // past DELTA
    Token_Checks::Expect_Box();
    // DIGITS after "delta <>" makes the formal decimal. Either node is made only after its boxes
    // are checked, and is placed at DELTA.
    if (Current_Token == TOK_DIGITS) {
      Scn::Scan(); // past DIGITS
      Token_Checks::Expect_Box();
      return Atree::New_Node(N_FORMAL_DECIMAL_FIXED_POINT_DEFINITION, Delta_Location);
    }
    return Atree::New_Node(N_FORMAL_ORDINARY_FIXED_POINT_DEFINITION, Delta_Location);
  }

  // Array and access formals use the ordinary type definition parsers.
  case TOK_ARRAY:
    return Ch3::Parse_Array_Type_Definition();

  case TOK_ACCESS:
    return Ch3::Parse_Access_Type_Definition();

  case TOK_RECORD:
    // The record is parsed and discarded so that scanning resumes after it, and Error_Node takes
    // its place.
    Errout::Post_Message_At_Current_Token("record not allowed in generic type definition!");
    Util::Discard_Node(Ch3::Parse_Record_Definition());
    return Error_Node;

  default:
    Errout::Post_Message_Before_Current_Token("expecting generic type definition here");
    Resync::Skip_Past_Semicolon();
    return Error_Node;
  }
}

// formal_private_type_definition ::=
//   [[abstract] tagged] [limited] private
Node_Id Parse_Formal_Private_Type_Definition() {
  Node_Id Definition = Atree::New_Node(N_FORMAL_PRIVATE_TYPE_DEFINITION, Token_Location);

  // A missing TAGGED after ABSTRACT is reported, Abstract_Present stays unset, and parsing goes on
  // with LIMITED or PRIVATE.
  if (Current_Token == TOK_ABSTRACT) {
    Features::Note_Feature(Features::GENERIC_FORMAL_PRIVATE_TYPES, Token_Location);
    Scn::Scan(); // past ABSTRACT
    Accept_Keyword_Spelled(Snames::Name_Tagged, TOK_TAGGED, TOK_PRIVATE);
    Accept_Keyword_Spelled(Snames::Name_Tagged, TOK_TAGGED, TOK_LIMITED);
    if (Current_Token != TOK_TAGGED)
      Errout::Post_Message_At_Previous_Token("ABSTRACT must be followed by TAGGED");
    else
      Sinfo::Set_Abstract_Present(Definition, true);
  }
  if (Current_Token == TOK_TAGGED) {
    Features::Note_Feature(Features::GENERIC_FORMAL_PRIVATE_TYPES, Token_Location);
    Features::Note_Feature(Features::TAGGED_TYPES, Token_Location);
    Sinfo::Set_Tagged_Present(Definition, true);
    Scn::Scan(); // past TAGGED
  }
  if (Current_Token == TOK_LIMITED) {
    Sinfo::Set_Limited_Present(Definition, true);
    Scn::Scan(); // past LIMITED
  }
  // The definition is placed at its PRIVATE.
  Atree::Set_Sloc(Definition, Token_Location);
  Token_Checks::Expect_Private();
  return Definition;
}

// formal_derived_type_definition ::= [abstract] new subtype_mark [with private]
Node_Id Parse_Formal_Derived_Type_Definition() {
  // This is called at ABSTRACT only when NEW follows, or at NEW, so the scan below always passes
  // NEW.
  Node_Id Definition = Atree::New_Node(N_FORMAL_DERIVED_TYPE_DEFINITION, Token_Location);
  if (Current_Token == TOK_ABSTRACT) {
    Sinfo::Set_Abstract_Present(Definition, true);
    Scn::Scan(); // past ABSTRACT
  }
  Scn::Scan(); // past NEW
  Sinfo::Set_Subtype_Mark(Definition, Ch3::Parse_Subtype_Mark());
  Util::Reject_Constraint();
  // WITH here must be followed by PRIVATE.
  if (Current_Token == TOK_WITH) {
    Scn::Scan(); // past WITH
    Sinfo::Set_Private_Present(Definition, true);
    Token_Checks::Expect_Private();
  }
  return Definition;
}

namespace {

// formal_subprogram_declaration ::=
//   with subprogram_specification [is subprogram_default];
// subprogram_default ::= default_name | <>
// Called at PROCEDURE or FUNCTION after WITH. A function's default may be an
// operator symbol or an attribute, so it is parsed as a name.
Node_Id Parse_Formal_Subprogram_Declaration(bool Function) {
  // WITH has already been passed and the current token is PROCEDURE or FUNCTION, so the node is
  // placed at WITH, the previous token.
  Node_Id Declaration = Atree::New_Node(N_FORMAL_SUBPROGRAM_DECLARATION, Previous_Token_Location);
  Sinfo::Set_Specification(Declaration, Ch6::Parse_Subprogram_Specification());
  if (Current_Token == TOK_IS) {
    Scn::Scan(); // past IS
    if (Current_Token == TOK_BOX) {
      Sinfo::Set_Box_Present(Declaration, true);
      Scn::Scan(); // past "<>"
    } else {
      // A procedure default is parsed as a dotted name only.
      Sinfo::Set_Default_Name(Declaration,
                              Function ? Ch4::Parse_Name() : Ch4::Parse_Qualified_Identifier());
    }
  }
  Token_Checks::Expect_Semicolon();
  return Declaration;
}

} // namespace

Node_Id Parse_Formal_Function_Declaration() { return Parse_Formal_Subprogram_Declaration(true); }

Node_Id Parse_Formal_Procedure_Declaration() { return Parse_Formal_Subprogram_Declaration(false); }

// formal_package_declaration ::=
//   with package defining_identifier is new generic_package_name
//     formal_package_actual_part;
// formal_package_actual_part ::= (<>) | [generic_actual_part]
Node_Id Parse_Formal_Package_Declaration() {
  Scn::Scan(); // past PACKAGE
  // After the scan, PACKAGE is the previous token, so the node is placed at it.
  Node_Id Declaration = Atree::New_Node(N_FORMAL_PACKAGE_DECLARATION, Previous_Token_Location);
  Sinfo::Set_Defining_Identifier(Declaration, Ch3::Parse_Defining_Identifier());
  Token_Checks::Expect_Is();
  Token_Checks::Expect_New();
  Sinfo::Set_Name(Declaration, Ch4::Parse_Qualified_Identifier());

  bool Box = false;
  // '(' followed by '<>' is the box form. Any other '(' is rewound and parsed as an actual part,
  // such as "(T => Integer)".
  if (Current_Token == TOK_LEFT_PAREN) {
    Scanner_State State = Save_Scan_State();
    Scn::Scan(); // past "("
    if (Current_Token == TOK_BOX) {
      Box = true;
      Sinfo::Set_Box_Present(Declaration, true);
      Scn::Scan(); // past "<>"
      Token_Checks::Expect_Right_Paren();
    } else {
      Restore_Scan_State(State);
    }
  }
  // The box form gets no association list.
  if (!Box) Sinfo::Set_Generic_Associations(Declaration, Parse_Generic_Actual_Part_Opt());
  Token_Checks::Expect_Semicolon();
  return Declaration;
}

} // namespace Par::Ch12
