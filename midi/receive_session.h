// One receive as every front end runs it: the Device Inquiry first when asked for, then the dump
// request and its answer. Driven by the bytes that arrive and the clock, never waiting itself:
// the command line's loop, the page's timer and the dialog's timer all feed the same session.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "midi/device_inquiry.h"
#include "midi/dump_receiver.h"
#include "midi/midi_port.h"

struct CReceiveRequest {
  DumpKind kind = DumpKind::Programs;
  int channel = 0;       // 0-15
  bool identify = true;  // ask who the synth is before the dump
  bool held = false;     // the input passes exclusives on only once complete
  CReceiveTimeouts timeouts;
};

class CReceiveSession {
 public:
  CReceiveSession(const CReceiveRequest& request, std::chrono::milliseconds now);

  // The next message to send, once each, in order.
  std::optional<MidiBytes> TakeMessage();
  // The message last taken could not be sent: without the inquiry the dump is asked for anyway,
  // without the dump request the receive has failed.
  void SendFailed(const std::string& reason, std::chrono::milliseconds now);
  void Feed(const MidiBytes& bytes, std::chrono::milliseconds now);
  void Tick(std::chrono::milliseconds now);
  void InputFailed(CMidiInput::Fault fault);

  // Still waiting for the Identity Reply.
  bool Identifying() const { return !dump_.has_value(); }
  // Who answered the inquiry, once it is over; nothing from older firmware.
  const std::optional<CDeviceIdentity>& Identity() const { return identity_; }
  bool Done() const { return dump_ && dump_->Done(); }
  const CReceiveResult& Result() const { return dump_->Result(); }
  // The dump's progress; before its request, none of it and all of its time.
  CReceiveProgress Progress(std::chrono::milliseconds now) const;
  const CReceiveRequest& Request() const { return request_; }

 private:
  void StartDump(std::chrono::milliseconds now);

  CReceiveRequest request_;
  std::optional<CIdentityQuery> query_;
  std::optional<CDumpReceiver> dump_;
  std::optional<CDeviceIdentity> identity_;
  std::deque<MidiBytes> outgoing_;
};

// Runs `session` to its end on `output`, `input` and `clock`, telling `observer` as it goes.
void RunReceiveSession(CReceiveSession& session, CMidiOutput& output, CMidiInput& input,
                       CClock& clock, CReceiveObserver& observer);
