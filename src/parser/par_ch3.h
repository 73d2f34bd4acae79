// Par::Ch3: declarations and types: defining identifiers, subtype marks,
// subtype indications, constraints and discrete choices; type and subtype
// declarations and type definitions; object declarations and declarative
// parts.
#pragma once

#include "driver/types.h"

#include <cstdint>

namespace Par::Ch3 {

// --- Defining identifiers, subtype marks and constraints ----------------------------

Node_Id Parse_Defining_Identifier();

// [:= expression]: Empty when no initial expression follows. Plain: a ")"
// may follow the expression (discriminant parts); otherwise it may not.
Node_Id Parse_Init_Expression_Opt(bool Plain);

// Error_Node after a failed check.
Node_Id Parse_Subtype_Mark();
// The same, but throws Error_Resync after a failed check.
Node_Id Parse_Subtype_Mark_Or_Raise();
// Called with an apostrophe current after Mark.
Node_Id Parse_Subtype_Mark_Attributes(Node_Id Mark);

Node_Id Parse_Subtype_Indication();
// The subtype indication whose subtype mark Mark has been parsed.
Node_Id Complete_Subtype_Indication(Node_Id Mark);

// Empty when no constraint follows.
Node_Id Parse_Constraint_Opt();
Node_Id Parse_Range_Constraint();
Node_Id Parse_Range();
Node_Id Parse_Digits_Constraint();
Node_Id Parse_Delta_Constraint();
Node_Id Parse_Index_Or_Discriminant_Constraint();
Node_Id Parse_Discriminant_Association();

// The two are one operation.
Node_Id Parse_Discrete_Subtype_Definition();
Node_Id Parse_Discrete_Range();

Node_Id Parse_Membership_Choice();

// discrete_choice_list ::= discrete_choice {| discrete_choice}
// Error_List when a choice failed.
List_Id Parse_Discrete_Choice_List();

// --- Type and subtype declarations, discriminant parts, derived types --------------

// Called at TYPE, or at the type's identifier when IS follows it in a
// declarative part (TYPE missing).
Node_Id Parse_Type_Declaration();
// Called at SUBTYPE.
Node_Id Parse_Subtype_Declaration();
// Called at NEW (or where NEW is missing).
Node_Id Parse_Derived_Type_Definition();
// True when an unknown discriminant part "(<>)" was found and passed.
bool Parse_Unknown_Discriminant_Part_Opt();
// No_List without "(".
List_Id Parse_Known_Discriminant_Part_Opt();
// Called at ACCESS.
Node_Id Parse_Access_Definition();

// --- Scalar and access type definitions ----------------------------------------------

// Called at "(".
Node_Id Parse_Enumeration_Type_Definition();
Node_Id Parse_Enumeration_Literal();
Node_Id Parse_Defining_Character_Literal();
// Called at RANGE.
Node_Id Parse_Signed_Integer_Type_Definition();
// Called at MOD.
Node_Id Parse_Modular_Type_Definition();
// Called at DIGITS.
Node_Id Parse_Floating_Point_Definition();
// Called at DELTA.
Node_Id Parse_Fixed_Point_Definition();
// Empty without RANGE.
Node_Id Parse_Real_Range_Specification_Opt();
// Called at ACCESS.
Node_Id Parse_Access_Type_Definition();

// --- Array, record and variant definitions ------------------------------------------

// Called at ARRAY.
Node_Id Parse_Array_Type_Definition();
// Called at RECORD or NULL (or where RECORD is missing).
Node_Id Parse_Record_Definition();
Node_Id Parse_Component_List();
// Appends the declarations to Items.
void Parse_Component_Declaration(List_Id Items);
// Called at CASE.
Node_Id Parse_Variant_Part();
Node_Id Parse_Variant();

// --- Object declarations and declarative parts ---------------------------------------

// The declarative part of a body or block.
List_Id Parse_Declarative_Part();
// The visible or private part of a package specification.
List_Id Parse_Basic_Declarative_Items();

// Each parses one item (or the declarations that start with an identifier,
// or a statement found where a declaration was expected) and appends what it
// produced to Decls. Missing_Begin_Message is the message id of the first
// statement found in the declarative part (No_Message when none), read and
// updated. The result is True when the declarative part has ended.
bool Parse_Declarative_Item(List_Id Decls, int32_t &Missing_Begin_Message, bool In_Spec);
bool Parse_Identifier_Declarations(List_Id Decls, int32_t &Missing_Begin_Message, bool In_Spec);
bool Accept_Misplaced_Statements(List_Id Decls, int32_t &Missing_Begin_Message, bool In_Spec);

} // namespace Par::Ch3
