#include "import/data_from_standard.h"

#include <vector>

#include "import/apply/section_rules.h"
#include "model/dataset.h"

namespace vesparin::import {

namespace {

const SectionRule* findSection(std::string_view name) {
    for (auto rules : {ListSectionRules(), SettingsSectionRules()})
        for (const SectionRule& rule : rules)
            if (rule.name == name) return &rule;
    return nullptr;  // "Model", "Band", "Version" and unknown sections set nothing
}

}  // namespace

bool DataFromStandard(const StandardTree& tree, std::string_view model, DataSet& target, std::string* fault) {
    if (model != kOwnModelText || tree.Count() == 0) return true;

    std::vector<std::pair<const SectionRule*, int32_t>> sections;
    for (int32_t s = 0; s >= 0; s = tree.Next(s))
        if (const SectionRule* rule = findSection(tree.Name(s))) sections.emplace_back(rule, s);

    // Only what the tree's sections may change is saved, so a tree without the contact
    // database does not copy it.
    Rollback rollback;
    for (const auto& [rule, node] : sections) rule->save(target, rollback);
    std::string_view current;  // the section being applied, to name it in the fault
    try {
        for (const auto& [rule, node] : sections) {
            current = rule->name;
            rule->apply(target, NodeRef{tree, node});
        }
        return true;
    } catch (const StandardApplyError& e) {
        if (fault) *fault = std::string(current) + ": " + e.what();
    } catch (const StandardTreeError& e) {
        if (fault) *fault = std::string(current) + ": " + e.what();
    }
    rollback.Restore(target);
    return false;
}

}  // namespace vesparin::import
