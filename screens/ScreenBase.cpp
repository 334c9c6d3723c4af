#include "screens/ScreenBase.h"

#include "views/Dialogs.h"
#include "views/FormPlacement.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTimer>

TScreenBase::TScreenBase(QWidget* parent) : QDialog(parent) {}

TScreenBase::~TScreenBase() {
    releaseBindings();
}

QString TScreenBase::PortPositions(int count) {
    QStringList positions;
    for (int i = 0; i < count; ++i)
        positions << QString::number(i);
    return positions.join(QLatin1Char(','));
}

NxSNMPRequest2Edits* TScreenBase::NewBinding(const VarDescriptor* table, uint8_t kind, int keyCount) {
    auto binding = std::make_unique<NxSNMPRequest2Edits>(this);
    binding->Request.VarList.Assign(NxSNMPVarList(table, kind, keyCount));
    return AdoptBinding(std::move(binding));
}

void TScreenBase::AttachStatus(NxSNMPRequest2Controls& binding, QPlainTextEdit* memo) {
    binding.SetStatusTarget(memo);
    binding.OnGetDone = [this](NxSNMPRequest2Controls* b, const NxSNMPError& result) {
        // The binding hands failed reads here instead of showing them.
        if (result.code != 0)
            b->OnGetError(result);
        DataComplete = true;
    };
    // An agent's refusal of a write belongs in the memo with the other
    // results, not in a box the operator must dismiss.
    binding.OnSetDone = [](NxSNMPRequest2Controls* b, const NxSNMPError& result) {
        b->StatusKind = 1;
        b->ShowStatus(result.text);
    };
}

bool TScreenBase::CheckReady(const NxSNMPRequest2Controls* binding) {
    if (!binding) // freed by the close sequence: nothing may start any more
        return false;
    if (DataComplete && !binding->Busy)
        return true;
    Dialogs::Info(this, QString::fromLatin1(kNotCompleteText));
    return false;
}

void TScreenBase::StartRefresh(NxSNMPRequest2Controls& binding) {
    if (!binding.Refresh() || binding.Mode == 0)
        DataComplete = true;
}

bool TScreenBase::WriteColumns(NxSNMPRequest2Controls& binding, std::initializer_list<int> excluded) {
    return write(binding, std::vector<int>(excluded));
}

bool TScreenBase::WriteColumn(NxSNMPRequest2Controls& binding, int column) {
    std::vector<int> others;
    const NxSNMPVarList& list = binding.Request.VarList;
    for (int i = list.KeyCount; i < list.Count(); ++i)
        if (i != column)
            others.push_back(i);
    return write(binding, others);
}

bool TScreenBase::write(NxSNMPRequest2Controls& binding, const std::vector<int>& excluded) {
    NxSNMPVarList& list = binding.Request.VarList;
    std::vector<int32_t> saved;
    for (int i = 0; i < list.Count(); ++i)
        saved.push_back(list.Item(i).Flags);
    // Puts the flags back on every way out, exceptions included.
    struct Restore {
        NxSNMPVarList& list;
        const std::vector<int32_t>& saved;
        ~Restore() {
            for (int i = 0; i < list.Count() && i < int(saved.size()); ++i)
                list.Item(i).Flags = saved[size_t(i)];
        }
    } restore{list, saved};
    for (int i : excluded)
        if (i >= 0 && i < list.Count())
            list.Item(i).Flags = AccInvalid;
    return binding.Apply(false, true);
}

bool TScreenBase::FormCloseQuery() {
    if (DataComplete)
        return true;
    Dialogs::Info(this, QString::fromLatin1(kNotCompleteText));
    return false;
}

void TScreenBase::FormClose() {
    releaseBindings();
}

void TScreenBase::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    m_closed = true;
    FormClose();
    event->accept(); // hiding ends a modal loop too
}

void TScreenBase::reject() {
    close();
}

void TScreenBase::releaseBindings() {
    for (auto& binding : m_bindings) {
        binding->Request.Active = false;
        // The walk ends with the reply in hand; its time-out bounds the wait.
        while (binding->Busy) {
            QEventLoop wait;
            QTimer::singleShot(20, &wait, &QEventLoop::quit);
            wait.exec();
        }
        binding.reset();
    }
    m_bindings.clear();
}
