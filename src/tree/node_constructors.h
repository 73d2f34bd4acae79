// Node_Constructors: one Make_<Kind> for every node kind but N_EMPTY and
// N_ERROR. Each makes a new node of its kind at Sloc (an entity, with its
// extension slots, for the defining kinds 11 .. 13) and stores its parameters
// through the field setters of Sinfo, in parameter order and whatever their
// value: a syntactic child gets the new node as parent, Empty, Error_Node,
// No_List and Error_List get none. The operator constructors also store the
// operator's preset name as Chars and its entity of package Standard as
// Entity (Empty until package Standard is built). Nothing else is set.
//
//   Node_Id Make_Type_Conversion(Source_Location Sloc, Node_Id Subtype_Mark,
//                                Node_Id Expression);
//
// The constructors and their parameters are listed in node_constructors.def;
// a parameter bears the name of the field that it fills and has that field's
// type (Node_Id, List_Id, Name_Id, Uint, bool ...).
#pragma once

#include "driver/types.h"
#include "tree/sinfo.h"

// NODE_CONSTRUCTORS_MAP(M, A1, ..., An) expands to M(A1) ... M(An), for the
// at most six parameters of a constructor.
#define NODE_CONSTRUCTORS_COUNT(...)                                                               \
  NODE_CONSTRUCTORS_COUNT_I(__VA_OPT__(__VA_ARGS__, ) 6, 5, 4, 3, 2, 1, 0, )
#define NODE_CONSTRUCTORS_COUNT_I(A1, A2, A3, A4, A5, A6, N, ...) N
#define NODE_CONSTRUCTORS_MAP(M, ...)                                                              \
  NODE_CONSTRUCTORS_MAP_I(NODE_CONSTRUCTORS_COUNT(__VA_ARGS__), M __VA_OPT__(, ) __VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_I(N, ...) NODE_CONSTRUCTORS_MAP_II(N, __VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_II(N, ...) NODE_CONSTRUCTORS_MAP_##N(__VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_0(M)
#define NODE_CONSTRUCTORS_MAP_1(M, A) M(A)
#define NODE_CONSTRUCTORS_MAP_2(M, A, ...) M(A) NODE_CONSTRUCTORS_MAP_1(M, __VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_3(M, A, ...) M(A) NODE_CONSTRUCTORS_MAP_2(M, __VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_4(M, A, ...) M(A) NODE_CONSTRUCTORS_MAP_3(M, __VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_5(M, A, ...) M(A) NODE_CONSTRUCTORS_MAP_4(M, __VA_ARGS__)
#define NODE_CONSTRUCTORS_MAP_6(M, A, ...) M(A) NODE_CONSTRUCTORS_MAP_5(M, __VA_ARGS__)

// One parameter: the field's name, with the type of the field's getter.
#define NODE_CONSTRUCTORS_PARAMETER(Field) , decltype(Sinfo::Field(Empty)) Field

namespace Node_Constructors {

#define NODE_CONSTRUCTOR(Kind, Name, ...)                                                          \
  Node_Id Make_##Name(                                                                             \
      Source_Location Sloc NODE_CONSTRUCTORS_MAP(NODE_CONSTRUCTORS_PARAMETER, __VA_ARGS__));
#include "tree/node_constructors.def"

} // namespace Node_Constructors
