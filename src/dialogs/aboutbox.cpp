// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"
#include "formwidgets.h"
#include "aboutinfo.h"
#include "canvas.h"
#include "ellipsegeometry.h"
#include "imagebox.h"
#include "rounding.h"
#include "syscolors.h"
#include "uifont.h"
#include "windowframe.h"
#include "windowshape.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

constexpr int BoxWidth = 248;
constexpr int BoxHeight = 166;
constexpr int IconSize = 32;

AboutBox::UrlOpener &urlOpener()
{
    static AboutBox::UrlOpener opener;
    return opener;
}

// A contact line: bold, red on the box's colour, and a link under the pointer.
QLabel *makeContactLine(QWidget *parent, const char *name, QPoint at)
{
    QLabel *label = FormWidgets::label(parent, name, QString(), at);
    label->setFont(UiFont::font(8, true));
    FormWidgets::setTextColor(label, SysColor::readableOn(Qt::red, SysColor::infoBk()));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

} // namespace

QPoint aboutBoxPosition(const QRect &mainOuter)
{
    const auto top = Round(mainOuter.height() / 2.0) + mainOuter.top() - Round(BoxHeight / 2.0);
    const auto left = Round(mainOuter.width() / 2.0) + mainOuter.left() - Round(BoxWidth / 2.0);
    return QPoint(int(left), int(top));
}

QUrl mailtoUrl(const QString &address)
{
    // The address goes in as the path, taken literally: QUrl encodes what
    // would otherwise start a query or fragment, and no text can choose
    // another scheme.
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    const QUrl reread = QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
    if (!url.isValid() || reread.scheme() != QLatin1String("mailto")
        || reread.path(QUrl::FullyDecoded) != address || reread.hasQuery() || reread.hasFragment())
        return QUrl();
    return url;
}

AboutBox::AboutBox(QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint), m_mainWindow(mainWindow)
{
    setFont(UiFont::font(8));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, SysColor::infoBk());
    palette.setColor(QPalette::WindowText, SysColor::readableOn(SysColor::infoText(), SysColor::infoBk()));
    setPalette(palette);
    setFixedSize(BoxWidth, BoxHeight);
    // The window exists only inside the ellipse; its size never changes, so
    // the shape is set once.
    WindowShape::prepare(*this);
    setMask(Canvas::ellipseRegion(QRect(0, 0, BoxWidth, BoxHeight)));

    iconImage = new ImageBox(this);
    iconImage->setObjectName(QStringLiteral("Image1"));
    iconImage->setGeometry(109, 8, 49, 41);
    // The box has no title to read: a screen reader names it and its icon.
    setAccessibleName(AboutBox::tr("О программе"));
    iconImage->setAccessibleName(AboutBox::tr("Биоритмы"));
    creditsLabel = FormWidgets::label(this, "Label1", QString(), QPoint(52, 48));
    mailLine = makeContactLine(this, "Label2", QPoint(48, 101));
    messengerLine = makeContactLine(this, "Label4", QPoint(73, 117));
    mailLine->installEventFilter(this);
    messengerLine->installEventFilter(this);

    closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("SpeedButton1"));
    closeButton->setText(QStringLiteral("X"));
    closeButton->setFont(UiFont::font(8, true));
    closeButton->setGeometry(112, 132, 20, 18);
    closeButton->setFocusPolicy(Qt::NoFocus);
    // The caption is a mere sign; a screen reader names it by what it does.
    closeButton->setAccessibleName(AboutBox::tr("Закрыть"));
    connect(closeButton, &QToolButton::clicked, this, &AboutBox::closeBox);

    iconTimer = new QTimer(this);
    iconTimer->setObjectName(QStringLiteral("Timer1"));
    iconTimer->setInterval(700);
    connect(iconTimer, &QTimer::timeout, this, &AboutBox::showIconAgain);
    iconTimer->start();

    initialise();
}

AboutBox::~AboutBox() = default;

void AboutBox::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void AboutBox::initialise()
{
    creditsLabel->setText(AboutInfo::creditText());
    mailLine->setText(QLatin1Char(' ') + AboutInfo::contactAddress() + QLatin1Char(' '));
    messengerLine->setText(AboutInfo::messengerLine());
    for (QLabel *label : {creditsLabel, mailLine, messengerLine})
        label->adjustSize();
    // Where the main window's frame really is now: Qt's own idea of it can
    // still be the place the window was asked to go when it was first shown.
    if (m_mainWindow)
        move(aboutBoxPosition(WindowFrame::outerBounds(m_mainWindow->window())));
    showApplicationIcon();
}

void AboutBox::showApplicationIcon()
{
    // A copy at the icon's own size, drawn at the image's top-left corner.
    const QIcon icon = QApplication::windowIcon();
    QImage picture;
    if (!icon.isNull())
        picture = icon.pixmap(QSize(IconSize, IconSize), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    iconImage->setPicture(picture);
}

void AboutBox::showIconAgain()
{
    showApplicationIcon();
}

void AboutBox::openMailLink()
{
    const QUrl url = mailtoUrl(AboutInfo::contactAddress());
    if (!url.isValid())
        return;
    // Whether a mail program took the link does not matter to the box.
    if (urlOpener())
        urlOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void AboutBox::closeBox()
{
    close();
}

void AboutBox::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        closeBox();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool AboutBox::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == mailLine || watched == messengerLine) && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *label = static_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            openMailLink();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    // The outline just inside the window's edge, before the controls paint
    // over it; on a scaled screen at its device pixels, as many wide as a
    // pixel is, the window's shape still a pixel beyond it all round.
    const qreal ratio = devicePixelRatioF();
    const QSize device = ratio == 1.0 ? size() : QSize(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    if (m_picture.size() != device)
        m_picture = QImage(device, QImage::Format_RGB32);
    const QColor window = palette().color(QPalette::Window);
    m_picture.fill(window);
    Canvas canvas(m_picture);
    // The outline in the text's colour: black on the light tooltip colour.
    canvas.setPenColor(palette().color(QPalette::WindowText));
    canvas.setBrushColor(window);
    QPainter painter(this);
    // Translucent where the mask does not cut the window: nothing outside it.
    if (testAttribute(Qt::WA_TranslucentBackground))
        painter.setClipRegion(mask());
    if (ratio == 1.0) {
        canvas.ellipse(1, 1, width() - 2, height() - 2);
        painter.drawImage(event->rect(), m_picture, event->rect());
        return;
    }
    const GdiBox outline = scaledBox(GdiBox{1, 1, width() - 2, height() - 2}, ratio);
    const QPoint anywhere(outline.left, outline.top);
    canvas.setBrushColor(Qt::black);
    for (const QRect &run : ellipseRim(outline, lineWidthAt(ratio), anywhere, anywhere))
        canvas.fillRect(run);
    QImage shown = m_picture;
    shown.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), shown);
}

QImage AboutBox::shapedGrab()
{
    // The grab has the screen's device pixels; the shape, whole pixels.
    QImage image = grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRegion shape = mask();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!shape.contains(QPoint(int(std::floor(x / ratio)), int(std::floor(y / ratio)))))
                image.setPixel(x, y, qRgb(255, 255, 255));
    return image;
}
