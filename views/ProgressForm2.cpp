/*
 * Only names the shared progress window; the caller sets the limit and texts.
 */
#include "views/ProgressForm2.h"

TProgressForm2::TProgressForm2(QWidget* owner, QWidget* screen)
    : TProgressWindow(owner, screen, QStringLiteral("ProgressForm2")) {}
