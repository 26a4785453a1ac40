// JACK's process callback copies each event into a ring buffer; TakeReceived() empties it.
#include "midi/jack_input.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <cstddef>

#include "patchbank/ms2000_wire.h"

namespace {

// Twice the longest dump, rounded up to the power of two JACK's ring buffer takes anyway: between
// two looks at the input (5 ms) a MIDI cable brings 16 bytes, and even a sender on the same
// machine cannot honestly need more.
constexpr std::size_t kRingSize = 1 << 17;
static_assert(kRingSize >= 2 * ms2000::kAllDataDumpSize &&
                  kRingSize / 2 < 2 * ms2000::kAllDataDumpSize,
              "the smallest power of two that holds two of the longest dump");

}  // namespace

struct CJackInput::CImpl {
  jack_client_t* client = nullptr;
  jack_port_t* port = nullptr;
  jack_ringbuffer_t* ring = nullptr;
  std::atomic<bool> overflowed{false};
  std::atomic<bool> serverLost{false};

  ~CImpl() {
    if (client != nullptr) jack_client_close(client);
    if (ring != nullptr) jack_ringbuffer_free(ring);
  }

  // On JACK's realtime thread: no allocation, no locks.
  static int Process(jack_nframes_t frames, void* self) {
    auto& impl = *static_cast<CImpl*>(self);
    void* buffer = jack_port_get_buffer(impl.port, frames);
    const std::uint32_t count = jack_midi_get_event_count(buffer);
    for (std::uint32_t i = 0; i < count; ++i) {
      jack_midi_event_t event;
      if (jack_midi_event_get(&event, buffer, i) != 0 || event.size == 0) continue;
      // Clock and sensing would only crowd out what matters; the receiver skips them anyway.
      if (event.size == 1 && ms2000::IsRealTime(event.buffer[0])) continue;
      // Once a byte is lost the stream means nothing more: nothing after it is kept either.
      if (impl.overflowed || jack_ringbuffer_write_space(impl.ring) < event.size) {
        impl.overflowed = true;
        continue;
      }
      jack_ringbuffer_write(impl.ring, reinterpret_cast<const char*>(event.buffer), event.size);
    }
    return 0;
  }

  static void Shutdown(void* self) { static_cast<CImpl*>(self)->serverLost = true; }
};

CJackInput::CJackInput() : impl_(std::make_unique<CImpl>()) {}
CJackInput::~CJackInput() = default;

bool CJackInput::Open(const std::string& clientName, const std::string& source,
                      std::string& error) {
  jack_status_t status{};
  impl_->client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);
  if (impl_->client == nullptr) {
    error = "cannot connect to the JACK server";
    return false;
  }
  impl_->ring = jack_ringbuffer_create(kRingSize);
  impl_->port = jack_port_register(impl_->client, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
  if (impl_->ring == nullptr || impl_->port == nullptr ||
      jack_set_process_callback(impl_->client, &CImpl::Process, impl_.get()) != 0) {
    error = "cannot create a JACK MIDI input port";
    return false;
  }
  jack_on_shutdown(impl_->client, &CImpl::Shutdown, impl_.get());
  if (jack_activate(impl_->client) != 0) {
    error = "cannot activate the JACK client";
    return false;
  }
  if (jack_connect(impl_->client, source.c_str(), jack_port_name(impl_->port)) != 0) {
    error = "cannot connect \"" + source + "\" to our input";
    return false;
  }
  return true;
}

void CJackInput::TakeReceived(MidiBytes& bytes) {
  if (impl_->ring == nullptr) return;
  const std::size_t available = jack_ringbuffer_read_space(impl_->ring);
  const std::size_t start = bytes.size();
  bytes.resize(start + available);
  jack_ringbuffer_read(impl_->ring, reinterpret_cast<char*>(bytes.data() + start), available);
}

CMidiInput::Fault CJackInput::InputFault() const {
  if (impl_->serverLost) return Fault::ServerLost;
  if (impl_->overflowed) return Fault::Overflowed;
  return Fault::None;
}

std::unique_ptr<CMidiInput> OpenJackInput(const std::string& clientName, const std::string& source,
                                          std::string& error) {
  auto input = std::make_unique<CJackInput>();
  if (!input->Open(clientName, source, error)) return nullptr;
  return input;
}
