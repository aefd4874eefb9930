// Long values stay readable on both editions' pages: each fitted field, filled with a realistic
// long value, prints every word of it at 6 pt or more inside its field's space (the room above
// its rule or inside its box) on the recording target, and the same holds in a PDF file read back
// with pdftotext.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "corporate/windows/frmPage1.h"
#include "corporate/windows/frmPage3.h"
#include "corporate/windows/frmPage5.h"
#include "corporate/windows/frmSectionIX.h"
#include "corporate/windows/frmSectionV.h"
#include "individual/windows/frmPage1.h"
#include "individual/windows/frmPage3.h"
#include "individual/windows/frmSD1.h"
#include "platform/print/pdftarget.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/textbox.h"
#include "printing/form1/location_pages_printer.h"
#include "printing/form1/page1_printer.h"
#include "printing/form1/page3_printer.h"
#include "printing/form1/page5_printer.h"
#include "printing/form1/page7_printer.h"
#include "printing/form1/page8_printer.h"
#include "printing/form2/form2_page1_printer.h"
#include "printing/form2/form2_page3_printer.h"
#include "printing/form2/form2_page4_printer.h"
#include "printing/printer_test_support.h"
#include "printing/readable_fields.h"
#include "printing/worksheet_printers.h"
#include "support/pdf_tools.h"
#include "support/test_mirest.h"
#include "support/test_program.h"

namespace varno::printing {
namespace {

namespace pp = platform::print;
using namespace readable;

// v holds name, address, city, state and ZIP code in this order and needs at least five entries;
// the index is not checked.
void FillOfficer(corporate::OfficerRows& officer, const std::vector<std::string>& v) {
  officer.txtName.SetText(v[0]);
  officer.txtAddress.SetText(v[1]);
  officer.row.txtCity.SetText(v[2]);
  officer.row.txtState.SetText(v[3]);
  officer.row.txtZipCode.SetText(v[4]);
}

// Six entries here, with two address lines. An empty name is allowed: the officer's address row
// types none, and an empty part adds no word to the expected list.
void FillBlock(corporate::SignatureBlock& block, const std::vector<std::string>& v) {
  block.txtName.SetText(v[0]);
  block.txtAddress1.SetText(v[1]);
  block.txtAddress2.SetText(v[2]);
  block.txtCity.SetText(v[3]);
  block.txtState.SetText(v[4]);
  block.txtZipCode.SetText(v[5]);
}

// Shared by the president, vice-president and treasurer rows. It is compared as 13 words split at
// blanks, so the page may break the value at any blank, but it may not drop, repeat or reorder a
// word.
const std::vector<std::string> kOfficer = {"Margaret Eleanor Whitfield-Castellanos",
                                           "Suite 1450, 1201 Wilkens Avenue Industrial Park", "Baltimore", "MD",
                                           "21223-4410"};

// The space of a Section V value: from the bottom of the text above its line to its line's rule,
// which is the bottom of the caption on its line.
Space SectionVSpace(const pp::RecordingTarget& t, const PageFactors& f, const char* above, const char* caption,
                    double x1, double x2) {
  // The sides are design millimetres and are scaled; top and bottom come from drawn texts and are
  // target millimetres already, so scaling them again would shift the space. Both captions have to
  // be on the printed page, as the operations found are read at once.
  return {x1 * f.x, x2 * f.x, Bottom(*t.FindText(above)), Bottom(*t.FindText(caption))};
}

corporate::frmSectionV& SectionV(Program& p) { return p.Windows().WindowAs<corporate::frmSectionV>("frmSectionV"); }

// The location address stands from 1 mm after its label to x 198, below the department's rule.
Space LocationAddressSpace(const pp::RecordingTarget& t, const PageFactors& f) {
  // The left edge is measured from the drawn label because its width depends on the font. The 1 mm
  // gap is therefore in target millimetres, while 198, 34.5 and 42 are design millimetres and need
  // the factors.
  const pp::DrawOp* label = t.FindText("Location address ");
  return {label->x + label->widthPt * kMmPerPoint + 1, 198 * f.x, 34.5 * f.y, 42 * f.y};
}

// The manner of disposal on the landscape SD-1 page of either edition: x 63 to 137, from its
// caption down to the block's bottom line.
const char* const kMannerOfDisposal =
    "Sold at public auction to an unrelated third-party buyer after the Glen Burnie store closed";
Space MannerOfDisposalSpace(const pp::RecordingTarget& t) {
  // A probe of its own, because FactorsOf() works with the portrait frame and this page is
  // landscape. It takes over the printer and leaves the recorded target as it was. The orientation
  // is set before the sizes are read, since turning the sheet swaps them.
  pp::RecordingTarget probe(t.Printer());
  probe.SetOrientation(pp::vbPRORLandscape);
  probe.SetScaleMode(pp::vbMillimeters);
  return Design(ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kLandscapeFrame), 63, 137, 191, 197);
}

// The summary worksheet's town column, x 116 to 150, in the row above the totals.
Space SummaryTownSpace(const pp::RecordingTarget& t) {
  pp::RecordingTarget probe(t.Printer());
  probe.SetScaleMode(pp::vbMillimeters);
  const PageFactors f = ComputeFactors(probe.ScaleWidth(), probe.ScaleHeight(), kWorksheetFrame);
  // Rows are 5 design millimetres high. From the bottom of "TOTALS" one row up is the bottom of
  // the town's row, and one more is its top: with a factor of 1 and "TOTALS" ending at 60 mm, the
  // space is 50 to 55 mm. Anchoring on that text lets the space follow the totals row.
  const double bottom = Bottom(*t.FindText("TOTALS")) - 5 * f.y;
  return {116 * f.x, 150 * f.x, bottom - 5 * f.y, bottom};
}

// Section I of page 1, the location lines, the SD-1 page and the summary worksheet.
std::vector<Field> CorporateBusinessAndLocationFields() {
  // In each row the parts are what the fill gets and also the words the check expects; where the
  // page prints a value differently from how it is typed, the fill changes or ignores the parts.
  return {
      {"Form 1 page 1, mailing address line 1",
       {"Chesapeake Commerce Center Building C, Suite 1450, Attention Accounts Payable Department, Mail Stop 4B-East, "
        "Loading Dock 7"},
       [](Program& p, const auto& v) { corporate::frmPage1::Of(p).txtAddress1.SetText(v[0]); },
       PrintForm1Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 70, 200, 79.5, 87); }},
      {"Form 1 page 1, nature of business",
       {"Wholesale distribution, installation and repair of commercial kitchen equipment, restaurant supplies, "
        "refrigeration systems, ice machines and replacement parts"},
       [](Program& p, const auto& v) { corporate::frmPage1::Of(p).txtNatureOfBusiness.SetText(v[0]); },
       PrintForm1Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 50, 200, 118.5, 124); }},
      {"Form 1 page 1, trading as name",
       {"Chesapeake Commerce Center Restaurant Supply and Commercial Kitchen Equipment Installation and Repair "
        "Services of Greater Baltimore and Anne Arundel County"},
       [](Program& p, const auto& v) { corporate::frmPage1::Of(p).txtTradeName.SetText(v[0]); },
       PrintForm1Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 45, 200, 148.5, 156); }},
      {"Location page 1, location address",
       {"Chesapeake Commerce Center Building C, Suite 1450, Attention Accounts Payable Department,",
        "1201 Wilkens Avenue Industrial Park, Loading Dock 7,", "Baltimore Highlands"},
       [](Program& p, const auto& v) {
         // The parts show the comma that the page puts after an address line, and this takes it
         // off before typing. Typed as well, it would come out twice, and PrintedWords() removes
         // just one. The city has no comma and goes in whole.
         auto bare = [](const std::string& s) { return s.substr(0, s.size() - 1); };
         corporate::frmPage3& page3 = corporate::frmPage3::Of(p);
         page3.txtPhysicalPropertyAddress1.SetText(bare(v[0]));
         page3.txtPhysicalPropertyAddress2.SetText(bare(v[1]));
         page3.txtPhysicalPropertyCity.SetText(v[2]);
       },
       [](Program& p, pp::PrintTarget& t) { PrintLocationPage1(p, t, false); },
       LocationAddressSpace},
      {"Form 1 page 5, location street",
       {"Chesapeake Commerce Center Building C, Suite 1450", "1201 Wilkens Avenue Industrial Park, Loading Dock 7"},
       [](Program& p, const auto& v) {
         corporate::frmPage3& page3 = corporate::frmPage3::Of(p);
         page3.txtPhysicalPropertyAddress1.SetText(v[0]);
         page3.txtPhysicalPropertyAddress2.SetText(v[1]);
       },
       [](Program& p, pp::PrintTarget& t) { PrintForm1Page5(p, t, false); },
       [](const auto&, const PageFactors& f) { return Design(f, 10, 108, 88.5, 98); }},
      {"Form 1 page 7, manner of disposal",
       {kMannerOfDisposal},
       [](Program& p, const auto& v) { corporate::frmPage5::Of(p).txtMannerDisposalsSD1.SetText(v[0]); },
       PrintForm1Page7,
       [](const pp::RecordingTarget& t, const PageFactors&) { return MannerOfDisposalSpace(t); }},
      {"Summary worksheet, town",
       {"UPPER MARLBORO - VACANT NON COMMERCIAL"},
       [](Program& p, const auto&) {
         // The parts are not used here: the town is set in mixed case and expected in capitals.
         // The county name carries the typographic apostrophe U+2019, which is another character
         // than the ASCII one.
         corporate::frmPage3& page3 = corporate::frmPage3::Of(p);
         page3.cboCounty.SetText("PRINCE GEORGE\u2019S");
         page3.cboIncorpTown.SetText("Upper Marlboro - Vacant Non Commercial");
       },
       PrintSummaryAssessment,
       [](const pp::RecordingTarget& t, const PageFactors&) { return SummaryTownSpace(t); }},
  };
}

// The corporate officers, Section V's officer and the preparer's signature line.
std::vector<Field> CorporatePeopleFields() {
  // The PDF test takes the first row of this list by index, so a row put before the vice-president
  // changes what that test prints.
  return {
      {"Form 1 page 1, vice-president", kOfficer,
       [](Program& p, const auto& v) { FillOfficer(corporate::frmPage1::Of(p).vicePresident, v); }, PrintForm1Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 129, 199, 185, 191); }},
      {"Form 1 page 1, president", kOfficer,
       [](Program& p, const auto& v) { FillOfficer(corporate::frmPage1::Of(p).president, v); }, PrintForm1Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 25, 103, 185, 191); }},
      {"Form 1 page 1, treasurer", kOfficer,
       [](Program& p, const auto& v) { FillOfficer(corporate::frmPage1::Of(p).treasurer, v); }, PrintForm1Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 126, 199, 191, 199); }},
      {"Form 1 page 3, officer's name",
       {"Alexandra Konstantinopoulos-Whitfield III, Chief Financial Officer"},
       [](Program& p, const auto& v) { SectionV(p).officer.txtName.SetText(v[0]); },
       PrintForm1Page3,
       [](const pp::RecordingTarget& t, const PageFactors& f) {
         // The three Section V rows form a chain down the page: the caption that closes one line's
         // space, "Print Name" or "Mailing Address", opens the next one's.
         return SectionVSpace(t, f, "Corporate Officer or Principal of Entity:", "Print Name", 31, 87);
       }},
      {"Form 1 page 3, officer's address",
       {"", "Chesapeake Commerce Center Building C, Suite 1450, Attention Accounts Payable Department",
        "1201 Wilkens Avenue Industrial Park", "Baltimore", "MD", "21223-4410"},
       [](Program& p, const auto& v) { FillBlock(SectionV(p).officer, v); },
       PrintForm1Page3,
       [](const pp::RecordingTarget& t, const PageFactors& f) {
         return SectionVSpace(t, f, "Print Name", "Mailing Address", 42, 200);
       }},
      {"Form 1 page 3, officer's e-mail",
       {"margaret.whitfield-castellanos@chesapeakecommercecenter-holdings.com"},
       [](Program& p, const auto& v) { SectionV(p).officer.txtEmailAddress.SetText(v[0]); },
       PrintForm1Page3,
       [](const pp::RecordingTarget& t, const PageFactors& f) {
         return SectionVSpace(t, f, "Mailing Address", "Email Address", 38, 141);
       }},
      {"Form 1 page 8, preparer's phone and e-mail",
       {"(410) 555-0147", "accounts.payable.department@chesapeake-taxadvisors.com"},
       [](Program& p, const auto& v) {
         auto& block = p.Windows().WindowAs<corporate::frmSectionIX>("frmSectionIX").preparer;
         // The masked box is given the ten digits alone, while the expected first part is written
         // as the page shows it, "(410) 555-0147", which counts as two words.
         block.mskPhoneNumber.SetText("4105550147");
         block.txtEmailAddress.SetText(v[1]);
       },
       PrintForm1Page8,
       [](const auto&, const PageFactors& f) { return Design(f, 124, 199, 59, 67); }},
  };
}

std::vector<Field> CorporateFields() {
  std::vector<Field> fields = CorporateBusinessAndLocationFields();
  for (Field& field : CorporatePeopleFields()) fields.push_back(std::move(field));
  return fields;
}

std::vector<Field> IndividualFields() {
  using ::varno::individual::frmPage1;
  using ::varno::individual::frmPage3;
  // The PDF test takes the second row, the manner of disposal, by index; keep it there or change
  // the index with it.
  return {
      {"Form 2 page 1, mailing address",
       {"Chesapeake Commerce Center Building C, Suite 1450,", "1201 Wilkens Avenue Industrial Park"},
       [](Program& p, const auto& v) {
         frmPage1::Of(p).txtAddress1.SetText(v[0].substr(0, v[0].size() - 1));
         frmPage1::Of(p).txtAddress2.SetText(v[1]);
       },
       individual::PrintForm2Page1,
       [](const auto&, const PageFactors& f) { return Design(f, 101.5, 196, 56, 66); }},
      {"Form 2 page 4, manner of disposal",
       {kMannerOfDisposal},
       [](Program& p, const auto& v) { ::varno::individual::frmSD1::Of(p).txtMannerDisposalsSD1.SetText(v[0]); },
       individual::PrintForm2Page4,
       [](const pp::RecordingTarget& t, const PageFactors&) { return MannerOfDisposalSpace(t); }},
      {"Form 2 page 3, preparer's phone and e-mail",
       {"(443) 555-0199", "accounts.payable.department.team@harborkitesupplycompany.com"},
       [](Program& p, const auto& v) {
         frmPage3::Of(p).mskPreparerPhoneNo.SetText("4435550199");
         frmPage3::Of(p).txtPreparerEmailAddress2.SetText(v[1]);
       },
       individual::PrintForm2Page3,
       [](const auto&, const PageFactors& f) { return Design(f, 106, 200, 211, 217); }},
      {"Form 2 page 3, preparer's name and address",
       {"Chesapeake Bay Tax Advisory Services LLC,", "Suite 2200,", "One International Plaza West Tower,", "Baltimore,",
        "MD", "21202-4401"},
       [](Program& p, const auto& v) {
         frmPage3& w = frmPage3::Of(p);
         auto bare = [](const std::string& s) { return s.substr(0, s.size() - 1); };
         w.txtPreparerName.SetText(bare(v[0]));
         w.txtPreparerAddress1.SetText(bare(v[1]));
         w.txtPreparerAddress2.SetText(bare(v[2]));
         w.txtPreparerMailingAddressCity.SetText(bare(v[3]));
         w.txtPreparerMailingAddressState.SetText(v[4]);
         w.txtPreparerMailingAddressZipCode.SetText(v[5]);
       },
       individual::PrintForm2Page3,
       [](const auto&, const PageFactors& f) { return Design(f, 10, 200, 222, 228); }},
  };
}

TEST(ReadableValues, EachFittedFieldOfTheCorporateEditionKeepsItsLongValueReadableInItsSpace) {
  ExpectEachReadableInItsSpace<testing::TestProgram>(CorporateFields());
}

TEST(ReadableValues, EachFittedFieldOfTheIndividualEditionKeepsItsLongValueReadableInItsSpace) {
  ExpectEachReadableInItsSpace<testing::TestMirest>(IndividualFields());
}

// A word pdftotext finds, in points from the sheet's top left corner.
struct PdfWord {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

std::vector<PdfWord> PdfWords(const std::string& pdf) {
  // With -bbox pdftotext writes a tag with its box for each word, and "-" sends the result to
  // standard output. If the tool yields nothing, the list is empty and the word comparison fails
  // instead of passing.
  const std::string html = testing::RunTool("pdftotext -bbox \"" + pdf + "\" - 2>/dev/null");
  std::vector<PdfWord> words;
  for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    PdfWord w{};
    int consumed = 0;
    // %n stores how many characters were read up to the end of the opening tag and does not add to
    // the return value, so a full match returns 4. That count gives the place where the word's
    // text begins; a tag that does not fit is passed over.
    if (std::sscanf(html.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%n", &w.xMin, &w.yMin,
                    &w.xMax, &w.yMax, &consumed) != 4) {
      continue;
    }
    const size_t start = at + static_cast<size_t>(consumed);
    w.text = html.substr(start, html.find("</word>", start) - start);
    words.push_back(w);
  }
  return words;
}

// Once into a real PDF file: the words of a two-line value of each edition stand in their field's
// space on the sheet (the printable area starts a quarter inch in), each line at least 6 pt high.
TEST(ReadableValues, APdfFileCarriesEveryWordInsideItsField) {
  testing::TempFolder folder;
  auto check = [&folder](Program& program, const Field& field) {
    SCOPED_TRACE(field.name);
    field.fill(program, field.parts);
    // The recording comes first because the space is found from texts on a recorded page. The PDF
    // is then printed from the same filled program, so both show the same values.
    pp::RecordingTarget recorded;
    field.print(program, recorded);
    const Space s = field.space(recorded, FactorsOf(recorded));
    const std::string pdf = (folder.Path() / "field.pdf").string();
    {
      // The inner scope ends the target's life before pdftotext opens the file, so anything
      // written as the target closes is already in it.
      pp::PdfTarget target(pp::VirtualPrinter{}, pdf);
      field.print(program, target);
      target.EndDoc();
    }
    constexpr double kOffsetMm = 6.35;
    // A Space is counted from the corner of the printable area, the PDF's words from the corner of
    // the sheet. So pt(0) is 6.35 / 25.4 * 72 = 18 pt, and an edge at 100 mm lies at about 301.5
    // pt.
    auto pt = [](double mm) { return (mm + kOffsetMm) / kMmPerPoint; };
    std::vector<std::string> found;
    for (const PdfWord& w : PdfWords(pdf)) {
      // A word has to lie wholly inside, with half a point of slack and a whole point at the
      // bottom. One that sticks out is not collected, so it shows up as a difference in the word
      // lists below.
      const bool inside = w.xMin >= pt(s.left) - 0.5 && w.xMax <= pt(s.right) + 0.5 && w.yMin >= pt(s.top) - 0.5 &&
                          w.yMax <= pt(s.bottom) + 1;
      if (!inside) continue;
      // The height limit below is 0.92 * 6 = 5.52 pt, just under the 5.55 pt of a 6 pt word.
      found.push_back(w.text);
      // pdftotext's box of an Arial word is 0.925 of its size high.
      EXPECT_GE(w.yMax - w.yMin, 0.92 * kReadableFontSize) << w.text;
    }
    // Order counts too, and a foreign word inside the field's space is as much a failure as a lost
    // one.
    EXPECT_EQ(PrintedWords(found), PrintedWords(field.parts));
  };
  testing::TestProgram corporate;
  corporate.Start();
  check(corporate.program(), CorporatePeopleFields()[0]);
  testing::TestMirest individual;
  individual.Start();
  check(individual.program(), IndividualFields()[1]);
}

}  // namespace
}  // namespace varno::printing
