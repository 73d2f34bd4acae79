// Shared set-up of the entity tests: a fresh node table with the names, the
// preset names and the universal integers started, and helpers that build
// entities and chains of entities.
#pragma once

#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "tree/einfo.h"
#include "tree/sinfo.h"
#include "tree/standard_entities.h"
#include "tree_fixture.h"

#include <initializer_list>
#include <string_view>

namespace Einfo_Test {

struct Fresh_Entities : Tree_Test::Fresh_Tree {
  void SetUp() override {
    Fresh_Tree::SetUp();
    Namet::Initialize();
    Snames::Initialize();
    Uintp::Initialize();
    Clear_Standard();
  }
  void TearDown() override { Clear_Standard(); }
  static void Clear_Standard() {
    for (Entity_Id &S : Standard_Entities::Standard_Entity)
      S = Empty;
    Standard_Entities::Standard_Void_Type = Empty;
  }
};

inline Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

using Sinfo::Set_Chars;
using Sinfo::Set_Etype;
using Sinfo::Set_Homonym;
using Sinfo::Set_Next_Entity;
using Sinfo::Set_Scope;

// A new defining identifier of entity kind K.
inline Entity_Id New_Entity(Entity_Kind K, std::string_view Chars = {}) {
  Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, No_Location);
  Atree::Set_Ekind(E, K);
  if (!Chars.empty()) Set_Chars(E, Name(Chars));
  return E;
}

// A type that is its own base type and its own Etype.
inline Entity_Id New_Type(Entity_Kind K, std::string_view Chars = {}) {
  Entity_Id T = New_Entity(K, Chars);
  Set_Etype(T, T);
  return T;
}

// A subtype of Base.
inline Entity_Id New_Subtype(Entity_Kind K, Entity_Id Base, std::string_view Chars = {}) {
  Entity_Id S = New_Entity(K, Chars);
  Set_Etype(S, Base);
  return S;
}

// Makes Members the entity chain of Scope, in order.
inline void Set_Chain(Entity_Id Scope, std::initializer_list<Entity_Id> Members) {
  Entity_Id Previous = Empty;
  for (Entity_Id M : Members) {
    if (Previous == Empty)
      Einfo::Set_First_Entity(Scope, M);
    else
      Set_Next_Entity(Previous, M);
    Set_Scope(M, Scope);
    Previous = M;
  }
  Einfo::Set_Last_Entity(Scope, Previous);
}

// A node with a defining kind but without extension slots, as Extend_Node
// leaves one behind.
inline Node_Id New_Bare_Defining_Node() {
  Node_Id N = Atree::New_Node(N_IDENTIFIER, No_Location);
  Atree::New_Node(N_IDENTIFIER, No_Location);
  Atree::Set_Kind(N, N_DEFINING_IDENTIFIER);
  return N;
}

} // namespace Einfo_Test
