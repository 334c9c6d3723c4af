// The check the crawls count clipped texts with, held against Qt's own idea
// of what fits (a line edit scrolls its text, a combo box's size hint holds
// its longest option), and the widening that keeps values whole: controls
// bound with a format, a generic editor, a laid-out window and list columns.
#include "views/ControlFit.h"
#include "app/catalogue/ConfigurationTables.h"
#include "snmp/OptionList.h"
#include "snmp/Syntax.h"
#include "snmp/VarList.h"
#include "views/ConfigForm.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"
#include "views/SNMPEditorPanel.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList ClippedNames(const QWidget* root) {
    QStringList names;
    for (const ClippedText& c : FindClippedTexts(root))
        names << c.Name;
    return names;
}

// Where the cursor stands, after painting, at the start and at the end of the
// text: the distance between them is shorter than the text exactly when the
// edit had to scroll it, i.e. did not show it whole.
int CursorTravel(QLineEdit* edit) {
    edit->setCursorPosition(0);
    edit->grab();
    const int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    edit->setCursorPosition(int(edit->text().size()));
    edit->grab();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() - start;
}

TEST(ControlFit, FindsTheControlsTooNarrowForTheirTexts) {
    struct Case {
        const char* name;
        // Makes the control in `window`, sized; returns it.
        std::function<QWidget*(QWidget* window)> make;
        QString clipped; // the text reported, empty: none
    };
    const auto combo = [](QWidget* window, int width) {
        auto* c = new QComboBox(window);
        c->addItems({"baudRate-9600", "baudRate-115200", "other"});
        c->setCurrentIndex(0); // the long option is not the one shown
        c->setFixedWidth(width < 0 ? c->sizeHint().width() : width);
        return c;
    };
    const auto edit = [](QWidget* window, int width) {
        auto* e = new QLineEdit("gigabitEthernet-1000BASE-T", window);
        e->setFixedWidth(width);
        return e;
    };
    const auto label = [](QWidget* window, int width) {
        auto* l = new QLabel("nway-disabled-1Gigabps-Full", window);
        if (width < 0)
            l->adjustSize();
        else
            l->setFixedWidth(width);
        return l;
    };
    const Case cases[] = {
        {"combo box narrower than its longest option", [&](QWidget* w) { return combo(w, 70); },
         "baudRate-115200"},
        {"combo box at Qt's own size", [&](QWidget* w) { return combo(w, -1); }, ""},
        {"read-only edit narrower than its value",
         [&](QWidget* w) {
             QLineEdit* e = edit(w, 60);
             e->setReadOnly(true);
             return e;
         },
         "gigabitEthernet-1000BASE-T"},
        {"edit wide enough for its value", [&](QWidget* w) { return edit(w, 400); }, ""},
        {"label narrower than its text", [&](QWidget* w) { return label(w, 40); },
         "nway-disabled-1Gigabps-Full"},
        {"label at its own size", [&](QWidget* w) { return label(w, -1); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QWidget* control = c.make(&window);
        control->setObjectName("Control");
        window.show();
        const std::vector<ClippedText> clipped = FindClippedTexts(&window);
        if (c.clipped.isEmpty()) {
            EXPECT_TRUE(clipped.empty()) << DescribeClippedText(clipped.front()).toStdString();
            continue;
        }
        ASSERT_EQ(clipped.size(), 1u);
        EXPECT_EQ(clipped[0].Name, "Control");
        EXPECT_EQ(clipped[0].Text, c.clipped);
        EXPECT_EQ(clipped[0].Width, control->width());
        EXPECT_GT(clipped[0].Needed, control->width());
    }
}

// To the pixel, where the edit itself starts scrolling.
TEST(ControlFit, AnEditCountsAsClippedExactlyWhenItScrollsItsText) {
    QWidget window;
    auto* edit = new QLineEdit("FE80:0000:0000:0000:0201:02FF:FE03:0405", &window);
    edit->setFixedWidth(1000);
    window.show();
    const int whole = CursorTravel(edit);
    const int needed = WidthToShow(edit, edit->text());
    for (int width = needed - 3; width <= needed + 3; ++width) {
        SCOPED_TRACE(width);
        edit->setFixedWidth(width);
        const bool scrolled = CursorTravel(edit) < whole;
        EXPECT_EQ(!FindClippedTexts(&window).empty(), scrolled);
        EXPECT_EQ(scrolled, width < needed);
    }
}

TEST(ControlFit, HiddenControlsAndTextsInsideListsAreNotLookedAt) {
    QWidget window;
    auto* hidden = new QLineEdit("a value far too long for eight pixels", &window);
    hidden->setFixedWidth(8);
    hidden->hide();
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({"one", "two"});
    combo->adjustSize();
    window.show();
    EXPECT_TRUE(ClippedNames(&window).isEmpty());
    hidden->show();
    EXPECT_EQ(FindClippedTexts(&window).size(), 1u);
}

TEST(ControlFit, LongestAcceptedTextOfFormats) {
    struct Case {
        const char* format;
        QString longest;
    };
    const Case cases[] = {
        {"%i{n1x4094l4}", "0000"},
        {"%i{n-779x839}", "0000"}, // "-779"
        {"%i", "00000000000"},     // -2147483648
        {"%u{n60x86400l5}", "00000"},
        {"%i{n148810x100000000l9}", "000000000"},
        {"%s{l16}", QString(16, 'x')},
        {"%s{l255}", QString(kLongestFreeText, 'x')},
        {"%h{l8f}", "DDDDDDDD"},
        {"%s{I}", "255.255.255.255"},
        {"%s{M}", "DD-DD-DD-DD-DD-DD"},
        {"%n.{n0x255l4f}", "000.000.000.000"},
        {"%s", ""},
        {"%s{Z}", ""},
        {"%q", ""}, // not a format
    };
    for (const Case& c : cases)
        EXPECT_EQ(LongestAcceptedText(c.format), c.longest) << c.format;
}

constexpr OptionEntry kBaud[] = {{1, "other"}, {2, "baudRate-9600"}, {3, "baudRate-115200"}, {}};
const NxOptionList BaudOptions(kBaud, OptIntegerValues);

constexpr VarDescriptor kFormatted[] = {
    {"1.3.6.1.4.1.32473.999.7.1", "Speed", SynInteger, AccReadWrite, &BaudOptions},
    {"1.3.6.1.4.1.32473.999.7.2", "Server", SynIpAddress, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.7.3", "Key", SynOctetString, AccReadWrite},
    {"1.3.6.1.4.1.32473.999.7.4", "Port", SynInteger, AccReadWrite},
    {},
};

// A screen's own controls bound with a format or options are wide enough
// for any value the operator may type or pick, even where a fixed width
// from another platform says otherwise.
TEST(ControlFit, BoundControlsAreWideEnoughForWhatTheyAccept) {
    QDialog window;
    NxSNMPRequest2Edits binding(&window);
    binding.Request.VarList.Assign(NxSNMPVarList(kFormatted, SVT_SV, 0));
    auto* speed = new QComboBox(&window);
    auto* server = new QLineEdit(&window);
    auto* key = new QLineEdit(&window);
    auto* port = new QLineEdit(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{speed, server, key, port})
        w->setFixedWidth(30);
    binding.BindControl(0, speed);
    binding.BindFormatted(1, "%s{I}", server);
    binding.BindFormatted(2, "%h{l32f}", key);
    binding.BindFormatted(3, "%i{n1x4094l4}", port);
    EXPECT_GE(speed->width(), WidthToShow(speed, "baudRate-115200"));
    EXPECT_GE(server->width(), WidthToShow(server, "255.255.255.255"));
    EXPECT_GE(key->width(), WidthToShow(key, QString(32, 'D')));
    EXPECT_GE(port->width(), WidthToShow(port, "4094"));
    EXPECT_LT(port->width(), server->width()) << "four digits need less than an address";
    window.show();
    EXPECT_TRUE(ClippedNames(&window).isEmpty()) << ClippedNames(&window).join(", ").toStdString();
}

// The generic editor: the part's width is the least a value control gets; a
// control whose options or value need more gets what they need.
TEST(ControlFit, GenericEditorControlsGrowBeyondTheItemWidthOnlyWhereNeeded) {
    for (const float scale : {1.0f, 1.25f}) {
        SCOPED_TRACE(scale);
        std::unique_ptr<TConfigForm> form(
            CreateGenericScreen(BasicConfigurationScreen, QStringLiteral("10.90.90.90"), scale));
        TEditsPanel* edits = form->Panel()->Edits;
        form->show();
        EXPECT_TRUE(ClippedNames(form.get()).isEmpty()) << ClippedNames(form.get()).join(", ").toStdString();
        ASSERT_EQ(edits->Items.size(), 7u);
        EXPECT_GT(edits->Items[1].Control->width(), edits->ItemWidth) << "baudRate-115200";
        EXPECT_EQ(edits->Items[3].Control->width(), edits->ItemWidth)
            << "data bits stay as wide as the part says";

        // A value longer than anything so far: after the read it shows whole,
        // and the form grows for it within its limits.
        auto* parity = qobject_cast<QLineEdit*>(edits->Items[4].Control);
        ASSERT_NE(parity, nullptr);
        const int formWidth = form->width();
        const QPoint formAt = form->pos();
        parity->setText("none (eight data bits, no parity, one stop bit)");
        emit form->Bindings.at(0)->RefreshEnded();
        EXPECT_TRUE(ClippedNames(form.get()).isEmpty()) << ClippedNames(form.get()).join(", ").toStdString();
        EXPECT_GT(form->width(), formWidth);
        EXPECT_LE(form->width(), 800);
        EXPECT_EQ(form->pos(), formAt) << "a shown form grows where it stands";
    }
}

// A window laid out by Qt: an edit showing a value longer than its layout
// gave it widens, and the window with it.
TEST(ControlFit, WidenToShowAllWidensLaidOutEditsAndTheirWindow) {
    QDialog window;
    auto* grid = new QGridLayout(&window);
    auto* address = new QLineEdit(&window);
    address->setObjectName("ED_Address");
    grid->addWidget(new QLabel("Address", &window), 0, 0);
    grid->addWidget(address, 0, 1);
    window.resize(160, 60);
    window.show();
    address->setText("FE80:0000:0000:0000:0201:02FF:FE03:0405");
    EXPECT_EQ(ClippedNames(&window), QStringList{"ED_Address"});
    WidenToShowAll(&window);
    window.layout()->activate();
    EXPECT_TRUE(ClippedNames(&window).isEmpty()) << ClippedNames(&window).join(", ").toStdString();
    EXPECT_GT(window.width(), 160);
}

TEST(ControlFit, ListColumnsFitCaptionsAndCellsUpToTheLimit) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new NxListView(&window);
    list->setObjectName("LV_List");
    layout->addWidget(list);
    list->AddColumn("Type");
    list->AddColumn("Description");
    list->AddColumn("A caption longer than any of its cells");
    const QString longCell(200, 'w');
    list->AddRow({"gigabitEthernet-1000BASE-T", longCell, "1"});
    list->Flush();
    window.resize(300, 200);
    window.show();

    const std::vector<ClippedText> before = FindClippedTexts(&window);
    ASSERT_EQ(before.size(), 2u) << "the captions fit from the start";
    EXPECT_EQ(before[0].Name, "LV_List column \"Type\"");
    EXPECT_EQ(before[0].Text, "gigabitEthernet-1000BASE-T");
    EXPECT_EQ(before[1].Text, longCell);

    FitColumnsToShow(list);
    EXPECT_TRUE(ClippedNames(&window).isEmpty()) << ClippedNames(&window).join(", ").toStdString();
    EXPECT_EQ(list->ColumnWidth(1), ColumnWidthLimit(list)) << "a long cell stops at the limit";
    EXPECT_EQ(list->Model()->data(list->Model()->index(0, 1), Qt::ToolTipRole).toString(), longCell);
    EXPECT_GE(list->ColumnWidth(2), list->header()->sectionSizeHint(2));

    // Columns are never narrowed: a shorter value later keeps the width.
    const int typeWidth = list->ColumnWidth(0);
    list->SetText(0, 0, "1");
    FitColumnsToShow(list);
    EXPECT_EQ(list->ColumnWidth(0), typeWidth);
}

} // namespace
