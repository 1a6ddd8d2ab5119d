// The apply step of every sibling import on arbitrary Standard trees: DataFromStandard must
// apply or refuse, never crash, and a refused tree must leave the data set byte for byte as it
// was. The list sections are written in place with an undo; past the undo's bound on whole
// copies a list is put back and checked before it is written, so the input's options
// (support/apply_fuzz_input.h) start some trees from a data set full of other data and give
// them enough database items to get there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>

#include "datafile/data_set_members.h"
#include "import/data_from_standard.h"
#include "model/dataset.h"
#include "model/new_data.h"
#include "populated_data.h"
#include "sibling_fuzz_common.h"
#include "support/apply_fuzz_input.h"

namespace {

using namespace vesparin;

void fail(const char* what) {
    std::fprintf(stderr, "apply check failed: %s\n", what);
    std::abort();
}
#define CHECK(condition) ((condition) ? void() : fail(#condition))

// Each member byte for byte (the legacy byte lists by value).
template <class T> void copyMember(T& to, const T& from) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::memcpy(static_cast<void*>(&to), &from, sizeof(T));
    } else {
        to = from;
    }
}
template <class T> bool sameMember(const T& a, const T& b) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    } else {
        return a == b;
    }
}

// A data set as it was built, and the one an input is applied to, which starts as it.
struct Start {
    std::unique_ptr<DataSet> pristine = makeDataSet(), target = makeDataSet();
    void putBack() {
        datafile::AllMembersButContactDb(*target, *pristine, [](auto& to, const auto& from) {
            copyMember(to, from);
            return true;
        });
        copyMember(target->ContactDb, pristine->ContactDb);
    }
    bool same() const {
        return datafile::AllMembersButContactDb(*target, *pristine, [](const auto& a, const auto& b) {
                   return sameMember(a, b);
               }) &&
               sameMember(target->ContactDb, pristine->ContactDb);
    }
};

// As a first start builds it: bands 400-480 and 136-174 MHz.
void buildNewData(Start& s) {
    NewDataInputs in{};
    in.Limits.RxLow = {400.0, 136.0, kNoBandLimit};
    in.Limits.RxHigh = {480.0, 174.0, kNoBandLimit};
    InitNewData(*s.pristine, *s.target, in);
    s.putBack();
}

void buildOtherData(Start& s) {
    *s.pristine = *test::PopulatedDataSet(kContactDbCount);
    s.putBack();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Start* starts = [] {
        fuzzing::silence();
        auto* s = new Start[2];
        buildNewData(s[0]);
        buildOtherData(s[1]);
        return s;
    }();
    import::StandardTree tree;
    const import::testing::ApplyFuzzOptions options = import::testing::DecodeApplyFuzzInput({data, size}, tree);
    Start& start = starts[options.otherData ? 1 : 0];
    if (import::DataFromStandard(tree, import::kOwnModelText, *start.target)) {
        start.putBack();
        return 0;
    }
    CHECK(start.same());
    return 0;
}
