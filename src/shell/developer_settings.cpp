/*
 * Reads the access word from the settings file and compares answers in upper case, so "Abc"
 * matches "ABC"; the empty-word test comes first because two empty strings would compare equal.
 */
#include "shell/developer_settings.h"

#include <optional>

#include "platform/basic/runtime.h"
#include "platform/ini/profile.h"

namespace varno {

bool DeveloperSettings::Accepts(std::string_view answer) const {
  if (accessWord.empty()) return false;
  return platform::vb::UCase(answer) == platform::vb::UCase(accessWord);
}

DeveloperSettings ReadDeveloperSettings(const std::string& programFolderSlash) {
  DeveloperSettings settings;
  const platform::ini::ProfileFile file(programFolderSlash + kDeveloperSettingsFile);
  if (std::optional<std::string> word = file.Read(kDeveloperSection, kAccessWordKey)) settings.accessWord = *word;
  return settings;
}

}  // namespace varno
