// The human names of the model's fields: every field has one, no two fields
// share one, and a few known differences read as the user would say them.

#include "editor/field_names.h"

#include "editor/settings_tree.h"
#include "project/model_json.h"

#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <set>

using namespace skarvion;

namespace {

// Each field of a fully configured model must map to a valid tree node, a non-empty node path and
// a display name shared with no other field.
TEST(FieldNamesTest, EveryFieldHasANameOfItsOwnOnANode) {
    const LanguageTexts texts;
    std::set<QString> names;
    for (const FieldValue& field : FlattenModel(skarvion::testing::FullyConfiguredModel())) {
        // The file's format name and version are no field of the configuration.
        if (field.path == QLatin1String("format") || field.path == QLatin1String("version"))
            continue;
        const FieldName name = NameField(field.path, texts);
        EXPECT_GE(name.node, 0) << field.path.toStdString();
        EXPECT_LT(name.node, static_cast<int>(SettingsTreeNodes().size()));
        EXPECT_FALSE(name.nodePath.isEmpty()) << field.path.toStdString();
        // A failed insertion into the set means the name is a duplicate.
        EXPECT_TRUE(names.insert(name.text()).second)
            << field.path.toStdString()
            << " has the name of another field: " << name.text().toStdString();
    }
}

TEST(FieldNamesTest, ADifferenceReadsAsTheUserKnowsIt) {
    struct Case {
        const char* path;
        const char* a;
        const char* b;
        const char* text;
    };
    // Values are given as stored: delays in half-seconds, test minutes in tens, phone references
    // as entry numbers with 0 for none; input index 4 is the arming record, named as the work
    // mode.
    const Case cases[] = {
        {"Inputs[1].ReactionTime", "5", "25",
         "Вход 2 › Время › Задержка на сработку: 2,5 сек ≠ 12,5 сек"},
        {"Inputs[0].SmsPhones[1]", "0", "3",
         "Вход 1 › Способ отправки отчета › SMS › Номер телефона 2: нет ≠ Телефон 3"},
        {"Inputs[3].ReportMethods", "0", "10",
         "Вход 4 › Способ отправки отчета › Каналы отчета: нет ≠ SMS, DATA"},
        {"Inputs[2].Priorities[1]", "1", "2",
         "Вход 3 › Способ отправки отчета › Приоритет CLIP: 1 ≠ 2"},
        {"Inputs[4].AlarmText", "\"Постановка\"", "\"ARMED\"",
         "Рабочий режим › Способ отправки отчета › SMS › SMS постановки: \"Постановка\" ≠ "
         "\"ARMED\""},
        {"Inputs[4].SignalType", "0", "1", "Рабочий режим › Способ постановки: Вход 1 ≠ Ключ ТМ"},
        {"PhoneBook[2].Number", "\"\"", "\"+79001234567\"",
         "Номера телефонов › Телефон 3 › Номер телефона: \"\" ≠ \"+79001234567\""},
        {"Outputs[1].OutputType", "0", "3",
         "Выход 2 › Режим работы выхода: Моностабильный ≠ Системный"},
        {"Outputs[0].StartState", "1", "0", "Выход 1 › Начальное состояние выхода: Выкл ≠ Вкл"},
        {"TestMinutes", "1", "3", "Тест › Периодический тест › Время › минут: 10 мин ≠ 30 мин"},
        {"GsmClipPhone2Used", "0", "1",
         "Тест › GSM › Способ отправки отчета GSM тест › GSM тест CLIP › Вызов о восстановлении "
         "1 включен: Выкл ≠ Вкл"},
        {"AcTestEnabled", "0", "1",
         "Тест › Тест напряжения питания › Установки для теста напряжения › AC настройки › "
         "Включить: Выкл ≠ Вкл"},
        {"PrintInfo.SerialNumber", "\"\"", "\"SN-42\"",
         "Информация для печати › Серийный номер: \"\" ≠ \"SN-42\""},
        {"OutputLinkedInput", "0", "3", "Выход 2 › Подтверждение о доставке отчета: нет ≠ Вход 3"},
        {"Outputs[2].Word8", "0", "1", "Выход 3 › Word8: 0 ≠ 1"},
        // A value outside the page's choices is shown as it is.
        {"Inputs[0].SignalType", "0", "7",
         "Вход 1 › Входной сигнал: Нормально замкнутые контакты ≠ 7"},
        // A path the model does not have keeps its own name and values.
        {"NoSuchField", "1", "2", "NoSuchField: 1 ≠ 2"},
    };
    const LanguageTexts texts;
    for (const Case& c : cases) {
        const FieldChange change{QString::fromUtf8(c.path), QString::fromUtf8(c.a),
                                 QString::fromUtf8(c.b)};
        // The path is printed on failure so the failing case can be found.
        EXPECT_EQ(DescribeFieldChange(change, texts).toStdString(), c.text) << c.path;
    }
}

TEST(FieldNamesTest, NamesFollowTheLanguage) {
    LanguageTexts texts;
    // The English names are checked only if the language file was applied from the source tree.
    ASSERT_EQ(
        texts.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"), {}).status,
        LanguageLoadStatus::Applied);
    const FieldChange change{"Inputs[1].SmsPhones[0]", "0", "12"};
    EXPECT_EQ(DescribeFieldChange(change, texts).toStdString(),
              "Input 2 › Reporting method › SMS › Phone number 1: none ≠ Phone 12");
}

TEST(FieldNamesTest, ARowOpensThePageOfItsField) {
    const LanguageTexts texts;
    // Maps a field path to the kind of its node and the node's input number, or its output number
    // when the input is 0.
    const auto kindOf = [&](const char* path) {
        const FieldName name = NameField(QString::fromLatin1(path), texts);
        const TreeNode& node = SettingsTreeNodes().at(static_cast<std::size_t>(name.node));
        return std::pair{node.kind, node.input ? node.input : node.output};
    };
    EXPECT_EQ(kindOf("Inputs[1].ReactionTime"), std::pair(int(KindInputTime), 2));
    EXPECT_EQ(kindOf("Inputs[4].ClipPhone1"), std::pair(int(KindClip), 5));
    EXPECT_EQ(kindOf("Outputs[2].OnText"), std::pair(int(KindOutputControlSms), 3));
    // The arming record has no time page; its times belong to the work mode.
    EXPECT_EQ(kindOf("Inputs[4].ReactionTime").first, int(KindWorkMode));
    // The last phone book entry still belongs to the phone book node.
    EXPECT_EQ(kindOf("PhoneBook[39].Number").first, int(KindPhoneBook));
}

} // namespace
