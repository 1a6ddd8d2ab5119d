#pragma once
// Hand-built Standard trees for the tests: sections, items and leaves in the order given.
#include <cstdint>
#include <string>
#include <string_view>

#include "import/standard/standard_tree.h"

namespace vesparin::import::testing {

class TreeBuilder {
public:
    explicit TreeBuilder(StandardTree& tree) : tree_(tree) { tree_.Init(); }
    int32_t section(std::string_view name, std::string_view value = "") {
        return tree_.AddStandardNode(name, value, "", 0);
    }
    int32_t add(int32_t parent, std::string_view name, std::string_view value) {
        return tree_.AddStandardNode(name, value, "Child", parent);
    }
    // An item with one field: section > item(index) > field.
    int32_t item(int32_t section, std::string_view tag, int index, std::string_view field, std::string_view value) {
        const int32_t i = add(section, tag, std::to_string(index));
        add(i, field, value);
        return i;
    }

private:
    StandardTree& tree_;
};

}  // namespace vesparin::import::testing
