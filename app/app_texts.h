// Every text the dialogs show, exactly as users know them.
#pragma once

inline constexpr char kAppName[] = "Quillmoth";
inline constexpr char kAboutMenuText[] = "&About Quillmoth...";  // string 101
inline constexpr char kHelpFailed[] = "Failed to launch help.";

inline constexpr char kMainCaption[] = "Quillmoth for Cubase/Sonar";
inline constexpr char kCubaseLabel[] = "&Cubase";
inline constexpr char kSonarLabel[] = "&Sonar";
inline constexpr char kMoreLabel[] = "&More...";
inline constexpr char kAboutLabel[] = "&About";
inline constexpr char kExitLabel[] = "E&xit";
inline constexpr char kBrowseLabel[] = "...";
// What a screen reader says for the two "..." buttons.
inline constexpr char kBrowseSysExName[] = "Choose the SysEx file";
inline constexpr char kBrowseScriptName[] = "Choose where the patch-name file goes";
inline constexpr char kStep1Label[] =
    "Step 1 - Enter or choose the name of a SysEx file containing MS2000 Patches";
inline constexpr char kStep2Label[] = "Step 2 - Enter or choose the name for the Patch Name Script";
inline constexpr char kStep3Label[] = "Step 3 - Generate Patch Name Script";

// The choosers' titles: on Windows none, so that the system gives its own ("Open", "Save As" in
// the user's language); GTK has no default of its own, so its file choosers' usual words.
#ifdef __WXMSW__
inline constexpr char kOpenChooserTitle[] = "";
inline constexpr char kSaveChooserTitle[] = "";
#else
inline constexpr char kOpenChooserTitle[] = "Open File";
inline constexpr char kSaveChooserTitle[] = "Save File";
#endif

// The script chooser's other filters are the formats' own (ScriptWildcard(), chooser_paths.h).
#ifdef __WXMSW__
// Windows matches case-blind; the first pattern gives the default extension, ".SYX".
inline constexpr char kSysExWildcard[] =
    "SysEx Files (*.syx)|*.SYX|MIDI Files (*.mid;*.prg)|*.mid;*.prg|All Files (*.*)|*.*";
inline constexpr char kAllFilesWildcard[] = "All Files (*.*)|*.*";
#else
// Dumps saved on Windows often carry an upper-case extension, and GTK matches case exactly.
inline constexpr char kSysExWildcard[] =
    "SysEx Files (*.syx)|*.syx;*.SYX|"
    "MIDI Files (*.mid;*.prg)|*.mid;*.MID;*.prg;*.PRG|All Files (*.*)|*";
inline constexpr char kAllFilesWildcard[] = "All Files (*.*)|*";
#endif

// The receive window.
inline constexpr char kNoMidiInThisBuild[] = "This build of Quillmoth cannot receive over MIDI.";
inline constexpr char kReceiveCaption[] = "Receive from the synth";
inline constexpr char kMidiInputLabel[] = "MIDI &input:";
inline constexpr char kMidiOutputLabel[] = "MIDI &output:";
inline constexpr char kChannelLabel[] = "Global MIDI &channel:";
inline constexpr char kKindLabel[] = "&Dump:";
inline constexpr char kReceiveLabel[] = "&Receive";
inline constexpr char kCancelLabel[] = "Cancel";
inline constexpr char kReceiveHint[] =
    "Choose the ports the synth is connected to and its global MIDI channel, then press Receive.";
inline constexpr char kReceiveAsked[] = "Asked the synth for its dump, waiting for the answer.";
inline constexpr char kReceiveNotSaved[] = "The dump was received but not saved.";
inline constexpr char kSaveDumpPrompt[] = "Save the dump";

// Asked when the save chooser's name gains its filter's extension and names an existing file.
inline constexpr char kReplaceQuestion[] =
    "A file named \"%s\" already exists. Do you want to replace it?";
inline constexpr char kAboutCaption[] = "About";
// The original dialog's words: its "Version 1.1" is not the program's version (--version).
inline constexpr char kAboutTitle[] =
    "Quillmoth Version 1.1\n For Steinberg Cubase / Cakewalk Sonar";
inline constexpr char kAboutNotice[] = "(C) 2026 the Quillmoth team, MIT licence";
inline constexpr char kAboutContact[] = "Feedback: the Quillmoth team";
inline constexpr char kOkLabel[] = "OK";
