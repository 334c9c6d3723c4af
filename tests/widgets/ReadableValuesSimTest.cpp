// Values read from qrx5112-sim are shown whole: the generic editor's value
// controls grow to the values a read brings, and the pictures an operator
// would see of two such screens.
#include "app/PortScreens.h"
#include "app/catalogue/ConfigurationTables.h"
#include "snmp/VarList.h"
#include "views/ConfigForm.h"
#include "views/ControlFit.h"
#include "views/EditsPanel.h"
#include "views/GenericScreen.h"
#include "views/ListView.h"
#include "views/Request2Edits.h"
#include "views/SNMPEditorPanel.h"

#include "tests/support/SimFixture.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ReadableValuesSimTest : public SimFixture {
protected:
    void TearDown() override {
        form.reset();
        SimFixture::TearDown();
    }

    // Opens a generic screen as the menu does (for a port of the front
    // panel with `port`), shown without a modal loop, after its first read.
    void Open(const GenericScreenSpec& spec, const QString& port = QString()) {
        form.reset(CreateGenericScreen(spec, QStringLiteral("127.0.0.1"), 1.0f));
        for (NxSNMPRequest2Edits* binding : form->Bindings)
            binding->Request.VarList.InstanceSuffix = port;
        form->show();
        ASSERT_TRUE(WaitUntil([this] {
            return form->CurrentBinding && !form->CurrentBinding->Busy && form->CurrentBinding->RowCount > 0;
        }));
    }

    QStringList Clipped() const {
        QStringList lines;
        for (const ClippedText& c : FindClippedTexts(form.get()))
            lines << DescribeClippedText(c);
        return lines;
    }

    std::unique_ptr<TConfigForm> form;
};

// The port's type is longer than the part's item width: the read widens its
// edit (the form with it) and the whole text shows from its first letter.
TEST_F(ReadableValuesSimTest, PortTypeShowsWholeAfterTheRead) {
    Open(PortInformationScreen, QStringLiteral("3.1"));
    auto* type = qobject_cast<QLineEdit*>(form->Panel()->Edits->Items[1].Control);
    ASSERT_NE(type, nullptr);
    ASSERT_EQ(type->text(), "gigabitEthernet-1000BASE-T");
    EXPECT_GT(type->width(), QFontMetrics(type->font()).horizontalAdvance(type->text()));
    EXPECT_EQ(type->cursorPosition(), 0);
    EXPECT_LE(type->mapTo(form.get(), QPoint(type->width(), 0)).x(), form->width()) << "the form grew for it";
    EXPECT_TRUE(Clipped().isEmpty()) << Clipped().join("\n").toStdString();
}

// A table's columns fit their cells after the first read (the captions are
// shorter than the MIB names the agent lists).
TEST_F(ReadableValuesSimTest, TableColumnsFitTheirCellsAfterTheFirstRead) {
    Open(MibCapabilitiesScreen);
    NxListView* list = form->findChild<NxListView*>();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->RowCount(), 0);
    EXPECT_TRUE(Clipped().isEmpty()) << Clipped().join("\n").toStdString();
}

// The Basic Configuration editor and a port's information as an operator
// sees them: QRX_SCREENSHOT_DIR=/tmp/clip-shots QT_QPA_PLATFORM=xcb xvfb-run -a
// build/tests/qrx_widgets_tests --gtest_filter='ReadableValuesSimTest.Screenshots'
TEST_F(ReadableValuesSimTest, Screenshots) {
    const QString dir = qEnvironmentVariable("QRX_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "QRX_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    Open(BasicConfigurationScreen);
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(QDir(dir).filePath("basic-configuration.png")));
    Open(PortInformationScreen, QStringLiteral("3.1"));
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(QDir(dir).filePath("port-information.png")));
}

} // namespace
