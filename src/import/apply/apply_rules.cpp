/*
 * Reads tree values into numbers, blank-padded text and member slots, and throws a
 * StandardApplyError naming the node when a value does not fit. Integer reads come here only when
 * PlainInteger declines the text. Whatever was stored before a throw stays stored, so restoring
 * the target is the caller's task.
 */
#include "import/apply/apply_rules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "model/conv/number_text.h"
#include "model/utf16.h"

namespace vesparin::import {

void FailNode(NodeRef node, std::string_view why) {
    throw StandardApplyError(std::string(node.tree.Name(node.index)) + " \"" + std::string(node.value()) +
                             "\": " + std::string(why));
}

namespace {
double number(NodeRef node) {
    const std::optional<double> v = ParseNumber(node.value());
    if (!v) FailNode(node, "not a number");
    return *v;
}
}  // namespace

void FailOutsideRange(NodeRef node) { FailNode(node, "outside the field's range"); }

int64_t ReadNumberAsInteger(NodeRef node, int64_t lo, int64_t hi) {
    const double v = RoundHalfEven(number(node));
    // The range applies to the rounded value: with hi 255, 255.4 reads as 255 and 255.6 fails.
    if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) FailOutsideRange(node);
    return static_cast<int64_t>(v);
}

double ReadDouble(NodeRef node) { return number(node); }

float ReadSingle(NodeRef node) {
    const double v = number(node);
    if (std::fabs(v) > std::numeric_limits<float>::max()) FailNode(node, "outside the single range");
    return static_cast<float>(v);
}

void StoreText(std::span<char16_t> field, NodeRef node) {
    const std::string_view value = node.value();
    // ASCII bytes are their own UTF-16, whatever follows them: most texts are ASCII as far as
    // the field reaches, and they need no converted copy.
    const std::size_t n = std::min(value.size(), field.size());
    std::size_t i = 0;
    while (i < n && static_cast<unsigned char>(value[i]) < 0x80) {
        field[i] = static_cast<char16_t>(value[i]);
        ++i;
    }
    // A non-ASCII byte lies within reach, so the whole value is converted and stored again from
    // slot 0. "Zoë" in a field of 5 stops the loop at 2, then gives 3 units and 2 blanks.
    if (i < n) {
        const std::u16string text = utf8ToUtf16(value);
        for (i = 0; i < field.size() && i < text.size(); ++i) field[i] = text[i];
    }
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(i), field.end(), u' ');
}

// Returns the count node's own number, which is not compared with the entries stored; slots
// without an entry keep what they held.
int64_t ApplyMemberList(NodeRef countNode, int64_t capacity, std::initializer_list<MemberSlots> members) {
    const int64_t count = ReadInteger(countNode, 0, capacity);
    struct Fill {
        const MemberSlots* member;
        TagId tag;
        std::size_t next = 0;
    };
    std::vector<Fill> fills;
    for (const MemberSlots& m : members) fills.push_back({&m, InternTag(m.tag)});
    countNode.forEachChild([&](NodeRef entry) {
        // Each tag advances its own slot, so interleaved tags fill independently: CH_Index 4,
        // Zone_Index 1, CH_Index 7 store 4, 7 and 1.
        for (Fill& f : fills) {
            if (f.tag != entry.tag()) continue;
            const MemberSlots& m = *f.member;
            const std::size_t size = m.slots16.empty() ? m.slots32.size() : m.slots16.size();
            if (f.next >= size) FailNode(entry, "more members than the list holds");
            const int64_t v = ReadInteger(entry, m.lo, m.hi);
            if (m.slots16.empty()) {
                m.slots32[f.next++] = static_cast<int32_t>(v);
            } else {
                m.slots16[f.next++] = static_cast<int16_t>(v);
            }
        }
    });
    return count;
}

}  // namespace vesparin::import
