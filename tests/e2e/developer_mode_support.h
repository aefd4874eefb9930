#pragma once
// What the end-to-end runs of hidden windows and items share: the access word of the developer
// settings that ship in the program folder, the script lines that open the developer mode with it,
// and a marker line that says where the lines of interest begin.
#include <cstddef>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "shell/developer_settings.h"

namespace varno::e2e {

inline std::string ShippedAccessWord() {
  return ReadDeveloperSettings(std::string(VARNO_SOURCE_DIR) + "/data/").accessWord;
}

// Page 1's developer prompt opened and answered with the shipped word.
inline std::string OpenDeveloperModeScript() {
  return "dblclick frmPage1.FrmForm1Page1\nanswer " + ShippedAccessWord() + "\n";
}

// "--" is no command: the front end answers it with an error, which the lines of interest follow.
inline constexpr char kMarkerCommand[] = "--\n";
inline constexpr char kMarkerAnswer[] = "error: unknown command '--' (help lists the commands)";

// The printed lines after the marker's answer; none when the marker was not answered.
inline std::vector<std::string> LinesAfterMarker(const ProgramRun& run) {
  const std::vector<std::string> lines = run.Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == kMarkerAnswer) return {lines.begin() + static_cast<long>(i) + 1, lines.end()};
  }
  return {};
}

}  // namespace varno::e2e
