#pragma once
// Runs a built program with a command script on its standard input, in a settings folder of its
// own, and returns what it printed.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_program.h"

namespace varno::e2e {

struct ProgramRun {
  std::string output;
  int exitCode = -1;
  // The printed lines, without their line ends.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  bool HasLine(const std::string& wanted) const {
    for (const std::string& line : Lines()) {
      if (line == wanted) return true;
    }
    return false;
  }
};

// The program folder is the build's bin folder; its first-run marker is made to exist so the
// run does not open the what's-new notes.
inline ProgramRun RunProgram(const std::string& program, const std::string& script, const std::filesystem::path& settings,
                      const std::filesystem::path& work) {
  namespace fs = std::filesystem;
  fs::path bin = VARNO_BIN_DIR;
  fs::path marker = bin / "VARNO25.int";
  if (!fs::exists(marker)) {
    std::ofstream(marker, std::ios::binary) << "\"Hello World 2025\"\r\n";
  }
  fs::path scriptFile = work / "script.txt";
  fs::path outFile = work / "out.txt";
  std::ofstream(scriptFile, std::ios::binary) << script;
  std::string command = "cd '" + work.string() + "' && XDG_CONFIG_HOME='" + settings.string() + "' timeout 60 '" +
                        (bin / program).string() + "' < '" + scriptFile.string() + "' > '" + outFile.string() +
                        "' 2>&1";
  ProgramRun run;
  int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(outFile, std::ios::binary);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace varno::e2e
