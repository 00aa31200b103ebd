#pragma once

#include <cstddef>
#include <string>

namespace ZGUI {

// Checks downloaded XML text before it reaches the parser, which recurses once per nesting level:
// a bounded size and a bounded depth of nested elements. Comments, CDATA sections, declarations
// and quoted attribute values are skipped as the parser skips them, so nothing hidden in them
// counts as a closing tag. Only ASCII text is accepted (after an optional UTF-8 byte-order mark):
// the parser steps over multi-byte characters whole, which a byte-wise count cannot follow.
class XmlLimits {
public:
    // True when the text has at most maxBytes bytes, all ASCII and none zero, and no element
    // nested deeper than maxDepth (a root element alone is depth 1).
    static bool fits(const std::string& text, size_t maxBytes, int maxDepth);
};

} // namespace ZGUI
