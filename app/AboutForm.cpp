/*
 * Builds a fixed-size About dialog with a bold product line, a version line and a default OK
 * button. The dialog filters the OK button's key presses so that Shift+Alt+F3 replaces the version
 * line with the longer release text. The window caption is set on each show rather than in the
 * constructor.
 */
#include "app/AboutForm.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char kCaption[] = "About QRX-5100-12 Module";
constexpr char kProduct[] = "QRX-5100-12 Module";
constexpr char kVersion[] = "Version 1.00R14";
constexpr char kReleaseVersion[] = "Release Version 1.00R14(Build 2009/5/14)";
} // namespace

TAboutForm::TAboutForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);

    ProductLabel = new QLabel(QString::fromLatin1(kProduct), this);
    ProductLabel->setObjectName(QStringLiteral("ProductLabel"));
    QFont bold = ProductLabel->font();
    bold.setBold(true);
    // Scales the inherited size by 1.3, so an 8-point font becomes 10.4 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    ProductLabel->setFont(bold);
    ProductLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(ProductLabel);

    VersionLabel = new QLabel(QString::fromLatin1(kVersion), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(VersionLabel);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    // The dialog watches the button's events itself; eventFilter acts only on OKBtn.
    OKBtn->installEventFilter(this);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OKBtn, 0, Qt::AlignCenter);
    // Fixes the size at the layout's natural size, widened to at least 300 pixels; the height
    // comes from sizeHint alone, because expanding to 0 never lowers it.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));
}

QString TAboutForm::ReleaseVersionText() {
    return QString::fromLatin1(kReleaseVersion);
}

void TAboutForm::showEvent(QShowEvent* event) {
    setWindowTitle(QString::fromLatin1(kCaption));
    QDialog::showEvent(event);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OKBtn && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers wanted = Qt::ShiftModifier | Qt::AltModifier;
        // Shift and Alt must be held and Ctrl must be absent; other modifiers such as Meta are
        // ignored. So Shift+Alt+F3 matches, and Ctrl+Shift+Alt+F3 does not.
        if (key->key() == Qt::Key_F3 && (key->modifiers() & (wanted | Qt::ControlModifier)) == wanted) {
            VersionLabel->setText(ReleaseVersionText());
            // Consuming the key keeps it from reaching the button.
            return true;
        }
    }
    // Every other event and watched object goes to the base filter, so the button otherwise
    // behaves normally.
    return QDialog::eventFilter(watched, event);
}
