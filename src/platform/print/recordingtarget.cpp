/*
 * Keeps print output as data: a page is added as it begins, drawing lands on the last page, and
 * the searches read the operations back in order. Ending a document moves docFirstPage_ past its
 * pages, so a later kill cuts back only to there.
 */
#include "platform/print/recordingtarget.h"

namespace platform::print {

void RecordingTarget::OnBeginPage(const PageInfo& page) {
  RecordedPage p;
  // Ended and killed documents both use up a number: after one of each, the next page gets
  // document 2.
  p.document = endedDocs_ + killedDocs_;
  p.info = page;
  pages_.push_back(std::move(p));
}

void RecordingTarget::OnDraw(const DrawOp& op) {
  // Drawing always happens on a started page (the target begins one first).
  RecordedPage& page = pages_.back();
  page.ops.push_back(op);
  // With three pages kept, the newest operation gets page 2.
  page.ops.back().page = static_cast<int>(pages_.size() - 1);
}

void RecordingTarget::OnEndDoc() {
  ++endedDocs_;
  docFirstPage_ = pages_.size();
}

void RecordingTarget::OnKillDoc() {
  pages_.resize(docFirstPage_);
  ++killedDocs_;
}

void RecordingTarget::Clear() {
  ResetDocument();
  pages_.clear();
  docFirstPage_ = 0;
}

void RecordingTarget::AppendPage(const RecordedPage& page) {
  RecordedPage copy = page;
  copy.document = endedDocs_ + killedDocs_;
  for (DrawOp& op : copy.ops) op.page = static_cast<int>(pages_.size());
  pages_.push_back(std::move(copy));
  // The copy counts as finished, so killing a later document leaves it in place.
  docFirstPage_ = pages_.size();
}

// The pointers lead into pages_, so those to pages dropped by Clear or a kill dangle.
std::vector<const DrawOp*> RecordingTarget::OpsOfKind(OpKind kind) const {
  std::vector<const DrawOp*> found;
  for (const RecordedPage& page : pages_) {
    for (const DrawOp& op : page.ops) {
      if (op.kind == kind) found.push_back(&op);
    }
  }
  return found;
}

std::vector<const DrawOp*> RecordingTarget::TextOps() const { return OpsOfKind(OpKind::Text); }

const DrawOp* RecordingTarget::FindText(std::string_view text) const {
  for (const DrawOp* op : TextOps()) {
    if (op->text == text) return op;
  }
  return nullptr;
}

std::vector<const DrawOp*> RecordingTarget::FindAllText(std::string_view text) const {
  std::vector<const DrawOp*> found;
  for (const DrawOp* op : TextOps()) {
    if (op->text == text) found.push_back(op);
  }
  return found;
}

const DrawOp* RecordingTarget::FindTextContaining(std::string_view part) const {
  for (const DrawOp* op : TextOps()) {
    if (op->text.find(part) != std::string::npos) return op;
  }
  return nullptr;
}

}  // namespace platform::print
