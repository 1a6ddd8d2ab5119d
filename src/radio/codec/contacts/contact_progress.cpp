/*
 * Keeps the installed progress sink in one file-level pointer and turns step counts into
 * percentages, passing a value on only when it exceeds the last one shown.
 */
#include "radio/codec/contacts/contact_progress.h"

#include "radio/codec/encodings.h"

namespace vesparin {

namespace {
ContactWriteProgress* g_sink = nullptr;
}

ContactWriteProgress* SetContactWriteProgress(ContactWriteProgress* sink) {
    ContactWriteProgress* previous = g_sink;
    g_sink = sink;
    return previous;
}

ContactWriteProgress* CurrentContactWriteProgress() { return g_sink; }

namespace contacts {

void PercentShown::at(size_t step) {
    if (!sink_ || count_ == 0) return;
    const long percent = static_cast<long>(codec::roundHalfEven(static_cast<double>(step) * 100.0 / count_));
    // last_ starts at 0: with count 3000, step 15 gives 0.5, rounds to 0 and stops here; step 16
    // sends 1.
    if (percent <= last_) return;
    last_ = percent;
    sink_->SetProgressValue(static_cast<int>(percent));
    sink_->YieldToEvents();
}

}  // namespace contacts
}  // namespace vesparin
