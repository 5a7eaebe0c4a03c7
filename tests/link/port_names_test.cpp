#include "link/link_texts.h"
#include "link/port_names.h"
#include "link/port_open_failure.h"
#include "link/port_status_line.h"
#include "locale/language_texts.h"
#include "model/windows1251.h"

#include <gtest/gtest.h>

using namespace skarvion;

TEST(PortNumber, TrailingDigits) {
    EXPECT_EQ(PortNumber("COM12"), 12);
    EXPECT_EQ(PortNumber("\\\\.\\COM16"), 16);
    EXPECT_EQ(PortNumber("ttyUSB0"), 0);
    EXPECT_EQ(PortNumber("ttyS3"), 3);
    EXPECT_EQ(PortNumber("/dev/pts/7"), 7);
    EXPECT_EQ(PortNumber("ttyACM"), 0);
    EXPECT_EQ(PortNumber("COM256"), 0);
    EXPECT_EQ(PortNumber("ttyS99999999999999999999"), 0);
}

TEST(PortList, OpenPortFirstThenTheRestInNaturalOrder) {
    EXPECT_EQ(PortList("", {"ttyS10", "ttyUSB0", "ttyS2", "ttyS2"}),
              (std::vector<std::string>{"ttyS2", "ttyS10", "ttyUSB0"}));
    EXPECT_EQ(PortList("COM3", {"COM3", "COM1", "COM12"}),
              (std::vector<std::string>{"COM3", "COM1", "COM12"}));
    EXPECT_EQ(PortList("/dev/pts/4", {"ttyS0"}), (std::vector<std::string>{"/dev/pts/4", "ttyS0"}));
    EXPECT_TRUE(PortList("", {}).empty());
}

TEST(SelectorPortList, OpenPortListedAtTopAndBottom) {
    const auto list = PortList("COM1", {"COM3", "COM1"});
    EXPECT_EQ(SelectorPortList(list, "COM1"), (std::vector<std::string>{"COM1", "COM3", "COM1"}));
    EXPECT_EQ(SelectorPortList(PortList("", {"COM3", "COM1"}), ""),
              (std::vector<std::string>{"COM1", "COM3"}));
    EXPECT_EQ(PortCountState(0), 0);
    EXPECT_EQ(PortCountState(1), 1);
    EXPECT_EQ(PortCountState(5), 2);
}

TEST(PortDisplayName, DropsTheWindowsDevicePrefix) {
    EXPECT_EQ(PortDisplayName("\\\\.\\COM1"), "COM1");
    EXPECT_EQ(PortDisplayName("/dev/ttyUSB0"), "/dev/ttyUSB0");
}

TEST(PortStatusLine, FixedSettingsAndEveryVariant) {
    EXPECT_EQ(PortStatusLine("CPU Port: ", "COM1", {}),
              "CPU Port: COM1, 9600, 8, N, 1   Hw: RTS   SW: NONE");
    LineSettings other;
    other.baudRate = 19200;
    other.dataBits = 7;
    other.parity = Parity::Space;
    other.stopBits = StopBits::OneAndHalf;
    other.hardwareFlow = HardwareFlow::RtsCts;
    other.softwareFlow = SoftwareFlow::XonXoff;
    EXPECT_EQ(PortStatusLine("P ", "ttyUSB0", other),
              "P ttyUSB0, 19200, 7, S, 1.5 Hw: RTS/CTS  Sw: XON/XOFF");
}

TEST(PortOpenFailureText, NamesTheCauseInTheChosenLanguage) {
    LanguageTexts english;
    english.applyLanguageFile(QStringLiteral(SKARVION_LANG_SOURCE_DIR "/English.ini"), QString());
    const struct {
        PortOpenFailure failure;
        const char* text;
    } cases[] = {
        {{PortOpenError::AccessDenied, "/dev/ttyUSB0", "", "dialout", "", false},
         "Cannot open serial port /dev/ttyUSB0: permission denied (the device belongs to "
         "group \"dialout\": add your user to that group and log in again)"},
        {{PortOpenError::AccessDenied, "COM3", "", "", "", false},
         "Cannot open serial port COM3: permission denied"},
        {{PortOpenError::NotFound, "ttyS9", "x", "", "", false},
         "Cannot open serial port ttyS9: no such device"},
        {{PortOpenError::Busy, "ttyS0", "x", "", "", false},
         "Cannot open serial port ttyS0: the port is in use by another program"},
        {{PortOpenError::Busy, "ttyUSB0", "x", "", "minicom (pid 812)", false},
         "Cannot open serial port ttyUSB0: the port is in use by minicom (pid 812)"},
        {{PortOpenError::NotFound, "ttyUSB0", "", "", "", true},
         "Cannot open serial port ttyUSB0: no such device. The program brltty is running and "
         "takes some USB adapters for itself: remove it (sudo apt remove brltty) or disable its "
         "service, then plug the adapter in again"},
        {{PortOpenError::NoAnswer, "COM7", "", "", "", false},
         "Cannot open serial port COM7: the port does not answer"},
        {{PortOpenError::Other, "ttyS0", "I/O error", "", "", false},
         "Cannot open serial port ttyS0: I/O error"},
        {{PortOpenError::Other, "ttyS0", "", "", "", false}, "Cannot open serial port ttyS0"},
        {{PortOpenError::NotChosen, "", "", "", "", false}, "No serial port is chosen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkTextIn(PortOpenFailureText(c.failure), english), c.text) << c.text;
    EXPECT_EQ(BuiltInLinkText(PortOpenFailureText(cases[1].failure)),
              Utf8ToWindows1251("Не удается открыть порт COM3: нет доступа"));
}
