// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spinedit.h"
#include "wholetext.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

// A shown window holding the spin edit (2 to 30, value 7, as the days field)
// and a second field to move the focus to.
class SpinFixture
{
public:
    // Brings the field to the state every row starts from: value 7, focused, all text selected,
    // nothing in seen.
    SpinFixture()
    {
        auto *layout = new QVBoxLayout(&window);
        spin = new SpinEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        spin->setRange(2, 30);
        spin->setValue(7);
        // Connected after setRange() and setValue(), so their changes are not counted in seen.
        QObject::connect(spin, &SpinEdit::changed, spin, [this] { seen << spin->value(); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        spin->setFocus();
        // The first key typed replaces the 7 instead of being added to it, and a single Backspace
        // empties the field.
        spin->selectAll();
    }

    // Reads the inner line edit, because the text may differ from value(): an empty field has the
    // value 2.
    QString text() const { return spin->findChild<QLineEdit *>()->text(); }
    // Taking the focus away ends the editing; that is when a number outside the range is
    // corrected.
    void leave()
    {
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // Owns spin and other as their parent, so the two pointers are never deleted here.
    QWidget window;
    SpinEdit *spin = nullptr;
    QLineEdit *other = nullptr;
    QList<int> seen;   // value() at each changed()
};

// Text and changed() signals are checked side by side, since the field may show something that is
// not its value. Each test builds a fresh SpinFixture except widestTextShowsWhole(), which needs a
// font and a geometry of its own.
class tst_SpinEdit : public QObject
{
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void stepping_data();
    void stepping();
    void setValueFromCode_data();
    void setValueFromCode();
    void emptyTextFollowsTheMinimum();
    void wheelStepsOnlyTheFocusedField_data();
    void wheelStepsOnlyTheFocusedField();
    void widestTextShowsWhole_data();
    void widestTextShowsWhole();
};

void tst_SpinEdit::typing_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("keys");            // typed over the selected "7"
    QTest::addColumn<QString>("textTyped");
    QTest::addColumn<QList<int>>("whileTyping");  // value() at each changed()
    QTest::addColumn<QString>("textAfterLeaving");
    QTest::addColumn<QList<int>>("onLeaving");

    // Typing is not limited to the range: "3" gives 3 and "35" gives 35. Leaving the field brings
    // it to 30, with one more changed().
    QTest::newRow("above the range") << "C" << "35" << "35" << QList<int>{3, 35} << "30" << QList<int>{30};
    QTest::newRow("in the range") << "C" << "12" << "12" << QList<int>{1, 12} << "12" << QList<int>{};
    QTest::newRow("below the range") << "C" << "1" << "1" << QList<int>{1} << "2" << QList<int>{2};
    // The minus alone spells no number and counts as the minimum 2, then "-5" gives -5, and
    // leaving corrects that to 2.
    QTest::newRow("negative") << "C" << "-5" << "-5" << QList<int>{2, -5} << "2" << QList<int>{2};
    // The value is already the minimum, so leaving has nothing to correct and the text stays as
    // typed.
    QTest::newRow("lone minus is the minimum") << "C" << "-" << "-" << QList<int>{2} << "-" << QList<int>{};
    QTest::newRow("plus sign") << "C" << "+9" << "+9" << QList<int>{2, 9} << "+9" << QList<int>{};
    QTest::newRow("same number") << "C" << "7" << "7" << QList<int>{} << "7" << QList<int>{};
    // Refused letters do not even remove the selected text, so the 7 survives.
    QTest::newRow("letters refused") << "C" << "ab" << "7" << QList<int>{} << "7" << QList<int>{};
    QTest::newRow("letters between digits") << "C" << "1x5" << "15" << QList<int>{1, 15} << "15" << QList<int>{};
    // "2" gives 2; "2." and "2.5" count as the minimum, also 2, so changed() comes only once.
    QTest::newRow("decimal point spells no number") << "C" << "2.5" << "2.5" << QList<int>{2} << "2.5" << QList<int>{};
    // "4" gives 4, then "4," spells no whole number and falls to the minimum 2; "4,5" keeps that 2
    // without a further signal.
    QTest::newRow("Russian decimal comma") << "ru_RU" << "4,5" << "4,5" << QList<int>{4, 2} << "4,5" << QList<int>{};
    // The point is dropped as it is typed, so the 5 joins the 4 to make 45, which becomes 30 on
    // leaving.
    QTest::newRow("Russian refuses the point") << "ru_RU" << "4.5" << "45" << QList<int>{4, 45} << "30" << QList<int>{30};
}

void tst_SpinEdit::typing()
{
    QFETCH(QString, locale);
    QFETCH(QString, keys);
    QFETCH(QString, textTyped);
    QFETCH(QList<int>, whileTyping);
    QFETCH(QString, textAfterLeaving);
    QFETCH(QList<int>, onLeaving);

    SpinFixture f;
    // Has to precede the typing, as the locale decides which decimal sign the field accepts.
    f.spin->setLocale(QLocale(locale));
    QTest::keyClicks(f.spin, keys);
    QCOMPARE(f.text(), textTyped);
    QCOMPARE(f.seen, whileTyping);
    // last() must not be called on an empty list, which is what rows without a change have.
    if (!whileTyping.isEmpty())
        QCOMPARE(f.spin->value(), whileTyping.last());

    f.leave();
    QVERIFY(!f.spin->hasFocus());
    QCOMPARE(f.text(), textAfterLeaving);
    QCOMPARE(f.seen, whileTyping + onLeaving);
}

void tst_SpinEdit::stepping_data()
{
    QTest::addColumn<QString>("typed");      // "" leaves the 7 alone; "<bs>" empties the field
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("changes");        // changed() from the step alone

    QTest::newRow("up") << "" << int(Qt::Key_Up) << "8" << 1;
    QTest::newRow("down") << "" << int(Qt::Key_Down) << "6" << 1;
    QTest::newRow("up at the maximum") << "30" << int(Qt::Key_Up) << "30" << 0;
    QTest::newRow("down at the minimum") << "2" << int(Qt::Key_Down) << "2" << 0;
    // One step down from 35 would be 34, still above the range, so it lands on 30.
    QTest::newRow("down from above the range") << "35" << int(Qt::Key_Down) << "30" << 1;
    QTest::newRow("up from below the range") << "-5" << int(Qt::Key_Up) << "2" << 1;
    // The empty field counts as 2, so one step up gives 3.
    QTest::newRow("up from an empty field") << "<bs>" << int(Qt::Key_Up) << "3" << 1;
    QTest::newRow("up from a lone minus") << "-" << int(Qt::Key_Up) << "3" << 1;
}

void tst_SpinEdit::stepping()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, changes);

    SpinFixture f;
    if (typed == "<bs>")
        QTest::keyClick(f.spin, Qt::Key_Backspace);
    else
        QTest::keyClicks(f.spin, typed);
    // Typing has already sent signals, two for "35", so only those after this point belong to the
    // step.
    const qsizetype before = f.seen.size();
    QTest::keyClick(f.spin, Qt::Key(key));
    QCOMPARE(f.text(), text);
    QCOMPARE(f.seen.size() - before, changes);
    if (changes)
        QCOMPARE(f.seen.last(), text.toInt());
}

void tst_SpinEdit::setValueFromCode_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("seen");
    QTest::newRow("same value: no change") << 7 << "7" << QList<int>{};
    QTest::newRow("new value") << 15 << "15" << QList<int>{15};
    // Unlike typing, setValue() applies the range at once: 40 is never seen, just a single change
    // to 30.
    QTest::newRow("above the range lands on the maximum") << 40 << "30" << QList<int>{30};
    QTest::newRow("below the range lands on the minimum") << 0 << "2" << QList<int>{2};
}

void tst_SpinEdit::setValueFromCode()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QList<int>, seen);
    SpinFixture f;
    f.spin->setValue(value);
    QCOMPARE(f.text(), text);
    QCOMPARE(f.seen, seen);
}

void tst_SpinEdit::emptyTextFollowsTheMinimum()
{
    SpinFixture f;
    QTest::keyClick(f.spin, Qt::Key_Backspace);
    QCOMPARE(f.text(), QString());
    // Emptying the field moves the value from 7 to the minimum, which is the one change recorded
    // below.
    QCOMPARE(f.spin->value(), 2);
    QCOMPARE(f.seen, QList<int>{2});
    // Setting the minimum value from code now writes the text but changes no value.
    f.spin->setValue(2);
    QCOMPARE(f.text(), QStringLiteral("2"));
    QCOMPARE(f.seen, QList<int>{2});
}

void tst_SpinEdit::wheelStepsOnlyTheFocusedField_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("text");
    QTest::newRow("focused") << true << "8";
    QTest::newRow("not focused") << false << "7";
}

// A notch of the wheel over the field.
void tst_SpinEdit::wheelStepsOnlyTheFocusedField()
{
    QFETCH(bool, focused);
    QFETCH(QString, text);
    SpinFixture f;
    if (!focused)
        f.leave();
    const QPointF at = f.spin->rect().center();
    // An angle delta of 120 is one notch away from the user, a step up from 7 to 8.
    QWheelEvent notch(at, f.spin->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.spin, &notch);
    QCoreApplication::processEvents();
    QCOMPARE(f.text(), text);
    QCOMPARE(f.seen.size(), focused ? 1 : 0);
    // The wheel must not give the focus to a field that did not have it.
    QCOMPARE(f.spin->hasFocus(), focused);
}

void tst_SpinEdit::widestTextShowsWhole_data()
{
    QTest::addColumn<QString>("style");
    // false sets the style before the field is created, true only once the window is shown.
    QTest::addColumn<bool>("restyled");
    for (const char *style : {"Fusion", "Windows", "Adwaita-Dark"}) {
        QTest::addRow("%s", style) << QString::fromLatin1(style) << false;
        QTest::addRow("%s once shown", style) << QString::fromLatin1(style) << true;
    }
}

// A field without buttons as small as the sheet's year shows the widest year
// whole in any style, also one the desktop chooses while it is shown, whose
// polish gives its line edit wider margins.
void tst_SpinEdit::widestTextShowsWhole()
{
    QFETCH(QString, style);
    QFETCH(bool, restyled);
    // The style belongs to the whole application, so it is put back however the row ends, by a
    // skip or a failure as well.
    const auto fusion = qScopeGuard([] { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); });
    const auto apply = [&style] {
        // create() returns null for a style that is not installed; the caller then skips the row.
        QStyle *chosen = QStyleFactory::create(style);
        if (chosen)
            QApplication::setStyle(chosen);
        return chosen != nullptr;
    };
    if (!restyled && !apply())
        QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
    QWidget window;
    // The program's face at 8 points, in which "8888" is 24 pixels wide.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setPixelSize(11);
    face.setStyleStrategy(QFont::NoAntialias);
    window.setFont(face);
    auto *year = new SpinEdit(&window);
    year->setButtonSymbols(QAbstractSpinBox::NoButtons);
    year->setRange(1, 9999);
    // No layout is used, so the size stays fixed: the 24 pixels of "8888" leave 13 of the 37 for
    // frame and margins.
    year->setGeometry(2, 12, 37, 17);
    year->setWidestText(QStringLiteral("8888"));
    year->setValue(8888);
    window.resize(60, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (restyled && !apply())
        QSKIP("the style is not installed (scripts/setup.sh installs adwaita-qt6)");
    QCoreApplication::processEvents();
    // The text has to fit by other means than a field that grew or moved.
    QCOMPARE(year->geometry(), QRect(2, 12, 37, 17));
    const QString cut = lineEditCut(*year->findChild<QLineEdit *>());
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
}

QTEST_MAIN(tst_SpinEdit)
#include "tst_spinedit.moc"
