#pragma once
// The top-level sections of the Standard tree the applier knows, each with what it may change
// (saved before the tree is applied, put back when it fails) and how it applies its children.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "import/apply/apply_rules.h"

namespace vesparin {
class DataSet;
}

namespace vesparin::import {

// What puts back the parts of a data set an apply changed, on failure: copies of the parts a
// settings section may change, and the undo records of the lists written.
class Rollback {
public:
    template <auto Member>
    void Save(const DataSet& data) {
        const void* at = &(data.*Member);
        for (const void* saved : saved_)
            if (saved == at) return;
        saved_.push_back(at);
        auto copy = std::make_shared<std::remove_cvref_t<decltype(data.*Member)>>(data.*Member);
        undo_.push_back([copy](DataSet& d) { d.*Member = *copy; });
    }
    void Add(std::function<void(DataSet&)> undo) { undo_.push_back(std::move(undo)); }
    // Latest first, as a list written twice is put back through its later undo first.
    void Restore(DataSet& data) {
        for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)(data);
    }

private:
    std::vector<const void*> saved_;
    std::vector<std::function<void(DataSet&)>> undo_;
};

struct SectionRule {
    std::string_view name;
    void (*save)(const DataSet& data, Rollback& rollback);
    void (*apply)(DataSet& data, NodeRef section);
    // Set for the list sections: runs every failure the apply can meet without writing the
    // data set, so a refused tree needs no saved copy of the list (save is then unused).
    void (*check)(NodeRef section) = nullptr;
    // Set with check: the apply in one pass, noting in the rollback what it changes; false
    // when that record grew too large, the list then put back as it was, to be checked and
    // applied instead.
    bool (*applyOnce)(DataSet& data, NodeRef section, Rollback& rollback) = nullptr;
};

// Channel, Person, Zones, Scans, CBs, Contacts, RX_Contacts, PreSMSs, FMDadas, GCall_List,
// EMG_Codes, Tone2_Decodes, Wander_CHs, RomaZones, AutoRepFreqs.
std::span<const SectionRule> ListSectionRules();
// 5Tone, DTMF, 2Tone, Option, Alert, OneKey, Opt_ToneTip, GpsExampleText, APRS, AutoRepFreq.
std::span<const SectionRule> SettingsSectionRules();

}  // namespace vesparin::import
