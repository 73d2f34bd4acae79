// Stand-ins for the operations of the node store that the tree copying and
// rewriting will add, and that the source printer reads. They are declared
// in the namespace of the real unit with its interface, so that the callers
// stay unchanged when the real operations replace them (this header and
// pending_atree.cpp are then deleted).
#pragma once

#include "driver/types.h"

namespace Atree {
// The node as it was before its first rewrite: N itself when it was never
// rewritten. No check of N.
Node_Id Original_Node(Node_Id N);
// True when N was rewritten: Original_Node (N) differs from N.
bool Is_Rewritten(Node_Id N);
} // namespace Atree
