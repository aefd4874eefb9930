// What location page 2 and the question-8 grid store into the shown location, and when: only while
// tracking is on, always under the name of the control whose handler runs; the carry-back buttons;
// the page's controls, its resize and the grid window that refuses to unload.
#include "corporate/page4/page4_fixture.h"

namespace varno::corporate {
namespace {

using namespace platform::ui;

// Each field is typed into twice, first with tracking off and then with it on. Only the second may
// reach the location and mark the return as changed.
TEST_F(Page4Test, TypedFieldsAreStoredOnlyWhileTracking) {
  struct Case {
    Control* field;
    std::string typed;
    std::string stored;
  };
  // Stored text can differ from typed text: double quotes become single ones, so Drill "press" is
  // stored as Drill 'press'.
  const Case cases[] = {
      {&page().txtDescribeQuestion5Line1, "Lathes", "Lathes"},
      {&page().txtDescribeQuestion5Line2, "Drill \"press\"", "Drill 'press'"},
      {&page().mskBookValueNonFarmingLivestock, "1200", "1200"},
      {&page().mskMarketValueNonFarmingLivestock, "1300", "1300"},
      {&page().mskTotalOtherPersonalProperty, "1400", "1400"},
      {&page().mskTotalCostPropertyOwnedByOthers, "1500", "1500"},
      {&page().mskTotalCostPropertyOwnedByBusiness, "1600", "1600"},
  };
  // The Line2 case types double quotes, so their warning is marked as already shown before any
  // field is used.
  t->Session.doubleQuoteWarningShown = true;
  for (const Case& c : cases) {
    t->Return().TrackingEnabled = false;
    ASSERT_TRUE(c.field->UserFocus()) << c.field->Name();
    c.field->TypeText("9");
    EXPECT_EQ(Stored(c.field->Name()), "") << c.field->Name();
    EXPECT_FALSE(t->Return().ReturnChanged);
    // Removes the 9 while tracking is still off, so that the tracked text starts in an empty field
    // and the 9 cannot be stored with it.
    c.field->PressKey(vbKeyBack);

    t->Return().TrackingEnabled = true;
    c.field->TypeText(c.typed);
    EXPECT_EQ(Stored(c.field->Name()), c.stored) << c.field->Name();
    EXPECT_TRUE(t->Return().ReturnChanged);
    // Without this reset the flag set by one field would fail the untracked half of the next.
    t->Return().ReturnChanged = false;
  }
}

// Storing depends on the control whose change routine runs, not on the one with the focus.
// Otherwise the 77 would be filed under the description field and overwrite "own text".
TEST_F(Page4Test, StoresTheValueOfTheControlWhoseHandlerRuns) {
  ASSERT_TRUE(page().txtDescribeQuestion5Line1.UserFocus());
  page().txtDescribeQuestion5Line1.TypeText("own text");
  // Code writes another field while the focus stays in the first one.
  page().mskMarketValueNonFarmingLivestock.SetText("77");
  EXPECT_EQ(Stored("mskMarketValueNonFarmingLivestock"), "77");
  EXPECT_EQ(Stored("txtDescribeQuestion5Line1"), "own text");
}

TEST_F(Page4Test, AmountBoxesRefuseLettersAndEnterMovesOn) {
  MaskEdBox& box = page().mskTotalCostPropertyOwnedByOthers;
  ASSERT_TRUE(box.UserFocus());
  box.TypeText("12");
  // The answer must be waiting before the letter is typed, since the refusal opens a message box
  // at once. The box then still reads "12".
  t.dialogs().AnswerMsgBox(vbOK);
  box.TypeChar('a');
  EXPECT_EQ(t.dialogs().LastBox().prompt, "Please enter:\r\n\r\n A number between 0 and 9 ");
  EXPECT_EQ(box.Text(), "12");
  // 13 is the Enter key's character. It moves the focus to the Schedule 9 button and must not end
  // up in the text.
  box.TypeChar(13);
  EXPECT_TRUE(page().cmdPage5ScheduleJ.HasFocus());
  EXPECT_EQ(box.Text(), "12");
}

// The same cell is edited with tracking off and then on. The first edit leaves no trace in the
// location, where the cell stays empty and the total stays "0".
TEST_F(Page4Test, GridEditsAreStoredOnlyWhileTracking) {
  struct Case {
    Grid* grid;
    int col;
    int row;
    const char* totalName;  // the total stored with the cell ("" when none)
    std::string total;
  };
  const Case cases[] = {
      {&page().grdToolsMachineryEquipment, 7, 3, "txtTotalCostToolsMachineryEquipment", "2,500"},
      {&page().grdVehiclesWithInterchangeableRegistration, 4, 3, "txtTotalVehiclesWithInterchangeableRegistration",
       "2,500"},
  };
  for (const Case& c : cases) {
    const std::string name = c.grid->Name();
    t->Return().TrackingEnabled = false;
    ASSERT_TRUE(c.grid->UserTypeIntoCell(c.col, c.row, "9"));
    // The stored values are read only after a further key press has followed the typing.
    c.grid->PressKey(vbKeyLeft);
    EXPECT_EQ(StoredCell(name, c.col, c.row), "") << name;
    EXPECT_EQ(Stored(c.totalName), "0") << name;

    t->Return().TrackingEnabled = true;
    ASSERT_TRUE(c.grid->UserTypeIntoCell(c.col, c.row, "2,500"));
    c.grid->PressKey(vbKeyLeft);
    // A cell is stored as bare digits, "2500", while its total is stored as shown, with the
    // separator: "2,500".
    EXPECT_EQ(StoredCell(name, c.col, c.row), "2500") << name;
    EXPECT_EQ(Stored(c.totalName), c.total) << name;
  }
}

// Filling the page from a location must not write back to it or mark the return as changed. The
// totals still have to appear, so computing them cannot depend on tracking, while storing them
// does.
TEST_F(Page4Test, ChangeRoutinesCalledWithTrackingOffOnlyRecompute) {
  // As ShowLocation runs them after filling the grids.
  t->Return().TrackingEnabled = false;
  page().grdToolsMachineryEquipment.SetText(2, 2, "40");
  for (int r = 2; r <= 5; ++r) page().grdToolsMachineryEquipment_Change(2, r);
  page().grdVehicles.SetText(3, 2, "60");
  page().grdTwoRowsChange(page().grdVehicles, 2, 2);
  grid8().grdOtherPersonalPropertyNew.SetText(2, 2, "80");
  for (int r = 2; r <= 10; ++r) grid8().grdOtherPersonalPropertyNew_Change(2, r);

  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "40");
  EXPECT_EQ(page().grdVehicles.GetText(10, 2), "60");
  EXPECT_EQ(grid8().grdOtherPersonalPropertyNew.GetText(9, 10), "80");
  EXPECT_EQ(StoredCell("grdToolsMachineryEquipment", 2, 2), "");
  EXPECT_EQ(StoredCell("grdVehicles", 10, 2), "");
  // The stored grand total is "0" and not empty, as it has a starting value; a stored "80" would
  // mean that the recomputation had written to the location.
  EXPECT_EQ(StoredCell("grdOtherPersonalPropertyNew", 9, 10), "0");
  EXPECT_FALSE(t->Return().ReturnChanged);
}

TEST_F(Page4Test, OneRowGridStoresUnderItsOwnName) {
  struct Case {
    Grid* grid;
    bool stores;
  };
  // The routine serves several grids and files the values under the name of the grid it is given.
  // The third one is not a one-row grid, and nothing is expected in its stored cell.
  const Case cases[] = {{&page().grdToolsMachinery, true},
                        {&page().grdPropertyOwnedByBusinessUsedByOthers, true},
                        {&page().grdVehiclesWithInterchangeableRegistrationNew, false}};
  for (const Case& c : cases) {
    // The 250 is the only amount in the row, so it has to appear twice in the location: in its own
    // cell and as the total in column 10.
    c.grid->SetText(4, 2, "250");
    page().grdTwoRowsChange(*c.grid, 4, 2);
    if (c.stores) {
      EXPECT_EQ(StoredCell(c.grid->Name(), 4, 2), "250");
      EXPECT_EQ(StoredCell(c.grid->Name(), 10, 2), "250");
    } else {
      EXPECT_EQ(StoredCell(c.grid->Name(), 2, 2), "");
    }
  }
}

TEST_F(Page4Test, QuestionEightGridStoresCellsAndTotals) {
  grid8().ZOrder(0);
  grid8().Show();
  Grid& g = grid8().grdOtherPersonalPropertyNew;
  ASSERT_TRUE(g.UserTypeIntoCell(2, 2, "100"));
  ASSERT_TRUE(g.UserTypeIntoCell(3, 2, "50"));
  // Finishes the second cell, after which row 2 holds 100 + 50 = 150 and the column totals are 100
  // and 50.
  g.PressKey(vbKeyReturn);
  const char* name = "grdOtherPersonalPropertyNew";
  EXPECT_EQ(StoredCell(name, 2, 2), "100");
  EXPECT_EQ(StoredCell(name, 3, 2), "50");
  EXPECT_EQ(StoredCell(name, 9, 2), "150");
  EXPECT_EQ(StoredCell(name, 2, 10), "100");
  EXPECT_EQ(StoredCell(name, 3, 10), "50");
  // The grand total is stored as a number and not as text, so code that reads it from the location
  // can rely on the type.
  EXPECT_TRUE(shown().GetCell(name, 9, 10).IsNumber());
  EXPECT_EQ(StoredCell(name, 9, 10), "150");

  // Clearing the 100 leaves 50 in the row and grand totals and "0" in column 2. The location
  // follows both ways: the cell is stored as empty and the grand total as 50.
  ASSERT_TRUE(g.UserClickCell(2, 2));
  g.TypeChar(' ');
  EXPECT_EQ(g.GetText(9, 2), "50");
  EXPECT_EQ(g.GetText(2, 10), "0");
  EXPECT_EQ(g.GetText(9, 10), "50");
  EXPECT_EQ(StoredCell(name, 2, 2), "");
  EXPECT_EQ(StoredCell(name, 9, 10), "50");
}

TEST_F(Page4Test, CarryBackButtons) {
  struct Case {
    const char* what;
    bool carry;
    bool tracking;
    std::string cell;       // typed into (2, 2) first ("" leaves the grid empty)
    std::string question8;  // the box's text afterwards
    std::string stored;     // the location's property afterwards
  };
  // Carrying back replaces the 55 already in the box, even with 0 from an empty grid, and drops
  // the separator: "1,250" arrives as "1250". It stores with tracking off too. Not carrying leaves
  // the 55 in both the box and the location.
  const Case cases[] = {
      {"carry an empty grid", true, true, "", "0", "0"},
      {"carry a total", true, true, "1,250", "1250", "1250"},
      {"carry with tracking off still stores", true, false, "300", "300", "300"},
      {"do not carry", false, true, "999", "55", "55"},
  };
  for (const Case& c : cases) {
    grid8().grdOtherPersonalPropertyNew.ClearRange(2, 2, 8, 9);
    grid8().grdOtherPersonalPropertyNew.SetText(2, 2, c.cell);
    // ClearRange and SetText compute nothing, so the totals are brought up to date here; otherwise
    // the button would carry the total of the case before.
    for (int r = 2; r <= 10; ++r) grid8().grdOtherPersonalPropertyNew_Change(2, r);
    // Written before tracking is set for the case, so the 55 is stored as well as shown.
    page().mskTotalOtherPersonalProperty.SetText("55");
    t->Return().TrackingEnabled = c.tracking;
    // Another page is in front while the grid is open.
    t->MainWindow().SSTab1.UserSelectTab(0);
    grid8().ZOrder(0);
    grid8().Show();
    (c.carry ? grid8().cmdCarryBackQuestion8Total : grid8().cmdDONOTCarryBackQuestion8Total).UserClick();
    // Tracking has to be on again for the next case, whose 55 must be stored.
    t->Return().TrackingEnabled = true;

    EXPECT_EQ(page().mskTotalOtherPersonalProperty.Text(), c.question8) << c.what;
    EXPECT_EQ(Stored("mskTotalOtherPersonalProperty"), c.stored) << c.what;
    EXPECT_FALSE(grid8().Visible()) << c.what;
    EXPECT_TRUE(page().Visible()) << c.what;
    EXPECT_EQ(t->MainWindow().ActiveForm(), &page()) << c.what;
    EXPECT_TRUE(page().mskTotalOtherPersonalProperty.HasFocus()) << c.what;
    if (!c.carry) {
      // Leaving without carrying back does not discard the entries; they are still there when the
      // grid is opened again.
      EXPECT_EQ(grid8().grdOtherPersonalPropertyNew.GetText(2, 2), "999") << c.what;
    }
  }
}

// Neither code nor the user can unload the grid window, which keeps its cells alive between
// visits. Ending the program has to get past that refusal.
TEST_F(Page4Test, GridWindowRefusesToUnloadButTheProgramCanEnd) {
  EXPECT_FALSE(grid8().UnloadForm(vbFormCode));
  EXPECT_FALSE(grid8().UserClose());
  EXPECT_TRUE(grid8().IsLoaded());
  // The reference is taken while the program still runs, so the window can be asked for its state
  // afterwards without going through grid8() again.
  frmOtherPersonalPropertyGrid& window = grid8();
  t->ui().End();
  EXPECT_TRUE(t->ui().Ended());
  EXPECT_FALSE(window.IsLoaded());
}

TEST_F(Page4Test, ResizeReturnsToTheTopLeftCorner) {
  page().Move(0, 0, 6000, 4000);
  // The bars must reach beyond the values set below, or the picture could not be scrolled to -3000
  // and -1000.
  ASSERT_GT(page().VScroll1.Max(), 3000);
  ASSERT_GT(page().HScroll1.Max(), 1000);
  page().VScroll1.SetValue(3000);
  page().HScroll1.SetValue(1000);
  EXPECT_EQ(page().Picture1.Top(), -3000);
  EXPECT_EQ(page().Picture1.Left(), -1000);
  // A change of size puts the picture back at 0, 0 but does not touch the bars. Until the next
  // scroll the bar's value and the picture's position therefore disagree.
  page().Move(0, 0, 7000, 4500);
  EXPECT_EQ(page().Picture1.Top(), 0);
  EXPECT_EQ(page().Picture1.Left(), 0);
  EXPECT_EQ(page().VScroll1.Value(), 3000);  // the bars keep their values until the next scroll
}

TEST_F(Page4Test, YesNoCombosOfTheOlderLayout) {
  for (ComboBox* box : {&page().cboYesNoOwnFullyDeprecatedPropery, &page().cboYesNoReportedInSectionVII,
                        &page().cboYesNoDisposedOrTransferedAssets}) {
    EXPECT_FALSE(box->Visible());
    EXPECT_FALSE(box->Enabled());
    // The third entry is empty and is how an answer is taken back: the space picks it and stores
    // "", just as n picks and stores "No".
    ASSERT_EQ(box->ListCount(), 3);
    EXPECT_EQ(box->List(0), "Yes");
    EXPECT_EQ(box->List(1), "No");
    EXPECT_EQ(box->List(2), "");
    // Where the individual edition shows them, the keys pick and the pick is stored.
    box->SetVisible(true);
    box->SetEnabled(true);
    box->Move(240, 400);
    ASSERT_TRUE(box->UserFocus());
    box->TypeChar('n');
    EXPECT_EQ(box->Text(), "No");
    EXPECT_EQ(Stored(box->Name()), "No");
    box->TypeChar(' ');
    EXPECT_EQ(Stored(box->Name()), "");
  }
}

TEST_F(Page4Test, ControlsOfThePage) {
  EXPECT_EQ(page().Tag(), "page4");
  struct Box {
    TextBox* box;
    int maxLength;
  };
  const Box boxes[] = {{&page().txtDescribeQuestion5Line1, 100},
                       {&page().txtDescribeQuestion5Line2, 140},
                       {&page().txtOtherPersonalProperty, 62},
                       {&page().txtPropertyOwnedByOthersUsedByBusiness, 62},
                       {&page().txtPropertyOwnedByBusinessUsedByOthers, 62}};
  for (const Box& b : boxes) EXPECT_EQ(b.box->MaxLength(), b.maxLength) << b.box->Name();
  struct Amount {
    MaskEdBox* box;
    long maxLength;
  };
  const Amount amounts[] = {{&page().mskBookValueNonFarmingLivestock, 12},
                            {&page().mskMarketValueNonFarmingLivestock, 12},
                            {&page().mskTotalOtherPersonalProperty, 16},
                            {&page().mskTotalCostPropertyOwnedByOthers, 16},
                            {&page().mskTotalCostPropertyOwnedByBusiness, 16}};
  // The amount boxes have no input mask; only a display format groups the digits. Refusing letters
  // is therefore not the mask's work.
  for (const Amount& a : amounts) {
    EXPECT_EQ(a.box->MaxLength(), a.maxLength) << a.box->Name();
    EXPECT_EQ(a.box->Mask(), "") << a.box->Name();
    EXPECT_EQ(a.box->Format(), "#,##0") << a.box->Name();
  }
  struct Button {
    CommandButton* button;
    std::string caption;
    bool shown;
  };
  // The last three buttons exist on the page but are hidden, so their captions are checked
  // although the user does not see them.
  const Button buttons[] = {
      {&page().cmdToolsMachineryEquipmentSupportingSchedule, "Supporting Schedule for Question 5", true},
      {&page().cmdPage5ScheduleI, "Schedule 8", true},
      {&page().cmdQuestion8Grid, "Schedule 8 Grid", true},
      {&page().cmdPage5ScheduleJ, "Schedule 9", true},
      {&page().cmdPage5ScheduleK, "Schedule 10", true},
      {&page().cmdPage5SectionVIIIB, "Section VIII B Documentation", false},
      {&page().cmdPage5SectionVIIIC, "Section VIII C Documentation", false},
      {&page().cmdSeeLocationData, "See Location Data", false}};
  for (const Button& b : buttons) {
    EXPECT_EQ(b.button->Caption(), b.caption);
    EXPECT_EQ(b.button->Visible(), b.shown) << b.caption;
  }
  EXPECT_EQ(page().lbl1996.Caption(), "2025");  // start-up writes the tax year
  EXPECT_EQ(page().RichTextBoxIsPropertyReportedInSectionVII.Text(),
            "B.  If so, is that property reported in Section VII?");
  // Positions count from 0: "B.  If so, is that property reported in " is 40 characters long, so
  // the 11 from there on are "Section VII", the part that must be bold.
  page().RichTextBoxIsPropertyReportedInSectionVII.SetSelStart(40);
  page().RichTextBoxIsPropertyReportedInSectionVII.SetSelLength(11);
  EXPECT_EQ(page().RichTextBoxIsPropertyReportedInSectionVII.SelText(), "Section VII");
  EXPECT_EQ(page().RichTextBoxIsPropertyReportedInSectionVII.SelBold(), true);
}

// The boxes regroup whatever code writes into them, 123456 becoming 123,456, but that alone is no
// edit: the stored total stays "0" and the return unmarked. Empty text stays empty and is not
// turned into 0.
TEST_F(Page4Test, TotalBoxesRegroupTheirTextWithoutMarkingOrStoring) {
  page().txtTotalVehiclesWithInterchangeableRegistration.SetText("123456");
  EXPECT_EQ(page().txtTotalVehiclesWithInterchangeableRegistration.Text(), "123,456");
  EXPECT_FALSE(t->Return().ReturnChanged);
  EXPECT_EQ(Stored("txtTotalVehiclesWithInterchangeableRegistration"), "0");
  page().txtTotalCostToolsMachineryEquipment.SetText("");
  EXPECT_EQ(page().txtTotalCostToolsMachineryEquipment.Text(), "");
}

// The button must make the grid window the active form as well as visible, since its keys and
// focus depend on being in front.
TEST_F(Page4Test, QuestionEightGridButtonShowsTheGrid) {
  page().cmdQuestion8Grid.UserClick();
  EXPECT_TRUE(grid8().Visible());
  EXPECT_EQ(t->MainWindow().ActiveForm(), &grid8());
}

}  // namespace
}  // namespace varno::corporate
