#include "parser/par_ch2.h"

#include "driver/options.h"
#include "names/snames.h"
#include "parser/par.h"
#include "parser/par_ch4.h"
#include "parser/par_pragmas.h"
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

namespace Par::Ch2 {

namespace {

// The simple name of a subprogram's defining name, No_Name when it has none.
Name_Id Simple_Name_Of(Node_Id N) {
  if (N == Empty || N == Error_Node) return No_Name;
  // A defining program unit name is reduced to its defining identifier, so only the simple name is
  // compared.
  if (Atree::Kind(N) == N_DEFINING_PROGRAM_UNIT_NAME) N = Sinfo::Defining_Identifier(N);
  return Sinfo::Kinds_With_Name.Contains(Atree::Kind(N)) ? Sinfo::Chars(N) : No_Name;
}

} // namespace

Node_Id Parse_Identifier() {
  if (Current_Token != TOK_IDENTIFIER) {
    if (!Util::Is_Reserved_Identifier()) {
      Token_Checks::Expect_Identifier();
      throw Error_Resync{};
    }
    // A reserved identifier is rescanned as an identifier, so the node taken below is an
    // N_IDENTIFIER.
    Scn::Scan_Reserved_Identifier(false);
  }
  Node_Id Ident = Current_Token_Node;
  Scn::Scan();
  return Ident;
}

Node_Id Parse_Pragma() {
  try {
    Node_Id Pragma = Atree::New_Node(N_PRAGMA, Token_Location);
    Scn::Scan(); // past PRAGMA
    if (Options::Style_Checks_Active) Style_Checks::Check_Pragma_Name_Casing();

    // The name is taken from the identifier node, which also holds it when a
    // reserved word stood for the identifier.
    Node_Id Ident = Parse_Identifier();
    Name_Id Pragma_Name = Sinfo::Chars(Ident);
    Sinfo::Set_Chars(Pragma, Pragma_Name);
    Atree::Delete_Node(Ident);

    // A pragma Import or Interface naming the pending subprogram shows that
    // the subprogram has no body.
    bool Import_Check = Pending_Spec_Active && (Pragma_Name == Snames::Name_Import ||
                                                Pragma_Name == Snames::Name_Interface);

    // Arguments are parsed when "(" follows, or when anything but ";" follows on the same line; in
    // that second case Expect_Left_Paren reports the missing "(".
    if (Current_Token == TOK_LEFT_PAREN ||
        (Current_Token != TOK_SEMICOLON && !Util::Token_Is_At_Start_Of_Line())) {
      List_Id Args = Nlists::New_List();
      Sinfo::Set_Pragma_Argument_Associations(Pragma, Args);
      Token_Checks::Expect_Left_Paren();
      for (int32_t Count = 1;; Count++) {
        if (Import_Check && Count == 2 &&
            (Current_Token == TOK_IDENTIFIER || Current_Token == TOK_OPERATOR_SYMBOL) &&
            Current_Token_Name == Simple_Name_Of(Pending_Spec_Name))
          Pending_Spec_Active = false;
        Nlists::Append(Parse_Pragma_Argument_Association(), Args);
        if (Current_Token != TOK_COMMA) break;
        Scn::Scan();
      }
      Token_Checks::Expect_Right_Paren();
    }

    // The location of the ";", or of whatever stands in its place, goes to Process_Pragma.
    Source_Location Semicolon = Token_Location;
    if (Current_Token == TOK_SEMICOLON) {
      Scn::Scan();
    } else {
      Token_Checks::Expect_Semicolon();
      Resync::Skip_Past_Semicolon();
    }

    if (Snames::Is_Pragma_Name(Pragma_Name)) return Pragmas::Process_Pragma(Pragma, Semicolon);
    return Pragma;
  } catch (const Error_Resync &) {
    Resync::Skip_Past_Semicolon();
    return Error_Node;
  }
}

Node_Id Parse_Pragma_Argument_Association() {
  Node_Id Association = Atree::New_Node(N_PRAGMA_ARGUMENT_ASSOCIATION, Token_Location);
  Sinfo::Set_Chars(Association, No_Name);
  if (Current_Token == TOK_IDENTIFIER) {
    Node_Id Ident = Current_Token_Node;
    // The state is saved so that an identifier not followed by "=>" is read again as the start of
    // the expression.
    Scanner_State State = Save_Scan_State();
    Scn::Scan();
    if (Current_Token == TOK_ARROW) {
      Scn::Scan();
      Sinfo::Set_Chars(Association, Sinfo::Chars(Ident));
      Atree::Delete_Node(Ident);
    } else {
      Restore_Scan_State(State);
    }
  }
  Sinfo::Set_Expression(Association, Ch4::Parse_Expression());
  return Association;
}

void Append_Pragmas(List_Id L) {
  while (Current_Token == TOK_PRAGMA)
    Nlists::Append(Parse_Pragma(), L);
}

List_Id Parse_Pragmas_Opt() {
  if (Current_Token != TOK_PRAGMA) return No_List;
  List_Id L = Nlists::New_List();
  Append_Pragmas(L);
  return L;
}

void Reject_Pragmas() {
  while (Current_Token == TOK_PRAGMA) {
    Errout::Post_Message_At_Current_Token("pragma not allowed here");
    Util::Discard_Node(Parse_Pragma());
  }
}

} // namespace Par::Ch2
