#include "driver/features.h"

#include "driver/lib.h"
#include "driver/options.h"
#include "driver/output.h"
#include "driver/heap_sort.h"
#include "names/namet.h"
#include "source/character_sets.h"
#include "source/sinput.h"

#include <string>

namespace Features {

Feature_List_Table Feature_List("Feature_List");
bool Recording = false;

namespace {

// Empty, with entry 0 reserved for the sort.
void Clear_List() {
  Feature_List.Init();
  Feature_List.Increment_Last();
}

// The text of a unit name; a unit not named yet compares as the empty text.
std::string Name_Text(Name_Id N) {
  if (N == No_Name) return {};
  Namet::Get_Name_String(N);
  return std::string(Namet::Name_Buffer_Text());
}

// Character by character by code; a name that is a prefix of the other
// comes first.
bool Name_Lt(Name_Id N1, Name_Id N2) {
  std::string T1 = Name_Text(N1);
  std::string T2 = Name_Text(N2);
  for (size_t J = 0; J < T1.size() && J < T2.size(); J++)
    if (T1[J] != T2[J])
      return static_cast<unsigned char>(T1[J]) < static_cast<unsigned char>(T2[J]);
  return T1.size() < T2.size();
}

// By the name of the unit holding each location, then by location.
bool Location_Lt(Source_Location L1, Source_Location L2) {
  Name_Id N1 = Lib::Unit_Name(Lib::Get_Source_Unit(L1));
  Name_Id N2 = Lib::Unit_Name(Lib::Get_Source_Unit(L2));
  if (N1 != N2) return Name_Lt(N1, N2);
  return L1 < L2;
}

void Move_Use(int32_t From, int32_t To) { Feature_List[To] = Feature_List[From]; }

bool Use_Lt(int32_t Op1, int32_t Op2) {
  const Feature_Use &U1 = Feature_List[Op1];
  const Feature_Use &U2 = Feature_List[Op2];
  if (U1.Feature != U2.Feature) return U1.Feature < U2.Feature;
  return Location_Lt(U1.Location, U2.Location);
}

// "A010 Tagged types": the code, then the literal's image with its first
// character as it is and the rest in lower case with blanks for underlines.
void Write_Feature_Heading(Ada_95_Feature F) {
  Output::Write_String(Feature_Code[F]);
  Output::Write_Char(' ');
  std::string_view Image = Feature_Image[F];
  Output::Write_Char(Image[0]);
  for (size_t J = 1; J < Image.size(); J++)
    Output::Write_Char(Image[J] == '_' ? ' ' : Character_Sets::Fold_Lower(Image[J]));
  Output::Write_Newline();
}

// "  12(05) ": the line right-aligned in four positions, the column with two
// digits at least. A use that would start beyond column 72 starts a new
// line, indented by two blanks.
void Write_Use(Source_Location L) {
  if (Output::Column() > 72) {
    Output::Write_Newline();
    Output::Write_String("  ");
  }
  Logical_Line_Number Line = Sinput::Get_Line_Number(L);
  if (Line < 1000) Output::Write_Char(' ');
  if (Line < 100) Output::Write_Char(' ');
  if (Line < 10) Output::Write_Char(' ');
  Output::Write_Int(Line);
  Output::Write_Char('(');
  Column_Number Column = Sinput::Get_Column_Number(L);
  if (Column < 10) Output::Write_Char('0');
  Output::Write_Int(Column);
  Output::Write_String(") ");
}

} // namespace

void Elaborate_Body() {
  Recording = false;
  Clear_List();
}

void Start_Recording() {
  if (!Options::Xref_Switch_9) return;
  Recording = true;
  Clear_List();
}

void Note_Feature(Ada_95_Feature F, Source_Location L) {
  if (Lib::Last_Unit() < Main_Unit) return;
  Source_File_Index Main_Source = Lib::Source_Index(Main_Unit);
  if (Main_Source == No_Source_File) return;
  if (L < Sinput::Source_First(Main_Source) || L > Sinput::Source_Last(Main_Source)) return;
  Feature_List.Increment_Last();
  Feature_List[Feature_List.Last()] = Feature_Use{F, L};
}

void Report_Features() {
  if (!Recording) return;
  Output::Write_Newline();
  if (Feature_List.Last() < 1) {
    Output::Write_String("No use of Ada 95 features recorded");
    Output::Write_Newline();
    return;
  }

  Heap_Sort::Sort(Feature_List.Last(), Move_Use, Use_Lt);

  // Equal uses are neighbours now: keep the first of each run.
  int32_t Kept = 1;
  for (int32_t J = 2; J <= Feature_List.Last(); J++) {
    const Feature_Use &U = Feature_List[J];
    if (U.Feature == Feature_List[Kept].Feature && U.Location == Feature_List[Kept].Location)
      continue;
    Kept++;
    Feature_List[Kept] = Feature_List[J];
  }
  Feature_List.Set_Last(Kept);

  Output::Write_String("Use of Ada 95 Features");
  for (int32_t J = 1; J <= Feature_List.Last(); J++) {
    Feature_Use U = Feature_List[J];
    if (J == 1 || U.Feature != Feature_List[J - 1].Feature) {
      Output::Write_Newline();
      Output::Write_Newline();
      Write_Feature_Heading(U.Feature);
      Output::Write_String("  ");
    }
    Write_Use(U.Location);
  }
}

} // namespace Features
