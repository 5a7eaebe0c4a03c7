// The report command: the two-page printed report as a PDF file.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"

#include "locale/language_texts.h"
#include "summary/report_layout.h"
#include "summary/report_painter.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace skarvion::cli {

namespace {

const QCommandLineOption OutputOption({"o", "output"}, "The PDF file to write.", "file");

// The graphical start-up talks about the session it finds (no runtime folder,
// no screen); a command-line run keeps standard error for its own one-line
// messages and lets only Qt's errors through.
void keepErrorsOnly(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "skarvion-cli: %s\n", message.toUtf8().constData());
}

} // namespace

// Painting text needs a GUI application object; the command itself opens no
// window.
int commandReport(const QStringList& arguments) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail(ExitFailed, CliText("CLI_NOT_STARTED_FOR_PAINTING", "report"));

    QCommandLineParser parser;
    parser.addOption(OutputOption);
    if (!parseCommandLine(parser, "report", arguments, 1)) return ExitBadInput;
    if (!parser.isSet(OutputOption))
        return fail(ExitBadInput, CliText("CLI_REPORT_OUTPUT_MISSING", "report"));

    const QString input = parser.positionalArguments().first();
    const auto loaded = LoadConfiguration(input);
    if (!loaded.ok()) return failLoading(loaded.failure());

    const QString output = parser.value(OutputOption);
    const QByteArray pdf =
        ReportPdf(LayOutReport({*loaded, RunTexts(), {}}), QFileInfo(input).fileName());
    if (pdf.isEmpty()) return fail(ExitFailed, CliText("CLI_REPORT_NOT_PAINTED", output));
    const Status written = writeOutput(output, pdf);
    return written.ok() ? ExitSuccess : fail(ExitFailed, written.failure());
}

// Runs the command line in a GUI application of its own, for a command that
// paints; without a chosen platform it paints off screen, so no display is
// needed.
int runPaintingProgram(int argc, char* argv[], CommandFunction run) {
#ifndef Q_OS_WIN
    // No display needed. Windows keeps its own platform: only it has the
    // system's fonts there, and it needs no display either.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    qInstallMessageHandler(keepErrorsOnly);
    QGuiApplication app(argc, argv);
    return run(app.arguments().mid(1));
}

} // namespace skarvion::cli
