// What laying out and printing a long letter costs, and that it grows in a straight line with the
// letter: letters of 1,000 to 10,000 paragraphs (the default preparer letter's text repeated:
// plain paragraphs of a few lines, a bold heading, a centred line and bulleted lines) are
//   - read from their RTF, as the print job reads the client's letter;
//   - laid out page by page for the printer (FormatRange from each page's first index);
//   - printed with PrintRichText into the recording target and into a PDF file;
//   - read and printed to PDF at 1,000 and at 10,000 paragraphs in the same iteration, with the
//     ratio of the two times as a counter (a straight line gives 10).
// Each reports the pages and the time per paragraph. Run by hand:
//   bench_letter_layout_bench --benchmark_min_time=0.5
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_support.h"
#include "letters/letter_printing.h"
#include "platform/print/pdftarget.h"
#include "platform/print/recordingtarget.h"
#include "platform/ui/richtext_layout.h"
#include "platform/ui/richtext_rtf.h"

namespace varno {
namespace {

namespace pp = platform::print;
namespace ui = platform::ui;

constexpr long kMargin = 1440;                        // one inch, twips
constexpr double kLineWidth = 8.5 * 1440 - 2 * 1440;  // a letter sheet less the margins
constexpr double kPageHeight = 11.0 * 1440 - 2 * 1440;

// A letter of `paragraphs` paragraphs in the shapes a preparer letter has.
std::string LetterRtf(long paragraphs) {
  ui::RichContent content;
  ui::CharFormat body;
  body.fontName = "Times New Roman";
  body.fontSize = 12;
  ui::CharFormat bold = body;
  bold.bold = true;
  for (long p = 0; p < paragraphs; ++p) {
    ui::RichParagraph para;
    para.markFormat = body;
    switch (p % 8) {
      case 0: para.runs.push_back({"Re: Your business personal property return " + std::to_string(p), bold}); break;
      case 1:
        para.format.alignment = ui::rtfCenter;
        para.runs.push_back({"<Business's Name>", body});
        break;
      case 2:
      case 3:
        para.format.bullet = true;
        para.runs.push_back({"Sign and date the return on page 2.", body});
        break;
      case 4: break;  // an empty line
      default:
        para.runs.push_back(
            {"Enclosed is your business personal property return, prepared from the records "
             "you gave us. Please read it through before you sign it. If a figure is wrong or "
             "something is missing, call us and we will correct the return before it is filed.",
             body});
        para.runs.push_back({" Thank you.", bold});
        break;
    }
    content.paragraphs.push_back(std::move(para));
  }
  return ui::WriteRtf(content, "Times New Roman");
}

ui::RichTextDocument ReadLetter(const std::string& rtf) {
  ui::RichTextDocument doc;
  ui::SetDocumentRtf(doc, rtf);
  return doc;
}

void Report(benchmark::State& state, long paragraphs, int pages) {
  state.SetComplexityN(paragraphs);
  state.counters["pages"] = pages;
  // Seconds per paragraph: flat when the time grows in a straight line.
  state.counters["per_paragraph"] =
      benchmark::Counter(static_cast<double>(paragraphs),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Letters of 1,000 to 10,000 paragraphs, with the fitted order of growth.
void LetterSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}

void BM_ReadLetterRtf(benchmark::State& state) {
  const std::string rtf = LetterRtf(state.range(0));
  long length = 0;
  for (auto _ : state) {
    const ui::RichTextDocument doc = ReadLetter(rtf);
    length = doc.Length();
    benchmark::DoNotOptimize(length);
  }
  Report(state, state.range(0), 0);
}
BENCHMARK(BM_ReadLetterRtf)->Apply(LetterSizes);

void BM_LayOutLetter(benchmark::State& state) {
  const ui::RichTextDocument doc = ReadLetter(LetterRtf(state.range(0)));
  int pages = 0;
  for (auto _ : state) {
    pages = 0;
    for (long start = 0; start < doc.Length(); ++pages)
      start = ui::LayoutRichText(doc, kLineWidth, kPageHeight, start).next;
  }
  Report(state, state.range(0), pages);
}
BENCHMARK(BM_LayOutLetter)->Apply(LetterSizes);

void BM_PrintLetterToRecording(benchmark::State& state) {
  const ui::RichTextDocument doc = ReadLetter(LetterRtf(state.range(0)));
  int pages = 0;
  for (auto _ : state) {
    pp::RecordingTarget target;
    PrintRichText(target, doc, kMargin, kMargin, kMargin, kMargin);
    target.EndDoc();
    pages = static_cast<int>(target.Pages().size());
  }
  Report(state, state.range(0), pages);
}
BENCHMARK(BM_PrintLetterToRecording)->Apply(LetterSizes);

// The print job's whole way for a letter: its RTF read, laid out and written as a PDF file.
double ReadAndPrintToPdf(const std::string& rtf, const std::filesystem::path& file) {
  const auto start = std::chrono::steady_clock::now();
  const ui::RichTextDocument doc = ReadLetter(rtf);
  pp::PdfTarget target(pp::VirtualPrinter{}, file);
  PrintRichText(target, doc, kMargin, kMargin, kMargin, kMargin);
  target.EndDoc();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadAndPrintLetterToPdf(benchmark::State& state) {
  const std::string rtf = LetterRtf(state.range(0));
  const bench::TempDir folder;
  for (auto _ : state) benchmark::DoNotOptimize(ReadAndPrintToPdf(rtf, folder.Path() / "letter.pdf"));
  Report(state, state.range(0), 0);
}
BENCHMARK(BM_ReadAndPrintLetterToPdf)->Apply(LetterSizes);

// Both sizes in every iteration: seconds of each and their ratio.
void BM_LinearFrom1000To10000(benchmark::State& state) {
  const std::string small = LetterRtf(1000);
  const std::string large = LetterRtf(10000);
  const bench::TempDir folder;
  double smallSeconds = 0, largeSeconds = 0;
  for (auto _ : state) {
    smallSeconds += ReadAndPrintToPdf(small, folder.Path() / "small.pdf");
    largeSeconds += ReadAndPrintToPdf(large, folder.Path() / "large.pdf");
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_1000"] = smallSeconds / n * 1e3;
  state.counters["ms_10000"] = largeSeconds / n * 1e3;
  state.counters["ratio"] = largeSeconds / smallSeconds;
}
BENCHMARK(BM_LinearFrom1000To10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varno
