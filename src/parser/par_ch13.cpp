#include "parser/par_ch13.h"

#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch4.h"
#include "parser/par_end_handling.h"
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

namespace Par::Ch13 {

namespace {

// An expression of a clause: it may not be followed by ")", and under -83 it
// must be simple.
Node_Id Parse_Clause_Expression() {
  Node_Id E = Ch4::Parse_Expression_No_Right_Paren();
  Util::Check_Simple_Expression_In_Ada_83(E);
  return E;
}

// The name of the attribute after an apostrophe (the current token), which
// is passed. DELTA, DIGITS and ACCESS stand for the attributes of those
// names.
Name_Id Scan_Attribute_Designator() {
  Name_Id Attribute;
  switch (Current_Token) {
  case TOK_IDENTIFIER:
    Attribute = Current_Token_Name;
    if (!Snames::Is_Attribute_Name(Attribute))
      Errout::Post_Message_On_Node("unrecognized attribute&", Current_Token_Node);
    break;
  case TOK_DELTA:
    Attribute = Snames::Name_Delta;
    break;
  case TOK_DIGITS:
    Attribute = Snames::Name_Digits;
    break;
  case TOK_ACCESS:
    Attribute = Snames::Name_Access;
    break;
  default:
    Errout::Post_Message_After_Previous_Token("attribute designator expected");
    throw Error_Resync{};
  }
  if (Options::Style_Checks_Active) Style_Checks::Check_Attribute_Name();
  return Attribute;
}

// record_representation_clause ::=
//   for first_subtype_local_name use
//     record [mod_clause]
//       {component_clause}
//     end record;
// Called at RECORD; Clause is the node, whose identifier is set.
void Parse_Record_Representation(Node_Id Clause) {
  Util::Push_Scope_Entry();
  Scope_Entry &Entry = Scope[Scope.Last()];
  Entry.End_Kind = E_RECORD;
  Entry.Start_Column = Line_Start_Column;
  Entry.Start_Location = Token_Location;
  Entry.End_Name = Error_Node;
  Scn::Scan(); // past RECORD

  List_Id Pragmas = Ch2::Parse_Pragmas_Opt();
  if (Current_Token == TOK_AT) {
    Node_Id Mod = Parse_Mod_Clause();
    Sinfo::Set_Mod_Clause(Clause, Mod);
    Sinfo::Set_Pragmas_Before(Mod, Pragmas);
    Pragmas = Ch2::Parse_Pragmas_Opt();
  }
  if (Pragmas == No_List) Pragmas = Nlists::New_List();
  Sinfo::Set_Component_Clauses(Clause, Pragmas);

  for (;;) {
    if (Current_Token != TOK_CHAR_LITERAL && Current_Token != TOK_OPERATOR_SYMBOL &&
        Current_Token != TOK_IDENTIFIER && End_Handling::Check_End())
      break;
    Nlists::Append(Parse_Component_Clause(), Pragmas);
    Ch2::Append_Pragmas(Pragmas);
  }
}

} // namespace

// representation_clause ::=
//   attribute_definition_clause | enumeration_representation_clause
//   | record_representation_clause | at_clause
Node_Id Parse_Representation_Clause() {
  // The scope stack as it was before the clause: an error inside a record
  // representation clause closes the clause's entry.
  const int32_t Scope_Level = Scope.Last();
  try {
    Source_Location For_Location = Token_Location;
    Scn::Scan(); // past FOR
    Node_Id Ident = Ch2::Parse_Identifier();

    if (Current_Token == TOK_DOT) {
      Errout::Post_Message_At_Current_Token("representation clause requires simple name!");
      while (Current_Token == TOK_DOT) {
        Scn::Scan(); // past "."
        Util::Discard_Node(Ch2::Parse_Identifier());
      }
    }

    Node_Id Clause;
    if (Current_Token == TOK_APOSTROPHE) {
      // attribute_definition_clause ::=
      //   for local_name'attribute_designator use expression;
      // Every attribute but the last is part of the name.
      Node_Id Prefix = Ident;
      Name_Id Attribute = No_Name;
      for (;;) {
        Source_Location Apostrophe = Token_Location;
        Scn::Scan(); // past "'"
        Attribute = Scan_Attribute_Designator();
        Scn::Scan(); // past the designator
        if (Current_Token != TOK_APOSTROPHE) break;
        Node_Id Reference = Atree::New_Node(N_ATTRIBUTE_REFERENCE, Apostrophe);
        Sinfo::Set_Prefix(Reference, Prefix);
        Sinfo::Set_Attribute_Name(Reference, Attribute);
        Prefix = Reference;
      }
      Clause = Atree::New_Node(N_ATTRIBUTE_DEFINITION_CLAUSE, For_Location);
      Sinfo::Set_Name(Clause, Prefix);
      Sinfo::Set_Chars(Clause, Attribute);
      Token_Checks::Expect_Use();
      Sinfo::Set_Expression(Clause, Parse_Clause_Expression());
    } else {
      Token_Checks::Expect_Use_On_Line();
      switch (Current_Token) {
      case TOK_AT:
        // at_clause ::= for direct_name use at expression;
        Scn::Scan(); // past AT
        Clause = Atree::New_Node(N_AT_CLAUSE, For_Location);
        Sinfo::Set_Identifier(Clause, Ident);
        Sinfo::Set_Expression(Clause, Parse_Clause_Expression());
        break;
      case TOK_RECORD:
        Clause = Atree::New_Node(N_RECORD_REPRESENTATION_CLAUSE, For_Location);
        Sinfo::Set_Identifier(Clause, Ident);
        Parse_Record_Representation(Clause);
        break;
      case TOK_LEFT_PAREN:
        // enumeration_representation_clause ::=
        //   for first_subtype_local_name use enumeration_aggregate;
        Clause = Atree::New_Node(N_ENUMERATION_REPRESENTATION_CLAUSE, For_Location);
        Sinfo::Set_Identifier(Clause, Ident);
        Sinfo::Set_Array_Aggregate(Clause, Ch4::Parse_Aggregate());
        break;
      default:
        Errout::Post_Message_At_Current_Token("invalid representation clause");
        throw Error_Resync{};
      }
    }

    Token_Checks::Expect_Semicolon_On_Line();
    return Clause;
  } catch (const Error_Resync &) {
    while (Scope.Last() > Scope_Level)
      Util::Pop_Scope_Entry();
    Resync::Skip_Past_Semicolon();
    return Error_Node;
  }
}

// mod_clause ::= at mod static_expression;
Node_Id Parse_Mod_Clause() {
  Node_Id Clause = Atree::New_Node(N_MOD_CLAUSE, Token_Location);
  Scn::Scan(); // past AT
  Token_Checks::Expect_Mod();
  Sinfo::Set_Expression(Clause, Parse_Clause_Expression());
  Token_Checks::Expect_Semicolon_On_Line();
  return Clause;
}

// component_clause ::=
//   component_local_name at position range first_bit .. last_bit;
Node_Id Parse_Component_Clause() {
  Node_Id Clause = Atree::New_Node(N_COMPONENT_CLAUSE, Token_Location);
  Node_Id Name = Ch4::Parse_Name();
  if (Atree::Kind(Name) == N_IDENTIFIER || Atree::Kind(Name) == N_ATTRIBUTE_REFERENCE) {
    Sinfo::Set_Component_Name(Clause, Name);
  } else {
    Errout::Post_Message_On_Node("component name must be direct name or attribute", Name);
    Sinfo::Set_Component_Name(Clause, Error_Node);
  }
  // The clause is placed at its AT.
  Atree::Set_Sloc(Clause, Token_Location);
  Token_Checks::Expect_At();
  Sinfo::Set_Position(Clause, Parse_Clause_Expression());
  Token_Checks::Expect_Range();
  Sinfo::Set_First_Bit(Clause, Parse_Clause_Expression());
  Token_Checks::Expect_Dot_Dot();
  Sinfo::Set_Last_Bit(Clause, Parse_Clause_Expression());
  Token_Checks::Expect_Semicolon_On_Line();
  return Clause;
}

// code_statement ::= qualified_expression;
Node_Id Parse_Code_Statement(Node_Id Subtype_Mark) {
  Scn::Scan(); // past "'"
  if (Current_Token != TOK_LEFT_PAREN) {
    // What the name parser leaves after an apostrophe is a range attribute.
    Errout::Post_Message_At_Current_Token("RANGE attribute illegal here!");
    throw Error_Resync{};
  }
  Node_Id Statement = Atree::New_Node(N_CODE_STATEMENT, Atree::Sloc(Subtype_Mark));
  Sinfo::Set_Expression(Statement, Ch4::Parse_Qualified_Expression(Subtype_Mark));
  Token_Checks::Expect_Semicolon_On_Line();
  return Statement;
}

} // namespace Par::Ch13
