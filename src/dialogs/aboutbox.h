// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design names and the names used here. Each control keeps its design
// name as its objectName(); handlers are named after what they do.
//
//   TForm2             AboutBox        Timer1             iconTimer
//   Image1             iconImage       FormCreate         initialise
//   Label1             creditsLabel    Label2Click        openMailLink
//   Label2             mailLine        SpeedButton1Click  closeBox
//   Label4             messengerLine   Timer1Timer        showIconAgain
//   SpeedButton1       closeButton

#pragma once
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QUrl>
#include <functional>

class ImageBox;
class QLabel;
class QTimer;
class QToolButton;

// Top-left corner of the about box over a main window whose outer bounds
// (frame included) are mainOuter: centred, each half rounded to even.
QPoint aboutBoxPosition(const QRect &mainOuter);

// The mail link to an address: always a "mailto:" URL whose path is the whole
// address, whatever characters the address holds. Invalid when no such URL can
// be made.
QUrl mailtoUrl(const QString &address);

// The about box: a borderless ellipse in the tooltip colour with the
// application's current icon, the credits, two red contact lines that open
// the mail link, and an "X" that closes it.
class AboutBox : public QDialog
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl &)>;

    // mainWindow, when given, is the window the box is centred over.
    explicit AboutBox(QWidget *mainWindow = nullptr);
    ~AboutBox() override;

    // How links are opened; the desktop's handler unless a test puts its own.
    static void setUrlOpener(UrlOpener opener);

    // The window as the user sees it: the widget's picture with everything
    // outside the elliptic shape white (for screenshots).
    QImage shapedGrab();

    ImageBox *iconImage = nullptr;
    QLabel *creditsLabel = nullptr;
    QLabel *mailLine = nullptr;
    QLabel *messengerLine = nullptr;
    QToolButton *closeButton = nullptr;
    QTimer *iconTimer = nullptr;

    void initialise();
    void openMailLink();          // both contact lines
    void closeBox();    // "X"
    void showIconAgain();          // show the application's icon again

protected:
    void paintEvent(QPaintEvent *event) override;
    // Enter closes the box as Esc does: it only shows.
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showApplicationIcon();

    QWidget *m_mainWindow = nullptr;
    QImage m_picture;
};
