#include "parser/par_labels.h"

#include "parser/par.h"
#include "source/errout.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

namespace Par::Labels {

namespace {

bool Is_Body(Node_Kind K) {
  return K == N_ENTRY_BODY || K == N_TASK_BODY || K == N_PACKAGE_BODY || K == N_SUBPROGRAM_BODY;
}

Node_Id Enclosing(Node_Id N, bool Blocks_Count) {
  for (Node_Id P = Atree::Parent(N); P != Empty; P = Atree::Parent(P)) {
    Node_Kind K = Atree::Kind(P);
    if (Is_Body(K) || (Blocks_Count && K == N_BLOCK_STATEMENT)) return P;
  }
  return Empty;
}

Name_Id Label_Name(Node_Id L) { return Sinfo::Chars(Sinfo::Identifier(L)); }

// Labels of one body must differ even across its blocks, whose declarative
// parts would otherwise each hold one of them.
void Check_Distinct_Labels(Elmt_Id Label, Node_Id Block) {
  Node_Id L = Elists::Node(Label);
  Node_Id Body = Enclosing_Body(Block);
  for (Elmt_Id E = Elists::First_Elmt(Label_List); E != No_Elmt; E = Elists::Next_Elmt(E)) {
    Node_Id M = Elists::Node(E);
    if (M == L) continue;
    if (Label_Name(M) == Label_Name(L) && Enclosing_Body(M) == Body) {
      Errout::Message_Location = Atree::Sloc(M);
      Errout::Post_Message_On_Node("& conflicts with label#", Sinfo::Identifier(L));
      return;
    }
  }
}

} // namespace

Node_Id Enclosing_Body_Or_Block(Node_Id N) { return Enclosing(N, true); }

Node_Id Enclosing_Body(Node_Id N) { return Enclosing(N, false); }

// Each label, block name and loop name is declared at the end of the
// declarative part of the innermost body or block around it, in the order
// met in the source.
void Process_Labels() {
  for (Elmt_Id E = Elists::First_Elmt(Label_List); E != No_Elmt; E = Elists::Next_Elmt(E)) {
    Node_Id L = Elists::Node(E);
    Node_Id D = Enclosing_Body_Or_Block(L);
    // Only a label left outside every body by a syntax error has none.
    if (D == Empty) continue;
    if (Atree::Kind(D) == N_BLOCK_STATEMENT) Check_Distinct_Labels(E, D);

    Node_Id Ident = Sinfo::Identifier(L);
    Node_Id Defining =
        Node_Constructors::Make_Defining_Identifier(Atree::Sloc(Ident), Sinfo::Chars(Ident));
    Node_Id Decl = Node_Constructors::Make_Implicit_Label_Declaration(Atree::Sloc(L), Defining, L);
    if (Sinfo::Declarations(D) == No_List) Sinfo::Set_Declarations(D, Nlists::New_List());
    Nlists::Append(Decl, Sinfo::Declarations(D));
  }
}

} // namespace Par::Labels
