// The menu's descriptor tables against the simulator's schema: every object
// a generic screen reads exists there with a matching type, is writable
// exactly where the screen writes it, and every value the agent accepts
// has an option text. A screen and its data drifting apart shows here, item by
// item, before any screen is opened.
#include "app/catalogue/MenuEntry.h"
#include "sim/DataLoader.h"
#include "sim/MibSchema.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "snmp/VarDescriptor.h"
#include "views/GenericScreen.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using qrxsim::ValueType;

bool TypeFits(int32_t syntax, ValueType type) {
    switch (syntax) {
    case SynInteger:
    case SynBoolean:
        return type == ValueType::Integer;
    case SynGauge:
    case SynUInteger:
        return type == ValueType::Gauge32;
    case SynCounter:
        return type == ValueType::Counter32;
    case SynCounter64:
        return type == ValueType::Counter64;
    case SynTimeTicks:
        return type == ValueType::TimeTicks;
    case SynIpAddress:
        return type == ValueType::IpAddress;
    case SynObjectId:
        return type == ValueType::ObjectId;
    case SynBitString:
    case SynOctetString:
    case SynDisplayString:
    case SynMacAddress:
    case SynIpv6Address:
    case SynBitList:
    case SynDateTime:
    case SynOpaque:
        return type == ValueType::OctetString;
    default:
        return false;
    }
}

std::optional<qrxsim::Oid> ParseOid(const char* text) {
    qrxsim::Oid oid;
    for (const QString& part : QString::fromLatin1(text).trimmed().split('.')) {
        bool ok = false;
        const uint32_t arc = part.toUInt(&ok);
        if (!ok)
            return std::nullopt;
        oid.push_back(arc);
    }
    return oid;
}

class CatalogueSimData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        schema = new qrxsim::MibSchema;
        std::string error;
        loaded = qrxsim::DataLoader::LoadSchema(QRX_SIM_DATA_DIR, *schema, error);
        loadError = error;
    }
    static void TearDownTestSuite() {
        delete schema;
        schema = nullptr;
    }
    static inline qrxsim::MibSchema* schema = nullptr;
    static inline bool loaded = false;
    static inline std::string loadError;
};

TEST_F(CatalogueSimData, EveryItemAScreenReadsOrWritesIsServedAsTheScreenExpects) {
    ASSERT_TRUE(loaded) << loadError;
    const auto& objects = schema->Objects();
    int checked = 0;
    for (const TopMenu& top : MenuCatalogue()) {
        for (const std::span<const MenuEntry>& part : top.Parts) {
            for (const MenuEntry& entry : part) {
                if ((entry.Kind != EntryKind::Editor && entry.Kind != EntryKind::Table) || !entry.Screen)
                    continue;
                const std::string where = std::string(top.Caption) + " > " + entry.Path;
                for (const VarDescriptor& d : entry.Screen->Descriptors) {
                    if (!d.Oid)
                        break;
                    if (QString::fromLatin1(d.Oid).trimmed().isEmpty() || (d.Flags & AccNotAccess))
                        continue; // index items come from the row's instance
                    const std::string item = where + " / " + d.Label;
                    const auto oid = ParseOid(d.Oid);
                    ASSERT_TRUE(oid) << item;
                    const auto found = objects.find(*oid);
                    if (found == objects.end()) {
                        ADD_FAILURE() << item << ": the simulator has no object " << d.Oid;
                        continue;
                    }
                    const qrxsim::ObjectDef& o = *found->second;
                    ++checked;
                    EXPECT_TRUE(o.readable()) << item << ": not readable in " << o.file;
                    EXPECT_TRUE(TypeFits(d.Syntax, o.type))
                        << item << ": syntax " << d.Syntax << " against " << qrxsim::ValueTypeName(o.type)
                        << " (" << o.file << ":" << o.line << ")";
                    const bool writes = (d.Flags & AccReadWrite) == AccReadWrite;
                    EXPECT_EQ(writes, o.writable()) << item << " (" << o.file << ":" << o.line << ")";
                    // The agent may refuse to be set to some named numbers
                    // (other(1)), but every number it holds must have a name.
                    if (d.Options && d.Options->ValueKind() == OptIntegerValues) {
                        for (const int64_t number : o.enums) {
                            EXPECT_GE(d.Options->FindValue(QString::number(number)), 0)
                                << item << ": the agent's value " << number << " has no option text ("
                                << o.file << ":" << o.line << ")";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 1000) << "the catalogue's items were not found";
}

} // namespace
