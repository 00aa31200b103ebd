/*
 * Keeps pairs of player identifier and profile name in memory and mirrors them to a binary file of
 * length-prefixed fields. The constructor loads the file through takeField; addPlayerID picks an
 * unused name, adds the pair and writes the whole file again through putField. The vector keeps
 * the file order and the two hash containers answer lookups; add() fills all three, so they stay
 * in step.
 */
#include "GameCenterProfileMapper.h"

#include "FileSystem.h"
#include "Log.h"
#include "Pathnames.h"
#include "SafeFileWriter.h"

#include <cstdint>

namespace {

const char* const kTag = "GameCenterProfileMapper";
const char* const kFileName = "gctoprof.bin";
// A map of a few players is a few hundred bytes: anything this large is not ours.
const size_t kMaxFileBytes = 1024 * 1024;

// Appends one field as takeField reads it: two length bytes, low first, then the bytes.
void putField(std::string& out, const std::string& field) {
    // A 300-byte field gets the length bytes 0x2c and 0x01. Two bytes reach 65535, well above
    // kMaxIdBytes and kMaxNameBytes.
    out += char(field.size() & 0xff);
    out += char((field.size() >> 8) & 0xff);
    out += field;
}

// Reads one length-prefixed field at `at` of at most `longest` bytes (and at least one); false
// when it is cut short or its length is out of range.
bool takeField(const std::vector<uint8_t>& bytes, size_t& at, size_t longest, std::string& field) {
    // `at` never passes the end, so this unsigned subtraction cannot wrap.
    if (bytes.size() - at < 2) {
        return false;
    }
    const size_t length = size_t(bytes[at]) | (size_t(bytes[at + 1]) << 8);
    at += 2;
    if (length == 0 || length > longest || bytes.size() - at < length) {
        return false;
    }
    field.assign(bytes.begin() + long(at), bytes.begin() + long(at + length));
    at += length;
    return true;
}

} // namespace

GameCenterProfileMapper* GameCenterProfileMapper::pinstance_ = nullptr;

GameCenterProfileMapper* GameCenterProfileMapper::instance() {
    if (!pinstance_) {
        pinstance_ = new GameCenterProfileMapper();
    }
    return pinstance_;
}

void GameCenterProfileMapper::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

GameCenterProfileMapper::GameCenterProfileMapper()
    : path_(ZGUI::Pathnames::instance()->getPreferences() + kFileName) {
    readFile();
}

void GameCenterProfileMapper::readFile() {
    eng::FileSystem files;
    const int64_t size = files.fileSize(path_);
    // A negative size leaves the map empty, with no warning and no broken mark.
    if (size < 0) {
        return;
    }
    std::vector<uint8_t> bytes;
    if (size_t(size) > kMaxFileBytes || !files.readFile(path_, bytes)) {
        eng::logLine(eng::LogPriority::Warn, kTag,
                     std::string(kFileName) + " cannot be read; it is kept aside");
        ZGUI::SafeFileWriter::setBroken(path_, true);
        return;
    }
    size_t at = 0;
    while (at < bytes.size()) {
        std::string id;
        std::string name;
        // Both fields are read before anything is added, so a record cut off inside its name adds
        // nothing.
        if (!takeField(bytes, at, kMaxIdBytes, id) || !takeField(bytes, at, kMaxNameBytes, name)) {
            eng::logLine(eng::LogPriority::Warn, kTag,
                         std::string(kFileName) + " is broken after " + std::to_string(players_.size()) +
                             " records; it is kept aside");
            ZGUI::SafeFileWriter::setBroken(path_, true);
            return;
        }
        // The first record of an identifier wins; a later duplicate is dropped and is gone from
        // the file after the next write.
        if (nameById_.count(id) == 0) {
            add(id, name);
        }
    }
}

bool GameCenterProfileMapper::writeFile() const {
    std::string bytes;
    for (const auto& player : players_) {
        putField(bytes, player.first);
        putField(bytes, player.second);
    }
    return ZGUI::SafeFileWriter::write(path_, bytes);
}

void GameCenterProfileMapper::add(const std::string& playerID, const std::string& name) {
    players_.emplace_back(playerID, name);
    nameById_.emplace(playerID, name);
    names_.insert(name);
}

std::string GameCenterProfileMapper::convertPlayerIDtoProfileName(const std::string& playerID) const {
    auto found = nameById_.find(playerID);
    return found == nameById_.end() ? std::string() : found->second;
}

std::string GameCenterProfileMapper::freeNameFor(const std::string& playerID) const {
    std::string base;
    for (char c : playerID) {
        // Bytes outside printable ASCII are dropped, so a multi-byte UTF-8 character disappears
        // whole.
        if (c >= ' ' && c <= '~' && base.size() < kMaxNameBytes) {
            base += c;
        }
    }
    if (base.empty()) {
        base = "Player";
    }
    std::string name = base;
    // Numbering starts at 2, and the base is shortened to make room: a taken 32-byte name becomes
    // its first 30 bytes plus " 2".
    for (int number = 2; names_.count(name) != 0; ++number) {
        const std::string suffix = " " + std::to_string(number);
        name = base.substr(0, kMaxNameBytes - suffix.size()) + suffix;
    }
    return name;
}

void GameCenterProfileMapper::addPlayerID(const std::string& playerID) {
    // The length limit matches the one readFile applies; a longer identifier in the file would end
    // the next load at that record.
    if (playerID.empty() || playerID.size() > kMaxIdBytes || nameById_.count(playerID) != 0) {
        return;
    }
    add(playerID, freeNameFor(playerID));
    writeFile();
}
