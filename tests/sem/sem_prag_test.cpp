// The pragma dispatcher: a name that names no pragma, a pragma whose handler
// does nothing, and pragmas whose handlers are not built yet (which must end
// the run with an error, never pass in silence).
#include "source/errout_fixture.h"

#include "names/snames.h"
#include "sem/sem_prag.h"
#include "tree/atree.h"
#include "tree/sinfo.h"

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class Pragma_Dispatch : public Errout_Test::Diagnostics {};

TEST_F(Pragma_Dispatch, Each_Kind_Of_Handler) {
  struct Case {
    std::string Pragma;
    Strings Messages;
    Node_Kind Kind_After;
    int32_t Errors;
  };
  const std::vector<Case> Cases = {
      {"reviewable", {"1:1: pragma \"Reviewable\" not implemented yet"}, N_PRAGMA, 1},
      // The last pragma identifier, whose name lies among the attributes.
      {"storage_unit", {"1:1: pragma \"Storage_Unit\" not implemented yet"}, N_PRAGMA, 1},
      {"title", {}, N_PRAGMA, 0},
      {"page", {}, N_PRAGMA, 0},
      // Not a pragma: a warning, and the pragma becomes a null statement.
      {"no_such_pragma",
       {"1:1: warning: unrecognized pragma \"No_Such_Pragma\""},
       N_NULL_STATEMENT,
       0},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Pragma);
    Errout::Initialize();
    Source_File_Index X =
        Load("p" + std::to_string(&C - Cases.data()) + ".adb", "pragma " + C.Pragma + ";\n");
    Node_Id P = Atree::New_Node(N_PRAGMA, At(X, 1, 1));
    Sinfo::Set_Chars(P, Errout_Test::Name(C.Pragma));
    Sem_Prag::Analyze_Pragma(P);
    EXPECT_EQ(Chain(), C.Messages);
    EXPECT_EQ(Atree::Kind(P), C.Kind_After);
    EXPECT_EQ(Errout::Errors_Detected, C.Errors);
  }
}

} // namespace
