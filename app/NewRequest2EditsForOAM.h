#pragma once
#include "views/Request2Edits.h"

class TConfigForm;

// The 802.3 OAM screens show the "Functions Supported" bits as words.
class NewRequest2EditsForOAM : public NxSNMPRequest2Edits {
    Q_OBJECT
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;

    // The item shown as words.
    int32_t ConvertedItem = 6;

    // The first digit of the value, read as a decimal number, names the
    // functions: 8 "Variable Request", 4 "Link Monitoring", 2 "Remote
    // Loopback", 1 "Unidirection", joined by ", " ("70" gives the last
    // three). Only with a list view. A value that is not a decimal number
    // throws NxException and the row is not added.
    void ShowRow() override;

    static QString FunctionsText(const QString& value);

    // The binding of the two OAM screens (item 6 converted).
    static NxSNMPRequest2Edits* Create(TConfigForm* form);
};
