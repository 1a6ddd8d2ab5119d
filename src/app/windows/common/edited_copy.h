#pragma once
// "A dialog edits a copy": the window works on a copy of its record(s) and only commit()
// writes them back, so opening and Cancel leave the data exactly as it was.
//
// Use:
//   EditedCopy<EMGCodeData> entry{data.EmgCodes[i]};
//   entry->KeyID = 7;          // the copy
//   entry.commit();            // OK: the original takes the copy whole
//   entry.reload();            // back to the original (e.g. after Previous / Next moved)
#include <utility>

namespace vesparin::windows {

template <class T>
class EditedCopy {
public:
    explicit EditedCopy(T& original) : original_(&original), copy_(original) {}

    T& operator*() { return copy_; }
    const T& operator*() const { return copy_; }
    T* operator->() { return &copy_; }
    const T* operator->() const { return &copy_; }

    // Points at another original and copies it.
    void rebind(T& original) {
        original_ = &original;
        copy_ = original;
    }
    void reload() { copy_ = *original_; }
    void commit() const { *original_ = copy_; }
    bool changed() const { return !(copy_ == *original_); }

private:
    T* original_;
    T copy_;
};

}  // namespace vesparin::windows
