/*
 * Turns transfer-text keys into LinkText values (the key, its built-in words and arguments) and
 * renders them. LinkTextIn prefers the translation from LanguageTexts and falls back to the
 * built-in words. Both LinkTextIn and BuiltInLinkText pass through filled to put arguments in
 * place of each "%s". FailedStepText swaps three closing-message keys for step-specific words so a
 * one-line account does not repeat the final message. FailedStepDetail prefers a detail key over
 * the raw detail text.
 */
#include "link/link_texts.h"

#include "link/cpu_block_protocol.h"
#include "locale/language_texts.h"

#include <utility>

namespace skarvion {

namespace {

// Failed steps whose own message is the closing message, with the words that
// tell them apart.
constexpr std::pair<std::string_view, std::string_view> StepWords[] = {
    {LinkKey::ReadError, LinkKey::NoDataStep},
    {LinkKey::WriteError, LinkKey::EchoMismatchStep},
    {LinkKey::DataCheck, LinkKey::NotConfirmedStep},
};

// The format with the arguments in place of its "%s", in order; surplus
// placeholders stay as they are.
std::string filled(std::string_view format, const std::vector<std::string>& arguments) {
    // Arguments are used in order; once they run out, further "%s" are copied as they are, and
    // arguments beyond the placeholders are dropped. For example, "Port %s: %s" with {"COM3"}
    // gives "Port COM3: %s".
    std::string text;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' &&
            next < arguments.size()) {
            text += arguments[next++];
            // Skips the 's' so it is not copied after the argument.
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

} // namespace

LinkText FailedStepText(const FailedStep& step) {
    // A step whose key is one of the three in StepWords gets the paired step words; any other key
    // is its own text.
    for (const auto& [failed, words] : StepWords)
        if (step.key == failed) return LinkTextFor(words);
    return LinkTextFor(step.key);
}

LinkText LinkTextFor(std::string_view key) {
    return {key, LanguageTexts::builtInText(key)};
}

std::string LinkTextIn(const LinkText& text, const LanguageTexts& texts) {
    // An empty key is never looked up, and an empty translation also falls back to the built-in
    // text.
    const std::string& translated = text.key.empty() ? std::string() : texts.text(text.key);
    return filled(translated.empty() ? text.builtIn : std::string_view(translated), text.arguments);
}

std::string FailedStepDetail(const FailedStep& step, const LanguageTexts& texts) {
    if (step.detailKey.empty()) return step.detail;
    return LinkTextIn(LinkTextFor(step.detailKey), texts);
}

std::string BuiltInLinkText(const LinkText& text) {
    return filled(text.builtIn, text.arguments);
}

std::vector<std::string_view> LinkTextKeys() {
    using namespace LinkKey;
    return {ReadData,         WriteData,           TestConnect,     PrepareRead,
            DeviceNoLink,     DeviceSettingsError, ReadError,       ReadOk,
            DataCheck,        PrepareWrite,        WriteError,      WriteOk,
            DumpVersionError, ConfirmWrite,        ReadCaption,     WriteCaption,
            ProcessProgress,  StatusHeader,        DeviceGone,      DeviceFlood,
            NoDataStep,       EchoMismatchStep,    NotConfirmedStep};
}

} // namespace skarvion
