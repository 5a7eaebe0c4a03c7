// skarvion-pro: the desktop configuration tool.

#include "app/main_window.h"
#include "app/splash.h"
#include "locale/language_list.h"

#include <QApplication>
#include <QSplashScreen>
#include <QTimer>

namespace {

// The splash's subtitle in the language the user chose last time.
QString splashSubtitle(QSettings& settings) {
    skarvion::Preferences preferences(settings);
    skarvion::LanguageTexts texts;
    texts.applyLanguage(skarvion::chosenLanguage(preferences),
                        preferences.registeredLanguageName());
    return skarvion::uiText(texts, "SPLASH_SUBTITLE");
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application title: Qt shows it after each window title and as the
    // caption of message boxes that have none of their own.
    QApplication::setApplicationDisplayName("SkarvionPro");
    // Lets the desktop match the window to its menu entry and icon.
    QApplication::setDesktopFileName("skarvion-pro");

    auto settings = skarvion::Preferences::openProgramSettings();
    QSplashScreen splash(skarvion::SplashPicture(splashSubtitle(*settings)));
    splash.show();
    app.processEvents();

    skarvion::MainWindow window(*settings);
    const QStringList arguments = app.arguments();
    const QString commandLineFile = arguments.size() > 1 ? arguments[1] : QString();

    // The splash stays a moment after the window exists, then gives way to it.
    constexpr int SplashMilliseconds = 200;
    QTimer::singleShot(SplashMilliseconds, &window, [&] {
        window.show();
        splash.finish(&window);
        window.start(commandLineFile);
    });
    return app.exec();
}
