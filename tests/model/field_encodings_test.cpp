/*
 * Tests the byte codecs for fixed device fields: packed phone numbers ending in a mark nibble, PIN
 * and DTMF digit pairs, fixed-width text, zone, signal and output type codes, nibble pairs, entry
 * and exit times, and the data phone byte. The packed and unpacked helpers move between the
 * codec's fixed-size arrays and vectors so cases can be written as lists.
 */
#include "model/field_encodings.h"

#include <gtest/gtest.h>

#include <vector>

using namespace skarvion;

namespace {

using Bytes = std::vector<Byte>;

Bytes packed(const Text& number) {
    const auto bytes = EncodePackedNumber(number);
    return Bytes(bytes.begin(), bytes.end());
}

// The vector must hold at least PackedNumberSize bytes, as the fixed-extent span reads that many.
Text unpacked(const Bytes& bytes) {
    return DecodePackedNumber(
        std::span<const Byte, PackedNumberSize>(bytes.data(), PackedNumberSize));
}

} // namespace

TEST(PackedNumber, EncodesWithEndMark) {
    struct Case {
        Text number;
        Bytes bytes;
    };
    // Each character fills one nibble, high nibble first; "+" becomes A and the end mark B follows
    // the last character, so "+79" gives A7 9B and "" gives B0. With 15 characters the mark takes
    // the sixteenth nibble. In "+7(900)" the brackets become 0, giving + 7 0 9 0 0 0 then B.
    const Case cases[] = {
        {"", {0xB0, 0, 0, 0, 0, 0, 0, 0}},
        {"+79", {0xA7, 0x9B, 0, 0, 0, 0, 0, 0}},
        {"56", {0x56, 0xB0, 0, 0, 0, 0, 0, 0}},
        {"123456789012345", {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x5B}},
        // Only the first 15 characters are kept.
        {"1234567890123456789", {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x5B}},
        // Characters outside the code become 0 digits.
        {"+7(900)", {0xA7, 0x09, 0x00, 0x0B, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(packed(c.number), c.bytes) << c.number;
}

TEST(PackedNumber, DecodesUpToEndMark) {
    // Decoding stops at the end mark; brackets come back as the 0 digits they were stored as.
    EXPECT_EQ(unpacked(packed("123456789012345")), "123456789012345");
    EXPECT_EQ(unpacked(packed("+79001234567")), "+79001234567");
    EXPECT_EQ(unpacked(packed("+7(900)")), "+709000");
    EXPECT_EQ(unpacked(packed("")), "");
    // A "-" inside the number ends it.
    EXPECT_EQ(unpacked(packed("12-34")), "12");
    // No end mark at all: all 16 nibbles; nibbles 12..15 read as 0.
    EXPECT_EQ(unpacked({0x12, 0x34, 0x56, 0x78, 0x9A, 0xCD, 0xEF, 0x01}), "123456789+000001");
}

TEST(PinPair, EncodesTwoDigitsPerByte) {
    // Two decimal digits share a byte, first digit in the high nibble.
    EXPECT_EQ(EncodePinPair("1234"), (std::array<Byte, 2>{0x12, 0x34}));
    EXPECT_EQ(EncodePinPair("0905"), (std::array<Byte, 2>{0x09, 0x05}));
    const std::array<Byte, 2> odd{0xAB, 0xC1};
    // Nibbles above 9 decode as A to "+", B to "-" and C to "0".
    EXPECT_EQ(DecodePinPair(odd), "+-01");
}

TEST(DtmfPairs, EncodesAndDecodesTheDtmfAlphabet) {
    std::array<Byte, 2> bytes{};
    // Lower-case a is stored as A, "*" as E and "#" as F, and decoding gives upper case.
    EncodeDtmfPairs("1a*#", bytes);
    EXPECT_EQ(bytes, (std::array<Byte, 2>{0x1A, 0xEF}));
    EXPECT_EQ(DecodeDtmfPairs(bytes), "1A*#");

    std::array<Byte, 6> code{};
    // The unknown "x" becomes a 0 nibble, so the last pair "x0" is 0x00.
    EncodeDtmfPairs("1111130001x0", code);
    EXPECT_EQ(code, (std::array<Byte, 6>{0x11, 0x11, 0x13, 0x00, 0x01, 0x00}));
    // A short text is padded with "0".
    EncodeDtmfPairs("12", code);
    EXPECT_EQ(DecodeDtmfPairs(code), "120000000000");
}

TEST(FixedText, KeepsTheFieldWidthAndSkipsZeros) {
    std::array<Byte, 20> field{};
    field.fill(0xFF);
    // Text longer than the field is cut to its 20 bytes.
    EncodeFixedText("ABCDEFGHIJKLMNOPQRSTUVWXY", field);
    EXPECT_EQ(DecodeFixedText(field), "ABCDEFGHIJKLMNOPQRST");

    std::array<Byte, 10> command{};
    command.fill(0xFF);
    // The rest of the field is zeroed, overwriting the 0xFF fill.
    EncodeFixedText("ON1", command);
    EXPECT_EQ(command, (std::array<Byte, 10>{'O', 'N', '1', 0, 0, 0, 0, 0, 0, 0}));

    // Decoding skips zero bytes anywhere rather than stopping at the first, and keeps bytes above
    // 0x7F as they are.
    const std::array<Byte, 6> gaps{'A', 0, 'B', 0, 0, 0xC0};
    EXPECT_EQ(DecodeFixedText(gaps), "AB\xC0");
}

// Codes 0..3 round-trip in every table; any other code decodes to that table's own default.
TEST(ZoneTypeCode, TablesFallBackToEachInputsDefault) {
    for (Byte zone = 0; zone < 4; ++zone) {
        for (ZoneTable table : {ZoneTable::Z1, ZoneTable::Z2, ZoneTable::Z4})
            EXPECT_EQ(DecodeZoneType(EncodeZoneType(zone), table), zone);
    }
    for (Byte odd : {0, 3, 5, 15, 16, 255}) {
        EXPECT_EQ(DecodeZoneType(odd, ZoneTable::Z1), ZonePerimeter) << int(odd);
        EXPECT_EQ(DecodeZoneType(odd, ZoneTable::Z2), ZoneEntryExit) << int(odd);
        EXPECT_EQ(DecodeZoneType(odd, ZoneTable::Z4), Zone24Hour) << int(odd);
    }
}

TEST(TypeFields, SignalAndOutputTypes) {
    // Signal types 5 and 6 encode as 0, and field values 5..7 decode as 0.
    const Byte signalEncoded[] = {0, 1, 2, 3, 4, 0, 0};
    for (Byte t = 0; t < 7; ++t)
        EXPECT_EQ(EncodeSignalTypeField(t), signalEncoded[t]);
    const Byte signalDecoded[] = {0, 1, 2, 3, 4, 0, 0, 0};
    for (Byte bits = 0; bits < 8; ++bits)
        EXPECT_EQ(DecodeSignalTypeField(bits), signalDecoded[bits]);

    // Types 0..3 encode to 01, 00, 11, 00; decoding maps 00 to 1, 01 and 10 to 0, and 11 to 2.
    const Byte outputEncoded[] = {0b01, 0b00, 0b11, 0b00};
    for (Byte t = 0; t < 4; ++t)
        EXPECT_EQ(EncodeOutputTypeField(t), outputEncoded[t]);
    const Byte outputDecoded[] = {1, 0, 0, 2};
    for (Byte bits = 0; bits < 4; ++bits)
        EXPECT_EQ(DecodeOutputTypeField(bits), outputDecoded[bits]);
}

TEST(NibbleFields, PairsAndEntryExitTimes) {
    // Only the low nibble of each value is kept: 0x13 gives 3 and 0x2F gives F.
    EXPECT_EQ(EncodeNibblePair(3, 12), 0x3C);
    EXPECT_EQ(EncodeNibblePair(0x13, 0x2F), 0x3F);
    EXPECT_EQ(DecodeNibblePair(0x5A), (std::pair<Byte, Byte>{5, 10}));

    // Each time is stored less one in its nibble, entry high: 3 and 12 give 2 and B; 16 gives F; 0
    // is stored like 1. With 18 and 19, reduction modulo 17 gives 1 and 2, hence 0x01.
    EXPECT_EQ(EncodeEntryExitTimes(3, 12), 0x2B);
    EXPECT_EQ(EncodeEntryExitTimes(16, 16), 0xFF);
    EXPECT_EQ(EncodeEntryExitTimes(0, 1), EncodeEntryExitTimes(1, 1));
    // Values are reduced modulo 17 first.
    EXPECT_EQ(EncodeEntryExitTimes(18, 19), 0x01);
    // An exit delay of 0 never borrows from the entry nibble.
    EXPECT_EQ(EncodeEntryExitTimes(3, 0), 0x20);
    // Decoding adds one to each nibble, so an all-zero byte means 1 and 1.
    EXPECT_EQ(DecodeEntryExitTimes(0x00), (std::pair<Byte, Byte>{1, 1}));
    EXPECT_EQ(DecodeEntryExitTimes(0x2B), (std::pair<Byte, Byte>{3, 12}));
}

TEST(DataPhoneByte, CarriesTheDtmfFlagInBit7) {
    // The DTMF flag is bit 7 and the phone keeps only its low seven bits: 200 becomes 72.
    EXPECT_EQ(EncodeDataPhone(5, 1), 0x85);
    EXPECT_EQ(EncodeDataPhone(40, 0), 40);
    EXPECT_EQ(EncodeDataPhone(200, 0), 200 & 127);
}
