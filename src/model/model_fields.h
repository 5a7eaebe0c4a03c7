#pragma once

// The configuration model described as data: every field with its name, its
// place in the model and the values it may hold. The JSON export and import
// and the field-by-field comparison walk these tables.

#include "model/configuration_model.h"

#include <cstdint>
#include <span>
#include <variant>

namespace skarvion {

// Which characters a text may hold, beyond being Windows-1251. Only the
// print information may hold NUL characters: a project file keeps its strings
// byte for byte, where the device image would drop them.
enum class TextRule {
    Any,
    Dtmf,         // digits, A..D (either case), "*" and "#"
    PhoneDigits,  // digits, "+" and "-"
    PackedNumber, // a phone number as the device stores it: digits and "+"
    PrintText,    // any character, NUL included
};

// The most digits a packed phone number holds: 16 nibbles, of which a number
// written by the program uses 15 and the end mark.
inline constexpr int PackedNumberDigits = 16;
inline constexpr int WrittenNumberDigits = 15;

template <class Record>
using FieldMember =
    std::variant<std::uint8_t Record::*, std::int16_t Record::*, std::int32_t Record::*,
                 Text Record::*, std::array<std::uint8_t, 3> Record::*,
                 std::array<std::uint8_t, 4> Record::*>;

// A number may hold any value of its member's type; min and max are the range
// the editor pages allow, which a device image may well lie outside.
template <class Record> struct FieldSpec {
    const char* name;
    FieldMember<Record> member;
    int min = 0;   // numbers: smallest value the pages allow; texts: unused
    int max = 255; // numbers: largest value the pages allow; texts: most bytes
    TextRule rule = TextRule::Any;
};

std::span<const FieldSpec<ConfigurationModel>> TopFieldsBeforePhoneBook();
std::span<const FieldSpec<ConfigurationModel>> TopFieldsAfterOutputs();
std::span<const FieldSpec<PhoneEntry>> PhoneEntryFields();
std::span<const FieldSpec<InputRecord>> InputFields();
std::span<const FieldSpec<OutputRecord>> OutputFields();
std::span<const FieldSpec<PrintInformation>> PrintInfoFields();

} // namespace skarvion
