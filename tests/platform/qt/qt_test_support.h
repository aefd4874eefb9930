#pragma once
// The desktop of a test program: Qt's offscreen platform, and answering the boxes and dialogs
// that a step opens with real input events while the step waits for them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace platform::qt::testing {

// The one desktop application of the test program (on the offscreen platform unless the
// environment names another).
inline QApplication& Desktop() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "varno-test";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  return *app;
}

// The shown modal window (box or dialog) with that object name, nullptr when none.
inline QWidget* ShownModal(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

// Runs `answer` on the box or dialog named `name` once it is shown and has become the active
// window, as a person answers it (the step that opens it waits in the box's own event loop
// meanwhile). Keys typed into a box that the desktop has not activated yet reach a field without
// the keyboard focus, which no person can do: a file dialog then keeps every folder the typed
// path passed through as a selected entry. A box that does not appear within five seconds, or is
// not activated within two, fails the test; one that stays up after the answer is closed, so the
// test cannot hang.
class Answer {
 public:
  Answer(QString name, std::function<void(QWidget&)> answer) : name_(std::move(name)), answer_(std::move(answer)) {
    timer_ = std::make_unique<QTimer>();
    waited_.start();
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
    timer_->start(10);
  }
  ~Answer() {
    timer_->stop();
    if (!answered_) ADD_FAILURE() << "no " << name_.toStdString() << " was shown";
  }
  bool answered() const { return answered_; }

 private:
  void Poll() {
    if (answered_) return;
    QWidget* box = ShownModal(name_);
    if (!box) {
      if (waited_.elapsed() > 5000) timer_->stop();
      return;
    }
    if (!shown_.isValid()) shown_.start();
    if (!box->isActiveWindow()) {
      if (shown_.elapsed() < 2000) return;
      ADD_FAILURE() << name_.toStdString() << " was shown but never became the active window";
    }
    answered_ = true;
    timer_->stop();
    answer_(*box);
    if (box->isVisible()) QTimer::singleShot(500, box, [box] { box->close(); });
  }

  QString name_;
  std::function<void(QWidget&)> answer_;
  std::unique_ptr<QTimer> timer_;
  QElapsedTimer waited_;
  QElapsedTimer shown_;  // since the box appeared
  bool answered_ = false;
};

// Whether the caret's rectangle of a rich-text view lies inside the visible part of its text.
inline ::testing::AssertionResult CaretInView(QTextEdit& edit) {
  const QRect caret = edit.cursorRect();
  if (edit.viewport()->rect().contains(caret)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "caret at " << caret.x() << "," << caret.y() << " " << caret.width() << "x"
                                       << caret.height() << " outside the view of " << edit.viewport()->width() << "x"
                                       << edit.viewport()->height() << " scrolled to "
                                       << edit.verticalScrollBar()->value();
}

// A click in the middle of a widget (or at a point of it).
inline void Click(QWidget* widget, QPoint at = QPoint()) {
  ASSERT_NE(widget, nullptr);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

}  // namespace platform::qt::testing
