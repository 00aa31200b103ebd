#include "StringTable.h"

#include "Log.h"
#include "Pathnames.h"
#include "XmlDocument.h"

#include <tinyxml.h>

#include <vector>

namespace ZGUI {

namespace {

const char* const kTag = "StringTable";
const char* const kMissing = "#####";
constexpr int kKeyColumn = 1;
constexpr int kTextColumn = 2;
constexpr int kPlaceholders = 5;

// The element name without its namespace prefix ("ss:Row" is a "Row").
std::string localName(const XmlElement& element) {
    std::string name = element.getName();
    size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The next child element with that local name; invalid at the end.
XmlElement nextChild(XmlElement& parent, const std::string& name) {
    for (XmlElement child = parent.iterateChildren(); child.isValid(); child = parent.iterateChildren()) {
        if (localName(child) == name) {
            return child;
        }
    }
    return XmlElement();
}

// All the text under a node: a cell's data may hold formatting elements
// around parts of its text.
void appendText(const TiXmlNode* node, std::string& text) {
    for (const TiXmlNode* child = node->FirstChild(); child; child = child->NextSibling()) {
        if (const TiXmlText* part = child->ToText()) {
            text += part->ValueStr();
        } else {
            appendText(child, text);
        }
    }
}

// The texts of a row's key and text columns. Cells count from 1; a cell with
// an index attribute jumps to that column, as spreadsheets save rows with gaps.
void readRow(XmlElement& row, std::string& key, std::string& text) {
    int column = 0;
    for (XmlElement cell = nextChild(row, "Cell"); cell.isValid(); cell = nextChild(row, "Cell")) {
        int index = column + 1;
        cell.queryIntAttribute("ss:Index", index);
        column = index;
        XmlElement data = nextChild(cell, "Data");
        if (!data.isValid()) {
            continue;
        }
        if (column == kKeyColumn) {
            appendText(data.getElement(), key);
        } else if (column == kTextColumn) {
            appendText(data.getElement(), text);
        }
    }
}

} // namespace

StringTable* StringTable::pinstance_ = nullptr;

StringTable* StringTable::instance() {
    if (!pinstance_) {
        pinstance_ = new StringTable(Pathnames::instance()->getDataFolder() + "strings.xml");
    }
    return pinstance_;
}

void StringTable::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

StringTable::StringTable(const std::string& path) {
    read(path);
}

void StringTable::read(const std::string& path) {
    XmlDocument document;
    document.loadFile(path);
    XmlElement workbook = document.getRoot();
    if (!document.isLoadOkay() || localName(workbook) != "Workbook") {
        eng::logLine(eng::LogPriority::Warn, kTag, "no spreadsheet in " + path + ": every text is missing");
        return;
    }
    XmlElement worksheet = nextChild(workbook, "Worksheet");
    XmlElement table = worksheet.isValid() ? nextChild(worksheet, "Table") : XmlElement();
    // The first row holds the column headings.
    nextChild(table, "Row");
    for (XmlElement row = nextChild(table, "Row"); row.isValid(); row = nextChild(table, "Row")) {
        std::string key, text;
        readRow(row, key, text);
        if (key.empty()) {
            continue;
        }
        if (!strings_.emplace(key, text).second) {
            eng::logLine(eng::LogPriority::Warn, kTag, "key \"" + key + "\" given twice in " + path);
            strings_[key] = text;
        }
    }
}

std::string StringTable::getString(const std::string& key, const std::string& arg1, const std::string& arg2,
                                   const std::string& arg3, const std::string& arg4,
                                   const std::string& arg5) const {
    auto found = strings_.find(key);
    if (found == strings_.end()) {
        return kMissing;
    }
    // The text as pieces, each either the table's (searched for placeholders)
    // or an inserted argument (never searched).
    struct Piece {
        std::string text;
        bool fromTable;
    };
    std::vector<Piece> pieces{{found->second, true}};
    const std::string* args[kPlaceholders] = {&arg1, &arg2, &arg3, &arg4, &arg5};
    for (int i = 0; i < kPlaceholders; ++i) {
        const std::string mark = "%" + std::to_string(i + 1) + "%";
        bool replaced = false;
        for (size_t p = 0; p < pieces.size() && !replaced; ++p) {
            size_t at = pieces[p].fromTable ? pieces[p].text.find(mark) : std::string::npos;
            if (at != std::string::npos) {
                Piece after{pieces[p].text.substr(at + mark.size()), true};
                pieces[p].text.resize(at);
                pieces.insert(pieces.begin() + long(p) + 1, {Piece{*args[i], false}, after});
                replaced = true;
            }
        }
        if (!replaced) {
            break;
        }
    }
    std::string result;
    for (const Piece& piece : pieces) {
        result += piece.text;
    }
    return result;
}

} // namespace ZGUI
