/*
 * Builds a screen from a ScalarScreenSpec. It has one TScreenBinding over the spec's table, an
 * editor grid with optional port-list pages, Refresh, optional Set and Close buttons, and a status
 * memo or status bar. Every read and write is started inside RunCycle on that binding. Set writes
 * the editor's sent columns through WriteChain, then clears secrets and reads again. The binding
 * refers to m_editor, so the destructor releases it first.
 */
#include "screens/ScalarScreen.h"

#include "views/FormPlacement.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TScalarScreen::TScalarScreen(QWidget* parent, int portCount, const ScalarScreenSpec& spec)
    : TScreenBase(parent), m_spec(spec) {
    setWindowTitle(QString::fromUtf8(spec.Caption));
    // The binding holds a pointer to m_editor, which is why ReleaseBindings must run before the
    // screen is destroyed.
    auto binding = std::make_unique<TScreenBinding>(this, &m_editor);
    binding->Request.VarList.Assign(NxSNMPVarList(spec.Table, SVT_SV, 0));
    Binding = AdoptBinding(std::move(binding));

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    m_editor.Build(this, grid, *Binding, spec.Editor, spec.PortListBits, portCount);
    // The port pages take the spare height, and the stretch below pushes everything else up.
    if (QTabWidget* pages = m_editor.PortPages())
        layout->addWidget(pages, 1);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    addButton(buttons, "Refresh", "RefreshBtn", &TScalarScreen::RefreshBtnClick);
    if (!spec.SetColumns.empty())
        addButton(buttons, spec.SetCaption, "SetBtn", &TScalarScreen::SetBtnClick);
    // Close must stay the last button, because AddButton inserts before the last position.
    addButton(buttons, "Close", "btnClose", &TScalarScreen::btnCloseClick);
    layout->addLayout(buttons);
    m_buttons = buttons;
    if (spec.Status == StatusPlace::Memo)
        layout->addWidget(CreateStatusMemo());
    else
        layout->addWidget(CreateStatusBar());
    AttachStatus(*Binding);
    const float scale = ScreenDpiScale();
    resize(int(spec.Width * scale), int(spec.Height * scale));
}

TScalarScreen::~TScalarScreen() {
    ReleaseBindings(); // the binding refers to this screen's editor
}

void TScalarScreen::addButton(QHBoxLayout* row, const char* caption, const char* name,
                              void (TScalarScreen::*handler)()) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    row->addWidget(button);
}

QPushButton* TScalarScreen::AddButton(const char* caption, const char* name, std::function<void()> handler) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, std::move(handler));
    // With Refresh, Set and Close in the row, count() is 3, so the new button goes to index 2,
    // ahead of Close.
    m_buttons->insertWidget(m_buttons->count() - 1, button); // before Close
    return button;
}

// The constructor does not read. The owner calls this once the screen is set up.
void TScalarScreen::StartFirstRead() {
    RunCycle(*Binding, [this] { StartRefresh(*Binding); });
}

void TScalarScreen::RefreshBtnClick() {
    // A click is ignored until the first data set is complete, or while the binding is still busy.
    if (!DataComplete || !Binding || Busy(*Binding))
        return;
    RunCycle(*Binding, [this] {
        m_editor.ClearSecrets();
        StartRefresh(*Binding);
    });
}

void TScalarScreen::SetBtnClick() {
    if (!CheckReady(Binding))
        return;
    RunCycle(*Binding, [this] {
        // The write's outcome is ignored: secrets are cleared and a read follows either way. The
        // binding is checked first in case it was released while the write was pending.
        WriteChain(*Binding, {m_editor.Sent(m_spec.SetColumns)}, [this](bool) {
            if (Binding)
                Guarded(*Binding, [this] {
                    m_editor.ClearSecrets();
                    StartRefresh(*Binding);
                });
        });
    });
}

void TScalarScreen::FormClose() {
    // The editor is torn down before the base class's close handling runs.
    m_editor.TearDown();
    TScreenBase::FormClose();
}
