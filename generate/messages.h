// The texts the generation command shows, exactly as users know them.
#pragma once

#include <string>

#include "generate/safe_writer.h"

inline constexpr char kMsgFieldsEmpty[] =
    "You need to enter the name of the SysEx file to read, and the name for the script file, "
    "before I can generate anything ;-)";
inline constexpr char kMsgCannotCreate[] =
    "Doh ! I could not create script file, please check the file name is valid.";
inline constexpr char kMsgFolderMissing[] =
    "Doh ! I could not create script file, its folder does not exist.";
inline constexpr char kMsgReadOnly[] =
    "Doh ! I could not write the script file, it is on a read-only disk. Any old script file is "
    "left as it was.";
inline constexpr char kMsgWriteFailed[] =
    "Doh ! I could not write the whole script file, is the disk full ? Any old script file is "
    "left as it was.";
inline constexpr char kMsgFolderNotWritable[] =
    "Doh ! I could not write the script file, its folder cannot be written to. Any old script "
    "file is left as it was.";
inline constexpr char kMsgTargetUnreadable[] =
    "Doh ! I could not read the details of the existing script file, so I left it as it was.";
inline constexpr char kMsgNotDurable[] =
    "Doh ! I wrote the new script file, but could not make sure that it is safely on the disk: it "
    "may be lost if the power fails.";
inline constexpr char kMsgLinkRefused[] =
    "Doh ! I did not write the script file: its name is a link that another user left in a shared "
    "folder, so the file it points to is left as it was.";
inline constexpr char kMsgSameFile[] =
    "Doh ! I will not write the script file over the SysEx file it is made from: that would "
    "destroy the dump. Please choose another name for the script file.";
inline constexpr char kMsgSuccess[] = "Successfully generated patch name script";

// "Doh ! I could not parse that SysEx file because <reason>."
std::string ParseFailedMessage(const std::string& reason);

// What was written, for the words of its failure: a patch-name file in the dialog's words, or a
// dump that receive saves, named by its path.
enum class WrittenFile { PatchNames, Dump };

// The one place a write outcome becomes its message: the warning for a failed write of `path`
// ("-" for standard output), empty for Written.
std::string WriteOutcomeMessage(WriteOutcome outcome, WrittenFile what = WrittenFile::PatchNames,
                                const std::string& path = {});

// Where the remembered paths live in the profile.
inline constexpr char kProfileSection[] = "quillmru";
inline constexpr char kProfileScriptKey[] = "script";
inline constexpr char kProfileSysExKey[] = "sysex";
