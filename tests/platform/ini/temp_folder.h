/*
 * Lets tests plant exact bytes and count what a folder holds, on top of the shared support
 * helpers.
 */
#pragma once
// The temporary folder and the file helpers of the profile tests.
#include <filesystem>
#include <fstream>
#include <string>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace initest {

class TempFolder : public testsupport::TempFolder {
 public:
  TempFolder() : testsupport::TempFolder("varno-ini") {}
};

using testsupport::FileSizeLimit;
using testsupport::ReadBytes;

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  // Binary mode keeps line ends exactly as given; trunc drops old content.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline size_t EntryCount(const std::string& folder) {
  size_t count = 0;
  // Looks at the top level only.
  for (auto it = std::filesystem::directory_iterator(folder); it != std::filesystem::directory_iterator(); ++it) {
    ++count;
  }
  return count;
}

}  // namespace initest
