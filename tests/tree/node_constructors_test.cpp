// The node constructors: every constructor against the layouts and stores of
// sinfo_test_data.h, then the operators' names and entities and the single
// constructors whose parameters are easy to get wrong.
#include "sinfo_expected.h"
#include "tree/node_constructors.h"
#include "tree/standard_entities.h"
#include "tree_fixture.h"

#include "names/namet.h"
#include "names/snames.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

using namespace Sinfo_Test;
using namespace Tree_Test;
namespace NC = Node_Constructors;
namespace SE = Standard_Entities;

namespace {

constexpr Source_Location Loc = 4242;

// Makes the argument of each parameter from the field that the parameter
// names, and remembers what it gave. Flags alternate between True and False
// and names and numbers differ from one parameter to the next, so that two
// arguments stored in each other's fields show.
struct Arguments {
  struct Given {
    std::string Field;
    int32_t Value;
  };
  std::vector<Given> All;
  std::map<std::string, Store> Stores = Read_Stores();

  struct Value {
    int32_t V;
    operator int32_t() const { return V; }
    operator bool() const { return V != 0; }
  };
  Value Arg(const char *Field) {
    const Store St = Stores.at(Field);
    int I = static_cast<int>(All.size());
    int32_t V = St.Class == St_Flag        ? (I % 2 == 0)
                : St.Class == St_Name      ? Error_Name + 100 + I
                : St.Class == St_Char_Code ? 'A' + I
                : St.Class == St_Uint      ? No_Uint + 1000 + I
                                           : Value_For(St.Class);
    All.push_back({Field, V});
    return {V};
  }
};

struct Constructor {
  const char *Name;
  std::function<Node_Id(Arguments &)> Call;
};
#define TEST_ARGUMENT(Field) , A.Arg(#Field)
const Constructor Constructors[] = {
#define NODE_CONSTRUCTOR(Kind, Name, ...)                                                          \
  {#Name, []([[maybe_unused]] Arguments &A) {                                                      \
     return NC::Make_##Name(Loc NODE_CONSTRUCTORS_MAP(TEST_ARGUMENT, __VA_ARGS__));                \
   }},
#include "tree/node_constructors.def"
};
#undef TEST_ARGUMENT

const Constructor &Constructor_Named(const std::string &Name) {
  for (const Constructor &C : Constructors)
    if (Name == C.Name) return C;
  throw std::out_of_range(Name);
}

// "Op_Shift_Left" -> "N_OP_SHIFT_LEFT".
std::string Kind_Image_Of(const std::string &Name) {
  std::string S = "N_";
  for (char C : Name)
    S += static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return S;
}

struct Node_Constructors_Test : Fresh_Tree {
  void SetUp() override {
    Fresh_Tree::SetUp();
    Namet::Initialize();
    Snames::Initialize();
  }
};

// Every kind but N_EMPTY and N_ERROR has its constructor, which makes a new
// node of that kind at Sloc (with extension slots for the defining kinds),
// stores each argument in the field that its parameter names (a syntactic
// child gets the node as parent, other nodes and lists keep none), and sets
// nothing else but an operator's Chars and Entity.
TEST_F(Node_Constructors_Test, EveryConstructor) {
  auto Layouts = Read_Layouts();
  std::set<std::string> Kinds_Made;
  for (const Constructor &C : Constructors) {
    SCOPED_TRACE(C.Name);
    Arguments A;
    Node_Id Last_Before = Atree::Last_Node_Id();
    Node_Id N = C.Call(A);
    const std::string Image = Kind_Image_Of(C.Name);
    Kinds_Made.insert(Image);
    ASSERT_STREQ(Sinfo::Node_Kind_Image(Atree::Kind(N)), Image.c_str());
    const Node_Kind K = Atree::Kind(N);
    EXPECT_GT(N, Last_Before);
    EXPECT_EQ(Atree::Sloc(N), Loc);
    EXPECT_EQ(Atree::Has_Extension(N), Sinfo::Entity_Node_Kinds.Contains(K));

    std::set<std::string> Set_Fields;
    for (const auto &[Field, V] : A.All) {
      Set_Fields.insert(Field);
      const Accessor &Acc = Accessor_Named(Field);
      const Store St = A.Stores.at(Field);
      if (Acc.Get_Flag) {
        EXPECT_EQ(Acc.Get_Flag(N), V != 0) << Field;
        continue;
      }
      EXPECT_EQ(Acc.Get(N), V) << Field;
      const bool Child = St.Class == St_Node_Child || St.Class == St_List_Child;
      if (Is_Node_Store(St.Class)) {
        EXPECT_EQ(Atree::Parent(V), Child ? N : Empty) << Field;
      } else if (Is_List_Store(St.Class)) {
        EXPECT_EQ(Nlists::Parent(V), Child ? N : Empty) << Field;
      }
    }
    if (Sinfo::Operator_Kinds.Contains(K)) Set_Fields.insert({"Chars", "Entity"});

    // Whatever the layout holds beyond the parameters is still zero; the
    // entity flags of a defining kind are all clear.
    for (const auto &[Field, S] : Layouts[K]) {
      if (Set_Fields.count(Field)) continue;
      if (S.Is_Flag) {
        EXPECT_FALSE(Raw_Flags[S.Number](N)) << Field;
      } else if (!(Sinfo::Operator_Kinds.Contains(K) && (Field == "Chars" || Field == "Entity"))) {
        EXPECT_EQ(Raw_Fields[S.Number](N), 0) << Field;
      }
    }
    for (int F = 1; F <= 5; F++) {
      bool Used = false;
      for (const auto &[Field, S] : Layouts[K])
        Used = Used || (!S.Is_Flag && S.Number == F);
      if (!Used) {
        EXPECT_EQ(Raw_Fields[F](N), 0) << "Field" << F;
      }
    }
    for (int F = 4; F <= 18; F++) {
      if (Sinfo::Entity_Node_Kinds.Contains(K)) {
        EXPECT_FALSE(Raw_Flags[F](N)) << "Flag" << F;
      }
    }
    EXPECT_FALSE(Atree::Analyzed(N));
  }
  EXPECT_EQ(Kinds_Made.size(), 203u);
  EXPECT_FALSE(Kinds_Made.count("N_EMPTY") || Kinds_Made.count("N_ERROR"));
}

// The 26 operators: their preset names, unary plus and minus sharing those of
// addition and subtraction, and their entities of package Standard, read at
// each call (Empty before package Standard exists).
TEST_F(Node_Constructors_Test, OperatorNamesAndEntities) {
  struct Case {
    const char *Constructor;
    const char *Chars;
    Entity_Id *Entity;
  } Cases[] = {
      {"Op_Add", "Oadd", &SE::Standard_Entity[SE::S_OP_ADD]},
      {"Op_And", "Oand", &SE::Standard_Entity[SE::S_OP_AND]},
      {"Op_Concat", "Oconcat", &SE::Standard_Entity[SE::S_OP_CONCAT]},
      {"Op_Divide", "Odivide", &SE::Standard_Entity[SE::S_OP_DIVIDE]},
      {"Op_Eq", "Oeq", &SE::Standard_Entity[SE::S_OP_EQ]},
      {"Op_Expon", "Oexpon", &SE::Standard_Entity[SE::S_OP_EXPON]},
      {"Op_Ge", "Oge", &SE::Standard_Entity[SE::S_OP_GE]},
      {"Op_Gt", "Ogt", &SE::Standard_Entity[SE::S_OP_GT]},
      {"Op_Le", "Ole", &SE::Standard_Entity[SE::S_OP_LE]},
      {"Op_Lt", "Olt", &SE::Standard_Entity[SE::S_OP_LT]},
      {"Op_Mod", "Omod", &SE::Standard_Entity[SE::S_OP_MOD]},
      {"Op_Multiply", "Omultiply", &SE::Standard_Entity[SE::S_OP_MULTIPLY]},
      {"Op_Ne", "One", &SE::Standard_Entity[SE::S_OP_NE]},
      {"Op_Or", "Oor", &SE::Standard_Entity[SE::S_OP_OR]},
      {"Op_Rem", "Orem", &SE::Standard_Entity[SE::S_OP_REM]},
      {"Op_Subtract", "Osubtract", &SE::Standard_Entity[SE::S_OP_SUBTRACT]},
      {"Op_Xor", "Oxor", &SE::Standard_Entity[SE::S_OP_XOR]},
      {"Op_Abs", "Oabs", &SE::Standard_Entity[SE::S_OP_ABS]},
      {"Op_Minus", "Osubtract", &SE::Standard_Entity[SE::S_OP_MINUS]},
      {"Op_Not", "Onot", &SE::Standard_Entity[SE::S_OP_NOT]},
      {"Op_Plus", "Oadd", &SE::Standard_Entity[SE::S_OP_PLUS]},
      {"Op_Rotate_Left", "rotate_left", &SE::Standard_Op_Rotate_Left},
      {"Op_Rotate_Right", "rotate_right", &SE::Standard_Op_Rotate_Right},
      {"Op_Shift_Left", "shift_left", &SE::Standard_Op_Shift_Left},
      {"Op_Shift_Right", "shift_right", &SE::Standard_Op_Shift_Right},
      {"Op_Shift_Right_Arithmetic", "shift_right_arithmetic",
       &SE::Standard_Op_Shift_Right_Arithmetic},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Constructor);
    ASSERT_EQ(*C.Entity, Empty);
    Arguments A;
    Node_Id Before = Constructor_Named(C.Constructor).Call(A);
    EXPECT_EQ(Sinfo::Entity(Before), Empty);
    Namet::Get_Name_String(Sinfo::Chars(Before));
    EXPECT_EQ(Namet::Name_Buffer_Text(), C.Chars);

    // Package Standard built for a main file, then rebuilt for the next.
    for (int Build = 0; Build < 2; Build++) {
      *C.Entity = Atree::New_Entity(N_DEFINING_IDENTIFIER, Standard_Location);
      Node_Id N = Constructor_Named(C.Constructor).Call(A);
      EXPECT_EQ(Sinfo::Entity(N), *C.Entity);
      EXPECT_EQ(Sinfo::Chars(N), Sinfo::Chars(Before));
    }
    *C.Entity = Empty;
    EXPECT_EQ(Sinfo::Entity(Before), Empty);
  }
  // Concatenation never takes the wide-string operator.
  SE::Standard_Entity[SE::S_OP_CONCATW] = Atree::New_Entity(N_DEFINING_IDENTIFIER, 1);
  Node_Id Cat = NC::Make_Op_Concat(Loc, Empty, Empty);
  EXPECT_EQ(Sinfo::Entity(Cat), Empty);
  SE::Standard_Entity[SE::S_OP_CONCATW] = Empty;
}

TEST_F(Node_Constructors_Test, OperandsOfOtherOperatorForms) {
  Node_Id L = Atree::New_Node(N_IDENTIFIER, 1), R = Atree::New_Node(N_IDENTIFIER, 2);
  Node_Id N = NC::Make_And_Then(Loc, L, R);
  EXPECT_EQ(Sinfo::Left_Opnd(N), L);
  EXPECT_EQ(Sinfo::Right_Opnd(N), R);
  EXPECT_ASSERT_FAILURE(Sinfo::Chars(N));
  EXPECT_ASSERT_FAILURE(Sinfo::Entity(N));
}

// A type conversion takes the subtype mark first, as written, though it lies
// in the fourth field and the expression in the third.
TEST_F(Node_Constructors_Test, TypeConversionOperands) {
  Node_Id Mark = Atree::New_Node(N_IDENTIFIER, 1);
  Node_Id Expr = Atree::New_Node(N_IDENTIFIER, 2);
  Node_Id N = NC::Make_Type_Conversion(Loc, Mark, Expr);
  EXPECT_EQ(Sinfo::Subtype_Mark(N), Mark);
  EXPECT_EQ(Sinfo::Expression(N), Expr);
  EXPECT_EQ(Atree::Node4(N), Mark);
  EXPECT_EQ(Atree::Node3(N), Expr);
  EXPECT_EQ(Atree::Parent(Mark), N);
  EXPECT_EQ(Atree::Parent(Expr), N);
}

TEST_F(Node_Constructors_Test, ComponentClauseLeavesPositionWithoutParent) {
  Node_Id Name = Atree::New_Node(N_IDENTIFIER, 1);
  Node_Id Position = Atree::New_Node(N_INTEGER_LITERAL, 2);
  Node_Id First = Atree::New_Node(N_INTEGER_LITERAL, 3);
  Node_Id Last = Atree::New_Node(N_INTEGER_LITERAL, 4);
  Node_Id N = NC::Make_Component_Clause(Loc, Name, Position, First, Last);
  EXPECT_EQ(Sinfo::Position(N), Position);
  EXPECT_EQ(Atree::Parent(Position), Empty);
  EXPECT_EQ(Atree::Parent(Name), N);
  EXPECT_EQ(Atree::Parent(First), N);
  EXPECT_EQ(Atree::Parent(Last), N);
}

TEST_F(Node_Constructors_Test, CharacterLiteralKeepsLow16Bits) {
  Node_Id N = NC::Make_Character_Literal(Loc, Error_Name, 0x2'0041);
  EXPECT_EQ(Sinfo::Char_Literal_Value(N), 0x41);
  EXPECT_EQ(Sinfo::Chars(N), Error_Name);
}

TEST_F(Node_Constructors_Test, EntitiesAndPlainNodes) {
  Entity_Id E = NC::Make_Defining_Identifier(Loc, Error_Name);
  EXPECT_EQ(Atree::Last_Node_Id(), E + 3);
  EXPECT_EQ(Sinfo::Chars(E), Error_Name);
  for (auto Make : {&NC::Make_Unused_At_Start, &NC::Make_Unused_At_End}) {
    Node_Id N = Make(Loc);
    EXPECT_EQ(Atree::Last_Node_Id(), N);
    Atree::Node_Record R = Atree::Nodes[N];
    EXPECT_EQ(R.Head & 0x00FF'FFFFu, 0u);
    EXPECT_EQ(R.Word[0], Loc);
    for (int W = 1; W < 7; W++)
      EXPECT_EQ(R.Word[W], 0);
  }
}

// Each call makes a new node and stores its children as they are.
TEST_F(Node_Constructors_Test, NewNodeEachCall) {
  Node_Id X = Atree::New_Node(N_IDENTIFIER, 1);
  Node_Id A = NC::Make_Unchecked_Expression(Loc, X);
  Node_Id B = NC::Make_Unchecked_Expression(Loc, X);
  EXPECT_NE(A, B);
  EXPECT_EQ(Sinfo::Expression(A), X);
  EXPECT_EQ(Sinfo::Expression(B), X);
}

// A list member given as a node child stops the constructor part-way: the
// node exists with the fields stored before it.
TEST_F(Node_Constructors_Test, ListMemberStopsTheConstructor) {
  Node_Id Low = Atree::New_Node(N_INTEGER_LITERAL, 1);
  Node_Id Member = Atree::New_Node(N_INTEGER_LITERAL, 2);
  Nlists::New_List_Of_1(Member);
  Node_Id Last_Before = Atree::Last_Node_Id();
  EXPECT_ASSERT_FAILURE(NC::Make_Range(Loc, Low, Member));
  Node_Id N = Last_Before + 1;
  ASSERT_EQ(Atree::Last_Node_Id(), N);
  EXPECT_EQ(Atree::Kind(N), N_RANGE);
  EXPECT_EQ(Sinfo::Low_Bound(N), Low);
  EXPECT_EQ(Sinfo::High_Bound(N), Empty);
}

} // namespace
