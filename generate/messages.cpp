// The texts that are made from parts.
#include "generate/messages.h"

std::string ParseFailedMessage(const std::string& reason) {
  return "Doh ! I could not parse that SysEx file because " + reason + ".";
}

std::string WriteOutcomeMessage(WriteOutcome outcome, WrittenFile what, const std::string& path) {
  const bool dump = what == WrittenFile::Dump;
  switch (outcome) {
    case WriteOutcome::Written:
      return {};
    case WriteOutcome::CannotCreate:
      return dump ? "could not create " + path + ": check that its folder exists and is writable"
                  : kMsgCannotCreate;
    case WriteOutcome::FolderMissing:
      return dump ? "could not create " + path + ": its folder does not exist" : kMsgFolderMissing;
    case WriteOutcome::ReadOnly:
      return dump ? "could not write " + path +
                        ": it is on a read-only disk. Any old file is left as it was."
                  : kMsgReadOnly;
    case WriteOutcome::WriteFailed:
      if (!dump) return kMsgWriteFailed;
      return path == "-" ? "could not write the dump to standard output"
                         : "could not write the whole of " + path +
                               ": is the disk full ? Any old file is left as it was.";
    case WriteOutcome::FolderNotWritable:
      return dump ? "could not write " + path +
                        ": its folder cannot be written to. Any old file is left as it was."
                  : kMsgFolderNotWritable;
    case WriteOutcome::TargetUnreadable:
      return dump ? "could not read the details of the existing " + path +
                        ", so it is left as it was"
                  : kMsgTargetUnreadable;
    case WriteOutcome::NotDurable:
      return dump ? "wrote " + path +
                        ", but could not make sure that it is safely on the disk: it may be lost "
                        "if the power fails"
                  : kMsgNotDurable;
    case WriteOutcome::LinkRefused:
      return dump ? "did not write " + path +
                        ": it is a link that another user left in a shared folder, so the file it "
                        "points to is left as it was"
                  : kMsgLinkRefused;
  }
  return {};
}
