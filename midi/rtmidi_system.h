// The computer's MIDI system (ALSA, JACK, WinMM, CoreMIDI) through RtMidi, behind our interfaces.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "midi/midi_port.h"

class CRtMidiSystem final : public CMidiInput, public CMidiOutput {
 public:
  CRtMidiSystem();
  CRtMidiSystem(const CRtMidiSystem&) = delete;
  CRtMidiSystem& operator=(const CRtMidiSystem&) = delete;
  ~CRtMidiSystem() override;

  // `api` is one of CompiledSystems(), or empty for the first of them that has ports. False with
  // the systems' own reasons when none could be opened.
  bool Open(const std::string& api, std::string& error);
  // As RtMidi names it, e.g. "ALSA" or "JACK".
  std::string Name() const;
  std::vector<std::string> InputNames() const;
  std::vector<std::string> OutputNames() const;

  // Connects to the input and output numbered as in InputNames() and OutputNames().
  bool Connect(unsigned input, unsigned output, std::string& error);

  bool Send(const MidiBytes& message, std::string& error) override;
  void TakeReceived(MidiBytes& bytes) override;
  // RtMidi joins the pieces of an exclusive message itself and hands it over whole, holding any
  // amount until its F7; on JACK our own input port hands on bytes as they come instead.
  bool HoldsExclusiveUntilComplete() const override;
  Fault InputFault() const override;

  // Lower-case names as Open() takes them: "alsa", "jack", ...
  static std::vector<std::string> CompiledSystems();

 private:
  struct CImpl;
  std::unique_ptr<CImpl> impl_;
};
