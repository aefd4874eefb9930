#pragma once
// The program and settings folders, and the path texts the program stores.
#include <string>
#include <string_view>

namespace platform::os {

// The folder of the running executable (no trailing "/").
std::string ProgramFolder();

// The user's settings folder, where the preferences file and the lock file live:
// $XDG_CONFIG_HOME/varno, by default ~/.config/varno. Created when missing.
std::string SettingsFolder();

// The user's documents folder, where returns go unless the person chose another folder: the
// XDG_DOCUMENTS_DIR line of the user-dirs file ($XDG_CONFIG_HOME/user-dirs.dirs, by default
// ~/.config/user-dirs.dirs), else ~/Documents. Created when missing.
std::string DocumentsFolder();

// The documents folder that a user-dirs file's text names ("" when it names none): the last
// XDG_DOCUMENTS_DIR="$HOME/..." or ="/..." line, with $HOME replaced by `home`.
std::string DocumentsFolderIn(std::string_view userDirsText, std::string_view home);

// A stored path text with "\" separators as a path of this system ("\" becomes "/").
std::string NativePath(std::string_view text);

// folder + separator + name, the separator added only when the folder does not end in one and a
// leading separator of the name dropped; "\" and "/" are both accepted. The result uses "/".
std::string JoinPath(std::string_view folder, std::string_view name);

// True when the file can be opened for reading (a folder is not a file). Accepts "\" separators.
bool FileExists(std::string_view path);

}  // namespace platform::os
