#pragma once

// The summaries by name, as the command line asks for them, and their text
// for a terminal.

#include "model/result.h"
#include "summary/summary_context.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

// info, input1..input4, output1..output3, tests, gsm, periodic, voltage, printinfo.
const std::vector<std::string>& SummarySectionNames();

// Fails for a name that is not a section, listing the names there are.
Status CheckSummarySection(std::string_view name);

// The markup lines of one summary. Empty for an unknown name.
std::optional<MarkupLines> SummarySectionLines(std::string_view name,
                                               const ConfigurationModel& model,
                                               const LanguageTexts& texts);

// The text of the `summary` command in UTF-8 lines: one summary (`section`) or
// all of them in tree order, each introduced by "[name]". With `markup` the
// lines are given exactly as the formatted list receives them, otherwise as
// plain text. An unknown section fails as CheckSummarySection does.
Result<std::vector<std::string>> SummaryText(const ConfigurationModel& model,
                                             const LanguageTexts& texts,
                                             std::optional<std::string_view> section, bool markup);

} // namespace skarvion
