// Whatever the input, the parser gets through it: after every file the scope
// stack holds its dummy entry alone again (the parser itself checks this and
// reports an internal error otherwise) and no other internal error is
// reported. The inputs are the Ada sources of the project's end-to-end cases
// and, when the conformity corpus is at hand, a fixed sample of its files,
// each as it is, cut short at a few places and with a few bytes changed. The
// files are parsed as vedox -s -dk would parse them, under Ada 95, under -83,
// with the style checks of -g, and with the related units loaded (-df), in
// turn.
//
// The corpus is looked for in $VEDO_CORPUS (the corpus folder, or the folder
// holding it as acats-dev) and at ../shared/corpus/acats-dev beside the
// checkout; without it the corpus test is reported as skipped.
#include "parser_harness.h"

#include "driver/debug.h"
#include "driver/fname.h"
#include "driver/lib.h"
#include "parser/par.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The checkout: this file is tests/parser/ in it.
const fs::path Checkout = fs::path(__FILE__).parent_path().parent_path().parent_path();

// Files of the corpus sampled, and the size beyond which a file is cut, so
// that the test stays quick in the checked build.
constexpr size_t Corpus_Sample_Size = 400;
constexpr size_t Largest_Input = 40'000;

std::string Read(const fs::path &P) {
  std::ifstream F(P, std::ios::binary);
  std::ostringstream S;
  S << F.rdbuf();
  return S.str();
}

struct Source {
  std::string Origin;
  std::string Text;
};

bool Is_Ada_File_Name(const std::string &Name) {
  for (const char *Extension : {".adb", ".ads", ".ada", ".a"})
    if (Name.size() > std::string(Extension).size() && Name.ends_with(Extension)) return true;
  return false;
}

// The Ada files written by the end-to-end cases ("--- file NAME" sections).
std::vector<Source> Fixture_Sources() {
  std::vector<fs::path> Cases;
  for (const auto &E : fs::recursive_directory_iterator(Checkout / "tests" / "e2e" / "cases"))
    if (E.is_regular_file() && E.path().extension() == ".test") Cases.push_back(E.path());
  std::sort(Cases.begin(), Cases.end());

  std::vector<Source> Sources;
  for (const fs::path &Case : Cases) {
    std::istringstream In(Read(Case));
    std::string Line;
    Source *Current = nullptr;
    while (std::getline(In, Line)) {
      if (Line.rfind("--- ", 0) == 0) {
        Current = nullptr;
        std::istringstream Header(Line.substr(4));
        std::string Kind, Name;
        Header >> Kind >> Name;
        if (Kind == "file" && Is_Ada_File_Name(Name)) {
          Sources.push_back({Case.filename().string() + ":" + Name, ""});
          Current = &Sources.back();
        }
      } else if (Current) {
        Current->Text += Line + "\n";
      }
    }
  }
  return Sources;
}

std::optional<fs::path> Corpus_Folder() {
  std::vector<fs::path> Candidates;
  if (const char *Env = std::getenv("VEDO_CORPUS")) {
    Candidates.push_back(fs::path(Env) / "acats-dev");
    Candidates.push_back(Env);
  }
  Candidates.push_back(Checkout.parent_path() / "shared" / "corpus" / "acats-dev");
  for (const fs::path &C : Candidates) {
    std::error_code Error;
    if (fs::is_directory(C / "tests", Error)) return C;
  }
  return std::nullopt;
}

// Every Corpus_Sample_Size-th part of the corpus's files, in path order.
std::vector<Source> Corpus_Sources(const fs::path &Folder) {
  std::vector<fs::path> Files;
  for (const char *Sub : {"tests", "support"}) {
    std::error_code Error;
    if (!fs::is_directory(Folder / Sub, Error)) continue;
    for (const auto &E : fs::recursive_directory_iterator(Folder / Sub))
      if (E.is_regular_file()) Files.push_back(E.path());
  }
  std::sort(Files.begin(), Files.end());
  std::vector<Source> Sources;
  const size_t Step = std::max<size_t>(1, Files.size() / Corpus_Sample_Size);
  for (size_t J = 0; J < Files.size(); J += Step) {
    std::string Text = Read(Files[J]);
    if (Text.size() > Largest_Input) Text.resize(Largest_Input);
    Sources.push_back({fs::relative(Files[J], Folder).string(), Text});
  }
  return Sources;
}

// One input made from a source, with what was done to it.
struct Variant {
  std::string What;
  std::string Text;
};

// Bytes that matter to the scanner and the parser, and a few that are
// unusual in source text.
constexpr std::string_view Interesting_Bytes = "();:=.,'\"|<>&-+*/# \n\t_0123456789eEabxX\r\f\v";

std::vector<Variant> Variants_Of(const Source &S, uint32_t Seed, int Truncations, int Mutations) {
  std::vector<Variant> V{{"as it is", S.Text}};
  std::mt19937 Random(Seed);
  auto Below = [&Random](size_t N) {
    return N == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, N - 1)(Random);
  };

  for (int J = 0; J < Truncations && !S.Text.empty(); J++) {
    size_t At = Below(S.Text.size());
    V.push_back({"cut at byte " + std::to_string(At), S.Text.substr(0, At)});
  }

  for (int J = 0; J < Mutations && !S.Text.empty(); J++) {
    std::string Text = S.Text;
    std::string What = "changed:";
    const int Count = 1 + static_cast<int>(Below(4));
    for (int K = 0; K < Count && !Text.empty(); K++) {
      size_t At = Below(Text.size());
      char Byte = Below(8) == 0 ? static_cast<char>(Below(256))
                                : Interesting_Bytes[Below(Interesting_Bytes.size())];
      switch (Below(6)) {
      case 0:
        Text[At] = Byte;
        What += " byte " + std::to_string(At) + " replaced by " +
                std::to_string(static_cast<unsigned char>(Byte));
        break;
      case 1:
        Text.insert(At, 1, Byte);
        What += " byte " + std::to_string(static_cast<unsigned char>(Byte)) + " inserted at " +
                std::to_string(At);
        break;
      case 2: {
        size_t Length = 1 + Below(12);
        Text.erase(At, Length);
        What += " " + std::to_string(Length) + " bytes removed at " + std::to_string(At);
        break;
      }
      case 3: {
        // A whole line goes: constructs lose their END, their ";" or their
        // beginning.
        size_t Start = Text.rfind('\n', At);
        Start = Start == std::string::npos ? 0 : Start + 1;
        size_t End = Text.find('\n', At);
        End = End == std::string::npos ? Text.size() : End + 1;
        Text.erase(Start, End - Start);
        What += " line at byte " + std::to_string(At) + " removed";
        break;
      }
      case 4: {
        // A word or delimiter goes.
        size_t End = At;
        while (End < Text.size() &&
               (std::isalnum(static_cast<unsigned char>(Text[End])) || Text[End] == '_'))
          End++;
        if (End == At) End = At + 1;
        Text.erase(At, End - At);
        What +=
            " " + std::to_string(End - At) + " bytes of a word removed at " + std::to_string(At);
        break;
      }
      default: {
        size_t Length = 1 + Below(40);
        std::string Copy = Text.substr(At, Length);
        size_t To = Below(Text.size());
        Text.insert(To, Copy);
        What += " bytes " + std::to_string(At) + "+" + std::to_string(Copy.size()) + " copied to " +
                std::to_string(To);
      }
      }
    }
    V.push_back({What, Text});
  }
  return V;
}

class Parser_Robustness : public Parser_Test::Harness {
protected:
  // Parses every variant of every source; the failures, one line each.
  Parser_Test::Strings Run_All(const std::vector<Source> &Sources, int Truncations, int Mutations) {
    Parser_Test::Strings Failures;
    uint32_t Seed = 1;
    int Mode = 0;
    for (const Source &S : Sources) {
      for (const Variant &V : Variants_Of(S, Seed++, Truncations, Mutations)) {
        std::string Failure = Parse_One(V.Text, Mode++ % 4);
        if (Failure.empty()) continue;
        Failures.push_back(S.Origin + " (" + V.What + "): " + Failure);
      }
    }
    return Failures;
  }

  // Parses Text as the main unit in syntax-only mode, under Ada 95 (mode 0),
  // -83 (mode 1), -g (mode 2), or -df (mode 3: vedo.adc, the file name check
  // and the loading of related units, none of which are found here). The
  // internal error reported, or "".
  static std::string Parse_One(const std::string &Text, int Mode) {
    Start_Unit_Table();
    Lib::Units[Main_Unit].Loading = true;
    Lib::Load_Stack.Increment_Last();
    Lib::Load_Stack[Lib::Load_Stack.Last()] = Main_Unit;
    Fname::Initialize();
    Errout::Initialize();
    Errout::Compiler_State = Errout::PARSING;
    Atree::Initialize();
    Nlists::Initialize();
    Elists::Initialize();
    Sinput::Initialize();
    Features::Feature_List.Set_Last(0);
    Options::Operating_Mode_Setting = Options::CHECK_SYNTAX;
    Options::Ada_83_Requested = Options::Ada_83_Mode = Mode == 1;
    Options::Ada_95_Mode = Mode != 1;
    Options::Style_Checks_Active = Options::Layout_Checks = Mode == 2;
    Debug::Set_Debug_Flag('k', true);
    Debug::Set_Debug_Flag('f', Mode == 3);

    std::string Failure;
    try {
      Start(Text);
      Par::Par(false);
    } catch (const Types::Unrecoverable_Error &) {
      // The file was given up after its messages: not an internal error.
    } catch (const Types::Assert_Failure &F) {
      Failure = F.Message;
    } catch (const Types::Constraint_Error &) {
      Failure = "Constraint_Error";
    } catch (const Types::Program_Error &) {
      Failure = "Program_Error";
    } catch (const Par::Error_Resync &) {
      Failure = "Error_Resync out of the parser";
    }
    Debug::Set_Debug_Flag('k', false);
    Debug::Set_Debug_Flag('f', false);
    return Failure;
  }

  static std::string Summary(const Parser_Test::Strings &Failures) {
    std::string S = std::to_string(Failures.size()) + " inputs failed";
    for (size_t J = 0; J < Failures.size() && J < 10; J++)
      S += "\n  " + Failures[J];
    return S;
  }
};

TEST_F(Parser_Robustness, Project_Fixtures) {
  std::vector<Source> Sources = Fixture_Sources();
  ASSERT_FALSE(Sources.empty());
  Parser_Test::Strings Failures = Run_All(Sources, 8, 24);
  EXPECT_TRUE(Failures.empty()) << Summary(Failures);
}

TEST_F(Parser_Robustness, Corpus_Sample) {
  std::optional<fs::path> Folder = Corpus_Folder();
  if (!Folder) GTEST_SKIP() << "no corpus: set VEDO_CORPUS to its folder";
  std::vector<Source> Sources = Corpus_Sources(*Folder);
  ASSERT_FALSE(Sources.empty());
  Parser_Test::Strings Failures = Run_All(Sources, 3, 6);
  EXPECT_TRUE(Failures.empty()) << Summary(Failures);
}

} // namespace
