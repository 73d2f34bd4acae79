#include "source/sinput.h"

#include "driver/debug.h"
#include "driver/osint.h"
#include "driver/output.h"
#include "driver/tree_io.h"
#include "names/namet.h"
#include "tree/atree.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace Sinput {

Source_File_Table Source_File("Source_File");
Source_File_Index Current_Source_File = No_Source_File;
Source_Buffer Current_Source_Text;

namespace {

constexpr int32_t Initial_Lines_Table_Length = 4000;

// The file found last by Get_Source_File_Index, with its range.
Source_Location Cache_Low = 1;
Source_Location Cache_High = 0;
Source_File_Index Cache_Index = No_Source_File;

// The last column computed, in entry Column_File: messages come along a line
// in order, often many at one place, and a long line must not be walked from
// its start for each.
Source_File_Index Column_File = No_Source_File;
Source_Location Column_Location = 0;
int32_t Column_Value = 1;

// Files read from disk, by the text of their full name: a file found again
// under any request is the same entry and is not read again, while two files
// of the same simple name in different directories are two entries.
std::unordered_map<std::string, Source_File_Index> Loaded_Files;

std::string Name_Text(Name_Id N) {
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

Source_Location *New_Lines_Table(int32_t Length) {
  return new Source_Location[static_cast<size_t>(Length) + 1]();
}

// Writes the characters at From .. To of file X (nothing when To < From).
void Write_Text(Source_File_Index X, Source_Location From, Source_Location To) {
  Source_Buffer Text = Source_Text(X);
  for (Source_Location P = From; P <= To; P++)
    Output::Write_Char(Text[P]);
}

void Write_Load_Trace(Source_File_Index X, Name_Id N, Source_Location Lo, Source_Location Hi) {
  Output::Write_String("*** Build source file table entry, Index = ");
  Output::Write_Int(X);
  Output::Write_String(", file name = ");
  Namet::Write_Name(N);
  Output::Write_Newline();
  Output::Write_String("  Lo = ");
  Output::Write_Int(Lo);
  Output::Write_Newline();
  Output::Write_String("  Hi = ");
  Output::Write_Int(Hi);
  Output::Write_Newline();
  Output::Write_String("  First 10 chars -->");
  Write_Text(X, Lo, std::min(Lo + 9, Hi - 1));
  Output::Write_String("<--");
  Output::Write_Newline();
  Output::Write_String("  Last 10 chars  -->");
  Write_Text(X, std::max(Hi - 10, Lo), Hi - 1);
  Output::Write_String("<--");
  Output::Write_Newline();
  if (Source_Text(X)[Hi] == 26)
    Output::Write_String("  OK, EOF at end");
  else
    Output::Write_String("  error, no EOF at end");
}

// The physical line of location Q in the line table of entry Owner: the last
// recorded line start at or before Q.
Physical_Line_Number Line_Of(Source_File_Index Owner, Source_Location Q) {
  const Source_File_Record &R = Source_File[Owner];
  const Source_Location *Lines = R.Lines_Table;
  // Upper bound in 1 .. Last_Source_Line: the first line start above Q.
  const Source_Location *After = std::upper_bound(Lines + 1, Lines + R.Last_Source_Line + 1, Q);
  return std::max<int32_t>(1, static_cast<int32_t>(After - Lines) - 1);
}

// Gives back the texts and line tables, which belong to the files read from
// disk (copies only view them), and forgets the current file and the
// lookups. The table itself is left as it is.
void Release_Entries() {
  for (Source_File_Index X = 1; X <= Source_File.Last(); X++) {
    Source_File_Record &R = Source_File[X];
    if (R.Template == No_Source_File) {
      delete[] R.Text_Start;
      delete[] R.Lines_Table;
    }
  }
  Current_Source_File = No_Source_File;
  Current_Source_Text = {};
  Cache_Low = 1;
  Cache_High = 0;
  Cache_Index = No_Source_File;
  Column_File = No_Source_File;
  Loaded_Files.clear();
}

} // namespace

void Initialize() {
  Release_Entries();
  Source_File.Init();
}

// --- Loading and copies -----------------------------------------------------------

Source_File_Index Load_Source_File(Name_Id N) {
  Name_Id Found = Osint::Find_File(N, Osint::SOURCE);
  if (Found != No_Name) {
    auto It = Loaded_Files.find(Name_Text(Found));
    if (It != Loaded_Files.end()) return It->second;
  }

  Source_File.Increment_Last();
  Source_File_Index X = Source_File.Last();
  Source_Location Lo = X == 1 ? 0 : Source_File[X - 1].Source_Last + 1;
  Source_Location Hi = Lo;
  const char *Src = nullptr;
  Osint::Read_Source_File(N, Lo, Hi, Src);
  if (Src == nullptr) {
    Source_File.Decrement_Last();
    return No_Source_File;
  }

  Name_Id Full = Osint::Full_Source_Name();
  Source_File_Record &R = Source_File[X];
  R.File_Name = N;
  R.Full_File_Name = Full;
  R.Reference_Name = Full;
  R.Line_Number_Offset = 0;
  R.Text_Start = Src;
  R.Source_First = Lo;
  R.Source_Last = Hi;
  R.Time_Stamp = Osint::Current_Source_File_Stamp();
  R.Last_Source_Line = 1;
  R.Keyword_Casing = Casing::UNKNOWN;
  R.Identifier_Casing = Casing::UNKNOWN;
  R.Instantiation = No_Location;
  R.Template = No_Source_File;
  R.Template_Location_Offset = 0;
  R.Lines_Table = New_Lines_Table(Initial_Lines_Table_Length);
  R.Lines_Table[1] = Lo;
  R.Lines_Table_Max = Initial_Lines_Table_Length;
  R.Lines_Owner = X;
  Loaded_Files.emplace(Name_Text(Full), X);

  if (Debug::Debug_Flags['l']) Write_Load_Trace(X, N, Lo, Hi);
  return X;
}

int32_t Create_Instantiation_Source(Source_File_Index Template, Source_Location Instantiation) {
  Source_File.Increment_Last();
  Source_File_Index X = Source_File.Last();
  Source_File_Record R = Source_File[Template];
  int32_t Shift = Source_File[X - 1].Source_Last + 1 - R.Source_First;
  R.Instantiation = Instantiation;
  R.Template = Template;
  R.Source_First += Shift;
  R.Source_Last += Shift;
  R.Template_Location_Offset -= Shift;
  // Text_Start stays: the character at the copy's first location is the
  // template's first character. Lines are read through the owner only.
  R.Lines_Table = nullptr;
  R.Lines_Table_Max = 0;
  Source_File[X] = R;
  return Shift;
}

void Shift_Node_Location(Node_Id N, int32_t Shift) { Atree::Set_Sloc(N, Atree::Sloc(N) + Shift); }

// --- Queries on a location ------------------------------------------------------------

Source_File_Index Get_Source_File_Index(Source_Location P) {
  if (P >= Cache_Low && P <= Cache_High) return Cache_Index;
  for (Source_File_Index X = 1; X <= Source_File.Last(); X++) {
    const Source_File_Record &R = Source_File[X];
    if (P >= R.Source_First && P <= R.Source_Last) {
      Cache_Low = R.Source_First;
      Cache_High = R.Source_Last;
      Cache_Index = X;
      return X;
    }
  }
  Internal_Error();
}

Physical_Line_Number Get_Physical_Line_Number(Source_Location P) {
  if (P <= 0) return 1;
  Source_File_Index X = Get_Source_File_Index(P);
  const Source_File_Record &R = Source_File[X];
  return Line_Of(R.Lines_Owner, P + R.Template_Location_Offset);
}

Logical_Line_Number Get_Line_Number(Source_Location P) {
  if (P <= 0) return 1;
  return To_Logical_Line(Get_Physical_Line_Number(P), Get_Source_File_Index(P));
}

Column_Number Get_Column_Number(Source_Location P) {
  if (P <= 0) return 1;
  const Source_File_Index X = Get_Source_File_Index(P);
  const Source_File_Record &R = Source_File[X];
  Source_Buffer Text = Source_Text(X);
  // The count starts at the recorded start of P's line (a line start at or
  // before P's own), or at the last column computed when that lies between
  // it and P; a line end met on the way starts it again. Columns beyond the
  // largest stored column all give that column, so the count stops growing
  // there.
  Source_Location S = Source_File[R.Lines_Owner]
                          .Lines_Table[Line_Of(R.Lines_Owner, P + R.Template_Location_Offset)] -
                      R.Template_Location_Offset;
  int32_t C = 1;
  if (X == Column_File && Column_Location >= S && Column_Location <= P) {
    S = Column_Location;
    C = Column_Value;
  }
  for (; S < P; S++) {
    const char Ch = Text[S];
    if (Ch == '\n' || Ch == '\r')
      C = 1;
    else if (C < 32767)
      C = Ch == '\t' ? (C - 1) / 8 * 8 + 9 : C + 1;
  }
  Column_File = X;
  Column_Location = P;
  Column_Value = C;
  return Saturate_Column(C);
}

Source_Location Start_Of_Line(Source_Location P) {
  Source_File_Index X = Get_Source_File_Index(P);
  Source_Buffer Text = Source_Text(X);
  Source_Location First = Source_First(X);
  while (P > First && Text[P - 1] != '\n' && Text[P - 1] != '\r')
    P--;
  return P;
}

Physical_Line_Number To_Physical_Line(Logical_Line_Number Line, Source_File_Index X) {
  if (Line == 0) return 1;
  int64_t Physical = int64_t(Line) - Source_File[X].Line_Number_Offset;
  return static_cast<Physical_Line_Number>(std::clamp<int64_t>(Physical, 1, Last_Source_Line(X)));
}

Logical_Line_Number To_Logical_Line(Physical_Line_Number Line, Source_File_Index X) {
  int32_t Offset = Source_File[X].Line_Number_Offset;
  if (Offset == 0) return Line;
  if (Line == 1) return 0;
  return static_cast<Logical_Line_Number>(
      std::clamp<int64_t>(int64_t(Line) + Offset, INT32_MIN, INT32_MAX));
}

Source_Location Start_Of_Logical_Line(Logical_Line_Number Line, Source_File_Index X) {
  const Source_File_Record &R = Source_File[X];
  // The owner's line starts, moved into this entry's own locations.
  return Source_File[R.Lines_Owner].Lines_Table[To_Physical_Line(Line, X)] -
         R.Template_Location_Offset;
}

// --- Scanning support ---------------------------------------------------------------

Source_Location Skip_Line_End(Source_Location P, bool &Physical) {
  const Source_Buffer &Text = Current_Source_Text;
  char C = Text[P];
  pragma_Assert(C >= 10 && C <= 13);
  if (C == 11 || C == 12) {
    Physical = false;
    return P + 1;
  }
  char D = Text[P + 1];
  P += (C == '\r' && D == '\n') || (C == '\n' && D == '\r') ? 2 : 1;
  Physical = true;

  Source_File_Index Owner = Source_File[Current_Source_File].Lines_Owner;
  if (Text[P] == 26 || Source_File[Owner].Lines_Table[Source_File[Owner].Last_Source_Line] >= P)
    return P;

  Source_File_Record &R = Source_File[Owner];
  if (R.Last_Source_Line == R.Lines_Table_Max) {
    int64_t Length = std::min<int64_t>(int64_t(R.Last_Source_Line) * 250 / 100, INT32_MAX - 1);
    Source_Location *Lines = New_Lines_Table(static_cast<int32_t>(Length));
    std::copy(R.Lines_Table + 1, R.Lines_Table + R.Lines_Table_Max + 1, Lines + 1);
    delete[] R.Lines_Table;
    R.Lines_Table = Lines;
    R.Lines_Table_Max = static_cast<int32_t>(Length);
    if (Debug::Debug_Flags['d']) {
      Output::Write_String("--> Allocating new lines table, size = ");
      Output::Write_Int(R.Lines_Table_Max);
      Output::Write_Newline();
    }
  }
  R.Lines_Table[++R.Last_Source_Line] = P;
  return P;
}

// --- Output ----------------------------------------------------------------------------

void Write_Location(Source_Location P) {
  if (P == No_Location) {
    Output::Write_String("<no location>");
  } else if (P < No_Location) {
    Output::Write_String("<standard location>");
  } else {
    Source_File_Index X = Get_Source_File_Index(P);
    Output::Write_Char('"');
    Namet::Write_Name(Reference_Name(X));
    Output::Write_Char('"');
    Output::Write_String(", line ");
    Output::Write_Int(Get_Line_Number(P));
    Output::Write_Char(':');
    Output::Write_Int(Get_Column_Number(P));
  }
}

void Write_Time_Stamp(Source_File_Index X) {
  Time_Stamp_Type T = Time_Stamp(X);
  const char *S = T.Chars;
  Output::Write_String(S[0] >= '7' && S[0] <= '9' ? "19" : "20");
  auto Pair = [&](int I) {
    Output::Write_Char(S[I]);
    Output::Write_Char(S[I + 1]);
  };
  Pair(0);
  Output::Write_Char('-');
  Pair(2);
  Output::Write_Char('-');
  Pair(4);
  Output::Write_Char(' ');
  Pair(6);
  Output::Write_Char(':');
  Pair(8);
  Output::Write_Char(':');
  Pair(10);
}

// --- Tree file -----------------------------------------------------------------------

void Tree_Write() {
  Source_File.Tree_Write();
  for (Source_File_Index X = 1; X <= Source_File.Last(); X++) {
    const Source_File_Record &R = Source_File[X];
    if (R.Instantiation != No_Location) continue;
    for (int32_t J = 1; J <= R.Last_Source_Line; J++)
      Tree_IO::Tree_Write_Int(R.Lines_Table[J]);
    Tree_IO::Tree_Write_Data(R.Text_Start, R.Source_Last - R.Source_First + 1);
  }
}

void Tree_Read() {
  Release_Entries();
  Source_File.Tree_Read();
  // The pointers read are those of the writing run: none is kept, so that
  // an entry left unfilled by a malformed file holds nothing to give back.
  for (Source_File_Index X = 1; X <= Source_File.Last(); X++) {
    Source_File_Record &R = Source_File[X];
    R.Text_Start = nullptr;
    R.Lines_Table = nullptr;
    R.Lines_Table_Max = 0;
    if ((R.Instantiation == No_Location) != (R.Template == No_Source_File))
      R.Template = No_Source_File;
  }
  for (Source_File_Index X = 1; X <= Source_File.Last(); X++) {
    Source_File_Record &R = Source_File[X];
    if (R.Template != No_Source_File) {
      // A copy views the text and line table of its template, an earlier
      // entry.
      if (R.Template >= X || R.Instantiation == No_Location) throw Tree_IO::Tree_Format_Error{};
      R.Text_Start = Source_File[R.Template].Text_Start;
      R.Lines_Owner = Source_File[R.Template].Lines_Owner;
      continue;
    }
    if (R.Instantiation != No_Location || R.Last_Source_Line < 1 ||
        R.Source_Last < R.Source_First)
      throw Tree_IO::Tree_Format_Error{};
    R.Lines_Owner = X;
    R.Lines_Table = New_Lines_Table(R.Last_Source_Line);
    R.Lines_Table_Max = R.Last_Source_Line;
    for (int32_t J = 1; J <= R.Last_Source_Line; J++)
      R.Lines_Table[J] = Tree_IO::Tree_Read_Int();
    char *Text = new char[static_cast<size_t>(R.Source_Last - R.Source_First) + 1];
    R.Text_Start = Text;
    Tree_IO::Tree_Read_Data(Text, R.Source_Last - R.Source_First + 1);
    Loaded_Files.emplace(Name_Text(R.Full_File_Name), X);
  }
}

} // namespace Sinput
