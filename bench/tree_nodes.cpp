// Node creation and field access as the parser and the analyser use them:
// build statement lists of identifiers and entities, then walk them reading
// kinds, fields, flags and parents many times.
#include "tree/atree.h"
#include "tree/nlists.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int Argc, char **Argv) {
  int Count = Argc > 1 ? std::atoi(Argv[1]) : 1'000'000;
  Atree::Elaborate_Body();
  Nlists::Elaborate_Body();
  Atree::Initialize();
  Nlists::Initialize();

  auto Start = std::chrono::steady_clock::now();
  Node_Id Block = Atree::New_Node(N_BLOCK_STATEMENT, 1);
  List_Id Statements = Nlists::New_List();
  Atree::Set_List3_With_Parent(Block, Statements);
  // Each iteration makes three nodes: an assignment, a defining-identifier entity and an
  // identifier that points to the entity through field 4 and hangs under the assignment as field
  // 2; the build time covers all 3 * Count nodes and the appends.
  for (int I = 0; I < Count; I++) {
    Node_Id Assign = Atree::New_Node(N_ASSIGNMENT_STATEMENT, I);
    Entity_Id E = Atree::New_Entity(N_DEFINING_IDENTIFIER, I);
    Node_Id Name = Atree::New_Node(N_IDENTIFIER, I);
    Atree::Set_Node4(Name, E);
    Atree::Set_Node2_With_Parent(Assign, Name);
    Nlists::Append(Assign, Statements);
  }
  auto Built = std::chrono::steady_clock::now();

  constexpr int Rounds = 20;
  int64_t Sum = 0;
  for (int R = 0; R < Rounds; R++) {
    // Each visit follows two links and adds four values to Sum, and Sum is printed, so the reads
    // cannot be dropped.
    for (Node_Id S = Nlists::First(Statements); Atree::Present(S); S = Nlists::Next(S)) {
      Node_Id Name = Atree::Node2(S);
      Entity_Id E = Atree::Node4(Name);
      Sum += Atree::Kind(S) + Atree::Sloc(Name) + Atree::Parent(S) + Atree::Ekind(E);
      // The flag is inverted on every visit, giving one write per statement; with an even Rounds
      // (20) each flag ends where it started.
      Atree::Set_Flag28(E, !Atree::Flag28(E));
    }
  }
  auto Walked = std::chrono::steady_clock::now();

  auto Ms = [](auto D) { return std::chrono::duration<double, std::milli>(D).count(); };
  // ns per statement is walk ms * 1e6 / (Count * Rounds); for example 400 ms over 1 000 000
  // statements and 20 rounds gives 20 ns.
  std::printf("%d statements built in %.1f ms; %d walks in %.1f ms (%.1f ns per statement); "
              "checksum %lld\n",
              Count, Ms(Built - Start), Rounds, Ms(Walked - Built),
              Ms(Walked - Built) * 1e6 / (double(Count) * Rounds), static_cast<long long>(Sum));
}
