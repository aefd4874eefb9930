#pragma once
// A temporary folder and environment changes undone at the end of a test.
#include <string>

#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace ostest {

class TempFolder : public testsupport::TempFolder {
 public:
  TempFolder() : testsupport::TempFolder("varno-os") {}
};

using testsupport::ScopedEnv;

inline std::string ReadText(const std::string& path) { return testsupport::ReadBytes(path); }

}  // namespace ostest
