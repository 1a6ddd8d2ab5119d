#pragma once
// Rules of the boot image and standby picture window (Frm_Pic): which picture it handles,
// the picture it holds (opened from a file or read from the radio), and its two sessions.
// A refused file or a failed read leaves the held picture as it was.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "app/tools/picture_convert.h"
#include "radio/link/session/session_runner.h"

namespace vesparin::tools {

// Texts of the window (section "OTHER").
namespace picture_text {
inline constexpr int BootCaption = 15001;
inline constexpr int StandbyCaption = 15002;
inline constexpr int WrongSize = 15003;    // a .bin file that is not 40960 bytes
inline constexpr int Unreadable = 15004;   // a file that cannot be read or decoded
inline constexpr int NoPicture = 15005;    // write with nothing to send
inline constexpr int SaveFailed = 15006;
}  // namespace picture_text

class PictureWindow {
public:
    explicit PictureWindow(PictureKind kind);

    PictureKind kind() const { return kind_; }
    int captionText() const;
    bool hasPicture() const { return hasPicture_; }
    const PictureBytes& picture() const { return buffer_.bytes; }

    // Each returns false, with the user told why and the picture unchanged, when refused.
    bool openBinFile(const std::filesystem::path& path);
    // A .bmp or .jpg file: read whole, as the data file is, then decoded by the view.
    using ImageDecoder = std::function<std::optional<RgbImage>(std::string_view bytes)>;
    bool openImageFile(const std::filesystem::path& path, const ImageDecoder& decode);
    bool takeImage(const RgbImage& image);  // a decoded .bmp or .jpg
    void imageUnreadable();                 // the bytes do not decode as an image
    bool saveBinFile(const std::filesystem::path& path) const;

    // The sessions (operations 7 and 8) through the window's own bar. A successful read
    // takes the picture over and calls redraw before the user is told it is done.
    SessionEnd readFromRadio(SessionContext context, SessionView* view, std::function<void()> redraw = {});
    SessionEnd writeToRadio(SessionContext context, SessionView* view);

private:
    PictureKind kind_;
    PictureBuffer buffer_;
    bool hasPicture_ = false;
};

}  // namespace vesparin::tools
