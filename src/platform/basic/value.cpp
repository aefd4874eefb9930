/*
 * Converts and compares variants that keep text in one member and numbers and Booleans in another,
 * a Boolean as -1 or 0. The integer conversions go through ToNumber, so a text is parsed before it
 * is rounded and range-checked.
 */
#include "platform/basic/value.h"

#include "platform/basic/errors.h"
#include "platform/basic/runtime.h"

namespace platform {

std::string Value::ToText() const {
  switch (kind_) {
    case Kind::Empty: return std::string();
    case Kind::Text: return text_;
    case Kind::Number: return vb::CStr(number_);
    case Kind::Boolean: return number_ != 0.0 ? "True" : "False";
  }
  return std::string();
}

double Value::ToNumber() const {
  switch (kind_) {
    case Kind::Empty: return 0.0;
    case Kind::Text: return vb::CDbl(std::string_view(text_));
    case Kind::Number:
    case Kind::Boolean: return number_;
  }
  return 0.0;
}

bool Value::ToBoolean() const {
  switch (kind_) {
    case Kind::Empty: return false;
    case Kind::Number:
    case Kind::Boolean: return number_ != 0.0;
    case Kind::Text: {
      const std::string t = vb::UCase(vb::Trim(text_));
      if (t == "TRUE") return true;
      if (t == "FALSE") return false;
      double v = 0.0;
      if (!vb::TryParseNumber(text_, v)) throw RuntimeError(kErrTypeMismatch);
      return v != 0.0;
    }
  }
  return false;
}

std::int16_t Value::ToInt16() const { return vb::CInt(ToNumber()); }

std::int32_t Value::ToInt32() const { return vb::CLng(ToNumber()); }

bool operator==(const Value& a, const Value& b) {
  // The Boolean True and the number -1 are unequal here, though VbEquals takes them as equal.
  if (a.kind_ != b.kind_) return false;
  switch (a.kind_) {
    case Value::Kind::Empty: return true;
    case Value::Kind::Text: return a.text_ == b.text_;
    case Value::Kind::Number:
    case Value::Kind::Boolean: return a.number_ == b.number_;
  }
  return false;
}

bool Value::VbEquals(const Value& other) const {
  const Value& a = *this;
  const Value& b = other;
  if (a.IsText() && b.IsText()) return a.text_ == b.text_;
  if (a.IsEmpty() && b.IsEmpty()) return true;
  // Settled before the numeric branch: an empty value equals "" but not the text "0", although it
  // equals the number 0.
  if (a.IsEmpty() && b.IsText()) return b.text_.empty();
  if (b.IsEmpty() && a.IsText()) return a.text_.empty();
  if (a.IsText() || b.IsText()) {
    const Value& t = a.IsText() ? a : b;
    const Value& n = a.IsText() ? b : a;
    double v = 0.0;
    // A RuntimeError out of the parse counts as unequal, just as a text that is no number does, so
    // the comparison gives an answer instead of raising.
    try {
      if (!vb::TryParseNumber(t.text_, v)) return false;
    } catch (const RuntimeError&) {
      return false;
    }
    return v == n.number_;
  }
  return a.number_ == b.number_;  // empty holds 0
}

}  // namespace platform
