// SPDX-License-Identifier: MIT
#pragma once

#include "records/RecordList.h"
#include "window/Layout.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

class QPushButton;
class QTabWidget;
class QTreeView;

// The record panel: the permanent and the temporary record list on two tabs, and the four
// buttons beside them. The panel shows the lists (the record store holds them), keeps track of
// the current tab and tells what its buttons were clicked for.
class RecordPanel : public QWidget {
    Q_OBJECT
public:
    RecordPanel(RecordList &permanent, RecordList &temporary, QWidget *parent);

    RecordList &permanentList() { return m_permanent; }
    RecordList &temporaryList() { return m_temporary; }
    // The list of the current tab.
    RecordList &currentList() const { return m_permanentCurrent ? m_permanent : m_temporary; }
    // The key of the current tab's selected row; none while no row is selected.
    std::optional<QString> selectedKey() const;
    bool isPermanentTabCurrent() const { return m_permanentCurrent; }
    void showPermanentTab();
    void showTemporaryTab();

    // Gives both lists their column widths; start-up does it once.
    void showColumns();
    // Sorts the permanent list by the column, the other way round from the sort before.
    void sortPermanentList(int column);

    // Hides or shows the tabs and buttons; the browser takes the space (see layout::PanelState).
    void setPanelShown(bool shown);
    layout::PanelState panelState() const { return m_state; }
    // Sets what the window layout gives the panel; figures it leaves empty keep their place.
    void applyLayout(const layout::WindowLayout &figures);

signals:
    void editClicked();
    void deleteClicked();
    void moveToPermanentClicked();
    void goToClicked();

private:
    void onTabChanged(int index);
    // Places the tabs and the buttons at these rectangles of the window's client area.
    void place(const QRect &tabs, const QList<QRect> &buttons);
    QRect tabsInClient() const;
    QList<QRect> buttonsInClient() const;
    int px(int twips) const;

    RecordList &m_permanent;
    RecordList &m_temporary;
    QTabWidget *m_tabs = nullptr;
    QTreeView *m_permanentView = nullptr;
    QTreeView *m_temporaryView = nullptr;
    QList<QPushButton *> m_buttons;  // Edit, Delete, Move Record to Permanent, Go to
    bool m_permanentCurrent = true;
    layout::PanelState m_state = layout::kPanelShown;
};
