#pragma once
// Recorded pages written straight to libharu: the plainest PDF writer for the same drawing
// operations, the yardstick the PDF target is measured against. It draws what the PDF target
// draws (the same standard fonts in Windows-1252, page sizes and orientations, text matrices,
// opaque text backgrounds, underlines, pens, boxes and circles) with no drawing state of its own,
// no error checks between calls and the file saved by the library, written safely as the PDF
// target writes (temporary file, flushed, renamed over the target).
#include <fcntl.h>
#include <hpdf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "platform/print/fontmetrics.h"
#include "platform/print/pdftarget.h"
#include "platform/print/printtarget.h"
#include "platform/print/recordingtarget.h"

namespace varno::bench {

namespace replay_detail {

namespace pp = platform::print;

inline HPDF_REAL Real(double v) { return static_cast<HPDF_REAL>(v); }

inline void Fill(HPDF_Page page, long c) {
  HPDF_Page_SetRGBFill(page, Real((c & 0xFF) / 255.0), Real(((c >> 8) & 0xFF) / 255.0),
                       Real(((c >> 16) & 0xFF) / 255.0));
}

inline void Stroke(HPDF_Page page, long c) {
  HPDF_Page_SetRGBStroke(page, Real((c & 0xFF) / 255.0), Real(((c >> 8) & 0xFF) / 255.0),
                         Real(((c >> 16) & 0xFF) / 255.0));
}

inline void Pen(HPDF_Page page, const pp::DrawOp& op) {
  static const HPDF_UINT16 kDash[] = {4, 2}, kDot[] = {1, 1}, kDashDot[] = {4, 2, 1, 2},
                           kDashDotDot[] = {4, 2, 1, 2, 1, 2};
  HPDF_Page_SetLineWidth(page, Real(std::clamp(op.lineWidthPt, 0.0, 100.0)));
  Stroke(page, op.color);
  switch (op.drawStyle) {
    case pp::vbDash: HPDF_Page_SetDash(page, kDash, 2, 0); break;
    case pp::vbDot: HPDF_Page_SetDash(page, kDot, 2, 0); break;
    case pp::vbDashDot: HPDF_Page_SetDash(page, kDashDot, 4, 0); break;
    case pp::vbDashDotDot: HPDF_Page_SetDash(page, kDashDotDot, 6, 0); break;
    default: HPDF_Page_SetDash(page, nullptr, 0, 0); break;
  }
  const bool solid = op.drawStyle == pp::vbSolid || op.drawStyle == pp::vbInsideSolid;
  HPDF_Page_SetLineCap(page, solid ? HPDF_ROUND_END : HPDF_BUTT_END);
}

inline bool Outlined(const pp::DrawOp& op) { return op.outlined && op.drawStyle != pp::vbInvisible; }

class Writer {
 public:
  explicit Writer(HPDF_Doc pdf) : pdf_(pdf) {}

  void BeginPage(const pp::PageInfo& info) {
    page_ = HPDF_AddPage(pdf_);
    HPDF_Page_SetWidth(page_, Real(info.widthPt));
    HPDF_Page_SetHeight(page_, Real(info.heightPt));
    height_ = info.heightPt;
  }

  void Draw(const pp::DrawOp& op) {
    switch (op.kind) {
      case pp::OpKind::Text: Text(op); break;
      case pp::OpKind::Line: Line(op); break;
      case pp::OpKind::Box: Box(op); break;
      case pp::OpKind::Circle: Circle(op); break;
    }
  }

 private:
  HPDF_Font FontOf(const pp::FontSpec& spec) {
    const std::string name = pp::StandardFontFor(spec);
    auto it = fonts_.find(name);
    if (it == fonts_.end()) it = fonts_.emplace(name, HPDF_GetFont(pdf_, name.c_str(), "WinAnsiEncoding")).first;
    return it->second;
  }

  // The text's top left corner made the origin, turned by its angle.
  void EnterFrame(double co, double si, double x, double y) {
    HPDF_Page_Concat(page_, Real(co), Real(si), Real(-si), Real(co), Real(x), Real(y));
  }

  void Text(const pp::DrawOp& op) {
    const std::string bytes = pp::ToWinAnsi(op.text);
    if (bytes.empty() || !(op.font.size > 0)) return;
    const double radians = op.angle * std::numbers::pi / 180.0;
    const double co = std::cos(radians), si = std::sin(radians), x = op.xPt, y = height_ - op.yPt;
    if (!op.transparent) {
      HPDF_Page_GSave(page_);
      EnterFrame(co, si, x, y);
      Fill(page_, pp::RGB(255, 255, 255));
      HPDF_Page_Rectangle(page_, 0, Real(-op.heightPt), Real(op.widthPt), Real(op.heightPt));
      HPDF_Page_Fill(page_);
      HPDF_Page_GRestore(page_);
    }
    const double ascent = pp::AscentPoints(op.font);
    const double fontSize = std::min(op.font.size, 600.0), scale = op.font.size / fontSize;
    Fill(page_, op.color);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, FontOf(op.font), Real(fontSize));
    HPDF_Page_SetTextMatrix(page_, Real(co * scale), Real(si * scale), Real(-si * scale), Real(co * scale),
                            Real(x + ascent * si), Real(y - ascent * co));
    HPDF_Page_ShowText(page_, bytes.c_str());
    HPDF_Page_EndText(page_);
    if (op.font.underline) Underline(op, co, si, x, y);
  }

  void Underline(const pp::DrawOp& op, double co, double si, double x, double y) {
    const double below = -(pp::AscentPoints(op.font) + 0.1 * op.font.size);
    HPDF_Page_GSave(page_);
    EnterFrame(co, si, x, y);
    HPDF_Page_SetLineWidth(page_, Real(std::min(0.05 * op.font.size, 100.0)));
    Stroke(page_, op.color);
    HPDF_Page_SetDash(page_, nullptr, 0, 0);
    HPDF_Page_SetLineCap(page_, HPDF_BUTT_END);
    HPDF_Page_MoveTo(page_, 0, Real(below));
    HPDF_Page_LineTo(page_, Real(op.widthPt), Real(below));
    HPDF_Page_Stroke(page_);
    HPDF_Page_GRestore(page_);
  }

  void Line(const pp::DrawOp& op) {
    if (!Outlined(op)) return;
    Pen(page_, op);
    HPDF_Page_MoveTo(page_, Real(op.xPt), Real(height_ - op.yPt));
    HPDF_Page_LineTo(page_, Real(op.x2Pt), Real(height_ - op.y2Pt));
    HPDF_Page_Stroke(page_);
  }

  void Box(const pp::DrawOp& op) {
    const HPDF_REAL left = Real(std::min(op.xPt, op.x2Pt)), bottom = Real(height_ - std::max(op.yPt, op.y2Pt));
    const HPDF_REAL width = Real(std::abs(op.x2Pt - op.xPt)), height = Real(std::abs(op.y2Pt - op.yPt));
    if (op.filled) {
      Fill(page_, op.fillColor);
      HPDF_Page_Rectangle(page_, left, bottom, width, height);
      HPDF_Page_Fill(page_);
    }
    if (Outlined(op)) {
      Pen(page_, op);
      HPDF_Page_Rectangle(page_, left, bottom, width, height);
      HPDF_Page_Stroke(page_);
    }
  }

  void Circle(const pp::DrawOp& op) {
    const double r = std::abs(op.rPt);
    if (!(r > 0)) return;
    const HPDF_REAL x = Real(op.xPt), y = Real(height_ - op.yPt);
    if (op.filled) {
      Fill(page_, op.fillColor);
      HPDF_Page_Circle(page_, x, y, Real(r));
      HPDF_Page_Fill(page_);
    }
    if (Outlined(op)) {
      Pen(page_, op);
      HPDF_Page_Circle(page_, x, y, Real(r));
      HPDF_Page_Stroke(page_);
    }
  }

  HPDF_Doc pdf_;
  HPDF_Page page_ = nullptr;
  double height_ = 0;
  std::map<std::string, HPDF_Font> fonts_;
};

}  // namespace replay_detail

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace replay_detail {

// Saves the document at `path` the way the PDF target writes its files, so that both sides of the
// comparison pay the same safe write: an exclusively created temporary file beside the target
// with the new file's permissions, the library's own save into it, flushed to the disk and renamed
// over the target. The temporary file is removed when anything fails.
inline bool SaveSafely(HPDF_Doc pdf, const std::filesystem::path& path) {
  const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  const int created = ::mkostemp(temp.data(), O_CLOEXEC);
  if (created < 0) return false;
  bool ok = ::fchmod(created, platform::print::NewFileMode()) == 0;
  ok = ::close(created) == 0 && ok;
  ok = ok && HPDF_SaveToFile(pdf, temp.c_str()) == HPDF_OK && HPDF_GetError(pdf) == HPDF_OK;
  const int written = ok ? ::open(temp.c_str(), O_RDONLY | O_CLOEXEC) : -1;
  ok = written >= 0 && ::fsync(written) == 0;
  if (written >= 0) ok = ::close(written) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace replay_detail

// Writes the pages into a new PDF file at `path`, safely as the PDF target does; false when the
// library or the file failed.
inline bool ReplayToPdf(const std::vector<platform::print::RecordedPage>& pages, const std::filesystem::path& path) {
  HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
  if (pdf == nullptr) return false;
  replay_detail::Writer writer(pdf);
  for (const platform::print::RecordedPage& page : pages) {
    writer.BeginPage(page.info);
    for (const platform::print::DrawOp& op : page.ops) writer.Draw(op);
  }
  const bool ok = replay_detail::SaveSafely(pdf, path);
  HPDF_Free(pdf);
  return ok;
}

}  // namespace varno::bench
