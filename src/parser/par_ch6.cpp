/*
 * Parses every construct that begins with PROCEDURE or FUNCTION: declarations, bodies, body stubs,
 * renamings, abstract declarations and instantiations, as well as a specification alone, the
 * designator after END and defining names. Parse_Subprogram pushes a scope entry and passes
 * control to Parse_Subprogram_Forms. That routine reads the keyword, the name, the profile and the
 * result mark, builds the specification, and then picks the form from the tokens that follow. Each
 * form except a body pops the entry itself; a body leaves it to the END check. A declaration that
 * could have been a body stores its name, locations and node in the Pending_Spec_ globals so that
 * later code can repair a ";" written for IS.
 */
#include "parser/par_ch6.h"

#include "driver/features.h"
#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch12.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_ch5.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/node_kind_changes.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch6 {

namespace {

// The tokens after IS that begin a declaration: a body whose IS is followed
// by one of them at the subprogram's own column may be a specification whose
// ";" was written IS.
bool Begins_Declaration(Token_Kind T) {
  // Identifiers count because object declarations and others begin with a name. The caller's
  // column test tells a real declarative part, indented past the subprogram, from the next sibling
  // declaration.
  switch (T) {
  case TOK_IDENTIFIER:
  case TOK_ENTRY:
  case TOK_PROTECTED:
  case TOK_TASK:
  case TOK_TYPE:
  case TOK_SUBTYPE:
  case TOK_USE:
  case TOK_FUNCTION:
  case TOK_GENERIC:
  case TOK_PACKAGE:
  case TOK_PROCEDURE:
    return true;
  default:
    return false;
  }
}

// Builds Name.Identifier {.Identifier} from the identifier node Name, the
// current token being the first "."; returns the last selected component.
Node_Id Parse_Dotted_Tail(Node_Id Name) {
  // Each "." wraps everything read so far as the prefix, so A.B.C nests to the left as ((A.B).C).
  // The returned node is the outermost one, with prefix A.B and selector C. Parse_Identifier may
  // throw Error_Resync, which is left to the callers' handlers.
  while (Current_Token == TOK_DOT) {
    Node_Id Selected = Atree::New_Node(N_SELECTED_COMPONENT, Token_Location);
    Scn::Scan();
    Sinfo::Set_Prefix(Selected, Name);
    Sinfo::Set_Selector_Name(Selected, Ch2::Parse_Identifier());
    Name = Selected;
  }
  return Name;
}

// After a failed name, its remaining dots and identifiers are skipped.
Node_Id Skip_Name_Rest() {
  // Stops at the first token that is neither "." nor an identifier; returning Error_Node marks the
  // name as failed for the caller.
  while (Current_Token == TOK_DOT || Current_Token == TOK_IDENTIFIER)
    Scn::Scan();
  return Error_Node;
}

Node_Id Make_Instantiation(bool Is_Function, Source_Location Keyword_Location, Node_Id Name,
                           Node_Id Generic_Name) {
  // The node takes the location of the PROCEDURE or FUNCTION keyword, not of NEW, and the actual
  // part is optional.
  Node_Id Inst = Atree::New_Node(Is_Function ? N_FUNCTION_INSTANTIATION : N_PROCEDURE_INSTANTIATION,
                                 Keyword_Location);
  Sinfo::Set_Name(Inst, Generic_Name);
  Sinfo::Set_Defining_Unit_Name(Inst, Name);
  Sinfo::Set_Generic_Associations(Inst, Ch12::Parse_Generic_Actual_Part_Opt());
  Token_Checks::Expect_Semicolon_On_Line();
  return Inst;
}

// The body of Parse_Subprogram, whose scope entry is at index Entry.
Node_Id Parse_Subprogram_Forms(Unit_Permissions Permissions, int32_t Entry) {
  // Read before the keyword is passed; it may later turn true when RETURN follows PROCEDURE.
  bool Is_Function = Current_Token == TOK_FUNCTION;
  Source_Location Keyword_Location = Token_Location;
  Scn::Scan();
  Util::Ignore_Keyword(TOK_GENERIC);
  Util::Ignore_Keyword(TOK_BODY);

  Node_Id Name;
  if (Is_Function) {
    Name = Parse_Function_Name();
    // The dummy entry and this subprogram's own: library level.
    if (Name != Error_Node && Atree::Kind(Name) == N_DEFINING_OPERATOR_SYMBOL && Scope.Last() == 1)
      Errout::Post_Message_At_Previous_Token("operator symbol not allowed at library level");
  } else {
    Name = Parse_Defining_Program_Unit_Name();
  }
  // Recorded even when Name is Error_Node, so the END check always has a value to compare against.
  Scope[Entry].End_Name = Name;

  if (Current_Token == TOK_COLON) {
    Errout::Post_Message_At_Current_Token("redundant colon ignored");
    Scn::Scan();
  }

  // Instantiation: IS NEW right after the name.
  if (Current_Token == TOK_IS) {
    // IS is passed only on trial: if NEW does not follow, the saved state puts IS back. For
    // "procedure P is begin" the body and declaration logic below then sees IS again after an
    // empty profile.
    Scanner_State State = Save_Scan_State();
    Token_Checks::Expect_Is();
    if (Current_Token == TOK_NEW) {
      // A missing permission is only reported; the instantiation is still built and returned.
      if ((Permissions & Allow_Instantiation) == 0)
        Errout::Post_Message_At_Current_Token("generic instantation not allowed here!");
      Scn::Scan();
      Node_Id Generic_Name =
          Is_Function ? Ch4::Parse_Qualified_Subprogram_Name() : Ch4::Parse_Qualified_Identifier();
      Node_Id Inst = Make_Instantiation(Is_Function, Keyword_Location, Name, Generic_Name);
      // An instantiation has no END, so its entry is closed here.
      Util::Pop_Scope_Entry();
      return Inst;
    }
    Restore_Scan_State(State);
  }

  // Saved so that the message about a formal part in an instantiation, further down, can point
  // back at the profile.
  Source_Location Formal_Part_Location = Token_Location;
  Util::Check_Misspelled_Keyword(TOK_RETURN);
  List_Id Parameters;
  // An identifier on the same line as the name is read as a formal part whose "(" was left out,
  // e.g. "procedure P X : Integer)". At the start of a line it is more likely the next
  // declaration, so Parse_Parameter_Profile returns No_List.
  if (Current_Token == TOK_IDENTIFIER && !Util::Token_Is_At_Start_Of_Line()) {
    // A formal part whose "(" is missing.
    Token_Checks::Expect_Left_Paren();
    Parameters = Parse_Formal_Part();
  } else {
    Parameters = Parse_Parameter_Profile();
  }
  Skip_Semicolon_Before_Return();

  Node_Id Result_Mark = Empty;
  // RETURN after PROCEDURE is reported and the subprogram becomes a function, so the specification
  // below gets the function kind and the result mark.
  if (Current_Token == TOK_RETURN) {
    if (!Is_Function) {
      Errout::Post_Message("PROCEDURE should be FUNCTION", Keyword_Location);
      Is_Function = true;
    }
    Scn::Scan();
    Result_Mark = Ch3::Parse_Subtype_Mark();
    Util::Reject_Constraint();
  } else if (Is_Function) {
    Token_Checks::Expect_Return_On_Line();
    Result_Mark = Error_Node;
  }

  Node_Id Spec = Atree::New_Node(Is_Function ? N_FUNCTION_SPECIFICATION : N_PROCEDURE_SPECIFICATION,
                                 Keyword_Location);
  Sinfo::Set_Defining_Unit_Name(Spec, Name);
  Sinfo::Set_Parameter_Specifications(Spec, Parameters);
  if (Is_Function) Sinfo::Set_Subtype_Mark(Spec, Result_Mark);

  // The barrier expression is parsed only to pass it and is then discarded.
  if (Current_Token == TOK_WHEN) {
    Errout::Post_Message_At_Current_Token(Is_Function
                                              ? "barrier not allowed on function, only on entry"
                                              : "barrier not allowed on procedure, only on entry");
    Scn::Scan();
    Util::Discard_Node(Ch4::Parse_Expression());
  }

  bool Is_Body = false;
  // Leads to a body when an IS follows the ";", or when a BEGIN lines up with the subprogram;
  // otherwise it is a declaration.
  if (Current_Token == TOK_SEMICOLON) {
    if ((Permissions & Allow_Declaration) == 0) {
      // Only a body may stand here: the check reports the missing IS and
      // passes the ";" (and an IS right after it).
      Token_Checks::Expect_Is();
      Is_Body = Previous_Token == TOK_IS;
    } else {
      Scn::Scan();
    }
    if (!Is_Body) {
      if (Current_Token == TOK_IS) {
        Errout::Post_Message_At_Previous_Token("unexpected semicolon ignored");
        Token_Checks::Expect_Is();
        Is_Body = true;
      } else if (Current_Token == TOK_BEGIN && Scope[Entry].Start_Column <= Line_Start_Column) {
        Errout::Post_Message_At_Previous_Token("\";\" should be IS!");
        Is_Body = true;
      }
    }
  } else {
    if (Current_Token != TOK_IS) Util::Check_Misspelled_Keyword(TOK_RENAMES);
    if (Current_Token == TOK_RENAMES) {
      if ((Permissions & Allow_Renaming) == 0)
        Errout::Post_Message_At_Current_Token("renaming declaration not allowed here!");
      // Unlike the other forms, the renaming node is located at RENAMES.
      Node_Id Renaming = Atree::New_Node(N_SUBPROGRAM_RENAMING_DECLARATION, Token_Location);
      Scn::Scan();
      Sinfo::Set_Name(Renaming, Ch4::Parse_Name());
      Sinfo::Set_Specification(Renaming, Spec);
      Token_Checks::Expect_Semicolon_On_Line();
      Util::Pop_Scope_Entry();
      return Renaming;
    }
    if (Current_Token == TOK_IS) {
      Token_Checks::Expect_Is();
      if (Current_Token == TOK_IDENTIFIER && Current_Token_Name == Snames::Name_Abstract)
        Util::Accept_Ada_95_Keyword(TOK_ABSTRACT, TOK_SEMICOLON);
      // "is <>" is taken as meant for ABSTRACT: the token is rewritten so that the next test
      // builds an abstract declaration, and its Scan passes the "<>".
      if (Current_Token == TOK_BOX) {
        Errout::Post_Message_At_Current_Token("ABSTRACT expected");
        Current_Token = TOK_ABSTRACT;
      }
      if (Current_Token == TOK_ABSTRACT) {
        Features::Note_Feature(Features::ABSTRACT_SUBPROGRAMS, Token_Location);
        Node_Id Abstract = Atree::New_Node(N_ABSTRACT_SUBPROGRAM_DECLARATION, Token_Location);
        Sinfo::Set_Specification(Abstract, Spec);
        Util::Pop_Scope_Entry();
        Scn::Scan();
        Token_Checks::Expect_Semicolon_On_Line();
        return Abstract;
      }
      // IS NEW reached after a profile: the profile was already parsed and is dropped, since only
      // Name and the generic name go into the instantiation.
      if (Current_Token == TOK_NEW) {
        Errout::Post_Message("formal part not allowed in instantiation", Formal_Part_Location);
        Scn::Scan();
        Node_Id Inst = Make_Instantiation(Is_Function, Keyword_Location, Name, Ch4::Parse_Name());
        Util::Pop_Scope_Entry();
        return Inst;
      }
      Is_Body = true;
    } else {
      // Neither ";", IS nor RENAMES follows. The message is kept in Pending_Spec_Message, and the
      // construct falls through as a declaration.
      Errout::Post_Message_After_Previous_Token("missing \";\"");
      Pending_Spec_Message = Errout::Current_Message();
    }
  }

  if (Is_Body) {
    // A body in a context that forbids it is reported but still parsed in full.
    if ((Permissions & Allow_Body) == 0)
      Errout::Post_Message_At_Previous_Token("subprogram body not allowed here!");

    // SEPARATE after IS makes a stub; the Scan below passes SEPARATE before the ";" is checked.
    if (Util::Separate_Present()) {
      if ((Permissions & Allow_Stub) == 0)
        Errout::Post_Message_At_Current_Token("body stub not allowed here!");
      if (Name != Error_Node && Atree::Kind(Name) == N_DEFINING_OPERATOR_SYMBOL)
        Errout::Post_Message("operator symbol cannot be used as subunit name", Atree::Sloc(Name));
      Node_Id Stub = Atree::New_Node(N_SUBPROGRAM_BODY_STUB, Atree::Sloc(Spec));
      Sinfo::Set_Specification(Stub, Spec);
      Scn::Scan();
      Util::Pop_Scope_Entry();
      Token_Checks::Expect_Semicolon_On_Line();
      return Stub;
    }

    // IS followed by a token that begins a declaration, on a line starting at or left of the
    // subprogram's column, may be a ";" written as IS. For example, "procedure P is" with
    // "procedure Q;" below it at the same column triggers this. The IS location is kept in the
    // entry for the END check.
    if (Begins_Declaration(Current_Token) && Scope[Entry].Start_Column >= Line_Start_Column) {
      Scope[Entry].End_Kind = E_SUSPICIOUS_IS;
      Scope[Entry].Is_Location = Previous_Token_Location;
    }
    Node_Id Body = Atree::New_Node(N_SUBPROGRAM_BODY, Atree::Sloc(Spec));
    Sinfo::Set_Specification(Body, Spec);
    // The scope entry stays open: the END check inside this call closes it.
    Ch5::Parse_Body_Declarations_And_Statements(Body);
    return Body;
  }

  // A declaration. Where a body could also stand, a later item that belongs
  // only in a body shows the ";" was meant as IS (Ch3, Ch10 repair it).
  Node_Id Decl = Atree::New_Node(N_SUBPROGRAM_DECLARATION, Atree::Sloc(Spec));
  Sinfo::Set_Specification(Decl, Spec);
  if ((Permissions & Allow_Body) != 0) {
    Pending_Spec_Name = Scope[Entry].End_Name;
    Pending_Spec_Location = Scope[Entry].Start_Location;
    Pending_Spec_Column = Scope[Entry].Start_Column;
    Pending_Spec_Declaration = Decl;
    // The previous token here is the ";" when one was written, or the last token of the
    // specification when it was missing.
    Pending_Spec_Semicolon = Previous_Token_Location;
    Pending_Spec_Active = true;
  }
  Util::Pop_Scope_Entry();
  return Decl;
}

} // namespace

// subprogram_declaration ::= subprogram_specification ;
// subprogram_body ::= subprogram_specification IS declarative_part
//                     BEGIN handled_sequence_of_statements END [designator] ;
// and the stub, renaming, abstract and instantiation forms.
Node_Id Parse_Subprogram(Unit_Permissions Permissions) {
  // Cleared first so that a pending declaration from an earlier subprogram is not taken as this
  // one's.
  Pending_Spec_Active = false;
  Pending_Spec_Message = No_Message;
  Util::Push_Scope_Entry();
  int32_t Entry = Scope.Last();
  // End_Name starts as Empty and is filled in once the name is parsed. The start column is the
  // column where the current line begins, which the column tests above compare against.
  Scope[Entry] = Scope_Entry{E_NAME, false, Line_Start_Column, Empty, Token_Location, No_Location};
  try {
    return Parse_Subprogram_Forms(Permissions, Entry);
  } catch (const Error_Resync &) {
    // The caller's handler resynchronises; the entry must not outlive this
    // routine.
    if (Scope.Last() == Entry) Util::Pop_Scope_Entry();
    throw;
  }
}

// subprogram_specification ::=
//     PROCEDURE defining_program_unit_name parameter_profile
//   | FUNCTION defining_designator parameter_and_result_profile
Node_Id Parse_Subprogram_Specification() {
  // No scope entry is pushed and no permissions are checked. For a function a missing RETURN is
  // reported, and the subtype mark is read either way.
  if (Current_Token == TOK_FUNCTION) {
    Node_Id Spec = Atree::New_Node(N_FUNCTION_SPECIFICATION, Token_Location);
    Scn::Scan();
    Util::Ignore_Keyword(TOK_BODY);
    Sinfo::Set_Defining_Unit_Name(Spec, Parse_Function_Name());
    Sinfo::Set_Parameter_Specifications(Spec, Parse_Parameter_Profile());
    Skip_Semicolon_Before_Return();
    Token_Checks::Expect_Return_On_Line();
    Sinfo::Set_Subtype_Mark(Spec, Ch3::Parse_Subtype_Mark());
    Util::Reject_Constraint();
    return Spec;
  }
  if (Current_Token == TOK_PROCEDURE) {
    Node_Id Spec = Atree::New_Node(N_PROCEDURE_SPECIFICATION, Token_Location);
    Scn::Scan();
    Util::Ignore_Keyword(TOK_BODY);
    Sinfo::Set_Defining_Unit_Name(Spec, Parse_Defining_Program_Unit_Name());
    Sinfo::Set_Parameter_Specifications(Spec, Parse_Parameter_Profile());
    return Spec;
  }
  // Neither keyword is present: after the report the caller's Error_Resync handler takes over.
  Errout::Post_Message_At_Current_Token("subprogram specification expected");
  throw Error_Resync{};
}

// designator ::= [parent_unit_name .] identifier | operator_symbol
Node_Id Parse_Designator() {
  try {
    // The current token's node is taken before the scan and becomes the whole designator for an
    // operator symbol, a string literal or a name with no dot after it.
    Node_Id Name = Current_Token_Node;
    Token_Kind Kind = Current_Token;
    Scn::Scan();
    if (Kind == TOK_OPERATOR_SYMBOL || Kind == TOK_STRING_LITERAL || Current_Token != TOK_DOT)
      return Name;
    Node_Id Last = Parse_Dotted_Tail(Name);
    // Prefix and selector are read out before the outermost selected component is changed in place
    // into a designator with Name A.B and Identifier C.
    Node_Id Prefix = Sinfo::Prefix(Last);
    Node_Id Selector = Sinfo::Selector_Name(Last);
    Atree::Change_Kind(Last, N_DESIGNATOR);
    Sinfo::Set_Name(Last, Prefix);
    Sinfo::Set_Identifier(Last, Selector);
    return Last;
  } catch (const Error_Resync &) {
    return Skip_Name_Rest();
  }
}

// defining_designator ::= defining_program_unit_name | defining_operator_symbol
Node_Id Parse_Function_Name() {
  // The caller tests Name against Error_Node before asking for its kind, so returning Error_Node
  // for a bad operator string is expected.
  if (Current_Token == TOK_OPERATOR_SYMBOL) return Parse_Defining_Operator_Symbol();
  if (Current_Token == TOK_STRING_LITERAL) {
    Errout::Post_Message_At_Current_Token("invalid operator name");
    Scn::Scan();
    return Error_Node;
  }
  return Parse_Defining_Program_Unit_Name();
}

// defining_program_unit_name ::= [parent_unit_name .] defining_identifier
Node_Id Parse_Defining_Program_Unit_Name() {
  try {
    // The first defining unit name of a file fixes the casing against which
    // reserved words are told from identifiers.
    Source_File_Index File = Sinput::Current_Source_File;
    // The casing is fixed once per file: only while it is still UNKNOWN, and only when an
    // identifier is current.
    if (Current_Token == TOK_IDENTIFIER && Sinput::Identifier_Casing(File) == Casing::UNKNOWN)
      Sinput::Set_Identifier_Casing(File, Scn::Determine_Token_Casing());

    Node_Id Name = Ch2::Parse_Identifier();
    if (Current_Token != TOK_DOT)
      return Node_Kind_Changes::Change_Identifier_To_Defining_Identifier(Name);

    Features::Note_Feature(Features::CHILD_UNITS, Token_Location);
    // Scope.Last() above 1 means an enclosing construct's entry is open as well. The throw is
    // caught below, where the rest of the dotted name is skipped.
    if (Scope.Last() > 1) {
      Errout::Post_Message_At_Previous_Token("child unit allowed only at library level");
      throw Error_Resync{};
    }
    // In Ada 83 mode this is reported, but the child name is still built.
    if (Options::Ada_83_Mode)
      Errout::Post_Message_At_Previous_Token("(Ada 83) child unit not allowed!");

    Node_Id Last = Parse_Dotted_Tail(Name);
    Node_Id Prefix = Sinfo::Prefix(Last);
    Node_Id Selector = Sinfo::Selector_Name(Last);
    // Built the same way as in Parse_Designator. Here the selector alone becomes a defining
    // identifier, and the prefix stays a plain name.
    Atree::Change_Kind(Last, N_DEFINING_PROGRAM_UNIT_NAME);
    Sinfo::Set_Name(Last, Prefix);
    Sinfo::Set_Defining_Identifier(
        Last, Node_Kind_Changes::Change_Identifier_To_Defining_Identifier(Selector));
    return Last;
  } catch (const Error_Resync &) {
    return Skip_Name_Rest();
  }
}

// defining_operator_symbol ::= operator_symbol
Node_Id Parse_Defining_Operator_Symbol() {
  Node_Id Op =
      Node_Kind_Changes::Change_Operator_Symbol_To_Defining_Operator_Symbol(Current_Token_Node);
  Scn::Scan();
  return Op;
}

void Skip_Semicolon_Before_Return() {
  // Without a ";" only a misspelled RETURN is checked. With one, a single token is looked ahead:
  // for "function F (X : T); return T" the ";" is reported and passed. If any other token follows,
  // the state is restored and the ";" is left for the caller.
  if (Current_Token != TOK_SEMICOLON) {
    Util::Check_Misspelled_Keyword(TOK_RETURN);
    return;
  }
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Return_Follows = Current_Token == TOK_RETURN;
  Restore_Scan_State(State);
  if (Return_Follows) {
    Errout::Post_Message_At_Current_Token("Unexpected semicolon ignored");
    Scn::Scan();
  }
}

} // namespace Par::Ch6
