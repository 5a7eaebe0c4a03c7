#pragma once

// Runs skarvion-cli as a user would, in a temporary working folder that is
// also its home for preferences and data, so a run never touches the user's.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace skarvion::testing {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

#ifdef SKARVION_LANG_SOURCE_DIR
// The shipped English language file by a path that a run finds from its own
// working folder (on Windows a path without a drive names the folder's drive).
inline QString EnglishLanguageFile() {
    return QFileInfo(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini")).absoluteFilePath();
}

// The command line with --language naming the English file, placed right
// after the command's name ("journal show" is one name), so that a test can
// check the English words of a message.
inline QStringList InEnglish(QStringList arguments) {
    const qsizetype at = arguments.size() > 1 && arguments[0] == QStringLiteral("journal") &&
                                 arguments[1] == QStringLiteral("show")
                             ? 2
                             : qMin<qsizetype>(1, arguments.size());
    arguments.insert(at, EnglishLanguageFile());
    arguments.insert(at, QStringLiteral("--language"));
    return arguments;
}
#endif

class CliRunner {
  public:
    // `prepare` may change how the process starts (where its output goes, what
    // it may do) before it does.
    using Preparation = std::function<void(QProcess&)>;

    CliRun run(const QStringList& arguments, const QByteArray& input = {},
               const Preparation& prepare = {}) const;

    QString path(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;
    // The folders the runs take for XDG_CONFIG_HOME and XDG_DATA_HOME.
    QString configHome() const { return path(".config"); }
    QString dataHome() const { return path(".local/share"); }

  private:
    QTemporaryDir dir_;
};

} // namespace skarvion::testing
