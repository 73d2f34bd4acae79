// Errout: the expansion of message templates into message texts.
#include "source/errout.h"

#include "driver/fname.h"
#include "driver/lib.h"
#include "driver/options.h"
#include "driver/pending_units.h"
#include "driver/uname.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "source/casing.h"
#include "source/character_sets.h"
#include "source/pending_errout_deps.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/einfo.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"

namespace Errout {

// Element 0 is never written: Append_Char raises Message_Length before storing, so the first
// character lands at index 1 and the last that fits at index 480.
char Message_Buffer[Message_Buffer_Max + 1];
int32_t Message_Length = 0;
bool Literal_Quote_Mode = false;
Source_File_Index Flag_Source_File = No_Source_File;

namespace {

// --- The message buffer ------------------------------------------------------------------

// Characters beyond the buffer's end are dropped, so a long text is cut.
void Append_Char(char C) {
  if (Message_Length < Message_Buffer_Max) Message_Buffer[++Message_Length] = C;
}

void Append_String(std::string_view S) {
  for (char C : S)
    Append_Char(C);
}

// False on an empty buffer, so the blank and quote tests below hold at the start of a text.
bool Buffer_Ends_With(char C) { return Message_Length > 0 && Message_Buffer[Message_Length] == C; }

void Append_Blank() {
  // No blank at the start of the text, after a blank or after '(': "found &" gives one blank, and
  // "(&" gives "(" followed directly by the quoted name.
  if (Message_Length > 0 && !Buffer_Ends_With(' ') && !Buffer_Ends_With('(')) Append_Char(' ');
}

void Append_Blank_Unless_Quote() {
  // Right after the opening quote of a '`' phrase an insertion sits against the quote; this also
  // holds after the closing quote of an earlier insertion.
  if (!Buffer_Ends_With('"')) Append_Blank();
}

void Append_Quote() {
  // Inside a '`' phrase the phrase's own two quotes enclose every insertion in it.
  if (!Literal_Quote_Mode) Append_Char('"');
}

// Digits come out least significant first and are written in reverse: 305 is collected as
// '5','0','3' and written "305"; the do-while writes "0" for zero.
void Append_Decimal(int32_t N) {
  char Digits[12];
  int Count = 0;
  do {
    Digits[Count++] = static_cast<char>('0' + N % 10);
    N /= 10;
  } while (N > 0);
  while (Count > 0)
    Append_Char(Digits[--Count]);
}

void Append_Name_Buffer() { Append_String(Namet::Name_Buffer_Text()); }

// Takes off a trailing "type " that is the whole text or follows a blank, so
// that a type description can say "subtype of" instead.
void Drop_Trailing_Type_Word() {
  if (Message_Length < 5) return;
  // With the buffer counted from 1, the last five characters start at Message_Length - 4.
  if (std::string_view(&Message_Buffer[Message_Length - 4], 5) != "type ") return;
  // The blank test leaves "subtype " alone: it ends in "type ", but the character before is 'b'.
  // For "expected type " (length 14) the length drops to 9, leaving "expected ".
  if (Message_Length == 5 || Message_Buffer[Message_Length - 5] == ' ') Message_Length -= 5;
}

// --- Casings of the flag's file -------------------------------------------------------------

Casing::Casing_Kind Identifier_Casing() { return Sinput::Identifier_Casing(Flag_Source_File); }
Casing::Casing_Kind Keyword_Casing() { return Sinput::Keyword_Casing(Flag_Source_File); }

// --- The parameter queues --------------------------------------------------------------------

void Next_Name() {
  // The last slot keeps its value, so a template with more insertions than slots repeats the last
  // parameter; with nodes, a third '&' names Message_Node_2 again.
  Message_Name_1 = Message_Name_2;
  Message_Name_2 = Message_Name_3;
}
void Next_Node() { Message_Node_1 = Message_Node_2; }
void Next_Unit() { Message_Unit_1 = Message_Unit_2; }
void Next_Uint() { Message_Uint_1 = Message_Uint_2; }

bool Is_Entity(Node_Id N) { return Atree::Has_Entity_Slots(N); }

// The Present test keeps an Empty E from matching an Empty N.
bool Is_Standard_Entity(Node_Id N, Entity_Id E) { return Atree::Present(E) && N == E; }

// --- Names of nodes ---------------------------------------------------------------------------

// The type that N names when that type has an internal name and is to be
// described rather than named; Empty otherwise.
Entity_Id Internally_Named_Type(Node_Id N) {
  Entity_Id T = Empty;
  // For a name, the type it denotes; for a defining identifier, the type it defines.
  if (Sem_Util::Is_Entity_Name(N)) {
    Entity_Id E = Sinfo::Entity(N);
    if (Is_Entity(E) && Einfo::Is_Type(E)) T = E;
  } else if (Atree::Kind(N) == N_DEFINING_IDENTIFIER && Is_Entity(N) && Einfo::Is_Type(N)) {
    T = N;
  }
  if (Atree::Present(T) && Namet::Is_Internal_Name(Sinfo::Chars(T))) return T;
  return Empty;
}

// Describes the internally named type T by the way it was made ("access to",
// "subtype of", "type derived from") until a type with a source name is
// reached, and returns that type. Sets Is_Class_Wide when a class-wide type
// was passed.
Entity_Id Describe_Type(Entity_Id T, bool &Is_Class_Wide) {
  // Insert_Node has already written the opening quote. It is taken off here and put back at the
  // end, so the describing words stay outside the quotes: found "  becomes  found access to "T".
  bool Quote_Taken = Buffer_Ends_With('"');
  if (Quote_Taken) Message_Length--;
  bool Derived_Said = false;
  // Every step moves to a type made earlier, so the chain ends; the bound
  // only guards against a malformed tree.
  for (int Steps = 0; Steps < 1000; Steps++) {
    Entity_Id Old = T;
    Node_Id Freeze = Empty;
    // An access type is described by what it designates.
    if (Einfo::Is_Access_Type(T)) {
      Append_String("access to ");
      T = Einfo::Directly_Designated_Type(T);
    } else if (Einfo::Is_Class_Wide_Type(T)) {
      Is_Class_Wide = true;
      T = Einfo::Root_Type(T);
    } else if (Einfo::Base_Type(T) != T) {
      Drop_Trailing_Type_Word();
      Append_String("subtype of ");
      T = Einfo::Base_Type(T);
    } else if (Atree::Present(Freeze = Einfo::Freeze_Node(T)) &&
               Atree::Present(Sinfo::First_Subtype_Link(Freeze)) &&
               !Namet::Is_Internal_Name(Sinfo::Chars(Sinfo::First_Subtype_Link(Freeze)))) {
      T = Sinfo::First_Subtype_Link(Freeze);
    } else {
      // "type derived from" is written once, however many derivation steps follow.
      if (!Derived_Said) {
        Drop_Trailing_Type_Word();
        Append_String("type derived from ");
        Derived_Said = true;
      }
      T = Sinfo::Etype(T);
    }
    // Stops when no progress was made, when the result is not an entity, or when a source name is
    // reached. At least one step is always taken.
    if (T == Old || !Is_Entity(T) || !Namet::Is_Internal_Name(Sinfo::Chars(T))) break;
  }
  if (Quote_Taken) Append_Char('"');
  return T;
}

// The source text at Loc spells the name in Name_Buffer, letter case aside.
bool Source_Spells_Name(Source_Location Loc) {
  // A negative location has no source text to compare.
  if (Loc < 0) return false;
  Source_File_Index X = Sinput::Get_Source_File_Index(Loc);
  // The whole name must fit before the file's last character. The sum is widened to 64 bits.
  if (int64_t(Loc) + Namet::Name_Length - 1 > Sinput::Source_Last(X)) return false;
  Sinput::Source_Buffer Text = Sinput::Source_Text(X);
  // Compared through the lower-case fold of the chosen character set, so only letter case may
  // differ.
  for (int32_t J = 1; J <= Namet::Name_Length; J++)
    if (Character_Sets::Fold_Lower(Text[Loc + J - 1]) !=
        Character_Sets::Fold_Lower(Namet::Name_Buffer[J]))
      return false;
  return true;
}

void Append_Node_Name(Node_Id N) {
  // Nothing more fits: a long dotted name ends here.
  if (Message_Length >= Message_Buffer_Max) return;

  // Dotted names are written component by component with '.' between them, prefix first, e.g.
  // Ada.Text_Io.Put.
  switch (Atree::Kind(N)) {
  case N_DESIGNATOR:
    Append_Node_Name(Sinfo::Name(N));
    Append_Char('.');
    Append_Node_Name(Sinfo::Identifier(N));
    return;
  case N_DEFINING_PROGRAM_UNIT_NAME:
    Append_Node_Name(Sinfo::Name(N));
    Append_Char('.');
    Append_Node_Name(Sinfo::Defining_Identifier(N));
    return;
  case N_SELECTED_COMPONENT:
    Append_Node_Name(Sinfo::Prefix(N));
    Append_Char('.');
    Append_Node_Name(Sinfo::Selector_Name(N));
    return;
  default:
    break;
  }

  bool Is_Class_Wide = false;
  Name_Id Name = Sinfo::Chars(N);
  // An internally named type is replaced by the source-named type its description ends at.
  if (Entity_Id T = Internally_Named_Type(N); Atree::Present(T))
    Name = Sinfo::Chars(Describe_Type(T, Is_Class_Wide));

  if (Name == No_Name) return;
  if (Name == Error_Name) {
    Append_String("<error>");
    return;
  }
  // Store_Message drops such a message, unless -f, once an error has been counted.
  if (Namet::Is_Internal_Name(Name)) Mentions_Internal_Name = true;
  Namet::Get_Decoded_Name_String(Name);
  if (Namet::Name_Length > 4 && Namet::Name_Buffer_Text().substr(0, 4) == "any ")
    Mentions_Internal_Name = true;

  // Spelled as at the node of the insertion when the source there is the
  // name; else in the identifier casing of the flag's file.
  Source_Location Loc = Atree::Sloc(Message_Node_1);
  // Every component is checked against the location of Message_Node_1. In a dotted name, only a
  // component whose spelling starts there is copied from the source.
  if (Source_Spells_Name(Loc)) {
    Sinput::Source_Buffer Text = Sinput::Source_Text(Sinput::Get_Source_File_Index(Loc));
    // The lengths match, because Source_Spells_Name compared the full name.
    for (int32_t J = 1; J <= Namet::Name_Length; J++)
      Namet::Set_Name_Buffer_Char(J, Text[Loc + J - 1]);
  } else {
    Casing::Set_Casing(Identifier_Casing(), Casing::MIXED_CASE);
  }
  Append_Name_Buffer();

  // The 'Class suffix is recased like an identifier of the flag's file.
  if (Is_Class_Wide) {
    Append_Char('\'');
    Namet::Get_Name_String(Snames::Name_Class);
    Casing::Set_Casing(Identifier_Casing(), Casing::MIXED_CASE);
    Append_Name_Buffer();
  }
}

// --- Insertions ---------------------------------------------------------------------------------

void Insert_Error_Name() {
  // Always preceded by a blank, even right after a quote.
  Append_Char(' ');
  Append_String("<error>");
}

void Insert_Name() {
  Name_Id N = Message_Name_1;
  if (N == Error_Name) {
    Insert_Error_Name();
  } else if (N != No_Name) {
    Append_Blank_Unless_Quote();
    Namet::Get_Decoded_Name_String(N);
    int32_t Length = Namet::Name_Length;
    // A unit name loses its spec or body mark.
    if (Length > 2 && Namet::Name_Buffer[Length - 1] == '%') Namet::Set_Name_Length(Length - 2);
    std::string_view Text = Namet::Name_Buffer_Text();
    // Such names are written as decoded, without recasing.
    if (!Text.empty() && (Text.front() == '"' || Text.front() == '\'' || Text.back() == ')')) {
      // Operator symbols and character literals carry their own quotes.
      Append_Name_Buffer();
    } else {
      Casing::Set_Casing(Identifier_Casing(), Casing::MIXED_CASE);
      Append_Quote();
      Append_Name_Buffer();
      Append_Quote();
    }
  }
  // The queue moves even for No_Name, so an empty slot still uses up its turn.
  Next_Name();
}

void Insert_File_Name() {
  Name_Id N = Message_Name_1;
  if (N == Error_Name) {
    Append_Blank();
    Append_String("<error>");
  } else if (N != No_Name) {
    // A file name is written in its own casing, and always after a blank.
    Append_Blank();
    Namet::Get_Decoded_Name_String(N);
    Append_Quote();
    Append_Name_Buffer();
    Append_Quote();
  }
  Next_Name();
}

// Name_Buffer holds a reserved word: written quoted in keyword casing.
void Append_Keyword_In_Name_Buffer() {
  // The reserved word is recased in the keyword casing of the flag's file.
  Casing::Set_Casing(Keyword_Casing(), Casing::ALL_LOWER_CASE);
  Append_Quote();
  Append_Name_Buffer();
  Append_Quote();
}

void Insert_Reserved_Name() {
  Name_Id N = Message_Name_1;
  if (N == Error_Name) {
    Insert_Error_Name();
  } else if (N != No_Name) {
    Append_Blank_Unless_Quote();
    // The queue is not moved: a '*' followed by '%' inserts the same name twice.
    Namet::Get_Name_String(N);
    Append_Keyword_In_Name_Buffer();
  }
}

// Run is a sequence of capitals from the template. In "for IF" outside a phrase it becomes the
// quoted word in keyword casing.
void Insert_Keyword_Run(std::string_view Run) {
  Append_Blank_Unless_Quote();
  Namet::Set_Name_Buffer(Run);
  Append_Keyword_In_Name_Buffer();
}

void Insert_Unit_Name() {
  Name_Id N = Message_Unit_1;
  if (N == Error_Name) {
    Insert_Error_Name();
  } else if (N != No_Name) {
    Append_Blank();
    Uname::Get_Unit_Name_String(N);
    Append_Quote();
    Append_Name_Buffer();
    Append_Quote();
  }
  Next_Unit();
}

void Insert_Integer_Value() {
  Append_Blank();
  // The image is left in Uintp::Image_Buffer, counted from 1.
  Uintp::Image(Message_Uint_1, Uintp::AUTO);
  Append_String(
      std::string_view(&Uintp::Image_Buffer[1], static_cast<size_t>(Uintp::Image_Length)));
  Next_Uint();
}

void Insert_Column() {
  // Layout_Checks, which the header ties to -r or -g; Message_Column counts from 0, hence the +1.
  if (!Options::Layout_Checks) return;
  Append_String(" in column ");
  Append_Decimal(Message_Column + 1);
}

void Insert_Line_Reference(Source_Location Loc, Source_Location Flag) {
  Append_Blank();
  if (Loc == Standard_Location) {
    Append_String("in package Standard");
  } else if (Loc == Standard_Ascii_Location) {
    Append_String("in package Standard.Ascii");
  } else if (Loc < 0) {
    Append_String("at unknown location");
  } else {
    Source_File_Index Flag_File = Sinput::Get_Source_File_Index(Flag);
    // A location outside the range of the flag's file gets that file's name and a colon before the
    // line number.
    if (Loc < Sinput::Source_First(Flag_File) || Loc > Sinput::Source_Last(Flag_File)) {
      Append_String("at ");
      Namet::Get_Decoded_Name_String(Sinput::File_Name(Sinput::Get_Source_File_Index(Loc)));
      Append_Name_Buffer();
      Append_Char(':');
    } else {
      Append_String("at line ");
    }
    Append_Decimal(Sinput::Get_Line_Number(Loc));
  }
}

void Insert_Node() {
  Node_Id N = Message_Node_1;
  // Store_Message reads this flag to drop messages that name Error_Node or Any_Type; each '&'
  // overwrites it.
  Mentions_Error_Node = N == Error_Node || Is_Standard_Entity(N, Standard_Entities::Any_Type);
  if (N == Empty) {
    Append_Blank_Unless_Quote();
    Append_String("<empty>");
  } else if (N == Error_Node) {
    Append_Blank();
    Append_String("<error>");
  } else if (Is_Standard_Entity(N, Standard_Entities::Standard_Void_Type)) {
    Append_Blank();
    Append_String("procedure name");
  } else {
    Append_Blank_Unless_Quote();
    // The decoded name of an operator already carries its quotes.
    bool Quoted = !Sinfo::Operator_Kinds.Contains(Atree::Kind(N));
    if (Quoted) Append_Quote();
    Append_Node_Name(N);
    if (Quoted) Append_Quote();
  }
  Next_Node();
}

// The twelve Any_ class types of Standard, written by their own name without "type".
bool Is_Class_Type(Entity_Id T) {
  using namespace Standard_Entities;
  for (Entity_Id C :
       {Any_Access, Any_Boolean, Any_Character, Any_Composite, Any_Discrete, Any_Fixed, Any_Integer,
        Any_Modular, Any_Numeric, Any_Real, Any_Scalar, Any_String})
    if (Is_Standard_Entity(T, C)) return true;
  return false;
}

// The unit of the predefined library whose file holds Loc, or No_Unit.
Unit_Number Predefined_Unit_Of(Source_Location Loc) {
  // Negative locations belong to no unit.
  if (Loc < 0) return No_Unit;
  Unit_Number U = Lib::Get_Source_Unit(Loc);
  Name_Id File = Lib::Unit_File_Name(U);
  return File != No_Name && Fname::Is_Predefined_File_Name(File) ? U : No_Unit;
}

// Unlike '&', '}' does not move the node queue.
void Insert_Type_Reference(Source_Location Flag) {
  Entity_Id T = Message_Node_1;
  Append_Blank();
  if (Is_Standard_Entity(T, Standard_Entities::Standard_Void_Type)) {
    Append_String("procedure name instead of function");
  } else if (Is_Standard_Entity(T, Standard_Entities::Standard_Exception_Type)) {
    Append_String("an exception");
  } else if (Is_Class_Type(T)) {
    Namet::Get_Decoded_Name_String(Sinfo::Chars(T));
    Append_Name_Buffer();
  } else if (Is_Standard_Entity(T, Standard_Entities::Universal_Real)) {
    Append_String("type universal real");
  } else if (Is_Standard_Entity(T, Standard_Entities::Universal_Integer)) {
    Append_String("type universal integer");
  } else if (Is_Standard_Entity(T, Standard_Entities::Universal_Fixed)) {
    Append_String("type universal fixed");
  } else if (Is_Entity(T) && Einfo::Is_Array_Type(T) &&
             Atree::Present(Einfo::Related_Array_Object(T))) {
    Node_Id Object = Einfo::Related_Array_Object(T);
    Append_String("type of ");
    Append_Quote();
    Append_Node_Name(Object);
    Append_Quote();
    Append_String(" declared");
    Insert_Line_Reference(Atree::Sloc(Object), Flag);
  } else {
    Append_String(Is_Entity(T) && Einfo::Is_Private_Type(T) ? "private type " : "type ");
    Source_Location Loc = Atree::Sloc(T);
    // Locations at or below Standard_Location are Standard's: the type is written as "Standard.T",
    // with no line.
    if (Loc <= Standard_Location) {
      Append_Quote();
      Append_String("Standard.");
      Append_Node_Name(T);
      Append_Quote();
    } else if (Unit_Number U = Predefined_Unit_Of(Loc); U != No_Unit) {
      Append_Quote();
      Namet::Get_Decoded_Name_String(Lib::Unit_Name(U));
      // The unit name's last two characters (the mark that Insert_Name also removes) are cut,
      // guarded for names shorter than two.
      Namet::Set_Name_Length(Namet::Name_Length >= 2 ? Namet::Name_Length - 2 : 0);
      Casing::Set_Casing(Casing::MIXED_CASE, Casing::MIXED_CASE);
      Append_Name_Buffer();
      Append_Char('.');
      Append_Node_Name(T);
      Append_Quote();
    } else {
      Append_Quote();
      Append_Node_Name(T);
      Append_Quote();
      Append_String(" defined");
      Insert_Line_Reference(Loc, Flag);
    }
  }
}

constexpr bool Is_Capital(char C) { return C >= 'A' && C <= 'Z'; }

} // namespace

void Set_Message_Text(std::string_view Template, Source_Location Flag) {
  Message_Length = 0;
  // Mentions_Error_Node and Mentions_Internal_Name are not reset here; Store_Message clears them
  // before calling.
  Literal_Quote_Mode = false;
  Is_Warning_Message = false;
  Is_Unconditional_Message = false;
  // Flag_Source_File supplies the identifier and keyword casings for every insertion below.
  Flag_Source_File = Sinput::Get_Source_File_Index(Flag);

  size_t J = 0;
  while (J < Template.size()) {
    char C = Template[J++];
    switch (C) {
    case '%':
      Insert_Name();
      break;
    case '{':
      Insert_File_Name();
      break;
    case '*':
      Insert_Reserved_Name();
      break;
    case '$':
      Insert_Unit_Name();
      break;
    case '&':
      Insert_Node();
      break;
    case '}':
      Insert_Type_Reference(Flag);
      break;
    case '#':
      Insert_Line_Reference(Message_Location, Flag);
      break;
    case '@':
      Insert_Column();
      break;
    case '^':
      Insert_Integer_Value();
      break;
    // Both marks set flags and write nothing.
    case '!':
      Is_Unconditional_Message = true;
      break;
    case '?':
      Is_Warning_Message = true;
      break;
    case '`':
      Literal_Quote_Mode = !Literal_Quote_Mode;
      Append_Char('"');
      break;
    case '\'':
      // A trailing apostrophe with nothing after it writes nothing.
      if (J < Template.size()) Append_Char(Template[J++]);
      break;
    default:
      // A single capital is ordinary text; two or more in a row form a keyword run, so "IF" is a
      // keyword and "I" is not.
      if (Is_Capital(C) && J < Template.size() && Is_Capital(Template[J])) {
        size_t Start = J - 1;
        while (J < Template.size() && Is_Capital(Template[J]))
          J++;
        Insert_Keyword_Run(Template.substr(Start, J - Start));
      } else {
        Append_Char(C);
      }
      break;
    }
  }
}

std::string Literal_Template(std::string_view Text) {
  std::string Result;
  // Room for the worst case, where every character is quoted.
  Result.reserve(Text.size() * 2);
  for (char C : Text) {
    switch (C) {
    case '%':
    case '{':
    case '*':
    case '$':
    case '&':
    case '}':
    case '#':
    case '@':
    case '^':
    case '!':
    case '?':
    case '`':
    case '\'':
      Result += '\'';
      break;
    default:
      // Every capital is quoted, even a lone one, since its neighbours could otherwise form a
      // keyword run: "IO" becomes "'I'O", and "a'b" becomes "a''b".
      if (Is_Capital(C)) Result += '\'';
      break;
    }
    Result += C;
  }
  return Result;
}

} // namespace Errout
