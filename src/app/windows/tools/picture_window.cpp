/*
 * Holds one picture together with the radio address for its kind, and replaces it only when a new
 * one is complete. Files and images are read or converted into separate values and a radio read
 * fills its own buffer, so a failure leaves buffer_ alone. hasPicture_ turns true with the first
 * success and is required for saving and sending.
 */
#include "app/windows/tools/picture_window.h"

#include <string>

#include "platform/file_read.h"
#include "platform/lang_text.h"
#include "platform/notifier.h"

namespace vesparin::tools {
namespace {
// The window's text, and below it the file and why when the file could not be read whole.
void refuse(int text, const std::string& reason = {}) {
    platform::notify(GetLangText(text, "OTHER") + (reason.empty() ? "" : "\r\n" + reason), platform::Buttons::Ok,
                     platform::Icon::Warning);
}
}  // namespace

PictureWindow::PictureWindow(PictureKind kind) : kind_(kind) { buffer_.address = PictureAddress(kind); }

int PictureWindow::captionText() const {
    return kind_ == PictureKind::StandbyPicture ? picture_text::StandbyCaption : picture_text::BootCaption;
}

bool PictureWindow::openBinFile(const std::filesystem::path& path) {
    PictureBytes scratch{};
    platform::FileReadFailure why = platform::FileReadFailure::None;
    switch (ReadPictureFile(path, scratch, &why)) {
    case PictureFileResult::Ok: break;
    case PictureFileResult::WrongSize: refuse(picture_text::WrongSize); return false;
    case PictureFileResult::Unreadable:
        refuse(picture_text::Unreadable, platform::FileReadFailureReason(why, path));
        return false;
    }
    buffer_.bytes = scratch;
    hasPicture_ = true;
    return true;
}

bool PictureWindow::openImageFile(const std::filesystem::path& path, const ImageDecoder& decode) {
    platform::FileReadFailure why = platform::FileReadFailure::None;
    const std::optional<std::string> bytes = platform::ReadWholeFile(path, &why);
    if (!bytes) {
        refuse(picture_text::Unreadable, platform::FileReadFailureReason(why, path));
        return false;
    }
    // The decoder gets the whole file in memory. An empty result is refused with the same text as
    // a failed read, but without a reason line.
    const std::optional<RgbImage> image = decode(*bytes);
    if (!image) {
        imageUnreadable();
        return false;
    }
    return takeImage(*image);
}

bool PictureWindow::takeImage(const RgbImage& image) {
    // An image that decodes but cannot be converted ends in the same notice as one that does not
    // decode.
    const std::optional<PictureBytes> converted = PictureFromRgb(image);
    if (!converted) {
        imageUnreadable();
        return false;
    }
    buffer_.bytes = *converted;
    hasPicture_ = true;
    return true;
}

void PictureWindow::imageUnreadable() { refuse(picture_text::Unreadable); }

bool PictureWindow::saveBinFile(const std::filesystem::path& path) const {
    if (!hasPicture_) {
        refuse(picture_text::NoPicture);
        return false;
    }
    if (WritePictureFile(path, buffer_.bytes)) return true;
    refuse(picture_text::SaveFailed);
    return false;
}

SessionEnd PictureWindow::readFromRadio(SessionContext context, SessionView* view, std::function<void()> redraw) {
    // The session fills a scratch buffer: a failed read keeps the picture shown.
    struct TakeOver final : SessionEvents {
        std::function<void()> take;
        void pictureRead() override { take(); }
    } events;
    PictureBuffer scratch;
    // The whole buffer is assigned on success, address included, so scratch must carry the address
    // or buffer_ would lose its own.
    scratch.address = buffer_.address;
    events.take = [&] {
        buffer_ = scratch;
        hasPicture_ = true;
        // Called last, so that a redraw already finds the new picture and hasPicture_ set.
        if (redraw) redraw();
    };
    // This replaces any event receiver the caller put in context, though only in the local copy.
    // events and scratch live on this stack frame, so nothing may use them once this method
    // returns.
    context.events = &events;
    return RunPictureSession(op::PictureRead, context, scratch, view);
}

SessionEnd PictureWindow::writeToRadio(SessionContext context, SessionView* view) {
    if (!hasPicture_) {
        refuse(picture_text::NoPicture);
        // No session has been started in this case; the user has only seen the notice.
        return SessionEnd::Running;
    }
    return RunPictureSession(op::PictureWrite, context, buffer_, view);
}

}  // namespace vesparin::tools
