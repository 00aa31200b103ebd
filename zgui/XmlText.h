#pragma once

#include <string>

namespace ZGUI {

// Prepares the bytes of an XML file for the parser, which reads UTF-8: line ends
// become "\n" as XML requires, and a Latin-1 document (declared ISO-8859-1, or
// undeclared bytes that are no UTF-8) is converted to UTF-8 with its declaration
// saying so. A document type declaration is dropped: the parser cannot read an
// internal subset (valid XML) and would give up on the whole document, and no
// reader here uses one. Other ASCII and UTF-8 documents pass unchanged.
class XmlText {
public:
    static std::string toUtf8(const std::string& bytes);

private:
    static std::string normaliseLineEnds(const std::string& text);
    static std::string withoutDocumentType(const std::string& text);
    // The encoding the declaration names, lower-case; empty without one. `begin` and
    // `end` are set to the value's place in the text.
    static std::string declaredEncoding(const std::string& text, size_t& begin, size_t& end);
    static bool isUtf8(const std::string& text);
    static std::string latin1ToUtf8(const std::string& text);
};

} // namespace ZGUI
