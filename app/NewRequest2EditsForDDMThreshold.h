#pragma once
#include "views/Request2Edits.h"

class TConfigForm;

// The DDM threshold screen edits its thresholds (items 2 onwards) without
// their last three digits: 85000 is edited as 85.
class NewRequest2EditsForDDMThreshold : public NxSNMPRequest2Edits {
    Q_OBJECT
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;

    static constexpr int FirstThresholdItem = 2;

    void OnListViewSelect(int row, bool selected) override;

    static NxSNMPRequest2Edits* Create(TConfigForm* form);
};
