#include "import/standard/standard_tags.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "import/standard/standard_tree.h"

namespace vesparin::import {

namespace {
struct TagPool {
    std::deque<std::string> names;  // a deque keeps the strings (and the map's keys) in place
    std::unordered_map<std::string_view, TagId> numbers;
    std::size_t bytes = 0;
};
TagPool& pool() {
    static TagPool p;
    return p;
}
}  // namespace

TagId InternTag(std::string_view tag) {
    TagPool& p = pool();
    if (auto it = p.numbers.find(tag); it != p.numbers.end()) return it->second;
    if (p.names.size() >= kNoTag) throw StandardTreeError("too many distinct tags");
    const auto id = static_cast<TagId>(p.names.size());
    const std::string& stored = p.names.emplace_back(tag);
    p.numbers.emplace(stored, id);
    p.bytes += stored.size() + sizeof(std::string) + 32;
    return id;
}

TagId FindTag(std::string_view tag) {
    const TagPool& p = pool();
    auto it = p.numbers.find(tag);
    return it == p.numbers.end() ? kNoTag : it->second;
}

std::string_view TagName(TagId tag) { return pool().names.at(tag); }
std::size_t TagCount() { return pool().names.size(); }
std::size_t TagPoolBytes() { return pool().bytes; }

}  // namespace vesparin::import
