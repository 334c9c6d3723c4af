// The screen crawl: every hand-written screen of the screen registry, chosen
// from the main window's menu against qrx5112-sim. Each must open, end its
// reads with no message box and no error in its status target, and close
// through its "Close" button. Once read, each is looked at for value
// controls and list columns too narrow for their texts, and again with the
// first row of each of its lists selected (which fills its editor). One
// line per screen and per clipped control, then the summary:
//   screen crawl: <passed> of <kit screens> registered screens passed;
//   <registered> of <screen entries> screen entries registered; clipped controls: <n>
// A screen added to the registry is crawled without a change here. The About
// box is registered but reads nothing: it counts among the registered
// entries, not among the crawled screens.
#include "app/MainForm.h"
#include "app/catalogue/MenuEntry.h"
#include "app/catalogue/ScreenRegistry.h"
#include "screens/ScreenBase.h"
#include "snmp/Messages.h"
#include "snmp/Session.h"
#include "tests/crawl/ClipReport.h"
#include "tests/crawl/CrawlSwitch.h"
#include "tests/support/SimProcess.h"
#include "views/Dialogs.h"
#include "views/ListView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kReadLimitMs = 60000;

const MenuEntry* EntryOf(const char* className) {
    for (const TopMenu& top : MenuCatalogue())
        for (const std::span<const MenuEntry>& part : top.Parts)
            for (const MenuEntry& entry : part)
                if (entry.Kind == EntryKind::Screen && entry.ScreenClass &&
                    std::strcmp(entry.ScreenClass, className) == 0)
                    return &entry;
    return nullptr;
}

// Selects the first row of each of the screen's lists, one list at a time,
// waits for what that starts and looks again.
void LookWithRowsSelected(TScreenBase* screen, ClipReport& clips, const QString& name) {
    for (NxListView* list : screen->findChildren<NxListView*>()) {
        if (!list->isVisibleTo(screen) || list->RowCount() == 0)
            continue;
        list->Select(0);
        QElapsedTimer waited;
        waited.start();
        while ((!screen->DataComplete || !screen->Idle()) && waited.elapsed() < kReadLimitMs) {
            QEventLoop pause;
            QTimer::singleShot(5, &pause, &QEventLoop::quit);
            pause.exec();
        }
        clips.Look(name + " (" + list->objectName() + " row 1)", screen);
        list->Select(-1);
    }
}

// Opens `row`'s screen from the menu and drives it from inside its modal
// loop; the empty text when it passed, else why not.
QString CrawlScreen(TMainForm& main, const ScreenRow& row, ClipReport& clips) {
    const MenuEntry* entry = EntryOf(row.ClassName);
    if (!entry)
        return "no menu entry names it";
    QAction* action = main.EntryAction(*entry);
    if (!action)
        return "no menu item";
    if (action->isVisible() && !action->isEnabled())
        return "the menu item is disabled";
    Dialogs::ClearHistory();
    QString why = "the screen did not open";
    bool seen = false;
    QTimer driver;
    driver.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* screen = qobject_cast<TScreenBase*>(QApplication::activeModalWidget());
        if (!screen)
            return;
        seen = true;
        // Synchronous reads run their own loops, in which this timer fires
        // too: wait until every read has ended.
        const bool reading = !screen->DataComplete || !screen->Idle();
        if (reading && waited.elapsed() < kReadLimitMs)
            return;
        driver.stop();
        const QStringList errors = screen->StatusErrors();
        if (reading)
            why = "its reads did not end";
        else if (QString::fromLatin1(screen->metaObject()->className()) != QString::fromLatin1(row.ClassName))
            why = QString("the menu opened %1").arg(screen->metaObject()->className());
        else if (!Dialogs::History().isEmpty())
            why = "message boxes: " + Dialogs::ShownTexts().join(" | ");
        else if (!errors.isEmpty())
            why = "status: " + errors.join(" | ");
        else if (screen->StatusLines().isEmpty())
            why = "its reads reported nothing";
        else
            why.clear();
        if (!reading) {
            const QString name = QString::fromLatin1(row.ClassName);
            clips.Look(name, screen);
            LookWithRowsSelected(screen, clips, name);
            if (why.isEmpty() && !Dialogs::History().isEmpty())
                why = "message boxes after selecting a row: " + Dialogs::ShownTexts().join(" | ");
        }
        auto* close = screen->findChild<QPushButton*>("btnClose");
        if (!close || !close->isEnabled()) {
            if (why.isEmpty())
                why = "no Close button";
            screen->reject();
            return;
        }
        close->click();
        if (screen->isVisible()) {
            if (why.isEmpty())
                why = "Close left it open: " + Dialogs::ShownTexts().join(" | ");
            screen->reject();
        }
    });
    driver.start();
    if (action->isVisible())
        action->trigger();
    else
        main.RunEntry(*entry);
    if (!seen && !main.StatusPanel()->text().isEmpty())
        why += ": " + main.StatusPanel()->text();
    return why;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietUnlessVerbose);
    QApplication app(argc, argv);
    gVerbose = app.arguments().contains("--verbose");
    QTextStream out(stdout);
    ClipReport clips(out);

    // What the menu offers and what the registry covers.
    int entries = 0;
    int registeredEntries = 0;
    for (const TopMenu& top : MenuCatalogue())
        for (const std::span<const MenuEntry>& part : top.Parts)
            for (const MenuEntry& entry : part)
                if (entry.Kind == EntryKind::Screen) {
                    ++entries;
                    if (FindScreen(entry.ScreenClass))
                        ++registeredEntries;
                }
    int screens = 0;
    for (const ScreenRow& row : RegisteredScreens())
        screens += row.KitScreen ? 1 : 0;
    int passed = 0;
    auto summary = [&] {
        out << "screen crawl: " << passed << " of " << screens << " registered screens passed; "
            << registeredEntries << " of " << entries << " screen entries registered; " << clips.Summary()
            << "\n";
        out.flush();
        return passed == screens && screens > 0 && clips.Count() == 0 ? 0 : 1;
    };

    CrawlSwitch sw;
    if (!sw.Why().isEmpty()) {
        out << sw.Why() << "\n";
        return summary();
    }

    TMainForm main({"/I127.0.0.1", "/Rfennel", "/Wharbour"});
    for (const ScreenRow& row : RegisteredScreens()) {
        if (!row.KitScreen)
            continue;
        const QString why = CrawlScreen(main, row, clips);
        if (why.isEmpty()) {
            ++passed;
            out << "screen crawl: passed " << row.ClassName << "\n";
        } else {
            out << "screen crawl: FAILED " << row.ClassName << ": " << why << "\n";
        }
        out.flush();
    }
    return summary();
}
