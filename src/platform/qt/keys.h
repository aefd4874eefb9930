#pragma once
// A desktop key press in the model's terms: a character typed (its Windows-1252 code) or a key by
// its key code with the Shift, Ctrl and Alt state.
class QKeyEvent;

namespace platform::qt {

struct ModelKey {
  enum class Kind { None, Char, Key };
  Kind kind = Kind::None;
  int keyAscii = 0;
  int keyCode = 0;
  int shift = 0;
};

// Modifier keys alone give None; so does a character outside Windows-1252.
ModelKey TranslateKey(const QKeyEvent& event);

}  // namespace platform::qt
