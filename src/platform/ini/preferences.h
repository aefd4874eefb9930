#pragma once
// The preferences file: its name settled once per run, its values read and written through the
// profile functions.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini/profile.h"

namespace platform::ini {

// Looks up an environment variable; "" when it is not set.
using EnvironmentLookup = std::function<std::string(std::string_view name)>;

// The path of the preferences file. An environment variable named like the built-in name (the
// lookup compares names without regard to case) whose value is not blank gives the name, trimmed
// of blanks and kept in its letter case; otherwise the built-in name is used. A bare name is the
// file of that name in the settings folder; a name with a folder ("\" or "/") names that file.
std::string SettlePreferencesPath(std::string_view builtInName, const EnvironmentLookup& environment,
                                  const std::string& settingsFolder);

class PreferencesFile {
 public:
  // builtInName: "VARNOQAX.INI" (corporate) or "VARNO97I.INI" (individual). The settings folder is
  // asked for only when the name is settled.
  PreferencesFile(std::string builtInName, EnvironmentLookup environment, std::function<std::string()> settingsFolder);
  PreferencesFile(std::string builtInName, EnvironmentLookup environment, std::string settingsFolder);

  // The file's path, settled at the first call (or first read or write) and then kept.
  const std::string& IniFileName();

  std::optional<std::string> Read(std::string_view section, std::string_view key);
  bool Write(std::string_view section, std::string_view key, std::string_view value);
  bool WriteKeys(std::string_view section, std::span<const ProfileFile::KeyValue> keys);
  int ReadIniValue(std::string_view section, std::string_view key, std::string& out);
  int WriteIniValue(std::string_view section, std::string_view key, std::string_view value);
  // ReadIniValue that settles the name anew first; later calls keep the new name.
  int ReadIniValueFreshName(std::string_view section, std::string_view key, std::string& out);

  // Where a file that was not read is told (once per reason); standard error unless set.
  void SetReport(ProfileFile::Report report) { report_ = std::move(report); }
  // Where a write that failed is told: once per run, the first failure; nothing unless set. A
  // failure while an error is on its way out (a hold ended by it) is told at the next write.
  void SetWriteReport(ProfileFile::WriteReport report) { writeReport_ = std::move(report); }

  // While a hold lasts, writes change a copy of the file kept in memory and reads read that copy;
  // the file is written once, when the last hold ends (a batch puts hundreds of returns first in
  // the recent files one after the other). A hold ends with its scope, also when an error leaves
  // it; End() ends it earlier and tells whether the file was written.
  class Hold {
   public:
    explicit Hold(PreferencesFile& file) : file_(&file) { ++file_->holds_; }
    ~Hold() { End(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    bool End();

   private:
    PreferencesFile* file_;
  };

 private:
  ProfileFile File();
  // The copy a hold writes into, read from the file at the first write; absent when the file
  // could not be read.
  std::string* HeldCopy();
  bool WriteHeldCopy();
  void TellWriteFailure(const WriteFailure& failure);

  std::string builtInName_;
  EnvironmentLookup environment_;
  std::function<std::string()> settingsFolder_;
  std::string iniFileName_;
  bool settled_ = false;
  ProfileFile::Report report_;
  std::vector<std::string> told_;
  ProfileFile::WriteReport writeReport_;
  bool writeFailureTold_ = false;
  std::optional<WriteFailure> untoldWriteFailure_;
  int holds_ = 0;
  std::optional<std::string> held_;  // the held copy once a write has read it
  bool heldChanged_ = false;
};

}  // namespace platform::ini
