// Growable_Table: the one table of the system. A contiguous block of elements
// indexed by a 32-bit identifier from Low_Bound, with a mark Last of the
// highest index in use. When Last passes the storage, the length grows to
// Length * (100 + Growth_Percentage) / 100 (truncated), repeatedly until Last
// fits, and under debug flag d each growth writes one trace line.
//
// Growing moves the whole block (allocate, copy, free; never in place), so no
// caller may keep a reference to an element across a call that can add
// elements to the same table. New storage is zero-filled: that gives every
// element type's default components (such as the extension bit of a node
// slot) their value 0.
#pragma once

#include "driver/debug.h"
#include "driver/host.h"
#include "driver/output.h"
#include "driver/tree_io.h"
#include "driver/types.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

template <typename Element, typename Index, Index Low_Bound, int32_t Initial_Length,
          int32_t Growth_Percentage>
class Growable_Table {
  static_assert(std::is_trivially_copyable_v<Element>,
                "table elements are copied bit for bit when the table grows");
  static_assert(Initial_Length > 0 && Growth_Percentage > 0);

public:
  // What Save hands over and Restore takes back: Last, Max and the storage.
  struct Saved_Table_State {
    Index Last_Val;
    Index Max;
    Element *Storage;
    size_t Mapped_Bytes = 0; // the size of Storage when it is a mapped block
  };

  explicit constexpr Growable_Table(const char *Name) : Table_Name(Name) {}
  Growable_Table(const Growable_Table &) = delete;
  Growable_Table &operator=(const Growable_Table &) = delete;

  // Empties the table with the initial length. A table whose storage never
  // grew keeps its block and the elements in it.
  void Init() {
    int32_t Old_Length = Length_Val;
    Last_Val = Low_Bound - 1;
    Max_Val = static_cast<Index>(Low_Bound + (Initial_Length - 1));
    Length_Val = Initial_Length;
    if (Old_Length == Initial_Length && Storage != nullptr) return;
    Free_Storage();
    Storage = New_Block(Initial_Length);
  }

  Index Last() const { return Last_Val; }
  Index Max() const { return Max_Val; }
  int32_t Length() const { return Length_Val; }
  const char *Name() const { return Table_Name; }

  void Set_Last(Index New_Last) {
    Last_Val = New_Last;
    if (New_Last > Max_Val) Reallocate();
  }

  void Increment_Last() {
    pragma_Assert(Last_Val < INT32_MAX);
    Last_Val++;
    if (Last_Val > Max_Val) Reallocate();
  }

  void Decrement_Last() { Last_Val--; }

  // Adds Num elements and returns the index of the first of them.
  Index Allocate(int32_t Num = 1) {
    Index First = static_cast<Index>(Last_Val + 1);
    int64_t New_Last = int64_t(Last_Val) + Num;
    if (New_Last > INT32_MAX) throw std::bad_alloc();
    Last_Val = static_cast<Index>(New_Last);
    if (Last_Val > Max_Val) Reallocate();
    return First;
  }

  // Grows the storage until Last fits. Lengths are computed in 64 bits; a
  // table whose indexes would leave the 32-bit range cannot grow further.
  void Reallocate() {
    Element *Old_Storage = Storage;
    int64_t Old_Max = Max_Val;
    int64_t New_Length = Length_Val;
    int64_t New_Max = Max_Val;
    while (Last_Val > New_Max) {
      int64_t Next = New_Length * (100 + Growth_Percentage) / 100;
      New_Length = Next > New_Length ? Next : New_Length + 1;
      New_Max = int64_t(Low_Bound) + New_Length - 1;
      if (New_Max > INT32_MAX) throw std::bad_alloc();
    }
    size_t Old_Bytes = static_cast<size_t>(Old_Max - Low_Bound + 1) * sizeof(Element);
    size_t New_Bytes = static_cast<size_t>(New_Length) * sizeof(Element);
    bool Copy = true;
    Element *New_Storage;
    if (Plain_Element && New_Bytes >= Mapping_Threshold) {
      if (Mapped_Bytes != 0) {
        New_Storage = static_cast<Element *>(Host::Remap_Zeroed(Storage, Mapped_Bytes, New_Bytes));
        Copy = false;
      } else {
        New_Storage = static_cast<Element *>(Host::Map_Zeroed(New_Bytes));
      }
      if (New_Storage == nullptr) throw std::bad_alloc();
    } else {
      New_Storage = New_Block(New_Length);
    }
    size_t Old_Mapped_Bytes = Mapped_Bytes;
    Mapped_Bytes = New_Bytes >= Mapping_Threshold && Plain_Element ? New_Bytes : 0;
    Length_Val = static_cast<int32_t>(New_Length);
    Max_Val = static_cast<Index>(New_Max);
    Storage = New_Storage;
    if (Debug::Debug_Flags['d']) {
      Output::Write_String("--> Allocating new ");
      Output::Write_String(Table_Name);
      Output::Write_String(" table, size = ");
      Output::Write_Int(Length_Val);
      Output::Write_Newline();
    }
    if (Copy && Old_Storage != nullptr) {
      std::memcpy(static_cast<void *>(Storage), Old_Storage, Old_Bytes);
      if (Old_Mapped_Bytes != 0) Host::Unmap(Old_Storage, Old_Mapped_Bytes);
      else Free_Block(Old_Storage);
    }
  }

  // Hands the current contents to the caller and leaves the table empty with
  // fresh storage of the initial length.
  Saved_Table_State Save() {
    Saved_Table_State State{Last_Val, Max_Val, Storage, Mapped_Bytes};
    Storage = nullptr;
    Mapped_Bytes = 0;
    Length_Val = 0;
    Init();
    return State;
  }

  // Gives up the current storage and makes State the table's contents.
  void Restore(const Saved_Table_State &State) {
    Free_Storage();
    Last_Val = State.Last_Val;
    Max_Val = State.Max;
    Storage = State.Storage;
    Mapped_Bytes = State.Mapped_Bytes;
    Length_Val = static_cast<int32_t>(int64_t(Max_Val) - Low_Bound + 1);
  }

  // The tree file holds Last as one integer, then the elements from the low
  // bound to Last as one data block, each element as stored.
  void Tree_Write() {
    Tree_IO::Tree_Write_Int(Last_Val);
    Tree_IO::Tree_Write_Data(Storage, Block_Size(Last_Val));
  }

  // Takes back what Tree_Write wrote: Last as Set_Last sets it (growing as
  // needed), then the elements. A Last below the low bound minus one, or one
  // whose elements no block can hold, is a malformed file.
  void Tree_Read() {
    Index New_Last = static_cast<Index>(Tree_IO::Tree_Read_Int());
    int64_t Bytes = (int64_t(New_Last) - Low_Bound + 1) * int64_t(sizeof(Element));
    if (Bytes < 0 || Bytes > INT32_MAX) throw Tree_IO::Tree_Format_Error{};
    Set_Last(New_Last);
    Tree_IO::Tree_Read_Data(Storage, static_cast<int32_t>(Bytes));
  }

  Element &operator[](Index I) {
#ifdef VEDOX_CHECKED
    if (I < Low_Bound || I > Last_Val) Internal_Error();
#endif
    return Storage[static_cast<int64_t>(I) - Low_Bound];
  }
  const Element &operator[](Index I) const {
#ifdef VEDOX_CHECKED
    if (I < Low_Bound || I > Last_Val) Internal_Error();
#endif
    return Storage[static_cast<int64_t>(I) - Low_Bound];
  }

  // The block itself, for bulk reads and writes of consecutive elements
  // (First_Element points at the element of Low_Bound).
  Element *First_Element() { return Storage; }

  // Storage of Count zeroed elements, as the table makes it; a block given
  // to Restore must come from here.
  //
  // Plain elements come from calloc: a large block is then mapped zeroed
  // by the system and its pages are touched only when used, so the unused
  // part of a grown table costs neither time nor memory.
  static constexpr bool Plain_Element =
      std::is_trivially_default_constructible_v<Element> && std::is_trivially_destructible_v<Element>;

  static Element *New_Block(int64_t Count) {
    if constexpr (Plain_Element) {
      void *Block = std::calloc(static_cast<size_t>(Count), sizeof(Element));
      if (Block == nullptr) throw std::bad_alloc();
      return static_cast<Element *>(Block);
    } else {
      return new Element[static_cast<size_t>(Count)]();
    }
  }

  static void Free_Block(Element *Block) {
    if constexpr (Plain_Element) std::free(Block);
    else delete[] Block;
  }

private:
  // The bytes of the elements from the low bound to L; a table too large for
  // one block of the tree file cannot be written.
  static int32_t Block_Size(Index L) {
    int64_t Bytes = (int64_t(L) - Low_Bound + 1) * int64_t(sizeof(Element));
    if (Bytes > INT32_MAX) throw std::bad_alloc();
    return static_cast<int32_t>(Bytes);
  }

  // Plain blocks of at least this size are mapped from the system, so that
  // growing them remaps instead of copying.
  static constexpr size_t Mapping_Threshold = size_t(1) << 20;

  void Free_Storage() {
    if (Mapped_Bytes != 0) Host::Unmap(Storage, Mapped_Bytes);
    else Free_Block(Storage);
    Storage = nullptr;
    Mapped_Bytes = 0;
  }

  const char *Table_Name;
  Element *Storage = nullptr;
  size_t Mapped_Bytes = 0;
  int32_t Length_Val = 0;
  Index Last_Val = Low_Bound - 1;
  Index Max_Val = Low_Bound - 1;
};
