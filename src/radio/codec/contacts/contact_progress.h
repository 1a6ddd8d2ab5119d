#pragma once
// What the contact database writer shows while it works on a large database: the record
// phase, the sort phase and a percentage, with a turn for the event loop so the progress
// window repaints. The transfer's progress window implements it; without one nothing shows.
#include <cstddef>

namespace vesparin {

class ContactWriteProgress {
public:
    virtual ~ContactWriteProgress() = default;
    virtual void ReadDataToWrite(bool done) = 0;   // records being written
    virtual void OrderDataToWrite(bool done) = 0;  // the ID table being sorted
    virtual void SetProgressValue(int percent) = 0;
    virtual void YieldToEvents() = 0;
};

// Installs the sink (nullptr: none); returns the previous one.
ContactWriteProgress* SetContactWriteProgress(ContactWriteProgress* sink);
ContactWriteProgress* CurrentContactWriteProgress();

namespace contacts {

// Databases up to this many entries are written without progress.
inline constexpr size_t kQuietDbCount = 3000;

// Shows step * 100 / count, rounded, whenever it grows past what was last shown.
class PercentShown {
public:
    PercentShown(ContactWriteProgress* sink, size_t count) : sink_(sink), count_(count) {}
    void at(size_t step);

private:
    ContactWriteProgress* sink_;
    size_t count_;
    long last_ = 0;
};

}  // namespace contacts
}  // namespace vesparin
