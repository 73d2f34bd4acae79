// The expected side of the node-field and node-constructor tests, read from
// sinfo_test_data.h, and the accessors under test reached by field name.
#pragma once

#include "sinfo_test_data.h"
#include "tree/nlists.h"
#include "tree/sinfo.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Sinfo_Test {

// ---------------------------------------------------------------------------
// The expected side, read from the test data.

enum Store_Class {
  // The two child classes mark fields whose setters set the parent, as listed under "node
  // children" and "list children" in Field_Stores.
  St_Node_Child,
  St_List_Child,
  St_Flag,
  St_Node,
  St_List,
  St_Name,
  St_String,
  St_Uint,
  St_Ureal,
  St_Elist,
  St_Char_Code
};

struct Store {
  // St_Flag for the "flags" section, a typed view for the "plain" section, or one of the child
  // classes.
  Store_Class Class;
  int Number; // field or flag number; 0 for children, whose slot the layouts give
};

// Where a field sits in one kind's layout: a flag number (4..18) when Is_Flag is set, otherwise a
// field number (1..5).
struct Slot {
  bool Is_Flag;
  int Number;
  bool Child; // starred in the layout
  // The defaulted comparison lets EXPECT_EQ compare whole maps of slots.
  bool operator==(const Slot &) const = default;
};

// Strips spaces only, not tabs; all-blank or empty input gives "".
inline std::string Trim(const std::string &S) {
  size_t B = S.find_first_not_of(' '), E = S.find_last_not_of(' ');
  return B == std::string::npos ? "" : S.substr(B, E - B + 1);
}

// Empty parts in the middle are kept, so "a,,b" gives three parts. getline yields no trailing
// empty part, so "a," gives just "a".
inline std::vector<std::string> Split(const std::string &S, char Sep) {
  std::vector<std::string> Parts;
  std::stringstream In(S);
  for (std::string P; std::getline(In, P, Sep);)
    Parts.push_back(Trim(P));
  return Parts;
}

// Layouts[K]: field name -> slot.
inline std::vector<std::map<std::string, Slot>> Read_Layouts() {
  // One map per kind, indexed by kind number.
  std::vector<std::map<std::string, Slot>> L(Sinfo::Node_Kind_Count);
  const std::pair<const char *, int> Subexpression_Flags[] = {
      {"Is_Overloaded", 5},         {"Is_Static_Expression", 6}, {"Raise_Constraint_Error", 7},
      {"Must_Not_Freeze", 8},       {"Do_Range_Check", 9},       {"Assignment_OK", 15},
      {"Is_Controlling_Actual", 16}};
  // Counts the data lines, so a missing or repeated row fails the check that the row number equals
  // its position.
  int Rows = 0;
  std::stringstream In(Layout_Rows);
  for (std::string Line; std::getline(In, Line);) {
    // The raw string begins with a newline, which yields an empty first line.
    if (Line.empty()) continue;
    // A row "| 1 | N_AT_CLAUSE | ... |" gives C[1] the number, C[2] the image, C[3]..C[7]
    // Field1..Field5 and C[8] the flags; the closing bar adds no part.
    std::vector<std::string> C = Split(Line, '|'); // C[0] is before the first bar
    EXPECT_EQ(C.size(), 9u) << Line;
    int K = std::stoi(C[1]);
    EXPECT_EQ(K, Rows++);
    EXPECT_STREQ(Sinfo::Node_Kind_Image(static_cast<Node_Kind>(K)), C[2].c_str());
    for (int F = 1; F <= 5; F++) {
      std::string Cell = C[2 + F];
      if (Cell.empty()) continue;
      bool Star = Cell.back() == '*';
      if (Star) Cell.pop_back();
      // For example, N_AT_CLAUSE's "Expression*" in Field3 becomes Slot{false, 3, true}.
      L[K][Cell] = Slot{false, F, Star};
    }
    for (const std::string &P : Split(C[8], ',')) {
      // "entity flags" adds no named entries to the map.
      if (P.empty() || P == "entity flags") continue;
      if (P == "subexpression flags") {
        for (auto [Name, Number] : Subexpression_Flags)
          L[K][Name] = Slot{true, Number, false};
        continue;
      }
      size_t Blank = P.find(' ');
      // "Do_Length_Check 4" splits at its first blank into the name and flag 4.
      L[K][P.substr(0, Blank)] = Slot{true, std::stoi(P.substr(Blank + 1)), false};
    }
    // Added to every kind, because the rows leave these two flags out.
    L[K]["Has_Dynamic_Length_Check"] = Slot{true, 10, false};
    L[K]["Has_Dynamic_Range_Check"] = Slot{true, 12, false};
  }
  EXPECT_EQ(Rows, Sinfo::Node_Kind_Count);
  return L;
}

// Maps each field name to its store. A line ending in ':' starts a section, and the
// comma-separated items of that section may span several lines.
inline std::map<std::string, Store> Read_Stores() {
  const std::map<std::string, Store_Class> Views = {
      {"Node", St_Node},   {"List", St_List},
      {"Name", St_Name},   {"String", St_String},
      {"Uint", St_Uint},   {"Ureal", St_Ureal},
      {"Elist", St_Elist}, {"Character_Code", St_Char_Code}};
  std::map<std::string, Store> S;
  std::string Section, Text;
  // Parses the text gathered under the current Section, then clears it. It runs at each heading
  // and once after the loop, so the last section is also read. On the first call Text is empty.
  auto Close = [&] {
    for (const std::string &Item : Split(Text, ',')) {
      if (Item.empty()) continue;
      size_t Blank = Item.find(' ');
      std::string Name = Item.substr(0, Blank);
      if (Section == "node children") S[Name] = {St_Node_Child, 0};
      if (Section == "list children") S[Name] = {St_List_Child, 0};
      if (Section == "flags") S[Name] = {St_Flag, std::stoi(Item.substr(Blank + 1))};
      if (Section == "plain") {
        std::string View = Item.substr(Blank + 1);
        // For "Character_Code2", Digit is 14, the view name "Character_Code" maps to St_Char_Code,
        // and the number is 2. Views.at throws on an unknown view.
        size_t Digit = View.find_first_of("12345");
        S[Name] = {Views.at(View.substr(0, Digit)), std::stoi(View.substr(Digit))};
      }
    }
    Text.clear();
  };
  std::stringstream In(Field_Stores);
  for (std::string Line; std::getline(In, Line);) {
    if (!Line.empty() && Line.back() == ':') {
      Close();
      Section = Line.substr(0, Line.size() - 1);
    } else {
      // Joins lines with a blank so that a broken item rejoins: "Has_Priority_Pragma" at a line's
      // end and "6," on the next become "Has_Priority_Pragma 6".
      Text += Line + ' ';
    }
  }
  Close();
  return S;
}

// ---------------------------------------------------------------------------
// The accessors under test, by name.

struct Accessor {
  // Make fills exactly one pair: Get/Set for 32-bit fields, or Get_Flag/Set_Flag for flags.
  const char *Name;
  int32_t (*Get)(Node_Id) = nullptr;
  void (*Set)(Node_Id, int32_t) = nullptr;
  bool (*Get_Flag)(Node_Id) = nullptr;
  void (*Set_Flag)(Node_Id, bool) = nullptr;
};
// Overload resolution on the pointer types of Sinfo::Name and Set_Name picks this Make or the flag
// one.
inline Accessor Make(const char *Name, int32_t (*G)(Node_Id), void (*S)(Node_Id, int32_t)) {
  return Accessor{Name, G, S};
}
inline Accessor Make(const char *Name, bool (*G)(Node_Id), void (*S)(Node_Id, bool)) {
  return Accessor{Name, nullptr, nullptr, G, S};
}
inline const Accessor Accessors[] = {
#define SINFO_FIELD(Name, ...) Make(#Name, &Sinfo::Name, &Sinfo::Set_##Name),
#include "tree/sinfo_fields.def"
};

// Linear search; an unknown name throws std::out_of_range carrying the name.
inline const Accessor &Accessor_Named(const std::string &Name) {
  for (const Accessor &A : Accessors)
    if (Name == A.Name) return A;
  throw std::out_of_range(Name);
}

// Indexed by field number; index 0 is null, so only numbers 1..5 are usable.
inline int32_t (*const Raw_Fields[6])(Node_Id) = {nullptr,        &Atree::Field1, &Atree::Field2,
                                                  &Atree::Field3, &Atree::Field4, &Atree::Field5};
// Indexed by flag number; entries 0..3 are null, so only flags 4..18 can be read.
inline bool (*const Raw_Flags[19])(Node_Id) = {
    nullptr,        nullptr,        nullptr,        nullptr,        &Atree::Flag4,
    &Atree::Flag5,  &Atree::Flag6,  &Atree::Flag7,  &Atree::Flag8,  &Atree::Flag9,
    &Atree::Flag10, &Atree::Flag11, &Atree::Flag12, &Atree::Flag13, &Atree::Flag14,
    &Atree::Flag15, &Atree::Flag16, &Atree::Flag17, &Atree::Flag18};

inline Node_Id New_Node_Of_Kind(Node_Kind K) {
  return Sinfo::Entity_Node_Kinds.Contains(K) ? Atree::New_Entity(K, 100) : Atree::New_Node(K, 100);
}

// A value of the store's type; nodes and lists are new, without a parent.
inline int32_t Value_For(Store_Class C) {
  switch (C) {
  case St_Node_Child:
  case St_Node:
    // A fresh node each call, so it has no parent until a setter gives it one.
    return Atree::New_Node(N_IDENTIFIER, 200);
  case St_List_Child:
  case St_List:
    return Nlists::New_List();
  case St_Name:
    // Other values are fixed offsets from each type's Error_ or No_ constant, so a read-back
    // compares against a known number.
    return Error_Name + 77;
  case St_String:
    return No_String + 5;
  case St_Uint:
    return No_Uint + 40'000;
  case St_Ureal:
    return No_Ureal + 3;
  case St_Elist:
    return No_Elist + 2;
  case St_Char_Code:
    return 0x1234;
  case St_Flag:
    return 1;
  }
  // Reached only for a value outside the enumeration.
  return 0;
}

// Child and plain node stores both hold nodes; they differ only in whether the setter sets the
// parent.
inline bool Is_Node_Store(Store_Class C) { return C == St_Node_Child || C == St_Node; }
inline bool Is_List_Store(Store_Class C) { return C == St_List_Child || C == St_List; }

} // namespace Sinfo_Test
