/*
 * Routes edit-constraint refusal messages to a warning dialog for their owner.
 */
#include "views/ConstraintReporter.h"

#include "snmp/EditConstraint.h"
#include "views/Dialogs.h"

void InstallConstraintReporter() {
    SetConstraintMessageReporter([](QWidget* owner, const QString& text) { Dialogs::Warning(owner, text); });
}
