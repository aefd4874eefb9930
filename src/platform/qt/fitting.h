#pragma once
// Texts fitted to the boxes the windows' design gives them. The design measured its labels in its
// own face; the desktop's face of the same size may run wider, so a text that does not fit its box
// is drawn in a smaller size of the face, down to a floor, instead of being cut.
#include <QFont>
#include <QSize>
#include <QString>

class QTextEdit;

namespace platform::qt {

// The font, made smaller in half points while the text is wider than `width` pixels (floor 6 pt,
// or `floorPoints` where that is larger).
QFont FittedFont(const QFont& font, const QString& text, int width, double floorPoints = 0);

// The font, made smaller in half points while the text does not fit the box (floor 6 pt); a
// word-wrapped text may take as many lines as the box's height holds.
QFont FittedFont(const QFont& font, const QString& text, const QSize& box, bool wordWrap);

// A rich-text box that labels a page (locked, not a stop of the tab order): no scroll bars, no
// inner margin, and its text made smaller while it does not fit the box.
void FitRichLabel(QTextEdit& edit);

}  // namespace platform::qt
