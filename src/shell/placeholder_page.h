#pragma once
// A page window whose own fields are not built yet: it has its Tag, its caption, its scroll
// layout and the labels the shell writes into (the year label and the department-ID label), so
// that start-up, the tab strip and the refitting of the main window run over it.
#include <memory>

#include "shell/page_window.h"

namespace varno {

class PlaceholderPage : public PageWindow {
 public:
  PlaceholderPage(Program& program, std::string name, std::string tag, std::string caption,
                  bool yearLabel, bool departmentIdLabel, bool backToTopLeft);

  std::unique_ptr<platform::ui::Label> lbl1996;
  std::unique_ptr<platform::ui::Label> lblDepartmentIDNumberPage2;
};

}  // namespace varno
