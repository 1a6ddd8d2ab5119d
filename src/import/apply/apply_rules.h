#pragma once
// The engine of the Standard applier: a value read as its field's kind, and tables from tag
// to setter. A table interns its tags once, so finding the rule of a node is an index into a
// vector by the node's tag number. Every failure throws StandardApplyError; the applier
// catches it and leaves the target as it was.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "import/standard/standard_tree.h"
#include "model/fixed_text.h"

namespace vesparin::import {

class StandardApplyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One node of the tree being applied.
struct NodeRef {
    const StandardTree& tree;
    int32_t index;

    TagId tag() const { return tree.Tag(index); }
    std::string_view value() const { return tree.Value(index); }
    template <class F>
    void forEachChild(F&& f) const {
        for (int32_t c = tree.FirstChild(index); c >= 0; c = tree.Next(c)) f(NodeRef{tree, c});
    }
};

// Digits with an optional minus, the form converters write, read without the floating-point
// parse; up to 15 digits the double that parse would give is exact, so the value is the same.
// Inline, as the applier and its check read most fields and every item index through it.
inline std::optional<int64_t> PlainInteger(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 15) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        const auto digit = static_cast<unsigned>(c) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        v = v * 10 + static_cast<int64_t>(digit);
    }
    return negative ? -v : v;
}
// Any other number text, rounded half to even, which must lie in lo..hi.
int64_t ReadNumberAsInteger(NodeRef node, int64_t lo, int64_t hi);
[[noreturn, gnu::cold]] void FailOutsideRange(NodeRef node);

// The value as a decimal number rounded half to even, which must lie in lo..hi.
inline int64_t ReadInteger(NodeRef node, int64_t lo, int64_t hi) {
    if (const std::optional<int64_t> plain = PlainInteger(node.value())) {
        if (*plain < lo || *plain > hi) [[unlikely]] FailOutsideRange(node);
        return *plain;
    }
    return ReadNumberAsInteger(node, lo, hi);
}
// The value as a number; a single must lie in the single range.
double ReadDouble(NodeRef node);
float ReadSingle(NodeRef node);
[[noreturn]] void FailNode(NodeRef node, std::string_view why);

// A text field's setter: it takes any value, so a check of the tree passes it over.
template <class R>
struct TextRule {
    void (*apply)(R& record, NodeRef node);
};

template <class R>
struct Rule {
    Rule(std::string_view t, void (*a)(R& record, NodeRef node)) : tag(t), apply(a) {}
    Rule(std::string_view t, TextRule<R> text) : tag(t), apply(text.apply), cannotFail(true) {}

    std::string_view tag;
    void (*apply)(R& record, NodeRef node);
    bool cannotFail = false;
};

template <class R>
class RuleTable {
public:
    RuleTable(std::initializer_list<Rule<R>> rules) : rules_(rules) {
        for (const Rule<R>& rule : rules_) {
            const TagId id = InternTag(rule.tag);
            if (id >= byTag_.size()) byTag_.resize(id + 1u, nullptr);
            byTag_[id] = &rule;
        }
    }
    RuleTable(const RuleTable&) = delete;  // byTag_ points into rules_
    RuleTable& operator=(const RuleTable&) = delete;
    // False when the node's tag has no rule here (it stores nothing).
    bool Apply(R& record, NodeRef node) const {
        const Rule<R>* rule = ruleOf(node);
        if (rule) rule->apply(record, node);
        return rule != nullptr;
    }
    void ApplyChildren(R& record, NodeRef parent) const {
        parent.forEachChild([&](NodeRef child) { Apply(record, child); });
    }
    // Meets every failure ApplyChildren would, writing only into scratch, and passes over
    // the rules that cannot fail.
    void CheckChildren(R& scratch, NodeRef parent) const {
        parent.forEachChild([&](NodeRef child) {
            const Rule<R>* rule = ruleOf(child);
            if (rule && !rule->cannotFail) rule->apply(scratch, child);
        });
    }

private:
    const Rule<R>* ruleOf(NodeRef node) const {
        const TagId id = node.tag();
        return id < byTag_.size() ? byTag_[id] : nullptr;
    }

    std::vector<Rule<R>> rules_;
    std::vector<const Rule<R>*> byTag_;  // into rules_, which never changes after construction
};

// The record type and field type of a member pointer.
template <class C, class T> C ownerOf(T C::*);
template <class C, class T> T fieldOf(T C::*);
template <auto M> using Owner = decltype(ownerOf(M));
template <auto M> using FieldOf = decltype(fieldOf(M));
template <class T> using ElementOf = std::remove_cvref_t<decltype(std::declval<T&>()[0])>;

template <class T> constexpr int64_t kLowest = std::numeric_limits<T>::min();
template <class T> constexpr int64_t kHighest = std::numeric_limits<T>::max();

// An integer field, in its type's range unless a narrower one is given.
template <auto M, int64_t Lo = kLowest<FieldOf<M>>, int64_t Hi = kHighest<FieldOf<M>>>
void Int(Owner<M>& r, NodeRef n) {
    r.*M = static_cast<FieldOf<M>>(ReadInteger(n, Lo, Hi));
}
// Element I of an integer array member.
template <auto M, std::size_t I, int64_t Lo = kLowest<ElementOf<FieldOf<M>>>, int64_t Hi = kHighest<ElementOf<FieldOf<M>>>>
void IntAt(Owner<M>& r, NodeRef n) {
    (r.*M)[I] = static_cast<ElementOf<FieldOf<M>>>(ReadInteger(n, Lo, Hi));
}
template <auto M>
void Double(Owner<M>& r, NodeRef n) {
    r.*M = ReadDouble(n);
}
// Element I of a double or single array member.
template <auto M, std::size_t I>
void DoubleAt(Owner<M>& r, NodeRef n) {
    using E = ElementOf<FieldOf<M>>;
    if constexpr (std::is_same_v<E, float>) {
        (r.*M)[I] = ReadSingle(n);
    } else {
        (r.*M)[I] = ReadDouble(n);
    }
}
// Text(n): the first n characters, filled up with blanks.
void StoreText(std::span<char16_t> field, NodeRef node);
template <auto M>
void StoreTextField(Owner<M>& r, NodeRef n) {
    StoreText((r.*M).chars, n);
}
template <auto M>
inline constexpr TextRule<Owner<M>> Text{StoreTextField<M>};

// Item nodes of an indexed table (value = entry index, children = the entry's fields): an
// index outside first..first + size - 1 passes the item over with its children.
inline std::optional<std::size_t> IndexedSlot(NodeRef item, int first, std::size_t size) {
    const int64_t slot = ReadInteger(item, INT32_MIN, INT32_MAX) - first;
    if (slot < 0 || slot >= static_cast<int64_t>(size)) return std::nullopt;
    return static_cast<std::size_t>(slot);
}
template <class Array, class R>
void ApplyIndexedItem(Array& entries, int first, NodeRef item, const RuleTable<R>& rules) {
    if (const std::optional<std::size_t> slot = IndexedSlot(item, first, std::size(entries)))
        rules.ApplyChildren(*(std::begin(entries) + static_cast<std::ptrdiff_t>(*slot)), item);
}

// One member tag of a count node: its entries fill slots from 0, each value in lo..hi.
struct MemberSlots {
    std::string_view tag;
    std::span<int16_t> slots16;
    std::span<int32_t> slots32;
    int64_t lo;
    int64_t hi;
};
// The count node's own value (0..capacity) and its member entries; children with other
// tags are passed over; more entries than slots fail.
int64_t ApplyMemberList(NodeRef countNode, int64_t capacity, std::initializer_list<MemberSlots> members);

}  // namespace vesparin::import
