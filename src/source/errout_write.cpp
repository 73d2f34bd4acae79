// Errout: writing the stored messages as brief lines, verbose output or the
// full listing, and the summary.
#include "source/errout.h"

#include "driver/debug.h"
#include "driver/options.h"
#include "driver/output.h"
#include "names/namet.h"
#include "source/sinput.h"

namespace Errout {

Source_File_Index Last_Listed_File = 1;
bool Listing_On = false;
int32_t Next_List_Pragma = 1;

namespace {

// Set while Finalize writes the full listing: only then are the pragmas List
// and Page applied.
bool Writing_Listing = false;

bool Same_Line(int32_t A, int32_t B) {
  return Errors[A].File == Errors[B].File && Errors[A].Line == Errors[B].Line;
}

// Removes a message when a later message at the same location has the same
// text (the later one stays).
void Remove_Duplicates() {
  int32_t Prev = 0;
  int32_t M = First_Message;
  while (M != 0) {
    int32_t Next = Errors[M].Next_Message;
    bool Duplicate = false;
    for (int32_t K = Next; K != 0 && Errors[K].Location == Errors[M].Location;
         K = Errors[K].Next_Message) {
      if (Errors[K].Message_Text == Errors[M].Message_Text) {
        Duplicate = true;
        break;
      }
    }
    if (!Duplicate)
      Prev = M;
    else if (Prev == 0)
      First_Message = Next;
    else
      Errors[Prev].Next_Message = Next;
    M = Next;
  }
}

// name.adb:12:05: text
void Write_Brief_Lines() {
  Output::Set_Standard_Error();
  for (int32_t E = First_Message; E != 0; E = Errors[E].Next_Message) {
    const Error_Message_Record &R = Errors[E];
    Namet::Write_Name(Sinput::Reference_Name(R.File));
    Output::Write_Char(':');
    Output::Write_Int(R.Line);
    Output::Write_Char(':');
    if (R.Column < 10) Output::Write_Char('0');
    Output::Write_Int(R.Column);
    Output::Write_String(": ");
    Output_Message_Text(E);
    Output::Write_Newline();
  }
  Output::Set_Standard_Output();
}

// Every line of the main source, the messages under their lines, then the
// messages of the other files.
void Write_Full_Listing() {
  Next_List_Pragma = 1;
  Listing_On = true;
  Output::Write_Newline();
  if (Sinput::Source_File.Last() < 1) return;
  Writing_Listing = true;
  int32_t E = First_Message;
  for (Physical_Line_Number P = 1; P <= Sinput::Last_Source_Line(1); P++) {
    Logical_Line_Number L = Sinput::To_Logical_Line(P, 1);
    bool Has_Messages = E != 0 && Errors[E].File == 1 && Errors[E].Line == L;
    Output_Source_Line(L, 1, Has_Messages);
    if (Has_Messages) {
      E = Output_Line_Messages(E);
      if (!Debug::Debug_Flags['2']) Output::Write_Newline();
    }
  }
  while (E != 0 && Errors[E].File != 1) {
    Output::Write_Newline();
    Output_Source_Line(Errors[E].Line, Errors[E].File, true);
    E = Output_Line_Messages(E);
  }
  Writing_Listing = false;
}

void Write_Verbose() {
  int32_t E = First_Message;
  while (E != 0) {
    Output::Write_Newline();
    Output_Source_Line(Errors[E].Line, Errors[E].File, true);
    E = Output_Line_Messages(E);
  }
}

// " 250 lines: 3 errors, 1 warning"; with messages and without -b, the
// counts go to standard error.
void Write_Summary() {
  int32_t Counted = Errors_Detected + Warnings_Detected;
  if (Counted != 0 || Options::Full_Listing) Output::Write_Newline();
  int32_t Lines = Sinput::Source_File.Last() >= 1 ? Sinput::Last_Source_Line(1) : 0;
  Output::Write_Char(' ');
  Output::Write_Int(Lines);
  Output::Write_String(Lines == 1 ? " line: " : " lines: ");
  if (Counted != 0 && !Options::Brief_Messages) Output::Set_Standard_Error();
  if (Errors_Detected == 0) {
    Output::Write_String("No errors");
  } else {
    Output::Write_Int(Errors_Detected);
    Output::Write_String(Errors_Detected == 1 ? " error" : " errors");
  }
  if (Warnings_Detected != 0) {
    Output::Write_String(", ");
    Output::Write_Int(Warnings_Detected);
    Output::Write_String(Warnings_Detected == 1 ? " warning" : " warnings");
  }
  Output::Write_Newline();
  Output::Set_Standard_Output();
}

} // namespace

void Finalize() {
  Remove_Duplicates();
  if (Options::Brief_Messages || (!Options::Full_Listing && !Options::Verbose_Mode))
    Write_Brief_Lines();
  if (Options::Full_Listing)
    Write_Full_Listing();
  else if (Options::Verbose_Mode)
    Write_Verbose();
  if (Options::Verbose_Mode || Options::Full_Listing) Write_Summary();
  if (Options::Error_Limit != 0 &&
      int64_t(Errors_Detected) + Warnings_Detected == Options::Error_Limit) {
    Output::Set_Standard_Error();
    Output::Write_String("fatal error: maximum errors reached");
    Output::Write_Newline();
    Output::Set_Standard_Output();
  }
}

void Output_Source_Line(Logical_Line_Number L, Source_File_Index File, bool With_Messages) {
  if (File != Last_Listed_File) {
    Output::Write_String("==============Error messages for source file: ");
    Namet::Write_Name(Sinput::Reference_Name(File));
    Output::Write_Newline();
    Last_Listed_File = File;
  }

  bool Number_Written = false;
  auto Write_Number = [&] {
    Output_Line_Number(L);
    Number_Written = true;
  };
  if (With_Messages || Listing_On) Write_Number();

  // A character is written while the line is shown: it carries messages, or
  // the listing is on. The pragmas List and Page take effect at their
  // characters; a page break is left out on a line that carries messages.
  Sinput::Source_Buffer Text = Sinput::Source_Text(File);
  for (Source_Location S = Sinput::Start_Of_Logical_Line(L, File);; S++) {
    char C = Text[S];
    if (C == '\n' || C == '\r' || C == 26) break;
    bool Pragma_Here = Writing_Listing && Next_List_Pragma <= List_Pragmas.Last() &&
                       List_Pragmas[Next_List_Pragma].Location == S;
    if (!Pragma_Here) {
      if (With_Messages || Listing_On) Output::Write_Char(C);
      continue;
    }
    List_Pragma_Kind Kind = List_Pragmas[Next_List_Pragma].Kind;
    Next_List_Pragma++;
    switch (Kind) {
    case LIST_ON:
      Listing_On = true;
      if (!Number_Written) Write_Number();
      Output::Write_Char(C);
      break;
    case PAGE:
      if (With_Messages || Listing_On) {
        Output::Write_Char(C);
        if (!With_Messages) Output::Write_Char('\f');
      }
      break;
    case LIST_OFF:
      if (With_Messages || Listing_On) Output::Write_Char(C);
      Listing_On = false;
      break;
    }
  }
  if (Number_Written) Output::Write_Newline();
}

int32_t Output_Line_Messages(int32_t E) {
  int32_t After = E;
  Source_Location Last_Location = Errors[E].Location;
  while (After != 0 && Same_Line(After, E)) {
    Last_Location = Errors[After].Location;
    After = Errors[After].Next_Message;
  }

  if (!Debug::Debug_Flags['2']) {
    // The flags under the source line: tabs where the source has them, so
    // that the flags line up with the characters they point at.
    Output::Write_String("        ");
    Sinput::Source_Buffer Text = Sinput::Source_Text(Errors[E].File);
    Source_Location P = Sinput::Start_Of_Line(Errors[E].Location);
    int32_t K = 1;
    for (int32_t M = E; M != After; M = Errors[M].Next_Message, K++) {
      Source_Location Loc = Errors[M].Location;
      if (Loc < P) continue; // a location already flagged
      for (; P < Loc; P++)
        Output::Write_Char(Text[P] == '\t' ? '\t' : ' ');
      bool Alone = K == 1 && Last_Location <= Loc;
      Output::Write_Char(Alone || K > 9 ? '|' : static_cast<char>('0' + K));
      P++;
    }
    Output::Write_Newline();
  }

  for (int32_t M = E; M != After; M = Errors[M].Next_Message) {
    Output::Write_String("        >>> ");
    Output_Message_Text(M);
    if (Debug::Debug_Flags['2']) {
      while (Output::Column() < 74)
        Output::Write_Char(' ');
      Output::Write_String(" <<<");
    }
    Output::Write_Newline();
  }
  return After;
}

void Output_Message_Text(int32_t E) {
  if (Errors[E].Is_Warning) Output::Write_String("warning: ");
  Namet::Write_Name(Errors[E].Message_Text);
}

void Output_Line_Number(Logical_Line_Number L) {
  if (L == 0) {
    Output::Write_String("        ");
    return;
  }
  // Numbers of more than six digits are written whole.
  int32_t Digits = 1;
  for (int32_t V = L; V >= 10; V /= 10)
    Digits++;
  for (; Digits < 6; Digits++)
    Output::Write_Char(' ');
  Output::Write_Int(L);
  Output::Write_String(". ");
}

} // namespace Errout
