// Costs of the conversions every record passes through: radio texts (the contact database
// holds 500000 records of six texts) and language text look-ups (hundreds per window).
#include <benchmark/benchmark.h>

#include <vector>

#include "model/conv/radio_text.h"
#include "platform/lang_text.h"

namespace {

using namespace vesparin;

void BM_RadioTextDecodeAscii(benchmark::State& state) {
    SetRadioTextRule({936, false});
    // Sixteen bytes: nine characters of text, then seven zeros of padding.
    const std::vector<uint8_t> field{'C', 'h', 'a', 'n', 'n', 'e', 'l', ' ', '1', 0, 0, 0, 0, 0, 0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(RadioTextDecode(field));
    state.counters["texts_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RadioTextDecodeAscii);

void BM_RadioTextRoundTripChinese(benchmark::State& state) {
    SetRadioTextRule({936, false});
    // Mixes four Chinese characters with a space and two digits, so both wide and ASCII characters
    // pass through the conversion.
    const std::u16string text = u"\u4E2D\u6587\u4FE1\u9053 12";
    for (auto _ : state) benchmark::DoNotOptimize(RadioTextDecode(RadioTextEncode(text)));
    // One iteration encodes and decodes, so each text counted here stands for a pair of
    // conversions.
    state.counters["texts_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RadioTextRoundTripChinese);

void BM_GetLangText(benchmark::State& state) {
    // Selected before the loop, so this call is not timed; the loop then asks for the same ID each
    // time and measures a repeated look-up.
    UseLanguageFile("english.ini");
    for (auto _ : state) benchmark::DoNotOptimize(GetLangText(90001));
    state.counters["lookups_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetLangText);

}  // namespace
