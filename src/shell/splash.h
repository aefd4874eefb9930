#pragma once
// The start-up window with its progress bar; also shown again as the progress window of the
// batch import and of the returns browser's Select All.
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace varno {

class Program;

class Splash : public platform::ui::Form {
 public:
  explicit Splash(Program& program);

  Program& program;
  platform::ui::PictureBox Picture1;
  platform::ui::ProgressBar ProgressBar1;
  platform::ui::Image Image2;
  platform::ui::Label Label1;  // status line
  platform::ui::Label Label2;  // title line
  platform::ui::Label Label3;
  platform::ui::Shape Shape1;

  // Advances the bar; an advance past its maximum is refused and the bar stays full.
  void Advance(double amount);
  // Shows a loading step in the status line and draws the window at once, so that the step is seen
  // while its work runs.
  void ShowStatus(const std::string& status);

 private:
  void Form_Load();
};

}  // namespace varno
