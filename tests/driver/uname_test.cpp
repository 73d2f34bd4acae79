#include "driver/uname.h"

#include "driver/lib.h"
#include "driver/options.h"
#include "names/namet.h"
#include "source/character_sets.h"
#include "support/capture.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

Name_Id Name(std::string_view Text) {
  Namet::Set_Name_Buffer(Text);
  return Namet::Find_Name();
}

std::string Text(Name_Id Id) {
  if (Id == No_Name) return "<No_Name>";
  Namet::Get_Name_String(Id);
  return std::string(Namet::Name_Buffer_Text());
}

struct Unit_Names : ::testing::Test {
  void SetUp() override {
    Options::Identifier_Char_Set = '1';
    Character_Sets::Initialize();
    Namet::Initialize();
    Atree::Elaborate_Body();
    Nlists::Elaborate_Body();
    Elists::Elaborate_Body();
    Atree::Initialize();
    Nlists::Initialize();
    Elists::Initialize();
    // A main unit whose source is not loaded: readable names in mixed case.
    Lib::Elaborate_Body();
    Lib::Units.Increment_Last();
    Lib::Units[Main_Unit] = Lib::Unit_Record{};
    Lib::Units[Main_Unit].Source_Index = No_Source_File;
  }
};

// Small trees in the layout of the node store: Chars in field 1; Name,
// Selector_Name, Unit and the argument list of a pragma in field 2; Prefix
// and Expression in field 3; Defining_Unit_Name, Specification,
// Defining_Identifier and Proper_Body in field 1.
Node_Id Make(Node_Kind Kind) {
  return Sinfo::Entity_Node_Kinds.Contains(Kind) ? Atree::New_Entity(Kind, 0)
                                                 : Atree::New_Node(Kind, 0);
}
Node_Id Named(Node_Kind Kind, std::string_view Chars) {
  Node_Id N = Make(Kind);
  Atree::Set_Raw_Field<1>(N, Name(Chars));
  return N;
}
template <int F> Node_Id With(Node_Id N, Node_Id Child) {
  Atree::Set_Node_With_Parent<F>(N, Child);
  return N;
}
template <int F> Node_Id Make_With(Node_Kind Kind, Node_Id Child) {
  return With<F>(Make(Kind), Child);
}
// Prefix.Selector as a selected component.
Node_Id Selected(Node_Id Prefix, std::string_view Selector) {
  return With<2>(Make_With<3>(N_SELECTED_COMPONENT, Prefix), Named(N_IDENTIFIER, Selector));
}

} // namespace

TEST_F(Unit_Names, GetUnitNameOfEachForm) {
  struct Case {
    const char *What;
    Node_Id N;
    const char *Name;
  };
  std::vector<Case> Cases;

  // with P.Q;  names the spec of P.Q.
  Cases.push_back({"with clause",
                   Make_With<2>(N_WITH_CLAUSE, Selected(Named(N_IDENTIFIER, "p"), "q")), "p.q%s"});
  // separate (P) and separate (P.Q): the parent body.
  Cases.push_back({"separate parent", Named(N_IDENTIFIER, "p"), "p%b"});
  Cases.push_back({"separate dotted parent", Selected(Named(N_IDENTIFIER, "p"), "q"), "p.q%b"});

  // package Ada.Text_IO is ... : the declaration, its specification and
  // the compilation unit all give the spec name.
  Node_Id Child_Name =
      With<1>(Make_With<2>(N_DEFINING_PROGRAM_UNIT_NAME, Named(N_IDENTIFIER, "ada")),
              Named(N_DEFINING_IDENTIFIER, "text_io"));
  Node_Id Spec = Make_With<1>(N_PACKAGE_SPECIFICATION, Child_Name);
  Node_Id Decl = Make_With<1>(N_PACKAGE_DECLARATION, Spec);
  Node_Id Unit = Make_With<2>(N_COMPILATION_UNIT, Decl);
  (void)Unit;
  Cases.push_back({"package declaration", Decl, "ada.text_io%s"});
  Cases.push_back({"package specification", Spec, "ada.text_io%s"});

  // package body P is ... separate ... end P;  with its stubs.
  Node_Id P = Named(N_DEFINING_IDENTIFIER, "p");
  Node_Id Body = Make_With<1>(N_PACKAGE_BODY, P);
  Make_With<2>(N_COMPILATION_UNIT, Body);
  Node_Id Package_Stub = Make_With<1>(N_PACKAGE_BODY_STUB, Named(N_DEFINING_IDENTIFIER, "s"));
  Atree::Set_Parent(Package_Stub, Body);
  Node_Id Subprogram_Stub =
      Make_With<1>(N_SUBPROGRAM_BODY_STUB,
                   Make_With<1>(N_PROCEDURE_SPECIFICATION, Named(N_DEFINING_IDENTIFIER, "r")));
  Atree::Set_Parent(Subprogram_Stub, Body);
  Cases.push_back({"package body", Body, "p%b"});
  Cases.push_back({"defining identifier of a body", P, "p%b"});
  Cases.push_back({"package body stub", Package_Stub, "p.s%b"});
  Cases.push_back({"subprogram body stub", Subprogram_Stub, "p.r%b"});

  // separate (P.Q) task body T is ...
  Cases.push_back({"subunit",
                   With<1>(Make_With<2>(N_SUBUNIT, Selected(Named(N_IDENTIFIER, "p"), "q")),
                           Make_With<1>(N_TASK_BODY, Named(N_DEFINING_IDENTIFIER, "t"))),
                   "p.q.t%b"});

  // function "+" (...) return ...;  as a library unit.
  Cases.push_back({"operator function",
                   Make_With<1>(N_SUBPROGRAM_DECLARATION,
                                Make_With<1>(N_FUNCTION_SPECIFICATION,
                                             Named(N_DEFINING_OPERATOR_SYMBOL, "Oadd"))),
                   "Oadd%s"});
  Cases.push_back({"instantiation",
                   Make_With<1>(N_PACKAGE_INSTANTIATION, Named(N_DEFINING_IDENTIFIER, "inst")),
                   "inst%s"});

  // pragma Elaborate (A.B);  names the spec of its first argument.
  Node_Id Argument =
      Make_With<3>(N_PRAGMA_ARGUMENT_ASSOCIATION, Selected(Named(N_IDENTIFIER, "a"), "b"));
  List_Id Arguments = Nlists::New_List_Of_1(Argument);
  Node_Id Pragma = Make(N_PRAGMA);
  Atree::Set_List_With_Parent<2>(Pragma, Arguments);
  Cases.push_back({"pragma", Pragma, "a.b%s"});

  for (const Case &C : Cases)
    EXPECT_EQ(Text(Uname::Get_Unit_Name(C.N)), C.Name) << C.What;

  // Nodes that name no unit.
  EXPECT_THROW(Uname::Get_Unit_Name(Make(N_OBJECT_DECLARATION)), Types::Assert_Failure);
  EXPECT_THROW(Uname::Get_Unit_Name(Make_With<2>(N_COMPILATION_UNIT, Make(N_NULL_STATEMENT))),
               Types::Assert_Failure);
}

TEST_F(Unit_Names, SpecAndBodyNames) {
  EXPECT_EQ(Text(Uname::Get_Body_Name(Name("p.q%s"))), "p.q%b");
  EXPECT_EQ(Text(Uname::Get_Spec_Name(Name("p.q%b"))), "p.q%s");
  for (const char *Wrong : {"p%b", "%s", "s", "p_s"})
    EXPECT_THROW(Uname::Get_Body_Name(Name(Wrong)), Types::Assert_Failure) << Wrong;
  for (const char *Wrong : {"p%s", "%b", "b"})
    EXPECT_THROW(Uname::Get_Spec_Name(Name(Wrong)), Types::Assert_Failure) << Wrong;

  struct Case {
    const char *Name;
    bool Is_Spec;
  } Specs[] = {{"p%s", true}, {"a.b%s", true}, {"p%b", false}, {"%s", false}, {"s", false}};
  for (const Case &C : Specs)
    EXPECT_EQ(Uname::Is_Spec_Name(Name(C.Name)), C.Is_Spec) << C.Name;
}

TEST_F(Unit_Names, ParentNames) {
  EXPECT_EQ(Text(Uname::Get_Parent_Spec_Name(Name("p%s"))), "<No_Name>");
  EXPECT_EQ(Text(Uname::Get_Parent_Spec_Name(Name("a.b.c%b"))), "a.b%s");
  EXPECT_EQ(Text(Uname::Get_Parent_Spec_Name(Name("a.b%s"))), "a%s");
  EXPECT_EQ(Text(Uname::Get_Parent_Body_Name(Name("p.q.r%b"))), "p.q%b");
  EXPECT_THROW(Uname::Get_Parent_Body_Name(Name("p%b")), Types::Assert_Failure);
}

// Lt orders the unit listing: every pair of this list must compare as its
// positions do.
TEST_F(Unit_Names, LtOrdersByDottedNameSpecFirst) {
  const char *Ordered[] = {"a%s",   "a%b",  "a.b%s", "a.b%b", "a.b.c%s",
                           "a_b%s", "ab%s", "ab%b",  "b%b",   "b.a%s"};
  for (size_t I = 0; I < std::size(Ordered); I++)
    for (size_t J = 0; J < std::size(Ordered); J++)
      EXPECT_EQ(Uname::Lt(Name(Ordered[I]), Name(Ordered[J])), I < J)
          << Ordered[I] << " < " << Ordered[J];
}

TEST_F(Unit_Names, ReadableForm) {
  struct Case {
    const char *Name, *Readable;
  } Cases[] = {
      {"ada.text_io%s", "Ada.Text_Io (spec)"},
      {"p.q%b", "P.Q (body)"},
      {"my-unit%s", "My.Unit (spec)"},
      {"Oadd%s", "\"+\" (spec)"},
      {"Oand%b", "\"and\" (body)"},
  };
  for (const Case &C : Cases) {
    Uname::Get_Unit_Name_String(Name(C.Name));
    EXPECT_EQ(Namet::Name_Buffer_Text(), C.Readable) << C.Name;
  }
  EXPECT_EQ(Test_Support::Capture_Stdout([] { Uname::Write_Unit_Name(Name("ada.text_io%s")); }),
            "Ada.Text_Io (spec)");
}
