#include "superseded/superseded_windows.h"

#include <memory>

#include "shell/program.h"
#include "superseded/developer_pages.h"
#include "superseded/developer_viewers.h"
#include "superseded/frmPage3Old.h"

namespace varno::superseded {

using platform::ui::Form;

namespace {

// The window goes straight into a pointer to its form, so that one factory type serves them all.
template <class Window, class... Args>
std::function<std::unique_ptr<Form>()> Maker(Program& program, Args&... args) {
  return [&program, &args...] { return std::unique_ptr<Form>(new Window(program, args...)); };
}

}  // namespace

void RegisterCorporateSupersededWindows(Program& program, const ReturnFileFormat& format) {
  WindowRegistry& windows = program.Windows();
  windows.RegisterWindow<Form>(frmPage3Old::kName, Maker<frmPage3Old>(program));
  // It carries location page 1's Tag, but is never that page.
  windows.KeepFromTagLookups(frmPage3Old::kName);
  windows.RegisterWindow<Form>(BlankPage::kName, Maker<BlankPage>(program));
  windows.RegisterWindow<Form>(frmReadData::kName, Maker<frmReadData>(program));
  windows.ReplaceWindow<Form>("frmPage1", Maker<DeveloperCorporatePage1>(program, format));
  windows.ReplaceWindow<Form>("frmPage4", Maker<DeveloperLocationPage2>(program));
}

void RegisterIndividualSupersededWindows(Program& program, const ReturnFileFormat& format) {
  program.Windows().ReplaceWindow<Form>("frmPage1", Maker<DeveloperIndividualPage1>(program, format));
}

}  // namespace varno::superseded
