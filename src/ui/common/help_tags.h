#pragma once
// Quick-help tags of a window's controls: entering a tagged control shows the topic found by
// walking down from the window's topic along the tags of the control's containers and of the
// control itself.
//
// Use (in a dialog's constructor):
//   auto* help = new HelpOnFocus(this);
//   help->tag(SSTab1, "ddd.ddddd");     // a container: its tag is part of the path
//   help->tag(latitudeBox, "Latitude"); // entering the box shows ddd.ddddd / Latitude
//   help->tag(list, "ChannelType", [&] { return rules.helpSuppressed(); });  // quiet while true
#include <functional>
#include <string>
#include <vector>

#include <QHash>
#include <QObject>

class QWidget;

namespace vesparin::ui {

class HelpOnFocus final : public QObject {
    Q_OBJECT
public:
    explicit HelpOnFocus(QWidget* form);
    // Gives the widget its tag; a control (one that takes the focus) is watched. While quiet
    // answers true, entering the control shows nothing.
    void tag(QWidget* widget, const char* helpTag, std::function<bool()> quiet = {});
    // The widget carries a tag (given here or by the window's own tagging).
    static bool isTagged(const QWidget* widget);
    // The tags of the widget and its containers up to the window, innermost first.
    std::vector<std::string> tagsOf(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
    QHash<QObject*, std::function<bool()>> quiet_;
};

}  // namespace vesparin::ui
