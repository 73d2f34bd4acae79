// The printed forms of the node kinds, one function Form_<kind> per kind,
// called by Sprint::Print_Node_Text through a table indexed by the kind. The
// forms are defined by groups: sprint_declarations.cpp, sprint_statements.cpp
// and sprint_expressions.cpp. A kind without its form fails at link time.
//
// Only the units of Sprint include this header.
#pragma once

#include "display/sprint.h"
#include "driver/output.h"
#include "tree/atree.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <string_view>

namespace Sprint::Forms {

#define NODE_KIND(Name) void Form_##Name(Node_Id N);
#include "tree/node_kinds.def"

// Shorthands of the forms.

// Text that is never moved to a new line.
inline void Raw(std::string_view S) { Output::Write_String(S); }
inline void Raw(char C) { Output::Write_Char(C); }

// A construct without source form: an internal assertion failure in the
// generated-source mode, printed in every other mode.
inline void Assert_Source_Form() { pragma_Assert(!Generated_Source_Mode); }

// A node field or a list field counts as present when it is not Empty or
// No_List (an empty list is present).
inline bool Present(Node_Id N) { return N != Empty; }
inline bool Present_List(List_Id L) { return L != No_List; }

} // namespace Sprint::Forms
