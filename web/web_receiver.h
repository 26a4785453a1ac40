// Receiving a dump through Web MIDI: the page hands over the synth's bytes and the time, this
// decides when the answer is complete, broken or overdue, as quillmoth-cli receive does.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "midi/answer_assembler.h"
#include "midi/dump_receiver.h"
#include "midi/ms2000_messages.h"

class CWebReceiver {
 public:
  // `channel` 0-15; the request is sent at `now`, on the page's clock.
  CWebReceiver(DumpKind kind, int channel, std::chrono::milliseconds now);

  const MidiBytes& Request() const { return request_; }
  // The bytes of one MIDI message as the browser delivered it, in any fragments.
  void Feed(const MidiBytes& bytes, std::chrono::milliseconds now);
  // Checks the deadlines; true once the reception is over, with Result() telling how.
  bool Poll(std::chrono::milliseconds now);
  // When the request could not be sent, with the browser's reason.
  void SendFailed(const std::string& reason);

  bool Done() const { return result_.has_value(); }
  const CReceiveResult& Result() const { return *result_; }
  // How far the dump has come, 0 to 1: its bytes when they arrive in fragments, otherwise its
  // time on the cable, since browsers pass an exclusive message on only once it is complete.
  double Progress(std::chrono::milliseconds now) const;
  // The user's words for the result, for the page's status or alert.
  std::string Message() const;

 private:
  DumpKind kind_;
  int channel_;
  MidiBytes request_;
  CAnswerAssembler assembler_;
  CReceiveTimeouts timeouts_;
  std::chrono::milliseconds start_;
  std::chrono::milliseconds lastByte_;
  std::optional<CReceiveResult> result_;
};

// The page's texts for MIDI itself, before any request.
inline constexpr char kMsgNoWebMidi[] =
    "This browser offers no Web MIDI. Save the dump with a SysEx tool and choose it as the SysEx "
    "file, or open this page in Chrome or Edge.";
// Browsers offer Web MIDI to secure pages only: https://, or from this computer.
inline constexpr char kMsgMidiNeedsSecurePage[] =
    "This page was not opened from a secure address, so the browser offers it no Web MIDI. Open "
    "it over https:// or from this computer (127.0.0.1), or choose a SysEx file instead.";
inline constexpr char kMsgMidiRefused[] =
    "The browser refused MIDI access. Allow this page to use MIDI devices, or choose a SysEx file "
    "instead.";
// Followed by the browser's reason.
inline constexpr char kMsgCannotOpenPorts[] = "Could not open the MIDI ports: ";
inline constexpr char kMsgNoPorts[] =
    "No MIDI ports found: connect the synth's MIDI interface, then press Receive from synth again.";
