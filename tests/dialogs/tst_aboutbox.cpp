// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutinfo.h"
#include "accessibletree.h"
#include "faces.h"
#include "imagebox.h"
#include "syscolors.h"
#include "aboutbox.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// The picture as the box should hold it after a trip through the application's icon. QImage's
// comparison treats another size or format as a difference, so the expected image takes the same
// 32 x 32 and ARGB32 as the box's.
QImage iconOf(const QImage &picture)
{
    // The ratio of 1.0 is given so that the pixmap has 32 device pixels a side on a scaled screen
    // too.
    return QIcon(QPixmap::fromImage(picture)).pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(
        QImage::Format_ARGB32);
}

} // namespace

// Checks the about box from its placing and drawing to its links, keys, icon and accessible names.
// The URL opener and the application's icon are shared by the whole process, so init() sets both
// before a test and cleanup() takes the opener away after it. Clicks on the links end in m_opened
// instead of a mail program. Most checks read the box's own child widgets, and the drawing is
// judged by the pixels of a grab.
class tst_AboutBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void position_data();
    void position();
    void centredOverTheMainWindow();
    void shape();
    void outline();
    void texts();
    void linkClicks_data();
    void linkClicks();
    void failedOpenIsIgnored();
    void mailto_data();
    void mailto();
    void closeButton();
    void keysClose_data();
    void keysClose();
    void iconFollowsTheApplication();
    void iconKeepsItsSize_data();
    void iconKeepsItsSize();
    void noReachableControlIsUnnamed();

private:
    // The links the box asked to open since init(), in order.
    QList<QUrl> m_opened;
    bool m_openResult = true;
};

// Qt Test runs this before every test function and again for every data row, so no row sees the
// links or icon of the one before.
void tst_AboutBox::init()
{
    m_opened.clear();
    m_openResult = true;
    // The lambda reads m_openResult when a link is opened, not here, so a test can still change
    // the answer after init().
    AboutBox::setUrlOpener([this](const QUrl &url) {
        m_opened << url;
        return m_openResult;
    });
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Faces::startIcon())));
}

void tst_AboutBox::cleanup()
{
    // The recorder holds this object's pointer; an empty function replaces it so that it is not
    // left behind after the test.
    AboutBox::setUrlOpener({});
}

void tst_AboutBox::position_data()
{
    QTest::addColumn<QRect>("mainOuter");
    QTest::addColumn<QPoint>("topLeft");
    // 361 / 2 = 180.5 and 166 / 2 = 83: halves go to the even neighbour.
    QTest::newRow("361 x 312 at (279, 246)") << QRect(279, 246, 361, 312) << QPoint(335, 319);
    // 313 / 2 = 156.5 goes down to the even 156, and 246 + 156 - 83 = 319, the same as for height
    // 312.
    QTest::newRow("odd height 313") << QRect(279, 246, 361, 313) << QPoint(335, 319);
    // 315 / 2 = 157.5 goes up to the even 158: 246 + 158 - 83 = 321.
    QTest::newRow("height 315 rounds up") << QRect(279, 246, 361, 315) << QPoint(335, 321);
    // 363 / 2 = 181.5 goes up to 182, and half the box's width is 124: 279 + 182 - 124 = 337.
    QTest::newRow("width 363 rounds up") << QRect(279, 246, 363, 312) << QPoint(337, 319);
    QTest::newRow("width 362") << QRect(279, 246, 362, 312) << QPoint(336, 319);
    QTest::newRow("at the origin") << QRect(0, 0, 300, 250) << QPoint(26, 42);
    // 10 + 50 - 124 = -64 and 10 + 50 - 83 = -23: the position is not held back at the screen's
    // edge.
    QTest::newRow("smaller than the box") << QRect(10, 10, 100, 100) << QPoint(-64, -23);
}

void tst_AboutBox::position()
{
    QFETCH(QRect, mainOuter);
    QFETCH(QPoint, topLeft);
    QCOMPARE(aboutBoxPosition(mainOuter), topLeft);
}

void tst_AboutBox::centredOverTheMainWindow()
{
    QWidget main;
    main.setGeometry(279, 246, 361, 312);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Read only once the window is exposed, and taken from the window itself, because the window
    // system adds the frame and may place the window elsewhere than asked.
    const QRect outer = main.frameGeometry();
    AboutBox about(&main);
    // The box has not been shown yet: its place and size are already set by the constructor.
    QCOMPARE(about.pos(), aboutBoxPosition(outer));
    QCOMPARE(about.size(), QSize(248, 166));
    QVERIFY(about.windowFlags() & Qt::FramelessWindowHint);
}

// Outside the ellipse the window does not exist for the user.
void tst_AboutBox::shape()
{
    AboutBox about;
    const QRegion shape = about.mask();
    QCOMPARE(shape.boundingRect(), QRect(0, 0, 248, 166));
    // The points on row 0, row 165, column 0 and column 247 show that the ellipse touches all four
    // sides of the window.
    for (const QPoint in : {QPoint(124, 83), QPoint(124, 0), QPoint(123, 165), QPoint(0, 83), QPoint(247, 82),
                            QPoint(40, 30)})
        QVERIFY2(shape.contains(in), qPrintable(QStringLiteral("(%1, %2)").arg(in.x()).arg(in.y())));
    for (const QPoint out : {QPoint(0, 0), QPoint(247, 0), QPoint(0, 165), QPoint(247, 165), QPoint(20, 20),
                             QPoint(230, 150)})
        QVERIFY2(!shape.contains(out), qPrintable(QStringLiteral("(%1, %2)").arg(out.x()).arg(out.y())));
    // Set once: painting does not replace it.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.mask(), shape);
}

// A black outline one pixel in from the left and top, two from the right and
// bottom, on the tooltip colour.
void tst_AboutBox::outline()
{
    AboutBox about;
    const QImage image = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Holds at one device pixel a pixel, which the probes below count on.
    QCOMPARE(image.size(), QSize(248, 166));
    const QColor black(0, 0, 0);
    const QColor back = SysColor::infoBk();
    QCOMPARE(about.palette().color(QPalette::Window), back);
    struct Probe
    {
        QPoint at;
        QColor colour;
    };
    // Neighbouring probes pin the line down to one pixel: on row 82 column 0 is background, 1
    // black and 2 background again. On the right 245 is black and 246 is not, which leaves columns
    // 246 and 247 outside the outline.
    for (const Probe &p : {Probe{{0, 82}, back}, Probe{{1, 82}, black}, Probe{{2, 82}, back},
                           Probe{{245, 82}, black}, Probe{{246, 82}, back}, Probe{{123, 0}, back},
                           Probe{{123, 1}, black}, Probe{{123, 2}, back}, Probe{{123, 163}, black},
                           Probe{{123, 164}, back}, Probe{{20, 82}, back}}) {
        QVERIFY2(image.pixelColor(p.at) == p.colour,
                 qPrintable(QStringLiteral("(%1, %2) is %3").arg(p.at.x()).arg(p.at.y()).arg(
                     image.pixelColor(p.at).name())));
    }
    // The screenshot form shows the shape: white outside, the same inside.
    const QImage shaped = about.shapedGrab();
    QCOMPARE(shaped.pixelColor(0, 0), QColor(255, 255, 255));
    QCOMPARE(shaped.pixelColor(247, 165), QColor(255, 255, 255));
    QCOMPARE(shaped.pixelColor(1, 82), black);
    QCOMPARE(shaped.pixelColor(20, 82), back);
}

void tst_AboutBox::texts()
{
    AboutBox about;
    QCOMPARE(about.creditsLabel->text(), AboutInfo::creditText());
    // The label has a blank on each side of the address, so it is not the bare address to compare
    // with.
    QCOMPARE(about.mailLine->text(), u' ' + AboutInfo::contactAddress() + u' ');
    QCOMPARE(about.messengerLine->text(), AboutInfo::messengerLine());
    // A place-and-year line, then an empty line, then the credit.
    const QStringList credit = AboutInfo::creditText().split(u'\n');
    QVERIFY(credit.size() >= 3);
    QVERIFY(!credit[0].isEmpty());
    QVERIFY(credit[1].isEmpty());
    QCOMPARE(about.creditsLabel->pos(), QPoint(52, 48));
    QCOMPARE(about.mailLine->pos(), QPoint(48, 101));
    QCOMPARE(about.messengerLine->pos(), QPoint(73, 117));
    // What a screen reader says of the untitled box and its icon.
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Name), QStringLiteral("О программе"));
    QAccessibleInterface *icon = QAccessible::queryAccessibleInterface(about.iconImage);
    QCOMPARE(icon->role(), QAccessible::Graphic);
    QCOMPARE(icon->text(QAccessible::Name), QStringLiteral("Биоритмы"));
    for (QLabel *contact : {about.mailLine, about.messengerLine}) {
        QVERIFY(contact->font().bold());
        QCOMPARE(contact->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(contact->cursor().shape(), Qt::PointingHandCursor);
    }
    // Every text fits inside the ellipse and above the next one.
    const QRegion shape = about.mask();
    // An ellipse is convex, so a rectangle with its four corners inside lies inside as a whole.
    for (QLabel *label : {about.creditsLabel, about.mailLine, about.messengerLine}) {
        const QRect box = label->geometry();
        for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            QVERIFY2(shape.contains(corner), qPrintable(label->text()));
    }
    QVERIFY(about.creditsLabel->geometry().bottom() < about.mailLine->y());
    // The two lines may share up to four rows: with the next label at 117 this one may reach row
    // 120, which from its top at 101 allows a height of 20.
    QVERIFY(about.mailLine->geometry().bottom() < about.messengerLine->y() + 4);
    QCOMPARE(about.closeButton->geometry(), QRect(112, 132, 20, 18));
    QCOMPARE(about.closeButton->text(), QStringLiteral("X"));
    QCOMPARE(about.closeButton->focusPolicy(), Qt::NoFocus);
}

// The control names are only keys that linkClicks() turns into widgets; "window" stands for the
// box itself.
void tst_AboutBox::linkClicks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("opened");
    QTest::newRow("address") << "Label2" << Qt::LeftButton << 1;
    QTest::newRow("messenger line") << "Label4" << Qt::LeftButton << 1;
    QTest::newRow("address, right button") << "Label2" << Qt::RightButton << 0;
    QTest::newRow("credit text") << "Label1" << Qt::LeftButton << 0;
    QTest::newRow("the window") << "window" << Qt::LeftButton << 0;
}

void tst_AboutBox::linkClicks()
{
    QFETCH(QString, control);
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, opened);
    AboutBox about;
    about.show();
    // The cast in the last arm gives the chain its type, QWidget *: a label and the box have no
    // common type that the conditional operator would find by itself.
    QWidget *target = control == u"Label1"   ? static_cast<QWidget *>(about.creditsLabel)
                      : control == u"Label2" ? about.mailLine
                      : control == u"Label4" ? about.messengerLine
                                             : static_cast<QWidget *>(&about);
    // (5, 5) lies within a label, but in the window's own corner it would be outside the ellipse,
    // so the window is clicked near its centre.
    QTest::mouseClick(target, button, {}, control == u"window" ? QPoint(124, 90) : QPoint(5, 5));
    QCOMPARE(m_opened.size(), opened);
    for (const QUrl &url : m_opened)
        QCOMPARE(url.toString(QUrl::FullyEncoded), QStringLiteral("mailto:biorhythms@example.org"));
    QVERIFY(about.isVisible());
}

void tst_AboutBox::failedOpenIsIgnored()
{
    m_openResult = false;
    AboutBox about;
    about.show();
    QTest::mouseClick(about.mailLine, Qt::LeftButton, {}, QPoint(5, 5));
    // Asked once and not again after the refusal.
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(about.isVisible());
}

void tst_AboutBox::mailto_data()
{
    QTest::addColumn<QString>("address");
    // Tells whether a link can be made at all, not whether the text is a real mail address.
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "biorhythms@example.org" << true;
    QTest::newRow("query and body") << "x@y?subject=a&body=b" << true;
    QTest::newRow("fragment") << "x@y#top" << true;
    QTest::newRow("another scheme") << "javascript:alert(1)" << true;
    QTest::newRow("file scheme") << "file:///etc/passwd" << true;
    QTest::newRow("blank") << "a b@c" << true;
    QTest::newRow("line breaks") << "a@b\r\nBcc: c@d" << true;
    // The text holds a literal %3F, which must come back as these three characters and not as a
    // question mark; the percent sign itself therefore has to be encoded.
    QTest::newRow("percent") << "a%3Fb@c" << true;
    QTest::newRow("quotes and shell") << "\"a\";rm -rf ~ `x`@c" << true;
    // A path that would read as an authority cannot be a mailto link at all.
    QTest::newRow("double slash") << "//evil.example/x" << false;
}

// Whatever the address setting holds, the link is a mailto URL whose path is
// the whole address, with no query or fragment made from it.
void tst_AboutBox::mailto()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    const QUrl url = mailtoUrl(address);
    QCOMPARE(url.isValid(), valid);
    if (!valid)
        return;
    // Reads the link back from its encoded bytes, as a receiving program would; StrictMode refuses
    // malformed encoding instead of mending it.
    const QUrl reread = QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
    QVERIFY(reread.isValid());
    QCOMPARE(reread.scheme(), QStringLiteral("mailto"));
    // For x@y?subject=a&body=b an unencoded question mark would end the path at x@y and start a
    // query, failing here and at hasQuery() below.
    QCOMPARE(reread.path(QUrl::FullyDecoded), address);
    QVERIFY(!reread.hasQuery());
    QVERIFY(!reread.hasFragment());
    QVERIFY(reread.host().isEmpty());
    QVERIFY(url.toEncoded().startsWith("mailto:"));
    // '@' stays readable.
    if (address.contains(u'@'))
        QVERIFY(url.toEncoded().contains('@'));
}

void tst_AboutBox::closeButton()
{
    AboutBox about;
    about.show();
    QVERIFY(about.isVisible());
    QTest::mouseClick(about.closeButton, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Rejected));
    QVERIFY(m_opened.isEmpty());
}

void tst_AboutBox::keysClose_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's key has its own code and carries the keypad modifier, so it is a case apart
    // from Return.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
}

// The box only shows: the keys that end a dialog close it, whatever has the focus.
void tst_AboutBox::keysClose()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    AboutBox about;
    about.show();
    about.activateWindow();
    // The application has a focus widget only while one of its windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // The close button takes no focus, so there may be no focus widget; the key then goes to the
    // box itself.
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &about;
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!about.isVisible());
    // Enter too ends the box as rejected: there is nothing in it to accept.
    QCOMPARE(about.result(), int(QDialog::Rejected));
    QVERIFY(m_opened.isEmpty());
}

void tst_AboutBox::iconFollowsTheApplication()
{
    // No event loop runs in this test, so the 700 ms timer cannot tick by itself and each change
    // of the picture comes from a call made here.
    AboutBox about;
    QCOMPARE(about.iconTimer->interval(), 700);
    QVERIFY(about.iconTimer->isActive());
    QCOMPARE(about.iconImage->geometry(), QRect(109, 8, 49, 41));
    QCOMPARE(about.iconImage->picture(), iconOf(Faces::startIcon()));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Faces::face(1))));
    // Until the next tick the box keeps the icon it copied.
    QCOMPARE(about.iconImage->picture(), iconOf(Faces::startIcon()));
    about.showIconAgain();
    QCOMPARE(about.iconImage->picture(), iconOf(Faces::face(1)));
    // Makes sure that faces 1 and 4 differ, or the last comparison would pass without any update.
    QVERIFY(about.iconImage->picture() != iconOf(Faces::face(4)));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Faces::face(4))));
    // The timer itself is wired to the same handler.
    QVERIFY(QMetaObject::invokeMethod(about.iconTimer, "timeout", Qt::DirectConnection));
    QCOMPARE(about.iconImage->picture(), iconOf(Faces::face(4)));
}

void tst_AboutBox::iconKeepsItsSize_data()
{
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("32 x 32") << QSize(32, 32) << QSize(32, 32);
    QTest::newRow("64 x 64 comes down to 32") << QSize(64, 64) << QSize(32, 32);
    // A smaller icon stays as it is, since QIcon hands out pixmaps no larger than it has.
    QTest::newRow("16 x 16 is not blown up") << QSize(16, 16) << QSize(16, 16);
}

void tst_AboutBox::iconKeepsItsSize()
{
    QFETCH(QSize, iconSize);
    QFETCH(QSize, shown);
    QImage picture(iconSize, QImage::Format_ARGB32);
    picture.fill(QColor(10, 120, 30));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture)));
    AboutBox about;
    QCOMPARE(about.iconImage->picture().size(), shown);
    // Drawn at the image's top-left corner.
    const QImage image = about.grab().toImage();
    QCOMPARE(image.pixelColor(109, 8), QColor(10, 120, 30));
    // The last pixel of the icon and, below, the first one diagonally past it: for 16 x 16 these
    // are (124, 23) and (125, 24), for 32 x 32 (140, 39) and (141, 40).
    QCOMPARE(image.pixelColor(109 + shown.width() - 1, 8 + shown.height() - 1), QColor(10, 120, 30));
    QVERIFY(image.pixelColor(109 + shown.width(), 8 + shown.height()) != QColor(10, 120, 30));
}

// Walking the box as a screen reader does, every visible object without
// children says what it is: the icon, the three texts and "X", which says
// what it does.
void tst_AboutBox::noReachableControlIsUnnamed()
{
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const AccessibleTree::Walk walk = AccessibleTree::walk(&about);
    QVERIFY2(walk.unnamed.isEmpty(), qPrintable(walk.unnamed.join(QStringLiteral(", "))));
    // An empty list of unnamed objects would also result from a walk that missed the controls, so
    // each one must have been reached.
    for (QWidget *control : {static_cast<QWidget *>(about.iconImage), static_cast<QWidget *>(about.creditsLabel),
                             static_cast<QWidget *>(about.mailLine), static_cast<QWidget *>(about.messengerLine),
                             static_cast<QWidget *>(about.closeButton)})
        QVERIFY2(walk.reached.contains(control), control->metaObject()->className());
    QAccessibleInterface *close = QAccessible::queryAccessibleInterface(about.closeButton);
    QCOMPARE(close->role(), QAccessible::Button);
    // The button shows "X", but its spoken name is the word for closing.
    QCOMPARE(close->text(QAccessible::Name), QStringLiteral("Закрыть"));
}

QTEST_MAIN(tst_AboutBox)
#include "tst_aboutbox.moc"
