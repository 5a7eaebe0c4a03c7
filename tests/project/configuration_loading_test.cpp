/*
 * Checks configuration loading. FileKindFromName picks the reader from the name's suffix. Each
 * reader (project file, JSON, raw device image) loads on top of StartupModel. Each failure reports
 * a reason category, names the path as its subject, and carries either a message key or readable
 * detail. The fixture writes files into a QTemporaryDir that lives for one test. Helpers give the
 * raw image bytes of a model and the model a project file parses back to; a loaded project is
 * compared with the parsed model rather than with the original.
 */
#include "project/configuration_loading.h"

#include "model/model_operations.h"
#include "project/model_json.h"
#include "project/project_file.h"

#include "english_texts.h"
#include "model_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::ModelsEqual;
using Reason = LoadFailure::Reason;

namespace {

class ConfigurationLoadingTest : public ::testing::Test {
  protected:
    // A failed open is recorded with EXPECT rather than ASSERT, so the caller still gets the path
    // and the load then fails on its own.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir dir;
};

// DeviceImageSize is 900 bytes: the failure cases treat 899 as short and 901 as too long.
QByteArray imageBytes(const ConfigurationModel& model) {
    const DeviceImage image = EncodeImage(model);
    return QByteArray(reinterpret_cast<const char*>(image.data()), DeviceImageSize);
}

// What opening the project file of `model` gives.
ConfigurationModel opened(const ConfigurationModel& model) {
    ConfigurationModel out = StartupModel();
    EXPECT_TRUE(ParseProjectFile(ProjectFileBytes(model), out).ok());
    return out;
}

} // namespace

// Only a final ".json" suffix, in any letter case, selects JSON; "site.json.bak" and a bare "json"
// fall back to Project.
TEST(ConfigurationFileKind, ComesFromTheName) {
    const struct {
        const char* name;
        ConfigurationFileKind kind;
    } cases[] = {
        {"site.json", ConfigurationFileKind::Json},
        {"SITE.JSON", ConfigurationFileKind::Json},
        {"site.SK2050", ConfigurationFileKind::Project},
        {"site.json.bak", ConfigurationFileKind::Project},
        {"json", ConfigurationFileKind::Project},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileKindFromName(c.name), c.kind) << c.name;
}

TEST_F(ConfigurationLoadingTest, EachKindLoadsOverTheStartUpModel) {
    const ConfigurationModel full = skarvion::testing::FullyConfiguredModel();

    const auto project = LoadConfiguration(write("full.SK2050", ProjectFileBytes(full)));
    ASSERT_TRUE(project.ok());
    EXPECT_TRUE(ModelsEqual(opened(full), *project));

    // Keys the JSON leaves out keep their start-up values.
    const auto json = LoadConfiguration(write("one.JSON", R"({"Inputs": [{}, {"Enabled": 0}]})"));
    ASSERT_TRUE(json.ok());
    ConfigurationModel expected = StartupModel();
    expected.input(2).Enabled = 0;
    EXPECT_TRUE(ModelsEqual(expected, *json));

    const auto raw =
        LoadConfiguration(write("full.bin", imageBytes(full)), ConfigurationFileKind::RawImage);
    ASSERT_TRUE(raw.ok());
    // The expectation is built as the loader must build it: decoding over a start-up model.
    ConfigurationModel decoded = StartupModel();
    DecodeImage(EncodeImage(full), decoded);
    EXPECT_TRUE(ModelsEqual(decoded, *raw));

    // The kind given wins over the name.
    EXPECT_TRUE(LoadConfiguration(write("full.json", ProjectFileBytes(full)),
                                  ConfigurationFileKind::Project)
                    .ok());
}

TEST_F(ConfigurationLoadingTest, EachFailureSaysWhyAndNamesTheFile) {
    QByteArray damaged = ProjectFileBytes(StartupModel());
    // Flipping one bit at byte 100 keeps the file recognisable as a project file but breaks its
    // structure, giving MESSAGE_ERR_FILE_STRC rather than MESSAGE_FALSE_FORMAT_F.
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    // Folders given data-file names check that a directory is reported as unreadable.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.SK2050"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.json"));
    const struct {
        const char* what;
        QString path;
        ConfigurationFileKind kind;
        Reason reason;
        const char* key;
        const char* field;
        const char* detailHolds;
    } cases[] = {
        {"missing project file", dir.filePath("absent.SK2050"), ConfigurationFileKind::Project,
         Reason::Unreadable, "MESSAGE_NOT_FIND_F", "", ""},
        {"folder as project file", dir.filePath("folder.SK2050"), ConfigurationFileKind::Project,
         Reason::Unreadable, "", "", "is a folder"},
#ifndef Q_OS_WIN // no endless device file there
        {"endless project file", "/dev/zero", ConfigurationFileKind::Project, Reason::Rejected, "",
         "", "larger than a project file can be"},
#endif
        {"not a project file", write("text.SK2050", "SK3X5CR"), ConfigurationFileKind::Project,
         Reason::Rejected, "MESSAGE_FALSE_FORMAT_F", "", ""},
        {"damaged project file", write("damaged.SK2050", damaged), ConfigurationFileKind::Project,
         Reason::Rejected, "MESSAGE_ERR_FILE_STRC", "", ""},
        {"missing JSON", dir.filePath("absent.json"), ConfigurationFileKind::Json,
         Reason::Unreadable, "", "", "no such file"},
        {"folder as JSON", dir.filePath("folder.json"), ConfigurationFileKind::Json,
         Reason::Unreadable, "", "", "is a folder"},
#ifndef Q_OS_WIN
        {"endless JSON", "/dev/zero", ConfigurationFileKind::Json, Reason::Rejected, "", "",
         "larger than a JSON configuration can be"},
#endif
        {"malformed JSON", write("cut.json", R"({"Inputs": )"), ConfigurationFileKind::Json,
         Reason::InvalidJson, "", "", "malformed JSON"},
        {"bad JSON field", write("bad.json", R"({"Inputs": [{}, {"ReactionTime": 256}]})"),
         ConfigurationFileKind::Json, Reason::InvalidJson, "", "Inputs[1].ReactionTime", "outside"},
        {"short image", write("short.bin", QByteArray(899, '\0')), ConfigurationFileKind::RawImage,
         Reason::Rejected, "", "", "this file has 899"},
        {"missing image", dir.filePath("absent.bin"), ConfigurationFileKind::RawImage,
         Reason::Unreadable, "", "", "no such file"},
        {"long image", write("long.bin", QByteArray(901, '\0')), ConfigurationFileKind::RawImage,
         Reason::Rejected, "", "", "larger than a device image can be"},
    };
    // "/dev/zero" never ends, so it is rejected by the size limit. The short image's detail quotes
    // the actual size, 899. Only the missing project file and the two format problems carry a
    // message key.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto loaded = LoadConfiguration(c.path, c.kind);
        ASSERT_FALSE(loaded.ok());
        const LoadFailure& failure = loaded.failure();
        EXPECT_EQ(failure.reason, c.reason);
        // The subject is the path exactly as it was passed in.
        EXPECT_EQ(failure.subject, c.path);
        EXPECT_EQ(failure.key, c.key);
        EXPECT_EQ(failure.field, c.field);
        const QString reason = skarvion::testing::EnglishReason(failure);
        EXPECT_TRUE(reason.contains(c.detailHolds)) << reason.toStdString();
        // A failure without a message of its own says why in words.
        EXPECT_NE(failure.key.empty(), reason.isEmpty());
    }
}
