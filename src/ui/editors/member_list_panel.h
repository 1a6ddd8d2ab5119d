#pragma once
// The Qt face of the member picker (windows::MemberList): the available entries on the left,
// the ">>" and "<<" buttons, the members on the right, and optionally the order buttons
// (sort members by number or name, Up, Down; sort the available side by number or name).
// The views only show the model and report the user's selection back into it; the buttons
// run the editor's rules through the dialog's binder, then the views are shown again.
#include <functional>
#include <vector>

#include <QStringList>
#include <QWidget>

#include "app/windows/common/member_list.h"

class QTreeWidget;

namespace vesparin::ui {

class ModelBinder;

struct MemberColumns {
    QStringList headers;       // one per shown column
    std::vector<int> columns;  // the model column each shows
};
// Number and name, as the channel and roaming-channel pickers show them.
MemberColumns NumberAndNameColumns();

struct MemberButtons {
    std::function<int32_t()> moveIn, moveOut;
    std::function<int32_t(int)> order;  // empty: no order buttons
};

class MemberListPanel final : public QWidget {
    Q_OBJECT
public:
    MemberListPanel(windows::MemberList& model, ModelBinder& binder, const MemberColumns& columns,
                    int availableTitleText, int membersTitleText, MemberButtons buttons, QWidget* parent);

    // Shows both sides from the model, selection included, signals blocked.
    void refresh();
    QTreeWidget* availableView() const { return available_; }
    QTreeWidget* memberView() const { return members_; }

private:
    void fill(QTreeWidget* view, const ListViewModel& model) const;
    void readSelection();

    windows::MemberList& model_;
    MemberColumns columns_;
    QTreeWidget* available_;
    QTreeWidget* members_;
};

}  // namespace vesparin::ui
