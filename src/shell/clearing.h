#pragma once
// What every edition's clearing of a return uses: controls of the page windows found by name, a
// data control put back into its empty state, the save question and its save, the billing clock
// and the rates of a new return, and the guard that switches tracking back on when a clearing fails.
#include <exception>
#include <string>

namespace platform::ui {
class Control;
}

namespace varno {

class Program;
class mdiMain;

// A control of a page or note window by name (and index in a control array); nullptr when the
// window or the control is missing.
platform::ui::Control* FindPageControl(Program& program, const std::string& window, const std::string& control,
                                       int index = -1);

// Puts a data control back into its empty state, its default value emptied: text, combo and
// masked boxes empty (a masked box loses its mask, is emptied and gets the mask again, so it shows
// the empty pattern), check boxes unchecked, option buttons unselected, labels without caption.
// RuntimeError 13 for a control that has no value (a button, a grid).
void EmptyControl(platform::ui::Control& control);

// The save of a Yes at the save question: Save with the return's path, Save As without one. True
// when the return was written.
bool SaveBeforeClearing(Program& program);

// The save question of a changed return, "Tax Forms Changed -- Do you wish to Save before clearing
// to start again?" (not while a batch runs). False when the clearing must stop: Cancel, or a Yes
// whose save did not complete.
bool SaveQuestionLetsClearingGoOn(Program& program);

// The billing clock of a new return: box unticked, "00:00", "$0.00", both stored times 0.
void ResetBillingClock(mdiMain& main);

// The rate table's rates for the shown location, not rates typed into the rate-override window.
void UseTableRates(Program& program);

// The clearing and the location operations switch tracking off and disable the main window and
// its tab strip while they run. Should one of them fail on the way, this guard switches all of it
// back on: a return whose edits are no longer noticed would be closed without the save question.
class RestoreOnFailure {
 public:
  explicit RestoreOnFailure(Program& program) : program_(program), exceptions_(std::uncaught_exceptions()) {}
  ~RestoreOnFailure();
  RestoreOnFailure(const RestoreOnFailure&) = delete;
  RestoreOnFailure& operator=(const RestoreOnFailure&) = delete;

 private:
  Program& program_;
  int exceptions_;
};

}  // namespace varno
