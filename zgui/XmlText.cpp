/*
 * Turns raw file bytes into text the XML parser can read. toUtf8 runs the steps in a fixed order:
 * line ends, then the document type, then the encoding. The positions found in the declaration are
 * valid for the text as it stands after the first two steps, so nothing may change the text
 * between finding and using them.
 */
#include "XmlText.h"

#include <algorithm>
#include <cctype>

namespace ZGUI {

std::string XmlText::toUtf8(const std::string& bytes) {
    // Line ends come first because the document type search treats space, tab and "\n" as blanks
    // and does not look for "\r".
    std::string text = withoutDocumentType(normaliseLineEnds(bytes));
    size_t begin = 0, end = 0;
    const std::string encoding = declaredEncoding(text, begin, end);
    const bool latin1 = encoding == "iso-8859-1" || encoding == "iso8859-1" || encoding == "latin1" ||
                        encoding == "latin-1" || encoding == "l1" || encoding == "iso_8859-1";
    // A declared Latin-1 document is converted even when its bytes happen to form UTF-8, since the
    // bytes C3 A9 are two characters there. Under any other declaration, valid UTF-8 is returned
    // with the declaration as it was.
    if (!latin1 && isUtf8(text)) {
        return text;
    }
    // begin and end hold a place only when an encoding was found. A document naming some other
    // encoding whose bytes are not UTF-8 also lands here and is read as Latin-1.
    if (!encoding.empty()) {
        text.replace(begin, end - begin, "UTF-8");
    }
    return latin1ToUtf8(text);
}

std::string XmlText::normaliseLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            // The CR of a CR LF pair matches neither branch and is dropped; the LF is copied on
            // the next round, so "a\r\nb" becomes "a\nb".
            out += text[i];
        } else if (i + 1 >= text.size() || text[i + 1] != '\n') {
            out += '\n'; // a lone CR ends a line too
        }
    }
    return out;
}

std::string XmlText::withoutDocumentType(const std::string& text) {
    // The declaration stands in the prolog: after the XML declaration, comments and
    // processing instructions, before the root element.
    size_t at = text.find('<');
    while (at != std::string::npos && text.compare(at, 9, "<!DOCTYPE") != 0) {
        size_t next = std::string::npos;
        if (text.compare(at, 2, "<?") == 0) {
            next = text.find("?>", at);
        } else if (text.compare(at, 4, "<!--") == 0) {
            next = text.find("-->", at);
        }
        if (next == std::string::npos) {
            return text; // the root element comes first, or the prolog is broken
        }
        // Searching from the closing mark steps over any "<" inside the comment or instruction
        // just passed.
        at = text.find('<', next);
    }
    if (at == std::string::npos) {
        return text;
    }
    // Up to the first '>' after the internal subset's closing "]" (when there is a subset).
    size_t end = text.find('>', at);
    const size_t subset = text.find('[', at);
    // A "[" beyond the first ">" belongs to later content. One before it opens a subset, whose own
    // declarations contain ">", so the end has to be found again.
    if (subset != std::string::npos && subset < end) {
        end = std::string::npos;
        for (size_t close = text.find(']', subset); close != std::string::npos;
             close = text.find(']', close + 1)) {
            // A "]" inside the subset, such as one in a quoted value, is passed over unless a ">"
            // follows it after optional blanks.
            const size_t after = text.find_first_not_of(" \t\n", close + 1);
            if (after != std::string::npos && text[after] == '>') {
                end = after;
                break;
            }
        }
    }
    if (end == std::string::npos) {
        return text; // unclosed: the parser reports it
    }
    return text.substr(0, at) + text.substr(end + 1);
}

std::string XmlText::declaredEncoding(const std::string& text, size_t& begin, size_t& end) {
    const size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (text.compare(start, 5, "<?xml") != 0) {
        return std::string();
    }
    const size_t close = text.find("?>", start);
    const size_t name = text.find("encoding", start);
    // The bound at "?>" keeps the word "encoding" in the document's body from being taken for the
    // declaration's.
    if (close == std::string::npos || name == std::string::npos || name > close) {
        return std::string();
    }
    const size_t quote = text.find_first_of("\"'", name);
    if (quote == std::string::npos || quote > close) {
        return std::string();
    }
    const size_t last = text.find(text[quote], quote + 1);
    if (last == std::string::npos || last > close) {
        return std::string();
    }
    begin = quote + 1;
    end = last;
    std::string value = text.substr(begin, end - begin);
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return value;
}

// Decodes each sequence rather than just checking its shape, so that overlong forms, surrogates
// and codes above 10FFFF are refused as well.
bool XmlText::isUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        size_t follow = 0;
        unsigned least = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + follow >= text.size()) {
            return false; // cut short
        }
        // Keeps the payload bits of the lead byte: the mask is 1F for one following byte, 0F for
        // two and 07 for three.
        unsigned code = lead & (0x3F >> follow);
        for (size_t k = 1; k <= follow; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3F);
        }
        // The minimum catches overlong forms: E0 80 AF decodes to 2F, which is below 800.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += follow + 1;
    }
    return true;
}

std::string XmlText::latin1ToUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // Every byte from 80 up becomes two: E9 gives C3 (C0 with the top bits 3) and A9 (80
            // with the low bits 29).
            out += char(0xC0 | byte >> 6);
            out += char(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

} // namespace ZGUI
