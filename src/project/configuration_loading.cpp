#include "project/configuration_loading.h"

#include "model/device_image.h"
#include "model/model_operations.h"
#include "project/model_json.h"
#include "project/project_file.h"
#include "project/reserved_file_names.h"

#include <QFile>

#include <algorithm>

namespace skarvion {

namespace {

using Reason = LoadFailure::Reason;

LoadFailure loadFailure(Reason reason, Failure failure, const QString& path) {
    LoadFailure out;
    static_cast<Failure&>(out) = std::move(failure);
    out.subject = path;
    out.reason = reason;
    return out;
}

LoadFailure unreadable(const QString& path, const QString& why) {
    return loadFailure(Reason::Unreadable, Failure{{}, {}, {}, why}, path);
}

Result<QByteArray, LoadFailure> readWholeFile(const QString& path) {
    if (const auto problem = DeviceNameProblem(path)) return unreadable(path, *problem);
    QFile file(path);
    if (!file.exists()) return unreadable(path, "no such file");
    if (!file.open(QIODevice::ReadOnly)) return unreadable(path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return unreadable(path, file.errorString());
    return bytes;
}

Result<ConfigurationModel, LoadFailure> loadProject(const QString& path, ConfigurationModel model) {
    if (const auto problem = DeviceNameProblem(path)) return unreadable(path, *problem);
    const Result<QByteArray> bytes = ReadProjectFileBytes(path);
    if (!bytes.ok()) return loadFailure(Reason::Unreadable, bytes.failure(), path);
    if (const Status parsed = ParseProjectFile(*bytes, model); !parsed.ok())
        return loadFailure(Reason::Rejected, parsed.failure(), path);
    return model;
}

Result<ConfigurationModel, LoadFailure> loadJson(const QString& path, ConfigurationModel model) {
    const auto bytes = readWholeFile(path);
    if (!bytes.ok()) return bytes.failure();
    if (const Status read = ModelFromJson(*bytes, model); !read.ok())
        return loadFailure(Reason::InvalidJson, read.failure(), path);
    return model;
}

Result<ConfigurationModel, LoadFailure> loadRawImage(const QString& path,
                                                     ConfigurationModel model) {
    const auto bytes = readWholeFile(path);
    if (!bytes.ok()) return bytes.failure();
    if (bytes->size() != DeviceImageSize) {
        const QString why = QString("a device image is %1 bytes, this file has %2")
                                .arg(DeviceImageSize)
                                .arg(bytes->size());
        return loadFailure(Reason::Rejected, Failure{{}, {}, {}, why}, path);
    }
    DeviceImage image{};
    std::copy(bytes->begin(), bytes->end(), reinterpret_cast<char*>(image.data()));
    DecodeImage(image, model);
    return model;
}

} // namespace

bool IsJsonFileName(const QString& path) {
    return path.endsWith(".json", Qt::CaseInsensitive);
}

ConfigurationFileKind FileKindFromName(const QString& path) {
    return IsJsonFileName(path) ? ConfigurationFileKind::Json : ConfigurationFileKind::Project;
}

Result<ConfigurationModel, LoadFailure> LoadConfiguration(const QString& path,
                                                          ConfigurationFileKind kind) {
    ConfigurationModel model = StartupModel();
    switch (kind) {
    case ConfigurationFileKind::Json:
        return loadJson(path, std::move(model));
    case ConfigurationFileKind::RawImage:
        return loadRawImage(path, std::move(model));
    case ConfigurationFileKind::Project:
        break;
    }
    return loadProject(path, std::move(model));
}

Result<ConfigurationModel, LoadFailure> LoadConfiguration(const QString& path) {
    return LoadConfiguration(path, FileKindFromName(path));
}

} // namespace skarvion
