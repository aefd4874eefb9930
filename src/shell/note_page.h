#pragma once
// What the note windows share: a borderless child window without a page picture, scroll bars or
// resize handling (its controls keep their design places on the window), a centred heading,
// multi-line note boxes and a "Finished" button.
#include <functional>
#include <string>

#include "platform/ui/controls.h"
#include "shell/page_window.h"

namespace varno {

class NotePage : public PageWindow {
 public:
  NotePage(Program& program, std::string name, std::string tag, std::string caption);

 protected:
  // The left edge and the width of the headings and note boxes.
  static constexpr double kNoteLeft = 360;
  static constexpr double kNoteWidth = 8544;

  // A heading: 12 points, bold, centred.
  static void DesignHeading(platform::ui::Label& l, std::string caption, double top);
  // A multi-line note box with a vertical scroll bar.
  static void DesignNoteBox(platform::ui::TextBox& t, std::string tag, double top, double height);
  // The "Finished" button under a note.
  static void DesignFinishedButton(platform::ui::CommandButton& b);
  // A multi-line note: a change marks the return changed, then runs afterChange (if any); a typed
  // double quote becomes an apostrophe; Enter starts a new line.
  void UseNoteBox(platform::ui::TextBox& box, std::function<void()> afterChange = {});
  // Brings a page window to the front and shows it, then gives the focus to its field (none when
  // the name is empty). The page is shown first: a tab click may have hidden it since the note
  // opened.
  void BringPageForward(const std::string& window, const std::string& field);
};

}  // namespace varno
