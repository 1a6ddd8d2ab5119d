#include "import/standard/standard_tags.h"

#include <array>
#include <cstdint>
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

TagId addTag(TagPool& p, std::string_view tag) {
    if (p.names.size() >= kNoTag) throw StandardTreeError("too many distinct tags");
    const auto id = static_cast<TagId>(p.names.size());
    const std::string& stored = p.names.emplace_back(tag);
    p.numbers.emplace(stored, id);
    p.bytes += stored.size() + sizeof(std::string) + 32;
    return id;
}

// Converters pass the same few literal tags millions of times, so a small table keyed by the
// text's address answers most lookups without hashing the text. A hit is confirmed by the
// text itself, since a temporary may reuse an address with other contents.
struct RecentTag {
    const char* data = nullptr;
    std::string_view name;  // the pooled text
    TagId id = kNoTag;
};
constexpr std::size_t kRecentTags = 512;
RecentTag& recentSlot(std::string_view tag) {
    static std::array<RecentTag, kRecentTags> recent;
    const auto key = reinterpret_cast<std::uintptr_t>(tag.data()) ^ (tag.size() << 7);
    return recent[(key ^ (key >> 9)) % kRecentTags];
}
}  // namespace

TagId InternTag(std::string_view tag) {
    TagPool& p = pool();
    RecentTag& recent = recentSlot(tag);
    if (recent.id != kNoTag && recent.data == tag.data() && recent.name == tag) return recent.id;
    const auto it = p.numbers.find(tag);
    const TagId id = it != p.numbers.end() ? it->second : addTag(p, tag);
    recent = {tag.data(), p.names[id], id};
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
