#pragma once

#include <map>
#include <string>

namespace ZGUI {

// The game's texts by key, read from a spreadsheet file (strings.xml in the
// data folder; its layout is described in content/README.md).
class StringTable {
public:
    // The game's table, read from the data folder on first use; deleteInstance() ends it.
    static StringTable* instance();
    static void deleteInstance();

    // Reads the table of a spreadsheet file. A missing or unreadable file is
    // logged and leaves the table empty.
    explicit StringTable(const std::string& path);

    // The text of a key with "%1%".."%5%" replaced by the five arguments: the
    // first occurrence of each, in order, stopping at the first placeholder the
    // text does not hold. Only the table's own text is searched, never an
    // inserted argument. "#####" for an unknown key.
    std::string getString(const std::string& key, const std::string& arg1 = "", const std::string& arg2 = "",
                          const std::string& arg3 = "", const std::string& arg4 = "",
                          const std::string& arg5 = "") const;

private:
    void read(const std::string& path);

    static StringTable* pinstance_;
    std::map<std::string, std::string> strings_;
};

} // namespace ZGUI
