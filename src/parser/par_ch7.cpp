/*
 * Parses every construct that begins with PACKAGE: bodies, body stubs, renamings, instantiations
 * and specifications. Parse_Package pushes a scope entry, passes PACKAGE and passes control to
 * Parse_Package_Forms. That routine takes the body path on BODY or in a context that allows only a
 * body. Otherwise it reads the name and chooses between RENAMES, IS NEW and a specification. Forms
 * without END pop the entry before returning; a body and a specification end in END checks
 * instead. On Error_Resync the entry is popped if it is still open, and the exception is rethrown.
 */
#include "parser/par_ch7.h"

#include "parser/par.h"
#include "parser/par_ch12.h"
#include "parser/par_ch3.h"
#include "parser/par_ch4.h"
#include "parser/par_ch5.h"
#include "parser/par_ch6.h"
#include "parser/par_end_handling.h"
#include "parser/par_token_checks.h"
#include "parser/par_util.h"
#include "source/errout.h"
#include "source/scn.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

using namespace Tokens;

namespace Par::Ch7 {

namespace {

// The body of Parse_Package, whose scope entry is at index Entry and whose
// PACKAGE keyword is at Package_Location (already passed).
Node_Id Parse_Package_Forms(Unit_Permissions Permissions, int32_t Entry,
                            Source_Location Package_Location) {
  if (Current_Token == TOK_TYPE) {
    Errout::Post_Message_At_Current_Token("TYPE not allowed here");
    Scn::Scan();
  }

  // package_body ::= PACKAGE BODY defining_program_unit_name IS
  //                    declarative_part [BEGIN handled_sequence_of_statements]
  //                  END [[parent_unit_name .] identifier] ;
  // A context that takes only a body (a subunit, a file named as a body)
  // reads one even without BODY.
  if (Current_Token == TOK_BODY || Permissions == Allow_Body) {
    if ((Permissions & Allow_Body) == 0)
      Errout::Post_Message_At_Current_Token("package body cannot appear here!");
    Token_Checks::Expect_Body();
    Node_Id Name = Ch6::Parse_Defining_Program_Unit_Name();
    Scope[Entry].End_Name = Name;
    Token_Checks::Expect_Is();

    // A stub has no END, so its entry is popped here after SEPARATE and ";" are passed.
    if (Util::Separate_Present()) {
      if ((Permissions & Allow_Stub) == 0)
        Errout::Post_Message_At_Current_Token("body stub cannot appear here!");
      Scn::Scan();
      Token_Checks::Expect_Semicolon();
      Util::Pop_Scope_Entry();
      Node_Id Stub = Atree::New_Node(N_PACKAGE_BODY_STUB, Package_Location);
      Sinfo::Set_Defining_Identifier(Stub, Name);
      return Stub;
    }

    Node_Id Body = Atree::New_Node(N_PACKAGE_BODY, Package_Location);
    Sinfo::Set_Defining_Unit_Name(Body, Name);
    Ch5::Parse_Body_Declarations_And_Statements(Body);
    return Body;
  }

  Node_Id Name = Ch6::Parse_Defining_Program_Unit_Name();
  Scope[Entry].End_Name = Name;
  Util::Check_Misspelled_Keyword(TOK_RENAMES);

  // package_renaming_declaration ::=
  //   PACKAGE defining_program_unit_name RENAMES package_name ;
  if (Current_Token == TOK_RENAMES) {
    // A renaming in a forbidden context is reported only, and is still built.
    if ((Permissions & Allow_Renaming) == 0)
      Errout::Post_Message_At_Current_Token("renaming declaration cannot appear here!");
    Scn::Scan();
    Node_Id Renaming = Atree::New_Node(N_PACKAGE_RENAMING_DECLARATION, Package_Location);
    Sinfo::Set_Defining_Unit_Name(Renaming, Name);
    Sinfo::Set_Name(Renaming, Ch4::Parse_Qualified_Identifier());
    Util::Reject_Constraint();
    Token_Checks::Expect_Semicolon();
    Util::Pop_Scope_Entry();
    return Renaming;
  }

  // A missing IS is reported by the check, and parsing goes on as if it were present, so the
  // construct falls into the instantiation test or the specification.
  Token_Checks::Expect_Is();

  // generic_instantiation ::=
  //   PACKAGE defining_program_unit_name IS NEW generic_package_name
  //     [generic_actual_part] ;
  if (Current_Token == TOK_NEW) {
    if ((Permissions & Allow_Instantiation) == 0)
      Errout::Post_Message_At_Current_Token("generic instantiation cannot appear here!");
    Scn::Scan();
    Node_Id Inst = Atree::New_Node(N_PACKAGE_INSTANTIATION, Package_Location);
    Sinfo::Set_Defining_Unit_Name(Inst, Name);
    Sinfo::Set_Name(Inst, Ch4::Parse_Qualified_Identifier());
    Sinfo::Set_Generic_Associations(Inst, Ch12::Parse_Generic_Actual_Part_Opt());
    Token_Checks::Expect_Semicolon();
    Util::Pop_Scope_Entry();
    return Inst;
  }

  // package_specification ::=
  //   PACKAGE defining_program_unit_name IS {basic_declarative_item}
  //   [PRIVATE {basic_declarative_item}] END [[parent_unit_name .] identifier]
  Node_Id Spec = Atree::New_Node(N_PACKAGE_SPECIFICATION, Package_Location);
  Sinfo::Set_Defining_Unit_Name(Spec, Name);
  Sinfo::Set_Visible_Declarations(Spec, Ch3::Parse_Basic_Declarative_Items());
  // Any further PRIVATE parts are reported, and their items are appended to the first private
  // list, so the specification keeps one private part.
  if (Current_Token == TOK_PRIVATE) {
    Scn::Scan();
    List_Id Private_Part = Ch3::Parse_Basic_Declarative_Items();
    Sinfo::Set_Private_Declarations(Spec, Private_Part);
    while (Current_Token == TOK_PRIVATE) {
      Errout::Post_Message_At_Current_Token("only one private part allowed per package");
      Scn::Scan();
      Nlists::Append_List(Ch3::Parse_Basic_Declarative_Items(), Private_Part);
    }
  }

  Node_Id Result = Spec;
  // Only an exact Spec_Only context gets the bare specification; every other context gets it
  // wrapped in a package declaration.
  if (Permissions != Spec_Only) {
    Result = Atree::New_Node(N_PACKAGE_DECLARATION, Package_Location);
    Sinfo::Set_Specification(Result, Spec);
  }

  // Statements in a specification are parsed with flags 0 only to pass them and are then
  // discarded, so the END check sees END next.
  if (Current_Token == TOK_BEGIN) {
    Errout::Post_Message_At_Current_Token("begin block not allowed in package spec");
    Scn::Scan();
    Util::Discard_List(Ch5::Parse_Sequence_Of_Statements(0));
  }

  End_Handling::Check_End_Skipping_Statements();
  return Result;
}

} // namespace

Node_Id Parse_Package(Unit_Permissions Permissions) {
  Util::Push_Scope_Entry();
  int32_t Entry = Scope.Last();
  // The location of PACKAGE is saved before the scan, since each node built in Parse_Package_Forms
  // takes it.
  Source_Location Package_Location = Token_Location;
  Scope[Entry] =
      Scope_Entry{E_NAME, false, Line_Start_Column, Empty, Package_Location, No_Location};
  Scn::Scan();
  try {
    return Parse_Package_Forms(Permissions, Entry, Package_Location);
  } catch (const Error_Resync &) {
    // The caller's handler resynchronises; the entry must not outlive this
    // routine.
    if (Scope.Last() == Entry) Util::Pop_Scope_Entry();
    throw;
  }
}

} // namespace Par::Ch7
