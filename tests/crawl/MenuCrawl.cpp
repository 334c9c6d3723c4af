// The menu crawl: every editor and table entry of the menu, chosen from the
// main window's menu against qrx5112-sim. Each screen must read with
// "Get: Ok!" and show the rows the simulator has; each editor with writable
// items must write its shown values back with "Ok!"; each table with "Add"
// must add a row and delete it again. Every screen and Add dialog is looked
// at for value controls and list columns too narrow for their texts. One
// line per entry, one per clipped control, then the summary:
//   menu crawl: <passed> of <total> generic entries passed; clipped controls: <n>
//
// The front panel's port menu ("Front panel": Port Information, Port
// Configuration) is crawled after the menu.
//
// Options: --menu <top-level caption>, --entry <text in the entry's path>
// (both narrow the crawl), --verbose.
#include "app/MainForm.h"
#include "app/Startup.h"
#include "app/catalogue/MenuEntry.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "snmp/VarDescriptor.h"
#include "tests/crawl/ClipReport.h"
#include "tests/crawl/CrawlData.h"
#include "tests/crawl/CrawlSwitch.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SimProcess.h"
#include "tests/support/Wait.h"
#include "views/ConfigForm.h"
#include "views/CtrlBtnPanel.h"
#include "views/Dialogs.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/ListViewPanel.h"
#include "views/Request2Edits.h"
#include "views/SNMPListViewPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr int kReadLimitMs = 60000;

// Set by main: where the crawl reports texts that do not fit.
ClipReport* gClips = nullptr;
// The entry being crawled, as the reports name it.
QString gScreen;

struct Outcome {
    bool ok = false;
    QString why;
};

Outcome Fail(const QString& why) {
    return {false, why};
}

// The crawl's own view of the agent: net-snmp's snmpwalk, not the program.
class AgentView {
public:
    explicit AgentView(QString target) : m_target(std::move(target)) {}

    // Instances below `oid` (a column or a scalar), -1 when the walk failed.
    int CountInstances(const QString& oid) const {
        const ToolResult r = RunNetSnmpTool(
            "snmpwalk", {"-v2c", "-c", "fennel", "-Oq", "-t", "3", "-r", "1", m_target, oid}, 60000);
        if (r.exitCode != 0)
            return -1;
        const QString prefix = "." + oid + ".";
        int n = 0;
        for (const QString& line : r.out.split('\n'))
            if (line.startsWith(prefix))
                ++n;
        return n;
    }

private:
    QString m_target;
};

bool IsObjectItem(const NxSNMPVarItem& item) {
    const QString oid = item.Oid.trimmed();
    return !oid.isEmpty() && !(item.Flags & AccNotAccess);
}

// The first item the screen reads from the agent: its instances are the rows.
std::optional<QString> FirstReadColumn(const NxSNMPVarList& list) {
    for (int i = 0; i < list.Count(); ++i)
        if (IsObjectItem(list.Item(i)) && (list.Item(i).Flags & AccReadOnly))
            return list.Item(i).Oid.trimmed();
    return std::nullopt;
}

// What went wrong when no status line says so: the message boxes shown.
QString Shown() {
    const QStringList texts = Dialogs::ShownTexts();
    return texts.isEmpty() ? QString("no Set line, no message") : texts.join(" | ");
}

QString LastLine(QPlainTextEdit* memo, const QString& prefix = QString()) {
    if (!memo)
        return QString();
    const QStringList lines = memo->toPlainText().split('\n', Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (prefix.isEmpty() || it->startsWith(prefix))
            return *it;
    return QString();
}

bool WaitIdle(NxSNMPRequest2Edits* binding) {
    QPointer<NxSNMPRequest2Edits> b(binding);
    return WaitUntil([b] { return !b || !b->Busy; }, kReadLimitMs) && b;
}

// Texts compare without case and separators: "00-01-..." and "0001..." are
// one MAC address.
QString Normalised(QString text) {
    text.remove(' ').remove('-').remove(':');
    return text.toLower();
}

// The list column that shows item i (hidden columns come first).
int ColumnOf(NxSNMPRequest2Edits* binding, int item) {
    const std::vector<int> columns = binding->ColumnItems();
    const auto at = std::find(columns.begin(), columns.end(), item);
    return at == columns.end() ? -1 : int(at - columns.begin());
}

int RowWithKeys(NxSNMPRequest2Edits* binding, const CrawlAddRow& add, int keyCount) {
    NxListView* view = binding->ListView;
    for (int row = 0; row < view->RowCount(); ++row) {
        bool all = true;
        for (const CrawlValue& v : add.Values)
            if (v.Item < keyCount && Normalised(view->Text(row, ColumnOf(binding, v.Item))) !=
                                         Normalised(QString::fromUtf8(v.Text)))
                all = false;
        if (all)
            return row;
    }
    return -1;
}

// Runs `drive` on the dialog named `name` as soon as it is the modal one.
class ModalDriver {
public:
    ModalDriver(const QString& name, std::function<void(QDialog*)> drive) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, name, drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog->objectName() != name)
                return;
            m_timer.stop();
            m_seen = true;
            drive(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        m_timer.start();
    }
    bool Seen() const { return m_seen; }

private:
    QTimer m_timer;
    bool m_seen = false;
};

Outcome FillAddDialog(TSNMPListViewPanel* table, const CrawlAddRow& add) {
    TEditsPanel* edits = table->Edits;
    for (const CrawlValue& v : add.Values) {
        if (v.Item < 0 || v.Item >= int(edits->Items.size()))
            return Fail(
                QString("add data names item %1, the table has %2").arg(v.Item).arg(edits->Items.size()));
        UISnmpVar& ui = edits->Items[size_t(v.Item)];
        const QString text = QString::fromUtf8(v.Text);
        if (auto* edit = qobject_cast<QLineEdit*>(ui.Control)) {
            edit->setText(text);
        } else if (auto* combo = qobject_cast<QComboBox*>(ui.Control)) {
            const int at = combo->findText(text);
            if (at < 0)
                return Fail(QString("item %1 offers no \"%2\"").arg(v.Item).arg(text));
            combo->setCurrentIndex(at);
        } else {
            return Fail(QString("item %1 has no edit or combo box").arg(v.Item));
        }
        if (ui.CheckBox && ui.CheckBox->isEnabled() && !ui.CheckBox->isChecked())
            ui.CheckBox->click();
    }
    return {true, QString()};
}

Outcome AddAndDelete(TConfigForm* form, TSNMPListViewPanel* table, const CrawlAddRow* add,
                     const AgentView& agent, const QString& column) {
    NxSNMPRequest2Edits* binding = form->CurrentBinding;
    NxListView* view = table->List->ListView;
    const int keyCount = binding->Request.VarList.KeyCount;
    if (!add)
        return Fail("no add data for this table (tests/crawl/*AddRows.cpp)");
    // A RowStatus table gets a new row; other tables with "Add" switch on a
    // row that is always there (a trap manager's status).
    const QString addText = table->List->AddStatusText;
    const bool creates = addText == "createAndGo" || addText == "createAndWait";
    if (creates && RowWithKeys(binding, *add, keyCount) >= 0)
        return Fail("the row to add is there already");

    Outcome filled{true, QString()};
    ModalDriver driver("AddDialog", [&](QDialog* dialog) {
        // As it opens, before the crawl types anything.
        gClips->Look(gScreen + " (Add)", dialog);
        filled = FillAddDialog(table, *add);
        if (!filled.ok)
            return;
        auto* set = dialog->findChild<QPushButton*>("SetCheckedBtn");
        if (!set || !set->isEnabled()) {
            filled = Fail("the Add dialog's Set is not enabled");
            return;
        }
        set->click();
    });
    table->Buttons->AddBtn->click();
    if (!driver.Seen())
        return Fail("the Add dialog did not open");
    if (!filled.ok)
        return filled;
    if (!WaitIdle(binding))
        return Fail("the read after Add did not end");
    const QString setLine = LastLine(table->StatusMemo(), "Set:");
    if (!setLine.startsWith("Set: Ok!"))
        return Fail("Add: " + (setLine.isEmpty() ? Shown() : setLine));
    const int added = RowWithKeys(binding, *add, keyCount);
    if (added < 0)
        return Fail("the added row is not in the list");
    const int status = table->List->AddStatusItem;
    if (status >= 0 && !creates && view->Text(added, ColumnOf(binding, status)) != addText)
        return Fail(
            QString("the added row's status is \"%1\"").arg(view->Text(added, ColumnOf(binding, status))));
    if (view->RowCount() != agent.CountInstances(column))
        return Fail(QString("after Add the list has %1 rows, the agent %2")
                        .arg(view->RowCount())
                        .arg(agent.CountInstances(column)));

    if (table->Buttons->DeleteBtn->isHidden())
        return {true, QString()};
    view->Select(added);
    Dialogs::QueueAnswer(QMessageBox::Ok);
    table->Buttons->DeleteBtn->click();
    if (!WaitIdle(binding))
        return Fail("the read after Delete did not end");
    if (Dialogs::ShownTexts() != QStringList{"Are you sure to delete it?"})
        return Fail("Delete asked: " + Dialogs::ShownTexts().join(" | "));
    Dialogs::ClearHistory();
    const QString deleteLine = LastLine(table->StatusMemo(), "Set:");
    if (!deleteLine.startsWith("Set: Ok!"))
        return Fail("Delete: " + (deleteLine.isEmpty() ? Shown() : deleteLine));
    const int left = RowWithKeys(binding, *add, keyCount);
    const QString deleteText = table->List->DeleteStatusText;
    if (deleteText == "destroy") {
        if (left >= 0)
            return Fail("the deleted row is still in the list");
    } else if (left < 0 || view->Text(left, ColumnOf(binding, table->List->DeleteStatusItem)) != deleteText) {
        return Fail("the deleted row does not show \"" + deleteText + "\"");
    }
    if (view->RowCount() != agent.CountInstances(column))
        return Fail("after Delete the list and the agent differ");
    return {true, QString()};
}

Outcome WriteBack(TConfigForm* form, TSNMPEditorPanel* editor) {
    bool writable = false;
    for (const UISnmpVar& ui : editor->Edits->Items)
        writable = writable || ui.Kind == UISnmpVar::WritableEdit || ui.Kind == UISnmpVar::ComboBox;
    if (!writable)
        return {true, QString()};
    editor->CheckAllBtnClick();
    // A write that restarts or erases the switch asks first; the crawl agrees.
    if (!editor->ConfirmSet.isEmpty())
        Dialogs::QueueAnswer(QMessageBox::Ok);
    editor->SetBtnClick(editor->Buttons->SetCheckedBtn);
    if (!WaitIdle(form->CurrentBinding))
        return Fail("the write did not end");
    if (!editor->ConfirmSet.isEmpty()) {
        if (Dialogs::ShownTexts() != QStringList{editor->ConfirmSet})
            return Fail("write-back asked: " + Dialogs::ShownTexts().join(" | "));
        Dialogs::ClearHistory();
    }
    const QString line = LastLine(editor->StatusMemo(), "Set:");
    if (!line.startsWith("Set: Ok!"))
        return Fail("write-back: " + (line.isEmpty() ? Shown() : line));
    return {true, QString()};
}

Outcome DriveForm(TConfigForm* form, bool table, const CrawlAddRow* add, const AgentView& agent) {
    if (!WaitUntil([form] { return form->CurrentBinding && !form->CurrentBinding->Busy; }, kReadLimitMs))
        return Fail("the first read did not end");
    NxSNMPRequest2Edits* binding = form->CurrentBinding;
    TSNMPEditorPanel* panel = form->Panel();
    const QString getLine = LastLine(panel->StatusMemo());
    if (!getLine.startsWith("Get: Ok!"))
        return Fail(getLine.isEmpty() ? QString("no status line") : getLine);
    gClips->Look(gScreen, form);

    const std::optional<QString> column = FirstReadColumn(binding->Request.VarList);
    if (!column)
        return Fail("no item the screen reads");
    if (!table)
        return WriteBack(form, panel);

    auto* list = qobject_cast<TSNMPListViewPanel*>(panel);
    if (!list || !binding->ListView)
        return Fail("a table entry opened without a list");
    const int expected = agent.CountInstances(*column);
    if (expected < 0)
        return Fail("snmpwalk of " + *column + " failed");
    if (binding->ListView->RowCount() != expected)
        return Fail(QString("the list has %1 rows, the agent %2 (%3)")
                        .arg(binding->ListView->RowCount())
                        .arg(expected)
                        .arg(*column));
    if (expected == 0)
        return Fail("the agent has no rows for " + *column);
    if (list->Buttons->AddBtn->isHidden())
        return {true, QString()};
    return AddAndDelete(form, list, add, agent, *column);
}

// Runs `open`, which shows a generic screen modally, and drives the screen
// from inside its loop.
Outcome CrawlOpened(TMainForm& main, const std::function<void()>& open, bool table, const CrawlAddRow* add,
                    const AgentView& agent) {
    Dialogs::ClearHistory();
    Outcome out = Fail("the screen did not open");
    QTimer driver;
    driver.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
        if (!form)
            return;
        // A synchronous read runs its own event loop: this timer fires inside
        // it. Wait for the form's own loop again before driving the form.
        const bool reading = !form->CurrentBinding || form->CurrentBinding->Busy;
        if (reading && waited.elapsed() < kReadLimitMs)
            return;
        driver.stop();
        out = DriveForm(form, table, add, agent);
        if (out.ok && !Dialogs::History().isEmpty())
            out = Fail("message boxes: " + Dialogs::ShownTexts().join(" | "));
        form->Panel()->Buttons->CloseBtn->click();
        if (form->isVisible())
            form->reject();
    });
    driver.start();
    open();
    if (!out.ok && out.why == "the screen did not open" && !main.StatusPanel()->text().isEmpty())
        out.why += ": " + main.StatusPanel()->text();
    return out;
}

Outcome CrawlEntry(TMainForm& main, const MenuEntry& entry, const CrawlAddRow* add, const AgentView& agent) {
    QAction* action = main.EntryAction(entry);
    if (!action)
        return Fail("no menu item");
    // A hidden item cannot be triggered, but it keeps its command.
    if (action->isVisible() && !action->isEnabled())
        return Fail("the menu item is disabled");
    const auto open = [&] {
        if (action->isVisible())
            action->trigger();
        else
            main.RunEntry(entry);
    };
    return CrawlOpened(main, open, entry.Kind == EntryKind::Table, add, agent);
}

const CrawlAddRow* FindAddRow(const QString& top, const QString& path) {
    const std::span<const CrawlAddRow> parts[] = {
        ConfigurationAddRows, BridgeVlanAddRows,      SnmpV3Layer3AddRows, SecurityAddRows,
        Layer2AddRows,        Layer2MulticastAddRows, Layer2MoreAddRows};
    for (const auto& part : parts)
        for (const CrawlAddRow& row : part)
            if (top == QString::fromUtf8(row.Menu) && path == QString::fromUtf8(row.Path))
                return &row;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietUnlessVerbose);
    QApplication app(argc, argv);
    QString menuFilter;
    QString entryFilter;
    bool verbose = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--menu" && i + 1 < args.size())
            menuFilter = args[++i];
        else if (args[i] == "--entry" && i + 1 < args.size())
            entryFilter = args[++i];
        else if (args[i] == "--verbose")
            verbose = gVerbose = true;
        else {
            std::fprintf(stderr, "usage: qrx_menu_crawl [--menu CAPTION] [--entry TEXT] [--verbose]\n");
            return 2;
        }
    }
    QTextStream out(stdout);
    ClipReport clips(out);
    gClips = &clips;
    auto summary = [&out, &clips](int passed, int total) {
        out << "menu crawl: " << passed << " of " << total << " generic entries passed; " << clips.Summary()
            << "\n";
        out.flush();
        return passed == total && total > 0 && clips.Count() == 0 ? 0 : 1;
    };

    CrawlSwitch sw;
    if (!sw.Why().isEmpty()) {
        out << sw.Why() << "\n";
        return summary(0, 0);
    }
    SimProcess& sim = sw.Sim();
    SessionDefaults().timeout = 100;

    TMainForm main({"/I127.0.0.1", "/Rfennel", "/Wharbour"});
    const AgentView agent(sim.Target());
    int passed = 0;
    int total = 0;
    for (const TopMenu& top : MenuCatalogue()) {
        const QString topCaption = QString::fromUtf8(top.Caption);
        if (!menuFilter.isEmpty() && topCaption != menuFilter)
            continue;
        for (const std::span<const MenuEntry>& part : top.Parts) {
            for (const MenuEntry& entry : part) {
                if (entry.Kind != EntryKind::Editor && entry.Kind != EntryKind::Table)
                    continue;
                const QString path = QString::fromUtf8(entry.Path);
                if (!entryFilter.isEmpty() && !path.contains(entryFilter))
                    continue;
                ++total;
                gScreen = topCaption + " > " + path;
                const Outcome o = CrawlEntry(main, entry, FindAddRow(topCaption, path), agent);
                if (o.ok)
                    ++passed;
                if (!o.ok || verbose)
                    out << (o.ok ? "PASS " : "FAIL ") << topCaption << " > " << path
                        << (o.ok ? QString() : ": " + o.why) << "\n";
                out.flush();
            }
        }
    }
    // The front panel's port menu opens two generic editors of its own (for
    // a combo port's copper medium here).
    const std::pair<const char*, void (TMainForm::*)()> portScreens[] = {
        {"Port Information", &TMainForm::PortInformationClick},
        {"Port Configuration", &TMainForm::PortConfigurationClick},
    };
    for (const auto& [caption, click] : portScreens) {
        const QString path = QString::fromLatin1(caption);
        if ((!menuFilter.isEmpty() && menuFilter != "Front panel") ||
            (!entryFilter.isEmpty() && !path.contains(entryFilter)))
            continue;
        ++total;
        gScreen = "Front panel > " + path;
        main.SetPopupPort("9.1");
        const Outcome o = CrawlOpened(
            main, [&main, click = click] { (main.*click)(); }, false, nullptr, agent);
        if (o.ok)
            ++passed;
        if (!o.ok || verbose)
            out << (o.ok ? "PASS " : "FAIL ") << gScreen << (o.ok ? QString() : ": " + o.why) << "\n";
        out.flush();
    }
    return summary(passed, total);
}
