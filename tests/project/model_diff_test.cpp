#include "project/model_diff.h"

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
