// Sprint: state, output primitives, list printers, the entry points, the
// choice between a rewritten node and its original, the frame around each
// node's form and the implicit types. The forms of the kinds are in
// sprint_declarations.cpp, sprint_statements.cpp and sprint_expressions.cpp.
#include "display/sprint.h"

#include "display/sprint_forms.h"
#include "driver/debug.h"
#include "driver/lib.h"
#include "driver/output.h"
#include "driver/uname.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/urealp.h"
#include "source/casing.h"
#include "tree/atree.h"
#include "tree/einfo.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"

#include <array>

namespace Sprint {

int32_t Indent_Level = 0;
bool Skip_Indent = false;
int32_t Freeze_Depth = 0;
bool Generated_Source_Mode = false;
bool Generated_Only = false;
bool Original_Only = false;

void Initialize() {
  Indent_Level = 0;
  Skip_Indent = false;
  Freeze_Depth = 0;
  Generated_Source_Mode = false;
  Generated_Only = false;
  Original_Only = false;
}

using Forms::Raw;

// ---------------------------------------------------------------------------
// Output primitives.

void Indent_In() { Indent_Level += 3; }
void Indent_Out() { Indent_Level -= 3; }
void Skip_Next_Indent() { Skip_Indent = true; }

void New_Line() {
  if (Skip_Indent) {
    Skip_Indent = false;
    return;
  }
  Output::Write_Newline();
  for (int32_t I = 0; I < Indent_Level; I++)
    Output::Write_Char(' ');
}

void Write_Indented(std::string_view S) {
  New_Line();
  Output::Write_String(S);
}

void Write_Fitted(std::string_view S) {
  if (Output::Column() + static_cast<int32_t>(S.size()) > Line_Limit) {
    Write_Indented("  ");
    if (!S.empty() && S.front() == ' ') S.remove_prefix(1);
  }
  Output::Write_String(S);
}

void Write_Bracket(std::string_view S) {
  if (Generated_Only) return;
  if (S == "}")
    Output::Write_Char('}');
  else
    Write_Fitted(S);
}

// An id that is no entry of the names table (No_Name, or Error_Name, which
// the parser may leave on a construct it rejected) has no characters to
// copy: No_Name writes nothing and Error_Name writes "<error>", as the error
// node itself prints.
void Write_Name(Name_Id Name) {
  if (Name < Namet::First_Name_Id) {
    if (Name == Error_Name) Write_Fitted("<error>");
    return;
  }
  Namet::Get_Name_String(Name);
  Write_Fitted(Namet::Name_Buffer_Text());
}

void Write_Chars(Node_Id N) { Write_Name(Sinfo::Chars(N)); }

void Write_Operator_Name(Name_Id Name) {
  // The operator symbols in the order of their names' ids.
  static constexpr std::array<std::string_view, 19> Symbols = {
      "abs", "and", "mod", "not", "or", "rem", "xor", "=", "/=", "<",
      "<=",  ">",   ">=",  "+",   "-",  "&",   "*",   "/", "**"};
  static_assert(Snames::Last_Operator_Name - Snames::First_Operator_Name + 1 == Symbols.size());
  if (!Snames::Is_Operator_Symbol_Name(Name)) {
    Write_Name(Name);
    return;
  }
  Namet::Set_Name_Buffer("\"");
  Namet::Add_Str_To_Name_Buffer(Symbols[Name - Snames::First_Operator_Name]);
  Namet::Add_Char_To_Name_Buffer('"');
  Write_Fitted(Namet::Name_Buffer_Text());
}

void Write_Uint_Fitted(Uint U, Uintp::Output_Format Format) {
  if (Output::Column() + Uintp::Decimal_Digits_Hi(U) > Line_Limit) Write_Indented("  ");
  Uintp::Write(U, Format);
}

void Write_Ureal_Fitted(Ureal R) {
  if (Output::Column() + Uintp::Decimal_Digits_Hi(Urealp::Denominator(R)) +
          Uintp::Decimal_Digits_Hi(Urealp::Numerator(R)) >
      Line_Limit)
    Write_Indented("  ");
  if (Urealp::Base(R) != 10) {
    Urealp::Write(R);
    return;
  }
  // A decimal real as Urealp::Write writes it, Num / 10 ** Den with one digit
  // after the point and an exponent, but with every part in decimal: an
  // integer part that is a power of two (or one less) from 65 536 on would
  // otherwise come out in hexadecimal, as in 16#1000_0#.0E0, which is no
  // literal.
  Uint Num = Urealp::Numerator(R);
  if (Urealp::Is_Negative(R)) Output::Write_String("(-");
  Uintp::Write(Uintp::Divide(Num, Uintp::Uint_10), Uintp::DECIMAL);
  Output::Write_Char('.');
  Uintp::Write(Uintp::Remainder(Num, Uintp::Uint_10), Uintp::DECIMAL);
  Output::Write_Char('E');
  Uintp::Write(Uintp::Subtract(Uintp::Uint_1, Urealp::Denominator(R)), Uintp::DECIMAL);
  if (Urealp::Is_Negative(R)) Output::Write_Char(')');
}

void Write_Ekind(Entity_Id E) {
  Namet::Set_Name_Buffer(Einfo::Entity_Kind_Image(Atree::Ekind(E)));
  Casing::Set_Casing(Casing::MIXED_CASE, Casing::MIXED_CASE);
  Write_Fitted(Namet::Name_Buffer_Text());
}

// ---------------------------------------------------------------------------
// List printers.

namespace {
// The members of L through Print_Node with Separator written between two.
void Print_Separated_List(List_Id L, std::string_view Separator) {
  if (L == No_List) return;
  for (Node_Id M = Nlists::First(L); M != Empty;) {
    Print_Node(M);
    M = Nlists::Next(M);
    if (M != Empty) Raw(Separator);
  }
}
} // namespace

void Print_Node_List(List_Id L) {
  if (L == No_List) return;
  for (Node_Id M = Nlists::First(L); M != Empty; M = Nlists::Next(M))
    Print_Node(M);
}

void Print_Opt_Node_List(List_Id L) {
  if (L != No_List) Print_Node_List(L);
}

void Print_Indented_List(List_Id L) {
  Indent_In();
  Print_Node_List(L);
  Indent_Out();
}

void Print_Comma_List(List_Id L) { Print_Separated_List(L, ", "); }
void Print_Bar_List(List_Id L) { Print_Separated_List(L, " | "); }

void Print_Paren_List(List_Id L) {
  if (!Nlists::Is_Non_Empty_List(L)) return;
  Write_Fitted("(");
  Print_Comma_List(L);
  Raw(')');
}

void Print_Opt_Paren_List(List_Id L) {
  if (L == No_List) return;
  Raw(' ');
  Print_Paren_List(L);
}

void Print_Opt_Node(Node_Id N) {
  if (N == Empty) return;
  Raw(' ');
  Print_Node(N);
}

// ---------------------------------------------------------------------------
// Identifier lists, profiles and discriminant parts.

bool Write_Indented_Ids(Node_Id N) {
  if (Original_Only && Sinfo::Prev_Ids(N))
    Raw(", ");
  else
    New_Line();
  Print_Node(Sinfo::Defining_Identifier(N));
  return !(Original_Only && Sinfo::More_Ids(N));
}

bool Write_Ids(Node_Id N) {
  if (Original_Only && Sinfo::Prev_Ids(N)) Raw(", ");
  Print_Node(Sinfo::Defining_Identifier(N));
  return !(Original_Only && Sinfo::More_Ids(N));
}

namespace {
// The members of a parameter or discriminant list separated by "; ", except
// before a member that under Original_Only writes its own ", " (it continues
// the identifier list of the member before it).
void Print_Semicolon_List(List_Id L) {
  for (Node_Id M = Nlists::First(L); M != Empty; M = Nlists::Next(M)) {
    if (M != Nlists::First(L) && !(Original_Only && Sinfo::Prev_Ids(M))) Raw("; ");
    Print_Node(M);
  }
}
} // namespace

void Print_Profile(Node_Id N) {
  List_Id Specs = Sinfo::Parameter_Specifications(N);
  if (!Nlists::Is_Non_Empty_List(Specs)) return;
  Write_Fitted(" (");
  Print_Semicolon_List(Specs);

  // The formals that analysis added after the declared ones.
  Entity_Id Formal = Sinfo::Defining_Identifier(Nlists::Last(Specs));
  if (Atree::Has_Entity_Slots(Formal)) {
    for (Formal = Einfo::Extra_Formal(Formal); Formal != Empty;
         Formal = Einfo::Extra_Formal(Formal)) {
      Raw("; ");
      Write_Name(Sinfo::Chars(Formal));
      Raw(" : ");
      Write_Chars(Sinfo::Etype(Formal));
    }
  }
  Raw(')');
}

void Print_Discriminant_Part(List_Id L) {
  if (!Nlists::Is_Non_Empty_List(L)) return;
  Write_Fitted("(");
  Print_Semicolon_List(L);
  Raw(')');
}

void Print_Opt_Discriminant_Part(List_Id L) {
  if (L == No_List) return;
  Raw(' ');
  Print_Discriminant_Part(L);
}

// ---------------------------------------------------------------------------
// Entry points.

namespace {

// Dashes under the heading just written, as many as the heading has columns.
void Underline() {
  int32_t Heading_End = Output::Column();
  Output::Write_Newline();
  while (Output::Column() < Heading_End)
    Output::Write_Char('-');
  Output::Write_Newline();
}

void Clear_Flag(char C) { Debug::Set_Debug_Flag(C, false); }

} // namespace

void Source_Dump() {
  Generated_Only = Debug::Debug_Flags['g'];
  Original_Only = Debug::Debug_Flags['o'];

  if (Debug::Debug_Flags['z']) {
    Clear_Flag('z');
    Output::Write_Newline();
    Output::Write_Newline();
    Output::Write_String("Source recreated from tree of Standard (spec)");
    Underline();
    Print_Node(Standard_Entities::Standard_Package_Node);
    Output::Write_Newline();
    Output::Write_Newline();
  }

  if (Debug::Debug_Flags['s'] || Debug::Debug_Flags['g'] || Debug::Debug_Flags['o']) {
    Clear_Flag('s');
    Clear_Flag('g');
    Clear_Flag('o');
    // A unit past the end of the table is not dumped: nothing can be
    // re-created before the main unit has been entered.
    Unit_Number Last = Debug::Debug_Flags['f'] ? Lib::Last_Unit() : Main_Unit;
    if (Last > Lib::Last_Unit()) Last = Lib::Last_Unit();
    for (Unit_Number U = Main_Unit; U <= Last; U++) {
      // A unit whose name was never read (its file held no compilation
      // unit the parser could start) has nothing to re-create.
      if (Lib::Unit_Name(U) == No_Name) continue;
      Output::Write_String("Source recreated from tree for ");
      Uname::Write_Unit_Name(Lib::Unit_Name(U));
      Underline();
      Print_Node(Lib::Cunit(U));
      Output::Write_Newline();
      Output::Write_Newline();
    }
  }
}

void Print_Node(Node_Id N) {
  if (Atree::Analysis_Inserted(N)) {
    if (Original_Only) return;
    Write_Bracket("{");
    Print_Node_Text(N);
    Write_Bracket("}");
  } else if (Atree::Is_Rewritten(N) && !Generated_Only) {
    Print_Node_Text(Atree::Original_Node(N));
    if (Original_Only) return;
    Write_Bracket("{");
    Print_Node_Text(N);
    Write_Bracket("}");
  } else {
    Print_Node_Text(N);
  }
}

void Print_Generated_Source(Node_Id N) {
  // The modes are put back also when a construct without source form ends
  // the print, so that the dumps of the internal-error report that follows
  // print in their own mode.
  struct Mode_Guard {
    bool Saved_Original_Only = Original_Only;
    ~Mode_Guard() {
      Original_Only = Saved_Original_Only;
      Generated_Source_Mode = false;
    }
  } Guard;
  Generated_Source_Mode = true;
  Original_Only = true;
  Print_Node(N);
}

// ---------------------------------------------------------------------------
// The frame and the dispatch by kind.

namespace {
using Form = void (*)(Node_Id);
constexpr Form Forms_By_Kind[Sinfo::Node_Kind_Count] = {
#define NODE_KIND(Name) &Forms::Form_##Name,
#include "tree/node_kinds.def"
};
} // namespace

void Print_Node_Text(Node_Id N) {
  if (N == Empty) return;
  int Parens = Atree::Paren_Count(N);
  for (int I = 0; I < Parens; I++)
    Write_Fitted("(");

  Node_Kind K = Atree::Kind(N);
  if (!Original_Only && Sinfo::Itype_Chain_Kinds.Contains(K) && Sinfo::First_Itype(N) != Empty)
    Print_Itypes(N);

  Forms_By_Kind[K](N);

  for (int I = 0; I < Parens; I++)
    Raw(')');
}

void Print_Itypes(Node_Id N) {
  pragma_Assert(!Generated_Source_Mode);
  if (!Debug::Debug_Flags['j']) return;
  Write_Bracket("{");
  for (Entity_Id T = Sinfo::First_Itype(N); T != Empty; T = Einfo::Next_Itype(T)) {
    New_Line();
    if (Atree::Kind(N) != N_IMPLICIT_TYPES) Write_Fitted("embedded ");
    Write_Fitted("implicit ");
    Print_Itype(T);
  }
  Write_Bracket("}");
}

void Print_Itype(Entity_Id T) {
  switch (Atree::Ekind(T)) {
  case Einfo::E_ENUMERATION_SUBTYPE:
  case Einfo::E_SIGNED_INTEGER_SUBTYPE:
    Write_Fitted("subtype ");
    Write_Chars(T);
    Raw(" is ");
    Write_Chars(Sinfo::Etype(T));
    Write_Fitted(" range ");
    Print_Node(Einfo::Scalar_Range(T));
    Raw(';');
    break;
  case Einfo::E_ARRAY_SUBTYPE:
    Write_Fitted("subtype ");
    Write_Chars(T);
    Write_Fitted(" is ");
    Write_Chars(Einfo::Base_Type(T));
    Write_Fitted(" (");
    for (Node_Id X = Einfo::First_Index(T); X != Empty;) {
      Print_Node(X);
      X = Einfo::Next_Index(X);
      if (X != Empty) Raw(", ");
    }
    Raw(");");
    break;
  default:
    Write_Fitted("type ");
    Write_Chars(T);
    Write_Fitted(" is <");
    Write_Ekind(T);
    Raw(">;");
    break;
  }
}

} // namespace Sprint
