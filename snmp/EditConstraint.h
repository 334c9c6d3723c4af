#pragma once
#include "snmp/ConstraintFormat.h"

#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// Decides a "Z" (custom) constraint when the edit loses the focus.
using ConstraintValidator = std::function<bool(QLineEdit* edit)>;
// A screen's own reaction to a change of the text / to leaving the edit. They
// run after the constraint's filter and check.
using ConstraintChangeHandler = std::function<void(QLineEdit* edit)>;
using ConstraintExitHandler = std::function<void(QLineEdit* edit)>;

// Where a refused value is reported. The default shows a warning box with the
// application title as caption; the views point it at their dialog seam.
using ConstraintMessageReporter = std::function<void(QWidget* owner, const QString& text)>;
void SetConstraintMessageReporter(ConstraintMessageReporter reporter); // empty: the default box
void ReportConstraintMessage(QWidget* owner, const QString& text);

// Sounded when the change filter removes a character. Default:
// QApplication::beep().
void SetConstraintBeeper(std::function<void()> beeper); // empty: the default
void ConstraintBeep();

// The edit's "tag": a dynamic int property. A change or exit handler of the
// screen sets it to -1 to stop what follows its call (no advance after a
// change; after leaving, the last accepted text is put back).
inline constexpr const char* kEditTagProperty = "tag";

// One guarded edit.
struct _EditConstraint_s {
    QLineEdit* key = nullptr; // identity, also after the edit is gone
    QPointer<QLineEdit> edit;
    ConstraintFormat format;
    ConstraintValidator validator;
    ConstraintChangeHandler savedChangeHandler;
    ConstraintExitHandler savedExitHandler;
    QString lastAcceptedText;
    QString currentText; // the text as of the last change seen
};

// Guards edit boxes with constraint formats such as "%i{n1x4094l4}": filters
// what is typed, checks the value when the edit loses the focus, reports a
// refusal, puts back the last accepted text and returns the focus.
//
// The format's length limits what the operator types, never what the program
// shows (a value read from the agent may be longer, "(NOTDONE)" too), so the
// edit's own maxLength, which would cut both, is not used. Leaving an edit
// whose text is still the last accepted one (the shown value) checks nothing.
class NxEditConstraint : public QObject {
    Q_OBJECT
public:
    NxEditConstraint(QWidget* ownerForm, bool rememberAccepted, QObject* parent = nullptr);
    ~NxEditConstraint() override;

    // Throws NxException (" Bad format specifier of edit's constraint!", -2)
    // for a bad format; the edit is then left as it was. A second attach to the
    // same edit replaces the settings and keeps the handlers and the last
    // accepted text. The first attach takes the edit's text as accepted.
    void Attach(const QString& format, QLineEdit* edit, ConstraintValidator validator = {});
    // Piece k of a format of several conversions guards edit k. The number of
    // pieces must match the number of edits, else the format is refused.
    void AttachAll(const QString& format, const QList<QLineEdit*>& edits, ConstraintValidator validator = {});
    // Drop the guard; the screen's handlers keep running on the edit's own
    // signals, and a later Attach takes them over again.
    void Detach(QLineEdit* edit);
    void RememberText(QLineEdit* edit);
    void SetOwnerForm(QWidget* form);
    QWidget* OwnerForm() const { return m_owner; }
    bool RememberAccepted() const { return m_rememberAccepted; }

    // Install the screen's handlers on a guarded edit; false when the edit is
    // not guarded.
    bool SetChangeHandler(QLineEdit* edit, ConstraintChangeHandler handler);
    bool SetExitHandler(QLineEdit* edit, ConstraintExitHandler handler);

    bool IsAttached(const QLineEdit* edit) const { return Find(edit) != nullptr; }
    const _EditConstraint_s* Record(const QLineEdit* edit) const { return Find(edit); }
    QString LastAcceptedText(const QLineEdit* edit) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    _EditConstraint_s* Find(const QLineEdit* edit) const;
    void AttachParsed(const ConstraintFormat& format, QLineEdit* edit, ConstraintValidator validator);
    void Remove(const QLineEdit* edit);
    void OnChange(QLineEdit* edit);
    void OnExit(QLineEdit* edit);
    void RequestFocusNext(QLineEdit* edit);
    void RequestFocusBack(QLineEdit* edit);

    QPointer<QWidget> m_owner;
    bool m_rememberAccepted;
    std::vector<std::unique_ptr<_EditConstraint_s>> m_records;
};
