#include "tree/sinfo.h"

namespace Sinfo {

const char *const Node_Field_Images[Node_Field_Count] = {
#define SINFO_FIELD(Name, ...) #Name,
#include "tree/sinfo_fields.def"
};

namespace {

// The layouts follow from the owning kinds of the fields. Building them also
// proves the field list consistent: a slot claimed by two fields of one kind
// is not a constant expression, so the build stops there. The two flags that
// every kind owns are the only node fields on the defining kinds' flags.
constexpr std::array<Node_Layout, Node_Kind_Count> Make_Layouts() {
  std::array<Node_Layout, Node_Kind_Count> L{};
  for (Node_Layout &K : L) {
    for (Node_Field &F : K.Field)
      F = No_Field;
    for (Node_Field &F : K.Flag)
      F = No_Field;
  }
  for (int F = 0; F < Node_Field_Count; F++) {
    const Field_Info &I = Field_Infos[F];
    if (I.Is_Flag() ? I.Number < 4 || I.Number > 18 : I.Number < 1 || I.Number > 5)
      throw "slot out of range";
    for (int K = 0; K < Node_Kind_Count; K++) {
      if (!I.Owners.Contains(static_cast<Node_Kind>(K))) continue;
      if (I.Is_Flag() && Entity_Node_Kinds.Contains(static_cast<Node_Kind>(K)) &&
          !I.Owners.Is_Every_Kind())
        throw "a node flag on a defining kind";
      Node_Field &Slot = I.Is_Flag() ? L[K].Flag[I.Number] : L[K].Field[I.Number];
      if (Slot != No_Field) throw "two fields of one kind in one slot";
      Slot = static_cast<Node_Field>(F);
    }
  }
  return L;
}

// What the table promises in numbers: 70 flags; 94 node-valued fields, 60 of
// them syntactic children; 38 list-valued, 35 of them children.
constexpr bool Counts_Hold() {
  int Flags = 0, Nodes = 0, Node_Children = 0, Lists = 0, List_Children = 0;
  for (const Field_Info &I : Field_Infos) {
    Flags += I.Is_Flag();
    Nodes += I.Type == Field_Type::Node;
    Node_Children += I.Type == Field_Type::Node && I.Child;
    Lists += I.Type == Field_Type::List;
    List_Children += I.Type == Field_Type::List && I.Child;
    if (I.Child && I.Type != Field_Type::Node && I.Type != Field_Type::List) return false;
  }
  return Flags == 70 && Nodes == 94 && Node_Children == 60 && Lists == 38 && List_Children == 35;
}
static_assert(Counts_Hold());

} // namespace

constexpr std::array<Node_Layout, Node_Kind_Count> Node_Layouts = Make_Layouts();

} // namespace Sinfo
