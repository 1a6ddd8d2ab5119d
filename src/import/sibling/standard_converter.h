#pragma once
// Writes a sibling model's copy of a configuration out as a Standard tree. The K240RB and
// VE-SPR trees are one node sequence with a few model switches (ConvertProfile); a further
// model adds a profile. The K240RB and VE-SPR trees carry only what their files hold: fields
// their bodies never carry (the user-defined 5-tone standard, the 2-tone decode settings, the
// start and end codes' numbers, names and types, a radio ID's colour code, the settings' APRS
// fields) are left out, and the applier starts every imported record from its defaults.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "import/sibling/sibling_data.h"
#include "import/standard/standard_tree.h"

namespace vesparin::import {

// A node's tag: a text, interned as the node is added, or a tag interned once beforehand by a
// converter that adds many nodes of the same few tags (the contact database's entries).
class NodeTag {
public:
    NodeTag(std::string_view text) : id_(InternTag(text)) {}
    NodeTag(const char* text) : NodeTag(std::string_view(text)) {}
    NodeTag(const std::string& text) : NodeTag(std::string_view(text)) {}
    explicit NodeTag(TagId id) : id_(id) {}
    TagId id() const { return id_; }

private:
    TagId id_;
};

// Adds nodes as the last child of their parent (a "Child" and a "Last" add build the same tree).
class TreeEmitter {
public:
    explicit TreeEmitter(StandardTree& tree) : tree_(tree) {}
    int32_t section(std::string_view name, std::string_view value = "") { return tree_.AddStandardRootNode(name, value); }
    int32_t add(int32_t parent, NodeTag tag, std::string_view value) {
        return tree_.AddStandardChildNode(tag.id(), parent, value);
    }
    int32_t add(int32_t parent, NodeTag tag, int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return add(parent, tag, std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    int32_t addDouble(int32_t parent, NodeTag tag, double value);
    int32_t addSingle(int32_t parent, NodeTag tag, float value);
    // The text's value(). ASCII is its own UTF-8: most texts are, and they need no converted
    // string; they are taken in one pass over the field (up to its first 0 character, else up
    // to its last non-blank), as a contact database holds millions of them.
    // A packed contact's text (PackedText) is taken alike, straight from its 7-bit characters.
    template <class Text>
    int32_t addText(int32_t parent, NodeTag tag, const Text& text) {
        constexpr std::size_t N = Text::width;
        constexpr bool kSevenBit = std::is_same_v<std::remove_cvref_t<decltype(text.chars[0])>, char>;
        [[maybe_unused]] char ascii[N];
        std::size_t length = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const auto c = text.chars[i];
            if (c == 0) {
                length = i;
                break;
            }
            if constexpr (!kSevenBit) {
                if (c >= 0x80) return add(parent, tag, text.utf8());
                ascii[i] = static_cast<char>(c);
            }
            if (c != u' ') length = i + 1;
        }
        if constexpr (kSevenBit) {
            return add(parent, tag, std::string_view(text.chars.data(), length));  // its value already
        } else {
            return add(parent, tag, std::string_view(ascii, length));
        }
    }
    // The whole field, not trimmed: the text, one 0 character and blanks up to the width.
    template <std::size_t N>
    int32_t addWholeText(int32_t parent, NodeTag tag, const FixedText<N>& text) {
        FixedText<N> whole;
        whole.assignWithNul(text.value());
        return add(parent, tag, utf16ToUtf8(whole.raw()));
    }

private:
    StandardTree& tree_;
};

struct ConvertProfile {
    // The older K240RB layout stores whole records, so every field of the node sequence is
    // in the file; the K240RB and VE-SPR bodies leave out the fields named at the top. K520RB,
    // TG950, K410RB and K410RBII trees carry those fields too, with the zero values their
    // records hold.
    bool wholeRecords;
    void (*ownId)(TreeEmitter& e, int32_t fiveTone, const SiblingData& d);
    void (*optionAfterAutoRepeater)(TreeEmitter& e, int32_t option, const SiblingData& d);
    void (*optionAfterCallMode)(TreeEmitter& e, int32_t option, const SiblingData& d);
    void (*channelTail)(TreeEmitter& e, int32_t item, const CHData& ch);
    void (*autoRepSignalling)(TreeEmitter& e, int32_t section, const AutoRepEntry& entry);  // may be null
    void (*tail)(TreeEmitter& e, const SiblingData& d);  // the sections after GpsExampleText
    // Models with a band table, settings section or one-touch key list of their own.
    std::string_view (*bandText)(int16_t band) = nullptr;
    void (*option)(TreeEmitter& e, const SiblingData& d) = nullptr;
    void (*hotKeys)(TreeEmitter& e, int32_t oneKey, const SiblingData& d) = nullptr;
    std::size_t rxContactsEmitted = SIZE_MAX;  // the contact database entries the tree takes
};

const ConvertProfile& K240RBConversion();
const ConvertProfile& OldK240RBConversion();
const ConvertProfile& VE_SPRConversion();

// The band description text of a sibling band code (the value of the "Band" node).
std::string_view SiblingBandText(int16_t band);
// The programmable-key tags "PF1_S" .. "P2_L" of key table entries 0..9; empty otherwise.
std::string_view SiblingPfKeyTag(int index);

// The six fields of a one-touch key item.
void EmitHotKey(TreeEmitter& e, int32_t item, const OneKeyEntry& key);

// "Wander_CHs" with the roaming channels in use.
void EmitRoamChannels(TreeEmitter& e, const SiblingData& d);
// "APRS" with the first APRS record's fields (AprsUpDate .. AprsPrewave); returns the section.
int32_t EmitAprsSection(TreeEmitter& e, const APRSData& aprs);

// Resets the tree and fills it from data. A member count above its list's capacity throws
// StandardTreeError.
void ConvertSiblingToStandard(const SiblingData& data, const ConvertProfile& profile, StandardTree& tree);

}  // namespace vesparin::import
