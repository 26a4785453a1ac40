// Silences libasound and libjack, when RtMidi was built with them.
#include "midi/quiet_drivers.h"

#ifdef QUILLMOTH_QUIET_ALSA
#include <alsa/asoundlib.h>
#endif
#ifdef QUILLMOTH_QUIET_JACK
#include <jack/jack.h>
#endif

namespace {

#ifdef QUILLMOTH_QUIET_ALSA
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif
#ifdef QUILLMOTH_QUIET_JACK
void IgnoreJackMessage(const char*) {}
#endif

}  // namespace

void QuietMidiDrivers() {
#ifdef QUILLMOTH_QUIET_ALSA
  snd_lib_error_set_handler(IgnoreAlsaMessage);
#endif
#ifdef QUILLMOTH_QUIET_JACK
  jack_set_error_function(IgnoreJackMessage);
  jack_set_info_function(IgnoreJackMessage);
#endif
}
