/*
 * Finds a glyph index in two steps: a binary search over the pages in use, then a direct slot
 * read.
 */
#include "KTextLookup.h"

#include <algorithm>

namespace {
const unsigned long kPageShift = 11;
const unsigned long kSlotMask = 0x7FF;
} // namespace

void KTextLookup::reset(const std::vector<unsigned long>& codes) {
    m_pageNumbers.clear();
    for (unsigned long code : codes) {
        m_pageNumbers.push_back(code >> kPageShift);
    }
    // pageOf() searches by halving, so the numbers must be ascending and unique; a number's
    // position is also its index in m_pages.
    std::sort(m_pageNumbers.begin(), m_pageNumbers.end());
    m_pageNumbers.erase(std::unique(m_pageNumbers.begin(), m_pageNumbers.end()), m_pageNumbers.end());
    m_pages.assign(m_pageNumbers.size(), std::vector<long>(kSlotMask + 1, 0));
}

long KTextLookup::pageOf(unsigned long code) const {
    auto at = std::lower_bound(m_pageNumbers.begin(), m_pageNumbers.end(), code >> kPageShift);
    if (at == m_pageNumbers.end() || *at != (code >> kPageShift)) {
        return -1;
    }
    return static_cast<long>(at - m_pageNumbers.begin());
}

void KTextLookup::set(unsigned long code, long index) {
    const long page = pageOf(code);
    if (page >= 0) {
        m_pages[page][code & kSlotMask] = index + 1;
    }
}

long KTextLookup::find(unsigned long code) const {
    const long page = pageOf(code);
    // Code 0x20AC has page number 4 and slot 0xAC; an empty slot holds 0 and so gives -1.
    return page >= 0 ? m_pages[page][code & kSlotMask] - 1 : -1;
}
