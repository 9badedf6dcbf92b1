// SPDX-License-Identifier: MIT
#include "ProgramFrame.h"

#include "window/RecordPanel.h"
#include "window/StatusPanel.h"
#include "window/WrapButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

void copyPlace(QWidget &copy, const QWidget &original)
{
    copy.setGeometry(original.geometry());
    copy.setVisible(original.isVisibleTo(original.parentWidget()));
    copy.setEnabled(original.isEnabled());
}

// A row of buttons in a box layout, like the program's mode buttons.
QWidget *copyButtonRow(const QWidget &original, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    if (const auto *box = qobject_cast<const QBoxLayout *>(original.layout())) {
        layout->setContentsMargins(box->contentsMargins());
        layout->setSpacing(box->spacing());
    }
    for (const QPushButton *button : original.findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
        auto *copy = new WrapButton(button->text(), row);
        copy->setEnabled(button->isEnabled());
        layout->addWidget(copy);
    }
    return row;
}

RecordPanel *copyRecordPanel(RecordPanel &original, QWidget *parent)
{
    auto *permanent = new RecordList(parent);
    const RecordList &from = original.permanentList();
    for (int row = 0; row < from.count(); ++row)
        permanent->addRecordItemWithKey(QStringLiteral("K%1").arg(row), from.readRecordItem(row));
    auto *panel = new RecordPanel(*permanent, *new RecordList(parent), parent);
    panel->showColumns();
    panel->setPanelShown(original.panelState().tabHeight == layout::kPanelShown.tabHeight);
    return panel;
}

}  // namespace

ProgramFrame::ProgramFrame(QWebEngineProfile *profile, const QMainWindow &program)
{
    setWindowTitle(program.windowTitle());
    for (const QAction *menuAction : program.menuBar()->actions()) {
        QMenu *menu = menuBar()->addMenu(menuAction->text());
        for (const QAction *item : menuAction->menu()->actions()) {
            if (item->isSeparator()) {
                menu->addSeparator();
                continue;
            }
            QAction *copy = menu->addAction(item->text());
            copy->setCheckable(item->isCheckable());
            copy->setChecked(item->isChecked());
        }
    }

    auto *client = new QWidget(this);
    setCentralWidget(client);
    for (QWidget *original : program.centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QWidget *copy = nullptr;
        if (auto *view = qobject_cast<QWebEngineView *>(original)) {
            m_view = new QWebEngineView(client);
            m_view->setPage(new QWebEnginePage(profile, m_view));
            m_view->setAttribute(Qt::WA_NativeWindow, view->testAttribute(Qt::WA_NativeWindow));
            copy = m_view;
        } else if (auto *panel = qobject_cast<RecordPanel *>(original)) {
            copy = copyRecordPanel(*panel, client);
        } else if (auto *label = qobject_cast<QLabel *>(original)) {
            auto *text = new QLabel(label->text(), client);
            text->setFont(label->font());
            copy = text;
        } else if (auto *box = qobject_cast<QLineEdit *>(original)) {
            copy = new QLineEdit(box->text(), client);
        } else {
            copy = copyButtonRow(*original, client);
        }
        copyPlace(*copy, *original);
    }

    const QList<StatusPanel *> panels = program.statusBar()->findChildren<StatusPanel *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < panels.size(); ++i) {
        auto *panel = new StatusPanel(this);
        panel->setText(panels[i]->text());
        if (i == 0) {
            statusBar()->addWidget(panel, 1);
        } else {
            panel->setFixedWidth(panels[i]->width());
            statusBar()->addPermanentWidget(panel);
        }
    }
    resize(program.size());
}
