#include "platform/ini/preferences.h"

#include <algorithm>
#include <cstdio>

namespace platform::ini {
namespace {

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string SettlePreferencesPath(std::string_view builtInName, const EnvironmentLookup& environment,
                                  const std::string& settingsFolder) {
  std::string name(builtInName);
  if (environment) {
    const std::string found = environment(builtInName);
    std::string_view value = TrimBlanks(found);
    // A value of blanks only would name the settings folder itself: keep the built-in name.
    if (!value.empty()) name = std::string(value);
  }
  if (name.find_first_of("\\/") != std::string::npos) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
  }
  if (settingsFolder.empty()) return name;
  if (settingsFolder.back() == '/') return settingsFolder + name;
  return settingsFolder + "/" + name;
}

PreferencesFile::PreferencesFile(std::string builtInName, EnvironmentLookup environment,
                                 std::function<std::string()> settingsFolder)
    : builtInName_(std::move(builtInName)),
      environment_(std::move(environment)),
      settingsFolder_(std::move(settingsFolder)),
      report_([](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); }) {}

PreferencesFile::PreferencesFile(std::string builtInName, EnvironmentLookup environment, std::string settingsFolder)
    : PreferencesFile(std::move(builtInName), std::move(environment),
                      std::function<std::string()>([folder = std::move(settingsFolder)] { return folder; })) {}

const std::string& PreferencesFile::IniFileName() {
  if (!settled_) {
    iniFileName_ =
        SettlePreferencesPath(builtInName_, environment_, settingsFolder_ ? settingsFolder_() : std::string());
    settled_ = true;
  }
  return iniFileName_;
}

// A preferences file that cannot be read is told once per reason, not at every value read from it.
ProfileFile PreferencesFile::File() {
  return ProfileFile(IniFileName(), [this](const std::string& message) {
    if (std::find(told_.begin(), told_.end(), message) != told_.end()) return;
    told_.push_back(message);
    if (report_) report_("The preferences file was not read: " + message);
  });
}

std::optional<std::string> PreferencesFile::Read(std::string_view section, std::string_view key) {
  return File().Read(section, key);
}

bool PreferencesFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  return File().Write(section, key, value);
}

int PreferencesFile::ReadIniValue(std::string_view section, std::string_view key, std::string& out) {
  return File().ReadIniValue(section, key, out);
}

bool PreferencesFile::WriteKeys(std::string_view section, std::span<const ProfileFile::KeyValue> keys) {
  return File().WriteKeys(section, keys);
}

int PreferencesFile::WriteIniValue(std::string_view section, std::string_view key, std::string_view value) {
  return File().WriteIniValue(section, key, value);
}

int PreferencesFile::ReadIniValueFreshName(std::string_view section, std::string_view key, std::string& out) {
  settled_ = false;
  return ReadIniValue(section, key, out);
}

}  // namespace platform::ini
