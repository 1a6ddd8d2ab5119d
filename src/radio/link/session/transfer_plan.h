#pragma once
// The transfer plan: which 16-byte units of the image a session moves and in which pass
// (3, then 2, then 1; ascending addresses within a pass). The marks live beside the image;
// the plan keeps the pass in progress, the progress counts of the counted passes, and asks
// the write's encoder to mark what pass 1 sends.
#include <array>
#include <cstdint>
#include <functional>

#include "radio/codec/comm_data.h"

namespace vesparin {

// CommOperation codes of the programming sessions.
namespace op {
inline constexpr int Read = 1;
inline constexpr int Write = 2;
inline constexpr int RadioInfo = 3;
inline constexpr int PictureRead = 7;   // the picture window's own sessions
inline constexpr int PictureWrite = 8;
}  // namespace op

inline constexpr uint32_t kPasswordUnitAddress = 0x02FA0020;
inline constexpr uint32_t kInfoBlockAddress = 0x02FA0000;
inline constexpr uint32_t kInfoBlockLength = 256;
inline constexpr int32_t kNoUnit = -16;

// Where a counted pass reports its percentage.
class PlanProgress {
public:
    virtual ~PlanProgress() = default;
    virtual void SetProgressValue(int percent) = 0;
};

class TransferPlan {
public:
    // Encodes the data to write into the image, marking each unit it wrote with 1; false when
    // an encoder failed.
    using Encoder = std::function<bool()>;

    TransferPlan(CommImage& image, std::array<int16_t, 2> selection, PlanProgress* progress, Encoder encoder);

    // Clears every mark, marks the first pass of the operation, pass := 3.
    void BeginTransferPlan(int operation);
    // The first unit at or after address (as unit x 16) carrying the current pass; kNoUnit when
    // none is left.
    int32_t NextMarkedAddress(int32_t address) const;
    // Ends the current pass and marks the next; false when pass 1 has ended. An index from the
    // radio that places an area outside the image throws CommRangeError.
    bool NextTransferPass(int operation);
    bool IsCountedPass(int operation) const;
    // One unit of a counted pass is about to be sent.
    void StepProgress();

    int TransferPass() const { return pass_; }
    bool CommEncodeOk() const { return encodeOk_; }
    uint32_t PassUnitTotal() const { return passTotal_; }
    uint32_t PassUnitDone() const { return passDone_; }
    // Units carrying a pass (for reports and tests).
    uint32_t CountMarked(uint8_t pass) const;

    void MarkIdentityBlocks(int operation);
    void MarkFixedBlocks(int operation);
    void MarkListBlocks();

private:
    void ResetProgressCount();
    bool contactDbSelected() const { return selection_[0] > 0; }
    bool otherDataSelected() const { return selection_[1] > 0; }

    CommImage& image_;
    std::array<int16_t, 2> selection_;
    PlanProgress* progress_;
    Encoder encoder_;
    int pass_ = 0;
    bool encodeOk_ = true;
    uint32_t passTotal_ = 0;
    uint32_t passDone_ = 0;
    int lastPercent_ = 0;
};

// done / total x 100 rounded to the nearest whole number (halves to even), at most 100.
int PassPercent(uint32_t done, uint32_t total);

}  // namespace vesparin
