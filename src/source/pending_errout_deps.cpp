// Stand-ins for the units that the diagnostics read (see
// pending_errout_deps.h). The entity queries read the kind numbers and
// fields that the entity layout fixes, without the owner's kind checks; the
// unit table knows no units.
#include "source/pending_errout_deps.h"

#include "names/namet.h"
#include "names/snames.h"
#include "source/sinput.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

namespace Einfo {

namespace {
bool Kind_In(Entity_Id E, int First, int Last) {
  int K = static_cast<int>(Atree::Ekind(E));
  return K >= First && K <= Last;
}
} // namespace

bool Is_Type(Entity_Id E) { return Kind_In(E, 13, 55); }
bool Is_Access_Type(Entity_Id E) { return Kind_In(E, 25, 31); }
bool Is_Array_Type(Entity_Id E) { return Kind_In(E, 32, 37); }
bool Is_Class_Wide_Type(Entity_Id E) { return Kind_In(E, 38, 39); }
bool Is_Private_Type(Entity_Id E) { return Kind_In(E, 42, 47); }

Entity_Id Base_Type(Entity_Id E) {
  switch (static_cast<int>(Atree::Ekind(E))) {
  case 14:
  case 16:
  case 18:
  case 20:
  case 22:
  case 24:
  case 26:
  case 33:
  case 35:
  case 36:
  case 39:
  case 41:
  case 43:
  case 45:
  case 47:
  case 51:
  case 53:
    return Sinfo::Etype(E);
  case 49:
    return Atree::Present(Sinfo::Etype(E)) ? Sinfo::Etype(E) : E;
  default:
    return E;
  }
}

// The Etype chain from the base type, without the full-view stops.
Entity_Id Root_Type(Entity_Id E) {
  Entity_Id T = Base_Type(E);
  if (static_cast<int>(Atree::Ekind(T)) == 38) return Sinfo::Etype(T);
  for (int Steps = 0; Steps < 1000; Steps++) {
    Entity_Id Up = Sinfo::Etype(T);
    if (Up == T || Atree::No(Up)) break;
    T = Up;
  }
  return T;
}

Entity_Id Directly_Designated_Type(Entity_Id E) { return Atree::Node10(E); }
Node_Id Freeze_Node(Entity_Id E) { return Atree::Node18(E); }
Node_Id Related_Array_Object(Entity_Id E) { return Atree::Node19(E); }

} // namespace Einfo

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

namespace Standard_Entities {
Entity_Id Any_Type = Empty;
Entity_Id Any_Access = Empty, Any_Boolean = Empty, Any_Character = Empty, Any_Composite = Empty,
          Any_Discrete = Empty, Any_Fixed = Empty, Any_Integer = Empty, Any_Modular = Empty,
          Any_Numeric = Empty, Any_Real = Empty, Any_Scalar = Empty, Any_String = Empty;
Entity_Id Standard_Exception_Type = Empty;
Entity_Id Universal_Integer = Empty, Universal_Real = Empty, Universal_Fixed = Empty;
} // namespace Standard_Entities

namespace Pending_Errout_Deps {
int32_t Fatal_Error_Marks = 0;
}

namespace Lib {
Unit_Number Get_Source_Unit(Source_Location Loc) {
  Sinput::Get_Source_File_Index(Loc); // a location outside every file is refused
  return Main_Unit;
}
Name_Id Unit_Name(Unit_Number) { return No_Name; }
void Set_Fatal_Error(Unit_Number) { Pending_Errout_Deps::Fatal_Error_Marks++; }
} // namespace Lib
