/*
 * Wraps one KTrueText face and adds kerning, colour and the clipping of whole texts. A face that
 * fails to load is dropped, and the methods that need it test the pointer, so the object stays
 * usable. Each draw works out the text's left edge for the clip test, then leaves the placing to
 * the face.
 */
#include "Font.h"

#include "KTrueText.h"
#include "Log.h"

namespace ZGUI {

namespace {

// Texts come from XML files and the string table: UTF-8.
constexpr long kUtf8Encoding = 1;

} // namespace

Font::Font(const std::string& path, long points) : face_(std::make_unique<KTrueText>(nullptr)) {
    if (!face_->loadFontFile(path.c_str())) {
        eng::logLine(eng::LogPriority::Error, "Font",
                     "cannot read the font " + path + ": its texts are not drawn");
        // An empty face_ is how the other methods recognise a failed load.
        face_.reset();
        return;
    }
    face_->setHeightPt(points);
    setColour(0, 0, 0, 1);
}

// The header only declares KTrueText, and unique_ptr needs the complete type to delete it, so the
// destructor is defined here.
Font::~Font() = default;

int Font::getStringWidth(const std::string& text) {
    return face_ ? int(face_->getStringWidth(text.c_str(), kerning_, 1, kUtf8Encoding)) : 1;
}

int Font::getHeightPix() {
    return face_ ? int(face_->getHeightPix()) : 1;
}

// The far edges are inclusive: with a clip of 0..100 across, a text 30 wide is kept at left 70 and
// dropped at 71. The text is measured only while clipping is on.
bool Font::clippedAway(const std::string& text, int left, int top) {
    return clip_ && (left < clipX1_ || top < clipY1_ || left + getStringWidth(text) > clipX2_ ||
                     top + getHeightPix() > clipY2_);
}

void Font::drawStringFromLeft(const std::string& text, int x, int y) {
    if (face_ && !clippedAway(text, x, y)) {
        face_->drawStringFromLeft(text.c_str(), x, y, kerning_, kUtf8Encoding);
    }
}

// The face's own right and centred draws read the face's default encoding, which is UTF-8.
void Font::drawStringFromRight(const std::string& text, int x, int y) {
    if (face_ && !clippedAway(text, x - getStringWidth(text), y)) {
        face_->drawStringFromRight(text.c_str(), x, y, kerning_);
    }
}

void Font::drawStringCentered(const std::string& text, int x1, int x2, int y) {
    // Between 0 and 100 a text 40 wide starts at 30. One 120 wide starts at -10, so a clip
    // rectangle beginning at 0 drops it.
    if (face_ && !clippedAway(text, x1 + (x2 - x1 - getStringWidth(text)) / 2, y)) {
        face_->drawStringCentered(text.c_str(), x1, x2, y, kerning_);
    }
}

void Font::setColour(double r, double g, double b, double a) {
    if (face_) {
        face_->setColor(float(r), float(g), float(b), float(a));
    }
}

void Font::setClip(bool on, int x1, int y1, int x2, int y2) {
    clip_ = on;
    clipX1_ = x1;
    clipY1_ = y1;
    clipX2_ = x2;
    clipY2_ = y2;
}

void Font::addToYOffset(unsigned long code, int pixels) {
    if (face_) {
        face_->addToYOffset(code, pixels);
    }
}

} // namespace ZGUI
