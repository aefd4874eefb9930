/*
 * Sets up a Mirest program on scripted services and runs its start-up, with the first-run marker
 * kept in the program folder. The services refer back to members of the test object, so that
 * object must stay in place while the program lives. Preferences are read and written as raw
 * bytes, which keeps CR LF line ends intact.
 */
#include "support/test_mirest.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <strings.h>

#include "shell/tax_year.h"

namespace varno::testing {

namespace fs = std::filesystem;

TestMirest::TestMirest() : launcher_(true) {
  ProgramServices services;
  services.dialogs = &dialogs_;
  services.clock = &clock_;
  services.launcher = &launcher_;
  services.programFolder = programFolder_.Str();
  std::string settings = settingsFolder_.Str();
  services.settingsFolder = [settings] { return settings; };
  services.environment = [this](std::string_view name) {
    for (auto& [k, v] : environment_) {
      if (k.size() == name.size() && strncasecmp(k.c_str(), std::string(name).c_str(), k.size()) == 0) return v;
    }
    return std::string();
  };
  // Read through `this` at each call, so a test can set the flag after construction.
  services.anotherCopyRunning = [this] { return anotherCopyRunning; };
  services.idle = [this](double seconds) { clock_.Advance(seconds); };
  program_ = std::make_unique<Mirest>(std::move(services));
  for (const std::string& name : {program_->edition().preparerTemplate, program_->edition().billingTemplate}) {
    programFolder_.Write(name, "1\r\n1\r\n1\r\n1\r\n");
  }
}

TestMirest::~TestMirest() { program_.reset(); }

void TestMirest::Start(bool firstRun) {
  const std::string marker = "VARNO" + TwoDigitYear() + ".int";
  if (firstRun) {
    std::error_code ec;
    // Removing a marker that does not exist is no error, so a first run can start from either
    // state.
    fs::remove(programFolder_.Path() / marker, ec);
  } else if (!fs::exists(programFolder_.Path() / marker)) {
    programFolder_.Write(marker, "\"Hello World " + YearText() + "\"\r\n");
  }
  program_->Main();
}

std::string TestMirest::PreferencesPath() const {
  return (settingsFolder_.Path() / program_->edition().preferencesFileName).string();
}

std::string TestMirest::PreferencesText() const {
  // A missing file reads as an empty string.
  std::ifstream in(PreferencesPath(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void TestMirest::WritePreferences(const std::string& text) const {
  // Opening truncates the file, so the new text replaces earlier preferences entirely.
  std::ofstream out(PreferencesPath(), std::ios::binary);
  out << text;
}

}  // namespace varno::testing
