#include "platform/ini/preferences.h"

#include <algorithm>
#include <cstdio>
#include <exception>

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
  return ProfileFile(
      IniFileName(),
      [this](const std::string& message) {
        if (std::find(told_.begin(), told_.end(), message) != told_.end()) return;
        told_.push_back(message);
        if (report_) report_("The preferences file was not read: " + message);
      },
      [this](const WriteFailure& failure) { TellWriteFailure(failure); });
}

// Settings that could not be saved are told once per run: every later write would fail the same
// way. While an error is on its way out, the message waits for the next write.
void PreferencesFile::TellWriteFailure(const WriteFailure& failure) {
  if (writeFailureTold_) return;
  if (std::uncaught_exceptions() > 0) {
    if (!untoldWriteFailure_) untoldWriteFailure_ = failure;
    return;
  }
  writeFailureTold_ = true;
  // The failure may be the one that waited: it is told before its place is emptied.
  if (writeReport_) writeReport_(failure);
  untoldWriteFailure_.reset();
}

std::optional<std::string> PreferencesFile::Read(std::string_view section, std::string_view key) {
  if (held_) return ReadProfileValue(*held_, section, key);
  return File().Read(section, key);
}

bool PreferencesFile::Write(std::string_view section, std::string_view key, std::string_view value) {
  const ProfileFile::KeyValue one{std::string(key), std::string(value)};
  return WriteKeys(section, std::span<const ProfileFile::KeyValue>(&one, 1));
}

int PreferencesFile::ReadIniValue(std::string_view section, std::string_view key, std::string& out) {
  const std::optional<std::string> value = Read(section, key);
  out = value.value_or("");
  return IniValueLength(value);
}

bool PreferencesFile::WriteKeys(std::string_view section, std::span<const ProfileFile::KeyValue> keys) {
  if (untoldWriteFailure_) TellWriteFailure(*untoldWriteFailure_);
  if (holds_ == 0) return File().WriteKeys(section, keys);
  std::string* copy = HeldCopy();
  if (copy == nullptr) return false;
  std::optional<std::string> changed = ProfileWithKeys(*copy, section, keys);
  if (!changed) return false;
  *copy = std::move(*changed);
  heldChanged_ = true;
  return true;
}

int PreferencesFile::WriteIniValue(std::string_view section, std::string_view key, std::string_view value) {
  return Write(section, key, value) ? 1 : 0;
}

std::string* PreferencesFile::HeldCopy() {
  if (!held_) held_ = File().Content();
  return held_ ? &*held_ : nullptr;
}

// The held copy goes to the file when it changed; the hold's state is gone either way.
bool PreferencesFile::WriteHeldCopy() {
  const bool written = !heldChanged_ || File().ReplaceContent(*held_);
  held_.reset();
  heldChanged_ = false;
  return written;
}

bool PreferencesFile::Hold::End() {
  if (file_ == nullptr) return true;
  PreferencesFile& file = *file_;
  file_ = nullptr;
  if (--file.holds_ > 0) return true;
  if (file.untoldWriteFailure_) file.TellWriteFailure(*file.untoldWriteFailure_);
  return file.WriteHeldCopy();
}

int PreferencesFile::ReadIniValueFreshName(std::string_view section, std::string_view key, std::string& out) {
  settled_ = false;
  return ReadIniValue(section, key, out);
}

}  // namespace platform::ini
