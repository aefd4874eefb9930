/*
 * Describes older return files as tables of items, writes such files with known contents, and
 * tells the caller what value went in where. The table functions chain calls on one builder, so
 * the order of those calls is the order of the items in the file. WriteLayout walks a finished
 * table, asks a ValueSource for the value of each item that has a target, and numbers the items
 * with a running place. Targets are plain texts such as a window and control name; Parse splits
 * them, and CurrentValue and SetValue then reach the page control, the location, the letter editor
 * or the clock. The layouts are built once and kept, because a written file's records point into
 * them.
 */
#include "support/older_layouts.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "individual/file/individual_decoys.h"
#include "letters/frmedit.h"
#include "platform/basic/itemfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/maskedit.h"
#include "returnfile/field_index.h"
#include "shell/location.h"
#include "shell/main_window.h"
#include "shell/program.h"

namespace varno::testing::older {

namespace {

using platform::Value;
using platform::ui::CheckBox;
using platform::ui::ComboBox;
using platform::ui::Control;
using platform::ui::Grid;
using platform::ui::MaskEdBox;
using platform::ui::OptionButton;
using platform::ui::TextBox;

constexpr DecoyKind kEntityTypes = DecoyKind::kEntityTypes;
constexpr DecoyKind kAddressCopies = DecoyKind::kAddressCopies;
constexpr DecoyKind kDateCopies = DecoyKind::kDateCopies;
constexpr DecoyKind kDigitStrings = DecoyKind::kDigitStrings;
constexpr DecoyKind kYesNo = DecoyKind::kYesNo;
constexpr DecoyKind kCountyNames = DecoyKind::kCountyNames;
constexpr DecoyKind kAmounts = DecoyKind::kAmounts;
// A and B say which layout key supplies the digit that sets the length of a run of decoys.
constexpr LayoutKey A = LayoutKey::kA;
constexpr LayoutKey B = LayoutKey::kB;
// The form an item takes when a table names none.
constexpr Form T = Form::kText;
constexpr Form O = Form::kOption;
constexpr Form K = Form::kCheck;
constexpr Form D = Form::kDate;
constexpr Form P = Form::kPhone;
constexpr Form N = Form::kAmount;

// Builds a table in the layout's order.
class Items {
 public:
  // With no window given, names stay bare, which is how the location block addresses a location's
  // own properties and cells.
  explicit Items(std::string window = "") : window_(std::move(window)) {}
  // Controls of the window named last (In), or location properties when none is.
  Items& In(std::string window) {
    // The window stays in force until the next In, also after a helper that was handed this
    // builder returns, so tables can go on adding controls to the window a helper left set.
    window_ = std::move(window);
    return *this;
  }
  // The name goes through Target and gains the current window, but the further targets in also are
  // taken as written and must carry their own window. WriteLayout acts on neither also nor lands:
  // they stay on the item, for whoever follows LayoutFile's pointer back to it.
  Items& Value(const std::string& name, Form form = T, const std::vector<std::string>& also = {},
               Lands lands = Lands::kAsWritten) {
    Item item;
    item.target = Target(name);
    item.form = form;
    for (const std::string& a : also) item.also.push_back(a);
    item.lands = lands;
    items.push_back(std::move(item));
    return *this;
  }
  Items& Values(std::initializer_list<const char*> names, Form form = T) {
    for (const char* n : names) Value(n, form);
    return *this;
  }
  Items& Moved(const std::string& name, Form form = T) { return Value(name, form, {}, Lands::kMoved); }
  // Cells column by column, each column from its first row to its last.
  Items& Cells(const std::string& grid, std::initializer_list<int> cols, int firstRow, int lastRow,
               Lands lands = Lands::kAsWritten) {
    // The column loop is the outer one, so columns 2 and 3 with rows 2 to 10 give (2,2), (2,3) ...
    // (2,10), (3,2) ... (3,10), 18 items. Swapping the loops would put each value under another
    // cell's place.
    for (int c : cols) {
      for (int r = firstRow; r <= lastRow; ++r) {
        Value(grid + "(" + std::to_string(c) + "," + std::to_string(r) + ")", N, {}, lands);
      }
    }
    return *this;
  }
  // One table item stands for the whole run; WriteLayout expands count into that many texts, each
  // with its own place.
  Items& Drop(int count = 1) {
    Item item;
    item.kind = Item::Kind::kDropped;
    item.count = count;
    items.push_back(item);
    return *this;
  }
  // The item holds the kind and the key, not a length, since the length is known only when the
  // file is written. Several groups are runs directly after one another, each with the full
  // length.
  Items& Decoys(DecoyKind kind, LayoutKey key, int groups = 1) {
    for (int g = 0; g < groups; ++g) {
      Item item;
      item.kind = Item::Kind::kDecoys;
      item.decoy = kind;
      item.key = key;
      items.push_back(item);
    }
    return *this;
  }
  Items& Keys() {
    Item item;
    item.kind = Item::Kind::kKeys;
    items.push_back(item);
    return *this;
  }
  // The header: five items, the layout keys, the field-order tag.
  Items& Header() { return Drop(5).Keys().Drop(1); }

  std::vector<Item> items;

 private:
  std::string Target(const std::string& name) const {
    // Names with @ belong to no window, and a name with a dot already has one. So with frmPage6
    // current, txtA becomes frmPage6.txtA, while frmPage5.grdSD1 and @Clock stay as they are.
    if (window_.empty() || name[0] == '@' || name.find('.') != std::string::npos) return name;
    return window_ + "." + name;
  }
  // Empty means that names are not prefixed.
  std::string window_;
};

// ---- The corporate layouts ----

// Page 1 up to the Section III answers: the same in both layouts but for the first item and the
// date began.
void CorporatePage1(Items& s, bool oldest) {
  // No window is set yet, so both names carry their own. The header takes places 1 to 10, five
  // dropped items, four key numbers and one more dropped item, which makes this value place 11.
  if (oldest) s.Value("frmPage2.txtDescriptionOfBusinessActivity");
  else s.Value("frmPage1.txtNatureOfBusiness");
  s.In("frmPage1");
  // Decoys stand before and after the real option button. They take no place, so optDomesticStock
  // is place 12 and the dropped item place 13, however long the two runs are.
  s.Decoys(kEntityTypes, A).Value("optDomesticStock", O).Decoys(kEntityTypes, A).Drop();
  s.Values({"optDomesticNonStock", "optForeignInsurance", "optForeignInterstate", "optVERUCertFamilyFarm"}, O);
  s.Decoys(kEntityTypes, B).Values({"optDomesticLimitedLiab", "optDomesticLimitedPart", "optDomLimitedLiabPart"}, O);
  s.Decoys(kEntityTypes, A).Values({"OptBusinessTrust", "OptRealEstateInvTrust"}, O);
  s.Decoys(kEntityTypes, B).Decoys(kAddressCopies, B).Value("txtNameOfBusiness").Drop();
  s.Decoys(kAddressCopies, B).Value("txtEmailAddress").Decoys(kDigitStrings, B).Value("txtDepartmentIDNumber");
  s.Decoys(kDigitStrings, B, 2).Value("txtFedEmpIDNo").Decoys(kDigitStrings, B).Decoys(kDateCopies, B).Drop();
  s.Decoys(kDateCopies, B).Drop();
  s.Values({"txtFedPrincBusinessCode", "txtTradeName", "txtAddress1", "txtAddress2"}).Value("chkUsePreparer", K);
  s.Decoys(kYesNo, B, 2).Decoys(kDateCopies, B);
  // The oldest layout still has an item at this position, so what follows keeps its place; its
  // date began comes much later, near the end of OldestLayoutPage2.
  if (oldest) s.Drop();
  else s.Value("mskDateBegan", D);
  s.Decoys(kDateCopies, B).Drop().Decoys(kYesNo, B).Value("cboLeaseOwn").Decoys(kYesNo, B).Decoys(kAddressCopies, B);
  // Officers and directors.
  s.Values({"txtPresident", "txtVP", "txtSecretary", "txtTreasurer", "txtPresidentAddress", "txtVicePresidentAddress",
            "txtSecretaryAddress", "txtTreasurerAddress"});
  s.Decoys(kAddressCopies, B)
      .Values({"txtDirectorsName", "txtDirectorNames1", "txtDirectorsName6", "txtDirectorsName7"});
  s.Drop().Values({"txtMailingAddressCity", "txtMailingAddressState", "txtMailingAddressZipCode"}).Drop();
  s.Values({"txtPresidentCity", "txtPresidentState", "txtPresidentZipCode", "txtVicePresidentCity",
            "txtVicePresidentState", "txtVicePresidentzipcode", "txtSecretaryCity", "txtSecretaryState",
            "txtSecretaryZipcode", "txtTreasurerCity", "txtTreasurerState", "txtTreasurerZipcode",
            "cboPage1SectionIIIA", "cboPage1SectionIIIB", "cboPage1SectionIIIC", "cboPage1SectionIIID"});
}

// The old layout from the Section III answers to the count of locations: the signer, the
// directors and the preparer (into both pages), page 2.
void OldLayoutPage2(Items& s) {
  // The window must be set again here, though CorporatePage1 ends on the same one, only if that
  // function changes; the names that follow are page 1's, and page 2's copies are given in full as
  // further targets.
  s.Drop(3).In("frmPage1").Values({"optSignedByCorporateOfficer", "optSignedByFirmOrIndividual"}, O);
  for (const char* count : {"mskNoOfDirectors", "mskNoOfFemaleDirectors"}) {
    // The value is taken from page 1 and page 2's control of the same name is listed as a second
    // target, so the file has one item for two controls.
    s.Value(count, Form::kDigits, {std::string("frmPage2.") + count});
  }
  for (const char* preparer :
       {"txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity", "txtPreparerEmailAddress",
        "txtPreparerName", "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode"}) {
    s.Value(preparer, T, {std::string("frmPage2.") + preparer});
  }
  s.Value("mskPreparerDate", D, {"frmPage2.mskPreparerDate"});
  s.Value("mskPreparerPhoneNumber", P, {"frmPage2.mskPreparerPhoneNumber"});
  // From here on bare names mean page 2, so txtDescriptionOfBusinessActivity below is page 2's
  // control.
  s.Drop(3)
      .In("frmPage2")
      .Values({"cboYesNoDisposeSellTransferALLOfProperty", "txtCorpOfficerAddress1", "txtCorpOfficerAddress2",
               "txtCorpOfficerCity", "txtCorpOfficerEmailAddress", "txtCorpOfficerName", "txtCorpOfficerState",
               "txtCorpOfficerZipcode"});
  s.Drop(7).Value("mskCorpOfficerDate", D).Drop(2).Value("mskCorpOfficerPhoneNumber", P);
  s.Values({"cboYesNoInVarevavaBusi", "txtDescriptionOfBusinessActivity"}).Drop(5);
  s.Values({"txtStreetAddressPage2", "cboCountyPage2", "cboIncorpTownPage2"});
  s.Decoys(kDigitStrings, B, 2).Drop();
}

// The oldest layout from the Section III answers to the count of locations: the corporate
// officer's items go into page 2 and into page 1's signer block.
void OldestLayoutPage2(Items& s) {
  s.In("frmPage1").Value("mskNoOfDirectors", Form::kDigits).Value("mskNoOfFemaleDirectors", Form::kDigits).Drop(2);
  // Each pair is a page 2 officer control and the page 1 preparer control that takes the same
  // item. The names differ between the pages, so unlike in OldLayoutPage2 the second target can't
  // be made from the first.
  const std::pair<const char*, const char*> officer[] = {{"txtCorpOfficerAddress1", "txtPreparerAddress1"},
                                                         {"txtCorpOfficerAddress2", "txtPreparerAddress2"},
                                                         {"txtCorpOfficerCity", "txtPreparerMailingAddressCity"},
                                                         {"txtCorpOfficerEmailAddress", "txtPreparerEmailAddress"},
                                                         {"txtCorpOfficerName", "txtPreparerName"},
                                                         {"txtCorpOfficerState", "txtPreparerMailingAddressState"},
                                                         {"txtCorpOfficerZipcode", "txtPreparerMailingAddressZipCode"}};
  s.In("frmPage2");
  for (const auto& [page2, page1] : officer) s.Value(page2, T, {std::string("frmPage1.") + page1});
  // Page 2's own preparer items follow the officer's. They have no second target, as page 1's
  // preparer controls are already served by the officer's items above.
  s.Values({"txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity", "txtPreparerEmailAddress",
            "txtPreparerName", "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode"});
  s.Drop(2)
      .Value("mskPreparerPhoneNumber", P)
      .Value("mskCorpOfficerPhoneNumber", P, {"frmPage1.mskPreparerPhoneNumber"});
  s.Value("cboYesNoInVarevavaBusi").Drop(3).Decoys(kDigitStrings, B).Drop().Decoys(kDigitStrings, B).Drop(6);
  // The full name is needed because the current window is page 2. This is the date that
  // CorporatePage1 drops for the oldest layout.
  s.Value("frmPage1.mskDateBegan", D).Drop(20);
}

// One location block; the oldest layout lacks the two year grids and drops the change mark.
std::vector<Item> CorporateLocation(bool oldest) {
  const Lands moved = Lands::kMoved;
  // The two older grids are marked as moved in the oldest layout alone; in the other layout they
  // land as written and the year grids beside them are the ones marked as moved.
  const Lands olderGrids = oldest ? moved : Lands::kAsWritten;
  // No window is set, so the names below address the location being written, not a page. One block
  // takes 302 places, or 261 in the oldest layout, which lacks the 36 and 5 cells of the two year
  // grids; decoys are not counted.
  Items s;
  s.Drop().Value("@Name");
  s.Values({"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
            "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode"});
  s.Decoys(kCountyNames, A).Value("cboCounty").Decoys(kCountyNames, A);
  // A dropped item in place of the change mark keeps the rest of the block in step with the other
  // layout.
  if (oldest) s.Drop();
  else s.Value("chkLocationChange", K);
  s.Value("cboYesNoPropertyInIncorporatedTown");
  if (oldest) s.Moved("cboIncorpTown");
  else s.Value("cboIncorpTown");
  s.Decoys(kAmounts, B).Cells("grdOriginalCost", {2, 3}, 2, 10, moved).Decoys(kAmounts, B);
  s.Cells("grdOriginalCost", {4, 5, 6, 7, 8, 9}, 2, 10, moved);
  // Cell (9,10) is already the last of the 54 cells above and comes a second time here. A source
  // that sets values by place therefore sets this cell twice, and the later value is the one it
  // leaves in the location.
  s.Decoys(kAmounts, B).Cells("grdOriginalCost", {9}, 10, 10, moved);
  s.Values({"txtDescribeBGProp1", "txtDescribeBGProp2", "txtDescribeBGProp3"}).Decoys(kDateCopies, B);
  s.Moved("DateOpeningCommercialInventory", D).Moved("DateClosingCommercialInventory", D).Drop(2);
  s.Decoys(kDateCopies, B).Drop(2).Value("DollarAmountOpeningCommercialInventory", N).Drop(4);
  s.Cells("grdToolsMachineryEquipment", {2, 3, 4, 6, 7, 8}, 2, 5, olderGrids);
  if (!oldest) s.Cells("grdToolsMachineryEquipmentNew", {2, 3, 4, 5}, 2, 10, moved);
  s.Values({"txtTotalCostToolsMachineryEquipment", "txtDescribeQuestion5Line1", "txtDescribeQuestion5Line2"});
  s.Cells("grdVehiclesWithInterchangeableRegistration", {2, 4}, 2, 3, olderGrids);
  if (!oldest) s.Cells("grdVehiclesWithInterchangeableRegistrationNew", {2}, 2, 6, moved);
  s.Value("txtTotalVehiclesWithInterchangeableRegistration");
  s.Values({"mskTotalOtherPersonalProperty", "mskTotalCostPropertyOwnedByOthers",
            "mskTotalCostPropertyOwnedByBusiness"});
  for (const char* grid : {"grdToolsMachinery", "grdVehicles"}) {
    // For these two grids a run of decoys parts the cell of column 2 from those of columns 3 to 9;
    // the three grids of the next loop have their eight cells without a break.
    s.Cells(grid, {2}, 2, 2).Decoys(kAmounts, B).Cells(grid, {3, 4, 5, 6, 7, 8, 9}, 2, 2);
  }
  for (const char* grid : {"grdPropertyOwnedByOthersUsedByBusiness", "grdPropertyOwnedByBusinessUsedByOthers",
                           "grdOtherPersonalProperty"}) {
    s.Cells(grid, {2, 3, 4, 5, 6, 7, 8, 9}, 2, 2);
  }
  s.Drop(2).Values({"txtOtherPersonalProperty", "txtPropertyOwnedByOthersUsedByBusiness",
                    "txtPropertyOwnedByBusinessUsedByOthers", "cboYesNoReportedInSectionVII",
                    "cboYesNoOwnFullyDeprecatedPropery", "cboYesNoDisposedOrTransferedAssets"});
  s.Cells("grdOtherPersonalPropertyNew", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10, moved);
  s.Values({"txtNoteToolsMachineryEquipment", "txtNotePage5I", "txtNotePage5J", "txtNotePage5K",
            "txtNoteBGPropertyDescription"});
  // The @ lets these pass as names of their own: CurrentValue and SetValue cut it off and use the
  // rest, such as CountyRate, as a location property.
  s.Value("@CountyRate", Form::kRate).Value("@CityRate", Form::kRate).Value("@CustomTaxRate", Form::kFlag);
  return s.items;
}

// The order is that of the file. The first letter of each name also decides its form, so an
// addition must begin with c for a check box and with another letter for a text.
constexpr const char* kSd1Exemptions[] = {"txtOtherSpecifyTypeOfProperty",
                                          "chkRegisteredVehiclesSD1",
                                          "chkAircraftSD1",
                                          "chkOtherTypeOfPropertySD1",
                                          "chkVesselsSD1",
                                          "chkFarmingImplementsSD1",
                                          "chkRentalHeavyEquipment",
                                          "txtSpecifyTypeOfOrganizationSD1",
                                          "chkCharitableSD1",
                                          "chkOtherTypeOfOrganizationSD1",
                                          "chkReligiousSD1",
                                          "chkVeteransSD1"};

// Leaves the given window current. The disposal and transfer items that callers add right after it
// depend on that.
void Sd1Exemptions(Items& s, const char* window) {
  s.In(window);
  for (const char* name : kSd1Exemptions) s.Value(name, name[0] == 'c' ? K : T);
}

void SpecialInstructions(Items& s) {
  s.In("frmSpecialInstructions");
  s.Values({"txtAffidavitName", "txtAffidavitTitle", "txtDepartmentIDNumberDiversity", "txtFedEmpIDNoDiversity",
            "txtNameOfBusinessDiversity"});
  s.Value("mskAffidavitDate", D);
  // Twelve check boxes, chk1 to chk12, in number order. With the five texts, the date and the
  // eight boxes below, the whole group is 26 items.
  for (int k = 1; k <= 12; ++k) s.Value("chk" + std::to_string(k), K);
  s.Values({"chkAlaska", "chkAsianPacific", "chkBlack", "chkHispanic", "chkNativeAmerican", "chkNativeHawaiian",
            "chkNone", "chkOneOrMore"},
           K);
}

// The letters, each followed by its four margins.
void Letters(Items& s) {
  // Makes names such as @PreparerLetter and @PreparerLeftMargin, which must match the names in
  // LetterOf and MarginOf letter for letter. A name matching neither would be taken for a location
  // property.
  for (const char* letter : {"Preparer", "Billing"}) {
    s.Value(std::string("@") + letter + "Letter");
    for (const char* side : {"Left", "Right", "Top", "Bottom"}) {
      s.Value(std::string("@") + letter + side + "Margin", Form::kMargin);
    }
  }
}

std::vector<Item> CorporateTail(bool oldest) {
  Items s;
  if (oldest) {
    s.Drop(17);
    SpecialInstructions(s);
    Sd1Exemptions(s, "frmPage6");
    s.Drop(8);
  } else {
    // These are the twelve controls of kSd1Exemptions, in another order and on page 6. The
    // Sd1Exemptions call further down adds them again for page 5, so this layout has each of them
    // once per page.
    s.Drop()
        .In("frmPage6")
        .Values({"chkCharitableSD1", "chkReligiousSD1", "chkVeteransSD1", "chkOtherTypeOfOrganizationSD1"}, K);
    s.Value("txtSpecifyTypeOfOrganizationSD1");
    s.Values({"chkRegisteredVehiclesSD1", "chkAircraftSD1", "chkRentalHeavyEquipment", "chkOtherTypeOfPropertySD1",
              "chkVesselsSD1", "chkFarmingImplementsSD1"},
             K);
    s.Value("txtOtherSpecifyTypeOfProperty").Drop(7);
    SpecialInstructions(s);
    Sd1Exemptions(s, "frmPage5");
    // Page 5 is still the current window, set by Sd1Exemptions.
    s.Values({"txtMannerDisposalsSD1", "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1",
              "txtStateTransfersSD1"});
    s.Value("mskDateOfDisposalsSD1", D).Value("mskDateOfTransfersSD1", D).Drop();
  }
  // Both branches end with different windows current, so from here the names carry their own. The
  // cells are ten columns of twelve rows, 120 items.
  s.Moved("frmPage5.mskEndingPeriodDate", D)
      .Cells("frmPage5.grdSD1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, 14, Lands::kMoved);
  s.Value("frmNotePage5VIIIB.txtNotePage5VIIIB").Value("frmNotePage5VIIIC.txtNotePage5VIIIC").Drop(3);
  s.Value("frmNoteGeneral.txtGeneralNotes").Drop(2).Value("@Clock", Form::kClock);
  Letters(s);
  s.Drop(3);
  return s.items;
}

Layout CorporateLayout(bool oldest) {
  Layout layout;
  // Both corporate layouts begin with the same marker, so it does not tell them apart; what
  // differs is the items after it.
  layout.marker = "Pelvar2023v01.31.2023";
  Items head;
  head.Header();
  // The builder is handed on from function to function, and its current window with it. The order
  // of these calls is the order in the file.
  CorporatePage1(head, oldest);
  if (oldest) OldestLayoutPage2(head);
  else OldLayoutPage2(head);
  layout.head = head.items;
  layout.hasLocations = true;
  layout.location = CorporateLocation(oldest);
  layout.tail = CorporateTail(oldest);
  // The address is kept, so the scheme has to outlive the layout, which lasts as long as the
  // program.
  layout.decoys = &CorporateDecoyScheme();
  return layout;
}

// ---- The individual layouts ----

void IndividualPage1(Items& s, bool older) {
  // The header is followed by one dropped item, place 11, where the corporate layouts already have
  // a value.
  s.Header().Drop().In("frmPage1");
  s.Decoys(kEntityTypes, A).Values({"optForeignStock", "optDomesticStock"}, O).Decoys(kEntityTypes, A);
  s.Values({"optDomesticNonStock", "optForeignNonStock", "optForeignInsurance", "optForeignInterstate",
            "optVERUCertFamilyFarm"},
           O);
  s.Decoys(kEntityTypes, B);
  s.Values({"optDomesticLimitedLiab", "optForeignLimitedLiab", "optDomesticLimitedPart", "optForeignLimitedPart",
            "optDomLimitedLiabPart", "optForeignLimLiabPart"},
           O);
  s.Decoys(kEntityTypes, A).Values({"OptBusinessTrust", "OptRealEstateInvTrust", "OptForeignStatutoryTrust"}, O);
  s.Decoys(kEntityTypes, B).Decoys(kAddressCopies, B).Value("txtNameOfBusiness").Value("chkChangeOfAddress", K);
  s.Decoys(kAddressCopies, B).Value("txtEmailAddress").Decoys(kDigitStrings, B).Value("txtDepartmentIDNumber");
  s.Decoys(kDigitStrings, B, 2).Value("txtFedEmpIDNo").Decoys(kDigitStrings, B).Decoys(kAddressCopies, B).Drop();
  s.Decoys(kAddressCopies, B).Drop();
  s.Values({"txtFedPrincBusinessCode", "txtTradeName", "txtAddress1", "txtAddress2"}).Value("chkUsePreparer", K);
  s.Decoys(kDigitStrings, B).Value("cboYesNoInVarevavaBusi").Decoys(kDigitStrings, B).Decoys(kAddressCopies, B);
  s.Drop().Decoys(kAddressCopies, B).Drop().Decoys(kDigitStrings, B).Value("cboLeaseOwn");
  s.Decoys(kDigitStrings, B).Decoys(kAddressCopies, B);
  s.Values({"txtPresident", "txtVP", "txtSecretary", "txtTreasurer", "txtPresidentAddress", "txtVicePresidentAddress",
            "txtSecretaryAddress", "txtTreasurerAddress"});
  s.Decoys(kAddressCopies, B);
  s.Values({"txtDirectorsName", "txtDirectorNames1", "txtDirectorsName3", "txtDirectorsNames4", "txtDirectorsName5",
            "txtDirectorsName6", "txtDirectorsName7", "txtDirectorNames8", "txtDirectorNames9"});
  s.Value("chkAmendedReturn", K);
  s.Values({"txtMailingAddressCity", "txtMailingAddressState", "txtMailingAddressZipCode", "txtMailingAddressCountry",
            "txtPresidentCity", "txtPresidentState", "txtPresidentZipCode", "txtVicePresidentCity",
            "txtVicePresidentState", "txtVicePresidentzipcode", "txtSecretaryCity", "txtSecretaryState",
            "txtSecretaryZipcode", "txtTreasurerCity", "txtTreasurerState", "txtTreasurerZipcode"});
  s.Values({"optSoleProprietorship", "optGeneralPartnership"}, O).Values({"cboSectionIIA", "cboSectionIIB"});
  s.Value("chkLocationChange", K);
  s.Values({"txtPhysicalPropertyAddress1", "txtPhysicalPropertyAddress2", "txtPhysicalPropertyCity",
            "txtPhysicalPropertyState", "txtPhysicalPropertyZipcode", "cboCounty", "cboIncorpTown"});
  // The older layout's three Section II answers that the form no longer has.
  if (older) s.Drop();
  s.Values({"cboYesNoC_TotalOriginalCostProperty", "cboYesNoD_OwnLeaseUsePropertyInVarevava"});
  // Each of these drops pushes the following items back by one. After the third, mskStartDate
  // stands three places later than in last year's layout, and place-based values differ from there
  // on.
  if (older) s.Drop();
  s.Value("cboYesNoF_BusinessConductedVarevava");
  if (older) s.Drop();
  s.Value("mskStartDate", D).Value("mskEndDate", D);
  s.Values({"cboYesNoH_FullyDepreciatedExpensedPropertyVarevava", "cboYesNoPart2H_PropertyReportedReturn",
            "cboYesNoI_DisposedTransferredAssets", "txtNatureOfBusinessPage1"});
  s.Value("mskTotalGrossSalesPage1", N);
}

void IndividualPages2And3(Items& s) {
  s.In("frmPage2")
      .Values({"txtRemarks1", "txtRemarks2", "txtRemarks3", "txtRemarks4", "txtRemarks5", "txtDescribeBGProp1",
               "txtDescribeBGProp2"});
  s.Value("mskDollarAmountAverageCommercialInventory", N).Value("mskDateOpeningCommercialInventory", D);
  s.Values({"mskDollarAmountOpeningCommercialInventory", "mskDollarAmountClosingCommercialInventory"}, N);
  s.Value("mskDateClosingCommercialInventory", D);
  s.Values({"mskDollarAmountAverageCostSupplies", "mskDollarAmountAverageManfacturingRandD"}, N);
  // A window is set, so these 72 cells belong to page 2's grid; the corporate table uses the same
  // grid name without a window for a location's cells.
  s.Cells("grdOriginalCost", {2, 3, 4, 5, 6, 7, 8, 9}, 2, 10);
  s.In("frmPage3")
      .Values({"cboYesNoFirstPersonalPropertyTaxReturn", "cboYesNoSucceedEstablishedBusiness",
               "txtFormerBusinessName"});
  s.Decoys(kDigitStrings, B).Value("txtFormerBusinessMDDeptID").Decoys(kDigitStrings, B).Drop();
  s.Cells("grdToolsMachineryEquipment", {2, 3, 4, 6, 7, 8}, 2, 5);
  s.Cells("grdVehiclesWithInterchangeableRegistration", {2, 4}, 2, 3);
  s.Values({"mskBookValueNonFarmingLivestock", "mskMarketValueNonFarmingLivestock",
            "mskTotalCostPropertyOwnedByBusiness", "mskTotalCostPropertyOwnedByOthers",
            "mskTotalOtherPersonalProperty"},
           N);
  s.Values({"txtCorpOfficerName", "txtCorpOfficerAddress1", "txtCorpOfficerAddress2", "txtCorpOfficerZipcode",
            "txtCorpOfficerCity", "txtCorpOfficerState"});
  s.Value("mskCorpOfficerDate", D).Value("mskCorpOfficerPhoneNumber", P).Value("txtCorpOfficerEmailAddress");
  s.Values({"txtPreparerName", "txtPreparerAddress1", "txtPreparerAddress2", "txtPreparerMailingAddressCity",
            "txtPreparerMailingAddressState", "txtPreparerMailingAddressZipCode"});
  s.Value("mskPreparerDate", D).Value("mskPreparerPhoneNo", P).Value("txtPreparerEmailAddress2");
  s.Values({"frmNoteToolsMachineryEquipment.txtNoteToolsMachineryEquipment", "frmNotePage5I.txtNotePage5I",
            "frmNotePage5J.txtNotePage5J", "frmNotePage5K.txtNotePage5K"});
  s.In("frmPage3")
      .Values({"txtFormerBusinessAddress1", "txtFormerBusinessAddress2", "txtFormerBusinessCity",
               "txtFormerBusinessState", "txtFormerBusinessZipCode", "cboYesNoBusinessConductedInVarevava"});
  // Filled from page 3, with page 1's control of the same name as a second target, given in full
  // because the current window would otherwise be wrong for it.
  s.Value("mskDateBegan", D, {"frmPage1.mskDateBegan"})
      .Value("txtNatureOfBusiness", T, {"frmPage1.txtNatureOfBusiness"});
  s.Values({"mskBusinessFiscalYearStart", "mskBusinessFiscalYearEnd"}, D).Value("mskTotalGrossSales", N);
  s.Values({"txtExplanation1", "txtExplanation2", "txtOtherBusinessName", "txtOtherBusinessMDDeptID",
            "txtOtherBusinessAddress1", "txtOtherBusinessAddress2", "txtOtherBusinessCity", "txtOtherBusinessState",
            "txtOtherBusinessZipCode"});
  s.Value("frmNoteBGPropertyDescription.txtNoteBGPropertyDescription");
}

void IndividualSd1AndNotes(Items& s, bool older) {
  // The older layout has no such group, which makes it 26 items shorter here.
  if (!older) SpecialInstructions(s);
  Sd1Exemptions(s, "frmSD1");
  // These go to frmSD1, the window Sd1Exemptions left set.
  s.Values({"txtMannerDisposalsSD1", "txtNameOfBuyerDisposalsSD1", "txtAddressTransfersSD1", "txtCityTransfersSD1",
            "txtStateTransfersSD1"});
  s.Values({"mskDateOfDisposalsSD1", "mskDateOfTransfersSD1", "mskBeginningPeriodDate", "mskEndingPeriodDate"}, D);
  s.Cells("grdSD1", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 3, 14);
  s.Values({"frmNotePage5VIIIB.txtNotePage5VIIIB", "frmNotePage5VIIIC.txtNotePage5VIIIC"});
  s.In("frmNoteGeneral").Values({"mskDateOfExtensionRequest", "mskDateReturnCompleted", "mskDateReturnFiled"}, D);
  s.Value("txtGeneralNotes").Drop(2).Value("@Clock", Form::kClock);
  Letters(s);
  s.Drop(3);
}

// The items all go into the head. No location count, block or tail is set, in contrast to
// CorporateLayout.
Layout IndividualLayout(bool older) {
  Layout layout;
  layout.marker = "Domwick2023v01.31.2023";
  Items s;
  IndividualPage1(s, older);
  IndividualPages2And3(s);
  IndividualSd1AndNotes(s, older);
  layout.head = s.items;
  layout.decoys = &individual::IndividualDecoys();
  return layout;
}

// ---- Targets ----

struct Target {
  std::string window;   // empty: a location property or cell, or a field of its own
  std::string control;  // a control, a grid, a property or "@..."
  int col = -1;         // a cell's column and row; -1: no cell
  int row = -1;
};

// Splits off the window first and the cell after it: frmPage5.grdSD1(2,3) gives window frmPage5,
// control grdSD1, column 2 and row 3, and grdOriginalCost(2,10) gives an empty window. A text that
// begins with @ keeps any dot.
Target Parse(const std::string& text) {
  Target t;
  std::string rest = text;
  const std::size_t dot = rest.find('.');
  if (dot != std::string::npos && rest[0] != '@') {
    t.window = rest.substr(0, dot);
    rest = rest.substr(dot + 1);
  }
  const std::size_t open = rest.find('(');
  if (open != std::string::npos) {
    // Without a readable pair of numbers the column and row stay -1, and the target counts as a
    // whole control or property.
    std::sscanf(rest.c_str() + open, "(%d,%d)", &t.col, &t.row);
    rest = rest.substr(0, open);
  }
  t.control = rest;
  return t;
}

// A letter or its margin of the editor, or nothing.
float* MarginOf(frmedit& editor, const std::string& name) {
  // The table is local but its pointers lead into the editor, so the returned pointer stays good
  // as long as the editor does. Reading and setting share this lookup.
  const std::pair<const char*, float*> margins[] = {
      {"@PreparerLeftMargin", &editor.PreparerLeftMargin}, {"@PreparerRightMargin", &editor.PreparerRightMargin},
      {"@PreparerTopMargin", &editor.PreparerTopMargin},   {"@PreparerBottomMargin", &editor.PreparerBottomMargin},
      {"@BillingLeftMargin", &editor.BillingLeftMargin},   {"@BillingRightMargin", &editor.BillingRightMargin},
      {"@BillingTopMargin", &editor.BillingTopMargin},     {"@BillingBottomMargin", &editor.BillingBottomMargin}};
  for (const auto& [n, m] : margins) {
    if (name == n) return m;
  }
  return nullptr;
}

std::string* LetterOf(frmedit& editor, const std::string& name) {
  if (name == "@PreparerLetter") return &editor.PreparerLetter;
  if (name == "@BillingLetter") return &editor.BillingLetter;
  return nullptr;
}

// The cast is to a reference, so a target with a cell whose control is not a grid throws
// std::bad_cast instead of giving null.
Grid& GridOf(Program& program, const Target& t) {
  return dynamic_cast<Grid&>(ResolveField(program, t.window.c_str(), t.control.c_str()));
}

// Locations are counted from 1. WriteLayout passes 0 for the head and the tail, whose targets are
// window controls, letters, margins or the clock and so don't come here.
clsLocation& LocationOf(Program& program, int location) { return program.Return().locations()(location); }

// The current value of a target.
Value CurrentValue(Program& program, const Target& t, int location) {
  // The order of the tests matters: margins, letters and the clock are tried first, and what is
  // left must belong to a location. Reading @Clock therefore works with location 0, reading
  // @CityRate does not.
  if (t.control[0] == '@') {
    frmedit& editor = frmedit::Of(program);
    if (const float* m = MarginOf(editor, t.control)) return Value(static_cast<double>(*m));
    if (const std::string* l = LetterOf(editor, t.control)) return Value(*l);
    if (t.control == "@Clock") {
      const mdiMain& main = program.MainWindow();
      // The larger of the two clock values counts, so a time set through SetValue shows up here
      // unless the accumulated one is larger.
      return Value(std::max(main.ClockElapsed, main.ClockAccumulated));
    }
    const clsLocation& loc = LocationOf(program, location);
    if (t.control == "@Name") return Value(loc.Name());
    return loc.Get(t.control.substr(1));
  }
  if (t.window.empty()) {
    const clsLocation& loc = LocationOf(program, location);
    // The column decides between a cell and a property; -1 from Parse means that no cell was
    // named.
    return t.col >= 0 ? loc.GetCell(t.control, t.col, t.row) : loc.Get(t.control);
  }
  if (t.col >= 0) return Value(GridOf(program, t).GetText(t.col, t.row));
  return ResolveField(program, t.window.c_str(), t.control.c_str()).DefaultValue();
}

// A value told apart by its place, of the form the target takes.
Value KnownValueOf(Form form, int place) {
  char text[32];
  switch (form) {
    case Form::kText: return Value("v" + std::to_string(place));
    case Form::kOption: return Value(false);
    case Form::kCheck: return Value(place % 2);
    case Form::kDate:
      // Days stop at 28, so the date exists in any month. Place 40 gives 05/13/2017: 1 + 4, 1 + 12
      // and 2000 + 17.
      std::snprintf(text, sizeof text, "%02d/%02d/%04d", 1 + place % 12, 1 + place % 28, 2000 + place % 23);
      return Value(std::string(text));
    case Form::kPhone:
      // Place 345 gives (445) 555-0345.
      std::snprintf(text, sizeof text, "(4%02d) 555-%04d", place % 100, place % 10000);
      return Value(std::string(text));
    case Form::kDigits: std::snprintf(text, sizeof text, "%03d", place % 1000); return Value(std::string(text));
    case Form::kAmount: return Value(static_cast<double>(place));
    case Form::kRate: return Value(place / 10000.0);
    case Form::kFlag: return Value(place % 2 == 0 ? 0 : -1);
    case Form::kClock: return Value(0.125);
    // From 0.25 to 2 in steps of a quarter, which a float holds exactly, so a margin reads back
    // equal after SetValue has narrowed it.
    case Form::kMargin: return Value(0.25 * (1 + place % 8));
  }
  return Value();
}

// Puts a known value into a target of the pages.
Value FillControl(Control& c, const Item& item, int place, bool chosen) {
  // Option buttons come first and ignore the place: whether one is set is the caller's choice, not
  // a matter of numbering.
  if (auto* o = dynamic_cast<OptionButton*>(&c)) {
    o->SetValue(chosen);
    return Value(chosen);
  }
  auto* combo = dynamic_cast<ComboBox*>(&c);
  // Such a combo box offers only its list, so the place picks an entry: with 7 entries, place 93
  // picks index 2. With an empty list nothing is set, which also avoids a division by zero, and
  // the present value is returned.
  if (combo != nullptr && combo->Style() == platform::ui::vbComboDropdownList) {
    if (combo->ListCount() > 0) combo->SetListIndex(place % combo->ListCount());
    return combo->DefaultValue();
  }
  const Value v = KnownValueOf(item.form, place);
  c.SetDefaultValue(v);
  // Returns what the control holds afterwards rather than what was put in, so the file agrees with
  // the page even if the control changed the value.
  return c.DefaultValue();
}

// The counterpart of CurrentValue for targets without a window, with the same order of tests; page
// controls and page grids are filled by KnownValues itself.
void SetValue(Program& program, const Target& t, int location, const Value& v) {
  if (t.control[0] == '@') {
    frmedit& editor = frmedit::Of(program);
    if (float* m = MarginOf(editor, t.control)) *m = static_cast<float>(v.ToNumber());
    else if (std::string* l = LetterOf(editor, t.control)) *l = v.ToText();
    else if (t.control == "@Clock") program.MainWindow().ClockElapsed = v.ToNumber();
    else if (t.control == "@Name") LocationOf(program, location).SetName(v.ToText());
    else LocationOf(program, location).Let(t.control.substr(1), v);
    return;
  }
  clsLocation& loc = LocationOf(program, location);
  if (t.col >= 0) loc.LetCell(t.control, t.col, t.row, v);
  else loc.Let(t.control, v);
}

}  // namespace

// Built on the first call and then kept at one address, as are the three layouts below. LayoutFile
// records point at the items, so a layout made anew for each call would leave them dangling.
const Layout& CorporateOldLayout() {
  static const Layout layout = CorporateLayout(false);
  return layout;
}
const Layout& CorporateOldestLayout() {
  static const Layout layout = CorporateLayout(true);
  return layout;
}
const Layout& IndividualLastYearLayout() {
  static const Layout layout = IndividualLayout(false);
  return layout;
}
const Layout& IndividualOlderLayout() {
  static const Layout layout = IndividualLayout(true);
  return layout;
}

// The same numbers on each call. WriteLayout writes them as the keys item and also derives the
// decoy counts from them, so the decoys in a file fit the keys in its header.
LayoutNumbers FixtureNumbers() { return DecoyScheme::NumbersForKeys(777777777, 444444444); }

// The returned records hold pointers to the layout's items, so the layout must outlive the result.
// For a corporate layout the locations 1 to locations must already exist if the source reads or
// sets them, since nothing here adds any.
LayoutFile WriteLayout(const Layout& layout, int locations, const ValueSource& values) {
  LayoutFile file;
  platform::ItemWriter out;
  out.WriteText(layout.marker);
  const LayoutNumbers numbers = FixtureNumbers();
  const LayoutKeys keys = DecoyScheme::KeysFromNumbers(numbers);
  // Numbers the items from 1, with the marker and the decoys left out, so a place does not depend
  // on the keys.
  int place = 0;
  const auto write = [&](const std::vector<Item>& items, int location) {
    for (const Item& item : items) {
      switch (item.kind) {
        case Item::Kind::kKeys:
          for (std::int32_t n : numbers) out.WriteNumber(n);
          place += 4;
          break;
        case Item::Kind::kDropped:
          for (int k = 0; k < item.count; ++k) out.WriteText("dropped " + std::to_string(++place));
          break;
        case Item::Kind::kDecoys: {
          // The count comes from a digit of the key the item names and is fetched once, before the
          // loop counts down; a count of zero writes nothing. The place stays put.
          const int digit = DecoyScheme::KeyDigit(keys.Of(item.key), 1);
          for (int k = layout.decoys->ItemCount(item.decoy, digit); k > 0; --k) out.WriteText("decoy");
          break;
        }
        case Item::Kind::kValue: {
          // The place moves on before the call, so the source sees the same number that is
          // recorded with the value.
          const Value v = values(item, location, ++place);
          out.WriteValue(v);
          file.items.push_back({&item, location, place, v});
          break;
        }
      }
    }
  };
  write(layout.head, 0);
  if (layout.hasLocations) {
    // The count of locations is an item of its own and takes a place, so the first block starts
    // one further on.
    out.WriteNumber(locations);
    ++place;
    for (int i = 1; i <= locations; ++i) {
      const int before = place;
      write(layout.location, i);
      // Measured in places, so without decoys; with no locations it is not set here.
      if (i == 1) file.firstBlockItems = place - before;
    }
    write(layout.tail, 0);
  }
  file.bytes = out.Buffer();
  return file;
}

// Reads and changes nothing, and has no use for the place. The program is held by reference and
// must outlive the source.
ValueSource ValuesOfReturn(Program& program) {
  return
      [&program](const Item& item, int location, int) { return CurrentValue(program, Parse(item.target), location); };
}

// Fills the program while the file is being written, so afterwards the program and the file can be
// compared. Options are matched by their full target, window included; those not named are set to
// false.
ValueSource KnownValues(Program& program, std::vector<std::string> chosenOptions) {
  return [&program, chosen = std::move(chosenOptions)](const Item& item, int location, int place) {
    const Target t = Parse(item.target);
    if (t.window.empty()) {
      const Value v = KnownValueOf(item.form, place);
      SetValue(program, t, location, v);
      // Reads the value back instead of using v, so the file gets what the location, the letter,
      // the margin or the clock reports.
      return CurrentValue(program, t, location);
    }
    if (t.col >= 0) {
      // The grid gets the place as text, but the file gets it as a number, as cells are amounts in
      // the tables.
      GridOf(program, t).SetText(t.col, t.row, std::to_string(place));
      return Value(static_cast<double>(place));
    }
    const bool isChosen = std::find(chosen.begin(), chosen.end(), item.target) != chosen.end();
    return FillControl(ResolveField(program, t.window.c_str(), t.control.c_str()), item, place, isChosen);
  };
}

// Takes the same target texts as the tables, so a test can compare what is shown now with a
// recorded value. The location matters only for targets without a window that belong to a
// location.
std::string ShownValue(Program& program, const std::string& target, int location) {
  return CurrentValue(program, Parse(target), location).ToText();
}

}  // namespace varno::testing::older
