#include "platform/FileText.h"

#include <QStringDecoder>
#include <array>
#include <optional>

namespace platform {

namespace {

// Windows-1252 is Latin-1 but for 0x80 to 0x9F; Qt offers it only where it
// was built with ICU, so the block is spelled out here. The unassigned
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D keep their own numbers, as Windows does.
constexpr std::array<char16_t, 32> kHighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

std::optional<QString> FromUtf8(std::string_view bytes) {
    // A byte order mark stays part of the text, so that the text gives back
    // the bytes it came from.
    using Flag = QStringDecoder::Flag;
    QStringDecoder utf8(QStringDecoder::Utf8, Flag::Stateless | Flag::ConvertInitialBom);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (utf8.hasError()) return std::nullopt;
    return text;
}

// The length of the UTF-8 sequence that byte b begins; 0 if it begins none.
std::size_t SequenceLength(unsigned char b) {
    if (b >= 0xC2 && b < 0xE0) return 2;
    if (b >= 0xE0 && b < 0xF0) return 3;
    if (b >= 0xF0 && b < 0xF5) return 4;
    return 0;
}

// Whether second may follow lead in a UTF-8 letter. A few leads narrow the
// continuation range so that no letter is spelled longer than it must be, or
// lies among the surrogates or beyond U+10FFFF.
bool CanFollow(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0: return second >= 0xA0 && second <= 0xBF;
    case 0xED: return second >= 0x80 && second <= 0x9F;
    case 0xF0: return second >= 0x90 && second <= 0xBF;
    case 0xF4: return second >= 0x80 && second <= 0x8F;
    default: return (second & 0xC0) == 0x80;
    }
}

// The number of bytes of a UTF-8 letter begun at the end of bytes but not
// finished: a lead byte followed by fewer continuation bytes than it needs,
// which together still begin a letter UTF-8 allows.
std::size_t UnfinishedSequence(std::string_view bytes) {
    for (std::size_t n = 1; n <= 3 && n <= bytes.size(); ++n) {
        const std::size_t at = bytes.size() - n;
        const auto b = static_cast<unsigned char>(bytes[at]);
        if ((b & 0xC0) == 0x80) continue;
        if (SequenceLength(b) <= n) return 0;
        if (n >= 2 && !CanFollow(b, static_cast<unsigned char>(bytes[at + 1]))) return 0;
        return n;
    }
    return 0;
}

}  // namespace

QString FileText(std::string_view bytes) {
    if (auto text = FromUtf8(bytes)) return *text;
    // A read that stops at its buffer's end may cut a UTF-8 value inside its
    // last letter. Windows-1252 text often ends in such a byte too
    // ("caf\xE9"): only letters beyond ASCII before it show a UTF-8 value.
    if (const std::size_t cut = UnfinishedSequence(bytes)) {
        const std::string_view kept = bytes.substr(0, bytes.size() - cut);
        if (auto text = FromUtf8(kept); text && text->size() < static_cast<qsizetype>(kept.size())) return *text;
    }
    return FromWindows1252(bytes);
}

std::string FileTextUtf8(std::string_view bytes) { return TypedBytes(FileText(bytes)); }

std::string TypedBytes(const QString& text) { return text.toStdString(); }

void StoreTyped(std::string& value, const QString& text) {
    if (text != FileText(value)) value = TypedBytes(text);
}

}  // namespace platform
