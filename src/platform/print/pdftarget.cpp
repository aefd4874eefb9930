#include "platform/print/pdftarget.h"

#include <fcntl.h>
#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_streams.h>
#include <hpdf_utils.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <map>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>

#include "platform/basic/errors.h"

// The PDF library clears a scratch buffer of some hundred bytes before writing each operator of a
// page, with a fill routine of its own that sets one byte at a time: a sixth of a batch print's
// time. The library calls the routine by its exported name, so this definition in the program takes
// its place with the C library's fill; it fills the same bytes and answers the end of the filled
// bytes as the library's routine does, so that every PDF stays the same byte for byte.
extern "C" void* HPDF_MemSet(void* s, HPDF_BYTE c, HPDF_UINT n) {
  std::memset(s, c, n);
  return static_cast<HPDF_BYTE*>(s) + n;
}

namespace platform::print {

struct PdfTarget::Document {
  HPDF_Doc pdf = nullptr;
  HPDF_Page page = nullptr;
  double pageHeightPt = 0;
  int pages = 0;
  std::map<std::string, HPDF_Font> fonts;
  FontSpec lastSpec;
  HPDF_Font lastFont = nullptr;
  HPDF_STATUS errorNo = 0;
  HPDF_STATUS errorDetail = 0;

  Document() {
    pdf = HPDF_New(&Document::OnError, this);
    if (pdf == nullptr) throw RuntimeError(kErrOutOfMemory, "Out of memory: the PDF document could not be created");
  }
  ~Document() { HPDF_Free(pdf); }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // libharu reports its errors here; they are turned into RuntimeErrors by Check, outside the
  // library's own code.
  static void OnError(HPDF_STATUS errorNo, HPDF_STATUS detail, void* user) {
    auto* doc = static_cast<Document*>(user);
    if (doc->errorNo == 0) {
      doc->errorNo = errorNo;
      doc->errorDetail = detail;
    }
  }

  void ClearError() {
    HPDF_ResetError(pdf);
    errorNo = errorDetail = 0;
  }

  // Raises the error the library reported during `what`, leaving the page usable for what follows.
  void Check(const char* what) {
    if (errorNo == 0) return;
    const HPDF_STATUS number = errorNo, detail = errorDetail;
    ClearError();
    if (page != nullptr) {
      const HPDF_UINT16 mode = HPDF_Page_GetGMode(page);
      if (mode == HPDF_GMODE_TEXT_OBJECT) HPDF_Page_EndText(page);
      if (mode == HPDF_GMODE_PATH_OBJECT) HPDF_Page_EndPath(page);
      ClearError();
    }
    char code[64];
    std::snprintf(code, sizeof code, " (PDF library error 0x%04X, detail %u)", static_cast<unsigned>(number),
                  static_cast<unsigned>(detail));
    const int vbNumber = number == HPDF_FAILD_TO_ALLOC_MEM ? kErrOutOfMemory : kErrDeviceIO;
    throw RuntimeError(vbNumber, ErrorText(vbNumber) + ": the PDF could not be made while " + what + code);
  }

  // Texts mostly come in runs of one font: the last font is taken again without a look-up.
  HPDF_Font Font(const FontSpec& spec) {
    if (lastFont != nullptr && spec.bold == lastSpec.bold && spec.italic == lastSpec.italic &&
        spec.name == lastSpec.name) {
      return lastFont;
    }
    const std::string name = StandardFontFor(spec);
    auto it = fonts.find(name);
    if (it == fonts.end()) {
      HPDF_Font font = HPDF_GetFont(pdf, name.c_str(), "WinAnsiEncoding");
      Check("loading a font");
      it = fonts.emplace(name, font).first;
    }
    lastSpec = spec;
    lastFont = it->second;
    return lastFont;
  }

  double PdfY(double yPt) const { return pageHeightPt - yPt; }

  // Saves the document into `write`, handed a buffer at a time; what `write` throws is thrown again.
  template <class Write>
  void SaveInto(Write&& write);

  // Draw one operation on the current page; what the library reports is raised by Check.
  void DrawText(const DrawOp& op);
  void DrawLine(const DrawOp& op);
  void DrawBox(const DrawOp& op);
  void DrawCircle(const DrawOp& op);
};

namespace {

void SetFill(HPDF_Page page, long color) {
  HPDF_Page_SetRGBFill(page, static_cast<HPDF_REAL>((color & 0xFF) / 255.0),
                       static_cast<HPDF_REAL>(((color >> 8) & 0xFF) / 255.0),
                       static_cast<HPDF_REAL>(((color >> 16) & 0xFF) / 255.0));
}

void SetStroke(HPDF_Page page, long color) {
  HPDF_Page_SetRGBStroke(page, static_cast<HPDF_REAL>((color & 0xFF) / 255.0),
                         static_cast<HPDF_REAL>(((color >> 8) & 0xFF) / 255.0),
                         static_cast<HPDF_REAL>(((color >> 16) & 0xFF) / 255.0));
}

// The pen of a line or outline: width in points, colour and DrawStyle dashes.
void ApplyPen(HPDF_Page page, const DrawOp& op) {
  HPDF_Page_SetLineWidth(page, static_cast<HPDF_REAL>(std::clamp(op.lineWidthPt, 0.0, 100.0)));
  SetStroke(page, op.color);
  static const HPDF_UINT16 kDash[] = {4, 2};
  static const HPDF_UINT16 kDot[] = {1, 1};
  static const HPDF_UINT16 kDashDot[] = {4, 2, 1, 2};
  static const HPDF_UINT16 kDashDotDot[] = {4, 2, 1, 2, 1, 2};
  switch (op.drawStyle) {
    case vbDash: HPDF_Page_SetDash(page, kDash, 2, 0); break;
    case vbDot: HPDF_Page_SetDash(page, kDot, 2, 0); break;
    case vbDashDot: HPDF_Page_SetDash(page, kDashDot, 4, 0); break;
    case vbDashDotDot: HPDF_Page_SetDash(page, kDashDotDot, 6, 0); break;
    default: HPDF_Page_SetDash(page, nullptr, 0, 0); break;
  }
  HPDF_Page_SetLineCap(page, op.drawStyle == vbSolid || op.drawStyle == vbInsideSolid ? HPDF_ROUND_END : HPDF_BUTT_END);
}

HPDF_REAL Real(double v) { return static_cast<HPDF_REAL>(v); }

bool IsAsciiWithoutNul(std::string_view text) {
  for (unsigned char b : text) {
    if (b == 0 || b >= 0x80) return false;
  }
  return true;
}

// Whether a line or shape shows its outline.
bool Strokes(const DrawOp& op) { return op.outlined && op.drawStyle != vbInvisible; }

// A text's frame on the page: its top left corner and its rotation.
struct TextFrame {
  double co = 1, si = 0;  // cosine and sine of the angle
  double ax = 0, ay = 0;  // the top left corner, in PDF coordinates

  // Makes the frame the origin of the page's coordinates (between a GSave and a GRestore).
  void Enter(HPDF_Page page) const {
    HPDF_Page_Concat(page, Real(co), Real(si), Real(-si), Real(co), Real(ax), Real(ay));
  }
};

// Paints the text's box white beneath it, for an opaque text.
void PaintTextBackground(HPDF_Page page, const TextFrame& frame, const DrawOp& op) {
  HPDF_Page_GSave(page);
  frame.Enter(page);
  SetFill(page, RGB(255, 255, 255));
  HPDF_Page_Rectangle(page, 0, Real(-op.heightPt), Real(op.widthPt), Real(op.heightPt));
  HPDF_Page_Fill(page);
  HPDF_Page_GRestore(page);
}

// The font is set at up to the library's largest size; the text matrix scales the rest.
void ShowGlyphs(HPDF_Page page, HPDF_Font font, const TextFrame& frame, const DrawOp& op, const std::string& bytes) {
  const double size = op.font.size, ascent = AscentPoints(op.font);
  const double fontSize = std::min(size, 600.0), scale = size / fontSize;
  const double co = frame.co, si = frame.si;
  SetFill(page, op.color);
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, font, Real(fontSize));
  HPDF_Page_SetTextMatrix(page, Real(co * scale), Real(si * scale), Real(-si * scale), Real(co * scale),
                          Real(frame.ax + ascent * si), Real(frame.ay - ascent * co));
  HPDF_Page_ShowText(page, bytes.c_str());
  HPDF_Page_EndText(page);
}

// A line under the text, a twentieth of its size thick, a tenth of its size below the baseline.
void UnderlineText(HPDF_Page page, const TextFrame& frame, const DrawOp& op) {
  const double size = op.font.size;
  const double y = -(AscentPoints(op.font) + 0.1 * size);
  HPDF_Page_GSave(page);
  frame.Enter(page);
  HPDF_Page_SetLineWidth(page, Real(std::min(0.05 * size, 100.0)));
  SetStroke(page, op.color);
  HPDF_Page_SetDash(page, nullptr, 0, 0);
  HPDF_Page_SetLineCap(page, HPDF_BUTT_END);
  HPDF_Page_MoveTo(page, 0, Real(y));
  HPDF_Page_LineTo(page, Real(op.widthPt), Real(y));
  HPDF_Page_Stroke(page);
  HPDF_Page_GRestore(page);
}

std::string SystemErrorText(int err) { return std::strerror(err); }

[[noreturn]] void ThrowFileError(int err, const std::filesystem::path& path) { throw PdfFileError(err, path); }

// The longest name and path the file system of `folder` takes; the system's limits where it does
// not say.
long NameMax(const std::filesystem::path& folder) {
  const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return max > 0 ? max : NAME_MAX;
}

long PathMax(const std::filesystem::path& folder) {
  const long max = ::pathconf(folder.c_str(), _PC_PATH_MAX);
  return max > 0 ? max : PATH_MAX;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The temporary file's name in the folder of the PDF file, its X's replaced by mkostemp.
constexpr const char* kTemporaryName = ".varno-pdf-XXXXXX";

}  // namespace

mode_t NewFileMode() {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  unsigned mask = 022;
  if (status != nullptr) {
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::sscanf(line, "Umask: %o", &mask) == 1) break;
    }
    std::fclose(status);
  }
  return static_cast<mode_t>(0666 & ~mask);
}

RuntimeError PdfFileError(int err, const std::filesystem::path& file) {
  const int number = ErrorNumberFromErrno(err);
  return RuntimeError(number, ErrorText(number) + ": " + file.string() + " (" + SystemErrorText(err) + ")");
}

std::optional<RuntimeError> PdfFileNameError(const std::filesystem::path& file) {
  const std::filesystem::path folder = FolderOf(file);
  const auto nameBytes = static_cast<long>(file.filename().native().size());
  const auto pathBytes = static_cast<long>(file.native().size());
  if (nameBytes > NameMax(folder) || pathBytes >= PathMax(folder)) return PdfFileError(ENAMETOOLONG, file);
  return std::nullopt;
}

// A file being written beside its final path, renamed over it when complete; removed when not.
// The temporary file gets a short name no one can foresee, so that every name the folder takes
// can be written, and is created exclusively, so that neither an existing file nor a link planted
// under its name is written through.
class PdfTarget::OutputFile {
 public:
  OutputFile(PdfTarget& target, std::filesystem::path path) : target_(target), path_(std::move(path)) {
    std::string pattern = (FolderOf(path_) / kTemporaryName).string();
    fd_ = target_.CreateTemporaryFile(pattern);
    if (fd_ < 0) ThrowFileError(errno, path_);
    temp_ = pattern;
    if (::fchmod(fd_, NewFileMode()) != 0) {
      const int err = errno;
      ::close(fd_);
      ::unlink(temp_.c_str());
      ThrowFileError(err, path_);
    }
  }
  ~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!done_) ::unlink(temp_.c_str());
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(const char* bytes, size_t size) {
    size_t written = 0;
    while (written < size) {
      const ssize_t n = target_.WriteToFile(fd_, bytes + written, size - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(errno);
      }
      written += static_cast<size_t>(n);
    }
  }

  // Makes the file durable and puts it in place of the final path.
  void Commit() {
    if (target_.SyncFile(fd_) != 0) Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) Fail(errno);
    done_ = true;
  }

 private:
  [[noreturn]] void Fail(int err) { ThrowFileError(err, path_); }

  PdfTarget& target_;
  std::filesystem::path path_, temp_;
  int fd_ = -1;
  bool done_ = false;
};

int PdfTarget::CreateTemporaryFile(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

ssize_t PdfTarget::WriteToFile(int fd, const char* bytes, size_t size) { return ::write(fd, bytes, size); }

int PdfTarget::SyncFile(int fd) { return ::fsync(fd); }

namespace {

// Where the library's save writes: its many small pieces gathered into a buffer for `write`. A
// failure of `write` is kept and the save told to stop.
template <class Write>
class SaveSink {
 public:
  explicit SaveSink(Write& write) : write_(write) {}

  static HPDF_STATUS Take(HPDF_Stream stream, const HPDF_BYTE* bytes, HPDF_UINT size) {
    auto* sink = static_cast<SaveSink*>(stream->attr);
    try {
      sink->Add(reinterpret_cast<const char*>(bytes), size);
      return HPDF_OK;
    } catch (...) {
      sink->failure_ = std::current_exception();
      return HPDF_FILE_IO_ERROR;
    }
  }

  void Flush() {
    if (used_ > 0) write_(buffer_.data(), used_);
    used_ = 0;
  }
  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void Add(const char* bytes, size_t size) {
    if (used_ + size > buffer_.size()) Flush();
    if (size >= buffer_.size()) {
      write_(bytes, size);
      return;
    }
    std::memcpy(buffer_.data() + used_, bytes, size);
    used_ += size;
  }

  Write& write_;
  std::array<char, 64 * 1024> buffer_;
  size_t used_ = 0;
  std::exception_ptr failure_;
};

}  // namespace

// The library saves into the stream its document holds: a writer stream put there takes the
// document straight to `write`, never held whole in memory, and the stream is taken back after.
template <class Write>
void PdfTarget::Document::SaveInto(Write&& write) {
  SaveSink<Write> sink(write);
  HPDF_Stream stream = HPDF_CallbackWriter_New(pdf->mmgr, &SaveSink<Write>::Take, &sink);
  Check("writing the document");
  if (stream == nullptr) throw RuntimeError(kErrOutOfMemory, "Out of memory: the PDF document could not be saved");
  HPDF_Stream own = pdf->stream;
  pdf->stream = stream;
  const HPDF_STATUS saved = HPDF_SaveToStream(pdf);
  pdf->stream = own;
  HPDF_Stream_Free(stream);
  sink.RethrowFailure();
  if (saved != HPDF_OK && errorNo == 0) errorNo = saved;
  Check("writing the document");
  sink.Flush();
}

PdfTarget::PdfTarget(VirtualPrinter printer, std::filesystem::path output)
    : PrintTarget(std::move(printer)), output_(std::move(output)) {}

PdfTarget::~PdfTarget() { WaitForPendingFile(); }

void PdfTarget::WaitForPendingFile() {
  if (commit_.valid()) commit_.wait();
}

void PdfTarget::Settle() {
  if (!commit_.valid()) return;
  // The file is closed, and its temporary file removed when it failed, once the commit is over.
  const std::unique_ptr<OutputFile> file = std::move(pendingFile_);
  const std::filesystem::path path = std::exchange(pendingPath_, {});
  commit_.get();
  lastWritten_ = path;
}

void PdfTarget::OnBeginPage(const PageInfo& info) {
  if (!doc_) doc_ = std::make_unique<Document>();
  Document& d = *doc_;
  HPDF_Page page = HPDF_AddPage(d.pdf);
  d.Check("starting a page");
  HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(info.widthPt));
  HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(info.heightPt));
  d.Check("setting the page size");
  d.page = page;
  d.pageHeightPt = info.heightPt;
  ++d.pages;
}

void PdfTarget::OnEndPage() {
  if (doc_) doc_->page = nullptr;
}

void PdfTarget::OnKillDoc() { doc_.reset(); }

void PdfTarget::OnEndDoc() {
  Settle();
  std::unique_ptr<Document> doc = std::move(doc_);
  lastWritten_.clear();
  if (!doc || doc->pages == 0) return;
  if (output_.empty()) {
    throw RuntimeError(kErrPathFileAccess,
                       ErrorText(kErrPathFileAccess) + ": no file was chosen for the printed document");
  }
  auto file = std::make_unique<OutputFile>(*this, output_);
  doc->SaveInto([&file](const char* bytes, size_t size) { file->Write(bytes, size); });
  doc.reset();
  if (commitInBackground_ && CommitInBackground(file)) return;
  file->Commit();
  lastWritten_ = output_;
}

// Hands the written file's commit to a thread of its own and takes the file; false, with the file
// left to the caller, when no thread can be started.
bool PdfTarget::CommitInBackground(std::unique_ptr<OutputFile>& file) {
  OutputFile& committed = *file;
  try {
    commit_ = std::async(std::launch::async, [&committed] { committed.Commit(); });
  } catch (const std::system_error&) {
    return false;
  }
  pendingFile_ = std::move(file);
  pendingPath_ = output_;
  return true;
}

void PdfTarget::Document::DrawText(const DrawOp& op) {
  // Most texts are ASCII without NULs, which Windows-1252 keeps byte for byte: shown as they stand.
  const bool asIs = IsAsciiWithoutNul(op.text);
  const std::string converted = asIs ? std::string() : ToWinAnsi(op.text);
  const std::string& bytes = asIs ? op.text : converted;
  if (bytes.empty() || !(op.font.size > 0)) return;
  HPDF_Font font = Font(op.font);
  const double radians = op.angle * std::numbers::pi / 180.0;
  const TextFrame frame{std::cos(radians), std::sin(radians), op.xPt, PdfY(op.yPt)};
  if (!op.transparent) {
    PaintTextBackground(page, frame, op);
    Check("painting a text's background");
  }
  ShowGlyphs(page, font, frame, op, bytes);
  Check("drawing a text");
  if (op.font.underline) {
    UnderlineText(page, frame, op);
    Check("underlining a text");
  }
}

void PdfTarget::Document::DrawLine(const DrawOp& op) {
  if (!Strokes(op)) return;
  ApplyPen(page, op);
  HPDF_Page_MoveTo(page, Real(op.xPt), Real(PdfY(op.yPt)));
  HPDF_Page_LineTo(page, Real(op.x2Pt), Real(PdfY(op.y2Pt)));
  HPDF_Page_Stroke(page);
  Check("drawing a line");
}

void PdfTarget::Document::DrawBox(const DrawOp& op) {
  const double left = std::min(op.xPt, op.x2Pt), bottom = PdfY(std::max(op.yPt, op.y2Pt));
  const double width = std::abs(op.x2Pt - op.xPt), height = std::abs(op.y2Pt - op.yPt);
  if (op.filled) {
    SetFill(page, op.fillColor);
    HPDF_Page_Rectangle(page, Real(left), Real(bottom), Real(width), Real(height));
    HPDF_Page_Fill(page);
  }
  if (Strokes(op)) {
    ApplyPen(page, op);
    HPDF_Page_Rectangle(page, Real(left), Real(bottom), Real(width), Real(height));
    HPDF_Page_Stroke(page);
  }
  Check("drawing a box");
}

void PdfTarget::Document::DrawCircle(const DrawOp& op) {
  const double radius = std::abs(op.rPt);
  if (!(radius > 0)) return;
  if (op.filled) {
    SetFill(page, op.fillColor);
    HPDF_Page_Circle(page, Real(op.xPt), Real(PdfY(op.yPt)), Real(radius));
    HPDF_Page_Fill(page);
  }
  if (Strokes(op)) {
    ApplyPen(page, op);
    HPDF_Page_Circle(page, Real(op.xPt), Real(PdfY(op.yPt)), Real(radius));
    HPDF_Page_Stroke(page);
  }
  Check("drawing a circle");
}

void PdfTarget::OnDraw(const DrawOp& op) {
  if (!doc_ || doc_->page == nullptr) return;
  switch (op.kind) {
    case OpKind::Text: doc_->DrawText(op); break;
    case OpKind::Line: doc_->DrawLine(op); break;
    case OpKind::Box: doc_->DrawBox(op); break;
    case OpKind::Circle: doc_->DrawCircle(op); break;
  }
}

}  // namespace platform::print
