#pragma once
#include "screens/EditorRows.h"
#include "screens/layer2/StackingPortUitForm.h"
#include "views/Request2Edits.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <cstdint>
#include <vector>

class QGridLayout;
class QTabWidget;
class QWidget;

// The editor of a kit screen, built from EditorRow data and bound to the
// screen's binding: edits, combo boxes and labels in a grid (two to a line),
// port lists as tab pages of port selectors made for the model's port count.
// Secrets are never bound: their edits show bullets and only what the
// operator typed.
//
//   m_editor.Build(this, grid, *binding, kEditor, 32, portCount);
//   layout->addWidget(m_editor.PortPages());   // nullptr without port lists
class TScreenEditor {
public:
    void Build(QWidget* screen, QGridLayout* grid, NxSNMPRequest2Edits& binding, EditorRows rows,
               int portListBits, int portCount);
    // A labelled widget of the screen's own, after the rows.
    void Add(const char* label, QWidget* widget);
    // ... with a widget of its own in the label's place.
    void Add(QWidget* label, QWidget* widget);
    // A control for `item` that the screen bound itself, shown as above.
    void AddControl(int item, QWidget* label, QWidget* control);

    QWidget* Control(int item) const { return m_controls.value(item); }
    TStackingPortUitForm* PortSelector(int item) const { return m_selectors.value(item); }
    QTabWidget* PortPages() const { return m_portPages; }
    const QList<int>& Secrets() const { return m_secrets; }

    // Empties every edit and combo box and unchecks the port boxes.
    void Clear();
    // Empties the secrets' edits (a row shown holds none).
    void ClearSecrets();
    // Port lists shorter than their check boxes read as "those ports clear":
    // pads them with zero octets so every box has its bit.
    void PadPortLists(NxSNMPRequest2Edits& binding) const;
    // The secrets' typed texts into the list's items.
    void CollectSecrets(NxSNMPRequest2Edits& binding) const;
    // Selects `value` of item `item`'s options in its combo box.
    void SelectValue(NxSNMPRequest2Edits& binding, int item, int32_t value) const;
    // `columns` less the secrets the operator did not type.
    std::vector<int> Sent(Columns columns) const;
    // Frees the port selectors (their lists first) and forgets the controls.
    void TearDown();

private:
    QWidget* m_screen = nullptr;
    QGridLayout* m_grid = nullptr;
    int m_cells = 0;
    int m_portListBits = 32;
    QTabWidget* m_portPages = nullptr;
    QHash<int, QWidget*> m_controls;
    QHash<int, QPointer<TStackingPortUitForm>> m_selectors;
    QList<int> m_secrets;
};

// The binding of a kit screen: a secret's value never reaches a list row,
// and what the operator typed into its edit is what a write sends.
class TScreenBinding : public NxSNMPRequest2Edits {
public:
    TScreenBinding(QWidget* owner, const TScreenEditor* editor)
        : NxSNMPRequest2Edits(owner), m_editor(editor) {}
    void ShowRow() override {
        for (int i : m_editor->Secrets())
            Request.VarList.Item(i).Value.clear();
        m_editor->PadPortLists(*this);
        NxSNMPRequest2Edits::ShowRow();
    }
    void CollectValues() override {
        NxSNMPRequest2Edits::CollectValues();
        m_editor->CollectSecrets(*this);
    }

private:
    const TScreenEditor* m_editor;
};
