// Ports as `skarvion-cli ports` shows them, in lines and as JSON.

#include "link/port_description.h"

#include "english_texts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

const SerialPortRecord Adapter{"ttyUSB0", "/dev/ttyUSB0", "FT232R USB UART", "FTDI",
                               0x0403,    0x6001,         "A10K3Q",          true};
const SerialPortRecord BuiltIn{"ttyS0",      "/dev/ttyS0", "", "",
                               std::nullopt, std::nullopt, "", false};

} // namespace

// The system's own words stay as they are; the program's words follow the language.
TEST(DescribePorts, NameThenWhatTheSystemKnowsSortedByName) {
    EXPECT_EQ(DescribePorts({Adapter, BuiltIn}, skarvion::testing::EnglishTexts()),
              (std::vector<std::string>{
                  "ttyS0", "ttyUSB0  FT232R USB UART, FTDI, USB 0403:6001, serial A10K3Q, busy"}));
    EXPECT_EQ(DescribePort(Adapter, LanguageTexts()),
              "ttyUSB0  FT232R USB UART, FTDI, USB 0403:6001, серийный номер A10K3Q, занят");
}

TEST(PortsToJson, EveryFieldOfEveryPortWithNullForWhatIsNotUsb) {
    const QJsonArray array = PortsToJson({Adapter, BuiltIn});
    ASSERT_EQ(array.size(), 2);
    const QJsonObject builtIn = array[0].toObject();
    EXPECT_EQ(builtIn.keys(), (QStringList{"busy", "description", "manufacturer", "name", "path",
                                           "pid", "serial", "vid"}));
    EXPECT_TRUE(builtIn["vid"].isNull());
    EXPECT_EQ(builtIn["path"].toString(), "/dev/ttyS0");
    const QJsonObject adapter = array[1].toObject();
    EXPECT_EQ(adapter["vid"].toString(), "0403");
    EXPECT_EQ(adapter["pid"].toString(), "6001");
    EXPECT_EQ(adapter["serial"].toString(), "A10K3Q");
    EXPECT_TRUE(adapter["busy"].toBool());
    // Printed and read back, it is the same array.
    EXPECT_EQ(QJsonDocument::fromJson(QJsonDocument(array).toJson()).array(), array);
}
