/*
 * Checks the test made on a text before it is parsed: it must not exceed a size in bytes nor nest
 * elements deeper than a limit. The nesting is counted from the raw text, so the cases aim at
 * places where tags are not what they seem, such as comments, CDATA and quoted values.
 */
#include "XmlLimits.h"

#include <gtest/gtest.h>

using ZGUI::XmlLimits;

namespace {

TEST(XmlLimits, CountsTheNestingTheParserSees) {
    struct Case {
        const char* name;
        const char* text;
        int maxDepth;
        bool fits;
    };
    // An empty element still takes a level while it is open: in "<a><b><c/></b></a>" c is the
    // third, one over the limit of 2. Two cases are refused at a limit of 4 although they look
    // shallow: a declaration inside an element and a byte over 127.
    const Case cases[] = {
        {"at the limit", "<a><b></b></a>", 2, true},
        {"an empty element one too deep", "<a><b><c/></b></a>", 2, false},
        {"one too deep", "<a><b><c></c></b></a>", 2, false},
        {"siblings do not add up", "<a><b/><b></b><b x='1'/></a>", 2, true},
        {"closing tags in a comment", "<a><!-- </a></a> --><b><c></c></b></a>", 2, false},
        {"closing tags in CDATA", "<a><![CDATA[</a></a>]]><b><c></c></b></a>", 2, false},
        {"an empty-tag mark in a quoted value", "<a x=\"/>\"><b></b></a>", 1, false},
        {"a closing tag in a quoted value", "<a x = '</a>'><b></b></a>", 1, false},
        {"a declaration inside an element", "<a><?xml version='1.0'?></a>", 4, false},
        {"a declaration and a document type first", "<?xml version=\"1.0\"?><!DOCTYPE a><a/>", 1, true},
        {"an unfinished tag counts", "<a><b", 1, false},
        // A multi-byte character can swallow the "<" of a closing tag the parser then never sees.
        {"a byte over 127", "<a><b>\xf4</b></a>", 4, false},
        {"a byte-order mark first", "\xef\xbb\xbf<a/>", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 1000 bytes is more than any of these texts has, so the depth alone decides.
        EXPECT_EQ(XmlLimits::fits(c.text, 1000, c.maxDepth), c.fits);
    }
}

TEST(XmlLimits, RefusesTextOverTheSize) {
    const std::string text = "<splashes/>";
    // The size limit is inclusive: these 11 bytes fit in 11 but not in 10.
    EXPECT_TRUE(XmlLimits::fits(text, text.size(), 4));
    EXPECT_FALSE(XmlLimits::fits(text, text.size() - 1, 4));
}

} // namespace
