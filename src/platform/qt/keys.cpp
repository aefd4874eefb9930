/*
 * Turns a Qt key event into either a typed character or a key code with its Shift, Ctrl and Alt
 * state. TranslateKey first looks up a key code, then decides by the modifiers and the kind of key
 * whether the code or the event's text counts. It keeps no state, so each event is translated on
 * its own.
 */
#include "platform/qt/keys.h"

#include <QKeyEvent>

#include "platform/basic/cp1252.h"
#include "platform/ui/control.h"

namespace platform::qt {

namespace {

using namespace platform::ui;

struct KeyPair {
  int qtKey;
  int keyCode;
};
// Both Enter keys share one code, and so do Tab and Backtab.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Return, vbKeyReturn}, {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Tab, vbKeyTab},       {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Escape, vbKeyEscape}, {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Delete, vbKeyDelete}, {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Home, vbKeyHome},     {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Left, vbKeyLeft},     {Qt::Key_Right, vbKeyRight},
    {Qt::Key_Up, vbKeyUp},         {Qt::Key_Down, vbKeyDown},
    {Qt::Key_PageUp, vbKeyPageUp}, {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_Space, vbKeySpace},
};

int ShiftOf(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= vbShiftMask;
  if (modifiers & Qt::ControlModifier) shift |= vbCtrlMask;
  if (modifiers & Qt::AltModifier) shift |= vbAltMask;
  return shift;
}

// The key code of a key without a character of its own, or of a letter or digit with Ctrl or Alt.
int KeyCodeOf(int qtKey) {
  // The table is searched first; letters, digits and function keys then go by their distance from
  // the first of the range, so Key_C gives vbKeyA + 2. Zero means no code.
  for (const KeyPair& k : kKeys)
    if (k.qtKey == qtKey) return k.keyCode;
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return vbKeyA + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return vbKey0 + (qtKey - Qt::Key_0);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
  return 0;
}

}  // namespace

ModelKey TranslateKey(const QKeyEvent& event) {
  ModelKey key;
  const int shift = ShiftOf(event.modifiers());
  const int qtKey = event.key();
  const int code = KeyCodeOf(qtKey);
  const bool withCommand = (shift & (vbCtrlMask | vbAltMask)) != 0;
  // Keys with a key code of their own (Enter, Tab, arrows, Space ...) and command keys go by code.
  if (code != 0 && (withCommand || (!(qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) &&
                                    !(qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) && qtKey != Qt::Key_Space))) {
    key.kind = ModelKey::Kind::Key;
    key.keyCode = code;
    // Qt reports Shift+Tab as Backtab. The Shift bit is set here so that it can be told from a
    // plain Tab, which has the same code.
    key.shift = qtKey == Qt::Key_Backtab ? (shift | vbShiftMask) : shift;
    return key;
  }
  const QString text = event.text();
  // Plain letters, digits and Space arrive here, so Shift+A gives the character "A", not a key.
  // Control characters below 32 are refused.
  if (text.size() == 1 && !withCommand && text[0].unicode() >= 32) {
    // The euro sign, U+20AC, becomes 128; a character with no Windows-1252 code gives a negative
    // result and the key stays None.
    const int ascii = platform::CodePointToCp1252(text[0].unicode());
    if (ascii < 0) return key;
    key.kind = ModelKey::Kind::Char;
    key.keyAscii = ascii;
    return key;
  }
  // Reached by a letter, digit or Space whose event carried no usable text; it is passed on by its
  // code.
  if (code != 0) {
    key.kind = ModelKey::Kind::Key;
    key.keyCode = code;
    key.shift = shift;
  }
  return key;
}

}  // namespace platform::qt
