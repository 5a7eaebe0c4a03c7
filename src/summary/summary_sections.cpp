/*
 * Keeps one fixed, ordered table that pairs each summary name with its generator, and answers
 * every request from it. The table is built once, on first use; the name list, the name check and
 * the lookup all read it, so they always agree on names and order. SummaryText checks a requested
 * name first, then runs the generator. It converts each Windows-1251 line to UTF-8, either as raw
 * markup or as plain text.
 */
#include "summary/summary_sections.h"

#include "model/windows1251.h"
#include "summary/markup_plain_text.h"
#include "summary/summary_generators.h"

#include <algorithm>
#include <functional>

namespace skarvion {

namespace {

using Generator = std::function<MarkupLines(const ConfigurationModel&, const LanguageTexts&)>;

// A summary's command-line name and the call that produces its lines from a model and language
// texts.
struct Section {
    std::string name;
    Generator generate;
};

const std::vector<Section>& sections() {
    // Built once, on first call, and kept for the program's life; the order set here is the order
    // SummaryText prints all summaries in.
    static const std::vector<Section> table = [] {
        std::vector<Section> list{{"info", ProjectOverview}};
        // Each lambda captures its own `n` by value, so "input3" always asks InputSummary for
        // input 3.
        for (int n = 1; n <= 4; ++n)
            list.push_back({"input" + std::to_string(n),
                            [n](const ConfigurationModel& m, const LanguageTexts& t) {
                                return InputSummary(m, t, n);
                            }});
        for (int n = 1; n <= OutputCount; ++n)
            list.push_back({"output" + std::to_string(n),
                            [n](const ConfigurationModel& m, const LanguageTexts& t) {
                                return OutputSummary(m, t, n);
                            }});
        list.push_back({"tests", TestReportsSummary});
        list.push_back({"gsm", GsmTestSummary});
        list.push_back({"periodic", PeriodicTestSummary});
        list.push_back({"voltage", VoltageTestSummary});
        list.push_back({"printinfo", PrintInfoSummary});
        return list;
    }();
    return table;
}

// With `markup`, lines pass through unchanged; otherwise they are first turned to plain text.
// Every line is then converted from Windows-1251 to UTF-8 before it is appended.
void appendText(std::vector<std::string>& out, const MarkupLines& lines, bool markup) {
    for (const std::string& line : markup ? lines : MarkupToPlainText(lines))
        out.push_back(Windows1251ToUtf8(line));
}

} // namespace

const std::vector<std::string>& SummarySectionNames() {
    // Copied out of the section table once, so the names keep the table's order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Section& section : sections())
            list.push_back(section.name);
        return list;
    }();
    return names;
}

Status CheckSummarySection(std::string_view name) {
    const auto& names = SummarySectionNames();
    if (std::find(names.begin(), names.end(), name) != names.end()) return {};
    // Joins all names with ", ", for example "info, input1, input2", to tell the user which names
    // exist.
    std::string known;
    for (const std::string& n : names)
        known += (known.empty() ? "" : ", ") + n;
    return Failure{{},
                   {},
                   {},
                   {},
                   {"SUMMARY_ERR_UNKNOWN_SECTION",
                    {QString::fromStdString(std::string(name)), QString::fromStdString(known)}}};
}

// A linear search by exact name; nullopt only when no section has that name.
std::optional<MarkupLines> SummarySectionLines(std::string_view name,
                                               const ConfigurationModel& model,
                                               const LanguageTexts& texts) {
    for (const Section& section : sections()) {
        if (section.name == name) return section.generate(model, texts);
    }
    return std::nullopt;
}

Result<std::vector<std::string>> SummaryText(const ConfigurationModel& model,
                                             const LanguageTexts& texts,
                                             std::optional<std::string_view> section, bool markup) {
    std::vector<std::string> text;
    if (section) {
        if (Status known = CheckSummarySection(*section); !known.ok()) return known.failure();
        // The dereference holds because the name passed CheckSummarySection just above.
        appendText(text, *SummarySectionLines(*section, model, texts), markup);
        return text;
    }
    for (const std::string& name : SummarySectionNames()) {
        // In plain text a blank line separates one summary from the next, but none comes before
        // the first; markup output gets no separator.
        if (!text.empty() && !markup) text.emplace_back();
        text.push_back("[" + name + "]");
        appendText(text, *SummarySectionLines(name, model, texts), markup);
    }
    return text;
}

} // namespace skarvion
