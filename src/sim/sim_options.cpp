/*
 * Parses the simulator's command line into SimOptions with two tables: value options, whose setter
 * takes the next argument and may return an error text, and flags, whose setter only sets a field.
 * ParseSimOptions matches each argument against both tables and stops at the first error, leaving
 * the options set so far in place.
 */
#include "sim/sim_options.h"

#include <functional>
#include <string_view>

namespace skarvion::sim {

// Printed for --help; its options are those of the two tables below.
const char* const SimUsage =
    "Usage: skarvion-sim [options]\n"
    "A software Skarvion 2050 CPU block on a pseudo-terminal. Prints the terminal's path,\n"
    "then answers the configuration program on it until interrupted.\n"
    "\n"
    "  --state FILE          keep the written configuration in FILE across restarts\n"
    "  --link PATH           also make PATH a symbolic link to the terminal\n"
    "  --silent              never answer (a device that is off or not connected)\n"
    "  --dump-header TEXT    answer the dump-header request with TEXT instead of DUMP005\n"
    "  --identification TEXT the text after the dump header (default \" SK2050 v5.10\")\n"
    "  --corrupt-echo        echo the configuration frame with one byte changed\n"
    "  --vanish WHEN         go away when asked for the dump header: before-dump-header\n"
    "                        (without a word) or in-dump-header (halfway through it)\n"
    "  --flood               answer a read with bytes without end, as fast as they go\n"
    "  --store-other         confirm a commit but store the configuration with one setting\n"
    "                        changed (input 1's reaction time)\n"
    "  --hang-up             hang up halfway through a frame: one being written, or the\n"
    "                        stored data being read (the terminal goes away)\n"
    "  --late                answer each command just before the program stops waiting\n"
    "  --work-code CODE      the code whose digest authorises a commit (default 8461)\n"
    "  --quiet               do not report the exchange on standard error\n"
    "  --help                show this text\n";

namespace {

// Sets the option; an error message when the value is not one it takes.
using ValueSetter = std::function<std::string(SimOptions&, const std::string&)>;
using FlagSetter = std::function<void(SimOptions&)>;

// The member pointer is a template argument, so each instance is a lambda without captures that
// writes one text field of SimOptions and never fails.
template <std::string SimOptions::*field> ValueSetter setText() {
    return [](SimOptions& o, const std::string& v) {
        o.*field = v;
        return std::string{};
    };
}
// The same, for the text fields inside o.transmitter.
template <std::string TransmitterOptions::*field> ValueSetter setTransmitterText() {
    return [](SimOptions& o, const std::string& v) {
        o.transmitter.*field = v;
        return std::string{};
    };
}

// Only the two exact words are taken; anything else leaves vanish as it was and returns the
// message.
std::string setVanish(SimOptions& o, const std::string& v) {
    if (v == "before-dump-header")
        o.transmitter.vanish = Vanish::BeforeDumpHeader;
    else if (v == "in-dump-header")
        o.transmitter.vanish = Vanish::InDumpHeader;
    else
        return "--vanish takes before-dump-header or in-dump-header, not " + v;
    return {};
}

// --work-code is stored as given, with no check that it is a number.
const std::pair<std::string_view, ValueSetter> ValueOptions[] = {
    {"--state", setText<&SimOptions::statePath>()},
    {"--link", setText<&SimOptions::linkPath>()},
    {"--dump-header", setTransmitterText<&TransmitterOptions::dumpHeader>()},
    {"--identification", setTransmitterText<&TransmitterOptions::identification>()},
    {"--work-code", setTransmitterText<&TransmitterOptions::workCode>()},
    {"--vanish", setVanish},
};

// -h and --help set the same field; no flag takes a value or can fail.
const std::pair<std::string_view, FlagSetter> FlagOptions[] = {
    {"--silent", [](SimOptions& o) { o.transmitter.silent = true; }},
    {"--corrupt-echo", [](SimOptions& o) { o.transmitter.corruptEcho = true; }},
    {"--flood", [](SimOptions& o) { o.transmitter.flood = true; }},
    {"--store-other", [](SimOptions& o) { o.transmitter.storeOther = true; }},
    {"--hang-up", [](SimOptions& o) { o.transmitter.hangUp = true; }},
    {"--late", [](SimOptions& o) { o.transmitter.late = true; }},
    {"--quiet", [](SimOptions& o) { o.quiet = true; }},
    {"--help", [](SimOptions& o) { o.help = true; }},
    {"-h", [](SimOptions& o) { o.help = true; }},
};

} // namespace

ParsedOptions ParseSimOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    // The error test in the loop condition ends parsing at the first failure, so later arguments
    // are never looked at.
    for (std::size_t i = 0; i < arguments.size() && parsed.error.empty(); ++i) {
        const std::string& arg = arguments[i];
        bool known = false;
        for (const auto& [name, set] : ValueOptions) {
            if (arg != name) continue;
            known = true;
            // A value option takes the next argument whatever it is: "--state --quiet" stores
            // "--quiet" as the state path, and arg still names "--state" in the flag search.
            if (i + 1 < arguments.size())
                parsed.error = set(parsed.options, arguments[++i]);
            else
                parsed.error = arg + " needs a value";
        }
        for (const auto& [name, set] : FlagOptions) {
            if (arg != name) continue;
            known = true;
            set(parsed.options);
        }
        // Any argument found in neither table, a positional one too, is an error.
        if (!known) parsed.error = "unknown option " + arg;
    }
    return parsed;
}

} // namespace skarvion::sim
