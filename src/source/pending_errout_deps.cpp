// Stand-ins for the units that the diagnostics read (see
// pending_errout_deps.h).
#include "source/pending_errout_deps.h"

#include "names/namet.h"
#include "names/snames.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

namespace Sem_Util {
bool Is_Entity_Name(Node_Id N) {
  switch (Atree::Kind(N)) {
  case N_IDENTIFIER:
  case N_EXPANDED_NAME:
  case N_OPERATOR_SYMBOL:
    return true;
  case N_ATTRIBUTE_REFERENCE: {
    Name_Id Attribute = Sinfo::Attribute_Name(N);
    return Attribute == Snames::Name_Base || Attribute == Snames::Name_Class;
  }
  default:
    return false;
  }
}
} // namespace Sem_Util

