/*
 * Builds package Standard as a tree and as entities: its predefined types, the ASCII constants,
 * exceptions, operators and the internal class and universal types that semantic analysis refers
 * to. Create_Standard runs numbered steps in a fixed order. First it makes and names one entity
 * per Standard_Entity literal, then the package declaration, whose visible declaration list is
 * held in the file-level Decl_S. Later steps turn those entities into types and objects, and each
 * step depends on entities that earlier steps have completed. Finally it makes each table entity
 * the current entity of its name and records the last node and list ids, which mark the end of
 * Standard.
 */
#include "sem/cstand.h"

#include "driver/debug.h"
#include "driver/options.h"
#include "driver/target_type_sizes.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "sem/sem_util.h"
#include "source/character_sets.h"
#include "tree/atree.h"
#include "tree/einfo.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"
#include "tree/tbuild.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace Cstand {

using namespace Standard_Entities;
using namespace Node_Constructors;
using namespace Sinfo;
using namespace Einfo;

namespace {

// Every node of Standard is placed here, except the ASCII constants and their declarations.
constexpr Source_Location Loc = Standard_Location;

// The visible declarations of Standard, filled as Standard is built.
List_Id Decl_S = No_List;

Entity_Id Standard_Standard() { return Standard_Entity[S_STANDARD]; }

Uint Int(int32_t V) { return Uintp::From_Int(V); }

// A new entity at Standard_Location, marked pure, frozen and public.
Entity_Id New_Standard_Entity(Node_Kind Kind = N_DEFINING_IDENTIFIER) {
  Entity_Id E = Atree::New_Entity(Kind, Loc);
  Set_Is_Pure(E, true);
  Set_Is_Frozen(E, true);
  Set_Is_Public(E, true);
  return E;
}

// Makes the text, folded to lower case through the identifier character
// set, the name of E.
void Set_Entity_Name(Entity_Id E, std::string_view Text) {
  // The name buffer is emptied first, so the new name holds nothing but Text.
  Namet::Set_Name_Length(0);
  for (char C : Text)
    Namet::Add_Char_To_Name_Buffer(Character_Sets::Fold_Lower(C));
  Set_Chars(E, Namet::Find_Name());
}

// A new identifier with the name of the standard entity S (no Entity).
Node_Id Make_Standard_Identifier(Standard_Entity_Type S) {
  // Only Chars is set; callers that need the link set Entity themselves, as the String index does.
  return Make_Identifier(Loc, Chars(Standard_Entity[S]));
}

Node_Id Make_Static_Integer_Literal(Uint Value) {
  Node_Id N = Make_Integer_Literal(Loc, Value);
  Set_Is_Static_Expression(N, true);
  return N;
}

// Makes the range Low .. High of Typ, its bounds Low and High, the scalar
// range of E, with E as its parent.
void Set_Bounds(Entity_Id E, Entity_Id Typ, Node_Id Low, Node_Id High) {
  Node_Id R = Make_Range(Loc, Low, High);
  Set_Etype(R, Typ);
  Set_Scalar_Range(E, R);
  // The range's parent is the entity, not a declaration.
  Atree::Set_Parent(R, E);
}

void Set_Integer_Bounds(Entity_Id E, Entity_Id Typ, Uint Low, Uint High) {
  Node_Id L = Make_Static_Integer_Literal(Low);
  Set_Etype(L, Typ);
  Node_Id H = Make_Static_Integer_Literal(High);
  Set_Etype(H, Typ);
  Set_Bounds(E, Typ, L, H);
}

// The bounds of a floating-point type are the largest values of its
// precision, written exactly as based literals.
void Set_Float_Bounds(Entity_Id E, Entity_Id Typ) {
  std::string_view Low_Text, High_Text;
  // Short_Float shares Float's bounds and Universal_Real shares Long_Long_Float's. Any other type
  // is an internal error, so Build_Float_Type accepts only these five entities.
  if (Typ == Standard_Entity[S_SHORT_FLOAT] || Typ == Standard_Entity[S_FLOAT]) {
    Low_Text = "-16#0.FFFF_FF#E+32";
    High_Text = "16#0.FFFF_FF#E+32";
  } else if (Typ == Standard_Entity[S_LONG_FLOAT]) {
    Low_Text = "-16#0.FFFF_FFFF_FFFF_F8#E+256";
    High_Text = "16#0.FFFF_FFFF_FFFF_F8#E+256";
  } else if (Typ == Standard_Entity[S_LONG_LONG_FLOAT] || Typ == Universal_Real) {
    Low_Text = "-16#0.FFFF_FFFF_FFFF_FFFF#E+4096";
    High_Text = "16#0.FFFF_FFFF_FFFF_FFFF#E+4096";
  } else {
    Internal_Error();
  }
  // The scanner places the literal in its private text; like every node of
  // Standard it belongs at Standard_Location.
  auto Bound = [Typ](std::string_view Text) {
    Node_Id N = Sem_Util::Real_Literal_From_Text(Text);
    Atree::Set_Sloc(N, Loc);
    Set_Etype(N, Typ);
    Set_Is_Static_Expression(N, true);
    return N;
  };
  Node_Id L = Bound(Low_Text);
  Node_Id H = Bound(High_Text);
  Set_Bounds(E, Typ, L, H);
}

// E, declared by a full type declaration, becomes a signed integer type of
// Size bits, -2 ** (Size - 1) .. 2 ** (Size - 1) - 1.
void Build_Signed_Integer_Type(Entity_Id E, int32_t Size) {
  // For Size 8, High = 2 ** 7 - 1 = 127 and Low = -128; for Size 32 the range is -2147483648 ..
  // 2147483647.
  Uint High = Uintp::Subtract_Uint_Int(Uintp::Power_Int_Int(2, Size - 1), 1);
  Uint Low = Uintp::Negate(Uintp::Power_Int_Int(2, Size - 1));
  // Atree::Parent(E) must be the full type declaration made in step 3 or by New_Internal_Type. The
  // definition gets its own literals, separate from the bound nodes that Set_Integer_Bounds makes
  // below.
  Set_Type_Definition(Atree::Parent(E),
                      Make_Signed_Integer_Type_Definition(Loc, Make_Static_Integer_Literal(Low),
                                                          Make_Static_Integer_Literal(High)));
  Atree::Set_Ekind(E, E_SIGNED_INTEGER_TYPE);
  Set_Etype(E, E);
  Init_Esize(E, Size);
  Set_RM_Size(E, Int(Size));
  // The bounds are typed with E itself; Build_Base_Type later retypes them with the base type.
  Set_Integer_Bounds(E, E, Low, High);
  Set_Is_Frozen(E, true);
  Set_Is_Public(E, true);
  Set_Size_Known_At_Compile_Time(E, true);
}

// E, declared by a full type declaration, becomes a floating-point type
// (without a base type of its own).
void Build_Float_Type(Entity_Id E, int32_t Size, int32_t Digits) {
  Set_Type_Definition(Atree::Parent(E), Make_Floating_Point_Definition(
                                            Loc, Make_Static_Integer_Literal(Int(Digits)), Empty));
  Atree::Set_Ekind(E, E_FLOATING_POINT_TYPE);
  Set_Etype(E, E);
  Init_Esize(E, Size);
  Set_Digits_Value(E, Int(Digits));
  Set_Float_Bounds(E, E);
  Set_Is_Frozen(E, true);
  Set_Is_Public(E, true);
  Set_Size_Known_At_Compile_Time(E, true);
}

// Makes the named type E a constrained first subtype (of kind Kind) of an
// unconstrained copy of itself, which keeps E's name, becomes the base type
// and joins Standard's entity chain. The range node is shared by both; its
// bounds take the base type.
void Build_Base_Type(Entity_Id E, Entity_Kind Kind) {
  // The copy carries E's scalar range field, so the two entities share one range node and one pair
  // of bounds.
  Entity_Id Base = Atree::New_Copy(E);
  Append_Entity(Base, Standard_Standard());
  Atree::Set_Ekind(E, Kind);
  Set_Is_Constrained(E, true);
  Set_Is_Constrained(Base, false);
  Set_Etype(Base, Base);
  Set_Etype(E, Base);
  // Only the signed integer case retypes the bounds, and that is the only kind Create_Standard
  // passes.
  if (Kind == E_SIGNED_INTEGER_SUBTYPE) {
    Set_Etype(Low_Bound(Scalar_Range(E)), Base);
    Set_Etype(High_Bound(Scalar_Range(E)), Base);
  }
}

void Create_Predefined_Exception(Standard_Entity_Type S) {
  Entity_Id E = Standard_Entity[S];
  Atree::Set_Ekind(E, E_EXCEPTION);
  Set_Etype(E, Standard_Exception_Type);
  Set_Is_Public(E, true);
  // This appends to Decl_S, so it is valid only after step 2 has created the list.
  Nlists::Append(Make_Exception_Declaration(Loc, E), Decl_S);
}

void Add_Component(Entity_Id Record, Entity_Id Typ, std::string_view Name) {
  Entity_Id C = New_Standard_Entity();
  Atree::Set_Ekind(C, E_COMPONENT);
  Set_Etype(C, Typ);
  Set_Scope(C, Record);
  Set_Original_Record_Component(C, C);
  Set_Entity_Name(C, Name);
  // Components join the record in call order, and step 16 builds the component declarations by
  // walking that same chain.
  Append_Entity(C, Record);
}

Entity_Id Make_Formal(Entity_Id Typ, std::string_view Name) {
  Entity_Id F = New_Standard_Entity();
  Atree::Set_Ekind(F, E_IN_PARAMETER);
  Set_Scope(F, Standard_Standard());
  Set_Etype(F, Typ);
  Set_Entity_Name(F, Name);
  return F;
}

// A new operator named Name (a preset operator name) with result type Typ,
// which becomes the current entity of its name, ahead of the operators
// already entered under that name.
Entity_Id Create_Operator(Name_Id Name, Entity_Id Typ) {
  // An operator name can be shared. The binary S_OP_SUBTRACT and the unary S_OP_MINUS are both
  // made under Name_Op_Subtract, so the later unary one becomes current, and its Homonym is the
  // binary one.
  Entity_Id Op = Make_Defining_Identifier(Loc, Name);
  Set_Is_Pure(Op, true);
  Atree::Set_Ekind(Op, E_OPERATOR);
  Set_Etype(Op, Typ);
  Set_Scope(Op, Standard_Standard());
  Set_Homonym(Op, Sem_Util::Name_Current_Entity(Name));
  Atree::Set_Convention(Op, Snames::CONVENTION_INTRINSIC);
  Set_Is_Immediately_Visible(Op, true);
  Set_Is_Intrinsic_Subprogram(Op, true);
  Sem_Util::Set_Name_Current_Entity(Name, Op);
  Append_Entity(Op, Standard_Standard());
  return Op;
}

// The predefined operators, in the order of their literals: the operators
// with two operands (formals LEFT and RIGHT), then those with one (RIGHT).
struct Operator_Row {
  Standard_Entity_Type Literal;
  Name_Id Name;
  // This holds an address, not a value, so Universal_Integer, Boolean and the string types are
  // read when the loop runs, after earlier steps have set them.
  const Entity_Id *Result; // read when the operator is made
};

void Create_Operators() {
  const Entity_Id *Univ = &Universal_Integer;
  const Entity_Id *Bool = &Standard_Entity[S_BOOLEAN];
  const Operator_Row Rows[] = {
      {S_OP_ADD, Snames::Name_Op_Add, Univ},
      {S_OP_AND, Snames::Name_Op_And, Bool},
      {S_OP_CONCAT, Snames::Name_Op_Concat, &Standard_Entity[S_STRING]},
      {S_OP_CONCATW, Snames::Name_Op_Concat, &Standard_Entity[S_WIDE_STRING]},
      {S_OP_DIVIDE, Snames::Name_Op_Divide, Univ},
      {S_OP_EQ, Snames::Name_Op_Eq, Bool},
      {S_OP_EXPON, Snames::Name_Op_Expon, Univ},
      {S_OP_GE, Snames::Name_Op_Ge, Bool},
      {S_OP_GT, Snames::Name_Op_Gt, Bool},
      {S_OP_LE, Snames::Name_Op_Le, Bool},
      {S_OP_LT, Snames::Name_Op_Lt, Bool},
      {S_OP_MOD, Snames::Name_Op_Mod, Univ},
      {S_OP_MULTIPLY, Snames::Name_Op_Multiply, Univ},
      {S_OP_NE, Snames::Name_Op_Ne, Bool},
      {S_OP_OR, Snames::Name_Op_Or, Bool},
      {S_OP_REM, Snames::Name_Op_Rem, Univ},
      {S_OP_SUBTRACT, Snames::Name_Op_Subtract, Univ},
      {S_OP_XOR, Snames::Name_Op_Xor, Bool},
      {S_OP_ABS, Snames::Name_Op_Abs, Univ},
      {S_OP_MINUS, Snames::Name_Op_Subtract, Univ},
      {S_OP_NOT, Snames::Name_Op_Not, Bool},
      {S_OP_PLUS, Snames::Name_Op_Add, Univ},
  };
  // The number of rows must equal the number of operator literals. The LEFT test below also
  // depends on every binary literal being at or below S_OP_XOR in the enumeration.
  static_assert(std::size(Rows) == S_OP_PLUS - S_OP_ADD + 1);
  for (const Operator_Row &R : Rows) {
    Entity_Id Op = Create_Operator(R.Name, *R.Result);
    // LEFT is appended before RIGHT, so First_Entity is LEFT and Next_Entity is RIGHT, which the
    // concatenation loop below relies on.
    if (R.Literal <= S_OP_XOR) Append_Entity(Make_Formal(Any_Type, "LEFT"), Op);
    Append_Entity(Make_Formal(Any_Type, "RIGHT"), Op);
    // The table now names the operator instead of the entity made for this literal in step 1.
    Standard_Entity[R.Literal] = Op;
  }
  // The formals of the concatenations take the array type.
  const std::pair<Standard_Entity_Type, Standard_Entity_Type> Concatenations[] = {
      {S_OP_CONCAT, S_STRING}, {S_OP_CONCATW, S_WIDE_STRING}};
  for (auto [Literal, Typ] : Concatenations) {
    Entity_Id Left = First_Entity(Standard_Entity[Literal]);
    Set_Etype(Left, Standard_Entity[Typ]);
    Set_Etype(Next_Entity(Left), Standard_Entity[Typ]);
  }
}

// A new internal type entity with a full type declaration of its own that
// is in no list.
Entity_Id New_Internal_Type(std::string_view Name) {
  Entity_Id E = New_Standard_Entity();
  // The declaration is not appended to Decl_S. It gives Build_Signed_Integer_Type and
  // Build_Float_Type a declaration to fill through Atree::Parent.
  Make_Full_Type_Declaration(Loc, E, No_List, Empty);
  Set_Entity_Name(E, Name);
  Set_Scope(E, Standard_Standard());
  return E;
}

// A new internal entity of kind Kind, its own Etype, in Standard.
Entity_Id New_Class_Type(std::string_view Name, Entity_Kind Kind) {
  // No declaration is made, so these entities cannot be passed to the Build_ functions.
  Entity_Id E = New_Standard_Entity();
  Set_Entity_Name(E, Name);
  Set_Scope(E, Standard_Standard());
  Atree::Set_Ekind(E, Kind);
  Set_Etype(E, E);
  return E;
}

void Set_Sizes(Entity_Id E, Uint Size) {
  Set_Esize(E, Size);
  Set_RM_Size(E, Size);
}

} // namespace

// For example, a 32-bit size gives '3'; any size not listed, such as 24, gives '6'.
char Size_Code(int32_t Size) {
  switch (Size) {
  case 8:
    return '1';
  case 16:
    return '2';
  case 32:
    return '3';
  case 64:
    return '4';
  case 128:
    return '5';
  default:
    return '6';
  }
}

void Create_Standard() {
  namespace Sizes = Target_Type_Sizes;

  // 1. The table entities, named after their literals.
  for (int S = 0; S < Standard_Entity_Count; S++) {
    Entity_Id E = New_Standard_Entity();
    // The first two characters of the literal's image are dropped, and the rest is folded to lower
    // case as the name.
    Set_Entity_Name(E, std::string_view(Standard_Entity_Images[S]).substr(2));
    Standard_Entity[S] = E;
  }

  // 2. The package declaration of Standard.
  Standard_Package_Node = Atree::New_Node(N_PACKAGE_DECLARATION, Loc);
  Node_Id Spec = Atree::New_Node(N_PACKAGE_SPECIFICATION, Loc);
  Set_Specification(Standard_Package_Node, Spec);
  // Every later append to Decl_S depends on this list existing.
  Decl_S = Nlists::New_List();
  Set_Defining_Unit_Name(Spec, Standard_Standard());
  Set_Visible_Declarations(Spec, Decl_S);
  Atree::Set_Ekind(Standard_Standard(), E_PACKAGE);
  Set_Is_Pure(Standard_Standard(), true);

  // 3. A full type declaration for each predefined type, Boolean to
  // Long_Long_Float.
  for (int S = S_BOOLEAN; S <= S_LONG_LONG_FLOAT; S++) {
    Entity_Id E = Standard_Entity[S];
    Nlists::Append(Make_Full_Type_Declaration(Loc, E, No_List, Empty), Decl_S);
    Set_Is_Frozen(E, true);
    Set_Is_Public(E, true);
  }

  // 4. Boolean and its literals.
  Entity_Id Boolean = Standard_Entity[S_BOOLEAN];
  Entity_Id False_Literal = Standard_Entity[S_FALSE];
  Entity_Id True_Literal = Standard_Entity[S_TRUE];
  Set_Type_Definition(
      Atree::Parent(Boolean),
      Make_Enumeration_Type_Definition(Loc, Nlists::New_List_Of_2(False_Literal, True_Literal)));
  Atree::Set_Ekind(Boolean, E_ENUMERATION_TYPE);
  Set_First_Literal(Boolean, False_Literal);
  Set_Etype(Boolean, Boolean);
  // Boolean is stored in 8 bits, but its RM size is 1 bit.
  Init_Esize(Boolean, 8);
  Set_RM_Size(Boolean, Int(1));
  Set_Size_Known_At_Compile_Time(Boolean, true);
  for (Entity_Id Literal : {True_Literal, False_Literal}) {
    // False is 0 and True is 1, as both position and representation.
    Uint Value = Int(Literal == True_Literal ? 1 : 0);
    Atree::Set_Ekind(Literal, E_ENUMERATION_LITERAL);
    Set_Etype(Literal, Boolean);
    Set_Enumeration_Pos(Literal, Value);
    Set_Enumeration_Rep(Literal, Value);
  }
  {
    auto Name_Of = [Boolean](Entity_Id Literal) {
      Node_Id N = Make_Identifier(Loc, Chars(Literal));
      Set_Entity(N, Literal);
      Set_Etype(N, Boolean);
      Set_Is_Static_Expression(N, true);
      return N;
    };
    Node_Id Low = Name_Of(False_Literal);
    Node_Id High = Name_Of(True_Literal);
    Set_Bounds(Boolean, Boolean, Low, High);
  }

  // 5. The integer types, then their base types.
  const struct {
    Standard_Entity_Type Literal;
    int32_t Size;
  } Integer_Types[] = {{S_SHORT_SHORT_INTEGER, Sizes::Short_Short_Integer_Size},
                       {S_SHORT_INTEGER, Sizes::Short_Integer_Size},
                       {S_INTEGER, Sizes::Integer_Size},
                       {S_LONG_INTEGER, Sizes::Long_Integer_Size},
                       {S_LONG_LONG_INTEGER, Sizes::Long_Long_Integer_Size}};
  // Both loops are needed: the copy that Build_Base_Type makes takes the fields set by the first
  // pass, so every type is completed before any base type is split off.
  for (const auto &T : Integer_Types)
    Build_Signed_Integer_Type(Standard_Entity[T.Literal], T.Size);
  for (const auto &T : Integer_Types)
    Build_Base_Type(Standard_Entity[T.Literal], E_SIGNED_INTEGER_SUBTYPE);

  // 6. The floating-point types.
  Build_Float_Type(Standard_Entity[S_SHORT_FLOAT], Sizes::Short_Float_Size,
                   Sizes::Short_Float_Digits);
  Build_Float_Type(Standard_Entity[S_FLOAT], Sizes::Float_Size, Sizes::Float_Digits);
  Build_Float_Type(Standard_Entity[S_LONG_FLOAT], Sizes::Long_Float_Size, Sizes::Long_Float_Digits);
  Build_Float_Type(Standard_Entity[S_LONG_LONG_FLOAT], Sizes::Long_Long_Float_Size,
                   Sizes::Long_Long_Float_Digits);

  // 7. Character and Wide_Character: no literal entities, a range of
  // character codes.
  const std::pair<Standard_Entity_Type, int32_t> Character_Types[] = {
      {S_CHARACTER, Sizes::Character_Size}, {S_WIDE_CHARACTER, 16}};
  // Wide_Character is fixed at 16 bits; Character takes the target's size.
  for (auto [Literal, Size] : Character_Types) {
    Entity_Id E = Standard_Entity[Literal];
    Set_Type_Definition(Atree::Parent(E), Make_Enumeration_Type_Definition(Loc, No_List));
    Atree::Set_Ekind(E, E_ENUMERATION_TYPE);
    Set_Etype(E, E);
    Set_Sizes(E, Int(Size));
    Set_Is_Character_Type(E, true);
    Set_Size_Known_At_Compile_Time(E, true);
    auto Code = [E](Character_Code C) {
      Node_Id N = Make_Character_Literal(Loc, No_Name, C);
      Set_Etype(N, E);
      Set_Is_Static_Expression(N, true);
      return N;
    };
    Node_Id Low = Code(0);
    // An 8-bit Character gives 0 .. 255; a 16-bit type gives 0 .. 65535.
    Node_Id High = Code(Size == 8 ? 255 : 65535);
    Set_Bounds(E, E, Low, High);
  }

  // 8. String and Wide_String: arrays of characters indexed by Positive.
  const struct {
    Standard_Entity_Type Literal, Component;
    int32_t Size;
  } String_Types[] = {{S_STRING, S_CHARACTER, Sizes::Character_Size},
                      {S_WIDE_STRING, S_WIDE_CHARACTER, 16}};
  for (auto [Literal, Component, Size] : String_Types) {
    Entity_Id E = Standard_Entity[Literal];
    // Positive already exists from step 1, but its bounds are set only in step 9.
    Node_Id Index = Make_Standard_Identifier(S_POSITIVE);
    Set_Type_Definition(Atree::Parent(E), Make_Unconstrained_Array_Definition(
                                              Loc, Nlists::New_List_Of_1(Index), false,
                                              Make_Standard_Identifier(Component)));
    Atree::Set_Ekind(E, E_STRING_TYPE);
    Set_Etype(E, E);
    Set_Component_Type(E, Standard_Entity[Component]);
    Set_Component_Size(E, Int(Size));
    // String types get an Esize of zero.
    Init_Esize(E, 0);
    Set_First_Index(E, Index);
    Set_Entity(Index, Standard_Entity[S_POSITIVE]);
    Set_Etype(Index, Standard_Entity[S_POSITIVE]);
  }

  // 9. Natural and Positive: subtypes of Integer.
  Entity_Id Integer = Standard_Entity[S_INTEGER];
  // This is read after step 5, so for a 32-bit Integer, Natural is 0 .. 2147483647 and Positive is
  // 1 .. 2147483647.
  Uint Integer_High = Intval(High_Bound(Scalar_Range(Integer)));
  for (Standard_Entity_Type Literal : {S_NATURAL, S_POSITIVE}) {
    Entity_Id E = Standard_Entity[Literal];
    int32_t Low = Literal == S_NATURAL ? 0 : 1;
    Nlists::Append(Make_Subtype_Declaration(Loc, E, Tbuild::New_Occurrence_Of(Integer, Loc)),
                   Decl_S);
    Atree::Set_Ekind(E, E_SIGNED_INTEGER_SUBTYPE);
    // After Build_Base_Type, this is the unconstrained copy, not Integer itself.
    Set_Etype(E, Base_Type(Integer));
    Set_Esize(E, Esize(Integer));
    // One bit less than Integer's size, since neither subtype has negative values: 32 gives 31.
    Set_RM_Size(E, Uintp::Subtract_Uint_Int(Esize(Integer), 1));
    Set_Size_Known_At_Compile_Time(E, true);
    Set_Integer_Bounds(E, Base_Type(Integer), Int(Low), Integer_High);
    Set_Is_Constrained(E, true);
    Set_Is_Frozen(E, true);
    Set_Is_Public(E, true);
  }

  // 10. Package ASCII and its constants, at Standard_Ascii_Location.
  Entity_Id Ascii = Standard_Entity[S_ASCII];
  List_Id Decl_A = Nlists::New_List();
  Nlists::Append(
      Make_Package_Declaration(Loc, Make_Package_Specification(Loc, Ascii, Decl_A, No_List)),
      Decl_S);
  Atree::Set_Ekind(Ascii, E_PACKAGE);
  Entity_Id Character = Standard_Entity[S_CHARACTER];
  Character_Code Code = 0;
  // This relies on S_NUL .. S_DEL being contiguous. Code advances with S and jumps over the gaps:
  // after the constant for 31, Code goes from 32 to 33, and after 38, from 39 to 58.
  for (int S = S_NUL; S <= S_DEL; S++) {
    Entity_Id E = Standard_Entity[S];
    Node_Id Value = Make_Character_Literal(Standard_Ascii_Location, No_Name, Code);
    Set_Etype(Value, Character);
    Set_Is_Static_Expression(Value, true);
    Node_Id Decl = Make_Object_Declaration(Standard_Ascii_Location, E, false, true,
                                           Make_Standard_Identifier(S_CHARACTER), Value, false);
    Atree::Set_Sloc(E, Standard_Ascii_Location);
    Atree::Set_Ekind(E, E_CONSTANT);
    Set_Not_Assigned(E, true);
    Set_Etype(E, Character);
    // These constants are reached only through ASCII; step 21 leaves them in that state.
    Set_Is_Immediately_Visible(E, false);
    Set_Is_Public(E, true);
    Append_Entity(E, Ascii);
    Nlists::Append(Decl, Decl_A);
    // The blank, the apostrophe to '9', '<' to '>' and the capital letters
    // have no constant.
    Code++;
    switch (Code) {
    case 32:
      Code = 33;
      break;
    case 39:
      Code = 58;
      break;
    case 60:
      Code = 63;
      break;
    case 65:
      Code = 91;
      break;
    default:
      break;
    }
  }

  // 11. The void type and the two access types.
  Standard_Void_Type = New_Standard_Entity();
  Set_Entity_Name(Standard_Void_Type, "_void_type");
  Atree::Set_Ekind(Standard_Void_Type, E_VOID);
  Set_Etype(Standard_Void_Type, Standard_Void_Type);
  Init_Esize(Standard_Void_Type, 0);
  Set_Scope(Standard_Void_Type, Standard_Standard());
  // Standard and ASCII are typed with the void type, so that type must exist before these two
  // lines.
  Set_Etype(Standard_Standard(), Standard_Void_Type);
  Set_Etype(Ascii, Standard_Void_Type);

  Standard_A_String = New_Standard_Entity();
  Set_Entity_Name(Standard_A_String, "access_string");
  Atree::Set_Ekind(Standard_A_String, E_ACCESS_TYPE);
  Set_Etype(Standard_A_String, Standard_A_String);
  Init_Esize(Standard_A_String,
             Debug::Debug_Flags['6'] ? Sizes::Pointer_Size : 2 * Sizes::Pointer_Size);
  Set_Directly_Designated_Type(Standard_A_String, Standard_Entity[S_STRING]);

  Standard_A_Char = New_Standard_Entity();
  Set_Entity_Name(Standard_A_Char, "access_character");
  Atree::Set_Ekind(Standard_A_Char, E_ACCESS_TYPE);
  Set_Etype(Standard_A_Char, Standard_A_Char);
  Init_Esize(Standard_A_Char, Sizes::Pointer_Size);
  Set_Directly_Designated_Type(Standard_A_Char, Character);

  // 12. The error type.
  Any_Type = New_Internal_Type("any type");
  // Any_Type must exist before Create_Operators, which types every formal with it, and before
  // Any_Id below.
  Build_Signed_Integer_Type(Any_Type, Sizes::Integer_Size);

  // 13. The placeholder entity and the class types.
  Any_Id = New_Standard_Entity();
  Set_Entity_Name(Any_Id, "any id");
  Set_Scope(Any_Id, Standard_Standard());
  Atree::Set_Ekind(Any_Id, E_VARIABLE);
  Set_Etype(Any_Id, Any_Type);
  Init_Esize(Any_Id, 0);

  Entity_Id Long_Long_Integer = Standard_Entity[S_LONG_LONG_INTEGER];
  Uint Long_Long_Size = Esize(Long_Long_Integer);

  Any_Access = New_Class_Type("an access type", E_ACCESS_TYPE);
  Init_Esize(Any_Access, Sizes::Pointer_Size);

  Any_Array = New_Class_Type("an array type", E_STRING_TYPE);
  Init_Esize(Any_Array, 0);

  Any_Boolean = New_Class_Type("a boolean type", E_ENUMERATION_TYPE);
  Set_Etype(Any_Boolean, Boolean);
  Set_Sizes(Any_Boolean, Int(1));
  // Any_Boolean and Boolean share the same range node; Any_Character below shares Character's
  // range in the same way.
  Set_Scalar_Range(Any_Boolean, Scalar_Range(Boolean));

  Any_Character = New_Class_Type("a character type", E_ENUMERATION_TYPE);
  Set_Is_Character_Type(Any_Character, true);
  Set_Sizes(Any_Character, Int(Sizes::Character_Size));
  Set_Scalar_Range(Any_Character, Scalar_Range(Character));
  Set_Component_Type(Any_Array, Any_Character);

  Any_Composite = New_Class_Type("a composite type", E_ARRAY_TYPE);
  Set_Component_Type(Any_Composite, Integer);
  Set_Component_Size(Any_Composite, Uintp::Uint_0);
  Init_Esize(Any_Composite, 0);

  Any_Discrete = New_Class_Type("a discrete type", E_SIGNED_INTEGER_TYPE);
  Set_Sizes(Any_Discrete, Int(Sizes::Integer_Size));

  Any_Fixed = New_Class_Type("a fixed-point type", E_ORDINARY_FIXED_POINT_TYPE);
  Set_Sizes(Any_Fixed, Int(32));

  Any_Integer = New_Class_Type("an integer type", E_SIGNED_INTEGER_TYPE);
  Set_Etype(Any_Integer, Long_Long_Integer);
  Set_Sizes(Any_Integer, Long_Long_Size);

  Any_Modular = New_Class_Type("a modular type", E_MODULAR_INTEGER_TYPE);
  Set_Etype(Any_Modular, Long_Long_Integer);
  Set_Sizes(Any_Modular, Long_Long_Size);

  Any_Numeric = New_Class_Type("a numeric type", E_SIGNED_INTEGER_TYPE);
  Set_Etype(Any_Numeric, Long_Long_Integer);
  Set_Sizes(Any_Numeric, Long_Long_Size);

  Any_Real = New_Class_Type("a real type", E_FLOATING_POINT_TYPE);
  Set_Etype(Any_Real, Standard_Entity[S_LONG_LONG_FLOAT]);
  // Only Esize is set; Any_Real gets no RM size.
  Set_Esize(Any_Real, Esize(Standard_Entity[S_LONG_LONG_FLOAT]));

  Any_Scalar = New_Class_Type("a scalar type", E_SIGNED_INTEGER_TYPE);
  Set_Sizes(Any_Scalar, Int(Sizes::Integer_Size));

  Any_String = New_Class_Type("a string type", E_STRING_TYPE);
  Set_Component_Type(Any_String, Any_Character);
  Init_Esize(Any_String, 0);
  {
    Node_Id Low = Make_Static_Integer_Literal(Uintp::Uint_0);
    Set_Etype(Low, Integer);
    // The index range of Any_String is 0 .. 2 ** Integer_Size.
    Node_Id High = Make_Static_Integer_Literal(Uintp::Power_Int_Int(2, Sizes::Integer_Size));
    Set_Etype(High, Integer);
    Node_Id Index = Make_Range(Loc, Low, High);
    Set_Etype(Index, Integer);
    Nlists::New_List_Of_1(Index);
    Set_First_Index(Any_String, Index);
  }

  // 14. The sized integer types and the universal types.
  const struct {
    Entity_Id *Variable;
    std::string_view Name;
    int32_t Size;
  } Sized_Integer_Types[] = {
      {&Standard_Integer_8, "integer_8", 8},
      {&Standard_Integer_16, "integer_16", 16},
      {&Standard_Integer_32, "integer_32", 32},
      {&Standard_Integer_64, "integer_64", 64},
      {&Universal_Integer, "universal_integer", Sizes::Long_Long_Integer_Size}};
  // Each type gets its own internal declaration and no separate base type, so each is its own
  // Etype.
  for (auto [Variable, Name, Size] : Sized_Integer_Types) {
    *Variable = New_Internal_Type(Name);
    Build_Signed_Integer_Type(*Variable, Size);
  }
  Universal_Real = New_Internal_Type("universal_real");
  // Universal_Real is assigned on the line above, before this call. Set_Float_Bounds recognises it
  // by comparing against that variable, so reversing the two lines would end in Internal_Error.
  Build_Float_Type(Universal_Real, Sizes::Long_Long_Float_Size, Sizes::Long_Long_Float_Digits);
  Universal_Fixed = New_Internal_Type("universal_fixed");
  Atree::Set_Ekind(Universal_Fixed, E_ORDINARY_FIXED_POINT_TYPE);
  Set_Etype(Universal_Fixed, Universal_Fixed);
  Set_Sizes(Universal_Fixed, Long_Long_Size);
  Set_Size_Known_At_Compile_Time(Universal_Fixed, true);

  // 15. Duration: a fixed-point type of delta 10 ** -9 over the range of a
  // 64-bit integer. Its own declaration, outside the list, carries the
  // definition; the declaration of step 3 stays in the list without one.
  {
    Entity_Id Duration = Standard_Entity[S_DURATION];
    // This reads the range built for Standard_Integer_64 in step 14, so step 14 must come first.
    Uint Lo = Intval(Low_Bound(Scalar_Range(Standard_Integer_64)));
    Uint Hi = Intval(High_Bound(Scalar_Range(Standard_Integer_64)));
    Ureal Delta = Urealp::From_Components(Uintp::Uint_1, Int(9), 10, false);
    // With Lo = -2 ** 63, the low bound is -9223372036.854775808 and the high bound is
    // 9223372036.854775807.
    Node_Id Low = Make_Real_Literal(Loc, Urealp::Multiply_Uint_Ureal(Lo, Delta));
    Node_Id High = Make_Real_Literal(Loc, Urealp::Multiply_Uint_Ureal(Hi, Delta));
    Node_Id Range = Make_Real_Range_Specification(Loc, Low, High);
    Make_Full_Type_Declaration(
        Loc, Duration, No_List,
        Make_Ordinary_Fixed_Point_Definition(Loc, Make_Real_Literal(Loc, Delta), Range));
    Atree::Set_Ekind(Duration, E_ORDINARY_FIXED_POINT_TYPE);
    Set_Etype(Duration, Duration);
    Set_Sizes(Duration, Int(64));
    Set_Delta_Value(Duration, Delta);
    Set_Small_Value(Duration, Delta);
    // The same range node serves as the type's scalar range and as the range in its definition.
    Set_Scalar_Range(Duration, Range);
    Atree::Set_Analyzed(Range, true);
    for (Node_Id Bound : {High, Low}) {
      Set_Etype(Bound, Duration);
      Set_Is_Static_Expression(Bound, true);
      // Each bound also records its integer count of smalls, the value from Standard_Integer_64.
      Set_Corresponding_Integer_Value(Bound, Bound == High ? Hi : Lo);
    }
    Set_Size_Known_At_Compile_Time(Duration, true);
  }

  // 16. The record type of exception occurrences.
  Standard_Exception_Type = New_Standard_Entity();
  Set_Entity_Name(Standard_Exception_Type, "exception");
  Atree::Set_Ekind(Standard_Exception_Type, E_RECORD_TYPE);
  Set_Etype(Standard_Exception_Type, Standard_Exception_Type);
  Set_Scope(Standard_Exception_Type, Standard_Standard());
  Set_Girder_Constraint(Standard_Exception_Type, No_Elist);
  Init_Esize(Standard_Exception_Type, 0);
  Set_Size_Known_At_Compile_Time(Standard_Exception_Type, true);
  Add_Component(Standard_Exception_Type, Boolean, "Handled_By_Others");
  Add_Component(Standard_Exception_Type, Character, "C1");
  Add_Component(Standard_Exception_Type, Character, "C2");
  Add_Component(Standard_Exception_Type, Character, "C3");
  Add_Component(Standard_Exception_Type, Standard_Entity[S_NATURAL], "Name_Length");
  Add_Component(Standard_Exception_Type, Standard_A_Char, "Full_Name");
  Add_Component(Standard_Exception_Type, Standard_A_Char, "Htable_Ptr");
  {
    List_Id Components = Nlists::New_List();
    // This walks the components in the order they were added above.
    for (Entity_Id C = First_Entity(Standard_Exception_Type); C != Empty; C = Next_Entity(C))
      Nlists::Append(Make_Component_Declaration(Loc, C, false,
                                                Tbuild::New_Occurrence_Of(Etype(C), Loc), Empty),
                     Components);
    Nlists::Append(
        Make_Full_Type_Declaration(
            Loc, Standard_Exception_Type, No_List,
            Make_Record_Definition(Loc, false, false, false,
                                   Make_Component_List(Loc, Components, Empty, false), false)),
        Decl_S);
  }

  // 17. The predefined exceptions; Numeric_Error renames Constraint_Error
  // but in Ada 83.
  Create_Predefined_Exception(S_CONSTRAINT_ERROR);
  Create_Predefined_Exception(S_PROGRAM_ERROR);
  Create_Predefined_Exception(S_STORAGE_ERROR);
  Create_Predefined_Exception(S_TASKING_ERROR);
  if (Options::Ada_83_Mode) {
    Create_Predefined_Exception(S_NUMERIC_ERROR);
  } else {
    Entity_Id Constraint_Error = Standard_Entity[S_CONSTRAINT_ERROR];
    Entity_Id Numeric_Error = Standard_Entity[S_NUMERIC_ERROR];
    Node_Id Name = Make_Identifier(Loc, Chars(Constraint_Error));
    // The name is linked to Constraint_Error directly rather than resolved by lookup.
    Set_Entity(Name, Constraint_Error);
    Nlists::Append(Make_Exception_Renaming_Declaration(Loc, Numeric_Error, Name), Decl_S);
    Atree::Set_Ekind(Numeric_Error, E_EXCEPTION);
    Set_Etype(Numeric_Error, Standard_Exception_Type);
    Set_Is_Public(Numeric_Error, true);
    Set_Renamed_Entity(Numeric_Error, Constraint_Error);
  }

  // 18. The internal exception of abort.
  Abort_Signal = New_Standard_Entity();
  Set_Chars(Abort_Signal, Snames::Name_uAbort_Signal);
  Atree::Set_Ekind(Abort_Signal, E_EXCEPTION);
  Set_Etype(Abort_Signal, Standard_Exception_Type);
  Set_Is_Public(Abort_Signal, true);
  // The declaration is made but not appended to Decl_S.
  Make_Exception_Declaration(Loc, Abort_Signal);

  // 19. The intrinsic shift and rotate operators: a name and a kind only.
  const std::pair<Entity_Id *, Name_Id> Intrinsic_Operators[] = {
      {&Standard_Op_Rotate_Left, Snames::Name_Rotate_Left},
      {&Standard_Op_Rotate_Right, Snames::Name_Rotate_Right},
      {&Standard_Op_Shift_Left, Snames::Name_Shift_Left},
      {&Standard_Op_Shift_Right, Snames::Name_Shift_Right},
      {&Standard_Op_Shift_Right_Arithmetic, Snames::Name_Shift_Right_Arithmetic}};
  for (auto [Variable, Name] : Intrinsic_Operators) {
    *Variable = New_Standard_Entity();
    Set_Chars(*Variable, Name);
    Atree::Set_Ekind(*Variable, E_OPERATOR);
  }

  // 20. The predefined operators.
  Create_Operators();

  // 21. Direct visibility: every entity of the table but the operators
  // becomes the current entity of its name; the entities declared
  // immediately in Standard (the operators among them) are immediately
  // visible. The ASCII constants keep their scope and stay invisible.
  for (int S = 0; S < Standard_Entity_Count; S++) {
    Entity_Id E = Standard_Entity[S];
    // Operators are skipped because Create_Operator has already made them current and chained
    // their homonyms; resetting Homonym here would cut the chain shared by the binary and unary
    // "+" and "-".
    if (Atree::Ekind(E) != E_OPERATOR) {
      Sem_Util::Set_Name_Current_Entity(Chars(E), E);
      Set_Homonym(E, Empty);
    }
    // This selects the table entries up to the last operator literal in enumeration order; the
    // ASCII constants lie beyond that literal.
    if (S <= S_OP_PLUS) {
      Set_Scope(E, Standard_Standard());
      Set_Is_Immediately_Visible(E, true);
    }
  }
  // This comes after the loop, which may otherwise set Standard's own scope.
  Set_Scope(Standard_Standard(), Empty);

  // 22. What belongs to Standard, and the size codes.
  Last_Standard_Node_Id = Atree::Last_Node_Id();
  Last_Standard_List_Id = Nlists::Last_List_Id();
  const int32_t Type_Sizes[] = {Sizes::Short_Short_Integer_Size,
                                Sizes::Short_Integer_Size,
                                Sizes::Integer_Size,
                                Sizes::Long_Integer_Size,
                                Sizes::Long_Long_Integer_Size,
                                Sizes::Short_Float_Size,
                                Sizes::Float_Size,
                                Sizes::Long_Float_Size,
                                Sizes::Long_Long_Float_Size,
                                Sizes::Pointer_Size};
  // The codes fill positions 1 through 10; position 0 is not written here. A 32-bit Integer_Size
  // puts '3' at position 3.
  for (int J = 0; J < 10; J++)
    Standard_Type_Sizes_String[J + 1] = Size_Code(Type_Sizes[J]);
}

} // namespace Cstand
