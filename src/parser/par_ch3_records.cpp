// Array, record and variant definitions.
#include "parser/par_ch3.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3_reparse.h"
#include "parser/par_ch4.h"
#include "parser/par_end_handling.h"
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

namespace Par::Ch3 {

namespace {

// Opens a scope entry of Kind for the construct whose keyword is current; no
// name may follow its END. Returns the entry's index.
int32_t Push_Unnamed_Entry(Scope_End_Kind Kind) {
  Util::Push_Scope_Entry();
  Scope_Entry &E = Scope[Scope.Last()];
  E.End_Kind = Kind;
  E.Label_Required = false;
  E.Start_Column = Line_Start_Column;
  E.Start_Location = Token_Location;
  E.End_Name = Error_Node;
  return Scope.Last();
}

// Error_Resync leaves a construct whose entry Index may still be open: the
// entry goes with it, so the stack stays balanced.
void Close_Entry(int32_t Index) {
  while (Scope.Last() >= Index)
    Util::Pop_Scope_Entry();
}

// The next token is "," or ":" (the current one is left current).
bool Comma_Or_Colon_Follows() {
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  const bool Found = Current_Token == TOK_COMMA || Current_Token == TOK_COLON;
  Restore_Scan_State(State);
  return Found;
}

} // namespace

// array_type_definition ::= unconstrained_array_definition
//                         | constrained_array_definition
// unconstrained_array_definition ::=
//   ARRAY (index_subtype_definition {, index_subtype_definition})
//     OF component_definition
// index_subtype_definition ::= subtype_mark RANGE <>
// constrained_array_definition ::=
//   ARRAY (discrete_subtype_definition {, discrete_subtype_definition})
//     OF component_definition
// component_definition ::= [ALIASED] subtype_indication
Node_Id Parse_Array_Type_Definition() {
  const Source_Location Array_Location = Token_Location;
  Scn::Scan();
  List_Id Indexes = Nlists::New_List();
  Token_Checks::Expect_Left_Paren();
  const Scanner_State At_First_Index = Save_Scan_State();

  // The first index tells the two forms apart: past the words of a subtype
  // mark, "RANGE <>" or "<>" alone make the array unconstrained.
  while (Current_Token == TOK_OPERATOR_SYMBOL || Current_Token == TOK_IDENTIFIER ||
         Current_Token == TOK_DOT || Current_Token == TOK_APOSTROPHE)
    Scn::Scan();
  Scn::Scan();
  const bool Unconstrained =
      (Previous_Token == TOK_RANGE && Current_Token == TOK_BOX) || Previous_Token == TOK_BOX;
  Restore_Scan_State(At_First_Index);

  Node_Id Def;
  if (Unconstrained) {
    Def = Atree::New_Node(N_UNCONSTRAINED_ARRAY_DEFINITION, Array_Location);
    for (;;) {
      // An anonymous array in place of a subtype mark has been reported and
      // dropped, leaving nothing to append.
      Node_Id Mark = Parse_Subtype_Mark_Or_Raise();
      if (Mark != Empty) Nlists::Append(Mark, Indexes);
      Token_Checks::Expect_Range();
      Token_Checks::Expect_Box();
      if (Current_Token == TOK_RIGHT_PAREN || Current_Token == TOK_OF) break;
      Token_Checks::Expect_Comma();
    }
    Sinfo::Set_Subtype_Marks(Def, Indexes);
  } else {
    Def = Atree::New_Node(N_CONSTRAINED_ARRAY_DEFINITION, Array_Location);
    do
      Nlists::Append(Parse_Discrete_Subtype_Definition(), Indexes);
    while (Util::Comma_Present());
    Sinfo::Set_Discrete_Subtype_Definitions(Def, Indexes);
  }

  Token_Checks::Expect_Right_Paren();
  Token_Checks::Expect_Of();
  if (Current_Token == TOK_ALIASED) {
    Features::Note_Feature(Features::ALIASED_OBJECTS, Token_Location);
    Sinfo::Set_Aliased_Present(Def, true);
    Scn::Scan();
  }
  Sinfo::Set_Subtype_Indication(Def, Parse_Subtype_Indication());
  return Def;
}

// record_definition ::= RECORD component_list END RECORD | NULL RECORD
// The ";" after END RECORD is left to the caller.
Node_Id Parse_Record_Definition() {
  Node_Id Def = Atree::New_Node(N_RECORD_DEFINITION, Token_Location);
  if (Current_Token == TOK_NULL) {
    Scn::Scan();
    Token_Checks::Expect_Record();
    Sinfo::Set_Null_Present(Def, true);
    return Def;
  }

  const int32_t Entry = Push_Unnamed_Entry(E_RECORD);
  try {
    Token_Checks::Expect_Record();
    Sinfo::Set_Component_List(Def, Parse_Component_List());
    // A stray END inside the record has been skipped: what follows it is
    // parsed and dropped until the record's own END.
    while (!End_Handling::Check_End())
      Util::Discard_Node(Parse_Component_List());
  } catch (const Error_Resync &) {
    Close_Entry(Entry);
    throw;
  }
  return Def;
}

// component_list ::= component_item {component_item}
//                  | {component_item} variant_part
//                  | NULL ;
// component_item ::= component_declaration | representation_clause
// The list ends at END, WHEN or CASE, and at a line that is not indented
// past the construct that opened the list.
Node_Id Parse_Component_List() {
  Node_Id List = Atree::New_Node(N_COMPONENT_LIST, Token_Location);
  List_Id Items = Nlists::New_List();

  if (Current_Token == TOK_NULL) {
    Scn::Scan();
    Token_Checks::Expect_Semicolon_On_Line();
    Ch2::Append_Pragmas(Items);
    Sinfo::Set_Null_Present(List, true);
    Sinfo::Set_Component_Items(List, Items);
    return List;
  }

  Ch2::Append_Pragmas(Items);
  if (Current_Token != TOK_CASE) {
    for (;;) {
      Parse_Component_Declaration(Items);
      Ch2::Append_Pragmas(Items);
      if (Current_Token == TOK_END || Current_Token == TOK_WHEN || Current_Token == TOK_CASE) break;
      if (Current_Token == TOK_IDENTIFIER) continue;
      if (Scope[Scope.Last()].Start_Column >= Line_Start_Column) break;
      // A reserved word used as a component name.
      if (Util::Is_Reserved_Identifier() && Comma_Or_Colon_Follows()) {
        Scn::Scan_Reserved_Identifier(true);
        continue;
      }
      break;
    }
  }

  if (Current_Token == TOK_CASE) Sinfo::Set_Variant_Part(List, Parse_Variant_Part());
  Sinfo::Set_Component_Items(List, Items);
  return List;
}

// component_declaration ::= defining_identifier_list : component_definition
//                             [:= default_expression] ;
// One declaration per name, each parsed anew from the text after the colon.
void Parse_Component_Declaration(List_Id Items) {
  if (Current_Token != TOK_IDENTIFIER) {
    Errout::Post_Message_At_Current_Token("component declaration expected");
    Resync::Skip_Past_Semicolon();
    return;
  }

  std::vector<Node_Id> Idents{Parse_Defining_Identifier()};
  while (Util::Comma_Present())
    Idents.push_back(Parse_Defining_Identifier());
  Token_Checks::Expect_Colon();
  const Scanner_State After_Colon = Save_Scan_State();

  for (size_t J = 0; J < Idents.size(); J++) {
    if (J > 0) Restore_Scan_State_To_Parse_Again(After_Colon);
    try {
      Node_Id Decl = Atree::New_Node(N_COMPONENT_DECLARATION, Token_Location);
      Sinfo::Set_Defining_Identifier(Decl, Idents[J]);
      if (Current_Token == TOK_CONSTANT) {
        Errout::Post_Message_At_Current_Token("constant components are not permitted");
        Scn::Scan();
      }
      if (Options::Ada_83_Mode && Current_Token == TOK_IDENTIFIER &&
          Current_Token_Name == Snames::Name_Aliased)
        Util::Accept_Ada_95_Keyword(TOK_ALIASED, TOK_IDENTIFIER);
      if (Current_Token == TOK_ALIASED) {
        Features::Note_Feature(Features::ALIASED_OBJECTS, Token_Location);
        Scn::Scan();
        Sinfo::Set_Aliased_Present(Decl, true);
      }
      if (Current_Token == TOK_ARRAY) {
        Errout::Post_Message_At_Current_Token("anonymous arrays not allowed as components");
        throw Error_Resync{};
      }
      Sinfo::Set_Subtype_Indication(Decl, Parse_Subtype_Indication());
      Sinfo::Set_Expression(Decl, Parse_Init_Expression_Opt(false));
      Sinfo::Set_Prev_Ids(Decl, J > 0);
      Sinfo::Set_More_Ids(Decl, J + 1 < Idents.size());
      Nlists::Append(Decl, Items);
    } catch (const Error_Resync &) {
      if (Current_Token != TOK_END) Resync::Skip_Past_Semicolon();
    }
  }
  Token_Checks::Expect_Semicolon_On_Line();
}

// variant_part ::= CASE discriminant_direct_name IS variant {variant}
//                  END CASE ;
Node_Id Parse_Variant_Part() {
  Node_Id Part = Atree::New_Node(N_VARIANT_PART, Token_Location);
  const int32_t Entry = Push_Unnamed_Entry(E_CASE);
  try {
    Scn::Scan();
    Node_Id Name = Ch4::Parse_Expression();
    if (Atree::Kind(Name) != N_IDENTIFIER) {
      // A failed expression has been reported already.
      if (Name != Error_Node) Errout::Post_Message("discriminant name expected", Atree::Sloc(Name));
      Name = Error_Node;
    }
    Sinfo::Set_Name(Part, Name);
    Token_Checks::Expect_Is_On_Line();

    List_Id Variants = Nlists::New_List();
    Ch2::Append_Pragmas(Variants);
    if (Current_Token == TOK_END)
      Errout::Post_Message_Before_Current_Token("WHEN expected (must have at least one variant)");
    else
      Nlists::Append(Parse_Variant(), Variants);

    for (;;) {
      Ch2::Append_Pragmas(Variants);
      if (Current_Token == TOK_WHEN || Current_Token == TOK_IF || Current_Token == TOK_OTHERS) {
        Nlists::Append(Parse_Variant(), Variants);
      } else {
        if (End_Handling::Check_End()) break;
        Nlists::Append(Parse_Variant(), Variants);
      }
    }
    Sinfo::Set_Variants(Part, Variants);
  } catch (const Error_Resync &) {
    Close_Entry(Entry);
    throw;
  }
  return Part;
}

// variant ::= WHEN discrete_choice_list => component_list
Node_Id Parse_Variant() {
  if (Current_Token == TOK_IF) {
    Token_Checks::Expect_When();
    Scn::Scan();
  } else {
    Token_Checks::Expect_When();
  }
  Node_Id Variant = Atree::New_Node(N_VARIANT, Previous_Token_Location);
  Sinfo::Set_Discrete_Choices(Variant, Parse_Discrete_Choice_List());
  Token_Checks::Expect_Arrow_On_Line();
  Sinfo::Set_Component_List(Variant, Parse_Component_List());
  return Variant;
}

} // namespace Par::Ch3
