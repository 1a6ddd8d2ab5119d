#pragma once
// A fresh data set, image and codec state per test, with messages recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/dataset.h"
#include "model/list_resets.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/comm_data.h"
#include "scripted_notifier.h"

namespace vesparin::test {

class CodecFixture : public ::testing::Test {
protected:
    CodecFixture() : saved_(CodecState()), data_(makeDataSet()) { CodecState() = CodecStateData{}; }
    ~CodecFixture() override { CodecState() = saved_; }

    DataSet& data() { return *data_; }
    std::vector<uint8_t> bytes(uint32_t address, size_t n) const {
        std::vector<uint8_t> out(n);
        image.read(address, out);
        return out;
    }
    // Units marked for the transfer, in ascending order.
    std::vector<uint32_t> markedUnits() const {
        std::vector<uint32_t> units;
        for (uint32_t u = 0; u < image.marks().size(); ++u)
            if (image.marks()[u]) units.push_back(u);
        return units;
    }

    ScriptedNotifier notes;
    CommImage image;

private:
    CodecStateData saved_;
    std::unique_ptr<DataSet> data_;
};

}  // namespace vesparin::test
