// Scanning speed: generates a large Ada source of ordinary code (packages,
// subprograms, declarations, expressions, comments, numeric, string and
// character literals), then scans it to the end several times as the parser
// would, building the nodes of identifiers and literals. Reports megabytes
// per second of the best pass.
//
//   bench_scn_scan [megabytes]   (default 20)
#include "driver/options.h"
#include "driver/osint.h"
#include "names/namet.h"
#include "names/snames.h"
#include "names/stringt.h"
#include "names/uintp.h"
#include "names/urealp.h"
#include "source/character_sets.h"
#include "source/errout.h"
#include "source/scn.h"
#include "source/sinput.h"
#include "source/tokens.h"
#include "tree/atree.h"
#include "tree/elists.h"
#include "tree/nlists.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// One unit of generated source; N varies the names so that the names table
// holds many entries.
std::string Unit_Text(int N) {
  // S is built into every package, type and subprogram name of the unit, so units made with
  // different N declare different identifiers; the text also mixes a based literal, a real with an
  // exponent, underscored numbers, a string literal, a character literal, attributes and comments.
  const std::string S = std::to_string(N);
  std::string T;
  T += "--  Generated unit " + S + ": a package body with a few subprograms.\n";
  T += "with Ada.Text_IO; use Ada.Text_IO;\n";
  T += "package body Pkg_" + S + " is\n\n";
  T += "   Max_Count_" + S + " : constant := 16#FF_FF#;\n";
  T += "   Ratio_" + S + "     : constant := 1.5E-3;\n";
  T += "   type Table_" + S + " is array (1 .. 100) of Integer range 0 .. 1_000;\n\n";
  T += "   procedure Update_" + S + " (Item : in out Table_" + S + "; Index : Positive) is\n";
  T += "      Total : Integer := 0;  -- running sum\n";
  T += "   begin\n";
  T += "      for J in Item'Range loop\n";
  T += "         if Item (J) > Max_Count_" + S + " / 2 and then J /= Index then\n";
  T += "            Total := Total + Item (J) * 3 - 17;\n";
  T += "         elsif Item (J) = 0 then\n";
  T += "            Put_Line (\"zero at \" & Integer'Image (J));\n";
  T += "         else\n";
  T += "            Item (J) := Character'Pos ('A') + J mod 7;\n";
  T += "         end if;\n";
  T += "      end loop;\n";
  T += "   end Update_" + S + ";\n\n";
  T += "end Pkg_" + S + ";\n\n";
  return T;
}

} // namespace

int main(int Argc, char **Argv) {
  const double Megabytes = Argc > 1 ? std::atof(Argv[1]) : 20.0;
  const size_t Target = static_cast<size_t>(Megabytes * 1024 * 1024);

  // mkdtemp rewrites the trailing XXXXXX of the array in place and creates the directory, so the
  // template has to be a writable char array and not a pointer to a string literal.
  char Dir_Template[] = "/tmp/vedo_bench_scn_XXXXXX";
  if (mkdtemp(Dir_Template) == nullptr) return 1;
  const std::filesystem::path Dir = Dir_Template;
  // Working inside the new directory lets the text be written and later loaded by the bare name
  // "big.adb".
  std::filesystem::current_path(Dir);

  std::string Text;
  // Units are appended until the text reaches Target, so it ends up larger by less than one unit;
  // N wraps at 5000, so from the 5001st unit on the names repeat (20 MB gives a Target of 20 971
  // 520 bytes).
  for (int N = 0; Text.size() < Target; N++)
    Text += Unit_Text(N % 5000);
  std::ofstream("big.adb", std::ios::binary) << Text;

  Options::Initialize();
  Character_Sets::Initialize();
  Uintp::Initialize();
  Urealp::Initialize();
  Namet::Initialize();
  Snames::Initialize();
  Stringt::Initialize();
  Sinput::Initialize();
  Atree::Elaborate_Body();
  Atree::Initialize();
  Nlists::Initialize();
  Elists::Initialize();
  Errout::Elaborate_Body();
  Errout::Initialize();

  Osint::Current_Main_Name = No_Name;
  Osint::Search_Primary_Directory = true;
  // The source search list is reset to a single entry at index 0, next to the primary-directory
  // search, which is how the bare file name is found.
  Osint::Src_Search_Directories.Init();
  Osint::Src_Search_Directories.Set_Last(0);
  Osint::Src_Search_Directories[0] = "";
  Namet::Set_Name_Buffer("big.adb");
  // Load_Source_File takes the name id of the file name; No_Source_File ends the benchmark with
  // status 1 before any timing.
  const Source_File_Index X = Sinput::Load_Source_File(Namet::Find_Name());
  if (X == No_Source_File) return 1;

  double Best = 1e30;
  long Tokens = 0;
  // Each pass re-initialises the scanner on the same loaded file, so generating, writing and
  // loading stay outside the timing; Best keeps the fastest of the three passes.
  for (int Pass = 0; Pass < 3; Pass++) {
    Tokens = 0;
    const auto Start = std::chrono::steady_clock::now();
    Scn::Initialize_Scanner(Main_Unit, X);
    // Tokens grows once for each token read before TOK_EOF, and the end-of-file token itself is
    // not counted.
    for (; Tokens::Current_Token != Tokens::TOK_EOF; Scn::Scan())
      Tokens++;
    const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
    Best = std::min(Best, Elapsed.count());
  }

  // Size is in units of 2^20 bytes; ns per token is Best * 1e9 / Tokens, so a best pass of 0.5 s
  // over 10 000 000 tokens gives 50 ns.
  const double Size = static_cast<double>(Text.size()) / (1024.0 * 1024.0);
  std::printf("%.1f MB, %ld tokens, %d lines, %d messages: %.1f MB/s (%.1f ns per token)\n", Size,
              Tokens, Sinput::Last_Source_Line(X), Errout::Errors_Detected, Size / Best,
              Best * 1e9 / static_cast<double>(Tokens));

  // The process leaves the directory before deleting it, as it is still the current working
  // directory.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(Dir);
  // The exit status is 1 when the scanner reported errors, so generated text that fails to scan
  // makes the run fail.
  return Errout::Errors_Detected == 0 ? 0 : 1;
}
