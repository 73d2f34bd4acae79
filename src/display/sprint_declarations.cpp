// Printed forms of compilation units and context clauses, packages and
// subprograms, renamings, generic units and their formals, object, type and
// other declarations, pragmas and representation clauses.
#include "display/sprint_forms.h"

#include "tree/sinfo.h"

namespace Sprint::Forms {

using namespace Sinfo;

namespace {

// "type ", the name and the discriminant part of an incomplete, private or
// formal type declaration: the discriminants, or "(<>)" for unknown ones.
void Type_Name_And_Discriminants(Node_Id N) {
  Write_Indented("type ");
  Write_Chars(Defining_Identifier(N));
  // A known discriminant list wins over the unknown-discriminants flag; with neither, nothing
  // follows the name, so an incomplete declaration prints as "type T;".
  if (Present_List(Discriminant_Specifications(N)))
    Print_Discriminant_Part(Discriminant_Specifications(N));
  else if (Unknown_Discriminants_Present(N))
    Write_Fitted("(<>)");
}

// The package and generic renamings: the keywords, the new name, the renamed
// unit.
void Unit_Renaming(Node_Id N, std::string_view Keywords) {
  // Each Keywords string ends in a blank, giving for example "generic package P renames Q;".
  Write_Indented(Keywords);
  Print_Node(Defining_Unit_Name(N));
  Write_Fitted(" renames ");
  Print_Node(Name(N));
  Raw(';');
}

// The function and procedure instantiations.
void Subprogram_Instantiation(Node_Id N, std::string_view Keyword) {
  // With no generic associations (No_List) the text ends "is new G;"; with them
  // Print_Opt_Paren_List adds a blank and the actuals, as in "function F is new G (Integer);".
  Write_Indented(Keyword);
  Print_Node(Defining_Unit_Name(N));
  Write_Fitted(" is new ");
  Print_Node(Name(N));
  Print_Opt_Paren_List(Generic_Associations(N));
  Raw(';');
}

void Generic_Declaration(Node_Id N) {
  // The first New_Line leaves a line of only indentation before "generic"; the second is needed
  // because the specification forms open with Write_Fitted and bring no line break of their own.
  New_Line();
  Write_Indented("generic ");
  Print_Indented_List(Generic_Formal_Declarations(N));
  New_Line();
  Print_Node(Specification(N));
  Raw(';');
}

// [Expression: " := ", Expression]
void Opt_Initial_Value(Node_Id N) {
  // A present Expression prints as a default or initial value, as in "X : Integer := 0"; any ";"
  // comes from the caller afterwards.
  if (Present(Expression(N))) {
    Raw(" := ");
    Print_Node(Expression(N));
  }
}

} // namespace

// ---------------------------------------------------------------------------
// Compilation units and context clauses.

void Form_N_COMPILATION_UNIT(Node_Id N) {
  Print_Node_List(Context_Items(N));
  if (Private_Present(N)) {
    Write_Indented("private ");
    // Skip_Next_Indent drops the next line break, so the unit's form can continue on the line
    // after "private " instead of below it.
    Skip_Next_Indent();
  }
  Print_Node(Unit(N));
  Print_Opt_Node_List(Pragmas_After(N));
}

void Form_N_SUBUNIT(Node_Id N) {
  // Output::Write_Newline ends "separate (P)" with a bare line end, without the indentation blanks
  // New_Line adds; the proper body opens its own lines.
  Write_Indented("separate (");
  Print_Node(Name(N));
  Raw(')');
  Output::Write_Newline();
  Print_Node(Proper_Body(N));
}

// A with clause that the parser split from one clause naming several units
// is joined again under Original_Only.
void Form_N_WITH_CLAUSE(Node_Id N) {
  // Under Original_Only the First_Name and Last_Name flags rejoin a split clause: for "with A, B;"
  // held as two nodes, the first prints "with A" and the second ", B;". Otherwise each node is a
  // whole "with X;".
  if (First_Name(N) || !Original_Only)
    Write_Indented("with ");
  else
    Raw(", ");
  Print_Node(Name(N));
  if (Last_Name(N) || !Original_Only) Raw(';');
}

void Form_N_USE_PACKAGE_CLAUSE(Node_Id N) {
  Write_Indented("use ");
  Print_Comma_List(Names(N));
  Raw(';');
}

void Form_N_USE_TYPE_CLAUSE(Node_Id N) {
  Write_Indented("use type ");
  Print_Comma_List(Subtype_Marks(N));
  Raw(';');
}

void Form_N_PRAGMA(Node_Id N) {
  Write_Indented("pragma ");
  Write_Name(Chars(N));
  if (Present_List(Pragma_Argument_Associations(N)))
    Print_Opt_Paren_List(Pragma_Argument_Associations(N));
  Raw(';');
}

void Form_N_PRAGMA_ARGUMENT_ASSOCIATION(Node_Id N) {
  // Chars is No_Name for an argument without a name, so the "name => " prefix appears only for a
  // named one.
  if (Chars(N) != No_Name) {
    Write_Name(Chars(N));
    Raw(" => ");
  }
  Print_Node(Expression(N));
}

// ---------------------------------------------------------------------------
// Packages and subprograms.

void Form_N_PACKAGE_DECLARATION(Node_Id N) {
  // The first New_Line leaves a line of only indentation before the package; the second starts its
  // line, since Form_N_PACKAGE_SPECIFICATION opens with Write_Fitted.
  New_Line();
  New_Line();
  Print_Node(Specification(N));
  Raw(';');
}

void Form_N_PACKAGE_SPECIFICATION(Node_Id N) {
  Write_Fitted("package ");
  Print_Node(Defining_Unit_Name(N));
  Raw(" is");
  Print_Indented_List(Visible_Declarations(N));
  if (Present_List(Private_Declarations(N))) {
    Write_Indented("private");
    Print_Indented_List(Private_Declarations(N));
  }
  // The closing name carries no ";": the enclosing declaration form writes it.
  Write_Indented("end ");
  Print_Node(Defining_Unit_Name(N));
}

void Form_N_PACKAGE_BODY(Node_Id N) {
  New_Line();
  Write_Indented("package body ");
  Print_Node(Defining_Unit_Name(N));
  Raw(" is");
  Print_Indented_List(Declarations(N));
  // Without a statement sequence the body has no "begin" part and reads "package body P is ... end
  // P;".
  if (Present(Handled_Statement_Sequence(N))) {
    Write_Indented("begin");
    Print_Node(Handled_Statement_Sequence(N));
  }
  Write_Indented("end ");
  Print_Node(Defining_Unit_Name(N));
  Raw(';');
}

void Form_N_PACKAGE_BODY_STUB(Node_Id N) {
  Write_Indented("package body ");
  Print_Node(Defining_Identifier(N));
  Write_Fitted(" is separate;");
}

void Form_N_FUNCTION_SPECIFICATION(Node_Id N) {
  // The specification forms write no line break first; the form that holds them supplies it.
  // Print_Profile writes nothing without parameter specifications, giving "function F return T".
  Write_Fitted("function ");
  Print_Node(Defining_Unit_Name(N));
  Print_Profile(N);
  Write_Fitted(" return ");
  Print_Node(Subtype_Mark(N));
}

void Form_N_PROCEDURE_SPECIFICATION(Node_Id N) {
  Write_Fitted("procedure ");
  Print_Node(Defining_Unit_Name(N));
  Print_Profile(N);
}

void Form_N_SUBPROGRAM_DECLARATION(Node_Id N) {
  New_Line();
  Print_Node(Specification(N));
  Raw(';');
}

void Form_N_ABSTRACT_SUBPROGRAM_DECLARATION(Node_Id N) {
  New_Line();
  Print_Node(Specification(N));
  Write_Fitted(" is abstract;");
}

void Form_N_SUBPROGRAM_BODY_STUB(Node_Id N) {
  New_Line();
  Print_Node(Specification(N));
  Write_Fitted(" is separate;");
}

// A body starts with a line holding only the indentation, unless it stands
// among the actions of a freeze node; a further such line follows it when
// the next member of its list is not another body (which brings its own).
void Form_N_SUBPROGRAM_BODY(Node_Id N) {
  if (Freeze_Depth == 0) New_Line();
  New_Line();
  Print_Node(Specification(N));
  Raw(" is");
  Print_Indented_List(Declarations(N));
  Write_Indented("begin");
  Print_Node(Handled_Statement_Sequence(N));
  Write_Indented("end ");
  // The closing name comes from the specification, so a child body closes with the expanded name
  // it opens with, as in "end P.Q;".
  Print_Node(Defining_Unit_Name(Specification(N)));
  Raw(';');
  // Next is looked up only for a list member; a body outside a list, or last in it, gets no
  // closing line.
  if (Nlists::Is_List_Member(N)) {
    Node_Id Next = Nlists::Next(N);
    if (Present(Next) && Atree::Kind(Next) != N_SUBPROGRAM_BODY) New_Line();
  }
}

void Form_N_DEFINING_PROGRAM_UNIT_NAME(Node_Id N) {
  // A child unit's name prints as parent, dot, identifier: "P.Q".
  Print_Node(Name(N));
  Raw('.');
  Write_Chars(Defining_Identifier(N));
}

void Form_N_DESIGNATOR(Node_Id N) {
  Print_Node(Name(N));
  Raw('.');
  Write_Chars(Identifier(N));
}

// ---------------------------------------------------------------------------
// Renamings.

void Form_N_SUBPROGRAM_RENAMING_DECLARATION(Node_Id N) {
  New_Line();
  Print_Node(Specification(N));
  Write_Fitted(" renames ");
  Print_Node(Name(N));
  Raw(';');
}

void Form_N_PACKAGE_RENAMING_DECLARATION(Node_Id N) { Unit_Renaming(N, "package "); }
void Form_N_GENERIC_PACKAGE_RENAMING_DECLARATION(Node_Id N) {
  Unit_Renaming(N, "generic package ");
}
void Form_N_GENERIC_PROCEDURE_RENAMING_DECLARATION(Node_Id N) {
  Unit_Renaming(N, "generic procedure ");
}
void Form_N_GENERIC_FUNCTION_RENAMING_DECLARATION(Node_Id N) {
  Unit_Renaming(N, "generic function ");
}

void Form_N_OBJECT_RENAMING_DECLARATION(Node_Id N) {
  // The identifier goes through Print_Node after a plain New_Line, giving "X : T renames Y;".
  New_Line();
  Print_Node(Defining_Identifier(N));
  Raw(" : ");
  Print_Node(Subtype_Mark(N));
  Write_Fitted(" renames ");
  Print_Node(Name(N));
  Raw(';');
}

void Form_N_EXCEPTION_RENAMING_DECLARATION(Node_Id N) {
  New_Line();
  Print_Node(Defining_Identifier(N));
  Write_Fitted(" : exception renames ");
  Print_Node(Name(N));
  Raw(';');
}

// ---------------------------------------------------------------------------
// Generic units, instantiations and generic formals.

void Form_N_GENERIC_PACKAGE_DECLARATION(Node_Id N) { Generic_Declaration(N); }
void Form_N_GENERIC_SUBPROGRAM_DECLARATION(Node_Id N) { Generic_Declaration(N); }

void Form_N_PACKAGE_INSTANTIATION(Node_Id N) {
  // Unlike the function and procedure instantiations, this one opens with a line of only
  // indentation.
  New_Line();
  Write_Indented("package ");
  Print_Node(Defining_Unit_Name(N));
  Raw(" is new ");
  Print_Node(Name(N));
  Print_Opt_Paren_List(Generic_Associations(N));
  Raw(';');
}

void Form_N_FUNCTION_INSTANTIATION(Node_Id N) { Subprogram_Instantiation(N, "function "); }
void Form_N_PROCEDURE_INSTANTIATION(Node_Id N) { Subprogram_Instantiation(N, "procedure "); }

void Form_N_GENERIC_ASSOCIATION(Node_Id N) {
  if (Present(Selector_Name(N))) {
    Print_Node(Selector_Name(N));
    Raw(" => ");
  }
  Print_Node(Explicit_Generic_Actual_Parameter(N));
}

void Form_N_FORMAL_OBJECT_DECLARATION(Node_Id N) {
  // For "A, B : in T;" held as two nodes under Original_Only, the first node prints "A" and stops
  // here; the second prints ", B : in T;". Both mode flags give "in out ".
  if (!Write_Indented_Ids(N)) return;
  Raw(" : ");
  if (In_Present(N)) Write_Fitted("in ");
  if (Out_Present(N)) Write_Fitted("out ");
  Print_Node(Subtype_Mark(N));
  Opt_Initial_Value(N);
  Raw(';');
}

void Form_N_FORMAL_TYPE_DECLARATION(Node_Id N) {
  Type_Name_And_Discriminants(N);
  Write_Fitted(" is ");
  Print_Node(Formal_Type_Definition(N));
  Raw(';');
}

void Form_N_FORMAL_SUBPROGRAM_DECLARATION(Node_Id N) {
  Write_Indented("with ");
  Print_Node(Specification(N));
  // The box wins over a default name; with neither the text is "with procedure P;".
  if (Box_Present(N)) {
    Write_Fitted(" is <>");
  } else if (Present(Default_Name(N))) {
    Write_Fitted(" is ");
    Print_Node(Default_Name(N));
  }
  Raw(';');
}

void Form_N_FORMAL_PACKAGE_DECLARATION(Node_Id N) {
  Write_Indented("with package ");
  Write_Chars(Defining_Identifier(N));
  Write_Fitted(" is new ");
  Print_Node(Name(N));
  Write_Fitted(" (<>);");
}

void Form_N_FORMAL_PRIVATE_TYPE_DEFINITION(Node_Id N) {
  if (Abstract_Present(N)) Write_Fitted("abstract ");
  if (Tagged_Present(N)) Write_Fitted("tagged ");
  if (Limited_Present(N)) Write_Fitted("limited ");
  Write_Fitted("private");
}

void Form_N_FORMAL_DERIVED_TYPE_DEFINITION(Node_Id N) {
  Write_Fitted("new ");
  Print_Node(Subtype_Mark(N));
  if (Private_Present(N)) Write_Fitted(" with private");
}

// "(<>)": a bare "<>" would not parse again as a formal discrete type.
void Form_N_FORMAL_DISCRETE_TYPE_DEFINITION(Node_Id) { Write_Fitted("(<>)"); }
// Each of these forms has no operands and prints fixed text after the " is " of
// Form_N_FORMAL_TYPE_DECLARATION, as in "type T is range <>;".
void Form_N_FORMAL_SIGNED_INTEGER_TYPE_DEFINITION(Node_Id) { Write_Fitted("range <>"); }
void Form_N_FORMAL_MODULAR_TYPE_DEFINITION(Node_Id) { Write_Fitted("mod <>"); }
void Form_N_FORMAL_FLOATING_POINT_DEFINITION(Node_Id) { Write_Fitted("digits <>"); }
void Form_N_FORMAL_ORDINARY_FIXED_POINT_DEFINITION(Node_Id) { Write_Fitted("delta <>"); }
void Form_N_FORMAL_DECIMAL_FIXED_POINT_DEFINITION(Node_Id) { Write_Fitted("delta <> digits <>"); }

// ---------------------------------------------------------------------------
// Object, type and other declarations.

void Form_N_OBJECT_DECLARATION(Node_Id N) {
  if (!Write_Indented_Ids(N)) return;
  Raw(" : ");
  // Aliased precedes constant, as in "X : aliased constant Integer := 1;".
  if (Aliased_Present(N)) Write_Fitted("aliased ");
  if (Constant_Present(N)) Write_Fitted("constant ");
  Print_Node(Object_Definition(N));
  Opt_Initial_Value(N);
  Raw(';');
}

void Form_N_COMPONENT_DECLARATION(Node_Id N) {
  if (!Write_Indented_Ids(N)) return;
  Raw(" : ");
  if (Aliased_Present(N)) Write_Fitted("aliased ");
  Print_Node(Subtype_Indication(N));
  Opt_Initial_Value(N);
  Raw(';');
}

// Two blanks stand between "constant" and ":=", where a type would be.
void Form_N_NUMBER_DECLARATION(Node_Id N) {
  if (!Write_Indented_Ids(N)) return;
  Write_Fitted(" : constant ");
  Raw(" := ");
  Print_Node(Expression(N));
  Raw(';');
}

void Form_N_EXCEPTION_DECLARATION(Node_Id N) {
  if (!Write_Indented_Ids(N)) return;
  Write_Fitted(" : exception;");
}

void Form_N_DISCRIMINANT_SPECIFICATION(Node_Id N) {
  // Write_Ids, not Write_Indented_Ids: the specification sits inside the parentheses that
  // Print_Discriminant_Part writes, which also supplies the separators.
  if (!Write_Ids(N)) return;
  Raw(" : ");
  Print_Node(Discriminant_Type(N));
  Opt_Initial_Value(N);
}

void Form_N_PARAMETER_SPECIFICATION(Node_Id N) {
  // As for discriminants, no line break: Print_Profile lays out the specifications and their
  // separators.
  if (!Write_Ids(N)) return;
  Raw(" : ");
  if (In_Present(N)) Write_Fitted("in ");
  if (Out_Present(N)) Write_Fitted("out ");
  Print_Node(Parameter_Type(N));
  Opt_Initial_Value(N);
}

void Form_N_FULL_TYPE_DECLARATION(Node_Id N) {
  Write_Indented("type ");
  Write_Chars(Defining_Identifier(N));
  // A blank and the discriminant part come only for a present list: "type R (D : Integer) is ...".
  Print_Opt_Discriminant_Part(Discriminant_Specifications(N));
  Write_Fitted(" is ");
  Print_Node(Type_Definition(N));
  Raw(';');
}

void Form_N_INCOMPLETE_TYPE_DECLARATION(Node_Id N) {
  Type_Name_And_Discriminants(N);
  Raw(';');
}

void Form_N_PRIVATE_TYPE_DECLARATION(Node_Id N) {
  Type_Name_And_Discriminants(N);
  Raw(" is ");
  if (Tagged_Present(N)) Write_Fitted("tagged ");
  if (Limited_Present(N)) Write_Fitted("limited ");
  Write_Fitted("private;");
}

void Form_N_PRIVATE_EXTENSION_DECLARATION(Node_Id N) {
  Type_Name_And_Discriminants(N);
  Write_Fitted(" is new ");
  Print_Node(Subtype_Indication(N));
  Write_Fitted(" with private;");
}

void Form_N_SUBTYPE_DECLARATION(Node_Id N) {
  Write_Indented("subtype ");
  Write_Chars(Defining_Identifier(N));
  Raw(" is ");
  Print_Node(Subtype_Indication(N));
  Raw(';');
}

// Nothing of its own: under debug flag 'j' the frame prints its itypes.
void Form_N_IMPLICIT_TYPES(Node_Id) {}

void Form_N_FREEZE_ENTITY(Node_Id N) {
  // Under Original_Only the node prints nothing. Otherwise the text is "{freeze E [", the actions
  // one level deeper, then "]" on a new line and "}"; no actions give "{freeze E []}", and
  // Generated_Only drops the braces.
  if (Original_Only) return;
  Assert_Source_Form();
  New_Line();
  Write_Bracket("{");
  Write_Fitted("freeze ");
  Write_Chars(Entity(N));
  Raw(" [");
  if (!Present_List(Actions(N))) {
    Raw(']');
  } else {
    // Freeze_Depth tells a subprogram body among these actions to skip its leading blank line; the
    // increment and decrement must stay paired, also for nested freeze nodes.
    Freeze_Depth++;
    Print_Indented_List(Actions(N));
    Freeze_Depth--;
    Write_Indented("]");
  }
  Write_Bracket("}");
}

void Form_N_IMPLICIT_LABEL_DECLARATION(Node_Id N) {
  // Under Original_Only the label vanishes; otherwise it reads "{L : label}" on a line of its own.
  if (Original_Only) return;
  Assert_Source_Form();
  New_Line();
  Write_Bracket("{");
  Write_Chars(Defining_Identifier(N));
  Raw(" : ");
  Write_Fitted("label");
  Write_Bracket("}");
}

// ---------------------------------------------------------------------------
// Representation clauses.

void Form_N_ATTRIBUTE_DEFINITION_CLAUSE(Node_Id N) {
  Write_Indented("for ");
  Print_Node(Name(N));
  Raw('\'');
  // Chars of the clause is the attribute's name: "for T'Size use 32;".
  Write_Name(Chars(N));
  Write_Fitted(" use ");
  Print_Node(Expression(N));
  Raw(';');
}

void Form_N_AT_CLAUSE(Node_Id N) {
  Write_Indented("for ");
  Write_Chars(Identifier(N));
  Write_Fitted(" use at ");
  Print_Node(Expression(N));
  Raw(';');
}

void Form_N_ENUMERATION_REPRESENTATION_CLAUSE(Node_Id N) {
  Write_Indented("for ");
  Write_Chars(Identifier(N));
  Write_Fitted(" use ");
  Print_Node(Array_Aggregate(N));
  Raw(';');
}

void Form_N_RECORD_REPRESENTATION_CLAUSE(Node_Id N) {
  Write_Indented("for ");
  Print_Node(Identifier(N));
  Write_Fitted(" use record ");
  // The mod clause's "at mod" text follows "use record " through Write_Fitted rather than a line
  // break; the component clauses go one level deeper and "end record;" returns to the clause's
  // level.
  if (Present(Mod_Clause(N))) Print_Node(Mod_Clause(N));
  Print_Indented_List(Component_Clauses(N));
  Write_Indented("end record;");
}

// No semicolon follows the expression.
void Form_N_MOD_CLAUSE(Node_Id N) {
  Print_Node_List(Pragmas_Before(N));
  Write_Fitted("at mod ");
  Print_Node(Expression(N));
}

void Form_N_COMPONENT_CLAUSE(Node_Id N) {
  // Each component clause starts its own line: "C at 0 range 0 .. 7;".
  New_Line();
  Print_Node(Component_Name(N));
  Raw(" at ");
  Print_Node(Position(N));
  Raw(' ');
  Write_Fitted("range ");
  Print_Node(First_Bit(N));
  Raw(" .. ");
  Print_Node(Last_Bit(N));
  Raw(';');
}

} // namespace Sprint::Forms
