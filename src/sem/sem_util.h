// Sem_Util: the small operations that the semantic analysers share.
//
// Visibility rests on the per-name information of the names table: it holds,
// for each name, the entity currently associated with it, the head of the
// chain of its homonyms (linked through Homonym, the latest first).
#pragma once

#include "driver/types.h"

#include <string_view>

namespace Sem_Util {

// The entity held in the per-name information of Name (Empty when none).
Entity_Id Name_Current_Entity(Name_Id Name);

// Makes E the entity held in the per-name information of Name.
void Set_Name_Current_Entity(Name_Id Name, Entity_Id E);

// The N_REAL_LITERAL node of Text, the text of a real literal with an
// optional leading '-' (which negates the value). Text is scanned by the
// scanner from a private buffer, which the scanner leaves again afterwards;
// its scan position and current token are not restored, so this is called
// only while no unit is being scanned. The node is placed where the scanner
// put it (in the private buffer); callers set its location. A text that is
// not a real literal, or that makes the scanner post a message, is an
// internal assertion failure.
Node_Id Real_Literal_From_Text(std::string_view Text);

} // namespace Sem_Util
