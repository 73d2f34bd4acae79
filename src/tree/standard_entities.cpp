/*
 * Defines the storage of the predefined entities of package Standard and of the single entities
 * beside them, all Empty (and the sizes string blank) until the semantic core fills them. It also
 * saves and restores them as one section of the tree file. Tree_Write and Tree_Read walk the same
 * two parts in the same order: first the whole Standard_Entity array as one data block, then each
 * variable in Section_Variables as one integer. A file read back therefore leaves every listed
 * variable as it was written.
 */
#include "tree/standard_entities.h"

#include "driver/tree_io.h"

#include <iterator>

namespace Standard_Entities {

const char *const Standard_Entity_Images[Standard_Entity_Count] = {
#define STANDARD_ENTITY(Literal) #Literal,
#include "tree/standard_entities.def"
};

Entity_Id Standard_Entity[Standard_Entity_Count] = {};
Entity_Id Standard_Void_Type = Empty;
Entity_Id Standard_A_String = Empty;
Entity_Id Standard_A_Char = Empty;
Entity_Id Any_Type = Empty;
Entity_Id Any_Id = Empty;
Entity_Id Any_Access = Empty, Any_Array = Empty, Any_Boolean = Empty, Any_Character = Empty,
          Any_Composite = Empty, Any_Discrete = Empty, Any_Fixed = Empty, Any_Integer = Empty,
          Any_Modular = Empty, Any_Numeric = Empty, Any_Real = Empty, Any_Scalar = Empty,
          Any_String = Empty;
Entity_Id Standard_Integer_8 = Empty, Standard_Integer_16 = Empty, Standard_Integer_32 = Empty,
          Standard_Integer_64 = Empty;
Entity_Id Universal_Integer = Empty, Universal_Real = Empty, Universal_Fixed = Empty;
Entity_Id Standard_Exception_Type = Empty;
Entity_Id Abort_Signal = Empty;
Entity_Id Standard_Op_Rotate_Left = Empty;
Entity_Id Standard_Op_Rotate_Right = Empty;
Entity_Id Standard_Op_Shift_Left = Empty;
Entity_Id Standard_Op_Shift_Right = Empty;
Entity_Id Standard_Op_Shift_Right_Arithmetic = Empty;
Node_Id Standard_Package_Node = Empty;
Node_Id Last_Standard_Node_Id = Empty;
List_Id Last_Standard_List_Id = No_List;
// Element 0, the code positions and the closing NUL; the literal starts it blank.
char Standard_Type_Sizes_String[Standard_Type_Sizes_Length + 2] = "                 ";

namespace {

// The variables of the tree-file section after the table, in their order.
Node_Id *const Section_Variables[] = {&Standard_Package_Node,
                                      &Last_Standard_Node_Id,
                                      &Last_Standard_List_Id,
                                      &Standard_Void_Type,
                                      &Standard_Exception_Type,
                                      &Standard_A_String,
                                      &Any_Id,
                                      &Any_Type,
                                      &Any_Access,
                                      &Any_Array,
                                      &Any_Boolean,
                                      &Any_Character,
                                      &Any_Composite,
                                      &Any_Discrete,
                                      &Any_Fixed,
                                      &Any_Integer,
                                      &Any_Numeric,
                                      &Any_Real,
                                      &Any_Scalar,
                                      &Any_String,
                                      &Universal_Integer,
                                      &Universal_Real,
                                      &Universal_Fixed,
                                      &Standard_Integer_8,
                                      &Standard_Integer_16,
                                      &Standard_Integer_32,
                                      &Standard_Integer_64,
                                      &Abort_Signal,
                                      &Standard_Op_Rotate_Left,
                                      &Standard_Op_Rotate_Right,
                                      &Standard_Op_Shift_Left,
                                      &Standard_Op_Shift_Right,
                                      &Standard_Op_Shift_Right_Arithmetic};
// Pins the length of the section. Adding or removing a variable changes the tree-file layout, so
// the list and this count change together, and Tree_Read reads exactly this many integers.
static_assert(std::size(Section_Variables) == 33);

} // namespace

// 127 entries of 4 bytes each: the section's data block is exactly 508 bytes, so a change to the
// entity list or to the size of Entity_Id stops the build here.
static_assert(sizeof Standard_Entity == 508);

// Writes the array as raw bytes, then each listed variable's value in list order.
void Tree_Write() {
  Tree_IO::Tree_Write_Data(Standard_Entity, sizeof Standard_Entity);
  for (Node_Id *V : Section_Variables)
    Tree_IO::Tree_Write_Int(*V);
}

// Must read in exactly Tree_Write's order: the whole array is overwritten, then each listed
// variable in turn; variables outside the list keep what they held before the read.
void Tree_Read() {
  Tree_IO::Tree_Read_Data(Standard_Entity, sizeof Standard_Entity);
  for (Node_Id *V : Section_Variables)
    *V = Tree_IO::Tree_Read_Int();
}

} // namespace Standard_Entities
