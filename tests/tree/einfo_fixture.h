// Shared set-up of the entity tests: a fresh node table with the names, the
// preset names and the universal integers started, and helpers that build
// entities and write the fields of their defining nodes by slot number.
#pragma once

#include "names/namet.h"
#include "names/snames.h"
#include "names/uintp.h"
#include "tree/einfo.h"
#include "tree/pending_einfo_deps.h"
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
    for (Entity_Id &S : Einfo_Deps::Standard_Entity)
      S = Empty;
    Einfo_Deps::Standard_Void_Type = Empty;
  }
};

inline Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

// The fields of a defining node: Chars (Field1), Next_Entity (Field2), Scope
// (Field3), Homonym (Field4), Etype (Field5).
inline void Set_Chars(Node_Id N, Name_Id V) { Atree::Set_Name1(N, V); }
inline void Set_Next_Entity(Node_Id N, Node_Id V) { Atree::Set_Node2(N, V); }
inline void Set_Scope(Node_Id N, Node_Id V) { Atree::Set_Node3(N, V); }
inline void Set_Homonym(Node_Id N, Node_Id V) { Atree::Set_Node4(N, V); }
inline void Set_Etype(Node_Id N, Node_Id V) { Atree::Set_Node5(N, V); }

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
      Atree::Set_Node9(Scope, M); // First_Entity
    else
      Set_Next_Entity(Previous, M);
    Set_Scope(M, Scope);
    Previous = M;
  }
  Atree::Set_Node10(Scope, Previous); // Last_Entity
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
