#pragma once

#include <vector>

// Code to glyph index lookup of the text faces: one page of 2048 slots for
// each page number (code >> 11) in use, kept in ascending order.
class KTextLookup {
public:
    // Forgets everything, then opens an empty page for each page the codes use.
    void reset(const std::vector<unsigned long>& codes);
    // Maps a code to an index; nothing when the code's page was not opened.
    void set(unsigned long code, long index);
    // The index of a code, or -1 when its page or slot is empty.
    long find(unsigned long code) const;
    // Number of pages.
    long pageCount() const { return static_cast<long>(m_pageNumbers.size()); }

private:
    long pageOf(unsigned long code) const;

    std::vector<unsigned long> m_pageNumbers;
    std::vector<std::vector<long>> m_pages; // slots hold index + 1, 0 = none
};
