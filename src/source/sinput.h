// Sinput: every source text loaded in the run and the one location space in
// which every token, node and message is placed.
//
// Each entry of the table Source_File (a file read from disk, or an
// instantiation copy that views another entry's text) occupies one range of
// locations, Source_First .. Source_Last, the last being the end-of-file
// character 26. The first entry starts at 0 and every later one right after
// the one before; ranges never change. No_Location, Standard_Location and
// Standard_Ascii_Location lie outside every file.
//
// Line numbers come from a table of line starts per file, filled while the
// scanner passes each line end (Skip_Line_End), so a location beyond the last
// line start recorded gets the last line recorded. A pragma Source_Reference
// makes line numbers logical: the physical line plus Line_Number_Offset, the
// line of the pragma itself (physical line 1) being line 0.
#pragma once

#include "driver/types.h"
#include "source/casing.h"
#include "tree/table.h"

#include <cstdint>

namespace Sinput {

// The text of one entry, reached by location: Text[P] is the character at
// location P, for P in the entry's Source_First .. Source_Last.
struct Source_Buffer {
  const char *First_Char = nullptr; // the character at location First
  Source_Location First = 0;
  char operator[](Source_Location P) const { return First_Char[P - First]; }
};

struct Source_File_Record {
  // The simple name under which the file was first requested.
  Name_Id File_Name;
  // Directory and name of the file read; the key under which it is loaded.
  Name_Id Full_File_Name;
  // The name that messages and Write_Location show: the full name, or the
  // file name given by a pragma Source_Reference.
  Name_Id Reference_Name;
  // Added to a physical line number (but for line 1) to give the logical one.
  int32_t Line_Number_Offset;
  // The character at Source_First (a copy shares its template's text).
  const char *Text_Start;
  Source_Location Source_First;
  Source_Location Source_Last;
  Time_Stamp_Type Time_Stamp;
  // Number of valid line starts when the entry was made or last grew; read
  // through Last_Source_Line, which asks the entry owning the line table.
  int32_t Last_Source_Line;
  Casing::Casing_Kind Keyword_Casing;
  Casing::Casing_Kind Identifier_Casing;
  // For a copy, the location given when it was made; No_Location otherwise.
  Source_Location Instantiation;
  // For a copy, the entry whose text it views; No_Source_File otherwise.
  Source_File_Index Template;
  // Added to a location of this entry gives the corresponding location of
  // the entry that owns its line table.
  int32_t Template_Location_Offset;
  // Elements 1 .. Lines_Table_Max: the first location of each physical line,
  // 1 .. Last_Source_Line valid and increasing. Only the owning entry (a
  // file read from disk) holds it; copies reach it through Lines_Owner, so a
  // table that grows never leaves a copy pointing at freed storage.
  Source_Location *Lines_Table;
  int32_t Lines_Table_Max;
  Source_File_Index Lines_Owner;
};

// Initial length 50, doubled as needed; entries are never removed.
using Source_File_Table = Growable_Table<Source_File_Record, Source_File_Index, 1, 50, 100>;
extern Source_File_Table Source_File;

// The file being scanned and its text; set when the scanner starts on a
// file.
extern Source_File_Index Current_Source_File;
extern Source_Buffer Current_Source_Text;

// Empties the table and the lookup cache. Once per run, at start-up.
void Initialize();

// --- Loading and copies ---------------------------------------------------------

// The entry holding the file that Osint::Find_File finds for N: the existing
// one when that file is already loaded (it is not read again), else a new
// entry with the file's text. No_Source_File when the file cannot be found
// or read (the table is then unchanged). Under debug flag l a trace of the
// new entry is written.
Source_File_Index Load_Source_File(Name_Id N);

// Makes a new entry that views the text of Template at fresh locations, for
// the instantiation at Instantiation, and returns its Source_First minus the
// template's.
int32_t Create_Instantiation_Source(Source_File_Index Template, Source_Location Instantiation);

// Moves the location of node N by Shift (the result of
// Create_Instantiation_Source).
void Shift_Node_Location(Node_Id N, int32_t Shift);

// --- Queries on a location ----------------------------------------------------------
// A location outside every file is an internal error, except where said.

// The entry whose range holds P.
Source_File_Index Get_Source_File_Index(Source_Location P);

// The physical line of P (1 for P <= 0).
Physical_Line_Number Get_Physical_Line_Number(Source_Location P);

// The logical line of P (1 for P <= 0).
Logical_Line_Number Get_Line_Number(Source_Location P);

// The column of P from 1, a tab moving to the next column 8k + 1; 1 for
// P <= 0; columns beyond 32 767 give 32 767.
Column_Number Get_Column_Number(Source_Location P);

// The first location of the line holding P (a line starts after LF or CR).
Source_Location Start_Of_Line(Source_Location P);

// The physical line of logical line Line of file X (1 for line 0), always
// one of the file's recorded lines (a line outside them gives the nearest).
Physical_Line_Number To_Physical_Line(Logical_Line_Number Line, Source_File_Index X);

// The logical line of physical line Line of file X: the line itself without
// an offset, else 0 for line 1 and the line plus the offset for the others.
Logical_Line_Number To_Logical_Line(Physical_Line_Number Line, Source_File_Index X);

// The first location of logical line Line of file X.
Source_Location Start_Of_Logical_Line(Logical_Line_Number Line, Source_File_Index X);

// A column computed in 32 bits as stored in a Column_Number: at most 32 767.
inline Column_Number Saturate_Column(int32_t C) {
  return static_cast<Column_Number>(C > 32767 ? 32767 : C);
}

// --- Scanning support -------------------------------------------------------------

// Steps over the line terminator at P in the current file's text (one of LF,
// VT, FF, CR) and returns the location after it. CR LF and LF CR are one
// terminator; VT and FF end a logical line only (Physical False). After a CR
// or LF the next line's start is recorded, unless the text ends there or the
// line was recorded by an earlier pass over the same text.
Source_Location Skip_Line_End(Source_Location P, bool &Physical);

// --- Output -----------------------------------------------------------------------------

// "<no location>" for No_Location, "<standard location>" below it, else the
// quoted reference name, ", line ", the line and ':' and the column. No line
// end.
void Write_Location(Source_Location P);

// The time stamp of X as YYYY-MM-DD HH:MM:SS (years 70 .. 99 in the 1900s,
// the others in the 2000s). No line end.
void Write_Time_Stamp(Source_File_Index X);

// --- Tree file --------------------------------------------------------------------------

// The table as stored, then for each file read from disk its line starts
// 1 .. Last_Source_Line as integers and its text as one block. Tree_Read
// takes back what Tree_Write wrote, giving each file a new text and line
// table and each instantiation copy its template's.
void Tree_Write();
void Tree_Read();

// --- Fields (no range check) -------------------------------------------------------

inline Name_Id File_Name(Source_File_Index X) { return Source_File[X].File_Name; }
inline Name_Id Full_File_Name(Source_File_Index X) { return Source_File[X].Full_File_Name; }
inline Name_Id Reference_Name(Source_File_Index X) { return Source_File[X].Reference_Name; }
inline Source_Buffer Source_Text(Source_File_Index X) {
  return {Source_File[X].Text_Start, Source_File[X].Source_First};
}
inline Source_Location Source_First(Source_File_Index X) { return Source_File[X].Source_First; }
inline Source_Location Source_Last(Source_File_Index X) { return Source_File[X].Source_Last; }
inline Time_Stamp_Type Time_Stamp(Source_File_Index X) { return Source_File[X].Time_Stamp; }
inline int32_t Last_Source_Line(Source_File_Index X) {
  return Source_File[Source_File[X].Lines_Owner].Last_Source_Line;
}
inline Casing::Casing_Kind Keyword_Casing(Source_File_Index X) {
  return Source_File[X].Keyword_Casing;
}
inline Casing::Casing_Kind Identifier_Casing(Source_File_Index X) {
  return Source_File[X].Identifier_Casing;
}
inline Source_Location Instantiation(Source_File_Index X) { return Source_File[X].Instantiation; }

inline void Set_Keyword_Casing(Source_File_Index X, Casing::Casing_Kind C) {
  Source_File[X].Keyword_Casing = C;
}
inline void Set_Identifier_Casing(Source_File_Index X, Casing::Casing_Kind C) {
  Source_File[X].Identifier_Casing = C;
}
inline void Set_Line_Number_Offset(Source_File_Index X, int32_t Offset) {
  Source_File[X].Line_Number_Offset = Offset;
}
inline void Set_Reference_Name(Source_File_Index X, Name_Id Name) {
  Source_File[X].Reference_Name = Name;
}

} // namespace Sinput
