/*
 * Builds a page window with a caption and up to two labels placed on Picture1, each made only when
 * its flag is set.
 */
#include "shell/placeholder_page.h"

namespace varno {

PlaceholderPage::PlaceholderPage(Program& program, std::string name, std::string tag, std::string caption,
                                 bool yearLabel, bool departmentIdLabel, bool backToTopLeft)
    : PageWindow(program, std::move(name), std::move(tag), 13000, 15000, backToTopLeft) {
  SetCaption(std::move(caption));
  // Without the flag the pointer stays null, so code that writes the year has to test it first.
  if (yearLabel) {
    lbl1996 = std::make_unique<platform::ui::Label>(Picture1, "lbl1996");
    lbl1996->Move(11000, 120, 900, 300);
    lbl1996->SetCaption("1997");
  }
  if (departmentIdLabel) {
    lblDepartmentIDNumberPage2 = std::make_unique<platform::ui::Label>(Picture1, "lblDepartmentIDNumberPage2");
    lblDepartmentIDNumberPage2->Move(8000, 120, 2800, 300);
    lblDepartmentIDNumberPage2->SetCaption("Enter Department ID on AR Page 1");
  }
}

}  // namespace varno
