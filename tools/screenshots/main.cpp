// skarvion-screenshots: the pictures of the user manual, made from the
// program itself so that they show what the program shows. It opens the main
// window on a sample configuration, in the built-in language or a language
// file, and saves the page of every tree node that the sample switches on, the
// whole window and the second page of the printed report as PNG files named
// as the manual links them ("input-1-report.png", "window.png", "report.png").

#include "app/main_window.h"
#include "editor/page_area.h"
#include "editor/settings_tree.h"
#include "editor/settings_tree_view.h"
#include "locale/failure_message.h"
#include "locale/ini_file.h"
#include "locale/language_texts.h"
#include "model/model_operations.h"
#include "project/model_json.h"
#include "project/project_file.h"
#include "summary/report_layout.h"
#include "summary/report_painter.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using namespace skarvion;

constexpr QSize WindowSize(1100, 720);
constexpr int ReportWidth = 640;
constexpr int WindowNode = 0; // the settings root, with the overview of the project

struct Options {
    QString output;
    QString language; // a language file; empty for the built-in language
    QString sample;   // the sample configuration as JSON
    QString projectName;
};

int fail(const QString& message) {
    std::fprintf(stderr, "skarvion-screenshots: %s\n", qPrintable(message));
    return 1;
}

// Preferences that choose the language file, kept away from the user's own.
void presetLanguage(QSettings& settings, const QString& languageFile) {
    if (languageFile.isEmpty()) return;
    const QString name = languageFileName(IniFile::load(languageFile));
    settings.setValue("LANGUAGE_NAME_1", name);
    settings.setValue("LANGUAGE_PATH_1", QFileInfo(languageFile).absoluteFilePath());
    settings.setValue("SettingLanguage", name);
}

std::optional<QString> writeSampleProject(const Options& options, const QString& path) {
    QFile json(options.sample);
    if (!json.open(QIODevice::ReadOnly)) return options.sample + ": " + json.errorString();
    ConfigurationModel model = StartupModel();
    if (const Status read = ModelFromJson(json.readAll(), model); !read.ok())
        return options.sample + ": " + FailureMessage(read.failure(), LanguageTexts());
    if (!WriteProjectFile(path, model).ok()) return path + ": cannot be written";
    return std::nullopt;
}

// Few colours make small files: a page is mostly flat areas and text.
bool savePicture(const QImage& image, const QString& path) {
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
        .save(path, "PNG");
}

// A page without the empty space around its controls.
QImage croppedToContent(const QImage& page) {
    constexpr int Margin = 8;
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    QRect content;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != background) content |= QRect(x, y, 1, 1);
    }
    if (content.isEmpty()) return image;
    return image.copy(content.adjusted(-Margin, -Margin, Margin, Margin) & image.rect());
}

bool saveReport(MainWindow& window, const QString& path) {
    const ReportPages pages = LayOutReport({window.session().model(), window.texts(), {}});
    if (pages.size() < 2) return false;
    const double ratio = 297.0 / 210.0;
    QImage image(ReportWidth, static_cast<int>(ReportWidth * ratio), QImage::Format_RGB32);
    image.fill(Qt::white);
    if (!PaintReport(image, {pages[1]}, [] { return false; })) return false;
    return savePicture(image, path);
}

int run(const Options& options) {
    QTemporaryDir scratch;
    if (!scratch.isValid()) return fail("no temporary folder");
    QSettings settings(scratch.filePath("preferences.ini"), QSettings::IniFormat);
    presetLanguage(settings, options.language);
    const QString project = scratch.filePath(options.projectName);
    if (const auto error = writeSampleProject(options, project)) return fail(*error);

    MainWindow window(settings);
    window.openFromCommandLine(project);
    window.resize(WindowSize);
    window.show();
    window.activate();
    QApplication::processEvents();

    const QDir out(options.output);
    if (!out.exists() && !QDir().mkpath(out.path())) return fail(out.path() + ": cannot be made");
    const auto& nodes = SettingsTreeNodes();
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        // A node that is off in the sample, or has no page, shows no page of its own.
        if (NodePage(nodes[i].kind) == PageId::None) continue;
        window.tree()->selectNode(i);
        QApplication::processEvents();
        if (window.tree()->selectedNode() != i) continue;
        const QString file =
            out.filePath(QString::fromStdString(NodeHelpAnchor(nodes[i])) + ".png");
        if (!savePicture(croppedToContent(window.pages()->grab().toImage()), file))
            return fail(file + ": not saved");
    }
    window.tree()->selectNode(WindowNode);
    QApplication::processEvents();
    if (!savePicture(window.grab().toImage(), out.filePath("window.png")))
        return fail("window.png: not saved");
    if (!saveReport(window, out.filePath("report.png"))) return fail("report.png: not saved");
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing the window stores reaches the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("Liberation Sans", 9));

    QCommandLineParser parser;
    parser.setApplicationDescription("Makes the pictures of the user manual.");
    parser.addHelpOption();
    const QCommandLineOption output("output", "Folder of the pictures.", "folder");
    const QCommandLineOption language("language", "A language file (built-in texts without).",
                                      "file");
    const QCommandLineOption sample("sample", "The sample configuration (JSON).", "file");
    const QCommandLineOption project("project", "File name of the sample project in the title.",
                                     "name", "site-4711.SK2050");
    parser.addOptions({output, language, sample, project});
    parser.process(app);
    if (!parser.isSet(output) || !parser.isSet(sample))
        return fail("--output and --sample are needed");
    return run({parser.value(output), parser.value(language), parser.value(sample),
                parser.value(project)});
}
