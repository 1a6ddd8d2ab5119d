#pragma once
// Session tests: the real step machine, plan, pump and port against the simulated radio,
// over data, identity and image of the test's own, with the windows stood in for by
// recorders.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/full_data.h"
#include "fixtures/image_expectations.h"
#include "fixtures/scripted_prompt.h"
#include "../link_fixture.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "model/identity/model_identity.h"
#include "model/radio_info.h"
#include "platform/lang_text.h"
#include "radio/codec/codec_state.h"
#include "radio/codec/driver.h"
#include "radio/link/session/session_runner.h"

namespace vesparin::test {

// The progress dialog's stand-in: runs the session at once and keeps what it was shown.
class RecordingView final : public SessionView {
public:
    void run(const std::function<void()>& start) override {
        ++runs;
        start();
    }
    void SetProgressValue(int percent) override { percents.push_back(percent); }
    void sessionEnded(SessionEnd end) override {
        ++endedCalls;
        ended = end;
    }
    int runs = 0;
    int endedCalls = 0;
    SessionEnd ended = SessionEnd::Running;
    std::vector<int> percents;
};

class RecordingEvents final : public SessionEvents {
public:
    void readApplied() override { ++reads; }
    void writeCompleted() override { ++writes; }
    void showRadioInfo() override { ++infos; }
    int reads = 0, writes = 0, infos = 0;
};

class SessionTest : public LinkTest {
protected:
    SessionTest() : savedOptions_(AppOptions()), savedCodec_(CodecState()) {
        CodecState() = CodecStateData{};
        AppOptions().CommObjSel = {1, 1};
        AppOptions().ExtFlags[5] = 1;
        InitModelIdentity(identity);
        SessionPassWord().clear();
    }
    ~SessionTest() override {
        AppOptions() = savedOptions_;
        CodecState() = savedCodec_;
        SessionPassWord().clear();
    }

    SessionContext context() {
        return SessionContext{image, *working, *file, identity, info, &prompt, &events, {}};
    }
    SessionEnd run(int operation) { return RunProgrammingSession(operation, context(), &view); }

    // The radio's memory holds the encoded data set; its marks say which units that wrote.
    void loadRadioWith(const DataSet& data) {
        ASSERT_TRUE(SetAllCommData(data, radio->memory())) << firstNote();
    }
    static void FillReferenceSet(DataSet& data, int scale = 20) { FillTransferSizedSet(data, scale); }
    // A radio holding a small set (fault cases need only a short, real transfer).
    void startSmallRadio(sim::RadioSimOptions options = {}) {
        startRadio(std::move(options));
        auto small = makeDataSet();
        FillReferenceSet(*small, 1);
        loadRadioWith(*small);
    }
    std::string firstNote() const { return notifier.texts().empty() ? "" : notifier.texts()[0]; }

    // Commands of a kind the radio took in ('R' reads, 'W' writes).
    std::vector<std::vector<uint8_t>> commandsLed(uint8_t lead) const {
        std::vector<std::vector<uint8_t>> out;
        for (auto& c : radio->commands())
            if (!c.empty() && c[0] == lead) out.push_back(c);
        return out;
    }

    CommImage image;
    std::unique_ptr<DataSet> working = makeDataSet();
    std::unique_ptr<DataSet> file = makeDataSet();
    ModelIdentityData identity;
    RadioInfoData info{};
    RecordingView view;
    ScriptedPrompt prompt;
    RecordingEvents events;

private:
    AppOptionsData savedOptions_;
    CodecStateData savedCodec_;
};

}  // namespace vesparin::test
