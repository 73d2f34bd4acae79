/*
 * Builds unit names from syntax-tree nodes and converts between them. Get_Unit_Name walks the tree
 * with the recursive Add_Node_Name, which collects the dotted name in a private string. It then
 * appends '%' and a suffix letter chosen by the kind of node, and enters the text in the names
 * table. The other operations edit a name's text in Namet's Name_Buffer, overwriting it, and look
 * the result up again with Find_Name. A caller must therefore copy anything it still needs from
 * that buffer before calling them.
 */
#include "driver/uname.h"

#include "driver/lib.h"
#include "driver/output.h"
#include "driver/pending_units.h"
#include "names/namet.h"
#include "source/casing.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/einfo.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <string>

namespace Uname {

namespace {

// The unit name being built.
std::string Buffer;

// Checked against the same limit as Name_Buffer so that Enter_Buffer can always copy the text
// there; an overflow throws before anything is appended.
void Append(std::string_view S) {
  if (Buffer.size() + S.size() > static_cast<size_t>(Namet::Name_Buffer_Max))
    throw Namet::Name_Buffer_Overflow{};
  Buffer += S;
}

void Append_Name_Chars(Name_Id Id) {
  Namet::Get_Name_String(Id);
  Append(Namet::Name_Buffer_Text());
}

// Find_Name returns the existing id for an equal text, so the same unit always yields the same
// Name_Id.
Name_Id Enter_Buffer() {
  Namet::Set_Name_Buffer(Buffer);
  return Namet::Find_Name();
}

// The compilation unit that encloses N.
Node_Id Enclosing_Compilation_Unit(Node_Id N) {
  Node_Id P = Atree::Parent(N);
  while (P != Empty && Atree::Kind(P) != N_COMPILATION_UNIT)
    P = Atree::Parent(P);
  // Reaching the root without meeting a compilation unit ends in Internal_Error.
  if (P == Empty) Internal_Error();
  return P;
}

// Appends the dotted name of N.
void Add_Node_Name(Node_Id N) {
  // An error node adds no text, so the name is built without that part and nothing is raised here.
  if (N == Error_Node) return;
  switch (Atree::Kind(N)) {
  case N_IDENTIFIER:
  case N_DEFINING_IDENTIFIER:
  case N_DEFINING_OPERATOR_SYMBOL:
    Append_Name_Chars(Sinfo::Chars(N));
    break;

  case N_EXPANDED_NAME:
  case N_SELECTED_COMPONENT:
    Add_Node_Name(Sinfo::Prefix(N));
    Append(".");
    Add_Node_Name(Sinfo::Selector_Name(N));
    break;

  case N_DEFINING_PROGRAM_UNIT_NAME:
    Add_Node_Name(Sinfo::Name(N));
    Append(".");
    Add_Node_Name(Sinfo::Defining_Identifier(N));
    break;

  case N_FUNCTION_SPECIFICATION:
  case N_PROCEDURE_SPECIFICATION:
  case N_PACKAGE_SPECIFICATION:
  case N_FUNCTION_INSTANTIATION:
  case N_PACKAGE_INSTANTIATION:
  case N_PROCEDURE_INSTANTIATION:
  case N_PACKAGE_BODY:
  case N_PACKAGE_RENAMING_DECLARATION:
  case N_GENERIC_FUNCTION_RENAMING_DECLARATION:
  case N_GENERIC_PACKAGE_RENAMING_DECLARATION:
  case N_GENERIC_PROCEDURE_RENAMING_DECLARATION:
    Add_Node_Name(Sinfo::Defining_Unit_Name(N));
    break;

  case N_SUBPROGRAM_BODY:
  case N_SUBPROGRAM_DECLARATION:
  case N_PACKAGE_DECLARATION:
  case N_GENERIC_PACKAGE_DECLARATION:
  case N_GENERIC_SUBPROGRAM_DECLARATION:
  case N_SUBPROGRAM_RENAMING_DECLARATION:
  case N_ABSTRACT_SUBPROGRAM_DECLARATION:
    Add_Node_Name(Sinfo::Specification(N));
    break;

  case N_TASK_BODY:
  case N_PROTECTED_BODY:
  case N_TASK_TYPE_DECLARATION:
  case N_SINGLE_TASK_DECLARATION:
  case N_PROTECTED_TYPE_DECLARATION:
  case N_SINGLE_PROTECTED_DECLARATION:
    Add_Node_Name(Sinfo::Defining_Identifier(N));
    break;

  // A stub's name is its enclosing unit's name, a dot and its own identifier. For a stub r in the
  // body of p.q, the text becomes "p.q.r".
  case N_PACKAGE_BODY_STUB:
  case N_PROTECTED_BODY_STUB:
  case N_TASK_BODY_STUB:
    Add_Node_Name(Enclosing_Compilation_Unit(N));
    Append(".");
    Add_Node_Name(Sinfo::Defining_Identifier(N));
    break;

  // The subprogram's simple name comes through its specification's Defining_Unit_Name.
  case N_SUBPROGRAM_BODY_STUB:
    Add_Node_Name(Enclosing_Compilation_Unit(N));
    Append(".");
    Add_Node_Name(Sinfo::Specification(N));
    break;

  case N_COMPILATION_UNIT:
    Add_Node_Name(Sinfo::Unit(N));
    break;

  // Joins the parent named by the separate clause with the proper body's name, matching the text
  // built for that body's stub.
  case N_SUBUNIT:
    Add_Node_Name(Sinfo::Name(N));
    Append(".");
    Add_Node_Name(Sinfo::Proper_Body(N));
    break;

  case N_WITH_CLAUSE:
    Add_Node_Name(Sinfo::Name(N));
    break;

  case N_PRAGMA:
    Add_Node_Name(Sinfo::Expression(Nlists::First(Sinfo::Pragma_Argument_Associations(N))));
    break;

  default:
    Internal_Error();
  }
}

// The text of N in Name_Buffer, checked to end in '%' and the letter
// Suffix, with more than two characters.
void Get_Name_With_Suffix(Name_Id N, char Suffix) {
  Namet::Get_Name_String(N);
  int32_t L = Namet::Name_Length;
  pragma_Assert(L > 2 && Namet::Name_Buffer[L - 1] == '%' && Namet::Name_Buffer[L] == Suffix);
}

// The position of the last '.' of the text in Name_Buffer, 0 when none.
int32_t Last_Dot() {
  for (int32_t J = Namet::Name_Length; J >= 1; J--)
    if (Namet::Name_Buffer[J] == '.') return J;
  return 0;
}

} // namespace

Name_Id Get_Unit_Name(Node_Id N) {
  Node_Id Node = N;
  // A defining identifier is replaced by its declaration node, and a specification by its parent
  // declaration, so the suffix switch below sees the declaration kind.
  if (Atree::Kind(Node) == N_DEFINING_IDENTIFIER) Node = Einfo::Declaration_Node(Node);
  switch (Atree::Kind(Node)) {
  case N_PACKAGE_SPECIFICATION:
  case N_FUNCTION_SPECIFICATION:
  case N_PROCEDURE_SPECIFICATION:
    Node = Atree::Parent(Node);
    break;
  default:
    break;
  }

  // Buffer is shared file state, so it is cleared here; otherwise the previous unit's text would
  // prefix this one.
  Buffer.clear();
  Add_Node_Name(Node);
  Append("%");

  switch (Atree::Kind(Node)) {
  case N_PACKAGE_DECLARATION:
  case N_SUBPROGRAM_DECLARATION:
  case N_ABSTRACT_SUBPROGRAM_DECLARATION:
  case N_GENERIC_PACKAGE_DECLARATION:
  case N_GENERIC_SUBPROGRAM_DECLARATION:
  case N_WITH_CLAUSE:
  case N_PRAGMA:
  case N_FUNCTION_INSTANTIATION:
  case N_PACKAGE_INSTANTIATION:
  case N_PROCEDURE_INSTANTIATION:
  case N_PACKAGE_RENAMING_DECLARATION:
  case N_SUBPROGRAM_RENAMING_DECLARATION:
  case N_GENERIC_FUNCTION_RENAMING_DECLARATION:
  case N_GENERIC_PACKAGE_RENAMING_DECLARATION:
  case N_GENERIC_PROCEDURE_RENAMING_DECLARATION:
  case N_SINGLE_TASK_DECLARATION:
  case N_SINGLE_PROTECTED_DECLARATION:
  case N_TASK_TYPE_DECLARATION:
  case N_PROTECTED_TYPE_DECLARATION:
    Append("s");
    break;

  case N_SUBPROGRAM_BODY:
  case N_PACKAGE_BODY:
  case N_SUBUNIT:
  case N_PACKAGE_BODY_STUB:
  case N_PROTECTED_BODY_STUB:
  case N_SUBPROGRAM_BODY_STUB:
  case N_TASK_BODY_STUB:
  case N_TASK_BODY:
  case N_PROTECTED_BODY:
  case N_IDENTIFIER:
  case N_SELECTED_COMPONENT:
    Append("b");
    break;

  default:
    Internal_Error();
  }
  // Enter_Buffer copies the whole text, suffix included, into Name_Buffer, so the buffer also
  // holds the new name afterwards.
  return Enter_Buffer();
}

Name_Id Get_Body_Name(Name_Id N) {
  // The assertion checks that the stored form ends in "%s". The last character is then overwritten
  // in place, so "p.q%s" becomes "p.q%b", and Find_Name enters the body name if it is new.
  Get_Name_With_Suffix(N, 's');
  Namet::Set_Name_Buffer_Char(Namet::Name_Length, 'b');
  return Namet::Find_Name();
}

Name_Id Get_Spec_Name(Name_Id N) {
  Get_Name_With_Suffix(N, 'b');
  Namet::Set_Name_Buffer_Char(Namet::Name_Length, 's');
  return Namet::Find_Name();
}

Name_Id Get_Parent_Spec_Name(Name_Id N) {
  Namet::Get_Name_String(N);
  // Name_Buffer is indexed from 1. For "a.b.c%b" the last dot is at 4, the length is cut to 3 and
  // "%s" is appended, giving "a.b%s". A name with no dot, such as "a%s", returns No_Name with the
  // buffer still holding it.
  int32_t Dot = Last_Dot();
  if (Dot == 0) return No_Name;
  Namet::Set_Name_Length(Dot - 1);
  Namet::Add_Str_To_Name_Buffer("%s");
  return Namet::Find_Name();
}

Name_Id Get_Parent_Body_Name(Name_Id N) {
  Namet::Get_Name_String(N);
  int32_t Dot = Last_Dot();
  // Here a dotless name fails the assertion instead of giving No_Name, since a subunit's name
  // always has a parent part.
  pragma_Assert(Dot != 0);
  Namet::Set_Name_Length(Dot - 1);
  Namet::Add_Str_To_Name_Buffer("%b");
  return Namet::Find_Name();
}

bool Is_Spec_Name(Name_Id N) {
  Namet::Get_Name_String(N);
  int32_t L = Namet::Name_Length;
  return L > 2 && Namet::Name_Buffer[L - 1] == '%' && Namet::Name_Buffer[L] == 's';
}

bool Lt(Name_Id Left, Name_Id Right) {
  // Equal ids mean equal texts, so the answer is false without the two table lookups.
  if (Left == Right) return false;
  Namet::Get_Name_String(Left);
  // Left's text is copied because the second Get_Name_String overwrites Name_Buffer, which R then
  // views.
  std::string L(Namet::Name_Buffer_Text());
  Namet::Get_Name_String(Right);
  std::string_view R = Namet::Name_Buffer_Text();

  for (size_t J = 0;; J++) {
    // A text that ends without its suffix sorts before every longer one.
    if (J >= L.size()) return J < R.size();
    if (J >= R.size()) return false;
    // "a%s" sorts before "a.b%s" because '%' meets '.'. "a%s" sorts before "a%b", but "a%b" is not
    // before "a%s".
    if (L[J] == '%') {
      // Both at their suffix: the spec first. Otherwise L is the shorter
      // dotted name, a prefix of R's.
      if (R[J] == '%')
        return J + 1 < L.size() && L[J + 1] == 's' && !(J + 1 < R.size() && R[J + 1] == 's');
      return true;
    }
    // R's dotted name ends first, so it is a prefix of L's and sorts first; for example, "ab%s" is
    // not before "a%s".
    if (R[J] == '%') return false;
    // Bytes compare as unsigned, so characters above 127 sort after every ASCII character.
    if (L[J] != R[J]) return static_cast<unsigned char>(L[J]) < static_cast<unsigned char>(R[J]);
  }
}

void Get_Unit_Name_String(Name_Id N) {
  Namet::Get_Name_String(N);
  // The spec or body choice is read from the stored name's last letter, before decoding can change
  // the text.
  bool Is_Body = Namet::Name_Length > 0 && Namet::Name_Buffer[Namet::Name_Length] == 'b';
  std::string_view Suffix = Is_Body ? " (body)" : " (spec)";

  Namet::Get_Decoded_Name_String(N);
  // A decoded operator name ends in a quotation mark. For a symbol operator, decoding also drops
  // the suffix, so "Oadd%s" decodes to "\"+\"".
  if (Namet::Name_Length > 0 && Namet::Name_Buffer[Namet::Name_Length] == '"') {
    // An operator symbol: the symbol (or word) of the name without its
    // suffix, in quotation marks as written, then the suffix's words.
    Namet::Get_Name_String(N);
    // Dropping the stored suffix and finding that text gives the bare operator name to decode;
    // Find_Name enters it if it is new. For example, "Oadd%b" becomes "Oadd", then "\"+\""
    // followed by " (body)".
    Namet::Set_Name_Length(Namet::Name_Length - 2);
    Namet::Get_Decoded_Name_String(Namet::Find_Name());
    Namet::Add_Str_To_Name_Buffer(Suffix);
    return;
  }

  // The main unit's casing; mixed case while no main source is loaded.
  Source_File_Index Main_Source = Lib::Source_Index(Main_Unit);
  Casing::Set_Casing(Main_Source == No_Source_File ? Casing::UNKNOWN
                                                   : Sinput::Identifier_Casing(Main_Source),
                     Casing::MIXED_CASE);
  // The last two characters are the decoded "%s" or "%b", removed before the readable suffix is
  // added.
  int32_t Name_Part = Namet::Name_Length - 2;
  Namet::Set_Name_Length(Name_Part);
  for (int32_t J = 1; J <= Name_Part; J++)
    if (Namet::Name_Buffer[J] == '-') Namet::Set_Name_Buffer_Char(J, '.');
  Namet::Add_Str_To_Name_Buffer(Suffix);
}

void Write_Unit_Name(Name_Id N) {
  Get_Unit_Name_String(N);
  // Name_Buffer keeps the readable form after writing, so later readers of the buffer see that
  // form rather than N's stored text.
  Output::Write_String(Namet::Name_Buffer_Text());
}

} // namespace Uname
