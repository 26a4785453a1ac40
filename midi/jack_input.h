// A JACK MIDI input port of our own, below RtMidi: bytes are handed on as they arrive, through a
// buffer of fixed size, and the server's going away is noticed.
#pragma once

#include <memory>
#include <string>

#include "midi/midi_port.h"

class CJackInput final : public CMidiInput {
 public:
  CJackInput();
  CJackInput(const CJackInput&) = delete;
  CJackInput& operator=(const CJackInput&) = delete;
  ~CJackInput() override;

  // Opens client `clientName` with one input port and connects JACK port `source` to it. False
  // with the reason otherwise.
  bool Open(const std::string& clientName, const std::string& source, std::string& error);

  void TakeReceived(MidiBytes& bytes) override;
  bool HoldsExclusiveUntilComplete() const override { return false; }
  Fault InputFault() const override;

 private:
  struct CImpl;
  std::unique_ptr<CImpl> impl_;
};

// A CJackInput of client `clientName` connected to `source`, or nullptr with the reason in
// `error`; nullptr with `error` empty in a build without JACK of its own, where RtMidi's input
// serves.
std::unique_ptr<CMidiInput> OpenJackInput(const std::string& clientName, const std::string& source,
                                          std::string& error);
