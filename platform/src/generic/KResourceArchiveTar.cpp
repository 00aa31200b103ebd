/*
 * Reads resources out of a tar archive without unpacking it. openArchive walks the headers once
 * and keeps a name, data offset and size for each file and folder; lookups and enumeration use
 * that list, and only the bytes are fetched from the archive later. A name too long for a header
 * comes in a member of its own before the one it names, so the walk carries it over to the next
 * header. The stream and its read position are shared with the files opened from it, so every
 * reader must seek first.
 */
#include "KResourceArchiveTar.h"

#include "KResourceFileTar.h"
#include "Log.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int64_t kBlock = 512;
constexpr size_t kMaxName = 255;
constexpr size_t kMaxLongName = 254;
// One more than kMaxName, so the comparison reaches the terminator of the longest stored name and
// a longer requested name cannot match by its beginning.
constexpr size_t kCompared = 256;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A number field of a header: octal text, or (high bit set) big-endian binary. False for a
// negative or out-of-range value.
bool parseNumber(const unsigned char* field, size_t width, int64_t& value) {
    value = 0;
    if (field[0] & 0x80) {
        if (field[0] == 0xFF) {
            return false; // negative
        }
        // In the binary form the top bit is only the marker; the low seven bits of the first byte
        // are the highest digits.
        value = field[0] & 0x7F;
        for (size_t i = 1; i < width; ++i) {
            // Tested before the shift, because a value above this limit would overflow when eight
            // more bits come in.
            if (value > (INT64_MAX >> 8)) {
                return false;
            }
            value = (value << 8) | field[i];
        }
        return true;
    }
    size_t i = 0;
    while (i < width && field[i] == ' ') {
        ++i;
    }
    // The first character that is not an octal digit ends the number, so "0000644" gives 6*64 +
    // 4*8 + 4 = 420 and a blank field gives 0.
    for (; i < width && field[i] >= '0' && field[i] <= '7'; ++i) {
        if (value > (INT64_MAX >> 3)) {
            return false;
        }
        value = value * 8 + (field[i] - '0');
    }
    return true;
}

std::string textField(const unsigned char* field, size_t width) {
    const char* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, width));
}

bool allZero(const unsigned char* block) {
    return std::all_of(block, block + kBlock, [](unsigned char byte) { return byte == 0; });
}

// The header's checksum: the sum of its bytes with the checksum field read as spaces. Some
// old writers summed signed bytes; either sum is taken.
bool checksumMatches(const unsigned char* header) {
    int64_t stored = 0;
    if (!parseNumber(header + 148, 8, stored)) {
        return false;
    }
    int64_t unsignedSum = 0, signedSum = 0;
    for (int64_t i = 0; i < kBlock; ++i) {
        const bool inField = i >= 148 && i < 156;
        unsignedSum += inField ? ' ' : header[i];
        signedSum += inField ? ' ' : static_cast<signed char>(header[i]);
    }
    return stored == unsignedSum || stored == signedSum;
}

// The "path" of a pax extended header's records ("<length> <key>=<value>\n" each); empty when
// it names none or a record is malformed.
std::string paxPath(const std::string& records) {
    // A malformed record ends the scan, but a path found before it is still returned.
    std::string path;
    size_t at = 0;
    while (at < records.size()) {
        size_t space = records.find(' ', at);
        if (space == std::string::npos) {
            break;
        }
        size_t length = 0;
        for (size_t i = at; i < space; ++i) {
            // The test against the size stops a long run of digits before the multiplication can
            // overflow.
            if (records[i] < '0' || records[i] > '9' || length > records.size()) {
                return path;
            }
            length = length * 10 + size_t(records[i] - '0');
        }
        if (length <= space - at || length > records.size() - at) {
            break;
        }
        // The length counts the whole record with its digits, space and newline: for "12
        // path=a/b\n" the space is at 2, so 12 - 2 - 2 = 8 characters from index 3 give
        // "path=a/b".
        const std::string record = records.substr(space + 1, at + length - space - 2); // without "\n"
        if (record.compare(0, 5, "path=") == 0) {
            path = record.substr(5);
        }
        at += length;
    }
    return path;
}

bool sameName(const std::string& entryName, const char* name) {
    return strncasecmp(entryName.c_str(), name, kCompared) == 0;
}

} // namespace

KResourceResult KResourceArchiveTar::openArchive(const char* path, long, const char*) {
    // The old list goes first, so a failed open leaves no entries. Files opened from the previous
    // archive hold their own share of its stream and stay readable.
    file_.reset();
    entries_.clear();
    struct stat info;
    if (!path || ::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) {
        return K_RESOURCE_NOT_FOUND;
    }
    std::FILE* opened = std::fopen(path, "rb");
    if (!opened) {
        return K_RESOURCE_NOT_FOUND;
    }
    file_.reset(opened, FileCloser());
    fileSize_ = int64_t(info.st_size);

    int64_t offset = 0;
    bool previousWasZero = false;
    bool haveLongName = false;
    std::string longName;
    unsigned char header[kBlock];
    const std::string shownPath = path;
    while (offset < fileSize_) {
        // Seeks on every round, since the branches below read past the header they started from.
        if (fseeko(opened, off_t(offset), SEEK_SET) != 0 ||
            std::fread(header, 1, kBlock, opened) != size_t(kBlock)) {
            break;
        }
        // Must come before the checksum test, which a zero block fails: its sum is 256 from the
        // eight assumed spaces, against a stored 0. Two zero blocks in a row mark the end of a tar
        // archive; a single one is skipped.
        if (allZero(header)) {
            if (previousWasZero) {
                break;
            }
            previousWasZero = true;
            offset += kBlock;
            continue;
        }
        previousWasZero = false;
        int64_t size = 0;
        // Compressed or foreign data, or a damaged header: the listing ends here.
        if (!checksumMatches(header) || !parseNumber(header + 124, 12, size)) {
            eng::logLine(eng::LogPriority::Warn, "Resource",
                         "archive '" + shownPath + "' has no valid tar header at byte " +
                             std::to_string(offset) + "; " + std::to_string(entries_.size()) +
                             " entries before it are kept");
            break;
        }
        const unsigned char type = header[156];
        // A GNU long name: the stream already stands behind the header, so the read below takes
        // the member's data, which is the name of the next member. The 14 bytes compared include
        // the terminator.
        if (type == 'L' && std::memcmp(header, "././@LongLink", 14) == 0) {
            char name[kMaxLongName] = {};
            const size_t length = size_t(std::min<int64_t>(size, int64_t(kMaxLongName)));
            longName =
                std::fread(name, 1, length, opened) == length ? std::string(name, strnlen(name, length)) : "";
            haveLongName = true;
        } else if (type == 'x') {
            // A pax header: its path names the next member in full (any length, UTF-8).
            std::string records(size_t(std::clamp<int64_t>(size, 0, 65536)), '\0');
            records.resize(std::fread(&records[0], 1, records.size(), opened));
            const std::string path = paxPath(records);
            if (!path.empty()) {
                longName = path;
                haveLongName = true;
            }
        } else if (type == 'S' && header[482] != 0) {
            // An old GNU sparse member: extension blocks of its map follow the header, before its data.
            unsigned char extension[kBlock];
            int64_t next = offset + kBlock;
            while (fseeko(opened, off_t(next), SEEK_SET) == 0 &&
                   std::fread(extension, 1, kBlock, opened) == size_t(kBlock)) {
                next += kBlock;
                if (extension[504] == 0) {
                    break; // the last extension block
                }
            }
            // The common step at the end of the loop adds one header block. With the header at
            // 1024 and one extension block, next ends at 2048 and offset becomes 1536, so that
            // step starts counting the data at 2048.
            offset = next - kBlock; // the data follows the last extension block
            haveLongName = false;
            longName.clear();
        } else {
            // Links, devices and other kinds get no entry; their data is still stepped over below.
            if (type == '0' || type == '\0' || type == '5') {
                KTarEntry entry;
                entry.isDirectory = type == '5';
                entry.dataOffset = entry.isDirectory ? 0 : offset + kBlock;
                entry.size = entry.isDirectory ? 0 : size;
                parseNumber(header + 136, 12, entry.modificationTime);
                const std::string prefix = textField(header + 345, 155);
                if (haveLongName) {
                    entry.name = longName;
                } else if (std::memcmp(header + 257, "ustar", 6) == 0 && !prefix.empty()) {
                    entry.name = prefix + "/" + textField(header, 100);
                } else {
                    entry.name = textField(header, 100);
                }
                entry.name.resize(std::min(entry.name.size(), kMaxName));
                entries_.push_back(std::move(entry));
            }
            // A long name belongs to one member only and must not reach the one after it.
            haveLongName = false;
            longName.clear();
        }
        // Compared by subtraction so that a huge size cannot overflow the sum. The entry is
        // already in the list by now; loadFile refuses it if its data is incomplete.
        if (size > fileSize_ - offset) {
            break; // the data runs past the end of the file
        }
        // Data is padded to whole blocks: a size of 700 takes (700 + 511) / 512 = 2 blocks, so the
        // next header is 1536 bytes on.
        offset += kBlock + (size + kBlock - 1) / kBlock * kBlock;
    }
    return K_RESOURCE_OK;
}

const KTarEntry* KResourceArchiveTar::find(const char* name, bool filesOnly) const {
    if (!name) {
        return nullptr;
    }
    // Searched in archive order, so the earlier of two entries with the same name is found.
    for (const KTarEntry& entry : entries_) {
        if ((!filesOnly || !entry.isDirectory) && sameName(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

bool KResourceArchiveTar::enumerateFolder(const char* folder, KResourceEnumerateCallback callback,
                                          void* data) {
    // Counts as a finished enumeration, since false is kept for a callback that stopped it.
    if (!folder || !callback) {
        return true;
    }
    const size_t folderLength = std::strlen(folder);
    for (const KTarEntry& entry : entries_) {
        if (strncasecmp(entry.name.c_str(), folder, folderLength) != 0) {
            continue;
        }
        const char* rest = entry.name.c_str() + folderLength;
        while (*rest == '/') {
            ++rest;
        }
        const char* slash = std::strchr(rest, '/');
        // For folder "gfx", the entry "gfx/a.bmp" leaves "a.bmp" and "gfx/sub/" leaves "sub/",
        // both direct; "gfx/sub/b.bmp" has text after its slash and is left out. The folder's own
        // entry "gfx/" leaves nothing and is skipped.
        const bool direct = slash == nullptr || slash[1] == '\0';
        if (*rest != '\0' && direct && !callback(rest, entry.isDirectory, data)) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<KResourceFile> KResourceArchiveTar::openFile(const char* name) {
    const KTarEntry* entry = find(name, true);
    if (!entry) {
        return nullptr;
    }
    return std::make_unique<KResourceFileTar>(file_, entry->dataOffset, entry->size);
}

bool KResourceArchiveTar::statFile(const char* name, KResourceStat* stat) {
    const KTarEntry* entry = find(name, false);
    if (!entry) {
        return false;
    }
    if (stat) {
        stat->isDirectory = entry->isDirectory;
        stat->inArchive = true;
        stat->modificationTime = entry->modificationTime;
        stat->size = entry->size;
    }
    return true;
}

bool KResourceArchiveTar::loadFile(const char* name, std::vector<unsigned char>& bytes) {
    bytes.clear();
    const KTarEntry* entry = find(name, true);
    // An entry that claims more bytes than the archive holds cannot be read whole.
    if (!entry || entry->size > fileSize_ - entry->dataOffset) {
        return false;
    }
    // An entry of size 0 succeeds with no bytes, so callers must go by the result and not by the
    // length.
    bytes.resize(size_t(entry->size));
    if (fseeko(file_.get(), off_t(entry->dataOffset), SEEK_SET) != 0 ||
        std::fread(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        bytes.clear();
        return false;
    }
    return true;
}
