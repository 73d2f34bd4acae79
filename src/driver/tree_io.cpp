/*
 * Tree_IO writes and reads the tree file as integers, Booleans, characters and run-length
 * compressed data blocks, through one static buffer shared by both directions. A stream begins
 * with Tree_Write_Initialize or Tree_Read_Initialize, which reset the buffer and copy debug flag 5
 * into Trace. The item operations then fill or drain the buffer byte by byte. Tree_Write_Terminate
 * or Tree_Read_Terminate must close the stream, flushing the last partial buffer or checking that
 * nothing remains. The reader must request items in the order and with the lengths the writer
 * used, since the stream carries no tags.
 */
#include "driver/tree_io.h"

#include "driver/debug.h"
#include "driver/host.h"
#include "driver/output.h"
#include "driver/types.h"

namespace Tree_IO {

namespace {

// The stream's state: its descriptor, the buffer, and in the buffer the
// count of bytes held (writing) or of valid bytes with the position of the
// next one (reading).
int Fd = -1;
// Both directions use this one buffer, so bytes held for writing are dropped if a read stream is
// initialized before Tree_Write_Terminate.
unsigned char Buffer[Buffer_Length];
int32_t Count = 0;
int32_t Next = 0;
// This is set from debug flag 5 at each Initialize; while it is set, every item writes a trace
// line on the current output.
bool Trace = false;

// Chunk kinds: the top two bits of the control byte.
constexpr int Literal_Kind = 0;
constexpr int Zeroes_Kind = 1;
constexpr int Spaces_Kind = 2;
constexpr int Repeat_Kind = 3;
// This is the largest count the low six bits of a control byte can hold; both literal and run
// chunks are cut at this length.
constexpr int32_t Max_Count = 63;

void Trace_Line_Start(const char *Text) {
  Output::Write_String("==> ");
  Output::Write_String(Text);
}

void Trace_Chunk(int Kind, int32_t K, unsigned char Value, int32_t Start) {
  static constexpr const char *Kind_Text[] = {
      "   uncompressed:  ", "   zeroes:        ", "   spaces:        ", "   other char:    "};
  // Kind indexes the four texts directly, so it must be 0 .. 3, which the top two bits of a
  // control byte always are.
  Trace_Line_Start(Kind_Text[Kind]);
  Output::Write_Int(K);
  if (Kind == Repeat_Kind) {
    Output::Write_String(" (");
    Output::Write_Int(Value);
    Output::Write_Char(')');
  }
  Output::Write_String(", starting at ");
  Output::Write_Int(Start);
  Output::Write_Newline();
}

// --- Writing ------------------------------------------------------------------

// A short write leaves the partial file and ends the process at once.
void Flush_Buffer() {
  int32_t N = Count;
  // Count is cleared before the write so that a later flush sees the buffer as empty.
  Count = 0;
  if (N == 0) return;
  // On failure the message goes to standard error through Output, and the process exits with
  // status 2.
  if (!Host::Write_All(Fd, reinterpret_cast<const char *>(Buffer), static_cast<size_t>(N))) {
    Output::Set_Standard_Error();
    Output::Write_String("fatal error: disk full");
    Host::Exit_Process(2);
  }
}

void Write_Byte(unsigned char B) {
  Buffer[Count++] = B;
  // Flushing as soon as the buffer fills makes every transfer but the last exactly Buffer_Length
  // bytes, and keeps the next store inside the buffer.
  if (Count == Buffer_Length) Flush_Buffer();
}

void Write_Int_Raw(int32_t N) {
  uint32_t U = static_cast<uint32_t>(N);
  // Bytes go out least significant first, so -2 is written as FE FF FF FF.
  for (int I = 0; I < 4; I++)
    Write_Byte(static_cast<unsigned char>(U >> (8 * I)));
}

// --- Reading ------------------------------------------------------------------

// Fills the buffer; a read that delivers nothing ends a well-formed stream
// too early.
void Refill_Buffer() {
  Count = static_cast<int32_t>(
      Host::Read_Some(Fd, reinterpret_cast<char *>(Buffer), static_cast<size_t>(Buffer_Length)));
  Next = 0;
  // Count is zeroed so that no stale bytes are used; an end of file and a read failure both raise
  // Tree_Format_Error.
  if (Count <= 0) {
    Count = 0;
    throw Tree_Format_Error{};
  }
}

unsigned char Read_Byte() {
  if (Next >= Count) Refill_Buffer();
  return Buffer[Next++];
}

int32_t Read_Int_Raw() {
  uint32_t U = 0;
  for (int I = 0; I < 4; I++)
    U |= static_cast<uint32_t>(Read_Byte()) << (8 * I);
  return static_cast<int32_t>(U);
}

} // namespace

void Tree_Write_Initialize(int Descriptor) {
  Fd = Descriptor;
  Count = 0;
  Next = 0;
  // The flag is read only here, so changing it in the middle of a stream does not affect that
  // stream.
  Trace = Debug::Debug_Flags['5'];
  // Trace lines of a write stream go to standard error; Output flushes its own buffer first if it
  // was writing elsewhere.
  Output::Set_Standard_Error();
}

void Tree_Write_Int(int32_t N) {
  if (Trace) {
    Trace_Line_Start("transmitting Int = ");
    Output::Write_Int(N);
    Output::Write_Newline();
  }
  Write_Int_Raw(N);
}

void Tree_Write_Boolean(bool B) {
  if (Trace) {
    Trace_Line_Start("transmitting Boolean = ");
    Output::Write_String(B ? "True" : "False");
    Output::Write_Newline();
  }
  Write_Byte(B ? 1 : 0);
}

void Tree_Write_Character(char C) {
  if (Trace) {
    Trace_Line_Start("transmitting Character = ");
    Output::Write_Char(C);
    Output::Write_Newline();
  }
  Write_Byte(static_cast<unsigned char>(C));
}

void Tree_Write_Data(const void *A, int32_t N) {
  pragma_Assert(N >= 0);
  // D(1) .. D(N) are the bytes; P is the next byte to look at and L the count
  // of bytes waiting to go out unchanged, just before P.
  const unsigned char *Bytes = static_cast<const unsigned char *>(A);
  auto D = [Bytes](int32_t J) { return Bytes[J - 1]; };

  if (Trace) {
    Trace_Line_Start("transmitting ");
    Output::Write_Int(N);
    Output::Write_String(" data bytes");
    Output::Write_Newline();
  }
  // The length goes out before the chunks so that the reader can check it against the length it
  // expects.
  Write_Int_Raw(N);

  int32_t P = 1;
  int32_t L = 0;
  auto Write_Pending_Literals = [&] {
    if (L == 0) return;
    if (Trace) Trace_Chunk(Literal_Kind, L, 0, P - L);
    Write_Byte(static_cast<unsigned char>(L));
    for (int32_t J = P - L; J < P; J++)
      Write_Byte(D(J));
    L = 0;
  };

  while (P <= N) {
    // Three equal bytes start a run. For the five bytes AAAAA, bytes 1 .. 4 become a run of 4
    // (control byte 196, then the byte), and byte 5 becomes a literal chunk of one.
    if (P + 2 <= N && D(P) == D(P + 1) && D(P) == D(P + 2)) {
      Write_Pending_Literals();
      int32_t Start = P;
      int32_t R = 3;
      P += 3;
      // The run never takes in the block's last byte.
      while (P < N && D(P) == D(P - 1) && R < Max_Count) {
        R++;
        P++;
      }
      unsigned char V = D(P - 1);
      // Zeroes and spaces need no value byte after the control byte; any other value costs one
      // more byte.
      int Kind = V == 0 ? Zeroes_Kind : V == ' ' ? Spaces_Kind : Repeat_Kind;
      if (Trace) Trace_Chunk(Kind, R, V, Start);
      Write_Byte(static_cast<unsigned char>(Kind << 6 | R));
      if (Kind == Repeat_Kind) Write_Byte(V);
    } else {
      // A literal chunk is cut at 63 bytes so that its count fits the control byte, whose top two
      // bits stay 00.
      if (L == Max_Count) Write_Pending_Literals();
      L++;
      P++;
    }
  }
  // Bytes still pending after the last run go out as the final literal chunk; an empty block
  // writes only its length.
  Write_Pending_Literals();
}

void Tree_Write_Terminate() { Flush_Buffer(); }

void Tree_Read_Initialize(int Descriptor) {
  Fd = Descriptor;
  Count = 0;
  Next = 0;
  Trace = Debug::Debug_Flags['5'];
}

int32_t Tree_Read_Int() {
  int32_t N = Read_Int_Raw();
  if (Trace) {
    Trace_Line_Start("transmitting Int = ");
    Output::Write_Int(N);
    Output::Write_Newline();
  }
  return N;
}

bool Tree_Read_Boolean() {
  unsigned char B = Read_Byte();
  // Only 0 and 1 are valid Boolean bytes; any other value means the stream is out of step.
  if (B > 1) throw Tree_Format_Error{};
  if (Trace) {
    Trace_Line_Start("transmitting Boolean = ");
    Output::Write_String(B != 0 ? "True" : "False");
    Output::Write_Newline();
  }
  return B != 0;
}

char Tree_Read_Character() {
  char C = static_cast<char>(Read_Byte());
  if (Trace) {
    Trace_Line_Start("transmitting Character = ");
    Output::Write_Char(C);
    Output::Write_Newline();
  }
  return C;
}

void Tree_Read_Data(void *A, int32_t N) {
  pragma_Assert(N >= 0);
  unsigned char *Bytes = static_cast<unsigned char *>(A);
  int32_t M = Read_Int_Raw();
  // The mismatch line is written whether or not tracing is on.
  if (M != N) {
    Output::Write_String("==> transmitting, expected ");
    Output::Write_Int(N);
    Output::Write_String(" bytes, found length = ");
    Output::Write_Int(M);
    Output::Write_Newline();
    throw Tree_Format_Error{};
  }
  if (Trace) {
    Trace_Line_Start("transmitting ");
    Output::Write_Int(N);
    Output::Write_String(" data bytes");
    Output::Write_Newline();
  }

  // P is the position (from 1) of the next byte to store.
  int32_t P = 1;
  while (P <= N) {
    unsigned char C = Read_Byte();
    int Kind = C >> 6;
    int32_t K = C & Max_Count;
    // K is checked against the bytes still to fill before any are stored, so a corrupt count
    // cannot write beyond the N bytes at A.
    if (K > N - P + 1) throw Tree_Format_Error{};
    unsigned char V = 0;
    switch (Kind) {
    case Literal_Kind:
      // The literal chunk's trace shows the position before its first byte.
      if (Trace) Trace_Chunk(Kind, K, 0, P - 1);
      for (int32_t J = 0; J < K; J++)
        Bytes[P - 1 + J] = Read_Byte();
      P += K;
      // A literal chunk stores its bytes as they are read and skips the fill below.
      continue;
    case Zeroes_Kind:
      V = 0;
      break;
    case Spaces_Kind:
      V = ' ';
      break;
    default:
      V = Read_Byte();
      break;
    }
    if (Trace) Trace_Chunk(Kind, K, V, P);
    for (int32_t J = 0; J < K; J++)
      Bytes[P - 1 + J] = V;
    P += K;
  }
}

void Tree_Read_Terminate() {
  // Bytes left unread in the buffer mean the reader took fewer items than were written.
  if (Next < Count) throw Tree_Format_Error{};
  Count = static_cast<int32_t>(
      Host::Read_Some(Fd, reinterpret_cast<char *>(Buffer), static_cast<size_t>(Buffer_Length)));
  Next = 0;
  // Only a read that returns nothing proves the end of the file; any other result, whether bytes
  // or a failure, raises Tree_Format_Error.
  if (Count != 0) {
    Count = 0;
    throw Tree_Format_Error{};
  }
}

} // namespace Tree_IO
