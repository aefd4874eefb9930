/*
 * Builds a page that stacks the exemption box, a note and five frames of transfer and disposal
 * fields. The constructor first gives the controls their places and captions, then connects their
 * events. Each field is connected together with the container that holds it, because a field's own
 * position counts from that container and not from the page.
 */
#include "corporate/windows/frmPage6.h"

#include "corporate/windows/design.h"

namespace varno::corporate {

using namespace platform::ui;
using namespace design;

namespace {

constexpr double kPageLeft = 360;
constexpr double kPageWidth = 13890;

}  // namespace

frmPage6::frmPage6(Program& program) : PageWindow(program, "frmPage6", "page6", 14700, 19300, true) {
  SetCaption("frmSD1");
  Design();
  Connect();
}

// The blocks follow each other with a gap of 120: Frame12 starts at 3420 and is 900 high, so it
// ends at 4320 and Frame9 starts at 4440. A change to one height means moving every block below
// it.
void frmPage6::Design() {
  // Exemption claimed: a white box at the top of the page.
  exemption.Design(kPageLeft, 240, kPageWidth);

  DesignLabel(lblTransfersNote,
              "If transfers out and disposals made during the prior year are more than $200,000 or greater than 50% "
              "of the total property reported as of January 1st of the prior year, complete the information below.",
              kPageLeft, 2700, kPageWidth, 600);

  // Transfers and disposals, each part in its own frame.
  DesignFrame(Frame12, "", kPageLeft, 3420, kPageWidth, 900);
  DesignLabel(lblTransfers, "TRANSFERS", 120, 120, 2400);
  DesignLabel(lblDateOfTransfer, "Date of transfer:", 120, 480, 2160);
  DesignDate(mskDateOfTransfersSD1, 2400, 450);

  DesignFrame(Frame9, "", kPageLeft, 4440, kPageWidth, 1500);
  DesignLabel(lblLocationTransferred, "Location where transferred?", 120, 120, 4000);
  DesignLabel(lblAddressTransfers, "Address: ", 120, 450, 2160);
  DesignText(txtAddressTransfersSD1, 28, 2400, 420, 4200);
  DesignLabel(lblCityTransfers, "City:", 120, 810, 2160);
  DesignText(txtCityTransfersSD1, 28, 2400, 780, 4200);
  DesignLabel(lblStateTransfers, "State:", 120, 1170, 2160);
  DesignText(txtStateTransfersSD1, 19, 2400, 1140, 3000);

  DesignFrame(Frame13, "", kPageLeft, 6060, kPageWidth, 900);
  DesignLabel(lblDisposals, "DISPOSALS", 120, 120, 2400);
  DesignLabel(lblDateOfDisposal, "Date of disposal:", 120, 480, 2160);
  DesignDate(mskDateOfDisposalsSD1, 2400, 450);

  DesignFrame(Frame11, "", kPageLeft, 7080, kPageWidth, 660);
  DesignLabel(lblMannerOfDisposal, "Manner of disposal? (sale, junked, donation, etc.)", 120, 240, 5160);
  DesignText(txtMannerDisposalsSD1, 35, 5400, 210, 4800);

  DesignFrame(Frame10, "", kPageLeft, 7860, kPageWidth, 660);
  DesignLabel(lblNameOfBuyer, "Name of buyer? (For Sales Only)", 120, 240, 5160);
  DesignText(txtNameOfBuyerDisposalsSD1, 23, 5400, 210, 3600);
}

void frmPage6::Connect() {
  // Each field scrolls into view by the top of its own container; the dates run no date check.
  FieldOptions inBox;
  // The exemption box hands over check boxes and text boxes, with no date box among them, so the
  // date option keeps its default here.
  inBox.frame = &exemption.picExemptionClaimed;
  exemption.ForEachField([&](CheckBox& c) { UseCheckBox(c, inBox); }, [&](TextBox& t) { UseTextBox(t, inBox); });

  // The frame must come in by reference: the options keep its address, and a copied parameter
  // would be gone once the lambda returns.
  auto inFrame = [](Frame& frame) {
    FieldOptions o;
    o.frame = &frame;
    o.validateDate = false;
    return o;
  };
  UseMaskedBox(mskDateOfTransfersSD1, inFrame(Frame12));
  UseTextBox(txtAddressTransfersSD1, inFrame(Frame9));
  UseTextBox(txtCityTransfersSD1, inFrame(Frame9));
  UseTextBox(txtStateTransfersSD1, inFrame(Frame9));
  UseMaskedBox(mskDateOfDisposalsSD1, inFrame(Frame13));
  UseTextBox(txtMannerDisposalsSD1, inFrame(Frame11));
  UseTextBox(txtNameOfBuyerDisposalsSD1, inFrame(Frame10));
}

}  // namespace varno::corporate
