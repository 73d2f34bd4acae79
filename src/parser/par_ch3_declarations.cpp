// Declarative parts, and the declarations that begin with a list of
// identifiers: object, number, exception and renaming declarations.
#include "parser/par_ch3.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch11.h"
#include "parser/par_ch12.h"
#include "parser/par_ch13.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3_reparse.h"
#include "parser/par_ch4.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_ch7.h"
#include "parser/par_ch8.h"
#include "parser/par_ch9.h"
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

#include <vector>

using namespace Tokens;

namespace Par::Ch3 {

namespace {

// The token after the current one is one of A, B (the current token stays).
bool Next_Token_Is(Token_Kind A, Token_Kind B) {
  // The scanner state is saved before the one-token lookahead and restored after it, so the
  // caller's current token, name and location are unchanged whatever is found.
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  const bool Found = Current_Token == A || Current_Token == B;
  Restore_Scan_State(State);
  return Found;
}

bool Identifier_Named(Name_Id N) {
  return Current_Token == TOK_IDENTIFIER && Current_Token_Name == N;
}

// A reserved word written like the file's identifiers and followed by ":"
// or "," is the first name of a declaration.
bool Reserved_Word_Starts_Declaration() {
  // Both checks must hold: a reserved word followed by, e.g., "Integer" is still taken as the
  // keyword, while one followed by ":" or "," is rescanned by the caller as an identifier.
  return Util::Is_Reserved_Identifier() && Next_Token_Is(TOK_COLON, TOK_COMMA);
}

// RENAMES, possibly misspelt or after a stray ":", is passed.
bool Renames_Present() {
  // A ":" before RENAMES is only looked past: if the next word is not RENAMES (after any
  // misspelling check), the state is restored to the colon, so the caller sees the colon
  // unchanged. A true result always means RENAMES has been consumed.
  if (Current_Token == TOK_COLON) {
    const Source_Location Colon = Token_Location;
    Scanner_State At_Colon = Save_Scan_State();
    Scn::Scan();
    Util::Check_Misspelled_Keyword(TOK_RENAMES);
    if (Current_Token == TOK_RENAMES) {
      Errout::Post_Message("extra \":\" ignored", Colon);
      Scn::Scan();
      return true;
    }
    Restore_Scan_State(At_Colon);
    return false;
  }
  Util::Check_Misspelled_Keyword(TOK_RENAMES);
  if (Current_Token != TOK_RENAMES) return false;
  Scn::Scan();
  return true;
}

// The array definition or the subtype indication of an object declaration.
Node_Id Parse_Object_Definition() {
  // An anonymous array definition is legal only for objects, so ARRAY is checked before falling
  // back to a subtype indication.
  if (Current_Token == TOK_ARRAY) return Parse_Array_Type_Definition();
  return Parse_Subtype_Indication();
}

// At BEGIN after a subprogram declaration whose ";" was meant as IS: the
// declaration becomes a body holding the declarations that followed it, and
// its statements are parsed here.
void Repair_Pending_Specification() {
  // When a message was already posted for this specification, its text is changed instead of
  // posting a second message at the same spot.
  if (Pending_Spec_Message != No_Message)
    Errout::Change_Message_Text(Pending_Spec_Message, "missing \"is\"");
  else
    Errout::Post_Message("\";\" should be IS", Pending_Spec_Semicolon);

  // The declaration node is turned into a body in place. Its specification is read before the kind
  // changes and stored again afterwards, so the body keeps it.
  Node_Id Body = Pending_Spec_Declaration;
  Node_Id Spec = Sinfo::Specification(Body);
  Atree::Change_Kind(Body, N_SUBPROGRAM_BODY);
  Sinfo::Set_Specification(Body, Spec);
  List_Id Body_Declarations = Nlists::New_List();
  Sinfo::Set_Declarations(Body, Body_Declarations);
  // Every node after the declaration in its list was parsed as a sibling but belongs inside the
  // body. Each is unlinked in order and appended to the new declarations list, leaving the
  // declaration as the list's last item.
  for (Node_Id Item = Nlists::Remove_Next(Body); Item != Empty; Item = Nlists::Remove_Next(Body))
    Nlists::Append(Item, Body_Declarations);

  // The entry is filled from the values saved with the pending specification, so the END that
  // closes this body is checked against the subprogram's name and starting column.
  Util::Push_Scope_Entry();
  const int32_t Entry = Scope.Last();
  Scope_Entry &E = Scope[Entry];
  E.End_Kind = E_NAME;
  E.Label_Required = false;
  E.Start_Column = Pending_Spec_Column;
  E.End_Name = Pending_Spec_Name;
  E.Start_Location = Pending_Spec_Location;

  // Cleared before the statements are parsed, so a BEGIN met further on can never repair the same
  // specification twice.
  Pending_Spec_Active = false;
  try {
    // Passes BEGIN, which the handled sequence of statements does not expect to see.
    Scn::Scan();
    Sinfo::Set_Handled_Statement_Sequence(Body, Ch11::Parse_Handled_Sequence_Of_Statements());
    End_Handling::Check_End_Skipping_Statements();
  } catch (const Error_Resync &) {
    // On resynchronisation every entry from this body's upward is popped, keeping the scope stack
    // balanced before the exception propagates.
    while (Scope.Last() >= Entry)
      Util::Pop_Scope_Entry();
    throw;
  }
}

} // namespace

// declarative_part ::= {declarative_item}
List_Id Parse_Declarative_Part() {
  Missing_Begin_Message = No_Message;
  Pending_Spec_Active = false;
  List_Id Decls = Nlists::New_List();
  // Kept locally: a body nested in this part parses a declarative part of
  // its own, which resets the parser's copy.
  int32_t Message = No_Message;
  for (;;) {
    // Items are parsed until one reports that the part has ended; the ending token (BEGIN, END,
    // EOF or an unexpected one) is left for the caller.
    const bool Done = Parse_Declarative_Item(Decls, Message, false);
    Missing_Begin_Message = Message;
    if (Done) break;
  }
  Pending_Spec_Active = false;
  return Decls;
}

// basic_declarative_item ::= basic_declaration | representation_clause
//                          | use_clause
// Bodies are parsed like any declarative item and reported afterwards.
List_Id Parse_Basic_Declarative_Items() {
  Pending_Spec_Active = false;
  List_Id Decls = Nlists::New_List();
  int32_t Message = No_Message;
  // With In_Spec set, PRIVATE ends the loop, leaving it current for the caller to start the
  // private part.
  while (!Parse_Declarative_Item(Decls, Message, true)) {
  }
  Pending_Spec_Active = false;

  // Bodies and stubs stay in the returned list; each gets one message at its own location.
  for (Node_Id D = Nlists::First(Decls); D != Empty; D = Nlists::Next(D)) {
    switch (Atree::Kind(D)) {
    case N_PACKAGE_BODY:
    case N_SUBPROGRAM_BODY:
    case N_TASK_BODY:
    case N_PROTECTED_BODY:
      Errout::Post_Message("proper body not allowed in package spec", Atree::Sloc(D));
      break;
    case N_PACKAGE_BODY_STUB:
    case N_PROTECTED_BODY_STUB:
    case N_SUBPROGRAM_BODY_STUB:
    case N_TASK_BODY_STUB:
      Errout::Post_Message("body stub not allowed in package spec", Atree::Sloc(D));
      break;
    default:
      break;
    }
  }
  return Decls;
}

bool Parse_Declarative_Item(List_Id Decls, int32_t &Missing_Begin_Message, bool In_Spec) {
  try {
    // Runs before every item, so each declaration's first token is checked for indentation.
    if (Options::Style_Checks_Active) Style_Checks::Check_Indentation();

    switch (Current_Token) {
    case TOK_FUNCTION:
    case TOK_PROCEDURE:
      Nlists::Append(Ch6::Parse_Subprogram(Declarative_Part_Permissions), Decls);
      return false;
    case TOK_PACKAGE:
      Nlists::Append(Ch7::Parse_Package(Declarative_Part_Permissions), Decls);
      return false;
    case TOK_FOR:
      Nlists::Append(Ch13::Parse_Representation_Clause(), Decls);
      return false;
    case TOK_GENERIC:
      Nlists::Append(Ch12::Parse_Generic(), Decls);
      return false;
    case TOK_PRAGMA:
      Nlists::Append(Ch2::Parse_Pragma(), Decls);
      return false;
    // PROTECTED and TASK are passed here, unlike the other keywords, so the Ch9 routines start at
    // the token after them.
    case TOK_PROTECTED:
      Scn::Scan();
      Nlists::Append(Ch9::Parse_Protected(), Decls);
      return false;
    case TOK_TASK:
      Scn::Scan();
      Nlists::Append(Ch9::Parse_Task(), Decls);
      return false;
    case TOK_SUBTYPE:
      Nlists::Append(Parse_Subtype_Declaration(), Decls);
      return false;
    case TOK_TYPE:
      Nlists::Append(Parse_Type_Declaration(), Decls);
      return false;
    case TOK_USE:
      Nlists::Append(Ch8::Parse_Use_Clause(), Decls);
      return false;

    case TOK_IDENTIFIER:
      return Parse_Identifier_Declarations(Decls, Missing_Begin_Message, In_Spec);

    case TOK_WITH:
      Errout::Post_Message_At_Current_Token("WITH can only appear in context clause");
      // WITH ends nothing: the whole clause is skipped and parsing goes on with the next item.
      Resync::Skip_Past_Semicolon();
      return false;

    case TOK_BEGIN:
      // BEGIN not left of a pending subprogram specification belongs to it.
      if (Pending_Spec_Active && Line_Start_Column >= Pending_Spec_Column) {
        Repair_Pending_Specification();
        return false;
      }
      return true;

    case TOK_END: {
      // An END followed by RECORD is a stray record end: it is reported and consumed with its ";".
      // Any other END is restored, so the caller's END handling sees it.
      Scanner_State At_End = Save_Scan_State();
      const Source_Location End_Location = Token_Location;
      Scn::Scan();
      if (Current_Token == TOK_RECORD) {
        Errout::Post_Message("no RECORD for this `end record`!", End_Location);
        Scn::Scan();
        Token_Checks::Expect_Semicolon_On_Line();
        return false;
      }
      Restore_Scan_State(At_End);
      return true;
    }

    case TOK_NULL:
    case TOK_ABORT:
    case TOK_ACCEPT:
    case TOK_DELAY:
    case TOK_EXIT:
    case TOK_GOTO:
    case TOK_IF:
    case TOK_REQUEUE:
    case TOK_SELECT:
    case TOK_DECLARE:
    case TOK_LOOP:
    case TOK_WHILE:
      // For example, a statement keyword followed by ":" is rescanned as an identifier and parsed
      // as the first name of a declaration rather than as a statement.
      if (Reserved_Word_Starts_Declaration()) {
        Scn::Scan_Reserved_Identifier(true);
        return Parse_Identifier_Declarations(Decls, Missing_Begin_Message, In_Spec);
      }
      return Accept_Misplaced_Statements(Decls, Missing_Begin_Message, In_Spec);

    case TOK_RETURN:
      Errout::Post_Message_At_Current_Token("misplaced RETURN statement");
      Scn::Scan();
      throw Error_Resync{};

    case TOK_PRIVATE:
      if (In_Spec) return true;
      Errout::Post_Message_At_Current_Token("PRIVATE not allowed in body");
      Scn::Scan();
      return false;

    case TOK_EOF:
      return true;

    default:
      if (Reserved_Word_Starts_Declaration()) {
        Scn::Scan_Reserved_Identifier(true);
        return Parse_Identifier_Declarations(Decls, Missing_Begin_Message, In_Spec);
      }
      Errout::Post_Message_At_Current_Token("declaration expected");
      Resync::Skip_Past_Semicolon();
      // An unexpected token ends the declarative part after being skipped past its ";".
      return true;
    }
  } catch (const Error_Resync &) {
    // Any item that fails recovers here: tokens up to the next ";" are skipped and the part
    // continues with the item after it.
    Resync::Skip_Past_Semicolon();
    return false;
  }
}

// object_declaration ::= defining_identifier_list : [ALIASED] [CONSTANT]
//     subtype_indication [:= expression] ;
//   | defining_identifier_list : [ALIASED] [CONSTANT]
//     array_type_definition [:= expression] ;
// number_declaration ::= defining_identifier_list : CONSTANT
//     := static_expression ;
// exception_declaration ::= defining_identifier_list : EXCEPTION ;
// object_renaming_declaration ::=
//   defining_identifier : subtype_mark RENAMES object_name ;
// exception_renaming_declaration ::=
//   defining_identifier : EXCEPTION RENAMES exception_name ;
// One declaration per identifier; the text after the colon is parsed again
// for every identifier after the first.
bool Parse_Identifier_Declarations(List_Id Decls, int32_t &Missing_Begin_Message, bool In_Spec) {
  // Every object, number and renaming node built below takes its location from the first
  // identifier, even for later names in a list.
  const Source_Location Ident_Location = Token_Location;
  // Saved before the identifier, so the same text can be parsed again as an assignment or as a
  // type declaration.
  const Scanner_State At_First_Identifier = Save_Scan_State();
  std::vector<Node_Id> Idents{Parse_Defining_Identifier()};
  Scanner_State At_Colon = Save_Scan_State();

  switch (Current_Token) {
  case TOK_COLON:
    Scn::Scan();
    break;

  case TOK_COMMA:
    while (Util::Comma_Present())
      Idents.push_back(Parse_Defining_Identifier());
    At_Colon = Save_Scan_State();
    Token_Checks::Expect_Colon();
    break;

  case TOK_COLON_EQUAL:
    Scn::Scan();
    // "X := constant ..." is taken as a misspelt colon, and the declaration goes on from CONSTANT.
    if (Current_Token == TOK_CONSTANT) {
      Errout::Post_Message_At_Previous_Token("colon expected");
      break;
    }
    // An assignment statement. The first identifier, made a defining
    // identifier meanwhile, is parsed again as a name.
    Restore_Scan_State_To_Parse_Again(At_First_Identifier);
    return Accept_Misplaced_Statements(Decls, Missing_Begin_Message, In_Spec);

  case TOK_IS:
    // A type declaration whose TYPE is missing.
    Restore_Scan_State_To_Parse_Again(At_First_Identifier);
    Nlists::Append(Parse_Type_Declaration(), Decls);
    return false;

  default:
    Restore_Scan_State(At_First_Identifier);
    // The state is back at the identifier. Under Ada 83 rules a "protected" identifier is turned
    // into the keyword only if the next token is an identifier, TYPE or BODY. The loop stops
    // trying once the token has changed, and returning false leaves PROTECTED for the next item.
    if (Identifier_Named(Snames::Name_Protected)) {
      // Under -83: the keyword PROTECTED, when what follows can begin a
      // protected unit; the next item parses the unit.
      for (Token_Kind F : {TOK_IDENTIFIER, TOK_TYPE, TOK_BODY})
        if (Current_Token == TOK_IDENTIFIER) Util::Accept_Ada_95_Keyword(TOK_PROTECTED, F);
      if (Current_Token == TOK_PROTECTED) return false;
    } else {
      // An identifier resembling a declaration keyword ends this item without consuming anything,
      // so the next call of the item parser starts at it.
      for (Token_Kind T : {TOK_FUNCTION, TOK_PROCEDURE, TOK_PACKAGE, TOK_PRAGMA, TOK_PROTECTED,
                           TOK_GENERIC, TOK_SUBTYPE, TOK_TYPE, TOK_TASK, TOK_USE, TOK_FOR})
        if (Util::Is_Misspelled_Keyword(T)) return false;
    }
    // Otherwise the identifier is passed and the missing colon is reported, and the declaration is
    // parsed as if the colon were there.
    Scn::Scan();
    Token_Checks::Expect_Colon();
    break;
  }

  // The declarations, one per identifier.
  bool Renaming = false;
  // Ensures a renaming with several names gets just one "identifier list" message, not one per
  // iteration.
  bool List_Reported = false;
  // Each pass parses the text after the colon afresh, so every name gets its own tree.
  for (size_t J = 0; J < Idents.size(); J++) {
    Node_Id Decl;

    // A renaming takes one identifier only.
    auto Check_Identifier_List = [&] {
      Renaming = true;
      if (Idents.size() > 1 && !List_Reported) {
        Errout::Post_Message("identifier list not allowed for RENAMES", Atree::Sloc(Idents[1]));
        List_Reported = true;
      }
    };
    auto New_Object_Declaration = [&] {
      return Atree::New_Node(N_OBJECT_DECLARATION, Ident_Location);
    };

    // In Ada 83 mode "aliased" becomes the keyword only before ARRAY, an identifier or CONSTANT;
    // the loop stops once the token has changed.
    if (Options::Ada_83_Mode && Identifier_Named(Snames::Name_Aliased)) {
      for (Token_Kind F : {TOK_ARRAY, TOK_IDENTIFIER, TOK_CONSTANT})
        if (Current_Token == TOK_IDENTIFIER) Util::Accept_Ada_95_Keyword(TOK_ALIASED, F);
    } else if (Identifier_Named(Snames::Name_Const) && Next_Token_Is(TOK_IDENTIFIER, TOK_ARRAY)) {
      Errout::Post_Message_At_Current_Token("Incorrect spelling of keyword CONSTANT");
      Current_Token = TOK_CONSTANT;
    }

    if (Current_Token == TOK_CONSTANT) {
      Scn::Scan();
      Node_Id Value = Parse_Init_Expression_Opt(false);
      if (Value != Empty) {
        Decl = Atree::New_Node(N_NUMBER_DECLARATION, Ident_Location);
        Sinfo::Set_Expression(Decl, Value);
      } else {
        Decl = New_Object_Declaration();
        Sinfo::Set_Constant_Present(Decl, true);
        // Handles "constant aliased": the words are accepted in the wrong order with a message,
        // and Aliased_Present is still set.
        if (Options::Ada_83_Mode && Identifier_Named(Snames::Name_Aliased)) {
          Util::Accept_Ada_95_Keyword(TOK_ALIASED, TOK_ARRAY);
          if (Current_Token == TOK_IDENTIFIER)
            Util::Accept_Ada_95_Keyword(TOK_ALIASED, TOK_IDENTIFIER);
        }
        if (Current_Token == TOK_ALIASED) {
          Errout::Post_Message_At_Current_Token("ALIASED should be before CONSTANT");
          Scn::Scan();
          Sinfo::Set_Aliased_Present(Decl, true);
        }
        Sinfo::Set_Object_Definition(Decl, Parse_Object_Definition());
      }

    } else if (Current_Token == TOK_EXCEPTION) {
      const Source_Location Exception_Location = Token_Location;
      Scn::Scan();
      if (Renames_Present()) {
        Check_Identifier_List();
        Decl = Atree::New_Node(N_EXCEPTION_RENAMING_DECLARATION, Ident_Location);
        Sinfo::Set_Name(Decl, Ch4::Parse_Qualified_Identifier_Or_Raise());
        Util::Reject_Constraint();
      } else {
        // An exception declaration is located at the EXCEPTION keyword, not at the identifier.
        Decl = Atree::New_Node(N_EXCEPTION_DECLARATION, Exception_Location);
      }

    } else if (Current_Token == TOK_ALIASED) {
      Features::Note_Feature(Features::ALIASED_OBJECTS, Token_Location);
      Scn::Scan();
      Decl = New_Object_Declaration();
      Sinfo::Set_Aliased_Present(Decl, true);
      if (Current_Token == TOK_CONSTANT) {
        Scn::Scan();
        Sinfo::Set_Constant_Present(Decl, true);
      }
      Sinfo::Set_Object_Definition(Decl, Parse_Object_Definition());

    } else if (Current_Token == TOK_ARRAY) {
      Decl = New_Object_Declaration();
      Sinfo::Set_Object_Definition(Decl, Parse_Array_Type_Definition());

    } else {
      // Both an object renaming and an object declaration begin with a subtype mark, so the mark
      // is parsed first and RENAMES decides the form.
      Node_Id Mark = Parse_Subtype_Mark();
      if (Renames_Present()) {
        Check_Identifier_List();
        Decl = Atree::New_Node(N_OBJECT_RENAMING_DECLARATION, Ident_Location);
        Sinfo::Set_Subtype_Mark(Decl, Mark);
        Sinfo::Set_Name(Decl, Ch4::Parse_Name());
      } else {
        Decl = New_Object_Declaration();
        Node_Id Definition = Complete_Subtype_Indication(Mark);
        Sinfo::Set_Object_Definition(Decl, Definition);
        // A constrained subtype followed by RENAMES, e.g. "X : T (1 .. 2) renames Y", is reported
        // at the constraint and abandoned through resync.
        if (Atree::Kind(Definition) == N_SUBTYPE_INDICATION && Renames_Present()) {
          Errout::Post_Message_On_Node("constraint not allowed in object renaming declaration",
                                       Sinfo::Constraint(Definition));
          throw Error_Resync{};
        }
      }
    }

    const Source_Location Init_Location = Token_Location;
    // Only object declarations take the expression. A number declaration has consumed its own
    // already, and on renamings or exceptions the expression is reported but dropped.
    Node_Id Init = Parse_Init_Expression_Opt(false);
    if (Init != Empty) {
      if (Atree::Kind(Decl) == N_OBJECT_DECLARATION)
        Sinfo::Set_Expression(Decl, Init);
      else
        Errout::Post_Message("initialization not allowed here", Init_Location);
    }

    Token_Checks::Expect_Semicolon_On_Line();
    // For "A, B, C : Integer;" the three nodes get Prev_Ids/More_Ids of false/true, true/true and
    // true/false. Renamings get neither flag.
    Sinfo::Set_Defining_Identifier(Decl, Idents[J]);
    if (!Renaming) {
      Sinfo::Set_Prev_Ids(Decl, J > 0);
      Sinfo::Set_More_Ids(Decl, J + 1 < Idents.size());
    }
    Nlists::Append(Decl, Decls);

    // Rewinding happens only before a further name; after the last one, scanning goes on past the
    // ";".
    if (J + 1 < Idents.size()) {
      Restore_Scan_State_To_Parse_Again(At_Colon);
      Token_Checks::Expect_Colon();
    }
  }
  return false;
}

// A statement where a declaration belongs. The first one of a body's or
// block's declarative part is reported (usually BEGIN is missing) and
// joins the declarations; a second one ends the declarative part. In a
// package specification every statement joins, with one message.
bool Accept_Misplaced_Statements(List_Id Decls, int32_t &Missing_Begin_Message, bool In_Spec) {
  // After a first statement has been accepted, a later one ends a body's declarative part at once,
  // while in a specification it is added with no further message.
  if (Missing_Begin_Message != No_Message) {
    if (!In_Spec) return true;
  } else {
    Errout::Post_Message_At_Current_Token(In_Spec ? "statement not allowed in package spec"
                                                  : "statement not allowed in declarative part");
    // The message id recorded here is the state that later calls of this routine test.
    Missing_Begin_Message = Errout::Current_Message();
  }
  // One statement is parsed per call; a failed or empty parse appends nothing.
  List_Id Statements = Ch5::Parse_Sequence_Of_Statements(Single_Statement);
  if (Statements != No_List && Statements != Error_List) Nlists::Append_List(Statements, Decls);
  return false;
}

} // namespace Par::Ch3
