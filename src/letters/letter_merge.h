#pragma once
// Merge fields of the client letters. A letter holds a field as its caption between angle
// brackets ("<Business's Name>"); resolving the letter replaces every field by its value of the
// moment: page 1 of the return, the preparer window, the billing clock, the assessment of all
// locations, the calendar. Resolution works on the letter's RTF text, so a value takes the
// formatting of its field. The page windows are read by name, so both editions share this.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::ui {
class RichTextBox;
}

namespace varno {

class Program;

// The captions of the letter editor's Insert > Fields menu, in menu order (26).
std::span<const char* const> MergeFieldCaptions();

// The value of a field written with its angle brackets ("<Tax Year>"), compared exactly; nothing
// when the text is none of the current or older fields.
std::optional<std::string> MergeFieldValue(Program& program, std::string_view field);

// The letter's RTF text with every field replaced by its value, escaped as RTF text. Text between
// "<" and ">" that is no field (a typed note, a field broken by a formatting change) stays as it
// is; a "<" without a ">" after it ends the resolution.
std::string ResolveTemplateFields(Program& program, const std::string& rtf);

// A click on an Insert > Fields item: replaces the box's selection by "<" + caption + ">", unless
// the resolved view is shown or the caption is none of the fields. True when it inserted.
bool InsertMergeField(platform::ui::RichTextBox& box, bool resolvedViewShown, std::string_view caption);

}  // namespace varno
