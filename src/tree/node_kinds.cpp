/*
 * Builds each kind's image by stringizing its name from node_kinds.def.
 */
#include "tree/node_kinds.h"

namespace Sinfo {

const char *const Node_Kind_Images[Node_Kind_Count] = {
#define NODE_KIND(Name) #Name,
#include "tree/node_kinds.def"
};

} // namespace Sinfo
