// The fields of the SD-1 page and of the older SD-1 block: the focus scrolls each into view and
// lights it, the period dates bring the page's edges into view, the keys of the usual families
// (no date check on these pages), changes mark the return, and the department ID of page 1 shown
// on the SD-1 page.
#include <functional>
#include <vector>

#include "corporate/sd1/sd1_fixture.h"
#include "corporate/windows/frmPage1.h"
#include "platform/ui/maskedit.h"
#include "shell/page_window.h"
#include "support/colors.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

using testing::kCyan;
using testing::kWhite;

// A control's position on the page picture: its Top plus the Tops of the frames that hold it.
double PageTop(const Control& control) {
  double top = control.Top();
  for (const Control* c = control.Container(); c != nullptr && c->Name() != "Picture1"; c = c->Container()) {
    top += c->Top();
  }
  return top;
}

// The saved fields that both SD-1 windows hold, in tab order: the exemption box, then the
// transfers and disposals.
template <class Window>
std::vector<Control*> ExemptionTransferAndDisposalFields(Window& w) {
  std::vector<Control*> fields;
  w.exemption.ForEachField([&](CheckBox& c) { fields.push_back(&c); }, [&](TextBox& t) { fields.push_back(&t); });
  for (Control* c : std::initializer_list<Control*>{
           &w.mskDateOfTransfersSD1, &w.txtAddressTransfersSD1, &w.txtCityTransfersSD1, &w.txtStateTransfersSD1,
           &w.mskDateOfDisposalsSD1, &w.txtMannerDisposalsSD1, &w.txtNameOfBuyerDisposalsSD1}) {
    fields.push_back(c);
  }
  return fields;
}

class FieldsTest : public Sd1Test {
 protected:
  std::vector<Control*> Page5Fields() {
    std::vector<Control*> fields{&page().mskBeginningPeriodDate, &page().mskEndingPeriodDate};
    for (Control* c : ExemptionTransferAndDisposalFields(page())) fields.push_back(c);
    return fields;
  }
  std::vector<Control*> Page6Fields() { return ExemptionTransferAndDisposalFields(older()); }
  void ShowOlderBlock() {
    older().ZOrder(0);
    older().Show();
  }

  // Focuses every field from the page's top and from its bottom: each lands in the visible part
  // of the page and is lit, and the field lit before goes white.
  void ExpectEachFieldScrolledIntoView(PageWindow& window, const std::vector<Control*>& fields) {
    Control* before = nullptr;
    for (bool fromBottom : {false, true}) {
      for (Control* field : fields) {
        SCOPED_TRACE(field->Name() + (fromBottom ? " from the bottom" : " from the top"));
        window.VScroll1.SetValue(fromBottom ? window.VScroll1.Max() : 0);
        ASSERT_TRUE(field->UserFocus());
        const double value = window.VScroll1.Value();
        EXPECT_GE(PageTop(*field), value);
        EXPECT_LE(PageTop(*field) + field->Height(), value + window.HScroll1.Top());
        EXPECT_EQ(field->BackColor(), kCyan);
        if (before != nullptr) {
          EXPECT_EQ(before->BackColor(), kWhite) << before->Name();
        }
        before = field;
      }
    }
  }
};

TEST_F(FieldsTest, EveryFieldOfThePageScrollsIntoViewAndLights) {
  ASSERT_EQ(Page5Fields().size(), 21u);
  ExpectEachFieldScrolledIntoView(page(), Page5Fields());
}

TEST_F(FieldsTest, EveryFieldOfTheOlderBlockScrollsIntoViewByItsOwnFrame) {
  ShowOlderBlock();
  ASSERT_EQ(Page6Fields().size(), 19u);
  ExpectEachFieldScrolledIntoView(older(), Page6Fields());
}

// The beginning date brings the page's left edge into view; the ending date its right part when
// the box would lie beyond the window's right edge.
TEST_F(FieldsTest, PeriodDatesBringThePagesEdgesIntoView) {
  enum class Bar { kZero, kMax, kStart };
  struct Case {
    const char* what;
    double width;
    bool ending;
    Bar start;
    Bar expected;
  };
  const Case cases[] = {
      {"beginning date, narrow window scrolled right", 6000, false, Bar::kMax, Bar::kZero},
      {"beginning date, at the left edge", 6000, false, Bar::kZero, Bar::kZero},
      {"ending date beyond the window", 6000, true, Bar::kZero, Bar::kMax},
      {"ending date already in view", 6000, true, Bar::kMax, Bar::kMax},
      {"ending date inside a wider window", 9000, true, Bar::kZero, Bar::kStart},
      {"ending date, window wider than the page", 16000, true, Bar::kZero, Bar::kStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page().Move(0, 0, c.width, 5000);
    page().txtCityTransfersSD1.UserFocus();
    ScrollBar& bar = page().HScroll1;
    const int start = c.start == Bar::kMax ? bar.Max() : 0;
    bar.SetValue(start);
    MaskEdBox& date = c.ending ? page().mskEndingPeriodDate : page().mskBeginningPeriodDate;
    ASSERT_TRUE(date.UserFocus());
    const int expected = c.expected == Bar::kZero ? 0 : c.expected == Bar::kMax ? bar.Max() : start;
    EXPECT_EQ(bar.Value(), expected);
  }
}

TEST_F(FieldsTest, KeysOfTheFieldFamilies) {
  frmPage5& p = page();
  struct Case {
    const char* what;
    Control* field;
    int key;
    std::function<std::string()> value;
    std::string expected;
    Control* focusAfter;
  };
  auto checkValue = [](CheckBox& c) { return [&c] { return std::to_string(c.Value()); }; };
  auto text = [](Control& c) { return [&c] { return c.DefaultValue().ToText(); }; };
  CheckBox& aircraft = p.exemption.chkAircraftSD1;
  const Case cases[] = {
      {"x ticks a check box", &aircraft, 'x', checkValue(aircraft), "1", &aircraft},
      {"X keeps it ticked", &aircraft, 'X', checkValue(aircraft), "1", &aircraft},
      {"X ticks another", &p.exemption.chkVesselsSD1, 'X', checkValue(p.exemption.chkVesselsSD1), "1",
       &p.exemption.chkVesselsSD1},
      {"x is a letter in a text box", &p.txtCityTransfersSD1, 'x', text(p.txtCityTransfersSD1), "x",
       &p.txtCityTransfersSD1},
      {"Enter in a text box moves on", &p.txtAddressTransfersSD1, 13, text(p.txtAddressTransfersSD1), "",
       &p.txtCityTransfersSD1},
      {"Enter in a check box moves on", &p.exemption.chkCharitableSD1, 13, checkValue(p.exemption.chkCharitableSD1),
       "0", &p.exemption.chkReligiousSD1},
      {"Enter in the beginning date", &p.mskBeginningPeriodDate, 13, text(p.mskBeginningPeriodDate), "__/__/____",
       &p.mskEndingPeriodDate},
      {"Enter in the ending date goes to the grid", &p.mskEndingPeriodDate, 13, text(p.mskEndingPeriodDate),
       "__/__/____", &p.grdSD1},
      {"a double quote becomes an apostrophe", &p.exemption.txtSpecifyTypeOfOrganizationSD1, '"',
       text(p.exemption.txtSpecifyTypeOfOrganizationSD1), "'", &p.exemption.txtSpecifyTypeOfOrganizationSD1},
  };
  t.dialogs().AnswerMsgBox(vbOK);  // the first double quote of the run warns once
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.field->TypeChar(c.key));
    EXPECT_EQ(c.value(), c.expected);
    EXPECT_TRUE(c.focusAfter->HasFocus());
  }
  EXPECT_EQ(t.dialogs().BoxCount(), 1);
}

// A date these pages take as typed: no message, and the box keeps it when the focus leaves.
TEST_F(FieldsTest, DateBoxesRunNoDateCheck) {
  MaskEdBox* dates[] = {&page().mskBeginningPeriodDate, &page().mskEndingPeriodDate, &page().mskDateOfTransfersSD1,
                        &page().mskDateOfDisposalsSD1};
  for (MaskEdBox* date : dates) {
    SCOPED_TRACE(date->Name());
    ASSERT_TRUE(date->TypeText("13452024"));
    ASSERT_TRUE(page().txtStateTransfersSD1.UserFocus());
    EXPECT_EQ(date->Text(), "13/45/2024");
    EXPECT_EQ(date->BackColor(), kWhite);
  }
  EXPECT_EQ(t.dialogs().BoxCount(), 0);
}

// Typing into a field of the page, and code writing a field of either window (the readers,
// clearing, the sample data), mark the return changed while tracking is on, and only then.
TEST_F(FieldsTest, ChangesMarkTheReturnOnlyWhileTracking) {
  for (bool tracking : {true, false}) {
    for (Control* field : Page5Fields()) {
      SCOPED_TRACE(field->Name() + (tracking ? ", typed, tracking" : ", typed, not tracking"));
      t->Return().TrackingEnabled = tracking;
      t->Return().ReturnChanged = false;
      const bool box = dynamic_cast<CheckBox*>(field) != nullptr;
      ASSERT_TRUE(field->TypeChar(box ? 'x' : '1'));
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
      field->SetDefaultValue(box ? platform::Value(0) : platform::Value(""));
    }
    for (Control* field : Page6Fields()) {
      SCOPED_TRACE(field->Name() + (tracking ? ", written, tracking" : ", written, not tracking"));
      t->Return().TrackingEnabled = tracking;
      t->Return().ReturnChanged = false;
      const bool box = dynamic_cast<CheckBox*>(field) != nullptr;
      // Each round writes other values, so every write is a change.
      field->SetDefaultValue(box ? platform::Value(tracking ? 1 : 0) : platform::Value(tracking ? "12" : "34"));
      EXPECT_EQ(t->Return().ReturnChanged, tracking);
    }
  }
  t->Return().TrackingEnabled = true;
}

// Clearing the return empties all nineteen fields of the older block and leaves it hidden.
TEST_F(FieldsTest, ClearingEmptiesTheOlderBlockAndLeavesItHidden) {
  for (Control* field : Page6Fields()) {
    const bool box = dynamic_cast<CheckBox*>(field) != nullptr;
    field->SetDefaultValue(box ? platform::Value(1) : platform::Value("01012024"));
  }
  ASSERT_TRUE(t->ClearReturn(false));
  for (Control* field : Page6Fields()) {
    SCOPED_TRACE(field->Name());
    const std::string value = field->DefaultValue().ToText();
    if (dynamic_cast<CheckBox*>(field) != nullptr) {
      EXPECT_EQ(value, "0");
    } else if (dynamic_cast<MaskEdBox*>(field) != nullptr) {
      EXPECT_EQ(value, "__/__/____");
    } else {
      EXPECT_EQ(value, "");
    }
  }
  EXPECT_FALSE(older().Visible());
  EXPECT_FALSE(t->Return().ReturnChanged);
}

// Both windows show their top-left corner after a resize; the bars keep their values.
TEST_F(FieldsTest, ResizeShowsTheTopLeftCorner) {
  ShowOlderBlock();
  for (PageWindow* window : std::initializer_list<PageWindow*>{&page(), &older()}) {
    SCOPED_TRACE(window->Name());
    window->Move(0, 0, 6000, 5000);
    window->VScroll1.SetValue(3000);
    window->HScroll1.SetValue(2000);
    ASSERT_EQ(window->Picture1.Top(), -3000);
    window->Move(0, 0, 7000, 6000);
    EXPECT_EQ(window->Picture1.Top(), 0);
    EXPECT_EQ(window->Picture1.Left(), 0);
    EXPECT_EQ(window->VScroll1.Value(), 3000);
    EXPECT_EQ(window->HScroll1.Value(), 2000);
  }
}

// Selecting the tab shows page 1's department ID beside its caption and, when there is one, in
// the grid's first cell, which keeps it when the ID is emptied again.
TEST_F(FieldsTest, TabShowsPage1sDepartmentId) {
  struct Step {
    const char* id;
    const char* label;
    const char* cell;
  };
  const Step steps[] = {
      {"", "", "Department ID# (required)"},
      {"D12345678", "D12345678", "D12345678"},
      {"", "", "D12345678"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.id);
    frmPage1::Of(t.program()).txtDepartmentIDNumber.SetText(s.id);
    page().lblDepartmentIDNumberPage2.SetCaption("stale");
    t->MainWindow().SSTab1.UserSelectTab(0);
    t->MainWindow().SSTab1.UserSelectTab(kSd1Tab);
    EXPECT_TRUE(page().Visible());
    EXPECT_EQ(page().lblDepartmentIDNumberPage2.Caption(), s.label);
    EXPECT_EQ(grid().GetText(1, 1), s.cell);
  }
}

}  // namespace
}  // namespace varno::corporate
