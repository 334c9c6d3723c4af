#pragma once
#include <QFrame>
#include <QPointer>
#include <QString>
#include <cstdint>

class NxListView;
class NxSNMPRequest2Edits;
class TCtrlBtnPanel;

// The table view of the generic form: one list view attached to the binding,
// and where "Add" and "Delete" write their status texts.
class TListViewPanel : public QFrame {
    Q_OBJECT
public:
    TListViewPanel(QWidget* parent, NxSNMPRequest2Edits* binding);

    static constexpr int MaxWidth = 450;
    static constexpr int DefaultHeight = 350;

    QPointer<NxSNMPRequest2Edits> Binding;
    NxListView* ListView = nullptr;
    int32_t AddStatusItem = -1; // -1: no "Add"
    int32_t DeleteStatusItem = -1;
    QString AddStatusText;
    QString DeleteStatusText;

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons);

    QSize sizeHint() const override { return m_wanted; }

private:
    QSize m_wanted;
};
