// Keeps the MIDI drivers' own console messages off the user's terminal.
#pragma once

// Once per process, before the first RtMidi object. The reasons that matter reach us through
// RtMidi's errors; the libraries' chatter about a missing sequencer or server does not.
void QuietMidiDrivers();
