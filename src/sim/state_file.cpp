/*
 * Keeps the simulated device's stored data in a file between runs. Reads take at most 1 MiB, and
 * writes go through QSaveFile, so a failed write leaves the old file in place.
 */
#include "sim/state_file.h"

#include <QFile>
#include <QSaveFile>

namespace skarvion::sim {

namespace {
// No real state comes near this; a bigger file is not the simulator's.
constexpr qint64 MaxStateBytes = 1 << 20;
} // namespace

std::optional<std::string> LoadState(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray data = file.read(MaxStateBytes);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return data.toStdString();
}

bool SaveState(const std::string& path, const std::string& data) {
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(data.data(), static_cast<qint64>(data.size())) !=
        static_cast<qint64>(data.size())) {
        // After cancelWriting, commit discards the temporary file and leaves the target untouched.
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

} // namespace skarvion::sim
