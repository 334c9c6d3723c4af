#pragma once
#include <QFrame>
#include <QList>

class QColor;
class QLabel;
class QPushButton;

// The button column at the right of the generic form: the row counter, the
// "Samples" label, the buttons and a message line, top to bottom. Panels show
// and hide what they need and then call ArrangeButtons.
//
// For each button a picture file in the working directory ("Get.bmp",
// "Set.bmp", ...) replaces its caption when it exists and can be read.
class TCtrlBtnPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCtrlBtnPanel(QWidget* parent = nullptr);

    static constexpr int Margin = 10;
    static constexpr int ButtonWidth = 96;

    QLabel* Counter = nullptr; // number of rows, sunken
    QLabel* SamplesLabel = nullptr;
    QPushButton* RefreshBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QPushButton* SetCheckedBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* DeleteBtn = nullptr;
    QPushButton* CheckAllBtn = nullptr;
    QPushButton* ClearChecksBtn = nullptr;
    QPushButton* CloseBtn = nullptr;
    QLabel* MessageLine = nullptr; // hidden until ShowMessageLine

    // Every control of the column in its order.
    const QList<QWidget*>& Controls() const { return m_controls; }

    // Stacks the shown controls from the top, each 96 wide; the column is as
    // high as the bottom of "Close" + 10.
    void ArrangeButtons();
    // Shows a note under the buttons in bold, e.g.
    // ShowMessageLine("Max Learn Address:\n-1 means no_limit", Qt::red, 8).
    void ShowMessageLine(const QString& text, const QColor& colour, int size);
    // The column's height after the last ArrangeButtons.
    int ColumnHeight() const { return m_columnHeight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPushButton* addButton(const QString& name, const QString& caption, const QString& glyphFile);

    QList<QWidget*> m_controls;
    int m_columnHeight = 0;
};
