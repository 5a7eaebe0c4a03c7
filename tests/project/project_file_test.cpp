/*
 * Tests the project file's byte layout, what is saved and restored, which damaged or unusual files
 * are refused or accepted, and the size limits on saving and reading. The constants mark where the
 * image, digest and strings start. ParseProjectFile is always called through parse(), which also
 * checks that a refused read leaves the model untouched. Files are written to a temporary folder
 * through WriteProjectFile and read back with ReadProjectFile or ReadProjectFileBytes.
 */
#include "project/project_file.h"

#include "model/image_digest.h"
#include "model/model_operations.h"

#include "model_fixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;
using skarvion::testing::ModelsEqual;

namespace {

// These offsets split a file into an 11-byte header, the image from 11 to 911, a 16-byte digest
// from 911 to 927, and the print-information strings from 927 onwards.
constexpr int ImageStart = 11;
constexpr int DigestStart = 911;
constexpr int StringsStart = 927;

class ProjectFileTest : public ::testing::Test {
  protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    void writeBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Reads bytes as a project file over a model with a marker in it, and
    // checks the model is untouched when the read fails.
    Status parse(const QByteArray& bytes) {
        ConfigurationModel model = StartupModel();
        model.PrintInfo.SerialNumber = "before";
        const ConfigurationModel before = model;
        Status result = ParseProjectFile(bytes, model);
        if (!result.ok()) {
            EXPECT_TRUE(ModelsEqual(before, model));
        }
        // loaded is set even when the parse fails; in that case it equals the untouched model.
        loaded = model;
        return result;
    }

    QTemporaryDir dir;
    ConfigurationModel loaded;
};

} // namespace

// 937 bytes = 11 header + 900 image + 16 digest + 10 zero bytes, the five string lengths of a
// project with no print information.
TEST_F(ProjectFileTest, LayoutOfAFreshProject) {
    const QByteArray bytes = ProjectFileBytes(StartupModel());
    ASSERT_EQ(bytes.size(), 937);
    EXPECT_EQ(bytes.left(ImageStart), QByteArray("\x07\x00SK3X5CR\x84\x03", ImageStart));
    const DeviceImage image = EncodeImage(StartupModel());
    EXPECT_EQ(bytes.mid(ImageStart, DeviceImageSize),
              QByteArray(reinterpret_cast<const char*>(image.data()), DeviceImageSize));
    const auto digest = DigestBytes(ImageDigest(image));
    EXPECT_EQ(bytes.mid(DigestStart, 16),
              QByteArray(reinterpret_cast<const char*>(digest.data()), 16));
    EXPECT_EQ(bytes.mid(StringsStart), QByteArray(10, '\0'));
}

// The expected model shows what a save and open round trip drops. PowerSupplyKind is not in the
// file, so opened keeps its 1. PowerSupplyText and the arm's RestoreText come back empty.
TEST_F(ProjectFileTest, SaveAndOpenKeepsImageFieldsAndPrintInformation) {
    ConfigurationModel saved = skarvion::testing::FullyConfiguredModel();
    saved.PrintInfo.PowerSupplyKind = 2;
    saved.PrintInfo.PowerSupplyText = "not saved";
    ASSERT_TRUE(WriteProjectFile(path("a.SK2050"), saved).ok());

    ConfigurationModel opened = StartupModel();
    opened.PrintInfo.PowerSupplyKind = 1;
    ASSERT_TRUE(ReadProjectFile(path("a.SK2050"), opened).ok());

    ConfigurationModel expected = saved;
    expected.arm().RestoreText.clear();
    expected.PrintInfo.PowerSupplyKind = 1; // not in the file: Open leaves it
    expected.PrintInfo.PowerSupplyText.clear();
    EXPECT_TRUE(ModelsEqual(expected, opened));
}

// The case labels call byte 0 the signature length and byte 9 the image length. A file shorter
// than 400 bytes or with a bad signature is refused as the wrong format. Damage past the header is
// refused as a damaged structure, including an image byte the digest no longer matches.
TEST_F(ProjectFileTest, RejectedFiles) {
    const QByteArray good = ProjectFileBytes(skarvion::testing::FullyConfiguredModel());
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* key;
    };
    // Each changed copy differs from the good file in one byte only, so each case tests exactly
    // one check.
    auto changed = [&](int offset, char value) {
        QByteArray b = good;
        b[offset] = value;
        return b;
    };
    const Case cases[] = {
        {"399 bytes", good.left(399), "MESSAGE_FALSE_FORMAT_F"},
        {"signature length", changed(0, 8), "MESSAGE_FALSE_FORMAT_F"},
        {"signature", changed(5, 'Y'), "MESSAGE_FALSE_FORMAT_F"},
        {"image byte", changed(ImageStart + 300, 0x55), "MESSAGE_ERR_FILE_STRC"},
        {"digest byte", changed(DigestStart + 15, 0x55), "MESSAGE_ERR_FILE_STRC"},
        {"image length", changed(9, static_cast<char>(0x85)), "MESSAGE_ERR_FILE_STRC"},
        {"ends inside the image", good.left(600), "MESSAGE_ERR_FILE_STRC"},
        {"ends inside the digest", good.left(DigestStart + 10), "MESSAGE_ERR_FILE_STRC"},
        {"string longer than the file", good.left(good.size() - 3), "MESSAGE_ERR_FILE_STRC"},
    };
    for (const Case& c : cases) {
        const Status result = parse(c.bytes);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.failure().key, c.key) << c.what;
    }
}

// A lowercase signature is accepted, and the CRLF inside the comment survives the round trip
// unchanged.
TEST_F(ProjectFileTest, AcceptedVariants) {
    ConfigurationModel withInfo = StartupModel();
    withInfo.PrintInfo.SerialNumber = "SN1";
    withInfo.PrintInfo.ReportComment = "line 1\r\nline 2";
    const QByteArray good = ProjectFileBytes(withInfo);

    QByteArray lowerCase = good;
    lowerCase.replace(2, 7, "sk3x5cr");
    ASSERT_TRUE(parse(lowerCase).ok());
    EXPECT_EQ(loaded.PrintInfo.ReportComment, "line 1\r\nline 2");

    // Print information is not protected by the digest.
    QByteArray editedInfo = good;
    // The first string has a two-byte length at StringsStart and its text after that, so offset +2
    // is the "S" of "SN1", and the file now reads "XN1".
    editedInfo[StringsStart + 2] = 'X';
    ASSERT_TRUE(parse(editedInfo).ok());
    EXPECT_EQ(loaded.PrintInfo.SerialNumber, "XN1");

    // A file that ends right after the digest has no print information.
    ASSERT_TRUE(parse(good.left(StringsStart)).ok());
    EXPECT_EQ(loaded.PrintInfo.SerialNumber, "");
}

TEST_F(ProjectFileTest, MissingFileNamesThePath) {
    ConfigurationModel model = StartupModel();
    const Status result = ReadProjectFile(path("missing.SK2050"), model);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().key, "MESSAGE_NOT_FIND_F");
    // The failure names the file that was asked for, so the message can show the path.
    EXPECT_EQ(result.failure().subject, path("missing.SK2050"));
}

TEST_F(ProjectFileTest, FailedSaveLeavesNothingBehind) {
    const QString target = path("no-such-dir/a.SK2050");
    const Status result = WriteProjectFile(target, StartupModel());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().subject, target);
    // At least one of detail or why must explain the failure.
    EXPECT_FALSE(result.failure().detail.isEmpty() && result.failure().why.empty());
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(ProjectFileTest, SaveReplacesAnExistingFileWhole) {
    // The old file holds 5000 bytes, more than the 937 that replace it, so an exact match shows no
    // tail of the old contents is left.
    writeBytes("a.SK2050", QByteArray(5000, 'x'));
    ASSERT_TRUE(WriteProjectFile(path("a.SK2050"), StartupModel()).ok());
    QFile file(path("a.SK2050"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ProjectFileBytes(StartupModel()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1); // no temporary left
}

TEST_F(ProjectFileTest, PrintInformationMustFitTheLargestReadableFile) {
    // Strings are read only below the file size modulo 65536: a save that
    // made a larger file would open with every string lost, so it fails.
    writeBytes("a.SK2050", "old");
    ConfigurationModel model = StartupModel();
    model.PrintInfo.SimRegNumber = "REG";
    // An empty project takes 937 bytes, and "REG" adds 3, so a comment of 65535 - 937 - 3
    // characters makes the file exactly 65535 bytes, the largest allowed.
    model.PrintInfo.ReportComment = std::string(65535 - 937 - 3, 'c');
    ASSERT_EQ(ProjectFileBytes(model).size(), 65535);
    ASSERT_TRUE(WriteProjectFile(path("a.SK2050"), model).ok());
    ConfigurationModel reopened = StartupModel();
    ASSERT_TRUE(ReadProjectFile(path("a.SK2050"), reopened).ok());
    EXPECT_EQ(reopened.PrintInfo, model.PrintInfo);

    // Two more characters make 65537 bytes, two past the limit, and the failure carries "2".
    // Reopening afterwards shows the file saved before is still there.
    model.PrintInfo.ReportComment += "cc";
    const Status tooLong = WriteProjectFile(path("a.SK2050"), model);
    ASSERT_FALSE(tooLong.ok());
    EXPECT_EQ(tooLong.failure().why, (KeyedText{"FILE_ERR_PRINT_INFO_LONG", {"2"}}));
    ConfigurationModel kept = StartupModel();
    ASSERT_TRUE(ReadProjectFile(path("a.SK2050"), kept).ok());
    EXPECT_EQ(kept.PrintInfo.ReportComment.size(), 65535u - 937 - 3);
}

// Too long for a project file is a fault of the print information, named by
// the field to shorten, and no file is written.
TEST_F(ProjectFileTest, PrintInformationTooLongNamesTheLongestString) {
    // The three strings total 70000 characters, too long together. The failure names SimRegNumber
    // because at 40000 it is the longest, even though no single string alone decides it.
    ConfigurationModel model = StartupModel();
    model.PrintInfo.SerialNumber = std::string(20000, 's');
    model.PrintInfo.SimRegNumber = std::string(40000, 'r');
    model.PrintInfo.ReportComment = std::string(10000, 'c');
    const Status room = CheckProjectFileRoom(model);
    ASSERT_FALSE(room.ok());
    EXPECT_EQ(room.failure().field, "PrintInfo.SimRegNumber");
    const Status saved = WriteProjectFile(path("a.SK2050"), model);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.failure().field, "PrintInfo.SimRegNumber");
    EXPECT_EQ(saved.failure().subject, path("a.SK2050"));
    EXPECT_FALSE(QFile::exists(path("a.SK2050")));
    EXPECT_TRUE(CheckProjectFileRoom(StartupModel()).ok());
}

// A file as large as five strings of the longest length still opens; one byte
// more is no project file of any program version.
TEST_F(ProjectFileTest, ReadingStopsPastTheLargestProjectFile) {
    // Header, image and digest of a fresh project, followed by five strings each with length
    // 0xFFFF and 65535 bytes: 927 + 5 × 65537 = 328612 bytes.
    QByteArray largest = ProjectFileBytes(StartupModel()).left(StringsStart);
    for (int k = 0; k < 5; ++k)
        largest += QByteArray("\xFF\xFF", 2) + QByteArray(65535, 'p');
    writeBytes("largest.SK2050", largest);
    const auto read = ReadProjectFileBytes(path("largest.SK2050"));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read->size(), 328612);
    // One extra byte goes past that size, and the refusal carries the limit, "328612".
    writeBytes("larger.SK2050", largest + 'x');
    const auto refused = ReadProjectFileBytes(path("larger.SK2050"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.failure().why, (KeyedText{"FILE_ERR_TOO_LARGE_PROJECT", {"328612"}}));
}

TEST_F(ProjectFileTest, DamagedFilesNeverCrashTheReader) {
    const QByteArray good = ProjectFileBytes(skarvion::testing::FullyConfiguredModel());
    // The fixed seed makes the 2000 rounds the same on every run, so a crash can be reproduced.
    std::mt19937 random(1251);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        // Every fourth round is random bytes of 0 to 3000 length. The other rounds overwrite 1 to
        // 5 bytes of a good file and then cut it to at least 400 bytes, so most of them get past
        // the size check into the structure checks.
        if (round % 4 == 0) {
            bytes = QByteArray(std::uniform_int_distribution<int>(0, 3000)(random), '\0');
            for (char& b : bytes)
                b = static_cast<char>(byte(random));
        } else {
            const int flips = 1 + round % 5;
            for (int k = 0; k < flips; ++k) {
                const int at = std::uniform_int_distribution<int>(0, int(bytes.size()) - 1)(random);
                bytes[at] = static_cast<char>(byte(random));
            }
            bytes.truncate(std::uniform_int_distribution<int>(400, int(bytes.size()))(random));
        }
        // Accepted or refused alike; parse() checks that a refusal leaves the model alone.
        static_cast<void>(parse(bytes));
    }
}
