/*
 * Turns UTF-8 text into a flat list of characters and symbols, each with the colour in force at
 * its place. The reader eats the text from the front: it stops at an unfinished tag or symbol, and
 * otherwise tries a tag, then a symbol, then a single character. Open colour tags lie on a stack.
 * Stripping the markup runs the same reader and writes the characters back as UTF-8.
 */
#include "engine/uikit/markup.h"

#include <bit>
#include <charconv>

namespace adeda {
namespace {

constexpr std::string_view kCloseTag = "[-]";
constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kArgbDigits = 8;
constexpr char32_t kUnreadable = U'?';

class MarkupReader {
public:
    MarkupReader(std::string_view text, const std::vector<Font::Symbol>& symbols)
        : rest_(text), symbols_(symbols) {}

    std::vector<TextItem> read() {
        // Each round takes at least one byte off the front, so the loop ends on malformed text
        // too.
        while (!rest_.empty() && !endsInsideTag() && !endsInsideSymbol()) {
            if (!readTag() && !readSymbol()) items_.push_back({readCharacter(), nullptr, color()});
        }
        return std::move(items_);
    }

private:
    std::optional<Color> color() const {
        return colors_.empty() ? std::nullopt : std::optional{colors_.back()};
    }

    bool endsInsideTag() const {
        if (rest_.front() != '[') return false;
        const std::string_view digits = rest_.substr(1);
        // "[", "[-" and "[ff60" may still grow into tags. "[ff]" cannot, and is read as plain
        // characters.
        return digits == "-" || (digits.size() <= kArgbDigits &&
                                 digits.find_first_not_of(kHexDigits) == std::string_view::npos);
    }

    // Only at the start of a word: the colon of "Best:" is not the start of ":star:".
    bool endsInsideSymbol() const {
        // A symbol just before does not block this, so symbols may stand side by side.
        if (!items_.empty() && !items_.back().symbol && items_.back().code > U' ') return false;
        return std::ranges::any_of(symbols_, [this](const Font::Symbol& symbol) {
            // Strictly longer than what is left, because a complete sequence is for readSymbol()
            // to take.
            return symbol.sequence.starts_with(':') && symbol.sequence.size() > rest_.size() &&
                   symbol.sequence.starts_with(rest_);
        });
    }

    bool readTag() {
        if (rest_.starts_with(kCloseTag)) {
            // A closing tag with nothing open is still swallowed.
            if (!colors_.empty()) colors_.pop_back();
            rest_.remove_prefix(kCloseTag.size());
            return true;
        }
        if (rest_.front() != '[') return false;
        const std::size_t end = rest_.find_first_not_of(kHexDigits, 1);
        if (end == std::string_view::npos || rest_[end] != ']') return false;
        // The search began after the bracket: in "[ffff60]" it ends at index 7, which makes 6
        // digits.
        const std::size_t digits = end - 1;
        if (digits != kRgbDigits && digits != kArgbDigits) return false;

        std::uint32_t value = 0;
        std::from_chars(rest_.data() + 1, rest_.data() + end, value, 16);
        // The top byte of eight digits is the alpha: 88 is 136 / 255, about 0.53. Inside another
        // such tag it multiplies to about 0.28.
        const float alpha = digits == kArgbDigits ? static_cast<float>(value >> 24) / 255 : 1;
        colors_.push_back(Color::hex(value, alpha * color().value_or(kWhite).a));
        rest_.remove_prefix(end + 1);
        return true;
    }

    bool readSymbol() {
        for (const Font::Symbol& symbol : symbols_) {
            // The first match in the list wins, so a longer sequence must stand before one that it
            // begins with. An empty one would match everywhere and take nothing, and the reader
            // would never end.
            if (symbol.sequence.empty() || !rest_.starts_with(symbol.sequence)) continue;
            items_.push_back({0, &symbol, color()});
            rest_.remove_prefix(symbol.sequence.size());
            return true;
        }
        return false;
    }

    char32_t readCharacter() {
        const auto lead = static_cast<unsigned char>(rest_.front());
        // The leading one bits give the length in bytes: none for ASCII, two to four for a longer
        // character. A single one marks a trailing byte with no lead.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        rest_.remove_prefix(1);
        if (length == 0) return lead;
        if (length == 1 || length > 4) return kUnreadable;
        // Keeps the lead's payload bits. For C3 A9 the length is 2, the mask 1F leaves 3, and the
        // next byte adds 29 to make E9.
        char32_t code = lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            // The offending byte is not taken, so it is read afresh as the start of the next
            // character.
            if (rest_.empty() || (rest_.front() & 0xC0) != 0x80) return kUnreadable;
            code = code << 6 | (rest_.front() & 0x3Fu);
            rest_.remove_prefix(1);
        }
        return code;
    }

    std::string_view rest_;
    const std::vector<Font::Symbol>& symbols_;
    std::vector<Color> colors_;
    std::vector<TextItem> items_;
};

void appendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) return text.push_back(static_cast<char>(code));
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte, where the shifted mask leaves C0, E0 or F0 for one, two or
    // three trailing bytes. E9 gives C0 | 3, which is C3.
    text.push_back(static_cast<char>(0xFF80u >> trailing | code >> 6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (code >> 6 * i & 0x3F)));
}

}  // namespace

// The items point into the symbol list, so they must not outlive it or be used after it changes.
std::vector<TextItem> parseMarkup(std::string_view text, const std::vector<Font::Symbol>& symbols) {
    return MarkupReader{text, symbols}.read();
}

std::string withoutMarkup(std::string_view text, const std::vector<Font::Symbol>& symbols) {
    std::string plain;
    for (const TextItem& item : parseMarkup(text, symbols)) {
        // A symbol whose sequence begins with a space has swallowed the gap between two words, so
        // that is put back; other symbols leave nothing.
        if (!item.symbol) {
            appendUtf8(plain, item.code);
        } else if (item.symbol->sequence.starts_with(' ')) {
            plain += ' ';
        }
    }
    return plain;
}

}  // namespace adeda
