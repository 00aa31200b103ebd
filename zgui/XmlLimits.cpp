#include "XmlLimits.h"

#include <cctype>

namespace ZGUI {

namespace {

// The position after the first `end` at or after `at`; the text's end when there is none.
size_t skipPast(const std::string& text, size_t at, const char* end) {
    const size_t found = text.find(end, at);
    return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(end);
}

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Scans a start tag from just after its "<": sets `end` after its ">" and `empty` for "/>". A
// quote right after "=" (spaces allowed between) opens a value that runs to the same quote.
void scanStartTag(const std::string& text, size_t at, size_t& end, bool& empty) {
    const size_t size = text.size();
    while (at < size) {
        const char c = text[at];
        if (c == '>') {
            end = at + 1;
            empty = false;
            return;
        }
        if (c == '/' && at + 1 < size && text[at + 1] == '>') {
            end = at + 2;
            empty = true;
            return;
        }
        ++at;
        if (c == '=') {
            while (at < size && isSpace(text[at])) {
                ++at;
            }
            if (at < size && (text[at] == '"' || text[at] == '\'')) {
                const size_t close = text.find(text[at], at + 1);
                at = close == std::string::npos ? size : close + 1;
            }
        }
    }
    // Unfinished: counted as open, which can only overstate the depth.
    end = size;
    empty = false;
}

} // namespace

bool XmlLimits::fits(const std::string& text, size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) {
        return false;
    }
    // The parser reads a multi-byte character as one, and so can step over a "<" or a ">" that a
    // byte-wise count sees: only ASCII is counted reliably. A parser stops at a zero byte.
    const size_t start = text.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
    for (size_t i = start; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0 || c >= 0x80) {
            return false;
        }
    }
    int depth = 0;
    size_t at = start;
    while ((at = text.find('<', at)) != std::string::npos) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = skipPast(text, at + 4, "-->");
            continue;
        }
        if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = skipPast(text, at + 9, "]]>");
            continue;
        }
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next == '?' && depth > 0) {
            // The parser reads a declaration's quoted values, and so may skip further than the
            // first ">"; inside an element that could hide closing tags from this count.
            return false;
        }
        if (next == '/') {
            depth = depth > 0 ? depth - 1 : 0;
            at = skipPast(text, at + 2, ">");
            continue;
        }
        const bool nameStart = std::isalpha(static_cast<unsigned char>(next)) || next == '_' ||
                               static_cast<unsigned char>(next) >= 127;
        if (!nameStart) {
            // Declarations, document types and stray "<" run to the first ">".
            at = skipPast(text, at + 1, ">");
            continue;
        }
        size_t end = 0;
        bool empty = false;
        scanStartTag(text, at + 1, end, empty);
        // An empty element is one level deeper too, though nothing nests in it.
        if (depth + 1 > maxDepth) {
            return false;
        }
        if (!empty) {
            ++depth;
        }
        at = end;
    }
    return true;
}

} // namespace ZGUI
