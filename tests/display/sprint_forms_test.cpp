// The printed forms of the node kinds: declarations, units and clauses;
// statements and tasking; expressions, names and type definitions. Each case
// builds a small tree and gives its text in one mode.
#include "sprint_fixture.h"

#include <functional>
#include <vector>

using namespace Sprint_Test;

namespace {

// One printed-form case: What labels it in a failing test's trace, Build makes its tree when the
// case is checked, M picks the printer mode, and Expected is the exact text, including any leading
// newline the printer writes.
struct Form_Case {
  const char *What;
  std::function<Node_Id()> Build;
  Mode M;
  std::string Expected;
};

// Runs every case in order inside the current test, so each tree is built in the tables that the
// fixture's SetUp has just initialized. EXPECT_EQ does not stop the test, so one failing case does
// not hide the rest.
void Check(const std::vector<Form_Case> &Cases) {
  for (const Form_Case &C : Cases) {
    // Puts the case's label on any failure reported in this iteration, since all cases share the
    // one EXPECT_EQ line.
    SCOPED_TRACE(C.What);
    // Build runs here, before Print sets the mode and resets the column to 1. The mode is
    // therefore set for every case and never carries over from the one before.
    EXPECT_EQ(Print(C.Build(), C.M), C.Expected);
  }
}

// --- Builders of the cases ------------------------------------------------------

Node_Id Unit(List_Id Context, bool Private, Node_Id Item) {
  // Wraps one library item with its context clauses. Private sets the "private " prefix seen in
  // the child-unit case, and the last argument is always No_List.
  return NC::Make_Compilation_Unit(Loc, Context, Private, Item, No_List);
}
// A package declaration whose visible part is a fresh empty list by default, since a default
// argument is evaluated anew on each call. With Private left as No_List no private part is
// printed, e.g. "package q is\nend q;".
Node_Id Package(std::string_view Name, List_Id Visible = L({}), List_Id Private = No_List) {
  return NC::Make_Package_Declaration(
      Loc, NC::Make_Package_Specification(Loc, Def(Name), Visible, Private));
}
// A full type declaration. With Discriminants left as No_List no parenthesized part appears, e.g.
// "type e is (a, b);".
Node_Id Type(std::string_view Name, Node_Id Definition, List_Id Discriminants = No_List) {
  return NC::Make_Full_Type_Declaration(Loc, Def(Name), Discriminants, Definition);
}
// A discriminant of type integer. An Empty Default prints no ":=", as in "(d : integer)".
Node_Id Discriminant(std::string_view Name, Node_Id Default) {
  return NC::Make_Discriminant_Specification(Loc, Def(Name), Id("integer"), Default);
}
// A record definition whose last flag gives "is null record". With the three leading flags set
// instead, the same call prints "abstract tagged limited null record".
Node_Id Null_Record() { return NC::Make_Record_Definition(Loc, false, false, false, Empty, true); }
// A component list. Variants Empty means no variant part. The variant case passes true as the last
// flag with No_List items, and that prints "null;".
Node_Id Components(List_Id Items, Node_Id Variants = Empty) {
  return NC::Make_Component_List(Loc, Items, Variants, false);
}
// A component declaration with no default expression.
Node_Id Component(std::string_view Name, std::string_view Type) {
  return NC::Make_Component_Declaration(Loc, Def(Name), false, Id(Type), Empty);
}
// A block statement whose body is always a single null statement. In mode S a name is printed in
// braces, "{b : }declare" and "end{ b};". Under G the braces go, and under O with Created set the
// name is left out.
Node_Id Block(Node_Id Name, List_Id Declarations, bool Created = false) {
  return NC::Make_Block_Statement(Loc, Name, Declarations, Handled(L({Null_Stmt()})), Created,
                                  false, false);
}
// An accept statement with no index, no parameters and no statements, printed as "accept e;".
Node_Id Accept(std::string_view Entry) {
  return NC::Make_Accept_Statement(Loc, Id(Entry), Empty, No_List, Empty);
}
// A conversion of x to t with its two flags set. OK alone gives "t?(x)", both give "t?^(x)", and
// neither gives "t (x)"; Truncate alone has no case here.
Node_Id Conversion(bool Truncate, bool OK) {
  Node_Id N = NC::Make_Type_Conversion(Loc, Id("t"), Id("x"));
  Sinfo::Set_Float_Truncate(N, Truncate);
  Sinfo::Set_Conversion_OK(N, OK);
  return N;
}
// One with clause for Name. First and Last are passed straight through; Split_With marks a as
// first and b as last of one clause split by the parser.
Node_Id With(std::string_view Name, bool First, bool Last) {
  return NC::Make_With_Clause(Loc, Id(Name), First, Last);
}
// A procedure attribute reference t'write(s, x). Printed alone it starts a new line. In a
// statement list it ends with one semicolon, and as a renamed subprogram the declaration's
// semicolon is the only one.
Node_Id Write_Attribute() {
  return NC::Make_Attribute_Reference(Loc, Id("t"), Nm("write"), L({Id("s"), Id("x")}));
}
// A real literal of value Num times Base to the power minus Den. For example, 655360 with 1 and 10
// is 65536 and prints "65536.0E0", while 1310710 with 3 and 10, negative, prints "(-131071.0E-2)".
// 3 with 5 and base 2 prints "(3.0*2**(-5))".
Node_Id Real(int32_t Num, int32_t Den, int32_t Base, bool Negative = false) {
  return NC::Make_Real_Literal(
      Loc, Urealp::From_Components(Uintp::From_Int(Num), Uintp::From_Int(Den), Base, Negative));
}

// --- Declarations, units and clauses --------------------------------------------

TEST_F(Sprint_Tree, Units_And_Context_Clauses) {
  // Rebuilt for each of the two cases that use it. Mode S prints each with clause on its own line,
  // while mode O joins them back as "with a, b;".
  auto Split_With = [] {
    return Unit(L({With("a", true, false), With("b", false, true)}), false,
                NC::Make_Subprogram_Declaration(Loc, Proc_Spec("p")));
  };
  Check({
      {"with clause split by the parser", Split_With, S, "\nwith a;\nwith b;\nprocedure p;"},
      {"the same joined again", Split_With, O, "\nwith a, b;\nprocedure p;"},
      {"private child unit", [] { return Unit(L({}), true, Package("q")); }, S,
       "\nprivate \npackage q is\nend q;"},
      {"subunit",
       [] { return NC::Make_Subunit(Loc, Id("parent"), Proc_Body("p", L({Null_Stmt()}))); }, S,
       "\nseparate (parent)\n\n\nprocedure p is\nbegin\n   null;\nend p;"},
      {"use clauses",
       [] {
         // Clauses in a package's visible part are indented three columns. A use package clause
         // lists its names with ", ", and a use type clause prints "use type".
         return Package("q", L({NC::Make_Use_Package_Clause(Loc, L({Id("a"), Id("b")})),
                                NC::Make_Use_Type_Clause(Loc, L({Id("t")}))}));
       },
       S, "\n\npackage q is\n   use a, b;\n   use type t;\nend q;"},
      {"pragma without arguments", [] { return NC::Make_Pragma(Loc, Nm("page"), No_List); }, S,
       "\npragma page;"},
      {"pragma with an empty argument list", [] { return NC::Make_Pragma(Loc, Nm("page"), L({})); },
       S, "\npragma page ;"},
      {"pragma with arguments",
       [] {
         // An association with No_Name prints only its expression. A named one prints "entity =>
         // q".
         return NC::Make_Pragma(
             Loc, Nm("inline"),
             L({NC::Make_Pragma_Argument_Association(Loc, No_Name, Id("p")),
                NC::Make_Pragma_Argument_Association(Loc, Nm("entity"), Id("q"))}));
       },
       S, "\npragma inline (p, entity => q);"},
  });
}

// Package and subprogram forms: specs with and without a private part, bodies with and without
// statements, bodies in a declaration list or in freeze actions, and stubs.
TEST_F(Sprint_Tree, Packages_And_Subprograms) {
  // Two subprogram bodies followed by an object, so the expected text shows a line holding only
  // the indentation before each body, and one more before v.
  auto Bodies = [] {
    return NC::Make_Package_Body(Loc, Def("q"),
                                 L({Proc_Body("p", L({Null_Stmt()})),
                                    Proc_Body("r", L({Null_Stmt()})), Obj("v", "integer")}),
                                 Empty);
  };
  // A freeze node whose actions hold one body. In S it prints as "{freeze t [" with the actions
  // indented, then "]}", and no indentation-only line appears before the body.
  auto In_Freeze_Actions = [] {
    Node_Id F = NC::Make_Freeze_Entity(Loc, L({Proc_Body("p", L({Null_Stmt()}))}));
    // The printer writes the frozen entity's name after "freeze", so the node needs an entity.
    // Without it the expected "t" could not appear.
    Sinfo::Set_Entity(F, Def("t"));
    return F;
  };
  // A package body built with Empty statements prints no "begin", while one with a handled
  // sequence prints "begin" and the indented statements.
  Check({
      {"package with a private part",
       [] { return Package("q", L({Obj("v", "integer")}), L({Obj("w", "integer")})); }, S,
       "\n\npackage q is\n   v : integer;\nprivate\n   w : integer;\nend q;"},
      {"package body without statements",
       [] { return NC::Make_Package_Body(Loc, Def("q"), L({}), Empty); }, S,
       "\n\npackage body q is\nend q;"},
      {"package body with statements",
       [] { return NC::Make_Package_Body(Loc, Def("q"), L({}), Handled(L({Null_Stmt()}))); }, S,
       "\n\npackage body q is\nbegin\n   null;\nend q;"},
      // One line holding only the indentation before each body, one after
      // the last of adjacent bodies.
      {"adjacent subprogram bodies", Bodies, S,
       "\n\npackage body q is\n   \n   procedure p is\n   begin\n      null;\n   end p;"
       "\n   \n   procedure r is\n   begin\n      null;\n   end r;\n   \n   v : integer;"
       "\nend q;"},
      {"body among freeze actions", In_Freeze_Actions, S,
       "\n{freeze t [\n   procedure p is\n   begin\n      null;\n   end p;\n]}"},
      {"function declaration",
       [] {
         // A function spec with no parameters prints only "return integer" after its name.
         return NC::Make_Subprogram_Declaration(
             Loc, NC::Make_Function_Specification(Loc, Def("f"), No_List, Id("integer")));
       },
       S, "\nfunction f return integer;"},
      {"abstract subprogram",
       [] { return NC::Make_Abstract_Subprogram_Declaration(Loc, Proc_Spec("p")); }, S,
       "\nprocedure p is abstract;"},
      {"child unit name",
       [] {
         // A body stub whose name is a defining program unit name prints the parent and child as
         // "a.b", followed by "is separate".
         return NC::Make_Subprogram_Body_Stub(
             Loc, NC::Make_Procedure_Specification(
                      Loc, NC::Make_Defining_Program_Unit_Name(Loc, Id("a"), Def("b")), No_List));
       },
       S, "\nprocedure a.b is separate;"},
      {"package body stub", [] { return NC::Make_Package_Body_Stub(Loc, Def("q")); }, S,
       "\npackage body q is separate;"},
  });
}

// Renamings, generic declarations with each kind of formal, and instantiations, all in mode S.
TEST_F(Sprint_Tree, Renamings_Generics_And_Formals) {
  // The formals sit in the generic part and print before the spec, one per line with three columns
  // of indentation. The flags of this tree give "tagged limited private", "(<>)" after d, "in
  // out", "is <>" and "new h (<>)".
  auto Generic = [] {
    return NC::Make_Generic_Package_Declaration(
        Loc, NC::Make_Package_Specification(Loc, Def("g"), L({}), No_List),
        L({NC::Make_Formal_Type_Declaration(
               Loc, Def("t"), NC::Make_Formal_Private_Type_Definition(Loc, false, true, true),
               No_List, false),
           NC::Make_Formal_Type_Declaration(
               Loc, Def("d"), NC::Make_Formal_Discrete_Type_Definition(Loc), No_List, true),
           NC::Make_Formal_Object_Declaration(Loc, Def("x"), true, true, Id("t"), Empty),
           NC::Make_Formal_Subprogram_Declaration(
               Loc, NC::Make_Function_Specification(Loc, Def("f"), No_List, Id("boolean")), Empty,
               true),
           NC::Make_Formal_Package_Declaration(Loc, Def("fp"), Id("h"), No_List, true)}));
  };
  // "generic " keeps a trailing space before its newline, and the generic package text begins with
  // two newlines, as the package forms do.
  Check({
      {"generic package and its formals", Generic, S,
       "\n\ngeneric \n   type t is tagged limited private;\n   type d(<>) is (<>);"
       "\n   x : in out t;\n   with function f return boolean is <>;"
       "\n   with package fp is new h (<>);\npackage g is\nend g;"},
      {"package instantiation",
       [] {
         // A generic association with an Empty name prints positionally ("integer"), and a named
         // one prints "f => g2". A package instantiation starts with two newlines, a procedure
         // instantiation with one.
         return NC::Make_Package_Instantiation(
             Loc, Def("i"), Id("g"),
             L({NC::Make_Generic_Association(Loc, Empty, Id("integer")),
                NC::Make_Generic_Association(Loc, Id("f"), Id("g2"))}));
       },
       S, "\n\npackage i is new g (integer, f => g2);"},
      {"procedure instantiation",
       [] { return NC::Make_Procedure_Instantiation(Loc, Def("pi"), Id("gp"), No_List); }, S,
       "\nprocedure pi is new gp;"},
      {"object renaming",
       [] { return NC::Make_Object_Renaming_Declaration(Loc, Def("x"), Id("integer"), Id("y")); },
       S, "\nx : integer renames y;"},
      {"generic package renaming",
       [] { return NC::Make_Generic_Package_Renaming_Declaration(Loc, Def("r"), Id("g")); }, S,
       "\ngeneric package r renames g;"},
      {"subprogram renaming",
       [] { return NC::Make_Subprogram_Renaming_Declaration(Loc, Proc_Spec("p"), Id("q")); }, S,
       "\nprocedure p renames q;"},
  });
}

// Object, number, exception, type, subtype, freeze and implicit label declarations, including the
// forms that the G and O modes change or drop.
TEST_F(Sprint_Tree, Object_Type_And_Other_Declarations) {
  // Discriminants "a, b : integer := 0" as the parser splits them.
  auto Discriminated = [] {
    // Both discriminants get a default of 0, so the joined form in O can share one ":= 0" while S
    // repeats it and separates them with "; ".
    Node_Id A = Discriminant("a", Lit(0)), B = Discriminant("b", Lit(0));
    Mark_Split(A, B);
    return Type("r", Null_Record(), L({A, B}));
  };
  // A freeze node with No_List actions. S prints "{freeze t []}", G prints it without the braces,
  // and O prints nothing.
  auto Freeze = [] {
    Node_Id F = NC::Make_Freeze_Entity(Loc, No_List);
    Sinfo::Set_Entity(F, Def("t"));
    return F;
  };
  // An implicit label prints in braces as "{lab : label}" in S and not at all in O.
  auto Label = [] { return NC::Make_Implicit_Label_Declaration(Loc, Def("lab"), Empty); };
  // The number declaration's expected text keeps two spaces between "constant" and ":=".
  Check({
      {"number declaration", [] { return NC::Make_Number_Declaration(Loc, Def("n"), Lit(5)); }, S,
       "\nn : constant  := 5;"},
      {"aliased constant",
       [] {
         // An object declaration with both leading flags set prints "aliased constant" before the
         // type and ":= 1" for its initial value.
         return NC::Make_Object_Declaration(Loc, Def("c"), true, true, Id("integer"), Lit(1),
                                            false);
       },
       S, "\nc : aliased constant integer := 1;"},
      {"exception declaration", [] { return NC::Make_Exception_Declaration(Loc, Def("e")); }, S,
       "\ne : exception;"},
      {"discriminants separated by semicolons", Discriminated, S,
       "\ntype r (a : integer := 0; b : integer := 0) is null record;"},
      {"discriminants joined again", Discriminated, O,
       "\ntype r (a, b : integer := 0) is null record;"},
      {"incomplete type with unknown discriminants",
       [] { return NC::Make_Incomplete_Type_Declaration(Loc, Def("t"), No_List, true); }, S,
       "\ntype t(<>);"},
      {"private type",
       [] {
         // With the last two flags set, a private type prints "tagged limited private".
         return NC::Make_Private_Type_Declaration(Loc, Def("t"), No_List, false, false, true, true);
       },
       S, "\ntype t is tagged limited private;"},
      {"private extension",
       [] {
         // A private extension prints its discriminant part right after the name, "t(d :
         // integer)", while a full type declaration leaves a space, as in "type r (a ...".
         return NC::Make_Private_Extension_Declaration(Loc, Def("t"), L({Discriminant("d", Empty)}),
                                                       false, false, Id("p"));
       },
       S, "\ntype t(d : integer) is new p with private;"},
      {"subtype declaration",
       [] {
         // A subtype indication with a range constraint prints "integer range 1 .. 10".
         return NC::Make_Subtype_Declaration(
             Loc, Def("s"),
             NC::Make_Subtype_Indication(Loc, Id("integer"),
                                         NC::Make_Range_Constraint(Loc, Range(1, 10))));
       },
       S, "\nsubtype s is integer range 1 .. 10;"},
      {"freeze node without actions", Freeze, S, "\n{freeze t []}"},
      {"freeze node under g", Freeze, G, "\nfreeze t []"},
      {"freeze node under o", Freeze, O, ""},
      {"implicit label", Label, S, "\n{lab : label}"},
      {"implicit label under o", Label, O, ""},
  });
}

// Representation clauses: a record layout, an address clause, an enumeration map and an attribute
// definition.
TEST_F(Sprint_Tree, Representation_Clauses) {
  Check({
      {"record representation with a mod clause",
       [] {
         // The mod clause prints on the "record" line as "at mod 4". Each component clause goes on
         // its own indented line as "c at 0 range 0 .. 7;".
         return NC::Make_Record_Representation_Clause(
             Loc, Id("r"), NC::Make_Mod_Clause(Loc, Lit(4), No_List),
             L({NC::Make_Component_Clause(Loc, Id("c"), Lit(0), Lit(0), Lit(7))}));
       },
       S, "\nfor r use record at mod 4\n   c at 0 range 0 .. 7;\nend record;"},
      {"at clause", [] { return NC::Make_At_Clause(Loc, Id("x"), Lit(16)); }, S,
       "\nfor x use at 16;"},
      {"enumeration representation",
       [] {
         // The aggregate supplies the representation values and prints as "(1, 2)" after "use".
         return NC::Make_Enumeration_Representation_Clause(
             Loc, Id("e"), NC::Make_Aggregate(Loc, L({Lit(1), Lit(2)}), No_List, false));
       },
       S, "\nfor e use (1, 2);"},
      {"attribute definition",
       [] { return NC::Make_Attribute_Definition_Clause(Loc, Id("t"), Nm("size"), Lit(8)); }, S,
       "\nfor t'size use 8;"},
  });
}

// --- Statements and tasking -----------------------------------------------------

TEST_F(Sprint_Tree, Simple_And_Compound_Statements) {
  // An if statement with one elsif part and else statements. Each part's statements are indented
  // three columns under its keyword.
  auto If = [] {
    return NC::Make_If_Statement(Loc, Id("a"), L({Null_Stmt()}),
                                 L({NC::Make_Elsif_Part(Loc, Id("b"), L({Null_Stmt()}))}),
                                 L({Null_Stmt()}));
  };
  // Choices of one alternative are joined by " | ", and each alternative's statements are indented
  // a further three columns below "when".
  auto Case = [] {
    return NC::Make_Case_Statement(
        Loc, Id("x"),
        L({NC::Make_Case_Statement_Alternative(Loc, L({Lit(1), Lit(2)}), L({Null_Stmt()})),
           NC::Make_Case_Statement_Alternative(Loc, L({NC::Make_Others_Choice(Loc)}),
                                               L({Null_Stmt()}))}));
  };
  // A for loop whose parameter specification flag prints "reverse" before the range 1 .. 3.
  auto For_Loop = [] {
    return NC::Make_Loop_Statement(
        Loc, Empty,
        NC::Make_Iteration_Scheme(
            Loc, Empty, NC::Make_Loop_Parameter_Specification(Loc, Def("i"), true, Range(1, 3))),
        L({Null_Stmt()}), false);
  };
  // A block with no declarations and one handler. The handler names its choice parameter x and
  // lists two exceptions, printed as "when x : constraint_error | e => " with a trailing space
  // before the newline.
  auto Handlers = [] {
    return NC::Make_Block_Statement(
        Loc, Empty, No_List,
        NC::Make_Handled_Sequence_Of_Statements(
            Loc, L({Null_Stmt()}),
            L({NC::Make_Exception_Handler(Loc, Def("x"), L({Id("constraint_error"), Id("e")}),
                                          L({Null_Stmt()}))}),
            Empty),
        false, false, false);
  };
  Check({
      {"assignment", [] { return NC::Make_Assignment_Statement(Loc, Id("x"), Lit(1)); }, S,
       "\nx := 1;"},
      {"procedure call",
       [] {
         // A named association followed by a positional one; the printer keeps the list order,
         // giving "(x =>1, 2)".
         return NC::Make_Procedure_Call_Statement(
             Loc, Id("p"), L({NC::Make_Parameter_Association(Loc, Id("x"), Lit(1)), Lit(2)}));
       },
       S, "\np (x =>1, 2);"},
      {"call without parameters",
       [] { return NC::Make_Procedure_Call_Statement(Loc, Id("p"), No_List); }, S, "\np;"},
      {"return without expression", [] { return NC::Make_Return_Statement(Loc, Empty); }, S,
       "\nreturn;"},
      {"return with expression", [] { return NC::Make_Return_Statement(Loc, Lit(0)); }, S,
       "\nreturn 0;"},
      {"exit with name and condition",
       [] { return NC::Make_Exit_Statement(Loc, Id("l"), Id("c")); }, S, "\nexit l when c;"},
      {"plain exit", [] { return NC::Make_Exit_Statement(Loc, Empty, Empty); }, S, "\nexit;"},
      {"label", [] { return NC::Make_Label(Loc, Id("l")); }, S, "\n<<l>>"},
      {"goto", [] { return NC::Make_Goto_Statement(Loc, Id("l")); }, S, "\ngoto l;"},
      {"raise", [] { return NC::Make_Raise_Statement(Loc, Id("e")); }, S, "\nraise e;"},
      {"requeue with abort", [] { return NC::Make_Requeue_Statement(Loc, Id("e"), true); }, S,
       "\nrequeue e with abort;"},
      {"delay until", [] { return NC::Make_Delay_Until_Statement(Loc, Id("t")); }, S,
       "\ndelay until t;"},
      {"abort",
       [] {
         // The aborted tasks are listed with ", " between them.
         return NC::Make_Abort_Statement(Loc, L({Id("a"), Id("b")}));
       },
       S, "\nabort a, b;"},
      {"if with elsif and else", If, S,
       "\nif a then\n   null;\nelsif b then\n   null;\nelse\n   null;\nend if;"},
      {"case", Case, S,
       "\ncase x is\n   when 1 | 2 =>\n      null;\n   when others =>\n      null;\nend case;"},
      {"loop without scheme",
       [] { return NC::Make_Loop_Statement(Loc, Empty, Empty, L({Null_Stmt()}), false); }, S,
       "\nloop\n   null;\nend loop;"},
      {"for loop in reverse", For_Loop, S, "\nfor i in reverse 1 .. 3 loop\n   null;\nend loop;"},
      {"block without declarations", [] { return Block(Empty, No_List); }, S,
       "\nbegin\n   null;\nend;"},
      {"named block", [] { return Block(Id("b"), L({Obj("v", "integer")})); }, S,
       "\n{b : }declare\n   v : integer;\nbegin\n   null;\nend{ b};"},
      {"named block under g", [] { return Block(Id("b"), L({Obj("v", "integer")})); }, G,
       "\nb : declare\n   v : integer;\nbegin\n   null;\nend b;"},
      {"created block name under o", [] { return Block(Id("b"), No_List, true); }, O,
       "\nbegin\n   null;\nend;"},
      {"exception handler", Handlers, S,
       "\nbegin\n   null;\nexception\n   when x : constraint_error | e => \n      null;\nend;"},
  });
}

// Select statements, accept statements, task and protected declarations, and entry bodies.
TEST_F(Sprint_Tree, Select_Statements_And_Tasking) {
  auto Single = [] {
    return NC::Make_Selective_Accept(
        Loc, L({NC::Make_Accept_Alternative(Loc, Accept("e"), Empty, No_List, No_List)}), No_List);
  };
  // The guard c prints before the accept, and the alternative's statements follow on the next line
  // at the same indent. "or" separates the terminate alternative, and the third argument's
  // statements print under "else".
  auto Guarded = [] {
    return NC::Make_Selective_Accept(
        Loc,
        L({NC::Make_Accept_Alternative(Loc, Accept("e"), Id("c"), L({Null_Stmt()}), No_List),
           NC::Make_Terminate_Alternative(Loc, Empty, No_List, No_List)}),
        L({Null_Stmt()}));
  };
  // The entry call on the selected component t.e prints as "t.e;". The delay alternative follows
  // "or" as "delay 1;".
  auto Timed = [] {
    return NC::Make_Timed_Entry_Call(
        Loc,
        NC::Make_Entry_Call_Alternative(
            Loc,
            NC::Make_Entry_Call_Statement(Loc, NC::Make_Selected_Component(Loc, Id("t"), Id("e")),
                                          No_List),
            No_List, No_List),
        NC::Make_Delay_Alternative(Loc, NC::Make_Delay_Relative_Statement(Loc, Lit(1)), Empty,
                                   No_List, No_List));
  };
  // The triggering delay prints first, then "then abort" and the abortable statements.
  auto Asynchronous = [] {
    return NC::Make_Asynchronous_Select(
        Loc,
        NC::Make_Triggering_Alternative(Loc, NC::Make_Delay_Relative_Statement(Loc, Lit(1)),
                                        No_List, No_List),
        NC::Make_Abortable_Part(Loc, L({Null_Stmt()})));
  };
  // A task type with one entry family. The family's range prints before the parameter list, as
  // "entry e (1 .. 2) (x : integer);".
  auto Task_Type = [] {
    return NC::Make_Task_Type_Declaration(
        Loc, Def("t"), No_List,
        NC::Make_Task_Definition(
            Loc,
            L({NC::Make_Entry_Declaration(Loc, Def("e"), Range(1, 2), L({Param("x", "integer")}))}),
            No_List));
  };
  // The formal part's index specification prints as "(for i in 1 .. 2)", and its barrier prints as
  // "when c" before "is".
  auto Entry_Body = [] {
    return NC::Make_Entry_Body(
        Loc, Def("e"),
        NC::Make_Entry_Body_Formal_Part(
            Loc, NC::Make_Entry_Index_Specification(Loc, Def("i"), Range(1, 2)), No_List, Id("c")),
        L({}), Handled(L({Null_Stmt()})));
  };
  Check({
      {"selective accept with one alternative", Single, S, "\nselect\n   accept e;\nend select;"},
      {"guarded accept, terminate and else", Guarded, S,
       "\nselect\n   when c => accept e;\n   null;\nor\n   terminate;\nelse\n   null;"
       "\nend select;"},
      {"timed entry call", Timed, S, "\nselect\n   t.e;\nor\n   delay 1;\nend select;"},
      {"asynchronous select", Asynchronous, S,
       "\nselect\n   delay 1;\nthen abort\n   null;\nend select;"},
      {"accept with parameters and statements",
       [] {
         // With an index, parameters and statements, the accept prints "(i)", then the parameter
         // list, then "do" and the body closed by "end e;".
         return NC::Make_Accept_Statement(Loc, Id("e"), Id("i"), L({Param("x", "integer")}),
                                          Handled(L({Null_Stmt()})));
       },
       S, "\naccept e (i) (x : integer) do\n   null;\nend e;"},
      {"task type without definition",
       [] { return NC::Make_Task_Type_Declaration(Loc, Def("t"), No_List, Empty); }, S,
       "\ntask type t;"},
      {"task type with an entry family", Task_Type, S,
       "\ntask type t is\n   entry e (1 .. 2) (x : integer);\nend t;"},
      {"task body",
       [] { return NC::Make_Task_Body(Loc, Def("t"), L({}), Handled(L({Null_Stmt()}))); }, S,
       "\ntask body t is\nbegin\n   null;\nend t;"},
      {"single protected object",
       [] {
         // The first list is the visible part and the second follows "private", each indented
         // three columns.
         return NC::Make_Single_Protected_Declaration(
             Loc, Def("p"),
             NC::Make_Protected_Definition(
                 Loc, L({NC::Make_Subprogram_Declaration(Loc, Proc_Spec("q"))}),
                 L({Obj("v", "integer")})));
       },
       S, "\nprotected p is\n   procedure q;\nprivate\n   v : integer;\nend p;"},
      {"entry body", Entry_Body, S,
       "\nentry e (for i in 1 .. 2) when c is\nbegin\n   null;\nend e;"},
  });
}

// --- Expressions, names and type definitions ------------------------------------

TEST_F(Sprint_Tree, Names_Literals_And_Operators) {
  // The hex flag makes the literal 255 print as "16#FF#".
  auto Hex = [] {
    Node_Id N = Lit(255);
    Sinfo::Set_Print_In_Hex(N, true);
    return N;
  };
  // A conditional constraint error as a loop's only statement prints as "[constraint_error when
  // c]" with no semicolon. Inside an expression, with no condition, it is just
  // "[constraint_error]".
  auto In_List = [] {
    return NC::Make_Loop_Statement(Loc, Empty, Empty,
                                   L({NC::Make_Raise_Constraint_Error(Loc, Id("c"))}), false);
  };
  // Expressions print with no leading newline. The procedure attribute is the one case here that
  // starts a new line.
  Check({
      {"binary and unary operators",
       [] { return NC::Make_Op_Add(Loc, Id("a"), NC::Make_Op_Minus(Loc, Id("b"))); }, S, "a + -b"},
      {"short circuit and membership",
       [] {
         // "not" binds to a alone and the membership test prints as "x not in 1 .. 2", with no
         // parentheses added around either operand of "and then".
         return NC::Make_And_Then(Loc, NC::Make_Op_Not(Loc, Id("a")),
                                  NC::Make_Not_In(Loc, Id("x"), Range(1, 2)));
       },
       S, "not a and then x not in 1 .. 2"},
      {"expanded name", [] { return NC::Make_Expanded_Name(Loc, Nm("b"), Id("a"), Id("b")); }, S,
       "a.b"},
      {"dereference", [] { return NC::Make_Explicit_Dereference(Loc, Id("p")); }, S, "p.all"},
      {"indexed component",
       [] {
         // Index expressions are separated by ", " inside parentheses after the prefix and a
         // space.
         return NC::Make_Indexed_Component(Loc, Id("a"), L({Lit(1), Lit(2)}));
       },
       S, "a (1, 2)"},
      {"slice", [] { return NC::Make_Slice(Loc, Id("a"), Range(1, 2)); }, S, "a (1 .. 2)"},
      {"attribute", [] { return NC::Make_Attribute_Reference(Loc, Id("t"), Nm("first"), No_List); },
       S, "t'first"},
      {"attribute with argument",
       [] { return NC::Make_Attribute_Reference(Loc, Id("t"), Nm("image"), L({Id("x")})); }, S,
       "t'image(x)"},
      {"procedure attribute on a line of its own", Write_Attribute, S, "\nt'write(s, x)"},
      {"procedure attribute as a statement, ended like one",
       [] { return NC::Make_Loop_Statement(Loc, Empty, Empty, L({Write_Attribute()}), false); }, S,
       "\nloop\n   t'write(s, x);\nend loop;"},
      {"procedure attribute renamed, one semicolon",
       [] {
         // The attribute starts its own line even as the renamed entity, so "renames " is followed
         // by a newline.
         return NC::Make_Subprogram_Renaming_Declaration(Loc, Proc_Spec("w"), Write_Attribute());
       },
       S, "\nprocedure w renames \nt'write(s, x);"},
      {"integer literal in hex", Hex, S, "16#FF#"},
      {"decimal real from 65 536 on, all in decimal", [] { return Real(655'360, 1, 10); }, S,
       "65536.0E0"},
      {"negative decimal real", [] { return Real(1'310'710, 3, 10, true); }, S, "(-131071.0E-2)"},
      {"based real", [] { return Real(3, 5, 2); }, S, "(3.0*2**(-5))"},
      {"string literal with a quotation mark", [] { return Str("a\"b"); }, S, "\"a\"\"b\""},
      {"character literal outside the graphic range",
       [] { return NC::Make_Character_Literal(Loc, Nm("QU0a"), 10); }, S, "'[\"0a\"]'"},
      {"operator symbol in the dump",
       [] { return NC::Make_Operator_Symbol(Loc, Snames::Name_Op_Concat, No_String); }, S,
       "Oconcat"},
      {"null", [] { return NC::Make_Null(Loc); }, S, "null"},
      {"qualified expression",
       [] {
         // The operand carries one level of parentheses, and the expected text has exactly one
         // pair after the apostrophe.
         Node_Id X = Id("x");
         Atree::Set_Paren_Count(X, 1);
         return NC::Make_Qualified_Expression(Loc, Id("t"), X);
       },
       S, "t'(x)"},
      {"unchecked expression", [] { return NC::Make_Unchecked_Expression(Loc, Id("x")); }, S,
       "`(x)"},
      {"conversion", [] { return Conversion(false, false); }, S, "t (x)"},
      {"conversion without checks", [] { return Conversion(false, true); }, S, "t?(x)"},
      {"truncating conversion without checks", [] { return Conversion(true, true); }, S, "t?^(x)"},
      {"constraint error inside an expression",
       [] { return NC::Make_Op_Add(Loc, Id("a"), NC::Make_Raise_Constraint_Error(Loc, Empty)); }, S,
       "a + [constraint_error]"},
      {"constraint error in a statement list", In_List, S,
       "\nloop\n   [constraint_error when c]\nend loop;"},
      {"allocator", [] { return NC::Make_Allocator(Loc, Id("t")); }, S, "new t"},
  });
}

// Aggregates, extension aggregates, and index, discriminant, digits and delta constraints.
TEST_F(Sprint_Tree, Aggregates_Associations_And_Constraints) {
  Check({
      {"positional and named components",
       [] {
         // Positional components print before named ones, in one pair of parentheses.
         return NC::Make_Aggregate(
             Loc, L({Lit(1), Lit(2)}),
             L({NC::Make_Component_Association(Loc, L({NC::Make_Others_Choice(Loc)}), Lit(3))}),
             false);
       },
       S, "(1, 2, others => 3)"},
      {"named components with choices",
       [] {
         // Choices of one association are joined by " | ".
         return NC::Make_Aggregate(
             Loc, No_List, L({NC::Make_Component_Association(Loc, L({Id("a"), Id("b")}), Lit(0))}),
             false);
       },
       S, "(a | b => 0)"},
      {"null record aggregate", [] { return NC::Make_Aggregate(Loc, No_List, No_List, true); }, S,
       "(null record)"},
      {"extension aggregate",
       [] {
         // The ancestor prints before "with", followed by the named associations.
         return NC::Make_Extension_Aggregate(
             Loc, Id("p"), No_List, L({NC::Make_Component_Association(Loc, L({Id("c")}), Lit(1))}),
             false);
       },
       S, "(p with c => 1)"},
      {"null record extension",
       [] { return NC::Make_Extension_Aggregate(Loc, Id("p"), No_List, No_List, true); }, S,
       "(p with null record)"},
      {"index constraint",
       [] {
         // An index constraint on a subtype prints as "s (1 .. 10)".
         return NC::Make_Subtype_Indication(
             Loc, Id("s"), NC::Make_Index_Or_Discriminant_Constraint(Loc, L({Range(1, 10)})));
       },
       S, "s (1 .. 10)"},
      {"discriminant constraint",
       [] {
         // Discriminant associations and positional values share one list, printed "d => 1, 2".
         return NC::Make_Subtype_Indication(
             Loc, Id("r"),
             NC::Make_Index_Or_Discriminant_Constraint(
                 Loc, L({NC::Make_Discriminant_Association(Loc, L({Id("d")}), Lit(1)), Lit(2)})));
       },
       S, "r (d => 1, 2)"},
      {"digits constraint",
       [] {
         // A digits constraint prints its range constraint after the digits value.
         return NC::Make_Digits_Constraint(Loc, Lit(6),
                                           NC::Make_Range_Constraint(Loc, Range(0, 1)));
       },
       S, "digits 6 range 0 .. 1"},
      {"delta constraint", [] { return NC::Make_Delta_Constraint(Loc, Lit(1), Empty); }, S,
       "delta 1"},
  });
}

// Type definitions of each class, as the right-hand side of a full type declaration or a formal
// type.
TEST_F(Sprint_Tree, Type_Definitions) {
  // A record with one component and a variant part on d. The second variant's component list has
  // no items and its flag set, so it prints "null;".
  auto Variant_Record = [] {
    Node_Id Variants = NC::Make_Variant_Part(
        Loc, Id("d"),
        L({NC::Make_Variant(Loc, L({Lit(1)}), Components(L({Component("x", "integer")}))),
           NC::Make_Variant(Loc, L({NC::Make_Others_Choice(Loc)}),
                            NC::Make_Component_List(Loc, No_List, Empty, true))}));
    // The component list holds c and the variant part, which prints after c as "case d is".
    return Type("r", NC::Make_Record_Definition(
                         Loc, false, false, false,
                         Components(L({Component("c", "integer")}), Variants), false));
  };
  // The two real-range cases capture this lambda by reference; it outlives them because Check runs
  // before the test body returns.
  auto Real_Range = [] { return NC::Make_Real_Range_Specification(Loc, Lit(0), Lit(1)); };
  Check({
      {"enumeration",
       [] {
         return Type("e", NC::Make_Enumeration_Type_Definition(Loc, L({Def("a"), Def("b")})));
       },
       S, "\ntype e is (a, b);"},
      {"signed integer",
       [] { return Type("i", NC::Make_Signed_Integer_Type_Definition(Loc, Lit(1), Lit(10))); }, S,
       "\ntype i is range 1 .. 10;"},
      {"modular", [] { return Type("m", NC::Make_Modular_Type_Definition(Loc, Lit(256))); }, S,
       "\ntype m is mod 256;"},
      {"floating point",
       [&] { return Type("f", NC::Make_Floating_Point_Definition(Loc, Lit(6), Real_Range())); }, S,
       "\ntype f is digits 6 range 0 .. 1;"},
      {"ordinary fixed point",
       [] { return Type("x", NC::Make_Ordinary_Fixed_Point_Definition(Loc, Lit(1), Empty)); }, S,
       "\ntype x is delta 1;"},
      {"decimal fixed point, delta first",
       [&] {
         // A decimal fixed point definition prints delta first, then digits, then the range.
         return Type("d",
                     NC::Make_Decimal_Fixed_Point_Definition(Loc, Lit(1), Lit(5), Real_Range()));
       },
       S, "\ntype d is delta 1 digits 5 range 0 .. 1;"},
      {"constrained array",
       [] {
         // The aliased flag puts "aliased" before the component type.
         return Type("a", NC::Make_Constrained_Array_Definition(Loc, L({Range(1, 3)}), true,
                                                                Id("integer")));
       },
       S, "\ntype a is array (1 .. 3) of aliased integer;"},
      {"unconstrained array of two indices",
       [] {
         // Each index subtype mark prints with "range <>" after it.
         return Type("u", NC::Make_Unconstrained_Array_Definition(
                              Loc, L({Id("integer"), Id("positive")}), false, Id("boolean")));
       },
       S, "\ntype u is array (integer range <>, positive range <>) of boolean;"},
      {"record with a variant part", Variant_Record, S,
       "\ntype r is record\n   c : integer;\n   case d is \n      when 1 => \n         x : integer;"
       "\n      when others => \n         null;\n   end case\nend record;"},
      {"tagged null record",
       [] { return Type("t", NC::Make_Record_Definition(Loc, true, true, true, Empty, true)); }, S,
       "\ntype t is abstract tagged limited null record;"},
      {"record extension",
       [] {
         // A derived type with a record extension prints "with null record" after the parent.
         return Type("d", NC::Make_Derived_Type_Definition(Loc, false, Id("p"), Null_Record()));
       },
       S, "\ntype d is new p with null record;"},
      {"access to variable",
       [] {
         // The first flag prints "all".
         return Type("a", NC::Make_Access_To_Object_Definition(Loc, true, Id("integer"), false));
       },
       S, "\ntype a is access all integer;"},
      {"access to constant",
       [] {
         // The last flag prints "constant".
         return Type("a", NC::Make_Access_To_Object_Definition(Loc, false, Id("integer"), true));
       },
       S, "\ntype a is access constant integer;"},
      {"access to protected procedure",
       [] {
         // The protected flag prints "protected" before "procedure" and the parameter list.
         return Type("ap",
                     NC::Make_Access_Procedure_Definition(Loc, true, L({Param("x", "integer")})));
       },
       S, "\ntype ap is access protected procedure (x : integer);"},
      {"access to function",
       [] {
         // A function access type with no parameters prints only "return integer".
         return Type("af", NC::Make_Access_Function_Definition(Loc, false, No_List, Id("integer")));
       },
       S, "\ntype af is access function return integer;"},
      {"formal derived type with private extension",
       [] {
         // This flag pair on the formal derived definition prints "with private" after the parent
         // p.
         return NC::Make_Formal_Type_Declaration(
             Loc, Def("t"), NC::Make_Formal_Derived_Type_Definition(Loc, Id("p"), true, false),
             No_List, false);
       },
       S, "\ntype t is new p with private;"},
  });
}

} // namespace
