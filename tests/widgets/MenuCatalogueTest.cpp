// The menu's shape: the catalogue's rows, the menu bar the main window builds
// from them, and every generic screen built from its row.
#include "app/HostRegistry.h"
#include "app/MainForm.h"
#include "app/catalogue/MenuEntry.h"
#include "app/catalogue/ScreenRegistry.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/VarDescriptor.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/GenericScreen.h"
#include "views/SNMPListViewPanel.h"

#include "tests/support/DeviceFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// Pairs one catalogue entry with the caption of the top menu that holds it; entry points into the
// catalogue itself.
struct Row {
    QString top;
    const MenuEntry* entry;
    QString Path() const { return QString::fromUtf8(entry->Path); }
};

// Flattens the catalogue in its own order (top menus, then their parts, then their entries), which
// is the order the menu bar test compares against.
std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (const TopMenu& top : MenuCatalogue())
        for (const std::span<const MenuEntry>& part : top.Parts)
            for (const MenuEntry& entry : part)
                rows.push_back({QString::fromUtf8(top.Caption), &entry});
    return rows;
}

bool IsGeneric(const MenuEntry& e) {
    // Editor and Table rows are the ones built by the generic screen from their spec.
    return e.Kind == EntryKind::Editor || e.Kind == EntryKind::Table;
}

// The counts by kind add up: 88+206+93+19+6+17 = 429 entries, and 77+190+86+17+4+0 = 374 visible.
TEST(MenuCatalogue, ElevenMenusWith429EntriesOf374AreVisible) {
    QStringList captions;
    for (const TopMenu& top : MenuCatalogue())
        captions << QString::fromUtf8(top.Caption);
    EXPECT_EQ(captions, (QStringList{"Configuration", "RMON", "Bridge", "VLAN", "SNMP V3", "Security",
                                     "Layer 2", "Layer 3", "Unified IP", "sFlow", "Help"}));

    struct Count {
        int all = 0;
        int visible = 0;
    };
    // The map creates a zeroed Count the first time a kind is used, so a kind with no rows reads
    // as 0 in the checks below.
    std::map<EntryKind, Count> byKind;
    int all = 0;
    int visible = 0;
    for (const Row& r : AllRows()) {
        ++all;
        ++byKind[r.entry->Kind].all;
        if (r.entry->Visible) {
            ++visible;
            ++byKind[r.entry->Kind].visible;
        }
    }
    EXPECT_EQ(all, 429);
    EXPECT_EQ(visible, 374);
    const struct {
        EntryKind kind;
        const char* name;
        int all;
        int visible;
    } expected[] = {
        {EntryKind::Editor, "editor", 88, 77}, {EntryKind::Table, "table", 206, 190},
        {EntryKind::Screen, "screen", 93, 86}, {EntryKind::Viewer, "viewer", 19, 17},
        {EntryKind::Command, "command", 6, 4}, {EntryKind::None, "none", 17, 0},
    };
    for (const auto& k : expected) {
        EXPECT_EQ(byKind[k.kind].all, k.all) << k.name;
        EXPECT_EQ(byKind[k.kind].visible, k.visible) << k.name;
    }
}

TEST(MenuCatalogue, EveryRowCarriesWhatItsKindNeeds) {
    for (const Row& r : AllRows()) {
        const MenuEntry& e = *r.entry;
        const QString where = r.top + " > " + r.Path();
        EXPECT_FALSE(r.Path().isEmpty());
        // Splitting on " > " produces an empty piece for a doubled or trailing separator, such as
        // "A >  > B".
        EXPECT_FALSE(r.Path().split(" > ").contains(QString())) << where.toStdString();
        switch (e.Kind) {
        case EntryKind::Editor:
        case EntryKind::Table:
            ASSERT_NE(e.Screen, nullptr) << where.toStdString();
            EXPECT_FALSE(e.Screen->Descriptors.empty()) << where.toStdString();
            EXPECT_GT(std::strlen(e.Screen->Title), 0u) << where.toStdString();
            break;
        case EntryKind::Screen:
            ASSERT_NE(e.ScreenClass, nullptr) << where.toStdString();
            EXPECT_EQ(e.ScreenClass[0], 'T') << where.toStdString();
            break;
        case EntryKind::Viewer:
            ASSERT_NE(e.ViewerArgument, nullptr) << where.toStdString();
            EXPECT_TRUE(QString::fromUtf8(e.ViewerArgument).startsWith("/T")) << where.toStdString();
            break;
        case EntryKind::Command:
            EXPECT_NE(e.Command, EntryCommand::None) << where.toStdString();
            break;
        case EntryKind::None:
            EXPECT_FALSE(e.Visible) << "entries without a command are hidden: " << where.toStdString();
            break;
        }
    }
}

// Item by item; two entries may use one table, but never two equal copies.
bool SameTable(std::span<const VarDescriptor> a, std::span<const VarDescriptor> b) {
    // Lengths must match. OIDs and labels are compared as strings, where null equals only null;
    // syntax and flags must also be equal.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const VarDescriptor& x = a[i];
        const VarDescriptor& y = b[i];
        const bool sameOid = (!x.Oid && !y.Oid) || (x.Oid && y.Oid && std::strcmp(x.Oid, y.Oid) == 0);
        const bool sameLabel =
            (!x.Label && !y.Label) || (x.Label && y.Label && std::strcmp(x.Label, y.Label) == 0);
        if (!sameOid || !sameLabel || x.Syntax != y.Syntax || x.Flags != y.Flags)
            return false;
    }
    return true;
}

// Each generic table is compared with every table seen before it: the same array is allowed as
// sharing, but a different array with equal contents fails.
TEST(MenuCatalogue, DescriptorTablesAreSharedNotCopied) {
    std::vector<std::pair<QString, std::span<const VarDescriptor>>> tables;
    for (const Row& r : AllRows()) {
        if (!IsGeneric(*r.entry) || !r.entry->Screen)
            continue;
        const auto d = r.entry->Screen->Descriptors;
        for (const auto& [where, other] : tables)
            if (other.data() != d.data()) {
                EXPECT_FALSE(SameTable(other, d))
                    << (r.top + " > " + r.Path()).toStdString() << " copies " << where.toStdString();
            }
        tables.emplace_back(r.top + " > " + r.Path(), d);
    }
}

TEST(MenuCatalogue, KeyItemsComeFirstAndAreNotReadAsObjects) {
    for (const Row& r : AllRows()) {
        if (!IsGeneric(*r.entry) || !r.entry->Screen)
            continue;
        const GenericScreenSpec& spec = *r.entry->Screen;
        const std::string where = (r.top + " > " + r.Path()).toStdString();
        int items = 0;
        for (const VarDescriptor& d : spec.Descriptors) {
            if (!d.Oid)
                break;
            const QString oid = QString::fromLatin1(d.Oid);
            // A table made only of index columns reads its last one.
            const bool onlyKeys = spec.Descriptors.size() - 1 <= size_t(spec.KeyCount);
            if (items < spec.KeyCount && !onlyKeys) {
                EXPECT_TRUE(d.Flags & AccNotAccess) << where << " key item " << items;
            }
            // A non-blank OID must be dotted digits with at least two parts, so "1.3.6" matches
            // while "1" and "1.a" do not.
            if (!oid.trimmed().isEmpty()) {
                EXPECT_TRUE(QRegularExpression("^[0-9]+(\\.[0-9]+)+$").match(oid).hasMatch())
                    << where << " item " << items << " " << d.Oid;
            } else {
                EXPECT_LT(items, spec.KeyCount) << where << ": only keys may lack an object";
            }
            ++items;
        }
        // Every key counted by KeyCount must appear among the items before the loop stops.
        EXPECT_GE(items, spec.KeyCount) << where;
    }
}

class MenuBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        Dialogs::SetScripted(true);
        Dialogs::ClearHistory();
        ASSERT_TRUE(WriteV2cDeviceFile(work.filePath("10.90.90.90.cfg"), 161));
        form =
            std::make_unique<TMainForm>(QStringList{"/I10.90.90.90", "/Rx"}, HostRegistry::FromIniText(""));
    }
    void TearDown() override {
        form.reset();
        QDir::setCurrent(saved);
        SessionDefaults() = NxSessionDefaults{};
        DeviceAddressText().clear();
        Dialogs::ClearHistory();
    }

    // The menu bar's leaves in order, as "<top> > <path>".
    static void Leaves(QMenu* menu, const QString& prefix, QStringList& out) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Action texts write a literal & as "&&", so it is turned back into one & to compare
            // with the catalogue paths.
            const QString text = action->text().replace("&&", "&");
            // Each submenu adds one " > " level, so leaves read like catalogue paths.
            if (action->menu())
                Leaves(action->menu(), prefix + " > " + text, out);
            else
                out << prefix + " > " + text;
        }
    }

    QTemporaryDir work;
    QString saved;
    std::unique_ptr<TMainForm> form;
};

TEST_F(MenuBarTest, TheMenuBarIsTheCatalogueInOrder) {
    QStringList built;
    for (QAction* top : form->menuBar()->actions())
        Leaves(top->menu(), top->text(), built);
    QStringList catalogued;
    for (const Row& r : AllRows())
        catalogued << r.top + " > " + r.Path();
    // The comparison checks both the content and the order.
    EXPECT_EQ(built, catalogued);

    for (const Row& r : AllRows()) {
        QAction* action = form->EntryAction(*r.entry);
        ASSERT_NE(action, nullptr) << r.Path().toStdString();
        EXPECT_EQ(action->isVisible(), r.entry->Visible) << r.Path().toStdString();
        // Screens not part of the program yet are offered disabled.
        if (r.entry->Kind == EntryKind::Screen && r.entry->Visible) {
            // A visible screen entry is enabled exactly when FindScreen knows its class.
            EXPECT_EQ(action->isEnabled(), FindScreen(r.entry->ScreenClass) != nullptr)
                << r.Path().toStdString();
        }
        if (r.entry->Kind == EntryKind::Viewer && r.entry->Visible) {
            EXPECT_TRUE(action->isEnabled()) << r.Path().toStdString();
        }
    }
}

TEST_F(MenuBarTest, SubMenusWithNothingVisibleAreHidden) {
    // "Entity" holds three hidden entries only.
    QMenu* entity = form->SubMenu("Configuration", "Entity");
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->menuAction()->isVisible());
    // "Device Management" holds at least one visible entry, so its submenu stays visible.
    QMenu* device = form->SubMenu("Configuration", "Device Management");
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->menuAction()->isVisible());
}

// Steps 1-6 of opening every generic entry, without showing it: the row's
// status texts must be offered by its status item, its formats must parse.
TEST_F(MenuBarTest, EveryGenericScreenBuildsFromItsRow) {
    for (const Row& r : AllRows()) {
        if (!IsGeneric(*r.entry) || !r.entry->Screen)
            continue;
        const GenericScreenSpec& spec = *r.entry->Screen;
        const std::string where = (r.top + " > " + r.Path()).toStdString();
        // Each screen is held by a unique_ptr, so it is deleted at the end of its pass without
        // ever being shown.
        std::unique_ptr<TConfigForm> screen;
        try {
            // The scale is 1.0 and there is no parent; Table rows get the list view and Editor
            // rows get the editor view.
            screen.reset(CreateGenericScreen(spec, "10.90.90.90", 1.0f, nullptr,
                                             r.entry->Kind == EntryKind::Table ? GenericView::Table
                                                                               : GenericView::Editor));
        } catch (const NxException& e) {
            ADD_FAILURE() << where << ": " << e.text().toStdString();
            continue;
        }
        ASSERT_TRUE(screen) << where;
        // The caption is the spec title followed directly by the address, so each title carries
        // its own separator.
        EXPECT_EQ(screen->windowTitle(), QString::fromUtf8(spec.Title) + "10.90.90.90") << where;
        auto* table = qobject_cast<TSNMPListViewPanel*>(screen->Panel());
        EXPECT_EQ(table != nullptr, r.entry->Kind == EntryKind::Table) << where;
        if (table) {
            // Add is shown only when the spec names both a status item (index 0 or above) and a
            // status text; the same rule holds for Delete.
            EXPECT_EQ(table->Buttons->AddBtn->isHidden(), spec.AddStatusItem < 0 || !spec.AddStatusText)
                << where;
            EXPECT_EQ(table->Buttons->DeleteBtn->isHidden(),
                      spec.DeleteStatusItem < 0 || !spec.DeleteStatusText)
                << where;
            // Edit is only checked when it is not Shown, and any other setting must hide it.
            if (spec.Edit != EditButton::Shown) {
                EXPECT_TRUE(table->Buttons->EditBtn->isHidden()) << where;
            }
        }
        // Building must not raise any dialog, and the history is cleared so the next row starts
        // with none.
        EXPECT_TRUE(Dialogs::History().isEmpty()) << where << Dialogs::ShownTexts().join(" | ").toStdString();
        Dialogs::ClearHistory();
    }
}

} // namespace
