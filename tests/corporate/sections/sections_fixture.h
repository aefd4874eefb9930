#pragma once
// A started corporate program whose section windows are reached as a user reaches them: through
// their tabs of the main window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate {

// What an empty date box and an empty phone box show.
inline const std::string kEmptyDate = "__/__/____";
inline const std::string kEmptyPhone = "(___) ___-____";

// The tabs of the windows these tests drive.
inline constexpr int kSectionVTab = 2;
inline constexpr int kSectionVITab = 3;
inline constexpr int kSectionIXTab = 7;
inline constexpr int kExtensionsTab = 9;
inline constexpr int kSupplementalTab = 11;

// Clicks a tab of the program's main window and returns the window it shows.
template <class W>
W& ShowTab(testing::TestProgram& t, int tab) {
  t->MainWindow().SSTab1.UserSelectTab(tab);
  return t->Windows().WindowAs<W>(t->Tabs()[static_cast<std::size_t>(tab)].window);
}

// A run of a rich-text box's text as written by a window's load: bold, in the labels' font, and
// with the attributes given (one left out is not checked).
struct ExpectedRun {
  std::string text;
  std::optional<int> alignment;
  std::optional<double> size;
  std::optional<bool> underline;
};

// Finds the run in the box and checks the attributes of its text.
inline void ExpectRun(platform::ui::RichTextBox& box, const ExpectedRun& run) {
  SCOPED_TRACE(box.Name() + ": " + run.text);
  const long at = box.Find(run.text);
  ASSERT_GE(at, 0);
  box.SetSelStart(at);
  box.SetSelLength(static_cast<long>(run.text.size()));
  EXPECT_EQ(box.SelBold(), std::optional<bool>(true));
  EXPECT_EQ(box.SelFontName(), std::optional<std::string>("MS Sans Serif"));
  if (run.alignment) {
    EXPECT_EQ(box.SelAlignment(), run.alignment);
  }
  if (run.size) {
    EXPECT_EQ(box.SelFontSize(), run.size);
  }
  if (run.underline) {
    EXPECT_EQ(box.SelUnderline(), run.underline);
  }
}

inline bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class ShownSectionsTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    t.Start();
    t.clock().SetDateTime(2025, 3, 7, 10, 30);
  }

  template <class W>
  W& Show(int tab) {
    W& w = ShowTab<W>(t, tab);
    t->Return().ReturnChanged = false;
    return w;
  }

  // The names of the controls that take the focus, one Tab after the other, from `first` on.
  static std::vector<std::string> TabOrderFrom(platform::ui::Control& first, int steps) {
    std::vector<std::string> names;
    if (!first.UserFocus()) return names;
    names.push_back(first.Name());
    for (int i = 1; i < steps; ++i) {
      platform::ui::Control* focused = first.Parent().ActiveControl();
      if (focused == nullptr || !focused->PressKey(platform::ui::vbKeyTab)) break;
      names.push_back(first.Parent().ActiveControl()->Name());
    }
    return names;
  }
};

}  // namespace varno::corporate
