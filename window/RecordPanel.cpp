// SPDX-License-Identifier: MIT
#include "window/RecordPanel.h"

#include "dialogs/Twips.h"
#include "window/WrapButton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>

namespace {

QTreeView *makeRecordView(RecordList &list)
{
    auto *view = new QTreeView;
    view->setModel(&list);
    QItemSelectionModel *own = view->selectionModel();
    view->setSelectionModel(list.selectionModel());
    delete own;
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->header()->setStretchLastSection(false);
    return view;
}

// A tab page holding one record list at the design margin; the layout sets the list's width.
QWidget *makeListPage(QTreeView *view)
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(twipsToPixels(60, *page), twipsToPixels(60, *page), 0, 0);
    row->setSpacing(0);
    row->addWidget(view);
    row->addStretch(1);
    return page;
}

}  // namespace

RecordPanel::RecordPanel(RecordList &permanent, RecordList &temporary, QWidget *parent)
    : QWidget(parent), m_permanent(permanent), m_temporary(temporary)
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("recordTabs"));
    m_permanentView = makeRecordView(m_permanent);
    m_permanentView->setObjectName(QStringLiteral("permanentList"));
    m_temporaryView = makeRecordView(m_temporary);
    m_temporaryView->setObjectName(QStringLiteral("temporaryList"));
    m_tabs->addTab(makeListPage(m_permanentView), tr(" Permanent Record"));
    m_tabs->addTab(makeListPage(m_temporaryView), tr(" Temporary Record"));
    m_tabs->setCurrentIndex(0);
    m_permanentView->header()->setSectionsClickable(true);
    m_permanentView->header()->setSortIndicatorShown(true);
    for (QTreeView *view : {m_permanentView, m_temporaryView})
        view->setFixedWidth(px(layout::kList.width));

    const QList<std::pair<QString, QString>> buttons{
        {QStringLiteral("editButton"), tr("Edit")},
        {QStringLiteral("deleteButton"), tr("Delete")},
        {QStringLiteral("moveToPermanentButton"), tr("Move Record to Permanent")},
        {QStringLiteral("goToButton"), tr("Go to")}};
    for (const auto &[name, caption] : buttons) {
        auto *button = new WrapButton(caption, this);
        button->setObjectName(name);
        m_buttons << button;
    }
    connect(m_buttons[0], &QPushButton::clicked, this, &RecordPanel::editClicked);
    connect(m_buttons[1], &QPushButton::clicked, this, &RecordPanel::deleteClicked);
    connect(m_buttons[2], &QPushButton::clicked, this, &RecordPanel::moveToPermanentClicked);
    connect(m_buttons[3], &QPushButton::clicked, this, &RecordPanel::goToClicked);
    connect(m_tabs, &QTabWidget::currentChanged, this, &RecordPanel::onTabChanged);
    connect(m_permanentView->header(), &QHeaderView::sectionClicked, this, &RecordPanel::sortPermanentList);

    // The design places, in the window's client area.
    const auto design = [this](int left, int top, int width, int height) {
        return QRect(px(left), px(top), px(width), px(height));
    };
    QList<QRect> buttonPlaces;
    for (int top : layout::kButtonTops)
        buttonPlaces << design(layout::kButtonLeft, top, layout::kButtonWidth, layout::kButtonHeight);
    place(design(layout::kTab.left, layout::kTab.top, layout::kTab.width, layout::kTab.height), buttonPlaces);

    // Move Record to Permanent belongs to the temporary tab, Go to to the permanent one.
    onTabChanged(0);
}

int RecordPanel::px(int twips) const
{
    return twipsToPixels(twips, *this);
}

void RecordPanel::showPermanentTab()
{
    m_tabs->setCurrentIndex(0);
}

void RecordPanel::showTemporaryTab()
{
    m_tabs->setCurrentIndex(1);
}

std::optional<QString> RecordPanel::selectedKey() const
{
    const RecordList &list = currentList();
    const int row = list.selectedRow();
    if (row < 0)
        return std::nullopt;
    return list.keyOfRow(row);
}

void RecordPanel::onTabChanged(int index)
{
    m_permanentCurrent = index == 0;
    m_buttons[2]->setEnabled(!m_permanentCurrent);
    m_buttons[3]->setEnabled(m_permanentCurrent);
}

void RecordPanel::showColumns()
{
    const QList<int> &widths = RecordList::columnWidthsTwips();
    for (QTreeView *view : {m_temporaryView, m_permanentView}) {
        for (int column = 0; column < widths.size(); ++column)
            view->header()->resizeSection(column, twipsToPixels(widths[column], *view));
    }
}

void RecordPanel::sortPermanentList(int column)
{
    m_permanent.sortByColumn(column);
    m_permanentView->header()->setSortIndicator(m_permanent.sortColumn(), m_permanent.sortOrder());
}

void RecordPanel::setPanelShown(bool shown)
{
    m_state = shown ? layout::kPanelShown : layout::kPanelHidden;
    QRect tabs = tabsInClient();
    tabs.setHeight(px(m_state.tabHeight));
    place(tabs, buttonsInClient());
    m_tabs->setVisible(shown);
    for (QPushButton *button : std::as_const(m_buttons))
        button->setVisible(shown);
    // Hidden, the panel must not stand over the browser, which takes its space.
    setVisible(shown);
}

void RecordPanel::applyLayout(const layout::WindowLayout &figures)
{
    QRect tabs = tabsInClient();
    QList<QRect> buttons = buttonsInClient();
    if (figures.tabTop)
        tabs.moveTop(px(*figures.tabTop));
    if (figures.tabWidth)
        tabs.setWidth(px(*figures.tabWidth));
    if (figures.listWidth) {
        for (QTreeView *view : {m_permanentView, m_temporaryView})
            view->setFixedWidth(px(*figures.listWidth));
    }
    if (figures.buttonTops) {
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i].moveTop(px((*figures.buttonTops)[i]));
    }
    if (figures.buttonLeft) {
        for (QRect &button : buttons)
            button.moveLeft(px(*figures.buttonLeft));
    }
    place(tabs, buttons);
}

QRect RecordPanel::tabsInClient() const
{
    return m_tabs->geometry().translated(pos());
}

QList<QRect> RecordPanel::buttonsInClient() const
{
    QList<QRect> places;
    for (const QPushButton *button : m_buttons)
        places << button->geometry().translated(pos());
    return places;
}

void RecordPanel::place(const QRect &tabs, const QList<QRect> &buttons)
{
    QRect area = tabs;
    for (const QRect &button : buttons)
        area |= button;
    setGeometry(area);
    m_tabs->setGeometry(tabs.translated(-area.topLeft()));
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setGeometry(buttons[i].translated(-area.topLeft()));
}
