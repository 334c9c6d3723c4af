/*
 * Converts an image identifier between the switch's single number and the list's "<unit>:<image>"
 * form. ShowRow splits the value before the base class adds the row, and CollectValues rebuilds
 * the number from column 0 of the selected row before a set; Create marks item 0 as the converted
 * one.
 */
#include "app/NewRequest2EditsForMultiImage.h"

#include "app/DecimalValue.h"
#include "views/ConfigForm.h"
#include "views/ListView.h"

void NewRequest2EditsForMultiImage::ShowRow() {
    if (!ListView)
        return;
    QString& value = Request.VarList.Item(ConvertedItem).Value;
    const int32_t v = DecimalValue(value);
    // The unit is the quotient by 256 and the image the remainder: 1281 gives "5:1", because 5 *
    // 256 = 1280 and 1281 - 1280 = 1.
    value = QStringLiteral("%1:%2").arg(v / 256).arg(v % 256);
    NxSNMPRequest2Edits::ShowRow();
}

void NewRequest2EditsForMultiImage::CollectValues() {
    NxSNMPVarList& list = Request.VarList;
    // Every value is emptied first, so items that neither the row nor the editors fill are not
    // left over from an earlier row.
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).Value.clear();
    if (ListView)
        ReadListRow();
    ReadValues(-1);
    const int row = ListView ? ListView->SelectedRow() : -1;
    if (row < 0)
        return;
    const QString caption = ListView->Text(row, 0);
    const qsizetype colon = caption.indexOf(QLatin1Char(':'));
    const int32_t unit = DecimalValue(colon < 0 ? caption : caption.left(colon));
    const int32_t image = DecimalValue(colon < 0 ? QString() : caption.mid(colon + 1));
    // Widening to qint64 keeps unit * 256 from overflowing; "3:2" gives 3 * 256 + 2 = 770.
    list.Item(ConvertedItem).Value = QString::number(qint64(unit) * 256 + image);
}

NxSNMPRequest2Edits* NewRequest2EditsForMultiImage::Create(TConfigForm* form) {
    auto* binding = new NewRequest2EditsForMultiImage(form, form);
    binding->ConvertedItem = 0;
    return binding;
}
