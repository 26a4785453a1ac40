// Throughput of the dump reader (a dump, and a MIDI file searched for one) and of both writers, in
// bytes per second.
#include <benchmark/benchmark.h>

#include <sstream>

#include "generate/script_writers.h"
#include "tests/support/dump_builder.h"
#include "tests/support/midi_file_builder.h"
#include "tests/support/test_files.h"

namespace {

void LoadSysExFromFile(benchmark::State& state) {
  const CTempFolder folder;
  const std::string path = folder.File("bank.syx");
  const Bytes dump = BuildDump(kFunctionPrograms);
  WriteFile(path, AsText(dump));
  for (auto _ : state) {
    CPatchBank bank;
    benchmark::DoNotOptimize(bank.LoadSysEx(path));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}
BENCHMARK(LoadSysExFromFile);

void DecodeFromMemory(benchmark::State& state) {
  const Bytes dump = BuildDump(kFunctionPrograms);
  for (auto _ : state) {
    CPatchBank bank;
    benchmark::DoNotOptimize(bank.LoadSysEx(dump.data(), dump.size()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}
BENCHMARK(DecodeFromMemory);

// A file that does not start with the dump is searched: the dump split into 1000-byte packets
// in the second track of a MIDI file.
void SearchMidiFileFromMemory(benchmark::State& state) {
  const Bytes file = MidiFile(1, {TrackChunk({MetaEvent(0x51, {0x07, 0xA1, 0x20})}),
                                  TrackChunk(ExclusiveEvents(BuildDump(kFunctionPrograms), 1000))});
  for (auto _ : state) {
    CPatchBank bank;
    benchmark::DoNotOptimize(bank.LoadSysEx(file.data(), file.size()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(SearchMidiFileFromMemory);

void WriteScript(benchmark::State& state, FormatWriter writer) {
  const Bytes dump = BuildDump(kFunctionPrograms);
  CMemorySource source(dump.data(), dump.size());
  CPatchBank bank;
  if (!bank.LoadSysEx(source)) state.SkipWithError("dump did not load");
  CRenderOptions options;
  options.sysexPath = "/home/user/dumps/factory.syx";
  std::size_t written = 0;
  for (auto _ : state) {
    std::ostringstream out;
    writer(out, bank, options);
    written += out.str().size();
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(written));
}
BENCHMARK_CAPTURE(WriteScript, Cubase, WriteCubaseScript);
BENCHMARK_CAPTURE(WriteScript, Sonar, WriteSonarScript);

}  // namespace

BENCHMARK_MAIN();
