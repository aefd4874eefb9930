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

 private:
  ProfileFile File();

  std::string builtInName_;
  EnvironmentLookup environment_;
  std::function<std::string()> settingsFolder_;
  std::string iniFileName_;
  bool settled_ = false;
  ProfileFile::Report report_;
  std::vector<std::string> told_;
};

}  // namespace platform::ini
