#pragma once
// VB runtime functions with VB's names and rules. Text is UTF-8; string functions count
// characters (code points) and use 1-based positions. Failures raise platform::RuntimeError
// with VB's error numbers (5 invalid argument, 6 overflow, 11 division by zero, 13 type mismatch).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/basic/value.h"

namespace platform::vb {

// ---- Numbers and conversions -------------------------------------------------------------

// VB's Val: blanks, tabs and line feeds are ignored anywhere; then an optional sign, digits, one
// point and an optional exponent (E or D), up to the first character that cannot continue the
// number; "&H" hex and "&O" octal text read as numbers (four hex digits or fewer as a 16-bit
// value, so "&HFFFF" is -1). No number gives 0. An exponent beyond the Double range raises 6.
double Val(std::string_view text);

// Numeric text as CDbl reads it: surrounding blanks, a leading or trailing sign, "$", thousands
// separators, parentheses for a negative amount, an exponent, "&H"/"&O". False when not numeric.
// A numeric text beyond the Double range raises 6.
bool TryParseNumber(std::string_view text, double& out);

bool IsNumeric(std::string_view text);
bool IsNumeric(const Value& v);  // numbers, Booleans and empty are numeric
inline bool IsNumeric(const char* text) { return IsNumeric(std::string_view(text)); }
inline bool IsNumeric(const std::string& text) { return IsNumeric(std::string_view(text)); }

// Plain number text: the shortest form up to 15 significant digits ("0.5", "1E+15").
std::string CStr(double n);
std::string CStr(bool b);  // "True" / "False"
std::string CStr(const Value& v);
std::string CStr(const char*) = delete;  // a pointer would become a Boolean: use Value
// Str: like CStr but with a leading blank for a non-negative number and no zero before the
// point (" 30", " .5", "-.5").
std::string Str(double n);

double CDbl(std::string_view text);  // 13 when not numeric
double CDbl(const Value& v);
inline double CDbl(const char* text) { return CDbl(std::string_view(text)); }
inline double CDbl(const std::string& text) { return CDbl(std::string_view(text)); }
// Half to even; 6 outside the range of the type.
std::int16_t CInt(double n);
std::int16_t CInt(const Value& v);
std::int16_t CInt(bool) = delete;  // use Value(true) for VB's -1
std::int32_t CLng(double n);
std::int32_t CLng(const Value& v);
std::int32_t CLng(bool) = delete;
float CSng(double n);  // 6 outside the Single range
bool CBool(const Value& v);

// Round to `digits` decimals, half to even on the number's 15-digit decimal form
// (Round(2.5) = 2, Round(0.125, 2) = 0.12). Negative digits raise 5.
double Round(double n, int digits = 0);
double Int(double n);  // rounds down
double Fix(double n);  // toward zero
// VB's "\" and Mod: both operands rounded half to even to 32-bit integers first (6 outside the
// range); a zero divisor raises 11. Mod takes the sign of the dividend.
std::int32_t IntDiv(double a, double b);
std::int32_t Mod(double a, double b);

// ---- Format ------------------------------------------------------------------------------

// Format of a number. Number patterns: sections "positive;negative;zero"; "0" and "#" digit
// placeholders, "." decimal point, "," thousands separator (or a scale by 1000 just before the
// point), "%", and literal characters ("$", "(", "-", blanks, "\x", "..."). Rounding is half away
// from zero. A single-section pattern puts "-" before a negative number. Named formats:
// "General Number", "Currency" ("$#,##0.00;($#,##0.00)"), "Fixed", "Standard", "Percent",
// "Yes/No", "True/False", "On/Off". A pattern with date parts formats the number as a date. An
// empty pattern gives CStr.
std::string Format(double n, std::string_view pattern = "");
// Format of a variant: empty gives ""; a text that is not numeric (or, for a date pattern, not a
// date) comes back unchanged; a Boolean formats as -1 / 0.
std::string Format(const Value& v, std::string_view pattern = "");
// Format of a date. Parts (case-insensitive): d dd ddd dddd ddddd dddddd, m mm mmm mmmm (minutes
// right after an hour part), yy yyyy, y (day of year), q, w, h hh, n nn, s ss, ttttt, c,
// AM/PM am/pm A/P a/p AMPM; "/" and ":" literal. Named formats (fixed en-US): "General Date",
// "Long Date", "Medium Date", "Short Date" (M/d/yyyy), "Long Time" (h:mm:ss AM/PM),
// "Medium Time" (hh:mm AM/PM), "Short Time" (HH:mm).
std::string FormatDate(double date, std::string_view pattern);

// ---- Dates ---------------------------------------------------------------------------------
// A Date is a Double of days since 30 December 1899; the fraction is the time of day.

// Two-digit years 0-29 are 2000-2029 and 30-99 are 1930-1999. Months and days beyond their
// range roll over. Raises 5 outside the years 100-9999.
double DateSerial(int year, int month, int day);
double TimeSerial(int hour, int minute, int second);
// Valid month/day/year text: "m/d/yyyy", "mm/dd/yyyy", "m/d/yy", "-" in place of "/",
// "yyyy-mm-dd", month names ("January 5, 2025", "5-Jan-2025"), optionally followed by a time
// ("3:04:05 PM"); a time alone is also a date (day 0). A day that the month lacks fails.
bool IsDate(std::string_view text);
bool IsDate(const Value& v);  // only a text can be a date
inline bool IsDate(const char* text) { return IsDate(std::string_view(text)); }
inline bool IsDate(const std::string& text) { return IsDate(std::string_view(text)); }
double DateValue(std::string_view text);  // the date part; 13 when not a date
double CDate(std::string_view text);      // date and time; 13 when not a date
double CDate(const Value& v);             // a number is taken as it is
inline double CDate(const char* text) { return CDate(std::string_view(text)); }
inline double CDate(const std::string& text) { return CDate(std::string_view(text)); }
int Year(double date);
int Month(double date);
int Day(double date);
int Hour(double date);
int Minute(double date);
int Second(double date);
// Intervals "yyyy", "q", "m" (a month end is kept within the month: 29 Feb plus one year is
// 28 Feb), "y", "d", "w", "ww", "h", "n", "s". The number is truncated to a whole number.
// Raises 5 for an unknown interval or a result outside the years 100-9999.
double DateAdd(std::string_view interval, double number, double date);

// ---- Strings ---------------------------------------------------------------------------------

enum class Compare { Binary, Text };

std::string Trim(std::string_view s);  // blanks only
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string UCase(std::string_view s);  // ASCII and the Windows-1252 letters
std::string LCase(std::string_view s);
long Len(std::string_view s);
std::string Left(std::string_view s, long length);   // 5 for a negative length
std::string Right(std::string_view s, long length);  // 5 for a negative length
std::string Mid(std::string_view s, long start);     // 5 for start < 1; "" beyond the end
std::string Mid(std::string_view s, long start, long length);
// 1-based position of `find` in `s` at or after `start`, 0 when absent (5 for start < 1).
long InStr(std::string_view s, std::string_view find, Compare compare = Compare::Binary);
long InStr(long start, std::string_view s, std::string_view find, Compare compare = Compare::Binary);
// Last position of `find` that ends at or before `start` (-1: the end of `s`).
long InStrRev(std::string_view s, std::string_view find, long start = -1, Compare compare = Compare::Binary);
// The text from `start` on with `count` occurrences (-1: all) of `find` replaced.
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement, long start = 1,
                    long count = -1, Compare compare = Compare::Binary);
std::string Space(long count);
std::string String(long count, std::string_view character);  // the first character, repeated
std::string String(long count, int code);                    // Chr(code), repeated
// Windows-1252 codes 0-255 (Chr(146) is "’"); other codes raise 5.
std::string Chr(int code);
// The Windows-1252 code of the first character ('?' for one the code page lacks); 5 for "".
int Asc(std::string_view s);
// VB's Like (binary compare): "?" any character, "*" any run, "#" a digit, "[a-z]" and "[!...]"
// lists. An unclosed "[" raises 93.
bool Like(std::string_view text, std::string_view pattern);

}  // namespace platform::vb
