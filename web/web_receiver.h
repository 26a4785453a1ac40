// Receiving a dump through Web MIDI: the page hands over the synth's bytes and the time, the
// receive session that quillmoth-cli receive runs decides when the answer is complete, broken or
// overdue.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "midi/ms2000_messages.h"
#include "midi/receive_session.h"

class CWebReceiver {
 public:
  // `channel` 0-15; the request is sent at `now`, on the page's clock.
  CWebReceiver(DumpKind kind, int channel, std::chrono::milliseconds now);

  // The next message to send, or nothing.
  std::optional<MidiBytes> TakeMessage() { return session_.TakeMessage(); }
  // The bytes of one MIDI message as the browser delivered it, in any fragments.
  void Feed(const MidiBytes& bytes, std::chrono::milliseconds now) { session_.Feed(bytes, now); }
  // Checks the deadlines; true once the reception is over, with Result() telling how.
  bool Poll(std::chrono::milliseconds now);
  // When the message last taken could not be sent, with the browser's reason.
  void SendFailed(const std::string& reason, std::chrono::milliseconds now) {
    session_.SendFailed(reason, now);
  }

  bool Done() const { return session_.Done(); }
  const CReceiveResult& Result() const { return session_.Result(); }
  const CReceiveSession& Session() const { return session_; }
  // How far the dump has come, 0 to 1: its bytes when they arrive in fragments, otherwise its
  // time on the cable, since browsers pass an exclusive message on only once it is complete.
  double Progress(std::chrono::milliseconds now) const;
  // The user's words for the result, for the page's status or alert.
  std::string Message() const;

 private:
  CReceiveSession session_;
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
