/*
 * Describes the packet-content mask table to TAclMaskForm and supplies the two steps that need
 * code: vetting an Add and choosing which columns it sends. Each of the four chunks owns three
 * adjacent columns, reached through ChunkState, ChunkValue and ChunkOffset, so loops over k
 * replace per-chunk code. AddChecks refuses at the first missing or malformed field. AddColumns
 * pads each enabled chunk's offset to eight hex digits in its edit box, and leaves out the value
 * and offset of each disabled chunk.
 */
#include "screens/acl/PktContentMaskForm.h"

#include "snmp/CommonOptions.h"
#include "snmp/Syntax.h"

#include <QLineEdit>

namespace {

// Items of the packet-content mask rows; the instance of every column is the
// ID. Chunk k (0-3) has its state, value and offset at 1 + 3k, 2 + 3k, 3 + 3k.
enum PktMaskColumn { ColId, ColStatus = 13, ColOwner, ColUnused, ColName };
// Worked example: k = 2, shown as Chunk3, gives state 7, value 8 and offset 9, the same positions
// as its descriptor rows. k = 3 ends at offset 12, which is why ColStatus is 13.
constexpr int ChunkState(int k) {
    return 1 + 3 * k;
}
constexpr int ChunkValue(int k) {
    return 2 + 3 * k;
}
constexpr int ChunkOffset(int k) {
    return 3 + 3 * k;
}

// Row order matches the column indexes above. The first row has no OID; it is the ID that serves
// as the instance, matching KeyCount 1. Owner and Unused Rule Entries are read-only and also
// appear in kReadOnly.
constexpr VarDescriptor kSwAclPktContentEntry[] = {
    {" ", "Profile ID", SynInteger, AccNotAccess},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.2", "Chunk1 State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.3", "Chunk1 Value", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.4", "Chunk1 Offset", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.5", "Chunk2 State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.6", "Chunk2 Value", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.7", "Chunk2 Offset", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.8", "Chunk3 State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.9", "Chunk3 Value", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.10", "Chunk3 Offset", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.11", "Chunk4 State", SynInteger, AccReadWrite, &EnabledDisabledOptions},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.12", "Chunk4 Value", SynInteger, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.13", "Chunk4 Offset", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.14", "Row Status", SynInteger, AccReadWrite, &RowStatusOptions},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.15", "Owner", SynInteger, AccReadOnly, &AclMask::OwnerOptions},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.16", "Unused Rule Entries", SynInteger, AccReadOnly},
    {"1.3.6.1.4.1.32473.12.9.2.8.1.17", "Profile Name", SynDisplayString, AccReadWrite},
    {},
};

// There is one control per column. States, status and owner use combo boxes; the others use edits,
// and the offset edits take free text that IsOffset vets during Add.
constexpr EditorRow kEditor[] = {
    {.Item = ColId, .Label = "Profile ID (1-12)", .Format = "%i{n1x12l2}", .Name = "edtProfileID"},
    {.Item = ColName, .Label = "Profile Name", .Name = "NameEdit"},
    {.Item = ChunkState(0), .Label = "Chunk1 State", .Kind = EditorKind::Combo, .Name = "cbxChunk1State"},
    {.Item = ChunkValue(0),
     .Label = "Chunk1 Value (0-31)",
     .Format = "%i{n0x31l2}",
     .Name = "edtChunk1Value"},
    {.Item = ChunkOffset(0), .Label = "Chunk1 Offset (hex)", .Format = "%s{l8}", .Name = "edtChunk1Offset"},
    {.Item = ChunkState(1), .Label = "Chunk2 State", .Kind = EditorKind::Combo, .Name = "cbxChunk2State"},
    {.Item = ChunkValue(1),
     .Label = "Chunk2 Value (0-31)",
     .Format = "%i{n0x31l2}",
     .Name = "edtChunk2Value"},
    {.Item = ChunkOffset(1), .Label = "Chunk2 Offset (hex)", .Format = "%s{l8}", .Name = "edtChunk2Offset"},
    {.Item = ChunkState(2), .Label = "Chunk3 State", .Kind = EditorKind::Combo, .Name = "cbxChunk3State"},
    {.Item = ChunkValue(2),
     .Label = "Chunk3 Value (0-31)",
     .Format = "%i{n0x31l2}",
     .Name = "edtChunk3Value"},
    {.Item = ChunkOffset(2), .Label = "Chunk3 Offset (hex)", .Format = "%s{l8}", .Name = "edtChunk3Offset"},
    {.Item = ChunkState(3), .Label = "Chunk4 State", .Kind = EditorKind::Combo, .Name = "cbxChunk4State"},
    {.Item = ChunkValue(3),
     .Label = "Chunk4 Value (0-31)",
     .Format = "%i{n0x31l2}",
     .Name = "edtChunk4Value"},
    {.Item = ChunkOffset(3), .Label = "Chunk4 Offset (hex)", .Format = "%s{l8}", .Name = "edtChunk4Offset"},
    {.Item = ColStatus, .Label = "Row Status", .Kind = EditorKind::Combo, .Name = "cbxStatus"},
    {.Item = ColOwner, .Label = "Owner", .Kind = EditorKind::Combo, .Name = "cbxOwner"},
    {.Item = ColUnused, .Label = "Unused Rule Entries", .Format = "%i", .Name = "EntiesEdit"},
};

// Columns 1 to 12 are the twelve chunk columns. Together with status and name they make up what
// Add may send, and AddColumns trims this list for each disabled chunk. The ID is not listed
// because it travels as the instance.
constexpr int kWritable[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, ColStatus, ColName};
constexpr int kReadOnly[] = {ColOwner, ColUnused};
// A new mask starts with every chunk disabled, the owner set to the ACL owner, and status
// CreateAndGo, which AddChecks requires at the end.
constexpr ItemValue kDefaults[] = {
    {ChunkState(0), OnOffState::Disabled}, {ChunkState(1), OnOffState::Disabled},
    {ChunkState(2), OnOffState::Disabled}, {ChunkState(3), OnOffState::Disabled},
    {ColStatus, RowStatus::CreateAndGo},   {ColOwner, AclMask::OwnerAcl}};

constexpr AclMaskSpec kSpec{.Table = {.Caption = "Packet Content Mask",
                                      .Table = kSwAclPktContentEntry,
                                      .Kind = MVT_UMV,
                                      .KeyCount = 1,
                                      .ListName = "lvPktContentMask",
                                      .CountName = "lblCount",
                                      .Editor = kEditor,
                                      .StatusItem = ColStatus,
                                      .AddColumns = kWritable,
                                      .Status = StatusPlace::StatusBar,
                                      .Width = 900,
                                      .Height = 620},
                            .IdItem = ColId,
                            .NameItem = ColName,
                            .ReadOnly = kReadOnly,
                            .Defaults = kDefaults};

// An offset mask of 1 to 8 hex digits.
bool IsOffset(const QString& text) {
    // Empty text, or more than eight characters, fails before any character is looked at.
    if (text.isEmpty() || text.size() > 8)
        return false;
    // Upper-casing first lets lower-case hex pass: "1f" is tested as "1F" and passes, while "1G"
    // fails on G.
    for (QChar c : text.toUpper())
        if (!c.isDigit() && (c < QLatin1Char('A') || c > QLatin1Char('F')))
            return false;
    return true;
}

} // namespace

TPktContentMaskForm::TPktContentMaskForm(QWidget* parent, int portCount)
    : TAclMaskForm(parent, portCount, kSpec) {
    Open();
}

// Stops at the first failure and refuses that control, in this order: ID, name, then for each
// enabled chunk its value, whether the offset is present, and the offset's form. Disabled chunks
// are skipped entirely, so leftover text in them does not block Add.
bool TPktContentMaskForm::AddChecks() {
    if (Empty(ColId)) {
        Refuse(Edit(ColId), "Profile ID must be set.");
        return false;
    }
    if (Empty(ColName)) {
        Refuse(Edit(ColName), "Profile Name must be set.");
        return false;
    }
    bool anyChunk = false;
    for (int k = 0; k < kChunks; ++k) {
        if (Value(ChunkState(k)) != OnOffState::Enabled)
            continue;
        anyChunk = true;
        // k + 1 gives the one-based name used in the labels: k = 0 is Chunk1.
        const QString chunk = QStringLiteral("Chunk%1").arg(k + 1);
        if (Empty(ChunkValue(k))) {
            Refuse(Edit(ChunkValue(k)), QStringLiteral("Please specify %1 Value!").arg(chunk));
            return false;
        }
        if (Empty(ChunkOffset(k))) {
            Refuse(Edit(ChunkOffset(k)), QStringLiteral("Please specify %1 Offset!").arg(chunk));
            return false;
        }
        if (!IsOffset(Text(ChunkOffset(k)))) {
            Refuse(Edit(ChunkOffset(k)), QStringLiteral("%1 Offset error!").arg(chunk));
            return false;
        }
    }
    // The chunk state is a combo box, not a line edit, so the refusal targets its control through
    // ValueControls rather than Edit.
    if (!anyChunk) {
        Refuse(ValueControls[ChunkState(0)], QStringLiteral("Please specify at least one Chunk!"));
        return false;
    }
    // Even with every field valid, Add is refused unless the row status is create-and-go.
    return StatusIsCreateAndGo();
}

// Rewrites each enabled chunk's offset text in place before returning, so the box shows the value
// exactly as it is sent.
std::vector<int> TPktContentMaskForm::AddColumns() {
    std::set<int> out;
    for (int k = 0; k < kChunks; ++k) {
        if (Value(ChunkState(k)) == OnOffState::Enabled) {
            // The switch holds an offset mask as four octets: "1F" is 0000001F.
            QLineEdit* offset = Edit(ChunkOffset(k));
            // rightJustified pads but never cuts, so the result has eight characters only when the
            // text had at most eight; "a" becomes "0000000A".
            offset->setText(offset->text().toUpper().rightJustified(8, QLatin1Char('0')));
        } else {
            // The initializer list puts both of the disabled chunk's columns into the excluded set
            // in one call. Its state column stays in the list, so the state is still sent.
            out.insert({ChunkValue(k), ChunkOffset(k)});
        }
    }
    // Starts from the writable columns and drops those collected in out.
    return WritableBut(out);
}
