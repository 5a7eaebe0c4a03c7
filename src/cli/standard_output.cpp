/*
 * Keeps in outputError the errno of the first failed write to standard output; after that,
 * printOut writes nothing more. At the end, finishStandardOutput flushes and turns any error other
 * than EPIPE into a failure. EPIPE only comes back as an error because
 * keepRunningWhenTheReaderQuits ignores SIGPIPE, so it has to run before the first write.
 */
#include "cli/standard_output.h"

#include "cli/cli_support.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace skarvion::cli {

namespace {

int outputError = 0; // errno of the first write that failed, 0 while none has

void noteFailure() {
    // A failed write that left errno at 0 is stored as EIO, so outputError never stays 0 after a
    // failure.
    if (outputError == 0) outputError = errno != 0 ? errno : EIO;
}

} // namespace

void keepRunningWhenTheReaderQuits() {
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool printOut(const QByteArray& bytes) {
    if (outputError != 0) return false;
    errno = 0;
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        noteFailure();
        return false;
    }
    return true;
}

bool standardOutputFailed() {
    return outputError != 0 && outputError != EPIPE;
}

int finishStandardOutput(int code) {
    errno = 0;
    if (outputError == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout))) noteFailure();
    if (!standardOutputFailed()) return code;
    return fail(
        code == ExitBadInput ? ExitBadInput : ExitFailed,
        CliText("CLI_STANDARD_OUTPUT_FAILED", QString::fromLocal8Bit(std::strerror(outputError))));
}

} // namespace skarvion::cli
