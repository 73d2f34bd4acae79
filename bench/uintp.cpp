// Universal integer arithmetic and output on operands of a few to many
// thousand digits (base 32 768).
#include "driver/output.h"
#include "names/uintp.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

using namespace Uintp;

namespace {

// A value of Count random digits (the first not zero).
Uint Random_Value(int32_t Count, uint64_t Seed) {
  // Each digit is drawn modulo 32 768, one base-32 768 digit, and D[0] is forced into 1 .. 32 767
  // so that the value never starts with a zero digit.
  std::mt19937_64 Rng(Seed);
  std::vector<int32_t> D(static_cast<size_t>(Count));
  for (int32_t &X : D)
    X = static_cast<int32_t>(Rng() % 32'768);
  D[0] = 1 + D[0] % 32'767;
  return Vector_To_Uint(D, false);
}

void BM_Add(benchmark::State &State) {
  Initialize();
  int32_t N = static_cast<int32_t>(State.range(0));
  Uint A = Random_Value(N, 1), B = Random_Value(N, 2);
  for (auto _ : State) {
    // Release goes back to the mark taken just before the operation, so each iteration starts from
    // the same state; A and B were made before the mark and stay in place.
    Save_Mark M = Mark();
    benchmark::DoNotOptimize(Add(A, B));
    Release(M);
  }
}
BENCHMARK(BM_Add)->Arg(2)->Arg(64)->Arg(4'096);

void BM_Multiply(benchmark::State &State) {
  Initialize();
  int32_t N = static_cast<int32_t>(State.range(0));
  Uint A = Random_Value(N, 1), B = Random_Value(N, 2);
  for (auto _ : State) {
    Save_Mark M = Mark();
    benchmark::DoNotOptimize(Multiply(A, B));
    Release(M);
  }
}
BENCHMARK(BM_Multiply)->Arg(2)->Arg(32)->Arg(256)->Arg(4'096)->Arg(32'768);

void BM_Divide(benchmark::State &State) {
  Initialize();
  int32_t N = static_cast<int32_t>(State.range(0));
  // The dividend has twice as many digits as the divisor, so the quotient has about N digits;
  // Arg(1) divides a 2-digit value by a 1-digit one.
  Uint A = Random_Value(2 * N, 1), B = Random_Value(N, 2);
  for (auto _ : State) {
    Save_Mark M = Mark();
    benchmark::DoNotOptimize(Divide(A, B));
    Release(M);
  }
}
BENCHMARK(BM_Divide)->Arg(1)->Arg(2)->Arg(32)->Arg(1'024);

void BM_Power(benchmark::State &State) {
  Initialize();
  int32_t Base_Value = static_cast<int32_t>(State.range(0));
  int32_t Exponent = static_cast<int32_t>(State.range(1));
  for (auto _ : State) {
    Save_Mark M = Mark();
    benchmark::DoNotOptimize(Power_Int_Int(Base_Value, Exponent));
    Release(M);
  }
}
// The arguments are {base, exponent}; 10 ** 1 000 000 has a million decimal digits, which is about
// 221 500 digits in base 32 768 (1 000 000 / 4.515).
BENCHMARK(BM_Power)
    ->Args({10, 1'000})
    ->Args({10, 100'000})
    ->Args({3, 100'000})
    ->Args({10, 1'000'000})
    ->Unit(benchmark::kMillisecond);

void BM_Image(benchmark::State &State) {
  Initialize();
  Uint U =
      Power_Int_Int(static_cast<int32_t>(State.range(0)), static_cast<int32_t>(State.range(1)));
  for (auto _ : State) {
    // Image leaves its text in a buffer whose length is Image_Length; passing that length to
    // DoNotOptimize keeps the call from being removed.
    Image(U, AUTO);
    benchmark::DoNotOptimize(Image_Length);
  }
}
BENCHMARK(BM_Image)
    ->Args({7, 10})
    ->Args({7, 100})
    ->Args({2, 100'000})
    ->Args({10, 100'000})
    ->Unit(benchmark::kMicrosecond);

// Write of the whole text, sent to the null device.
void BM_Write(benchmark::State &State) {
  Initialize();
  Uint U =
      Power_Int_Int(static_cast<int32_t>(State.range(0)), static_cast<int32_t>(State.range(1)));
  // Output goes to the null device, so the timing covers the formatting and the write calls but no
  // terminal; standard output is put back before the descriptor is closed.
  int Null = ::open("/dev/null", O_WRONLY);
  Output::Redirect_Output(Null);
  for (auto _ : State) {
    Write(U, AUTO);
    Output::Write_Newline();
  }
  Output::Set_Standard_Output();
  ::close(Null);
}
BENCHMARK(BM_Write)->Args({2, 100'000})->Args({3, 100'000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
