#pragma once
// What the per-code-page look-up tables share: which code pages hold every character in one
// byte, and one table a code page, built the first time it is asked for.
#include <map>
#include <memory>

#include "platform/code_page.h"

namespace vesparin::platform {

inline bool IsSingleByteCodePage(int codePage) {
    return codePage == kCodePageCentralEurope || codePage == kCodePageCyrillic || codePage == kCodePageWestern ||
           (codePage >= kCodePageLatin1 && codePage <= kCodePageLatin1 + 8);
}

// The table build gives for codePage (nullptr where it gives none), built once a thread as
// the converters are.
template <class Table>
const Table* CachedTable(int codePage, std::unique_ptr<Table> (*build)(int)) {
    thread_local std::map<int, std::unique_ptr<Table>> tables;
    auto it = tables.find(codePage);
    if (it == tables.end()) it = tables.emplace(codePage, build(codePage)).first;
    return it->second.get();
}

}  // namespace vesparin::platform
