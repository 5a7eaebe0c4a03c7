#include "project/project_file.h"

#include "model/image_digest.h"
#include "project/atomic_save.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace skarvion {

namespace {

constexpr int SignatureLength = 7;
constexpr int SmallestProjectFile = 400;
constexpr int MaxStringLength = 0xFFFF;
// The reader takes the strings only from positions below the file size
// modulo 65536, so a larger file would open with its strings lost.
constexpr qsizetype LargestProjectFile = 0xFFFF;
// Signature, image and digest, then five strings of at most 65535 bytes
// each: no project file of any program version is larger.
constexpr qint64 LargestReadableProjectFile = 927 + 5 * (2 + MaxStringLength);

// The print-information strings in file order.
std::array<Text*, 5> printStrings(PrintInformation& info) {
    return {&info.SerialNumber, &info.SimPhoneNumber, &info.SimRegNumber, &info.FirmwareVersion,
            &info.ReportComment};
}

// The same strings with their JSON names.
struct NamedString {
    const char* name;
    const Text* text;
};
std::array<NamedString, 5> namedPrintStrings(const PrintInformation& info) {
    return {{{"SerialNumber", &info.SerialNumber},
             {"SimPhoneNumber", &info.SimPhoneNumber},
             {"SimRegNumber", &info.SimRegNumber},
             {"FirmwareVersion", &info.FirmwareVersion},
             {"ReportComment", &info.ReportComment}}};
}

void appendU16(QByteArray& out, std::uint16_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void appendU32(QByteArray& out, std::uint32_t value) {
    for (int k = 0; k < 4; ++k)
        out.append(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// Little-endian reads that refuse to go past the end.
class Reader {
  public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}

    qsizetype position() const { return pos_; }

    std::optional<std::uint32_t> number(int size) {
        if (remaining() < size) return std::nullopt;
        std::uint32_t value = 0;
        for (int k = 0; k < size; ++k)
            value |= std::uint32_t(static_cast<std::uint8_t>(bytes_[pos_ + k])) << (8 * k);
        pos_ += size;
        return value;
    }

    std::optional<QByteArray> take(qsizetype count) {
        if (remaining() < count) return std::nullopt;
        QByteArray out = bytes_.mid(pos_, count);
        pos_ += count;
        return out;
    }

  private:
    qsizetype remaining() const { return bytes_.size() - pos_; }

    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

Failure refused(const char* key) {
    return Failure{key, {}, {}, {}};
}

bool signatureMatches(const QByteArray& signature) {
    return signature.toUpper() == QByteArray(ProjectSignature);
}

// Reads the five trailing strings. Only positions before the file size taken
// modulo 65536, less one, start a string, as files have always been read.
std::optional<std::array<Text, 5>> readPrintStrings(Reader& reader, qsizetype fileSize) {
    std::array<Text, 5> strings;
    const qsizetype limit = fileSize % 65536 - 1;
    for (Text& s : strings) {
        if (reader.position() >= limit) break;
        const auto length = reader.number(2);
        if (!length) return std::nullopt;
        const auto bytes = reader.take(*length);
        if (!bytes) return std::nullopt;
        s = bytes->toStdString();
    }
    return strings;
}

} // namespace

QByteArray ProjectFileBytes(const ConfigurationModel& model) {
    QByteArray out;
    appendU16(out, SignatureLength);
    out.append(ProjectSignature, SignatureLength);
    const DeviceImage image = EncodeImage(model);
    appendU16(out, DeviceImageSize);
    out.append(reinterpret_cast<const char*>(image.data()), DeviceImageSize);
    for (std::uint32_t word : ImageDigest(image))
        appendU32(out, word);
    PrintInformation info = model.PrintInfo;
    for (const Text* s : printStrings(info)) {
        const auto length =
            static_cast<std::uint16_t>(std::min<std::size_t>(s->size(), MaxStringLength));
        appendU16(out, length);
        out.append(s->data(), length);
    }
    return out;
}

Status CheckProjectFileRoom(const ConfigurationModel& model) {
    const qsizetype size = ProjectFileBytes(model).size();
    if (size <= LargestProjectFile) return {};
    // The longest string is the one to shorten.
    const auto strings = namedPrintStrings(model.PrintInfo);
    const NamedString longest = *std::max_element(
        strings.begin(), strings.end(),
        [](const NamedString& a, const NamedString& b) { return a.text->size() < b.text->size(); });
    return Failure{{},
                   {},
                   QStringLiteral("PrintInfo.") + QLatin1String(longest.name),
                   {},
                   {"FILE_ERR_PRINT_INFO_LONG", {QString::number(size - LargestProjectFile)}}};
}

Status WriteProjectFile(const QString& path, const ConfigurationModel& model) {
    if (const Status room = CheckProjectFileRoom(model); !room.ok()) {
        Failure failure = room.failure();
        failure.subject = path;
        return failure;
    }
    return SaveAtomically(path, ProjectFileBytes(model));
}

Result<QByteArray, InputReadFailure> ReadProjectFileBytes(const QString& path) {
    auto bytes = ReadInputFile(path, {LargestReadableProjectFile, "FILE_ERR_TOO_LARGE_PROJECT"});
    if (bytes.ok() || bytes.failure().reason != InputReadFailure::Reason::NotFound) return bytes;
    // A file that is not there gets the words the program has always used.
    InputReadFailure missing = bytes.failure();
    missing.key = ProjectFileNotFoundKey;
    missing.detail.clear();
    missing.why = {};
    return missing;
}

Status ReadProjectFile(const QString& path, ConfigurationModel& model) {
    const auto bytes = ReadProjectFileBytes(path);
    if (!bytes.ok()) return bytes.failure();
    const Status parsed = ParseProjectFile(*bytes, model);
    if (parsed.ok()) return parsed;
    Failure refusal = parsed.failure();
    refusal.subject = path;
    return refusal;
}

Status ParseProjectFile(const QByteArray& bytes, ConfigurationModel& model) {
    if (bytes.size() < SmallestProjectFile) return refused(NotAProjectFileKey);
    Reader reader(bytes);
    if (reader.number(2) != std::uint32_t{SignatureLength}) return refused(NotAProjectFileKey);
    const auto signature = reader.take(SignatureLength);
    if (!signature || !signatureMatches(*signature)) return refused(NotAProjectFileKey);

    // An image of another length, or a file ending inside image or digest, is
    // rejected rather than read past its end.
    if (reader.number(2) != std::uint32_t{DeviceImageSize}) return refused(DamagedProjectFileKey);
    const auto imageBytes = reader.take(DeviceImageSize);
    if (!imageBytes) return refused(DamagedProjectFileKey);
    DeviceImage image{};
    std::copy(imageBytes->begin(), imageBytes->end(), reinterpret_cast<char*>(image.data()));
    const Digest expected = ImageDigest(image);
    for (std::uint32_t word : expected) {
        if (reader.number(4) != word) return refused(DamagedProjectFileKey);
    }

    const auto strings = readPrintStrings(reader, bytes.size());
    if (!strings) return refused(DamagedProjectFileKey);

    ConfigurationModel next = model;
    DecodeImage(image, next);
    auto targets = printStrings(next.PrintInfo);
    for (std::size_t k = 0; k < targets.size(); ++k)
        *targets[k] = (*strings)[k];
    model = std::move(next);
    return {};
}

} // namespace skarvion
