// The page windows' controls by name as the return file reaches them: the plain search, the
// searches that raise, and the index that gathers each window's names once and must find the same
// controls.
#include "returnfile/field_index.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/basic/errors.h"
#include "platform/ui/control.h"
#include "platform/ui/controls.h"
#include "shell/clearing.h"
#include "shell/page_window.h"
#include "shell/program.h"
#include "support/return_file_fixture.h"

namespace varno::filetest {
namespace {

using platform::ui::Control;

TEST(SplitDotted, WindowAndControlAtThePoint) {
  struct Case {
    const char* dotted;
    const char* window;
    const char* control;
  };
  const Case cases[] = {
      {"frmPage2.mskNoOfDirectors", "frmPage2", "mskNoOfDirectors"},
      {"frmPage2.", "frmPage2", ""},
      {"frmPage2", "frmPage2", ""},
      {"a.b.c", "a", "b.c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dotted);
    const auto [window, control] = SplitDotted(c.dotted);
    EXPECT_EQ(window, c.window);
    EXPECT_EQ(control, c.control);
  }
}

class FieldIndexTest : public FileTest {};

// The control a window's own search gives, for each way of naming it.
TEST_F(FieldIndexTest, FindsWhatTheWindowsOwnSearchFinds) {
  struct Case {
    const char* window;
    const char* control;
    int index;
    const char* expected;  // the control's name, nullptr for none
  };
  const Case cases[] = {
      {"frmPage1", "txtNameOfBusiness", -1, "txtNameOfBusiness"},
      {"frmPage1", "TXTNAMEOFBUSINESS", -1, "txtNameOfBusiness"},  // names are found whatever their case
      {"frmSpecialInstructions", "lblIndicatorNumber", 3, "lblIndicatorNumber"},
      {"frmSpecialInstructions", "lblIndicatorNumber", 13, nullptr},
      {"frmPage1", "txtNoSuchBox", -1, nullptr},
      {"frmNoSuchWindow", "txtNameOfBusiness", -1, nullptr},
  };
  FieldIndex index(p());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + "." + c.control + "(" + std::to_string(c.index) + ")");
    Control* plain = FindPageControl(p(), c.window, c.control, c.index);
    Control* indexed = index.Find(c.window, c.control, c.index);
    EXPECT_EQ(plain, indexed);
    if (c.expected == nullptr) {
      EXPECT_EQ(plain, nullptr);
      continue;
    }
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), c.expected);
    EXPECT_EQ(plain->Index(), c.index);
  }
}

// A missing window raises 424 "Object required", a missing control the window's own 340, both
// through the plain search and through the index.
TEST_F(FieldIndexTest, ResolvingWhatIsMissingRaises) {
  struct Case {
    const char* dotted;
    int error;
  };
  const Case cases[] = {
      {"frmNoSuchWindow.txtNameOfBusiness", platform::kErrObjectRequired},
      {"frmPage1.txtNoSuchBox", platform::ui::kErrNoArrayElement},
  };
  FieldIndex index(p());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dotted);
    const auto number = [](auto&& resolve) {
      try {
        resolve();
      } catch (const platform::RuntimeError& e) {
        return e.number;
      }
      return 0;
    };
    EXPECT_EQ(number([&] { ResolveDotted(p(), c.dotted); }), c.error);
    EXPECT_EQ(number([&] { index.ResolveDotted(c.dotted); }), c.error);
    // Named, not a structured binding: clang before 16 cannot capture a binding in a lambda.
    const auto split = SplitDotted(c.dotted);
    const char* window = split.first.c_str();
    const char* control = split.second.c_str();
    EXPECT_EQ(number([&] { ResolveField(p(), window, control); }), c.error);
    EXPECT_EQ(number([&] { index.Resolve(window, control); }), c.error);
  }
  Control& found = index.ResolveDotted("frmPage2.mskNoOfDirectors");
  EXPECT_EQ(&found, &ResolveDotted(p(), "frmPage2.mskNoOfDirectors"));
  EXPECT_EQ(&found, &p().Windows().Window("frmPage2").ControlByName("mskNoOfDirectors"));
}

TEST_F(FieldIndexTest, ItemFormFollowsTheKindOfControl) {
  struct Case {
    const char* window;
    const char* control;
    ItemForm form;
  };
  const Case cases[] = {
      {"frmPage1", "chkUsePreparer", ItemForm::kNumber},  {"frmPage1", "optDomesticStock", ItemForm::kBoolean},
      {"frmPage1", "txtNameOfBusiness", ItemForm::kText}, {"frmPage1", "cboLeaseOwn", ItemForm::kText},
      {"frmPage1", "mskDateBegan", ItemForm::kText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(FormOfControl(ResolveField(p(), c.window, c.control)), c.form);
  }
}

}  // namespace
}  // namespace varno::filetest
