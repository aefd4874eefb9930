/*
 * Builds an edition's program on test services and lets a test run its start-up without a real
 * desktop. The constructor hands the program pointers to members and callbacks into this object,
 * so later changes a test makes to the environment or flags are seen by the running program. Start
 * settles the first-run marker before it calls Main, and the preferences methods work on the file
 * in the settings folder.
 */
#include "support/test_edition.h"

#include <strings.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "editions/mirest.h"
#include "editions/taborn.h"
#include "shell/tax_year.h"

namespace varno::testing {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "varno-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer.
  char* made = mkdtemp(pattern.data());
  path_ = made != nullptr ? fs::path(made) : fs::temp_directory_path() / "varno-test-fallback";
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, which a destructor must not do.
  fs::remove_all(path_, ec);
}

fs::path TempFolder::Write(const std::string& name, const std::string& bytes) const {
  fs::path p = path_ / name;
  // Lets `name` contain subfolders, as in "a/b.txt".
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
  return p;
}

template <class Edition>
TestEdition<Edition>::TestEdition(std::shared_ptr<TempFolder> settingsFolder)
    : settingsFolder_(settingsFolder ? std::move(settingsFolder) : std::make_shared<TempFolder>()), launcher_(true) {
  ProgramServices services;
  services.dialogs = &dialogs_;
  services.clock = &clock_;
  services.launcher = &launcher_;
  services.programFolder = programFolder_.Str();
  std::string settings = settingsFolder_->Str();
  services.settingsFolder = [settings] { return settings; };
  std::string documents = documentsFolder_.Str();
  services.documentsFolder = [documents] { return documents; };
  services.environment = [this](std::string_view name) {
    for (auto& [k, v] : environment_) {
      // Equal lengths come first, so "Path" matches "PATH" but not "PATHEXT". An unset name yields
      // the same empty string as an empty value.
      if (k.size() == name.size() && strncasecmp(k.c_str(), std::string(name).c_str(), k.size()) == 0) return v;
    }
    return std::string();
  };
  services.anotherCopyRunning = [this] { return anotherCopyRunning; };
  // Idle time moves the manual clock forward instead of sleeping.
  services.idle = [this](double seconds) { clock_.Advance(seconds); };
  program_ = std::make_unique<Edition>(std::move(services));
  // The template names come from the edition, so the program must exist before these files can be
  // written.
  for (const std::string& name : {program_->edition().preparerTemplate, program_->edition().billingTemplate}) {
    programFolder_.Write(name, "1\r\n1\r\n1\r\n1\r\n");
  }
}

template <class Edition>
TestEdition<Edition>::~TestEdition() {
  // The program goes first, while the services it points to are still alive.
  program_.reset();
}

template <class Edition>
void TestEdition<Edition>::Start(bool firstRun) {
  const fs::path marker = program_->FirstRunMarkerPath("VARNO" + TwoDigitYear() + ".int");
  if (firstRun) {
    std::error_code ec;
    fs::remove(marker, ec);
  } else if (!fs::exists(marker)) {
    // Write joins its name to the settings folder, so the marker's full path is made relative to
    // it.
    settingsFolder_->Write(fs::relative(marker, settingsFolder_->Path()).string(),
                           "\"Hello World " + YearText() + "\"\r\n");
  }
  program_->Main();
}

template <class Edition>
std::string TestEdition<Edition>::PreferencesPath() const {
  return (settingsFolder_->Path() / program_->edition().preferencesFileName).string();
}

template <class Edition>
std::string TestEdition<Edition>::PreferencesText() const {
  std::ifstream in(PreferencesPath(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

template <class Edition>
void TestEdition<Edition>::WritePreferences(const std::string& text) const {
  std::ofstream out(PreferencesPath(), std::ios::binary);
  out << text;
}

// The member definitions are visible only here, so each edition used by tests needs its own
// instantiation.
template class TestEdition<Taborn>;
template class TestEdition<Mirest>;

}  // namespace varno::testing
