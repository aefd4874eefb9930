#pragma once
// The desk calculator for the preparer's side calculations: four functions and a percent key,
// driven by its buttons or the keyboard. It reads and writes no return data; each load starts it
// afresh.
#include <cstdint>
#include <string>

#include "platform/ui/controls.h"

namespace varno {

class Program;

class Calculator : public platform::ui::Form {
 public:
  explicit Calculator(Program& program);

  Program& program;
  platform::ui::Label Readout;
  platform::ui::ControlArray<platform::ui::CommandButton> Number;    // digit d is Number(d)
  platform::ui::ControlArray<platform::ui::CommandButton> Operator;  // "/", "+", "X", "-", "="
  platform::ui::CommandButton Cancel;
  platform::ui::CommandButton CancelEntry;
  platform::ui::CommandButton Decimal;
  platform::ui::CommandButton Percent;
  platform::ui::CommandButton cmdCalcExit;

  // The state of the running calculation.
  std::string EntryState;         // "NONE", "NUMS" (typing a number), "OPS", "NEG", "CE"
  bool DecimalEntered = false;    // the number being typed has its decimal point
  std::int16_t OperandCount = 0;  // operands taken: 0, 1 or 2
  std::string PendingOperator;    // " " at start, then the last operator's caption or "%"
  std::string FirstOperand;       // the first operand and running result, as text
  std::string SecondOperand;

  static constexpr int kEqualsIndex = 4;

 private:
  void BuildControls();
  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Number_Click(int index);
  void Operator_Click(int index);
  void Decimal_Click();
  void Percent_Click();
  void Cancel_Click();
  void CancelEntry_Click();
  void cmdCalcExit_Click();
  // The pending operation on the two operands; the result becomes the first operand.
  void Calculate();
  // Enter is the "=" button's, so the focus goes there after each entry.
  void FocusEquals();
};

// The toolbar's "Calculator" and the Form 4A balance check: the calculator, not modal.
void ShowCalculatorWindow(Program& program);

}  // namespace varno
