#pragma once
// What the tests of the older Form 2 pages share: a started individual program, a printer whose
// printable area is smaller than the design frame so that every factor shows, the factors of the
// portrait frame on it, and the footer of pages 1 and 2 as a table of printed rows.
#include <gtest/gtest.h>

#include <string>

#include "platform/print/recordingtarget.h"
#include "printing/form2/form2_test_support.h"
#include "printing/printer_test_support.h"
#include "shell/deployment.h"
#include "superseded_test_support.h"
#include "support/printed_rows.h"
#include "support/test_mirest.h"

namespace varno::superseded {

namespace pp = platform::print;
using printing::Arial;
using printing::HeightMm;
using printing::PageFactors;
using printing::WidthMm;
namespace windows = ::varno::individual;

class OlderForm2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Start();
    t->Return().ReturnChanged = false;
  }
  void TearDown() override {
    for (const std::string& box : t.dialogs().Unexpected()) ADD_FAILURE() << "unexpected box: " << box;
  }

  Program& program() { return t.program(); }
  PageFactors f() const { return printing::individual::FrameFactors(target, printing::kPortraitFrame, false); }
  const pp::DrawOp& Text(const std::string& text) const { return printing::individual::TextOp(target, text); }
  // The left edge of a text centred between design x1 and x2 in its own font.
  double CentredLeft(const pp::DrawOp& op, double x1, double x2) const {
    return (x1 + (x2 - x1) / 2 - WidthMm(op.font, op.text) / 2) * f().x;
  }

  testing::TestMirest t;
  pp::RecordingTarget target{printing::WideMargins()};
};

inline constexpr const char* kDivisionLine =
    "Business Personal Property Division | 301 West Preston Street | Baltimore, MD 21201 | 410-767-1170 | "
    "888-246-5941";

// The division line centred bold at 9 points with its top at 258, the form mark from the left
// edge at 8.5 points with its top at 264 and the web address centred bold beside it, "1100".
inline void ExpectDivisionFooter(const pp::RecordingTarget& target, const PageFactors& f, const std::string& web) {
  const auto centred = [&](const std::string& text, const pp::FontSpec& font) {
    return (10 + (206 - 10) / 2.0 - WidthMm(font, text) / 2) * f.x;
  };
  const testing::PrintedRow rows[] = {
      {kDivisionLine, centred(kDivisionLine, Arial(9, true)), 258 * f.y, 9, true},
      {"VERU_PPR Form 2", 0, 264 * f.y, 8.5, false},
      {web, centred(web, Arial(8.5, true)), 264 * f.y, 8.5, true},
      {"1100", 200 * f.x, 265.5 * f.y, 6.2 * f.font, false},
  };
  testing::ExpectPrintedRows(target, rows, {.arial = true, .transparent = true});
}

}  // namespace varno::superseded
