/*
 * A frame whose list view fills it. The list is attached to the binding when there is one, and the
 * frame's preferred size is estimated from the column captions. ArrangeCtrlBtn sets up the shared
 * button panel for a table view.
 */
#include "views/ListViewPanel.h"

#include "views/CtrlBtnPanel.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TListViewPanel::TListViewPanel(QWidget* parent, NxSNMPRequest2Edits* binding)
    : QFrame(parent), Binding(binding) {
    setObjectName(QStringLiteral("ListViewPanel"));
    ListView = new NxListView(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ListView);
    if (binding)
        binding->AttachListView(ListView, false);

    // Wide enough for the column captions at about 8 pixels a character.
    int characters = 0;
    // Captions are counted after attaching, so only columns the list has at that point count.
    // Example: "Name" and "Address" give 11 characters, 88 pixels plus both frame edges, capped at
    // 450 wide and 350 high.
    for (int c = 0; c < ListView->ColumnCount(); ++c)
        characters += int(ListView->ColumnCaption(c).size());
    m_wanted = QSize(std::min(MaxWidth, 2 * ListView->frameWidth() + 8 * characters), DefaultHeight);
    resize(m_wanted);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* buttons) {
    for (QWidget* w : {static_cast<QWidget*>(buttons->Counter), static_cast<QWidget*>(buttons->SamplesLabel),
                       static_cast<QWidget*>(buttons->RefreshBtn), static_cast<QWidget*>(buttons->EditBtn),
                       static_cast<QWidget*>(buttons->CloseBtn)})
        w->show();
    // Edit and Delete start disabled; Add and Delete are visible only when their status item is
    // set.
    buttons->EditBtn->setEnabled(false);
    buttons->DeleteBtn->setEnabled(false);
    buttons->SetCheckedBtn->hide();
    buttons->CheckAllBtn->hide();
    buttons->ClearChecksBtn->hide();
    buttons->AddBtn->setVisible(AddStatusItem != -1);
    buttons->DeleteBtn->setVisible(DeleteStatusItem != -1);
    // Re-laid out after every visibility change above.
    buttons->ArrangeButtons();
}
