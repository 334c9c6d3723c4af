#pragma once
#include <QString>
#include <functional>

class TConfigForm;
struct GenericScreenSpec;

// Opens a generic screen as its menu command does (modal), hands the open
// form to `look` once its first read has ended (`readEnded` false when it
// did not end in time), then closes it with "Close" and returns when the
// screen is gone.
//
//   OpenGenericScreenAndLook(PingResultsScreen, "127.0.0.1", [&](TConfigForm* form, bool readEnded) {
//       rows = readEnded ? form->CurrentBinding->ListView->RowCount() : -1;
//   });
void OpenGenericScreenAndLook(const GenericScreenSpec& spec, const QString& addressText,
                              const std::function<void(TConfigForm* form, bool readEnded)>& look);
