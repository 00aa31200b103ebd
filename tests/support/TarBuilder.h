#pragma once

#include <string>

namespace goo_test {

// Builds tar archives byte by byte for the resource tests and the fuzz seeds.
class TarBuilder {
public:
    // A file entry (type '0') of the given name (up to 100 characters) and contents.
    TarBuilder& file(const std::string& name, const std::string& contents, long modificationTime = 0);
    // A folder entry (type '5').
    TarBuilder& folder(const std::string& name);
    // A ustar entry whose name is prefix + "/" + name.
    TarBuilder& ustarFile(const std::string& prefix, const std::string& name, const std::string& contents);
    // A long-name record followed by a file entry that carries only the cut name.
    TarBuilder& longNameFile(const std::string& name, const std::string& contents);
    // A header of any type flag with a raw size field (12 bytes, as given).
    TarBuilder& rawHeader(const std::string& name, char type, const std::string& sizeField);
    // The two zero blocks that end an archive.
    TarBuilder& end();

    const std::string& bytes() const { return bytes_; }
    // Writes the bytes to path; false on failure.
    bool writeTo(const std::string& path) const;

private:
    void header(const std::string& name, char type, size_t size, const std::string& prefix, long time);
    // Writes the checksum of the last header, as real tools do (the reader checks it).
    void sealLastHeader();
    void data(const std::string& contents);

    std::string bytes_;
};

} // namespace goo_test
