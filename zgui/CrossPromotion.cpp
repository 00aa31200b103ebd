/*
 * Loads the cross-promotion settings once, in the constructor, and keeps them in a singleton made
 * on first use. A changed settings.xml is therefore seen only after deleteInstance and a new call
 * to instance. Opening a link uses none of this state: the caller passes the link in.
 */
#include "CrossPromotion.h"

#include "KMiscTools.h"
#include "Log.h"
#include "Pathnames.h"
#include "XmlDocument.h"
#include "XmlElement.h"

namespace ZGUI {

CrossPromotion* CrossPromotion::pinstance_ = nullptr;

CrossPromotion* CrossPromotion::instance() {
    if (!pinstance_) {
        pinstance_ = new CrossPromotion();
    }
    return pinstance_;
}

void CrossPromotion::deleteInstance() {
    delete pinstance_;
    pinstance_ = nullptr;
}

CrossPromotion::CrossPromotion() {
    XmlDocument document;
    document.loadFile(Pathnames::instance()->getDataFolder() + "settings.xml");
    XmlElement root = document.getRoot();
    XmlElement element = root.iterateChildren("crosspromotion");
    if (!element.isValid()) {
        return;
    }
    element.queryStringAttribute("packageprefix", packagePrefix);
    element.queryStringAttribute("sequelstore", sequelStore);
    element.queryStringAttribute("sequeltrailer", sequelTrailer);
    element.queryStringAttribute("slurpastore", slurpaStore);
    element.queryStringAttribute("wexlophonestore", wexloPhoneStore);
    element.queryStringAttribute("wexlotabletstore", wexloTabletStore);
    element.queryStringAttribute("moregames", moreGames);
}

std::string CrossPromotion::packageIdentifier(const std::string& name) const {
    // A prefix of "org.demo" and the name "puzzle" give "org.demo.puzzle". Without a prefix the
    // result is empty rather than ".puzzle", so callers can test for it.
    return packagePrefix.empty() ? std::string() : packagePrefix + "." + name;
}

// The second argument serves only the log line, to tell which link was empty.
void CrossPromotion::open(const std::string& link, const char* what) {
    if (link.empty()) {
        eng::logLine(eng::LogPriority::Info, "CrossPromotion", std::string("no link is set for ") + what);
        return;
    }
    KMiscTools::launchURL(link, true);
}

} // namespace ZGUI
