// SPDX-License-Identifier: MIT
#include "browser/FindBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// Shown in the count, which is made wide enough for it.
const char *const kNoMatches = QT_TRANSLATE_NOOP("FindBar", "No matches");

}  // namespace

FindBar::FindBar(QWebEngineView &view) : QFrame(view.parentWidget()), m_view(view)
{
    setObjectName(QStringLiteral("findBar"));
    setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    setAutoFillBackground(true);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("findText"));
    m_text->setPlaceholderText(tr("Find in page"));
    m_text->setAccessibleName(m_text->placeholderText());
    m_text->installEventFilter(this);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("findCount"));
    m_count->setMinimumWidth(fontMetrics().horizontalAdvance(tr(kNoMatches)) + 8);
    m_previous = new QPushButton(tr("Previous"), this);
    m_previous->setObjectName(QStringLiteral("findPrevious"));
    m_next = new QPushButton(tr("Next"), this);
    m_next->setObjectName(QStringLiteral("findNext"));
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("findClose"));
    // The typing stays in the text while the buttons are clicked, so Enter and Esc keep working.
    for (QPushButton *button : {m_previous, m_next, m_close}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
    }

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->addWidget(m_text, 1);
    row->addWidget(m_count);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_close);

    connect(m_text, &QLineEdit::textChanged, this, [this] { find(false); });
    connect(m_previous, &QPushButton::clicked, this, [this] { find(true); });
    connect(m_next, &QPushButton::clicked, this, [this] { find(false); });
    connect(m_close, &QPushButton::clicked, this, &FindBar::close);
    connect(m_view.page(), &QWebEnginePage::findTextFinished, this, &FindBar::showResult);
    // A new page has none of the old one's matches.
    connect(m_view.page(), &QWebEnginePage::loadStarted, this, [this] { m_count->clear(); });

    m_view.installEventFilter(this);
    hide();
}

void FindBar::open()
{
    placeOverView();
    show();
    raise();
    m_text->setFocus(Qt::ShortcutFocusReason);
    m_text->selectAll();
    if (!m_text->text().isEmpty())
        find(false);
}

void FindBar::close()
{
    hide();
    m_count->clear();
    m_view.page()->findText(QString());
    m_view.setFocus(Qt::OtherFocusReason);
}

void FindBar::find(bool backward)
{
    const QString text = m_text->text();
    if (text.isEmpty()) {
        m_count->clear();
        m_view.page()->findText(QString());
        return;
    }
    m_view.page()->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void FindBar::showResult(const QWebEngineFindTextResult &result)
{
    if (m_text->text().isEmpty())
        return;
    m_count->setText(result.numberOfMatches() == 0 ? tr(kNoMatches)
                                                   : tr("%1 of %2").arg(result.activeMatch()).arg(result.numberOfMatches()));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_view) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            placeOverView();
        return false;
    }
    // The bar's own keys come before the window's: Esc closes the bar instead of stopping the page.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            find(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return false;
}

void FindBar::placeOverView()
{
    const QSize size = sizeHint().boundedTo(m_view.size());
    const int width = qMax(size.width(), qMin(m_view.width(), 420));
    setGeometry(m_view.x() + m_view.width() - width, m_view.y(), width, sizeHint().height());
}
