#pragma once
// A small data set for list-maintenance tests: every list empty (all zero, members -1),
// with helpers that put entries in use.
#include <memory>
#include <string>

#include "model/dataset.h"
#include "temp_dir.h"

namespace vesparin::test {

class MaintData {
public:
    MaintData();
    DataSet& d() { return *data_; }

    CHData& channel(int index, std::u16string_view name, int16_t type = 1);
    ZoneData& zone(int index, std::u16string_view name, std::initializer_list<int16_t> members);
    ScanData& scan(int index, std::u16string_view name, std::initializer_list<int16_t> members);
    ContactData& contact(int index, std::u16string_view name, int16_t callType = 0, int32_t code = 0);
    GCallData& group(int index, std::u16string_view name, std::initializer_list<int32_t> members);
    RomaZoneData& roamZone(int index, std::u16string_view name, std::initializer_list<int16_t> members);
    WanderCHData& roamChannel(int index, std::u16string_view name);
    PersonData& radioId(int index, std::u16string_view name, int32_t code = 1);

private:
    std::unique_ptr<DataSet> data_;
};

// Language texts "T<n>" for every text number the list maintenance shows, so tests tell the
// texts apart; the shipped language file is back in force afterwards.
class NumberedLanguage {
public:
    NumberedLanguage();
    ~NumberedLanguage();

private:
    TempDir dir_;
};

}  // namespace vesparin::test
