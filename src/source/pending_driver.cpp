// Stand-ins for the file finding and reading of Osint (see pending_driver.h).
// The real Osint searches the primary directory and the search lists, fails
// for a main file that cannot be found, and reads through the host layer. The
// stand-in below looks in one directory only and reads with plain POSIX
// calls.
#include "source/pending_driver.h"

#include "names/namet.h"

#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Pending_Driver {
std::string Source_Directory;
} // namespace Pending_Driver

namespace Osint {

namespace {

Name_Id Current_Full_Source_Name = No_Name;
Time_Stamp_Type Current_Full_Source_Stamp = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};

bool Is_Regular_File(const std::string &Name) {
  struct stat St;
  return stat(Name.c_str(), &St) == 0 && S_ISREG(St.st_mode);
}

Time_Stamp_Type Stamp_Of(const std::string &Name) {
  Time_Stamp_Type Stamp = {{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}};
  struct stat St;
  if (stat(Name.c_str(), &St) != 0) return Stamp;
  time_t T = St.st_mtime;
  struct tm Fields;
  gmtime_r(&T, &Fields);
  int Values[6] = {Fields.tm_year % 100, Fields.tm_mon + 1, Fields.tm_mday,
                   Fields.tm_hour,       Fields.tm_min,     Fields.tm_sec};
  for (int I = 0; I < 6; I++) {
    Stamp.Chars[2 * I] = static_cast<char>('0' + Values[I] / 10);
    Stamp.Chars[2 * I + 1] = static_cast<char>('0' + Values[I] % 10);
  }
  return Stamp;
}

} // namespace

Name_Id Find_File(Name_Id N, Search_List_Kind) {
  Namet::Get_Name_String(N);
  std::string Candidate = Pending_Driver::Source_Directory + std::string(Namet::Name_Buffer_Text());
  if (!Is_Regular_File(Candidate)) return No_Name;
  if (Pending_Driver::Source_Directory.empty()) return N;
  Namet::Set_Name_Buffer(Candidate);
  return Namet::Enter_Name();
}

void Read_Source_File(Name_Id N, Source_Location Lo, Source_Location &Hi, const char *&Src) {
  Src = nullptr;
  Hi = Lo;
  Name_Id Full = Find_File(N, SOURCE);
  Current_Full_Source_Name = Full;
  if (Full == No_Name) {
    Current_Full_Source_Stamp = Stamp_Of("");
    return;
  }
  Namet::Get_Name_String(Full);
  std::string Name(Namet::Name_Buffer_Text());
  Current_Full_Source_Stamp = Stamp_Of(Name);
  int Fd = open(Name.c_str(), O_RDONLY);
  if (Fd < 0) return;
  struct stat St;
  off_t Length = fstat(Fd, &St) == 0 && S_ISREG(St.st_mode) ? St.st_size : 0;
  char *Buffer = new char[static_cast<size_t>(Length) + 1];
  off_t Got = 0;
  while (Got < Length) {
    ssize_t R = read(Fd, Buffer + Got, static_cast<size_t>(Length - Got));
    if (R <= 0) break;
    Got += R;
  }
  close(Fd);
  Buffer[Got] = 26;
  Hi = Lo + static_cast<Source_Location>(Got);
  Src = Buffer;
}

Name_Id Full_Source_Name() { return Current_Full_Source_Name; }

Time_Stamp_Type Current_Source_File_Stamp() { return Current_Full_Source_Stamp; }

} // namespace Osint
