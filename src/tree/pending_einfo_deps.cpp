// Stand-ins for the entities of package Standard until the semantic core
// builds that package: every entry reads Empty, as before its first build.
#include "tree/pending_einfo_deps.h"

namespace Einfo_Deps {

Entity_Id Standard_Entity[Standard_Entity_Read_Count] = {};
Entity_Id Standard_Void_Type = Empty;

} // namespace Einfo_Deps
