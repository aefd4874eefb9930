#pragma once
// A started corporate program whose program folder holds a developer settings file with a test
// access word, and what the developer tests do as a user: double-click page 1's "FORM 1" box,
// answer the prompt, click "Generate Data" and answer how many locations.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "corporate/windows/frmPage1.h"
#include "platform/ui/grid.h"
#include "returnfile/field_index.h"
#include "shell/developer_settings.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "support/program_test.h"

namespace varno::corporate::developertest {

// The word of the test settings file; the delivered word is the program folder's business.
inline constexpr char kTestWord[] = "marigold";

inline std::string DeveloperSettingsText(const std::string& word) {
  return std::string("[") + kDeveloperSection + "]\r\n" + kAccessWordKey + "=" + word + "\r\n";
}

class DeveloperTest : public varno::testing::ProgramTest {
 protected:
  void SetUp() override {
    t.programFolder().Write(kDeveloperSettingsFile, DeveloperSettingsText(kTestWord));
    t.Start();
  }

  Program& p() { return t.program(); }
  frmPage1& page1() { return frmPage1::Of(p()); }
  bool ButtonShown() { return page1().cmdGenerateData.Visible(); }

  // Selects page 1's tab, double-clicks the "FORM 1" box and answers the prompt; nothing answers
  // a Cancel.
  void Prompt(const std::optional<std::string>& answer) {
    p().MainWindow().SSTab1.UserSelectTab(0);
    if (answer) {
      t.dialogs().AnswerInputBox(*answer);
    } else {
      t.dialogs().CancelInputBox();
    }
    page1().form1.frame.UserDblClick();
  }

  // Opens the developer mode, clicks "Generate Data" and answers the location question.
  void Generate(const std::optional<std::string>& locations) {
    Prompt(kTestWord);
    ASSERT_TRUE(ButtonShown());
    if (locations) {
      t.dialogs().AnswerInputBox(*locations);
    } else {
      t.dialogs().CancelInputBox();
    }
    page1().cmdGenerateData.UserClick();
  }

  // A control's value as the return file keeps it (a box's text, a check box's value ...).
  std::string ValueOf(const char* window, const char* control) {
    return ResolveField(p(), window, control).DefaultValue().ToText();
  }
  platform::ui::Grid& GridOf(const char* window, const char* grid) {
    return dynamic_cast<platform::ui::Grid&>(ResolveField(p(), window, grid));
  }
  clsLocation& Location(int index) { return p().Return().locations()(index); }
  std::string LocationText(int index, const char* property) { return Location(index).Get(property).ToText(); }
  double LocationCell(int index, const char* grid, int col, int row) {
    return Location(index).GetCell(grid, col, row).ToNumber();
  }
};

}  // namespace varno::corporate::developertest
