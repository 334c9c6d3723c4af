#pragma once
#include <QWidget>

// A hidden helper window created at start-up. It carries the data-complete
// flags of the 802.1D port-capabilities screen, which live here rather than
// in the screen.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    bool DataComplete = false;
    bool DataComplete2 = false;
};

extern TForm1* Form1;
