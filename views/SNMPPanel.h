#pragma once
#include <QFrame>
#include <QPlainTextEdit>
#include <QPointer>

class NxSNMPRequest2Edits;
class QSplitter;
class TCtrlBtnPanel;
class TMsgPanel;

// The body of the generic form: the content (an editor or a list) with a
// status memo under it and the button column at the right. The panel knows
// one binding but never owns it.
class TSNMPPanel : public QFrame {
    Q_OBJECT
public:
    // With `outsideMemo` the status lines go there and no memo of its own is
    // made (the Add and Edit dialogs report in the table's memo).
    TSNMPPanel(QWidget* parent, QPlainTextEdit* outsideMemo, NxSNMPRequest2Edits* binding);

    static constexpr int MaxFormWidth = 800;
    static constexpr int MaxFormHeight = 550;

    QPointer<NxSNMPRequest2Edits> Binding;
    TCtrlBtnPanel* Buttons = nullptr;
    QSplitter* ContentSplitter = nullptr; // content | buttons
    QWidget* ClientPanel = nullptr;
    TMsgPanel* MessagePanel = nullptr;    // none with an outside memo
    QSplitter* MessageSplitter = nullptr; // content over the message panel
    QPointer<QWidget> HostForm;
    QPointer<QWidget> Content;

    // The memo that receives the binding's status lines.
    QPlainTextEdit* StatusMemo() const { return m_memo; }

    // Shows `control` as the content and takes the size it and the button
    // column need.
    void SetContent(QWidget* control);
    // Sizes `form` for the panel (at most 800 x 550 client pixels), centres
    // it on the main window and fills it with the panel.
    void FitForm(QWidget* form);
    // Raises the host form's size to what the panel now wants, within the
    // same limits, where the form stands.
    void GrowForm();

    // "Refresh": reads again unless a read or write runs.
    virtual void RefreshBtnClick();
    // "Close": stops the binding's request and closes the host form.
    void CloseBtnClick();

    QSize sizeHint() const override { return m_wanted; }

private:
    QPointer<QPlainTextEdit> m_memo;
    QSize m_wanted{0, 0};
};
