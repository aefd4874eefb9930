#pragma once
// The windows of the superseded code that each edition carries: registered beside the live ones,
// loaded only when something asks for them, and kept from the Tag lookups of the live program.
namespace varno {
class Program;
class ReturnFileFormat;
}  // namespace varno

namespace varno::superseded {

// The older page-3 window and the developer viewers, and page 1 and location page 2 with their
// developers' buttons, in place of the live makers. Call after the live windows are registered.
void RegisterCorporateSupersededWindows(Program& program, const ReturnFileFormat& format);
// Page 1 with its test buttons, in place of the live maker.
void RegisterIndividualSupersededWindows(Program& program, const ReturnFileFormat& format);

}  // namespace varno::superseded
