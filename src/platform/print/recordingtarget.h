#pragma once
// A target that keeps what is drawn: pages of drawing operations with their orientation. Tests
// and the print preview read it.
#include <string_view>
#include <vector>

#include "platform/print/printtarget.h"

namespace platform::print {

struct RecordedPage {
  int document = 0;  // 0 for the first document of the target, 1 for the next, ...
  PageInfo info;     // orientation and sheet size
  std::vector<DrawOp> ops;
};

class RecordingTarget : public PrintTarget {
 public:
  explicit RecordingTarget(VirtualPrinter printer = {}) : PrintTarget(std::move(printer)) {}

  // Every page kept: those of ended documents and of the one in progress (a killed document's
  // pages are dropped).
  const std::vector<RecordedPage>& Pages() const { return pages_; }
  int EndedDocuments() const { return endedDocs_; }
  int KilledDocuments() const { return killedDocs_; }

  // Forgets every page and the document in progress; the position returns to the corner (the
  // preview's clearing of its picture).
  void Clear();
  // Keeps a copy of a page recorded by another target as a page of its own, outside any document
  // (the print preview shows one page of a recorded job at a time).
  void AppendPage(const RecordedPage& page);

  // Text operations on any page, in drawing order.
  std::vector<const DrawOp*> TextOps() const;
  // The first text operation whose text is exactly `text`, or null.
  const DrawOp* FindText(std::string_view text) const;
  // Every text operation whose text is exactly `text`.
  std::vector<const DrawOp*> FindAllText(std::string_view text) const;
  // The first text operation whose text contains `part`, or null.
  const DrawOp* FindTextContaining(std::string_view part) const;
  // Operations of one kind on any page, in drawing order.
  std::vector<const DrawOp*> OpsOfKind(OpKind kind) const;

 protected:
  void OnBeginPage(const PageInfo& page) override;
  void OnDraw(const DrawOp& op) override;
  void OnEndPage() override {}
  void OnEndDoc() override;
  void OnKillDoc() override;

 private:
  std::vector<RecordedPage> pages_;
  size_t docFirstPage_ = 0;  // index of the first page of the document in progress
  int endedDocs_ = 0;
  int killedDocs_ = 0;
};

}  // namespace platform::print
