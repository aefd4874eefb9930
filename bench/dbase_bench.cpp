// The dBASE record set over tables of tiny records (a deletion flag and one character each) up to
// the largest table the conversion reads: opening a table, looking for its last record and reading
// a record in the middle. The time grows with the table's size alone.
//
//   bench_dbase_bench --benchmark_min_time=1
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "superseded/dbase_record_set.h"
#include "superseded/zelt_fixture.h"

namespace varno::bench {
namespace {

// A table of `megabytes` MB of two-byte records; only the last record holds "Z".
fs::path TinyTable(const TempDir& dir, int megabytes) {
  fs::path file = dir.Path() / ("TINY" + std::to_string(megabytes) + ".DBF");
  WriteText(file, zelttest::TinyRecordTable(megabytes * 1024 * 1024 / 2));
  return file;
}

void BM_OpenAndLookThroughTable(benchmark::State& state) {
  const TempDir dir;
  const fs::path file = TinyTable(dir, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    superseded::RecordSet set = superseded::RecordSet::Open(file);
    set.FindFirst("CODE = 'Z' ");
    set.Move(set.RecordCount() / 2);
    benchmark::DoNotOptimize(set.Field(0));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}
BENCHMARK(BM_OpenAndLookThroughTable)
    ->RangeMultiplier(2)
    ->Range(1, 32)
    ->Arg(58)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace varno::bench
