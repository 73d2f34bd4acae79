#include "driver/heap_sort.h"

namespace Heap_Sort {

namespace {

// Places the element parked in slot 0 into the heap rooted at S, whose slot S
// is free: first descend to a leaf along the larger children, moving each up
// one level without comparing it with slot 0, then climb back while the
// parked element is larger than the parent. This takes about half the
// comparisons of a sift that compares at every level, since the parked
// element is usually one of the smallest and belongs near the bottom.
void Sift(int32_t S, int32_t Max, Move_Procedure Move, Lt_Function Lt) {
  int32_t C = S;
  for (;;) {
    // C <= Max / 2 here keeps 2 * C within range for any Max.
    if (C > Max / 2) break;
    int32_t Son = 2 * C;
    if (Son < Max && Lt(Son, Son + 1)) Son = Son + 1;
    Move(Son, C);
    C = Son;
  }
  while (C != S) {
    int32_t Father = C / 2;
    if (!Lt(Father, 0)) break;
    Move(Father, C);
    C = Father;
  }
  Move(0, C);
}

} // namespace

void Sort(int32_t N, Move_Procedure Move, Lt_Function Lt) {
  int32_t Max = N;
  for (int32_t J = N / 2; J >= 1; J--) {
    Move(J, 0);
    Sift(J, Max, Move, Lt);
  }
  while (Max > 1) {
    Move(Max, 0);
    Move(1, Max);
    Max = Max - 1;
    Sift(1, Max, Move, Lt);
  }
}

} // namespace Heap_Sort
