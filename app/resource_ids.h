// Numbers of the dialogs, strings, icon, controls and the system-menu command.
#pragma once

// Templates double as window ids, so the help handler can tell which dialog asked.
inline constexpr int kAboutTemplate = 100;
inline constexpr int kMainTemplate = 102;

inline constexpr int kIdBrowseSysEx = 1000;
inline constexpr int kIdBrowseScript = 1002;
inline constexpr int kIdSysExPath = 1003;
inline constexpr int kIdScriptPath = 1004;
inline constexpr int kIdExit = 1005;
inline constexpr int kIdAbout = 1006;
inline constexpr int kIdCubase = 1007;
inline constexpr int kIdSonar = 1008;
// Beside the template's controls: the More button.
inline constexpr int kIdMore = 1009;

// The system-menu command of the About entry; Windows keeps the low four bits for itself.
inline constexpr unsigned IDM_ABOUTBOX = 0x10;

// Help topics are numbered 0x20000 plus the template of the dialog they describe.
inline constexpr int kHelpContextBase = 0x20000;
