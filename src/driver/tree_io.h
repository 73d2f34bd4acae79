// Tree_IO: the byte stream of the tree file, a snapshot of the front end's
// tables that each table owner writes and reads back through the operations
// below. One stream at a time, either being written or being read, through
// one buffer of 8192 bytes that goes to or comes from the descriptor whole.
//
// Items, one after another, with no header or trailer:
//   integer    4 bytes, the 32-bit signed value, least significant byte first
//   Boolean    1 byte, 0 or 1
//   character  1 byte, its code
//   data block an integer N, then compressed chunks expanding to exactly N
//              bytes
// A chunk starts with a control byte C whose top two bits give its kind and
// whose low six bits a count K (1 .. 63):
//   0 .. 63    K bytes follow unchanged
//   64 .. 127  K bytes of value 0
//   128 .. 191 K spaces
//   192 .. 255 K copies of the byte that follows
//
// Under debug flag 5 (copied when a stream starts) every item writes a trace
// line on the current output; writing switches that output to standard error.
#pragma once

#include <cstdint>

namespace Tree_IO {

// Raised for every malformed or truncated tree file. The exception's full
// name is TREE_IO.TREE_FORMAT_ERROR.
struct Tree_Format_Error {};

// Size of the one buffer; every transfer to or from the descriptor moves
// this many bytes, but for the last one.
constexpr int32_t Buffer_Length = 8192;

// Starts writing to Descriptor with an empty buffer, and directs the console
// output to standard error.
void Tree_Write_Initialize(int Descriptor);

void Tree_Write_Int(int32_t N);
void Tree_Write_Boolean(bool B);
void Tree_Write_Character(char C);

// Appends the data block of the N bytes at A.
void Tree_Write_Data(const void *A, int32_t N);

// Writes out what the buffer holds.
void Tree_Write_Terminate();

// Starts reading from Descriptor with an empty buffer (the console output is
// left where it is).
void Tree_Read_Initialize(int Descriptor);

int32_t Tree_Read_Int();
bool Tree_Read_Boolean();
char Tree_Read_Character();

// Reads the next data block into the N bytes at A. A block of another length
// writes "==> transmitting, expected N bytes, found length = M" and raises
// Tree_Format_Error; a chunk that would expand beyond byte N raises it too,
// and nothing is stored outside the N bytes.
void Tree_Read_Data(void *A, int32_t N);

// Returns only when the stream has no byte left; else Tree_Format_Error.
void Tree_Read_Terminate();

} // namespace Tree_IO
