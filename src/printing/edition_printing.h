#pragma once
// What an edition hands the generic printing through Program::Printing(): its print job, where its
// print dialog's "Page Selection" differs from the dialog's own design, and how the printers shared
// by both editions read the return's identity and its shown location.
namespace varno {
class Program;
}  // namespace varno

namespace varno::printing {

class frmVARNO;
struct PrintJobTable;
struct ReturnIdentity;
struct LocationAddress;

struct EditionPrinting {
  const PrintJobTable* job;
  // The edition's own captions and hidden boxes of "Page Selection"; nullptr: the dialog's design.
  void (*designPageSelection)(frmVARNO& dialog) = nullptr;
  // The edition's own "Print Selected Pages" and "Print Assessment" clicks; nullptr: the dialog's.
  void (*selectedPagesClicked)(frmVARNO& dialog) = nullptr;
  void (*printAssessmentClicked)(frmVARNO& dialog) = nullptr;
  ReturnIdentity (*identity)(Program& program);
  LocationAddress (*shownLocation)(Program& program);
};

}  // namespace varno::printing
