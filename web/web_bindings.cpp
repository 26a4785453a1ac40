// What the page's script sees of the core: a dump read from memory, the formats rendered into
// memory, the receiver of Web MIDI answers, and the texts they show. Bytes cross as Uint8Array.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "generate/messages.h"
#include "generate/name_text.h"
#include "generate/patch_label.h"
#include "patchbank/ms2000_wire.h"
#include "patchbank/patch_bank.h"
#include "web/web_formats.h"
#include "web/web_receiver.h"

namespace {

using emscripten::val;

val BytesToJs(const std::string& bytes) {
  // A copy: a view into the module's memory would change under the script's feet.
  return val::global("Uint8Array")
      .new_(emscripten::typed_memory_view(bytes.size(),
                                          reinterpret_cast<const std::uint8_t*>(bytes.data())));
}

val BytesToJs(const MidiBytes& bytes) { return BytesToJs(std::string(bytes.begin(), bytes.end())); }

std::chrono::milliseconds PageTime(double milliseconds) {
  return std::chrono::milliseconds(static_cast<long long>(milliseconds));
}

// The dump the page has read: from a file, a drop, or the synth.
class CWebDump {
 public:
  // False, with the dialog's message in Message(), when the bytes are no MS2000 dump.
  bool Load(const std::string& bytes, const std::string& name) {
    loaded_ = bank_.LoadSysEx(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    name_ = name;
    return loaded_;
  }
  bool Loaded() const { return loaded_; }
  // Which message was read, where the file held more than the dump: "read the program dump
  // (37163 bytes) from track 1 of bank.mid"; empty for a file that is the dump.
  std::string Origin() const {
    const CDumpOrigin& origin = bank_.GetOrigin();
    const bool searched = origin.track != 0 || origin.message != 0;
    return loaded_ && searched ? DescribeDumpOrigin(origin, name_) : std::string();
  }
  std::string Message() const {
    return loaded_ ? std::string() : ParseFailedMessage(bank_.GetError());
  }

  val Programs() const {
    val programs = val::array();
    for (int index = 0; index < static_cast<int>(CPatchBank::kPatchCount); ++index) {
      val program = val::object();
      program.set("label", PatchLabel(index));
      program.set("name", LineSafeName(bank_.GetName(index)));  // one line per row
      programs.call<void>("push", program);
    }
    return programs;
  }

  // The file of format `index` of formats(), or null without a loaded dump.
  val Render(std::size_t index) const {
    if (!loaded_ || index >= formats_.size()) return val::null();
    CRenderOptions options;
    options.sysexPath = name_;  // the Cubase script's comment line: the browser gives no path
    return BytesToJs(RenderFormat(*formats_[index].format, bank_, options));
  }

  // The dump's name with the format's extension in place of its own.
  std::string DownloadName(std::size_t index) const {
    if (index >= formats_.size()) return {};
    const std::size_t dot = name_.rfind('.');
    const std::string stem = dot == std::string::npos || dot == 0 ? name_ : name_.substr(0, dot);
    return stem + formats_[index].extension;
  }

 private:
  std::vector<CPageFormat> formats_ = PageFormats();
  CPatchBank bank_;
  std::string name_;
  bool loaded_ = false;
};

val FormatsOfPage() {
  val formats = val::array();
  for (const CPageFormat& page : PageFormats()) {
    val format = val::object();
    format.set("title", page.title);
    format.set("writes", std::string(page.format->writes));
    format.set("extension", page.extension);
    format.set("list", page.format->target == FormatTarget::List);
    formats.call<void>("push", format);
  }
  return formats;
}

val Texts() {
  val texts = val::object();
  texts.set("fieldsEmpty", std::string(kMsgFieldsEmpty));
  texts.set("notFound", ParseFailedMessage(kSysExNotFound));
  texts.set("success", std::string(kMsgSuccess));
  texts.set("noWebMidi", std::string(kMsgNoWebMidi));
  texts.set("midiNeedsSecurePage", std::string(kMsgMidiNeedsSecurePage));
  texts.set("midiRefused", std::string(kMsgMidiRefused));
  texts.set("noPorts", std::string(kMsgNoPorts));
  texts.set("cannotOpenPorts", std::string(kMsgCannotOpenPorts));
  return texts;
}

// The page's dump menu: its entries' numbers are those of the kinds' order.
val DumpKinds() {
  val kinds = val::array();
  for (const auto& kind : ms2000::kDumpKinds) {
    val entry = val::object();
    entry.set("word", std::string(kind.word));
    entry.set("title", std::string(kind.title));
    kinds.call<void>("push", entry);
  }
  return kinds;
}

DumpKind KindFromMenu(int kind) {
  return kind >= 0 && kind < static_cast<int>(std::size(kAllDumpKinds)) ? kAllDumpKinds[kind]
                                                                        : DumpKind::Programs;
}

// A reception as the script drives it: times as the page's clock gives them, bytes as arrays.
class CPageReceiver {
 public:
  // `kind` as the page's menu numbers them, in the kinds' order.
  CPageReceiver(int kind, int channel, double now)
      : receiver_(KindFromMenu(kind), channel & 0x0F, PageTime(now)) {}

  val Request() const { return BytesToJs(receiver_.Request()); }
  void Feed(const std::string& bytes, double now) {
    receiver_.Feed(MidiBytes(bytes.begin(), bytes.end()), PageTime(now));
  }
  bool Poll(double now) { return receiver_.Poll(PageTime(now)); }
  void SendFailed(const std::string& reason) { receiver_.SendFailed(reason); }
  double Progress(double now) const { return receiver_.Progress(PageTime(now)); }
  bool Received() const {
    return receiver_.Done() && receiver_.Result().outcome == ReceiveOutcome::Received;
  }
  val Dump() const { return Received() ? BytesToJs(receiver_.Result().dump) : val::null(); }
  std::string Message() const { return receiver_.Message(); }

 private:
  CWebReceiver receiver_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(quillmoth) {
  emscripten::function("formats", &FormatsOfPage);
  emscripten::function("texts", &Texts);
  emscripten::function("dumpKinds", &DumpKinds);
  emscripten::class_<CWebDump>("Dump")
      .constructor<>()
      .function("load", &CWebDump::Load)
      .function("loaded", &CWebDump::Loaded)
      .function("origin", &CWebDump::Origin)
      .function("message", &CWebDump::Message)
      .function("programs", &CWebDump::Programs)
      .function("render", &CWebDump::Render)
      .function("downloadName", &CWebDump::DownloadName);
  emscripten::class_<CPageReceiver>("Receiver")
      .constructor<int, int, double>()
      .function("request", &CPageReceiver::Request)
      .function("feed", &CPageReceiver::Feed)
      .function("poll", &CPageReceiver::Poll)
      .function("sendFailed", &CPageReceiver::SendFailed)
      .function("progress", &CPageReceiver::Progress)
      .function("received", &CPageReceiver::Received)
      .function("dump", &CPageReceiver::Dump)
      .function("message", &CPageReceiver::Message);
}
