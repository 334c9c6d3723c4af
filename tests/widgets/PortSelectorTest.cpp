// The port selector: placement of the boxes (with and without
// "DeviceInfo.ini" in the working directory), which boxes a unit shows,
// clearing, and disabling by a port-list mask.
#include "screens/layer2/StackingPortUitForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Runs each test in an empty working directory of its own, so that a
// "DeviceInfo.ini" lying around cannot change the layout.
class PortSelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override {
        selector.reset();
        QDir::setCurrent(saved);
    }
    // One unit of `boxes` boxes, 12 to a row, showing the switch's 12 ports.
    TStackingPortUitForm& make(int boxes = 32) {
        selector = std::make_unique<TStackingPortUitForm>();
        selector->AddUnit("Unit1", 1, boxes, 12);
        selector->ShowUnit("1", "QRX-5112", 1, 12, 12);
        return *selector;
    }
    static std::vector<int> shown(const TStackingPortUitForm& s) {
        std::vector<int> out;
        for (int i = 0; i < s.PortCheckBoxes.size(); ++i)
            if (!s.PortCheckBoxes[i]->isHidden())
                out.push_back(i);
        return out;
    }

    QTemporaryDir dir;
    QString saved;
    std::unique_ptr<TStackingPortUitForm> selector;
};

std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

TEST_F(PortSelectorTest, TwelvePortsInOneRowOfTwelve) {
    TStackingPortUitForm& s = make();
    ASSERT_EQ(s.PortCheckBoxes.size(), 32);
    ASSERT_EQ(s.UnitSheets.size(), 1);
    EXPECT_EQ(shown(s), Range(0, 11)) << "boxes 13-32 stay hidden";
    EXPECT_EQ(s.SheetCaption(1), "Unit1 QRX-5112");
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(s.PortCheckBoxes[i]->text(), QString::number(i + 1));
    const int top = s.PortCheckBoxes[0]->y();
    EXPECT_EQ(top, 4);
    EXPECT_EQ(s.PortCheckBoxes[0]->x(), 20);
    for (int i = 1; i < 12; ++i) {
        EXPECT_EQ(s.PortCheckBoxes[i]->y(), top) << "box " << i + 1;
        EXPECT_GT(s.PortCheckBoxes[i]->x(), s.PortCheckBoxes[i - 1]->x()) << "box " << i + 1;
        // Boxes of a row must not overlap.
        EXPECT_LE(s.PortCheckBoxes[i - 1]->geometry().right(), s.PortCheckBoxes[i]->x() + 1) << "box " << i;
    }
    // The 13th box starts the second row.
    EXPECT_GT(s.PortCheckBoxes[12]->y(), top);
    EXPECT_EQ(s.PortCheckBoxes[12]->x(), 20);
}

TEST_F(PortSelectorTest, DeviceInfoFileWrapsAfterTen) {
    QFile ini(QDir(dir.path()).filePath("DeviceInfo.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    TStackingPortUitForm& s = make();
    EXPECT_EQ(shown(s), Range(0, 11));
    const int top = s.PortCheckBoxes[0]->y();
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(s.PortCheckBoxes[i]->y(), top) << "box " << i + 1;
    EXPECT_GT(s.PortCheckBoxes[10]->y(), top);
    EXPECT_EQ(s.PortCheckBoxes[10]->x(), s.PortCheckBoxes[0]->x());
    EXPECT_EQ(s.PortCheckBoxes[11]->y(), s.PortCheckBoxes[10]->y());
}

TEST_F(PortSelectorTest, DisablePortsByMask) {
    struct Case {
        const char* mask;
        std::set<int> disabled; // box positions
    };
    const Case cases[] = {
        {"C0", {0, 1}},
        {"c0", {0, 1}},
        {"0080", {8}},
        {"", {}},
        {"C", {}},     // a lone digit is no octet
        {"zz80", {8}}, // what is no hex digit counts as 0
        {"FFFF", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"00000000FFFF", {}}, // octets past the boxes are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        TStackingPortUitForm& s = make();
        for (QCheckBox* box : s.PortCheckBoxes)
            box->setChecked(true);
        s.PortCheckBoxes[20]->setEnabled(false); // disabled before: stays so
        s.DisablePorts(c.mask);
        for (int i = 0; i < s.PortCheckBoxes.size(); ++i) {
            const bool hit = c.disabled.count(i) > 0;
            EXPECT_EQ(s.PortCheckBoxes[i]->isChecked(), !hit) << "box " << i + 1;
            EXPECT_EQ(s.PortCheckBoxes[i]->isEnabled(), !hit && i != 20) << "box " << i + 1;
        }
    }
}

TEST_F(PortSelectorTest, BadUnitIsIgnored) {
    for (const char* unit : {"x", "", "0", "2", "-1"}) {
        SCOPED_TRACE(unit);
        selector = std::make_unique<TStackingPortUitForm>();
        selector->AddUnit("Unit1", 1, 32, 12);
        selector->ShowUnit(unit, "QRX-5112", 1, 12, 12);
        EXPECT_TRUE(shown(*selector).empty());
        EXPECT_EQ(selector->SheetCaption(1), "Unit1");
    }
}

TEST_F(PortSelectorTest, SecondUnitStartsSixtyFourBoxesOn) {
    selector = std::make_unique<TStackingPortUitForm>();
    selector->AddUnit("Unit1", 1, 64, 12);
    selector->AddUnit("Unit2", 65, 64, 12);
    selector->ShowUnit("2", "QRX-5112", 2, 12, 12);
    EXPECT_EQ(shown(*selector), Range(64, 75));
    EXPECT_EQ(selector->SheetCaption(2), "Unit2 QRX-5112");
    EXPECT_EQ(selector->SheetCaption(1), "Unit1");
}

TEST_F(PortSelectorTest, ClearPortsUnchecksEveryBox) {
    TStackingPortUitForm& s = make();
    for (int i : {0, 5, 11, 30})
        s.PortCheckBoxes[i]->setChecked(true);
    s.ClearPorts();
    for (QCheckBox* box : s.PortCheckBoxes)
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
}

} // namespace
