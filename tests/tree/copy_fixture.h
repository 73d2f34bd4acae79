// Shared set-up of the tests of rewriting, copying, kind changes and the
// tree-building helpers: the entity fixture and small builders of names and
// nodes.
#pragma once

#include "einfo_fixture.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace Copy_Test {

using Einfo_Test::Name;
namespace NC = Node_Constructors;

// The text of a name.
inline std::string Text(Name_Id N) {
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

// A new identifier named Chars.
inline Node_Id Id(std::string_view Chars, Source_Location Loc = No_Location) {
  return NC::Make_Identifier(Loc, Name(Chars));
}

// A new list holding Members in order.
inline List_Id List_Of(std::initializer_list<Node_Id> Members) {
  List_Id L = Nlists::New_List();
  for (Node_Id M : Members)
    Nlists::Append(M, L);
  return L;
}

// The member at Position (from 1) of L.
inline Node_Id Nth(List_Id L, int Position) {
  Node_Id M = Nlists::First(L);
  for (int I = 1; I < Position; I++)
    M = Nlists::Next(M);
  return M;
}

// A new defining identifier of entity kind K, from the source or not.
inline Entity_Id New_Entity(Entity_Kind K, std::string_view Chars, bool From_Source) {
  Atree::Set_Default_From_Source(From_Source);
  Entity_Id E = Einfo_Test::New_Entity(K, Chars);
  Atree::Set_Default_From_Source(false);
  return E;
}

} // namespace Copy_Test
