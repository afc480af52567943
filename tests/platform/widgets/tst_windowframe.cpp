// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Centring a window on the desktop without losing its title bar, and the
// outer bounds of a window without a window manager's frame.
#include "windowframe.h"

#include <QWidget>
#include <QtTest>

class tst_WindowFrame : public QObject
{
    Q_OBJECT
private slots:
    void centredTopLeft_data();
    void centredTopLeft();
    void outerBoundsWithoutWindowSystem();
};

void tst_WindowFrame::centredTopLeft_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    const QRect big(0, 0, 1280, 1024);
    const QRect small(0, 0, 320, 240);
    // QRect::center() of 1280 x 1024 is (639, 511).
    QTest::newRow("main window, large screen") << QSize(361, 312) << big << big << QPoint(459, 355);
    QTest::newRow("persons editor, large screen") << QSize(143, 201) << big << big << QPoint(568, 411);
    QTest::newRow("main window, 320 x 240") << QSize(361, 312) << small << small << QPoint(0, 0);
    QTest::newRow("only too high") << QSize(300, 312) << small << small << QPoint(9, 0);
    QTest::newRow("only too wide") << QSize(361, 200) << small << small << QPoint(0, 19);
    QTest::newRow("exactly the screen") << QSize(320, 240) << small << small << QPoint(0, 0);
    QTest::newRow("panel at the top") << QSize(361, 312) << small << QRect(0, 24, 320, 216) << QPoint(0, 24);
    QTest::newRow("screen right of another") << QSize(361, 312) << QRect(1280, 0, 320, 240)
                                             << QRect(1280, 0, 320, 240) << QPoint(1280, 0);
    QTest::newRow("fits the available part") << QSize(100, 100) << small << QRect(0, 24, 320, 216)
                                             << QPoint(109, 69);
}

void tst_WindowFrame::centredTopLeft()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, desktop);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(WindowFrame::centredTopLeft(outer, desktop, available), topLeft);
}

// Without an X server there is no frame to ask for: Qt's own bounds count,
// and the fallback extents are handed back.
void tst_WindowFrame::outerBoundsWithoutWindowSystem()
{
    QWidget window;
    window.setGeometry(40, 30, 200, 100);
    QCOMPARE(WindowFrame::outerBounds(&window), window.frameGeometry());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(WindowFrame::outerBounds(&window), window.frameGeometry());
    QCOMPARE(WindowFrame::clientOrigin(&window), window.mapToGlobal(QPoint(0, 0)));
    QCOMPARE(WindowFrame::extents(&window, QMargins(4, 23, 4, 4)), QMargins(4, 23, 4, 4));
    QCOMPARE(WindowFrame::outerBounds(nullptr), QRect());
}

QTEST_MAIN(tst_WindowFrame)
#include "tst_windowframe.moc"
