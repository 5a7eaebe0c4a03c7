#pragma once

// Project files (".SK2050"): the device image protected by its digest,
// followed by the print-information texts the image has no room for.

#include "model/configuration_model.h"
#include "model/device_image.h"
#include "model/result.h"
#include "project/input_file.h"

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

// Whether the model's print information fits a project file, whose strings
// the reader takes only from its first 65535 bytes. The failure names the
// longest string by its JSON path in `field`.
Status CheckProjectFileRoom(const ConfigurationModel& model);

// Writes the model to `path` as SaveAtomically does: a failed write leaves
// the old file as it was.
Status WriteProjectFile(const QString& path, const ConfigurationModel& model);

// The bytes of the project file at `path`, read as every input is read (see
// ReadInputFile); a failure names the file and the reason, a missing file in
// the program's words (ProjectFileNotFoundKey).
Result<QByteArray, InputReadFailure> ReadProjectFileBytes(const QString& path);

// Replaces the model by the file's configuration. A failure names the file; on
// any failure the model is left untouched.
Status ReadProjectFile(const QString& path, ConfigurationModel& model);

// The same checks and decoding over bytes already in memory. A refused file
// fails with NotAProjectFileKey or DamagedProjectFileKey.
Status ParseProjectFile(const QByteArray& bytes, ConfigurationModel& model);

} // namespace skarvion
