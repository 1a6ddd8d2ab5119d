// Every text number the windows under test ask for must be in english.ini, except the
// category tree's optional nodes: a language file that has no text for one of them leaves
// the node out.
#include "texts_asked.h"

namespace {
std::set<std::pair<std::string, int>> optionalTreeNodes() {
    std::set<std::pair<std::string, int>> ids;
    for (int node = 34; node <= 39; ++node) ids.emplace("OTHER", 12000 + node);
    return ids;
}
const bool registered = vesparin::test::RegisterTextsAskedCheck(optionalTreeNodes());
}  // namespace
