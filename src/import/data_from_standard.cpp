#include "import/data_from_standard.h"

#include <string>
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

bool refuse(std::string_view section, const std::exception& e, DataSet& target, Rollback& rollback,
            std::string* fault) {
    if (fault) *fault = std::string(section) + ": " + e.what();
    rollback.Restore(target);
    return false;
}

}  // namespace

bool DataFromStandard(const StandardTree& tree, std::string_view model, DataSet& target, std::string* fault) {
    if (model != kOwnModelText || tree.Count() == 0) return true;

    std::vector<std::pair<const SectionRule*, int32_t>> sections;
    for (int32_t s = 0; s >= 0; s = tree.Next(s))
        if (const SectionRule* rule = findSection(tree.Name(s))) sections.emplace_back(rule, s);

    // A list section is written in one pass, noting what it changes in the rollback; a list
    // whose record would grow large (a full list of other data is replaced) is checked whole
    // instead and written once nothing can fail any more, and so is every list after it, to
    // keep the tree's order. What the settings sections may change is small and is saved and
    // put back. The two kinds write disjoint parts of the data set, so applying the lists
    // first gives the same data as the tree's order.
    Rollback rollback;
    std::vector<std::pair<const SectionRule*, int32_t>> checkedLists;
    std::string_view current;  // the section being checked or applied, to name it in the fault
    try {
        for (const auto& [rule, node] : sections) {
            if (!rule->check) continue;
            current = rule->name;
            if (checkedLists.empty() && rule->applyOnce(target, NodeRef{tree, node}, rollback)) continue;
            rule->check(NodeRef{tree, node});
            checkedLists.emplace_back(rule, node);
        }
        for (const auto& [rule, node] : sections)
            if (!rule->check) rule->save(target, rollback);
        for (const auto& [rule, node] : sections) {
            if (rule->check) continue;
            current = rule->name;
            rule->apply(target, NodeRef{tree, node});
        }
    } catch (const StandardApplyError& e) {
        return refuse(current, e, target, rollback, fault);
    } catch (const StandardTreeError& e) {
        return refuse(current, e, target, rollback, fault);
    }
    // Checked above: these cannot fail.
    for (const auto& [rule, node] : checkedLists) rule->apply(target, NodeRef{tree, node});
    return true;
}

}  // namespace vesparin::import
