#include "driver/heap_sort.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The caller's storage: slot 0 is the sort's parking place. Each element is a
// key and a tag that tells equal keys apart.
struct Element {
  int Key;
  char Tag;
};
std::vector<Element> Slots;
std::string Calls; // every call, as "M(from,to)" or "L(op1,op2)"
bool Bad_Index = false;

void Check(int32_t I) { Bad_Index |= I < 0 || I >= static_cast<int32_t>(Slots.size()); }

void Move(int32_t From, int32_t To) {
  Check(From);
  Check(To);
  Bad_Index |= From == To; // never 0 as both source and target
  Calls += "M(" + std::to_string(From) + "," + std::to_string(To) + ")";
  Slots[static_cast<size_t>(To)] = Slots[static_cast<size_t>(From)];
}

bool Lt(int32_t Op1, int32_t Op2) {
  Check(Op1);
  Check(Op2);
  Bad_Index |= Op1 == 0; // index 0 only ever as the second argument
  Calls += "L(" + std::to_string(Op1) + "," + std::to_string(Op2) + ")";
  return Slots[static_cast<size_t>(Op1)].Key < Slots[static_cast<size_t>(Op2)].Key;
}

// Sorts the elements given (placed at 1 .. N) and returns their tags in the
// resulting order.
std::string Sort(const std::vector<Element> &Input) {
  Slots.assign(1, Element{-999, '?'});
  Slots.insert(Slots.end(), Input.begin(), Input.end());
  Calls.clear();
  Bad_Index = false;
  Heap_Sort::Sort(static_cast<int32_t>(Input.size()), Move, Lt);
  std::string Tags;
  for (size_t J = 1; J < Slots.size(); J++)
    Tags += Slots[J].Tag;
  return Tags;
}

} // namespace

TEST(Heap_Sort, NoCallsForZeroOrOneElement) {
  EXPECT_EQ(Sort({}), "");
  EXPECT_EQ(Calls, "");
  EXPECT_EQ(Sort({{5, 'a'}}), "a");
  EXPECT_EQ(Calls, "");
}

TEST(Heap_Sort, TwoDescendingAreSwappedThroughSlotZero) {
  EXPECT_EQ(Sort({{2, 'a'}, {1, 'b'}}), "ba");
  EXPECT_EQ(Calls, "M(1,0)M(2,1)L(1,0)M(1,2)M(0,1)" // build the heap
                   "M(2,0)M(1,2)M(0,1)");           // take the largest out
  EXPECT_FALSE(Bad_Index);
}

// The order of equal elements is part of the result (the unit listing and the
// feature report print it), so it is pinned: traced by hand through the
// bottom-up sift, which climbs back only past strictly smaller parents.
TEST(Heap_Sort, EqualElementsComeOutInTheSiftsPermutation) {
  struct Case {
    std::vector<Element> Input;
    const char *Tags;
  } Cases[] = {
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}, {1, 'e'}}, "ceabd"},
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}}, "cab"},
      {{{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}}, "bdac"},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(Sort(C.Input), C.Tags);
    EXPECT_FALSE(Bad_Index);
  }
}

TEST(Heap_Sort, SortsAnyInputIntoAscendingOrder) {
  std::mt19937 Random(20240607);
  for (int Round = 0; Round < 300; Round++) {
    int N = Round % 40;
    int Keys = 1 + Round % 7; // few keys: many equal elements
    std::vector<Element> Input;
    for (int J = 0; J < N; J++)
      Input.push_back({static_cast<int>(Random() % Keys), static_cast<char>('!' + J)});
    std::string Tags = Sort(Input);
    ASSERT_FALSE(Bad_Index);
    // Ascending by key, and a permutation of the input.
    for (size_t J = 2; J < Slots.size(); J++)
      ASSERT_LE(Slots[J - 1].Key, Slots[J].Key) << "round " << Round;
    std::string Expected;
    for (const Element &E : Input)
      Expected += E.Tag;
    std::sort(Tags.begin(), Tags.end());
    std::sort(Expected.begin(), Expected.end());
    ASSERT_EQ(Tags, Expected);
  }
  // Input already in order keeps its order of keys (not of tags).
  std::vector<Element> Sorted;
  for (int J = 0; J < 20; J++)
    Sorted.push_back({J, static_cast<char>('A' + J)});
  EXPECT_EQ(Sort(Sorted), "ABCDEFGHIJKLMNOPQRST");
}
