// The simulated synth: requests arrive on JACK's thread, answers leave from a thread of its own.
#include "tests/midi/simulated_ms2000.h"

#include <RtMidi.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace {

// RtMidi's JACK output drops a message larger than its 16 KB ring buffer without a word, and
// the port buffer of one period holds a few KB: so the answer leaves in pieces, as a serial
// interface would deliver it, with clock bytes between them as a running sequencer would add.
constexpr std::size_t kFragmentSize = 256;
constexpr int kFragmentsPerClock = 8;

bool HasPort(RtMidi& client, const std::string& name) {
  for (unsigned int port = 0; port < client.getPortCount(); ++port) {
    if (client.getPortName(port) == name) return true;
  }
  return false;
}

// JACK publishes new ports asynchronously: a client started right after Open must see them.
bool PortsVisible() {
  RtMidiOut probeOut(RtMidi::UNIX_JACK, "quillmoth port probe");
  RtMidiIn probeIn(RtMidi::UNIX_JACK, "quillmoth port probe");
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (HasPort(probeOut, kSimulatorIn) && HasPort(probeIn, kSimulatorOut)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return false;
}

}  // namespace

SimBytes SimulatedIdentityReply(int channel, std::uint8_t member) {
  return {0xF0, 0x7E, static_cast<std::uint8_t>(channel),
          0x06, 0x02, 0x42,
          0x58, 0x00, member,
          0x00, 0x05, 0x00,
          0x01, 0x00, 0xF7};
}

CSimulatedMs2000::CSimulatedMs2000(int channel, std::map<std::uint8_t, SimBytes> answers)
    : channel_(channel), answers_(std::move(answers)) {}

CSimulatedMs2000::~CSimulatedMs2000() {
  // JACK's thread calls OnMessage until the input is closed: close it before what it uses goes.
  in_.reset();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (sender_.joinable()) sender_.join();
  // RtMidi's JACK output frees its ring buffer while its process callback may still read it;
  // a closed port makes the callback return at once, so let a cycle pass in between.
  if (out_) {
    out_->closePort();  // a virtual port too, although isPortOpen() does not count those
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

bool CSimulatedMs2000::Open(std::string& error) {
  try {
    const std::string out = kSimulatorOut;
    const std::string in = kSimulatorIn;
    out_ = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, out.substr(0, out.find(':')));
    out_->openVirtualPort(out.substr(out.find(':') + 1));
    in_ = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, in.substr(0, in.find(':')));
    in_->ignoreTypes(false, true, true);
    in_->setCallback(OnMessage, this);
    in_->openVirtualPort(in.substr(in.find(':') + 1));
    if (!PortsVisible()) {
      error = "the simulator's ports did not show on the JACK server within 5 s";
      return false;
    }
  } catch (const RtMidiError& failure) {
    error = failure.getMessage();
    return false;
  }
  sender_ = std::thread([this] { SendAnswers(); });
  return true;
}

bool CSimulatedMs2000::Stopping() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return stopping_;
}

int CSimulatedMs2000::RequestsHeard() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return heard_;
}

int CSimulatedMs2000::RequestsAnswered() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return answered_;
}

int CSimulatedMs2000::InquiriesAnswered() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return inquiriesAnswered_;
}

void CSimulatedMs2000::OnMessage(double, std::vector<unsigned char>* message, void* self) {
  auto& synth = *static_cast<CSimulatedMs2000*>(self);
  const SimBytes& m = *message;
  const auto queue = [&synth](SimBytes reply, bool identity) {
    {
      const std::lock_guard<std::mutex> lock(synth.mutex_);
      synth.pending_.push_back({std::move(reply), identity});
      if (!identity) ++synth.heard_;
    }
    synth.wake_.notify_all();
  };
  // F0 7E 0g 06 01 F7, on its global channel or to every device.
  const bool inquiry = m.size() == 6 && m[0] == 0xF0 && m[1] == 0x7E &&
                       (m[2] == synth.channel_ || m[2] == 0x7F) && m[3] == 0x06 && m[4] == 0x01 &&
                       m[5] == 0xF7;
  if (inquiry) {
    if (synth.member_) queue(SimulatedIdentityReply(synth.channel_, *synth.member_), true);
    return;
  }
  // F0 42 3g 58 ff F7: the synth hears requests on its global channel only.
  if (m.size() != 6 || m[0] != 0xF0 || m[1] != 0x42 || m[2] != (0x30 | synth.channel_) ||
      m[3] != 0x58 || m[5] != 0xF7) {
    return;
  }
  const auto answer = synth.answers_.find(m[4]);
  queue(answer != synth.answers_.end()
            ? answer->second
            : SimBytes{0xF0, 0x42, m[2], 0x58, 0x24, 0xF7},  // data load error
        false);
}

void CSimulatedMs2000::SendAnswers() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_) return;
    const CPending pending = std::move(pending_.front());
    pending_.erase(pending_.begin());
    const SimBytes& answer = pending.message;
    lock.unlock();
    const unsigned char clock = 0xF8;
    int fragments = 0;
    for (std::size_t position = 0; position < answer.size(); position += kFragmentSize) {
      out_->sendMessage(answer.data() + position,
                        std::min(kFragmentSize, answer.size() - position));
      if (++fragments % kFragmentsPerClock == 0) out_->sendMessage(&clock, 1);
      std::this_thread::sleep_for(fragmentPause_);
      if ((endless_ && !pending.identity) || Stopping()) break;
    }
    // Larger pieces than the answer's, within RtMidi's ring buffer, to go as fast as JACK allows.
    const SimBytes data(kFragmentSize * 32, 0x11);
    while (endless_ && !pending.identity && !Stopping()) {
      out_->sendMessage(data.data(), data.size());
      std::this_thread::sleep_for(fragmentPause_);
    }
    lock.lock();
    ++(pending.identity ? inquiriesAnswered_ : answered_);
  }
}
