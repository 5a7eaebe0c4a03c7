/*
 * Starts skarvion-cli in the temporary folder, with its XDG config and data homes inside that
 * folder, feeds it input and collects its exit code and output; the file helpers work in the same
 * folder.
 */
#include "cli_runner.h"

#include <QFile>

namespace skarvion::testing {

CliRun CliRunner::run(const QStringList& arguments, const QByteArray& input,
                      const Preparation& prepare) const {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome());
    environment.insert("XDG_DATA_HOME", dataHome());
    process.setProcessEnvironment(environment);
    // Runs after the environment is set, so a preparation can override it.
    if (prepare) prepare(process);
    process.start(SKARVION_CLI_PATH, arguments);
    process.write(input);
    // Closing input lets a command that reads until end of input finish.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // A crash reports -1 rather than a meaningless exit code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

void CliRunner::write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray CliRunner::read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool CliRunner::exists(const QString& name) const {
    return QFile::exists(path(name));
}

} // namespace skarvion::testing
