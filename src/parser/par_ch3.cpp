// Type and subtype declarations, discriminant parts, derived type
// definitions and access definitions.
#include "parser/par_ch3.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3_reparse.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

#include <vector>

using namespace Tokens;

namespace Par::Ch3 {

namespace {

// The current token is an identifier with name N (an Ada 95 reserved word
// read as an identifier under -83).
bool Identifier_Named(Name_Id N) {
  return Current_Token == TOK_IDENTIFIER && Current_Token_Name == N;
}

// Under -83, takes the identifier "abstract", "tagged" ... for keyword T when
// one of the followers comes next.
void Accept_Ada_95_Keyword_Before(Name_Id Word, Token_Kind T, std::initializer_list<Token_Kind> F) {
  // For each follower in F, the identifier Word is handed to Util::Accept_Ada_95_Keyword together
  // with keyword T and that follower.
  for (Token_Kind Follower : F)
    if (Identifier_Named(Word)) Util::Accept_Ada_95_Keyword(T, Follower);
}

} // namespace

// type_declaration ::= full_type_declaration | incomplete_type_declaration
//                    | private_type_declaration | private_extension_declaration
// full_type_declaration ::=
//   TYPE defining_identifier [known_discriminant_part] IS type_definition ;
// incomplete_type_declaration ::= TYPE defining_identifier [discriminant_part] ;
// private_type_declaration ::= TYPE defining_identifier [discriminant_part]
//   IS [[ABSTRACT] TAGGED] [LIMITED] PRIVATE ;
// private_extension_declaration ::= TYPE defining_identifier [discriminant_part]
//   IS [ABSTRACT] NEW ancestor_subtype_indication WITH PRIVATE ;
Node_Id Parse_Type_Declaration() {
  // Every declaration built here is placed at TYPE, and TYPE's line-start column decides below how
  // a definition on a new line is read.
  const Source_Location Type_Location = Token_Location;
  const Column_Number Type_Start_Column = Line_Start_Column;
  Token_Checks::Expect_Type();
  Node_Id Ident = Parse_Defining_Identifier();
  // The token after the name is where the message about unknown discriminants on a full type is
  // posted.
  const Source_Location After_Identifier = Token_Location;

  bool Unknown_Discriminants = false;
  List_Id Discriminants = No_List;
  // The two parts exclude each other; when "(" is not followed by "<>", the unknown-part parser
  // restores the scan, so the known part sees the "(".
  if (Parse_Unknown_Discriminant_Part_Opt())
    Unknown_Discriminants = true;
  else
    Discriminants = Parse_Known_Discriminant_Part_Opt();

  Node_Id Decl;
  // A ";" right after the name and discriminants makes an incomplete declaration, as in "type T;"
  // or "type T (<>);".
  if (Current_Token == TOK_SEMICOLON) {
    Scn::Scan();
    Decl = Atree::New_Node(N_INCOMPLETE_TYPE_DECLARATION, Type_Location);
    Sinfo::Set_Unknown_Discriminants_Present(Decl, Unknown_Discriminants);
    Sinfo::Set_Defining_Identifier(Decl, Ident);
    Sinfo::Set_Discriminant_Specifications(Decl, Discriminants);
    return Decl;
  }

  // An "=" written for IS is reported and passed here.
  Token_Checks::Expect_Is_On_Line();

  if (Options::Ada_83_Mode)
    Accept_Ada_95_Keyword_Before(Snames::Name_Abstract, TOK_ABSTRACT, {TOK_TAGGED, TOK_NEW});

  bool Abstract = false;
  Source_Location Abstract_Location = No_Location;
  if (Current_Token == TOK_ABSTRACT) {
    Features::Note_Feature(Features::ABSTRACT_TYPES, Token_Location);
    Abstract = true;
    Abstract_Location = Token_Location;
    Scn::Scan();
    // ABSTRACT before LIMITED, PRIVATE, RECORD or NULL lacks TAGGED; the message is posted, but
    // Abstract stays set.
    if (Current_Token == TOK_LIMITED || Current_Token == TOK_PRIVATE ||
        Current_Token == TOK_RECORD || Current_Token == TOK_NULL)
      Errout::Post_Message_After_Previous_Token("TAGGED expected");
  }

  if (Options::Ada_83_Mode)
    Accept_Ada_95_Keyword_Before(Snames::Name_Tagged, TOK_TAGGED,
                                 {TOK_PRIVATE, TOK_LIMITED, TOK_RECORD});

  // ALIASED is reported and skipped, and the definition is parsed from the next token.
  if (Current_Token == TOK_ALIASED || Identifier_Named(Snames::Name_Aliased)) {
    Errout::Post_Message_At_Current_Token("ALIASED not allowed in type definition");
    Scn::Scan();
  }

  // The definition, or a private type declaration made here.
  Node_Id Def = Empty;
  Node_Id Private_Decl = Empty;
  // Make_Private leaves Def Empty; the private declaration gets its name, discriminants and
  // Abstract after the switch.
  auto Make_Private = [&](bool Tagged, bool Limited) {
    Private_Decl = Atree::New_Node(N_PRIVATE_TYPE_DECLARATION, Type_Location);
    Sinfo::Set_Tagged_Present(Private_Decl, Tagged);
    Sinfo::Set_Limited_Present(Private_Decl, Limited);
  };
  // Cleared only when the definition is missing before a new line, so that no second message about
  // ";" is posted there.
  bool Check_Semicolon = true;

  switch (Current_Token) {
  case TOK_RANGE:
    Def = Parse_Signed_Integer_Type_Definition();
    break;
  case TOK_MOD:
    Def = Parse_Modular_Type_Definition();
    break;
  case TOK_DIGITS:
    Def = Parse_Floating_Point_Definition();
    break;
  case TOK_DELTA:
    Def = Parse_Fixed_Point_Definition();
    break;
  case TOK_LEFT_PAREN:
    Def = Parse_Enumeration_Type_Definition();
    break;
  case TOK_ACCESS:
    Def = Parse_Access_Type_Definition();
    break;
  case TOK_ARRAY:
    Def = Parse_Array_Type_Definition();
    break;
  case TOK_NULL:
  case TOK_RECORD:
    Def = Parse_Record_Definition();
    break;
  case TOK_NEW:
    Def = Parse_Derived_Type_Definition();
    break;

  case TOK_TAGGED:
    Features::Note_Feature(Features::TAGGED_TYPES, Token_Location);
    Scn::Scan();
    // ABSTRACT after TAGGED is reported but still recorded, then LIMITED PRIVATE, PRIVATE or a
    // tagged record follows.
    if (Current_Token == TOK_ABSTRACT) {
      Errout::Post_Message_At_Current_Token("ABSTRACT must come before TAGGED");
      Features::Note_Feature(Features::ABSTRACT_TYPES, Token_Location);
      Abstract = true;
      Abstract_Location = Token_Location;
      Scn::Scan();
    }
    if (Current_Token == TOK_LIMITED) {
      Scn::Scan();
      if (Current_Token == TOK_PRIVATE) {
        Make_Private(true, true);
        Scn::Scan();
      } else {
        Def = Parse_Record_Definition();
        Sinfo::Set_Tagged_Present(Def, true);
        Sinfo::Set_Limited_Present(Def, true);
      }
    } else if (Current_Token == TOK_PRIVATE) {
      Make_Private(true, false);
      Scn::Scan();
    } else {
      Def = Parse_Record_Definition();
      Sinfo::Set_Tagged_Present(Def, true);
    }
    break;

  case TOK_PRIVATE:
    Make_Private(false, false);
    Scn::Scan();
    break;

  case TOK_LIMITED:
    Scn::Scan();
    // Misplaced words are reported and have no effect.
    while (Current_Token == TOK_TAGGED || Current_Token == TOK_ABSTRACT) {
      Errout::Post_Message_At_Current_Token(Current_Token == TOK_TAGGED
                                                ? "TAGGED must come before LIMITED"
                                                : "ABSTRACT must come before LIMITED");
      Scn::Scan();
    }
    // LIMITED followed by RECORD or NULL is a limited record, and anything else is read as a
    // limited private type with PRIVATE expected.
    if (Current_Token == TOK_RECORD || Current_Token == TOK_NULL) {
      Features::Note_Feature(Features::LIMITED_RECORD_TYPES, Previous_Token_Location);
      if (Options::Ada_83_Mode)
        Errout::Post_Message_At_Previous_Token("(Ada 83) limited record declaration not allowed!");
      Def = Parse_Record_Definition();
      Sinfo::Set_Limited_Present(Def, true);
    } else {
      Make_Private(false, true);
      Token_Checks::Expect_Private();
    }
    break;

  case TOK_IDENTIFIER:
    // On the line of IS: a derived type whose NEW is missing. On a line of
    // its own: the first component of a record whose RECORD is missing when
    // the line is indented past TYPE, else no definition at all.
    if (!Util::Token_Is_At_Start_Of_Line()) {
      Def = Parse_Derived_Type_Definition();
    } else if (Line_Start_Column <= Type_Start_Column) {
      Errout::Post_Message_After_Previous_Token("type definition expected");
      Def = Error_Node;
      Check_Semicolon = false;
    } else {
      Def = Parse_Record_Definition();
    }
    break;

  default:
    Errout::Post_Message_After_Previous_Token("type definition expected");
    throw Error_Resync{};
  }

  if (Check_Semicolon) Token_Checks::Expect_Semicolon_On_Line();

  // The result is one of three kinds: a private type declaration, a private extension returned
  // from the derived definition, or a full type declaration wrapping Def.
  if (Private_Decl != Empty) {
    Decl = Private_Decl;
    Sinfo::Set_Unknown_Discriminants_Present(Decl, Unknown_Discriminants);
    Sinfo::Set_Abstract_Present(Decl, Abstract);
  } else if (Atree::Kind(Def) == N_PRIVATE_EXTENSION_DECLARATION) {
    Decl = Def;
    // The private extension comes back without a location, so it is placed at TYPE here.
    Atree::Set_Sloc(Decl, Type_Location);
    Sinfo::Set_Unknown_Discriminants_Present(Decl, Unknown_Discriminants);
    Sinfo::Set_Abstract_Present(Decl, Abstract);
  } else {
    // Only a record definition or a record extension can be abstract.
    if (Atree::Kind(Def) == N_RECORD_DEFINITION || (Atree::Kind(Def) == N_DERIVED_TYPE_DEFINITION &&
                                                    Sinfo::Record_Extension_Part(Def) != Empty))
      Sinfo::Set_Abstract_Present(Def, Abstract);
    else if (Abstract)
      Errout::Post_Message("ABSTRACT not allowed here, ignored", Abstract_Location);

    // Unknown discriminants are only reported for a full type; the flag is not set on this node.
    Decl = Atree::New_Node(N_FULL_TYPE_DECLARATION, Type_Location);
    Sinfo::Set_Type_Definition(Decl, Def);
    if (Unknown_Discriminants)
      Errout::Post_Message("Full type declaration cannot have unknown discriminants",
                           After_Identifier);
  }

  // Every kind gets the name and discriminant list; the list is No_List when there are unknown
  // discriminants or none.
  Sinfo::Set_Defining_Identifier(Decl, Ident);
  Sinfo::Set_Discriminant_Specifications(Decl, Discriminants);
  return Decl;
}

// subtype_declaration ::= SUBTYPE defining_identifier IS subtype_indication ;
Node_Id Parse_Subtype_Declaration() {
  Node_Id Decl = Atree::New_Node(N_SUBTYPE_DECLARATION, Token_Location);
  Scn::Scan();
  Sinfo::Set_Defining_Identifier(Decl, Parse_Defining_Identifier());
  Token_Checks::Expect_Is_On_Line();
  // NEW is reported and skipped, so "subtype S is new T;" is parsed as "subtype S is T;".
  if (Current_Token == TOK_NEW) {
    Errout::Post_Message_At_Current_Token("NEW ignored (only allowed in type declaration)");
    Scn::Scan();
  }
  Sinfo::Set_Subtype_Indication(Decl, Parse_Subtype_Indication());
  Token_Checks::Expect_Semicolon_On_Line();
  return Decl;
}

// derived_type_definition ::=
//   [ABSTRACT] NEW parent_subtype_indication [record_extension_part]
// record_extension_part ::= WITH record_definition
// With WITH PRIVATE the result is an N_PRIVATE_EXTENSION_DECLARATION without
// location, name or discriminants, which the type declaration completes.
Node_Id Parse_Derived_Type_Definition() {
  Node_Id Def = Atree::New_Node(N_DERIVED_TYPE_DEFINITION, Token_Location);
  Token_Checks::Expect_New();
  // ABSTRACT after NEW is reported and skipped; it is not recorded on Def.
  if (Current_Token == TOK_ABSTRACT) {
    Errout::Post_Message_At_Current_Token("ABSTRACT must come before NEW, not after");
    Scn::Scan();
  }
  Sinfo::Set_Subtype_Indication(Def, Parse_Subtype_Indication());

  // RECORD or NULL without WITH still starts an extension part, with Expect_With reporting the
  // missing WITH.
  if (Current_Token == TOK_WITH || Current_Token == TOK_RECORD || Current_Token == TOK_NULL) {
    Token_Checks::Expect_With();
    if (Current_Token == TOK_LIMITED) {
      Errout::Post_Message_At_Current_Token("LIMITED keyword not allowed in private extension");
      Scn::Scan();
    }
    if (Current_Token == TOK_PRIVATE) {
      Scn::Scan();
      // The extension takes Def's abstract flag and subtype indication before Def is deleted. Its
      // location, name and discriminants are left for Parse_Type_Declaration to fill.
      Node_Id Extension = Node_Constructors::Make_Private_Extension_Declaration(
          No_Location, Empty, No_List, false, Sinfo::Abstract_Present(Def),
          Sinfo::Subtype_Indication(Def));
      Atree::Delete_Node(Def);
      return Extension;
    }
    Sinfo::Set_Record_Extension_Part(Def, Parse_Record_Definition());
  }
  return Def;
}

// unknown_discriminant_part ::= (<>)
bool Parse_Unknown_Discriminant_Part_Opt() {
  if (Current_Token != TOK_LEFT_PAREN) return false;
  // Saving at "(" lets a "(" that does not begin "(<>)" be restored for the known discriminant
  // part.
  Scanner_State At_Paren = Save_Scan_State();
  Scn::Scan();
  if (Current_Token != TOK_BOX) {
    Restore_Scan_State(At_Paren);
    return false;
  }
  if (Options::Ada_83_Mode)
    Errout::Post_Message_At_Current_Token("(Ada 83) unknown discriminant not allowed!");
  Features::Note_Feature(Features::UNKNOWN_DISCRIMINANT_PARTS, Token_Location);
  Scn::Scan();
  Token_Checks::Expect_Right_Paren();
  return true;
}

// known_discriminant_part ::=
//   (discriminant_specification {; discriminant_specification})
// discriminant_specification ::=
//   defining_identifier_list : subtype_mark [:= default_expression]
// | defining_identifier_list : access_definition [:= default_expression]
// One specification per name; the text after the colon is parsed again for
// every name, so each gets its own subtree.
List_Id Parse_Known_Discriminant_Part_Opt() {
  if (Current_Token != TOK_LEFT_PAREN) return No_List;
  List_Id Specs = Nlists::New_List();
  Scn::Scan();
  Ch2::Reject_Pragmas();

  for (;;) {
    const Source_Location Group_Location = Token_Location;
    // All names of one group: "A, B : Integer := 0" gives Idents {A, B}.
    std::vector<Node_Id> Idents{Parse_Defining_Identifier()};
    while (Util::Comma_Present())
      Idents.push_back(Parse_Defining_Identifier());
    Token_Checks::Expect_Colon();
    // For every name after the first, the scan goes back to this point, so A and B each get their
    // own subtype mark and default expression nodes. Every specification of the group is placed at
    // its first name.
    const Scanner_State After_Colon = Save_Scan_State();

    for (size_t J = 0; J < Idents.size(); J++) {
      if (J > 0) Restore_Scan_State_To_Parse_Again(After_Colon);
      Node_Id Spec = Atree::New_Node(N_DISCRIMINANT_SPECIFICATION, Group_Location);
      Sinfo::Set_Defining_Identifier(Spec, Idents[J]);
      if (Current_Token == TOK_ACCESS) {
        if (Options::Ada_83_Mode)
          Errout::Post_Message_At_Current_Token("(Ada 83) access discriminant not allowed!");
        Features::Note_Feature(Features::ACCESS_DISCRIMINANTS, Token_Location);
        Sinfo::Set_Discriminant_Type(Spec, Parse_Access_Definition());
      } else {
        Sinfo::Set_Discriminant_Type(Spec, Parse_Subtype_Mark());
        Util::Reject_Constraint();
      }
      Sinfo::Set_Expression(Spec, Parse_Init_Expression_Opt(true));
      // These flags mark the place in the group: for A, B, C, A has More_Ids only, B has both, and
      // C has Prev_Ids only.
      Sinfo::Set_Prev_Ids(Spec, J > 0);
      Sinfo::Set_More_Ids(Spec, J + 1 < Idents.size());
      Nlists::Append(Spec, Specs);
    }

    // Specifications are separated by ";", and any other token ends the part, where ")" is
    // expected.
    if (Current_Token != TOK_SEMICOLON) break;
    Scn::Scan();
    Ch2::Reject_Pragmas();
  }

  Token_Checks::Expect_Right_Paren();
  return Specs;
}

// access_definition ::= ACCESS subtype_mark
Node_Id Parse_Access_Definition() {
  Node_Id Def = Atree::New_Node(N_ACCESS_DEFINITION, Token_Location);
  Scn::Scan();
  Sinfo::Set_Subtype_Mark(Def, Parse_Subtype_Mark());
  // A constraint after the subtype mark is rejected here, as for a discriminant's subtype mark.
  Util::Reject_Constraint();
  return Def;
}

} // namespace Par::Ch3
