/*
 * Implements the snippet harness. Image writes trees as text, Start loads a snippet and starts
 * both the scanner and a normal-mode parse, Push_Entry fills a scope entry by hand, and Finish
 * records what a routine left behind. Image tests the special ids first, walks negative ids as
 * lists through Nlists::First and Next, and hands every other id to Node_Image. Node_Image follows
 * the layout of the node's kind slot by slot and then flag by flag, recursing into syntactic
 * children through Image.
 */
#include "parser_harness.h"

#include <fstream>
#include <utility>

namespace Parser_Test {

namespace {

// The decoded name is read into Namet's buffer and copied out from there.
std::string Name_Image(Name_Id N) {
  Namet::Get_Decoded_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

// Image_Buffer is read from index 1 for Image_Length characters; for example, a Uint of 42 gives
// "42".
std::string Uint_Image(Uint U) {
  Uintp::Image(U, Uintp::DECIMAL);
  return std::string(&Uintp::Image_Buffer[1], static_cast<size_t>(Uintp::Image_Length));
}

// Characters from 32 to 126 are kept as they are and others are written as their code in braces,
// so a tab followed by A gives "{9}A" inside the quotes. Quotes inside the string are not doubled.
std::string String_Image(String_Id S) {
  std::string T = "\"";
  for (int32_t J = 1; J <= Stringt::String_Length(S); J++) {
    Character_Code C = Stringt::Get_String_Char(S, J);
    T += C >= 32 && C <= 126 ? std::string(1, static_cast<char>(C)) : "{" + std::to_string(C) + "}";
  }
  return T + '"';
}

// Field Slot (1 .. 5) and flag Flag (4 .. 18) of N, by number.
int32_t Field_Of(Node_Id N, int Slot) {
  // Raw_Field takes its slot as a template argument, so this switch maps the run-time slot onto
  // it; any slot above 4 reads field 5.
  switch (Slot) {
  case 1:
    return Atree::Raw_Field<1>(N);
  case 2:
    return Atree::Raw_Field<2>(N);
  case 3:
    return Atree::Raw_Field<3>(N);
  case 4:
    return Atree::Raw_Field<4>(N);
  default:
    return Atree::Raw_Field<5>(N);
  }
}

// The fold runs over F from 0 to 14 and reads only the Raw_Flag<F + 4> whose number equals Flag. A
// Flag outside 4 to 18 matches none and yields false.
template <int... F> bool Flag_Of(Node_Id N, int Flag, std::integer_sequence<int, F...>) {
  bool Value = false;
  ((Flag == F + 4 ? (Value = Atree::Raw_Flag<F + 4>(N), 0) : 0), ...);
  return Value;
}
bool Flag_Of(Node_Id N, int Flag) {
  // The 15 values cover flags 4 to 18.
  return Flag_Of(N, Flag, std::make_integer_sequence<int, 15>{});
}

std::string Node_Image(Node_Id N) {
  using Sinfo::Field_Type;
  const Node_Kind K = Atree::Kind(N);
  std::string S = "(" + std::string(Sinfo::Node_Kind_Image(K)).substr(2);
  const Sinfo::Node_Layout &L = Sinfo::Layout(K);
  for (int Slot = 1; Slot <= 5; Slot++) {
    const Sinfo::Node_Field F = L.Field[Slot];
    if (F == Sinfo::No_Field) continue;
    const Sinfo::Field_Info &Info = Sinfo::Field_Infos[F];
    const int32_t V = Field_Of(N, Slot);
    // A number, string or real field that was never set (a semantic value
    // such as a real literal's integer value) holds 0.
    if (V == 0 && (Info.Type == Field_Type::Uint || Info.Type == Field_Type::String ||
                   Info.Type == Field_Type::Ureal))
      continue;
    const std::string Label = std::string(" ") + Sinfo::Node_Field_Image(F) + "=";
    switch (Info.Type) {
    case Field_Type::Node:
      // Only syntactic children are followed, which leaves semantic links such as entities out of
      // the image.
      if (Info.Child && V != Empty) S += Label + Image(V);
      break;
    case Field_Type::List:
      if (Info.Child && V != No_List) S += Label + Image(V);
      break;
    case Field_Type::Name:
      if (F == Sinfo::F_Chars)
        S += ' ' + (V == No_Name ? std::string("<no name>") : Name_Image(V));
      else if (V != No_Name)
        S += Label + Name_Image(V);
      break;
    case Field_Type::Uint:
      if (V != No_Uint) S += Label + Uint_Image(V);
      break;
    case Field_Type::String:
      if (V != No_String) S += Label + String_Image(V);
      break;
    case Field_Type::Char_Code:
      // The character code is read through Char_Literal_Value rather than the raw slot value, and
      // it is written even when it is 0.
      S += Label + std::to_string(Sinfo::Char_Literal_Value(N));
      break;
    case Field_Type::Ureal:
      // A real is written as its normalized numerator and denominator, so 1.5 gives "3/2".
      if (V != No_Ureal)
        S += Label + Uint_Image(Urealp::Normalized_Numerator(V)) + "/" +
             Uint_Image(Urealp::Normalized_Denominator(V));
      break;
    case Field_Type::Elist:
    case Field_Type::Flag:
      break;
    }
  }
  // Flags that are True come after all the fields, each written as " +Name".
  for (int Flag = 4; Flag <= 18; Flag++) {
    const Sinfo::Node_Field F = L.Flag[Flag];
    if (F != Sinfo::No_Field && Flag_Of(N, Flag))
      S += std::string(" +") + Sinfo::Node_Field_Image(F);
  }
  return S + ")";
}

} // namespace

// The special ids are tested before the sign, so that none of them is walked as a list or laid out
// as a node. A list with no items gives "[]", and S.size() > 1 puts a separator before every item
// but the first.
std::string Image(int32_t Id) {
  if (Id == Empty) return "<empty>";
  if (Id == Error_Node) return "<error>";
  if (Id == Error_List) return "<error list>";
  if (Id < 0) {
    std::string S = "[";
    for (Node_Id N = Nlists::First(Id); N != Empty; N = Nlists::Next(N)) {
      if (S.size() > 1) S += ", ";
      S += Image(N);
    }
    return S + "]";
  }
  return Node_Image(Id);
}

std::string Position(Source_Location P) {
  return std::to_string(Sinput::Get_Line_Number(P)) + ":" +
         std::to_string(Sinput::Get_Column_Number(P));
}

// The static Count gives every unnamed snippet a new file name, so a name loaded earlier never
// brings back old text. The main unit's table entry is then pointed at the new file.
Source_File_Index Harness::Start(const std::string &Text, Casing::Casing_Kind Keywords,
                                 Casing::Casing_Kind Identifiers, const std::string &Name) {
  static int Count = 0;
  const std::string File = Name.empty() ? "snippet" + std::to_string(++Count) + ".adb" : Name;
  // Binary mode writes the line ends exactly as they appear in Text.
  std::ofstream(File, std::ios::binary) << Text;
  Source_File_Index X = Sinput::Load_Source_File(Errout_Test::Name(File));
  EXPECT_NE(X, No_Source_File);
  Sinput::Set_Keyword_Casing(X, Keywords);
  Sinput::Set_Identifier_Casing(X, Identifiers);
  Lib::Units[Main_Unit].Unit_File_Name = Errout_Test::Name(File);
  Lib::Units[Main_Unit].Source_Index = X;

  // Every line start is recorded at once, so that Push_Entry can find lines
  // the scanner has not reached yet.
  Make_Current(X);
  for (Source_Location P = Sinput::Source_First(X); P < Sinput::Source_Last(X);) {
    char C = Sinput::Current_Source_Text[P];
    bool Physical;
    // Characters 10 to 13 are line ends and go through Skip_Line_End, which returns the position
    // after them; every other character moves P on by one.
    P = C >= 10 && C <= 13 ? Sinput::Skip_Line_End(P, Physical) : P + 1;
  }

  // The scanner starts only after all line starts are recorded, and it scans the first token
  // before Start_Normal_Mode sets up the parser state.
  Scn::Initialize_Scanner(Main_Unit, X);
  Par::Start_Normal_Mode();
  return X;
}

void Harness::Push_Entry(Par::Scope_End_Kind Kind, int32_t Line, Node_Id End_Name,
                         bool Label_Required) {
  // This needs the line starts recorded by Start, so Line may lie beyond the scanner.
  Source_Location P = Sinput::Start_Of_Logical_Line(Line, Sinput::Current_Source_File);
  int32_t Column = 0;
  // A space adds one column and a tab moves to the next multiple of 8, so a tab followed by two
  // spaces gives column 10. P stops at the first non-blank character.
  for (;; P++) {
    char C = Sinput::Current_Source_Text[P];
    if (C == ' ')
      Column++;
    else if (C == '\t')
      Column = Column / 8 * 8 + 8;
    else
      break;
  }
  // The entry is pushed first and then filled in as the new top of the stack.
  Par::Util::Push_Scope_Entry();
  Par::Scope_Entry &E = Par::Scope[Par::Scope.Last()];
  E.End_Kind = Kind;
  E.Label_Required = Label_Required;
  E.Start_Column = static_cast<Column_Number>(Column);
  E.End_Name = End_Name;
  E.Start_Location = P;
}

Node_Id Harness::Defining_Identifier(std::string_view Name) {
  Node_Id N = Atree::New_Entity(N_DEFINING_IDENTIFIER, 0);
  Sinfo::Set_Chars(N, Errout_Test::Name(Name));
  return N;
}

// The messages come from Chain, and the token's position is written as "line:column" through
// Position.
void Harness::Finish(Snippet &S) {
  S.Messages = Chain();
  S.Token = Tokens::Current_Token;
  S.Token_Position = Position(Tokens::Token_Location);
  S.Scope_Last = Par::Scope.Last();
}

} // namespace Parser_Test
