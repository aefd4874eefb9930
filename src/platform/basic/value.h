#pragma once
// A variant value as the return file and the location record hold it: empty, text, number or
// Boolean, with VB's conversion rules.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Value {
 public:
  enum class Kind { Empty, Text, Number, Boolean };

  Value() = default;
  Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  Value(std::string_view text) : kind_(Kind::Text), text_(text) {}
  Value(const char* text) : kind_(Kind::Text), text_(text) {}
  Value(bool b) : kind_(Kind::Boolean), number_(b ? -1.0 : 0.0) {}
  template <class T>
  requires(std::integral<T> || std::floating_point<T>) && (!std::same_as<T, bool>)Value(T n)
      : kind_(Kind::Number),
  number_(static_cast<double>(n)) {}

  Kind kind() const { return kind_; }
  bool IsEmpty() const { return kind_ == Kind::Empty; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsBoolean() const { return kind_ == Kind::Boolean; }

  // CStr: empty gives "", a number its shortest form up to 15 significant digits, a Boolean
  // "True"/"False".
  std::string ToText() const;
  // CDbl: empty gives 0, True -1, False 0; a text must be numeric, else RuntimeError 13.
  double ToNumber() const;
  // CBool: empty is False; a number is True unless 0; a text "True"/"False" (any case) or
  // numeric; anything else RuntimeError 13.
  bool ToBoolean() const;
  // CInt / CLng: the number rounded half to even; RuntimeError 6 outside the type's range.
  std::int16_t ToInt16() const;
  std::int32_t ToInt32() const;

  // Same kind and same content (text compared exactly).
  friend bool operator==(const Value& a, const Value& b);

  // VB's "=" between two variants: empty equals "", 0 and False; numbers and Booleans compare
  // as numbers; a number and a numeric text compare as numbers; texts compare exactly.
  bool VbEquals(const Value& other) const;

 private:
  Kind kind_ = Kind::Empty;
  std::string text_;
  double number_ = 0.0;
};

}  // namespace platform
