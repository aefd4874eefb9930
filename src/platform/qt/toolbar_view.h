#pragma once
// The view of a tool bar: a row of buttons, each showing its picture (the desktop's icon of that
// kind, else the program's own) with the key or tool tip as its tip.
#include <QIcon>
#include <QString>
#include <memory>
#include <string>

#include "platform/qt/screen.h"

namespace platform::qt {

// The icon of a tool bar button by its key ("Save", "Calculator", "Bold", ...): the desktop icon
// theme's icon of the freedesktop name for that kind of button, else the program's own picture in
// "icons/" of the program folder; a null icon for a key with neither (the button shows its text).
QIcon ToolbarIcon(const std::string& key);

// The freedesktop icon name for a key, or "" for a key without a picture.
QString ToolbarIconName(const std::string& key);

std::unique_ptr<ControlView> MakeToolbarView(Screen& screen, platform::ui::Control& control, QWidget* parent);

}  // namespace platform::qt
