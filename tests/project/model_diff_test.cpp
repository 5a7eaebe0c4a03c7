#include "project/model_diff.h"

#include "model/device_image.h"
#include "model/model_operations.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

using namespace skarvion;

TEST(ModelDiff, EqualModelsHaveNoChanges) {
    EXPECT_TRUE(DiffModels(StartupModel(), StartupModel()).empty());
    const ConfigurationModel full = skarvion::testing::FullyConfiguredModel();
    EXPECT_TRUE(DiffModels(full, full).empty());
}

TEST(ModelDiff, ChangedFieldsInModelOrderWithTheirJsonValues) {
    ConfigurationModel a = StartupModel();
    a.input(2).ReactionTime = 10;
    ConfigurationModel b = a;
    b.PrintInfo.SerialNumber = "SN-0042";
    b.input(2).ReactionTime = 12;
    b.input(2).SmsPhones[2] = 7;
    b.phone(1).Number = "+79001234567";

    const std::vector<FieldChange> expected = {
        {"PhoneBook[0].Number", "\"\"", "\"+79001234567\""},
        {"Inputs[1].ReactionTime", "10", "12"},
        {"Inputs[1].SmsPhones[2]", "0", "7"},
        {"PrintInfo.SerialNumber", "\"\"", "\"SN-0042\""},
    };
    EXPECT_EQ(DiffModels(a, b), expected);

    // The other way round, each change has its values swapped.
    const std::vector<FieldChange> back = DiffModels(b, a);
    ASSERT_EQ(back.size(), expected.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(back[i], (FieldChange{expected[i].path, expected[i].valueB, expected[i].valueA}));
}

// A device compared with the project it was given: what the image does not
// keep as the project holds it and the firmware version the read brings are
// no difference; a setting the device holds otherwise is.
TEST(ModelDiff, TheDeviceDiffersOnlyInWhatItHolds) {
    const DeviceImage fresh = EncodeImage(StartupModel());
    const auto readOver = [](const ConfigurationModel& project, const DeviceImage& image) {
        ConfigurationModel read = project;
        DecodeImage(image, read);
        read.PrintInfo.FirmwareVersion = " SK2050 v5.10";
        return read;
    };

    const ConfigurationModel project = StartupModel();
    // A new project against a device holding the same reset settings: the
    // image drops the CLIP restore flags of inputs whose CLIP is off, among others.
    ASSERT_FALSE(DiffModels(project, readOver(project, fresh)).empty());
    EXPECT_TRUE(DiffWithDevice(project, readOver(project, fresh)).empty());

    ConfigurationModel edited = project;
    edited.input(2).ReactionTime = 25;
    edited.PrintInfo.SerialNumber = "SN-1"; // not in the device, kept by the read
    const std::vector<FieldChange> expected = {{"Inputs[1].ReactionTime", "25", "4"}};
    EXPECT_EQ(DiffWithDevice(edited, readOver(edited, fresh)), expected);
}
