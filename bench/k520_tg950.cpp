// Opening a TG950 data file whose contact database is full: time and the memory the import
// takes on top of what was there before it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "import/sibling/k520_tg950_importer.h"
#include "platform/notifier.h"
#include "support/k520_tg950_writer.h"

namespace vesparin::import {
namespace {

class SilentNotifier final : public platform::Notifier {
public:
    platform::Answer ask(const platform::Message&) override { return platform::Answer::Ok; }
};

// Resident and peak resident memory of the process in kB (Linux /proc).
long statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return 0;
}
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_OpenTG950Contacts(benchmark::State& state) {
    std::vector<uint8_t> body;
    {
        auto d = testing::SampleV10xxData(V10xxModel::TG950);
        for (std::size_t i = 0; i < d->RxContacts.size(); ++i) {
            ContactData& c = d->RxContacts[i];
            c.ID = static_cast<int32_t>(i + 1), c.Valid = 1, c.Code = static_cast<int32_t>(1000000 + i);
            c.Name.assignUtf8("Contact " + std::to_string(i));
            c.City.assignUtf8("City"), c.CallSign.assignUtf8("CS" + std::to_string(i % 10000));
            c.Country.assignUtf8("Country");
        }
        body = testing::WriteV10xxBody(V10xxModel::TG950, 1028, *d);
    }
    SilentNotifier silent;
    platform::setNotifier(&silent);
    auto image = makeDataSet();
    double peakMb = 0;
    for (auto _ : state) {
        resetPeak();
        const long before = statusKb("VmRSS");
        benchmark::DoNotOptimize(ImportV10xxBody(V10xxModel::TG950, body, 1028, *image));
        peakMb = std::max(peakMb, static_cast<double>(statusKb("VmHWM") - before) / 1024.0);
    }
    platform::setNotifier(nullptr);
    state.counters["peak_mb"] = peakMb;
    state.counters["rx_contacts"] = static_cast<double>(kTG950RxCapacity);
    state.counters["body_mb"] = static_cast<double>(body.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenTG950Contacts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace vesparin::import
