#pragma once
#include "views/Request2Edits.h"

class TConfigForm;

// The multiple-image screens show an image identifier as unit and image
// number ("2:1" for 513) and write the identifier back as one number.
class NewRequest2EditsForMultiImage : public NxSNMPRequest2Edits {
    Q_OBJECT
public:
    using NxSNMPRequest2Edits::NxSNMPRequest2Edits;

    // The item shown as "<unit>:<image>".
    int32_t ConvertedItem = 0;

    // "<v div 256>:<v mod 256>" in the list; without a list view nothing
    // is shown (the editor form keeps the number).
    void ShowRow() override;
    // The selected row's "<a>:<b>" becomes a * 256 + b before a set. Throws
    // NxException when the caption is not two decimal numbers around ":".
    void CollectValues() override;

    // The binding of the two multiple-image screens (item 0 converted).
    static NxSNMPRequest2Edits* Create(TConfigForm* form);
};
