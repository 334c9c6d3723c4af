/*
 * Builds the body of the generic form and sizes its host window. A horizontal splitter holds the
 * client area and the button column, and inside the client area a vertical splitter holds the
 * content over the message panel. SetContent records the size the panel wants, and FitForm and
 * GrowForm apply that size to the host form within the 800 x 550 limit. The Refresh and Close
 * buttons act on the binding the panel shares with its content. Call SetContent before FitForm,
 * because until then the wanted size is zero.
 */
#include "views/SNMPPanel.h"

#include "snmp/Messages.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/FormPlacement.h"
#include "views/MsgPanel.h"
#include "views/Request2Edits.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Used as the handle width of both splitters and as a term in the size sums of SetContent.
constexpr int kSplitterWidth = 3;
} // namespace

TSNMPPanel::TSNMPPanel(QWidget* parent, QPlainTextEdit* outsideMemo, NxSNMPRequest2Edits* binding)
    : QFrame(parent), Binding(binding) {
    setObjectName(QStringLiteral("SNMPPanel"));

    ContentSplitter = new QSplitter(Qt::Horizontal, this);
    ContentSplitter->setObjectName(QStringLiteral("ContentSplitter"));
    ContentSplitter->setHandleWidth(kSplitterWidth);
    ContentSplitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ContentSplitter);

    ClientPanel = new QWidget;
    ClientPanel->setObjectName(QStringLiteral("ClientPanel"));
    Buttons = new TCtrlBtnPanel;
    ContentSplitter->addWidget(ClientPanel);
    ContentSplitter->addWidget(Buttons);
    ContentSplitter->setStretchFactor(0, 1);
    ContentSplitter->setStretchFactor(1, 0);

    MessageSplitter = new QSplitter(Qt::Vertical, ClientPanel);
    MessageSplitter->setObjectName(QStringLiteral("MessageSplitter"));
    MessageSplitter->setHandleWidth(kSplitterWidth);
    MessageSplitter->setChildrenCollapsible(false);
    auto* clientLayout = new QVBoxLayout(ClientPanel);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(MessageSplitter);

    // An outside memo is only borrowed. MessagePanel then stays null, so the later stretch and
    // size steps for it are skipped.
    if (outsideMemo) {
        m_memo = outsideMemo;
    } else {
        MessagePanel = new TMsgPanel;
        MessageSplitter->addWidget(MessagePanel);
        MessageSplitter->setStretchFactor(0, 0);
        m_memo = MessagePanel->Memo;
    }
    if (binding && m_memo)
        binding->SetStatusTarget(m_memo.data());

    connect(Buttons->RefreshBtn, &QPushButton::clicked, this, [this] { RefreshBtnClick(); });
    connect(Buttons->CloseBtn, &QPushButton::clicked, this, &TSNMPPanel::CloseBtnClick);
    resize(0, 0);
}

void TSNMPPanel::SetContent(QWidget* control) {
    // The previous content is hidden and reparented to the client panel, which takes it out of the
    // splitter without deleting it. Passing the same widget again skips this step.
    if (Content && Content != control) {
        Content->hide();
        Content->setParent(ClientPanel);
    }
    Content = control;
    MessageSplitter->insertWidget(0, control);
    MessageSplitter->setStretchFactor(0, 1);
    if (MessagePanel)
        MessageSplitter->setStretchFactor(1, 0);
    control->show();

    const QSize content = control->sizeHint();
    const int messageHeight = MessagePanel ? TMsgPanel::DefaultHeight : 0;
    // Example: content 400 wide and a button column 90 wide give 400 + 90 + 3 + 3 = 496. With no
    // message panel, content 200 high and a button column 260 high, the sum 203 is below 260, so
    // the height becomes 263.
    const int width = content.width() + Buttons->sizeHint().width() + kSplitterWidth + 3;
    int height = content.height() + messageHeight + kSplitterWidth;
    if (height < Buttons->ColumnHeight())
        height = Buttons->ColumnHeight() + messageHeight + kSplitterWidth;
    m_wanted = QSize(width, height);
    resize(m_wanted);
    updateGeometry();
    if (MessagePanel) {
        // The memo keeps its height; the content takes what the form adds.
        MessageSplitter->setSizes({std::max(1, height - messageHeight - kSplitterWidth), messageHeight});
    }
}

void TSNMPPanel::FitForm(QWidget* form) {
    // HostForm is recorded even when null, which leaves Close and GrowForm without a form.
    HostForm = form;
    if (!form)
        return;
    // Example: a 300 x 200 form and a wanted size of 900 x 400 give 900 x 400 (the larger of each
    // side), then 800 x 400 under the limit.
    int width = std::max(form->width(), m_wanted.width());
    int height = std::max(form->height(), m_wanted.height());
    width = std::min(width, MaxFormWidth);
    height = std::min(height, MaxFormHeight);
    if (!form->layout()) {
        auto* layout = new QVBoxLayout(form);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // The check keeps repeated calls from adding the panel to the layout twice.
    if (form->layout()->indexOf(this) < 0)
        form->layout()->addWidget(this);
    form->resize(width, height);
    CentreOnMainForm(form);
}

void TSNMPPanel::GrowForm() {
    if (!HostForm)
        return;
    // Example: a form of 850 x 300 and a wanted size of 500 x 450 give 850 x 450, then 800 x 450
    // under the limit. The last expandedTo restores 850 x 450, so the form never shrinks.
    const QSize grown = HostForm->size().expandedTo(m_wanted).boundedTo(QSize(MaxFormWidth, MaxFormHeight));
    HostForm->resize(grown.expandedTo(HostForm->size()));
}

void TSNMPPanel::RefreshBtnClick() {
    if (!Binding || Binding->IsReadingSync())
        return;
    // The request is marked active before the idle check, so it stays set even when the refresh
    // then stops because a read or write is running.
    Binding->Request.Active = true;
    if (!Binding->IsIdle())
        return;
    // A failed refresh is reported through the binding's status target instead of leaving the
    // click handler.
    try {
        Binding->Refresh();
    } catch (const NxException& e) {
        Binding->ShowStatus(e.text());
    }
}

void TSNMPPanel::CloseBtnClick() {
    if (Binding)
        Binding->Request.Active = false;
    // Pending events are handled after the request is marked inactive and before the form closes.
    QCoreApplication::processEvents();
    // Without a host form, only a warning is shown and nothing closes.
    if (!HostForm) {
        Dialogs::Warning(window(), QStringLiteral("Please initial close form"));
        return;
    }
    HostForm->close();
}
