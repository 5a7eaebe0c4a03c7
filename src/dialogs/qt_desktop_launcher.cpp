#include "dialogs/qt_desktop_launcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace skarvion {

namespace {

// Compiled help files open in the Windows help viewer when the system has it;
// on other systems (or without it) the desktop's choice of program opens them.
bool openInHelpViewer(const QUrl& url) {
#ifdef Q_OS_WIN
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(".chm", Qt::CaseInsensitive))
        return false;
    const QString viewer = QDir(qEnvironmentVariable("WINDIR")).filePath("hh.exe");
    if (!QFileInfo(viewer).isFile()) return false;
    return QProcess::startDetached(viewer, {QDir::toNativeSeparators(url.toLocalFile())});
#else
    Q_UNUSED(url);
    return false;
#endif
}

} // namespace

bool QtDesktopLauncher::openUrl(const QUrl& url) {
    return openInHelpViewer(url) || QDesktopServices::openUrl(url);
}

} // namespace skarvion
