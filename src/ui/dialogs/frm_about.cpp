/*
 * Builds a fixed dialog once, in its constructor: the widgets are made first, then stacked in one
 * vertical layout with a separator line above and below the disclaimer. Nothing is stored or
 * returned beyond the dialog result. The version line is put together by a free function, so it
 * can be had without a window.
 */
#include "ui/dialogs/frm_about.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/lang_text.h"
#include "ui/common/form_language.h"
#include "ui/common/twips.h"
#include "ui/main/main_caption.h"
#include "ui/common/keyboard_order.h"

namespace vesparin::ui {

std::string AboutVersionLine(const std::string& versionLabel) {
    return versionLabel + " " + VersionNumberText(kAppVersion);
}

namespace {
// The parent given here owns the line, so callers can add it to a layout and keep no pointer.
QFrame* separatorLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
}  // namespace

frmAbout::frmAbout(const QString& fontName, QWidget* parent) : QDialog(parent) {
    setObjectName("frmAbout");
    KeepKeyboardOrder(this);
    ApplySoftFont(this, fontName);
    SetLangIds(this, 5052);

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    auto* title = new QLabel("VESPARIN", this);
    title->setObjectName("lblTitle");
    QFont big = title->font();
    // Scales the label's own font, so the title follows the chosen base size: 10 points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    // This text is joined from two pieces, so it is set directly and not by a single language id.
    auto* version = new QLabel(QString::fromStdString(AboutVersionLine(GetLangText(2200, "OTHER"))), this);
    version->setObjectName("lblVersion");
    auto* description = new QLabel(this);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    SetLangIds(description, 2101);
    auto* disclaimer = new QLabel(this);
    disclaimer->setObjectName("lblDisclaimer");
    disclaimer->setWordWrap(true);
    SetLangIds(disclaimer, 2100);
    auto* ok = new QPushButton(this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    SetLangIds(ok, 101);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);  // Escape rejects: the same close

    auto* head = new QGridLayout;
    // The icon spans both rows, which puts title and version one above the other beside it; column
    // 1 takes the spare width.
    head->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    head->addWidget(title, 0, 1);
    head->addWidget(version, 1, 1);
    head->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(description);
    layout->addWidget(separatorLine(this));
    layout->addWidget(disclaimer);
    layout->addWidget(separatorLine(this));
    layout->addLayout(buttons);
    // 7200 twips are 5 inches, 480 pixels at 96 DPI; the wrapped texts can still make the dialog
    // taller.
    setMinimumWidth(Twips(this, 7200));
}

}  // namespace vesparin::ui
