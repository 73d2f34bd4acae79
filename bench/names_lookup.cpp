// Name lookup as the scanner does it: fill the buffer, find the id. Enters a
// vocabulary of identifier-like names, then looks them up again many times.
#include "names/namet.h"
#include "names/snames.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int Argc, char **Argv) {
  int Count = Argc > 1 ? std::atoi(Argv[1]) : 50000;
  Namet::Initialize();
  Snames::Initialize();

  // Identifiers of 2 to 30 characters built from a small pseudo-random stream.
  std::vector<std::string> Words;
  uint32_t Seed = 12345;
  auto Next = [&Seed] { return Seed = Seed * 1103515245u + 12345u; };
  for (int I = 0; I < Count; I++) {
    std::string W;
    int Length = 2 + int(Next() >> 16) % 29;
    for (int J = 0; J < Length; J++)
      W += J > 0 && Next() % 7 == 0 ? '_' : char('a' + (Next() >> 16) % 26);
    Words.push_back(W);
  }
  for (const std::string &W : Words) {
    Namet::Set_Name_Buffer(W);
    Namet::Find_Name();
  }

  constexpr int Rounds = 100;
  int64_t Sum = 0;
  auto Start = std::chrono::steady_clock::now();
  for (int R = 0; R < Rounds; R++)
    for (const std::string &W : Words) {
      Namet::Set_Name_Buffer(W);
      Sum += Namet::Find_Name();
    }
  auto Elapsed = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - Start);
  double Per_Lookup = Elapsed.count() / (double(Rounds) * double(Words.size()));
  std::printf("%d names, %.1f ns per lookup (checksum %lld)\n", Namet::Name_Count(), Per_Lookup,
              static_cast<long long>(Sum));
}
