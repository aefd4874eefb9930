/*
 * Runs a calculator whose readout text is also its entry buffer: digits and the point edit the
 * caption, and the operator buttons read it back as an operand. Key presses are turned into the
 * same click handlers, so both ways of working share one state. EntryState tells whether the
 * readout is a number being typed, and OperandCount how many operands are in hand. An operator is
 * only remembered when pressed and is carried out by the next one, once two operands exist. Work
 * therefore goes from left to right without precedence: 2 + 3 X 4 = gives 20.
 */
#include "assessment/Calculator.h"

#include <algorithm>

#include "platform/basic/runtime.h"
#include "shell/program.h"

namespace varno {

using namespace platform::ui;
namespace vb = platform::vb;

namespace {

constexpr long kButtonColor = 0x80000005;

struct ButtonPlace {
  double left;
  double top;
};
// Indexed by the digit itself. Buttons of 480 stand on a pitch of 600, and 0 is 1080 wide to fill
// two places and the gap between them.
constexpr ButtonPlace kDigitPlaces[] = {{120, 2400}, {120, 1800},  {720, 1800}, {1320, 1800}, {120, 1200},
                                        {720, 1200}, {1320, 1200}, {120, 600},  {720, 600},   {1320, 600}};
// The order is shared with kOperatorPlaces, OperatorForKey and kEqualsIndex. The captions are more
// than labels: Operator_Click stores them as the pending operator and Calculate compares them, so
// a new text here needs the same change there.
constexpr const char* kOperatorCaptions[] = {"/", "+", "X", "-", "="};
constexpr ButtonPlace kOperatorPlaces[] = {{2640, 1800}, {2040, 1200}, {2040, 1800}, {2640, 1200}, {2040, 2400}};

void PlaceButton(CommandButton& button, ButtonPlace place, const std::string& caption, double width = 480) {
  button.Move(place.left, place.top, width, 480);
  button.SetCaption(caption);
  button.SetBackColor(kButtonColor);
}

// The keys the calculator takes as its buttons; -1 for others.
int OperatorForKey(int keyAscii) {
  switch (keyAscii) {
    case '/': return 0;
    case '+': return 1;
    // The asterisk key stands for the button captioned "X".
    case '*': return 2;
    case '-': return 3;
    case '=':
    // 13 is the carriage return that Enter sends.
    case 13: return Calculator::kEqualsIndex;
    default: return -1;
  }
}

}  // namespace

Calculator::Calculator(Program& program)
    : Form(program.ui(), "Calculator"),
      program(program),
      Readout(*this, "Readout"),
      Number(*this, "Number", 10),
      Operator(*this, "Operator", 5),
      Cancel(*this, "Cancel"),
      CancelEntry(*this, "CancelEntry"),
      Decimal(*this, "Decimal"),
      Percent(*this, "Percent"),
      cmdCalcExit(*this, "cmdCalcExit") {
  SetCaption("Calculator");
  SetBackColor(0xFFFF00);
  SetBorderStyle(vbFixedSingle);
  SetMaxButton(false);
  SetFont({"System", 9.75, true});
  // Lets the form see a key before the focused button does, which Form_KeyPress relies on.
  SetKeyPreview(true);
  Move(0, 0, 3240, 3735);
  BuildControls();
  Load.connect([this] { Form_Load(); });
  KeyPress.connect([this](int& key) { Form_KeyPress(key); });
  Number.Connect(&Control::Click, [this](int index) { Number_Click(index); });
  Operator.Connect(&Control::Click, [this](int index) { Operator_Click(index); });
  Decimal.Click.connect([this] { Decimal_Click(); });
  Percent.Click.connect([this] { Percent_Click(); });
  Cancel.Click.connect([this] { Cancel_Click(); });
  CancelEntry.Click.connect([this] { CancelEntry_Click(); });
  cmdCalcExit.Click.connect([this] { cmdCalcExit_Click(); });
}

void Calculator::BuildControls() {
  Readout.Move(120, 105, 3000, 375);
  Readout.SetCaption("0.");
  Readout.SetAlignment(vbRightJustify);
  Readout.SetBorderStyle(1);
  Readout.SetBackColor(0xE0FFFF);
  Readout.SetFont({"MS Sans Serif", 13.5, true});
  for (int d = 0; d <= 9; ++d) PlaceButton(Number(d), kDigitPlaces[d], std::to_string(d), d == 0 ? 1080 : 480);
  for (int i = 0; i <= kEqualsIndex; ++i) PlaceButton(Operator(i), kOperatorPlaces[i], kOperatorCaptions[i]);
  Operator(kEqualsIndex).SetDefault(true);
  PlaceButton(Cancel, {2040, 600}, "C");
  PlaceButton(CancelEntry, {2640, 600}, "CE");
  PlaceButton(Decimal, {1320, 2400}, ".");
  PlaceButton(Percent, {2640, 2400}, "%");
  cmdCalcExit.Move(1080, 3150, 1095, 480);
  cmdCalcExit.SetCaption("Exit");
  cmdCalcExit.SetCancel(true);
  cmdCalcExit.SetFont({"MS Sans Serif", 8.25, true});
}

// Puts the entry state back to its start. Cancel_Click calls it too, after setting the readout and
// both operands itself.
void Calculator::Form_Load() {
  DecimalEntered = false;
  OperandCount = 0;
  EntryState = "NONE";
  PendingOperator = " ";
  Move(3000, 1000);
}

void Calculator::Form_KeyPress(int& keyAscii) {
  if (keyAscii >= '0' && keyAscii <= '9') {
    Number_Click(keyAscii - '0');
  } else if (int op = OperatorForKey(keyAscii); op >= 0) {
    Operator_Click(op);
  } else if (keyAscii == '.') {
    Decimal_Click();
  } else if (keyAscii == '%') {
    Percent_Click();
  } else {
    // The key code is left as it was, so other keys keep their usual effect.
    return;
  }
  // One key, one entry: the focused button does not act on it again.
  keyAscii = 0;
}

void Calculator::FocusEquals() {
  // An error from setting the focus is dropped, so the entry just made still stands.
  platform::RunIgnoringErrors([this] { Operator(kEqualsIndex).SetFocus(); });
}

// Digits grow the whole part in front of the point until a point is typed.
void Calculator::Number_Click(int index) {
  const std::string digit = Number(index).Caption();
  // The first digit of a new number replaces the old readout. The lone point gives the digit
  // something to go in front of.
  if (EntryState != "NUMS") {
    Readout.SetCaption(".");
    DecimalEntered = false;
  }
  std::string text = Readout.Caption();
  if (DecimalEntered) {
    text += digit;
  } else {
    const long point = vb::InStr(text, ".");
    // Typing 2 after "1." finds the point at position 2, keeps the "1" before it and gives "12.".
    text = (point > 0 ? vb::Left(text, point - 1) : text) + digit + ".";
  }
  // The minus sign was wiped with the old readout above, so it is put back in front of the first
  // digit. EntryState must not become "NUMS" before this test.
  if (EntryState == "NEG") text = "-" + text;
  Readout.SetCaption(text);
  EntryState = "NUMS";
  FocusEquals();
}

void Calculator::Decimal_Click() {
  if (EntryState == "NEG") {
    Readout.SetCaption("-0.");
  } else if (EntryState != "NUMS") {
    Readout.SetCaption("0.");
  }
  // From here digits are appended after the point: "12.", then the point key and 5, give "12.5". A
  // second point in the same number changes nothing.
  DecimalEntered = true;
  EntryState = "NUMS";
  FocusEquals();
}

// The readout becomes its hundredth and takes the place of the second operand: "200 + 10 % ="
// multiplies 200 by 0.1.
void Calculator::Percent_Click() {
  Readout.SetCaption(vb::CStr(vb::Val(Readout.Caption()) / 100));
  EntryState = "OPS";
  // Takes the place of the operator pressed before, so Calculate multiplies. The operand is
  // counted here because the state "OPS" keeps Operator_Click from counting it. A lone 50 % raises
  // the count to 1, and the next operator takes 0.5 as the first operand.
  PendingOperator = "%";
  // Never beyond two operands, or every later operator would be ignored until "C".
  OperandCount = static_cast<std::int16_t>(std::min(OperandCount + 1, 2));
  DecimalEntered = true;
  FocusEquals();
}

void Calculator::Operator_Click(int index) {
  const std::string op = Operator(index).Caption();
  const std::string kept = Readout.Caption();
  // Only a typed number counts as a new operand. Pressing + and then X therefore leaves the count
  // at 1 and just replaces the pending operator.
  if (EntryState == "NUMS") ++OperandCount;
  switch (OperandCount) {
    case 0:
      // A minus before any number begins a negative first number.
      if (op == "-" && EntryState != "NEG") {
        Readout.SetCaption("-" + Readout.Caption());
        EntryState = "NEG";
      }
      break;
    case 1:
      FirstOperand = Readout.Caption();
      // A minus right after an operator begins a negative second number.
      if (op == "-" && EntryState != "NUMS" && PendingOperator != "=") {
        // After "=" this is not reached, so there a minus subtracts from the result.
        Readout.SetCaption("-");
        EntryState = "NEG";
      }
      break;
    case 2:
      SecondOperand = kept;
      Calculate();
      Readout.SetCaption(FirstOperand);
      // The result stays as the first operand, ready for the next number in the chain.
      OperandCount = 1;
      break;
    default: break;
  }
  // A minus used as a sign must not replace the pending operator: in 5 X - 3 = the "X" survives
  // and the result is -15.
  if (EntryState != "NEG") {
    EntryState = "OPS";
    PendingOperator = op;
  }
  FocusEquals();
}

void Calculator::Calculate() {
  // Val accepts the readout's trailing point, so "12." is read as 12.
  const double first = vb::Val(FirstOperand);
  const double second = vb::Val(SecondOperand);
  if (PendingOperator == "+") {
    FirstOperand = vb::CStr(first + second);
  } else if (PendingOperator == "-") {
    FirstOperand = vb::CStr(first - second);
  } else if (PendingOperator == "X" || PendingOperator == "%") {
    FirstOperand = vb::CStr(first * second);
  } else if (PendingOperator == "/") {
    if (second == 0) {
      // The first operand is kept, so after 8 / 0 = the readout shows the 8 again.
      program.ui().MsgBox("Can't divide by zero", vbOKOnly + vbExclamation, "Calculator");
    } else {
      FirstOperand = vb::CStr(first / second);
    }
  } else if (PendingOperator == "=") {
    // A number typed after "=" starts a new calculation: after 2 + 3 =, entering 7 + drops the 5
    // and goes on from 7.
    FirstOperand = SecondOperand;
  }
}

void Calculator::Cancel_Click() {
  Readout.SetCaption("0.");
  FirstOperand = "0";
  SecondOperand = "0";
  Form_Load();
}

// Drops only the number being typed; the first operand and the pending operator remain. 5 + 3 CE 4
// = gives 9.
void Calculator::CancelEntry_Click() {
  Readout.SetCaption("0.");
  DecimalEntered = false;
  EntryState = "CE";
}

void Calculator::cmdCalcExit_Click() {
  FocusEquals();
  UnloadForm();
}

void ShowCalculatorWindow(Program& program) {
  // Does nothing when the program has no window of that name.
  if (Form* window = program.Windows().FormByName("Calculator")) window->Show();
}

}  // namespace varno
