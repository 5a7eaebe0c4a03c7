// Commands on configuration files: new, export, import, image, verify.

#include "cli/cli_commands.h"
#include "cli/cli_support.h"

#include "locale/failure_message.h"
#include "model/device_image.h"
#include "model/model_operations.h"
#include "project/configuration_loading.h"
#include "project/model_json.h"
#include "project/project_file.h"

namespace skarvion::cli {

namespace {

// Short name "o" and long name "output". For new and import it is required (requireOutput). For
// export and image it is optional, and without it the result goes to standard output.
const QCommandLineOption OutputOption({"o", "output"}, "Output file.", "file");
// Only export takes it. It overrides the kind that FileKindFromName would pick from the input's
// name.
const QCommandLineOption RawOption("raw", "The input is a bare 900-byte device image.");

// Each line is a four-digit uppercase hex offset and a colon, followed by up to 16 bytes as two
// uppercase hex digits separated by spaces. For example, offset 32 starts "0020:" and a byte of 10
// prints " 0A". The inner bound k < DeviceImageSize shortens the last line when the size is not a
// multiple of 16.
QByteArray hexDump(const DeviceImage& image) {
    QByteArray out;
    for (int offset = 0; offset < DeviceImageSize; offset += 16) {
        out += QByteArray::number(offset, 16).rightJustified(4, '0').toUpper() + ':';
        for (int k = offset; k < offset + 16 && k < DeviceImageSize; ++k)
            out += ' ' + QByteArray::number(image[static_cast<std::size_t>(k)], 16)
                             .rightJustified(2, '0')
                             .toUpper();
        out += '\n';
    }
    return out;
}

// Writes to the -o file, or to standard output without one.
int writeResult(const QCommandLineParser& parser, const QByteArray& bytes) {
    const QString output =
        parser.isSet(OutputOption) ? parser.value(OutputOption) : QString(StandardOutputName);
    const Status saved = writeOutput(output, bytes);
    // A write that fails is ExitFailed, not ExitBadInput: the arguments were accepted and only the
    // output failed.
    return saved.ok() ? ExitSuccess : fail(ExitFailed, saved.failure());
}

// The error is printed through fail, but its exit code is dropped here; callers return
// ExitBadInput themselves when this gives false.
bool requireOutput(const QCommandLineParser& parser, const QString& command) {
    if (parser.isSet(OutputOption)) return true;
    fail(ExitBadInput, CliText("CLI_OUTPUT_MISSING", command));
    return false;
}

} // namespace

int commandNew(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(OutputOption);
    parser.addOption(SetOption);
    // The || stops at a parse failure, so a missing -o is only reported once the arguments have
    // parsed. new takes no positional arguments.
    if (!parseCommandLine(parser, "new", arguments, 0) || !requireOutput(parser, "new"))
        return ExitBadInput;
    ConfigurationModel model = StartupModel();
    // The --set values apply over the startup model. A bad one ends the command before anything is
    // saved.
    if (!applySetOptions(parser, "new", model)) return ExitBadInput;
    return saveProject(parser.value(OutputOption), model);
}

int commandExport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(OutputOption);
    parser.addOption(RawOption);
    if (!parseCommandLine(parser, "export", arguments, 1)) return ExitBadInput;
    const QString input = parser.positionalArguments().first();
    const auto loaded = LoadConfiguration(
        input, parser.isSet(RawOption) ? ConfigurationFileKind::RawImage : FileKindFromName(input));
    if (!loaded.ok()) return failLoading(loaded.failure());
    return writeResult(parser, ModelToJson(*loaded));
}

int commandImport(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(OutputOption);
    parser.addOption(SetOption);
    if (!parseCommandLine(parser, "import", arguments, 1) || !requireOutput(parser, "import"))
        return ExitBadInput;
    const QString input = parser.positionalArguments().first();
    // Only a JSON name is accepted, and the file is loaded as JSON whatever its contents,
    // gathering warnings instead of failing on them.
    if (!IsJsonFileName(input)) return fail(ExitBadInput, CliText("CLI_IMPORT_NOT_JSON", input));
    std::vector<JsonWarning> warnings;
    auto loaded = LoadConfiguration(input, ConfigurationFileKind::Json, &warnings);
    if (!loaded.ok()) return failLoading(loaded.failure());
    // --set is applied before the room check, so the model that is checked is the one that gets
    // saved.
    if (!applySetOptions(parser, "import", *loaded)) return ExitBadInput;
    if (const Status room = CheckProjectFileRoom(*loaded); !room.ok()) {
        Failure failure = room.failure();
        // The failure's subject becomes the input path, so the message names the file that was
        // imported.
        failure.subject = input;
        return fail(ExitBadInput, failure);
    }
    // Consistency warnings are added after the load warnings. All of them are printed as input:
    // path: message, but none of them stops the save.
    const std::vector<JsonWarning> contradictions = ConsistencyWarnings(*loaded);
    warnings.insert(warnings.end(), contradictions.begin(), contradictions.end());
    for (const JsonWarning& warning : warnings)
        warn(input + ": " + warning.path + ": " + KeyedTextIn(warning.message, RunTexts()));
    return saveProject(parser.value(OutputOption), *loaded);
}

int commandImage(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addOption(OutputOption);
    if (!parseCommandLine(parser, "image", arguments, 1)) return ExitBadInput;
    const auto loaded = LoadConfiguration(parser.positionalArguments().first());
    if (!loaded.ok()) return failLoading(loaded.failure());
    const DeviceImage image = EncodeImage(*loaded);
    // Without -o the image is printed as a hex dump; with -o the raw bytes are written to the
    // file.
    if (!parser.isSet(OutputOption)) return writeResult(parser, hexDump(image));
    return writeResult(parser,
                       QByteArray(reinterpret_cast<const char*>(image.data()), DeviceImageSize));
}

int commandVerify(const QStringList& arguments) {
    QCommandLineParser parser;
    if (!parseCommandLine(parser, "verify", arguments, 1)) return ExitBadInput;
    const QString path = parser.positionalArguments().first();
    // The file must load as a project, whatever its name. A failure is ExitFailed, and the "OK"
    // line is printed only on success.
    const auto loaded = LoadConfiguration(path, ConfigurationFileKind::Project);
    if (!loaded.ok()) return fail(ExitFailed, loaded.failure());
    printOut((path + ": OK\n").toUtf8());
    return ExitSuccess;
}

} // namespace skarvion::cli
