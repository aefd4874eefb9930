// Forms 4B and 4C: the depreciation schedule's totals and book values, the reconciliation's
// balances, the space on a total, the way Enter walks each grid, and the check of line 1 against
// the locations' original cost.
#include <string>

#include "forms4_fixture.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

class SchedulesTest : public Forms4Test {
 protected:
  Grid& b() { return b4->grdForm4B; }
  Grid& d() { return b4->grdDisposal; }
  // Clears the active cell the way the user does: a space on it.
  static void Space(Grid& g, int col, int row) {
    ASSERT_TRUE(g.UserClickCell(col, row));
    ASSERT_TRUE(g.TypeChar(' '));
  }
};

// ---- Form 4B ----

TEST_F(SchedulesTest, CostLessAccumulatedDepreciationIsTheBookValue) {
  TypeInto(b(), 2, 5, "1000");
  TypeInto(b(), 4, 5, "400");
  EXPECT_EQ(b().GetText(5, 5), "600");
  EXPECT_EQ(b().GetText(2, 11), "1,000");
  EXPECT_EQ(b().GetText(4, 11), "400");
  EXPECT_EQ(b().GetText(5, 11), "600");
  // Depreciation this year has its total but no part in the book value.
  TypeInto(b(), 3, 5, "75");
  EXPECT_EQ(b().GetText(3, 11), "75");
  EXPECT_EQ(b().GetText(5, 5), "600");
  // Land has a cost and a book value only.
  TypeInto(b(), 2, 2, "250");
  EXPECT_EQ(b().GetText(5, 2), "250");
  EXPECT_EQ(b().GetText(2, 11), "1,250");
  EXPECT_EQ(b().GetText(5, 11), "850");
  EXPECT_TRUE(t->Return().ReturnChanged);
}

TEST_F(SchedulesTest, EmptyingACostColumnEmptiesItsTotalButTheBookValueTotalStays) {
  TypeInto(b(), 2, 5, "1000");
  TypeInto(b(), 4, 5, "400");
  TypeInto(b(), 3, 6, "75");
  Space(b(), 2, 5);
  EXPECT_EQ(b().GetText(2, 5), "");
  EXPECT_EQ(b().GetText(2, 11), "");
  EXPECT_EQ(b().GetText(5, 5), "-400");
  Space(b(), 4, 5);
  EXPECT_EQ(b().GetText(4, 11), "");
  EXPECT_EQ(b().GetText(5, 5), "");
  EXPECT_EQ(b().GetText(5, 11), "0");
  // The other column is left alone.
  EXPECT_EQ(b().GetText(3, 6), "75");
  EXPECT_EQ(b().GetText(3, 11), "75");
  // A row whose depreciation this year remains keeps a book value of 0.
  TypeInto(b(), 2, 6, "30");
  Space(b(), 2, 6);
  EXPECT_EQ(b().GetText(5, 6), "0");
}

TEST_F(SchedulesTest, ExpensedAndExemptPropertyHaveNoBookValue) {
  // The sample data recomputes every cell while the cursor rests on the first line.
  b().SetText(2, 12, "700");
  b().SetText(2, 13, "300");
  b().SetActiveCell(2, 2);
  for (int row = 12; row <= 13; ++row) b4->grdForm4B_Change(2, row);
  EXPECT_EQ(b().GetText(5, 12), "");
  EXPECT_EQ(b().GetText(5, 13), "");
  EXPECT_EQ(b().GetText(2, 11), "");
  EXPECT_EQ(b().GetText(5, 11), "0");
  // Typed by the user, they are not totalled either.
  TypeInto(b(), 2, 12, "800");
  EXPECT_EQ(b().GetText(2, 11), "");
  EXPECT_EQ(b().GetText(5, 12), "");
}

TEST_F(SchedulesTest, TheOtherLinesCaptionTakesAnyKey) {
  TypeInto(b(), 1, 10, "8.  Other \"Boats\"");
  EXPECT_EQ(b().GetText(1, 10), "8.  Other 'Boats'");
  EXPECT_TRUE(t->Return().ReturnChanged);
  EXPECT_EQ(b().GetText(5, 11), "0");
  // A space there is typed, not a clearing.
  ASSERT_TRUE(b().TypeChar(' '));
  b().SetEditMode(false);
  EXPECT_EQ(b().GetText(1, 10), " ");
}

TEST_F(SchedulesTest, ASpaceOnATotalShowsTheMessageAndOnAHeadingBeeps) {
  TypeInto(b(), 2, 3, "100");
  struct Case {
    Grid* grid;
    int col, row;
    bool message;
    bool beep;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {&b4->grdForm4B, 2, 11, true, false, "5", ""},
      {&b4->grdForm4B, 5, 3, true, false, "5", ""},
      {&b4->grdForm4B, 1, 4, false, true, "3.  Leasehold Improvements", "3.  Leasehold Improvements"},
      {&b4->grdForm4B, 3, 12, false, false, "5", "5"},  // not used by expensed property: left alone
      {&b4->grdDisposal, 3, 7, true, false, "5", ""},
      {&b4->grdDisposal, 6, 4, true, false, "5", ""},
      {&b4->grdDisposal, 1, 3, false, false, "2.  Motor Vehicles", "2.  Motor Vehicles"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grid->Name() + " " + std::to_string(c.col) + "," + std::to_string(c.row));
    c.grid->SetText(c.col, c.row, c.before);
    const int boxes = t.dialogs().BoxCount();
    const int beeps = t.dialogs().Beeps();
    if (c.message) t.dialogs().AnswerMsgBox(vbOK);
    Space(*c.grid, c.col, c.row);
    EXPECT_EQ(c.grid->GetText(c.col, c.row), c.after);
    EXPECT_EQ(t.dialogs().BoxCount(), boxes + (c.message ? 1 : 0));
    if (c.message) {
      EXPECT_EQ(t.dialogs().LastBox().prompt, form4::ComputationalCellMessage());
    }
    EXPECT_EQ(t.dialogs().Beeps(), beeps + (c.beep ? 1 : 0));
  }
}

TEST_F(SchedulesTest, EnterWalksForm4B) {
  struct Step {
    int col, row;
    const char* lands;
  };
  const Step steps[] = {
      {2, 3, "2,4"}, {3, 10, "4,3"}, {1, 10, "2,2"}, {2, 13, "3,3"}, {5, 10, "5,3"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.col) + "," + std::to_string(s.row));
    ASSERT_TRUE(b().UserClickCell(s.col, s.row));
    ASSERT_TRUE(b().PressKey(vbKeyReturn));
    EXPECT_EQ(Cursor(b()), s.lands);
    EXPECT_TRUE(b().HasFocus());
  }
  // The last cost and depreciation cell leads on to the exemption claimed.
  ASSERT_TRUE(b().UserClickCell(4, 10));
  EXPECT_EQ(b().CellBackColor(4, 10), kHighlightColor);
  ASSERT_TRUE(b().PressKey(vbKeyReturn));
  EXPECT_TRUE(b4->cboCharitable.HasFocus());
  EXPECT_EQ(b().CellBackColor(4, 10), kWhite);
}

TEST_F(SchedulesTest, Form4BTakesTheFocusOnAnEntryCell) {
  b4->Move(0, 0, 12000, 4000);
  struct Case {
    int col, row;
    const char* lands;
  };
  const Case cases[] = {{1, 5, "2,2"}, {4, 6, "2,2"}, {3, 1, "2,2"}, {3, 6, "3,6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lands);
    b4->mskDepreciationDate.UserFocus();
    b4->VScroll1.SetValue(b4->VScroll1.Max());
    b().SetActiveCell(c.col, c.row);
    ASSERT_TRUE(b().UserFocus());
    EXPECT_EQ(Cursor(b()), c.lands);
    EXPECT_EQ(b4->VScroll1.Value(), static_cast<int>(b4->mskDepreciationDate.Top()));
    EXPECT_EQ(b().CellBackColor(b().ActiveCol(), b().ActiveRow()), kHighlightColor);
  }
}

// ---- Form 4C ----

TEST_F(SchedulesTest, TheBalanceCarriesLastJanuaryToThisJanuary) {
  TypeInto(d(), 2, 3, "500");
  TypeInto(d(), 3, 3, "100");
  TypeInto(d(), 4, 3, "50");
  TypeInto(d(), 5, 3, "30");
  EXPECT_EQ(d().GetText(6, 3), "620");
  EXPECT_EQ(d().GetText(2, 7), "500");
  EXPECT_EQ(d().GetText(5, 7), "30");
  EXPECT_EQ(d().GetText(6, 7), "620");
  // Emptying the row empties its balance; the total balance shows nothing at 0.
  for (int col = 2; col <= 5; ++col) {
    d().SetText(col, 3, "");
    b4->grdDisposal_Change(col, 3);
  }
  EXPECT_EQ(d().GetText(6, 3), "");
  EXPECT_EQ(d().GetText(2, 7), "");
  EXPECT_EQ(d().GetText(6, 7), "");
}

TEST_F(SchedulesTest, AZeroBalanceShowsOnItsRowButNotInTheTotal) {
  TypeInto(d(), 3, 4, "100");
  TypeInto(d(), 5, 4, "100");
  EXPECT_EQ(d().GetText(6, 4), "0");
  EXPECT_EQ(d().GetText(3, 7), "100");
  EXPECT_EQ(d().GetText(6, 7), "");
  TypeInto(d(), 2, 5, "-7");
  EXPECT_EQ(d().GetText(6, 7), "-7");
}

TEST_F(SchedulesTest, EnterWalksForm4C) {
  ASSERT_TRUE(d().UserClickCell(3, 7));
  ASSERT_TRUE(d().PressKey(vbKeyReturn));
  EXPECT_EQ(Cursor(d()), "4,2");
  ASSERT_TRUE(d().UserClickCell(2, 5));
  ASSERT_TRUE(d().PressKey(vbKeyReturn));
  EXPECT_EQ(Cursor(d()), "2,6");
  ASSERT_TRUE(d().UserClickCell(5, 6));
  ASSERT_TRUE(d().PressKey(vbKeyDown));
  EXPECT_TRUE(b4->mskDateOfTransfer.HasFocus());
}

class Line1CheckTest : public SchedulesTest {
 protected:
  // Line 1's cost (categories A to G) of the shown location and of a second one.
  void Costs(const std::string& first, const std::string& second) {
    t->Return().locations()(1).LetCell("grdOriginalCost", 9, 10, platform::Value(first));
    if (t->Return().locations().Count() < 2) t->Return().locations().Add();
    t->Return().locations()(2).LetCell("grdOriginalCost", 9, 10, platform::Value(second));
  }
};

TEST_F(Line1CheckTest, LeavingTheReconciliationComparesLine1WithEveryLocation) {
  struct Case {
    const char* first;
    const char* second;
    const char* typed;     // into line 1's balance last January; "" leaves line 1 empty
    const char* shownSum;  // "" when no message
  };
  const Case cases[] = {
      {"1500", "500", "1000", "2,000"},
      {"1500", "500", "2000", ""},
      {"1500", "", "1500", ""},  // a location without a line-1 cost is skipped
      {"", "", "", ""},
      {"0", "", "", ""},
      {"", "", "5", "0"},
      {"", "1234567890123", "", "1,234,567,890,123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " + " + c.second + " against " + c.typed);
    Rebuild();
    Costs(c.first, c.second);
    if (*c.typed != '\0') TypeInto(d(), 2, 2, c.typed);
    ASSERT_TRUE(d().UserFocus());
    const int before = t.dialogs().BoxCount();
    const bool message = *c.shownSum != '\0';
    if (message) t.dialogs().AnswerMsgBox(vbOK);
    b4->mskDateOfTransfer.UserFocus();
    ASSERT_EQ(t.dialogs().BoxCount(), before + (message ? 1 : 0));
    if (!message) continue;
    const RecordedBox& box = t.dialogs().LastBox();
    EXPECT_EQ(
        box.prompt,
        "The Balance for Line 1 (Furniture, Fixtures, Tools, Machinery and Equipment) of the Disposal and "
        "Transfer Reconciliation Grid on Form 4C is " +
            d().GetText(6, 2) +
            ".\r\n\r\nThe total found on Page 2, Line Item 1 (Furniture, fixtures, tools, machinery and equipment "
            "not used for manufacturing or research and development), Total Cost Columns A-G. for all "
            "locations, is " +
            c.shownSum + ".");
    EXPECT_EQ(box.icon, vbInformation);
    EXPECT_EQ(box.buttons, vbOKOnly);
  }
}

}  // namespace
}  // namespace varno::corporate
