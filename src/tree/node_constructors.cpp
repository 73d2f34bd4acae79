#include "tree/node_constructors.h"

#include "names/snames.h"
#include "tree/standard_entities.h"

#include <array>

namespace Node_Constructors {

namespace {

// The defining kinds are entities and get their extension slots at once.
Node_Id Allocate(Node_Kind Kind, Source_Location Sloc) {
  return Sinfo::Entity_Node_Kinds.Contains(Kind) ? Atree::New_Entity(Kind, Sloc)
                                                 : Atree::New_Node(Kind, Sloc);
}

// ---------------------------------------------------------------------------
// The constructor list checked against the field list while compiling.

struct Constructor_Row {
  Node_Kind Kind;
  bool Operator;
  int Count;
  Sinfo::Node_Field Parameters[6];
};

template <typename... Fields>
constexpr Constructor_Row Row(Node_Kind Kind, bool Operator, Fields... Parameters) {
  return Constructor_Row{Kind, Operator, sizeof...(Fields), {Parameters...}};
}

#define NODE_CONSTRUCTORS_FIELD(Field) , Sinfo::F_##Field
constexpr Constructor_Row Rows[] = {
#define NODE_CONSTRUCTOR(Kind, Name, ...)                                                          \
  Row(Kind, false NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_FIELD, __VA_ARGS__)),
#define NODE_OPERATOR(Kind, Name, Operator_Name, Operator_Entity, ...)                             \
  Row(Kind, true NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_FIELD, __VA_ARGS__)),
#include "tree/node_constructors.def"
};
#undef NODE_CONSTRUCTORS_FIELD

// Syntactic children that their constructors leave for later setters.
constexpr bool Filled_Later(Node_Kind K, Sinfo::Node_Field F) {
  return (F == Sinfo::F_Actions && (K == N_AND_THEN || K == N_OR_ELSE)) ||
         (F == Sinfo::F_Others_Discrete_Choices && K == N_OTHERS_CHOICE) ||
         (F == Sinfo::F_Expression && K == N_EXCEPTION_DECLARATION);
}

// Every kind but N_EMPTY and N_ERROR has one constructor; its parameters are
// distinct fields that the kind owns, so their setters cannot fail on the new
// node; every syntactic child of the kind is a parameter unless filled later;
// exactly the operator kinds store Chars and Entity besides.
constexpr bool Rows_Hold() {
  std::array<int, Sinfo::Node_Kind_Count> Seen{};
  for (const Constructor_Row &R : Rows) {
    Seen[R.Kind]++;
    if (R.Operator != Sinfo::Operator_Kinds.Contains(R.Kind)) return false;
    for (int I = 0; I < R.Count; I++) {
      if (!Sinfo::Owns(R.Kind, R.Parameters[I])) return false;
      for (int J = 0; J < I; J++)
        if (R.Parameters[J] == R.Parameters[I]) return false;
    }
    for (int F = 0; F < Sinfo::Node_Field_Count; F++) {
      auto Field = static_cast<Sinfo::Node_Field>(F);
      if (!Sinfo::Field_Infos[F].Child || !Sinfo::Owns(R.Kind, Field) ||
          Filled_Later(R.Kind, Field))
        continue;
      bool Found = false;
      for (int I = 0; I < R.Count; I++)
        Found = Found || R.Parameters[I] == Field;
      if (!Found) return false;
    }
  }
  for (int K = 0; K < Sinfo::Node_Kind_Count; K++)
    if (Seen[K] != (K == N_EMPTY || K == N_ERROR ? 0 : 1)) return false;
  return true;
}
static_assert(Rows_Hold());

} // namespace

// ---------------------------------------------------------------------------
// The constructors.

#define NODE_CONSTRUCTORS_STORE(Field) Sinfo::Set_##Field(N, Field);

#define NODE_CONSTRUCTOR(Kind, Name, ...)                                                          \
  Node_Id Make_##Name(                                                                             \
      Source_Location Sloc NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_PARAMETER, __VA_ARGS__)) {      \
    Node_Id N = Allocate(Kind, Sloc);                                                              \
    NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_STORE, __VA_ARGS__)                                    \
    return N;                                                                                      \
  }
// The operator's entity is read at each call: package Standard is rebuilt
// for every main file.
using namespace Standard_Entities;
#define NODE_OPERATOR(Kind, Name, Operator_Name, Operator_Entity, ...)                             \
  Node_Id Make_##Name(                                                                             \
      Source_Location Sloc NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_PARAMETER, __VA_ARGS__)) {      \
    Node_Id N = Atree::New_Node(Kind, Sloc);                                                       \
    NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_STORE, __VA_ARGS__)                                    \
    Sinfo::Set_Chars(N, Snames::Operator_Name);                                                    \
    Sinfo::Set_Entity(N, Operator_Entity);                                                         \
    return N;                                                                                      \
  }
#include "tree/node_constructors.def"

} // namespace Node_Constructors
