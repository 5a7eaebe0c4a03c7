#pragma once

// Reading the device's configuration into the model and writing the model
// into the device, around the CPU-block exchange.

#include "link/cpu_block_protocol.h"
#include "link/link_interfaces.h"
#include "model/configuration_model.h"
#include "model/device_image.h"

#include <string>
#include <string_view>
#include <vector>

namespace skarvion {

// The code that authorises a write, and the placeholders every payload carries.
inline constexpr std::string_view WorkCode = "8461";
inline constexpr std::string_view WorkCodePlaceholder = "8461";
inline constexpr std::string_view MasterCodePlaceholder = "8642";

// The 888 bytes sent for an image: bytes 0..491, the access-code place
// ("8461", 0, "8642", zeros, "?????"), bytes 512..884, ">>>".
std::string BuildPayload(const DeviceImage& writeImage);

// The image bytes in the data of a read: everything before the payload's end
// marker ">>>" and the trailer's first characters.
std::string ImageTextFromRead(std::string_view dataText);

// A cleared image with the image text of a read at its start (at most 900 bytes).
DeviceImage ReadImageFromData(std::string_view dataText);

// Reads the device. On success the read image is filled and decoded into the
// model and the model's FirmwareVersion is the device's identification text.
// The port is opened when closed and is closed afterwards. A port that cannot
// be opened ends the operation before anything is sent: the reason is told
// once and is the failed step's detail.
TransferResult ReadDevice(ConfigurationModel& model, DeviceImage& readImage, LinkPort& port,
                          LinkEnvironment& environment);

// Encodes the model and writes it into the device, authorised by `code`.
// With `verify`, a write the device confirmed is read back and compared field
// by field with what was sent: a difference fails the write, naming the
// differing fields; found equal, the result says it was verified. The model
// is not changed. The port is opened as for a read.
TransferResult WriteDevice(const ConfigurationModel& model, std::string_view code, LinkPort& port,
                           LinkEnvironment& environment, bool verify = true);

// The share of the overall bar the write takes when it is verified; the
// read-back fills the rest.
inline constexpr int WriteShareOfVerifiedWrite = 640;

// The fields a device holds otherwise than the payload it was sent, as the
// read-back of a verify finds them (read: the data a read brought).
std::vector<FieldDifference> VerifyDifferences(std::string_view payload, std::string_view read);

} // namespace skarvion
