#pragma once
// What the end-to-end runs of hidden windows and items share: the access word of the developer
// settings that ship in the program folder and the script lines that open the developer mode with
// it; the marker line that says where the lines of interest begin is in e2e_support.h.
#include <string>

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

}  // namespace varno::e2e
