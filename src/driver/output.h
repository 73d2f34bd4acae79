// Output: the one path by which the programs write text to the console (and
// to a source dump file while one is written). One current destination, one
// column counter shared by all destinations.
//
// Output is buffered for speed, but the bytes reaching each descriptor and
// their order across descriptors are exactly those of unbuffered writing: the
// buffer is flushed before the destination changes, when it fills, and by
// Flush (called before every exit and abort). A write that the system does not
// take ends the process with "fatal error: disk full" on standard error and
// exit status 2.
#pragma once

#include <cstdint>
#include <string_view>

namespace Output {

// The descriptor written to: 1, 2, or a source dump file's descriptor.
extern int Current_Output;

// 1 at start and after every line end; plus one per character written.
extern int32_t Current_Column;

void Set_Standard_Error();
void Set_Standard_Output();
void Redirect_Output(int Fd);

void Write_Char(char C);
void Write_String(std::string_view S);
void Write_Newline();
void Write_Int(int32_t V);

inline int32_t Column() { return Current_Column; }

// Hands every buffered byte to the system.
void Flush();

}  // namespace Output
