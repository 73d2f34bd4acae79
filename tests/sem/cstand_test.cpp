// Package Standard: its entities, sizes, bounds, operators, ASCII constants,
// declarations and visibility.
#include "sem/sem_util.h"
#include "standard_fixture.h"

#include "driver/output.h"
#include "driver/tree_io.h"
#include "tree/einfo.h"
#include "tree/sinfo.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace Standard_Test;
using namespace Standard_Entities;
using Einfo::Esize;
using Einfo::RM_Size;
using Sinfo::Chars;
using Sinfo::Etype;

// Get_Name_String fills the shared name buffer, so its text is copied into a std::string before
// any later name lookup can overwrite it.
std::string Text_Of(Name_Id N) {
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

int32_t Int_Of(Uint U) { return Uintp::To_Int(U); }

// Reads the slot for S in the Standard_Entity table, which Create_Standard fills; the fixture's
// SetUp runs that build first, so every test starts with a complete Standard.
Entity_Id Std(Standard_Entity_Type S) { return Standard_Entity[S]; }

struct Cstand_Test : Fresh_Run {
  // The base SetUp must come first, because Create_Standard builds its nodes on the fresh state it
  // leaves; tests that need another build call New_Main_File before calling Create_Standard again.
  void SetUp() override {
    Fresh_Run::SetUp();
    Cstand::Create_Standard();
  }
};

TEST_F(Cstand_Test, EveryTableEntityIsNamedAfterItsLiteral) {
  const struct {
    Standard_Entity_Type S;
    const char *Name;
    Entity_Kind Kind;
  } Cases[] = {
      {S_STANDARD, "standard", E_PACKAGE},
      {S_ASCII, "ascii", E_PACKAGE},
      {S_BOOLEAN, "boolean", E_ENUMERATION_TYPE},
      {S_WIDE_STRING, "wide_string", E_STRING_TYPE},
      {S_DURATION, "duration", E_ORDINARY_FIXED_POINT_TYPE},
      {S_INTEGER, "integer", E_SIGNED_INTEGER_SUBTYPE},
      {S_LONG_LONG_FLOAT, "long_long_float", E_FLOATING_POINT_TYPE},
      {S_FALSE, "false", E_ENUMERATION_LITERAL},
      {S_POSITIVE, "positive", E_SIGNED_INTEGER_SUBTYPE},
      {S_TASKING_ERROR, "tasking_error", E_EXCEPTION},
      {S_NUMERIC_ERROR, "numeric_error", E_EXCEPTION},
      {S_NUL, "nul", E_CONSTANT},
      {S_AT_SIGN, "at_sign", E_CONSTANT},
      {S_LC_A, "lc_a", E_CONSTANT},
      {S_DEL, "del", E_CONSTANT},
  };
  // SCOPED_TRACE tags each failure with the literal name, so a bad row in the table shows which
  // entity it was.
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(Text_Of(Chars(Std(C.S))), C.Name);
    EXPECT_EQ(Atree::Ekind(Std(C.S)), C.Kind);
  }
}

TEST_F(Cstand_Test, SizesComeFromTheTargetParameters) {
  const struct {
    Entity_Id *Type;
    // The -1 marker only skips the RM_Size check in the loop below; it is never compared against a
    // real size.
    int32_t Esize, RM_Size; // RM_Size -1: not set
  } Cases[] = {
      {&Standard_Entity[S_BOOLEAN], 8, 1},
      {&Standard_Entity[S_CHARACTER], 8, 8},
      {&Standard_Entity[S_WIDE_CHARACTER], 16, 16},
      {&Standard_Entity[S_SHORT_SHORT_INTEGER], 8, 8},
      {&Standard_Entity[S_SHORT_INTEGER], 16, 16},
      {&Standard_Entity[S_INTEGER], 32, 32},
      {&Standard_Entity[S_LONG_INTEGER], 32, 32},
      {&Standard_Entity[S_LONG_LONG_INTEGER], 64, 64},
      {&Standard_Entity[S_NATURAL], 32, 31},
      {&Standard_Entity[S_POSITIVE], 32, 31},
      {&Standard_Entity[S_DURATION], 64, 64},
      {&Standard_Entity[S_SHORT_FLOAT], 32, -1},
      {&Standard_Entity[S_FLOAT], 32, -1},
      {&Standard_Entity[S_LONG_FLOAT], 64, -1},
      {&Standard_Entity[S_LONG_LONG_FLOAT], 96, -1},
      {&Standard_Entity[S_STRING], 0, -1},
      {&Standard_A_Char, 32, -1},
      {&Standard_A_String, 64, -1},
      {&Universal_Integer, 64, 64},
      {&Universal_Real, 96, -1},
      {&Universal_Fixed, 64, 64},
      {&Standard_Integer_8, 8, 8},
      {&Standard_Integer_64, 64, 64},
      {&Any_Type, 32, 32},
  };
  // The type is traced by its own Chars, so rows for internal types such as Any_Type show their
  // internal names.
  for (const auto &C : Cases) {
    SCOPED_TRACE(Text_Of(Chars(*C.Type)));
    EXPECT_EQ(Int_Of(Esize(*C.Type)), C.Esize);
    // Only rows with RM_Size at zero or above are checked; for example Boolean expects Esize 8 but
    // RM_Size 1, and Natural expects 32 against 31, so the two sizes are checked apart.
    if (C.RM_Size >= 0) {
      EXPECT_EQ(Int_Of(RM_Size(*C.Type)), C.RM_Size);
    }
  }
  const struct {
    Standard_Entity_Type S;
    int32_t Digits;
  } Float_Digits[] = {
      {S_SHORT_FLOAT, 6}, {S_FLOAT, 6}, {S_LONG_FLOAT, 15}, {S_LONG_LONG_FLOAT, 18}};
  for (const auto &F : Float_Digits)
    EXPECT_EQ(Int_Of(Einfo::Digits_Value(Std(F.S))), F.Digits);
  EXPECT_EQ(Int_Of(Einfo::Digits_Value(Universal_Real)), 18);
  EXPECT_EQ(Int_Of(Einfo::Component_Size(Std(S_STRING))), 8);
  EXPECT_EQ(Int_Of(Einfo::Component_Size(Std(S_WIDE_STRING))), 16);

  // The string is read from index 1 for Standard_Type_Sizes_Length characters; each non-blank
  // character is a size code as in the SizeCodes test below, so '1' stands for 8 bits and '3' for
  // 32.
  std::string Codes(&Standard_Type_Sizes_String[1], Standard_Type_Sizes_Length);
  EXPECT_EQ(Codes, "1233433463      ");
}

TEST_F(Cstand_Test, SizeCodes) {
  // Sizes with no code of their own, here 96, 0 and 1, all fall back to '6', the same code as 128
  // would not give.
  const std::pair<int32_t, char> Cases[] = {{8, '1'},   {16, '2'}, {32, '3'}, {64, '4'},
                                            {128, '5'}, {96, '6'}, {0, '6'},  {1, '6'}};
  for (auto [Size, Code] : Cases)
    EXPECT_EQ(Cstand::Size_Code(Size), Code) << Size;
}

TEST_F(Cstand_Test, AccessToStringIsOnePointerUnderDebugFlag6) {
  // Debug flag 6 changes the layout of access types, so Standard is rebuilt after it is set:
  // Standard_A_String drops from the 64 bits of the default build to 32, the same as
  // Standard_A_Char.
  Debug_Flag Six('6');
  New_Main_File();
  Cstand::Create_Standard();
  EXPECT_EQ(Int_Of(Esize(Standard_A_String)), 32);
  EXPECT_EQ(Int_Of(Esize(Standard_A_Char)), 32);
}

// The bounds of a scalar range as universal integers.
std::pair<Uint, Uint> Bounds(Entity_Id T) {
  // Intval holds only for integer-literal bounds, so Bounds is used only on integer types; the
  // float and fixed tests read Realval instead.
  Node_Id R = Einfo::Scalar_Range(T);
  return {Sinfo::Intval(Sinfo::Low_Bound(R)), Sinfo::Intval(Sinfo::High_Bound(R))};
}

TEST_F(Cstand_Test, IntegerTypesAreFirstSubtypesOfNamesakeBaseTypes) {
  const struct {
    Standard_Entity_Type S;
    int32_t Size;
  } Cases[] = {{S_SHORT_SHORT_INTEGER, 8},
               {S_SHORT_INTEGER, 16},
               {S_INTEGER, 32},
               {S_LONG_INTEGER, 32},
               {S_LONG_LONG_INTEGER, 64}};
  std::vector<Entity_Id> Chain;
  // Collects Standard's own entity chain in order; the base types are expected to lead it, so
  // Chain[J] is compared with the J-th row.
  for (Entity_Id E = Einfo::First_Entity(Std(S_STANDARD)); E != Empty; E = Sinfo::Next_Entity(E))
    Chain.push_back(E);
  // Guards the Chain[J] indexing below, which reaches index 4 for the five rows.
  ASSERT_GE(Chain.size(), 5u);
  for (size_t J = 0; J < std::size(Cases); J++) {
    Entity_Id Named = Std(Cases[J].S);
    // The named type is a first subtype, and its Etype is the anonymous base type that bears the
    // same name.
    Entity_Id Base = Etype(Named);
    SCOPED_TRACE(Text_Of(Chars(Named)));
    EXPECT_NE(Base, Named);
    EXPECT_EQ(Base, Chain[J]); // the base types lead Standard's chain, in this order
    EXPECT_EQ(Chars(Base), Chars(Named));
    EXPECT_EQ(Atree::Ekind(Base), E_SIGNED_INTEGER_TYPE);
    // A base type is its own Etype, which ends the Etype walk.
    EXPECT_EQ(Etype(Base), Base);
    EXPECT_TRUE(Einfo::Is_Constrained(Named));
    EXPECT_FALSE(Einfo::Is_Constrained(Base));
    auto [Low, High] = Bounds(Named);
    // Half is 2 ** (Size - 1); for Size 8 it is 128, so the expected range is -128 .. 127, and for
    // Size 32 it is -2147483648 .. 2147483647.
    Uint Half = Uintp::Power_Int_Int(2, Cases[J].Size - 1);
    EXPECT_TRUE(Uintp::Eq(Low, Uintp::Negate(Half)));
    EXPECT_TRUE(Uintp::Eq(High, Uintp::Subtract_Uint_Int(Half, 1)));
    Node_Id Range = Einfo::Scalar_Range(Named);
    // The subtype and its base share one range node, so a change to one range is seen by both.
    EXPECT_EQ(Einfo::Scalar_Range(Base), Range);
    EXPECT_EQ(Etype(Sinfo::Low_Bound(Range)), Base);
    EXPECT_EQ(Etype(Sinfo::High_Bound(Range)), Base);
    EXPECT_TRUE(Sinfo::Is_Static_Expression(Sinfo::High_Bound(Range)));
    // The type definition in the declaration holds its own literals.
    Node_Id Definition = Sinfo::Type_Definition(Atree::Parent(Named));
    // The declaration's type definition is a separate node from the shared range, so its high
    // bound is compared by value and not by identity.
    ASSERT_EQ(Atree::Kind(Definition), N_SIGNED_INTEGER_TYPE_DEFINITION);
    EXPECT_TRUE(Uintp::Eq(Sinfo::Intval(Sinfo::High_Bound(Definition)), High));
  }
}

TEST_F(Cstand_Test, NaturalAndPositiveAreSubtypesOfInteger) {
  Entity_Id Integer = Std(S_INTEGER);
  // Natural starts at 0 and Positive at 1; both end at Integer's high bound.
  for (auto [S, Low] : {std::pair{S_NATURAL, 0}, std::pair{S_POSITIVE, 1}}) {
    Entity_Id E = Std(S);
    SCOPED_TRACE(Text_Of(Chars(E)));
    // Both subtypes have the same base as Integer, and not Integer itself, as their Etype.
    EXPECT_EQ(Etype(E), Etype(Integer));
    auto [L, H] = Bounds(E);
    EXPECT_EQ(Int_Of(L), Low);
    EXPECT_TRUE(Uintp::Eq(H, Bounds(Integer).second));
    EXPECT_EQ(Etype(Einfo::Scalar_Range(E)), Etype(Integer));
    Node_Id Decl = Atree::Parent(E);
    ASSERT_EQ(Atree::Kind(Decl), N_SUBTYPE_DECLARATION);
    // The subtype indication is a mark that names Integer, and its Etype is set to Integer as
    // well.
    Node_Id Mark = Sinfo::Subtype_Indication(Decl);
    EXPECT_EQ(Sinfo::Entity(Mark), Integer);
    EXPECT_EQ(Etype(Mark), Integer);
  }
}

TEST_F(Cstand_Test, BooleanAndTheCharacterTypes) {
  Entity_Id Boolean = Std(S_BOOLEAN);
  // The literals chain runs False then True, with False at position and representation 0 and True
  // at position 1.
  EXPECT_EQ(Einfo::First_Literal(Boolean), Std(S_FALSE));
  EXPECT_EQ(Einfo::Next_Literal(Std(S_FALSE)), Std(S_TRUE));
  EXPECT_EQ(Int_Of(Einfo::Enumeration_Pos(Std(S_TRUE))), 1);
  EXPECT_EQ(Int_Of(Einfo::Enumeration_Rep(Std(S_FALSE))), 0);
  Node_Id Range = Einfo::Scalar_Range(Boolean);
  EXPECT_EQ(Sinfo::Entity(Sinfo::Low_Bound(Range)), Std(S_FALSE));
  EXPECT_EQ(Sinfo::Entity(Sinfo::High_Bound(Range)), Std(S_TRUE));
  // The range node's parent is the Boolean entity itself rather than a declaration.
  EXPECT_EQ(Atree::Parent(Range), Boolean);

  // The characters have no literal entities: a range of codes only.
  for (auto [S, Last] : {std::pair{S_CHARACTER, 255}, std::pair{S_WIDE_CHARACTER, 65535}}) {
    Entity_Id E = Std(S);
    // Character types get a code range only: their definition has no literal list, and the high
    // bound, 255 or 65535, is a character literal with no name and no entity.
    EXPECT_TRUE(Einfo::Is_Character_Type(E));
    EXPECT_EQ(Sinfo::Literals(Sinfo::Type_Definition(Atree::Parent(E))), No_List);
    Node_Id R = Einfo::Scalar_Range(E);
    EXPECT_EQ(Sinfo::Char_Literal_Value(Sinfo::Low_Bound(R)), 0);
    EXPECT_EQ(Sinfo::Char_Literal_Value(Sinfo::High_Bound(R)), Last);
    EXPECT_EQ(Chars(Sinfo::High_Bound(R)), No_Name);
    EXPECT_EQ(Sinfo::Entity(Sinfo::High_Bound(R)), Empty);
  }

  // String: an unconstrained array of Character indexed by Positive.
  Entity_Id String = Std(S_STRING);
  EXPECT_EQ(Einfo::Component_Type(String), Std(S_CHARACTER));
  Node_Id Index = Einfo::First_Index(String);
  // The index of String is a mark that names Positive.
  EXPECT_EQ(Sinfo::Entity(Index), Std(S_POSITIVE));
  Node_Id Definition = Sinfo::Type_Definition(Atree::Parent(String));
  // The first subtype mark in the array definition is the same node that First_Index returns, not
  // a copy.
  EXPECT_EQ(Nlists::First(Sinfo::Subtype_Marks(Definition)), Index);
  EXPECT_EQ(Chars(Sinfo::Subtype_Indication(Definition)), Chars(Std(S_CHARACTER)));
}

TEST_F(Cstand_Test, FloatBoundsAreTheLargestValuesOfEachPrecision) {
  // (1 - 16 ** -Digits) * 16 ** Exponent, exactly.
  auto Largest = [](int32_t Hex_Digits, const char *Mantissa_Hex, int32_t Exponent) {
    // Builds the mantissa from its hex text digit by digit; "FFFFFF" gives 16 ** 6 - 1.
    Uint Mantissa = Uintp::Uint_0;
    for (const char *P = Mantissa_Hex; *P; P++)
      Mantissa = Uintp::Add_Uint_Int(Uintp::Multiply_Uint_Int(Mantissa, 16),
                                     *P <= '9' ? *P - '0' : *P - 'A' + 10);
    // The value is Mantissa / 16 ** (Hex_Digits - Exponent); for Largest(6, "FFFFFF", 32) that is
    // (16 ** 6 - 1) * 16 ** 26, which is (1 - 16 ** -6) * 16 ** 32.
    return Urealp::From_Components(Mantissa, Uintp::From_Int(Hex_Digits - Exponent), 16);
  };
  const struct {
    Entity_Id *Type;
    Ureal High;
  } Cases[] = {
      {&Standard_Entity[S_SHORT_FLOAT], Largest(6, "FFFFFF", 32)},
      {&Standard_Entity[S_FLOAT], Largest(6, "FFFFFF", 32)},
      {&Standard_Entity[S_LONG_FLOAT], Largest(14, "FFFFFFFFFFFFF8", 256)},
      {&Standard_Entity[S_LONG_LONG_FLOAT], Largest(16, "FFFFFFFFFFFFFFFF", 4096)},
      {&Universal_Real, Largest(16, "FFFFFFFFFFFFFFFF", 4096)},
  };
  // The expected value is built once per type, and the low bound must be its exact negation.
  for (const auto &C : Cases) {
    SCOPED_TRACE(Text_Of(Chars(*C.Type)));
    Node_Id R = Einfo::Scalar_Range(*C.Type);
    Node_Id Low = Sinfo::Low_Bound(R), High = Sinfo::High_Bound(R);
    EXPECT_TRUE(Urealp::Eq(Sinfo::Realval(High), C.High));
    EXPECT_TRUE(Urealp::Eq(Sinfo::Realval(Low), Urealp::Negate(C.High)));
    // Both bounds are static expressions typed by the float type itself and placed at
    // Standard_Location.
    for (Node_Id B : {Low, High}) {
      EXPECT_EQ(Atree::Sloc(B), Standard_Location);
      EXPECT_EQ(Etype(B), *C.Type);
      EXPECT_TRUE(Sinfo::Is_Static_Expression(B));
    }
  }
}

TEST_F(Cstand_Test, DurationHasItsOwnDeclarationWithDeltaAndRange) {
  Entity_Id Duration = Std(S_DURATION);
  // Nano is 1 / 10 ** 9; Duration's delta and small are both this value.
  Ureal Nano = Urealp::From_Components(Uintp::Uint_1, Uintp::From_Int(9), 10);
  EXPECT_TRUE(Urealp::Eq(Einfo::Delta_Value(Duration), Nano));
  EXPECT_TRUE(Urealp::Eq(Einfo::Small_Value(Duration), Nano));

  Node_Id Range = Einfo::Scalar_Range(Duration);
  // The range must already be analyzed; it is a real range whose bounds carry both a real value
  // and the matching integer count of smalls.
  ASSERT_EQ(Atree::Kind(Range), N_REAL_RANGE_SPECIFICATION);
  EXPECT_TRUE(Atree::Analyzed(Range));
  // The counts span a 64-bit signed range, -2 ** 63 .. 2 ** 63 - 1, so each real bound is that
  // count times Nano.
  Uint Two_63 = Uintp::Power_Int_Int(2, 63);
  Uint Lo = Uintp::Negate(Two_63), Hi = Uintp::Subtract_Uint_Int(Two_63, 1);
  Node_Id Low = Sinfo::Low_Bound(Range), High = Sinfo::High_Bound(Range);
  EXPECT_TRUE(Urealp::Eq(Sinfo::Realval(Low), Urealp::Multiply_Uint_Ureal(Lo, Nano)));
  EXPECT_TRUE(Urealp::Eq(Sinfo::Realval(High), Urealp::Multiply_Uint_Ureal(Hi, Nano)));
  EXPECT_TRUE(Uintp::Eq(Sinfo::Corresponding_Integer_Value(Low), Lo));
  EXPECT_TRUE(Uintp::Eq(Sinfo::Corresponding_Integer_Value(High), Hi));
  EXPECT_EQ(Etype(High), Duration);

  // Duration's parent declaration carries the definition; the declaration
  // in Standard's list has none.
  Node_Id Own = Atree::Parent(Duration);
  // The declaration reached through the entity's parent is not a list member; it is a separate
  // node that holds the fixed-point definition.
  EXPECT_FALSE(Nlists::Is_List_Member(Own));
  Node_Id Definition = Sinfo::Type_Definition(Own);
  ASSERT_EQ(Atree::Kind(Definition), N_ORDINARY_FIXED_POINT_DEFINITION);
  EXPECT_EQ(Sinfo::Real_Range_Specification(Definition), Range);
  bool Listed = false;
  List_Id Decls = Sinfo::Visible_Declarations(Sinfo::Specification(Standard_Package_Node));
  // Searches Standard's visible declarations for the one defining Duration; that one must exist
  // and must have no type definition.
  for (Node_Id D = Nlists::First(Decls); D != Empty; D = Nlists::Next(D))
    if (Atree::Kind(D) == N_FULL_TYPE_DECLARATION && Sinfo::Defining_Identifier(D) == Duration) {
      Listed = true;
      EXPECT_EQ(Sinfo::Type_Definition(D), Empty);
    }
  EXPECT_TRUE(Listed);
}

TEST_F(Cstand_Test, AsciiConstants) {
  const std::pair<Standard_Entity_Type, Character_Code> Cases[] = {
      {S_NUL, 0},        {S_US, 31},    {S_EXCLAM, 33},   {S_AMPERSAND, 38}, {S_COLON, 58},
      {S_SEMICOLON, 59}, {S_QUERY, 63}, {S_AT_SIGN, 64},  {S_L_BRACKET, 91}, {S_GRAVE, 96},
      {S_LC_A, 97},      {S_LC_Z, 122}, {S_L_BRACE, 123}, {S_TILDE, 126},    {S_DEL, 127}};
  // Each ASCII constant's value is read from the character literal that initializes it in its
  // object declaration.
  auto Value_Of = [](Entity_Id E) {
    return Sinfo::Char_Literal_Value(Sinfo::Expression(Atree::Parent(E)));
  };
  // Standard_Entity_Images names the table slot in a failure message.
  for (auto [S, Code] : Cases)
    EXPECT_EQ(Value_Of(Std(S)), Code) << Standard_Entity_Images[S];

  // Codes with a graphic name of their own have no constant.
  std::set<Character_Code> Codes;
  Entity_Id Ascii = Std(S_ASCII);
  int Count = 0;
  // Walks all the entities of package ASCII, checking that each is a Character constant scoped to
  // ASCII, not immediately visible, yet current under its own name.
  for (Entity_Id E = Einfo::First_Entity(Ascii); E != Empty; E = Sinfo::Next_Entity(E)) {
    Count++;
    Codes.insert(Value_Of(E));
    EXPECT_EQ(Atree::Ekind(E), E_CONSTANT);
    EXPECT_EQ(Sinfo::Scope(E), Ascii);
    EXPECT_EQ(Etype(E), Std(S_CHARACTER));
    EXPECT_EQ(Atree::Sloc(E), Standard_Ascii_Location);
    EXPECT_EQ(Atree::Sloc(Atree::Parent(E)), Standard_Ascii_Location);
    EXPECT_TRUE(Sinfo::Constant_Present(Atree::Parent(E)));
    EXPECT_FALSE(Einfo::Is_Immediately_Visible(E));
    EXPECT_TRUE(Einfo::Not_Assigned(E));
    EXPECT_EQ(Sem_Util::Name_Current_Entity(Chars(E)), E);
  }
  // The count pins the number of constants, so an added or dropped one fails here even when every
  // per-entity check passes.
  EXPECT_EQ(Count, 79);
  // These codes have a graphic name of their own, such as space, the digits and the capital
  // letters, so no constant may hold them.
  for (Character_Code Missing : {32, 39, 48, 57, 60, 62, 65, 90})
    EXPECT_EQ(Codes.count(Missing), 0u) << Missing;
  // The ASCII package entity is typed with Standard_Void_Type.
  EXPECT_EQ(Etype(Ascii), Standard_Void_Type);
}

TEST_F(Cstand_Test, OperatorsChainUnderTheirOperatorNames) {
  const std::vector<std::pair<const char *, std::vector<Standard_Entity_Type>>> Chains = {
      {"Oadd", {S_OP_PLUS, S_OP_ADD}},
      {"Osubtract", {S_OP_MINUS, S_OP_SUBTRACT}},
      {"Oconcat", {S_OP_CONCATW, S_OP_CONCAT}},
      {"Onot", {S_OP_NOT}},
      {"Oeq", {S_OP_EQ}},
  };
  for (const auto &[Name_Text, Expected] : Chains) {
    SCOPED_TRACE(Name_Text);
    std::vector<Standard_Entity_Type> Seen;
    // Walks the homonym chain from the current entity of the operator name and maps each entity
    // back to its table slot by scanning S_OP_ADD .. S_OP_PLUS; chain entries outside the table
    // are skipped.
    for (Entity_Id E = Sem_Util::Name_Current_Entity(Name(Name_Text)); E != Empty;
         E = Sinfo::Homonym(E))
      for (int S = S_OP_ADD; S <= S_OP_PLUS; S++)
        if (Std(static_cast<Standard_Entity_Type>(S)) == E)
          Seen.push_back(static_cast<Standard_Entity_Type>(S));
    // The order is the chain's own, current entity first; for example under "Oadd" the unary plus
    // comes before the binary add.
    EXPECT_EQ(Seen, Expected);
  }
  // The literal names given to the table entities first are never current.
  for (const char *Unused : {"op_add", "op_plus", "op_concatw"})
    EXPECT_EQ(Sem_Util::Name_Current_Entity(Name(Unused)), Empty) << Unused;
}

TEST_F(Cstand_Test, OperatorResultsAndFormals) {
  const struct {
    Standard_Entity_Type S;
    Entity_Id *Result;
    int Formals;
    Entity_Id Formal_Type; // Empty: Any_Type
  } Cases[] = {
      {S_OP_ADD, &Universal_Integer, 2, Empty},
      {S_OP_AND, &Standard_Entity[S_BOOLEAN], 2, Empty},
      {S_OP_CONCAT, &Standard_Entity[S_STRING], 2, Std(S_STRING)},
      {S_OP_CONCATW, &Standard_Entity[S_WIDE_STRING], 2, Std(S_WIDE_STRING)},
      {S_OP_EXPON, &Universal_Integer, 2, Empty},
      {S_OP_LT, &Standard_Entity[S_BOOLEAN], 2, Empty},
      {S_OP_XOR, &Standard_Entity[S_BOOLEAN], 2, Empty},
      {S_OP_ABS, &Universal_Integer, 1, Empty},
      {S_OP_MINUS, &Universal_Integer, 1, Empty},
      {S_OP_NOT, &Standard_Entity[S_BOOLEAN], 1, Empty},
  };
  // Each operator is an intrinsic, immediately visible, not frozen and not public entity scoped to
  // Standard, with in parameters as its formals.
  for (const auto &C : Cases) {
    Entity_Id Op = Std(C.S);
    SCOPED_TRACE(Standard_Entity_Images[C.S]);
    EXPECT_EQ(Atree::Ekind(Op), E_OPERATOR);
    EXPECT_EQ(Etype(Op), *C.Result);
    EXPECT_EQ(Atree::Convention(Op), Snames::CONVENTION_INTRINSIC);
    EXPECT_TRUE(Einfo::Is_Intrinsic_Subprogram(Op));
    EXPECT_TRUE(Einfo::Is_Immediately_Visible(Op));
    EXPECT_FALSE(Einfo::Is_Frozen(Op));
    EXPECT_FALSE(Einfo::Is_Public(Op));
    EXPECT_EQ(Sinfo::Scope(Op), Std(S_STANDARD));
    std::vector<std::string> Names;
    for (Entity_Id F = Einfo::First_Entity(Op); F != Empty; F = Sinfo::Next_Entity(F)) {
      Names.push_back(Text_Of(Chars(F)));
      EXPECT_EQ(Atree::Ekind(F), E_IN_PARAMETER);
      // An Empty Formal_Type in the row stands for Any_Type; only the concatenations have formals
      // of their own string type.
      EXPECT_EQ(Etype(F), C.Formal_Type == Empty ? Any_Type : C.Formal_Type);
    }
    const std::vector<std::string> Two = {"left", "right"}, One = {"right"};
    // Binary operators name their formals left and right; unary ones have a single formal named
    // right.
    EXPECT_EQ(Names, C.Formals == 2 ? Two : One);
  }
  // The shift and rotate operators have a name and a kind only.
  EXPECT_EQ(Chars(Standard_Op_Shift_Right_Arithmetic), Snames::Name_Shift_Right_Arithmetic);
  EXPECT_EQ(Atree::Ekind(Standard_Op_Rotate_Left), E_OPERATOR);
  EXPECT_EQ(Etype(Standard_Op_Rotate_Left), Empty);
}

// The visible declarations of Standard, as kind and defined name.
std::vector<std::string> Declarations() {
  // Renders each visible declaration as its node kind image and the name it defines, in list
  // order.
  std::vector<std::string> Result;
  List_Id Decls = Sinfo::Visible_Declarations(Sinfo::Specification(Standard_Package_Node));
  for (Node_Id D = Nlists::First(Decls); D != Empty; D = Nlists::Next(D)) {
    // A package declaration keeps its name in its specification's Defining_Unit_Name; every other
    // kind here has a Defining_Identifier.
    Entity_Id E = Atree::Kind(D) == N_PACKAGE_DECLARATION
                      ? Sinfo::Defining_Unit_Name(Sinfo::Specification(D))
                      : Sinfo::Defining_Identifier(D);
    Result.push_back(std::string(Sinfo::Node_Kind_Image(Atree::Kind(D))) + " " + Text_Of(Chars(E)));
  }
  return Result;
}

// The list shared by both language modes; only the last declaration, for numeric_error, differs
// between them.
const std::vector<std::string> Declarations_Before_Exceptions = {
    "N_FULL_TYPE_DECLARATION boolean",
    "N_FULL_TYPE_DECLARATION character",
    "N_FULL_TYPE_DECLARATION wide_character",
    "N_FULL_TYPE_DECLARATION string",
    "N_FULL_TYPE_DECLARATION wide_string",
    "N_FULL_TYPE_DECLARATION duration",
    "N_FULL_TYPE_DECLARATION short_short_integer",
    "N_FULL_TYPE_DECLARATION short_integer",
    "N_FULL_TYPE_DECLARATION integer",
    "N_FULL_TYPE_DECLARATION long_integer",
    "N_FULL_TYPE_DECLARATION long_long_integer",
    "N_FULL_TYPE_DECLARATION short_float",
    "N_FULL_TYPE_DECLARATION float",
    "N_FULL_TYPE_DECLARATION long_float",
    "N_FULL_TYPE_DECLARATION long_long_float",
    "N_SUBTYPE_DECLARATION natural",
    "N_SUBTYPE_DECLARATION positive",
    "N_PACKAGE_DECLARATION ascii",
    "N_FULL_TYPE_DECLARATION exception",
    "N_EXCEPTION_DECLARATION constraint_error",
    "N_EXCEPTION_DECLARATION program_error",
    "N_EXCEPTION_DECLARATION storage_error",
    "N_EXCEPTION_DECLARATION tasking_error",
};

TEST_F(Cstand_Test, NumericErrorRenamesConstraintErrorInAda95) {
  // In the default Ada 95 mode numeric_error is a renaming of Constraint_Error, and it also has
  // the exception type as its Etype.
  std::vector<std::string> Expected = Declarations_Before_Exceptions;
  Expected.push_back("N_EXCEPTION_RENAMING_DECLARATION numeric_error");
  EXPECT_EQ(Declarations(), Expected);
  Entity_Id Numeric_Error = Std(S_NUMERIC_ERROR);
  EXPECT_EQ(Einfo::Renamed_Entity(Numeric_Error), Std(S_CONSTRAINT_ERROR));
  EXPECT_EQ(Etype(Numeric_Error), Standard_Exception_Type);
  // The renaming's name node refers to Constraint_Error as well as the entity's Renamed_Entity.
  EXPECT_EQ(Sinfo::Entity(Sinfo::Name(Atree::Parent(Numeric_Error))), Std(S_CONSTRAINT_ERROR));
}

TEST_F(Cstand_Test, NumericErrorIsDistinctInAda83) {
  // Both mode flags are switched before the rebuild, since Create_Standard reads them to choose
  // the numeric_error declaration.
  Options::Ada_83_Mode = true;
  Options::Ada_95_Mode = false;
  New_Main_File();
  Cstand::Create_Standard();
  std::vector<std::string> Expected = Declarations_Before_Exceptions;
  Expected.push_back("N_EXCEPTION_DECLARATION numeric_error");
  EXPECT_EQ(Declarations(), Expected);
  EXPECT_EQ(Einfo::Renamed_Entity(Std(S_NUMERIC_ERROR)), Empty);
}

TEST_F(Cstand_Test, ExceptionOccurrenceRecord) {
  EXPECT_EQ(Atree::Ekind(Standard_Exception_Type), E_RECORD_TYPE);
  const std::pair<const char *, Entity_Id> Expected[] = {{"handled_by_others", Std(S_BOOLEAN)},
                                                         {"c1", Std(S_CHARACTER)},
                                                         {"c2", Std(S_CHARACTER)},
                                                         {"c3", Std(S_CHARACTER)},
                                                         {"name_length", Std(S_NATURAL)},
                                                         {"full_name", Standard_A_Char},
                                                         {"htable_ptr", Standard_A_Char}};
  // Walks the component entities and the component declarations in lockstep; each declaration must
  // define the matching entity with a subtype mark for the expected type.
  Entity_Id C = Einfo::First_Entity(Standard_Exception_Type);
  Node_Id Decl = Nlists::First(Sinfo::Component_Items(
      Sinfo::Component_List(Sinfo::Type_Definition(Atree::Parent(Standard_Exception_Type)))));
  for (auto [Name_Text, Type] : Expected) {
    // ASSERT stops the loop rather than walking on from Empty if the record has fewer components
    // than expected.
    ASSERT_NE(C, Empty);
    EXPECT_EQ(Text_Of(Chars(C)), Name_Text);
    EXPECT_EQ(Etype(C), Type);
    EXPECT_EQ(Atree::Ekind(C), E_COMPONENT);
    // Each component is its own original record component.
    EXPECT_EQ(Einfo::Original_Record_Component(C), C);
    EXPECT_EQ(Sinfo::Defining_Identifier(Decl), C);
    EXPECT_EQ(Sinfo::Entity(Sinfo::Subtype_Indication(Decl)), Type);
    C = Sinfo::Next_Entity(C);
    Decl = Nlists::Next(Decl);
  }
  // Once all seven rows are matched, the chain must end, so an extra component fails here.
  EXPECT_EQ(C, Empty);
  // Abort_Signal is an exception declared with the exception record type and the internal name
  // Name_uAbort_Signal.
  EXPECT_EQ(Etype(Abort_Signal), Standard_Exception_Type);
  EXPECT_EQ(Chars(Abort_Signal), Snames::Name_uAbort_Signal);
  EXPECT_EQ(Atree::Kind(Atree::Parent(Abort_Signal)), N_EXCEPTION_DECLARATION);
}

TEST_F(Cstand_Test, InternalTypes) {
  Entity_Id Long_Long_Integer = Std(S_LONG_LONG_INTEGER);
  const struct {
    Entity_Id *Type;
    const char *Name;
    Entity_Kind Kind;
    // A null Etype_Of means the entity is expected to be its own Etype.
    Entity_Id *Etype_Of; // nullptr: itself
    int32_t Esize;
  } Cases[] = {
      {&Any_Type, "any type", E_SIGNED_INTEGER_TYPE, nullptr, 32},
      {&Any_Id, "any id", E_VARIABLE, &Any_Type, 0},
      {&Any_Access, "an access type", E_ACCESS_TYPE, nullptr, 32},
      {&Any_Array, "an array type", E_STRING_TYPE, nullptr, 0},
      {&Any_Boolean, "a boolean type", E_ENUMERATION_TYPE, &Standard_Entity[S_BOOLEAN], 1},
      {&Any_Character, "a character type", E_ENUMERATION_TYPE, nullptr, 8},
      {&Any_Composite, "a composite type", E_ARRAY_TYPE, nullptr, 0},
      {&Any_Discrete, "a discrete type", E_SIGNED_INTEGER_TYPE, nullptr, 32},
      {&Any_Fixed, "a fixed-point type", E_ORDINARY_FIXED_POINT_TYPE, nullptr, 32},
      {&Any_Integer, "an integer type", E_SIGNED_INTEGER_TYPE, &Long_Long_Integer, 64},
      {&Any_Modular, "a modular type", E_MODULAR_INTEGER_TYPE, &Long_Long_Integer, 64},
      {&Any_Numeric, "a numeric type", E_SIGNED_INTEGER_TYPE, &Long_Long_Integer, 64},
      {&Any_Real, "a real type", E_FLOATING_POINT_TYPE, &Standard_Entity[S_LONG_LONG_FLOAT], 96},
      {&Any_Scalar, "a scalar type", E_SIGNED_INTEGER_TYPE, nullptr, 32},
      {&Any_String, "a string type", E_STRING_TYPE, nullptr, 0},
      {&Standard_Void_Type, "_void_type", E_VOID, nullptr, 0},
      {&Universal_Integer, "universal_integer", E_SIGNED_INTEGER_TYPE, nullptr, 64},
      {&Universal_Fixed, "universal_fixed", E_ORDINARY_FIXED_POINT_TYPE, nullptr, 64},
      {&Standard_Integer_16, "integer_16", E_SIGNED_INTEGER_TYPE, nullptr, 16},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Name);
    Entity_Id E = *C.Type;
    EXPECT_EQ(Text_Of(Chars(E)), C.Name);
    EXPECT_EQ(Atree::Ekind(E), C.Kind);
    // For example Any_Integer has Long_Long_Integer as its Etype while Any_Type is its own.
    EXPECT_EQ(Etype(E), C.Etype_Of ? *C.Etype_Of : E);
    EXPECT_EQ(Int_Of(Esize(E)), C.Esize);
    EXPECT_EQ(Sinfo::Scope(E), Std(S_STANDARD));
    // Their names are not made visible.
    EXPECT_EQ(Sem_Util::Name_Current_Entity(Chars(E)), Empty);
  }
  EXPECT_EQ(Einfo::Component_Type(Any_Array), Any_Character);
  EXPECT_EQ(Einfo::Component_Type(Any_String), Any_Character);
  // Any_Boolean shares Boolean's range node rather than a copy.
  EXPECT_EQ(Einfo::Scalar_Range(Any_Boolean), Einfo::Scalar_Range(Std(S_BOOLEAN)));
  Node_Id Index = Einfo::First_Index(Any_String);
  // Any_String's index runs from 0 to 2 ** 32 and is a list member, unlike Duration's own
  // declaration.
  EXPECT_EQ(Int_Of(Sinfo::Intval(Sinfo::Low_Bound(Index))), 0);
  EXPECT_TRUE(Uintp::Eq(Sinfo::Intval(Sinfo::High_Bound(Index)), Uintp::Power_Int_Int(2, 32)));
  EXPECT_TRUE(Nlists::Is_List_Member(Index));
}

TEST_F(Cstand_Test, VisibilityOfTheTableEntities) {
  // Checks every slot of the table, which holds both the operators and the entities after
  // S_OP_PLUS.
  for (int S = 0; S < Standard_Entity_Count; S++) {
    Entity_Id E = Standard_Entity[S];
    SCOPED_TRACE(Standard_Entity_Images[S]);
    // Operators are current under their operator names and not their literal table names, so they
    // are skipped for the name check.
    bool Operator = S >= S_OP_ADD && S <= S_OP_PLUS;
    if (!Operator) {
      EXPECT_EQ(Sem_Util::Name_Current_Entity(Chars(E)), E);
    }
    // Only slots up to S_OP_PLUS are checked for visibility and scope; Standard itself has no
    // scope and every other one is scoped to Standard.
    if (S <= S_OP_PLUS) {
      EXPECT_TRUE(Einfo::Is_Immediately_Visible(E));
      EXPECT_EQ(Sinfo::Scope(E), S == S_STANDARD ? Empty : Std(S_STANDARD));
    }
  }
  // The entity chain of Standard: the five base types, then the operators.
  int Count = 0;
  for (Entity_Id E = Einfo::First_Entity(Std(S_STANDARD)); E != Empty; E = Sinfo::Next_Entity(E))
    Count++;
  // Five base integer types followed by the operators from S_OP_ADD to S_OP_PLUS; the last entity
  // must be S_OP_PLUS.
  EXPECT_EQ(Count, 5 + 22);
  EXPECT_EQ(Einfo::Last_Entity(Std(S_STANDARD)), Std(S_OP_PLUS));
}

TEST_F(Cstand_Test, EveryRebuildMakesNewEntities) {
  // Right after the first build, the recorded last node and list ids equal the tree's current last
  // ids, as nothing else has been allocated yet.
  Node_Id First_Last_Node = Last_Standard_Node_Id;
  EXPECT_EQ(First_Last_Node, Atree::Last_Node_Id());
  EXPECT_EQ(Last_Standard_List_Id, Nlists::Last_List_Id());
  New_Main_File();
  Cstand::Create_Standard();
  // Every entity of the second build has an id above the first build's last node, so none is
  // reused.
  for (int S = 0; S < Standard_Entity_Count; S++)
    EXPECT_GT(Standard_Entity[S], First_Last_Node) << Standard_Entity_Images[S];
  EXPECT_GT(Any_Type, First_Last_Node);
  // The operators chain afresh, without the entities of the first build.
  Entity_Id Plus = Sem_Util::Name_Current_Entity(Snames::Name_Op_Add);
  EXPECT_EQ(Plus, Std(S_OP_PLUS));
  // The chain holds only the two add entities of this build; the first build's entities are no
  // longer linked under the name.
  EXPECT_EQ(Sinfo::Homonym(Sinfo::Homonym(Plus)), Empty);
}

// The tree-file section: the table as one block of 508 bytes, then the 33
// variables in their order; reading it back restores them.
TEST_F(Cstand_Test, TreeFileSection) {
  // The tree section is written to a temporary file and then read back through the same
  // descriptor.
  std::FILE *File = std::tmpfile();
  ASSERT_NE(File, nullptr);
  int Fd = fileno(File);
  Tree_IO::Tree_Write_Initialize(Fd);
  Standard_Entities::Tree_Write();
  Tree_IO::Tree_Write_Terminate();
  Output::Set_Standard_Output();

  // The table is saved before any read or rebuild changes it, so both read paths can be compared
  // with the first build.
  Entity_Id Saved_Table[Standard_Entity_Count];
  std::copy(std::begin(Standard_Entity), std::end(Standard_Entity), Saved_Table);
  // The order of this list is the order in which Tree_Write is expected to write the variables.
  const std::vector<Node_Id> Expected = {Standard_Package_Node,
                                         Last_Standard_Node_Id,
                                         Last_Standard_List_Id,
                                         Standard_Void_Type,
                                         Standard_Exception_Type,
                                         Standard_A_String,
                                         Any_Id,
                                         Any_Type,
                                         Any_Access,
                                         Any_Array,
                                         Any_Boolean,
                                         Any_Character,
                                         Any_Composite,
                                         Any_Discrete,
                                         Any_Fixed,
                                         Any_Integer,
                                         Any_Numeric,
                                         Any_Real,
                                         Any_Scalar,
                                         Any_String,
                                         Universal_Integer,
                                         Universal_Real,
                                         Universal_Fixed,
                                         Standard_Integer_8,
                                         Standard_Integer_16,
                                         Standard_Integer_32,
                                         Standard_Integer_64,
                                         Abort_Signal,
                                         Standard_Op_Rotate_Left,
                                         Standard_Op_Rotate_Right,
                                         Standard_Op_Shift_Left,
                                         Standard_Op_Shift_Right,
                                         Standard_Op_Shift_Right_Arithmetic};

  // Read item by item.
  lseek(Fd, 0, SEEK_SET);
  // Reading by hand checks the layout: one raw block for the table, then one integer per variable.
  Tree_IO::Tree_Read_Initialize(Fd);
  Entity_Id Table[Standard_Entity_Count];
  // The block is read straight into an array of the table's type, so its byte length must match
  // the table exactly.
  Tree_IO::Tree_Read_Data(Table, 508);
  EXPECT_TRUE(std::equal(std::begin(Table), std::end(Table), Saved_Table));
  // J in the failure message gives the position in Expected that went wrong.
  for (size_t J = 0; J < Expected.size(); J++)
    EXPECT_EQ(Tree_IO::Tree_Read_Int(), Expected[J]) << J;
  Tree_IO::Tree_Read_Terminate();

  // Read back over another build.
  New_Main_File();
  Cstand::Create_Standard();
  // The descriptor is rewound to the start again, since the reads above left it at the end of the
  // section.
  lseek(Fd, 0, SEEK_SET);
  Tree_IO::Tree_Read_Initialize(Fd);
  // Reading after a rebuild must overwrite the new build's table and variables with the written
  // values.
  Standard_Entities::Tree_Read();
  Tree_IO::Tree_Read_Terminate();
  EXPECT_TRUE(std::equal(std::begin(Standard_Entity), std::end(Standard_Entity), Saved_Table));
  // Expected[7] is Any_Type and Expected[32] is Standard_Op_Shift_Right_Arithmetic, the first and
  // last variables checked after the read.
  EXPECT_EQ(Any_Type, Expected[7]);
  EXPECT_EQ(Standard_Op_Shift_Right_Arithmetic, Expected[32]);
  // Closing the FILE releases the temporary file along with its descriptor.
  std::fclose(File);
}

} // namespace
