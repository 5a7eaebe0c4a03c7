#pragma once

// Reading a configuration from a file of any kind the program knows: a
// project file, the JSON form, or a bare 900-byte device image.

#include "model/configuration_model.h"
#include "model/result.h"
#include "project/model_json.h"

#include <QString>

#include <cstdint>

namespace skarvion {

enum class ConfigurationFileKind : std::uint8_t { Project, Json, RawImage };

// True for a name that ends in ".json", in any letter case.
bool IsJsonFileName(const QString& path);

// What a file's name says it holds: JSON for a ".json" name, else a project file.
ConfigurationFileKind FileKindFromName(const QString& path);

// Why a configuration could not be loaded, with the words of the failure.
struct LoadFailure : Failure {
    enum class Reason : std::uint8_t {
        Unreadable,  // missing, a folder, or the system refused to read it
        Rejected,    // not a project file, a damaged one, or an image of the wrong size
        InvalidJson, // malformed JSON, or a field it cannot hold (`field` names it)
    };
    Reason reason = Reason::Unreadable;
};

// Starts from the model the program starts with and reads the file into it,
// as the desktop program's Open does for a project file; JSON keys that are
// absent keep their start-up values. Every input is read as ReadInputFile
// reads it, bounded by what a file of its kind can hold. The failure names the
// file as its subject. JSON values taken with a warning add it to `warnings`.
Result<ConfigurationModel, LoadFailure>
LoadConfiguration(const QString& path, ConfigurationFileKind kind,
                  std::vector<JsonWarning>* warnings = nullptr);

// The same for the kind the file's name says.
Result<ConfigurationModel, LoadFailure> LoadConfiguration(const QString& path);

} // namespace skarvion
