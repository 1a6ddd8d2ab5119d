// List files come from anywhere: a hostile file must end in a clean refusal or a staging
// that commits soundly, never a crash or a hang. The first byte chooses the list type, the
// second the file kind (bit 0: downloaded list), the duplicate-name mode (bit 1) and the
// answer to the conflict questions (bit 2); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "listio/csv_line.h"
#include "listio/import/import_run.h"
#include "model/app_options.h"
#include "model/dataset.h"
#include "model/utf16.h"
#include "platform/notifier.h"
#include "support/fuzz_contact_db.h"

namespace {

class Answering final : public vesparin::platform::Notifier {
public:
    vesparin::platform::Answer ask(const vesparin::platform::Message& m) override {
        if (m.buttons != vesparin::platform::Buttons::YesNo) return vesparin::platform::Answer::Ok;
        return yes ? vesparin::platform::Answer::Yes : vesparin::platform::Answer::No;
    }
    bool yes = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vesparin;
    if (size < 2) return 0;
    static Answering notifier;
    static bool installed = (platform::setNotifier(&notifier), true);
    (void)installed;
    // The staging and the working copy are large: one of each for the whole session. The run
    // reads and commits a contact database of the fuzz size (support/fuzz_contact_db.h): entries
    // past it are refused as entries past the list are.
    static listio::ImportRun run(import::testing::kFuzzContactDbEntries);
    static std::unique_ptr<DataSet> working = makeDataSet();

    const auto type = static_cast<listio::PortListType>(data[0] % listio::kPortListTypeCount);
    notifier.yes = (data[1] & 4) != 0;
    AppOptions().SameName = (data[1] & 2) ? 1 : 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    (void)listio::SplitCsvLine(utf8ToUtf16(bytes), type);
    run.restart();
    const char* name = (data[1] & 1) ? "fuzz.cgi" : "fuzz.csv";
    if (run.importBytes(type, name, bytes) == listio::FileResult::Read) run.commit(*working);
    return 0;
}
