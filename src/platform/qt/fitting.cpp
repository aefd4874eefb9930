/*
 * Makes text smaller in half-point steps until it fits, shrinking nothing below six points. Plain
 * text is measured with a trial font, by width alone or, with word wrap, by the wrapped rectangle;
 * rich text is shrunk run by run inside its document. At the floor the search stops, so the result
 * can still be too large.
 */
#include "platform/qt/fitting.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <vector>

namespace platform::qt {

namespace {

constexpr double kFloorPoints = 6;
constexpr double kStepPoints = 0.5;

// Makes every run of the document smaller by the same step (none below the floor); false when
// nothing could shrink any more.
bool ShrinkRuns(QTextDocument& doc) {
  struct Run {
    int position, length;
    double points;
  };
  // The runs are gathered first, because merging a format can split or join the fragments being
  // walked.
  std::vector<Run> runs;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      runs.push_back({f.position(), f.length(), f.charFormat().font().pointSizeF()});
    }
  bool shrunk = false;
  for (const Run& run : runs) {
    if (run.points <= kFloorPoints) continue;
    QTextCursor cursor(&doc);
    cursor.setPosition(run.position);
    cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
    QTextCharFormat smaller;
    smaller.setFontPointSize(std::max(kFloorPoints, run.points - kStepPoints));
    cursor.mergeCharFormat(smaller);
    shrunk = true;
  }
  return shrunk;
}

}  // namespace

QFont FittedFont(const QFont& font, const QString& text, int width, double floorPoints) {
  const double floor = std::max(kFloorPoints, floorPoints);
  QFont fitted = font;
  // A 7 point font tries 6.5 and 6, then stops, as 5.5 would be under the floor.
  while (QFontMetrics(fitted).horizontalAdvance(text) > width && fitted.pointSizeF() - kStepPoints >= floor)
    fitted.setPointSizeF(fitted.pointSizeF() - kStepPoints);
  return fitted;
}

QFont FittedFont(const QFont& font, const QString& text, const QSize& box, bool wordWrap) {
  if (!wordWrap) return FittedFont(font, text, box.width());
  QFont fitted = font;
  auto fits = [&] {
    // The rectangle is very tall, so only its width limits the wrapping. One long word can still
    // stick out, hence the width test.
    const QRect used = QFontMetrics(fitted).boundingRect(QRect(0, 0, box.width(), 1 << 20), Qt::TextWordWrap, text);
    return used.height() <= box.height() && used.width() <= box.width();
  };
  while (!fits() && fitted.pointSizeF() - kStepPoints >= kFloorPoints)
    fitted.setPointSizeF(fitted.pointSizeF() - kStepPoints);
  return fitted;
}

void FitRichLabel(QTextEdit& edit) {
  if (edit.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (edit.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (edit.frameShape() != QFrame::NoFrame) edit.setFrameShape(QFrame::NoFrame);
  QTextDocument& doc = *edit.document();
  if (doc.documentMargin() != 1) doc.setDocumentMargin(1);
  // Measured after the scroll bars and frame are gone, since both take room from the viewport.
  doc.setTextWidth(edit.viewport()->width());
  // Each pass shrinks at least one run or returns false, so the loop ends.
  while (doc.size().height() > edit.viewport()->height() && ShrinkRuns(doc)) {
  }
  edit.verticalScrollBar()->setValue(0);
}

}  // namespace platform::qt
