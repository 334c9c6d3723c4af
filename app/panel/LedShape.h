#pragma once
#include <QWidget>
#include <cstdint>

// One LED: a small filled rectangle or circle in a colour given as
// 0x00BBGGRR. Repaints itself only when its colour changes.
class NxLedShape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle = 0, Circle = 5 };

    NxLedShape(Kind kind, int32_t colour, QWidget* parent);

    Kind ShapeKind() const { return m_kind; }
    int32_t Colour() const { return m_colour; }
    void SetColour(int32_t colour);

    static QColor ToQColor(int32_t colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    int32_t m_colour;
};
