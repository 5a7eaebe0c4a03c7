/*
 * Provides the checks shared by every fuzz harness. FuzzMetrics sizes text from the point size
 * alone, so layout is deterministic without a screen. Require aborts with a message, and
 * RequireSameModel prints each flattened field that differs before aborting through it.
 * LayoutLines feeds lines through column mapping and per-line layout, checking invariants after
 * each line. ExerciseModel round-trips a model through JSON and project-file bytes, comparing
 * against models built from StartupModel, then generates every summary.
 */
#include "fuzz_support.h"

#include "locale/language_texts.h"
#include "model/device_image.h"
#include "model/model_operations.h"
#include "project/model_json.h"
#include "project/project_file.h"
#include "summary/markup_columns.h"
#include "summary/markup_plain_text.h"
#include "summary/summary_sections.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace skarvion::fuzz {

namespace {

int clampedSize(const MarkupFont& font) {
    // Font sizes taken from fuzz input are bounded to 1..400: -5 becomes 1, and 1000 becomes 400.
    return std::clamp(font.size, 1, 400);
}

const LanguageTexts& builtInTexts() {
    // Built once and shared by every input of the run.
    static const LanguageTexts texts;
    return texts;
}

} // namespace

int FuzzMetrics::textWidth(std::string_view text, const MarkupFont& font) const {
    if (text.empty()) return 0;
    // Example: size 10 bold gives 10 / 2 + 1 = 6 pixels per character. Size 1 gives 0, which max
    // raises to 1.
    const int perCharacter = std::max(1, clampedSize(font) / 2 + (font.bold ? 1 : 0));
    // Text length is capped at 1 << 20, so the product is at most 1 048 576 × 201 (size 400,
    // bold), about 211 million, which stays within int.
    return static_cast<int>(std::min<std::size_t>(text.size(), 1 << 20)) * perCharacter;
}

int FuzzMetrics::textHeight(const MarkupFont& font) const {
    // Example: size 10 gives a height of 16.
    return clampedSize(font) + 6;
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Ends with abort rather than a normal exit, so the fuzzer treats the input as a crash.
    std::abort();
}

ConfigurationModel ThroughImage(const ConfigurationModel& model) {
    // Decoded over the startup model, so any field the image does not carry keeps its startup
    // value.
    ConfigurationModel decoded = StartupModel();
    DecodeImage(EncodeImage(model), decoded);
    return decoded;
}

void RequireSameModel(const ConfigurationModel& a, const ConfigurationModel& b, const char* what) {
    // Equal models return at once and print nothing.
    if (a == b) return;
    const std::vector<FieldValue> fa = FlattenModel(a);
    const std::vector<FieldValue> fb = FlattenModel(b);
    // Fields are compared position by position, up to the shorter list. A length difference prints
    // nothing extra, but the run still stops below.
    for (std::size_t i = 0; i < std::min(fa.size(), fb.size()); ++i) {
        if (fa[i].value != fb[i].value)
            std::fprintf(stderr, "  %s: %s / %s\n", qPrintable(fa[i].path), qPrintable(fa[i].value),
                         qPrintable(fb[i].value));
    }
    Require(false, what);
}

void LayoutLines(const std::vector<std::string>& lines) {
    const FuzzMetrics metrics;
    const MarkupBase base{MarkupFont{}, MarkupColour{}};
    const std::vector<MarkupColumns> columns = MarkupPageColumns(lines, base, metrics);
    Require(columns.size() == lines.size(), "not one column map per line");
    MarkupColour pen;
    int top = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int height = MarkupItemHeight(line, 17);
        // The height is at least 1, so even an empty item gets a non-empty rectangle and top keeps
        // advancing.
        const MarkupRect rect{0, top, 600, top + std::max(height, 1)};
        // Computed from the pen before the line, because after the layout call pen holds the
        // colour that follows the line, and the two are compared below.
        const MarkupColour expectedPen = MarkupPenAfter(line, base.colour, pen);
        const MarkupLineLayout layout =
            LayoutMarkupLine(line, rect, base, pen, metrics, &columns[i]);
        // The mapped positions of 20 and 410 must stay at least 390 apart; a map may widen the gap
        // but never narrow it.
        Require(columns[i].map(410) >= columns[i].map(20) + 390, "a column map moves edges left");
        Require(pen == expectedPen, "the pen after a line differs from MarkupPenAfter");
        Require(layout.naturalWidth >= 0, "negative natural width");
        for (const MarkupDrawOp& op : layout.operations) {
            if (const auto* run = std::get_if<MarkupTextRun>(&op))
                Require(!run->text.empty() && run->width >= 0, "empty or negative text run");
        }
        // top is capped at 1 << 24 (16 777 216), so a very long list of lines cannot overflow int.
        top = std::min(top + std::max(height, 1), 1 << 24);
    }
}

void ExerciseModel(const ConfigurationModel& model) {
    // Every model the program can hold exports to JSON that imports back to it.
    ConfigurationModel imported = StartupModel();
    Require(ModelFromJson(ModelToJson(model), imported).ok(), "an exported model does not import");
    RequireSameModel(model, imported, "JSON export and import change the model");
    // Saved as a project file (when it fits one), it opens to what a device
    // write and read would give, print information included.
    const QByteArray project = ProjectFileBytes(model);
    // Only bytes of up to 65 535 are opened again; larger outputs skip the project round trip.
    if (project.size() <= 0xFFFF) {
        ConfigurationModel opened = StartupModel();
        Require(ParseProjectFile(project, opened).ok(), "a saved project does not open");
        ConfigurationModel expected = ThroughImage(model);
        // The expected model takes its print information from the source model, since the opened
        // file is compared with it included.
        expected.PrintInfo = model.PrintInfo;
        // The power supply is not kept in project files.
        expected.PrintInfo.PowerSupplyKind = opened.PrintInfo.PowerSupplyKind;
        expected.PrintInfo.PowerSupplyText = opened.PrintInfo.PowerSupplyText;
        RequireSameModel(expected, opened, "a saved project opens to another model");
    }
    // The results are discarded; these calls run only so that any crash or sanitizer finding
    // inside them surfaces.
    ConsistencyWarnings(model);
    FlattenModel(model);

    const LanguageTexts& texts = builtInTexts();
    for (const std::string& name : SummarySectionNames()) {
        const auto lines = SummarySectionLines(name, model, texts);
        // Every name SummarySectionNames returns must produce lines for this model.
        Require(lines.has_value(), "a listed summary has no lines");
        MarkupToPlainText(*lines); // layout is the markup harness's business
    }
}

} // namespace skarvion::fuzz
