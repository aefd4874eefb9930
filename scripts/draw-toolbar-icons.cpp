// Draws the program's own tool bar pictures into data/icons (40 x 40 pixels, drawn on a 20-unit
// grid), used where the desktop's icon theme has no icon of that name. Run from the repository:
//   g++ -std=c++20 -fPIC scripts/draw-toolbar-icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw-icons
//   QT_QPA_PLATFORM=offscreen /tmp/draw-icons data/icons
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// The palette that the drawing functions share. Their other colours are lighter or darker shades
// of these, plus one green written out in DocumentPrint.
const QColor kInk(0x3c, 0x3c, 0x3c);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlue(0x34, 0x65, 0xa4);
const QColor kYellow(0xed, 0xd4, 0x00);
const QColor kTan(0xe9, 0xb9, 0x6e);
const QColor kBrown(0x8f, 0x59, 0x02);
const QColor kGrey(0xba, 0xbd, 0xb6);
const QColor kRed(0xcc, 0x00, 0x00);
const QColor kGreen(0xd7, 0xe8, 0xc4);

// The outline pen, its width in grid units: main scales the painter by two, so width 1.0 covers
// two pixels. That is why so many edges lie on half units: a line at 3.5 spans 3 to 4, which is
// exactly pixels 6 to 8, and antialiasing does not blur it.
QPen Ink(double width = 1.0) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet with its top right corner cut off by 4 units, so the rectangle must be larger than that
// both ways. The pen and brush set here stay on the painter for whatever the caller draws next.
void Page(QPainter& p, QRectF r) {
  QPainterPath page;
  page.moveTo(r.left(), r.top());
  page.lineTo(r.right() - 4, r.top());
  page.lineTo(r.right(), r.top() + 4);
  page.lineTo(r.right(), r.bottom());
  page.lineTo(r.left(), r.bottom());
  page.closeSubpath();
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawPath(page);
  // The turned-down corner, stroked but not filled. For DocumentNew's page, whose right edge is
  // 15.5 and top 1.5, it runs (11.5, 1.5), (11.5, 5.5), (15.5, 5.5) and meets both ends of the
  // cut.
  p.drawPolyline(QPolygonF({{r.right() - 4, r.top()}, {r.right() - 4, r.top() + 4}, {r.right(), r.top() + 4}}));
}

// Strokes stand for lines of text, one per entry of lengths and step units apart. The width
// matters only for right and centre alignment. The 1.6 pen remains set afterwards, so a caller
// that goes on drawing shapes must choose its own.
void TextLines(QPainter& p, double left, double top, const std::vector<double>& lengths, double step,
               Qt::Alignment align = Qt::AlignLeft, double width = 14) {
  p.setPen(Ink(1.6));
  double y = top;
  for (double length : lengths) {
    double x = left;
    // With left 3, width 14 and a length of 9, the stroke starts at 8 when aligned right and at
    // 5.5 when centred. Left alignment keeps x at 3.
    if (align == Qt::AlignRight) x = left + width - length;
    if (align == Qt::AlignHCenter) x = left + (width - length) / 2;
    p.drawLine(QPointF(x, y), QPointF(x + length, y));
    y += step;
  }
}

void DocumentNew(QPainter& p) {
  Page(p, QRectF(3.5, 1.5, 12, 16));
  p.setPen(QPen(kBrown, 1.0));
  p.setBrush(kYellow);
  QPolygonF star;
  // Ten corners, 36 degrees apart, alternate between radius 4.5 and 2.0, which gives five points.
  // The angle starts at minus 90 degrees because y grows downwards: corner 0 is at (15, 10),
  // straight above the centre (15, 14.5).
  for (int i = 0; i < 10; ++i) {
    const double angle = -M_PI / 2 + i * M_PI / 5;
    const double radius = i % 2 == 0 ? 4.5 : 2.0;
    star << QPointF(15 + radius * std::cos(angle), 14.5 + radius * std::sin(angle));
  }
  p.drawPolygon(star);
}

void DocumentOpen(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kBrown.lighter(150));
  p.drawPolygon(QPolygonF({{1.5, 4.5}, {7, 4.5}, {8.5, 6}, {16.5, 6}, {16.5, 16.5}, {1.5, 16.5}}));
  p.setBrush(kPaper);
  p.drawRect(QRectF(4, 3.5, 10, 8));
  // The front flap is painted last, so it hides the sheet from y 9 down and the paper seems to
  // stand inside the folder.
  p.setBrush(kTan);
  p.drawPolygon(QPolygonF({{4.5, 9}, {19, 9}, {16.5, 16.5}, {1.5, 16.5}}));
}

void DocumentSave(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{2.5, 2.5}, {15.5, 2.5}, {17.5, 4.5}, {17.5, 17.5}, {2.5, 17.5}}));
  p.setBrush(kPaper);
  p.drawRect(QRectF(5, 2.5, 10, 6));
  p.setBrush(kGrey);
  p.drawRect(QRectF(5.5, 12, 9, 5.5));
  p.setBrush(kInk);
  p.drawRect(QRectF(11, 3.5, 2, 4));
}

void DocumentPrint(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 1.5, 9, 7));
  p.setBrush(kGrey);
  p.drawRoundedRect(QRectF(1.5, 7.5, 17, 7), 1.5, 1.5);
  // The lower sheet goes over the body, as if coming out of it, while the upper sheet was drawn
  // before the body and has its bottom edge covered.
  p.setBrush(kPaper);
  p.drawRect(QRectF(5.5, 11.5, 9, 7));
  TextLines(p, 7, 14, {6, 4}, 2.5);
  // Without this, the pen left by TextLines would put a thick dark ring around the small lamp.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4e, 0x9a, 0x06));
  p.drawEllipse(QPointF(16, 9.8), 0.9, 0.9);
}

void EditCut(QPainter& p) {
  p.setPen(Ink(1.5));
  p.drawLine(QPointF(6.5, 1.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(13.5, 1.5), QPointF(7.5, 12.5));
  // The handles are rings: with no brush their insides stay transparent.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRed, 1.6));
  p.drawEllipse(QPointF(6, 15.5), 2.6, 2.6);
  p.drawEllipse(QPointF(14, 15.5), 2.6, 2.6);
}

void EditCopy(QPainter& p) {
  Page(p, QRectF(2.5, 1.5, 10, 12));
  TextLines(p, 4.5, 6, {5, 5, 4}, 2.5);
  // The front page must follow the back page's text, since its fill covers the ends of the back
  // page's second and third lines, from x 7.5 on.
  Page(p, QRectF(7.5, 6.5, 10, 12));
  TextLines(p, 9.5, 11, {5, 5, 4}, 2.5);
}

void EditPaste(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kBrown.lighter(130));
  p.drawRoundedRect(QRectF(2.5, 3, 13, 15.5), 1.5, 1.5);
  p.setBrush(kGrey);
  p.drawRoundedRect(QRectF(6, 1.5, 6, 3.5), 1, 1);
  Page(p, QRectF(8.5, 7.5, 9, 11));
  TextLines(p, 10.5, 12, {4, 4}, 2.5);
}

void EditUndo(QPainter& p) {
  QPainterPath curve;
  // The shaft begins at x 5, inside the arrowhead that spans 1 to 7, so its round cap disappears
  // under the head drawn afterwards.
  curve.moveTo(5, 8);
  curve.lineTo(12, 8);
  curve.cubicTo(19, 8, 19, 17, 12, 17);
  curve.lineTo(8, 17);
  p.setPen(QPen(kBlue, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawPolygon(QPolygonF({{1, 8}, {7, 2.5}, {7, 13.5}}));
}

void Calculator(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kGrey);
  p.drawRoundedRect(QRectF(3.5, 1.5, 13, 17), 1.5, 1.5);
  p.setBrush(kGreen);
  p.drawRect(QRectF(5.5, 3.5, 9, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // Nine keys on a pitch of 3.2 by 2.8. The last one ends at x 14.1 and y 16.9, within the case
  // that ends at 16.5 and 18.5.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) p.drawRect(QRectF(5.5 + col * 3.2, 9.5 + row * 2.8, 2.2, 1.8));
}

void Individual(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kTan);
  p.drawEllipse(QPointF(10, 6), 3.8, 3.8);
  p.setBrush(kBlue);
  QPainterPath body;
  body.moveTo(3, 18.5);
  // A cubic curve does not reach its control points: with these at y 11 the shoulders peak at
  // about 12.9, leaving a gap below the head, which ends at 9.8.
  body.cubicTo(3, 11, 17, 11, 17, 18.5);
  body.closeSubpath();
  p.drawPath(body);
}

void Corporation(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kGrey);
  p.drawRect(QRectF(3.5, 2.5, 9, 16));
  p.setBrush(kGrey.darker(115));
  p.drawRect(QRectF(12.5, 8.5, 5, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  // The lowest windows end at y 15, just above the door that starts at 15.5. A further row would
  // run into it.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col) p.drawRect(QRectF(5 + col * 4, 4 + row * 3, 2, 2));
  for (int row = 0; row < 2; ++row) p.drawRect(QRectF(14, 10 + row * 3, 2, 2));
  p.setBrush(kInk);
  p.drawRect(QRectF(7, 15.5, 2, 3));
}

void Calendar(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawRect(QRectF(2.5, 3.5, 15, 14));
  p.setBrush(kRed);
  p.drawRect(QRectF(2.5, 3.5, 15, 4));
  // The two binding strokes come after the red band so that they lie on top of it.
  p.setPen(Ink(1.4));
  p.drawLine(QPointF(6, 1.5), QPointF(6, 5));
  p.drawLine(QPointF(14, 1.5), QPointF(14, 5));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.drawRect(QRectF(4.5 + col * 3, 9 + row * 2.8, 2, 1.8));
}

// The width equals the longest stroke, so the strokes of 14 stay in place in all three alignments
// and only the shorter ones shift.
void Justify(QPainter& p, Qt::Alignment align) { TextLines(p, 3, 4, {14, 9, 14, 9, 12}, 3, align, 14); }

void Bold(QPainter& p) {
  QPainterPath b;
  b.moveTo(5, 2.5);
  b.lineTo(11, 2.5);
  b.cubicTo(16, 2.5, 16, 9.5, 11, 9.5);
  b.lineTo(5, 9.5);
  // The upper bowl is left open on its left side. The closing line from (5, 17.5) up to (5, 2.5)
  // draws the stem for both bowls at once.
  b.moveTo(5, 9.5);
  b.lineTo(12, 9.5);
  b.cubicTo(17.5, 9.5, 17.5, 17.5, 12, 17.5);
  b.lineTo(5, 17.5);
  b.lineTo(5, 2.5);
  p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(b);
}

void Italic(QPainter& p) {
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(12, 2.5), QPointF(8, 17.5));
  p.drawLine(QPointF(9, 2.5), QPointF(16, 2.5));
  p.drawLine(QPointF(4.5, 17.5), QPointF(11.5, 17.5));
}

void Underline(QPainter& p) {
  QPainterPath u;
  u.moveTo(5.5, 1.5);
  u.lineTo(5.5, 9.5);
  // The curve bottoms out at y 14, so even with the pen's width the letter stays clear of the line
  // at 18.
  u.cubicTo(5.5, 15.5, 14.5, 15.5, 14.5, 9.5);
  u.lineTo(14.5, 1.5);
  p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(u);
  p.drawLine(QPointF(3, 18), QPointF(17, 18));
}

void Bullets(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // The dots use the same first y and step as the strokes below, 4.5 and 5.5, which centres each
  // stroke on its dot. Change both together.
  for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(4, 4.5 + i * 5.5), 1.8, 1.8);
  TextLines(p, 8, 4.5, {10, 8, 10}, 5.5);
}

// Pairs an icon name, which is also the file name without ".png", with the function that paints it
// on the 20-unit grid.
struct Icon {
  const char* name;
  std::function<void(QPainter&)> draw;
};

}  // namespace

// Writes one picture per table entry and stops with status 1 at the first that cannot be saved;
// pictures written before it remain. The folder must already exist, because saving an image does
// not create it.
int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data/icons");
  const std::vector<Icon> icons = {
      {"document-new", DocumentNew},
      {"document-open", DocumentOpen},
      {"document-save", DocumentSave},
      {"document-print", DocumentPrint},
      {"edit-cut", EditCut},
      {"edit-copy", EditCopy},
      {"edit-paste", EditPaste},
      {"edit-undo", EditUndo},
      {"accessories-calculator", Calculator},
      {"varno-individual", Individual},
      {"varno-corporation", Corporation},
      {"x-office-calendar", Calendar},
      {"format-justify-left", [](QPainter& p) { Justify(p, Qt::AlignLeft); }},
      {"format-justify-center", [](QPainter& p) { Justify(p, Qt::AlignHCenter); }},
      {"format-justify-right", [](QPainter& p) { Justify(p, Qt::AlignRight); }},
      {"format-text-bold", Bold},
      {"format-text-italic", Italic},
      {"format-text-underline", Underline},
      {"format-list-unordered", Bullets},
  };
  for (const Icon& icon : icons) {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is painted.
    image.fill(Qt::transparent);
    // Each picture gets a fresh painter, so no pen or brush carries over from the one before.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(2, 2);
    icon.draw(painter);
    // Painting has to be finished before the image is written out.
    painter.end();
    if (!image.save(folder + "/" + icon.name + ".png")) return 1;
  }
  return 0;
}
