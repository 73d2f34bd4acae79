#include "sem/sem_prag.h"

#include "names/snames.h"
#include "source/errout.h"
#include "tree/atree.h"
#include "tree/node_constructors.h"
#include "tree/sinfo.h"

#include <array>

namespace Sem_Prag {

namespace {

// Ends the analysis of one pragma; caught by Analyze_Pragma.
struct Pragma_Exit {};

using Pragma_Handler = void (*)(Node_Id N);

// Posts Template on N, with the pragma's name for '%', replaces the pragma by
// a null statement and ends its analysis.
[[noreturn]] void Error_Pragma(std::string_view Template, Node_Id N) {
  Errout::Message_Name_1 = Sinfo::Chars(N);
  Errout::Post_Message_On_Node(Template, N);
  Atree::Rewrite(N, Node_Constructors::Make_Null_Statement(Atree::Sloc(N)));
  throw Pragma_Exit{};
}

void Not_Implemented_Yet(Node_Id N) {
  Errout::Message_Name_1 = Sinfo::Chars(N);
  Errout::Post_Message_On_Node("pragma% not implemented yet", N);
}

// List and Page are handled by the parser; the others have no effect. Their
// arguments are not examined.
void No_Effect(Node_Id) {}

constexpr size_t Pragma_Count = static_cast<size_t>(Snames::PRAGMA_STORAGE_UNIT) + 1;

constexpr std::array<Pragma_Handler, Pragma_Count> Handlers = [] {
  std::array<Pragma_Handler, Pragma_Count> T{};
  T.fill(&Not_Implemented_Yet);
  for (Snames::Pragma_Id P :
       {Snames::PRAGMA_INLINE_GENERIC, Snames::PRAGMA_LIST, Snames::PRAGMA_PAGE,
        Snames::PRAGMA_SHARE_GENERIC, Snames::PRAGMA_SOURCE_REFERENCE, Snames::PRAGMA_SUBTITLE,
        Snames::PRAGMA_TITLE})
    T[P] = &No_Effect;
  return T;
}();

} // namespace

void Analyze_Pragma(Node_Id N) {
  try {
    if (!Snames::Is_Pragma_Name(Sinfo::Chars(N))) Error_Pragma("unrecognized pragma%!?", N);
    Handlers[Snames::Get_Pragma_Id(Sinfo::Chars(N))](N);
  } catch (const Pragma_Exit &) {
  }
}

} // namespace Sem_Prag
