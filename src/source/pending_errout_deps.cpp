// Stand-ins for the units that the diagnostics read (see
// pending_errout_deps.h). The node fields and entity queries read the slots
// and kind numbers that the node layout fixes, without the owners' kind
// checks; the unit table knows no units; no file is predefined.
#include "source/pending_errout_deps.h"

#include "names/namet.h"
#include "names/snames.h"
#include "source/sinput.h"
#include "tree/atree.h"

#include <cstdio>

namespace Uintp {

char Image_Buffer[Image_Buffer_Max + 1];
int32_t Image_Length = 0;

// Values held directly (-32 767 .. 32 767) in decimal; any other "?".
void Image(Uint U, Output_Format) {
  constexpr Uint Uint_0 = 500'032'768;
  int32_t V = U - Uint_0;
  if (U < Uint_Low_Bound + 1 || V < -32767 || V > 32767) {
    Image_Buffer[1] = '?';
    Image_Length = 1;
    return;
  }
  Image_Length = std::snprintf(&Image_Buffer[1], Image_Buffer_Max, "%d", static_cast<int>(V));
}

} // namespace Uintp

namespace Sinfo {
Name_Id Chars(Node_Id N) { return Atree::Name1(N); }
Node_Id Entity(Node_Id N) { return Atree::Node4(N); }
Node_Id Etype(Node_Id N) { return Atree::Node5(N); }
Node_Id Name(Node_Id N) { return Atree::Node2(N); }
Node_Id Identifier(Node_Id N) { return Atree::Node1(N); }
Node_Id Defining_Identifier(Node_Id N) { return Atree::Node1(N); }
Node_Id Prefix(Node_Id N) { return Atree::Node3(N); }
Node_Id Selector_Name(Node_Id N) { return Atree::Node2(N); }
Node_Id First_Subtype_Link(Node_Id N) { return Atree::Node5(N); }
} // namespace Sinfo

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
    Name_Id Attribute = Atree::Name2(N);
    return Attribute == Snames::Name_Base || Attribute == Snames::Name_Class;
  }
  default:
    return false;
  }
}
} // namespace Sem_Util

namespace Stand {
Entity_Id Any_Type = Empty;
Entity_Id Any_Access = Empty, Any_Boolean = Empty, Any_Character = Empty, Any_Composite = Empty,
          Any_Discrete = Empty, Any_Fixed = Empty, Any_Integer = Empty, Any_Modular = Empty,
          Any_Numeric = Empty, Any_Real = Empty, Any_Scalar = Empty, Any_String = Empty;
Entity_Id Standard_Void_Type = Empty;
Entity_Id Standard_Exception_Type = Empty;
Entity_Id Universal_Integer = Empty, Universal_Real = Empty, Universal_Fixed = Empty;
} // namespace Stand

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

namespace Fname {
bool Is_Predefined_File_Name(Name_Id) { return false; }
} // namespace Fname

namespace Uname {
// Decoded, mixed case, the suffix written out, '-' as '.'.
void Get_Unit_Name_String(Name_Id N) {
  Namet::Get_Decoded_Name_String(N);
  int32_t Length = Namet::Name_Length;
  bool Is_Body = Length >= 2 && Namet::Name_Buffer[Length] == 'b';
  if (Length >= 2 && Namet::Name_Buffer[Length - 1] == '%') Namet::Set_Name_Length(Length - 2);
  bool Word_Start = true;
  for (int32_t J = 1; J <= Namet::Name_Length; J++) {
    char C = Namet::Name_Buffer[J];
    if (C == '-')
      C = '.';
    else if (Word_Start && C >= 'a' && C <= 'z')
      C = static_cast<char>(C - 'a' + 'A');
    Word_Start = C == '.' || C == '_';
    Namet::Set_Name_Buffer_Char(J, C);
  }
  Namet::Add_Str_To_Name_Buffer(Is_Body ? " (body)" : " (spec)");
}
} // namespace Uname
