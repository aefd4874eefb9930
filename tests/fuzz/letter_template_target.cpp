// The letter-template reader's fuzz target. A template is a file in the program folder that a user
// may replace: each input is read as a template (its four margins, then its rich text), and the
// text read goes through the RTF reader and the layout as the letter editor takes it.
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/fuzz_target.h"
#include "letters/letter_template.h"
#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_model.h"
#include "platform/ui/richtext_rtf.h"

namespace varno::fuzz {

const std::string_view kTokens[] = {
    "\r\n",
    "\n",
    "\r",
    "1",
    "0.5",
    "-1",
    "1e308",
    "1E-45",
    "&H10",
    "NaN",
    "1,5",
    " ",
    "{\\rtf1 ",
    "\\par",
    "}",
    "{",
    "\\'e9",
    "\xFF",
    std::string_view("\0", 1),
};
const std::size_t kTokenCount = std::size(kTokens);

namespace {

void CheckInput(std::string_view bytes) {
  const TemplateRead read = ParseLetterTemplate(bytes);
  if (read.failure && !read.rtf.empty()) FuzzFailure("a failed read kept its text", bytes);
  platform::ui::RichTextDocument letter;
  letter.SetContent(platform::ui::ReadRtf(read.rtf));
  long start = 0;
  for (int page = 0; page < 20 && start < letter.Length(); ++page) {
    start = platform::ui::LayoutRichText(letter, 9360, 12960, start).next;
  }
}

}  // namespace

}  // namespace varno::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  varno::fuzz::CheckInput(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
