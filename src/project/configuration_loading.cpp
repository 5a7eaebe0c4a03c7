/*
 * LoadConfiguration chooses a reader by kind, and each reader fills a copy of the start-up model
 * it is handed by value. A project file is read through ReadProjectFileBytes and ParseProjectFile;
 * JSON and raw images are read through ReadInputFile, each with a bound for its kind. Every
 * failure becomes a LoadFailure through loadFailure, which keeps the words of the inner Failure,
 * sets the path as subject and adds a Reason. An input that is too large counts as Rejected; any
 * other read failure counts as Unreadable.
 */
#include "project/configuration_loading.h"

#include "model/device_image.h"
#include "model/model_operations.h"
#include "project/input_file.h"
#include "project/model_json.h"
#include "project/project_file.h"

#include <algorithm>

namespace skarvion {

namespace {

using Reason = LoadFailure::Reason;

// The base is assigned first and the subject after it, so the path always replaces whatever
// subject the inner failure carried, including the empty one built in loadRawImage.
LoadFailure loadFailure(Reason reason, Failure failure, const QString& path) {
    LoadFailure out;
    static_cast<Failure&>(out) = std::move(failure);
    out.subject = path;
    out.reason = reason;
    return out;
}

// No JSON configuration comes near this; a larger input is not one.
constexpr InputBound JsonBound{16 * 1024 * 1024, "FILE_ERR_TOO_LARGE_JSON"};
// The bound is exactly the image size. A longer file therefore stops at the read as TooLarge
// (Rejected), while a shorter one passes the read and is caught by the size check in loadRawImage.
constexpr InputBound RawImageBound{DeviceImageSize, "FILE_ERR_TOO_LARGE_IMAGE"};

// A file too large for its kind was read, and is not one.
LoadFailure readFailure(const InputReadFailure& failure, const QString& path) {
    const bool tooLarge = failure.reason == InputReadFailure::Reason::TooLarge;
    return loadFailure(tooLarge ? Reason::Rejected : Reason::Unreadable, failure, path);
}

Result<QByteArray, LoadFailure> readInput(const QString& path, InputBound bound) {
    auto bytes = ReadInputFile(path, bound);
    if (bytes.ok()) return std::move(bytes).value();
    return readFailure(bytes.failure(), path);
}

// A project file's read failure goes through the same readFailure mapping as the other kinds; a
// parse failure is always Rejected.
Result<ConfigurationModel, LoadFailure> loadProject(const QString& path, ConfigurationModel model) {
    const auto bytes = ReadProjectFileBytes(path);
    if (!bytes.ok()) return readFailure(bytes.failure(), path);
    if (const Status parsed = ParseProjectFile(*bytes, model); !parsed.ok())
        return loadFailure(Reason::Rejected, parsed.failure(), path);
    return model;
}

// `warnings` may be null and is passed on unchanged; the model comes back only when ModelFromJson
// succeeds.
Result<ConfigurationModel, LoadFailure> loadJson(const QString& path, ConfigurationModel model,
                                                 std::vector<JsonWarning>* warnings) {
    const auto bytes = readInput(path, JsonBound);
    if (!bytes.ok()) return bytes.failure();
    if (const Status read = ModelFromJson(*bytes, model, warnings); !read.ok())
        return loadFailure(Reason::InvalidJson, read.failure(), path);
    return model;
}

Result<ConfigurationModel, LoadFailure> loadRawImage(const QString& path,
                                                     ConfigurationModel model) {
    const auto bytes = readInput(path, RawImageBound);
    if (!bytes.ok()) return bytes.failure();
    // For example, if DeviceImageSize were 900, an 899-byte file would fail here with the
    // arguments "900" and "899".
    if (bytes->size() != DeviceImageSize) {
        const KeyedText why{"FILE_ERR_IMAGE_SIZE",
                            {QString::number(DeviceImageSize), QString::number(bytes->size())}};
        return loadFailure(Reason::Rejected, Failure{{}, {}, {}, {}, why}, path);
    }
    DeviceImage image{};
    // The size was checked to be exactly DeviceImageSize, so the copy fills the image with no
    // bytes left over.
    std::copy(bytes->begin(), bytes->end(), reinterpret_cast<char*>(image.data()));
    DecodeImage(image, model);
    return model;
}

} // namespace

// "a.JSON" counts, but a name that is just "json" with no dot does not.
bool IsJsonFileName(const QString& path) {
    return path.endsWith(".json", Qt::CaseInsensitive);
}

// A name alone never selects RawImage; only a caller passing the kind explicitly does.
ConfigurationFileKind FileKindFromName(const QString& path) {
    return IsJsonFileName(path) ? ConfigurationFileKind::Json : ConfigurationFileKind::Project;
}

Result<ConfigurationModel, LoadFailure> LoadConfiguration(const QString& path,
                                                          ConfigurationFileKind kind,
                                                          std::vector<JsonWarning>* warnings) {
    ConfigurationModel model = StartupModel();
    // Project, and any value outside the listed cases, leaves the switch and is loaded as a
    // project file.
    switch (kind) {
    case ConfigurationFileKind::Json:
        return loadJson(path, std::move(model), warnings);
    case ConfigurationFileKind::RawImage:
        return loadRawImage(path, std::move(model));
    case ConfigurationFileKind::Project:
        break;
    }
    return loadProject(path, std::move(model));
}

// This overload collects no JSON warnings.
Result<ConfigurationModel, LoadFailure> LoadConfiguration(const QString& path) {
    return LoadConfiguration(path, FileKindFromName(path));
}

} // namespace skarvion
