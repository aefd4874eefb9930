#pragma once
// The check of a fitted field with a long value: every word of it printed at the readable size or
// more, inside the field's space (the room above its rule or inside its box), on the recording
// target. Each field is a row of a table: its name, what is typed, how it is typed, the page that
// prints it and where its space is on that page.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/recordingtarget.h"
#include "printing/page_drawing.h"
#include "printing/printer_test_support.h"

namespace varno {
class Program;
}  // namespace varno

namespace varno::printing::readable {

namespace pp = platform::print;
inline constexpr double kMmPerPoint = 25.4 / 72;
inline constexpr double kEdge = 0.05;  // mm a line's box may stand past its field's edge by the routines' rounding

// A field's space in target millimetres.
struct Space {
  double left, right, top, bottom;
};
// The space of a field given in design millimetres.
inline Space Design(const PageFactors& f, double x1, double x2, double top, double bottom) {
  return {x1 * f.x, x2 * f.x, top * f.y, bottom * f.y};
}
inline double Bottom(const pp::DrawOp& op) { return op.y + op.heightPt * kMmPerPoint; }

struct Field {
  const char* name;
  std::vector<std::string> parts;  // what is typed, field by field
  std::function<void(Program&, const std::vector<std::string>&)> fill;
  void (*print)(Program&, pp::PrintTarget&);
  // Where the value may stand, found on the printed page.
  std::function<Space(const pp::RecordingTarget&, const PageFactors&)> space;
};

inline std::vector<std::string> Words(const std::vector<std::string>& parts) {
  std::vector<std::string> words;
  for (const std::string& part : parts) {
    std::istringstream in(part);
    for (std::string word; in >> word;) words.push_back(word);
  }
  return words;
}

// The words of what was printed, each without the comma a join puts after it.
inline std::vector<std::string> PrintedWords(const std::vector<std::string>& texts) {
  std::vector<std::string> words = Words(texts);
  for (std::string& word : words) {
    if (word.size() > 1 && word.back() == ',') word.pop_back();
  }
  return words;
}

// The bold texts that stand in the field's space, in part or whole.
inline std::vector<const pp::DrawOp*> OpsInSpace(const pp::RecordingTarget& target, const Space& s) {
  std::vector<const pp::DrawOp*> ops;
  for (const pp::DrawOp* op : target.TextOps()) {
    const bool across = op->x < s.right && op->x + op->widthPt * kMmPerPoint > s.left;
    const bool down = op->y < s.bottom && Bottom(*op) > s.top;
    if (op->font.bold && across && down && !op->text.empty()) ops.push_back(op);
  }
  return ops;
}

inline void ExpectReadableInItsSpace(const Field& field, const pp::RecordingTarget& target) {
  SCOPED_TRACE(field.name);
  const Space s = field.space(target, FactorsOf(target));
  std::vector<std::string> texts;
  for (const pp::DrawOp* op : OpsInSpace(target, s)) {
    SCOPED_TRACE(op->text);
    texts.push_back(op->text);
    EXPECT_GE(op->font.size, kReadableFontSize);
    EXPECT_GE(op->x, s.left - kEdge);
    EXPECT_LE(op->x + op->widthPt * kMmPerPoint, s.right + kEdge);
    EXPECT_GE(op->y, s.top - kEdge);
    EXPECT_LE(Bottom(*op), s.bottom + 0.2);  // the bold routines' line bottom stands within 0.2 mm of the rule
  }
  EXPECT_EQ(PrintedWords(texts), PrintedWords(field.parts));
}

// Each field in a started program of its own (`TestEdition`, the test program of the edition that
// prints it): filled, its page printed on the recording target and checked; no box came up.
template <class TestEdition>
void ExpectEachReadableInItsSpace(const std::vector<Field>& fields) {
  for (const Field& field : fields) {
    TestEdition t;
    t.Start();
    field.fill(t.program(), field.parts);
    pp::RecordingTarget target;
    field.print(t.program(), target);
    ExpectReadableInItsSpace(field, target);
    EXPECT_TRUE(t.dialogs().Unexpected().empty());
  }
}

}  // namespace varno::printing::readable
