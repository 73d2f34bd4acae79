#include "driver/output.h"

#include "driver/host.h"

#include <cstring>

namespace Output {

int Current_Output = 1;
int32_t Current_Column = 1;

namespace {

// Bytes written but not yet handed to Current_Output.
constexpr size_t Buffer_Size = 64 * 1024;
char Buffer[Buffer_Size];
size_t Buffered = 0;

[[noreturn]] void Disk_Full() {
  Buffered = 0;
  Current_Output = 2;
  static constexpr char Text[] = "fatal error: disk full";
  Host::Write_All(2, Text, sizeof Text - 1);
  Host::Exit_Immediately(2);
}

void Flush_Buffer() {
  if (Buffered == 0) return;
  size_t N = Buffered;
  Buffered = 0;
  if (!Host::Write_All(Current_Output, Buffer, N)) Disk_Full();
}

void Set_Destination(int Fd) {
  if (Fd != Current_Output) {
    Flush_Buffer();
    Current_Output = Fd;
  }
}

}  // namespace

void Flush() { Flush_Buffer(); }

void Set_Standard_Error() { Set_Destination(2); }
void Set_Standard_Output() { Set_Destination(1); }
void Redirect_Output(int Fd) { Set_Destination(Fd); }

void Write_Char(char C) {
  if (Buffered == Buffer_Size) Flush_Buffer();
  Buffer[Buffered++] = C;
  Current_Column++;
}

void Write_String(std::string_view S) {
  // An empty view may carry a null pointer, which memcpy must not be given.
  if (S.empty()) return;
  if (S.size() > Buffer_Size - Buffered) {
    Flush_Buffer();
    if (S.size() > Buffer_Size) {
      if (!Host::Write_All(Current_Output, S.data(), S.size())) Disk_Full();
      Current_Column += static_cast<int32_t>(S.size());
      return;
    }
  }
  std::memcpy(Buffer + Buffered, S.data(), S.size());
  Buffered += S.size();
  Current_Column += static_cast<int32_t>(S.size());
}

void Write_Newline() {
  if (Buffered == Buffer_Size) Flush_Buffer();
  Buffer[Buffered++] = '\n';
  Current_Column = 1;
}

void Write_Int(int32_t V) {
  // Digits of the magnitude, computed unsigned so that the most negative
  // value needs no special case.
  char Digits[12];
  int N = 0;
  uint32_t Magnitude = V < 0 ? 0u - static_cast<uint32_t>(V) : static_cast<uint32_t>(V);
  do {
    Digits[N++] = static_cast<char>('0' + Magnitude % 10);
    Magnitude /= 10;
  } while (Magnitude != 0);
  if (V < 0) Write_Char('-');
  while (N > 0) Write_Char(Digits[--N]);
}

}  // namespace Output
