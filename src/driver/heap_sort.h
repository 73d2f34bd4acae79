// Heap_Sort: an in-place heap sort of elements that only the caller can see.
// The sort never touches the elements itself; it moves and compares them by
// index through the two operations the caller passes.
#pragma once

#include <cstdint>

namespace Heap_Sort {

// Copies the element at index From to index To (From's slot may then be
// overwritten).
using Move_Procedure = void (*)(int32_t From, int32_t To);

// True when the element at Op1 sorts before the element at Op2.
using Lt_Function = bool (*)(int32_t Op1, int32_t Op2);

// Sorts the elements at indexes 1 .. N into ascending order by Lt. The caller
// provides one extra slot at index 0, where the sort parks one element while
// it moves others: Move takes 0 as its source or its target, and Lt takes 0
// only as its second argument. Equal elements may change their relative
// order; for given N and answers of Lt, the sequence of calls is always the
// same. N of 0 or 1 makes no call.
void Sort(int32_t N, Move_Procedure Move, Lt_Function Lt);

} // namespace Heap_Sort
