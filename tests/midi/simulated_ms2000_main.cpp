// quillmoth_simulated_ms2000: the test's simulated synth on JACK, for trying receive by hand.
// Usage: quillmoth_simulated_ms2000 [--channel 1-16] [--as ms2000|ms2000r|microkorg|none]
//        [--refuse-all] [--midi-speed] [--cut-at BYTES] [--endless] [--fast] [SYSEX]
// Ctrl-C ends it.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "patchbank/patch_bank.h"
#include "tests/midi/simulated_ms2000.h"
#include "tests/support/dump_builder.h"

namespace {

volatile std::sig_atomic_t stop = 0;

// What --as takes: the synth whose Identity Reply answers a Device Inquiry, or none (old firmware).
bool MemberNamed(const std::string& name, std::optional<std::uint8_t>& member) {
  const std::pair<const char*, std::optional<std::uint8_t>> members[] = {
      {"ms2000", kMemberMs2000},
      {"ms2000r", kMemberMs2000R},
      {"microkorg", kMemberMicroKorg},
      {"none", std::nullopt}};
  for (const auto& [known, code] : members) {
    if (name == known) {
      member = code;
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  int channel = 0;
  bool refuseAll = false;
  bool midiSpeed = false;
  bool endless = false;   // each answer goes on without its F7
  bool fast = false;      // fragments as fast as JACK takes them, far beyond a MIDI cable
  std::size_t cutAt = 0;  // send only this many bytes of each dump, to try a broken answer
  std::optional<std::uint8_t> member = kMemberMs2000;
  std::string as = "ms2000";
  std::vector<CPatch::Bytes> patches = NumberedPatches(128);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--channel" && i + 1 < argc) {
      channel = std::atoi(argv[++i]) - 1;
    } else if (arg == "--cut-at" && i + 1 < argc) {
      cutAt = std::strtoul(argv[++i], nullptr, 10);
    } else if (arg == "--endless") {
      endless = true;
    } else if (arg == "--fast") {
      fast = true;
    } else if (arg == "--as" && i + 1 < argc) {
      as = argv[++i];
      if (!MemberNamed(as, member)) {
        std::cerr << "--as takes ms2000, ms2000r, microkorg or none\n";
        return 2;
      }
    } else if (arg == "--midi-speed") {
      midiSpeed = true;
    } else if (arg == "--refuse-all") {
      refuseAll = true;
    } else {
      // The programs of a dump file, sent back in all three kinds of dump.
      CPatchBank bank;
      if (!bank.LoadSysEx(arg)) {
        std::cerr << arg << ": " << bank.GetError() << '\n';
        return 1;
      }
      for (int p = 0; p < 128; ++p) patches[p] = bank.GetPatch(p).GetBytes();
    }
  }
  const auto ch = static_cast<std::uint8_t>(channel);
  std::map<std::uint8_t, SimBytes> answers = {
      {0x10, BuildDump(kFunctionCurrentProgram, {patches[0]}, ch)},
      {0x1C, BuildDump(kFunctionPrograms, patches, ch)}};
  if (!refuseAll) answers[0x0F] = BuildDump(kFunctionAllData, patches, ch);
  for (auto& [request, dump] : answers) {
    if (cutAt > 0 && cutAt < dump.size()) dump.resize(cutAt);
  }
  CSimulatedMs2000 synth(channel, answers);
  if (midiSpeed) synth.SetFragmentPause(std::chrono::milliseconds(82));
  if (fast) synth.SetFragmentPause(std::chrono::milliseconds(0));
  if (endless) synth.SetEndless();
  if (member) synth.AnswerInquiryAs(*member);
  std::string error;
  if (!synth.Open(error)) {
    std::cerr << error << '\n';
    return 1;
  }
  std::signal(SIGINT, [](int) { stop = 1; });
  std::signal(SIGTERM, [](int) { stop = 1; });
  std::cerr << "simulated MS2000 on channel " << channel + 1 << " answering the Device Inquiry as "
            << as << ": " << kSimulatorOut << ", " << kSimulatorIn << '\n';
  while (!stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::cerr << "answered " << synth.RequestsAnswered() << " requests and "
            << synth.InquiriesAnswered() << " inquiries\n";
  return 0;
}
