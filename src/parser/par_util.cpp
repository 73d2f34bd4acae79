/*
 * Helpers that the construct parsers call at the current token to decide whether it is a keyword,
 * a comma, a subtype mark or a constraint, and to recover with a message when it is not. Most of
 * them work through the scanner's shared state: Current_Token, Current_Token_Name, Token_Location
 * and Scan_Position. A helper that looks ahead saves that state with Save_Scan_State and restores
 * it before deciding, so the caller still sees the original token. Some helpers then rewrite
 * Current_Token in place, so that a misspelt or run-together keyword is parsed as T.
 */
#include "parser/par_util.h"

#include "driver/debug.h"
#include "driver/features.h"
#include "driver/options.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "parser/par.h"
#include "parser/par_ch2.h"
#include "parser/par_ch3.h"
#include "parser/par_resync.h"
#include "parser/par_token_checks.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

#include <string>
#include <string_view>

using namespace Tokens;

namespace Par::Util {

namespace {

// The keyword of reserved word T: its image without "TOK_".
std::string_view Keyword_Of(Token_Kind T) { return Token_Kind_Image[T].substr(4); }

// Only ASCII capitals are folded; any other byte is copied unchanged.
std::string Lower(std::string_view S) {
  std::string R(S);
  for (char &C : R)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return R;
}

// N (the identifier) is K (the keyword) with one character wrong, extra or
// missing, or two neighbours swapped; the first characters are equal.
bool Is_Misspelling(std::string_view N, std::string_view K) {
  // The caller has already compared the first characters, so scanning starts at 1; every substr
  // call below stays within the string's end.
  size_t J = 1;
  if (N.size() == K.size()) {
    while (J < N.size() && N[J] == K[J])
      J++;
    if (J == N.size()) return true;
    // Same length with one differing character at J, e.g. "bxgin" for "begin": J = 1, and "gin" ==
    // "gin".
    if (N.substr(J + 1) == K.substr(J + 1)) return true;
    // Two neighbours swapped, e.g. "bgein" for "begin": J = 1, N[1] = 'g' = K[2], N[2] = 'e' =
    // K[1], and "in" == "in".
    return J + 1 < N.size() && N[J] == K[J + 1] && N[J + 1] == K[J] &&
           N.substr(J + 2) == K.substr(J + 2);
  }
  if (N.size() == K.size() + 1) {
    while (J < K.size() && N[J] == K[J])
      J++;
    // One extra character, e.g. "beggin" for "begin": J stops at 3, and N.substr(4) "in" equals
    // K.substr(3) "in".
    return N.substr(J + 1) == K.substr(J);
  }
  if (N.size() + 1 == K.size()) {
    while (J < N.size() && N[J] == K[J])
      J++;
    // One missing character, e.g. "bgin" for "begin": J = 1, and N.substr(1) "gin" equals
    // K.substr(2) "gin".
    return N.substr(J) == K.substr(J + 1);
  }
  return false;
}

} // namespace

bool Is_Misspelled_Keyword(Token_Kind T) {
  if (Current_Token != TOK_IDENTIFIER) return false;
  std::string K = Lower(Keyword_Of(T));
  Namet::Get_Name_String(Current_Token_Name);
  std::string N(Namet::Name_Buffer_Text());
  // Words of two characters or fewer are never treated as misspelt or run together.
  if (K.size() <= 2 || N.size() <= 2) return false;

  // The keyword run together with what follows it: the scanner goes on right
  // after the keyword.
  if (N.size() >= K.size() + 2 && N.compare(0, K.size(), K) == 0) {
    // For "beginabc" with K = "begin", the scan position moves to Token_Location + 5, so "abc" is
    // scanned next as its own token. "begins" has only one extra character and goes to the
    // misspelling test instead.
    Scan_Position = Token_Location + static_cast<Source_Location>(K.size());
    Errout::Post_Message_At_Scan_Pointer("missing space");
    Current_Token = T;
    return true;
  }

  if (N[0] != K[0] || !Is_Misspelling(N, K)) return false;
  Errout::Post_Message_At_Current_Token("Incorrect spelling of keyword " +
                                        std::string(Keyword_Of(T)));
  Current_Token = T;
  return true;
}

void Check_Misspelled_Keyword(Token_Kind T) { (void)Is_Misspelled_Keyword(T); }

void Accept_Ada_95_Keyword(Token_Kind T, Token_Kind F) {
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Next_Is_F = Current_Token == F;
  // The state is restored before Current_Token_Name is read, so the message names the identifier,
  // not the token after it.
  Restore_Scan_State(State);
  if (Next_Is_F) {
    Errout::Message_Name_1 = Current_Token_Name;
    Errout::Post_Message_At_Current_Token("(Ada 83) keyword* cannot be used!");
    Current_Token = T;
  }
}

bool Is_Reserved_Identifier() {
  if (!Token_Is_Reserved_Word[Current_Token]) return false;
  Casing::Casing_Kind Ident_Casing = Sinput::Identifier_Casing(Sinput::Current_Source_File);
  // With an unknown casing, every reserved word passes.
  return Ident_Casing == Casing::UNKNOWN || Scn::Determine_Token_Casing() == Ident_Casing;
}

bool Comma_Present() {
  for (;;) {
    switch (Current_Token) {
    case TOK_COMMA:
      Token_Checks::Expect_Comma();
      return true;

    case TOK_RIGHT_PAREN:
      return false;

    case TOK_PRAGMA:
      Ch2::Reject_Pragmas();
      continue;

    case TOK_SEMICOLON: {
      // A ";" meant as ",": what follows it continues the list, that is a
      // named association, or a "," or ")" at the list's own level before the
      // statement ends.
      Scanner_State At_Semicolon = Save_Scan_State();
      Scn::Scan();
      bool Meant_As_Comma = false;
      if (Current_Token == TOK_IDENTIFIER) {
        Scn::Scan();
        Meant_As_Comma = Current_Token == TOK_ARROW;
        // The restore and the rescan put the scanner back on the token just after ";", where the
        // bracket count starts.
        Restore_Scan_State(At_Semicolon);
        Scn::Scan();
      }
      // Scans ahead until the statement ends. For "(A; B, C)" the "," after B is at depth 0, so
      // the ";" is taken for ",". For "X (A); Y (B);" the ")" closes Y's own "(" and the next ";"
      // ends the search.
      for (int32_t Depth = 0; !Meant_As_Comma;) {
        if (Current_Token == TOK_LEFT_PAREN) {
          Depth++;
        } else if (Current_Token == TOK_RIGHT_PAREN) {
          if (Depth == 0) Meant_As_Comma = true;
          Depth--;
        } else if (Current_Token == TOK_COMMA) {
          if (Depth == 0) Meant_As_Comma = true;
        } else if (Current_Token == TOK_SEMICOLON || Current_Token == TOK_EOF) {
          break;
        }
        if (!Meant_As_Comma) Scn::Scan();
      }
      // Both outcomes rewind to the ";" itself, so the message below is placed on it.
      Restore_Scan_State(At_Semicolon);
      if (!Meant_As_Comma) return false;
      Errout::Post_Message_At_Current_Token("\";\" illegal here, replaced by \",\"");
      // This passes the ";" as if it were the comma.
      Scn::Scan();
      return true;
    }

    default:
      // The tokens that end a list: ":=" through ";" in the token order.
      if (Current_Token >= TOK_COLON_EQUAL && Current_Token <= TOK_SEMICOLON) return false;
      Token_Checks::Expect_Comma();
      return true;
    }
  }
}

void Ignore_Keyword(Token_Kind T) {
  if (Current_Token != T) return;
  // This fills the "%" in the message below with the keyword.
  Set_Token_Name_Insertion();
  Errout::Post_Message_At_Current_Token("unexpected keyword% ignored");
  Scn::Scan();
}

void Set_Token_Name_Insertion() {
  Namet::Set_Name_Buffer(Lower(Keyword_Of(Current_Token)));
  Errout::Message_Name_1 = Namet::Find_Name();
}

void Reject_Constraint() {
  if (Current_Token == TOK_LEFT_PAREN || Current_Token == TOK_DELTA ||
      Current_Token == TOK_DIGITS || Current_Token == TOK_RANGE) {
    Errout::Post_Message_At_Current_Token("constraint not allowed here");
    // The constraint is parsed only to pass over its tokens.
    Discard_Node(Ch3::Parse_Constraint_Opt());
  }
}

Node_Id Check_No_Right_Paren(Node_Id E) {
  if (Current_Token != TOK_RIGHT_PAREN) return E;
  Errout::Post_Message_At_Current_Token("unexpected right parenthesis");
  // The rest of the expression is skipped so that parsing resumes after it.
  Resync::Skip_Expression();
  return Error_Node;
}

void Check_Simple_Expression(Node_Id E) {
  if (Last_Expression_Form == EF_NON_SIMPLE)
    Errout::Post_Message_On_Node("this expression must be parenthesized", E);
}

void Check_Simple_Expression_In_Ada_83(Node_Id E) {
  // An expression given up (")" after it) has had its message, and
  // Error_Node has no place to take another.
  if (Last_Expression_Form != EF_NON_SIMPLE || E == Error_Node) return;
  Features::Note_Feature(Features::NON_SIMPLE_EXPRESSIONS, Atree::Sloc(E));
  if (Options::Ada_83_Mode)
    Errout::Post_Message_On_Node("(Ada 83) this expression must be parenthesized!", E);
}

Node_Id Check_Subtype_Mark(Node_Id N) {
  if (N == Error_Node) return N;
  switch (Atree::Kind(N)) {
  case N_IDENTIFIER:
  case N_SELECTED_COMPONENT:
    return N;
  case N_ATTRIBUTE_REFERENCE:
    // An attribute reference counts only when its attribute names a type; any other attribute
    // falls through to the error.
    if (Snames::Is_Type_Attribute_Name(Sinfo::Attribute_Name(N))) return N;
    break;
  default:
    break;
  }
  Errout::Post_Message_On_Node("subtype mark expected", N);
  return Error_Node;
}

bool Separate_Present() {
  if (Current_Token == TOK_SEPARATE) return true;
  if (Current_Token != TOK_IDENTIFIER) return false;
  Scanner_State State = Save_Scan_State();
  Scn::Scan();
  bool Semicolon_Follows = Current_Token == TOK_SEMICOLON;
  Restore_Scan_State(State);
  // The state is restored first so that Is_Misspelled_Keyword examines the identifier. The
  // trailing ";" is required, so ordinary identifiers are not taken for SEPARATE.
  return Semicolon_Follows && Is_Misspelled_Keyword(TOK_SEPARATE);
}

bool Token_Is_At_Start_Of_Line() { return Token_Location == Line_First_Non_Blank; }

void Push_Scope_Entry() {
  // The new top slot is overwritten with a cleared entry, so no field is left over from an earlier
  // push.
  Scope.Increment_Last();
  Scope[Scope.Last()] = Scope_Entry{E_DUMMY, false, 0, Empty, No_Location, No_Location};
  if (Debug::Debug_Flags['p']) {
    Errout::Message_Uint_1 = Uintp::From_Int(Scope.Last());
    Errout::Post_Message_At_Current_Token("increment scope stack ptr, new value = ^!");
  }
}

void Pop_Scope_Entry() {
  // The dummy entry of normal mode stays until the end of the unit.
  pragma_Assert(Scope.Last() >= 1);
  // The copy is kept before the slot is released.
  Last_Popped_Entry = Scope[Scope.Last()];
  Scope.Decrement_Last();
  if (Debug::Debug_Flags['p']) {
    Errout::Message_Uint_1 = Uintp::From_Int(Scope.Last());
    Errout::Post_Message_At_Current_Token("decrement scope stack ptr, new value = ^!");
  }
}

} // namespace Par::Util
