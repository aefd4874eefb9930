#pragma once
// Runs a built program with a command script on its standard input, from a program folder and with
// a settings folder of its own, and returns what it printed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/edition.h"
#include "shell/tax_year.h"
#include "support/test_program.h"

namespace varno::e2e {

// The page count pdfinfo reports ("Pages:" and the number); -1 when it reports none.
inline int PageCount(const std::string& info) {
  const size_t at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  return std::atoi(info.c_str() + at + 6);
}

struct ProgramRun {
  std::string output;
  int exitCode = -1;
  // The folder the program ran from; it is removed with the last copy of the run.
  std::shared_ptr<testing::TempFolder> programFolder;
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

// Every command of a script must be taken: a line the front end printed as a refusal ("error: "),
// other than the marker's answer and the refusals the test expects, fails the test.
inline void ExpectOnlyExpectedRefusals(const ProgramRun& run, const std::vector<std::string>& expected) {
  for (const std::string& line : run.Lines()) {
    if (line.rfind("error: ", 0) != 0 || line == kMarkerAnswer) continue;
    if (std::find(expected.begin(), expected.end(), line) != expected.end()) continue;
    ADD_FAILURE() << "the script's command was refused: " << line << "\n" << run.output;
  }
}

// A fresh program folder: a copy of the built program and the data files that the build puts
// beside it. A copy, not a link: the program finds its folder through the path of its own
// executable, which for a link is the build's folder.
inline std::shared_ptr<testing::TempFolder> MakeProgramFolder(const std::string& program) {
  namespace fs = std::filesystem;
  auto folder = std::make_shared<testing::TempFolder>();
  fs::copy_file(fs::path(VARNO_BIN_DIR) / program, folder->Path() / program);
  const fs::path data = fs::path(VARNO_SOURCE_DIR) / "data";
  if (fs::is_directory(data)) fs::copy(data, folder->Path(), fs::copy_options::recursive);
  return folder;
}

// The first-run markers of both editions in the run's settings folder, so the run neither carries
// last year's settings over nor opens the what's-new notes.
inline void WriteFirstRunMarker(const std::filesystem::path& settings) {
  for (const Edition* edition : {&Edition::Corporate(), &Edition::Individual()}) {
    const std::filesystem::path folder = settings / "varno" / edition->markerFolder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / ("VARNO" + TwoDigitYear() + ".int"), std::ios::binary)
        << "\"Hello World " + YearText() + "\"\r\n";
  }
}

// Runs `program` on `script` with the settings folder as it is, first-run markers or none; a
// command of the script that the front end refuses fails the test, unless its refusal line is one
// of `expectedRefusals`.
inline ProgramRun RunProgramOnSettings(const std::string& program, const std::string& script,
                                       const std::filesystem::path& settings, const std::filesystem::path& work,
                                       const std::vector<std::string>& expectedRefusals = {}) {
  ProgramRun run;
  run.programFolder = MakeProgramFolder(program);
  const std::filesystem::path scriptFile = work / "script.txt";
  const std::filesystem::path outFile = work / "out.txt";
  std::ofstream(scriptFile, std::ios::binary) << script;
  const std::string command = "cd '" + work.string() + "' && HOME='" + (work / "home").string() +
                              "' XDG_CONFIG_HOME='" + settings.string() + "' timeout 60 '" +
                              (run.programFolder->Path() / program).string() + "' --text < '" + scriptFile.string() +
                              "' > '" + outFile.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(outFile, std::ios::binary);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  ExpectOnlyExpectedRefusals(run, expectedRefusals);
  return run;
}

// Runs `program` on `script` after its first run of the year (RunProgramOnSettings).
inline ProgramRun RunProgram(const std::string& program, const std::string& script,
                             const std::filesystem::path& settings, const std::filesystem::path& work,
                             const std::vector<std::string>& expectedRefusals = {}) {
  WriteFirstRunMarker(settings);
  return RunProgramOnSettings(program, script, settings, work, expectedRefusals);
}

}  // namespace varno::e2e
