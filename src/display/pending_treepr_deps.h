// Stand-ins for what the tree printer reads of the tree copying and
// rewriting operations, which are not built yet. Declared in the namespace
// of their real unit with its interface, so that the printer stays
// unchanged when the real operations replace them.
#pragma once

#include "driver/types.h"

namespace Atree {
// The node as it was before its first rewrite (N itself when never
// rewritten); whether N's slot holds a rewritten node.
Node_Id Original_Node(Node_Id N);
bool Is_Rewritten(Node_Id N);
} // namespace Atree
