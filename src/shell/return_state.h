#pragma once
// The state of the open return: its file, whether it changed since it was opened or saved, how it
// came in (last year's file, a batch run), its locations, the location the location pages show and
// that location's rates. The main window's caption follows the changed flag; Program marks it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace varno {

class Locations;
class clsLocation;

class ReturnState {
 public:
  ReturnState();
  ~ReturnState();
  ReturnState(const ReturnState&) = delete;
  ReturnState& operator=(const ReturnState&) = delete;

  // The return changed since it was opened, saved or cleared.
  bool ReturnChanged = false;
  // The return was saved or read from a file since the program started or the return was cleared.
  bool ReturnSavedOrLoaded = false;
  // While off (the program fills the pages itself), changes do not mark the return changed.
  // Switched for a stretch of code through TrackingScope below.
  bool TrackingEnabled = true;
  // The return's file; empty for a new return.
  std::string CurrentReturnPath;
  // The open return came from last year's file: saving asks for a name first.
  bool PriorYearImported = false;
  // The last OpenReturnFile imported last year's file.
  bool LastOpenWasImport = false;
  // Why the last OpenReturnFile skipped its file without a message box, for a batch's report; ""
  // when it did not.
  std::string LastOpenSkipReason;
  // How the return came to be ("Regular IO - ..."); the return file's header holds the text.
  std::string FileIoMode;

  // The developer's trace of the values a reader took (name = value lines); a new return empties it.
  std::string ReadTraceText;

  // A batch run opens and saves returns without the questions of a single return.
  bool BatchRunActive = false;
  // The batch run imports last year's returns.
  bool BatchImportActive = false;
  bool BatchPrintActive = false;
  // The completed-returns picker's "Continue =>" was pressed in this run; nothing clears it.
  bool StatusReportRequested = false;

  // ---- The locations ----
  Locations& locations() { return *locations_; }
  // The location the location pages show (1-based), and that location.
  std::int16_t ShownLocationIndex() const { return shownLocationIndex_; }
  void SetShownLocationIndex(std::int16_t index) { shownLocationIndex_ = index; }
  clsLocation& ShownLocation();
  // The number of entries of the locations menus.
  std::int16_t LocationMenuCount = 1;

  // ---- The letters of a new return ----
  // What the last clearing put into the letter editor (the default templates' letters and
  // margins), so that the next clearing can tell whether anything but the letters a return fills
  // changed since (letters/default_letters.cpp).
  struct ClearedLetters {
    bool kept = false;  // false: nothing is remembered
    const void* editor = nullptr;
    long editorZOrder = 0;  // with the address, tells the editor window from a later one
    std::string templates;  // the two template files as they were then: size, times, identity
    std::string preparer, billing;
    std::array<float, 8> margins{};
  };
  ClearedLetters LettersOfNewReturn;

  // ---- Rates of the shown location ----
  // The user typed the rates in place of the table's.
  bool CustomTaxRateInUse = false;
  double CurrentCountyRate = 0;
  double CurrentCityRate = 0;

 private:
  std::unique_ptr<Locations> locations_;
  std::int16_t shownLocationIndex_ = 1;
};

// Tracking switched for as long as the scope lives (off unless `tracking` says on), and back to the
// value it had before when the scope ends, however it ends: an early return or an error on the way
// never leaves the return with its edits unnoticed. Nested scopes each give back what they found.
class TrackingScope {
 public:
  explicit TrackingScope(ReturnState& state, bool tracking = false) : state_(state), earlier_(state.TrackingEnabled) {
    state_.TrackingEnabled = tracking;
  }
  ~TrackingScope() { state_.TrackingEnabled = earlier_; }
  TrackingScope(const TrackingScope&) = delete;
  TrackingScope& operator=(const TrackingScope&) = delete;

 private:
  ReturnState& state_;
  bool earlier_;
};

// The location's CustomTaxRate property (and the return file's item) holds the flag as the 16-bit
// true (-1) or false (0).
inline std::int16_t CustomTaxRateValue(bool inUse) { return inUse ? std::int16_t{-1} : std::int16_t{0}; }

}  // namespace varno
