#pragma once

// Standard output, checked: a write that does not get through (a full disk, a
// closed terminal) fails the run, while a reader that quit early (a pipe into
// `head`) ends the output quietly, as the standard tools do.

#include <QByteArray>

namespace skarvion::cli {

// Makes a write into a pipe whose reader has quit return an error instead of
// ending the process, so that it can be told from other failures.
void keepRunningWhenTheReaderQuits();

// Writes bytes to standard output and flushes them; false when they did not
// all get through (the reason is kept for finishStandardOutput).
bool printOut(const QByteArray& bytes);

// Whether a write to standard output failed for another reason than a reader
// that quit.
bool standardOutputFailed();

// Flushes standard output at the end of a run. Returns `code`, or, when
// standard output failed for another reason than a reader that quit, prints
// why and returns the failure code (bad usage stays bad usage).
int finishStandardOutput(int code);

} // namespace skarvion::cli
