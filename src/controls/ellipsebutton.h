// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "canvas.h"
#include "ellipsegeometry.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;

// The elliptical push button of the main and preview windows: an ellipse with
// a three-dimensional rim and a centred caption, in a window shaped to the
// ellipse. It keeps no pressed or hover state: the pressed and released looks
// are drawn over the current picture as the mouse events arrive, and every
// full paint draws it released again.
class EllipseButton : public QWidget
{
    Q_OBJECT
public:
    explicit EllipseButton(QWidget *parent = nullptr);

    // The face colour; writing it repaints at once.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The drawn text; writing it repaints at once. Never taken from the action.
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);

    // Binds an action: its enabled state, visibility and hint follow it, and
    // a click triggers it. Null unbinds.
    QAction *action() const { return m_action; }
    void setAction(QAction *action);

    // Whether Tab reaches the button; off unless set. With the focus it shows
    // a dotted ring inside its ellipse, over the picture, not in it.
    bool tabStop() const { return focusPolicy() != Qt::NoFocus; }
    void setTabStop(bool on);

    // The full paint: face, rims, caption and the window shape.
    void paintPicture();
    // The hit test for presses, in client coordinates.
    bool containsPoint(int x, int y) const;
    // Runs the bound action and emits clicked().
    void click();

    // What the button shows now, in device pixels: on a screen of more
    // device pixels than pixels it is that many times larger, transparent
    // outside the window shape's ellipse.
    const QImage &picture() const { return m_image; }

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool prepareImage();
    // The ellipse of a box in the canvas's sense, outlined in black and
    // filled with the face colour, and an arc of it in `pen`: at the
    // screen's ratio, from the same boxes.
    void drawEllipse(const GdiBox &box);
    void drawArc(const GdiBox &box, QPoint from, QPoint to, const QColor &pen);
    void fillRuns(const QList<QRect> &runs, const QColor &colour);
    QSize deviceSize() const;
    void drawReleasedLook();
    void drawPressedLook();
    void drawLook(const QColor &lowerRightPen, const QColor &upperLeftPen, int captionShift);
    void drawCaption(int dx, int dy);
    void pointerEntered();
    void pointerLeft();
    void followAction();

    QImage m_image;
    qreal m_ratio = 1.0;         // the device pixel ratio m_image is drawn for
    Canvas m_canvas{m_image};    // keeps its font between paints, as the looks rely on
    QColor m_color;
    QString m_caption;
    QPointer<QAction> m_action;
    QMetaObject::Connection m_actionChanged;
    // What the windowing system would track for us: a left press that may
    // still become a click, and whether the pointer is over the button.
    bool m_leftPressed = false;
    bool m_pointerInside = false;
};
