// Stand-ins for the rewriting queries (see pending_treepr_deps.h): they read
// Orig_Nodes, which the node store keeps in step with Nodes.
#include "display/pending_treepr_deps.h"

#include "tree/atree.h"

namespace Atree {
Node_Id Original_Node(Node_Id N) { return Orig_Nodes[N]; }
bool Is_Rewritten(Node_Id N) { return Orig_Nodes[N] != N; }
} // namespace Atree
