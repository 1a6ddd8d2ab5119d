/*
 * Connects the picture widgets to rules_, which holds the picture and does the file and radio
 * work. Opening a file or reading the radio can change rules_, and ReShowBin_Pic then draws what
 * it holds. For radio sessions the dialog passes itself as the session view: run starts the
 * session with the buttons locked, SetProgressValue moves the bar and sessionEnded hides it.
 */
#include "ui/tools/frm_pic.h"

#include <QByteArray>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <string_view>

#include "ui/common/form_language.h"
#include "ui/help/help_tree.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {
namespace {

// Any image Qt can decode from a file's bytes, as 8-bit red, green and blue.
std::optional<tools::RgbImage> decodeImage(std::string_view bytes) {
    // fromRawData wraps the caller's bytes without copying them, so they must stay alive until
    // fromData has decoded them into the image.
    QImage image = QImage::fromData(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (image.isNull()) return std::nullopt;
    image = image.convertToFormat(QImage::Format_RGB888);
    tools::RgbImage out{image.width(), image.height(), {}};
    out.rgb.reserve(static_cast<size_t>(out.width) * out.height * 3);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        out.rgb.insert(out.rgb.end(), line, line + static_cast<size_t>(out.width) * 3);
    }
    return out;
}

bool isBinFile(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".bin";
}

}  // namespace

Frm_Pic::Frm_Pic(PictureKind kind, const QString& fontName, QWidget* parent)
    : QDialog(parent), rules_(kind), picture_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setObjectName("Frm_Pic");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    setWindowTitle(LangText(rules_.captionText()));
    picture_->setObjectName("Picture1");
    picture_->setFixedSize(tools::kPictureWidth, tools::kPictureHeight);
    picture_->setFrameShape(QFrame::Box);
    bar_->setObjectName("ProgressBar1");
    bar_->setRange(0, 100);
    bar_->setVisible(false);

    auto* buttons = new QVBoxLayout;
    connect(button("CommandOpen", 15007), &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, {}, {}, "*.bin *.bmp *.jpg *.jpeg");
        if (!path.isEmpty()) openFile(path.toStdString());
    });
    connect(button("CommandSave", 15008), &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, {}, {}, "*.bin");
        if (!path.isEmpty()) saveFile(path.toStdString());
    });
    connect(button("CommandRead", 15009), &QPushButton::clicked, this, [this] { readFromRadio(); });
    connect(button("CommandWrite", 15010), &QPushButton::clicked, this, [this] { writeToRadio(); });
    connect(button("CommandClose", 15024), &QPushButton::clicked, this, &QDialog::accept);
    // This collects the buttons made so far as children of the dialog, so a button created before
    // this line joins the column without being named here.
    for (QPushButton* b : findChildren<QPushButton*>()) buttons->addWidget(b);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(picture_);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(bar_);
    ReShowBin_Pic();
}

QPushButton* Frm_Pic::button(const char* name, int text) {
    auto* b = new QPushButton(LangText(text), this);
    b->setObjectName(name);
    return b;
}

bool Frm_Pic::openFile(const std::filesystem::path& path) {
    // The extension alone picks the route, in either letter case; a name without one goes to
    // openImageFile.
    const bool taken = isBinFile(path) ? rules_.openBinFile(path) : rules_.openImageFile(path, decodeImage);
    // Redrawn whether or not the file was taken, so the label matches what rules_ now holds.
    ReShowBin_Pic();
    return taken;
}

bool Frm_Pic::saveFile(const std::filesystem::path& path) { return rules_.saveBinFile(path); }

void Frm_Pic::readFromRadio() {
    rules_.readFromRadio(ProgramSessionContext(), this, [this] { ReShowBin_Pic(); });
}

void Frm_Pic::writeToRadio() { rules_.writeToRadio(ProgramSessionContext(), this); }

void Frm_Pic::ReShowBin_Pic() {
    if (!rules_.hasPicture()) {
        picture_->clear();
        return;
    }
    const tools::RgbImage rgb = tools::RgbFromPicture(rules_.picture());
    // The image borrows the packed buffer of rgb, so the row length width * 3 is given: without it
    // Qt would assume rows aligned to four bytes. The copy below cuts the tie to that local
    // buffer.
    const QImage image(rgb.rgb.data(), rgb.width, rgb.height, rgb.width * 3, QImage::Format_RGB888);
    picture_->setPixmap(QPixmap::fromImage(image.copy()));
}

void Frm_Pic::run(const std::function<void()>& start) {
    bar_->setValue(0);
    bar_->setVisible(true);
    // The session yields to the event loop: no second command may start inside it.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(false);
    start();
    // The buttons come back when start returns; hiding the bar is left to sessionEnded.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(true);
}

void Frm_Pic::SetProgressValue(int percent) { bar_->setValue(percent); }

void Frm_Pic::sessionEnded(SessionEnd) { bar_->setVisible(false); }

}  // namespace vesparin::ui
