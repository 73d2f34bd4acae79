// Par::Ch4: names, expressions, primaries, aggregates, qualified expressions
// and allocators. Each name and expression routine leaves the form of what
// it parsed in Par::Last_Expression_Form; an expression that failed to parse
// is Error_Node, on which callers build without further messages.
#pragma once

#include "driver/types.h"
#include "tree/node_kinds.h"

namespace Par::Ch4 {

// --- Names and attributes -------------------------------------------------------------

// Sets Last_Expression_Form to EF_SIMPLE_NAME or EF_NAME. An apostrophe
// followed by "(" or RANGE is left current for the caller.
Node_Id Parse_Name();
// Identifiers and operator symbols joined by dots; Error_Node after a failed
// check.
Node_Id Parse_Qualified_Subprogram_Name();
// Identifiers joined by dots; Error_Node after a failed check.
Node_Id Parse_Qualified_Identifier();
// The same, but throws Error_Resync after a failed check.
Node_Id Parse_Qualified_Identifier_Or_Raise();
// Called with the apostrophe before RANGE current.
Node_Id Parse_Range_Attribute_Reference(Node_Id Prefix);

// --- Expressions and operators --------------------------------------------------------

Node_Id Parse_Expression();
// An expression that may not be followed by ")".
Node_Id Parse_Expression_No_Right_Paren();
// An expression, or a range attribute reference (EF_RANGE_ATTR).
Node_Id Parse_Expression_Or_Range_Attribute();
Node_Id Parse_Relation();
Node_Id Parse_Simple_Expression();
Node_Id Parse_Simple_Expression_Or_Range_Attribute();
Node_Id Parse_Term();
Node_Id Parse_Factor();

// The operator node kind of the current token; the first two also pass it.
Node_Kind Scan_Logical_Operator();
Node_Kind Scan_Relational_Operator();
Node_Kind Binary_Adding_Operator_Kind();
Node_Kind Unary_Adding_Operator_Kind();
Node_Kind Multiplying_Operator_Kind();

// Gives operator node N its operator name.
void Set_Operator_Chars(Node_Id N);

// Reports a range attribute in an expression and skips the rest of the
// expression.
void Reject_Range_Attribute();

// --- Primaries, aggregates, qualified expressions and allocators -------------------

Node_Id Parse_Primary();
// Called at "(" (its absence is reported).
Node_Id Parse_Aggregate_Or_Parenthesized_Expression();
// Where only an aggregate may stand.
Node_Id Parse_Aggregate();
Node_Id Parse_Component_Association();
// Called with the apostrophe after Subtype_Mark passed and "(" current.
Node_Id Parse_Qualified_Expression(Node_Id Subtype_Mark);
// Called at NEW.
Node_Id Parse_Allocator();

} // namespace Par::Ch4
