#pragma once
// The views of the control kinds, made by MakeControlView (control_views.cpp).
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/qt/screen.h"

class QPainter;

namespace platform::print {
class RecordingTarget;
}

namespace platform::qt {

// A widget that paints itself by a function (lines, shapes, pictures).
class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(QWidget* parent) : QWidget(parent) {}
  std::function<void(QPainter&)> paint;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// Sets a palette colour when it differs.
void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// Views of the lists and the grid (list_views.cpp).
std::unique_ptr<ControlView> MakeListView(Screen& screen, platform::ui::Control& control, QWidget* parent);

// The view of a rich-text box (richtext_view.cpp); nullptr for other kinds.
std::unique_ptr<ControlView> MakeRichTextView(Screen& screen, platform::ui::Control& control, QWidget* parent);

// Paints what code drew on a picture box, and the number of its drawing operations
// (picture_surface.cpp).
void PaintSurface(QPainter& painter, const platform::print::RecordingTarget& surface);
std::size_t SurfaceSize(const platform::print::RecordingTarget& surface);

// Watches the widget and every part of it.
void WatchAll(Screen& screen, QWidget& widget, ControlView& view);

}  // namespace platform::qt
