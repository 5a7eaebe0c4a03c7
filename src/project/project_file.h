#pragma once

// Project files (".SK2050"): the device image protected by its digest,
// followed by the print-information texts the image has no room for.

#include "model/configuration_model.h"
#include "model/device_image.h"
#include "model/result.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace skarvion {

inline constexpr const char* ProjectSignature = "SK3X5CR";
inline constexpr const char* ProjectExtension = ".SK2050";

// The language keys of the reasons a project file is refused.
inline constexpr const char* ProjectFileNotFoundKey = "MESSAGE_NOT_FIND_F";
inline constexpr const char* NotAProjectFileKey = "MESSAGE_FALSE_FORMAT_F";
inline constexpr const char* DamagedProjectFileKey = "MESSAGE_ERR_FILE_STRC";

// The bytes of a project file for the model.
QByteArray ProjectFileBytes(const ConfigurationModel& model);

// Writes the model to `path`, replacing any file there only once the new one
// is complete: a failed write leaves the old file as it was.
Status WriteProjectFile(const QString& path, const ConfigurationModel& model);

// The bytes of the project file at `path`; a missing file, a folder or a
// refused read is a failure naming the file.
Result<QByteArray> ReadProjectFileBytes(const QString& path);

// Replaces the model by the file's configuration. A failure names the file; on
// any failure the model is left untouched.
Status ReadProjectFile(const QString& path, ConfigurationModel& model);

// The same checks and decoding over bytes already in memory. A refused file
// fails with NotAProjectFileKey or DamagedProjectFileKey.
Status ParseProjectFile(const QByteArray& bytes, ConfigurationModel& model);

} // namespace skarvion
