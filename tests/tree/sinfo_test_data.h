// Expected data for the node-field tests, written out by hand from the node
// layouts by kind and from the list of how each field is stored; kept apart
// from the field list that the accessors are generated from, so that the
// tests compare two independent statements of the same facts.
#pragma once

namespace Sinfo_Test {

// One row per node kind: number, kind, the fields in Field1 .. Field5 (a star
// marks a syntactic child), then the flags with their numbers. "subexpression
// flags" stands for Is_Overloaded 5, Is_Static_Expression 6,
// Raise_Constraint_Error 7, Must_Not_Freeze 8, Do_Range_Check 9,
// Assignment_OK 15 and Is_Controlling_Actual 16; "entity flags" means that the
// flags of the node slot are entity flags. Has_Dynamic_Length_Check 10 and
// Has_Dynamic_Range_Check 12, which every kind has, are not repeated.
inline constexpr const char *Layout_Rows = R"(
| 0 | N_UNUSED_AT_START |  |  |  |  |  |  |
| 1 | N_AT_CLAUSE | Identifier* |  | Expression* |  |  |  |
| 2 | N_COMPONENT_CLAUSE | Component_Name* | Position | First_Bit* | Last_Bit* |  |  |
| 3 | N_ENUMERATION_REPRESENTATION_CLAUSE | Identifier* |  |  | Array_Aggregate* |  |  |
| 4 | N_MOD_CLAUSE |  |  | Expression* | Pragmas_Before* |  |  |
| 5 | N_RECORD_REPRESENTATION_CLAUSE | Identifier* | Mod_Clause* | Component_Clauses* |  |  |  |
| 6 | N_ATTRIBUTE_DEFINITION_CLAUSE | Chars | Name* | Expression* |  |  |  |
| 7 | N_EMPTY | Chars |  |  |  |  |  |
| 8 | N_ERROR | Chars |  |  |  |  |  |
| 9 | N_PRAGMA | Chars | Pragma_Argument_Associations* | Debug_Statement |  |  |  |
| 10 | N_PRAGMA_ARGUMENT_ASSOCIATION | Chars |  | Expression* |  |  |  |
| 11 | N_DEFINING_CHARACTER_LITERAL | Chars | Next_Entity | Scope | Homonym | Etype | entity flags |
| 12 | N_DEFINING_IDENTIFIER | Chars | Next_Entity | Scope | Homonym | Etype | entity flags |
| 13 | N_DEFINING_OPERATOR_SYMBOL | Chars | Next_Entity | Scope | Homonym | Etype | entity flags |
| 14 | N_INTERPRETATION | Chars | Next_Interp |  | Entity | Etype |  |
| 15 | N_EXPANDED_NAME | Chars | Selector_Name* | Prefix* | Entity | Etype | subexpression flags, Has_Private_View 11, Redundant_Use 13 |
| 16 | N_IDENTIFIER | Chars | Original_Discriminant |  | Entity | Etype | subexpression flags, Has_Private_View 11, Redundant_Use 13 |
| 17 | N_CHARACTER_LITERAL | Chars | Char_Literal_Value |  | Entity | Etype | subexpression flags, Has_Private_View 11 |
| 18 | N_OPERATOR_SYMBOL | Chars |  | Strval | Entity | Etype | subexpression flags, Has_Private_View 11 |
| 19 | N_OP_ADD | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 20 | N_OP_AND | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Do_Length_Check 4, Has_Private_View 11, Do_Overflow_Check 17 |
| 21 | N_OP_CONCAT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 22 | N_OP_DIVIDE | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Division_Check 13, Treat_Fixed_As_Integer 14, Do_Overflow_Check 17, Rounded_Result 18 |
| 23 | N_OP_EQ | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 24 | N_OP_EXPON | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 25 | N_OP_GE | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 26 | N_OP_GT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 27 | N_OP_LE | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 28 | N_OP_LT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 29 | N_OP_MOD | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Division_Check 13, Treat_Fixed_As_Integer 14, Do_Overflow_Check 17 |
| 30 | N_OP_MULTIPLY | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Treat_Fixed_As_Integer 14, Do_Overflow_Check 17, Rounded_Result 18 |
| 31 | N_OP_NE | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 32 | N_OP_OR | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Do_Length_Check 4, Has_Private_View 11, Do_Overflow_Check 17 |
| 33 | N_OP_REM | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Division_Check 13, Treat_Fixed_As_Integer 14, Do_Overflow_Check 17 |
| 34 | N_OP_SUBTRACT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 35 | N_OP_XOR | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Do_Length_Check 4, Has_Private_View 11, Do_Overflow_Check 17 |
| 36 | N_OP_ROTATE_LEFT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 37 | N_OP_ROTATE_RIGHT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 38 | N_OP_SHIFT_LEFT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 39 | N_OP_SHIFT_RIGHT | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 40 | N_OP_SHIFT_RIGHT_ARITHMETIC | Chars | Left_Opnd* | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 41 | N_OP_ABS | Chars |  | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 42 | N_OP_MINUS | Chars |  | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 43 | N_OP_NOT | Chars |  | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 44 | N_OP_PLUS | Chars |  | Right_Opnd* | Entity | Etype | subexpression flags, Has_Private_View 11, Do_Overflow_Check 17 |
| 45 | N_ATTRIBUTE_REFERENCE | Expressions* | Attribute_Name | Prefix* | Entity | Etype | subexpression flags, Do_Access_Check 11, Redundant_Use 13, Do_Overflow_Check 17 |
| 46 | N_AND_THEN | Actions* | Left_Opnd* | Right_Opnd* |  | Etype | subexpression flags |
| 47 | N_CONCAT_MULTIPLE | Expressions* |  |  |  | Etype | subexpression flags |
| 48 | N_CONDITIONAL_EXPRESSION | Expressions* | Then_Actions | Else_Actions |  | Etype | subexpression flags |
| 49 | N_EXPLICIT_DEREFERENCE |  |  | Prefix* |  | Etype | subexpression flags, Do_Access_Check 11 |
| 50 | N_FUNCTION_CALL | Controlling_Argument | Name* | Parameter_Associations* | First_Named_Actual | Etype | subexpression flags, Do_Tag_Check 13 |
| 51 | N_IN |  | Left_Opnd* | Right_Opnd* |  | Etype | subexpression flags |
| 52 | N_INDEXED_COMPONENT | Expressions* |  | Prefix* |  | Etype | subexpression flags, Do_Access_Check 11 |
| 53 | N_INTEGER_LITERAL |  |  | Intval |  | Etype | subexpression flags, Print_In_Hex 13 |
| 54 | N_NOT_IN |  | Left_Opnd* | Right_Opnd* |  | Etype | subexpression flags |
| 55 | N_NULL |  |  |  |  | Etype | subexpression flags |
| 56 | N_OR_ELSE | Actions* | Left_Opnd* | Right_Opnd* |  | Etype | subexpression flags |
| 57 | N_PROCEDURE_CALL_STATEMENT | Controlling_Argument | Name* | Parameter_Associations* | First_Named_Actual | Etype | subexpression flags, Do_Tag_Check 13 |
| 58 | N_QUALIFIED_EXPRESSION |  |  | Expression* | Subtype_Mark* | Etype | subexpression flags |
| 59 | N_RAISE_CONSTRAINT_ERROR | Condition* |  |  |  | Etype | subexpression flags |
| 60 | N_RANGE | Low_Bound* | High_Bound* |  |  | Etype | subexpression flags |
| 61 | N_REAL_LITERAL |  |  | Realval | Corresponding_Integer_Value | Etype | subexpression flags |
| 62 | N_SELECTED_COMPONENT |  | Selector_Name* | Prefix* |  | Etype | subexpression flags, Do_Access_Check 11, Do_Discriminant_Check 13 |
| 63 | N_TYPE_CONVERSION |  |  | Expression* | Subtype_Mark* | Etype | subexpression flags, Do_Length_Check 4, Float_Truncate 11, Do_Tag_Check 13, Conversion_OK 14, Do_Overflow_Check 17, Rounded_Result 18 |
| 64 | N_UNCHECKED_EXPRESSION |  |  | Expression* |  | Etype | subexpression flags |
| 65 | N_UNCHECKED_TYPE_CONVERSION |  |  | Expression* | Subtype_Mark* | Etype | subexpression flags |
| 66 | N_ALLOCATOR | Storage_Pool | First_Itype | Expression* | Procedure_To_Call | Etype | subexpression flags, Has_Dynamic_Itype 14, Do_Storage_Check 17 |
| 67 | N_AGGREGATE | Expressions* | First_Itype | Aggregate_Bounds | Component_Associations* | Etype | subexpression flags, Static_Processing_OK 4, Expansion_Delayed 11, Has_Dynamic_Itype 14, Null_Record_Present 17, Compile_Time_Known_Aggregate 18 |
| 68 | N_EXTENSION_AGGREGATE | Expressions* | First_Itype | Ancestor_Part* | Component_Associations* | Etype | subexpression flags, Expansion_Delayed 11, Has_Dynamic_Itype 14, Null_Record_Present 17 |
| 69 | N_REFERENCE |  | First_Itype | Prefix* |  | Etype | subexpression flags, Has_Dynamic_Itype 14 |
| 70 | N_SLICE |  | First_Itype | Prefix* | Discrete_Range* | Etype | subexpression flags, Do_Access_Check 11, Has_Dynamic_Itype 14 |
| 71 | N_STRING_LITERAL |  | First_Itype | Strval |  | Etype | subexpression flags, Has_Dynamic_Itype 14 |
| 72 | N_SUBTYPE_INDICATION |  | First_Itype | Constraint* | Subtype_Mark* | Etype | Must_Not_Freeze 8, Has_Dynamic_Itype 14 |
| 73 | N_COMPONENT_DECLARATION | Defining_Identifier* | First_Itype | Expression* |  | Subtype_Indication* | More_Ids 5, Prev_Ids 6, Has_Dynamic_Itype 14, Aliased_Present 15 |
| 74 | N_ENTRY_DECLARATION | Defining_Identifier* | First_Itype | Parameter_Specifications* | Discrete_Subtype_Definition* |  | Has_Dynamic_Itype 14 |
| 75 | N_ENTRY_INDEX_SPECIFICATION | Defining_Identifier* | First_Itype |  | Discrete_Subtype_Definition* |  | Has_Dynamic_Itype 14 |
| 76 | N_FORMAL_OBJECT_DECLARATION | Defining_Identifier* | First_Itype | Expression* | Subtype_Mark* |  | More_Ids 5, Prev_Ids 6, Has_Dynamic_Itype 14, In_Present 15, Out_Present 17 |
| 77 | N_FORMAL_TYPE_DECLARATION | Defining_Identifier* | First_Itype | Formal_Type_Definition* | Discriminant_Specifications* |  | Unknown_Discriminants_Present 13, Has_Dynamic_Itype 14 |
| 78 | N_FREEZE_ENTITY | Actions* | First_Itype | TSS_Elist | Entity | First_Subtype_Link | Has_Dynamic_Itype 14 |
| 79 | N_FULL_TYPE_DECLARATION | Defining_Identifier* | First_Itype | Type_Definition* | Discriminant_Specifications* |  | Has_Dynamic_Itype 14 |
| 80 | N_INCOMPLETE_TYPE_DECLARATION | Defining_Identifier* | First_Itype |  | Discriminant_Specifications* |  | Unknown_Discriminants_Present 13, Has_Dynamic_Itype 14 |
| 81 | N_IMPLICIT_TYPES |  | First_Itype |  |  |  | Has_Dynamic_Itype 14 |
| 82 | N_LOOP_PARAMETER_SPECIFICATION | Defining_Identifier* | First_Itype |  | Discrete_Subtype_Definition* |  | Has_Dynamic_Itype 14, Reverse_Present 15 |
| 83 | N_OBJECT_DECLARATION | Defining_Identifier* | First_Itype | Expression* | Object_Definition* | Object_Definition_Itypes | More_Ids 5, Prev_Ids 6, No_Default_Init 7, Has_Dynamic_Itype 14, Aliased_Present 15, Constant_Present 17 |
| 84 | N_PRIVATE_EXTENSION_DECLARATION | Defining_Identifier* | First_Itype |  | Discriminant_Specifications* | Subtype_Indication* | Abstract_Present 4, Unknown_Discriminants_Present 13, Has_Dynamic_Itype 14 |
| 85 | N_PRIVATE_TYPE_DECLARATION | Defining_Identifier* | First_Itype |  | Discriminant_Specifications* |  | Abstract_Present 4, Unknown_Discriminants_Present 13, Has_Dynamic_Itype 14, Tagged_Present 15, Limited_Present 17 |
| 86 | N_SUBTYPE_DECLARATION | Defining_Identifier* | First_Itype |  | Generic_Parent_Type | Subtype_Indication* | Has_Dynamic_Itype 14 |
| 87 | N_PROTECTED_TYPE_DECLARATION | Defining_Identifier* | First_Itype | Protected_Definition* | Discriminant_Specifications* | Corresponding_Body | Has_Dynamic_Itype 14 |
| 88 | N_ACCEPT_STATEMENT | Entry_Direct_Name* | First_Itype | Parameter_Specifications* | Handled_Statement_Sequence* | Entry_Index* | Has_Dynamic_Itype 14 |
| 89 | N_FUNCTION_SPECIFICATION | Defining_Unit_Name* | First_Itype | Parameter_Specifications* | Subtype_Mark* | Generic_Parent | Has_Dynamic_Itype 14 |
| 90 | N_PROCEDURE_SPECIFICATION | Defining_Unit_Name* | First_Itype | Parameter_Specifications* |  | Generic_Parent | Has_Dynamic_Itype 14 |
| 91 | N_ACCESS_FUNCTION_DEFINITION |  | First_Itype | Parameter_Specifications* | Subtype_Mark* |  | Has_Dynamic_Itype 14, Protected_Present 15 |
| 92 | N_ACCESS_PROCEDURE_DEFINITION |  | First_Itype | Parameter_Specifications* |  |  | Has_Dynamic_Itype 14, Protected_Present 15 |
| 93 | N_TASK_TYPE_DECLARATION | Defining_Identifier* | First_Itype | Task_Definition* | Discriminant_Specifications* | Corresponding_Body | Has_Dynamic_Itype 14 |
| 94 | N_PACKAGE_BODY_STUB | Defining_Identifier* |  |  | Library_Unit | Corresponding_Body |  |
| 95 | N_PROTECTED_BODY_STUB | Defining_Identifier* |  |  | Library_Unit | Corresponding_Body |  |
| 96 | N_SUBPROGRAM_BODY_STUB | Specification* |  |  | Library_Unit | Corresponding_Body |  |
| 97 | N_TASK_BODY_STUB | Defining_Identifier* |  |  | Library_Unit | Corresponding_Body |  |
| 98 | N_FUNCTION_INSTANTIATION | Defining_Unit_Name* | Name* | Generic_Associations* | Parent_Spec |  |  |
| 99 | N_PACKAGE_INSTANTIATION | Defining_Unit_Name* | Name* | Generic_Associations* | Parent_Spec |  |  |
| 100 | N_PROCEDURE_INSTANTIATION | Defining_Unit_Name* | Name* | Generic_Associations* | Parent_Spec |  |  |
| 101 | N_PACKAGE_BODY | Defining_Unit_Name* |  | Declarations* | Handled_Statement_Sequence* | Corresponding_Spec |  |
| 102 | N_SUBPROGRAM_BODY | Specification* | Activation_Chain_Entity | Declarations* | Handled_Statement_Sequence* | Corresponding_Spec | Acts_As_Spec 4, Is_Task_Master 5, Has_Priority_Pragma 6, Is_Protected_Subprogram_Body 7, Bad_Is_Detected 15, Do_Storage_Check 17 |
| 103 | N_IMPLICIT_LABEL_DECLARATION | Defining_Identifier* | Label |  |  |  |  |
| 104 | N_PACKAGE_DECLARATION | Specification* | Activation_Chain_Entity |  | Parent_Spec | Corresponding_Body |  |
| 105 | N_SINGLE_TASK_DECLARATION | Defining_Identifier* |  | Task_Definition* |  |  |  |
| 106 | N_SUBPROGRAM_DECLARATION | Specification* |  |  | Parent_Spec | Corresponding_Body |  |
| 107 | N_TASK_BODY | Defining_Identifier* | Activation_Chain_Entity | Declarations* | Handled_Statement_Sequence* | Corresponding_Spec | Is_Task_Master 5 |
| 108 | N_USE_PACKAGE_CLAUSE |  | Names* | Next_Use_Clause |  |  |  |
| 109 | N_GENERIC_PACKAGE_DECLARATION | Specification* | Activation_Chain_Entity | Generic_Formal_Declarations* | Parent_Spec | Corresponding_Body |  |
| 110 | N_GENERIC_SUBPROGRAM_DECLARATION | Specification* |  | Generic_Formal_Declarations* | Parent_Spec | Corresponding_Body |  |
| 111 | N_CONSTRAINED_ARRAY_DEFINITION |  | Discrete_Subtype_Definitions* |  |  | Subtype_Indication* | Aliased_Present 15 |
| 112 | N_UNCONSTRAINED_ARRAY_DEFINITION |  | Subtype_Marks* |  |  | Subtype_Indication* | Aliased_Present 15 |
| 113 | N_EXCEPTION_RENAMING_DECLARATION | Defining_Identifier* | Name* |  |  |  |  |
| 114 | N_OBJECT_RENAMING_DECLARATION | Defining_Identifier* | Name* |  | Subtype_Mark* |  |  |
| 115 | N_PACKAGE_RENAMING_DECLARATION | Defining_Unit_Name* | Name* |  | Parent_Spec |  |  |
| 116 | N_SUBPROGRAM_RENAMING_DECLARATION | Specification* | Name* |  | Parent_Spec | Corresponding_Spec |  |
| 117 | N_GENERIC_FUNCTION_RENAMING_DECLARATION | Defining_Unit_Name* | Name* |  | Parent_Spec |  |  |
| 118 | N_GENERIC_PACKAGE_RENAMING_DECLARATION | Defining_Unit_Name* | Name* |  | Parent_Spec |  |  |
| 119 | N_GENERIC_PROCEDURE_RENAMING_DECLARATION | Defining_Unit_Name* | Name* |  | Parent_Spec |  |  |
| 120 | N_ABORT_STATEMENT |  | Names* |  |  |  |  |
| 121 | N_ASSIGNMENT_STATEMENT |  | Name* | Expression* |  |  | Do_Length_Check 4, Forwards_OK 5, Backwards_OK 6, No_Ctrl_Actions 7, Do_Tag_Check 13 |
| 122 | N_ASYNCHRONOUS_SELECT | Triggering_Alternative* | Abortable_Part* |  |  |  |  |
| 123 | N_BLOCK_STATEMENT | Identifier* | Activation_Chain_Entity | Declarations* | Handled_Statement_Sequence* |  | Is_Task_Master 5, Is_Task_Allocation_Block 6, Is_Asynchronous_Call_Block 7, Has_Created_Identifier 15 |
| 124 | N_CASE_STATEMENT |  |  | Expression* | Alternatives* |  |  |
| 125 | N_CODE_STATEMENT |  |  | Expression* |  |  |  |
| 126 | N_CONDITIONAL_ENTRY_CALL | Entry_Call_Alternative* |  |  | Else_Statements* |  |  |
| 127 | N_DELAY_RELATIVE_STATEMENT |  |  | Expression* |  |  |  |
| 128 | N_DELAY_UNTIL_STATEMENT |  |  | Expression* |  |  |  |
| 129 | N_ENTRY_CALL_STATEMENT |  | Name* | Parameter_Associations* | First_Named_Actual |  |  |
| 130 | N_EXIT_STATEMENT | Condition* | Name* |  |  |  |  |
| 131 | N_FREE_STATEMENT | Storage_Pool |  | Expression* | Procedure_To_Call |  |  |
| 132 | N_GOTO_STATEMENT |  | Name* |  |  |  |  |
| 133 | N_IF_STATEMENT | Condition* | Then_Statements* | Elsif_Parts* | Else_Statements* |  |  |
| 134 | N_LOOP_STATEMENT | Identifier* | Iteration_Scheme* | Statements* |  |  | Has_Created_Identifier 15 |
| 135 | N_NULL_STATEMENT |  |  |  |  |  |  |
| 136 | N_RAISE_STATEMENT |  | Name* |  |  |  |  |
| 137 | N_REQUEUE_STATEMENT |  | Name* |  |  |  | Abort_Present 15 |
| 138 | N_RETURN_STATEMENT | Storage_Pool | Return_Type | Expression* | Procedure_To_Call |  | By_Ref 5, Do_Tag_Check 13 |
| 139 | N_SELECTIVE_ACCEPT | Select_Alternatives* |  |  | Else_Statements* |  |  |
| 140 | N_TIMED_ENTRY_CALL | Entry_Call_Alternative* |  |  | Delay_Alternative* |  |  |
| 141 | N_ABORTABLE_PART |  |  | Statements* |  |  |  |
| 142 | N_ABSTRACT_SUBPROGRAM_DECLARATION | Specification* |  |  |  |  |  |
| 143 | N_ACCEPT_ALTERNATIVE | Condition* | Accept_Statement* | Statements* | Pragmas_Before* |  |  |
| 144 | N_ACCESS_DEFINITION |  |  |  | Subtype_Mark* |  |  |
| 145 | N_ACCESS_TO_OBJECT_DEFINITION |  |  |  |  | Subtype_Indication* | All_Present 15, Constant_Present 17 |
| 146 | N_CASE_STATEMENT_ALTERNATIVE |  |  | Statements* | Discrete_Choices* |  |  |
| 147 | N_COMPILATION_UNIT | Context_Items* | Unit* | First_Inlined_Subprogram | Library_Unit | Pragmas_After* | Acts_As_Spec 4, Elaborate_Body_Present 7, Body_Required 13, Private_Present 15, Has_No_Elab_Code 17 |
| 148 | N_COMPONENT_ASSOCIATION | Choices* |  | Expression* |  |  |  |
| 149 | N_COMPONENT_LIST |  |  | Component_Items* | Variant_Part* |  | Null_Present 13 |
| 150 | N_DERIVED_TYPE_DEFINITION |  |  | Record_Extension_Part* |  | Subtype_Indication* | Abstract_Present 4 |
| 151 | N_DECIMAL_FIXED_POINT_DEFINITION |  | Digits_Expression* | Delta_Expression* | Real_Range_Specification* |  |  |
| 152 | N_DEFINING_PROGRAM_UNIT_NAME | Defining_Identifier* | Name* |  |  |  |  |
| 153 | N_DELAY_ALTERNATIVE | Condition* | Delay_Statement* | Statements* | Pragmas_Before* |  |  |
| 154 | N_DELTA_CONSTRAINT |  |  | Delta_Expression* | Range_Constraint* |  |  |
| 155 | N_DESIGNATOR | Identifier* | Name* |  |  |  |  |
| 156 | N_DIGITS_CONSTRAINT |  | Digits_Expression* |  | Range_Constraint* |  |  |
| 157 | N_DISCRIMINANT_ASSOCIATION | Selector_Names* |  | Expression* |  |  |  |
| 158 | N_DISCRIMINANT_SPECIFICATION | Defining_Identifier* | Discriminant_Type* | Expression* |  |  | More_Ids 5, Prev_Ids 6 |
| 159 | N_ELSIF_PART | Condition* | Then_Statements* | Condition_Actions |  |  |  |
| 160 | N_ENUMERATION_TYPE_DEFINITION | Literals* |  |  |  |  |  |
| 161 | N_ENTRY_BODY | Defining_Identifier* | Activation_Chain_Entity | Declarations* | Handled_Statement_Sequence* | Entry_Body_Formal_Part* |  |
| 162 | N_ENTRY_BODY_FORMAL_PART | Condition* |  | Parameter_Specifications* | Entry_Index_Specification* |  |  |
| 163 | N_ENTRY_CALL_ALTERNATIVE | Entry_Call_Statement* |  | Statements* | Pragmas_Before* |  |  |
| 164 | N_EXCEPTION_DECLARATION | Defining_Identifier* |  | Expression* |  |  | More_Ids 5, Prev_Ids 6 |
| 165 | N_EXCEPTION_HANDLER |  | Choice_Parameter* | Statements* | Exception_Choices* |  |  |
| 166 | N_FLOATING_POINT_DEFINITION |  | Digits_Expression* |  | Real_Range_Specification* |  |  |
| 167 | N_FORMAL_DECIMAL_FIXED_POINT_DEFINITION |  |  |  |  |  |  |
| 168 | N_FORMAL_DERIVED_TYPE_DEFINITION |  |  |  | Subtype_Mark* |  | Abstract_Present 4, Private_Present 15 |
| 169 | N_FORMAL_DISCRETE_TYPE_DEFINITION |  |  |  |  |  |  |
| 170 | N_FORMAL_FLOATING_POINT_DEFINITION |  |  |  |  |  |  |
| 171 | N_FORMAL_MODULAR_TYPE_DEFINITION |  |  |  |  |  |  |
| 172 | N_FORMAL_ORDINARY_FIXED_POINT_DEFINITION |  |  |  |  |  |  |
| 173 | N_FORMAL_PACKAGE_DECLARATION | Defining_Identifier* | Name* | Generic_Associations* |  |  | Box_Present 15 |
| 174 | N_FORMAL_PRIVATE_TYPE_DEFINITION |  |  |  |  |  | Abstract_Present 4, Tagged_Present 15, Limited_Present 17 |
| 175 | N_FORMAL_SIGNED_INTEGER_TYPE_DEFINITION |  |  |  |  |  |  |
| 176 | N_FORMAL_SUBPROGRAM_DECLARATION | Specification* | Default_Name* |  |  |  | Box_Present 15 |
| 177 | N_GENERIC_ASSOCIATION | Explicit_Generic_Actual_Parameter* | Selector_Name* |  |  |  |  |
| 178 | N_HANDLED_SEQUENCE_OF_STATEMENTS | Identifier* | First_Real_Statement | Statements* | Exception_Handlers* | Cleanup_Call |  |
| 179 | N_INDEX_OR_DISCRIMINANT_CONSTRAINT | Constraints* |  |  |  |  |  |
| 180 | N_ITERATION_SCHEME | Condition* |  | Condition_Actions | Loop_Parameter_Specification* |  |  |
| 181 | N_LABEL | Identifier* |  |  |  |  |  |
| 182 | N_MODULAR_TYPE_DEFINITION |  |  | Expression* |  |  |  |
| 183 | N_NUMBER_DECLARATION | Defining_Identifier* |  | Expression* |  |  | More_Ids 5, Prev_Ids 6 |
| 184 | N_ORDINARY_FIXED_POINT_DEFINITION |  |  | Delta_Expression* | Real_Range_Specification* |  |  |
| 185 | N_OTHERS_CHOICE | Others_Discrete_Choices* |  |  |  |  |  |
| 186 | N_PACKAGE_SPECIFICATION | Defining_Unit_Name* | Visible_Declarations* |  | Private_Declarations* | Generic_Parent |  |
| 187 | N_PARAMETER_ASSOCIATION |  | Selector_Name* | Explicit_Actual_Parameter* | Next_Named_Actual |  |  |
| 188 | N_PARAMETER_SPECIFICATION | Defining_Identifier* | Parameter_Type* | Expression* |  | Default_Expression | More_Ids 5, Prev_Ids 6, Do_Accessibility_Check 13, In_Present 15, Out_Present 17 |
| 189 | N_PROTECTED_BODY | Defining_Identifier* |  | Declarations* |  | Corresponding_Spec |  |
| 190 | N_PROTECTED_DEFINITION |  | Visible_Declarations* |  | Private_Declarations* |  | Has_Priority_Pragma 6 |
| 191 | N_RANGE_CONSTRAINT |  |  |  | Range_Expression* |  |  |
| 192 | N_REAL_RANGE_SPECIFICATION | Low_Bound* | High_Bound* |  |  |  |  |
| 193 | N_RECORD_DEFINITION | Component_List* |  |  |  |  | Abstract_Present 4, Null_Present 13, Tagged_Present 15, Limited_Present 17 |
| 194 | N_SIGNED_INTEGER_TYPE_DEFINITION | Low_Bound* | High_Bound* |  |  |  |  |
| 195 | N_SINGLE_PROTECTED_DECLARATION | Defining_Identifier* |  | Protected_Definition* |  |  |  |
| 196 | N_SUBUNIT | Proper_Body* | Name* | Corresponding_Stub |  |  |  |
| 197 | N_TASK_DEFINITION |  | Visible_Declarations* |  | Private_Declarations* |  | Has_Storage_Size_Pragma 5, Has_Priority_Pragma 6, Has_Task_Info_Pragma 7 |
| 198 | N_TERMINATE_ALTERNATIVE | Condition* |  |  | Pragmas_Before* | Pragmas_After* |  |
| 199 | N_TRIGGERING_ALTERNATIVE | Triggering_Statement* |  | Statements* | Pragmas_Before* |  |  |
| 200 | N_USE_TYPE_CLAUSE |  | Subtype_Marks* | Next_Use_Clause |  |  |  |
| 201 | N_VARIANT | Component_List* | Enclosing_Variant |  | Discrete_Choices* |  |  |
| 202 | N_VARIANT_PART | Variants* | Name* |  |  |  |  |
| 203 | N_WITH_CLAUSE |  | Name* |  | Library_Unit | Corresponding_Spec | Elaborate_Present 4, First_Name 5, Last_Name 6, Context_Installed 13, Elaborate_All_Present 15, Implicit_With 17 |
| 204 | N_UNUSED_AT_END |  |  |  |  |  |  |
)";

// How each field is stored: syntactic children, node- and list-valued (their
// setters set the parent); the flags with their numbers; the other fields
// with the typed view and field number of their plain store.
inline constexpr const char *Field_Stores = R"(
node children:
Abortable_Part, Accept_Statement, Ancestor_Part, Array_Aggregate, Choice_Parameter,
Component_List, Component_Name, Condition, Constraint, Default_Name, Defining_Identifier,
Defining_Unit_Name, Delay_Alternative, Delay_Statement, Delta_Expression, Digits_Expression,
Discrete_Range, Discrete_Subtype_Definition, Discriminant_Type, Entry_Call_Alternative,
Entry_Body_Formal_Part, Entry_Call_Statement, Entry_Direct_Name, Entry_Index,
Entry_Index_Specification, Explicit_Actual_Parameter, Explicit_Generic_Actual_Parameter,
Expression, First_Bit, Formal_Type_Definition, Handled_Statement_Sequence, High_Bound, Identifier,
Iteration_Scheme, Last_Bit, Left_Opnd, Loop_Parameter_Specification, Low_Bound, Mod_Clause, Name,
Object_Definition, Parameter_Type, Prefix, Proper_Body, Protected_Definition, Range_Constraint,
Range_Expression, Real_Range_Specification, Record_Extension_Part, Right_Opnd, Selector_Name,
Specification, Subtype_Indication, Subtype_Mark, Task_Definition, Triggering_Alternative,
Triggering_Statement, Type_Definition, Unit, Variant_Part
list children:
Actions, Alternatives, Choices, Component_Associations, Component_Clauses, Component_Items,
Constraints, Context_Items, Declarations, Discrete_Choices, Discrete_Subtype_Definitions,
Discriminant_Specifications, Else_Statements, Elsif_Parts, Exception_Choices, Exception_Handlers,
Expressions, Generic_Associations, Generic_Formal_Declarations, Literals, Names,
Others_Discrete_Choices, Parameter_Associations, Parameter_Specifications,
Pragma_Argument_Associations, Pragmas_After, Pragmas_Before, Private_Declarations,
Select_Alternatives, Selector_Names, Statements, Subtype_Marks, Then_Statements, Variants,
Visible_Declarations
flags:
Abort_Present 15, Abstract_Present 4, Acts_As_Spec 4, Aliased_Present 15, All_Present 15,
Assignment_OK 15, Backwards_OK 6, Bad_Is_Detected 15, Body_Required 13, By_Ref 5, Box_Present 15,
Compile_Time_Known_Aggregate 18, Constant_Present 17, Context_Installed 13, Conversion_OK 14,
Do_Access_Check 11, Do_Accessibility_Check 13, Do_Discriminant_Check 13, Do_Division_Check 13,
Do_Length_Check 4, Do_Overflow_Check 17, Do_Range_Check 9, Do_Storage_Check 17, Do_Tag_Check 13,
Elaborate_Present 4, Elaborate_All_Present 15, Elaborate_Body_Present 7, Expansion_Delayed 11,
First_Name 5, Float_Truncate 11, Forwards_OK 5, Has_Created_Identifier 15, Has_Dynamic_Itype 14,
Has_Dynamic_Length_Check 10, Has_Dynamic_Range_Check 12, Has_No_Elab_Code 17, Has_Priority_Pragma
6, Has_Private_View 11, Has_Storage_Size_Pragma 5, Has_Task_Info_Pragma 7, Implicit_With 17,
In_Present 15, Is_Asynchronous_Call_Block 7, Is_Controlling_Actual 16, Is_Overloaded 5,
Is_Protected_Subprogram_Body 7, Is_Static_Expression 6, Is_Task_Allocation_Block 6, Is_Task_Master
5, Last_Name 6, Limited_Present 17, More_Ids 5, Must_Not_Freeze 8, No_Ctrl_Actions 7,
No_Default_Init 7, Null_Present 13, Null_Record_Present 17, Out_Present 17, Prev_Ids 6,
Print_In_Hex 13, Private_Present 15, Protected_Present 15, Raise_Constraint_Error 7, Redundant_Use
13, Reverse_Present 15, Rounded_Result 18, Static_Processing_OK 4, Tagged_Present 15,
Treat_Fixed_As_Integer 14, Unknown_Discriminants_Present 13
plain:
Activation_Chain_Entity Node2, Aggregate_Bounds Node3, Attribute_Name Name2, Char_Literal_Value
Character_Code2, Chars Name1, Cleanup_Call Node5, Condition_Actions List3, Controlling_Argument
Node1, Corresponding_Body Node5, Corresponding_Integer_Value Uint4, Corresponding_Spec Node5,
Corresponding_Stub Node3, Debug_Statement Node3, Default_Expression Node5, Else_Actions List3,
Enclosing_Variant Node2, Entity Node4, Etype Node5, First_Inlined_Subprogram Node3, First_Itype
Node2, First_Named_Actual Node4, First_Real_Statement Node2, First_Subtype_Link Node5,
Generic_Parent Node5, Generic_Parent_Type Node4, Homonym Node4, Intval Uint3, Label Node2,
Library_Unit Node4, Next_Entity Node2, Next_Interp Node2, Next_Named_Actual Node4, Next_Use_Clause
Node3, Object_Definition_Itypes Node5, Original_Discriminant Node2, Parent_Spec Node4, Position
Node2, Procedure_To_Call Node4, Realval Ureal3, Return_Type Node2, Scope Node3, Storage_Pool
Node1, Strval String3, Then_Actions List2, TSS_Elist Elist3
)";

} // namespace Sinfo_Test
