/*
 * Appends 512-byte tar blocks to one string, and the chained calls leave the entries in call
 * order. Each entry is a header followed by its contents padded to a whole block. A header's
 * checksum depends on all its other bytes, so it is sealed last, and sealed again after a change.
 * The end blocks are added only when end() is called.
 */
#include "TarBuilder.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace goo_test {

namespace {

void putText(std::string& block, size_t at, const std::string& text, size_t width) {
    // As many bytes are replaced as are put in, so the block keeps its 512 bytes and the fields
    // after this one stay in place.
    block.replace(at, std::min(text.size(), width), text.substr(0, width));
}

void putOctal(std::string& block, size_t at, unsigned long value, size_t width) {
    char field[32];
    // One digit fewer than the width leaves the block's zero byte as terminator: size 10 in a
    // 12-byte field becomes 00000000012.
    std::snprintf(field, sizeof field, "%0*lo", int(width - 1), value);
    putText(block, at, field, width - 1);
}

} // namespace

void TarBuilder::header(const std::string& name, char type, size_t size, const std::string& prefix,
                        long time) {
    std::string block(512, '\0');
    putText(block, 0, name, 100);
    putOctal(block, 100, 0644, 8);
    putOctal(block, 124, size, 12);
    putOctal(block, 136, (unsigned long)time, 12);
    block[156] = type;
    if (!prefix.empty()) {
        // The length is given because the text contains a zero byte, and the literal is split so
        // that the digits are not read as part of the escape.
        putText(block, 257,
                std::string("ustar\0"
                            "00",
                            8),
                8);
        putText(block, 345, prefix, 155);
    }
    bytes_ += block;
    sealLastHeader();
}

void TarBuilder::sealLastHeader() {
    char* block = &bytes_[bytes_.size() - 512];
    // The checksum is defined as if its own field held eight spaces, so they must be in place
    // before summing.
    std::memset(block + 148, ' ', 8);
    unsigned long sum = 0;
    for (size_t i = 0; i < 512; ++i) {
        sum += static_cast<unsigned char>(block[i]);
    }
    char field[8];
    std::snprintf(field, sizeof field, "%06lo", sum);
    std::memcpy(block + 148, field, 7); // six digits and their terminating zero; a space stays last
}

void TarBuilder::data(const std::string& contents) {
    bytes_ += contents;
    // The outer remainder avoids a spare block: 513 bytes get 511 zeros, while 512 or none get no
    // padding.
    bytes_.append((512 - contents.size() % 512) % 512, '\0');
}

TarBuilder& TarBuilder::file(const std::string& name, const std::string& contents, long modificationTime) {
    header(name, '0', contents.size(), "", modificationTime);
    data(contents);
    return *this;
}

TarBuilder& TarBuilder::folder(const std::string& name) {
    header(name, '5', 0, "", 0);
    return *this;
}

TarBuilder& TarBuilder::ustarFile(const std::string& prefix, const std::string& name,
                                  const std::string& contents) {
    header(name, '0', contents.size(), prefix, 0);
    data(contents);
    return *this;
}

TarBuilder& TarBuilder::longNameFile(const std::string& name, const std::string& contents) {
    // The record's size counts the zero byte that ends the long name, hence the extra one.
    header("././@LongLink", 'L', name.size() + 1, "", 0);
    data(name + std::string(1, '\0'));
    header(name.substr(0, 99), '0', contents.size(), "", 0);
    data(contents);
    return *this;
}

TarBuilder& TarBuilder::rawHeader(const std::string& name, char type, const std::string& sizeField) {
    header(name, type, 0, "", 0);
    // Overwrites the size field at offset 124 of the last header, cutting or zero-filling the text
    // to exactly 12 bytes so that nothing shifts.
    bytes_.replace(bytes_.size() - 512 + 124, 12,
                   sizeField.substr(0, 12) + std::string(12 - std::min<size_t>(12, sizeField.size()), '\0'));
    sealLastHeader();
    return *this;
}

TarBuilder& TarBuilder::end() {
    bytes_.append(1024, '\0');
    return *this;
}

bool TarBuilder::writeTo(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes_.data(), std::streamsize(bytes_.size()));
    return bool(out);
}

} // namespace goo_test
