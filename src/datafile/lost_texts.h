#pragma once
// Texts that a save or an export stores in the code page although it cannot hold all of their
// characters (each such character is written as "?"). While a LostTexts is alive, the file-text
// encoder notes every such text of this thread at the place the writer last named
// (data_place.h), so that the user can be asked before the file replaces the old one.
#include <cstddef>
#include <vector>

#include "datafile/data_place.h"

namespace vesparin::datafile {

class LostTexts {
public:
    static constexpr std::size_t kNamed = 5;  // places the question names

    LostTexts();
    ~LostTexts();
    LostTexts(const LostTexts&) = delete;
    LostTexts& operator=(const LostTexts&) = delete;

    std::size_t count() const { return count_; }
    const std::vector<DataPlace>& first() const { return first_; }

private:
    friend void NoteLostText();
    void note(const DataPlace& place);

    LostTexts* previous_;
    std::size_t count_ = 0;
    std::vector<DataPlace> first_;
};

// The encoder's report of a text that lost characters, at the current place.
void NoteLostText();

// True when nothing was lost, or the user answered Yes to the question naming the first
// places and the count; proceedText is the question's last line ("Save the file anyway?").
bool ConfirmLostTexts(const LostTexts& lost, int proceedText);

}  // namespace vesparin::datafile
