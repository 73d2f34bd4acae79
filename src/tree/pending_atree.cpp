// Stand-ins for Atree.Original_Node and Atree.Is_Rewritten (see
// pending_atree.h). They read Orig_Nodes, which the node store already keeps
// in step with Nodes: each entry names the node itself until a rewrite, which
// the real rewriting operation will record there.
#include "tree/pending_atree.h"

#include "tree/atree.h"

namespace Atree {
Node_Id Original_Node(Node_Id N) { return Orig_Nodes[N]; }
bool Is_Rewritten(Node_Id N) { return Orig_Nodes[N] != N; }
} // namespace Atree
