// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <functional>

class QWidget;
class QWindow;

// Tells a widget when the window system shows part of it again. Uncovering a
// window only puts Qt's buffer back on the screen, without painting the
// widgets, so a widget whose picture must be made afresh then (the chart
// going back to today, the elliptical button drawn unpressed) learns of it
// here. Qt hands every exposure of a shown window to that window as a paint
// request with the exposed part; the watcher listens to those of the
// widget's top-level window, follows the widget into another window when it
// is shown there, and reports the exposures that reach the widget and that
// Qt did not paint the widget for itself (as it does for a window shown).
class ExposureWatcher : public QObject
{
    Q_OBJECT
public:
    // Called with the exposed part of the window, in the window's coordinates
    // (an empty region stands for the whole window).
    using Handler = std::function<void(const QRegion &exposedInWindow)>;

    // Lives as long as the widget: it is the watcher's parent.
    ExposureWatcher(QWidget *widget, Handler onExposed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindowOfWidget();
    void exposed(const QRegion &inWindow);

    QWidget *m_widget;
    QPointer<QWindow> m_window;
    Handler m_onExposed;
    bool m_windowExposed = false;        // as the last expose event left it
    bool m_freshlyExposed = false;       // that event brought the window out of hiding
    bool m_paintedSinceExposed = false;  // the widget was painted since then
};
