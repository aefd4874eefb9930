#pragma once
// What every edition's clearing of a return uses: controls of the page windows found by name, a
// data control put back into its empty state, and the save that a Yes at the save question runs.
#include <string>

namespace platform::ui {
class Control;
}

namespace varno {

class Program;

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

}  // namespace varno
