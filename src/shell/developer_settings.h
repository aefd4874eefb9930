#pragma once
// The hidden developer mode of page 1 (the double-click on the "FORM 1" box, and on "FORM 2" in
// the individual edition): the access word asked for there. The word belongs to the installation,
// not to the program text: it is read from a settings file in the program folder, and it is never
// shown, logged, or written into a return or the preferences file.
#include <string>
#include <string_view>

namespace varno {

// The settings file in the program folder, and where the word stands in it.
inline constexpr char kDeveloperSettingsFile[] = "developer.ini";
inline constexpr char kDeveloperSection[] = "DEVELOPER";
inline constexpr char kAccessWordKey[] = "ACCESSWORD";

struct DeveloperSettings {
  // Empty when no word is set: the developer mode then cannot be opened.
  std::string accessWord;

  // The answer equals the access word, without regard to case. An empty word accepts nothing, so
  // a missing setting never opens the mode on an empty answer or a Cancel.
  bool Accepts(std::string_view answer) const;
};

// The settings of the program folder's settings file; a missing file, section or key leaves the
// word empty. `programFolderSlash` ends with a separator.
DeveloperSettings ReadDeveloperSettings(const std::string& programFolderSlash);

}  // namespace varno
