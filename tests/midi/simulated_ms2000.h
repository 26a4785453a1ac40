// An MS2000 of our own on JACK MIDI ports: answers dump requests on its channel from the dumps
// it was given, and refuses the others, as the synth does; answers a Device Inquiry as the synth
// of the family it was told to be, or not at all, as older firmware.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

inline constexpr char kSimulatorOut[] = "MS2000 simulator:MIDI OUT";
inline constexpr char kSimulatorIn[] = "MS2000 simulator IN:MIDI IN";

using SimBytes = std::vector<std::uint8_t>;

// The member codes of the family's Identity Reply (Korg, family 58 00).
inline constexpr std::uint8_t kMemberMs2000 = 0x01;
inline constexpr std::uint8_t kMemberMs2000R = 0x08;
inline constexpr std::uint8_t kMemberMicroKorg = 0x11;

// F0 7E 0g 06 02 42 58 00 member 00, version 1.05 (05 00 01 00), F7.
SimBytes SimulatedIdentityReply(int channel, std::uint8_t member);

class RtMidiIn;
class RtMidiOut;

class CSimulatedMs2000 {
 public:
  // `answers`: the whole dump to send for each request function (0x10, 0x1C, 0x0F).
  CSimulatedMs2000(int channel, std::map<std::uint8_t, SimBytes> answers);
  CSimulatedMs2000(const CSimulatedMs2000&) = delete;
  CSimulatedMs2000& operator=(const CSimulatedMs2000&) = delete;
  ~CSimulatedMs2000();

  // Opens the JACK ports kSimulatorOut (the synth's MIDI OUT) and kSimulatorIn (its MIDI IN).
  bool Open(std::string& error);
  int RequestsAnswered() const;
  // Requests on its channel so far, answered or still being answered.
  int RequestsHeard() const;
  int InquiriesAnswered() const;
  // Answers Device Inquiries on its channel as this member of the family. Before Open().
  void AnswerInquiryAs(std::uint8_t member) { member_ = member; }
  // Between fragments of 256 bytes; 82 ms is MIDI's own speed. Before Open().
  void SetFragmentPause(std::chrono::milliseconds pause) { fragmentPause_ = pause; }
  // Each answer goes on without end after its first fragment, until the simulator is destroyed.
  void SetEndless() { endless_ = true; }

 private:
  static void OnMessage(double, std::vector<unsigned char>* message, void* self);
  void SendAnswers();
  bool Stopping() const;

  int channel_;
  std::map<std::uint8_t, SimBytes> answers_;
  std::unique_ptr<RtMidiIn> in_;
  std::unique_ptr<RtMidiOut> out_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  struct CPending {
    SimBytes message;
    bool identity;
  };
  std::vector<CPending> pending_;
  std::optional<std::uint8_t> member_;
  int answered_ = 0;
  int heard_ = 0;
  int inquiriesAnswered_ = 0;
  bool stopping_ = false;
  std::chrono::milliseconds fragmentPause_{5};
  bool endless_ = false;
  std::thread sender_;
};
