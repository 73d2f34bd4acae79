// Printed forms of the special kinds, names, literals, operators and other
// expressions, associations, constraints and type definitions. The
// parentheses of a parenthesized expression come from the frame
// (Print_Node_Text), not from these forms.
#include "display/sprint_forms.h"

#include "names/snames.h"
#include "names/stringt.h"
#include "tree/sinfo.h"

namespace Sprint::Forms {

using namespace Sinfo;

namespace {

void Binary_Operator(Node_Id N, std::string_view Operator) {
  // The operator strings carry their own blanks, so Left_Opnd, " + ", Right_Opnd gives "A + B".
  Print_Node(Left_Opnd(N));
  Raw(Operator);
  Print_Node(Right_Opnd(N));
}

// The multiplying operators that analysis marked to treat fixed-point
// operands as integers print with a '#' before the operator, which has no
// source form.
void Multiplying_Operator(Node_Id N, std::string_view Operator, std::string_view Fixed_Operator) {
  // Assert_Source_Form runs before any text is written; the marked form reads "X #* Y".
  if (Treat_Fixed_As_Integer(N)) {
    Assert_Source_Form();
    Binary_Operator(N, Fixed_Operator);
  } else {
    Binary_Operator(N, Operator);
  }
}

void Unary_Operator(Node_Id N, std::string_view Operator) {
  // Word operators carry a trailing blank and sign operators none: "abs X", "-X".
  Raw(Operator);
  Print_Node(Right_Opnd(N));
}

// Shift and rotate operators: the operation's name, "!" and the operands.
void Intrinsic_Operator(Node_Id N) {
  Assert_Source_Form();
  // Write_Chars(N) writes the operator node's own name, followed by "!(", the two operands and
  // ")".
  Write_Chars(N);
  Raw('!');
  Write_Fitted("(");
  Print_Node(Left_Opnd(N));
  Raw(", ");
  Print_Node(Right_Opnd(N));
  Raw(')');
}

// The components of an aggregate: positional ones, then named ones.
void Aggregate_Components(Node_Id N) {
  // The ", " between the two parts comes only when both are present: "(1, 2, others => 0)".
  if (Present_List(Expressions(N))) {
    Print_Comma_List(Expressions(N));
    if (Present_List(Component_Associations(N))) Raw(", ");
  }
  if (Present_List(Component_Associations(N))) Print_Comma_List(Component_Associations(N));
}

// "range ", Low_Bound, " .. ", High_Bound
void Range_Definition(Node_Id N) {
  // Shared by the signed integer type definition and the real range specification: "range 1 ..
  // 10".
  Write_Fitted("range ");
  Print_Node(Low_Bound(N));
  Raw(" .. ");
  Print_Node(High_Bound(N));
}

// The member of L at position Index (1 ..), or Empty.
Node_Id Nth_Member(List_Id L, int Index) {
  // Index 1 is the first member. A missing list, or one with fewer than Index members, gives
  // Empty, which Print_Node prints as nothing: Index 3 on a two-member list returns Empty.
  Node_Id M = Present_List(L) ? Nlists::First(L) : Empty;
  for (int I = 1; I < Index && Present(M); I++)
    M = Nlists::Next(M);
  return M;
}

} // namespace

// ---------------------------------------------------------------------------
// Special kinds, names and literals.

void Form_N_EMPTY(Node_Id) {}

void Form_N_ERROR(Node_Id) { Write_Fitted("<error>"); }

static void Unused_Node(Node_Id) {
  // The message takes a line of its own and Output::Write_Newline ends it.
  Write_Indented("***** Error, unused node encountered *****");
  Output::Write_Newline();
}
void Form_N_UNUSED_AT_START(Node_Id N) { Unused_Node(N); }
void Form_N_UNUSED_AT_END(Node_Id N) { Unused_Node(N); }

void Form_N_IDENTIFIER(Node_Id N) { Write_Chars(N); }
void Form_N_DEFINING_IDENTIFIER(Node_Id N) { Write_Chars(N); }
void Form_N_DEFINING_CHARACTER_LITERAL(Node_Id N) { Write_Name(Chars(N)); }

void Form_N_OPERATOR_SYMBOL(Node_Id N) {
  // Only Print_Generated_Source quotes the symbol; the debug dumps write the name as the names
  // table holds it.
  if (Generated_Source_Mode)
    Write_Operator_Name(Chars(N));
  else
    Write_Name(Chars(N));
}
void Form_N_DEFINING_OPERATOR_SYMBOL(Node_Id N) { Form_N_OPERATOR_SYMBOL(N); }

static void Selected(Node_Id N) {
  // Expanded names and selected components share this form: "P.X".
  Print_Node(Prefix(N));
  Raw('.');
  Print_Node(Selector_Name(N));
}
void Form_N_EXPANDED_NAME(Node_Id N) { Selected(N); }
void Form_N_SELECTED_COMPONENT(Node_Id N) { Selected(N); }

void Form_N_EXPLICIT_DEREFERENCE(Node_Id N) {
  Print_Node(Prefix(N));
  Raw(".all");
}

void Form_N_INDEXED_COMPONENT(Node_Id N) {
  // No index list prints just the prefix; otherwise Print_Opt_Paren_List adds a blank: "A (I, J)".
  Print_Node(Prefix(N));
  Print_Opt_Paren_List(Expressions(N));
}

void Form_N_SLICE(Node_Id N) {
  Print_Node(Prefix(N));
  Write_Fitted(" (");
  Print_Node(Discrete_Range(N));
  Raw(')');
}

void Form_N_FUNCTION_CALL(Node_Id N) {
  // A call without associations (No_List) prints only its name, as in "F"; with them "F (X, Y)".
  Print_Node(Name(N));
  Print_Opt_Paren_List(Parameter_Associations(N));
}

// A call of the procedure attributes output, read and write stands as a
// statement on a line of its own; as a member of a list of statements it
// ends with ";" like every other statement, so that the text parses again.
// Elsewhere (the name of a renaming, a generic actual) it names the
// procedure and takes no ";".
void Form_N_ATTRIBUTE_REFERENCE(Node_Id N) {
  bool Procedure = Snames::Is_Procedure_Attribute_Name(Attribute_Name(N));
  // Any other attribute stays on the current line with its prefix.
  if (Procedure) New_Line();
  Print_Node(Prefix(N));
  Raw('\'');
  Write_Name(Attribute_Name(N));
  Print_Paren_List(Expressions(N));
  // The parent's kind decides the ";": under a statement list the text is "T'Write(S, X);", in the
  // expression list of a subexpression it has none.
  if (Procedure && Nlists::Is_List_Member(N) &&
      !Sinfo::Subexpression_Kinds.Contains(Atree::Kind(Atree::Parent(N))))
    Raw(';');
}

void Form_N_INTEGER_LITERAL(Node_Id N) {
  // Print_In_Hex selects hexadecimal; otherwise the AUTO format is passed to Uintp.
  Write_Uint_Fitted(Intval(N), Print_In_Hex(N) ? Uintp::HEX : Uintp::AUTO);
}

void Form_N_REAL_LITERAL(Node_Id N) { Write_Ureal_Fitted(Realval(N)); }

// Character and string literals break the line by limits of their own.
void Form_N_CHARACTER_LITERAL(Node_Id N) {
  // Past column 70 the literal moves to a new line indented two blanks deeper, using its own limit
  // rather than Line_Limit.
  if (Output::Column() > 70) Write_Indented("  ");
  Raw('\'');
  Stringt::Write_Char_Code(Char_Literal_Value(N));
  Raw('\'');
}

void Form_N_STRING_LITERAL(Node_Id N) {
  // The test adds the string's length as Stringt counts it to the column: at column 60 a
  // 20-character string gives 80 > 75 and starts a new line two blanks deeper; at column 50 it
  // stays.
  if (Output::Column() + Stringt::String_Length(Strval(N)) > 75) Write_Indented("  ");
  Stringt::Write_String_Table_Entry(Strval(N));
}

void Form_N_NULL(Node_Id) { Write_Fitted("null"); }

void Form_N_OTHERS_CHOICE(Node_Id) { Write_Fitted("others"); }

void Form_N_INTERPRETATION(Node_Id N) {
  Assert_Source_Form();
  // The text starts a new line: "interpretation T, E", with the entity only when present.
  Write_Indented("interpretation ");
  Print_Node(Etype(N));
  if (Present(Entity(N))) {
    Raw(", ");
    Print_Node(Entity(N));
  }
}

// ---------------------------------------------------------------------------
// Operators and other expressions.

void Form_N_OP_ADD(Node_Id N) { Binary_Operator(N, " + "); }
void Form_N_OP_SUBTRACT(Node_Id N) { Binary_Operator(N, " - "); }
void Form_N_OP_MULTIPLY(Node_Id N) { Multiplying_Operator(N, " * ", " #* "); }
void Form_N_OP_DIVIDE(Node_Id N) { Multiplying_Operator(N, " / ", " #/ "); }
void Form_N_OP_MOD(Node_Id N) { Multiplying_Operator(N, " mod ", " #mod "); }
void Form_N_OP_REM(Node_Id N) { Multiplying_Operator(N, " rem ", " #rem "); }
void Form_N_OP_EXPON(Node_Id N) { Binary_Operator(N, " ** "); }
void Form_N_OP_CONCAT(Node_Id N) { Binary_Operator(N, " & "); }
void Form_N_OP_EQ(Node_Id N) { Binary_Operator(N, " = "); }
void Form_N_OP_NE(Node_Id N) { Binary_Operator(N, " /= "); }
void Form_N_OP_LT(Node_Id N) { Binary_Operator(N, " < "); }
void Form_N_OP_LE(Node_Id N) { Binary_Operator(N, " <= "); }
void Form_N_OP_GT(Node_Id N) { Binary_Operator(N, " > "); }
void Form_N_OP_GE(Node_Id N) { Binary_Operator(N, " >= "); }
void Form_N_OP_AND(Node_Id N) { Binary_Operator(N, " and "); }
void Form_N_OP_OR(Node_Id N) { Binary_Operator(N, " or "); }
void Form_N_OP_XOR(Node_Id N) { Binary_Operator(N, " xor "); }
void Form_N_AND_THEN(Node_Id N) { Binary_Operator(N, " and then "); }
void Form_N_OR_ELSE(Node_Id N) { Binary_Operator(N, " or else "); }
void Form_N_IN(Node_Id N) { Binary_Operator(N, " in "); }
void Form_N_NOT_IN(Node_Id N) { Binary_Operator(N, " not in "); }

void Form_N_OP_ABS(Node_Id N) { Unary_Operator(N, "abs "); }
void Form_N_OP_MINUS(Node_Id N) { Unary_Operator(N, "-"); }
void Form_N_OP_NOT(Node_Id N) { Unary_Operator(N, "not "); }
void Form_N_OP_PLUS(Node_Id N) { Unary_Operator(N, "+"); }

void Form_N_OP_ROTATE_LEFT(Node_Id N) { Intrinsic_Operator(N); }
void Form_N_OP_ROTATE_RIGHT(Node_Id N) { Intrinsic_Operator(N); }
void Form_N_OP_SHIFT_LEFT(Node_Id N) { Intrinsic_Operator(N); }
void Form_N_OP_SHIFT_RIGHT(Node_Id N) { Intrinsic_Operator(N); }
void Form_N_OP_SHIFT_RIGHT_ARITHMETIC(Node_Id N) { Intrinsic_Operator(N); }

// The operands separated by " && ", the first printed even when alone.
void Form_N_CONCAT_MULTIPLE(Node_Id N) {
  // An absent list prints nothing; one operand prints alone; three give "A && B && C".
  Assert_Source_Form();
  List_Id L = Expressions(N);
  if (!Present_List(L)) return;
  for (Node_Id M = Nlists::First(L); Present(M);) {
    Print_Node(M);
    M = Nlists::Next(M);
    if (Present(M)) Raw(" && ");
  }
}

void Form_N_CONDITIONAL_EXPRESSION(Node_Id N) {
  Assert_Source_Form();
  Write_Fitted("(if ");
  // Members 1, 2 and 3 are the condition, the then value and the else value: "(if C then X else
  // Y)"; a missing member prints as nothing.
  Print_Node(Nth_Member(Expressions(N), 1));
  Write_Fitted(" then ");
  Print_Node(Nth_Member(Expressions(N), 2));
  Write_Fitted(" else ");
  Print_Node(Nth_Member(Expressions(N), 3));
  Raw(')');
}

void Form_N_QUALIFIED_EXPRESSION(Node_Id N) {
  // Only the quote is written here; an aggregate brings its own parentheses ("T'(1, 2)") and a
  // parenthesized operand gets them from the frame.
  Print_Node(Subtype_Mark(N));
  Raw('\'');
  Print_Node(Expression(N));
}

// A conversion that truncates a float, or that skips its checks, has no
// source form: "^(" and "?(" mark it.
void Form_N_TYPE_CONVERSION(Node_Id N) {
  Print_Node(Subtype_Mark(N));
  bool Truncate = Float_Truncate(N);
  bool OK = Conversion_OK(N);
  if (Truncate || OK) Assert_Source_Form();
  // Both flags give "T?^(X)", Float_Truncate alone "T^(X)", Conversion_OK alone "T?(X)", neither
  // the source form "T (X)".
  if (Truncate && OK)
    Write_Fitted("?^(");
  else if (Truncate)
    Write_Fitted("^(");
  else if (OK)
    Write_Fitted("?(");
  else
    Write_Fitted(" (");
  Print_Node(Expression(N));
  Raw(')');
}

void Form_N_UNCHECKED_TYPE_CONVERSION(Node_Id N) {
  // No blank comes before the parenthesis: "T!(X)".
  Assert_Source_Form();
  Print_Node(Subtype_Mark(N));
  Raw('!');
  Write_Fitted("(");
  Print_Node(Expression(N));
  Raw(')');
}

void Form_N_UNCHECKED_EXPRESSION(Node_Id N) {
  // The operand prints inside "`(" and ")": "`(X)".
  Raw("`(");
  Print_Node(Expression(N));
  Raw(')');
}

// As a member of a statement or declaration list the node starts a line of
// its own; inside an expression it stays on the current line.
void Form_N_RAISE_CONSTRAINT_ERROR(Node_Id N) {
  Assert_Source_Form();
  if (Nlists::Is_List_Member(N) &&
      !Sinfo::Subexpression_Kinds.Contains(Atree::Kind(Atree::Parent(N))))
    New_Line();
  // With a condition the text reads "[constraint_error when I > 10]"; without one
  // "[constraint_error]".
  Write_Fitted("[constraint_error");
  if (Present(Condition(N))) {
    Write_Fitted(" when ");
    Print_Node(Condition(N));
  }
  Raw(']');
}

void Form_N_REFERENCE(Node_Id N) {
  Assert_Source_Form();
  Print_Node(Prefix(N));
  Write_Fitted("'reference");
}

void Form_N_ALLOCATOR(Node_Id N) {
  Write_Fitted("new ");
  Print_Node(Expression(N));
  // A storage pool adds its bracket right after the allocated expression: "new T[storage_pool =
  // P]".
  if (Present(Storage_Pool(N))) {
    Assert_Source_Form();
    Write_Fitted("[storage_pool = ");
    Print_Node(Storage_Pool(N));
    Raw(']');
  }
}

void Form_N_AGGREGATE(Node_Id N) {
  // A null record aggregate prints only "(null record)", ignoring any component lists.
  if (Null_Record_Present(N)) {
    Write_Fitted("(null record)");
    return;
  }
  Write_Fitted("(");
  Aggregate_Components(N);
  Raw(')');
}

void Form_N_EXTENSION_AGGREGATE(Node_Id N) {
  Write_Fitted("(");
  Print_Node(Ancestor_Part(N));
  Write_Fitted(" with ");
  // The two results are "(Parent with X => 1)" and "(Parent with null record)".
  if (Null_Record_Present(N))
    Write_Fitted("null record");
  else
    Aggregate_Components(N);
  Raw(')');
}

void Form_N_RANGE(Node_Id N) {
  Print_Node(Low_Bound(N));
  Raw(" .. ");
  Print_Node(High_Bound(N));
}

// ---------------------------------------------------------------------------
// Associations and constraints.

void Form_N_COMPONENT_ASSOCIATION(Node_Id N) {
  // Choices are joined by " | ": "1 | 2 => X".
  Print_Bar_List(Choices(N));
  Raw(" => ");
  Print_Node(Expression(N));
}

void Form_N_DISCRIMINANT_ASSOCIATION(Node_Id N) {
  // A positional discriminant association has no selector names and prints the expression alone.
  if (Present_List(Selector_Names(N))) {
    Print_Bar_List(Selector_Names(N));
    Raw(" => ");
  }
  Print_Node(Expression(N));
}

// No blank between the arrow and the actual.
void Form_N_PARAMETER_ASSOCIATION(Node_Id N) {
  Print_Node(Selector_Name(N));
  Raw(" =>");
  Print_Node(Explicit_Actual_Parameter(N));
}

void Form_N_SUBTYPE_INDICATION(Node_Id N) {
  Print_Node(Subtype_Mark(N));
  Raw(' ');
  Print_Node(Constraint(N));
}

// Print_Paren_List writes no leading blank; the blank of Form_N_SUBTYPE_INDICATION gives "S (1 ..
// 5)".
void Form_N_INDEX_OR_DISCRIMINANT_CONSTRAINT(Node_Id N) { Print_Paren_List(Constraints(N)); }

void Form_N_RANGE_CONSTRAINT(Node_Id N) {
  Write_Fitted("range ");
  Print_Node(Range_Expression(N));
}

void Form_N_DIGITS_CONSTRAINT(Node_Id N) {
  Write_Fitted("digits ");
  Print_Node(Digits_Expression(N));
  // Print_Opt_Node adds a blank and the range constraint only when present: "digits 6 range 0.0 ..
  // 1.0".
  Print_Opt_Node(Range_Constraint(N));
}

void Form_N_DELTA_CONSTRAINT(Node_Id N) {
  Write_Fitted("delta ");
  Print_Node(Delta_Expression(N));
  Print_Opt_Node(Range_Constraint(N));
}

// ---------------------------------------------------------------------------
// Type definitions; the declaration has written "type", the name and " is ".

// The enumeration types that package Standard builds without a literal list
// print nothing.
void Form_N_ENUMERATION_TYPE_DEFINITION(Node_Id N) {
  // Both conditions must hold to print nothing: with a Sloc above Standard_Location, or with a
  // literal list, the literals print as "(A, B)".
  if (Atree::Sloc(N) <= Standard_Location && !Present_List(Literals(N))) return;
  Print_Paren_List(Literals(N));
}

void Form_N_SIGNED_INTEGER_TYPE_DEFINITION(Node_Id N) { Range_Definition(N); }

void Form_N_MODULAR_TYPE_DEFINITION(Node_Id N) {
  Write_Fitted("mod ");
  Print_Node(Expression(N));
}

void Form_N_FLOATING_POINT_DEFINITION(Node_Id N) {
  Write_Fitted("digits ");
  Print_Node(Digits_Expression(N));
  Print_Opt_Node(Real_Range_Specification(N));
}

void Form_N_ORDINARY_FIXED_POINT_DEFINITION(Node_Id N) {
  Write_Fitted("delta ");
  Print_Node(Delta_Expression(N));
  Print_Opt_Node(Real_Range_Specification(N));
}

// In the order of the source form: the delta comes first.
void Form_N_DECIMAL_FIXED_POINT_DEFINITION(Node_Id N) {
  Write_Fitted("delta ");
  Print_Node(Delta_Expression(N));
  Write_Fitted(" digits ");
  Print_Node(Digits_Expression(N));
  Print_Opt_Node(Real_Range_Specification(N));
}

void Form_N_REAL_RANGE_SPECIFICATION(Node_Id N) { Range_Definition(N); }

void Form_N_CONSTRAINED_ARRAY_DEFINITION(Node_Id N) {
  // The discrete ranges print in parentheses right after "array ": "array (1 .. 10) of aliased T".
  Write_Fitted("array ");
  Print_Paren_List(Discrete_Subtype_Definitions(N));
  Raw(" of ");
  if (Aliased_Present(N)) Write_Fitted("aliased ");
  Print_Node(Subtype_Indication(N));
}

void Form_N_UNCONSTRAINED_ARRAY_DEFINITION(Node_Id N) {
  Write_Fitted("array (");
  List_Id Marks = Subtype_Marks(N);
  if (Present_List(Marks)) {
    for (Node_Id M = Nlists::First(Marks); Present(M);) {
      Print_Node(M);
      Write_Fitted(" range <>");
      M = Nlists::Next(M);
      if (Present(M)) Raw(", ");
    }
  }
  Raw(") of ");
  if (Aliased_Present(N)) Write_Fitted("aliased ");
  Print_Node(Subtype_Indication(N));
}

void Form_N_RECORD_DEFINITION(Node_Id N) {
  // The words come in source order: "abstract tagged limited record".
  if (Abstract_Present(N)) Write_Fitted("abstract ");
  if (Tagged_Present(N)) Write_Fitted("tagged ");
  if (Limited_Present(N)) Write_Fitted("limited ");
  if (Null_Present(N)) {
    Write_Fitted("null record");
  } else {
    Write_Fitted("record");
    Print_Node(Component_List(N));
    Write_Indented("end record");
  }
}

void Form_N_COMPONENT_LIST(Node_Id N) {
  // A null component list prints "null;" one level deeper than "record"; otherwise the items go
  // one level deeper and an absent variant part (Empty) prints nothing.
  if (Null_Present(N)) {
    Indent_In();
    Write_Indented("null");
    Raw(';');
    Indent_Out();
  } else {
    Print_Indented_List(Component_Items(N));
    Print_Node(Variant_Part(N));
  }
}

// No semicolon follows "end case".
void Form_N_VARIANT_PART(Node_Id N) {
  // Indent_In puts "case" one level deeper than "record"; its variants go a further level through
  // Print_Indented_List, and Indent_Out restores the level after "end case".
  Indent_In();
  Write_Indented("case ");
  Print_Node(Name(N));
  Raw(" is ");
  Print_Indented_List(Variants(N));
  Write_Indented("end case");
  Indent_Out();
}

void Form_N_VARIANT(Node_Id N) {
  // The choices stay on the "when" line, as in "when 1 | 2 => ", and the component list follows.
  Write_Indented("when ");
  Print_Bar_List(Discrete_Choices(N));
  Raw(" => ");
  Print_Node(Component_List(N));
}

void Form_N_DERIVED_TYPE_DEFINITION(Node_Id N) {
  if (Abstract_Present(N)) Write_Fitted("abstract ");
  Write_Fitted("new ");
  Print_Node(Subtype_Indication(N));
  // A record extension prints after " with ": "new Parent with record ... end record".
  if (Present(Record_Extension_Part(N))) {
    Write_Fitted(" with ");
    Print_Node(Record_Extension_Part(N));
  }
}

void Form_N_ACCESS_TO_OBJECT_DEFINITION(Node_Id N) {
  Write_Fitted("access ");
  // "all" wins over "constant": "access all T", "access constant T", or "access T".
  if (All_Present(N))
    Write_Fitted("all ");
  else if (Constant_Present(N))
    Write_Fitted("constant ");
  Print_Node(Subtype_Indication(N));
}

void Form_N_ACCESS_FUNCTION_DEFINITION(Node_Id N) {
  Write_Fitted("access ");
  // Without parameters Print_Profile writes nothing: "access protected function return T".
  if (Protected_Present(N)) Write_Fitted("protected ");
  Write_Fitted("function");
  Print_Profile(N);
  Write_Fitted(" return ");
  Print_Node(Subtype_Mark(N));
}

void Form_N_ACCESS_PROCEDURE_DEFINITION(Node_Id N) {
  Write_Fitted("access ");
  if (Protected_Present(N)) Write_Fitted("protected ");
  Write_Fitted("procedure");
  Print_Profile(N);
}

void Form_N_ACCESS_DEFINITION(Node_Id N) {
  Write_Fitted("access ");
  Print_Node(Subtype_Mark(N));
}

} // namespace Sprint::Forms
