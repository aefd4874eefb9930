// The desk calculator as a state machine: sequences of keys and the readout after them, with the
// mouse on its buttons and with the keyboard.
#include "assessment/Calculator.h"

#include <sstream>
#include <string>
#include <vector>

#include "assessment_fixture.h"

namespace varno {
namespace {

using namespace testing;
using namespace platform::ui;

class CalculatorTest : public AssessmentTest {
 protected:
  void SetUp() override {
    AssessmentTest::SetUp();
    p().ShowCalculator();
  }
  Calculator& calc() { return p().Windows().WindowAs<Calculator>("Calculator"); }

  // The button of a key as the tables write it: digits, + - X / = . % C CE.
  CommandButton& Button(const std::string& key) {
    Calculator& c = calc();
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return c.Number(key[0] - '0');
    if (key == "/") return c.Operator(0);
    if (key == "+") return c.Operator(1);
    if (key == "X") return c.Operator(2);
    if (key == "-") return c.Operator(3);
    if (key == "=") return c.Operator(4);
    if (key == ".") return c.Decimal;
    if (key == "%") return c.Percent;
    if (key == "C") return c.Cancel;
    if (key == "CE") return c.CancelEntry;
    ADD_FAILURE() << "no button " << key;
    return c.cmdCalcExit;
  }
  // Clicks the keys (separated by blanks) and returns the readout after each.
  std::vector<std::string> Click(const std::string& keys) {
    std::istringstream in(keys);
    std::vector<std::string> shown;
    for (std::string key; in >> key;) {
      Button(key).UserClick();
      shown.push_back(calc().Readout.Caption());
    }
    return shown;
  }
  // Types the characters on the keyboard (the focused button has them); "\r" is Enter.
  std::string Type(const std::string& keys) {
    for (char ch : keys) {
      Control* focused = calc().ActiveControl();
      if (focused == nullptr) focused = &calc().Operator(Calculator::kEqualsIndex);
      if (ch == '\r') {
        focused->PressKey(vbKeyReturn);
      } else {
        focused->TypeChar(ch);
      }
    }
    return calc().Readout.Caption();
  }
};

struct Sequence {
  const char* keys;
  const char* readout;  // after the last key
};

TEST_F(CalculatorTest, KeySequencesWithTheMouse) {
  const Sequence sequences[] = {
      {"1 2 + 3 =", "15"},
      {"5 X - 3 =", "-15"},
      {"2 0 0 + 1 0 % =", "20"},
      {"- 4 X 2 =", "-8"},
      {"8 + 5 CE 2 =", "10"},
      {"5 + C 2 =", "2."},  // C forgets the pending operator and the first operand
      {"1 0 / 4 =", "2.5"},
      {"1 / 3 =", "0.333333333333333"},
      {"1 2 + 3 = + 1 =", "16"},  // on from the result
      {"1 2 + 3 = 4", "4."},      // a digit after a result begins a new number
      {"5 - - 3 =", "8"},         // a minus after an operator begins a negative number
      {"7 - 9 =", "-2"},
      {"2 . 5 X 2 =", "5"},
      {"5 0 %", "0.5"},
      {". 5 + . 2 5 =", "0.75"},
      {"9 =", "9."},
      {"5 + 3 % % =", "0.0015"},  // a second percent keeps two operands
      {"5 + 3 % % = + 1 =", "1.0015"},
      {"0 0 7", "007."},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.keys);
    Click("C");
    const std::vector<std::string> shown = Click(s.keys);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), s.readout);
  }
}

TEST_F(CalculatorTest, ReadoutWhileANumberIsTyped) {
  EXPECT_EQ(Click("7 3 . 5"), (std::vector<std::string>{"7.", "73.", "73.", "73.5"}));
  EXPECT_EQ(Click("C . 5 . 2"), (std::vector<std::string>{"0.", "0.", "0.5", "0.5", "0.52"}));
  EXPECT_EQ(Click("C - 4"), (std::vector<std::string>{"0.", "-0.", "-4."}));
  EXPECT_EQ(Click("C - ."), (std::vector<std::string>{"0.", "-0.", "-0."}));
  EXPECT_EQ(Click("C 1 2 + 3 CE"), (std::vector<std::string>{"0.", "1.", "12.", "12.", "3.", "0."}));
}

TEST_F(CalculatorTest, DivisionByZeroWarnsAndKeepsTheFirstOperand) {
  t.dialogs().AnswerMsgBox(vbOK);
  EXPECT_EQ(Click("9 / 0 =").back(), "9.");
  const RecordedBox& box = t.dialogs().LastBox();
  EXPECT_EQ(box.prompt, "Can't divide by zero");
  EXPECT_EQ(box.title, "Calculator");
  EXPECT_EQ(box.icon, vbExclamation);
  EXPECT_EQ(box.buttons, vbOKOnly);
  // The calculation goes on from the first operand.
  EXPECT_EQ(Click("+ 1 =").back(), "10");
}

TEST_F(CalculatorTest, TheStateAfterCAndCE) {
  Click("4 + 5");
  Click("CE");
  EXPECT_EQ(calc().EntryState, "CE");
  EXPECT_FALSE(calc().DecimalEntered);
  EXPECT_EQ(calc().OperandCount, 1);
  EXPECT_EQ(calc().PendingOperator, "+");
  Click("C");
  EXPECT_EQ(calc().EntryState, "NONE");
  EXPECT_EQ(calc().OperandCount, 0);
  EXPECT_EQ(calc().PendingOperator, " ");
  EXPECT_EQ(calc().FirstOperand, "0");
  EXPECT_EQ(calc().Readout.Caption(), "0.");
  EXPECT_EQ(calc().Left(), 3000);
  EXPECT_EQ(calc().Top(), 1000);
}

TEST_F(CalculatorTest, TheKeyboardDrivesTheSameButtons) {
  EXPECT_EQ(Type("12+3="), "15");
  EXPECT_EQ(Type("5*-3="), "-15");
  EXPECT_EQ(Type("200+10%="), "20");
  EXPECT_EQ(Type("9/4="), "2.25");
  // Enter after a digit acts as "=", once.
  EXPECT_EQ(Type("7+1\r"), "8");
  EXPECT_EQ(Type("2.5-.5\r"), "2");
  // Other keys are not the calculator's.
  EXPECT_EQ(Type("3a"), "3.");
}

TEST_F(CalculatorTest, EachEntryLeavesTheFocusOnEquals) {
  Click("C 7");
  EXPECT_EQ(calc().ActiveControl(), &calc().Operator(Calculator::kEqualsIndex));
  EXPECT_TRUE(calc().Operator(Calculator::kEqualsIndex).Default());
  Click("+ .");
  EXPECT_EQ(calc().ActiveControl(), &calc().Operator(Calculator::kEqualsIndex));
}

TEST_F(CalculatorTest, ExitUnloadsAndTheNextShowStartsAfresh) {
  EXPECT_TRUE(calc().Visible());
  EXPECT_EQ(calc().Caption(), "Calculator");
  Click("4 +");
  calc().cmdCalcExit.UserClick();
  EXPECT_FALSE(p().Windows().IsWindowLoaded("Calculator"));
  p().ShowCalculator();
  EXPECT_EQ(calc().Readout.Caption(), "0.");
  EXPECT_EQ(calc().OperandCount, 0);
  EXPECT_EQ(Click("2 =").back(), "2.");
}

TEST_F(CalculatorTest, TheToolbarButtonShowsIt) {
  calc().cmdCalcExit.UserClick();
  p().MainWindow().Toolbar1.UserClickButton("Calculator");
  EXPECT_TRUE(p().Windows().IsWindowLoaded("Calculator"));
  EXPECT_TRUE(calc().Visible());
}

}  // namespace
}  // namespace varno
