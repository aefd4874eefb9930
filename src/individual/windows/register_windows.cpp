/*
 * Ties each window class to the name it is looked up by, passing the program's window collection
 * one factory per name.
 */
#include "individual/windows/register_windows.h"

#include <memory>

#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage2.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmPage4.h"
#include "individual/windows/frmPage5.h"
#include "individual/windows/frmSD1.h"
#include "individual/windows/note_windows.h"
#include "shell/program.h"

namespace varno::individual {

namespace {

template <class T>
void Register(Program& program, const char* name) {
  // The factory refers to the program rather than copying it, so the program must outlive it.
  program.Windows().RegisterWindow<T>(name, [&program] { return std::make_unique<T>(program); });
}

}  // namespace

void RegisterIndividualWindows(Program& program) {
  Register<frmPage1>(program, "frmPage1");
  Register<frmPage2>(program, "frmPage2");
  Register<frmPage3>(program, "frmPage3");
  Register<frmPage4>(program, "frmPage4");
  Register<frmPage5>(program, "frmPage5");
  Register<frmSD1>(program, "frmSD1");
  for (const std::string& name : NoteWindow::WindowNames()) {
    // All notes share one class, so the name picks the design; it is captured by value to give
    // each factory its own copy.
    program.Windows().RegisterWindow<NoteWindow>(name, [&program, name] {
      return std::make_unique<NoteWindow>(program, name);
    });
  }
}

}  // namespace varno::individual
