/*
 * Checks how XML elements are read, iterated and built. An element either owns a node that is not
 * yet in a tree or is a view of a node inside one: putting an owned node into a tree moves it and
 * leaves the element invalid, while a view is copied. Queries return 0 when they succeed and 1
 * when they fail, and a failed one leaves the caller's preset value alone. The iteration position
 * is kept between calls on the same element, whether or not a name is given.
 */
#include "XmlElement.h"
#include "XmlDocument.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A document parsed from text, with its root.
struct Parsed {
    explicit Parsed(const std::string& text) {
        document.loadString(text);
        root = document.getRoot();
    }
    // Declared before root so that it is destroyed after it, because root is a view into this
    // document's tree.
    ZGUI::XmlDocument document;
    ZGUI::XmlElement root;
};

TEST(XmlElement, BoolQueryTakesOnlyTrueAndFalse) {
    Parsed p(R"(<r a="true" b="false" c="True" d="1" e="yes" f=""/>)");
    struct Case {
        const char* name;
        int result;
        // What the variable holds after the query when it was false, or true, beforehand. Two
        // different starting values tell "set to false" from "left untouched".
        bool fromFalse, fromTrue;
    };
    // A result of 0 means that the attribute exists, not that its text was understood: d="1"
    // returns 0 yet leaves both false and true as they were. Case matters too, so "True" is not
    // taken.
    const Case cases[] = {{"a", 0, true, true},       {"b", 0, false, false}, {"c", 0, false, true},
                          {"d", 0, false, true},      {"e", 0, false, true},  {"f", 0, false, true},
                          {"missing", 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool value = false;
        EXPECT_EQ(p.root.queryBoolAttribute(c.name, value), c.result);
        EXPECT_EQ(value, c.fromFalse);
        value = true;
        EXPECT_EQ(p.root.queryBoolAttribute(c.name, value), c.result);
        EXPECT_EQ(value, c.fromTrue);
    }
}

TEST(XmlElement, NumberQueriesReadTheLeadingNumberOrLeaveThePreset) {
    Parsed p(R"(<r n="12abc" bad="abc" big="99999999999" neg=" -7" d="2.5e1px" f="0.25" empty=""/>)");
    struct Case {
        const char* name;
        int intResult;
        int intValue;
        int doubleResult;
        double doubleValue;
    };
    // The same text can suit one type and not the other. 99999999999 is too big for an int, so
    // that query fails, but it is fine as a double. "2.5e1px" gives 2 as an int, which stops at
    // the point, and 25 as a double, which takes the exponent.
    const Case cases[] = {{"n", 0, 12, 0, 12},      {"bad", 1, -1, 1, -1}, {"big", 1, -1, 0, 99999999999.0},
                          {"neg", 0, -7, 0, -7},    {"d", 0, 2, 0, 25},    {"empty", 1, -1, 1, -1},
                          {"missing", 1, -1, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int i = -1;
        EXPECT_EQ(p.root.queryIntAttribute(c.name, i), c.intResult);
        EXPECT_EQ(i, c.intValue);
        double d = -1;
        EXPECT_EQ(p.root.queryDoubleAttribute(c.name, d), c.doubleResult);
        EXPECT_EQ(d, c.doubleValue);
    }
    float f = -1;
    EXPECT_EQ(p.root.queryFloatAttribute("f", f), 0);
    EXPECT_EQ(f, 0.25f);
    EXPECT_EQ(p.root.queryFloatAttribute("bad", f), 1);
    // Still the value read from "f" above: the failed query did not touch it.
    EXPECT_EQ(f, 0.25f);
    std::string s = "preset";
    EXPECT_EQ(p.root.queryStringAttribute("missing", s), 1);
    EXPECT_EQ(s, "preset");
    // An empty text is a valid string and replaces the preset, whereas the number queries count an
    // empty attribute as a failure.
    EXPECT_EQ(p.root.queryStringAttribute("empty", s), 0);
    EXPECT_EQ(s, "");
}

TEST(XmlElement, IterationSkipsTextEndsOnceAndStartsAgain) {
    Parsed p("<r><a i=\"1\"/>some text<b i=\"2\"/><a i=\"3\"/></r>");
    // The parent is passed by reference because its iteration position must move on from call to
    // call. 0 stands for the end, which works because the test numbers its children from 1.
    auto next = [](ZGUI::XmlElement& parent, const char* name) {
        ZGUI::XmlElement child = name ? parent.iterateChildren(name) : parent.iterateChildren();
        int i = 0;
        return child.isValid() && child.queryIntAttribute("i", i) == 0 ? i : 0;
    };
    // After the third child comes one invalid element, and the call after that begins again at the
    // first. The text between the children takes no turn.
    const int all[] = {1, 2, 3, 0, 1, 2};
    for (int expected : all) {
        EXPECT_EQ(next(p.root, nullptr), expected);
    }
    // The six calls above stop at the second child; without the reset the named iteration would go
    // on from there and give 3 first.
    p.root.resetIterateChildren();
    const int named[] = {1, 3, 0, 1};
    for (int expected : named) {
        EXPECT_EQ(next(p.root, "a"), expected);
    }
    // The named calls stopped at the first child, so asking for "b" goes on from there and finds
    // the second.
    ZGUI::XmlElement leaf = p.root.iterateChildren("b");
    EXPECT_FALSE(leaf.iterateChildren().isValid());
    EXPECT_FALSE(ZGUI::XmlElement().iterateChildren().isValid());
}

TEST(XmlElement, ForEachChildGoesOnFromTheIterationAndEndsIt) {
    Parsed p("<r><a i=\"1\"/><b i=\"2\"/><a i=\"3\"/><a i=\"4\"/></r>");
    // Uses up the first "a", so that the loop below sees just 3 and 4.
    p.root.iterateChildren("a");
    std::vector<int> seen;
    p.root.forEachChild("a", [&](ZGUI::XmlElement& child) {
        int i = 0;
        child.queryIntAttribute("i", i);
        seen.push_back(i);
    });
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
    // The loop ran to its end, so the next call starts over at the first child.
    EXPECT_EQ(p.root.iterateChildren().getName(), "a");
    ZGUI::XmlElement().forEachChild("a", [](ZGUI::XmlElement&) { ADD_FAILURE(); });
}

TEST(XmlElement, FirstChildLeavesTheIterationWhereItIs) {
    Parsed p("<r><a i=\"1\"/><b i=\"2\"/><a i=\"3\"/></r>");
    EXPECT_EQ(p.root.iterateChildren().getName(), "a");
    int i = 0;
    // The search begins at the first child even though the iteration already stands on it; going
    // on from the iteration would have given 3.
    EXPECT_EQ(p.root.firstChild("a").queryIntAttribute("i", i), 0);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(p.root.iterateChildren().getName(), "b");
    EXPECT_FALSE(p.root.firstChild("c").isValid());
    EXPECT_FALSE(ZGUI::XmlElement().firstChild("a").isValid());
}

TEST(XmlElement, SettersWriteTheSystemsTexts) {
    ZGUI::XmlDocument document;
    ZGUI::XmlElement root("options");
    root.setDoubleAttribute("volume", 0.5);
    root.setFloatAttribute("tilt", 0.25f);
    root.setBoolAttribute("sound", true);
    root.setBoolAttribute("music", false);
    root.setAttribute("runs", -3);
    root.setAttribute("name", std::string("a<b & \"c\""));
    root.setAttribute("gone", 1);
    root.removeAttribute("gone");
    document.setRoot(root);
    // The document has taken the node over, so root no longer refers to anything and the values
    // are read back through a new view below.
    EXPECT_FALSE(root.isValid());
    // Attributes come out in the order they were set, and numbers with a fraction get six
    // decimals. A value that contains a double quote is put between single quotes.
    EXPECT_EQ(document.toString(),
              "<options volume=\"0.500000\" tilt=\"0.250000\" sound=\"true\" music=\"false\" "
              "runs=\"-3\" name='a&lt;b &amp; &quot;c&quot;' />\n");

    std::string name;
    ZGUI::XmlElement read = document.getRoot("options");
    EXPECT_EQ(read.queryStringAttribute("name", name), 0);
    EXPECT_EQ(name, "a<b & \"c\"");
}

TEST(XmlElement, ContentAndClear) {
    Parsed p("<r k=\"1\"><t>hello</t><e/></r>");
    EXPECT_EQ(p.root.iterateChildren("t").getContent(), "hello");
    EXPECT_EQ(p.root.iterateChildren("e").getContent(), "");
    // Drops the attributes and children but keeps the name, as the "<r>new</r>" at the end shows.
    p.root.clear();
    int k = 0;
    EXPECT_EQ(p.root.queryIntAttribute("k", k), 1);
    EXPECT_FALSE(p.root.iterateChildren().isValid());
    p.root.setContent("new");
    EXPECT_EQ(p.root.getContent(), "new");
    EXPECT_EQ(p.document.toString(), "<r>new</r>\n");
}

TEST(XmlElement, OwnershipMovesIntoTreesAndViewsAreCopied) {
    ZGUI::XmlElement root("root");
    ZGUI::XmlElement child("child");
    child.setAttribute("n", 1);
    ZGUI::XmlElement copy = child; // an owned copy: independent of child
    copy.setAttribute("n", 2);
    root.insertEndChild(child);
    EXPECT_FALSE(child.isValid());
    root.insertEndChild(copy);
    EXPECT_FALSE(copy.isValid());

    // A view already in the tree is copied, so the tree keeps both.
    ZGUI::XmlElement view = root.iterateChildren();
    root.insertEndChild(view);
    EXPECT_TRUE(view.isValid());
    // The root put into its own child is copied too, instead of making a loop.
    view.insertEndChild(root);
    EXPECT_TRUE(root.isValid());

    ZGUI::XmlDocument document;
    document.setRoot(root);
    // The view is the first child, so the copy of root ends up in there. It was taken before it
    // was inserted, so the inner root holds the three children without a further root inside its
    // first one.
    EXPECT_EQ(document.toString(), "<root>\n"
                                   "    <child n=\"1\">\n"
                                   "        <root>\n"
                                   "            <child n=\"1\" />\n"
                                   "            <child n=\"2\" />\n"
                                   "            <child n=\"1\" />\n"
                                   "        </root>\n"
                                   "    </child>\n"
                                   "    <child n=\"2\" />\n"
                                   "    <child n=\"1\" />\n"
                                   "</root>\n");

    // Setting a document's own root again must not lose it.
    ZGUI::XmlElement current = document.getRoot();
    // The element is a view of the very node being replaced, so the new root must be secured
    // before the old one is deleted.
    document.setRoot(current);
    EXPECT_EQ(document.getRoot().getName(), "root");
}

} // namespace
