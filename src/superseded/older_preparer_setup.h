#pragma once
// The preparer's setup in its older arrangement: the details under the older key set (one box for
// city, state and ZIP code) and the two default letters as plain-text letter files of one quoted
// item each. The live preferences and letter templates use the same section and file names in a
// newer layout, so the older setup lives in a folder of its own beside the preferences file and is
// never written over them.
#include <cstdint>
#include <string>

namespace varno {
class Program;
}

namespace varno::superseded {

// The folder of the older setup: "older-setup" in the settings folder.
std::string OlderSetupFolder(Program& program);
// The older setup's preferences file in that folder (the edition's preferences file name).
std::string OlderSetupFile(Program& program);

// Writes the preparer window's details under the older keys and the two letters' plain texts (the
// plain-text letter windows' boxes) into the older letter files; a failed letter file is said.
void SaveOlderPreparerSetup(Program& program);
// Reads the older keys back into the preparer window (an absent key leaves its box), the "DO NOT
// ROTATE PRINT" key's presence into the Preferences menu's check mark, and each letter file's one
// text into its letter box (empty when the file cannot be read, after saying why).
void LoadOlderPreparerSetup(Program& program);

// The individual edition's loader of the older keys, read from the live preferences file through
// the reader that settles its name anew; an absent key leaves its box.
void LoadOlderPreparerSettings(Program& program);

// The recent-file list filled slot by slot in turn (the newest path is not moved to the top). The
// slot lives for the run; the slot's key goes into the older setup's file.
class RecentFilesInTurn {
 public:
  void AddRecentFileInTurn(Program& program, const std::string& path);
  std::int16_t RecentFileSlot() const { return slot_; }

 private:
  std::int16_t slot_ = 0;
};

}  // namespace varno::superseded
