#include "snmp/EditConstraint.h"

#include "snmp/Log.h"
#include "snmp/Messages.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace {

bool g_refocusing = false;

ConstraintMessageReporter& Reporter() {
    static ConstraintMessageReporter reporter;
    return reporter;
}

std::function<void()>& Beeper() {
    static std::function<void()> beeper;
    return beeper;
}

void DefaultReport(QWidget* owner, const QString& text) {
    qCInfo(lcDialog).noquote() << "constraint:" << text;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    owner);
    box.exec();
}

int EditTag(const QLineEdit* edit) {
    return edit->property(kEditTagProperty).toInt();
}

// Characters the operator may type; 0 for no limit. For "n" the length
// counts numbers, not characters: as a character limit it would make a list
// such as four numbers of an address untypeable.
int TypedLengthLimit(const ConstraintFormat& format) {
    return format.conversion == QLatin1Char('n') ? 0 : format.length;
}

// Keeps a screen's handlers running on a detached edit, so that a later
// Attach can take them over again.
class SavedHandlers : public QObject {
public:
    SavedHandlers(QLineEdit* edit, ConstraintChangeHandler change, ConstraintExitHandler exit)
        : QObject(edit), m_change(std::move(change)), m_exit(std::move(exit)) {
        setObjectName(Name());
        connect(edit, &QLineEdit::textChanged, this, [this, edit] {
            if (const auto handler = m_change)
                handler(edit);
        });
        edit->installEventFilter(this);
    }
    static QString Name() { return QStringLiteral("qrx_constraint_saved_handlers"); }
    ConstraintChangeHandler m_change;
    ConstraintExitHandler m_exit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut && m_exit) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                const auto handler = m_exit;
                handler(edit);
            }
        }
        return false;
    }
};

// Reasons for losing the focus that are no move to another control: another
// window, a popup or the menu bar became active.
bool LeavesControl(const QFocusEvent* event) {
    const Qt::FocusReason r = event->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

} // namespace

void SetConstraintMessageReporter(ConstraintMessageReporter reporter) {
    Reporter() = std::move(reporter);
}

void ReportConstraintMessage(QWidget* owner, const QString& text) {
    if (const auto reporter = Reporter())
        reporter(owner, text);
    else
        DefaultReport(owner, text);
}

void SetConstraintBeeper(std::function<void()> beeper) {
    Beeper() = std::move(beeper);
}

void ConstraintBeep() {
    if (const auto beeper = Beeper())
        beeper();
    else
        QApplication::beep();
}

NxEditConstraint::NxEditConstraint(QWidget* ownerForm, bool rememberAccepted, QObject* parent)
    : QObject(parent), m_owner(ownerForm), m_rememberAccepted(rememberAccepted) {}

NxEditConstraint::~NxEditConstraint() {
    for (const auto& record : m_records) {
        if (record->edit)
            record->edit->removeEventFilter(this);
    }
}

_EditConstraint_s* NxEditConstraint::Find(const QLineEdit* edit) const {
    if (!edit)
        return nullptr;
    for (const auto& record : m_records) {
        if (record->key == edit)
            return record.get();
    }
    return nullptr;
}

void NxEditConstraint::Attach(const QString& format, QLineEdit* edit, ConstraintValidator validator) {
    const ConstraintFormat parsed = ParseConstraintFormat(format);
    AttachParsed(parsed, edit, std::move(validator));
}

void NxEditConstraint::AttachAll(const QString& format, const QList<QLineEdit*>& edits,
                                 ConstraintValidator validator) {
    // Parse every piece first, so a bad format guards no edit at all.
    const QStringList pieces = SplitConstraintFormats(format);
    if (pieces.size() != edits.size())
        throw NxException(CommonMessage(2), -2);
    std::vector<ConstraintFormat> parsed;
    for (const QString& piece : pieces)
        parsed.push_back(ParseConstraintFormat(piece));
    for (qsizetype k = 0; k < edits.size(); ++k)
        AttachParsed(parsed[static_cast<size_t>(k)], edits[k], validator);
}

void NxEditConstraint::AttachParsed(const ConstraintFormat& format, QLineEdit* edit,
                                    ConstraintValidator validator) {
    if (!edit)
        return;
    if (format.width > 0)
        edit->setFixedWidth(format.width);

    _EditConstraint_s* record = Find(edit);
    if (!record) {
        auto fresh = std::make_unique<_EditConstraint_s>();
        fresh->key = edit;
        fresh->edit = edit;
        fresh->lastAcceptedText = edit->text();
        fresh->currentText = edit->text();
        // Handlers the screen installed on a detached edit move back onto the record.
        if (auto* saved =
                edit->findChild<SavedHandlers*>(SavedHandlers::Name(), Qt::FindDirectChildrenOnly)) {
            fresh->savedChangeHandler = saved->m_change;
            fresh->savedExitHandler = saved->m_exit;
            edit->removeEventFilter(saved);
            delete saved;
        }
        record = fresh.get();
        m_records.push_back(std::move(fresh));
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { OnChange(edit); });
        connect(edit, &QObject::destroyed, this, [this, edit] { Remove(edit); });
        edit->installEventFilter(this);
    }
    record->format = format;
    record->validator = std::move(validator);
}

void NxEditConstraint::Remove(const QLineEdit* edit) {
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if ((*it)->key == edit) {
            m_records.erase(it);
            return;
        }
    }
}

void NxEditConstraint::Detach(QLineEdit* edit) {
    _EditConstraint_s* record = Find(edit);
    if (!record)
        return;
    ConstraintChangeHandler change = std::move(record->savedChangeHandler);
    ConstraintExitHandler exit = std::move(record->savedExitHandler);
    Remove(edit);
    disconnect(edit, nullptr, this, nullptr);
    edit->removeEventFilter(this);
    if (change || exit)
        new SavedHandlers(edit, std::move(change), std::move(exit));
}

void NxEditConstraint::RememberText(QLineEdit* edit) {
    if (_EditConstraint_s* record = Find(edit))
        record->lastAcceptedText = edit->text();
}

void NxEditConstraint::SetOwnerForm(QWidget* form) {
    m_owner = form;
}

bool NxEditConstraint::SetChangeHandler(QLineEdit* edit, ConstraintChangeHandler handler) {
    _EditConstraint_s* record = Find(edit);
    if (!record)
        return false;
    record->savedChangeHandler = std::move(handler);
    return true;
}

bool NxEditConstraint::SetExitHandler(QLineEdit* edit, ConstraintExitHandler handler) {
    _EditConstraint_s* record = Find(edit);
    if (!record)
        return false;
    record->savedExitHandler = std::move(handler);
    return true;
}

QString NxEditConstraint::LastAcceptedText(const QLineEdit* edit) const {
    const _EditConstraint_s* record = Find(edit);
    return record ? record->lastAcceptedText : QString();
}

bool NxEditConstraint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !g_refocusing) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && Find(edit) && LeavesControl(static_cast<QFocusEvent*>(event)))
            OnExit(edit);
    }
    return QObject::eventFilter(watched, event);
}

void NxEditConstraint::OnChange(QLineEdit* edit) {
    _EditConstraint_s* record = Find(edit);
    if (!record)
        return;
    QString text = edit->text();
    const QString before = record->currentText;
    record->currentText = text;
    if (IsConstraintPlaceholder(text))
        return;

    const ConstraintFormat& format = record->format;
    if (!format.exitCharacter.isNull()) {
        const qsizetype at = text.indexOf(format.exitCharacter);
        if (at >= 0) {
            text.remove(at, 1);
            edit->setText(text);
            RequestFocusNext(edit);
            return;
        }
    }

    const int refused = FirstRefusedCharacter(format, text);
    if (refused >= 0) {
        const int cursor = edit->cursorPosition();
        text.remove(refused, 1);
        edit->setText(text);
        edit->setCursorPosition(cursor > refused ? cursor - 1 : cursor);
        ConstraintBeep();
        return;
    }

    // Only the operator's changes (isModified) are limited, and only where
    // they lengthen the text past the limit, or past a longer text that was
    // shown: what goes too far is taken off just before the cursor, as a
    // maximum input length would have refused it.
    const int limit = TypedLengthLimit(format);
    if (limit > 0 && edit->isModified() && text.size() > std::max<qsizetype>(limit, before.size())) {
        const qsizetype excess = text.size() - std::max<qsizetype>(limit, before.size());
        const int cursor = edit->cursorPosition();
        const qsizetype from = std::max<qsizetype>(0, cursor - excess);
        text.remove(from, std::min<qsizetype>(excess, text.size() - from));
        edit->setText(text);
        edit->setCursorPosition(int(from));
        return;
    }

    if (const ConstraintChangeHandler handler = record->savedChangeHandler) {
        handler(edit);
        if (EditTag(edit) == -1)
            return;
        record = Find(edit); // the handler may have detached the edit
        if (!record)
            return;
    }
    const ConstraintFormat& now = record->format;
    if ((now.lengthOptions & LengthAdvance) && now.length > 0 && edit->text().size() == now.length)
        RequestFocusNext(edit);
}

void NxEditConstraint::OnExit(QLineEdit* edit) {
    _EditConstraint_s* record = Find(edit);
    const QString text = edit->text();
    if (!record || IsConstraintPlaceholder(text))
        return;

    ConstraintCheck check;
    if (text == record->lastAcceptedText) {
        // Unchanged since shown or accepted: nothing the operator typed to
        // check. A value read from the agent beyond the format (longer than
        // its length) would otherwise hold the focus in the edit for good.
    } else if (record->format.custom && record->validator && !text.isEmpty()) {
        const ConstraintValidator validator = record->validator;
        check.ok = validator(edit);
    } else {
        check = CheckConstraintText(record->format, text);
    }
    record = Find(edit);
    if (!record)
        return;

    if (!check.ok) {
        QWidget* owner = m_owner ? m_owner.data() : edit->window();
        for (const QString& message : check.messages)
            ReportConstraintMessage(owner, message);
        if ((record = Find(edit)))
            edit->setText(record->lastAcceptedText);
        RequestFocusBack(edit);
        return;
    }
    if (text.isEmpty())
        return; // an accepted empty value needs no further step

    if (const ConstraintExitHandler handler = record->savedExitHandler) {
        handler(edit);
        record = Find(edit);
        if (!record)
            return;
        if (EditTag(edit) == -1) {
            edit->setText(record->lastAcceptedText);
            return;
        }
    }
    if (m_rememberAccepted)
        record->lastAcceptedText = text;
}

// Both moves are queued: they are asked for from inside a change or focus
// event, while Qt is still delivering it.
void NxEditConstraint::RequestFocusNext(QLineEdit* edit) {
    QTimer::singleShot(0, edit, [edit] {
        QWidget* window = edit->window();
        // Only while the edit still holds the focus: a text set by the program
        // into another box, or a second request, must not move it.
        if (window->focusWidget() != edit)
            return;
        for (QWidget* next = edit->nextInFocusChain(); next && next != edit;
             next = next->nextInFocusChain()) {
            if (next->window() == window && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                next->isVisibleTo(window) && next->isEnabled() && !next->focusProxy()) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });
}

void NxEditConstraint::RequestFocusBack(QLineEdit* edit) {
    QTimer::singleShot(0, edit, [edit] {
        // The control that took the focus loses it again at once; that is no
        // exit of the operator's, so it is not checked (whoever guards it).
        g_refocusing = true;
        edit->setFocus(Qt::OtherFocusReason);
        g_refocusing = false;
    });
}
