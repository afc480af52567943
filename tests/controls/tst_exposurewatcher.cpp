// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The watcher of a window's exposures: which exposures reach the widget, that
// one exposure is one report, and that it follows the widget into another
// window.
#include "exposurewatcher.h"

#include <QExposeEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// A window with one watched widget at (10, 20), 57 x 31, that notes what is
// reported to it.
struct Watched
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *widget = new QWidget(window.get());
    QList<QRegion> reports;

    Watched()
    {
        window->resize(300, 200);
        widget->setGeometry(10, 20, 57, 31);
        new ExposureWatcher(widget, [this](const QRegion &exposed) { reports << exposed; });
    }

    // What Qt hands a shown window when part of it is uncovered.
    static void uncover(QWidget *window, const QRegion &part)
    {
        QPaintEvent paint(part);
        QCoreApplication::sendEvent(window->windowHandle(), &paint);
    }
};

} // namespace

class tst_ExposureWatcher : public QObject
{
    Q_OBJECT

private slots:
    void showingTheWindowIsNotReported();
    void onlyExposuresReachingTheWidget_data();
    void onlyExposuresReachingTheWidget();
    void hiddenWidgetHearsNothing();
    void oneExposureIsOneReport();
    void followsTheWidgetIntoAnotherWindow();
};

// A window shown, the first time or again, has its widgets painted by Qt
// itself: a report would only repaint them once more.
void tst_ExposureWatcher::showingTheWindowIsNotReported()
{
    Watched w;
    int painted = 0;
    struct CountPaints : QObject
    {
        int *count;
        explicit CountPaints(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            *count += e->type() == QEvent::Paint;
            return false;
        }
    } counter(&painted);
    w.widget->installEventFilter(&counter);
    for (int showing = 0; showing < 2; ++showing) {
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        QTRY_VERIFY(painted > 0);
        QCoreApplication::processEvents();
        QVERIFY(w.reports.isEmpty());
        w.window->hide();
        painted = 0;
    }
    // Uncovered once shown, it is reported again.
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    Watched::uncover(w.window.get(), QRegion(0, 0, 40, 40));
    QCOMPARE(w.reports.size(), 1);
}

void tst_ExposureWatcher::onlyExposuresReachingTheWidget_data()
{
    QTest::addColumn<QRegion>("exposed");
    QTest::addColumn<bool>("reported");
    QTest::newRow("over the widget") << QRegion(0, 0, 40, 40) << true;
    QTest::newRow("its last pixel") << QRegion(66, 50, 1, 1) << true;
    QTest::newRow("right of it") << QRegion(67, 20, 10, 31) << false;
    QTest::newRow("below it") << QRegion(10, 51, 57, 10) << false;
    QTest::newRow("elsewhere") << QRegion(200, 150, 50, 40) << false;
    QTest::newRow("around it, not on it") << (QRegion(0, 0, 300, 200) - QRegion(5, 15, 70, 40)) << false;
    QTest::newRow("the whole window, unsaid") << QRegion() << true;
}

void tst_ExposureWatcher::onlyExposuresReachingTheWidget()
{
    QFETCH(QRegion, exposed);
    QFETCH(bool, reported);
    Watched w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.reports.clear();
    Watched::uncover(w.window.get(), exposed);
    QCOMPARE(w.reports.size(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(w.reports.first(), exposed);
}

void tst_ExposureWatcher::hiddenWidgetHearsNothing()
{
    Watched w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.widget->hide();
    w.reports.clear();
    Watched::uncover(w.window.get(), QRegion(0, 0, 300, 200));
    QVERIFY(w.reports.isEmpty());
}

// Qt sends an exposed window both an expose event and a paint request; the
// chart counts a place a popup gave back only once, so the pair must be one report.
void tst_ExposureWatcher::oneExposureIsOneReport()
{
    Watched w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.reports.clear();
    const QRegion part(0, 0, 40, 40);
    Watched::uncover(w.window.get(), part);
    QExposeEvent expose(part);
    QCoreApplication::sendEvent(w.window->windowHandle(), &expose);
    QCOMPARE(w.reports.size(), 1);
}

// Moved into another window, the widget hears that window's exposures, also
// after its first window is gone.
void tst_ExposureWatcher::followsTheWidgetIntoAnotherWindow()
{
    Watched w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QWidget other;
    other.resize(300, 200);
    w.widget->setParent(&other);
    w.widget->move(100, 100);
    w.widget->show();
    w.window.reset();
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    w.reports.clear();
    Watched::uncover(&other, QRegion(0, 0, 40, 40));
    QVERIFY(w.reports.isEmpty());
    Watched::uncover(&other, QRegion(120, 110, 5, 5));
    QCOMPARE(w.reports.size(), 1);
}

QTEST_MAIN(tst_ExposureWatcher)
#include "tst_exposurewatcher.moc"
