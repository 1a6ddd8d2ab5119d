#pragma once
// A grid text source for tests: entries marked used show "<list>:<entry>:<column>"; with a
// delegate set (after the window was built over this source) the delegate answers instead.
#include <set>
#include <string>
#include <utility>

#include "ui/main/grid_text_source.h"

namespace vesparin::test {

class FakeGridTexts final : public ui::GridTextSource {
public:
    std::string headerText(int listType, int column) const override {
        if (delegate) return delegate->headerText(listType, column);
        return language + "H" + std::to_string(listType) + "." + std::to_string(column);
    }
    std::string rowLabel(int listType, int row, int page) const override {
        if (delegate) return delegate->rowLabel(listType, row, page);
        return 'L' + std::to_string(page * 20000 + row);
    }
    void rowTexts(int listType, int entry, std::vector<std::string>& cells) const override {
        ++rowReads;
        if (delegate) return delegate->rowTexts(listType, entry, cells);
        if (!entryUsed(listType, entry)) return;
        for (int c = 1; c <= 3; ++c)
            cells.push_back(std::to_string(listType) + ":" + std::to_string(entry) + ":" + std::to_string(c));
    }
    bool entryUsed(int listType, int entry) const override {
        return delegate ? delegate->entryUsed(listType, entry) : used.count({listType, entry}) > 0;
    }

    std::set<std::pair<int, int>> used;
    std::string language;  // prefixes the headers, so a language change shows
    mutable int rowReads = 0;
    const ui::GridTextSource* delegate = nullptr;
};

}  // namespace vesparin::test
