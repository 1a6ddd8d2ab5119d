/*
 * Stores help tags as widget properties and, when a watched control gets the focus, passes the
 * tags from that control outward to the quick help.
 */
#include "ui/common/help_tags.h"

#include <QEvent>
#include <QWidget>

#include "ui/help/help_tree.h"

namespace vesparin::ui {
namespace {

constexpr const char* kHelpTagProperty = "helpKey";
constexpr size_t kMostTags = 6;

}  // namespace

HelpOnFocus::HelpOnFocus(QWidget* form) : QObject(form), form_(form) {}

void HelpOnFocus::tag(QWidget* widget, const char* helpTag, std::function<bool()> quiet) {
    if (*helpTag == '\0') return;
    widget->setProperty(kHelpTagProperty, QString::fromUtf8(helpTag));
    // Tagging a widget again without a quiet function keeps the one given earlier.
    if (quiet) quiet_.insert(widget, std::move(quiet));
    // The focus policy is read only here, so it must be set before tagging. A container that takes
    // no focus is not watched; its tag just serves the path.
    if (widget->focusPolicy() != Qt::NoFocus) widget->installEventFilter(this);
}

bool HelpOnFocus::isTagged(const QWidget* widget) { return widget->property(kHelpTagProperty).isValid(); }

std::vector<std::string> HelpOnFocus::tagsOf(const QWidget* widget) const {
    std::vector<std::string> tags;
    for (const QWidget* w = widget; w && tags.size() < kMostTags; w = w->parentWidget()) {
        // The form's own tag is not part of the path, and untagged containers are skipped without
        // counting towards the limit.
        if (w == form_) break;
        const QString t = w->property(kHelpTagProperty).toString();
        if (!t.isEmpty()) tags.push_back(t.toStdString());
    }
    return tags;
}

bool HelpOnFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto quiet = quiet_.constFind(watched);
        // Asked anew at each focus change, so the answer may vary while the window is open.
        const bool silent = quiet != quiet_.constEnd() && quiet.value()();
        if (auto* w = qobject_cast<QWidget*>(watched); w && !silent) QuickHelp().ShowHelpByControl(tagsOf(w));
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vesparin::ui
