/*
 * Strips a page window down to a fixed sheet for notes and gives derived windows the helpers that
 * dress and wire its controls. The design helpers set looks and places and connect nothing, so a
 * derived window still has to wire its note box, through UseNoteBox or with handlers of its own,
 * and its button.
 */
#include "shell/note_page.h"

#include "platform/basic/errors.h"
#include "shell/page_design.h"
#include "shell/shared_page_procedures.h"

namespace varno {

using namespace platform::ui;

NotePage::NotePage(Program& program, std::string name, std::string tag, std::string caption)
    : PageWindow(program, std::move(name), std::move(tag), 0, 0) {
  SetCaption(std::move(caption));
  // The base constructor has already connected the resize and scroll handlers; left on, a resize
  // would go on laying out the hidden bars.
  KeepDesignLayout();
  Picture1.SetVisible(false);
  VScroll1.SetVisible(false);
  HScroll1.SetVisible(false);
}

void NotePage::DesignHeading(Label& l, std::string caption, double top) {
  l.SetCaption(std::move(caption));
  l.Move(kNoteLeft, top, kNoteWidth, 330);
  l.SetAlignment(vbCenter);
  l.SetBackStyle(vbTransparent);
  l.SetFontName("MS Sans Serif");
  l.SetFontSize(12);
  l.SetFontBold(true);
}

void NotePage::DesignNoteBox(TextBox& t, std::string tag, double top, double height) {
  t.Move(kNoteLeft, top, kNoteWidth, height);
  t.SetMultiLine(true);
  t.SetScrollBars(vbVertical);
  t.SetTag(std::move(tag));
}

void NotePage::DesignFinishedButton(CommandButton& b) { design::DesignButton(b, "Finished", 3960, 4620, 1335); }

void NotePage::UseNoteBox(TextBox& box, std::function<void()> afterChange) {
  box.KeyPress.connect([this](int& key) { shared_page::NoteBoxKeyPress(program, key); });
  box.Change.connect([this, afterChange = std::move(afterChange)] {
    program.MarkReturnChanged();
    // The return is marked before the hook runs; an empty hook is skipped, since calling an empty
    // std::function throws.
    if (afterChange) afterChange();
  });
}

void NotePage::BringPageForward(const std::string& window, const std::string& field) {
  PageWindow& page = program.Windows().Window(window);
  page.ZOrder(0);
  page.Show();
  if (!field.empty()) platform::RunIgnoringErrors([&] { page.ControlByName(field).SetFocus(); });
}

}  // namespace varno
