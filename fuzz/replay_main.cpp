// Runs files through the fuzz target without libFuzzer, for builds with
// other compilers: par_fuzz_replay PATH...
//
// Every regular file named, and every regular file below every folder named
// (in path order), is one input. A crash ends the program through the
// target's abort, after the line naming the file; otherwise the number of
// inputs run is written and the status is 0. A path that does not exist is
// an error (status 2), so that a misspelt seed folder is not a silent pass.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size);

namespace fs = std::filesystem;

int main(int argc, char **argv) {
  std::vector<fs::path> Files;
  for (int J = 1; J < argc; J++) {
    const std::string Argument = argv[J];
    std::error_code Error;
    const fs::path Path = Argument;
    if (fs::is_directory(Path, Error)) {
      std::vector<fs::path> Below;
      for (const auto &E : fs::recursive_directory_iterator(Path))
        if (E.is_regular_file()) Below.push_back(E.path());
      std::sort(Below.begin(), Below.end());
      Files.insert(Files.end(), Below.begin(), Below.end());
    } else if (fs::is_regular_file(Path, Error)) {
      Files.push_back(Path);
    } else {
      std::fprintf(stderr, "par_fuzz_replay: no such file or folder: %s\n", Argument.c_str());
      return 2;
    }
  }

  for (const fs::path &File : Files) {
    std::ifstream In(File, std::ios::binary);
    const std::string Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "%s\n", File.c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(Bytes.data()), Bytes.size());
  }
  std::printf("%zu inputs run\n", Files.size());
  return 0;
}
