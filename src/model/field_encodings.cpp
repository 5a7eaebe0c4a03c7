/*
 * Converts single configuration values to and from the byte forms of the device image: phone
 * numbers packed as digit nibbles up to an end mark, PINs and DTMF codes as fixed nibble pairs,
 * zero-padded texts, one-hot zone codes, two-bit output types, nibble pairs and the data-phone
 * byte. Each Encode function has a Decode partner, but the pairs are not exact inverses:
 * characters outside an alphabet become nibble 0 and read back as '0', and decoders fall back to
 * defaults on unknown codes.
 */
#include "model/field_encodings.h"

#include <algorithm>

namespace skarvion {

namespace {

constexpr Byte EndMark = 11;
constexpr std::size_t PackedNumberDigits = 15;

char charAt(const Text& text, std::size_t index) {
    // Reading past the end yields '0', so the fixed-width encoders below pad short texts with
    // nibble 0.
    return index < text.size() ? text[index] : '0';
}

} // namespace

Byte PhoneDigitNibble(char c) {
    if (c >= '1' && c <= '9') return static_cast<Byte>(c - '0');
    if (c == '+') return 10;
    if (c == '-') return EndMark;
    // Digit '0' and every character not handled above share nibble 0.
    return 0;
}

char PhoneDigitChar(Byte nibble) {
    if (nibble >= 1 && nibble <= 9) return static_cast<char>('0' + nibble);
    if (nibble == 10) return '+';
    if (nibble == EndMark) return '-';
    // Nibbles 0 and 12 to 15 all read back as '0'.
    return '0';
}

Byte DtmfNibble(char c) {
    if (c >= '1' && c <= '9') return static_cast<Byte>(c - '0');
    if (c >= 'A' && c <= 'D') return static_cast<Byte>(10 + c - 'A');
    if (c >= 'a' && c <= 'd') return static_cast<Byte>(10 + c - 'a');
    if (c == '*') return 14;
    if (c == '#') return 15;
    return 0;
}

char DtmfChar(Byte nibble) {
    static constexpr char chars[] = "0123456789ABCD*#";
    return chars[nibble & 15];
}

std::array<Byte, PackedNumberSize> EncodePackedNumber(const Text& number) {
    // At most 15 digits are kept before the end mark is appended, so at most 8 bytes are written
    // and the rest stay zero. Example: "12" becomes "12-", giving 0x12 and then 0xB0.
    Text digits = number.substr(0, PackedNumberDigits) + '-';
    std::array<Byte, PackedNumberSize> bytes{};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        Byte high = PhoneDigitNibble(digits[i]);
        Byte low = i + 1 < digits.size() ? PhoneDigitNibble(digits[i + 1]) : 0;
        bytes[i / 2] = static_cast<Byte>(high << 4 | low);
    }
    return bytes;
}

Text DecodePackedNumber(std::span<const Byte, PackedNumberSize> bytes) {
    Text number;
    for (Byte b : bytes) {
        for (Byte nibble : {static_cast<Byte>(b >> 4), static_cast<Byte>(b & 15)}) {
            // Decoding stops at the first end mark in either half of a byte, so a leading 0xB0
            // gives an empty number. With no end mark, every nibble is decoded.
            if (nibble == EndMark) return number;
            number += PhoneDigitChar(nibble);
        }
    }
    return number;
}

std::array<Byte, 2> EncodePinPair(const Text& pin) {
    std::array<Byte, 2> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Always four characters: "12" encodes as 0x12 0x00 and decodes back as "1200". Characters
        // past the fourth are ignored.
        bytes[i] = static_cast<Byte>(PhoneDigitNibble(charAt(pin, 2 * i)) << 4 |
                                     PhoneDigitNibble(charAt(pin, 2 * i + 1)));
    }
    return bytes;
}

Text DecodePinPair(std::span<const Byte, 2> bytes) {
    Text pin;
    for (Byte b : bytes) {
        pin += PhoneDigitChar(b >> 4);
        pin += PhoneDigitChar(b & 15);
    }
    return pin;
}

void EncodeDtmfPairs(const Text& text, std::span<Byte> out) {
    // Every output byte is written, two characters each. Text beyond 2 * out.size() characters is
    // dropped.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<Byte>(DtmfNibble(charAt(text, 2 * i)) << 4 |
                                   DtmfNibble(charAt(text, 2 * i + 1)));
    }
}

Text DecodeDtmfPairs(std::span<const Byte> bytes) {
    Text text;
    // No terminator: n bytes always give 2n characters, for example 0x12 0x3F gives "123#".
    for (Byte b : bytes) {
        text += DtmfChar(b >> 4);
        text += DtmfChar(b & 15);
    }
    return text;
}

void EncodeFixedText(const Text& text, std::span<Byte> out) {
    std::fill(out.begin(), out.end(), Byte{0});
    std::size_t count = std::min(text.size(), out.size());
    std::copy_n(text.begin(), count, out.begin());
}

Text DecodeFixedText(std::span<const Byte> bytes) {
    Text text;
    for (Byte b : bytes) {
        // Every zero byte is skipped, not only trailing padding.
        if (b != 0) text += static_cast<char>(b);
    }
    return text;
}

Byte EncodeZoneType(Byte zoneType) {
    static constexpr Byte codes[] = {1, 2, 4, 8};
    return zoneType < 4 ? codes[zoneType] : 0;
}

Byte DecodeZoneType(Byte code, ZoneTable table) {
    switch (code) {
    case 1:
        return ZoneEntryExit;
    case 2:
        return Zone24Hour;
    case 4:
        return ZonePerimeter;
    case 8:
        return ZoneWalkThrough;
    default:
        break;
    }
    // Any other code, including 0, falls back to the table's default: perimeter for Z1, entry/exit
    // for Z2, 24-hour for Z4.
    switch (table) {
    case ZoneTable::Z1:
        return ZonePerimeter;
    case ZoneTable::Z2:
        return ZoneEntryExit;
    case ZoneTable::Z4:
        return Zone24Hour;
    }
    return ZoneEntryExit;
}

Byte EncodeSignalTypeField(Byte signalType) {
    return signalType >= 1 && signalType <= 4 ? signalType : 0;
}

Byte DecodeSignalTypeField(Byte bits) {
    return bits >= 1 && bits <= 4 ? bits : 0;
}

Byte EncodeOutputTypeField(Byte outputType) {
    switch (outputType) {
    case OutputMonostable:
        return 0b01;
    case OutputFlashing:
        return 0b11;
    default:
        return 0b00; // bistable, and system outputs, which the decoder derives from the mode
    }
}

Byte DecodeOutputTypeField(Byte bits) {
    // Only the low two bits count. 0b10 decodes as monostable like 0b01, and a system type never
    // comes out of this field.
    switch (bits & 3) {
    case 0b00:
        return OutputBistable;
    case 0b11:
        return OutputFlashing;
    default:
        return OutputMonostable;
    }
}

Byte EncodeNibblePair(Byte high, Byte low) {
    return static_cast<Byte>((high & 15) << 4 | (low & 15));
}

std::pair<Byte, Byte> DecodeNibblePair(Byte value) {
    return {static_cast<Byte>(value >> 4), static_cast<Byte>(value & 15)};
}

Byte EncodeEntryExitTimes(Byte entryTime, Byte exitTime) {
    // Each delay is stored minus one in a nibble. A delay of 0 (an entry delay
    // the page allows, an exit delay it does not) is written like 1 rather than
    // borrowing from the neighbouring nibble.
    auto nibble = [](Byte time) {
        // The modulo keeps the value within a nibble: 5 is stored as 4, 16 as 15, and 17 as 0. The
        // decoder adds one back, giving 1..16.
        Byte reduced = time % 17;
        return static_cast<Byte>(reduced == 0 ? 0 : reduced - 1);
    };
    return EncodeNibblePair(nibble(entryTime), nibble(exitTime));
}

std::pair<Byte, Byte> DecodeEntryExitTimes(Byte value) {
    auto [high, low] = DecodeNibblePair(value);
    return {static_cast<Byte>(high + 1), static_cast<Byte>(low + 1)};
}

Byte EncodeDataPhone(PhoneRef phone, Flag isDtmf) {
    // Bit 7 carries the DTMF flag and the low seven bits the phone, so phone 3 with DTMF gives 131
    // (0x83).
    return static_cast<Byte>((isDtmf ? 128 : 0) + (phone & 127));
}

} // namespace skarvion
