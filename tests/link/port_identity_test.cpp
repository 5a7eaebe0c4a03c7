// A chosen adapter is found again when the system renumbers it.

#include "link/port_identity.h"

#include <gtest/gtest.h>

using namespace skarvion;

namespace {

SerialPortRecord usb(std::string name, std::uint16_t pid, std::string serial,
                     std::string place = {}) {
    return {name, "/dev/" + name,    "USB UART", "FTDI",          0x0403,
            pid,  std::move(serial), false,      std::move(place)};
}

const SerialPortRecord BuiltIn{"ttyS0",      "/dev/ttyS0", "", "",
                               std::nullopt, std::nullopt, "", false};

} // namespace

TEST(PortIdentity, SerialNumberElseVendorAndProductElseNone) {
    EXPECT_EQ(PortIdentity(usb("ttyUSB0", 0x6001, "A10K3Q")), "usb:0403:6001:A10K3Q");
    EXPECT_EQ(PortIdentity(usb("ttyUSB0", 0x6001, "")), "usb:0403:6001");
    // Without a serial number the place on the bus tells alike adapters apart.
    EXPECT_EQ(PortIdentity(usb("ttyUSB0", 0x6001, "", "pci-0000:00:14.0-usb-0:2:1.0-port0")),
              "usb:0403:6001@pci-0000:00:14.0-usb-0:2:1.0-port0");
    EXPECT_EQ(PortIdentity(usb("ttyUSB0", 0x6001, "A10K3Q", "usb-0:2")), "usb:0403:6001:A10K3Q");
    EXPECT_EQ(PortIdentity(BuiltIn), "");
}

// The fake port list stands for what the system lists after a replug.
TEST(FollowAdapter, TheChoiceFollowsTheAdapterItWasMadeFor) {
    const struct {
        const char* name;
        std::string stored;
        std::string identity;
        std::vector<SerialPortRecord> ports;
        std::string used;
    } cases[] = {
        {"renumbered: found under its new name",
         "ttyUSB0",
         "usb:0403:6001:A10K3Q",
         {BuiltIn, usb("ttyUSB1", 0x6001, "A10K3Q")},
         "ttyUSB1"},
        {"another adapter took the old name",
         "ttyUSB0",
         "usb:0403:6001:A10K3Q",
         {usb("ttyUSB0", 0x6001, "OTHER1"), usb("ttyUSB1", 0x6001, "A10K3Q")},
         "ttyUSB1"},
        {"unplugged: the stored name stays",
         "ttyUSB0",
         "usb:0403:6001:A10K3Q",
         {BuiltIn},
         "ttyUSB0"},
        {"without a serial number, one alike is followed",
         "COM3",
         "usb:0403:6015",
         {usb("COM7", 0x6015, "")},
         "COM7"},
        {"two alike without serial numbers cannot be told apart",
         "COM3",
         "usb:0403:6015",
         {usb("COM7", 0x6015, ""), usb("COM8", 0x6015, "")},
         "COM3"},
        {"two alike told apart by where they are plugged in",
         "ttyUSB0",
         "usb:0403:6015@usb-0:2",
         {usb("ttyUSB0", 0x6015, "", "usb-0:1"), usb("ttyUSB1", 0x6015, "", "usb-0:2")},
         "ttyUSB1"},
        {"moved to another socket: the one alike is followed",
         "ttyUSB0",
         "usb:0403:6015@usb-0:2",
         {BuiltIn, usb("ttyUSB3", 0x6015, "", "usb-0:4")},
         "ttyUSB3"},
        {"remembered before places were known: the one alike",
         "COM3",
         "usb:0403:6015",
         {usb("COM7", 0x6015, "", "usb-0:2")},
         "COM7"},
        {"no identity remembered: the name alone", "ttyS0", "", {BuiltIn}, "ttyS0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FollowAdapter(c.stored, c.identity, c.ports), c.used);
    }
}

TEST(IdentityOfNamed, ByNameOrPathIgnoringCase) {
    const std::vector<SerialPortRecord> ports{BuiltIn, usb("ttyUSB0", 0x6001, "A10K3Q")};
    EXPECT_EQ(IdentityOfNamed("TTYUSB0", ports), "usb:0403:6001:A10K3Q");
    EXPECT_EQ(IdentityOfNamed("/dev/ttyUSB0", ports), "usb:0403:6001:A10K3Q");
    EXPECT_EQ(IdentityOfNamed("ttyS0", ports), "") << "listed, without an identity";
    EXPECT_EQ(IdentityOfNamed("ttyUSB9", ports), std::nullopt) << "not listed";
}
