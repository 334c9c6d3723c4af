/*
 * Builds a fixed-width vertical column holding a sample counter with its caption, eight push
 * buttons and a word-wrapped message line that starts hidden. ArrangeButtons stacks them from the
 * top in the order they were appended to m_controls. Hidden controls still get a place but take no
 * height. ShowMessageLine fills and shows the message line, then rearranges. The size hints report
 * the width and the column height from the last arrangement.
 */
#include "views/CtrlBtnPanel.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int kButtonHeight = 25;
constexpr int kCounterHeight = 21;
constexpr int kSpacing = 5;
} // namespace

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("CtrlBtnPanel"));

    // The order of appends to m_controls is the top-to-bottom order ArrangeButtons uses.
    Counter = new QLabel(QStringLiteral("0"), this);
    Counter->setObjectName(QStringLiteral("Counter"));
    Counter->setAlignment(Qt::AlignCenter);
    Counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Counter->resize(ButtonWidth, kCounterHeight);
    m_controls << Counter;

    SamplesLabel = new QLabel(QStringLiteral("Samples"), this);
    SamplesLabel->setObjectName(QStringLiteral("SamplesLabel"));
    SamplesLabel->setAlignment(Qt::AlignCenter);
    // The caption keeps its font's natural height; only its width is set.
    SamplesLabel->resize(ButtonWidth, SamplesLabel->sizeHint().height());
    m_controls << SamplesLabel;

    RefreshBtn =
        addButton(QStringLiteral("RefreshBtn"), QStringLiteral("Refresh"), QStringLiteral("Get.bmp"));
    EditBtn = addButton(QStringLiteral("EditBtn"), QStringLiteral("Edit"), QStringLiteral("Set.bmp"));
    SetCheckedBtn = addButton(QStringLiteral("SetCheckedBtn"), QStringLiteral("Set Checked"),
                              QStringLiteral("SetCheck.bmp"));
    AddBtn = addButton(QStringLiteral("AddBtn"), QStringLiteral("Add"), QStringLiteral("Add.bmp"));
    DeleteBtn =
        addButton(QStringLiteral("DeleteBtn"), QStringLiteral("Delete"), QStringLiteral("Delete.bmp"));
    CheckAllBtn = addButton(QStringLiteral("CheckAllBtn"), QStringLiteral("Check All"),
                            QStringLiteral("SelectAll.bmp"));
    ClearChecksBtn = addButton(QStringLiteral("ClearChecksBtn"), QStringLiteral("Clear Checks"),
                               QStringLiteral("SelectNone.bmp"));
    CloseBtn = addButton(QStringLiteral("CloseBtn"), QStringLiteral("Close"), QStringLiteral("Close.bmp"));
    // Add and Delete stay in the list while hidden, so showing them later and rearranging slots
    // them in above Delete's followers.
    AddBtn->hide();
    DeleteBtn->hide();

    MessageLine = new QLabel(this);
    MessageLine->setObjectName(QStringLiteral("MessageLine"));
    MessageLine->setWordWrap(true);
    MessageLine->hide();
    m_controls << MessageLine;

    // Runs after every control is appended, since arranging reads CloseBtn's geometry.
    ArrangeButtons();
}

QPushButton* TCtrlBtnPanel::addButton(const QString& name, const QString& caption, const QString& glyphFile) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // No default button: Enter in an edit of the form would press the first
    // one ("Refresh") and read over what the operator typed.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->resize(ButtonWidth, kButtonHeight);
    // The picture is looked up in the current working directory. When the file is absent the
    // button keeps its caption.
    const QString path = QDir::current().filePath(glyphFile);
    if (QFileInfo::exists(path)) {
        // A picture that cannot be read leaves the caption: a button with
        // neither would be unusable.
        const QPixmap glyph(path);
        if (!glyph.isNull()) {
            button->setText(QString());
            button->setIcon(QIcon(glyph));
            // The icon keeps the picture's own pixel size.
            button->setIconSize(glyph.size());
        }
    }
    m_controls << button;
    return button;
}

void TCtrlBtnPanel::ArrangeButtons() {
    int top = Margin;
    for (QWidget* w : m_controls) {
        // Each control keeps the height it was given, except the message line.
        int height = w->height();
        if (w == MessageLine) {
            MessageLine->setFixedWidth(ButtonWidth);
            // A word-wrapped label's height depends on its width, so it is asked for the height at
            // ButtonWidth. It falls back to its size hint when it reports none.
            height = MessageLine->heightForWidth(ButtonWidth);
            if (height <= 0)
                height = MessageLine->sizeHint().height();
        }
        w->setGeometry(Margin, top, ButtonWidth, height);
        // A hidden control is placed at the current top without advancing it. For example, a
        // 25-pixel button at top t moves the next one to t + 30.
        if (!w->isHidden())
            top = w->geometry().bottom() + 1 + kSpacing;
    }
    // The column height ends at the Close button plus the margin. The message line placed below it
    // is not counted.
    m_columnHeight = CloseBtn->geometry().bottom() + 1 + Margin;
    setFixedWidth(2 * Margin + ButtonWidth);
    setMinimumHeight(m_columnHeight);
    updateGeometry();
}

void TCtrlBtnPanel::ShowMessageLine(const QString& text, const QColor& colour, int size) {
    MessageLine->setText(text);
    QFont font = MessageLine->font();
    // Size is in points, and the line is always bold; the colour goes to the palette's WindowText
    // role.
    font.setPointSize(size);
    font.setBold(true);
    MessageLine->setFont(font);
    QPalette palette = MessageLine->palette();
    palette.setColor(QPalette::WindowText, colour);
    MessageLine->setPalette(palette);
    MessageLine->show();
    ArrangeButtons();
}

QSize TCtrlBtnPanel::sizeHint() const {
    // Both hints report this size, so layouts never shrink the panel below its arranged column.
    return {2 * Margin + ButtonWidth, m_columnHeight};
}

QSize TCtrlBtnPanel::minimumSizeHint() const {
    return sizeHint();
}
