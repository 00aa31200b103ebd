#pragma once

#include <string>

namespace ZGUI {

// The settings of the cross-promotion buttons: the maker's reverse-domain
// prefix of the package identifiers and the store, trailer and more-games
// links, read from the <crosspromotion> element of settings.xml in the data
// folder. Whatever is missing stays empty: an empty link opens nothing and an
// empty prefix counts no application as installed.
class CrossPromotion {
public:
    // The settings, read on first use.
    static CrossPromotion* instance();
    static void deleteInstance();

    // The package identifier that ends in the given name; empty without a prefix.
    std::string packageIdentifier(const std::string& name) const;
    // Hands the link to the platform's browser; an empty one only logs.
    static void open(const std::string& link, const char* what);

    std::string packagePrefix;
    std::string sequelStore;
    std::string sequelTrailer;
    std::string slurpaStore;
    std::string wexloPhoneStore;
    std::string wexloTabletStore;
    std::string moreGames;

private:
    CrossPromotion();
    static CrossPromotion* pinstance_;
};

} // namespace ZGUI
