#include "tree/standard_entities.h"

namespace Standard_Entities {

const char *const Standard_Entity_Images[Standard_Entity_Count] = {
#define STANDARD_ENTITY(Literal) #Literal,
#include "tree/standard_entities.def"
};

Entity_Id Standard_Entity[Standard_Entity_Count] = {};
Entity_Id Standard_Void_Type = Empty;
Node_Id Standard_Package_Node = Empty;
Entity_Id Standard_Op_Rotate_Left = Empty;
Entity_Id Standard_Op_Rotate_Right = Empty;
Entity_Id Standard_Op_Shift_Left = Empty;
Entity_Id Standard_Op_Shift_Right = Empty;
Entity_Id Standard_Op_Shift_Right_Arithmetic = Empty;

} // namespace Standard_Entities
