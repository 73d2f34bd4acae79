// Par::Ch3, the choice lists: what the aggregate parser needs beyond the
// routines of par_ch3.h.
#pragma once

#include "driver/types.h"

namespace Par::Ch3 {

// Parse_Discrete_Choice_List for a list whose first choice begins with the
// expression First_Choice, just parsed by
// Ch4::Parse_Expression_Or_Range_Attribute (Last_Expression_Form is still its
// form). The same as parsing the list from the start of that expression, so
// that an aggregate need not parse an expression again once it turns out to
// begin a component association.
List_Id Complete_Discrete_Choice_List(Node_Id First_Choice);

} // namespace Par::Ch3
