// What code drew on a picture box (its texts, lines and boxes), painted over the box's picture.
#include <QPainter>

#include "platform/print/recordingtarget.h"
#include "platform/qt/qt_common.h"
#include "platform/qt/view_kinds.h"

namespace platform::qt {

namespace {

// A position of the box's drawing in twips.
double Twips(const print::DrawOp& op, double value) {
  // Millimetres go through the inch, which is 25.4 mm or 1440 twips: 25.4 becomes 1440, and Px
  // then makes 96 pixels of it. A value in another scale mode is taken as twips already.
  return op.scaleMode == print::vbMillimeters ? value * 1440 / 25.4 : value;
}

void PaintOp(QPainter& painter, const print::DrawOp& op) {
  const QPoint a(Px(Twips(op, op.x)), Px(Twips(op, op.y)));
  const QPoint b(Px(Twips(op, op.x2)), Px(Twips(op, op.y2)));
  switch (op.kind) {
    case print::OpKind::Text:
      painter.setPen(ColorOf(op.color));
      painter.setFont(FontOf(op.font));
      // drawText places the baseline, while the op's y is the top of the text, so the ascent is
      // added. The font must be set before this, since fontMetrics() reads the painter's current
      // one.
      painter.drawText(a + QPoint(0, painter.fontMetrics().ascent()), ToQ(op.text));
      return;
    case print::OpKind::Line:
      painter.setPen(QPen(ColorOf(op.color), op.drawWidth));
      painter.drawLine(a, b);
      return;
    case print::OpKind::Box: {
      // Corners recorded right to left or bottom to top still give a proper rectangle. The fill
      // comes before the outline, which would otherwise be covered.
      const QRect box = QRect(a, b).normalized();
      if (op.filled) painter.fillRect(box, ColorOf(op.fillColor));
      if (!op.outlined) return;
      painter.setPen(QPen(ColorOf(op.color), op.drawWidth));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box);
      return;
    }
    case print::OpKind::Circle: return;
  }
}

}  // namespace

void PaintSurface(QPainter& painter, const print::RecordingTarget& surface) {
  for (const print::RecordedPage& page : surface.Pages())
    for (const print::DrawOp& op : page.ops) PaintOp(painter, op);
}

std::size_t SurfaceSize(const print::RecordingTarget& surface) {
  std::size_t ops = 0;
  for (const print::RecordedPage& page : surface.Pages()) ops += page.ops.size();
  return ops;
}

}  // namespace platform::qt
